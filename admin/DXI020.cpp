/*
 * The room master screen, declared as a single input page. Its grid and data panel show each room
 * of the workstation's place with its type, view and exclusive code, and its criteria narrow the
 * rooms by building, floor and room type. The place criterion stays locked, and so do the building
 * and floor combos when the place has one building. A new row starts with the normal exclusive
 * code. A room number must be five characters, and a save also runs PR_DXI020_02 for the searched
 * place after the rooms are written.
 */
#include "DXI020.h"

#include "AnyPlace.h"

#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

namespace {

// Common-code heads: room type, room view and the exclusive code whose names are shown. kNormal is
// the exclusive code that the query shows as blank rather than 전용.
const QString kRoomType = QStringLiteral("DA009");
const QString kRoomView = QStringLiteral("DA004");
const QString kExclusive = QStringLiteral("C0014");
const QString kNormal = QStringLiteral("01");

// Every room of the place; outer joins: a room whose type or view lost its code is
// listed with an empty name.
InputPage roomsPage(TfrmDXI020 &f)
{
    // The building is the room number's first two characters and the floor its third. For example,
    // room 10305 is building 10, floor 3, which is why ROOM_NO must be exactly five digits.
    return {
        .name = QStringLiteral("frmDXI020"),
        .caption = QStringLiteral("객실정보관리"),
        .sql = QStringLiteral(
            "SELECT  A.ROOM_NO, A.ROOM_TYPE, B.DETAIL_NAME AS ROOM_TYPE_NAME, A.ROOM_VIEW,"
            "        C.DETAIL_NAME AS ROOM_VIEW_NAME, A.EXCLUSIVE_CODE,"
            "        CASE WHEN A.EXCLUSIVE_CODE = '01' THEN ' ' ELSE '전용' END AS EXCLUSIVE_YN"
            " FROM    DZ020MS A"
            "         LEFT JOIN ZX010MS B ON B.HEAD = 'DA009' AND B.DETAIL = A.ROOM_TYPE"
            "         LEFT JOIN ZX010MS C ON C.HEAD = 'DA004' AND C.DETAIL = A.ROOM_VIEW"
            " WHERE   A.UPJANG_CODE = :AUPJANG_CODE"
            "\n ORDER BY A.ROOM_NO"),
        // clang-format off
        .fields = {
            InputField::Text("ROOM_NO", "객실번호", 80)
                .Key().Required().MaxLength(5).Digits().Center().Bind("edtRoomNo").At(0, "객 실 번 호", 60)
                .Into(f.edtRoomNo),
            InputField::Code("ROOM_TYPE", "객실유형", 70, CommonCodeSource(kRoomType), "ROOM_TYPE_NAME")
                .Required().MaxLength(2).Upper().Center().Bind("edtRoomType").At(1, "객 실 유 형", 40)
                .Into(f.edtRoomType),
            InputField::Text("ROOM_TYPE_NAME", "객실유형명", 130).ReadOnly().Bind("wlbRoomType"),
            InputField::Code("ROOM_VIEW", "객실전망", 70, CommonCodeSource(kRoomView), "ROOM_VIEW_NAME")
                .Required().MaxLength(2).Upper().Center().Bind("edtRoomView").At(2, "객 실 전 망", 40)
                .Into(f.edtRoomView),
            InputField::Text("ROOM_VIEW_NAME", "객실전망명", 130).ReadOnly().Bind("wlbRoomView"),
            InputField::Text("EXCLUSIVE_CODE", "전용여부코드", 80).Hidden(),
            InputField::Text("EXCLUSIVE_YN", "전용여부", 70).ReadOnly().Center(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI020_01"),
        .flags = InputPage::DataPanel | InputPage::ListAfterSave,
        .panelWidth = 280,
        .place = PlaceCodes(),
        // clang-format off
        .criteria = {
            Buildings(QStringLiteral("동         별"))
                .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 1, 2) = :ADONG"), QStringLiteral("ADONG"))
                .Width(110).Into(f.cboDong),
            Combo(QStringLiteral("층         별"), QStringLiteral("cboFloor"))
                .Follows(QStringLiteral("cboDong"),
                         [&f](TwCombo &c, const QString &dong) {
                             // The floor combo is refilled for the criteria's place each time the
                             // building changes.
                             FillFloorCombo(f.Criteria()->place(), dong, c);
                         })
                .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 3, 1) = :AFLOOR"),
                       QStringLiteral("AFLOOR"))
                .Width(70).Into(f.cboFloor),
            Combo(QStringLiteral("객 실 유 형"), QStringLiteral("cboRoomType"),
                  [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), c); })
                .Where(QStringLiteral("   AND A.ROOM_TYPE = :AROOM_TYPE_CODE"),
                       QStringLiteral("AROOM_TYPE_CODE"))
                .Width(110),
        },
        // clang-format on
    };
}

} // namespace

TfrmDXI020::TfrmDXI020(QWidget *parent) : TfrmDZI020(parent)
{
    // Declare builds the page's fields and criteria and fills the member pointers passed to Into.
    Declare(roomsPage(*this));
    for (TwEdit *code : {edtRoomType, edtRoomView})
        code->setTag(FieldTag::Letters); // letters
}

void TfrmDXI020::FormCreate()
{
    TfrmDZI020::FormCreate();
    lockCriteria();
}

// The rooms are the workstation's place's: its picker never opens; a place of one
// building needs no building or floor choice.
void TfrmDXI020::lockCriteria()
{
    LockPlace(*this);
    // The floor combo follows the building, so both are locked together.
    if (cboDong->count() == 2) {
        for (TwCombo *combo : {cboDong, cboFloor})
            combo->setEnabled(false);
    }
}

void TfrmDXI020::bbtCancelClick()
{
    // The base cancel enables the criteria again, so the locks are put back afterwards.
    TfrmDZI020::bbtCancelClick();
    lockCriteria();
}

void TfrmDXI020::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    // A new room starts with the normal exclusive code and its common-code name. rgrGridRowChange
    // then copies the row into the panel before focus goes to the room number.
    SetCell(u"EXCLUSIVE_CODE", kNormal, r);
    SetCell(u"EXCLUSIVE_YN", GetCodeName(kExclusive, kNormal), r);
    rgrGridRowChange();
    edtRoomNo->setFocus(Qt::OtherFocusReason);
}

// A room number is whole, before the other fields are looked at.
bool TfrmDXI020::CheckFields()
{
    const int r = rgrGrid->row();
    // With no current row, or an empty room number, the check passes through to the base checks
    // (which include the required field). A four-character number such as 1030 is refused here.
    const QString roomNo = r < 0 ? QString() : Cell(u"ROOM_NO", r).trimmed();
    if (!roomNo.isEmpty() && roomNo.size() != 5)
        return RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    return TfrmDZI020::CheckFields();
}

// After the rooms, in the same transaction: the room summary changes with the rooms.
void TfrmDXI020::SaveChanges()
{
    TfrmDZI020::SaveChanges();
    // Runs on the query's connection, so it belongs to the same write as the rooms.
    // SearchedPlace() is the place that was searched, not whatever is typed in the criterion.
    StoredProc summary(qryQuery.connection());
    summary.setProcName(QStringLiteral("PR_DXI020_02"));
    summary.bind(u"AUPJANG_CODE", SearchedPlace());
    summary.execChecked(SaveAuthor());
}
