// The sales and settlement inquiries over a year of history (YearOfHistory.h: 2,000
// rooms, about 510,000 stays and their nightly room charges), with a year of
// settlements, deposits, other charges and outlet posts beside them (those of the
// business date too: a day's other charges are posted as they arise). Every inquiry is
// searched through its screen into the grid twice: with the criteria it opens with and
// with a month and one filter of its own; the sales by stay, the sub-item sales and the
// check-outs by hour band (every room type) also over the whole year, the cash flow by
// building also over a month of every building. Goal: under 1 s at the median. After the runs
// each prints the plan of its statement as the screen bound it, the indexes it takes and
// whether a growing table is read whole.
#include "BenchSupport.h"
#include "TestDb.h"
#include "YearOfHistory.h"

#include "admin/DXI400.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DDS010.h"
#include "nightaudit/DDS090.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

QString g_task;
PGconn *g_admin = nullptr;
// a raw session of the client's role with the program's settings: the plans and the
// server's time are the ones the screen's session gets
PGconn *g_client = nullptr;

struct Case
{
    std::string name;
    std::function<TInquiryPage *()> make;
    std::function<void(TInquiryPage &)> prepare;
};

struct Result
{
    std::vector<double> runs;
    int rows = 0;
    QString plan;
    double server = -1;
};
std::map<std::string, Result> g_results;

