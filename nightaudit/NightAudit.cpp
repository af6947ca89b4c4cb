#include "NightAudit.h"

#include "DEI010.h"
#include "DEI020.h"
#include "DEI030.h"
#include "DEI110.h"
#include "DES040.h"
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
    registry.add(QStringLiteral("DES050"), [] { return new TfrmDES050; });
    registry.add(QStringLiteral("DES051"), [] { return new TfrmDES051; });
    registry.add(QStringLiteral("DES060"), [] { return new TfrmDES060; });
    registry.add(QStringLiteral("DES070"), [] { return new TfrmDES070; });
    registry.add(QStringLiteral("DES080"), [] { return new TfrmDES080; });
    registry.add(QStringLiteral("DES081"), [] { return new TfrmDES080(true); });
    registry.add(QStringLiteral("DES090"), [] { return new TfrmDES090; });
}
