/*
 * Lists a reservation's in-house rooms, each with the number of cards logged for it in DB040MS,
 * and issues cards for a room on a double click. The double click loads the row's stay into the
 * shared KeyCard() state. KeyPathOfRoom on the stored room number then picks one of three paths:
 * the RF dialog, which reads KeyCard() and writes its own log rows; a notice for the other system;
 * or the desktop encoder, whose success this form logs through PR_DBI041_02. After the RF dialog
 * closes, or after a desktop issue is saved, refreshCount re-reads that row's total.
 */
#include "DBP042.h"

#include "DBP041.h"
#include "DBP041RF.h"
#include "KeyCards.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "ui_DBP042.h"

#include <QDateTime>
#include <QEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmDBP042::TfrmDBP042(QWidget *owner)
    : TfrmZZH000(owner), qryQuery(&frmZZD000->dbsDB), qryTemp(&frmZZD000->dbsDB), prcProc1(&frmZZD000->dbsDB),
      m_ui(new Ui::TfrmDBP042)
{
    setObjectName(QStringLiteral("frmDBP042"));
    setWindowTitle(QStringLiteral("객실카드 발급"));
    bbtOK->hide();
    m_ui->setupUi(panMain);
    rgrGrid = m_ui->rgrGrid;
    // Only the count column is editable. REASON is hidden, and FormShow fills it with the first of
    // its items, so it is never blank.
    rgrGrid->setColumnSpecs({
        QStringLiteral("예약번호;field=RSV_NO;width=90;readonly;align=center"),
        QStringLiteral("관리순번;field=MANAGE_NO;width=60;readonly;align=center"),
        QStringLiteral("객실번호;field=ROOM_NO;width=70;readonly;align=center"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("발급매수;field=PRINT_CNT;width=60;align=right;maxlen=2"),
        QStringLiteral("재발급사유;field=REASON;hidden;items=추가요청,발급에러,파손,분실"),
    });
    rgrGrid->setOption(TCustomRealGrid::wgoInserting, false);
    rgrGrid->setOption(TCustomRealGrid::wgoDeleting, false);
    rgrGrid->OnDblClick = [this] { runHandler([this] { rgrGridDblClick(); }); };
    resize(560, 260);
    prcProc1.setProcName(QStringLiteral("PR_DBI041_02"));
}

TfrmDBP042::~TfrmDBP042() = default;

// m_shown keeps FormShow to the first FormCreate. A repeated FormCreate does not reload the grid
// or reset the reasons.
void TfrmDBP042::FormCreate()
{
    TfrmZZH000::FormCreate();
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmDBP042::FormShow()
{
    // room as shown: building "0x" loses its "0", "3x" its first two characters (text
    // comparison: a room number is no number)
    qryQuery.setSql(QStringLiteral(
        "SELECT A.RSV_NO, A.MANAGE_NO,"
        "       CASE SUBSTR(A.ROOM_NO, 1, 1) WHEN '0' THEN SUBSTR(A.ROOM_NO, 2, 5)"
        "                                    WHEN '3' THEN SUBSTR(A.ROOM_NO, 3, 5) ELSE A.ROOM_NO END AS ROOM_NO,"
        "       A.CHECKIN_DATE, A.CHECKOUT_DATE,"
        "       (SELECT SUM(PRINT_CNT) FROM DB040MS WHERE RSV_NO = A.RSV_NO AND MANAGE_NO = A.MANAGE_NO)"
        "         AS PRINT_CNT"
        "  FROM DA010MS A"
        " WHERE A.RSV_NO = :ARSV_NO AND A.OUT_YN = 'N'"
        " ORDER BY A.MANAGE_NO"));
    qryQuery.bind(u"ARSV_NO", RsvNo);
    qryQuery.open();
    // The guard closes the query on every exit, including an exception thrown while the rows are
    // filled.
    const auto closeQuery = qScopeGuard([this] { qryQuery.close(); });
    rgrGrid->clearRows();
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        // a new issue's reason starts as "추가요청"
        QStringList cells;
        // Cells follow the grid's column order, and each one takes the query field its spec names.
        // REASON is no query column, so it gets the fixed reason instead.
        for (int c = 0; c < rgrGrid->colCount(); ++c) {
            const QString field = rgrGrid->column(c).fieldName();
            cells << (field == u"REASON" ? QStringLiteral("추가요청")
                                         : qryQuery.fieldByName(field).asString());
        }
        rgrGrid->appendRow(RowStatus::Unchanged, cells);
    }
}

void TfrmDBP042::refreshCount(int row)
{
    // The sum counts every DB040MS row of the stay. The CAST compares the manage number, taken
    // from the grid as text, as a number. With no rows, SUM gives NULL.
    qryTemp.setSql(QStringLiteral("SELECT SUM(PRINT_CNT) AS PRINT_CNT FROM DB040MS"
                                  " WHERE RSV_NO = :ARSV_NO AND MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"));
    qryTemp.bind(u"ARSV_NO", GridCell(*rgrGrid, u"RSV_NO", row));
    qryTemp.bind(u"AMANAGE_NO", GridCell(*rgrGrid, u"MANAGE_NO", row));
    qryTemp.open();
    const auto closeQuery = qScopeGuard([this] { qryTemp.close(); });
    SetGridCell(*rgrGrid, u"PRINT_CNT", row, qryTemp.fieldByName(u"PRINT_CNT").asString());
}

void TfrmDBP042::rgrGridDblClick()
{
    // A double click on an empty grid gives no valid current row, and nothing is issued.
    const int row = rgrGrid->row();
    if (row < 0 || row >= rgrGrid->rowCount())
        return;
    // This reads the stored room number, not the shortened one the grid shows. For example, a
    // shown "305" is "0305" here. The stored number is what KeyPathOfRoom and the log rows use.
    qryTemp.setSql(QStringLiteral("SELECT RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE"
                                  "  FROM DA010MS"
                                  " WHERE RSV_NO = :ARSV_NO AND MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"));
    qryTemp.bind(u"ARSV_NO", GridCell(*rgrGrid, u"RSV_NO", row));
    qryTemp.bind(u"AMANAGE_NO", GridCell(*rgrGrid, u"MANAGE_NO", row));
    qryTemp.open();
    TKeyCardIssue &key = KeyCard();
    const bool found = !qryTemp.isEmpty();
    // If no row is found, KeyCard() keeps the previous stay's values. The return below keeps them
    // from being used.
    if (found) {
        key.KeyRsvNo = qryTemp.fieldByName(u"RSV_NO").asString();
        key.KeyManageNo = qryTemp.fieldByName(u"MANAGE_NO").asString();
        key.KeyRoomNo = qryTemp.fieldByName(u"ROOM_NO").asString();
        key.KeyGuestName = qryTemp.fieldByName(u"GUEST_NAME").asString();
        key.KeyCheckInDate = qryTemp.fieldByName(u"CHECKIN_DATE").asString();
        key.KeyCheckOutDate = qryTemp.fieldByName(u"CHECKOUT_DATE").asString();
    }
    qryTemp.close();
    if (!found) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        return;
    }

    switch (KeyPathOfRoom(key.KeyRoomNo)) {
    case KeyPath::RfLockServer: {
        {
            TfrmDBP041RF rf;
            RunModal(rf);
        } // the dialog, and with it its connection, ends here
        // The count is refreshed however the dialog ended, because it may have encoded and logged
        // several cards, one after another.
        refreshCount(row);
        return;
    }
    case KeyPath::OtherSystem:
        ShowInfo(QStringLiteral("해당 객실번호는 카바시스템입니다."));
        return;
    case KeyPath::DesktopEncoder:
        issueDesktop(row);
        return;
    }
}

