#pragma once

#include "ChargeRouting.h"

#include <QScopedPointer>

class TwEdit;
class TwLabel;

namespace Ui {
class TfrmDZP021;
}

// "일반객실 매출이체설정": which menus and business places of one room go to a receiving
// stay. With the room as its own receiver: the business places that may charge sales to
// the room.
class TfrmDZP021 : public TChargeRoutingPopup
{
    Q_OBJECT

public:
    TfrmDZP021(QWidget *owner, const QString &fromRoom, const QString &toRoom, const QString &empNo);
    ~TfrmDZP021() override;

    TwLabel *wlbFromRoom = nullptr;
    TwEdit *edtToRoom = nullptr;
    QPushButton *bbtCancel = nullptr;
    QAction *popHotkeyCancel = nullptr;

protected:
    void bbtSearchClick() override;
    void callProc(const QString &menuCode, bool upjangRow, RowStatus editStatus) override;
    bool hotelSelectable() const override;
    virtual void bbtCancelClick();

    bool event(QEvent *e) override;

private:
    bool sameRoom() const;

    QScopedPointer<Ui::TfrmDZP021> m_ui;
    SearchOnActivation m_activation;
    QString m_upjang, m_rsvNo, m_manageNo;
    // the list as searched (the server's fingerprint): a save over another
    // workstation's change is refused
    QString m_listKey;
    QString m_toUpjang, m_toRsvNo, m_toManageNo;
};

// Shows TfrmDZP021 for the pair of rooms; true when it closed with OK (after a save).
bool OpenRoomTransferSetup(const QString &fromRoom, const QString &toRoom, const QString &empNo);
