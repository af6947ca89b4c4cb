#pragma once

#include "common/ServerReports.h"

// The night audit's report-server windows, and their layouts registered with the viewer.
const QList<ServerReportWindow> &ServerReportWindows();
void RegisterNightAuditReports();
