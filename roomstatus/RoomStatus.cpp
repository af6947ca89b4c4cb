#include "RoomStatus.h"

#include "DBH010.h"
#include "DBH030.h"
#include "DBH160.h"
#include "DBI041.h"
#include "DBP042.h"
#include "DBS030.h"
#include "DBS050.h"
#include "DBS200.h"
#include "GroupInquiries.h"
#include "StayChanges.h"
#include "StayInquiries.h"
#include "MemberInquiries.h"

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
    registry.add(QStringLiteral("DBS010"), [] { return new TfrmDBS010; });
    registry.add(QStringLiteral("DBS020"), [] { return new TfrmDBS020; });
    registry.add(QStringLiteral("DBS060"), [] { return new TfrmDBS060; });
    registry.add(QStringLiteral("DBS061"), [] { return new TfrmDBS061; });
    registry.add(QStringLiteral("DBS150"), [] { return new TfrmDBS150; });
    registry.add(QStringLiteral("DBS151"), [] { return new TfrmDBS151; });
    registry.add(QStringLiteral("DBS230"), [] { return new TfrmDBS230; });
    registry.add(QStringLiteral("DBS160"), [] { return new TfrmDBS160; });
    registry.add(QStringLiteral("DBS170"), [] { return new TfrmDBS170; });
    registry.add(QStringLiteral("DBS130"), [] { return new TfrmDBS130; });
    registry.add(QStringLiteral("DBS140"), [] { return new TfrmDBS140; });
    registry.add(QStringLiteral("DBS141"), [] { return new TfrmDBS141; });
    registry.add(QStringLiteral("DBS240"), [] { return new TfrmDBS240; });
    registry.add(QStringLiteral("DBS241"), [] { return new TfrmDBS241; });
    registry.add(QStringLiteral("DBS070"), [] { return new TfrmDBS070; });
    registry.add(QStringLiteral("DBS080"), [] { return new TfrmDBS080; });
    registry.add(QStringLiteral("DBS090"), [] { return new TfrmDBS090; });
    registry.add(QStringLiteral("DBS100"), [] { return new TfrmDBS100; });
    registry.add(QStringLiteral("DBS110"), [] { return new TfrmDBS110; });
    registry.add(QStringLiteral("DBS120"), [] { return new TfrmDBS120; });
    registry.add(QStringLiteral("DBS190"), [] { return new TfrmDBS190; });
    registry.add(QStringLiteral("DBS220"), [] { return new TfrmDBS220; });
    // the linked-reservation look-up of the key cards, also on its own menu entry
    registry.add(QStringLiteral("DBI041"), [] { return new TfrmDBI041; });
    PopupOpeners().keyCardDispatcher = [](const QString &rsvNo) { ShowKeyCardDispatcher(rsvNo); };
    PopupOpeners().roomStatusRecount = [] { return ShowRoomStatusRecount(); };
    PopupOpeners().arrivalsByRoomType = ShowArrivalsByRoomType;
    PopupOpeners().dailyRoomRateInquiry = ShowDailyRoomRateInquiry;
}
