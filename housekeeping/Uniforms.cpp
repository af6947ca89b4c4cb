/*
 * Defines three uniform screens on TGoodsInput, each described by an InputPage that names its
 * listing SQL, the fields bound to panel widgets or grid columns, the save procedure, the flags
 * and the search criteria, and hands that page to Declare in its constructor. DII010 enters issues
 * and returns per employee one row at a time, DII020 enters disposals per building, and DII030
 * enters a quantity for every uniform in use for one employee, day and movement kind at once.
 * DII030 writes its marked rows through PR_DII010_01, the same procedure as DII010. The search
 * overrides bind the fixed code parameters their query needs and then call Search. UniformMovesSql
 * and UniformDisposalsSql build the listing queries.
 */
#include "Uniforms.h"

#include "GoodsKit.h"

#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

using namespace GoodsKit;

namespace {

// Common-code head of the movement kinds. It serves as the code source of every movement-kind
// field and criterion here, and DII010 also binds it as :AUNIFORM_INOUT so that FN_GET_CODE_NAME
// in the query names each row's kind.
const QString kMovementKinds = QStringLiteral("DG009");

// The uniforms of the place `upjang()` names.
CodeSource uniforms(std::function<QString()> upjang)
{
    // Both the place and the kind are passed as getters, so the place is read each time the lookup
    // runs, not once when the page is built.
    return Items(std::move(upjang), [] { return kUniformKind; });
}

// The uniforms of the criteria's place.
Criterion::Source searchedUniforms()
{
    // Builds a source per criteria panel. The inner getter captures the panel by reference, so the
    // uniforms listed follow whatever place the panel holds at lookup time, and the panel must
    // outlive the source.
    return [](const TCriteriaPanel &p) { return uniforms([&p] { return p.place(); }); };
}

} // namespace

// With withSeqNo the text " A.SEQ_NO," takes the place of %1 right after UNIFORM_INOUT_NAME.
// Without it %1 is empty, and the column list stays valid because the comma travels with the
// inserted text. Rows sharing date, employee, uniform and kind list in SEQ_NO order.
QString UniformMovesSql(bool withSeqNo)
{
    return QStringLiteral(
               "SELECT A.TASK_DATE, A.RECEIVE_EMP_NO, FN_GET_EMP_NAME(A.RECEIVE_EMP_NO) AS RECEIVE_EMP_NAME,\n"
               "       A.UNIFORM_CODE, B.FIXTURE_NAME, A.UNIFORM_INOUT,\n"
               "       FN_GET_CODE_NAME(CAST(:AUNIFORM_INOUT AS TEXT), A.UNIFORM_INOUT) AS UNIFORM_INOUT_NAME,%1\n"
               "       A.UNIFORM_CNT, A.REMARKS\n"
               "FROM   DI010MS A, DZ050MS B\n"
               "WHERE  A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "AND    A.UPJANG_CODE = :AUPJANG_CODE\n"
               "AND    B.UPJANG_CODE = A.UPJANG_CODE\n"
               "AND    A.UNIFORM_CODE = B.FIXTURE_CODE\n"
               "AND    B.FIXTURE_GUBUN = :AFIXTURE_CODE_UNIFORM\n"
               "AND    A.UNIFORM_INOUT LIKE :AUNIFORM_INOUT_CODE\n"
               "AND    A.RECEIVE_EMP_NO LIKE :ARECEIVE_EMP_NO\n"
               "AND    A.UNIFORM_CODE LIKE :AUNIFORM_CODE_CODE\n"
               "ORDER BY A.TASK_DATE, A.RECEIVE_EMP_NO, A.UNIFORM_CODE, A.UNIFORM_INOUT, A.SEQ_NO")
        .arg(withSeqNo ? QStringLiteral(" A.SEQ_NO,") : QString());
}

