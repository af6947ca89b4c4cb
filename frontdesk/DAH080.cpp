/*
 * Lists the cancelled check-ins of a business date for the current business place that are not yet
 * restored (RECHECKIN_YN 'N'), and restores the selected one. The search date is checked and bound
 * before the base class runs qryQuery. OK reads the keys of the current row, asks, confirms the
 * operator's password and rights, runs PR_DAH080_01 through RunSave, and then notifies the link
 * servers.
 */
#include "DAH080.h"

#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DAH080.h"

#include <QPushButton>

TfrmDAH080::TfrmDAH080(QWidget *owner) : TfrmDZP001(owner), m_ui(new Ui::TfrmDAH080)
{
    setObjectName(QStringLiteral("frmDAH080"));
    setWindowTitle(QStringLiteral("재입실"));
    resize(860, 420);
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    PlaceOnSearchPanel(criteria);
    medTaskDate = m_ui->medTaskDate;
    wlbTaskDate = m_ui->wlbTaskDate;
    bbtOK->setText(QStringLiteral("확인(F10)"));

    rgrGrid->setColumnSpecs({
        QStringLiteral("예약번호;field=TEMP_MANAGE_NO;width=90;align=center;footer=text"),
        QStringLiteral("영업장코드;field=UPJANG_CODE;hidden"),
        QStringLiteral("예약번호;field=RSV_NO;hidden"),
        QStringLiteral("관리번호;field=MANAGE_NO;hidden"),
        QStringLiteral("객실번호;field=ROOM_NO;width=70;align=center"),
        QStringLiteral("객실유형;field=ROOM_TYPE;width=60;align=center"),
        QStringLiteral("투숙객명;field=GUEST_NAME;width=100"),
        QStringLiteral("입실일자;field=CHECKIN_DATE;width=85;align=center;format=9999-99-99;0;"),
        QStringLiteral("박수;field=NIGHTS;width=40;type=num;format=,0"),
        QStringLiteral("퇴실일자;field=CHECKOUT_DATE;width=85;align=center;format=9999-99-99;0;"),
        QStringLiteral("등록취소 사유;field=REMARKS;width=240"),
    });
    rgrGrid->setFooterVisible(true);

    // TEMP_MANAGE_NO skips the first two characters of RSV_NO, reads the next eight as a number so
    // leading zeros drop, and appends the management number: "00001234" there with MANAGE_NO 1
    // gives "1234-1". NIGHTS is the difference in days between the two dates.
    qryQuery.setSql(QStringLiteral(
        "SELECT  TO_CHAR(TO_NUMBER(SUBSTR(RSV_NO, 3, 8))) || '-' || MANAGE_NO AS TEMP_MANAGE_NO,"
        "        UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
        "        TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
        "        CHECKOUT_DATE, TASK_REASON AS REMARKS"
        " FROM    DA010MH"
        " WHERE   TASK_DATE    = :ATASK_DATE"
        " AND     UPJANG_CODE  = :AUPJANG_CODE"
        " AND     RECHECKIN_YN = 'N'"
        " ORDER BY ROOM_NO, RSV_NO, MANAGE_NO"));

    connect(medTaskDate, &QLineEdit::textChanged, this, [this] { medTaskDateChange(); });
    medTaskDate->setValue(GetTaskDate());
    // Fills the weekday label for the opening date as well; later edits update it through the
    // connection above.
    medTaskDateChange();
}

TfrmDAH080::~TfrmDAH080() = default;

void TfrmDAH080::medTaskDateChange()
{
    wlbTaskDate->setText(GetDayOfWeekText(medTaskDate->value().trimmed(), true));
}

void TfrmDAH080::bbtSearchClick()
{
    // The trimmed date is written back, so the field shows what is searched; empty and invalid
    // dates are refused at the field.
    const QString date = medTaskDate->value().trimmed();
    medTaskDate->setValue(date);
    if (date.isEmpty()) {
        RefuseField(medTaskDate, QStringLiteral("영업일자을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    if (!IsValidDate8(date)) {
        RefuseField(medTaskDate, QStringLiteral("영업일자이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    // The parameters are bound before the base search, which runs the query.
    qryQuery.bind(u"ATASK_DATE", date);
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    TfrmDZP001::bbtSearchClick();
}

// Only the confirm button restores: a double click or Enter on a row does nothing.
void TfrmDAH080::rgrGridDblClick() {}

void TfrmDAH080::rgrGridKeyPress(QChar &key)
{
    if (key == u'\r')
        key = QChar(); // nor does it reach the confirm button
}

void TfrmDAH080::bbtOKClick()
{
    TfrmDZP001::bbtOKClick();
    // The keys come from the current row before the question and the password, and the write uses
    // them as they were read here.
    const QString upjang = cdsQuery.fieldByName(u"UPJANG_CODE").asString();
    const QString rsvNo = cdsQuery.fieldByName(u"RSV_NO").asString();
    const QString manageNo = cdsQuery.fieldByName(u"MANAGE_NO").asString();

    SaveOptions steps;
    steps.owner = this;
    // a re-check-in is a write like any other: not while the night audit runs
    steps.nightAuditDate = GetTaskDate();
    steps.checks = [] { return AskDialog(QStringLiteral("선택된 항목을 재입실시키시겠습니까.?")); };
    steps.confirm = SaveOptions::Confirm::OperatorPassword;
    steps.passwordProgram = programId();
    steps.checkRights = true;
    steps.showStatus = [this](const QString &text) { ShowStatusMessage(text); };
    const bool committed = RunSave(steps, [&](const WriteAuthor &author) {
        StoredProc &proc = frmZZD000->prcProc;
        proc.setProcName(QStringLiteral("PR_DAH080_01"));
        proc.clearParams();
        // The procedure gets the session's business date, not the date in the search field.
        proc.bind(u"ATASK_DATE", GetTaskDate());
        proc.bind(u"AUPJANG_CODE", upjang);
        proc.bind(u"ARSV_NO", rsvNo);
        proc.bind(u"AMANAGE_NO", manageNo);
        proc.execChecked(author);
    });
    // the link servers learn of the room again; their answers change nothing
    if (committed && IsCommServerUp(1))
        IsCommServerUp(2);
    IsCommServerUp(2);
    // A write that did not commit sends the focus back to the grid and ends the OK with EAbort.
    if (!committed) {
        rgrGrid->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
}

bool ShowReCheckIn(QWidget *owner)
{
    // True only when the OK handling got through, that is, after a committed write.
    TfrmDAH080 popup(owner);
    return RunModal(popup) == QDialog::Accepted;
}
