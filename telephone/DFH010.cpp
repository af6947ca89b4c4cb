/*
 * The wake-up call popup fills a grid of rooms with their newest call time and an editable new
 * time. On OK it either copies the typed times into the check-in's shared MorningCall and
 * CIRoomList records, or, for a stay in house and after the operator's password, runs PR_DFI010_01
 * once for each row with a non-empty time. The first window activation with a room number runs the
 * search, which branches on m_inHouse. checkCallTimes validates every row before either write
 * path.
 */
#include "DFH010.h"

#include "app/base/FieldKeys.h"
#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "common/PopupSave.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DFH010.h"

#include <QEvent>

namespace {

// The order matches the column specs given to setColumnSpecs, so these values address cells by
// position: ColNewCall is 2 and ColManageNo is 7.
enum DFH010Col { ColRoom, ColGuest, ColNewCall, ColCall, ColInputTime, ColUpjang, ColRsvNo, ColManageNo };

} // namespace

TfrmDFH010::TfrmDFH010(QWidget *owner, const QString &roomNo, const QString &guestName, bool inHouse)
    : TfrmDZP000(owner), m_ui(new Ui::TfrmDFH010), m_inHouse(inHouse)
{
    setObjectName(QStringLiteral("frmDFH010"));
    setWindowTitle(QStringLiteral("모닝콜 등록"));
    resize(620, 380);
    // The public member pointers stay nullptr until they are copied from the generated UI after
    // setupUi, so nothing may use them earlier in the constructor.
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panHeader);
    edtRoomNo = m_ui->edtRoomNo;
    wlbGuestName = m_ui->wlbGuestName;
    rgrGrid = m_ui->rgrGrid;
    bbtSelectAll = m_ui->bbtSelectAll;
    bbtSelectNone = m_ui->bbtSelectNone;
    bbtSelectReverse = m_ui->bbtSelectReverse;
    edtRoomNo->setText(roomNo);
    wlbGuestName->setText(guestName);
    // Rows come only from the search, so the base's add and delete buttons are hidden, and the
    // grid's own inserting and deleting are switched off below.
    bbtAdd->hide();
    bbtDelete->hide();
    // The three select buttons are hidden and disabled; a click would still pass through
    // runHandler to selectClick, which only calls FormKit::requireUsable on the button.
    for (QPushButton *b : {bbtSelectAll, bbtSelectNone, bbtSelectReverse}) {
        b->hide();
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, b] { runHandler([this, b] { selectClick(b); }); });
    }

    // NEW_CALL_TIME is the only visible column without readonly; maxlen 4 and the 99:99 mask make
    // the operator type four digits, such as 0630.
    rgrGrid->setColumnSpecs(
        {QStringLiteral("객실번호;field=ROOM_NO;width=70;readonly;align=center"),
         QStringLiteral("투숙객명;field=GUEST_NAME;width=120;readonly"),
         QStringLiteral("신규 모닝콜;field=NEW_CALL_TIME;width=80;maxlen=4;align=center;format=99:99;0;"),
         QStringLiteral("기입력 모닝콜;field=CALL_TIME;width=80;readonly;align=center;format=99:99;0;"),
         QStringLiteral("입력시간;field=U_DATE;width=140;readonly;align=center"),
         QStringLiteral("영업장;field=UPJANG_CODE;hidden"), QStringLiteral("예약번호;field=RSV_NO;hidden"),
         QStringLiteral("관리번호;field=MANAGE_NO;hidden")});
    rgrGrid->setOptions(rgrGrid->options() | TCustomRealGrid::wgoEditing |
                        TCustomRealGrid::wgoAlwaysShowSelection | TCustomRealGrid::wgoSkipReadOnly);
    rgrGrid->setOption(TCustomRealGrid::wgoInserting, false);
    rgrGrid->setOption(TCustomRealGrid::wgoDeleting, false);
    // the call time is typed in digits
    rgrGrid->OnKeyDown = [this](int &, Qt::KeyboardModifiers) {
        // On every key, the input method of the open cell editor (or of the grid when no editor is
        // open) is set to alphabetic, so digits reach the time cell.
        SetImeAlpha(rgrGrid->editorWidget() ? rgrGrid->editorWidget() : rgrGrid);
    };
}

