#include "Admin.h"

#include "app/base/ScreenRegistry.h"

void registerAdminScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