void TfrmDBP042::issueDesktop(int row)
{
    TKeyCardIssue &key = KeyCard();
    // whatever happens, neither a linked reservation nor an old result serves the next issue
    const auto reset = qScopeGuard([&key] {
        key.KeyIssueOk = 0;
        key.clearLinked();
    });
    // This is cleared before the dialog, so only a 1 set during this issue leads to a log row.
    key.KeyIssueOk = 0;
    // the card's record is written after the encoding: its operator is asked before it
    if (!ConfirmSessionOperator())
        return;
    // a linked reservation chosen beforehand (on its own tab) gives the card its
    // check-out date, as one chosen in the dialog does; without a date it serves nothing
    if (!IsValidDate8(key.KeyLinkedCheckOutDate))
        key.clearLinked();
    // The check-out is yyyymmdd text. The call below slices it into 4, 2 and 2 characters to build
    // the dialog's yyyy-mm-dd form.
    const QString checkOut =
        key.KeyLinkedRsvNo.isEmpty() ? GridCell(*rgrGrid, u"CHECKOUT_DATE", row) : key.KeyLinkedCheckOutDate;
    const QDateTime now = GetServerNow(); // the hotel's clock, not the workstation's
    QString error;
    // One room, in the grid's shown form, is issued: one new card from now until 13:00 on the
    // check-out day.
    IssueVisionKeyCard(this, ReadKeyCardSettings().visionLoginCode, {GridCell(*rgrGrid, u"ROOM_NO", row)},
                       now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("HH:mm")),
                       checkOut.left(4) + u'-' + checkOut.mid(4, 2) + u'-' + checkOut.mid(6, 2),
                       QStringLiteral("13:00"), 1, true, error);
    // The error text and KeyIssueOk are checked separately. Only KeyIssueOk equal to 1 writes the
    // log row.
    if (!error.isEmpty())
        ShowError(error, windowTitle());
    if (key.KeyIssueOk == 1)
        recordDesktopIssue(row);
}

void TfrmDBP042::recordDesktopIssue(int row)
{
    const TKeyCardIssue &key = KeyCard();
    SaveOptions steps;
    steps.owner = this;
    steps.confirm = SaveOptions::Confirm::None; // the card is encoded: its record asks no question
    steps.afterFailure = SaveOptions::AfterFailure::KeepScreen;
    // If the save fails, it leaves the screen as it is and the count is not refreshed. The card
    // stays encoded either way.
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        prcProc1.clearParams();
        prcProc1.bind(u"ARSV_NO", GridCell(*rgrGrid, u"RSV_NO", row));
        prcProc1.bind(u"AMANAGE_NO", GridCell(*rgrGrid, u"MANAGE_NO", row));
        // the room as stored, as the RF path logs it: a shown "305" is "0305"
        prcProc1.bind(u"AROOM_NO", key.KeyRoomNo);
        prcProc1.bind(u"APRINT_CODE1", QStringLiteral("신규"));
        prcProc1.bind(u"APRINT_CODE2", key.KeyReissueReason);
        // The count and the reason are taken from KeyCard() as it stands after the dialog, not
        // from the grid row.
        prcProc1.bind(u"APRINT_CNT", key.KeyCardCount);
        // This is empty when no linked reservation was chosen.
        prcProc1.bind(u"AREMARKS", key.KeyLinkedRsvNo);
        prcProc1.execChecked(author);
    });
    if (saved)
        refreshCount(row);
}

// The dispatcher runs modally. RsvNo is set before the dialog runs, because the grid's query binds
// it.
void ShowKeyCardDispatcher(const QString &rsvNo)
{
    TfrmDBP042 dispatcher;
    dispatcher.RsvNo = rsvNo;
    RunModal(dispatcher);
}
