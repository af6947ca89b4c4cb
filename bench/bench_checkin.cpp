// The check-in's writes through the screen's save path (RunSave with the operator
// confirmed, WriteCheckIn: the management number under its lock, the registration, three
// nights, the e-mail notice, the bill and the routing) beside the same calls sent
// straight through libpq in one transaction, the two sides in alternating rounds
// (SideBySideRounds); one room, and a ten-room group. Goal: at most 1.5 times raw libpq
// (1.2 for one room). The password and the night-audit lookup, asked once per save,
// are left out of both; the room is made vacant again between runs, outside the timing.
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "frontdesk/DAI010Save.h"
#include "platform/Errors.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>
#include <QDate>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <vector>

namespace {

PGconn *g_raw = nullptr;
PGconn *g_admin = nullptr; // makes the rooms vacant again, outside the timing
int g_rsv = 0;
// Seconds per save of each run, by room count and side (0 save path, 1 raw).
std::map<int, std::array<std::vector<double>, 2>> g_seconds;

QString day(int n)
{
    return QDate::fromString(GetTaskDate(), u"yyyyMMdd").addDays(n).toString(u"yyyyMMdd");
}

// The rooms of each side: path and raw never share one.
QStringList rooms(int count, bool raw)
{
    QStringList out;
    if (count == 1)
        out << (raw ? QStringLiteral("60205") : QStringLiteral("60202"));
    else
        for (int i = 1; i <= count; ++i)
            out << QStringLiteral("60%1%2").arg(raw ? 7 : 6).arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

void vacate(const QStringList &roomNos)
{
    const QString list = u'\'' + roomNos.join(QStringLiteral("', '")) + u'\'';
    const QByteArray sql =
        QStringLiteral("UPDATE DA010MS SET OUT_YN = 'Y' WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N'"
                       " AND ROOM_NO IN (%1); UPDATE DZ020MS SET ROOM_STAT = 'V' WHERE ROOM_NO IN (%1)")
            .arg(list)
            .toUtf8();
    PGresult *res = PQexec(g_admin, sql.constData());
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
    PQclear(res);
    if (!ok)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(g_admin)));
}

QString nextRsv()
{
    return QStringLiteral("9950%1").arg(++g_rsv, 6, 10, QLatin1Char('0'));
}

TCheckInStay stayFor(const QString &rsvNo, const QStringList &roomNos)
{
    TCheckInStay s;
    s.UPJANG_CODE = QStringLiteral("1001");
    s.RSV_NO = rsvNo;
    s.CHECKIN_DATE = day(0);
    s.CHECKOUT_DATE = day(3);
    s.ROOM_NO = roomNos.first();
    s.ROOM_TYPE = QStringLiteral("DX");
    s.GUEST_TYPE = QStringLiteral("402");
    s.GUEST_NAME = QStringLiteral("벤치손님");
    s.TAX_YN = QStringLiteral("Y");
    s.CHECKIN_TYPE = QStringLiteral("3");
    s.PERSON_CNT = QStringLiteral("2");
    s.NATION_CODE = QStringLiteral("KR");
    s.MOBILE_TEL = QStringLiteral("010-1234-5678");
    s.MAIN_YN = roomNos.size() > 1 ? QStringLiteral("Y") : QStringLiteral("N");
    s.DONG_GUBUN = QStringLiteral("60");
    s.TASK_DATE = day(0);
    s.EMAIL = QStringLiteral("bench@example.com");
    s.makeBill = true;
    for (int n = 0; n < 3; ++n) {
        TRoomRate r;
        r.USE_DATE = day(n);
        r.MENU_CODE = QStringLiteral("D1001");
        r.MENU_ITEM1 = QStringLiteral("S1");
        r.MENU_ITEM2 = QStringLiteral("402");
        r.MENU_ITEM3 = QStringLiteral("DX");
        r.MENU_ITEM4 = QStringLiteral("01");
        r.MENU_ITEM5 = QStringLiteral("1");
        r.MOM_OVER = QStringLiteral("N");
        r.STANDARD_AMT = r.UNIT_AMT = QStringLiteral("200000");
        r.HALIN_RATE = r.FNB_AMT = QStringLiteral("0");
        s.rates << r;
    }
    for (int i = 1; i < roomNos.size(); ++i) {
        TCIRoomInfo a;
        a.ROOM_NO = roomNos[i];
        a.ROOM_TYPE = QStringLiteral("DX");
        a.GUEST_NAME = QStringLiteral("벤치동행");
        a.MAIN_YN = QStringLiteral("N");
        s.addedRooms << a;
    }
    return s;
}

