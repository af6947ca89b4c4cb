/*
 * Puts the night audit's screens into the program's screen registry, each form class under the
 * program id it is registered by. Most ids have a class of their own. DES081 shares TfrmDES080's
 * class and is registered with an extra true argument. Every report-server window from
 * ServerReportWindows gets the one viewer class TfrmDESViewer, keyed by that window's programId
 * and handed a reference to its entry. RegisterNightAuditReports runs in the middle of the screen
 * registrations.
 */
#include "NightAudit.h"

#include "DDS010.h"
#include "DDS090.h"
#include "DEI010.h"
#include "DEI020.h"
#include "DEI030.h"
#include "DEI110.h"
#include "DES040.h"
#include "DES510.h"
#include "DES050.h"
#include "DES060.h"
#include "DES070.h"
#include "DES080.h"
#include "DES090.h"

#include "app/base/ScreenRegistry.h"

// Only adds to the registry it is given; nothing is read back from it here.
void registerNightAuditScreens(ScreenRegistry &registry)
{
    registry.add<TfrmDEI010>(QStringLiteral("DEI010"));
    registry.add<TfrmDEI020>(QStringLiteral("DEI020"));
    registry.add<TfrmDEI030>(QStringLiteral("DEI030"));
    registry.add<TfrmDEI110>(QStringLiteral("DEI110"));
    registry.add<TfrmDES040>(QStringLiteral("DES040"));
    // the report-server windows and the layouts of their reports
    for (const ServerReportWindow &w : ServerReportWindows())
        registry.add<TfrmDESViewer>(QString::fromLatin1(w.programId), std::cref(w));
    RegisterNightAuditReports();
    registry.add<TfrmDES050>(QStringLiteral("DES050"));
    registry.add<TfrmDES051>(QStringLiteral("DES051"));
    registry.add<TfrmDES060>(QStringLiteral("DES060"));
    registry.add<TfrmDES070>(QStringLiteral("DES070"));
    registry.add<TfrmDES080>(QStringLiteral("DES080"));
    // DES081 uses the same class as DES080. The trailing true goes to the registry with it, the
    // one registration here besides the report-server windows that carries an argument of its own.
    registry.add<TfrmDES080>(QStringLiteral("DES081"), true);
    registry.add<TfrmDES090>(QStringLiteral("DES090"));
    registry.add<TfrmDDS010>(QStringLiteral("DDS010"));
    registry.add<TfrmDDS020>(QStringLiteral("DDS020"));
    registry.add<TfrmDDS030>(QStringLiteral("DDS030"));
    registry.add<TfrmDDS031>(QStringLiteral("DDS031"));
    registry.add<TfrmDDS032>(QStringLiteral("DDS032"));
    registry.add<TfrmDDS040>(QStringLiteral("DDS040"));
    registry.add<TfrmDDS050>(QStringLiteral("DDS050"));
    registry.add<TfrmDDS060>(QStringLiteral("DDS060"));
    registry.add<TfrmDDS061>(QStringLiteral("DDS061"));
    registry.add<TfrmDDS070>(QStringLiteral("DDS070"));
    registry.add<TfrmDDS090>(QStringLiteral("DDS090"));
    registry.add<TfrmDDS100>(QStringLiteral("DDS100"));
    registry.add<TfrmDDS110>(QStringLiteral("DDS110"));
    registry.add<TfrmDDS120>(QStringLiteral("DDS120"));
    registry.add<TfrmDDS130>(QStringLiteral("DDS130"));
    registry.add<TfrmDDS131>(QStringLiteral("DDS131"));
    registry.add<TfrmDDS140>(QStringLiteral("DDS140"));
    registry.add<TfrmDDS150>(QStringLiteral("DDS150"));
    registry.add<TfrmDDS160>(QStringLiteral("DDS160"));
    registry.add<TfrmDDS170>(QStringLiteral("DDS170"));
    registry.add<TfrmDDS171>(QStringLiteral("DDS171"));
    registry.add<TfrmDDS180>(QStringLiteral("DDS180"));
    registry.add<TfrmDDS190>(QStringLiteral("DDS190"));
}
