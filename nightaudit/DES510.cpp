/*
 * Lists the night audit's report-server windows as one constant table. Each entry gives the window
 * code, its caption, the report file, four flags and, for some, which dates are sent as
 * parameters.
 */
#include "DES510.h"

namespace {

// The report files name their place and date; nothing of the window's own is sent.
const QList<ServerReportWindow> kWindows{
    {"DES510", "Room Segment(510)", "Room_Segement(Des510).mrd", true, true, true, true},
    {"DES520", "Room Segment(520)", "Room_Segement(Des520).mrd", true, true, true, false},
    {"DES530", "Sales Daily Report(Income)", "sales_daily_report_income.mrd", true, true, true, false},
    {"DES610", "Room Segment(610)", "Room_Segement(Des610).mrd", true, true, false, false},
    {"DES620", "Room Segment(620)", "Room_Segement(Des620).mrd", true, true, false, false},
    {"DES710", "VIP 현황", "VIP(Des710).mrd", false, true, false, false, ServerReportParams::TaskDate},
    {"DES810", "Day Travel", "DAY_TRAVEL(Des810).mrd", false, true, false, false,
     ServerReportParams::TaskDate},
    {"DES820", "3 Day Travel", "3DAY_TRAVEL(Des820).mrd", false, true, false, false,
     ServerReportParams::TaskDate},
    {"DES830", "Daily Rooms Report", "DailyRoomsReport(Des830).mrd", false, false, false, false,
     ServerReportParams::SaleAndTaskDate},
};

} // namespace

// Returns the same static list on every call, so all callers share one set of entries that lives
// as long as the program.
const QList<ServerReportWindow> &ServerReportWindows()
{
    return kWindows;
}
