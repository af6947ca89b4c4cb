#include "HkMaster.h"

#include "app/base/LookupQuery.h"
#include "common/StayLookup.h"
#include "platform/RealGrid.h"

namespace HkMaster {

void newPriceRow(TRealGrid *grid, int row)
{
    const auto set = [&](QStringView field, const QString &value) {
        grid->setCells(grid->columnOfField(field), row, value);
    };
    for (QStringView amount : {u"SALE_AMT", u"NET_AMT", u"VAT_AMT", u"SVC_AMT"})
        set(amount, QStringLiteral("0"));
    set(u"PRIORITY", QStringLiteral("99"));
    set(u"USE_YN", QStringLiteral("Y"));
}

CodeSource Rooms(std::function<QString()> upjang, std::function<QString()> taskDate, const QString &status)
{
    return {[upjang](const QString &room, bool) {
                QString type, view, stat, clean, excl;
                return GetRoomInfo(room, type, view, stat, clean, excl, upjang()) ? room : QString();
            },
            [upjang, taskDate, status](QString &room, QString &name, bool) {
                const QString typed = room.trimmed();
                QString type, view, stat = status, clean, excl, chosen;
                if (!PickRoomByStatus(taskDate(), typed.left(2), typed.mid(2, 1), type, view, stat, clean, excl, chosen,
                                      upjang()))
                    return false;
                room = name = chosen;
                return true;
            }};
}

} // namespace HkMaster
