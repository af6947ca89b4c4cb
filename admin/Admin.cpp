#include "Admin.h"

#include "DXI030.h"

#include "app/base/ScreenRegistry.h"

void registerAdminScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DXI030"), [] { return new TfrmDXI030; });
}
