#include "NightAudit.h"

#include "DEI010.h"

#include "app/base/ScreenRegistry.h"

void registerNightAuditScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DEI010"), [] { return new TfrmDEI010; });
}
