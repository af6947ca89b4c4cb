/*
 * Registers every administration screen with the program factory under its program id, so a screen
 * can be created from that id. The fixed screens go in first, one class for each id. Then each
 * report-server window gets a TfrmDESViewer under the window's own program id, with a reference to
 * its description. Last come the administration reports.
 */
#include "Admin.h"

#include "DXI010.h"
#include "DXI020.h"
#include "DXI030.h"
#include "DXI070.h"
#include "DXI080.h"
#include "DXI090.h"
#include "DXI100.h"
#include "DXI710.h"
#include "DXI999.h"
#include "STI020.h"
#include "DXI200.h"
#include "DXI400.h"

#include "app/base/ScreenRegistry.h"

void registerAdminScreens(ScreenRegistry &registry)
{
    registry.add<TfrmDXI010>(QStringLiteral("DXI010"));
    registry.add<TfrmDXI020>(QStringLiteral("DXI020"));
    registry.add<TfrmDXI030>(QStringLiteral("DXI030"));
    registry.add<TfrmDXI070>(QStringLiteral("DXI070"));
    registry.add<TfrmDXI080>(QStringLiteral("DXI080"));
    registry.add<TfrmDXI090>(QStringLiteral("DXI090"));
    registry.add<TfrmDXI100>(QStringLiteral("DXI100"));
    registry.add<TfrmDXI400>(QStringLiteral("DXI400"));
    registry.add<TfrmDXI700>(QStringLiteral("DXI700"));
    registry.add<TfrmDXI710>(QStringLiteral("DXI710"));
    registry.add<TfrmDXI999>(QStringLiteral("DXI999"));
    registry.add<TfrmSTI020>(QStringLiteral("STI020"));
    registry.add<TfrmSTI030>(QStringLiteral("STI030"));
    // the report-server windows and the layouts of their reports
    for (const ServerReportWindow &w : AdminReportWindows())
        registry.add<TfrmDESViewer>(QString::fromLatin1(w.programId), std::cref(w));
    RegisterAdminReports();
}
