#include "Frontdesk.h"

#include "DAH010.h"
#include "DAI010.h"
#include "DAI020.h"
#include "DAI030.h"
#include "DAI040.h"
#include "DAH050.h"
#include "DAH070.h"
#include "DAH110.h"
#include "DAH111.h"
#include "DAH160.h"
#include "DAI050.h"
#include "DAI060.h"
#include "DAH100.h"
#include "DAP060.h"

#include "app/base/Modal.h"
#include "app/base/ScreenRegistry.h"
#include "common/ArrivalsPicker.h"
#include "common/DZH030.h"
#include "common/PopupWrappers.h"

void registerFrontdeskScreens(ScreenRegistry &registry)
{
    // The front desk's own screens; its popups are opened through their wrappers only.
    registry.add(QStringLiteral("DAI010"), [] { return new TfrmDAI010; });
    registry.add(QStringLiteral("DAI050"), [] { return new TfrmDAI050; });
    registry.add(QStringLiteral("DAI060"), [] { return new TfrmDAI060; });
    registry.add(QStringLiteral("DAI020"), [] { return new TfrmDAI020; });
    registry.add(QStringLiteral("DAI030"), [] { return new TfrmDAI030; });
    registry.add(QStringLiteral("DAI040"), [] { return new TfrmDAI040; });

    // The front desk's popups that the cashier and the night audit open.
    PopupOpeners().changeMainRoom = ShowChangeMainRoom;
    PopupOpeners().dailyRoomRates = ShowDailyRoomRates;
    PopupOpeners().relatedRooms = ShowRelatedRooms;
    // and those the room-status arrivals open
    PopupOpeners().changeCancelRsv = OpenChangeCancelRsv;
    InstallArrivalsPicker([](QWidget *owner, const QString &taskDate, const QString &word, QString &rsvNo) {
        return OpenArrivals(owner, taskDate, false, word, rsvNo);
    });
    PopupOpeners().temporaryParkingPermit = [](const QString &rsvText, const QString &checkIn,
                                               const QString &checkOut, const QString &telNo, const QString &carNo,
                                               const QString &empName) {
        return PrintParkingPermit(rsvText, checkIn, checkOut, empName, carNo, telNo);
    };

    // The registration card's layout, for the report viewer.
    RegisterGuestCardReport();

    // The guest panel of the common library opens the front desk's remark popups.
    TfrmDZH030::SetRemarkEditors(
        {[](QWidget *owner, const QString &rsvNo) {
             TfrmDAH110 popup(owner, rsvNo);
             RunModal(popup);
         },
         [](QWidget *owner, const QString &rsvNo, const QString &manageNo) {
             TfrmDAH111 popup(owner, rsvNo, manageNo);
             RunModal(popup);
         }});
}
