/*
 * Records stock items damaged, lost or disposed of per building, one row per day, loss kind and
 * item. Rows are read through optional prefix criteria and written through PR_DHI020_01 from the
 * data panel. The criteria's building list is refilled from the place field. The criteria's item
 * list follows the criteria's kind, and the panel's item list follows the panel's kind.
 * RowBuilding ties both building combos to the row's building code and name.
 */
#include "DHI020.h"

#include "GoodsKit.h"
#include "HkStock.h"

#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "platform/WControls.h"

InputPage TfrmDHI020::page()
{
    using namespace HkStock;
    // Read at each lookup, so the panel's item list follows the place set at that time.
    const auto place = [this] { return Upjang->code(); };
    // the items of the kind the criteria's kind names
    const auto searchItems = [this](const TCriteriaPanel &p) {
        return fixtureSource([&p] { return p.place(); }, [this] { return m_searchedKind->code(); });
    };
    // Each LIKE takes its criterion bound as a prefix. The two FN_GET_CODE_NAME calls name the
    // loss kind and the item kind from the code families bound at search time. The building
    // criterion is refilled with the place's buildings whenever the field named edtUpjang changes.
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
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "처리일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").At(0, "처 리 일 자"),
            InputField::Combo("DONG_GUBUN", "동코드", 40)
                .ReadOnly().Hidden().Bind("cboDong").Into(cboDong).At(1, "* 동         별"),
            InputField::Text("DONG_NAME", "동별", 90).ReadOnly(),
            // an unknown kind is refused as a missing one
            InputField::Code("LOSS_GUBUN", "처리구분코드", 40, CommonCodeSource(QStringLiteral("DG008")),
                             "LOSS_GUBUN_NAME")
                .ReadOnly().Hidden().Required().UnknownAsMissing().Subject("처리구분").MaxLength(2).Digits()
                .Bind("edtLossGubun").At(2, "처 리 구 분", 30),
            InputField::Text("LOSS_GUBUN_NAME", "처리구분명", 70).ReadOnly().Bind("wlbLossGubun"),
            InputField::Code("FIXTURE_GUBUN", "품목구분코드", 40,
                             CommonCodeSource(QStringLiteral("DG012")), "FIXTURE_GUBUN_NAME")
                .ReadOnly().Hidden().Required().Subject("품목구분").MaxLength(2).Digits()
                .Bind("edtFixtureGubun").At(3, "품 목 구 분", 30).Into(m_kind),
            InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 70).ReadOnly().Bind("wlbFixtureGubun"),
            InputField::Code("FIXTURE_CODE", "품목코드", 50,
                             fixtureSource(place, [this] { return m_kind->code(); }), "FIXTURE_NAME")
                .ReadOnly().Hidden().Required().MaxLength(4).Digits().Bind("edtFixtureCode")
                .At(4, "품 목 코 드", 50),
            InputField::Text("FIXTURE_NAME", "품목명", 110).ReadOnly().Bind("wlbFixtureCode"),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            InputField::Number("FIXTURE_CNT", "수량", 55)
                .Format(",0").MaxLength(4).Bind("nedFixtueCnt").At(5, "* 수         량").Into(Quantity),
            InputField::Code("INSERT_EMP_NO", "담당자사번", 60, GoodsKit::Staff(), "INSERT_EMP_NAME")
                .Hidden().Required().Subject("폐기담당자").MaxLength(8).Digits().Bind("edtEmpNo")
                .At(6, "폐기담당자", 70),
            InputField::Text("INSERT_EMP_NAME", "담당자명", 70).Bind("wlbEmpNo").At(6, {}, 90),
            InputField::Text("REMARKS", "참고사항", 160)
                .MaxLength(100).Bind("mmoRemarks").At(7, "참 고 사 항", 220),
            // the quantity as read, which a change or delete sends back
            InputField::Text("ORI_FIXTURE_CNT", "ORI_FIXTURE_CNT", 40).ReadOnly().Hidden(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DHI020_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer | InputPage::PlaceDigits,
        .panelWidth = 330,
        .place = placeSource(),
        // clang-format off
        .criteria = {
            Combo(QStringLiteral("동         별"), QStringLiteral("cboSDong"))
                .Follows(
                    QStringLiteral("edtUpjang"),
                    [](TwCombo &c, const QString &upjang) { GoodsKit::FillBuildings(upjang, c, true); })
                .BoundAsPrefix(QStringLiteral("ADONG_GUBUN")).Into(cboSDong),
            CodeCriterion(QStringLiteral("처 리 구 분"), QStringLiteral("edtSLossGubun"),
                          CommonCodeSource(QStringLiteral("DG008")))
                .MaxLength(2).Width(60).UnknownAsMissing().BoundAsPrefix(QStringLiteral("ALOSS_GUBUN_CODE"))
                .NewLine().Into(m_searchedLoss),
            CodeCriterion(QStringLiteral("품 목 구 분"), QStringLiteral("edtSFixtureGubun"),
                          CommonCodeSource(QStringLiteral("DG012")))
                .MaxLength(2).Width(70).UnknownAsMissing()
                .BoundAsPrefix(QStringLiteral("AFIXTURE_GUBUN_CODE")).Into(edtSFixtureGubun, wlbSFixtureGubun)
                .Into(m_searchedKind),
            CodeCriterion(QStringLiteral("품 목 코 드"), QStringLiteral("edtSFixtureCode"), searchItems)
                .MaxLength(4).Width(90).UnknownAsMissing().BoundAsPrefix(QStringLiteral("AFIXTURE_CODE_CODE"))
                .Into(edtSFixtureCode).Into(m_searchedItem),
        },
        // clang-format on
    };
}

TfrmDHI020::TfrmDHI020(QWidget *parent) : TGoodsInput(parent)
{
    Declare(page());
    // The search period's edits are named from the medSDate prefix, apart from the panel's
    // TASK_DATE edit.
    std::tie(medSDateFrom, medSDateTo) =
        PeriodSearched(QStringLiteral("처 리 일 자"),
                       {.subject = QStringLiteral("투입일자"), .ordered = false}, QStringLiteral("medSDate"));
    // Cancel clears the criteria's loss kind, item kind and item.
    ClearedOnCancel = {m_searchedLoss, m_searchedKind, m_searchedItem};
    // The place criterion's own edit, kept as edtUpjang.
    edtUpjang = qobject_cast<TwEdit *>(PlaceCriterion()->edit());
    // The criteria's and the panel's building combos are tied to the row's DONG_GUBUN and
    // DONG_NAME.
    RowBuilding(cboSDong, cboDong, QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));
    panOption->show();
    panOption->setEnabled(true);
}

TfrmDHI020::~TfrmDHI020() = default;

void TfrmDHI020::bbtSearchClick()
{
    // The code families whose names FN_GET_CODE_NAME reads: DG008 for the loss kind and DG012 for
    // the item kind.
    qryQuery.bind(u"ALOSS_GUBUN", QStringLiteral("DG008")).bind(u"AFIXTURE_GUBUN", QStringLiteral("DG012"));
    Search();
}
