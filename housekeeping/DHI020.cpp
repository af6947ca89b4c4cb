#include "DHI020.h"

#include "GoodsKit.h"
#include "HkMaster.h"
#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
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

enum LossCol {
    LsColDate, LsColDong, LsColDongName, LsColLoss, LsColLossName, LsColGubun, LsColGubunName, LsColCode, LsColCodeName, LsColSeq, LsColCnt, LsColEmp, LsColEmpName,
    LsColRemarks
};

} // namespace

TfrmDHI020::TfrmDHI020(QWidget *parent) : TGoodsInput(parent)
{
    using namespace HkMaster;
    using namespace HkStock;
    setObjectName(QStringLiteral("frmDHI020"));
    setWindowTitle(QStringLiteral("저장품 파손/분실/폐기 등록"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto [line1, line2] = GoodsKit::TwoLines(criteria);
    edtUpjang = edit(criteria, -1, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    auto *sbtUpjang = pickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjangName = valueLabel(criteria, -1, 120);
    medSDateFrom = dateEdit(criteria, QStringLiteral("medSDateFrom"));
    wlbSDateFrom = weekdayOf(medSDateFrom, QStringLiteral("wlbSDateFrom"));
    medSDateTo = dateEdit(criteria, QStringLiteral("medSDateTo"));
    wlbSDateTo = weekdayOf(medSDateTo, QStringLiteral("wlbSDateTo"));
    cboSDong = GoodsKit::BuildingCombo(criteria, QStringLiteral("cboSDong"));
    edtSLossGubun = edit(criteria, -1, 2, true, 30);
    edtSLossGubun->setObjectName(QStringLiteral("edtSLossGubun"));
    auto *sbtSLoss = pickButton(criteria, QStringLiteral("sbtSearchSLossGubun"));
    wlbSLossGubun = valueLabel(criteria, -1, 60);
    edtSFixtureGubun = edit(criteria, -1, 2, true, 30);
    edtSFixtureGubun->setObjectName(QStringLiteral("edtSFixtureGubun"));
    auto *sbtSGubun = pickButton(criteria, QStringLiteral("sbtSearchSFixtureGubun"));
    wlbSFixtureGubun = valueLabel(criteria, -1, 70);
    // an item code is four characters
    edtSFixtureCode = edit(criteria, -1, 4, true, 50);
    edtSFixtureCode->setObjectName(QStringLiteral("edtSFixtureCode"));
    auto *sbtSCode = pickButton(criteria, QStringLiteral("sbtSearchSFixtureCode"));
    wlbSFixtureCode = valueLabel(criteria, -1, 90);
    addRow(line1, QStringLiteral("* 영업장코드"), {edtUpjang, sbtUpjang, wlbUpjangName});
    addRow(line1, QStringLiteral("처 리 일 자"),
           {medSDateFrom, wlbSDateFrom, new QLabel(QStringLiteral("~"), criteria), medSDateTo, wlbSDateTo});
    addRow(line1, QStringLiteral("동         별"), {cboSDong});
    line1->addStretch();
    addRow(line2, QStringLiteral("처 리 구 분"), {edtSLossGubun, sbtSLoss, wlbSLossGubun});
    addRow(line2, QStringLiteral("품 목 구 분"), {edtSFixtureGubun, sbtSGubun, wlbSFixtureGubun});
    addRow(line2, QStringLiteral("품 목 코 드"), {edtSFixtureCode, sbtSCode, wlbSFixtureCode});
    line2->addStretch();
    PlaceOnSearchPanel(criteria);
    panSearch->setMinimumHeight(64);

    QGridLayout *grid = GoodsKit::PanelGrid(panData, 330);
    medTaskDate = dateEdit(panData, QStringLiteral("medTaskDate"), LsColDate);
    wlbTaskDate = weekdayOf(medTaskDate, QStringLiteral("wlbTaskDate"));
    RowDateCol = LsColDate;
    cboDong = new TwCombo(panData);
    cboDong->setObjectName(QStringLiteral("cboDong"));
    cboDong->setHint(QString::number(LsColDong));
    cboDong->setMinimumWidth(120);
    edtLossGubun = edit(panData, LsColLoss, 2, true, 30);
    edtLossGubun->setObjectName(QStringLiteral("edtLossGubun"));
    auto *sbtLoss = pickButton(panData, QStringLiteral("sbtSearchLossGubun"));
    wlbLossGubun = valueLabel(panData, LsColLossName, 100);
    edtFixtureGubun = edit(panData, LsColGubun, 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtGubun = pickButton(panData, QStringLiteral("sbtSearchFixtureGubun"));
    wlbFixtureGubun = valueLabel(panData, LsColGubunName, 100);
    edtFixtureCode = edit(panData, LsColCode, 4, true, 50);
    edtFixtureCode->setObjectName(QStringLiteral("edtFixtureCode"));
    auto *sbtCode = pickButton(panData, QStringLiteral("sbtSearchFixtureCode"));
    wlbFixtureCode = valueLabel(panData, LsColCodeName, 100);
    nedFixtueCnt = numberEdit(panData, LsColCnt, 4);
    nedFixtueCnt->setObjectName(QStringLiteral("nedFixtueCnt"));
    edtEmpNo = edit(panData, LsColEmp, 8, true, 70);
    edtEmpNo->setObjectName(QStringLiteral("edtEmpNo"));
    auto *sbtEmp = pickButton(panData, QStringLiteral("sbtSearchEmpNo"));
    wlbEmpNo = valueLabel(panData, LsColEmpName, 90);
    mmoRemarks = edit(panData, LsColRemarks, 100, false, 220);
    mmoRemarks->setObjectName(QStringLiteral("mmoRemarks"));
    caption(grid, 0, QStringLiteral("* 처 리 일 자"));
    codeRow(grid, 0, medTaskDate, wlbTaskDate, nullptr);
    caption(grid, 1, QStringLiteral("* 동         별"));
    codeRow(grid, 1, cboDong, nullptr, nullptr);
    caption(grid, 2, QStringLiteral("* 처 리 구 분"));
    codeRow(grid, 2, edtLossGubun, sbtLoss, wlbLossGubun);
    caption(grid, 3, QStringLiteral("* 품 목 구 분"));
    codeRow(grid, 3, edtFixtureGubun, sbtGubun, wlbFixtureGubun);
    caption(grid, 4, QStringLiteral("* 품 목 코 드"));
    codeRow(grid, 4, edtFixtureCode, sbtCode, wlbFixtureCode);
    caption(grid, 5, QStringLiteral("* 수         량"));
    codeRow(grid, 5, nedFixtueCnt, nullptr, nullptr);
    caption(grid, 6, QStringLiteral("* 폐기담당자"));
    codeRow(grid, 6, edtEmpNo, sbtEmp, wlbEmpNo);
    caption(grid, 7, QStringLiteral("참 고 사 항"));
    codeRow(grid, 7, mmoRemarks, nullptr, nullptr);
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
    RowBuilding(cboSDong, cboDong, LsColDong, LsColDongName);

    rgrGrid->setColumnSpecs({
        QStringLiteral("처리일자;field=TASK_DATE;width=80;readonly;align=center;format=9999-99-99;0;;footer=count"),
        QStringLiteral("동코드;field=DONG_GUBUN;width=40;readonly;hidden"),
        QStringLiteral("동별;field=DONG_NAME;width=90;readonly"),
        QStringLiteral("처리구분코드;field=LOSS_GUBUN;width=40;readonly;hidden"),
        QStringLiteral("처리구분명;field=LOSS_GUBUN_NAME;width=70;readonly"),
        QStringLiteral("품목구분코드;field=FIXTURE_GUBUN;width=40;readonly;hidden"),
        QStringLiteral("품목구분명;field=FIXTURE_GUBUN_NAME;width=70;readonly"),
        QStringLiteral("품목코드;field=FIXTURE_CODE;width=50;readonly;hidden"),
        QStringLiteral("품목명;field=FIXTURE_NAME;width=110;readonly"),
        QStringLiteral("순번;field=SEQ_NO;width=40;readonly;hidden"),
        QStringLiteral("수량;field=FIXTURE_CNT;width=55;align=right;type=num;format=,0"),
        QStringLiteral("담당자사번;field=INSERT_EMP_NO;width=60;hidden"),
        QStringLiteral("담당자명;field=INSERT_EMP_NAME;width=70"),
        QStringLiteral("참고사항;field=REMARKS;width=160"),
        // the quantity as read, which a change or delete sends back
        QStringLiteral("ORI_FIXTURE_CNT;field=ORI_FIXTURE_CNT;width=40;readonly;hidden"),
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
        && rgrGrid->cellValue(LsColDong, r) != cboDong->value())
        rgrGrid->setCells(LsColDongName, r, cboDong->currentText());
    TGoodsInput::edtExit(sender);
}

void TfrmDHI020::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    GoodsKit::CheckDate(medSDateFrom, QStringLiteral("투입일자"));
    GoodsKit::CheckDate(medSDateTo, QStringLiteral("투입일자"));
    // each optional filter, when filled, must name something
    GoodsKit::CheckFilter(m_sLoss, QStringLiteral("처리구분"));
    GoodsKit::CheckFilter(m_sGubun, QStringLiteral("품목구분"));
    GoodsKit::CheckFilter(m_sFixture, QStringLiteral("품목코드"));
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
    using GoodsKit::CheckCell;
    const int r = CheckedRow();
    if (r < 0)
        return true;
    const auto cell = [&](int c) { return rgrGrid->cellValue(c, r).trimmed(); };
    const QString upjang = m_upjang->code();
    const QString kind = cell(LsColGubun);
    const QString loss = cell(LsColLoss);
    return CheckCell(medTaskDate, QStringLiteral("처리일자"), cell(LsColDate), IsValidDate8)
           && CheckCell(edtFixtureGubun, QStringLiteral("품목구분"), kind,
                        [](const QString &c) { return !GetCodeName(QStringLiteral("DG012"), c).isEmpty(); })
           && CheckCell(edtFixtureCode, QStringLiteral("품목코드"), cell(LsColCode),
                        [&](const QString &c) { return GoodsKit::IsItem(upjang, kind, c); })
           && ((!loss.isEmpty() && !GetCodeName(QStringLiteral("DG008"), loss).isEmpty())
               || GoodsKit::Refuse(edtLossGubun, QStringLiteral("처리구분을(를) 입력하여 주십시요.")))
           && (rgrGrid->cellDecimal(LsColCnt, r) > Decimal()
               || GoodsKit::Refuse(nedFixtueCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다.")))
           && CheckCell(edtEmpNo, QStringLiteral("폐기담당자"), cell(LsColEmp),
                        [](const QString &c) { return !GetEmpName(c, false).isEmpty(); });
}
