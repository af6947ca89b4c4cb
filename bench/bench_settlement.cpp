// The settlement of a ten-room party in one transaction: each room's payment line
// (WritePayment, a cash payment of its balance) and the check-out of every room, the main
// room last (PR_DCI010_01), through the settlement screen's save path (RunSave with the
// operator confirmed, the checked procedure calls, WriteCheckout) beside the same calls
// sent straight through libpq, the two sides in alternating rounds (SideBySideRounds).
// Goal: at most 1.5 times raw libpq. The password and the
// night-audit lookup, asked once per save, are left out of both; the parties are taken
// back in house between runs, outside the timing.
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "card/PaymentWrite.h"
#include "cashier/DCI010.h"
#include "platform/Errors.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>
#include <QUuid>

#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kRooms = 10;
PGconn *g_raw = nullptr;
PGconn *g_admin = nullptr;
QByteArray g_rawError; // why the raw side stopped
QString g_taskDate;
std::array<std::vector<double>, 2> g_seconds; // seconds per settlement of each round: save path, raw

// The party of each side: its reservation, and the rooms 60601-60610 or 60701-60710.
QString partyRsv(bool raw)
{
    return raw ? QStringLiteral("B100000002") : QStringLiteral("B100000001");
}

QList<TCheckoutStay> partyStays(bool raw)
{
    // the main room (management number 1) last
    QList<TCheckoutStay> stays;
    for (int m = 2; m <= kRooms; ++m)
        stays << TCheckoutStay{QStringLiteral("1001"), partyRsv(raw), QString::number(m)};
    stays << TCheckoutStay{QStringLiteral("1001"), partyRsv(raw), QStringLiteral("1")};
    return stays;
}

void admin(const QString &sql)
{
    RawFixture(g_admin, sql);
}

// Two parties of ten rooms in house, each room owing one night of 100,000.
void createParties()
{
    for (bool raw : {false, true}) {
        const QString rsv = partyRsv(raw),
                      master = raw ? QStringLiteral("MB00000002") : QStringLiteral("MB00000001");
        const QString floor = raw ? QStringLiteral("607") : QStringLiteral("606");
        // the party's floor to itself: the demo's guests there leave first
        admin(
            QStringLiteral(
                "UPDATE DA010MS SET OUT_YN = 'Y' WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N' AND ROOM_NO LIKE '%2__';"
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN, MASTER_NO, MAIN_YN)"
                " SELECT '1001', '%1', N, '%2' || LPAD(N::TEXT, 2, '0'), '벤치손님', 'DX',"
                "        TO_CHAR(TO_DATE('%4', 'YYYYMMDD') - 1, 'YYYYMMDD'), '%4', 'N', '%3',"
                "        CASE WHEN N = 1 THEN 'Y' ELSE 'N' END"
                "   FROM GENERATE_SERIES(1, %5) N;"
                "INSERT INTO DA020MS (MASTER_NO, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO)"
                " VALUES ('%3', '1001', '%1', 1, '%201');"
                "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
                " SELECT '1001', '%1', N, TO_CHAR(TO_DATE('%4', 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, 'D1001', 100000"
                "   FROM GENERATE_SERIES(1, %5) N")
                .arg(rsv, floor, master, g_taskDate)
                .arg(kRooms));
    }
}

// Both parties in house again, owing their nights.
void rearm()
{
    const QString rsvs = QStringLiteral("('B100000001', 'B100000002')");
    admin(
        QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO IN %1; DELETE FROM DC012MH WHERE RSV_NO IN %1;"
                       "DELETE FROM DC010MS WHERE RSV_NO IN %1; DELETE FROM DC011MS WHERE RSV_NO IN %1;"
                       "UPDATE DA010MS SET OUT_YN = 'N', CHECKOUT_DATE = '%2' WHERE RSV_NO IN %1;"
                       "UPDATE DZ020MS SET ROOM_STAT = 'F' WHERE ROOM_NO LIKE '606%' OR ROOM_NO LIKE '607%'")
            .arg(rsvs, g_taskDate));
}

