#include "DHI020.h"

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
#include <QVBoxLayout>

namespace {

enum LossCol {
    LsColDate, LsColDong, LsColDongName, LsColLoss, LsColLossName, LsColGubun, LsColGubunName, LsColCode, LsColCodeName, LsColSeq, LsColCnt, LsColEmp, LsColEmpName,
    LsColRemarks
};

} // namespace

TfrmDHI020::TfrmDHI020(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace HkMaster;
    using namespace HkStock;
    setObjectName(QStringLiteral("frmDHI020"));
    setWindowTitle(QStringLiteral("저장품 파손/분실/폐기 등록"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto *rows = new QVBoxLayout(criteria);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *line1 = new QHBoxLayout;
    auto *line2 = new QHBoxLayout;
    rows->addLayout(line1);
    rows->addLayout(line2);
    edtUpjang = edit(criteria, -1, 4, true, 50);
    edtUpjang->setObjectName(QStringLiteral("edtUpjang"));
    auto *sbtUpjang = pickButton(criteria, QStringLiteral("sbtSearchUpjang"));
    wlbUpjangName = valueLabel(criteria, -1, 120);
    medSDateFrom = dateEdit(criteria, QStringLiteral("medSDateFrom"));
    wlbSDateFrom = weekdayOf(medSDateFrom, QStringLiteral("wlbSDateFrom"));
    medSDateTo = dateEdit(criteria, QStringLiteral("medSDateTo"));
    wlbSDateTo = weekdayOf(medSDateTo, QStringLiteral("wlbSDateTo"));
    cboSDong = new TwCombo(criteria);
    cboSDong->setObjectName(QStringLiteral("cboSDong"));
    cboSDong->setMinimumWidth(110);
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

    panData->setFixedWidth(330);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    medTaskDate = dateEdit(panData, QStringLiteral("medTaskDate"), LsColDate);
    wlbTaskDate = weekdayOf(medTaskDate, QStringLiteral("wlbTaskDate"));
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
    const CodeSource users{[](const QString &c, bool) { return GetEmpName(c, false); },
                           [](QString &c, QString &n, bool) { return PickUser(c, n, false); }};
    m_emp = new CodeField(edtEmpNo, sbtEmp, wlbEmpNo, users, {QStringLiteral("폐기담당자")}, this);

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
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(QStringLiteral(
        "SELECT A.TASK_DATE, A.DONG_GUBUN, B.DONG_NAME, A.LOSS_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:ALOSS_GUBUN AS TEXT), A.LOSS_GUBUN) AS LOSS_GUBUN_NAME, A.FIXTURE_GUBUN,"
        "       FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
        "       A.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, A.FIXTURE_CNT, A.INSERT_EMP_NO,"
        "       FN_GET_EMP_NAME(A.INSERT_EMP_NO) AS INSERT_EMP_NAME, A.REMARKS"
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
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    medSDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    medSDateTo->setValue(TaskDate);
    fillDongs();
}

void TfrmDHI020::fillDongs()
{
    FillDongCombo(m_upjang->code(), *cboSDong, true, true);
    // one building: it is the only choice
    if (cboSDong->count() == 2)
        cboSDong->setCurrentIndex(1);
    cboSDong->setEnabled(cboSDong->count() != 2);
    FillDongCombo(m_upjang->code(), *cboDong, false, true);
}

bool TfrmDHI020::refuse(QWidget *field, const QString &text)
{
    ShowErrorDialog(text);
    if (field->isEnabled())
        field->setFocus();
    return false;
}

void TfrmDHI020::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    if (sender == cboDong && r >= 0 && panData->isEnabled() && cboDong->isEnabled()
        && rgrGrid->cellValue(LsColDong, r) != cboDong->value())
        rgrGrid->setCells(LsColDongName, r, cboDong->currentText());
    TfrmDZI020::edtExit(sender);
}

void TfrmDHI020::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    for (TwMaskEdit *d : {medSDateFrom, medSDateTo}) {
        if (d->value().trimmed().isEmpty()) {
            refuse(d, QStringLiteral("투입일자을(를) 입력하여 주십시요."));
            throw EAbort();
        }
        if (!IsValidDate8(d->value())) {
            refuse(d, QStringLiteral("투입일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
    }
    // each optional filter, when filled, must name something
    const std::pair<CodeField *, QString> filters[] = {{m_sLoss, QStringLiteral("처리구분")},
                                                       {m_sGubun, QStringLiteral("품목구분")},
                                                       {m_sFixture, QStringLiteral("품목코드")}};
    for (const auto &[field, caption] : filters) {
        field->Exit();
        if (!field->code().isEmpty() && field->name().isEmpty()) {
            refuse(field->edit(), caption + QStringLiteral("을(를) 입력하여 주십시요."));
            throw EAbort();
        }
    }
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medSDateFrom->value())
        .bind(u"ADATE_TO", medSDateTo->value())
        .bind(u"ALOSS_GUBUN", QStringLiteral("DG008"))
        .bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"))
        .bind(u"ADONG_GUBUN", cboSDong->value() + u'%')
        .bind(u"ALOSS_GUBUN_CODE", m_sLoss->code() + u'%')
        .bind(u"AFIXTURE_GUBUN_CODE", m_sGubun->code() + u'%')
        .bind(u"AFIXTURE_CODE_CODE", m_sFixture->code() + u'%');
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
}

void TfrmDHI020::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0 || rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    rgrGrid->setCells(LsColDate, r, GetTaskDate());
    // a new record starts in the building the search chose, else the first one
    const QString dong = cboSDong->value().isEmpty() ? cboDong->values().value(0) : cboSDong->value();
    const int at = int(cboDong->values().indexOf(dong));
    rgrGrid->setCells(LsColDong, r, dong);
    rgrGrid->setCells(LsColDongName, r, at >= 0 ? cboDong->itemText(at) : QString());
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

void TfrmDHI020::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
}

void TfrmDHI020::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    m_sLoss->clear();
    m_sGubun->clear();
    m_sFixture->clear();
    rgrGrid->recalcFooters();
}

bool TfrmDHI020::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const QString date = rgrGrid->cellValue(LsColDate, r).trimmed();
    const QString kind = rgrGrid->cellValue(LsColGubun, r).trimmed();
    const QString code = rgrGrid->cellValue(LsColCode, r).trimmed();
    const QString loss = rgrGrid->cellValue(LsColLoss, r).trimmed();
    const QString emp = rgrGrid->cellValue(LsColEmp, r).trimmed();
    if (date.isEmpty())
        return refuse(medTaskDate, QStringLiteral("처리일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(date))
        return refuse(medTaskDate, QStringLiteral("처리일자이(가) 잘못 입력되었습니다."));
    if (kind.isEmpty())
        return refuse(edtFixtureGubun, QStringLiteral("품목구분을(를) 입력하여 주십시요."));
    if (GetCodeName(QStringLiteral("DG012"), kind).isEmpty())
        return refuse(edtFixtureGubun, QStringLiteral("품목구분이(가) 잘못 입력되었습니다."));
    if (code.isEmpty())
        return refuse(edtFixtureCode, QStringLiteral("품목코드을(를) 입력하여 주십시요."));
    Decimal sale, net, vat;
    if (GetFixtureInfo(m_upjang->code(), kind, code, sale, net, vat).isEmpty())
        return refuse(edtFixtureCode, QStringLiteral("품목코드이(가) 잘못 입력되었습니다."));
    if (loss.isEmpty() || GetCodeName(QStringLiteral("DG008"), loss).isEmpty())
        return refuse(edtLossGubun, QStringLiteral("처리구분을(를) 입력하여 주십시요."));
    if (!(rgrGrid->cellDecimal(LsColCnt, r) > Decimal()))
        return refuse(nedFixtueCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다."));
    if (emp.isEmpty())
        return refuse(edtEmpNo, QStringLiteral("폐기담당자을(를) 입력하여 주십시요."));
    if (GetEmpName(emp, false).isEmpty())
        return refuse(edtEmpNo, QStringLiteral("폐기담당자이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDHI020::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDHI020::bbtSaveClick()
{
    TfrmDZI020::bbtSaveClick();
    ListAgainAfterSave();
    rgrGrid->recalcFooters();
}
