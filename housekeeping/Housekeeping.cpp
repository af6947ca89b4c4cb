#include "Housekeeping.h"

#include "DGI010.h"
#include "DGI020.h"
#include "DGI030.h"
#include "DGI060.h"
#include "DHI010.h"
#include "DHI020.h"
#include "DHI030.h"
#include "DHS030.h"
#include "DHS050.h"
#include "DXI040.h"
#include "DXI050.h"
#include "DXI060.h"

#include "app/base/ScreenRegistry.h"

void registerHousekeepingScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DGI010"), [] { return new TfrmDGI010; });
    registry.add(QStringLiteral("DGI020"), [] { return new TfrmDGI020; });
    registry.add(QStringLiteral("DGI030"), [] { return new TfrmDGI030; });
    registry.add(QStringLiteral("DGI060"), [] { return new TfrmDGI060; });
    registry.add(QStringLiteral("DHI010"), [] { return new TfrmDHI010; });
    registry.add(QStringLiteral("DHI020"), [] { return new TfrmDHI020; });
    registry.add(QStringLiteral("DHI030"), [] { return new TfrmDHI030; });
    registry.add(QStringLiteral("DHS030"), [] { return new TfrmDHS030; });
    registry.add(QStringLiteral("DHS040"), [] { return new TfrmDHS040; });
    registry.add(QStringLiteral("DHS050"), [] { return new TfrmDHS050; });
    registry.add(QStringLiteral("DXI040"), [] { return new TfrmDXI040; });
    registry.add(QStringLiteral("DXI050"), [] { return new TfrmDXI050; });
    registry.add(QStringLiteral("DXI060"), [] { return new TfrmDXI060; });
}
