// The inquiries over the history of a resort (History.h: 2,000 rooms, one year and three):
// every room-status inquiry that reads the history searched through its screen into the
// grid, goal under 1 s at the median on three years, and the night audit's start check,
// which reads the day's departures among the stays. Each search's statement, as the screen
// bound it, touches at most 1.2 times as many pages on three years as on one (the growth
// goal). After the runs each prints the plan of its statement on three years, to show it
// takes an index.
#include "BenchSupport.h"
#include "TestDb.h"
#include "History.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZS010.h"
#include "nightaudit/DEI010.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/DBS050.h"
#include "roomstatus/GroupInquiries.h"
#include "roomstatus/MemberInquiries.h"
#include "roomstatus/StayChanges.h"
#include "roomstatus/StayInquiries.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

QString g_task;
PGconn *g_admin = nullptr;
// a raw session of the client's role on the history's database: the pages a statement touches
PGconn *g_client = nullptr;
int g_years = 0;

struct Case
{
    const char *name;
    std::function<TfrmDZS010 *()> make;
    // the dates and criteria of the search (the business date's defaults when empty)
    std::function<void(TfrmDZS010 &)> prepare;
};

struct Result
{
    std::vector<double> runs;
    int rows = 0;
    QString plan;
    history::Reads pages;
};
// by history (one year, three) and search
std::map<int, std::map<std::string, Result>> g_results;

// A plan's lines indented under its result.
QString indented(const QStringList &plan)
{
    QString out;
    for (const QString &line : plan)
        out += QStringLiteral("    ") + line + u'\n';
    return out;
}

void RunCase(benchmark::State &state, const Case &c)
{
    std::unique_ptr<TfrmDZS010> screen(c.make());
    ShowScreen(*screen);
    if (c.prepare)
        c.prepare(*screen);
    Result &r = g_results[g_years][c.name];
    TimedRuns(state, r.runs, [&] { screen->popHotkeySearch->trigger(); });
    // a long list's time is its first page's; its rows are the whole list's
    screen->cdsQuery.fetchAll();
    r.rows = screen->rgrGrid->rowCount();
    if (r.rows == 0)
        state.SkipWithError("the search found no row");
    r.plan = indented(ExplainBound(g_admin, "EXPLAIN (COSTS OFF)", screen->qryQuery));
    r.pages = history::StatementReads(g_client, screen->qryQuery);
}

// The start mark's checks up to the password it asks for (refused here): the departures'
// balances among a year of checked-out stays.
void StartCheck(benchmark::State &state)
{
    TfrmDEI010 screen;
    screen.show();
    QCoreApplication::processEvents();
    Result &r = g_results[g_years]["DEI010/start check"];
    TimedRuns(state, r.runs, [&] { screen.popHotNAStart->trigger(); });
    r.rows = screen.rgrBalace->rowCount();
    r.plan = indented(
        ExplainLines(g_admin, QStringLiteral("EXPLAIN (COSTS OFF) SELECT A.RSV_NO FROM DA010MS A"
                                             " WHERE A.UPJANG_CODE = '1009' AND A.CHECKOUT_DATE = '%1'"
                                             " AND A.OUT_YN = 'Y'")
                                  .arg(g_task)
                                  .toUtf8()));
}

QString day(int n)
{
    return AddDays(g_task, n);
}

void dates(TfrmDZS010 &s, int from, int to)
{
    s.medDateFrom->setValue(day(from));
    s.medDateTo->setValue(day(to));
}