// A year of money around the stays: every checked-out stay settled on its departure
// (cash and card most, locker, group, credit and voucher now and then; each card taken at
// the terminal), a deposit at check-in on one stay in ten, an extra charge on one in
// three, an early check-in's room charge posted by hand on one in thirty, an outlet post
// on one in five and a transfer between two stays on one in a thousand. The complimentary
// stays carry their reason and their nights' free coupons; one stay in fifty bought a
// package whose two coupons were issued at check-in.
void fillMoney(PGconn *admin)
{
    RawFixture(admin, QStringLiteral(
        // written as the program writes them: the folio's triggers give every line its keys
        // each taken at the desk of the room's building
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
        "                     SEQ_NO1, REFERENCE, U_EMP_NO, U_DATE, DONG_GUBUN)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D_OUT, 'YYYYMMDD'), 1, '30',"
        "        (ARRAY['110', '110', '110', '120', '120', '120', '120', '140', '150', '160', '170'])[1 + N % 11],"
        "        NIGHTS * 130000, N % 9000, CASE WHEN N % 11 IN (7, 8) THEN 'L' || N % 500 END,"
        "        '90001', D_OUT + INTERVAL '11 hours' + (N % 120) * INTERVAL '1 minute', LEFT(ROOM_NO, 2)"
        "   FROM YH_STAY WHERE OUT_YN = 'Y';"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1)"
        " VALUES ('Z0021', '01', '비씨카드', 'Y'), ('Z0021', '02', '국민카드', 'Y'), ('Z0021', '03', '신한카드', 'Y')"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT, TRACK_TWO,"
        "                     AGREE_NO, AGREE_DATE, CARD_COMPANY_CODE, AGREE_AMT, U_EMP_NO)"
        " SELECT TASK_DATE, UPJANG_CODE, '01', SEQ_NO1, RIGHT(RSV_NO, 10), 'Y', PAY_AMT,"
        "        '4518-****-****-' || LPAD((SEQ_NO1 % 10000)::TEXT, 4, '0'), LPAD(SEQ_NO1::TEXT, 8, '0'), TASK_DATE,"
        "        '0' || (1 + SEQ_NO1 % 3), PAY_AMT, '90001'"
        "   FROM DC030MS WHERE UPJANG_CODE = '1009' AND RAISE_GUBUN = '30' AND PAY_CODE = '120';"
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
        "                     U_EMP_NO, U_DATE, DONG_GUBUN)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D_IN, 'YYYYMMDD'), 2, '21',"
        "        CASE WHEN N % 20 = 0 THEN '110' ELSE '120' END, 100000, '90001', D_IN + INTERVAL '15 hours',"
        "        LEFT(ROOM_NO, 2)"
        "   FROM YH_STAY WHERE N % 10 = 0;"
        // the other charges' menus, those with sub-items marked
        "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
        "                     MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1)"
        " VALUES ('1009', 'D1002', '0', '1', '0', '0', '0', '전화요금', '전화', 'D3', 'N'),"
        "        ('1009', 'D1007', '0', '1', '0', '0', '0', '미니바(상세)', '미니바', 'D3', 'Y'),"
        "        ('1009', 'D1008', '0', '1', '0', '0', '0', '세탁(상세)', '세탁', 'D3', 'Y'),"
        "        ('1009', 'D1009', '0', '1', '0', '0', '0', '손망실(상세)', '손망실', 'D3', 'Y');"
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
        "                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_AMT, U_EMP_NO, U_DATE)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D_IN, 'YYYYMMDD'), 2,"
        "        (ARRAY['D1002', 'D1007', 'D1008', 'D1009'])[1 + N % 4], '0', '1', '0', '0', '0', 1500 + N % 7 * 1000,"
        "        1500 + N % 7 * 1000, '90001', D_IN + INTERVAL '20 hours'"
        "   FROM YH_STAY WHERE N % 3 = 0 AND D_IN <= TO_DATE('%1', 'YYYYMMDD');"
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, UNIT_AMT,"
        "                     SALE_AMT, U_EMP_NO, U_DATE)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D_IN, 'YYYYMMDD'), 3, 'D1001', 'D3', 30000, 30000,"
        "        '90001', D_IN + INTERVAL '11 hours'"
        "   FROM YH_STAY WHERE N % 30 = 7;"
        // the complimentary stays: their reason on the reservation, their nights on free
        // coupons of the coupon master
        "UPDATE CA010MS SET MARKET_SEGMENT = (ARRAY['19', '20', '22', '25', '27'])[1 + CAST(RIGHT(RSV_NO, 7) AS INT) / 97 % 5]"
        " WHERE UPJANG_CODE = '1009' AND GUEST_TYPE = '900';"
        "CREATE TEMP TABLE YH_COUPON AS"
        " SELECT RSV_NO, USE_DATE, 'FY' || LPAD(ROW_NUMBER() OVER (ORDER BY RSV_NO, USE_DATE)::TEXT, 8, '0') AS NO"
        "   FROM DA030MS WHERE UPJANG_CODE = '1009' AND MENU_ITEM2 = '900';"
        "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, POST_NAME)"
        " SELECT NO, NO, '무료숙박권', TO_CHAR(TO_DATE(USE_DATE, 'YYYYMMDD') - 90, 'YYYYMMDD'), USE_DATE, '1009'"
        "   FROM YH_COUPON;"
        "UPDATE DA030MS R SET COUPON_NO = C.NO FROM YH_COUPON C"
        " WHERE R.UPJANG_CODE = '1009' AND R.RSV_NO = C.RSV_NO AND R.MANAGE_NO = 1 AND R.USE_DATE = C.USE_DATE;"
        // the packages: their main coupon entry and the two coupons each sold one
        "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, POST_NAME)"
        " VALUES ('PY00000000', 'PY00000000', '조식 패키지', 'PY00000000', '1009');"
        "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, POST_NAME)"
        " SELECT NO, NO, '조식 패키지 조식권', 'PY00000000', '1009'"
        "   FROM (SELECT 'PY' || LPAD((N / 50 * 2 + K)::TEXT, 8, '0') AS NO FROM YH_STAY, generate_series(0, 1) K"
        "          WHERE N % 50 = 0) C;"
        "INSERT INTO DA090MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT, NIGHTS,"
        "                     COUPON_NO, I_EMP_NO, U_EMP_NO)"
        " SELECT '995' || LPAD(N::TEXT, 7, '0'), 1 + K, '1009', TO_CHAR(D_IN, 'YYYYMMDD'), '이력투숙' || N, '398', 1,"
        "        NIGHTS, 'PY' || LPAD((N / 50 * 2 + K)::TEXT, 8, '0'), '90001', '90001'"
        "   FROM YH_STAY, generate_series(0, 1) K WHERE N % 50 = 0;"
        "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, DEFERED_AMT,"
        "                     RAISE_UPJANG_CODE, POS_NO, BILL_NO, U_EMP_NO, U_DATE)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D_IN, 'YYYYMMDD'), 1, 'D3001', 25000, 25000,"
        "        '1002', '01', LPAD(N::TEXT, 10, '0'), '90001', D_IN + INTERVAL '19 hours'"
        "   FROM YH_STAY WHERE N % 5 = 0 AND D_IN <= TO_DATE('%1', 'YYYYMMDD');"
        "INSERT INTO DD010MH (FROM_UPJANG_CODE, FROM_RSV_NO, FROM_MANAGE_NO,"
        "                     TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO, TO_TASK_DATE, TO_SEQ_NO, TASK_DATE,"
        "                     TRANS_GUBUN, U_EMP_NO, U_DATE)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1,"
        "        '1009', '995' || LPAD((N + 1)::TEXT, 7, '0'), 1, TO_CHAR(D_IN, 'YYYYMMDD'), 1,"
        "        TO_CHAR(D_IN, 'YYYYMMDD'), '1', '90001', D_IN + INTERVAL '21 hours'"
        "   FROM YH_STAY WHERE N % 1000 = 0 AND D_IN <= TO_DATE('%1', 'YYYYMMDD');"
        // the check-out of every stay that left, as the check-out writes it
        "INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO, I_EMP_NO,"
        "                     I_DATE)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, 1, 'O', TO_CHAR(D_OUT, 'YYYYMMDD'), ROOM_NO, '90001',"
        "        D_OUT + INTERVAL '11 hours'"
        "   FROM YH_STAY WHERE OUT_YN = 'Y';")
                            .arg(g_task));
    // as the server's autovacuum leaves a year of money: its statistics taken and its pages
    // marked all visible (a statement reading an index alone reads no table)
    RawFixture(admin, QStringLiteral("VACUUM (ANALYZE) DC012MH, DC020MS, DC030MS, DC040MS, DD010MH, IA030MS, BA040MS,"
                                     " DA030MS, DA090MS, CA010MS, JB010MS"));
}

