// The inquiry family at size: 100,000 rows searched through a declared screen (query,
// grid fill by field name, footer sums) beside the same statement read through libpq into
// plain memory row by row, in turns: the screen's first page beside libpq's first rows as
// many, the whole list beside all the rows (goal: at most twice its time); and a list of
// 10,000 rows printed to PDF (time and the process's peak memory).
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "app/forms/InquiryPage.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>

#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

using namespace col;

namespace {

std::vector<double> g_family, g_raw, g_familyFirst, g_rawFirst, g_pdf;
int g_firstRows = 0;
int g_rows = 0;
long g_peakBeforeKb = 0, g_peakAfterKb = 0;
QString g_service;

const QString kDay = QStringLiteral("20300101");

const InquiryPage kBench{.name = QStringLiteral("frmBNS010"),
                         .caption = QStringLiteral("벤치 조회"),
                         .sql = QStringLiteral("SELECT BIZ_DATE, ROOM_NO, GUEST_NAME, AMT, CODE, NIGHTS\n"
                                               "  FROM T_INQ\n"
                                               " WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                                               "/*criteria*/\n"
                                               " ORDER BY BIZ_DATE, ROOM_NO"),
                         .criteria = {TextCriterion(QStringLiteral("코드"), QStringLiteral("edtCode"))
                                          .Equals(QStringLiteral("CODE"))},
                         .columns = {DateCol(QStringLiteral("영업일자"), QStringLiteral("BIZ_DATE"), 90),
                                     CenterCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 60),
                                     TextCol(QStringLiteral("고객명"), QStringLiteral("GUEST_NAME"), 120),
                                     AmountCol(QStringLiteral("금액"), QStringLiteral("AMT"), 100),
                                     TextCol(QStringLiteral("코드"), QStringLiteral("CODE"), 60),
                                     AmountCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 60)},
                         .report = {QStringLiteral("BNP010"), QStringLiteral("벤치 목록")}};

class TBenchPage : public TInquiryPage
{
public:
    TBenchPage() : TInquiryPage(kBench) {}
    using TInquiryPage::bbtPrintClick;
};

// 100,000 stays over 100 days from kDay; the code "P" marks 10,000 of them.
void fill(PGconn *admin)
{
    RawFixture(
        admin,
        QStringLiteral(
            "INSERT INTO T_INQ (BIZ_DATE, ROOM_NO, GUEST_NAME, AMT, CODE, NIGHTS)"
            " SELECT TO_CHAR(DATE '2030-01-01' + G / 1000, 'YYYYMMDD'), LPAD((G % 1000)::TEXT, 5, '0'),"
            "        '고객' || G, (G % 977) * 1000 + 0.5, CASE WHEN G % 10 = 0 THEN 'P' ELSE 'A' END, 1 + G % 4"
            "   FROM generate_series(0, 99999) G;"
            "ANALYZE T_INQ"));
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Rounds of the screen's search of the whole list and the same statements read through
// libpq into plain memory row by row: the business date the search reads first (the
// caption's, one round trip), then the list. Both are allocation bound, so each must meet
// the same state of the heap: before either side, the rows of the round before (the
// screen's list and libpq's rows alike) are let go, outside both timings. Each side notes when its first page
// was in, the screen's when the search returned with it.
void SearchRounds(benchmark::State &state)
{
    TBenchPage screen;
    ShowScreen(screen);
    screen.medDateFrom->setValue(kDay);
    screen.medDateTo->setValue(QStringLiteral("20301231"));
    PGconn *conn = RawClientSession(g_service);
    ShareOneServerCore(frmZZD000->dbsDB, conn);
    const QByteArray sql = kBench.sql.toUtf8()
                               .replace(":ADATE_FROM", "$1")
                               .replace(":ADATE_TO", "$2")
                               .replace("/*criteria*/", "");
    const std::vector<QByteArray> args{"20300101", "20301231"};
    const QByteArray taskDateSql = "SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = $1";
    const std::vector<QByteArray> place{CurUpjangCode.toUtf8()};
    std::vector<std::vector<std::string>> rawRows;
    QByteArray error;
    // the whole list: the first page with the search, the rest from the event loop
    SideBySideRounds(
        state, g_family, g_raw,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            screen.popHotkeySearch->trigger();
            g_familyFirst.push_back(SecondsSince(start));
            g_firstRows = screen.rgrGrid->rowCount();
            while (screen.cdsQuery.fetching())
                QCoreApplication::processEvents();
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            if (!RawExec(conn, taskDateSql, place, error))
                state.SkipWithError(error.constData());
            const double taskDate = SecondsSince(start);
            double first = 0;
            RawReadPaged(state, conn, sql, args, TInquiryPage::FirstFetch, first, &rawRows);
            g_rawFirst.push_back(taskDate + first);
        },
        [&] {
            screen.cdsQuery.close();
            QCoreApplication::processEvents(); // the screen's rows go (released from the event loop)
            rawRows = {};
        });
    // the warm-up round's first pages are not figures
    for (std::vector<double> *v : {&g_familyFirst, &g_rawFirst})
        if (!v->empty())
            v->erase(v->begin());
    g_rows = screen.rgrGrid->rowCount();
    PQfinish(conn);
}

// The 10,000 stays of code "P" printed on the PDF printer.
void ListToPdf(benchmark::State &state)
{
    TBenchPage screen;
    screen.show();
    QCoreApplication::processEvents();
    screen.medDateFrom->setValue(kDay);
    screen.medDateTo->setValue(QStringLiteral("20301231"));
    screen.Control<TwEdit>(QStringLiteral("edtCode"))->setText(QStringLiteral("P"));
    screen.popHotkeySearch->trigger();
    g_peakBeforeKb = peakKb();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.popHotkeyPrint->trigger();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        g_pdf.push_back(seconds);
        QFile::remove(screen.LastPrintFile);
    }
    g_peakAfterKb = peakKb();
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_inquiry", [](TestSession &session) {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        g_service = session.service();
        LaserPrinterName = PdfPrinterName;
        SetSystemPrinterSource([] { return QStringList(); });
        PGconn *admin = RawAdminSession(session.service());
        fill(admin);
        PQfinish(admin);

        // the list first: the process's peak memory is then the list's own
        benchmark::RegisterBenchmark("Inquiry/List10000RowsToPdf", ListToPdf)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Inquiry/Family100000RowsBesideLibpq", SearchRounds)
            ->Iterations(6)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        if (!g_family.empty() && !g_raw.empty())
            printf(
                "Inquiry/%d rows: family %.0f ms, libpq into memory %.0f ms (medians of %zu rounds side by side),"
                " ratio %.2f (goal at most 2)\n",
                g_rows, median(g_family) * 1e3, median(g_raw) * 1e3, g_family.size(),
                median(g_family) / median(g_raw));
        if (!g_familyFirst.empty() && !g_rawFirst.empty())
            printf(
                "Inquiry/first page of %d rows: family %.0f ms, libpq %.0f ms (medians side by side), ratio %.2f"
                " (goal at most 2)\n",
                g_firstRows, median(g_familyFirst) * 1e3, median(g_rawFirst) * 1e3,
                median(g_familyFirst) / median(g_rawFirst));
        if (!g_pdf.empty())
            printf(
                "Inquiry/list of 10,000 rows to PDF: %.0f ms (median of %zu runs); peak memory %ld MB before,"
                " %ld MB after\n",
                median(g_pdf) * 1e3, g_pdf.size(), g_peakBeforeKb / 1024, g_peakAfterKb / 1024);
    });
}
