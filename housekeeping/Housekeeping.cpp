#include "Housekeeping.h"

#include "DGI010.h"
#include "DGI020.h"
#include "DGI030.h"
#include "DGI040.h"
#include "DGI050.h"
#include "DGS020.h"
#include "DGS200.h"
#include "DGS220.h"
#include "DGI060.h"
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
    registry.add(QStringLiteral("DXI040"), [] { return new TfrmDXI040; });
    registry.add(QStringLiteral("DXI050"), [] { return new TfrmDXI050; });
    registry.add(QStringLiteral("DXI060"), [] { return new TfrmDXI060; });
    registry.add(QStringLiteral("DGI040"), [] { return new TfrmDGI040; });
    registry.add(QStringLiteral("DGI050"), [] { return new TfrmDGI050; });
    registry.add(QStringLiteral("DGS020"), [] { return new TfrmDGS020; });
    registry.add(QStringLiteral("DGS030"), [] { return new TfrmDGS030; });
    registry.add(QStringLiteral("DGS040"), [] { return new TfrmDGS040; });
    registry.add(QStringLiteral("DGS050"), [] { return new TfrmDGS050; });
    registry.add(QStringLiteral("DGS060"), [] { return new TfrmDGS060; });
    registry.add(QStringLiteral("DGS200"), [] { return new TfrmDGS200; });
    registry.add(QStringLiteral("DGS210"), [] { return new TfrmDGS210; });
    registry.add(QStringLiteral("DGS220"), [] { return new TfrmDGS220; });
}
