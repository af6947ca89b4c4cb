#include "DBP041.h"

#include "DBI041.h"
#include "KeyCards.h"
#include "VisionEncoder.h"

#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "platform/Errors.h"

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
    if (date.size() != 10 || date.at(4) != u'-' || date.at(7) != u'-')
        return {};
    return QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
}

QString visionErrorText(VisionOutcome outcome)
{
    switch (outcome) {
    case VisionOutcome::Encoded: return {};
    case VisionOutcome::NotInstalled: return QStringLiteral("Vision 프로그램이 설치되지 않았습니다.");
    case VisionOutcome::CannotStart: return QStringLiteral("Vision 프로그램을 실행할 수 없습니다.");
    case VisionOutcome::StartUnconfirmed: return QStringLiteral("Vision 프로그램 실행을 확인할 수 없습니다.");
    case VisionOutcome::CheckInMissing: return QStringLiteral("체크인(Check-In) 화면을 띄울 수 없습니다.");
    case VisionOutcome::CheckInUncontrolled: return QStringLiteral("체크인(Check-In) 화면을 제어할 수 없습니다.");
    case VisionOutcome::EncodeError: return QStringLiteral("오류로 객실카드 발급을 하지 못했습니다.");
    case VisionOutcome::LoginMissing:
    case VisionOutcome::MenuMissing:
        // no card was encoded: the text in force when the sequence began, never success
        break;
    }
    return QStringLiteral("Vision 프로그램을 다시 실행 하십시오.");
}

QLineEdit *visionEdit(QWidget *parent, const QString &name, bool readOnly, const QString &mask = {})
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    if (!mask.isEmpty())
        e->setInputMask(mask);
    return e;
}

} // namespace

bool IsTodayOrLaterDate(const QString &date, const QDate &today)
{
    const QDate d = dateOf10(date);
    return d.isValid() && d >= today;
}

QString AdjustPastTime(const QString &date, const QString &time, const QDateTime &now)
{
    const QDate d = dateOf10(date);
    if (!d.isValid() || time.size() != 5 || time.at(2) != u':')
        return {};
    const QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!t.isValid())
        return {};
    if (d == now.date() && QDateTime(d, t) < now)
        return now.addSecs(5 * 60).toString(QStringLiteral("HH:mm"));
    return time;
}

TfrmDBP041::TfrmDBP041(QWidget *owner) : TfrmZZH000(owner)
{
    setObjectName(QStringLiteral("frmDBP041"));
    setWindowTitle(QStringLiteral("객실카드 발급"));
    bbtOK->hide();

    roomNo1Edit = visionEdit(panMain, QStringLiteral("roomNo1Edit"), true);
    auto *rooms = new QHBoxLayout;
    rooms->addWidget(roomNo1Edit);
    QLineEdit **more[] = {&roomNo2Edit, &roomNo3Edit, &roomNo4Edit, &roomNo5Edit};
    for (int i = 0; i < 4; ++i) {
        *more[i] = visionEdit(panMain, QStringLiteral("roomNo%1Edit").arg(i + 2), true);
        (*more[i])->hide();
        rooms->addWidget(*more[i]);
    }
    const QString dateMask = QStringLiteral("0000-90-90;_");
    const QString timeMask = QStringLiteral("90:00;_");
    checkInDateEdit = visionEdit(panMain, QStringLiteral("checkInDateEdit"), true, dateMask);
    checkInTimeEdit = visionEdit(panMain, QStringLiteral("checkInTimeEdit"), true, timeMask);
    checkOutDateEdit = visionEdit(panMain, QStringLiteral("checkOutDateEdit"), true, dateMask);
    checkOutDateEdit->setToolTip(QStringLiteral("더블클릭: 연결사용 예약번호"));
    checkOutDateEdit->installEventFilter(this);
    checkOutTimeEdit = visionEdit(panMain, QStringLiteral("checkOutTimeEdit"), false, timeMask);
    checkOutTimeEdit->setText(QStringLiteral("13:00"));
    auto *in = new QHBoxLayout;
    in->addWidget(checkInDateEdit);
    in->addWidget(checkInTimeEdit);
    auto *out = new QHBoxLayout;
    out->addWidget(checkOutDateEdit);
    out->addWidget(checkOutTimeEdit);

    countEdit = new QSpinBox(panMain);
    countEdit->setObjectName(QStringLiteral("countEdit"));
    countEdit->setRange(1, 10);
    countEdit->setValue(1);

    issueNewRadioButton = new QRadioButton(QStringLiteral("신규 발급"), panMain);
    issueNewRadioButton->setObjectName(QStringLiteral("issueNewRadioButton"));
    issueNewRadioButton->setChecked(true);
    issueAddRadioButton = new QRadioButton(QStringLiteral("추가 발급"), panMain);
    issueAddRadioButton->setObjectName(QStringLiteral("issueAddRadioButton"));
    printcode = new QComboBox(panMain);
    printcode->setObjectName(QStringLiteral("printcode"));
    printcode->addItems({QStringLiteral("추가요청"), QStringLiteral("분실"), QStringLiteral("파손")});
    printcode->hide();
    auto *kind = new QHBoxLayout;
    kind->addWidget(issueNewRadioButton);
    kind->addWidget(issueAddRadioButton);
    kind->addWidget(printcode);
    kind->addStretch();

    auto *form = new QFormLayout(panMain);
    form->addRow(QStringLiteral("객실번호"), rooms);
    form->addRow(QStringLiteral("입실일시"), in);
    form->addRow(QStringLiteral("퇴실일시"), out);
    form->addRow(QStringLiteral("발급매수"), countEdit);
    form->addRow(QString(), kind);

    IssueButton = new QPushButton(QStringLiteral("발급"), panButtons);
    IssueButton->setObjectName(QStringLiteral("IssueButton"));
    buttonRow()->addWidget(IssueButton);
    bindHandler(IssueButton, &QPushButton::clicked, &TfrmDBP041::IssueButtonClick);
    bindHandler(issueAddRadioButton, &QRadioButton::clicked, &TfrmDBP041::issueAddRadioButtonClick);
    bindHandler(issueNewRadioButton, &QRadioButton::clicked, &TfrmDBP041::issueNewRadioButtonClick);
    resize(420, 230);
}

