/*
 * Copies an in-house stay to another room. The caller names the source room, and the first
 * activation finds its stay and fills a new check-in that starts on the business date, with the
 * source's nights, check-out date, guest name and room type. The target room is checked when the
 * clerk leaves its field and again on OK: GetRoomInfo must find it, and it must have the source's
 * room type. OK then needs a guest name and the operator's password, and runs PR_DAI020_12 through
 * SavePopupChanges.
 */
#include "DAH090.h"

#include "app/base/AppStyle.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "common/CodeLookup.h"
#include "common/PopupSave.h"
#include "common/StayLookup.h"
#include "platform/Decimal.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DAH090.h"

#include <QEvent>
#include <QFocusEvent>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>

TfrmDAH090::TfrmDAH090(QWidget *owner) : TfrmDZP000(owner), m_ui(new Ui::TfrmDAH090)
{
    setObjectName(QStringLiteral("frmDAH090"));
    setWindowTitle(QStringLiteral("입실등록 복사"));
    resize(560, 260);
    m_ui->setupUi(panMain);
    PlaceOnSearchPanel(m_ui->panCriteria);
    wlbRoomNo = m_ui->wlbRoomNo;
    wlbSGuestName = m_ui->wlbSGuestName;
    wlbOriRoomType = m_ui->wlbOriRoomType;
    edtRoomNo = m_ui->edtRoomNo;
    sbtSearchRoomNo = m_ui->sbtSearchRoomNo;
    wlbRoomType = m_ui->wlbRoomType;
    wlbRoomTypeName = m_ui->wlbRoomTypeName;
    wlbRoomView = m_ui->wlbRoomView;
    wlbRoomViewName = m_ui->wlbRoomViewName;
    wlbCleanStat = m_ui->wlbCleanStat;
    wlbCleanStatName = m_ui->wlbCleanStatName;
    medCheckInDate = m_ui->medCheckInDate;
    nedNights = m_ui->nedNights;
    medCheckOutDate = m_ui->medCheckOutDate;
    edtGuestName = m_ui->edtGuestName;
    // the panel's criteria are the source room alone, given by the caller
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    bbtOK->setText(QStringLiteral("확인(F10)"));
    bindHandler(sbtSearchRoomNo, &QToolButton::clicked, &TfrmDAH090::sbtSearchRoomNoClick);
}

TfrmDAH090::~TfrmDAH090() = default;

void TfrmDAH090::SetSourceRoom(const QString &roomNo)
{
    // Must be set before the popup comes up, because its first activation searches by this room.
    wlbRoomNo->setText(roomNo);
}

void TfrmDAH090::FormCreate()
{
    TfrmDZP000::FormCreate();
    bbtAdd->hide();
    bbtDelete->hide();
    // the key filter of the input popups leaves the exit handling out: the target room
    // is checked when the clerk leaves it
    edtRoomNo->installEventFilter(this);
}

