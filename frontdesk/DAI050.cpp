/*
 * Maintains room holds for the current business place in an editable grid over DA070MS, saved
 * through PR_DAI050_01. A row counts as new while its U_DATE cell is empty, and that test decides
 * which columns are editable, which checks run and whether the room picker works. A new row's room
 * is checked when leaving the room cell, leaving the row, adding another row and saving, and a
 * failure throws EAbort so the cursor stays put. After a successful save the grid is reset and
 * searched again, so new holds come back as saved rows.
 */
#include "DAI050.h"

#include "app/base/CommonFuncs.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "common/StayLookup.h"
#include "platform/Colors.h"
#include "platform/Errors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The holds of the place; holds join their rooms on business place and room: a room
// number is unique only within its business place's rooms.
InputPage holdsPage()
{
    // Only holds with CANCEL_YN 'N' are loaded, so a hold that is released and saved drops out on
    // the next search.
    return {
        .name = QStringLiteral("frmDAI050"),
        .caption = QStringLiteral("Room Inventory"),
        .sql = QStringLiteral(
            "SELECT  TO_CHAR(TO_DATE(A.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS TEMP_TASK_DATE,"
            "        A.ROOM_NO, B.ROOM_TYPE, A.DATE_FROM, A.DATE_TO, A.REMARKS,"
            "        TO_CHAR(A.U_DATE, 'HH24:MI:SS') AS U_DATE,"
            "        FN_GET_EMP_NAME(A.U_EMP_NO) AS U_EMP_NAME,"
            "        A.CANCEL_YN, A.TASK_DATE, A.SEQ_NO"
            " FROM    DA070MS A, DZ020MS B"
            " WHERE   A.TASK_DATE   > ' '"
            " AND     A.UPJANG_CODE = :AUPJANG_CODE"
            " AND     A.CANCEL_YN   = 'N'"
            " AND     B.UPJANG_CODE = A.UPJANG_CODE"
            " AND     B.ROOM_NO     = A.ROOM_NO"
            " ORDER BY A.ROOM_NO, A.DATE_FROM"),
        // clang-format off
        .fields = {
            InputField::Text("TEMP_TASK_DATE", "등록일자", 90).ReadOnly().Display().Center().FooterCount(),
            InputField::Text("ROOM_NO", "객실번호", 70).MaxLength(5).Center(),
            InputField::Text("ROOM_TYPE", "객실유형", 70).ReadOnly().Display().Center(),
            InputField::Date("DATE_FROM", "시작일자", 90).MaxLength(8),
            InputField::Date("DATE_TO", "종료일자", 90).MaxLength(8),
            InputField::Text("REMARKS", "사유", 260).MaxLength(50),
            InputField::Text("U_DATE", "입력시간", 80).ReadOnly().Display().Center(),
            InputField::Text("U_EMP_NAME", "담당자", 80).ReadOnly().Display().Center(),
            InputField::Text("CANCEL_YN", "해지", 50).YesNoCheck().Center(),
            InputField::Text("TASK_DATE", "TASK_DATE", 80).Hidden().ReadOnly(),
            InputField::Text("SEQ_NO", "SEQ_NO", 80).Hidden().ReadOnly(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DAI050_01"),
        .flags = InputPage::EditWhenEmpty | InputPage::Footer,
    };
}

} // namespace

TfrmDAI050::TfrmDAI050(QWidget *parent) : TfrmDZI020(holdsPage(), parent)
{
    // The search panel carries only the red note and has no criteria to fill in.
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    lblNote = new QLabel(
        QStringLiteral("* '시작일자'와 '종료일자'를 포함하여 예약 Forecasting에 반영됩니다."), criteria);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    QPalette red = lblNote->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblNote->setPalette(red);
    row->addWidget(lblNote);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    panData->hide();
    // a hold is released, never deleted
    bbtDelete->hide();
    popHotkeyDelete->setEnabled(false);

    rgrGrid->setOptions(TCustomRealGrid::wgoAlwaysShowEditor | TCustomRealGrid::wgoAlwaysShowSelection |
                        TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoEditing |
                        TCustomRealGrid::wgoEnterToTab);
    // Cell exit, key press and double click are not base overrides here, so they are hooked on the
    // grid directly.
    rgrGrid->OnCellExit = [this](int c, int r) { rgrGridCellExit(c, r); };
    rgrGrid->OnKeyPress = [this](QChar &key) { rgrGridKeyPress(key); };
    rgrGrid->OnDblClick = [this] { rgrGridDblClick(); };
}

// U_DATE is filled only by the query, so a row added in the grid stays new until it is saved and
// searched again. A row index outside the grid counts as saved, so CheckRoom passes when there is
// no current row.
bool TfrmDAI050::isNewRow(int row) const
{
    return row >= 0 && row < rgrGrid->rowCount() && Cell(u"U_DATE", row).isEmpty();
}

void TfrmDAI050::bbtSearchClick()
{
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    TfrmDZI020::bbtSearchClick();
    // Entering the row again after the reload sets the column states for the row the cursor lands
    // on.
    rgrGridRowEnter();
    rgrGridRowChange();
}

// New rows take a room and a start date; saved rows only the end date, the reason and
// the release.
void TfrmDAI050::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    // A row just added has an empty U_DATE, so its room and start date turn white and editable
    // while its release tick turns grey and read-only. A loaded row gets the reverse.
    const bool fresh = isNewRow(rgrGrid->row());
    for (int c : {Col(u"ROOM_NO"), Col(u"DATE_FROM")}) {
        rgrGrid->column(c).setReadOnly(!fresh);
        rgrGrid->column(c).setColor(fresh ? clWindow : clBtnFace);
    }
    rgrGrid->column(Col(u"CANCEL_YN")).setReadOnly(fresh);
    rgrGrid->column(Col(u"CANCEL_YN")).setColor(fresh ? clBtnFace : clWindow);
}

