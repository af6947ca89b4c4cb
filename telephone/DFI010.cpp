/*
 * The wake-up call input screen lists the DF910MS task-3 records of one date for the workstation's
 * business place; they are edited in the side panel and saved through PR_DFI010_01. The search
 * builds its SQL from the date, transfer-status and sort combos. Editing a new row's room looks up
 * the in-house stay to fill its hidden keys, and CheckData validates room and time before
 * SaveChanges binds its parameters. After a save, and after the Ctrl+F5 forced send through
 * PR_DFI010_02, the link server is checked.
 */
#include "DFI010.h"

#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/DZP040.h"
#include "common/DZP050.h"
#include "common/PopupSave.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DFI010.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace {

const QString kLinkFailed = QStringLiteral("전화연결 통신에 실패하였습니다.\r\r전산실로 문의하십시요");

} // namespace

TfrmDFI010::TfrmDFI010(QWidget *parent) : TfrmDZI020(parent), m_ui(new Ui::TfrmDFI010)
{
    setObjectName(QStringLiteral("frmDFI010"));
    setWindowTitle(QStringLiteral("모닝콜입력"));
    DataPanelMode = true;
    EditAfterEmptySearch = true; // a date without calls takes its first one
    panData->setFixedWidth(220);
    m_ui->setupUi(panData);
    PlaceOnSearchPanel(m_ui->panCriteria);
    medTaskDate = m_ui->medTaskDate;
    wlbYoil = m_ui->wlbYoil;
    cboTransYN = m_ui->cboTransYN;
    cboSort = m_ui->cboSort;
    edtRoomNo = m_ui->edtRoomNo;
    medTaskTime = m_ui->medTaskTime;
    bbtEtcMaechul = m_ui->bbtEtcMaechul;
    bbtDelete->hide();
    popHotkeyDelete->setEnabled(false);

    // Each caption is paired with a code; the first entry's empty code adds no status filter to
    // the search.
    cboTransYN->setEntries(
        {QStringLiteral("[전 체]"), QStringLiteral("전송 데이타"), QStringLiteral("미전송 데이타")},
        {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    cboTransYN->setCurrentIndex(0);
    cboSort->setEntries({QStringLiteral("객실번호"), QStringLiteral("발생시간")},
                        {QStringLiteral("ROOM_NO"), QStringLiteral("CALL_TIME")});
    cboSort->setCurrentIndex(0);

    // ROOM_NO and CALL_TIME are bound to the panel's edits; the hidden stay keys are filled by
    // edtExit, and TRANS_STATUS gets N in bbtAddClick.
    SetFields({
        InputField::Text("ROOM_NO", "객실번호", 80).MaxLength(5).Center().Bind("edtRoomNo"),
        InputField::Text("CALL_TIME", "발생시간", 80).Center().Format("99:99;0;").Bind("medTaskTime"),
        InputField::Text("TRANS_STATUS", "전송상태", 70).ReadOnly().Center(),
        InputField::Text("UPJANG_CODE", "영업장코드", 80).Hidden(),
        InputField::Text("RSV_NO", "예약번호", 80).Hidden(),
        InputField::Text("MANAGE_NO", "관리번호", 80).Hidden(),
        InputField::Text("I_EMP_NO", "담당자", 90).ReadOnly().Center(),
    });
    prcDProc.setProcName(QStringLiteral("PR_DFI010_01"));

    // the forced send has no button of its own: its key only, and the operator's password
    bbtEtcMaechul->hide();
    bbtEtcMaechul->setEnabled(false);
    popHotkeyEtcMaechul = FormKit::addHotkey(this, QStringLiteral("popHotkeyEtcMaechul"),
                                             QStringLiteral("강제전송"), QKeySequence(Qt::CTRL | Qt::Key_F5));
    FormKit::bind(popHotkeyEtcMaechul, &QAction::triggered, this, &TfrmDFI010::bbtEtcMaechulClick);
}

TfrmDFI010::~TfrmDFI010() = default;

void TfrmDFI010::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The date edit starts on the session's task date, and its day-of-week label is set before any
    // search.
    medTaskDate->setValue(TaskDate);
    wlbYoil->setText(GetDayOfWeekText(TaskDate, true));
}

void TfrmDFI010::bbtSearchClick()
{
    const QString date = medTaskDate->value();
    if (date.trimmed().isEmpty()) {
        RefuseField(medTaskDate, QStringLiteral("발생일자을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    if (!IsValidDate8(date)) {
        RefuseField(medTaskDate, QStringLiteral("발생일자이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    wlbYoil->setText(GetDayOfWeekText(date, true));
    // the calls of the workstation's business place: another place's rooms are not its
    // clerks' to change
    QString sql = QStringLiteral("SELECT  SUBSTR(DATA, 8, 5) AS ROOM_NO,"
                                 "        SUBSTR(DATA, 17, 4) AS CALL_TIME,"
                                 "        TRANS_STATUS, UPJANG_CODE, RSV_NO, MANAGE_NO,"
                                 "        FN_GET_EMP_NAME(I_EMP_NO) AS I_EMP_NO"
                                 " FROM   DF910MS"
                                 " WHERE  TASK_GUBUN = :ATCP_TASK_GUBUN"
                                 " AND    TASK_DATE = :ATASK_DATE"
                                 " AND    UPJANG_CODE = :AUPJANG_CODE");
    // The status filter is appended only for a non-empty code, and the matching bind below has the
    // same condition, so the SQL never carries an unbound :ATRANS_STATUS. Choosing N lists the
    // calls not yet sent.
    const QString trans = cboTransYN->value();
    if (!trans.isEmpty())
        sql += QStringLiteral(" AND     TRANS_STATUS = :ATRANS_STATUS");
    // the sort column is one of the combo's own codes, never typed text
    const QString sort = cboSort->value() == QLatin1String("CALL_TIME")
                             ? QStringLiteral("CALL_TIME, ROOM_NO")
                             : QStringLiteral("ROOM_NO, CALL_TIME");
    sql += QStringLiteral(" ORDER BY ") + sort;
    qryQuery.setSql(sql);
    qryQuery.bind(u"ATCP_TASK_GUBUN", QStringLiteral("3"))
        .bind(u"ATASK_DATE", date)
        .bind(u"AUPJANG_CODE", CurUpjangCode);
    if (!trans.isEmpty())
        qryQuery.bind(u"ATRANS_STATUS", trans);
    // The base search is called only after the SQL and all its binds are set; an empty or invalid
    // date has already stopped with EAbort.
    TfrmDZI020::bbtSearchClick();
}

void TfrmDFI010::bbtAddClick()
{
    // An open cell editor is committed before the base adds a row, so its text is not lost.
    rgrGrid->commitEditor();
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    // The new row, when the base leaves the cursor on one, starts as not sent.
    if (r >= 0)
        SetCell(u"TRANS_STATUS", QStringLiteral("N"), r);
}

void TfrmDFI010::edtExit(QWidget *sender)
{
    if (sender == edtRoomNo) {
        const QString room = edtRoomNo->text().trimmed();
        // Only a four-character room is padded by ZeroPad5; other lengths are kept as typed.
        if (room.size() == 4)
            edtRoomNo->setText(ZeroPad5(room));
        const int r = rgrGrid->row();
        QString rsvNo, manageNo, guestName;
        // Only an inserted row takes stay keys, so changing the room of an existing call leaves
        // its keys as they were.
        if (r >= 0 && rgrGrid->rowStatus(r) == RowStatus::Inserted) {
            const bool found = FindInHouseStay(edtRoomNo->text(), rsvNo, manageNo, guestName);
            // a room not in house keeps no stay: the save refuses it
            SetCell(u"UPJANG_CODE", found ? CurUpjangCode : QString(), r);
            SetCell(u"RSV_NO", found ? rsvNo : QString(), r);
            SetCell(u"MANAGE_NO", found ? manageNo : QString(), r);
        }
    }
    // The base's exit handling runs last, so it sees the padded room and the filled keys.
    TfrmDZI020::edtExit(sender);
}

bool TfrmDFI010::CheckData()
{
    // The base checks come first; with no current row there is nothing further to check.
    if (!TfrmDZI020::CheckData())
        return false;
    const int r = rgrGrid->row();
    if (r < 0)
        return true;
    QString room = Cell(u"ROOM_NO", r).trimmed();
    if (room.isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
    if (room.size() == 4) {
        room = ZeroPad5(room);
        SetCell(u"ROOM_NO", room, r);
        edtRoomNo->setText(room);
    }
    const QString time = Cell(u"CALL_TIME", r).trimmed();
    if (time.isEmpty())
        return RefuseField(medTaskTime, QStringLiteral("발생시간을(를) 입력하여 주십시요."));
    // Unlike the popup, an empty time is refused here, because every saved row is one call.
    if (!IsValidTime4(time))
        return RefuseField(medTaskTime, QStringLiteral("발생시간이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDFI010::SaveChanges()
{
    // Every saved row goes to PR_DFI010_01 with the session task date, not the searched date, and
    // with AFORCE_YN N.
    prcDProc.bind(u"ATASK_DATE", TaskDate);
    prcDProc.bind(u"AFORCE_YN", QStringLiteral("N"));
    TfrmDZI020::SaveChanges();
}

void TfrmDFI010::bbtSaveClick()
{
    if (rgrGrid->editorWidget())
        rgrGrid->commitEditor();
    // A failed save stops here, without the link check or the reload.
    if (!SaveGrid())
        return;
    // A link that is down only shows the box; the rows already saved stay saved.
    NotifyLinkServer();
    // the list again as the link sees it
    ListAgain();
}

void TfrmDFI010::NotifyLinkServer()
{
    // IsCommServerUp(2) is only checked; on failure the box is shown and nothing is retried or
    // rolled back.
    if (!IsCommServerUp(2))
        ShowErrorDialog(kLinkFailed);
}

void TfrmDFI010::bbtEtcMaechulClick()
{
    QString line;
    // Cancelling the data line or the password ends with EAbort before anything is written.
    if (!InputWorkReason(QStringLiteral("전송할 데이타를 입력하여 주십시요."), line))
        throw EAbort();
    if (!ConfirmOperatorPassword(QStringLiteral("DFI010"), true))
        throw EAbort();
    const QString taskDate = GetTaskDate();
    // The typed line goes to PR_DFI010_02 unchanged, with the session task date; the link server
    // is then checked as after a save, but the list is not reloaded.
    SavePopupChanges(this, [&] {
        ExecPopupProc(QStringLiteral("PR_DFI010_02"),
                      {{QStringLiteral("ATASK_DATE"), taskDate}, {QStringLiteral("ADATA"), line}});
    });
    NotifyLinkServer();
}
