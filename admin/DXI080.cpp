/*
 * Builds the meal-coupon price page from one InputPage value. The list reads DZ080MS for the
 * place, sorted by season and guest type, with optional season and guest-type criteria, and is
 * saved through PR_DXI080_01. Into stores the sale, net, VAT and use-flag widgets in the form's
 * pointers, and the overrides below work only through those pointers. A changed sale amount asks
 * the server for its split and shows net and VAT. A new row starts in use, and a negative sale in
 * the current row is refused before saving.
 */
#include "DXI080.h"

#include "AnyPlace.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/TaxSplit.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

namespace {

// The fields' code sources and the criteria both use these heads. The SQL repeats them as literals
// in FN_GET_CODE_NAME, so changing a head means editing both places.
const QString kCouponSeasonHead = QStringLiteral("C0012");
const QString kCouponGuestTypeHead = QStringLiteral("Z0006");
// The detail menu whose rates split a coupon's sale (the server splits it the same way).
const QString kCouponSaleMenu = QStringLiteral("D1008");

// The prices of the place; the criteria add its season and guest type when given.
const QString kCouponSql = QStringLiteral(
    "SELECT SEASON_CODE, FN_GET_CODE_NAME('C0012', SEASON_CODE) AS SEASON_CODE_NAME,"
    "       GUEST_TYPE, FN_GET_CODE_NAME('Z0006', GUEST_TYPE) AS GUEST_TYPE_NAME,"
    "       FNB_UPJANG_CODE,"
    "       (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = FNB_UPJANG_CODE) AS FNB_UPJANG_NAME,"
    "       FNB_SALE_AMT, FNB_NET_AMT, FNB_VAT_AMT, FNB_SVC_AMT, USE_YN"
    "  FROM DZ080MS WHERE UPJANG_CODE = :AUPJANG_CODE");
// The ORDER BY begins with a line break, so it stays apart from the WHERE text it is appended to.
const QString kCouponOrder = QStringLiteral("\n ORDER BY SEASON_CODE, GUEST_TYPE");

// The form is passed by reference so the Into calls can fill nedSaleAmt, nlbNet, nlbVat and
// edtUseYN. bbtAddClick, edtExit and CheckData use those pointers.
InputPage couponsPage(TfrmDXI080 &f)
{
    return {
        .name = QStringLiteral("frmDXI080"),
        .caption = QStringLiteral("Meal Coupon 단가 설정"),
        .sql = kCouponSql + kCouponOrder,
        // clang-format off
        .fields = {
            InputField::Code("SEASON_CODE", "시즌", 40, CommonCodeSource(kCouponSeasonHead),
                             "SEASON_CODE_NAME")
                .Key().Required().Subject("시즌코드").MaxLength(8).Upper().Center().Bind("edtSeason")
                .At(0, "시        즌", 70),
            InputField::Text("SEASON_CODE_NAME", "시즌명", 70).ReadOnly().Bind("wlbSeason").At(0, {}, 120),
            InputField::Code("GUEST_TYPE", "고객유형", 55, CommonCodeSource(kCouponGuestTypeHead),
                             "GUEST_TYPE_NAME")
                .Key().Required().Subject("고객유형").MaxLength(8).Digits().Center().Bind("edtGuestType")
                .At(1, "고 객 유 형", 70),
            InputField::Text("GUEST_TYPE_NAME", "고객유형명", 80)
                .ReadOnly().Bind("wlbGuestType").At(1, {}, 120),
            InputField::Code("FNB_UPJANG_CODE", "식음료업장", 60, AnyPlace(), "FNB_UPJANG_NAME")
                .Required().MaxLength(8).Digits().Center().Bind("edtFNBUpjang").At(2, "식음료업장", 70),
            InputField::Text("FNB_UPJANG_NAME", "업장명", 100).ReadOnly().Bind("wlbFNBUpjang").At(2, {}, 120),
            InputField::Number("FNB_SALE_AMT", "판매금액", 80)
                .Format(",0").MaxLength(12).Bind("nedSaleAmt").At(3, "* 식음료 매출").Into(f.nedSaleAmt),
            InputField::Number("FNB_NET_AMT", "공급가액", 80)
                .ReadOnly().Format(",0").Bind("nlbNet").At(4, "* 공   급   가", 110).Into(f.nlbNet),
            InputField::Number("FNB_VAT_AMT", "부가세", 70)
                .ReadOnly().Format(",0").Bind("nlbVat").At(5, "* 부   가   세", 110).Into(f.nlbVat),
            InputField::Number("FNB_SVC_AMT", "봉사료", 80).ReadOnly().Hidden().Format(",0"),
            InputField::Text("USE_YN", "사용여부", 60)
                .Required().MaxLength(1).Upper().Center().YesNoCheck().Bind("edtUseYN")
                .At(6, "사 용 여 부", 40).Into(f.edtUseYN),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI080_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave,
        .panelWidth = 360,
        .place = AnyPlace(),
        // clang-format off
        .criteria = {CodeCriterion(QStringLiteral("시즌"), QStringLiteral("edtSSeason"),
                                   CommonCodeSource(kCouponSeasonHead))
                         .Where(QStringLiteral("   AND SEASON_CODE = :ASEASON_CODE_CODE"),
                                QStringLiteral("ASEASON_CODE_CODE"))
                         .Subject(QStringLiteral("시즌코드")).MaxLength(2).Letters(),
                     CodeCriterion(QStringLiteral("고객유형"), QStringLiteral("edtSGuestType"),
                                   CommonCodeSource(kCouponGuestTypeHead))
                         .Where(QStringLiteral("   AND GUEST_TYPE = :AGUEST_TYPE_CODE"),
                                QStringLiteral("AGUEST_TYPE_CODE"))
                         .Subject(QStringLiteral("고객유형")).MaxLength(3)},
        // clang-format on
    };
}

} // namespace

TfrmDXI080::TfrmDXI080(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(couponsPage(*this));
}

void TfrmDXI080::bbtAddClick()
{
    // The base add runs first so that a row exists for the default to go into.
    TfrmDZI020::bbtAddClick();
    edtUseYN->setText(QStringLiteral("Y"));
    // The exit is called by hand so the default 'Y' goes through the same exit handling as a typed
    // value; setText alone never leaves the field.
    edtExit(edtUseYN);
}

void TfrmDXI080::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    // The split is asked for only when the panel amount differs from the row's stored
    // FNB_SALE_AMT. For example, with 10000 stored, leaving the field at 10000 asks nothing and
    // TaxSplits stays the same; typing 12000 asks once.
    if (sender == nedSaleAmt && r >= 0 && nedSaleAmt->value() != CellDecimal(u"FNB_SALE_AMT", r)) {
        // the server's split, in whole won, as the save stores it; a server out of
        // reach ends the exit here (the action tells it), so the amount is not taken
        // and leaving it again asks again
        ++TaxSplits;
        // TaxSplits is raised before the connection check, so the count includes attempts that end
        // because the server cannot be reached.
        RequireConnection();
        // When SplitPrice gives no result, net and VAT keep their previous values, and the base
        // exit still runs.
        if (const auto split = SplitPrice(kCouponSaleMenu, nedSaleAmt->value())) {
            nlbNet->setValue(split->net);
            nlbVat->setValue(split->vat);
        }
    }
    TfrmDZI020::edtExit(sender);
}

bool TfrmDXI080::CheckData()
{
    const int r = rgrGrid->row();
    // Only the current row is checked. Zero passes, and a negative sale such as -500 is refused
    // with the focus put on nedSaleAmt.
    if (r >= 0 && CellDecimal(u"FNB_SALE_AMT", r) < Decimal())
        return RefuseField(nedSaleAmt, QStringLiteral("식음료매출이(가) 잘못 입력되었습니다."));
    return true;
}
