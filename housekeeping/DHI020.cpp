#include "DHI020.h"

#include "GoodsKit.h"
#include "HkStock.h"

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

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {


} // namespace

TfrmDHI020::TfrmDHI020(QWidget *parent) : TGoodsInput(parent)
{
    using namespace PanelKit;
    using namespace HkStock;
    setObjectName(QStringLiteral("frmDHI020"));
    setWindowTitle(QStringLiteral("저장품 파손/분실/폐기 등록"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto [line1, line2] = PanelKit::TwoLines(criteria);
    edtUpjang = Edit(criteria, {}, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    auto *sbtUpjang = PickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjangName = ValueLabel(criteria, {}, 120);
    medSDateFrom = DateEdit(criteria, QStringLiteral("medSDateFrom"));
    wlbSDateFrom = WeekdayOf(medSDateFrom, QStringLiteral("wlbSDateFrom"));
    medSDateTo = DateEdit(criteria, QStringLiteral("medSDateTo"));
    wlbSDateTo = WeekdayOf(medSDateTo, QStringLiteral("wlbSDateTo"));
    cboSDong = PanelKit::BuildingCombo(criteria, QStringLiteral("cboSDong"));
    edtSLossGubun = Edit(criteria, {}, 2, true, 30);
    edtSLossGubun->setObjectName(QStringLiteral("edtSLossGubun"));
    auto *sbtSLoss = PickButton(criteria, QStringLiteral("sbtSearchSLossGubun"));
    wlbSLossGubun = ValueLabel(criteria, {}, 60);
    edtSFixtureGubun = Edit(criteria, {}, 2, true, 30);
    edtSFixtureGubun->setObjectName(QStringLiteral("edtSFixtureGubun"));
    auto *sbtSGubun = PickButton(criteria, QStringLiteral("sbtSearchSFixtureGubun"));
    wlbSFixtureGubun = ValueLabel(criteria, {}, 70);
    // an item code is four characters
    edtSFixtureCode = Edit(criteria, {}, 4, true, 50);
    edtSFixtureCode->setObjectName(QStringLiteral("edtSFixtureCode"));
    auto *sbtSCode = PickButton(criteria, QStringLiteral("sbtSearchSFixtureCode"));
    wlbSFixtureCode = ValueLabel(criteria, {}, 90);
    AddRow(line1, QStringLiteral("* 영업장코드"), {edtUpjang, sbtUpjang, wlbUpjangName});
    AddRow(line1, QStringLiteral("처 리 일 자"),
           {medSDateFrom, wlbSDateFrom, new QLabel(QStringLiteral("~"), criteria), medSDateTo, wlbSDateTo});
    AddRow(line1, QStringLiteral("동         별"), {cboSDong});
    line1->addStretch();
    AddRow(line2, QStringLiteral("처 리 구 분"), {edtSLossGubun, sbtSLoss, wlbSLossGubun});
    AddRow(line2, QStringLiteral("품 목 구 분"), {edtSFixtureGubun, sbtSGubun, wlbSFixtureGubun});
    AddRow(line2, QStringLiteral("품 목 코 드"), {edtSFixtureCode, sbtSCode, wlbSFixtureCode});
    line2->addStretch();
    PlaceOnSearchPanel(criteria);
    panSearch->setMinimumHeight(64);

    QGridLayout *grid = PanelKit::PanelGrid(panData, 330);
    medTaskDate = DateEdit(panData, QStringLiteral("medTaskDate"), "TASK_DATE");
    wlbTaskDate = WeekdayOf(medTaskDate, QStringLiteral("wlbTaskDate"));
    RowDateField = QStringLiteral("TASK_DATE");
    cboDong = new TwCombo(panData);
    cboDong->setObjectName(QStringLiteral("cboDong"));
    cboDong->setHint(QStringLiteral("DONG_GUBUN"));
    cboDong->setMinimumWidth(120);
    edtLossGubun = Edit(panData, "LOSS_GUBUN", 2, true, 30);
    edtLossGubun->setObjectName(QStringLiteral("edtLossGubun"));
    auto *sbtLoss = PickButton(panData, QStringLiteral("sbtSearchLossGubun"));
    wlbLossGubun = ValueLabel(panData, "LOSS_GUBUN_NAME", 100);
    edtFixtureGubun = Edit(panData, "FIXTURE_GUBUN", 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtGubun = PickButton(panData, QStringLiteral("sbtSearchFixtureGubun"));
    wlbFixtureGubun = ValueLabel(panData, "FIXTURE_GUBUN_NAME", 100);
    edtFixtureCode = Edit(panData, "FIXTURE_CODE", 4, true, 50);
    edtFixtureCode->setObjectName(QStringLiteral("edtFixtureCode"));
    auto *sbtCode = PickButton(panData, QStringLiteral("sbtSearchFixtureCode"));
    wlbFixtureCode = ValueLabel(panData, "FIXTURE_NAME", 100);
    nedFixtueCnt = NumberEdit(panData, "FIXTURE_CNT", 4);
    nedFixtueCnt->setObjectName(QStringLiteral("nedFixtueCnt"));
    edtEmpNo = Edit(panData, "INSERT_EMP_NO", 8, true, 70);
    edtEmpNo->setObjectName(QStringLiteral("edtEmpNo"));
    auto *sbtEmp = PickButton(panData, QStringLiteral("sbtSearchEmpNo"));
    wlbEmpNo = ValueLabel(panData, "INSERT_EMP_NAME", 90);
    mmoRemarks = Edit(panData, "REMARKS", 100, false, 220);
    mmoRemarks->setObjectName(QStringLiteral("mmoRemarks"));
    PanelRow(grid, 0, QStringLiteral("* 처 리 일 자"), {medTaskDate, wlbTaskDate});
    PanelRow(grid, 1, QStringLiteral("* 동         별"), {cboDong});
    PanelRow(grid, 2, QStringLiteral("* 처 리 구 분"), {edtLossGubun, sbtLoss, wlbLossGubun});
    PanelRow(grid, 3, QStringLiteral("* 품 목 구 분"), {edtFixtureGubun, sbtGubun, wlbFixtureGubun});
    PanelRow(grid, 4, QStringLiteral("* 품 목 코 드"), {edtFixtureCode, sbtCode, wlbFixtureCode});
    PanelRow(grid, 5, QStringLiteral("* 수         량"), {nedFixtueCnt});
    PanelRow(grid, 6, QStringLiteral("* 폐기담당자"), {edtEmpNo, sbtEmp, wlbEmpNo});
    PanelRow(grid, 7, QStringLiteral("참 고 사 항"), {mmoRemarks});
    grid->setRowStretch(8, 1);

    const auto place = [this] { return m_upjang->code(); };
    m_upjang = new CodeField(edtUpjang, sbtUpjang, wlbUpjangName, placeSource(),
                             {QStringLiteral("영업장코드"), false, true}, this);
    Upjang = m_upjang;
    m_upjang->OnChange = [this] { fillDongs(); };
    m_sLoss = new CodeField(edtSLossGubun, sbtSLoss, wlbSLossGubun, CommonCodeSource(QStringLiteral("DG008")),
                            {QStringLiteral("처리구분")}, this);
    m_sGubun = new CodeField(edtSFixtureGubun, sbtSGubun, wlbSFixtureGubun, CommonCodeSource(QStringLiteral("DG012")),
                             {QStringLiteral("품목구분")}, this);
    m_sFixture = new CodeField(edtSFixtureCode, sbtSCode, wlbSFixtureCode,
                               fixtureSource(place, [this] { return m_sGubun->code(); }), {QStringLiteral("품목코드")},
                               this);
    m_loss = new CodeField(edtLossGubun, sbtLoss, wlbLossGubun, CommonCodeSource(QStringLiteral("DG008")),
                           {QStringLiteral("처리구분")}, this);
    m_gubun = new CodeField(edtFixtureGubun, sbtGubun, wlbFixtureGubun, CommonCodeSource(QStringLiteral("DG012")),
                            {QStringLiteral("품목구분")}, this);
    m_fixture = new CodeField(edtFixtureCode, sbtCode, wlbFixtureCode,
                              fixtureSource(place, [this] { return m_gubun->code(); }), {QStringLiteral("품목코드")},
                              this);
    m_emp = new CodeField(edtEmpNo, sbtEmp, wlbEmpNo, GoodsKit::Staff(), {QStringLiteral("폐기담당자")}, this);
    RowBuilding(cboSDong, cboDong, QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));

    SetFields({
        InputField::Date("TASK_DATE", "처리일자", 80).ReadOnly().FooterCount(),
        InputField::Text("DONG_GUBUN", "동코드", 40).ReadOnly().Hidden(),
        InputField::Text("DONG_NAME", "동별", 90).ReadOnly(),
        InputField::Text("LOSS_GUBUN", "처리구분코드", 40).ReadOnly().Hidden(),
        InputField::Text("LOSS_GUBUN_NAME", "처리구분명", 70).ReadOnly(),
        InputField::Text("FIXTURE_GUBUN", "품목구분코드", 40).ReadOnly().Hidden(),
        InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 70).ReadOnly(),
        InputField::Text("FIXTURE_CODE", "품목코드", 50).ReadOnly().Hidden(),
        InputField::Text("FIXTURE_NAME", "품목명", 110).ReadOnly(),
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
        InputField::Number("FIXTURE_CNT", "수량", 55).Format(",0"),
        InputField::Text("INSERT_EMP_NO", "담당자사번", 60).Hidden(),
        InputField::Text("INSERT_EMP_NAME", "담당자명", 70),
        InputField::Text("REMARKS", "참고사항", 160),
        // the quantity as read, which a change or delete sends back
        InputField::Text("ORI_FIXTURE_CNT", "ORI_FIXTURE_CNT", 40).ReadOnly().Hidden(),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(QStringLiteral(
        "SELECT A.TASK_DATE, A.DONG_GUBUN, B.DONG_NAME, A.LOSS_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:ALOSS_GUBUN AS TEXT), A.LOSS_GUBUN) AS LOSS_GUBUN_NAME, A.FIXTURE_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
        "       A.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, A.FIXTURE_CNT, A.INSERT_EMP_NO,"
        "       FN_GET_EMP_NAME(A.INSERT_EMP_NO) AS INSERT_EMP_NAME, A.REMARKS,"
        "       A.FIXTURE_CNT AS ORI_FIXTURE_CNT"
        "  FROM DH020MS A"
        "  JOIN DZ021MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.DONG_GUBUN = A.DONG_GUBUN"
        "  JOIN DZ050MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.FIXTURE_GUBUN = A.FIXTURE_GUBUN"
        "                AND C.FIXTURE_CODE = A.FIXTURE_CODE"
        " WHERE A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO AND A.UPJANG_CODE = :AUPJANG_CODE"
        "   AND A.DONG_GUBUN LIKE :ADONG_GUBUN AND A.LOSS_GUBUN LIKE :ALOSS_GUBUN_CODE"
        "   AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE"
        " ORDER BY A.TASK_DATE, A.DONG_GUBUN, A.LOSS_GUBUN, A.FIXTURE_GUBUN, A.FIXTURE_CODE, A.SEQ_NO"));
    prcDProc.setProcName(QStringLiteral("PR_DHI020_01"));
    panOption->show();
    panOption->setEnabled(true);
}

TfrmDHI020::~TfrmDHI020() = default;

void TfrmDHI020::FormCreate()
{
    TGoodsInput::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    DefaultPeriod(medSDateFrom, medSDateTo);
    fillDongs();
}

void TfrmDHI020::fillDongs()
{
    // one building: it is the only choice
    GoodsKit::FillBuildings(m_upjang->code(), *cboSDong, true);
    FillDongCombo(m_upjang->code(), *cboDong, false, true);
}

void TfrmDHI020::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    if (sender == cboDong && r >= 0 && panData->isEnabled() && cboDong->isEnabled()
        && Cell(u"DONG_GUBUN", r) != cboDong->value())
        SetCell(u"DONG_NAME", cboDong->currentText(), r);
    TGoodsInput::edtExit(sender);
}

void TfrmDHI020::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    PanelKit::CheckDate(medSDateFrom, QStringLiteral("투입일자"));
    PanelKit::CheckDate(medSDateTo, QStringLiteral("투입일자"));
    // each optional filter, when filled, must name something
    PanelKit::CheckFilter(m_sLoss, QStringLiteral("처리구분"));
    PanelKit::CheckFilter(m_sGubun, QStringLiteral("품목구분"));
    PanelKit::CheckFilter(m_sFixture, QStringLiteral("품목코드"));
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medSDateFrom->value())
        .bind(u"ADATE_TO", medSDateTo->value())
        .bind(u"ALOSS_GUBUN", QStringLiteral("DG008"))
        .bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"))
        .bind(u"ADONG_GUBUN", cboSDong->value() + u'%')
        .bind(u"ALOSS_GUBUN_CODE", m_sLoss->code() + u'%')
        .bind(u"AFIXTURE_GUBUN_CODE", m_sGubun->code() + u'%')
        .bind(u"AFIXTURE_CODE_CODE", m_sFixture->code() + u'%');
    Search();
}

void TfrmDHI020::bbtCancelClick()
{
    TGoodsInput::bbtCancelClick();
    m_sLoss->clear();
    m_sGubun->clear();
    m_sFixture->clear();
}

bool TfrmDHI020::CheckData()
{
    using PanelKit::CheckCell;
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    const QString upjang = m_upjang->code();
    const QString kind = cell(u"FIXTURE_GUBUN");
    const QString loss = cell(u"LOSS_GUBUN");
    return CheckCell(medTaskDate, QStringLiteral("처리일자"), cell(u"TASK_DATE"), IsValidDate8)
           && CheckCell(edtFixtureGubun, QStringLiteral("품목구분"), kind,
                        [](const QString &c) { return !GetCodeName(QStringLiteral("DG012"), c).isEmpty(); })
           && CheckCell(edtFixtureCode, QStringLiteral("품목코드"), cell(u"FIXTURE_CODE"),
                        [&](const QString &c) { return GoodsKit::IsItem(upjang, kind, c); })
           && ((!loss.isEmpty() && !GetCodeName(QStringLiteral("DG008"), loss).isEmpty())
               || RefuseField(edtLossGubun, QStringLiteral("처리구분을(를) 입력하여 주십시요.")))
           && (CellDecimal(u"FIXTURE_CNT", r) > Decimal()
               || RefuseField(nedFixtueCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")))
           && CheckCell(edtEmpNo, QStringLiteral("폐기담당자"), cell(u"INSERT_EMP_NO"),
                        [](const QString &c) { return !GetEmpName(c, false).isEmpty(); });
}