// All three tables are inner-joined, so a disposal row whose uniform is not a fixture of kind
// :AFIXTURE_GUBUN_UNIFORM in DZ050MS, or whose building has no DZ021MS row, drops out of the list.
QString UniformDisposalsSql()
{
    // buildings joined on place and building: building codes repeat across places
    return QStringLiteral(
        "SELECT A.TASK_DATE, A.DONG_GUBUN, C.DONG_NAME, A.UNIFORM_CODE, B.FIXTURE_NAME, A.SEQ_NO,\n"
        "       A.UNIFORM_CNT, A.REMARKS\n"
        "FROM   DI020MS A, DZ050MS B, DZ021MS C\n"
        "WHERE  A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND    A.UPJANG_CODE = :AUPJANG_CODE\n"
        "AND    A.UNIFORM_CODE LIKE :AUNIFORM_CODE\n"
        "AND    A.DONG_GUBUN LIKE :ADONG_GUBUN\n"
        "AND    B.UPJANG_CODE = A.UPJANG_CODE\n"
        "AND    B.FIXTURE_CODE = A.UNIFORM_CODE\n"
        "AND    B.FIXTURE_GUBUN = :AFIXTURE_GUBUN_UNIFORM\n"
        "AND    C.UPJANG_CODE = A.UPJANG_CODE\n"
        "AND    C.DONG_GUBUN = A.DONG_GUBUN\n"
        "ORDER BY A.TASK_DATE, A.DONG_GUBUN, A.UNIFORM_CODE, A.SEQ_NO");
}

// ---- DII010 ----

namespace {

// The movements of the place `place()` names, one row at a time.
InputPage movesPage(TfrmDII010 &f, const std::function<QString()> &place)
{
    // The query is built with its SEQ_NO column because the hidden SEQ_NO field reads it from each
    // row. Each criterion's BoundAsPrefix name must match a LIKE parameter of UniformMovesSql
    // (:ARECEIVE_EMP_NO, :AUNIFORM_CODE_CODE, :AUNIFORM_INOUT_CODE), or that filter has nothing
    // bound.
    return {
        .name = QStringLiteral("frmDII010"),
        .caption = QStringLiteral("유니폼 수불관리"),
        .sql = UniformMovesSql(true),
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "수불일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").At(0, "* 수 불 일 자"),
            // checked before the employee: the movement kind is the row's first choice
            InputField::Code("UNIFORM_INOUT", "수불코드", 40, CommonCodeSource(kMovementKinds),
                             "UNIFORM_INOUT_NAME")
                .ReadOnly().Hidden().Required().Subject("수불여부").MaxLength(1).Digits()
                .Bind("edtAcceptGubun").At(3, "* 수 불 여 부").Into(f.edtAcceptGubun),
            InputField::Code("RECEIVE_EMP_NO", "사원번호", 70, Staff(), "RECEIVE_EMP_NAME")
                .ReadOnly().Required().Center().MaxLength(8).Digits().Bind("edtEmpNo").At(1, "* 사 원 번 호")
                .Into(f.edtEmpNo),
            InputField::Text("RECEIVE_EMP_NAME", "성명", 80).ReadOnly().Bind("wlbEmpName").At(1, {}, 100),
            InputField::Code("UNIFORM_CODE", "유니폼코드", 60, uniforms(place), "FIXTURE_NAME")
                .ReadOnly().Hidden().Required().MaxLength(4).Digits().Bind("edtUniform").At(2, "* 유니폼코드")
                .Into(f.edtUniform),
            InputField::Text("FIXTURE_NAME", "유니폼명", 120).ReadOnly().Bind("wlbUniform"),
            InputField::Text("UNIFORM_INOUT_NAME", "수불여부", 60).ReadOnly().Center().Bind("wlbAcceptGubun"),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            InputField::Number("UNIFORM_CNT", "수량", 60)
                .Format(",0").FooterSum().MaxLength(4).Bind("nedCnt").At(4, " * 수         량", 80)
                .Into(f.nedCnt),
            InputField::Text("REMARKS", "참고사항", 200)
                .MaxLength(100).Bind("mmoRemarks").At(5, "참 고 사 항", 220).Into(f.mmoRemarks),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DII010_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer | InputPage::PlaceDigits,
        .panelWidth = 320,
        .place = Places(),
        // clang-format off
        .criteria = {
            CodeCriterion(QStringLiteral("사 원 번 호"), QStringLiteral("edtSEmpNo"), Staff())
                .MaxLength(8).Width(70).NameLabel(QStringLiteral("wlbSEmpName")).UnknownAsMissing()
                .BoundAsPrefix(QStringLiteral("ARECEIVE_EMP_NO")).NewLine().Into(f.edtSEmpNo)
                .Into(f.searchedEmp),
            CodeCriterion(QStringLiteral("유니폼코드"), QStringLiteral("edtSUniform"), searchedUniforms())
                .MaxLength(4).Width(100).UnknownAsMissing()
                .BoundAsPrefix(QStringLiteral("AUNIFORM_CODE_CODE")).Into(f.edtSUniform)
                .Into(f.searchedUniform),
            CodeCriterion(QStringLiteral("수 불 여 부"), QStringLiteral("edtSAcceptGubun"),
                          CommonCodeSource(kMovementKinds))
                .MaxLength(1).Width(50).UnknownAsMissing()
                .BoundAsPrefix(QStringLiteral("AUNIFORM_INOUT_CODE")).Into(f.edtSAcceptGubun)
                .Into(f.searchedKind),
        },
        // clang-format on
    };
}

} // namespace

