/*
 * Registers the room-status and key-card screens with the screen registry, each under its code,
 * and fills four PopupOpeners hooks with this module's dialogs.
 */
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
    // Each code is passed as it stands; the registry gets no separate caption or menu text here.
    registry.add<TfrmDBS030>(QStringLiteral("DBS030"));
    registry.add<TfrmDBS031>(QStringLiteral("DBS031"));
    registry.add<TfrmDBS032>(QStringLiteral("DBS032"));
    registry.add<TfrmDBS050>(QStringLiteral("DBS050"));
    registry.add<TfrmDBS063>(QStringLiteral("DBS063"));
    registry.add<TfrmDBS250>(QStringLiteral("DBS250"));
    registry.add<TfrmDBS200>(QStringLiteral("DBS200"));
    registry.add<TfrmDBS210>(QStringLiteral("DBS210"));
    registry.add<TfrmDBS010>(QStringLiteral("DBS010"));
    registry.add<TfrmDBS020>(QStringLiteral("DBS020"));
    registry.add<TfrmDBS060>(QStringLiteral("DBS060"));
    registry.add<TfrmDBS061>(QStringLiteral("DBS061"));
    registry.add<TfrmDBS150>(QStringLiteral("DBS150"));
    registry.add<TfrmDBS151>(QStringLiteral("DBS151"));
    registry.add<TfrmDBS230>(QStringLiteral("DBS230"));
    registry.add<TfrmDBS160>(QStringLiteral("DBS160"));
    registry.add<TfrmDBS170>(QStringLiteral("DBS170"));
    registry.add<TfrmDBS130>(QStringLiteral("DBS130"));
    registry.add<TfrmDBS140>(QStringLiteral("DBS140"));
    registry.add<TfrmDBS141>(QStringLiteral("DBS141"));
    registry.add<TfrmDBS240>(QStringLiteral("DBS240"));
    registry.add<TfrmDBS241>(QStringLiteral("DBS241"));
    registry.add<TfrmDBS070>(QStringLiteral("DBS070"));
    registry.add<TfrmDBS080>(QStringLiteral("DBS080"));
    registry.add<TfrmDBS090>(QStringLiteral("DBS090"));
    registry.add<TfrmDBS100>(QStringLiteral("DBS100"));
    registry.add<TfrmDBS110>(QStringLiteral("DBS110"));
    registry.add<TfrmDBS120>(QStringLiteral("DBS120"));
    registry.add<TfrmDBS190>(QStringLiteral("DBS190"));
    registry.add<TfrmDBS220>(QStringLiteral("DBS220"));
    // the linked-reservation look-up of the key cards, also on its own menu entry
    registry.add<TfrmDBI041>(QStringLiteral("DBI041"));
    // The dispatcher hook takes a reservation number and the recount hook passes back the dialog's
    // result; the last two hooks are the functions themselves rather than lambdas.
    PopupOpeners().keyCardDispatcher = [](const QString &rsvNo) { ShowKeyCardDispatcher(rsvNo); };
    PopupOpeners().roomStatusRecount = [] { return ShowRoomStatusRecount(); };
    PopupOpeners().arrivalsByRoomType = ShowArrivalsByRoomType;
    PopupOpeners().dailyRoomRateInquiry = ShowDailyRoomRateInquiry;
}
