/*
 * Issues room key cards through an external encoder: the dialog checks the room numbers, dates and
 * times entered, moves a same-day past time five minutes ahead, and passes the request to the
 * installed encoder, turning its outcome into a message. An empty message means success;
 * IssueButtonClick records the result in KeyCard() and sets the modal result. Double-clicking the
 * check-out date opens the linked-reservation picker and copies its check-out date in.
 * IssueVisionKeyCard fills the dialog from its arguments, runs it modally and hands the error text
 * back.
 */
#include "DBP041.h"

#include "DBI041.h"
#include "KeyCards.h"
#include "VisionEncoder.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "platform/Errors.h"
#include "ui_DBP041.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>

namespace {

QDate dateOf10(const QString &date)
{
    // Accepts only yyyy-mm-dd: exactly ten characters with dashes at positions 4 and 7, otherwise
    // an invalid date, so yyyymmdd is rejected.
    if (date.size() != 10 || date.at(4) != u'-' || date.at(7) != u'-')
        return {};
    return QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
}

QString visionErrorText(VisionOutcome outcome)
{
    switch (outcome) {
    // Encoded maps to the empty text, which callers read as success; every other outcome gives a
    // message.
    case VisionOutcome::Encoded:
        return {};
    case VisionOutcome::NotInstalled:
        return QStringLiteral("Vision 프로그램이 설치되지 않았습니다.");
    case VisionOutcome::CannotStart:
        return QStringLiteral("Vision 프로그램을 실행할 수 없습니다.");
    case VisionOutcome::StartUnconfirmed:
        return QStringLiteral("Vision 프로그램 실행을 확인할 수 없습니다.");
    case VisionOutcome::CheckInMissing:
        return QStringLiteral("체크인(Check-In) 화면을 띄울 수 없습니다.");
    case VisionOutcome::CheckInUncontrolled:
        return QStringLiteral("체크인(Check-In) 화면을 제어할 수 없습니다.");
    case VisionOutcome::EncodeError:
        return QStringLiteral("오류로 객실카드 발급을 하지 못했습니다.");
    case VisionOutcome::LoginMissing:
    case VisionOutcome::MenuMissing:
        // no card was encoded: the text in force when the sequence began, never success
        break;
    }
    return QStringLiteral("Vision 프로그램을 다시 실행 하십시오.");
}

} // namespace

bool IsTodayOrLaterDate(const QString &date, const QDate &today)
{
    // False for a malformed date as for a day before today.
    const QDate d = dateOf10(date);
    return d.isValid() && d >= today;
}

KeyMoment AdjustPastTime(const QString &date, const QString &time, const QDateTime &now)
{
    const QDate d = dateOf10(date);
    // An empty KeyMoment means the date or the HH:mm time is malformed; callers test its time for
    // emptiness.
    if (!d.isValid() || time.size() != 5 || time.at(2) != u':')
        return {};
    const QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!t.isValid())
        return {};
    // the moment is read to the minute: the minute that has begun is past, in its first
    // second as in its last
    if (d == now.date() && t <= QTime(now.time().hour(), now.time().minute())) {
        // Example: now 14:30:20 and time "14:30" gives 14:35. Near midnight the date moves too:
        // now 23:57 gives the next day at 00:02.
        const QDateTime soon = now.addSecs(5 * 60);
        return {soon.toString(QStringLiteral("yyyy-MM-dd")), soon.toString(QStringLiteral("HH:mm"))};
    }
    // Later days, and later minutes today, come back unchanged.
    return {date, time};
}

