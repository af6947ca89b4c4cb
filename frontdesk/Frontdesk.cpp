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
    registry.add<TfrmDAI010>(QStringLiteral("DAI010"));
    registry.add<TfrmDAI050>(QStringLiteral("DAI050"));
    registry.add<TfrmDAI060>(QStringLiteral("DAI060"));
    registry.add<TfrmDAI020>(QStringLiteral("DAI020"));
    registry.add<TfrmDAI030>(QStringLiteral("DAI030"));
    registry.add<TfrmDAI040>(QStringLiteral("DAI040"));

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
                                               const QString &checkOut, const QString &telNo,
                                               const QString &carNo, const QString &empName) {
        return PrintParkingPermit(rsvText, checkIn, checkOut, empName, carNo, telNo);
    };

    // The registration card's layout, for the report viewer.
    RegisterGuestCardReport();

    // The guest panel of the common library opens the front desk's remark popups.
    TfrmDZH030::SetRemarkEditors({[](QWidget *owner, const QString &rsvNo) {
                                      TfrmDAH110 popup(owner, rsvNo);
                                      RunModal(popup);
                                  },
                                  [](QWidget *owner, const QString &rsvNo, const QString &manageNo) {
                                      TfrmDAH111 popup(owner, rsvNo, manageNo);
                                      RunModal(popup);
                                  }});
}
