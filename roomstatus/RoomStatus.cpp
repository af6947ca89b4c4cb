#include "RoomStatus.h"

#include "DBH010.h"
#include "DBH030.h"
#include "DBH160.h"
#include "DBP042.h"
#include "DBS030.h"
#include "DBS050.h"
#include "DBS200.h"

#include "app/base/ScreenRegistry.h"

#include "common/PopupWrappers.h"

void registerRoomStatusScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DBS030"), [] { return new TfrmDBS030; });
    registry.add(QStringLiteral("DBS031"), [] { return new TfrmDBS031; });
    registry.add(QStringLiteral("DBS032"), [] { return new TfrmDBS032; });
    registry.add(QStringLiteral("DBS050"), [] { return new TfrmDBS050; });
    registry.add(QStringLiteral("DBS063"), [] { return new TfrmDBS063; });
    registry.add(QStringLiteral("DBS250"), [] { return new TfrmDBS250; });
    registry.add(QStringLiteral("DBS200"), [] { return new TfrmDBS200; });
    registry.add(QStringLiteral("DBS210"), [] { return new TfrmDBS210; });
    PopupOpeners().keyCardDispatcher = [](const QString &rsvNo) { ShowKeyCardDispatcher(rsvNo); };
    PopupOpeners().roomStatusRecount = [] { return ShowRoomStatusRecount(); };
    PopupOpeners().arrivalsByRoomType = ShowArrivalsByRoomType;
    PopupOpeners().dailyRoomRateInquiry = ShowDailyRoomRateInquiry;
}