TfrmDII010::TfrmDII010(QWidget *parent) : TGoodsInput(parent)
{
    // movesPage runs as Declare's argument, and its Into calls fill edtEmpNo, nedCnt, searchedEmp
    // and the other members then. The assignments below therefore see set pointers only because
    // they come after this line. The place getter reads Upjang when a lookup runs, so it follows
    // the place chosen later.
    Declare(movesPage(*this, [this] { return Upjang->code(); }));
    PeriodSearched(QStringLiteral("* 수 불 일 자"), {.subject = QStringLiteral("투입일자")});
    // nedCnt is the quantity widget the base class works with; it was filled by the UNIFORM_CNT
    // field's Into above.
    Quantity = nedCnt;
    // The three criteria code fields, set through Into in movesPage, are handed to the base
    // class's cancel handling.
    ClearedOnCancel = {searchedEmp, searchedUniform, searchedKind};
}

void TfrmDII010::bbtSearchClick()
{
    // The fixed fixture kind for B.FIXTURE_GUBUN and the code head for the kind names are bound
    // here, before Search runs the query; neither comes from a criterion.
    qryQuery.bind(u"AFIXTURE_CODE_UNIFORM", kUniformKind).bind(u"AUNIFORM_INOUT", kMovementKinds);
    Search();
}

// ---- DII020 ----

