#include "Uniforms.h"

#include "GoodsKit.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace GoodsKit;
using namespace PanelKit;

namespace {


const QString kMovementKinds = QStringLiteral("DG009");

} // namespace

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

QString UniformDisposalsSql()
{
    // buildings joined on place and building: building codes repeat across places
    return QStringLiteral("SELECT A.TASK_DATE, A.DONG_GUBUN, C.DONG_NAME, A.UNIFORM_CODE, B.FIXTURE_NAME, A.SEQ_NO,\n"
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

TfrmDII010::TfrmDII010(QWidget *parent) : TGoodsInput(parent)
{
    setObjectName(QStringLiteral("frmDII010"));
    setWindowTitle(QStringLiteral("유니폼 수불관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto [first, second] = TwoLines(criteria);
    const CodeRow place = AddCodeRow(first, QStringLiteral("* 영업장코드"), QStringLiteral("Upjang"),
                                     QStringLiteral("wlbUpjang"), 4);
    AddPeriod(first, QStringLiteral("* 수 불 일 자"), &medDateFrom, &wlbDateFrom, &medDateTo, &wlbDateTo);
    first->addStretch();
    const CodeRow sEmp = AddCodeRow(second, QStringLiteral("사 원 번 호"), QStringLiteral("SEmpNo"),
                                    QStringLiteral("wlbSEmpName"), 8, {}, {}, 70);
    const CodeRow sUniform = AddCodeRow(second, QStringLiteral("유니폼코드"), QStringLiteral("SUniform"),
                                        QStringLiteral("wlbSUniform"), 4);
    const CodeRow sInout = AddCodeRow(second, QStringLiteral("수 불 여 부"), QStringLiteral("SAcceptGubun"),
                                      QStringLiteral("wlbSAcceptGubun"), 1, {}, {}, 50);
    second->addStretch();
    PlaceOnSearchPanel(criteria);
    edtUpjang = place.edit;
    edtSEmpNo = sEmp.edit;
    edtSUniform = sUniform.edit;
    edtSAcceptGubun = sInout.edit;

    QGridLayout *grid = PanelGrid(panData, 320);
    medTaskDate = PanelDate(grid, 0, QStringLiteral("* 수 불 일 자"), &wlbTaskDate, "TASK_DATE");
    RowDate = medTaskDate;
    RowDateField = QStringLiteral("TASK_DATE");
    const CodeRow emp = PanelCodeRow(grid, 1, QStringLiteral(" * 사 원 번 호"), QStringLiteral("EmpNo"),
                                  QStringLiteral("wlbEmpName"), 8, "RECEIVE_EMP_NO", "RECEIVE_EMP_NAME");
    const CodeRow uniform = PanelCodeRow(grid, 2, QStringLiteral("* 유니폼코드"), QStringLiteral("Uniform"),
                                      QStringLiteral("wlbUniform"), 4, "UNIFORM_CODE", "FIXTURE_NAME");
    const CodeRow inout = PanelCodeRow(grid, 3, QStringLiteral("* 수 불 여 부"), QStringLiteral("AcceptGubun"),
                                    QStringLiteral("wlbAcceptGubun"), 1, "UNIFORM_INOUT", "UNIFORM_INOUT_NAME");
    edtEmpNo = emp.edit;
    edtUniform = uniform.edit;
    edtAcceptGubun = inout.edit;
    nedCnt = CountEdit(panData, QStringLiteral("nedCnt"), "UNIFORM_CNT", 4, 80);
    PanelRow(grid, 4, QStringLiteral(" * 수         량"), {nedCnt});
    mmoRemarks = RemarksRow(grid, 5, "REMARKS");

    const auto upjang = [this] { return m_upjang->code(); };
    const auto uniforms = [] { return kUniformKind; };
    m_upjang = PlaceField(place);
    m_sEmp = new CodeField(edtSEmpNo, sEmp.button, sEmp.name, Staff(), {QStringLiteral("사원번호")}, this);
    m_sUniform = new CodeField(edtSUniform, sUniform.button, sUniform.name, Items(upjang, uniforms),
                               {QStringLiteral("유니폼코드")}, this);
    m_sInout = new CodeField(edtSAcceptGubun, sInout.button, sInout.name, CommonCodeSource(kMovementKinds),
                             {QStringLiteral("수불여부")}, this);
    m_emp = new CodeField(edtEmpNo, emp.button, emp.name, Staff(), {QStringLiteral("사원번호")}, this);
    m_uniform = new CodeField(edtUniform, uniform.button, uniform.name, Items(upjang, uniforms),
                              {QStringLiteral("유니폼코드")}, this);
    m_inout = new CodeField(edtAcceptGubun, inout.button, inout.name, CommonCodeSource(kMovementKinds),
                            {QStringLiteral("수불여부")}, this);

    SetFields({
        InputField::Date("TASK_DATE", "수불일자", 80).ReadOnly().FooterCount(),
        InputField::Text("RECEIVE_EMP_NO", "사원번호", 70).ReadOnly().Center(),
        InputField::Text("RECEIVE_EMP_NAME", "성명", 80).ReadOnly(),
        InputField::Text("UNIFORM_CODE", "유니폼코드", 60).ReadOnly().Hidden(),
        InputField::Text("FIXTURE_NAME", "유니폼명", 120).ReadOnly(),
        InputField::Text("UNIFORM_INOUT", "수불코드", 40).ReadOnly().Hidden(),
        InputField::Text("UNIFORM_INOUT_NAME", "수불여부", 60).ReadOnly().Center(),
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
        InputField::Number("UNIFORM_CNT", "수량", 60).Format(",0").FooterSum(),
        InputField::Text("REMARKS", "참고사항", 200),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(UniformMovesSql(true));
    prcDProc.setProcName(QStringLiteral("PR_DII010_01"));
}

void TfrmDII010::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    DefaultPeriod(medDateFrom, medDateTo);
    AddWeekday(medDateFrom, wlbDateFrom);
    AddWeekday(medDateTo, wlbDateTo);
    AddWeekday(medTaskDate, wlbTaskDate);
}

void TfrmDII010::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    CheckDate(medDateFrom, QStringLiteral("수불일자"));
    CheckDate(medDateTo, QStringLiteral("수불일자"));
    CheckFilter(m_sInout, QStringLiteral("수불여부"));
    CheckFilter(m_sEmp, QStringLiteral("사원번호"));
    CheckFilter(m_sUniform, QStringLiteral("유니폼코드"));
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"AFIXTURE_CODE_UNIFORM", kUniformKind)
        .bind(u"AUNIFORM_INOUT", kMovementKinds)
        .bind(u"AUNIFORM_INOUT_CODE", m_sInout->code() + u'%')
        .bind(u"ARECEIVE_EMP_NO", m_sEmp->code() + u'%')
        .bind(u"AUNIFORM_CODE_CODE", m_sUniform->code() + u'%');
    Search();
}

bool TfrmDII010::CheckData()
{
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    const QString upjang = m_upjang->code();
    return CheckCell(medTaskDate, QStringLiteral("수불일자"), cell(u"TASK_DATE"), IsValidDate8)
           && CheckCell(edtAcceptGubun, QStringLiteral("수불여부"), cell(u"UNIFORM_INOUT"),
                        [](const QString &c) { return !CommonCodeSource(kMovementKinds).name(c, false).isEmpty(); })
           && CheckCell(edtEmpNo, QStringLiteral("사원번호"), cell(u"RECEIVE_EMP_NO"),
                        [](const QString &c) { return !GetEmpName(c, false).isEmpty(); })
           && CheckCell(edtUniform, QStringLiteral("유니폼코드"), cell(u"UNIFORM_CODE"), [&](const QString &c) { return IsItem(upjang, kUniformKind, c); })
           && (CellDecimal(u"UNIFORM_CNT", r) > Decimal() || RefuseField(nedCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")));
}

void TfrmDII010::bbtCancelClick()
{
    TGoodsInput::bbtCancelClick();
    for (CodeField *f : {m_sEmp, m_sUniform, m_sInout})
        f->clear();
}

// ---- DII020 ----

TfrmDII020::TfrmDII020(QWidget *parent) : TGoodsInput(parent)
{
    setObjectName(QStringLiteral("frmDII020"));
    setWindowTitle(QStringLiteral("유니폼 폐기등록"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto [first, second] = TwoLines(criteria);
    const CodeRow place = AddCodeRow(first, QStringLiteral("* 영업장코드"), QStringLiteral("Upjang"),
                                     QStringLiteral("wlbUpjang"), 4);
    AddPeriod(first, QStringLiteral("* 폐 기 일 자"), &medDateFrom, &wlbDateFrom, &medDateTo, &wlbDateTo);
    first->addStretch();
    second->addWidget(new QLabel(QStringLiteral("동         별"), criteria));
    cboSDong = BuildingCombo(criteria, QStringLiteral("cboSDong"));
    second->addWidget(cboSDong);
    const CodeRow sUniform = AddCodeRow(second, QStringLiteral("유니폼코드"), QStringLiteral("SUniform"),
                                        QStringLiteral("wlbSUniform"), 4);
    second->addStretch();
    PlaceOnSearchPanel(criteria);
    edtUpjang = place.edit;
    edtSUniform = sUniform.edit;

    QGridLayout *grid = PanelGrid(panData, 320);
    medTaskDate = PanelDate(grid, 0, QStringLiteral("* 폐 기 일 자"), &wlbTaskDate, "TASK_DATE");
    RowDate = medTaskDate;
    RowDateField = QStringLiteral("TASK_DATE");
    cboDong = BuildingCombo(panData, QStringLiteral("cboDong"), "DONG_GUBUN");
    PanelRow(grid, 1, QStringLiteral("동         별"), {cboDong});
    RowBuilding(cboSDong, cboDong, QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));
    const CodeRow uniform = PanelCodeRow(grid, 2, QStringLiteral("* 유니폼코드"), QStringLiteral("Uniform"),
                                         QStringLiteral("wlbUniform"), 4, "UNIFORM_CODE", "FIXTURE_NAME");
    edtUniform = uniform.edit;
    nedCnt = CountEdit(panData, QStringLiteral("nedCnt"), "UNIFORM_CNT", 4, 80);
    PanelRow(grid, 3, QStringLiteral("* 수         량"), {nedCnt});
    mmoRemarks = RemarksRow(grid, 4, "REMARKS");
    panOption->show();
    panOption->setEnabled(true);

    const auto upjang = [this] { return m_upjang->code(); };
    const auto uniforms = [] { return kUniformKind; };
    m_upjang = PlaceField(place);
    m_upjang->OnChange = [this] { fillBuildings(); };
    m_sUniform = new CodeField(edtSUniform, sUniform.button, sUniform.name, Items(upjang, uniforms),
                               {QStringLiteral("유니폼코드")}, this);
    m_uniform = new CodeField(edtUniform, uniform.button, uniform.name, Items(upjang, uniforms),
                              {QStringLiteral("유니폼코드")}, this);

    SetFields({
        InputField::Date("TASK_DATE", "폐기일자", 80).ReadOnly().FooterCount(),
        InputField::Text("DONG_GUBUN", "동코드", 40).ReadOnly().Hidden(),
        InputField::Text("DONG_NAME", "동명", 100).ReadOnly(),
        InputField::Text("UNIFORM_CODE", "유니폼코드", 70).ReadOnly().Center(),
        InputField::Text("FIXTURE_NAME", "유니폼명", 120).ReadOnly(),
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
        InputField::Number("UNIFORM_CNT", "수량", 60).Format(",0").FooterSum(),
        InputField::Text("REMARKS", "참고사항", 200),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(UniformDisposalsSql());
    prcDProc.setProcName(QStringLiteral("PR_DII020_01"));
}

void TfrmDII020::fillBuildings()
{
    FillBuildings(m_upjang->code(), *cboSDong, true);
    FillDongCombo(m_upjang->code(), *cboDong, false, true);
}

void TfrmDII020::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    fillBuildings();
    DefaultPeriod(medDateFrom, medDateTo);
    AddWeekday(medDateFrom, wlbDateFrom);
    AddWeekday(medDateTo, wlbDateTo);
    AddWeekday(medTaskDate, wlbTaskDate);
}

void TfrmDII020::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    CheckDate(medDateFrom, QStringLiteral("폐기일자"));
    CheckDate(medDateTo, QStringLiteral("폐기일자"));
    CheckFilter(m_sUniform, QStringLiteral("유니폼코드"));
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value())
        .bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"AUNIFORM_CODE", m_sUniform->code() + u'%')
        .bind(u"ADONG_GUBUN", cboSDong->value() + u'%')
        .bind(u"AFIXTURE_GUBUN_UNIFORM", kUniformKind);
    Search();
}

bool TfrmDII020::CheckData()
{
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    const QString upjang = m_upjang->code();
    return CheckCell(medTaskDate, QStringLiteral("폐기일자"), cell(u"TASK_DATE"), IsValidDate8)
           && CheckCell(edtUniform, QStringLiteral("유니폼코드"), cell(u"UNIFORM_CODE"), [&](const QString &c) { return IsItem(upjang, kUniformKind, c); })
           && (CellDecimal(u"UNIFORM_CNT", r) > Decimal() || RefuseField(nedCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")));
}

void TfrmDII020::bbtCancelClick()
{
    TGoodsInput::bbtCancelClick();
    m_sUniform->clear();
    FillBuildings(m_upjang->code(), *cboSDong, true);
}

// ---- DII030 ----

TfrmDII030::TfrmDII030(QWidget *parent) : TGoodsInput(parent)
{
    setObjectName(QStringLiteral("frmDII030"));
    setWindowTitle(QStringLiteral("유니폼수불 일괄처리"));
    EditAfterEmptySearch = true;
    SaveNewRowsOnly = true;

    // two lines, so that the screen fits the program's window
    auto *criteria = new QWidget(this);
    auto [line, line2] = TwoLines(criteria);
    line->addWidget(new QLabel(QStringLiteral("* 수 불 일 자"), criteria));
    medTaskDate = AddDate(line, QStringLiteral("medTaskDate"), &wlbTaskDate);
    const CodeRow place = AddCodeRow(line, QStringLiteral("* 영업장코드"), QStringLiteral("Upjang"),
                                     QStringLiteral("wlbUpjang"), 4);
    line->addStretch();
    const CodeRow inout = AddCodeRow(line2, QStringLiteral("* 수 불 여 부"), QStringLiteral("AcceptGubun"),
                                     QStringLiteral("wlbAcceptGubun"), 1, {}, {}, 50);
    const CodeRow emp = AddCodeRow(line2, QStringLiteral("* 사 원 번 호"), QStringLiteral("EmpNo"),
                                   QStringLiteral("wlbEmpName"), 8, {}, {}, 70);
    line2->addStretch();
    PlaceOnSearchPanel(criteria);
    panSearch->setMinimumHeight(64);
    edtUpjang = place.edit;
    edtAcceptGubun = inout.edit;
    edtEmpNo = emp.edit;
    m_upjang = PlaceField(place);
    m_inout = new CodeField(edtAcceptGubun, inout.button, inout.name, CommonCodeSource(kMovementKinds),
                            {QStringLiteral("수불여부"), false, true}, this);
    m_emp = new CodeField(edtEmpNo, emp.button, emp.name, Staff(), {QStringLiteral("사원번호"), false, true}, this);

    BulkGrid();
    SetFields({
        InputField::Text("UNIFORM_CODE", "유니폼코드", 70).ReadOnly().Center().FooterCount(),
        InputField::Text("UNIFORM_NAME", "유니폼명", 140).ReadOnly(),
        InputField::Number("SALE_AMT", "단가", 80).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("OUT_CNT", "불출", 60).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("IN_CNT", "회수", 60).ReadOnly().Format(",0").FooterSum(),
        InputField::Number("UNIFORM_CNT", "수량", 60).Format(",0").FooterSum(),
    });
    rgrGrid->setFooterVisible(true);
    // every uniform in use, with what the employee received and gave back that day
    qryQuery.setSql(QStringLiteral(
        "SELECT A.FIXTURE_CODE AS UNIFORM_CODE, A.FIXTURE_NAME AS UNIFORM_NAME, A.SALE_AMT,\n"
        "       COALESCE(SUM(CASE WHEN B.UNIFORM_INOUT = '1' THEN B.UNIFORM_CNT END), 0) AS OUT_CNT,\n"
        "       COALESCE(SUM(CASE WHEN B.UNIFORM_INOUT = '2' THEN B.UNIFORM_CNT END), 0) AS IN_CNT,\n"
        "       0 AS UNIFORM_CNT\n"
        "FROM   DZ050MS A\n"
        "LEFT JOIN DI010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.TASK_DATE = :ATASK_DATE\n"
        "                   AND B.RECEIVE_EMP_NO = :AEMP_NO AND B.UNIFORM_CODE = A.FIXTURE_CODE\n"
        "WHERE  A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = '15' AND A.USE_YN = 'Y'\n"
        "GROUP BY A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.PRIORITY\n"
        "ORDER BY A.PRIORITY, A.FIXTURE_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DII010_01"));
}

void TfrmDII030::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    medTaskDate->setValue(TaskDate);
    AddWeekday(medTaskDate, wlbTaskDate);
}

void TfrmDII030::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    CheckDate(medTaskDate, QStringLiteral("수불일자"));
    m_inout->Exit();
    m_inout->Check();
    m_emp->Exit();
    m_emp->Check();
    qryQuery.bind(u"ATASK_DATE", medTaskDate->value())
        .bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"AEMP_NO", m_emp->code());
    Search();
}

bool TfrmDII030::CheckData()
{
    const int r = CheckedRow();
    if (r < 0)
        return true;
    if (Cell(u"UNIFORM_CNT", r).trimmed().isEmpty())
        SetCell(u"UNIFORM_CNT", QStringLiteral("0"), r);
    if (CellDecimal(u"UNIFORM_CNT", r) < Decimal())
        return RefuseField(rgrGrid, QStringLiteral("수량은 0보다 큰 값을 입력하여 주십시요."));
    return true;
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
    prcDProc.paramByName(u"ATASK_DATE").setValue(medTaskDate->value());
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    prcDProc.paramByName(u"ARECEIVE_EMP_NO").setValue(m_emp->code());
    prcDProc.paramByName(u"AUNIFORM_INOUT").setValue(m_inout->code());
    prcDProc.paramByName(u"ASEQ_NO").setValue(QString());
    prcDProc.paramByName(u"AREMARKS").setValue(QString());
    TGoodsInput::SaveChanges();
}
