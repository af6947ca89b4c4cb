#include "RoomCriteria.h"

#include "StayLookup.h"

#include "app/base/Helpers.h"
#include "app/forms/CodeField.h"
#include "platform/WControls.h"

#include <QToolButton>

namespace {

// "wlbGuestName", or for "edtSRoomNo" "wlbSGuestName"
QString guestLabel(const QString &name)
{
    return QStringLiteral("wlb") + name.mid(3).chopped(6) + QStringLiteral("GuestName");
}

} // namespace

Criterion RoomCriterion(const QString &caption, RoomPick pick, bool anyPlace, const QString &name)
{
    CodeSource stays{
        .name = [anyPlace](const QString &typed, bool) {
            const QString roomNo = ZeroPad5(typed);
            QString upjang, rsvNo, manageNo, guestName;
            if (anyPlace)
                FindInHouseStayAnyUpjang(roomNo, upjang, rsvNo, manageNo, guestName);
            else
                FindInHouseStay(roomNo, rsvNo, manageNo, guestName);
            return guestName;
        },
        .pick = [pick = std::move(pick)](QString &roomNo, QString &guestName, bool) { return pick(roomNo, guestName); },
    };
    return CodeCriterion(caption, name, std::move(stays))
        .NameLabel(guestLabel(name))
        .MaxLength(10)
        .Width(160)
        .UnknownSearched()
        .NotPrinted();
}

RoomCriteria RoomCriteriaOf(TCriteriaPanel *panel, const QString &name)
{
    RoomCriteria r;
    r.panel = panel;
    r.field = panel->codeField(name);
    r.edit = panel->control<TwEdit>(name);
    r.button = panel->control<QToolButton>(QStringLiteral("sbtSearch") + name.mid(3));
    r.guest = panel->control<TwLabel>(guestLabel(name));
    Q_ASSERT(r.field && r.edit && r.button && r.guest);
    r.guest->setBorderStyle(TwLabel::Single);
    return r;
}

RoomCriteria BuildRoomCriteria(QWidget *screen, const Criterion &room, std::function<void()> search)
{
    auto *panel = new TCriteriaPanel({search ? room.SearchOnPick() : room}, screen);
    panel->setHost({.screen = screen});
    panel->OnSearch = std::move(search);
    return RoomCriteriaOf(panel, room.name);
}