// The source stay is looked up when the popup first comes up; later activations follow
// its own dialogs and keep what the clerk typed.
bool TfrmDAH090::event(QEvent *e)
{
    // The base class handles the event first; the search then runs once, through runHandler.
    const bool result = TfrmDZP000::event(e);
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDAH090::bbtSearchClick()
{
    ShowMsg({});
    FormKit::requireUsable(bbtSearch);
    QString rsvNo, manageNo, guestName;
    // A room without an in-house stay is refused with an error and EAbort, and the new stay's
    // fields stay empty.
    if (!FindInHouseStay(wlbRoomNo->text(), rsvNo, manageNo, guestName)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        throw EAbort();
    }
    wlbSGuestName->setText(guestName);
    // The stay's keys and the business date are kept for OK's procedure call and for the room
    // picker.
    m_rsvNo = rsvNo;
    m_manageNo = manageNo;
    m_guestName = guestName;
    m_taskDate = GetTaskDate();

    LookupQuery q(QStringLiteral(
        "SELECT  GUEST_NAME, CHECKIN_DATE,"
        "        TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
        "        CHECKOUT_DATE, ROOM_TYPE"
        " FROM    DA010MS"
        " WHERE   UPJANG_CODE = :AUPJANG_CODE"
        " AND     RSV_NO      = :ARSV_NO"
        " AND     MANAGE_NO   = CAST(:AMANAGE_NO AS NUMERIC)"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo).open();
    // When the stay row is not found, the search stops here without running the base search, and
    // the new stay's fields stay as they were.
    if (q.text(u"GUEST_NAME").isEmpty())
        return;
    TfrmDZP000::bbtSearchClick();
    // The copy starts on the business date, while the nights and the check-out date are the source
    // stay's as stored.
    medCheckInDate->setValue(m_taskDate);
    nedNights->setValue(Decimal::fromString(q.text(u"NIGHTS")));
    medCheckOutDate->setValue(q.text(u"CHECKOUT_DATE"));
    edtGuestName->setText(q.text(u"GUEST_NAME"));
    // The source's room type is what CheckTargetRoom compares the target against and what the
    // picker starts from.
    wlbOriRoomType->setText(q.text(u"ROOM_TYPE"));
    edtRoomNo->setFocus(Qt::OtherFocusReason);
}

void TfrmDAH090::clearTargetRoom()
{
    edtRoomNo->clear();
    for (TwLabel *l :
         {wlbRoomType, wlbRoomTypeName, wlbRoomView, wlbRoomViewName, wlbCleanStat, wlbCleanStatName})
        l->clear();
}

void TfrmDAH090::showTargetRoom(const QString &type, const QString &view, const QString &clean)
{
    wlbRoomType->setText(type);
    // The room type and view names come from the code groups DA009 and DA004, and the clean
    // state's name from DA002.
    wlbRoomTypeName->setText(GetCodeName(QStringLiteral("DA009"), type, true));
    wlbRoomView->setText(view);
    wlbRoomViewName->setText(GetCodeName(QStringLiteral("DA004"), view, true));
    wlbCleanStat->setText(clean);
    wlbCleanStatName->setText(GetCodeName(QStringLiteral("DA002"), clean));
    // A clean state of "D" is shown in bold red, and any other state clears the style, so no
    // colour stays from a previous room.
    const QString style = clean == u"D" ? QStringLiteral("color: red; font-weight: bold;") : QString();
    wlbCleanStat->setStyleSheet(style);
    wlbCleanStatName->setStyleSheet(style);
}

bool TfrmDAH090::CheckTargetRoom()
{
    const QString roomNo = edtRoomNo->text().trimmed();
    if (roomNo.isEmpty()) {
        return RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
    }
    QString type, view, stat = QStringLiteral("V"), clean, exclusive;
    // A room that GetRoomInfo does not return is refused and the target is cleared.
    if (!GetRoomInfo(roomNo, type, view, stat, clean, exclusive, CurUpjangCode)) {
        ShowErrorDialog(QStringLiteral("가용객실이 아닙니다."));
        clearTargetRoom();
        return false;
    }
    showTargetRoom(type, view, clean);
    // A target of another room type is refused with a message naming the source's type, and the
    // target is cleared.
    if (type != wlbOriRoomType->text()) {
        ShowErrorDialog(QStringLiteral("객실유형이 일치하지 않습니다.\r\r원 객실의 객실유형은 '") +
                        wlbOriRoomType->text() + QStringLiteral("'입니다."));
        clearTargetRoom();
        edtRoomNo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Leaving a typed target room checks it; a failed check brings the clerk back to it.
// The check runs once the focus has moved, so its dialog and the way back come after the
// move instead of inside it; losing the focus to another window (a dialog, closing the
// popup) checks nothing.
bool TfrmDAH090::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == edtRoomNo && e->type() == QEvent::FocusOut) {
        // Focus lost to another window or to a popup is ignored; any other move schedules the
        // check.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // A zero-delay timer runs the check after the focus event has finished.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { runHandler([this] { edtRoomNoExit(); }); });
    }
    return TfrmDZP000::eventFilter(watched, e);
}

void TfrmDAH090::edtRoomNoExit()
{
    // Nothing is checked when the popup is hidden, in search mode, when the field has the focus
    // back, or when it is empty.
    if (!isVisible() || isSearchMode() || edtRoomNo->hasFocus() || edtRoomNo->text().trimmed().isEmpty())
        return;
    if (!CheckTargetRoom())
        edtRoomNo->setFocus(Qt::OtherFocusReason);
}

void TfrmDAH090::sbtSearchRoomNoClick()
{
    const QString typed = edtRoomNo->text();
    // The picker starts from the source's room type, and it is also given the first two characters
    // of the typed text and the third.
    QString type = wlbOriRoomType->text(), view, stat = QStringLiteral("V"), clean, exclusive, roomNo;
    if (PickRoomByStatus(m_taskDate, typed.left(2), typed.mid(2, 1), type, view, stat, clean, exclusive,
                         roomNo, CurUpjangCode)) {
        // A picked room is shown with its type, view and clean state, and the focus moves on to
        // the guest name; when nothing is picked, the target is cleared.
        edtRoomNo->setText(roomNo);
        showTargetRoom(type, view, clean);
        edtGuestName->setFocus(Qt::OtherFocusReason);
    } else {
        clearTargetRoom();
        edtRoomNo->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmDAH090::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // Both fields are trimmed in place, so the checks and the procedure see the same values.
    edtRoomNo->setText(edtRoomNo->text().trimmed());
    edtGuestName->setText(edtGuestName->text().trimmed());
    // The target is checked again here because the exit check can be skipped, for example when the
    // focus leaves for another window.
    if (!CheckTargetRoom()) {
        edtRoomNo->setFocus(Qt::OtherFocusReason);
        throw EAbort();
    }
    if (edtGuestName->text().isEmpty()) {
        RefuseField(edtGuestName, QStringLiteral("투숙객명을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    // The password is asked for only after every field check has passed.
    if (!ConfirmOperatorPassword(programId(), true))
        throw EAbort();
    ShowMsg({});
    const QString roomNo = edtRoomNo->text();
    // SavePopupChanges runs the single procedure call, and the completion message is shown after
    // it.
    SavePopupChanges(this, [&] {
        ExecPopupProc(QStringLiteral("PR_DAI020_12"), {{QStringLiteral("ATASK_DATE"), m_taskDate},
                                                       {QStringLiteral("AUPJANG_CODE"), CurUpjangCode},
                                                       {QStringLiteral("ARSV_NO"), m_rsvNo},
                                                       {QStringLiteral("AMANAGE_NO"), m_manageNo},
                                                       {QStringLiteral("AROOM_NO"), roomNo},
                                                       {QStringLiteral("AGUEST_NAME"), edtGuestName->text()},
                                                       {QStringLiteral("ADONG_GUBUN"), CurDongCode}});
    });
    ShowInfoDialog(roomNo + QStringLiteral("호로 입실등록복사가 완료되었습니다."));
}

bool ShowCheckInCopy(const QString &roomNo)
{
    TfrmDAH090 popup;
    // The source room is set before RunModal, because the first activation searches by it.
    popup.SetSourceRoom(roomNo);
    return RunModal(popup) == QDialog::Accepted;
}
