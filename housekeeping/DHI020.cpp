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

InputPage TfrmDHI020::page(TfrmDHI020 *self)
{
    using namespace HkStock;
    const auto place = [self] { return self->m_upjang->code(); };
    return {
        .name = QStringLiteral("frmDHI020"),
        .caption = QStringLiteral("저장품 파손/분실/폐기 등록"),
        .sql = QStringLiteral(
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
            " ORDER BY A.TASK_DATE, A.DONG_GUBUN, A.LOSS_GUBUN, A.FIXTURE_GUBUN, A.FIXTURE_CODE, A.SEQ_NO"),
        .fields = {
            InputField::Date("TASK_DATE", "처리일자", 80).ReadOnly().Required().FooterCount().Bind("medTaskDate")
                .At(0, "처 리 일 자"),
            InputField::Combo("DONG_GUBUN", "동코드", 40).ReadOnly().Hidden().Bind("cboDong").At(1, "* 동         별"),
            InputField::Text("DONG_NAME", "동별", 90).ReadOnly(),
            // an unknown kind is refused as a missing one
            InputField::Code("LOSS_GUBUN", "처리구분코드", 40, CommonCodeSource(QStringLiteral("DG008")),
                             "LOSS_GUBUN_NAME")
                .ReadOnly().Hidden().Required().UnknownAsMissing().Subject("처리구분").MaxLength(2).Digits()
                .Bind("edtLossGubun").At(2, "처 리 구 분", 30),
            InputField::Text("LOSS_GUBUN_NAME", "처리구분명", 70).ReadOnly().Bind("wlbLossGubun"),
            InputField::Code("FIXTURE_GUBUN", "품목구분코드", 40, CommonCodeSource(QStringLiteral("DG012")),
                             "FIXTURE_GUBUN_NAME")
                .ReadOnly().Hidden().Required().Subject("품목구분").MaxLength(2).Digits().Bind("edtFixtureGubun")
                .At(3, "품 목 구 분", 30),
            InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 70).ReadOnly().Bind("wlbFixtureGubun"),
            InputField::Code("FIXTURE_CODE", "품목코드", 50,
                             fixtureSource(place, [self] { return self->Code(u"FIXTURE_GUBUN")->code(); }),
                             "FIXTURE_NAME")
                .ReadOnly().Hidden().Required().MaxLength(4).Digits().Bind("edtFixtureCode").At(4, "품 목 코 드", 50),
            InputField::Text("FIXTURE_NAME", "품목명", 110).ReadOnly().Bind("wlbFixtureCode"),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            InputField::Number("FIXTURE_CNT", "수량", 55).Format(",0").MaxLength(4).Bind("nedFixtueCnt")
                .At(5, "* 수         량"),
            InputField::Code("INSERT_EMP_NO", "담당자사번", 60, GoodsKit::Staff(), "INSERT_EMP_NAME")
                .Hidden().Required().Subject("폐기담당자").MaxLength(8).Digits().Bind("edtEmpNo")
                .At(6, "폐기담당자", 70),
            InputField::Text("INSERT_EMP_NAME", "담당자명", 70).Bind("wlbEmpNo").At(6, {}, 90),
            InputField::Text("REMARKS", "참고사항", 160).MaxLength(100).Bind("mmoRemarks").At(7, "참 고 사 항", 220),
            // the quantity as read, which a change or delete sends back
            InputField::Text("ORI_FIXTURE_CNT", "ORI_FIXTURE_CNT", 40).ReadOnly().Hidden(),
        },
        .procedure = QStringLiteral("PR_DHI020_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer,
        .panelWidth = 330,
    };
}

TfrmDHI020::TfrmDHI020(QWidget *parent) : TGoodsInput(page(this), parent)
{
    using namespace PanelKit;
    using namespace HkStock;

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

    RowDateField = QStringLiteral("TASK_DATE");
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
    RowBuilding(cboSDong, Control<TwCombo>(u"DONG_GUBUN"), QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));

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
    FillDongCombo(m_upjang->code(), *Control<TwCombo>(u"DONG_GUBUN"), false, true);
}

void TfrmDHI020::edtExit(QWidget *sender)
{
    auto *cboDong = Control<TwCombo>(u"DONG_GUBUN");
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
    const int r = CheckedRow();
    if (r >= 0 && CellDecimal(u"FIXTURE_CNT", r) <= Decimal())
        return RefuseField(Control<TwNumEdit>(u"FIXTURE_CNT"), QStringLiteral("수량이(가) 잘못 입력되었습니다."));
    return true;
}
