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
    registry.add(QStringLiteral("DXI010"), [] { return new TfrmDXI010; });
    registry.add(QStringLiteral("DXI020"), [] { return new TfrmDXI020; });
    registry.add(QStringLiteral("DXI030"), [] { return new TfrmDXI030; });
    registry.add(QStringLiteral("DXI070"), [] { return new TfrmDXI070; });
    registry.add(QStringLiteral("DXI080"), [] { return new TfrmDXI080; });
    registry.add(QStringLiteral("DXI090"), [] { return new TfrmDXI090; });
    registry.add(QStringLiteral("DXI100"), [] { return new TfrmDXI100; });
    registry.add(QStringLiteral("DXI400"), [] { return new TfrmDXI400; });
    registry.add(QStringLiteral("DXI700"), [] { return new TfrmDXI700; });
    registry.add(QStringLiteral("DXI710"), [] { return new TfrmDXI710; });
    registry.add(QStringLiteral("DXI999"), [] { return new TfrmDXI999; });
    registry.add(QStringLiteral("STI020"), [] { return new TfrmSTI020; });
    registry.add(QStringLiteral("STI030"), [] { return new TfrmSTI030; });
    // the report-server windows and the layouts of their reports
    for (const ServerReportWindow &w : AdminReportWindows())
        registry.add(QString::fromLatin1(w.programId), [&w] { return new TfrmDESViewer(w); });
    RegisterAdminReports();
}
