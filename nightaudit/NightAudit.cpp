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
    registry.add(QStringLiteral("DES050"), [] { return new TfrmDES050; });
    registry.add(QStringLiteral("DES051"), [] { return new TfrmDES051; });
    registry.add(QStringLiteral("DES060"), [] { return new TfrmDES060; });
    registry.add(QStringLiteral("DES070"), [] { return new TfrmDES070; });
    registry.add(QStringLiteral("DES080"), [] { return new TfrmDES080; });
    registry.add(QStringLiteral("DES081"), [] { return new TfrmDES080(true); });
    registry.add(QStringLiteral("DES090"), [] { return new TfrmDES090; });
    registry.add(QStringLiteral("DDS010"), [] { return new TfrmDDS010; });
    registry.add(QStringLiteral("DDS020"), [] { return new TfrmDDS020; });
    registry.add(QStringLiteral("DDS030"), [] { return new TfrmDDS030; });
    registry.add(QStringLiteral("DDS031"), [] { return new TfrmDDS031; });
    registry.add(QStringLiteral("DDS032"), [] { return new TfrmDDS032; });
    registry.add(QStringLiteral("DDS040"), [] { return new TfrmDDS040; });
    registry.add(QStringLiteral("DDS050"), [] { return new TfrmDDS050; });
    registry.add(QStringLiteral("DDS060"), [] { return new TfrmDDS060; });
    registry.add(QStringLiteral("DDS061"), [] { return new TfrmDDS061; });
    registry.add(QStringLiteral("DDS070"), [] { return new TfrmDDS070; });
    registry.add(QStringLiteral("DDS090"), [] { return new TfrmDDS090; });
    registry.add(QStringLiteral("DDS100"), [] { return new TfrmDDS100; });
    registry.add(QStringLiteral("DDS110"), [] { return new TfrmDDS110; });
    registry.add(QStringLiteral("DDS120"), [] { return new TfrmDDS120; });
    registry.add(QStringLiteral("DDS130"), [] { return new TfrmDDS130; });
    registry.add(QStringLiteral("DDS131"), [] { return new TfrmDDS131; });
    registry.add(QStringLiteral("DDS140"), [] { return new TfrmDDS140; });
    registry.add(QStringLiteral("DDS150"), [] { return new TfrmDDS150; });
    registry.add(QStringLiteral("DDS160"), [] { return new TfrmDDS160; });
    registry.add(QStringLiteral("DDS170"), [] { return new TfrmDDS170; });
    registry.add(QStringLiteral("DDS171"), [] { return new TfrmDDS171; });
    registry.add(QStringLiteral("DDS180"), [] { return new TfrmDDS180; });
    registry.add(QStringLiteral("DDS190"), [] { return new TfrmDDS190; });
}
