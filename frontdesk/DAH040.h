#pragma once

#include "app/forms/DZP000.h"

#include <QScopedPointer>
#include <QStringList>

class QTabWidget;
class TRealGrid;
class TwCombo;
class TwLabel;
class QLabel;
class QToolButton;

namespace Ui {
class TfrmDAH040;
}

// "관련객실추가": the rooms of a reservation checked in together with the check-in
// screen's own room. The clerk moves vacant or assigned rooms to the right, names their
// guests and picks the main room; OK writes the rooms besides the main room into
// CIRoomList (nothing reaches the database here).
class TfrmDAH040 : public TfrmDZP000
{
    Q_OBJECT

public:
    TfrmDAH040(QWidget *owner, const QString &rsvRoomCnt, const QString &checkInRoomCnt,
               const QString &roomNo, const QString &rsvNo, const QString &mainRoomInHouse,
               const QString &guestName, const QString &roomType, const QString &roomView,
               const QString &exclusiveCode, const QString &checkinDate, const QString &checkoutDate);
    ~TfrmDAH040() override;

    // Valid after OK.
    QString GetMainRoomNo() const { return m_mainRoomNo; }
    QString GetMainGuestName() const { return m_mainGuestName; }

    TwLabel *wlbRsvNo = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwLabel *wlbRsvRoomCnt = nullptr;
    TwLabel *wlbCheckInCnt = nullptr;
    TwCombo *cboDong = nullptr;
    TwCombo *cboFloor = nullptr;
    TwCombo *cboRoomType = nullptr;
    TwCombo *cboRoomView = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    TRealGrid *rgrAvailable = nullptr;
    TRealGrid *rgrAssigned = nullptr;
    TRealGrid *rgrRelative = nullptr;
    TRealGrid *rgrCheckedInRoom = nullptr;
    QToolButton *sbtRemoveAll = nullptr;
    QToolButton *sbtRemoveOne = nullptr;
    QToolButton *sbtAddOne = nullptr;
    QToolButton *sbtAddAll = nullptr;
    QLabel *lblInfo = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;

private:
    void buildGrids();
    void wireActions();
    TRealGrid *activeLeftGrid() const;
    void queryAvailable();
    void queryAssigned();
    void queryCheckedIn();
    void cboDongChange();
    bool addCheck(TRealGrid *left, int row);
    bool addRoom(TRealGrid *left, int row);
    void removeRoom(int row);
    void updateButtons();
    void sbtAddOneClick();
    void sbtAddAllClick();
    void sbtRemoveOneClick();
    void sbtRemoveAllClick();
    void mmuLeftToggleClick();
    void mmuRightToggleClick();
    void rgrRelativeClick();

    struct Impl;
    QScopedPointer<Ui::TfrmDAH040> m_ui;
    QScopedPointer<Impl> d;
    QString m_mainRoomNo;
    QString m_mainGuestName;
};

// Shows TfrmDAH040 with the eleven values; true on OK with the main room and its guest.
// On cancel the main room is cleared (the guest keeps its value) and the result is false.
bool OpenAddRelatedRoom(const QString &rsvRoomCnt, const QString &checkInRoomCnt, const QString &roomNo,
                        const QString &rsvNo, const QString &mainRoomInHouse, const QString &guestName,
                        const QString &roomType, const QString &roomView, const QString &exclusiveCode,
                        const QString &checkinDate, const QString &checkoutDate, QString &mainRoomNo,
                        QString &mainGuestName);
