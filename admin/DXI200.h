#pragma once

#include "common/ServerReports.h"

// The administration's report-server windows, and our layouts of their reports.
const QList<ServerReportWindow> &AdminReportWindows();
void RegisterAdminReports();