// The payment line of a room's balance: a settlement payment in cash.
std::vector<std::pair<QString, QString>> paymentArgs(const TCheckoutStay &stay)
{
    return {{QStringLiteral("AUPJANG_CODE"), stay.upjang},
            {QStringLiteral("ARSV_NO"), stay.rsvNo},
            {QStringLiteral("AMANAGE_NO"), stay.manageNo},
            {QStringLiteral("ATASK_DATE"), g_taskDate},
            {QStringLiteral("ARAISE_GUBUN"), QStringLiteral("30")},
            {QStringLiteral("APAY_CODE"), QStringLiteral("110")},
            {QStringLiteral("APAY_AMT"), QStringLiteral("100000")},
            {QStringLiteral("AITEM_STAT"), QStringLiteral("N")},
            {QStringLiteral("ADONG_GUBUN"), QStringLiteral("60")},
            {QStringLiteral("ASEQ_NO1"), QStringLiteral("0")},
            {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
            {QStringLiteral("ACLIENT_KEY"), QUuid::createUuid().toString(QUuid::WithoutBraces)}};
}

// The same payment as the settlement's save path writes it.
TPayment paymentOf(const TCheckoutStay &stay)
{
    TPayment p;
    p.upjang = stay.upjang;
    p.rsvNo = stay.rsvNo;
    p.manageNo = stay.manageNo;
    p.taskDate = g_taskDate;
    p.raise = QStringLiteral("30");
    p.payCode = QStringLiteral("110");
    p.amount = Decimal::fromInt(100000);
    p.dong = QStringLiteral("60");
    p.clientKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return p;
}

// The settlement through the save path; false (the reason in `error`) when it failed.
bool pathSettlement(StoredProc &checkout, const QList<TCheckoutStay> &stays, QString &error)
{
    try {
        RunSave(GivenOperatorSave(), [&](const WriteAuthor &author) {
            for (const TCheckoutStay &stay : stays)
                WritePayment(paymentOf(stay), author);
            WriteCheckout(checkout, stays, g_taskDate, {}, author);
        });
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool rawExec(const QByteArray &sql, const std::vector<QByteArray> &args = {})
{
    return RawExec(g_raw, sql, args, g_rawError);
}

bool rawSettlement(const QList<TCheckoutStay> &stays)
{
    const QByteArray emp = "90002", ip = "10.0.0.1";
    bool ok = true;
    for (const TCheckoutStay &stay : stays) {
        QByteArray sql = "SELECT * FROM PR_DZM000_01(";
        std::vector<QByteArray> args;
        for (const auto &[name, value] : paymentArgs(stay)) {
            args.push_back(value.toUtf8());
            sql += name.toLatin1() + " => $" + QByteArray::number(args.size()) + ", ";
        }
        args.push_back(emp);
        args.push_back(ip);
        sql += "AU_EMP_NO => $" + QByteArray::number(args.size() - 1) + ", AU_IP => $" +
               QByteArray::number(args.size()) +
               ", ASEQ_NO => NULL, AREFERENCE => NULL, AREMARKS => NULL, ACO_UPJANG_CODE => NULL,"
               " ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL, ACO_SEQ_NO => NULL,"
               " AFIRST_UPJANG_CODE => NULL, AFIRST_RSV_NO => NULL, AFIRST_MANAGE_NO => NULL,"
               " AFIRST_TASK_DATE => NULL, AFIRST_SEQ_NO => NULL)";
        ok = ok && rawExec(sql, args);
    }
    for (const TCheckoutStay &stay : stays)
        ok = ok && rawExec("SELECT * FROM PR_DCI010_01(ATASK_DATE => $1, AUPJANG_CODE => $2, ARSV_NO => $3,"
                           " AMANAGE_NO => $4, AREMARKS => NULL, AU_EMP_NO => $5, AU_IP => $6)",
                           {g_taskDate.toUtf8(), stay.upjang.toUtf8(), stay.rsvNo.toUtf8(),
                            stay.manageNo.toUtf8(), emp, ip});
    return ok;
}

// The two parties settled through the save path and through libpq in alternating rounds;
// before each side both are taken back in house, outside its time.
void SettlementRounds(benchmark::State &state)
{
    const QList<TCheckoutStay> pathStays = partyStays(false), rawStays = partyStays(true);
    StoredProc checkout(&frmZZD000->dbsDB);
    checkout.setProcName(QStringLiteral("PR_DCI010_01"));
    QString error;
    SideBySideRounds(
        state, g_seconds[0], g_seconds[1],
        [&] {
            if (!pathSettlement(checkout, pathStays, error))
                state.SkipWithError(qPrintable(error));
        },
        [&] {
            bool ok = rawExec("BEGIN");
            ok = ok && rawSettlement(rawStays);
            ok = rawExec(ok ? "COMMIT" : "ROLLBACK") && ok;
            if (!ok)
                state.SkipWithError(g_rawError.constData());
        },
        rearm);
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_settlement", [](TestSession &session) {
        // the operator proven by his password, as the program does before a save
        ProveBenchOperator(QStringLiteral("90002"), QStringLiteral("front02"));
        g_taskDate = GetTaskDate();

        g_raw = RawClientSession(session.service(), "front02");
        ShareOneServerCore(frmZZD000->dbsDB, g_raw);
        g_admin = RawAdminSession(session.service());
        createParties();
        // fixed rounds: each side first takes both parties back in house
        benchmark::RegisterBenchmark("Settlement/SavePathBesideRawLibpq", SettlementRounds)
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        const double path = median(g_seconds[0]), raw = median(g_seconds[1]);
        if (path > 0 && raw > 0)
            printf("Settlement/%d rooms (payment and check-out each, one transaction): save path %.3f ms,"
                   " raw libpq %.3f ms, ratio %.2f (medians of %zu alternating"
                   " rounds)\n",
                   kRooms, path * 1e3, raw * 1e3, path / raw,
                   std::min(g_seconds[0].size(), g_seconds[1].size()));
        PQfinish(g_raw);
        PQfinish(g_admin);
    });
}
