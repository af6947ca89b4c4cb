#include "HkMaster.h"

#include "app/base/LookupQuery.h"
#include "app/forms/DZI020.h"
#include "common/StayLookup.h"
#include "platform/RealGrid.h"

namespace HkMaster {

void newPriceRow(TfrmDZI020 &page, QWidget *first)
{
    const int r = page.rgrGrid->row();
    if (r < 0 || page.rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    for (QStringView amount : {u"SALE_AMT", u"NET_AMT", u"VAT_AMT", u"SVC_AMT"})
        page.SetCell(amount, QStringLiteral("0"), r);
    page.SetCell(u"PRIORITY", QStringLiteral("99"), r);
    page.SetCell(u"USE_YN", QStringLiteral("Y"), r);
    page.rgrGridRowChange();
    first->setFocus();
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