TfrmDBP041::TfrmDBP041(QWidget *owner) : TfrmZZH000(owner), m_ui(new Ui::TfrmDBP041)
{
    setObjectName(QStringLiteral("frmDBP041"));
    setWindowTitle(QStringLiteral("객실카드 발급"));
    bbtOK->hide();

    m_ui->setupUi(panMain);
    roomNo1Edit = m_ui->roomNo1Edit;
    roomNo2Edit = m_ui->roomNo2Edit;
    roomNo3Edit = m_ui->roomNo3Edit;
    roomNo4Edit = m_ui->roomNo4Edit;
    roomNo5Edit = m_ui->roomNo5Edit;
    checkInDateEdit = m_ui->checkInDateEdit;
    checkInTimeEdit = m_ui->checkInTimeEdit;
    checkOutDateEdit = m_ui->checkOutDateEdit;
    checkOutTimeEdit = m_ui->checkOutTimeEdit;
    countEdit = m_ui->countEdit;
    issueNewRadioButton = m_ui->issueNewRadioButton;
    issueAddRadioButton = m_ui->issueAddRadioButton;
    printcode = m_ui->printcode;
    // The filter catches double-clicks on the check-out date to open the linked-reservation
    // picker.
    checkOutDateEdit->installEventFilter(this);

    IssueButton = new QPushButton(QStringLiteral("발급"), panButtons);
    IssueButton->setObjectName(QStringLiteral("IssueButton"));
    buttonRow()->addWidget(IssueButton);
    bindHandler(IssueButton, &QPushButton::clicked, &TfrmDBP041::IssueButtonClick);
    bindHandler(issueAddRadioButton, &QRadioButton::clicked, &TfrmDBP041::issueAddRadioButtonClick);
    bindHandler(issueNewRadioButton, &QRadioButton::clicked, &TfrmDBP041::issueNewRadioButtonClick);
    resize(420, 230);
}

TfrmDBP041::~TfrmDBP041() = default;

bool TfrmDBP041::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == checkOutDateEdit && e->type() == QEvent::MouseButtonDblClick) {
        runHandler([this] { checkOutDateEditDblClick(); });
        // Consumed, so the edit itself never sees the double-click.
        return true;
    }
    return TfrmZZH000::eventFilter(watched, e);
}

void TfrmDBP041::issueAddRadioButtonClick()
{
    // The reissue reason list is shown only for a reissue.
    printcode->show();
    ShowInfo(QStringLiteral("재발급 사유를 선택 하십시오."));
    printcode->setFocus();
}

void TfrmDBP041::issueNewRadioButtonClick()
{
    printcode->hide();
}

void TfrmDBP041::checkOutDateEditDblClick()
{
    // a reservation chosen earlier never rides along: only this choice counts
    KeyCard().clearLinked();
    OpenLinkedReservationPicker();
    const QString date = KeyCard().KeyLinkedCheckOutDate;
    // Nothing is copied unless a reservation was picked and its date is eight characters,
    // yyyymmdd, which is rewritten as yyyy-mm-dd so dateOf10 accepts it.
    if (KeyCard().KeyLinkedRsvNo.isEmpty() || date.size() != 8)
        return;
    checkOutDateEdit->setText(date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.mid(6, 2));
}

void TfrmDBP041::IssueButtonClick()
{
    // Any non-empty text, from the input checks or the encoder, marks the issue failed.
    ErrorText = RunVisionEncode();
    TKeyCardIssue &key = KeyCard();
    if (!ErrorText.isEmpty()) {
        key.KeyIssueOk = 0;
        ModalResult = QDialog::Rejected;
        return;
    }
    key.KeyIssueOk = 1;
    // Reason and count are recorded only on success.
    key.KeyReissueReason = printcode->currentText();
    key.KeyCardCount = countEdit->text();
    ModalResult = QDialog::Accepted;
}

