#include "GoodsInquiries.h"

#include "GoodsKit.h"
#include "Laundry.h"
#include "Uniforms.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/QuickReport.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace col;
using namespace GoodsKit;

namespace {


const InquiryPage kDIS030{
    .name = QStringLiteral("frmDIS030"),
    .caption = QStringLiteral("유니폼 수불현황"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = UniformMovesSql(false),
    .params = {{QStringLiteral("AFIXTURE_CODE_UNIFORM"), QStringLiteral("15")},
               {QStringLiteral("AUNIFORM_INOUT"), QStringLiteral("DG009")}},
    .columns = {{QStringLiteral("영업일자"), QStringLiteral("TASK_DATE"), 80, Center, QStringLiteral("9999-99-99"), Print | Sort},
                {QStringLiteral("사원번호"), QStringLiteral("RECEIVE_EMP_NO"), 70, Center, {}, Hidden | Sort},
                {QStringLiteral("성명"), QStringLiteral("RECEIVE_EMP_NAME"), 80, Left},
                {QStringLiteral("유니폼코드"), QStringLiteral("UNIFORM_CODE"), 70, Center, {}, Print | Sort},
                {.title = QStringLiteral("유니폼명"), .field = QStringLiteral("FIXTURE_NAME"), .width = 130},
                {QStringLiteral("수불코드"), QStringLiteral("UNIFORM_INOUT"), 40, Center, {}, Hidden | Sort},
                {QStringLiteral("수불여부"), QStringLiteral("UNIFORM_INOUT_NAME"), 60, Center},
                {QStringLiteral("수량"), QStringLiteral("UNIFORM_CNT"), 60, Right, QStringLiteral(",0"), Print | Sum},
                {QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 220, Left}},
    .sorts = {QStringLiteral("TASK_DATE")},
    .report = {QStringLiteral("DIP030"), QStringLiteral("유니폼 수불현황")}};

const InquiryPage kDIS040{
    .name = QStringLiteral("frmDIS040"),
    .caption = QStringLiteral("유니폼 폐기현황"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = UniformDisposalsSql(),
    .params = {{QStringLiteral("AFIXTURE_GUBUN_UNIFORM"), QStringLiteral("15")}},
    .columns = {{QStringLiteral("폐기일자"), QStringLiteral("TASK_DATE"), 80, Center, QStringLiteral("9999-99-99"), Print | Sort},
                {QStringLiteral("동코드"), QStringLiteral("DONG_GUBUN"), 40, Center, {}, Hidden},
                {QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 100, Left},
                {QStringLiteral("유니폼코드"), QStringLiteral("UNIFORM_CODE"), 70, Center, {}, Print | Sort},
                {QStringLiteral("유니폼명"), QStringLiteral("FIXTURE_NAME"), 130, Left, {}, Print | Sort},
                {QStringLiteral("폐기수량"), QStringLiteral("UNIFORM_CNT"), 70, Right, QStringLiteral(",0"), Print | Sum},
                {QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 220, Left}},
    .report = {QStringLiteral("DIP040"), QStringLiteral("유니폼 폐기현황")}};

const InquiryPage kDJS020{
    .name = QStringLiteral("frmDJS020"),
    .caption = QStringLiteral("세탁물현황(린넨/유니폼)"),
    .period = Period::MonthStart,
    .periodTitle = QStringLiteral("영업일자"),
    .sql = LaundryMovesSql(),
    .params = {{QStringLiteral("ALAUNDRY_ACCEPT_GUBUN"), QStringLiteral("DG011")},
               {QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("DG012")}},
    .columns = {{QStringLiteral("영업일자"), QStringLiteral("TASK_DATE"), 80, Center, QStringLiteral("9999-99-99"), Print | Sort},
                {QStringLiteral("동코드"), QStringLiteral("DONG_GUBUN"), 40, Center, {}, Hidden | Sort},
                {QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90, Left, {}, Print | Sort},
                {QStringLiteral("품목구분코드"), QStringLiteral("FIXTURE_GUBUN"), 40, Center, {}, Hidden | Sort},
                {QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 70, Left, {}, Print | Sort},
                {QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50, Center, {}, Hidden | Sort},
                {QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 110, Left, {}, Print | Sort},
                {QStringLiteral("수불구분코드"), QStringLiteral("ACCEPT_GUBUN"), 40, Center, {}, Hidden | Sort},
                {QStringLiteral("수불구분"), QStringLiteral("ACCEPT_GUBUN_NAME"), 60, Center, {}, Print | Sort},
                {QStringLiteral("순번"), QStringLiteral("SEQ_NO"), 40, Center, {}, Hidden},
                {.title = QStringLiteral("단가"), .field = QStringLiteral("SALE_AMT"), .width = 70, .align = Right,
                 .format = QStringLiteral(",0"), .printTitle = QStringLiteral("단   가")},
                {.title = QStringLiteral("수량"), .field = QStringLiteral("FIXTURE_CNT"), .width = 60, .align = Right,
                 .format = QStringLiteral(",0"), .flags = Print | Sum, .printTitle = QStringLiteral("수   량")},
                {.title = QStringLiteral("금액"), .field = QStringLiteral("LAUNDRY_AMT"), .width = 80, .align = Right,
                 .format = QStringLiteral(",0"), .flags = Print | Sum, .printTitle = QStringLiteral("금  액")},
                {QStringLiteral("참고사항"), QStringLiteral("REMARKS"), 150, Left}},
    .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("DONG_GUBUN")},
    .report = {QStringLiteral("DJP020"), QStringLiteral("세탁물현황")}};

const InquiryPage kDJS030{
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
    .columns = {{QStringLiteral("동명"), QStringLiteral("DONG_GUBUN"), 40, Center, {}, Hidden | Sort},
                {QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90, Left},
                {QStringLiteral("품목구분"), QStringLiteral("FIXTURE_GUBUN"), 40, Center, {}, Hidden | Sort},
                {QStringLiteral("품목구분명"), QStringLiteral("FIXTURE_GUBUN_NAME"), 80, Left},
                {QStringLiteral("품목코드"), QStringLiteral("FIXTURE_CODE"), 50, Center, {}, Hidden | Sort},
                {QStringLiteral("품목명"), QStringLiteral("FIXTURE_NAME"), 120, Left},
                {.title = QStringLiteral("단가"), .field = QStringLiteral("SALE_AMT"), .width = 70, .align = Right,
                 .format = QStringLiteral(",0"), .printTitle = QStringLiteral("단    가")},
                {QStringLiteral("의뢰수량"), QStringLiteral("IN_CNT"), 70, Right, QStringLiteral(",0"), Print | Sum},
                {.title = QStringLiteral("금액"), .field = QStringLiteral("IN_AMT"), .width = 90, .align = Right,
                 .format = QStringLiteral(",0"), .printTitle = QStringLiteral("금    액")},
                {QStringLiteral("회수수량"), QStringLiteral("OUT_CNT"), 70, Right, QStringLiteral(",0"), Print | Sum},
                {QStringLiteral("잔여수량"), QStringLiteral("REMAIN_CNT"), 70, Right, QStringLiteral(",0"), Print | Sum}},
    .sorts = {QStringLiteral("DONG_GUBUN"), QStringLiteral("FIXTURE_GUBUN")},
    .report = {QStringLiteral("DJP030"), QStringLiteral("세탁물수불현황")}};

using F = TGoodsInquiry::Filter;
using S = TGoodsInquiry::Source;

const F kEmployee{QStringLiteral("사 원 번 호"), QStringLiteral("SEmpNo"), QStringLiteral("wlbSEmpName"), 8,
                  QStringLiteral("사원번호"), S::Staff, {}, QStringLiteral("ARECEIVE_EMP_NO"),
                  QStringLiteral("사원번호: "), 0};
const F kUniform{QStringLiteral("유니폼코드"), QStringLiteral("SUniform"), QStringLiteral("wlbSUniform"), 4,
                 QStringLiteral("유니폼코드"), S::Uniform, {}, QStringLiteral("AUNIFORM_CODE_CODE"),
                 QStringLiteral("유니폼 : "), 1};
// the disposals' statement names its uniform filter otherwise
const F kDisposedUniform{QStringLiteral("유니폼코드"), QStringLiteral("SUniform"), QStringLiteral("wlbSUniform"), 4,
                         QStringLiteral("유니폼코드"), S::Uniform, {}, QStringLiteral("AUNIFORM_CODE"),
                         QStringLiteral("유니폼 : "), 1};
const F kUniformMove{QStringLiteral("수 불 여 부"), QStringLiteral("SAcceptGubun"), QStringLiteral("wlbSAcceptGubun"), 1,
                     QStringLiteral("수불여부"), S::Code, QStringLiteral("DG009"), QStringLiteral("AUNIFORM_INOUT_CODE"),
                     QStringLiteral("수불여부 : "), 2};
const F kLaundryMove{QStringLiteral("수 불 구 분"), QStringLiteral("SAcceptGubun"), QStringLiteral("wlbSAcceptGubun"), 1,
                     QStringLiteral("수불구분"), S::Code, QStringLiteral("DG011"), QStringLiteral("AACCEPT_GUBUN_CODE"),
                     QStringLiteral("수불구분 : "), 2};
const F kItemKind{QStringLiteral("품 목 구 분"), QStringLiteral("SFixtureGubun"), QStringLiteral("wlbSFixtureGubun"), 2,
                  QStringLiteral("품목구분"), S::Code, QStringLiteral("DG012"), QStringLiteral("AFIXTURE_GUBUN_CODE"),
                  QStringLiteral("품목구분 : "), 0};
const F kItem{QStringLiteral("품 목 코 드"), QStringLiteral("SFixtureCode"), QStringLiteral("wlbSFixtureCode"), 4,
              QStringLiteral("품목코드"), S::Item, {}, QStringLiteral("AFIXTURE_CODE_CODE"),
              QStringLiteral("품목코드 : "), 1};

} // namespace

TGoodsInquiry::TGoodsInquiry(const InquiryPage &page, Layout layout, QWidget *parent)
    : TInquiryPage(page, parent), m_layout(std::move(layout))
{
    lblTerm->setText(m_layout.periodCaption);
    auto *criteria = new QWidget;
    criteria->setObjectName(QStringLiteral("panCriteria"));
    // the place and building on one line, the code filters under them
    auto *box = new QVBoxLayout(criteria);
    box->setContentsMargins(0, 0, 0, 0);
    auto *line = new QHBoxLayout;
    auto *filters = new QHBoxLayout;
    box->addLayout(line);
    box->addLayout(filters);
    const CodeRow place = AddCodeRow(line, QStringLiteral("* 영업장코드"), QStringLiteral("Upjang"),
                                     QStringLiteral("wlbUpjang"), 4);
    edtUpjang = place.edit;
    m_upjang = new CodeField(edtUpjang, place.button, place.name, Places(), {QStringLiteral("영업장코드"), false, true},
                             this);
    if (m_layout.buildings) {
        line->addWidget(new QLabel(QStringLiteral("동         별"), criteria));
        cboSDong = new TwCombo(criteria);
        cboSDong->setObjectName(QStringLiteral("cboSDong"));
        cboSDong->setMinimumWidth(110);
        line->addWidget(cboSDong);
        m_upjang->OnChange = [this] { FillBuildings(m_upjang->code(), *cboSDong, true); };
    }
    for (const Filter &f : m_layout.filters) {
        const CodeRow row = AddCodeRow(filters, f.caption, f.suffix, f.nameObject, f.length, -1, -1, 70);
        FilterEdits << row.edit;
        CodeSource source;
        const auto upjang = [this] { return m_upjang->code(); };
        switch (f.source) {
        case Source::Staff:
            source = Staff();
            break;
        case Source::Uniform:
            source = Items(upjang, [] { return kUniformKind; });
            break;
        case Source::Item:
            // the item kind filter names the kind
            source = Items(upjang, [this] {
                for (int i = 0; i < m_layout.filters.size(); ++i)
                    if (m_layout.filters[i].head == QLatin1String("DG012"))
                        return FilterEdits[i]->text().trimmed();
                return QString();
            });
            break;
        case Source::Code:
            source = CommonCodeSource(f.head);
            break;
        }
        m_filters << new CodeField(row.edit, row.button, row.name, source, {f.subject}, this);
    }
    line->addStretch(1);
    filters->addStretch(1);
    m_criteria = criteria;
    PlaceOnSearchPanel(criteria);
}

void TGoodsInquiry::FormCreate()
{
    TInquiryPage::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    if (m_upjang->OnChange)
        m_upjang->OnChange();
}

void TGoodsInquiry::bbtSearchClick()
{
    if (!bbtSearch->isEnabled())
        throw EAbort();
    m_upjang->Exit();
    m_upjang->Check();
    if (!m_layout.dateSubject.isEmpty()) {
        CheckDate(medDateFrom, m_layout.dateSubject);
        CheckDate(medDateTo, m_layout.dateSubject);
    }
    for (int i = 0; i < m_filters.size(); ++i)
        CheckFilter(m_filters[i], m_layout.filters[i].subject);
    TInquiryPage::bbtSearchClick();
}

void TGoodsInquiry::BindCriteria(Query &query)
{
    query.bind(u"AUPJANG_CODE", m_upjang->code());
    if (cboSDong)
        query.bind(u"ADONG_GUBUN", cboSDong->value() + u'%');
    for (int i = 0; i < m_filters.size(); ++i)
        query.bind(m_layout.filters[i].param, m_filters[i]->code() + u'%');
}

QString TGoodsInquiry::ConditionLine() const
{
    QStringList parts;
    if (cboSDong)
        parts << QStringLiteral("동  별 : ") + cboSDong->currentText();
    QList<std::pair<int, QString>> filters;
    for (int i = 0; i < m_filters.size(); ++i)
        filters.append({m_layout.filters[i].printPos, m_layout.filters[i].printText + m_filters[i]->name()});
    std::sort(filters.begin(), filters.end());
    for (const auto &f : filters)
        parts << f.second;
    return QStringLiteral("조회조건 : ") + parts.join(m_layout.conditionSeparator);
}

TfrmDIS030::TfrmDIS030(QWidget *parent)
    : TGoodsInquiry(kDIS030, {QStringLiteral("* 영 업 일 자"), QStringLiteral("수불일자"), false,
                              {kUniformMove, kEmployee, kUniform}},
                    parent)
{
}

TfrmDIS040::TfrmDIS040(QWidget *parent)
    : TGoodsInquiry(kDIS040, {QStringLiteral("* 폐 기 일 자"), {}, true, {kDisposedUniform}}, parent)
{
}

TfrmDJS020::TfrmDJS020(QWidget *parent)
    : TGoodsInquiry(kDJS020, {QStringLiteral("* 영 업 일 자"), {}, true, {kLaundryMove, kItemKind, kItem}}, parent)
{
}

TfrmDJS030::TfrmDJS030(QWidget *parent)
    : TGoodsInquiry(kDJS030, {QStringLiteral("* 영 업 일 자"), {}, true, {kItemKind, kItem}}, parent)
{
}

std::unique_ptr<TfrmDZP002> TfrmDJS030::CreateReport()
{
    auto report = std::make_unique<TListReport>(Page());
    // the list sums the requests' amount as well, which the grid's footer leaves out
    if (auto *head = report->qrbColumnHeader->findChild<TQRLabel *>(QStringLiteral("qrlHeadIN_AMT"))) {
        auto *sum = new TQRExpr(report->qrbSummary, QStringLiteral("qreSumIN_AMT"), QStringLiteral("SUM(IN_AMT)"));
        sum->setFont(report->qrlRecordCnt->font());
        sum->setAutoSize(false);
        sum->setGeometry(head->geometry().left() + 2, 6, head->geometry().width() - 4,
                         report->qrlRecordCnt->geometry().height());
        sum->setAlignment(Qt::AlignRight);
        report->Sums.insert(QStringLiteral("IN_AMT"), sum);
    }
    return report;
}
