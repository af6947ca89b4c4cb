#pragma once

#include <QString>

class QHBoxLayout;
class QToolButton;
class QWidget;
class TwEdit;
class TwLabel;

// The criteria row of the screens that work on one in-house room: the caption, the room
// field (room or banquet number, digits only), the picker button and the guest's name.
// The caller connects the button and puts `panel` on its search panel; `row` ends in a
// stretch, so what the caller adds after it sits at the right edge.
struct RoomCriteriaRow
{
    QWidget *panel = nullptr;
    QHBoxLayout *row = nullptr;
    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
};

RoomCriteriaRow BuildRoomCriteriaRow(const QString &caption, int guestWidth = 160);
