#include "Admin.h"

#include "DXI030.h"
#include "DXI999.h"

#include "app/base/ScreenRegistry.h"

void registerAdminScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DXI030"), [] { return new TfrmDXI030; });
    registry.add(QStringLiteral("DXI999"), [] { return new TfrmDXI999; });
}
