#include "NightAudit.h"

#include "DEI010.h"
#include "DEI020.h"

#include "app/base/ScreenRegistry.h"

void registerNightAuditScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DEI010"), [] { return new TfrmDEI010; });
    registry.add(QStringLiteral("DEI020"), [] { return new TfrmDEI020; });
}
