/*
 * Edits the standard fixtures of a room type at a place: a grid searched by place and a required
 * room type, optionally narrowed by item kind and code, with a side panel for the current row,
 * saved through PR_DGI050_01. The constructor declares the page, then wires the item picker and
 * the quantity editor so the unit price and the amount follow what the user picks or types. The
 * item lookup writes the price it finds into m_price, which quantityChanged and edtExit read. The
 * criteria's type and kind seed each new row.
 */
#include "DGI050.h"

#include "GoodsKit.h"
#include "HkStock.h"

#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

namespace {

// Room types among the rooms of the place `upjang()`.
CodeSource roomTypes(std::function<QString()> upjang)
{
    // Both lookups call upjang() each time they run, so codes are checked and picked among the
    // room types of whatever place is current then, not the place when the source was built.
    return {[upjang](const QString &c, bool used) {
                return GetCodeName(QStringLiteral("DA009"), c, used, upjang());
            },
            [upjang](QString &c, QString &n, bool used) {
                return PickCommonCode(QStringLiteral("DA009"), c, n, used, upjang());
            }};
}

} // namespace

InputPage TfrmDGI050::page()
{
    // Reads the searched place when a lookup runs, so the room-type and item lists follow a later
    // change of place in the criteria.
    const auto place = [this] { return SearchedPlace(); };
    return {
        .name = QStringLiteral("frmDGI050"),
        .caption = QStringLiteral("객실비치품 관리"),
        .sql = QStringLiteral(
            "SELECT A.ROOM_TYPE, A.FIXTURE_GUBUN,"
            "       FN_GET_CODE_NAME('DG012', A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,"
            "       A.FIXTURE_CODE, B.FIXTURE_NAME, B.SALE_AMT, A.FIXTURE_CNT, A.FIXTURE_AMT"
            "  FROM DG050MS A"
            "  JOIN DZ050MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN"
            "                AND B.FIXTURE_CODE = A.FIXTURE_CODE"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.ROOM_TYPE = :AROOM_TYPE"
            "   AND A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE AND A.FIXTURE_CODE LIKE :AFIXTURE_CODE"
            " ORDER BY A.FIXTURE_GUBUN, A.FIXTURE_CODE"),
        // clang-format off
        .fields = {
            InputField::Code("ROOM_TYPE", "객실유형", 60, roomTypes(place))
                .Key().Required().Center().FooterCount().MaxLength(2).Upper().Bind("edtRoomType")
                .At(0, "객 실 유 형", 30).Into(edtRoomType),
            InputField::Code("FIXTURE_GUBUN", "품목구분", 30, CommonCodeSource(QStringLiteral("DG012")),
                             "FIXTURE_GUBUN_NAME")
                .Key().Hidden().Required().MaxLength(2).Digits().Bind("edtFixtureGubun")
                .At(1, "품 목 구 분", 30).Into(edtFixtureGubun).Into(m_kind),
            InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 80).ReadOnly().Bind("wlbFixtureGubun"),
            InputField::Code("FIXTURE_CODE", "품목코드", 45,
                             GoodsKit::Items(
                                 place, [this] { return m_kind->code(); }, &m_price),
                             "FIXTURE_NAME")
                .Key().Hidden().Required().MaxLength(4).Digits().Bind("edtFixtureCode")
                .At(2, "품 목 코 드", 45).Into(edtFixtureCode).Into(m_item),
            InputField::Text("FIXTURE_NAME", "품목명", 130)
                .ReadOnly().Bind("wlbFixtureCode").At(2, {}, 110).Into(wlbFixtureCode),
            InputField::Number("SALE_AMT", "단가", 80)
                .ReadOnly().Format("#,##0").Bind("nlbSaleAmt").At(3, "단          가").Into(nlbSaleAmt),
            InputField::Number("FIXTURE_CNT", "수량", 60)
                .Format("#,##0").MaxLength(4).Bind("nedCnt").At(4, "* 수         량").Into(nedCnt),
            InputField::Number("FIXTURE_AMT", "금액", 90)
                .Format("#,##0").MaxLength(7).Bind("nedAmt").At(5, "* 금         액").Into(nedAmt),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DGI050_01"),
        .flags =
            InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave | InputPage::Footer,
        .panelWidth = 320,
        .place = HkStock::placeSource(),
        // clang-format off
        .criteria = {
            // room types are letters ("DX", "TW")
            CodeCriterion(QStringLiteral("* 객 실 유 형"), QStringLiteral("edtSRoomType"),
                          [](const TCriteriaPanel &p) { return roomTypes([&p] { return p.place(); }); })
                .Letters().MaxLength(2).Width(80).Required().Bound(QStringLiteral("AROOM_TYPE"))
                .Into(edtSRoomType).Into(m_searchedType),
            CodeCriterion(QStringLiteral("품 목 구 분"), QStringLiteral("edtSFixtureGubun"),
                          CommonCodeSource(QStringLiteral("DG012")))
                .MaxLength(2).Width(70).BoundAsPrefix(QStringLiteral("AFIXTURE_GUBUN_CODE"))
                .Into(edtSFixtureGubun).Into(m_searchedKind),
            CodeCriterion(QStringLiteral("품 목 코 드"), QStringLiteral("edtSFixtureCode"),
                          HkStock::FixturesOfKind([this] { return m_searchedKind->code(); }))
                .MaxLength(4).Width(90).BoundAsPrefix(QStringLiteral("AFIXTURE_CODE")).Into(edtSFixtureCode),
        },
        // clang-format on
    };
}

