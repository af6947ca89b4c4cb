/*
 * Registers each housekeeping, uniform and laundry screen class in the shared registry under its
 * program code. Every class is named Tfrm followed by its code, which keeps the code and the class
 * in step. Adding a screen takes its header among the includes and one add line here.
 */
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
    registry.add<TfrmDGI010>(QStringLiteral("DGI010"));
    registry.add<TfrmDGI020>(QStringLiteral("DGI020"));
    registry.add<TfrmDGI030>(QStringLiteral("DGI030"));
    registry.add<TfrmDGI060>(QStringLiteral("DGI060"));
    registry.add<TfrmDHI010>(QStringLiteral("DHI010"));
    registry.add<TfrmDHI020>(QStringLiteral("DHI020"));
    registry.add<TfrmDHI030>(QStringLiteral("DHI030"));
    registry.add<TfrmDHS030>(QStringLiteral("DHS030"));
    registry.add<TfrmDHS040>(QStringLiteral("DHS040"));
    registry.add<TfrmDHS050>(QStringLiteral("DHS050"));
    registry.add<TfrmDXI040>(QStringLiteral("DXI040"));
    registry.add<TfrmDXI050>(QStringLiteral("DXI050"));
    registry.add<TfrmDXI060>(QStringLiteral("DXI060"));
    // uniforms and laundry
    registry.add<TfrmDII010>(QStringLiteral("DII010"));
    registry.add<TfrmDII020>(QStringLiteral("DII020"));
    registry.add<TfrmDII030>(QStringLiteral("DII030"));
    registry.add<TfrmDIS030>(QStringLiteral("DIS030"));
    registry.add<TfrmDIS040>(QStringLiteral("DIS040"));
    registry.add<TfrmDJI010>(QStringLiteral("DJI010"));
    registry.add<TfrmDJI020>(QStringLiteral("DJI020"));
    registry.add<TfrmDJS020>(QStringLiteral("DJS020"));
    registry.add<TfrmDJS030>(QStringLiteral("DJS030"));
    // The DG screens continue the same naming, one line per code. The DGI040 and DGI050 headers
    // are among the includes above.
    registry.add<TfrmDGI040>(QStringLiteral("DGI040"));
    registry.add<TfrmDGI050>(QStringLiteral("DGI050"));
    registry.add<TfrmDGS020>(QStringLiteral("DGS020"));
    registry.add<TfrmDGS030>(QStringLiteral("DGS030"));
    registry.add<TfrmDGS040>(QStringLiteral("DGS040"));
    registry.add<TfrmDGS050>(QStringLiteral("DGS050"));
    registry.add<TfrmDGS060>(QStringLiteral("DGS060"));
    registry.add<TfrmDGS200>(QStringLiteral("DGS200"));
    registry.add<TfrmDGS210>(QStringLiteral("DGS210"));
    registry.add<TfrmDGS220>(QStringLiteral("DGS220"));
}