TfrmDFH010::~TfrmDFH010() = default;

void TfrmDFH010::FormCreate()
{
    TfrmDZP000::FormCreate();
    // the operator's password is asked for the wake-up screen's rights
    stbMessage->setPanelText(0, QStringLiteral("DFI010"));
}

bool TfrmDFH010::event(QEvent *e)
{
    const bool result = TfrmDZP000::event(e);
    // searched on the first activation only: a later one (after the password popup or
    // an error box) must keep the times being typed
    if (e->type() == QEvent::WindowActivate && !m_loaded && !edtRoomNo->text().trimmed().isEmpty()) {
        // m_loaded is set before the search runs, so a search that ends with EAbort (a room not in
        // house) is not repeated on the next activation; an empty room number leaves it false.
        m_loaded = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDFH010::selectClick(QPushButton *button)
{
    FormKit::requireUsable(button);
}

void TfrmDFH010::bbtSearchClick()
{
    // The grid is rebuilt from scratch after the base's search step, so times typed but not saved
    // are lost on a new search.
    TfrmDZP000::bbtSearchClick();
    rgrGrid->clearRows();
    if (m_inHouse)
        searchInHouse();
    else
        searchCheckIn();
    // When there is at least one row and the grid is shown, the cursor lands on the new-call cell
    // of row 0, ready for the first time.
    if (rgrGrid->rowCount() > 0 && rgrGrid->isVisible()) {
        rgrGrid->setFocus(Qt::OtherFocusReason);
        rgrGrid->setCell(ColNewCall, 0);
    }
}

void TfrmDFH010::searchInHouse()
{
    // The padded number is written back to the edit, so the screen shows the room that was
    // actually searched.
    const QString roomNo = ZeroPad5(edtRoomNo->text().trimmed());
    edtRoomNo->setText(roomNo);
    // the registration edit works on the stays of the workstation's business place
    QString rsvNo, manageNo, guestName;
    // FindInHouseStay fills rsvNo, manageNo and guestName; without a stay the box is shown and
    // EAbort ends the search with the grid already cleared.
    if (!FindInHouseStay(roomNo, rsvNo, manageNo, guestName)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    wlbGuestName->setText(guestName);
    // the stay and the in-house rooms of its related-room group, each with its newest
    // wake-up call (the same characters the wake-up screen lists)
    qryQuery.setSql(QStringLiteral(
        "SELECT  B.ROOM_NO, B.GUEST_NAME, '' AS NEW_CALL_TIME,"
        "        SUBSTR(W.DATA, 17, 4) AS CALL_TIME,"
        "        TO_CHAR(W.U_DATE, 'YYYY-MM-DD HH24:MI:SS') AS U_DATE,"
        "        B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO"
        " FROM   DA010MS A"
        " JOIN   DA010MS B"
        "   ON   (B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO AND B.MANAGE_NO = A.MANAGE_NO)"
        "    OR  (COALESCE(A.MASTER_NO, '') <> '' AND B.MASTER_NO = A.MASTER_NO)"
        " LEFT JOIN LATERAL ("
        "        SELECT DATA, U_DATE FROM DF910MS W"
        "         WHERE W.UPJANG_CODE = B.UPJANG_CODE AND W.RSV_NO = B.RSV_NO AND W.MANAGE_NO = B.MANAGE_NO"
        "           AND W.TASK_GUBUN = '3'"
        "         ORDER BY W.TASK_DATE DESC, W.SEQ DESC LIMIT 1) W ON TRUE"
        " WHERE  A.UPJANG_CODE = :AUPJANG_CODE"
        " AND    A.RSV_NO = :ARSV_NO"
        " AND    A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
        " AND    B.OUT_YN = 'N'"
        " ORDER BY B.ROOM_NO"));
    // Row B joins when it is A's own stay, or when A has a non-empty MASTER_NO and B shares it;
    // OUT_YN = 'N' keeps rooms still in house. The lateral subquery takes the single task-3
    // DF910MS row with the latest TASK_DATE and SEQ, so CALL_TIME stays empty for a room without
    // calls. Three in-house rooms sharing one master number give three rows, ordered by room.
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo);
    FillGridFromQuery(*rgrGrid, qryQuery);
}

void TfrmDFH010::searchCheckIn()
{
    // rows and shared entries are matched by position when OK writes them back
    if (edtRoomNo->text().size() == 5)
        rgrGrid->appendRow(RowStatus::Unchanged,
                           {edtRoomNo->text(),
                            MorningCall.GUEST_NAME.isEmpty() ? wlbGuestName->text() : MorningCall.GUEST_NAME,
                            MorningCall.CALL_TIME});
    // Row 0 is the screen's room only when its number has exactly five characters, and it takes
    // MorningCall's guest name, or the label's when that is empty. Each CIRoomList entry follows
    // in list order, so with a four-character number row 0 is CIRoomList[0].
    for (const TCIRoomInfo &room : CIRoomList)
        rgrGrid->appendRow(RowStatus::Unchanged, {room.ROOM_NO, room.GUEST_NAME, room.CALL_TIME});
}

bool TfrmDFH010::checkCallTimes(QStringList &times)
{
    times.clear();
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        const QString time = rgrGrid->cellValue(ColNewCall, r).trimmed();
        // An empty cell passes (no new call) and is still appended, so times keeps one entry per
        // grid row, and both OK paths index it by row.
        if (!time.isEmpty() && !IsValidTime4(time)) {
            RefuseField(rgrGrid, QStringLiteral("발생시간이(가) 잘못 입력되었습니다."));
            rgrGrid->setCell(ColNewCall, r);
            return false;
        }
        times << time;
    }
    return true;
}

void TfrmDFH010::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // post() commits the cell still being edited before the times are read.
    rgrGrid->post();
    QStringList times;
    if (!checkCallTimes(times))
        throw EAbort();

    // Nothing is written to the database in check-in mode. With a screen row, row 0 replaces
    // MorningCall's room, guest and time, and row r sets CIRoomList[r - 1]; otherwise row r sets
    // CIRoomList[r]. Empty times are copied too, which clears an earlier time.
    if (!m_inHouse) {
        const bool withScreenRoom = edtRoomNo->text().size() == 5;
        for (int r = 0; r < times.size(); ++r) {
            if (withScreenRoom && r == 0) {
                MorningCall.ROOM_NO = rgrGrid->cellValue(ColRoom, r);
                MorningCall.GUEST_NAME = rgrGrid->cellValue(ColGuest, r);
                MorningCall.CALL_TIME = times[r];
                continue;
            }
            const int entry = withScreenRoom ? r - 1 : r;
            // Rows past the end of the list are skipped instead of indexed.
            if (entry < CIRoomList.size())
                CIRoomList[entry].CALL_TIME = times[r];
        }
        return;
    }

    // A refused password aborts before any call is queued and leaves the grid as typed.
    if (!ConfirmOperatorPassword(QStringLiteral("DFI010"), true))
        throw EAbort();
    const QString taskDate = GetTaskDate();
    // Each row with a time runs PR_DFI010_01 with the task date and that row's own hidden business
    // place, reservation number and management number. Empty rows are skipped, so leaving a time
    // empty never removes an existing call.
    SavePopupChanges(this, [&] {
        for (int r = 0; r < times.size(); ++r) {
            if (times[r].isEmpty())
                continue;
            ExecPopupProc(QStringLiteral("PR_DFI010_01"),
                          {{QStringLiteral("ATASK_DATE"), taskDate},
                           {QStringLiteral("AROOM_NO"), rgrGrid->cellValue(ColRoom, r)},
                           {QStringLiteral("ACALL_TIME"), times[r]},
                           {QStringLiteral("AUPJANG_CODE"), rgrGrid->cellValue(ColUpjang, r)},
                           {QStringLiteral("ARSV_NO"), rgrGrid->cellValue(ColRsvNo, r)},
                           {QStringLiteral("AMANAGE_NO"), rgrGrid->cellValue(ColManageNo, r)}});
        }
    });
}

void OpenMorningCallPopup(const QString &roomNo, const QString &guestName, bool inHouse)
{
    // The popup is an ownerless stack object destroyed when RunModal returns; check-in results
    // reach the caller only through MorningCall and CIRoomList.
    TfrmDFH010 popup(nullptr, roomNo, guestName, inHouse);
    RunModal(popup);
}
