#include "NightAudit.h"

#include "DEI010.h"
#include "DEI020.h"
#include "DEI030.h"
#include "DEI110.h"
#include "DES040.h"
#include "DES510.h"

#include "app/base/ScreenRegistry.h"

void registerNightAuditScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DEI010"), [] { return new TfrmDEI010; });
    registry.add(QStringLiteral("DEI020"), [] { return new TfrmDEI020; });
    registry.add(QStringLiteral("DEI030"), [] { return new TfrmDEI030; });
    registry.add(QStringLiteral("DEI110"), [] { return new TfrmDEI110; });
    registry.add(QStringLiteral("DES040"), [] { return new TfrmDES040; });
    // the report-server windows and the layouts of their reports
    for (const ServerReportWindow &w : ServerReportWindows())
        registry.add(QString::fromLatin1(w.programId), [&w] { return new TfrmDESViewer(w); });
    RegisterNightAuditReports();
}