namespace {

// A place's buildings with rooms, "[전 체]" first; one building is chosen and locked.
void searchBuildings(TwCombo &combo, const QString &upjang)
{
    // Serves both as the cboSDong criterion's refill when edtUpjang changes and as the refill
    // after a cancel.
    FillBuildings(upjang, combo, true);
}

// The disposals of the place `place()` names, one row at a time.
InputPage disposalsPage(TfrmDII020 &f, const std::function<QString()> &place)
{
    // DONG_NAME has no Bind, so it shows only as a grid column, while the row's building is edited
    // through cboDong bound to DONG_GUBUN. The uniform criterion is bound as the prefix
    // :AUNIFORM_CODE, which is the name UniformDisposalsSql filters with.
    return {
        .name = QStringLiteral("frmDII020"),
        .caption = QStringLiteral("유니폼 폐기등록"),
        .sql = UniformDisposalsSql(),
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "폐기일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").At(0, "* 폐 기 일 자")
                .Into(f.medTaskDate),
            InputField::Combo("DONG_GUBUN", "동코드", 40)
                .ReadOnly().Hidden().Bind("cboDong").At(1, "동         별", 110).Into(f.cboDong),
            InputField::Text("DONG_NAME", "동명", 100).ReadOnly(),
            InputField::Code("UNIFORM_CODE", "유니폼코드", 70, uniforms(place), "FIXTURE_NAME")
                .ReadOnly().Required().Center().MaxLength(4).Digits().Bind("edtUniform").At(2, "* 유니폼코드")
                .Into(f.edtUniform),
            InputField::Text("FIXTURE_NAME", "유니폼명", 120).ReadOnly().Bind("wlbUniform"),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            InputField::Number("UNIFORM_CNT", "수량", 60)
                .Format(",0").FooterSum().MaxLength(4).Bind("nedCnt").At(3, "* 수         량", 80)
                .Into(f.nedCnt),
            InputField::Text("REMARKS", "참고사항", 200)
                .MaxLength(100).Bind("mmoRemarks").At(4, "참 고 사 항", 220).Into(f.mmoRemarks),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DII020_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer | InputPage::PlaceDigits,
        .panelWidth = 320,
        .place = Places(),
        // clang-format off
        .criteria = {
            Combo(QStringLiteral("동         별"), QStringLiteral("cboSDong"))
                .Follows(QStringLiteral("edtUpjang"), searchBuildings)
                .BoundAsPrefix(QStringLiteral("ADONG_GUBUN")).NewLine().Into(f.cboSDong),
            CodeCriterion(QStringLiteral("유니폼코드"), QStringLiteral("edtSUniform"), searchedUniforms())
                .MaxLength(4).Width(100).UnknownAsMissing().BoundAsPrefix(QStringLiteral("AUNIFORM_CODE"))
                .Into(f.searchedUniform),
        },
        // clang-format on
    };
}

} // namespace

TfrmDII020::TfrmDII020(QWidget *parent) : TGoodsInput(parent)
{
    // As in DII010, disposalsPage fills medTaskDate, cboDong, nedCnt and the others through Into
    // before the lines below use them.
    Declare(disposalsPage(*this, [this] { return Upjang->code(); }));
    PeriodSearched(QStringLiteral("* 폐 기 일 자"), {.subject = QStringLiteral("폐기일자")});
    Quantity = nedCnt;
    ClearedOnCancel = {searchedUniform};
    // Links the search combo and the row combo with the row's building code and name columns,
    // which are the names UniformDisposalsSql returns.
    RowBuilding(cboSDong, cboDong, QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));
    panOption->show();
    panOption->setEnabled(true);
}

void TfrmDII020::bbtSearchClick()
{
    // Unlike DII010, the fixture kind is bound under AFIXTURE_GUBUN_UNIFORM, the parameter name
    // the disposals query uses.
    qryQuery.bind(u"AFIXTURE_GUBUN_UNIFORM", kUniformKind);
    Search();
}

void TfrmDII020::bbtCancelClick()
{
    TGoodsInput::bbtCancelClick();
    // the search line opened again: one building is locked again
    searchBuildings(*cboSDong, Upjang->code());
}

// ---- DII030 ----

