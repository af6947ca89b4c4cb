#pragma once

#include "app/forms/ZZH010.h"

#include <QScopedPointer>

class TRealGrid;
class TStatusBar;
class TwLabel;

namespace Ui {
class TfrmDAH050;
}

// "메인객실변경": the in-house rooms of a room's related-room group, the current main room
// first; ticking another and OK (after the operator's password) makes it the main room.
class TfrmDAH050 : public TfrmZZH010
{
    Q_OBJECT

public:
    TfrmDAH050(QWidget *owner, const QString &roomNo);
    ~TfrmDAH050() override;

    // Valid after OK.
    QString GetNewMainRoomNo() const { return m_newMainRoomNo; }

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    TRealGrid *rgrGrid = nullptr;
    TStatusBar *stbMessage = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;
    void rgrGridClick();

private:
    QScopedPointer<Ui::TfrmDAH050> m_ui;
    QString m_newMainRoomNo;
    bool m_activated = false;
};

// Shows TfrmDAH050 for the room; true on OK, with the new main room's number.
bool ShowChangeMainRoom(const QString &roomNo, QString &newMainRoomNo);