TfrmDGI050::TfrmDGI050(QWidget *parent) : TfrmDZI020(parent)
{
    // Declare must come first: the fields start as null and the page's Into targets are set there,
    // so nedCnt, nedAmt and m_item exist only after it.
    Declare(page());
    // qobject_cast leaves edtUpjang null if the place criterion's editor is not a TwEdit.
    edtUpjang = qobject_cast<TwEdit *>(PlaceCriterion()->edit());
    for (TwNumEdit *e : {nedCnt, nedAmt})
        e->setDisplayFormat(QStringLiteral(",0"));
    // a picked item shows its price at once
    m_item->OnPick = [this] { nlbSaleAmt->setValue(m_price); };
    // typed, pasted or picked: the amount follows the quantity
    connect(nedCnt, &TwNumEdit::valueChanged, this, [this] { quantityChanged(); });
}

void TfrmDGI050::quantityChanged()
{
    const int r = rgrGrid->row();
    // Only a change made while the quantity editor has focus counts, so values put into it when
    // the panel shows another row do not rewrite that row's stored amount; a row out of range is
    // ignored too.
    if (!nedCnt->hasFocus() || r < 0 || r >= rgrGrid->rowCount())
        return;
    const Decimal price = nlbSaleAmt->value();
    // For a price of 1,500 and a quantity of 3 the amount becomes 4,500; with a price of 0 or
    // below the amount stays as typed.
    if (price > Decimal())
        nedAmt->setValue(nedCnt->value() * price);
}

void TfrmDGI050::edtExit(QWidget *sender)
{
    // Leaving an editable item code re-runs the lookup, which refreshes m_price; an unknown code
    // leaves the name empty and the price shown as 0 rather than the last item's price.
    if (sender == edtFixtureCode && !edtFixtureCode->isReadOnly()) {
        m_item->Exit();
        nlbSaleAmt->setValue(m_item->name().isEmpty() ? Decimal() : m_price);
    }
    if (sender == nedCnt || sender == nedAmt) {
        // the amount the quantity made goes into its cell with the quantity
        TfrmDZI020::edtExit(nedCnt);
        TfrmDZI020::edtExit(nedAmt);
        return;
    }
    // Every other sender, including the item code after its price update, goes to the base once.
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI050::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    // A negative row means the base added no row, so there is nothing to seed.
    if (r < 0)
        return;
    // the type, the kind and the item searched
    SetCell(u"ROOM_TYPE", m_searchedType->code(), r);
    const CodeField *kind = m_searchedKind;
    if (!kind->code().isEmpty()) {
        SetCell(u"FIXTURE_GUBUN", kind->code(), r);
        SetCell(u"FIXTURE_GUBUN_NAME", kind->name(), r);
        const QString code = edtSFixtureCode->text().trimmed();
        Decimal price, net, vat;
        const QString name =
            code.isEmpty() ? QString() : GetFixtureInfo(SearchedPlace(), kind->code(), code, price, net, vat);
        // The item is copied only when a code was typed and GetFixtureInfo finds a name for it at
        // the searched place; otherwise the item cells stay empty for the user to fill.
        if (!name.isEmpty()) {
            SetCell(u"FIXTURE_CODE", code, r);
            SetCell(u"FIXTURE_NAME", name, r);
            SetCell(u"SALE_AMT", price.toString(), r);
        }
    }
    SetCell(u"FIXTURE_CNT", QStringLiteral("0"), r);
    SetCell(u"FIXTURE_AMT", QStringLiteral("0"), r);
    // The panel is refreshed from the row after its cells are filled, and the footer count then
    // includes the new row.
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

bool TfrmDGI050::CheckData()
{
    const int r = rgrGrid->row();
    // With no current row there is nothing to check, and the save is let through.
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    // Zero passes; only a negative quantity or amount is refused, each with focus sent to its own
    // editor.
    if (CellDecimal(u"FIXTURE_CNT", r) < Decimal())
        return RefuseField(nedCnt, QStringLiteral("수량이(가) 잘못 입력되었습니다."));
    if (CellDecimal(u"FIXTURE_AMT", r) < Decimal())
        return RefuseField(nedAmt, QStringLiteral("금액이(가) 잘못 입력되었습니다."));
    return true;
}