void TfrmDAI050::rgrGridRowExit()
{
    // Throwing before the base exit keeps the cursor on a new row whose room is empty or unknown.
    if (!CheckRoom())
        throw EAbort();
    TfrmDZI020::rgrGridRowExit();
}

bool TfrmDAI050::CheckRoom()
{
    const int r = rgrGrid->row();
    if (!isNewRow(r))
        return true;
    const QString roomNo = Cell(u"ROOM_NO", r).trimmed();
    if (roomNo.isEmpty()) {
        SetCell(u"ROOM_TYPE", {}, r);
        rgrGrid->setCol(Col(u"ROOM_NO"));
        ShowErrorDialog(rgrGrid->column(Col(u"ROOM_NO")).title() +
                        QStringLiteral("을(를) 입력하여 주십시요."));
        return false;
    }
    QString roomType, roomView, roomStat, cleanStat, exclusiveCode;
    // GetRoomInfo looks the number up within CurUpjangCode. On failure both the room and the type
    // are cleared so the wrong number is not kept.
    if (!GetRoomInfo(roomNo, roomType, roomView, roomStat, cleanStat, exclusiveCode, CurUpjangCode)) {
        SetCell(u"ROOM_NO", {}, r);
        SetCell(u"ROOM_TYPE", {}, r);
        rgrGrid->setCol(Col(u"ROOM_NO"));
        ShowErrorDialog(QStringLiteral("객실번호가 잘못 입력되었습니다."));
        return false;
    }
    SetCell(u"ROOM_TYPE", roomType, r);
    return true;
}

void TfrmDAI050::rgrGridCellExit(int col, int row)
{
    // An empty room cell is let go here so the user can leave it. The row exit and the save still
    // refuse it.
    if (col != Col(u"ROOM_NO") || !isNewRow(row) || Cell(u"ROOM_NO", row).trimmed().isEmpty())
        return;
    if (!CheckRoom())
        throw EAbort(); // the cursor stays in the room cell
}