// The check-in through the save path; false (the reason in `error`) when it failed.
bool pathCheckIn(const TCheckInStay &stay, QString &error)
{
    TCheckInResult result;
    try {
        RunSave(GivenOperatorSave(), [&](const WriteAuthor &author) { WriteCheckIn(stay, author, result); });
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// One statement of the raw side; false on any failure or refusal.
bool call(const char *sql, const std::vector<QByteArray> &args, QByteArray *out = nullptr)
{
    std::vector<const char *> values;
    for (const QByteArray &a : args)
        values.push_back(a.isEmpty() ? nullptr : a.constData());
    PGresult *res = PQexecParams(g_raw, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
    if (ok && out)
        *out = QByteArray(PQgetvalue(res, 0, 0));
    else if (ok && PQnfields(res) > 0 && QByteArray(PQfname(res, PQnfields(res) - 1)) == "aerror_msg")
        ok = PQgetisnull(res, 0, PQnfields(res) - 1) ||
             QByteArray(PQgetvalue(res, 0, PQnfields(res) - 1)).isEmpty();
    PQclear(res);
    return ok;
}

bool rawCheckIn(const TCheckInStay &s, const QStringList &roomNos)
{
    const auto u = [](const QString &v) { return v.toUtf8(); };
    const QByteArray emp = "90002", ip = "10.0.0.1", upjang = "1001", rsv = u(s.RSV_NO);
    bool ok = true;
    QByteArray master;
    if (roomNos.size() > 1)
        ok = call("SELECT AMASTER_NO FROM PR_ZX040MS_D(AU_EMP_NO => $1, AU_IP => $2)", {emp, ip}, &master);
    for (int i = 0; i < roomNos.size() && ok; ++i) {
        const bool screenRoom = i == 0;
        // the management number is drawn by the registration and handed back; no master
        // number makes the stay its own
        QByteArray manage;
        const QByteArray roomNo = u(roomNos[i]), masterNo = master;
        ok =
            ok &&
            call(
                "SELECT CASE WHEN AERROR_MSG IS NULL THEN AMANAGE_NO END"
                " FROM PR_DAI010_01(AUPJANG_CODE => $1, ARSV_NO => $2, AMANAGE_NO => $3,"
                " ACHECKIN_DATE => $4, ACHECKOUT_DATE => $5, AORI_CHECKOUT_DATE => $5, AROOM_NO => $6,"
                " AGUEST_TYPE => $7, AACCEPT_MEMBER_NO => NULL, AMEMBER_NO => NULL, ARESULT_MEMBER_NO => NULL,"
                " AMEMBER_NAME => NULL, AUSER_CODE => NULL, AID_NO => NULL, AGUEST_NAME => $8,"
                " AEVENT_NO => NULL, ATAX_YN => 'Y', ACHECKIN_TYPE => '3', AMARKET_SEGMENT => NULL,"
                " AMARKET_SEGMENT_SE => NULL, ARATE_TYPE => NULL, ARSV_GUBUN => NULL, APERSON_CNT => '2',"
                " AOVER_PERSON => NULL, AAREA_CODE => NULL, ANATION_CODE => 'KR', AVIP_YN => NULL,"
                " AHOME_TEL => NULL, AMOBILE_TEL => $9, AZIP_CODE => NULL, AADDRESS1 => NULL,"
                " AADDRESS2 => NULL, AMAIN_YN => $10, ASECRET_YN => NULL, AMASTER_NO => $11, AOUT_YN => 'N',"
                " AREMARKS => NULL, ADONG_GUBUN => '60', ACHANGE_ROOM_REASON => $12,"
                " ACHANGE_DATE_REASON => $12, AU_EMP_NO => $13, AU_IP => $14)",
                {upjang, rsv, QByteArray(), u(s.CHECKIN_DATE), u(s.CHECKOUT_DATE), roomNo, u(s.GUEST_TYPE),
                 u(s.GUEST_NAME), u(s.MOBILE_TEL), screenRoom ? u(s.MAIN_YN) : QByteArray("N"), masterNo,
                 screenRoom ? QByteArray("[C/I] ") : QByteArray(), emp, ip},
                &manage) &&
            !manage.isEmpty();
        if (screenRoom) {
            ok =
                ok &&
                call(
                    "SELECT * FROM PR_DAI020_33(ATASK_DATE => $1, AUPJANG_CODE => $2, ARSV_NO => $3,"
                    " AMANAGE_NO => $4, AROOM_NO => $5, AROOM_TYPE => 'DX', AGUEST_NAME => $6,"
                    " ACHECKIN_DATE => $7, ACHECKOUT_DATE => $8, AEMAIL => $9, AU_EMP_NO => $10, AU_IP => $11)",
                    {u(s.TASK_DATE), upjang, rsv, manage, roomNo, u(s.GUEST_NAME), u(s.CHECKIN_DATE),
                     u(s.CHECKOUT_DATE), u(s.EMAIL), emp, ip});
            if (!master.isEmpty())
                ok = ok &&
                     call("SELECT * FROM PR_DAI030_01(AMASTER_NO => $1, AUPJANG_CODE => $2, ARSV_NO => $3,"
                          " AMANAGE_NO => $4, AROOM_NO => $5, AU_EMP_NO => $6, AU_IP => $7)",
                          {master, upjang, rsv, manage, roomNo, emp, ip});
        }
        for (const TRoomRate &r : s.rates)
            ok =
                ok && call("SELECT * FROM PR_DAI010_02(ATASK_DATE => $1, AUPJANG_CODE => $2, ARSV_NO => $3,"
                           " AMANAGE_NO => $4, ACHECKIN_TYPE => '3', AMENU_CODE => $5, AMENU_ITEM1 => $6,"
                           " AMENU_ITEM2 => $7, AMENU_ITEM3 => $8, AMENU_ITEM4 => $9, AMENU_ITEM5 => $10,"
                           " AMOM_OVER_YN => 'N', ASTANDARD_AMT => $11, AHALIN_RATE => $12, AUNIT_AMT => $13,"
                           " AFNB_AMT => $14, ACHANGE_RATE_REASON => $15, AU_EMP_NO => $16, AU_IP => $17)",
                           {u(r.USE_DATE), upjang, rsv, manage, u(r.MENU_CODE), u(r.MENU_ITEM1),
                            u(r.MENU_ITEM2), u(r.MENU_ITEM3), u(r.MENU_ITEM4), u(r.MENU_ITEM5),
                            u(r.STANDARD_AMT), u(r.HALIN_RATE), u(r.UNIT_AMT), u(r.FNB_AMT),
                            screenRoom ? QByteArray("[C/I] ") : QByteArray(), emp, ip});
        if (screenRoom)
            ok = ok && call("SELECT * FROM PR_DCH010_01(AUPJANG_CODE => $1, ARSV_NO => $2, AMANAGE_NO => $3,"
                            " AU_EMP_NO => $4, AU_IP => $5)",
                            {upjang, rsv, manage, emp, ip});
        ok = ok && call("SELECT * FROM PR_DAI010_06(AUPJANG_CODE => $1, ARSV_NO => $2, AMANAGE_NO => $3,"
                        " AU_EMP_NO => $4, AU_IP => $5)",
                        {upjang, rsv, manage, emp, ip});
    }
    return ok;
}

bool rawCommand(const char *sql)
{
    PGresult *res = PQexec(g_raw, sql);
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
    PQclear(res);
    return ok;
}

// The check-in of `count` rooms through the save path and through libpq in alternating
// rounds; before each side its rooms are made vacant again and its stay made ready,
// outside its time.
void CheckInRounds(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList pathRooms = rooms(count, false), rawRooms = rooms(count, true);
    TCheckInStay pathStay, rawStay;
    QString error;
    auto &runs = g_seconds[count];
    SideBySideRounds(
        state, runs[0], runs[1],
        [&] {
            if (!pathCheckIn(pathStay, error))
                state.SkipWithError(qPrintable(error));
        },
        [&] {
            bool ok = rawCommand("BEGIN");
            ok = ok && rawCheckIn(rawStay, rawRooms);
            ok = rawCommand(ok ? "COMMIT" : "ROLLBACK") && ok;
            if (!ok)
                state.SkipWithError(PQerrorMessage(g_raw));
        },
        [&] {
            vacate(pathRooms + rawRooms);
            pathStay = stayFor(nextRsv(), pathRooms);
            rawStay = stayFor(nextRsv(), rawRooms);
        });
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_checkin", [](TestSession &session) {
        // the operator proven by his password, as the program does before a save
        ProveBenchOperator(QStringLiteral("90002"), QStringLiteral("front02"));

        // the raw side's session proves the same operator: the server checks his right to
        // the check-in on either side
        g_raw = RawClientSession(session.service(), "front02");
        ShareOneServerCore(frmZZD000->dbsDB, g_raw);
        g_admin = RawAdminSession(session.service());

        // fixed rounds: each side first makes its rooms vacant again
        for (int count : {1, 10})
            benchmark::RegisterBenchmark("CheckIn/SavePathBesideRawLibpq", CheckInRounds)
                ->Arg(count)
                ->Iterations(count == 1 ? 50 : 15)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        for (const auto &[count, runs] : g_seconds) {
            const double path = median(runs[0]), raw = median(runs[1]);
            if (path > 0 && raw > 0)
                printf("CheckIn/%d room(s), 3 nights: save path %.3f ms, raw libpq %.3f ms, ratio %.2f"
                       " (medians of %zu alternating rounds)\n",
                       count, path * 1e3, raw * 1e3, path / raw, std::min(runs[0].size(), runs[1].size()));
        }
        PQfinish(g_raw);
        PQfinish(g_admin);
    });
}
