#pragma once

#include "app/forms/CriteriaPanel.h"

#include <functional>

class CodeField;
class QToolButton;
class TwEdit;
class TwLabel;

// The search row of the screens that work on one stay in house: the room or banquet
// number as a criterion of the shared criteria panel. Its caption ("lblRoomNo"), the
// number's edit "edtRoomNo" (digits, ten at most), its picker "sbtSearchRoomNo" (also F1)
// and the guest's name "wlbGuestName". Leaving the edit shows the guest of the stay in
// the room typed (of any business place when `anyPlace`); a room not in house is refused
// by the screen's own search, with its own text. `pick` chooses among the stays in house
// (false: nothing chosen); a choice is searched at once when `searchOnPick`. A screen
// whose edit is named otherwise ("edtSRoomNo") names its picker and guest label after it
// ("sbtSearchSRoomNo", "wlbSGuestName").
using RoomPick = std::function<bool(QString &roomNo, QString &guestName)>;
Criterion RoomCriterion(const QString &caption, RoomPick pick, bool anyPlace = false,
                        const QString &name = QStringLiteral("edtRoomNo"));

// The controls of the room criterion `name` on `panel`, from its code field (a panel
// without that criterion is a fault of the screen: EAppError).
struct RoomCriteria
{
    TCriteriaPanel *panel = nullptr;
    CodeField *field = nullptr;
    TwEdit *edit = nullptr;
    QToolButton *button = nullptr;
    TwLabel *guest = nullptr;
};
RoomCriteria RoomCriteriaOf(TCriteriaPanel *panel, const QString &name = QStringLiteral("edtRoomNo"));

// A criteria panel of `room` for a screen that builds its search row itself; with
// `search`, a room chosen in the picker is searched at once.
RoomCriteria BuildRoomCriteria(QWidget *screen, const Criterion &room, std::function<void()> search = {});