// A criterion's text on an inquiry of the family.
void typed(TfrmDZS010 &s, const char *edit, const QString &text)
{
    static_cast<TInquiryPage &>(s).Control<TwEdit>(QString::fromLatin1(edit))->setText(text);
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all{
        {"DBS050/room status, all rooms", [] { return new TfrmDBS050; }, {}},
        {"DBS070/room changes, a month", [] { return new TfrmDBS070; },
         [](TfrmDZS010 &s) { dates(s, -30, 0); }},
        {"DBS080/rate changes, a month", [] { return new TfrmDBS080; },
         [](TfrmDZS010 &s) { dates(s, -30, 0); }},
        {"DBS090/check-out changes, a month", [] { return new TfrmDBS090; },
         [](TfrmDZS010 &s) { dates(s, -30, 0); }},
        {"DBS100/long stays, a month", [] { return new TfrmDBS100; },
         [](TfrmDZS010 &s) {
             dates(s, -30, 0);
             s.findChild<TwEdit *>(QStringLiteral("edtNights"))->setText(QStringLiteral("5"));
         }},
        {"DBS110/foreign guests, a week", [] { return new TfrmDBS110; },
         [](TfrmDZS010 &s) { dates(s, -7, 0); }},
        {"DBS110/foreign guests, the year", [] { return new TfrmDBS110; },
         [](TfrmDZS010 &s) { dates(s, -365, 0); }},
        {"DBS120/no-tax stays, a month", [] { return new TfrmDBS120; },
         [](TfrmDZS010 &s) { dates(s, -30, 0); }},
        {"DBS190/rates ahead, in house", [] { return new TfrmDBS190; }, {}},
        {"DBS220/no-shows, a month", [] { return new TfrmDBS220; }, [](TfrmDZS010 &s) { dates(s, -30, -1); }},
        {"DBS010/arrivals, a week ahead, every place", [] { return new TfrmDBS010; },
         [](TfrmDZS010 &s) {
             dates(s, 0, 7);
             s.findChild<TwCombo *>(QStringLiteral("cboUpjang"))->setCurrentIndex(0);
         }},
        {"DBS020/past stays by departure date, the period", [] { return new TfrmDBS020; },
         [](TfrmDZS010 &s) {
             dates(s, -30, 0);
             s.findChild<TwCombo *>(QStringLiteral("cboSearchKey"))
                 ->setCurrentText(QStringLiteral("퇴실일자"));
             s.findChild<TwEdit *>(QStringLiteral("cboSearchKeyWord"))->setText(day(-3));
         }},
        {"DBS060/stays, the business date", [] { return new TfrmDBS060; },
         [](TfrmDZS010 &s) { dates(s, 0, 0); }},
        {"DBS060/stays, a week", [] { return new TfrmDBS060; }, [](TfrmDZS010 &s) { dates(s, -7, 0); }},
        {"DBS060/stays, a month", [] { return new TfrmDBS060; }, [](TfrmDZS010 &s) { dates(s, -30, 0); }},
        {"DBS061/VIP stays, a month", [] { return new TfrmDBS061; }, [](TfrmDZS010 &s) { dates(s, -30, 0); }},
        {"DBS150/guests in house", [] { return new TfrmDBS150; }, {}},
        {"DBS151/rooms in house", [] { return new TfrmDBS151; }, {}},
        {"DBS130/an event, the year", [] { return new TfrmDBS130; },
         [](TfrmDZS010 &s) {
             dates(s, -365, 0);
             typed(s, "edtEventNo", QStringLiteral("5119000250"));
         }},
        {"DBS140/an event's rooms", [] { return new TfrmDBS140; },
         [](TfrmDZS010 &s) { typed(s, "edtEventNo", QStringLiteral("5119000250")); }},
        {"DBS141/a fortnight, all rooms", [] { return new TfrmDBS141; },
         [](TfrmDZS010 &s) { dates(s, 0, 0); }},
        {"DBS240/group arrivals, two weeks", [] { return new TfrmDBS240; },
         [](TfrmDZS010 &s) { dates(s, -100, -86); }},
        {"DBS241/group arrivals (English), two weeks", [] { return new TfrmDBS241; },
         [](TfrmDZS010 &s) { dates(s, -100, -86); }},
        {"DBS160/a membership, the year", [] { return new TfrmDBS160; },
         [](TfrmDZS010 &s) {
             dates(s, -365, 0);
             typed(s, "edtMemberNo", QStringLiteral("0800000015"));
         }},
        // a guest's name as the clerk types it: a name many guests bear, and a surname alone
        {"DBS170/a guest's name, a month", [] { return new TfrmDBS170; },
         [](TfrmDZS010 &s) {
             dates(s, -30, 0);
             typed(s, "edtGuestName", QStringLiteral("김민준"));
         }},
        {"DBS170/a surname, a month", [] { return new TfrmDBS170; },
         [](TfrmDZS010 &s) {
             dates(s, -30, 0);
             typed(s, "edtGuestName", QStringLiteral("박"));
         }},
        {"DBS170/a reservation, the year", [] { return new TfrmDBS170; },
         [](TfrmDZS010 &s) {
             dates(s, -365, 0);
             // the reservation of a stay that arrived a hundred days ago
             // (a stay's own number: "99" and the eight digits the clerk types)
             typed(s, "edtRsvNo",
                   RawValue(g_admin, QStringLiteral("SELECT RIGHT(MIN(RSV_NO), 8) FROM DA010MS"
                                                    " WHERE UPJANG_CODE = '1009' AND RSV_NO LIKE '99%%'"
                                                    " AND CHECKIN_DATE = '%1'")
                                         .arg(day(-100))
                                         .replace(QStringLiteral("%%"), QStringLiteral("%"))));
         }},
        {"DBS170/a room, a month", [] { return new TfrmDBS170; },
         [](TfrmDZS010 &s) {
             dates(s, -30, 0);
             typed(s, "edtRoomNo", QStringLiteral("70101"));
         }},
        {"DBS230/a representative's members, the year", [] { return new TfrmDBS230; },
         [](TfrmDZS010 &s) {
             dates(s, -365, 0);
             typed(s, "edtMemberNo", QStringLiteral("5129000003"));
         }},
    };
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    return history::RunHistoryProgram(
        argc, argv, "bench_history", {1, 3},
        [](int years, TestSession &session, PGconn *admin, double built) {
            g_task = GetTaskDate();
            g_admin = admin;
            g_years = years;
            g_client = RawClientSession(session.service());
            printf("History/%d year(s) of a 2,000-room resort: %s (built in %.0f s)\n", years,
                   qPrintable(history::Shape(admin)), built);

            for (const Case &c : cases())
                benchmark::RegisterBenchmark(
                    (std::string(c.name) + (years == 1 ? " (one year)" : "")).c_str(),
                    [&c](benchmark::State &st) { RunCase(st, c); })
                    ->Iterations(years == 1 ? 3 : 7)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("DEI010/start check", StartCheck)
                ->Iterations(7)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            RunBenchmarks();
            PQfinish(g_client);
            if (years != 3)
                return;
            // the time goals on three years, and the growth of each search from one year
            for (const auto &[name, r] : g_results[3]) {
                if (r.runs.empty())
                    continue;
                printf("History/%s: %d rows in %.0f ms (median of %zu runs; goal under 1000 ms)\n%s",
                       name.c_str(), r.rows, median(r.runs) * 1e3, r.runs.size(), qPrintable(r.plan));
            }
            for (const auto &[name, r] : g_results[3])
                if (const auto one = g_results[1].find(name); one != g_results[1].end() && r.pages.pages >= 0)
                    history::PrintGrowth(QString::fromStdString("History/" + name), one->second.pages,
                                         r.pages, median(one->second.runs), median(r.runs));
        });
}