// The plan of a statement as the screen bound it.
QString planOf(const Query &q)
{
    QString out;
    for (const QString &line : ExplainBound(g_client, "EXPLAIN (COSTS OFF)", q))
        out += QStringLiteral("    ") + line + u'\n';
    return out;
}

// The server's own time for the statement as the screen bound it, on a session of the
// client's role (the rest of a search is the grid's).
double serverMs(const Query &q)
{
    double ms = -1;
    static const QRegularExpression total(QStringLiteral("Execution Time: ([0-9.]+) ms"));
    for (const QString &line : ExplainBound(g_client, "EXPLAIN (ANALYZE, TIMING OFF)", q))
        if (const auto m = total.match(line); m.hasMatch())
            ms = m.captured(1).toDouble();
    return ms;
}

// The indexes a plan takes, and the growing tables it reads whole.
QString planSummary(const QString &plan)
{
    std::set<QString> indexes, whole;
    static const QRegularExpression index(QStringLiteral("(?:using|Bitmap Index Scan on) (\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression seq(QStringLiteral("Seq Scan on (\\w+)"));
    for (auto it = index.globalMatch(plan); it.hasNext();)
        indexes.insert(it.next().captured(1).toUpper());
    static const std::set<QString> growing{"DA010MS", "DA030MS", "DA100MS", "DC020MS", "DC030MS", "DC040MS",
                                           "DD010MH"};
    for (auto it = seq.globalMatch(plan); it.hasNext();) {
        const QString t = it.next().captured(1).toUpper();
        if (growing.count(t))
            whole.insert(t);
    }
    QStringList i(indexes.begin(), indexes.end()), w(whole.begin(), whole.end());
    return QStringLiteral("indexes: %1; read whole: %2")
        .arg(i.isEmpty() ? QStringLiteral("none") : i.join(u' '), w.isEmpty() ? QStringLiteral("none") : w.join(u' '));
}

void RunCase(benchmark::State &state, const Case &c)
{
    std::unique_ptr<TInquiryPage> screen(c.make());
    ShowScreen(*screen);
    if (c.prepare)
        c.prepare(*screen);
    Result &r = g_results[c.name];
    TimedRuns(state, r.runs, [&] { screen->popHotkeySearch->trigger(); });
    // a long list's time is its first page's; its rows are the whole list's
    screen->cdsQuery.fetchAll();
    r.rows = screen->rgrGrid->rowCount();
    if (r.rows == 0)
        state.SkipWithError("the search found no row");
    r.plan = planOf(screen->qryQuery);
    r.server = serverMs(screen->qryQuery);
}

// A month up to the business date and the `combo` criterion on its second entry (the first
// is "all"); `combo` empty: the month alone.
std::function<void(TInquiryPage &)> monthAnd(const QString &combo = {}, int index = 1)
{
    return [combo, index](TInquiryPage &s) {
        s.medDateFrom->setValue(AddDays(g_task, -30));
        s.medDateTo->setValue(g_task);
        if (combo.isEmpty())
            return;
        auto *c = s.findChild<TwCombo *>(combo);
        if (!c)
            throw EAppError(QStringLiteral("no criterion ") + combo);
        c->setCurrentIndex(std::min(index, c->count() - 1));
    };
}

// The year up to the business date, every other criterion as the screen opens.
std::function<void(TInquiryPage &)> yearAnd()
{
    return [](TInquiryPage &s) {
        s.medDateFrom->setValue(AddDays(g_task, -365));
        s.medDateTo->setValue(g_task);
    };
}

// The screen searched as it opens and with `filter`. A screen whose opening search has
// nothing to find on the business date by its nature (a criterion the clerk must give
// first, or a period that is always empty at the desk) is searched with `opening` instead.
template <class T> void both(std::vector<Case> &all, const char *id, std::function<void(TInquiryPage &)> filter,
                             const char *filterName, std::function<void(TInquiryPage &)> opening = {},
                             const char *openingName = "opening criteria")
{
    all.push_back({std::string(id) + '/' + openingName, [] { return new T; }, std::move(opening)});
    all.push_back({std::string(id) + "/a month, " + filterName, [] { return new T; }, std::move(filter)});
}

// One clerk's receipts of the day `daysBack` before the business date.
std::function<void(TInquiryPage &)> clerksDay(int daysBack)
{
    return [daysBack](TInquiryPage &s) {
        s.medDateFrom->setValue(AddDays(g_task, -daysBack));
        s.medDateTo->setValue(AddDays(g_task, -daysBack));
        static_cast<TfrmDDS190 &>(s).edtEmpNo->setText(QStringLiteral("90001"));
    };
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = [] {
        std::vector<Case> v;
        both<TfrmDDS010>(v, "DDS010", monthAnd(QStringLiteral("cboDong")), "one building");
        both<TfrmDDS020>(v, "DDS020", monthAnd(), "all");
        both<TfrmDDS030>(v, "DDS030", monthAnd(QStringLiteral("cboRoomType")), "one room type");
        v.push_back({"DDS030/a year, all room types", [] { return new TfrmDDS030; }, yearAnd()});
        both<TfrmDDS031>(v, "DDS031", monthAnd(QStringLiteral("cboDong")), "one building");
        both<TfrmDDS032>(v, "DDS032", monthAnd(QStringLiteral("cboComp")), "one kind");
        both<TfrmDDS040>(v, "DDS040", monthAnd(), "all");
        v.push_back({"DDS040/a year, all", [] { return new TfrmDDS040; }, yearAnd()});
        both<TfrmDDS050>(v, "DDS050", monthAnd(), "all");
        both<TfrmDDS060>(v, "DDS060", monthAnd(QStringLiteral("cboMenuCode")), "one charge kind");
        both<TfrmDDS061>(v, "DDS061", monthAnd(), "all");
        both<TfrmDDS070>(v, "DDS070", monthAnd(QStringLiteral("cboMenuCode")), "one charge kind");
        v.push_back({"DDS070/a year, all", [] { return new TfrmDDS070; }, yearAnd()});
        both<TfrmDDS090>(v, "DDS090", monthAnd(), "all");
        // the deposits the day took, of the stays leaving within a week (a deposit is taken
        // at check-in: none of the stays leaving on the day took one on it)
        both<TfrmDDS100>(v, "DDS100", monthAnd(QStringLiteral("cboPayCode")), "one pay kind",
                         [](TInquiryPage &s) {
                             static_cast<TfrmDDS100 &>(s).medCoDateTo->setValue(AddDays(g_task, 7));
                         },
                         "the day, leaving within a week");
        both<TfrmDDS110>(v, "DDS110", monthAnd(), "all");
        both<TfrmDDS120>(v, "DDS120", monthAnd(QStringLiteral("cboCardComp")), "one card company");
        both<TfrmDDS130>(v, "DDS130", monthAnd(), "all");
        both<TfrmDDS131>(v, "DDS131", monthAnd(), "all");
        both<TfrmDDS140>(v, "DDS140", monthAnd(), "all");
        both<TfrmDDS150>(v, "DDS150", monthAnd(), "all");
        both<TfrmDDS160>(v, "DDS160", monthAnd(), "all");
        both<TfrmDDS170>(v, "DDS170", monthAnd(), "all");
        both<TfrmDDS171>(v, "DDS171", monthAnd(), "all");
        both<TfrmDDS180>(v, "DDS180", monthAnd(QStringLiteral("cboDong")), "one building");
        v.push_back({"DDS180/a month, all buildings", [] { return new TfrmDDS180; }, monthAnd()});
        // the clerk is asked for before a search
        both<TfrmDDS190>(v, "DDS190", clerksDay(0), "one clerk's day", clerksDay(1), "one clerk, the day before");
        both<TfrmDXI400>(v, "DXI400", monthAnd(), "all");
        both<TfrmDXI700>(v, "DXI700", monthAnd(), "all");
        return v;
    }();
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_salesyear", [](TestSession &session) {
        g_task = GetTaskDate();
        double built = 0;
        g_admin = year_of_history::BuildAndSignIn(session, g_task, built, fillMoney);
        printf("SalesYear/year of a 2,000-room resort: %s stays, %s charge lines, %s payments, built in %.0f s\n",
               qPrintable(year_of_history::Count(g_admin, "DA010MS")),
               qPrintable(year_of_history::Count(g_admin, "DC020MS")),
               qPrintable(year_of_history::Count(g_admin, "DC030MS")), built);
        g_client = RawClientSession(session.service());

        for (const Case &c : cases())
            benchmark::RegisterBenchmark(c.name.c_str(), [&c](benchmark::State &st) { RunCase(st, c); })
                ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        int over = 0;
        for (const Case &c : cases()) {
            const auto it = g_results.find(c.name);
            if (it == g_results.end() || it->second.runs.empty())
                continue;
            const Result &r = it->second;
            const double ms = median(r.runs) * 1e3;
            over += ms >= 1000;
            printf("SalesYear/%s: %d rows in %.0f ms (median of %zu runs; goal under 1000 ms), server %.0f ms; %s\n",
                   c.name.c_str(), r.rows, ms, r.runs.size(), r.server, qPrintable(planSummary(r.plan)));
            if (getenv("ROOM_BENCH_PLANS"))
                printf("%s", qPrintable(r.plan));
        }
        printf("SalesYear/searches at or over 1 s: %d\n", over);
        PQfinish(g_client);
        PQfinish(g_admin);
    });
}
