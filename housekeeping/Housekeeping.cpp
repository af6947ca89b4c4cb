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
#include "DHI010.h"
#include "DHI020.h"
#include "DHI030.h"
#include "DHS030.h"
#include "DHS050.h"
#include "DXI040.h"
#include "DXI050.h"
#include "DXI060.h"
#include "GoodsInquiries.h"
#include "Laundry.h"
#include "Uniforms.h"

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
    // uniforms and laundry
    registry.add(QStringLiteral("DII010"), [] { return new TfrmDII010; });
    registry.add(QStringLiteral("DII020"), [] { return new TfrmDII020; });
    registry.add(QStringLiteral("DII030"), [] { return new TfrmDII030; });
    registry.add(QStringLiteral("DIS030"), [] { return new TfrmDIS030; });
    registry.add(QStringLiteral("DIS040"), [] { return new TfrmDIS040; });
    registry.add(QStringLiteral("DJI010"), [] { return new TfrmDJI010; });
    registry.add(QStringLiteral("DJI020"), [] { return new TfrmDJI020; });
    registry.add(QStringLiteral("DJS020"), [] { return new TfrmDJS020; });
    registry.add(QStringLiteral("DJS030"), [] { return new TfrmDJS030; });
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
