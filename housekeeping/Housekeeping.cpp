#include "Housekeeping.h"

#include "app/base/ScreenRegistry.h"

void registerHousekeepingScreens(ScreenRegistry &registry)
{
    (void)registry;
}