namespace {

// Every uniform in use, with what the employee received and gave back that day.
InputPage uniformBulkPage(TfrmDII030 &f)
{
    // The LEFT JOIN is limited to the criteria's date and employee, so every in-use uniform of the
    // place with FIXTURE_GUBUN '15' gets a row even without a movement that day, and COALESCE
    // turns its counts into 0. For example, issues ('1') of 2 and 1 and one return ('2') of 1 give
    // OUT_CNT 3 and IN_CNT 1. UNIFORM_CNT starts at 0 as the entry column. PRIORITY is grouped on
    // only so that it can order the rows. The movement-kind criterion has no Bound name because
    // SaveChanges binds its code instead.
    return {
        .name = QStringLiteral("frmDII030"),
        .caption = QStringLiteral("유니폼수불 일괄처리"),
        .sql = QStringLiteral(
            "SELECT A.FIXTURE_CODE AS UNIFORM_CODE, A.FIXTURE_NAME AS UNIFORM_NAME, A.SALE_AMT,\n"
            "       COALESCE(SUM(CASE WHEN B.UNIFORM_INOUT = '1' THEN B.UNIFORM_CNT END), 0) AS OUT_CNT,\n"
            "       COALESCE(SUM(CASE WHEN B.UNIFORM_INOUT = '2' THEN B.UNIFORM_CNT END), 0) AS IN_CNT,\n"
            "       0 AS UNIFORM_CNT\n"
            "FROM   DZ050MS A\n"
            "LEFT JOIN DI010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.TASK_DATE = :ATASK_DATE\n"
            "                   AND B.RECEIVE_EMP_NO = :AEMP_NO AND B.UNIFORM_CODE = A.FIXTURE_CODE\n"
            "WHERE  A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = '15' AND A.USE_YN = 'Y'\n"
            "GROUP BY A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.PRIORITY\n"
            "ORDER BY A.PRIORITY, A.FIXTURE_CODE"),
        .fields =
            {
                InputField::Text("UNIFORM_CODE", "유니폼코드", 70).ReadOnly().Center().FooterCount(),
                InputField::Text("UNIFORM_NAME", "유니폼명", 140).ReadOnly(),
                InputField::Number("SALE_AMT", "단가", 80).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("OUT_CNT", "불출", 60).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("IN_CNT", "회수", 60).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("UNIFORM_CNT", "수량", 60).Format(",0").FooterSum(),
            },
        .procedure = QStringLiteral("PR_DII010_01"),
        .flags =
            InputPage::EditWhenEmpty | InputPage::NewRowsOnly | InputPage::Footer | InputPage::PlaceDigits,
        .place = Places(),
        // two lines, so that the screen fits the program's window
        // clang-format off
        .criteria = {
            CodeCriterion(QStringLiteral("* 수 불 여 부"), QStringLiteral("edtAcceptGubun"),
                          CommonCodeSource(kMovementKinds))
                .MaxLength(1).Width(50).Required().NewLine().Into(f.edtAcceptGubun).Into(f.acceptKind),
            CodeCriterion(QStringLiteral("* 사 원 번 호"), QStringLiteral("edtEmpNo"), Staff())
                .MaxLength(8).Width(70).NameLabel(QStringLiteral("wlbEmpName")).Required()
                .Bound(QStringLiteral("AEMP_NO")).Into(f.edtEmpNo).Into(f.employee),
        },
        // clang-format on
    };
}

} // namespace

TfrmDII030::TfrmDII030(QWidget *parent) : TGoodsInput(parent)
{
    // The page has no date field, so the day widget comes back from DaySearched, and SaveChanges
    // reads it from there.
    Declare(uniformBulkPage(*this));
    medTaskDate = DaySearched(QStringLiteral("* 수 불 일 자"), QStringLiteral("투입일자"));
    BulkGrid();
}

bool TfrmDII030::CheckData()
{
    // A negative CheckedRow means no row to check, and the data passes; otherwise only that row's
    // UNIFORM_CNT is validated as a number.
    const int r = CheckedRow();
    return r < 0 || CheckBulkNumbers(r, {{QStringLiteral("UNIFORM_CNT"), QStringLiteral("수량")}});
}

void TfrmDII030::bbtSaveClick()
{
    // the rows with a quantity are the new movements
    MarkBulkRows([this](int r) { return CellDecimal(u"UNIFORM_CNT", r) > Decimal(); });
    // listed again: the movements just written show among the day's, the quantities empty
    TGoodsInput::bbtSaveClick();
}

void TfrmDII030::SaveChanges()
{
    // The bulk rows carry only the uniform and its quantity. The day, employee and movement kind
    // come from the criteria and are bound before the base save writes the marked rows, and the
    // sequence number and remarks are bound empty.
    prcDProc.bind(u"ATASK_DATE", medTaskDate->value());
    prcDProc.bind(u"ARECEIVE_EMP_NO", employee->code());
    prcDProc.bind(u"AUNIFORM_INOUT", acceptKind->code());
    prcDProc.bind(u"ASEQ_NO", QString());
    prcDProc.bind(u"AREMARKS", QString());
    TGoodsInput::SaveChanges();
}
