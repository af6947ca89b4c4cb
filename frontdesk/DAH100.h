/*
 * Declares the form that works on one reservation of a business place in one of three modes:
 * change it, split rooms off into a new reservation, or cancel it. The left panel shows the
 * reservation as the search read it, and that reading is kept in m_ori. The right panel holds the
 * edits for a change or split, each with a search button for its code. The cancel panel takes the
 * booker's name, telephone and remarks. m_changed collects the edited widgets that track is told
 * about, and m_newRsvNo holds the number that a committed split produces.
 */
#pragma once

#include "app/forms/DZP000.h"

#include <QSet>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;
class TwNumLabel;

// "예약 변경 / 예약 취소": changes a reservation, splits rooms off into a new one, or
// cancels it. Closes with OK only after the action was committed.
class TfrmDAH100 : public TfrmDZP000
{
    Q_OBJECT

public:
    // upjangCode and rsvNo pick the reservation that the form works on.
    TfrmDAH100(QWidget *owner, const QString &upjangCode, const QString &rsvNo);

    // The mode that is current when OK commits decides which action is run; callers read it with
    // mode().
    enum class Mode { Change, Split, Cancel };
    Mode mode() const { return m_mode; }
    // the split-off reservation's full number after a committed split
    QString newRsvNo() const { return m_newRsvNo; }

    // There is one button and one hot-key action for each of the three modes.
    TwEdit *edtRsvNo = nullptr;
    QToolButton *sbtChangeRsv = nullptr;
    QToolButton *sbtNewRsv = nullptr;
    QToolButton *sbtCancelRsv = nullptr;
    QAction *popHotKeyChangeRsv = nullptr;
    QAction *popHotKeyNewRsv = nullptr;
    QAction *popHotKeyCancelRsv = nullptr;

    // These are read-only copies of the original values; the Ori labels pair each code with its
    // name.
    QGroupBox *panLeft = nullptr;
    TwLabel *wlbOriRoomType = nullptr, *wlbOriRoomTypeName = nullptr;
    TwLabel *wlbOriRoomView = nullptr, *wlbOriRoomViewName = nullptr;
    TwLabel *wlbOriExclusiveCode = nullptr, *wlbOriExclusiveCodeName = nullptr;
    TwLabel *wlbOriMemberNo = nullptr, *wlbOriMemberName = nullptr;
    TwLabel *wlbOriGuestType = nullptr, *wlbOriGuestTypeName = nullptr;
    TwLabel *wlbOriCheckInDate = nullptr, *wlbOriCheckOutDate = nullptr;
    TwNumLabel *nlbOriNights = nullptr, *nlbOriRoomCnt = nullptr, *nlbOriCheckInRoomCnt = nullptr;

    // These are the editable counterparts of the left panel, each code edit with its search button
    // and name label.
    QGroupBox *panRight = nullptr;
    TwEdit *edtRoomType = nullptr, *edtRoomView = nullptr, *edtExclusiveCode = nullptr;
    TwEdit *edtMemberNo = nullptr, *edtGuestType = nullptr;
    QToolButton *sbtSearchRoomType = nullptr, *sbtSearchRoomView = nullptr, *sbtSearchExclusiveCode = nullptr;
    QToolButton *sbtSearchMemberNo = nullptr, *sbtSearchGuestType = nullptr;
    TwLabel *wlbRoomType = nullptr, *wlbRoomView = nullptr, *wlbExclusiveCode = nullptr;
    TwLabel *wlbMemberName = nullptr, *wlbGuestType = nullptr;
    TwMaskEdit *medCheckInDate = nullptr, *medCheckOutDate = nullptr;
    TwNumEdit *nedNights = nullptr, *nedRoomCnt = nullptr;

    // This panel takes the booker details and remarks that a cancellation sends.
    QGroupBox *panCancelRsvInfo = nullptr;
    TwEdit *edtAcceptName = nullptr, *edtAcceptTelNo = nullptr;
    QPlainTextEdit *mmoRemarks = nullptr;
    QLabel *lblInfo = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    void bbtCloseClick() override;
    void edtEnter(QWidget *sender) override;
    void edtExit(QWidget *sender) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    void setMode(Mode mode);
    void sbtNewRsvClick(Mode mode);
    void fieldExit(QWidget *sender);
    void track(QWidget *field, bool differs);
    bool CheckInput();
    bool CheckCancelInfo();
    int assignedRooms() const;
    bool hasGondolaBooking() const;

    QString m_upjang;
    QString m_taskDate;
    Mode m_mode = Mode::Change;
    // A QSet holds each widget at most once, however often it is reported.
    QSet<QWidget *> m_changed;
    QWidget *m_lastField = nullptr;
    QString m_newRsvNo;
    // This stays false until a search has read the reservation into m_ori.
    bool m_searched = false;
    // the reservation as read by the search
    struct Original
    {
        // Dates are held as text, just as the search read them, and are compared against the right
        // panel's edits.
        QString roomType, roomView, memberNo, guestType, checkinDate, checkoutDate;
        int nights = 0, roomCnt = 0, checkinRoomCnt = 0;
    } m_ori;
};

// Shows TfrmDAH100 for the reservation (short or full number) of the business place;
// true when a change, split or cancellation was committed.
bool OpenChangeCancelRsv(const QString &upjangCode, const QString &rsvNo);