bool TfrmDAI050::CheckData()
{
    if (!TfrmDZI020::CheckData())
        return false;
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    auto refuse = [this](int col, const QString &text) {
        rgrGrid->setCol(col);
        ShowErrorDialog(text);
        return false;
    };
    const QString from = Cell(u"DATE_FROM", r).trimmed();
    const QString to = Cell(u"DATE_TO", r).trimmed();
    // Only new rows check the start date, since saved rows keep it read-only. The dates are
    // 8-character digit strings, so plain string order matches calendar order.
    if (isNewRow(r)) {
        if (from.isEmpty())
            return refuse(Col(u"DATE_FROM"), QStringLiteral("시작일자을(를) 입력하여 주십시요."));
        if (!IsValidDate8(from))
            return refuse(Col(u"DATE_FROM"), QStringLiteral("시작일자이(가) 잘못 입력되었습니다."));
        // A hold may start on TaskDate itself but not before it.
        if (from < TaskDate)
            return refuse(Col(u"DATE_FROM"), QStringLiteral("시작일자가 현재일자보다 이전의 일자입니다."));
    }
    if (to.isEmpty())
        return refuse(Col(u"DATE_TO"), QStringLiteral("종료일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(to))
        return refuse(Col(u"DATE_TO"), QStringLiteral("종료일자이(가) 잘못 입력되었습니다."));
    // An end date equal to the start date passes, so a one-day hold has both dates the same.
    if (to < from)
        return refuse(Col(u"DATE_TO"), QStringLiteral("종료일자가 시작일자보다 이전의 일자입니다."));
    return true;
}

void TfrmDAI050::bbtAddClick()
{
    // The current row's room is checked before another row is added, so no new row is left behind
    // with a bad room. An empty grid has nothing to check.
    if (rgrGrid->rowCount() > 0 && !CheckRoom())
        throw EAbort();
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    // The shown and hidden registration dates both come from TaskDate, and the hold starts
    // unreleased.
    SetCell(u"TEMP_TASK_DATE", FormatDate8(TaskDate), r);
    SetCell(u"CANCEL_YN", QStringLiteral("N"), r);
    SetCell(u"TASK_DATE", TaskDate, r);
    rgrGridRowEnter();
    rgrGridRowChange();
    rgrGrid->setCol(Col(u"ROOM_NO"));
}

void TfrmDAI050::bbtSaveClick()
{
    if (!bbtSave->isVisible() || !bbtSave->isEnabled())
        return;
    // Posting first writes the open cell editor into the grid, so the checks and the save see the
    // typed value.
    rgrGrid->post();
    if (!CheckRoom())
        throw EAbort();
    // each row sends its own registration date
    prcDProc.bind(u"ATASK_DATE", TaskDate);
    prcDProc.bind(u"AUPJANG_CODE", CurUpjangCode);
    if (!SaveGrid())
        return; // what was typed stays for another try
    // Resetting and searching again reloads the holds, so released ones drop out and new ones come
    // back with U_DATE set.
    TfrmDZI020::bbtCancelClick();
    bbtSearchClick();
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrGrid, false))
        back->setFocus(Qt::BacktabFocusReason);
}

// ---- the room cell ----

void TfrmDAI050::PickRoom()
{
    const int r = rgrGrid->row();
    if (!isNewRow(r))
        return;
    const QString typed = Cell(u"ROOM_NO", r).trimmed();
    QString roomType, roomView, roomStat = QStringLiteral("V"), cleanStat, exclusiveCode, roomNo;
    // The typed text seeds the picker. For "120", "12" and "0" are passed, and the room status
    // starts as "V".
    if (PickRoomByStatus(TaskDate, typed.left(2), typed.mid(2, 1), roomType, roomView, roomStat, cleanStat,
                         exclusiveCode, roomNo, CurUpjangCode)) {
        SetCell(u"ROOM_NO", roomNo, r);
        SetCell(u"ROOM_TYPE", roomType, r);
    } else {
        // A pick that returns nothing clears both the room and its type.
        SetCell(u"ROOM_NO", {}, r);
        SetCell(u"ROOM_TYPE", {}, r);
    }
}

void TfrmDAI050::rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    TfrmDZI020::rgrGridKeyDown(key, modifiers);
    if (rgrGrid->col() != Col(u"ROOM_NO"))
        return;
    SetImeAlpha(rgrGrid->editorWidget() ? rgrGrid->editorWidget() : rgrGrid);
    if (key == Qt::Key_F1) {
        // Zeroing the key stops F1 from going any further once this handler returns.
        key = 0;
        PickRoom();
    }
}

void TfrmDAI050::rgrGridKeyPress(QChar &key)
{
    if (rgrGrid->col() != Col(u"ROOM_NO"))
        return;
    // Only digits, backspace and Enter reach the room cell. Any other key becomes a null
    // character.
    if (!key.isDigit() && key != u'\b' && key != u'\r')
        key = QChar();
}

void TfrmDAI050::rgrGridDblClick()
{
    if (rgrGrid->col() == Col(u"ROOM_NO"))
        PickRoom();
}
