/*
 * Wraps lookups into code sources for the room-stock screens. It then turns those sources into
 * criterion sources that read the place from the criteria panel each time they are used. It also
 * has two small helpers: the room type of a room, and the date the stock matrix starts from.
 */
#include "HkStock.h"

#include "GoodsKit.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/forms/DateEdit.h"
#include "common/MasterLookup.h"
#include "common/StayLookup.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>

namespace HkStock {

CodeSource placeSource()
{
    // Places, staff and items are shared with the uniform and laundry screens through GoodsKit.
    return GoodsKit::Places();
}

CodeSource fixtureSource(std::function<QString()> upjang, std::function<QString()> kind)
{
    return GoodsKit::Items(std::move(upjang), std::move(kind));
}

CodeSource maidSource(std::function<QString()> upjang)
{
    return {[upjang](const QString &c, bool) { return GetMaidName(upjang(), c); },
            [upjang](QString &c, QString &n, bool) { return PickMaid(upjang(), c, n); }};
}

CodeSource roomSource(std::function<QString()> upjang, std::function<QString()> taskDate,
                      const QString &status)
{
    return {[upjang](const QString &c, bool) { return RoomTypeOf(upjang(), c); },
            [upjang, taskDate, status](QString &c, QString &n, bool) {
                QString view, stat = status, clean, excl, room;
                // The typed code's first two characters go to the picker as the building and its
                // third as the floor. `stat` starts as `status`, a copy, so the captured status is
                // not changed by the pick.
                if (!PickRoomByStatus(taskDate(), c.left(2), c.mid(2, 1), n, view, stat, clean, excl, room,
                                      upjang()))
                    return false;
                // The picked room replaces the typed code; the name is whatever the picker
                // returned.
                c = room;
                return true;
            }};
}

Criterion::Source FixturesOfKind(std::function<QString()> kind)
{
    return [kind = std::move(kind)](const TCriteriaPanel &panel) {
        // The place callable captures the panel by reference, so the source it builds must not
        // outlive that panel.
        return fixtureSource([&panel] { return panel.place(); }, kind);
    };
}

Criterion::Source MaidsOfPlace()
{
    return [](const TCriteriaPanel &panel) { return maidSource([&panel] { return panel.place(); }); };
}

Criterion::Source RoomsOfPlace()
{
    return [](const TCriteriaPanel &panel) {
        return roomSource([&panel] { return panel.place(); }, [&panel] { return panel.taskDate(); });
    };
}

QString RoomTypeOf(const QString &upjang, const QString &room)
{
    QString type, view, stat, clean, excl;
    // An empty room returns empty without any lookup, and so does a room the lookup cannot find.
    if (room.isEmpty() || !GetRoomInfo(room, type, view, stat, clean, excl, upjang))
        return {};
    return type;
}

QString MatrixStart(const QString &taskDate)
{
    QDate d = QDate::fromString(taskDate, QStringLiteral("yyyyMMdd"));
    // A date that doesn't parse as yyyyMMdd gives an empty start.
    if (!d.isValid())
        return {};
    // A date on the 10th steps back a month and yields the 16th of the month before, and from
    // January that is December of the prior year. A date on the 20th keeps its month and yields
    // that month's 16th.
    if (d.day() < 16)
        d = d.addMonths(-1);
    return d.toString(QStringLiteral("yyyyMM")) + QStringLiteral("16");
}

} // namespace HkStock
