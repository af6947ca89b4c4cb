#pragma once

#include "ChargeRouting.h"

#include <QScopedPointer>

class QToolButton;
class TwLabel;

namespace Ui {
class TfrmDZP020;
}

// "Group Master/메인객실 매출이체설정": which room-outlet menus and which other business
// places the related rooms route to the in-house main room (or group master), and for
// the business places whether room charges only (ROOM) or all charges (ALL).
class TfrmDZP020 : public TChargeRoutingPopup
{
    Q_OBJECT

public:
    // An empty operator makes OK ask for the operator's password.
    TfrmDZP020(QWidget *owner, const QString &roomNo, const QString &empNo);
    ~TfrmDZP020() override;

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    QToolButton *sbtRoom = nullptr;
    QToolButton *sbtAll = nullptr;

protected:
    void bbtSearchClick() override;
    void callProc(const QString &menuCode, bool upjangRow, RowStatus editStatus) override;
    virtual void sbtModeClick();

    bool event(QEvent *e) override;

private:
    void showMode();

    QScopedPointer<Ui::TfrmDZP020> m_ui;
    SearchOnActivation m_activation;
    QString m_upjang, m_rsvNo, m_manageNo;
    // the list as searched (the server's fingerprint): a save over another
    // workstation's change is refused
    QString m_listKey;
};

// Shows TfrmDZP020 for the room; true when it closed with OK (after a save).
bool OpenMasterTransferSetup(const QString &roomNo, const QString &empNo);
