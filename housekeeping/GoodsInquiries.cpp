/*
 * Declares four read-only inquiry screens on TInquiryPage: uniform issues, uniform disposals,
 * laundry moves and the laundry balance. Each page lists a period from the start of the month, the
 * place and further criteria, its columns, sorts and report. The criterion builders share one
 * shape through filter, so every code criterion binds as a LIKE prefix and refuses a code without
 * a name. The item criterion reads the item kind through a screen handle that the kind criterion
 * fills when Declare runs, which is why the page builders take that handle by reference. The
 * screens add only what a declaration cannot express: the issue screen's date check and condition
 * wording, and the balance report's amount total.
 */
#include "GoodsInquiries.h"

#include "GoodsKit.h"
#include "HkStock.h"
#include "Laundry.h"
#include "Uniforms.h"

#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "app/forms/ZZI000.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/QuickReport.h"
#include "platform/WControls.h"

using namespace col;
using namespace GoodsKit;
using namespace PanelKit;

namespace {

// The place's buildings with rooms, "[전 체]" first (a place of one building has it
// chosen and locked), bound as the chosen code followed by "%".
Criterion buildings()
{
    // The combo is refilled through FillBuildings whenever edtUpjang changes; PrintedAs gives its
    // caption in the printed condition line.
    return Combo(QStringLiteral("동         별"), QStringLiteral("cboSDong"))
        .Follows(QStringLiteral("edtUpjang"),
                 [](TwCombo &c, const QString &upjang) { FillBuildings(upjang, c, true); })
        .BoundAsPrefix(QStringLiteral("ADONG_GUBUN"))
        .PrintedAs(QStringLiteral("동  별"));
}

// A code filter bound as the code followed by "%"; a filled code without a name is
// refused as a missing one.
Criterion filter(const QString &caption, const QString &name, int length, const QString &subject,
                 const QString &param, Criterion::Source source, const QString &printCaption)
{
    // Subject is the word refusals use, and PrintedAs is the caption in the printed condition
    // line.
    return CodeCriterion(caption, name, std::move(source))
        .BoundAsPrefix(param)
        .Width(70)
        .MaxLength(length)
        .PrintedAs(printCaption)
        .Subject(subject)
        .UnknownAsMissing();
}

Criterion employee()
{
    // Employees come from the staff code source, and the chosen employee's name shows in
    // wlbSEmpName.
    return filter(QStringLiteral("사 원 번 호"), QStringLiteral("edtSEmpNo"), 8, QStringLiteral("사원번호"),
                  QStringLiteral("ARECEIVE_EMP_NO"), Codes(Staff()), QStringLiteral("사원번호"))
        .NameLabel(QStringLiteral("wlbSEmpName"));
}

// Uniforms in use of the place searched.
Criterion uniform(const QString &param)
{
    // The source is built per panel. The place is read only when a lookup runs, so it follows
    // whatever place is chosen at that moment. The kind is fixed to kUniformKind.
    return filter(
        QStringLiteral("유니폼코드"), QStringLiteral("edtSUniform"), 4, QStringLiteral("유니폼코드"), param,
        [](const TCriteriaPanel &p) {
            return Items([&p] { return p.place(); }, [] { return kUniformKind; });
        },
        QStringLiteral("유니폼"));
}

Criterion itemKind()
{
    // Item kinds come from the DG012 common codes, two characters long.
    return filter(QStringLiteral("품 목 구 분"), QStringLiteral("edtSFixtureGubun"), 2,
                  QStringLiteral("품목구분"), QStringLiteral("AFIXTURE_GUBUN_CODE"),
                  Codes(CommonCodeSource(QStringLiteral("DG012"))), QStringLiteral("품목구분"));
}

// Items in use of the place searched and of the kind filled in `kind` (the screen's handle).
Criterion item(TwEdit *const &kind)
{
    // kind refers to the screen's handle, which Into(kind) on the kind criterion fills at Declare.
    // The lambdas dereference it only when a lookup runs, after Declare. The kind text is trimmed
    // before the item lookup.
    return filter(
        QStringLiteral("품 목 코 드"), QStringLiteral("edtSFixtureCode"), 4, QStringLiteral("품목코드"),
        QStringLiteral("AFIXTURE_CODE_CODE"),
        [&kind](const TCriteriaPanel &p) {
            return Items([&p] { return p.place(); }, [&kind] { return kind->text().trimmed(); });
        },
        QStringLiteral("품목코드"));
}

Criterion uniformMove()
{
    // A one-character movement code from DG009.
    return filter(QStringLiteral("수 불 여 부"), QStringLiteral("edtSAcceptGubun"), 1,
                  QStringLiteral("수불여부"), QStringLiteral("AUNIFORM_INOUT_CODE"),
                  Codes(CommonCodeSource(QStringLiteral("DG009"))), QStringLiteral("수불여부"));
}

// Printed after the item filters.
Criterion laundryMove()
{
    // A one-character acceptance code from DG011.
    return filter(QStringLiteral("수 불 구 분"), QStringLiteral("edtSAcceptGubun"), 1,
                  QStringLiteral("수불구분"), QStringLiteral("AACCEPT_GUBUN_CODE"),
                  Codes(CommonCodeSource(QStringLiteral("DG011"))), QStringLiteral("수불구분"))
        .PrintOrder(1);
}

// place is filled by Into at Declare, which hands the screen the place field its search checks.
// The params bind a fixed uniform kind code and the DG009 group for the movement names. The
// employee number and movement code columns are hidden and unprinted but still sortable.
InquiryPage issuesPage(CodeField *&place)
{
    return {.name = QStringLiteral("frmDIS030"),
            .caption = QStringLiteral("유니폼 수불현황"),
            .period = Period::MonthStart,
            .periodTitle = QStringLiteral("영업일자"),
            .sql = UniformMovesSql(false),
            .params = {{QStringLiteral("AFIXTURE_CODE_UNIFORM"), QStringLiteral("15")},
                       {QStringLiteral("AUNIFORM_INOUT"), QStringLiteral("DG009")}},
            .criteria = {Place().Into(place), employee().NewLine(),
                         uniform(QStringLiteral("AUNIFORM_CODE_CODE")), uniformMove()},
            // clang-format off
            .columns = {DateCol(QStringLiteral("영업일자"), QStringLiteral("TASK_DATE")).Sorted(),
                        CenterCol(QStringLiteral("사원번호"), QStringLiteral("RECEIVE_EMP_NO"), 70)
                            .Hidden().Printed(false).Sorted(),
                        TextCol(QStringLiteral("성명"), QStringLiteral("RECEIVE_EMP_NAME")),
                        KeyCol(QStringLiteral("유니폼코드"), QStringLiteral("UNIFORM_CODE"), 70),
                        TextCol(QStringLiteral("유니폼명"), QStringLiteral("FIXTURE_NAME"), 130),
                        CenterCol(QStringLiteral("수불코드"), QStringLiteral("UNIFORM_INOUT"), 40)
                            .Hidden().Printed(false).Sorted(),
                        CenterCol(QStringLiteral("수불여부"), QStringLiteral("UNIFORM_INOUT_NAME"), 60),
                        AmountCol(QStringLiteral("수량"), QStringLiteral("UNIFORM_CNT"), 60),
                        TextCol(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 220)},
            // clang-format on
            .sorts = {QStringLiteral("TASK_DATE")},
            .conditionSeparator = QStringLiteral(", "),
            .report = {QStringLiteral("DIP030"), QStringLiteral("유니폼 수불현황")},
            .periodCaption = QStringLiteral("* 영 업 일 자")};
}

// A constant page that needs no screen handle, so TfrmDIS040 passes it straight to the base
// constructor. Its uniform filter binds AUNIFORM_CODE, unlike the issue page's AUNIFORM_CODE_CODE.
const InquiryPage kDIS040{
    .name = QStringLiteral("frmDIS040"),
    .caption = QStringLiteral("유니폼 폐기현황"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = UniformDisposalsSql(),
    .params = {{QStringLiteral("AFIXTURE_GUBUN_UNIFORM"), QStringLiteral("15")}},
    .criteria = {Place(), buildings(), uniform(QStringLiteral("AUNIFORM_CODE")).NewLine()},
    .columns = {DateCol(QStringLiteral("폐기일자"), QStringLiteral("TASK_DATE")).Sorted(),
                CenterCol(QStringLiteral("동코드"), QStringLiteral("DONG_GUBUN"), 40).Hidden().Printed(false),
                TextCol(QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 100),
                KeyCol(QStringLiteral("유니폼코드"), QStringLiteral("UNIFORM_CODE"), 70),
                TextCol(QStringLiteral("유니폼명"), QStringLiteral("FIXTURE_NAME"), 130).Sorted(),
                AmountCol(QStringLiteral("폐기수량"), QStringLiteral("UNIFORM_CNT"), 70),
                TextCol(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 220)},
    .conditionSeparator = QStringLiteral(", "),
    .report = {QStringLiteral("DIP040"), QStringLiteral("유니폼 폐기현황")},
    .periodCaption = QStringLiteral("* 폐 기 일 자")};

// The item kind criterion fills kind, and item reads the same handle, so the item lookup is
// limited to the kind typed. The price column is kept out of the sums.
InquiryPage laundryMovesPage(TwEdit *&kind)
{
    return {
        .name = QStringLiteral("frmDJS020"),
        .caption = QStringLiteral("세탁물현황(린넨/유니폼)"),
        .period = Period::MonthStart,
        .periodTitle = QStringLiteral("영업일자"),
        .sql = LaundryMovesSql(),
        .params = {{QStringLiteral("ALAUNDRY_ACCEPT_GUBUN"), QStringLiteral("DG011")},
                   {QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
        .criteria = {Place(), buildings(), laundryMove().NewLine(), itemKind().Into(kind), item(kind)},
        // clang-format off
        .columns = {DateCol(QStringLiteral("영업일자"), QStringLiteral("TASK_DATE")).Sorted(),
                    CenterCol(QStringLiteral("동코드"), QStringLiteral("DONG_GUBUN"), 40)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90).Sorted(),
                    CenterCol(QStringLiteral("품목구분코드"), QStringLiteral("FIXTURE_GUBUN"), 40)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 70).Sorted(),
                    CenterCol(QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 110).Sorted(),
                    CenterCol(QStringLiteral("수불구분코드"), QStringLiteral("ACCEPT_GUBUN"), 40)
                        .Hidden().Printed(false).Sorted(),
                    KeyCol(QStringLiteral("수불구분"), QStringLiteral("ACCEPT_GUBUN_NAME"), 60),
                    CenterCol(QStringLiteral("순번"), QStringLiteral("SEQ_NO"), 40).Hidden().Printed(false),
                    AmountCol(QStringLiteral("단가"), QStringLiteral("SALE_AMT"), 70)
                        .Summed(false).PrintedAs(QStringLiteral("단   가")).PaperWidth(72),
                    AmountCol(QStringLiteral("수량"), QStringLiteral("FIXTURE_CNT"), 60)
                        .PrintedAs(QStringLiteral("수   량")),
                    AmountCol(QStringLiteral("금액"), QStringLiteral("LAUNDRY_AMT"))
                        .PrintedAs(QStringLiteral("금  액")).PaperWidth(82),
                    TextCol(QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 150)},
        // clang-format on
        .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("DONG_GUBUN")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DJP020"), QStringLiteral("세탁물현황")},
        .periodCaption = QStringLiteral("* 영 업 일 자")};
}

// The movements are grouped twice. The inner query sums count and amount per acceptance code,
// taking code 1 as incoming and code 2 as outgoing; any other code adds zeros. The outer query
// adds those per building and item, with remaining = in minus out. For example, incoming rows of 5
// and 3 and an outgoing row of 6 give IN_CNT 8, OUT_CNT 6 and REMAIN_CNT 2. The inner joins list
// only buildings found in DZ021MS and items found in DZ050MS, and the price comes from the item
// master.
InquiryPage laundryBalancePage(TwEdit *&kind)
{
    return {
        .name = QStringLiteral("frmDJS030"),
        .caption = QStringLiteral("세탁물 수불현황(린넨/유니폼)"),
        .period = Period::MonthStart,
        .periodTitle = QStringLiteral("영업일자"),
        .sql = QStringLiteral(
            "SELECT A.DONG_GUBUN, B.DONG_NAME, A.FIXTURE_GUBUN,\n"
            "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
            "       A.FIXTURE_CODE, C.FIXTURE_NAME, C.SALE_AMT, A.IN_CNT, A.IN_AMT, A.OUT_CNT, A.REMAIN_CNT\n"
            "FROM  (SELECT UPJANG_CODE, DONG_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE,\n"
            "              SUM(IN_CNT) AS IN_CNT, SUM(IN_AMT) AS IN_AMT, SUM(OUT_CNT) AS OUT_CNT,\n"
            "              SUM(IN_CNT) - SUM(OUT_CNT) AS REMAIN_CNT\n"
            "       FROM  (SELECT UPJANG_CODE, DONG_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, ACCEPT_GUBUN,\n"
            "                     CASE WHEN ACCEPT_GUBUN = '1' THEN SUM(FIXTURE_CNT) ELSE 0 END AS IN_CNT,\n"
            "                     CASE WHEN ACCEPT_GUBUN = '1' THEN SUM(LAUNDRY_AMT) ELSE 0 END AS IN_AMT,\n"
            "                     CASE WHEN ACCEPT_GUBUN = '2' THEN SUM(FIXTURE_CNT) ELSE 0 END AS OUT_CNT\n"
            "              FROM   DJ010MS\n"
            "              WHERE  TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "              AND    UPJANG_CODE = :AUPJANG_CODE\n"
            "              AND    DONG_GUBUN LIKE :ADONG_GUBUN\n"
            "              AND    FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE\n"
            "              AND    FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE\n"
            "              GROUP BY UPJANG_CODE, DONG_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, ACCEPT_GUBUN) X\n"
            "       GROUP BY UPJANG_CODE, DONG_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE) A\n"
            "JOIN   DZ021MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.DONG_GUBUN = A.DONG_GUBUN\n"
            "JOIN   DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
            "                AND C.FIXTURE_CODE = A.FIXTURE_CODE\n"
            "ORDER BY A.DONG_GUBUN, A.FIXTURE_GUBUN, A.FIXTURE_CODE"),
        .params = {{QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
        .criteria = {Place(), buildings(), itemKind().NewLine().Into(kind), item(kind)},
        // clang-format off
        .columns = {CenterCol(QStringLiteral("동명"), QStringLiteral("DONG_GUBUN"), 40)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90),
                    CenterCol(QStringLiteral("품목구분"), QStringLiteral("FIXTURE_GUBUN"), 40)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME")),
                    CenterCol(QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50)
                        .Hidden().Printed(false).Sorted(),
                    TextCol(QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 120),
                    AmountCol(QStringLiteral("단가"), QStringLiteral("SALE_AMT"), 70)
                        .Summed(false).PrintedAs(QStringLiteral("단    가")).PaperWidth(72),
                    AmountCol(QStringLiteral("의뢰수량"), QStringLiteral("IN_CNT"), 70),
                    AmountCol(QStringLiteral("금액"), QStringLiteral("IN_AMT"), 90)
                        .Summed(false).PrintedAs(QStringLiteral("금    액")),
                    AmountCol(QStringLiteral("회수수량"), QStringLiteral("OUT_CNT"), 70),
                    AmountCol(QStringLiteral("잔여수량"), QStringLiteral("REMAIN_CNT"), 70)},
        // clang-format on
        .sorts = {QStringLiteral("DONG_GUBUN"), QStringLiteral("FIXTURE_GUBUN")},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DJP030"), QStringLiteral("세탁물수불현황")},
        .periodCaption = QStringLiteral("* 영 업 일 자")};
}

} // namespace

// Declare fills m_place, which bbtSearchClick checks.
TfrmDIS030::TfrmDIS030(QWidget *parent) : TInquiryPage(parent)
{
    Declare(issuesPage(m_place));
}

// The search button must be usable. The place is left and checked, then the period is checked with
// the subject its refusals use, and only then does the base search run.
void TfrmDIS030::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    // the place first, then the issue dates as the issue screen checks them
    m_place->Exit();
    m_place->Check();
    // their order is the base's to refuse
    Term.Check({.subject = QStringLiteral("투입일자"), .ordered = false});
    TInquiryPage::bbtSearchClick();
}

// replace rewrites every occurrence in the base's condition line; other captions keep their
// spacing.
QString TfrmDIS030::ConditionLine() const
{
    // the list words its employee without a blank before the colon
    return TInquiryPage::ConditionLine().replace(QStringLiteral("사원번호 : "), QStringLiteral("사원번호: "));
}

TfrmDIS040::TfrmDIS040(QWidget *parent) : TInquiryPage(kDIS040, parent) {}
// Declare fills m_kind, the handle the item criterion reads.
TfrmDJS020::TfrmDJS020(QWidget *parent) : TInquiryPage(parent)
{
    Declare(laundryMovesPage(m_kind));
}
// As in the moves screen, Declare fills m_kind for the item criterion.
TfrmDJS030::TfrmDJS030(QWidget *parent) : TInquiryPage(parent)
{
    Declare(laundryBalancePage(m_kind));
}

// The list report is built from the page and its columns. Because IN_AMT is declared unsummed, a
// total of it is added by hand to the summary band, parented there and registered in Sums under
// the field name.
std::unique_ptr<TfrmDZP002> TfrmDJS030::CreateReport()
{
    auto report = std::make_unique<TListReport>(Page(), Columns());
    const TQRLabel *head = report->Heading(u"IN_AMT");
    auto *sum =
        new TQRExpr(report->qrbSummary, QStringLiteral("qreSumIN_AMT"), QStringLiteral("SUM(IN_AMT)"));
    sum->setFont(report->qrlRecordCnt->font());
    sum->setAutoSize(false);
    // The total sits inside the heading's span: 2 in from its left edge and 4 narrower. For
    // example, a heading at left 300 and width 90 gives a total at 302 with width 86, at the
    // record count's height.
    sum->setGeometry(head->geometry().left() + 2, 6, head->geometry().width() - 4,
                     report->qrlRecordCnt->geometry().height());
    sum->setAlignment(Qt::AlignRight);
    report->Sums.insert(QStringLiteral("IN_AMT"), sum);
    return report;
}