QString TfrmDBP041::RunVisionEncode()
{
    TVisionRequest request;
    request.loginCode = LoginCode;
    const QString room1 = roomNo1Edit->text().trimmed();
    // The first room is required, 3 to 5 characters; the other four may be blank, but a filled one
    // must meet the same length.
    if (room1.size() < 3 || room1.size() > 5)
        return QStringLiteral("객실번호를  정확히 입력 하십시오.");
    request.rooms << room1;
    for (QLineEdit *e : {roomNo2Edit, roomNo3Edit, roomNo4Edit, roomNo5Edit}) {
        const QString room = e->text().trimmed();
        if (room.isEmpty())
            continue;
        if (room.size() < 3 || room.size() > 5)
            return QStringLiteral("연결 객실번호를  정확히 입력 하십시오.");
        request.rooms << room;
    }
    request.checkInDate = checkInDateEdit->text();
    request.checkOutDate = checkOutDateEdit->text();
    // Dates are compared against the server's clock rather than the workstation's.
    const QDateTime now = GetServerNow();
    if (!IsTodayOrLaterDate(request.checkInDate, now.date()))
        return QStringLiteral("입실날짜를  정확히 입력 하십시오.");
    if (!IsTodayOrLaterDate(request.checkOutDate, now.date()))
        return QStringLiteral("퇴실날짜를  정확히 입력 하십시오.");
    // Both dates are checked before either time; the check-in moment, possibly moved ahead, is
    // written back into its edits so the clerk sees what was encoded.
    const KeyMoment checkIn = AdjustPastTime(request.checkInDate, checkInTimeEdit->text(), now);
    if (checkIn.time.isEmpty())
        return QStringLiteral("입실시간을  정확히 입력 하십시오.");
    request.checkInDate = checkIn.date;
    request.checkInTime = checkIn.time;
    checkInDateEdit->setText(checkIn.date);
    checkInTimeEdit->setText(checkIn.time);
    // The check-out moment goes only into the request.
    const KeyMoment checkOut = AdjustPastTime(request.checkOutDate, checkOutTimeEdit->text(), now);
    if (checkOut.time.isEmpty())
        return QStringLiteral("퇴실시간을  정확히 입력 하십시오.");
    request.checkOutDate = checkOut.date;
    request.checkOutTime = checkOut.time;
    request.cardCount = countEdit->text();
    request.newIssue = issueNewRadioButton->isChecked();

    const std::unique_ptr<TVisionEncoder> encoder = InstalledVisionEncoder();
    // With no installed encoder the not-installed message is returned and nothing is encoded.
    if (!encoder)
        return visionErrorText(VisionOutcome::NotInstalled);
    return visionErrorText(encoder->encode(request));
}

void IssueVisionKeyCard(QWidget *owner, const QString &loginCode, const QStringList &rooms,
                        const QString &checkInDate, const QString &checkInTime, const QString &checkOutDate,
                        const QString &checkOutTime, int cardCount, bool newIssue, QString &error)
{
    TfrmDBP041 dialog(owner);
    // The guard copies ErrorText into `error` whenever this function leaves, so the caller gets it
    // however the dialog was closed.
    const auto handBack = qScopeGuard([&] { error = dialog.ErrorText; });
    dialog.LoginCode = loginCode;
    QLineEdit *edits[] = {dialog.roomNo1Edit, dialog.roomNo2Edit, dialog.roomNo3Edit, dialog.roomNo4Edit,
                          dialog.roomNo5Edit};
    // At most five rooms are used; extra ones are ignored and missing ones leave their edits
    // blank.
    for (int i = 0; i < 5 && i < rooms.size(); ++i)
        edits[i]->setText(rooms[i]);
    dialog.checkInDateEdit->setText(checkInDate);
    dialog.checkInTimeEdit->setText(checkInTime);
    dialog.checkOutDateEdit->setText(checkOutDate);
    dialog.checkOutTimeEdit->setText(checkOutTime);
    dialog.countEdit->setValue(cardCount);
    // Both radio buttons and the reason list are set directly, since setChecked does not emit
    // clicked and so the click handlers don't run.
    dialog.issueNewRadioButton->setChecked(newIssue);
    dialog.issueAddRadioButton->setChecked(!newIssue);
    dialog.printcode->setVisible(!newIssue);
    RunModal(dialog);
}
