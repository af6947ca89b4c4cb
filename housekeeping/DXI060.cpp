/*
 * Maintains the laundry prices of a business place for the general customer kind, one row per
 * laundry kind and item. It works through the TfrmDZI020 base and the page that laundryPricesPage
 * declares. Every search binds that customer kind plus the two common-code groups the select uses
 * to name its codes, and every save binds the same customer kind, so this screen reads and writes
 * only that kind. Leaving the price splits it into net, VAT and service charge under the laundry
 * menu for every valid row in edit, whether or not the price changed.
 */
#include "DXI060.h"

#include "GoodsKit.h"
#include "HkMaster.h"

#include "common/CodeLookup.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

namespace {

// The general customer kind: the one kind of DZ003 the price list keeps.
const QString kCustomer = QStringLiteral("01");
// Laundry sales are split as the laundry details' menu.
const QString kLaundryMenu = QStringLiteral("D1008");

// The prices of the general customer kind.
InputPage laundryPricesPage(TfrmDXI060 &f)
{
    // Both code columns are keys and are required. The select names them through FN_GET_CODE_NAME
    // with the groups bound at search time, and lists rows by priority first, then kind and item.
    return {
        .name = QStringLiteral("frmDXI060"),
        .caption = QStringLiteral("세탁서비스 항목관리"),
        .sql = QStringLiteral(
            "SELECT LAUN_SVC_GUBUN, FN_GET_CODE_NAME(:ALAUN_SVC_GUBUN, LAUN_SVC_GUBUN) AS LAUN_SVC_GUBUN_NAME,"
            "       LAUN_SVC_MENU, FN_GET_CODE_NAME(:ALAUN_SVC_MENU, LAUN_SVC_MENU) AS LANU_SVC_MENU_NAME,"
            "       SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, PRIORITY, USE_YN"
            "  FROM DZ060MS"
            " WHERE UPJANG_CODE = :AUPJANG_CODE AND CUSTOMER_GUBUN = :ACUSTOMER_GUBUN"
            " ORDER BY PRIORITY, LAUN_SVC_GUBUN, LAUN_SVC_MENU"),
        // clang-format off
        .fields = {
            InputField::Code("LAUN_SVC_GUBUN", "세탁종류", 60, CommonCodeSource(QStringLiteral("DZ002")),
                             "LAUN_SVC_GUBUN_NAME")
                .Key().Required().Center().FooterCount().MaxLength(2).Digits().Bind("edtLaunSVCGubun")
                .At(0, "세 탁 종 류", 30).Into(f.edtLaunSvcGubun),
            InputField::Text("LAUN_SVC_GUBUN_NAME", "종류명", 90).ReadOnly().Bind("wlbLaunSVCGubun"),
            InputField::Code("LAUN_SVC_MENU", "품목구분", 60, CommonCodeSource(QStringLiteral("DZ004")),
                             "LANU_SVC_MENU_NAME")
                .Key().Required().Center().MaxLength(4).Digits().Bind("edtLaunSVCMenu")
                .At(1, "품 목 구 분", 40),
            InputField::Text("LANU_SVC_MENU_NAME", "품목명", 100).ReadOnly().Bind("wlbLaunSVCMenu"),
            InputField::Number("SALE_AMT", "판매단가", 80)
                .Format(",0").MaxLength(7).Bind("nedSaleAmt").At(2, "* 판 매 단 가").Into(f.nedSaleAmt),
            InputField::Number("NET_AMT", "공급가", 80)
                .ReadOnly().Format(",0").Bind("nlbNet").At(3, "* 공   급   가").Into(f.nlbNet),
            InputField::Number("VAT_AMT", "부가세", 70)
                .ReadOnly().Format(",0").Bind("nlbVat").At(4, "* 부   가   세").Into(f.nlbVat),
            // the service charge: a hidden cell the split fills
            InputField::Number("SVC_AMT", "봉사료", 70)
                .Hidden().ReadOnly().Format(",0").Bind("nlbSVC").At(5).Into(f.nlbSVC),
            InputField::Text("PRIORITY", "우선순위", 60)
                .Required().Center().MaxLength(2).Digits().Bind("edtPrioriry").At(5, "우 선 순 위", 30),
            InputField::YesNo("USE_YN", "사용여부", 60)
                .Required().Bind("edtUseYN").At(6, "사 용 여 부").Into(f.edtUseYN),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI060_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave |
                 InputPage::Footer | InputPage::PlaceDigits | InputPage::SearchOnPick,
        .panelWidth = 300,
        .place = GoodsKit::Places(),
    };
}

} // namespace

// Declare fills the handles named by the fields' Into calls, so nlbSVC can only be hidden after
// it.
TfrmDXI060::TfrmDXI060(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(laundryPricesPage(*this));
    nlbSVC->hide();
}

TfrmDXI060::~TfrmDXI060() = default;

// Unlike the room items, the split here runs on every exit from the price of a valid row in edit,
// even when the value is unchanged.
void TfrmDXI060::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    if (sender != nedSaleAmt || r < 0 || r >= rgrGrid->rowCount() || !panData->isEnabled()) {
        TfrmDZI020::edtExit(sender);
        return;
    }
    // splitIntoRow reports whether it changed the row's split values. priceChanged is taken before
    // the base exit, against the cell as it stood then.
    const bool changed =
        HkMaster::splitIntoRow(*this, kLaundryMenu, nedSaleAmt->value(), nlbNet, nlbVat, nlbSVC, r);
    const bool priceChanged = nedSaleAmt->value() != CellDecimal(u"SALE_AMT", r);
    // If the price itself changed, nothing is recorded here. Only a split that changed under the
    // same price marks the row, and a row already at Inserted or above keeps its status.
    TfrmDZI020::edtExit(sender);
    // the same price typed again: the split alone is the row's change
    if (changed && !priceChanged && rgrGrid->rowStatus(r) < RowStatus::Inserted)
        RecordRowChange(RowStatus::Modified, r);
}

// These are bound on each search: the customer kind filters the rows, and the two group codes are
// what FN_GET_CODE_NAME names the laundry kinds and items from.
void TfrmDXI060::bbtSearchClick()
{
    qryQuery.bind(u"ACUSTOMER_GUBUN", kCustomer)
        .bind(u"ALAUN_SVC_GUBUN", QStringLiteral("DZ002"))
        .bind(u"ALAUN_SVC_MENU", QStringLiteral("DZ004"));
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI060::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    // HkMaster::newPriceRow works on the row the base just added and is given the laundry kind
    // edit.
    HkMaster::newPriceRow(*this, edtLaunSvcGubun);
}

// Only the current row is checked, and the check passes when there is none. A negative price is
// refused, and so is a use flag that is anything but Y or N after trimming.
bool TfrmDXI060::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    if (CellDecimal(u"SALE_AMT", r).isNegative())
        return RefuseField(nedSaleAmt, QStringLiteral("판매금액이(가) 잘못 입력되었습니다."));
    const QString use = Cell(u"USE_YN", r).trimmed();
    if (use != u"Y" && use != u"N")
        return RefuseField(edtUseYN, QStringLiteral("사용여부이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDXI060::SaveChanges()
{
    // This is the same customer kind the search bound, so saved rows belong to the list just read.
    prcDProc.bind(u"ACUSTOMER_GUBUN", kCustomer);
    TfrmDZI020::SaveChanges();
}
