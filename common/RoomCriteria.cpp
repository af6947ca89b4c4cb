/*
 * Builds the room-number criterion of a criteria panel and fetches its controls back from the
 * panel. RoomCriterion wraps two in-house stay lookups and the caller's picker into a CodeSource.
 * It hands that source to the shared code-criterion builder. RoomCriteriaOf reads the edit, picker
 * button and guest label out of the resulting code field, and BuildRoomCriteria creates a panel
 * with the criterion and does both steps.
 */
#include "RoomCriteria.h"

#include "StayLookup.h"

#include "app/base/FieldNames.h"
#include "app/base/Helpers.h"
#include "app/forms/CodeField.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QToolButton>

namespace {

// "wlbGuestName", or for "edtSRoomNo" "wlbSGuestName"
QString guestLabel(const QString &name)
{
    // The last six characters of the edit's stem are dropped and "GuestName" is appended, so any
    // prefix before them (the "S" of "edtSRoomNo") carries over into the guest label's name.
    return FieldNames::labelOfStem(FieldNames::stem(name).chopped(6) + QStringLiteral("GuestName"));
}

} // namespace

Criterion RoomCriterion(const QString &caption, RoomPick pick, bool anyPlace, const QString &name)
{
    CodeSource stays{
        .name =
            [anyPlace](const QString &typed, bool) {
                // The stay is looked up by the padded number, not by the text as typed.
                const QString roomNo = ZeroPad5(typed);
                QString upjang, rsvNo, manageNo, guestName;
                // With anyPlace the lookup also fills the business place; only the guest name is
                // returned either way, and the other out values are discarded.
                if (anyPlace)
                    FindInHouseStayAnyUpjang(roomNo, upjang, rsvNo, manageNo, guestName);
                else
                    FindInHouseStay(roomNo, rsvNo, manageNo, guestName);
                return guestName;
            },
        .pick = [pick = std::move(pick)](QString &roomNo, QString &guestName,
                                         bool) { return pick(roomNo, guestName); },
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
    // the criterion's code field holds its edit, picker and guest label: nothing is
    // found by a control's name
    RoomCriteria r;
    r.panel = panel;
    r.field = panel->codeField(name);
    // With no such field every pointer stays null, so the check below throws.
    if (r.field) {
        r.edit = qobject_cast<TwEdit *>(r.field->edit());
        r.button = qobject_cast<QToolButton *>(r.field->button());
        r.guest = qobject_cast<TwLabel *>(r.field->nameLabel());
    }
    // qobject_cast yields null for a control of another type, so a wrong control type fails here
    // just as a missing one does.
    if (!r.edit || !r.button || !r.guest)
        throw EAppError(QStringLiteral("조회조건 %1의 컨트롤이 없습니다.").arg(name));
    r.guest->setBorderStyle(TwLabel::Single);
    return r;
}

RoomCriteria BuildRoomCriteria(QWidget *screen, const Criterion &room, std::function<void()> search)
{
    // With a search callback the criterion is replaced by its search-on-pick variant; without one
    // it is used as given.
    auto *panel = new TCriteriaPanel({search ? room.SearchOnPick() : room}, screen);
    panel->setHost({.screen = screen});
    panel->OnSearch = std::move(search);
    // The controls are found again by the criterion's own name, so this matches whatever name
    // RoomCriterion was given.
    return RoomCriteriaOf(panel, room.name);
}
