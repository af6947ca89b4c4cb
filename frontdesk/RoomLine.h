#pragma once

#include "app/forms/PickerButton.h"

class QToolButton;
class QWidget;
class TwEdit;
class TwLabel;

// The search line of a screen over one in-house stay: "* 객실/연회번호", the room's edit
// (digits), its picker and the guest's name. The picker is wired by WirePicker, run as a
// user action: `pick` chooses the room, `chosen` follows a choice; the focus goes back
// to the edit when `refocus`. The screen puts `line` on its search panel.
struct RoomLine
{
    QWidget *line = nullptr;
    TwEdit *edit = nullptr;
    QToolButton *button = nullptr;
    TwLabel *guest = nullptr;
};

RoomLine BuildRoomLine(PickerButton::Pick pick, std::function<void()> chosen = {}, bool refocus = true);
