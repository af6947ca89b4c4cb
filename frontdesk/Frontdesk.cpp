#include "Frontdesk.h"

#include "app/base/ScreenRegistry.h"

void registerFrontdeskScreens(ScreenRegistry &registry)
{
    // The front desk's own screens register here as they come; its popups are opened
    // through their wrappers only.
    Q_UNUSED(registry);
}