bool TfrmDBP041::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == checkOutDateEdit && e->type() == QEvent::MouseButtonDblClick) {
        runHandler([this] { checkOutDateEditDblClick(); });
        return true;
    }
    return TfrmZZH000::eventFilter(watched, e);
}

void TfrmDBP041::issueAddRadioButtonClick()
{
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
    if (KeyCard().KeyLinkedRsvNo.isEmpty() || date.size() != 8)
        return;
    checkOutDateEdit->setText(date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.mid(6, 2));
}

void TfrmDBP041::IssueButtonClick()
{
    ErrorText = RunVisionEncode();
    TKeyCardIssue &key = KeyCard();
    if (!ErrorText.isEmpty()) {
        key.KeyIssueOk = 0;
        ModalResult = QDialog::Rejected;
        return;
    }
    key.KeyIssueOk = 1;
    key.KeyReissueReason = printcode->currentText();
    key.KeyCardCount = countEdit->text();
    ModalResult = QDialog::Accepted;
}

QString TfrmDBP041::RunVisionEncode()
{
    TVisionRequest request;
    request.loginCode = LoginCode;
    const QString room1 = roomNo1Edit->text().trimmed();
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
    if (!IsTodayOrLaterDate(request.checkInDate))
        return QStringLiteral("입실날짜를  정확히 입력 하십시오.");
    if (!IsTodayOrLaterDate(request.checkOutDate))
        return QStringLiteral("퇴실날짜를  정확히 입력 하십시오.");
    request.checkInTime = AdjustPastTime(request.checkInDate, checkInTimeEdit->text());
    if (request.checkInTime.isEmpty())
        return QStringLiteral("입실시간을  정확히 입력 하십시오.");
    checkInTimeEdit->setText(request.checkInTime);
    request.checkOutTime = AdjustPastTime(request.checkOutDate, checkOutTimeEdit->text());
    if (request.checkOutTime.isEmpty())
        return QStringLiteral("퇴실시간을  정확히 입력 하십시오.");
    request.cardCount = countEdit->text();
    request.newIssue = issueNewRadioButton->isChecked();

    const std::unique_ptr<TVisionEncoder> encoder = InstalledVisionEncoder();
    if (!encoder)
        return visionErrorText(VisionOutcome::NotInstalled);
    return visionErrorText(encoder->encode(request));
}

void IssueVisionKeyCard(QWidget *owner, const QString &loginCode, const QStringList &rooms,
                        const QString &checkInDate, const QString &checkInTime, const QString &checkOutDate,
                        const QString &checkOutTime, int cardCount, bool newIssue, QString &error)
{
    TfrmDBP041 dialog(owner);
    const auto handBack = qScopeGuard([&] { error = dialog.ErrorText; });
    dialog.LoginCode = loginCode;
    QLineEdit *edits[] = {dialog.roomNo1Edit, dialog.roomNo2Edit, dialog.roomNo3Edit, dialog.roomNo4Edit,
                          dialog.roomNo5Edit};
    for (int i = 0; i < 5 && i < rooms.size(); ++i)
        edits[i]->setText(rooms[i]);
    dialog.checkInDateEdit->setText(checkInDate);
    dialog.checkInTimeEdit->setText(checkInTime);
    dialog.checkOutDateEdit->setText(checkOutDate);
    dialog.checkOutTimeEdit->setText(checkOutTime);
    dialog.countEdit->setValue(cardCount);
    dialog.issueNewRadioButton->setChecked(newIssue);
    dialog.issueAddRadioButton->setChecked(!newIssue);
    dialog.printcode->setVisible(!newIssue);
    RunModal(dialog);
}
