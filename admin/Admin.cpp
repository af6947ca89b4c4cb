#include "Admin.h"

#include "DXI200.h"

#include "app/base/ScreenRegistry.h"

void registerAdminScreens(ScreenRegistry &registry)
{
    // the report-server windows and the layouts of their reports
    for (const ServerReportWindow &w : AdminReportWindows())
        registry.add(QString::fromLatin1(w.programId), [&w] { return new TfrmDESViewer(w); });
    RegisterAdminReports();
}
