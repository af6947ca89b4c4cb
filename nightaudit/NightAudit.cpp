#include "NightAudit.h"

#include "app/base/ScreenRegistry.h"

void registerNightAuditScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
