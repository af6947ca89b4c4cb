// The shared-procedures module: the telephone-link endpoints at start-up, the link
// check against the simulator, and the nightly-rate statements it prepares.
#include "ModalScript.h"
#include "LinkServer.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/Lookup.h"

#include <QNetworkInterface>
#include <QProcess>
#include <QDate>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

// Every test reaches the database through the workstation's main connection;
// unreadableEndpointsEndTheProgram closes it and points it at a service that does not exist, so
// this returns a reference rather than a copy.
Connection &db()
{
    return frmZZD000->dbsDB;
}

// Points telephone-link server 1 at a port of this machine.
void setEndpoint(int port, int timeoutMs)
{
    // Only the row with DETAIL '1' changes, so server 2 keeps the demo's endpoint. Port and
    // time-out are bound as text. DataModuleCreate has to run after this call for the shared
    // procedures to read the new values, which is the order the tests use.
    TestDb::write(QStringLiteral("UPDATE ZX010MS SET ITEM1 = '127.0.0.1', ITEM2 = $1, ITEM3 = $2"
                                 " WHERE HEAD = 'DZ001' AND DETAIL = '1'"),
                  {QString::number(port), QString::number(timeoutMs)});
}

// One row of a rate query. The amounts are held as decimal text, so a test compares them with
// literals such as "280000".
struct Night
{
    QString date, confirm, unit, standard, fnb, weekday;
};

// The query must not be open yet. This opens it, collects every row in order, and closes it again.
QList<Night> openRates(Query &q)
{
    QList<Night> out;
    q.open();
    for (q.first(); !q.eof(); q.next())
        out << Night{q.fieldByName(u"USE_DATE").asString(),
                     q.fieldByName(u"CONFIRM").asString(),
                     q.fieldByName(u"UNIT_AMT").asDecimal().toString(),
                     q.fieldByName(u"STANDARD_AMT").asDecimal().toString(),
                     q.fieldByName(u"FNB_AMT").asDecimal().toString(),
                     q.fieldByName(u"YOIL").asString()};
    q.close();
    return out;
}

// The weekday of a night as the rate list shows it.
QString weekday(const QString &date)
{
    // QDate::dayOfWeek counts Monday as 1 and Sunday as 7, so subtracting one indexes this
    // Monday-first list. For example, a Friday gives 5, which picks index 4.
    static const QStringList names{"월", "화", "수", "목", "금", "토", "일"};
    return names.at(QDate::fromString(date, QStringLiteral("yyyyMMdd")).dayOfWeek() - 1);
}

// The price of a deluxe room for a general guest on a night, as the demo lists it.
QString listPrice(const QString &date)
{
    // Friday (5) and Saturday (6) nights list at 300000 and every other night at 200000; a Sunday
    // (7), for instance, gives 200000. The rate tests treat the 300000 nights as peak season.
    return QDate::fromString(date, QStringLiteral("yyyyMMdd")).dayOfWeek() >= 5 &&
                   QDate::fromString(date, QStringLiteral("yyyyMMdd")).dayOfWeek() <= 6
               ? QStringLiteral("300000")
               : QStringLiteral("200000");
}

} // namespace

class TestSharedProcs : public QObject
{
    Q_OBJECT

private slots:
    // Drops the test databases once, after the last test of the suite.
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        // Each test gets a fresh session for unit code "1001". TerminateRequested is cleared
        // because a failed DataModuleCreate sets it and the tests assert on it.
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        TerminateRequested = false;
    }
    void cleanup()
    {
        // Destroying the session after each test keeps one test's prepared queries and socket out
        // of the next.
        m_session.reset();
        TerminateRequested = false;
    }

    void endpointsOfTheDemo()
    {
        // With the demo's unchanged configuration, start-up reads both servers and must not ask
        // the program to end.
        m_session->sharedProcs().DataModuleCreate();
        QVERIFY(!TerminateRequested);
        QCOMPARE(m_session->sharedProcs().serverNumbers(), (QStringList{"1", "2"}));
        QCOMPARE(m_session->sharedProcs().serverHosts(), (QStringList{"127.0.0.1", "127.0.0.1"}));
        QCOMPARE(m_session->sharedProcs().serverPorts(), (QStringList{"9101", "9102"}));
        QCOMPARE(m_session->sharedProcs().serverTimeouts(), (QStringList{"3000", "3000"}));
    }

    // Start-up ends with the message when an endpoint lacks an item.
    void incompleteEndpointEndsTheProgram_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Every expected message starts with this head, followed by the label and the column of
        // the item that is missing.
        const QString head = QStringLiteral("통신모듈관련 초기값 미설정 에러 ZX010MS[DZ001]");
        QTest::newRow("no port") << "ITEM2"
                                 << "" << head + "'' PORT :: ITEM2";
        QTest::newRow("no host") << "ITEM1"
                                 << "" << head + "'' HOST(IP) :: ITEM1";
        QTest::newRow("no time-out") << "ITEM3"
                                     << "" << head + "'' TIMEOUT :: ITEM3";
    }
    void incompleteEndpointEndsTheProgram()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, message);
        const QStringList allowed{"ITEM1", "ITEM2", "ITEM3"};
        // The column name is put into the statement as text, so only these three names are let
        // through.
        QVERIFY(allowed.contains(column));
        // NULLIF stores an empty value as NULL. The change is to server 2 (DETAIL '2'), so server
        // 1 stays complete and the failure can only come from server 2's missing item.
        TestDb::write(
            QStringLiteral("UPDATE ZX010MS SET %1 = NULLIF($1, '') WHERE HEAD = 'DZ001' AND DETAIL = '2'")
                .arg(column),
            {value});
        ModalScript script;
        // Presses bbtOk on the TfrmDZP911 dialog when it appears; shown() records the text of
        // every message raised.
        script.answer("bbtOk", "TfrmDZP911");
        m_session->sharedProcs().DataModuleCreate();
        QCOMPARE(script.shown(), QStringList{message});
        QVERIFY(TerminateRequested);
    }

    void unreadableEndpointsEndTheProgram()
    {
        db().close();
        // A service that does not exist makes reading the endpoints fail before any item can be
        // checked.
        db().setParams(QStringLiteral("no_such_service"), TestDb::clientUser(), TestDb::clientPassword());
        ModalScript script;
        // Two dialogs are expected: the connection failure, answered with Ok, and then the
        // endpoint message, which the next lines check by its head alone.
        script.answer("Ok").answer("bbtOk", "TfrmDZP911");
        m_session->sharedProcs().DataModuleCreate();
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(script.shown().at(1).startsWith(
            QStringLiteral("통신모듈관련 초기값 미설정 에러 ZX010MS[DZ001]")));
        QVERIFY(TerminateRequested);
    }

    void checkCommServer_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("result");
        // The results are: 0 for an ACK (trailing bytes do not matter), 9 for any other answer, 1
        // when the server hangs up, and 2 when nothing answers or nothing listens.
        QTest::newRow("answers ACK") << "ack" << 0;
        QTest::newRow("ACK and more bytes") << "ackmore" << 0;
        QTest::newRow("answers something else") << "nak" << 9;
        QTest::newRow("hangs up") << "hangup" << 1;
        QTest::newRow("does not answer") << "silent" << 2;
        QTest::newRow("not running") << "" << 2;
    }
    void checkCommServer()
    {
        QFETCH(QString, mode);
        QFETCH(int, result);
        std::unique_ptr<LinkServer> server;
        int port = 0;
        if (!mode.isEmpty()) {
            server = std::make_unique<LinkServer>(LinkServer::mode(mode));
            QVERIFY(server->port() > 0);
            port = server->port();
        } else {
            // a port nobody listens on: the one a just-stopped server had
            LinkServer gone(LinkServer::mode(QStringLiteral("ack")));
            port = gone.port();
        }
        // A 500 ms time-out keeps the silent and not-running rows short.
        setEndpoint(port, 500);
        m_session->sharedProcs().DataModuleCreate();
        QCOMPARE(m_session->sharedProcs().CheckCommServer(1), result);
        // IsCommServerUp must agree with CheckCommServer: up exactly when the result is 0.
        QCOMPARE(IsCommServerUp(1), result == 0);
        // Whatever the outcome, the command socket is left unconnected after the check.
        QCOMPARE(m_session->sharedProcs().tcpSendCommand.state(), QAbstractSocket::UnconnectedState);
    }

    // A number without an endpoint is unknown, also right after a server that answered.
    void unknownNumberIsNoServer()
    {
        LinkServer server(LinkServer::mode(QStringLiteral("ack")));
        setEndpoint(server.port(), 2000);
        m_session->sharedProcs().DataModuleCreate();
        // Number 7 has no endpoint and gives 2, both before and after server 1 answered, so a
        // connection left by an earlier check is never taken for server 7's.
        QCOMPARE(m_session->sharedProcs().CheckCommServer(7), 2);
        QCOMPARE(m_session->sharedProcs().CheckCommServer(1), 0);
        QCOMPARE(m_session->sharedProcs().CheckCommServer(7), 2);
        QVERIFY(!IsCommServerUp(7));
        QCOMPARE(m_session->sharedProcs().tcpSendCommand.state(), QAbstractSocket::UnconnectedState);
    }

    // The author address of every write: an interface's address, not the loopback the
    // host name resolves to.
    void localAddressSkipsTheLoopback_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("picked");
        QTest::newRow("loopback first")
            << QStringList{"127.0.1.1", "::1", "192.168.10.7", "10.0.0.2"} << "192.168.10.7";
        // With no other IPv4 address, the loopback itself is returned and fe80::1 is not chosen.
        // An empty list gives an empty string.
        QTest::newRow("IPv6 only besides the loopback") << QStringList{"127.0.0.1", "fe80::1"} << "127.0.0.1";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void localAddressSkipsTheLoopback()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, picked);
        QList<QHostAddress> list;
        for (const QString &a : addresses)
            list << QHostAddress(a);
        QCOMPARE(PickLocalIP(list), picked);
        // this machine: loopback only when it has no other IPv4 address
        bool other = false;
        // Builds the expectation for this machine from its real interfaces: GetLocalIP should be a
        // loopback address exactly when there is no non-loopback IPv4 address.
        for (const QHostAddress &a : QNetworkInterface::allAddresses())
            other |= a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
        QCOMPARE(QHostAddress(GetLocalIP()).isLoopback(), !other);
    }

    // ---- nightly rates ----

    void ratesBeforeCheckin_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fromDay");
        QTest::addColumn<int>("toDay");
        QTest::addColumn<int>("firstNight");
        QTest::addColumn<int>("nights");
        // fromDay and toDay are offsets from the business date, firstNight is the offset of the
        // first row, and nights is the row count. The end day adds no night of its own (2 to 5
        // gives nights 2, 3 and 4), except that a same-day range still gives one night. Kind 2
        // starts one night earlier: 2 to 4 gives nights 1, 2 and 3.
        QTest::newRow("same day covers one night") << "1" << 2 << 2 << 2 << 1;
        QTest::newRow("three nights") << "1" << 2 << 5 << 2 << 3;
        QTest::newRow("kind 2 starts the night before") << "2" << 2 << 4 << 1 << 3;
    }
    void ratesBeforeCheckin()
    {
        QFETCH(QString, kind);
        QFETCH(int, fromDay);
        QFETCH(int, toDay);
        QFETCH(int, firstNight);
        QFETCH(int, nights);
        const QString taskDate = GetTaskDate();
        // Phase "N" asks for rates before check-in, with no manage number. The call returns a
        // prepared query that is not yet open, as the next line checks.
        Query &q =
            m_session->sharedProcs().GetRoomRateQuery("N", kind, "1001", "9900000001", "", "402", "DX", "01",
                                                      AddDays(taskDate, fromDay), AddDays(taskDate, toDay));
        QVERIFY(!q.active());
        const QList<Night> rates = openRates(q);
        QCOMPARE(rates.size(), nights);
        for (int i = 0; i < nights; ++i) {
            const QString date = AddDays(taskDate, firstNight + i);
            QCOMPARE(rates[i].date, date);
            QCOMPARE(rates[i].weekday, weekday(date));
            QCOMPARE(rates[i].standard, listPrice(date));
            QCOMPARE(rates[i].confirm, QStringLiteral("미확정"));
            // the peak-season breakfast comes off the general guest's price
            const bool peak = listPrice(date) == QLatin1String("300000");
            QCOMPARE(rates[i].fnb, peak ? QStringLiteral("20000") : QStringLiteral("0"));
            QCOMPARE(rates[i].unit, peak ? QStringLiteral("280000") : QStringLiteral("200000"));
        }
    }

    void reservedNightIsConfirmedAtItsAgreedPrice()
    {
        const QString taskDate = GetTaskDate();
        const QString night = AddDays(taskDate, 3);
        // S2 is chosen for Friday and Saturday nights and S1 otherwise, the same split as
        // listPrice, so the stored night matches the season of that date.
        const QString season = QDate::fromString(night, "yyyyMMdd").dayOfWeek() >= 5 &&
                                       QDate::fromString(night, "yyyyMMdd").dayOfWeek() <= 6
                                   ? "S2"
                                   : "S1";
        // Stores an agreed price of 150000 for the reservation's night, with MOM_OVER_YN set to
        // 'Y'.
        TestDb::write(
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
            " UNIT_AMT, MOM_OVER_YN) VALUES ('9900000001', $1, $2, '402', 'DX', '01', '1', 150000, 'Y')",
            {night, season});
        Query &q = m_session->sharedProcs().GetRoomRateQuery("N", "1", "1001", "9900000001", "", "402", "DX",
                                                             "01", night, AddDays(night, 1));
        q.open();
        QCOMPARE(q.fieldByName(u"CONFIRM").asString(), QStringLiteral("예약확정"));
        QCOMPARE(q.fieldByName(u"MOM_OVER").asString(), QStringLiteral("Y"));
        const Decimal fnb = q.fieldByName(u"FNB_AMT").asDecimal();
        // The agreed price is given less whatever meal part the night carries; on an S2 night, for
        // example, 150000 less 20000 gives 130000.
        QCOMPARE(q.fieldByName(u"UNIT_AMT").asDecimal(), Decimal::fromInt(150000) - fnb);
        q.close();
    }

    // The business date's night as the rate queries propose it: the price less its meal
    // part, never below nought; no rate (NULL) where there is no price. The night is made a
    // peak-season one (its breakfast for guest type 402 is 20,000).
    void proposedNight_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("roomType");
        // Each expected value is written as "rate:meal part"; for example, "280000:20000".
        QTest::addColumn<QString>("shown"); // rate:meal part, "null" for no rate
        QTest::newRow("before, list price") << "N"
                                            << ""
                                            << "DX"
                                            << "280000:20000";
        QTest::newRow("before, no price") << "N"
                                          << ""
                                          << "PR"
                                          << "null:0";
        // With a price of 15000 under the 20000 breakfast, the rate stops at 0 and the meal part
        // shown is capped at the price, which gives "0:15000".
        QTest::newRow("before, price under the meal part")
            << "N"
            << "UPDATE JB010MS SET UNIT_AMT = 15000 WHERE MENU_ITEM1 = 'S2' AND MENU_ITEM2 = '402'"
            << "DX"
            << "0:15000";
        QTest::newRow("after, night not stored") << "Y"
                                                 << ""
                                                 << "DX"
                                                 << "280000:20000";
        QTest::newRow("after, no price") << "Y"
                                         << ""
                                         << "PR"
                                         << "null:0";
        // its rate was stored without the meal part at the check-in: it is not taken off again
        QTest::newRow("after, night stored")
            << "Y"
            << "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
               " MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT, FNB_AMT) VALUES ('1001', 'R100000001', 1,"
               " (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'), 'D1001', 'S2', '402', 'DX', '01', '1',"
               " 300000, 250000, 20000)"
            << "DX"
            << "250000:20000";
    }
    void proposedNight()
    {
        QFETCH(QString, phase);
        QFETCH(QString, fixture);
        QFETCH(QString, roomType);
        QFETCH(QString, shown);
        const QString taskDate = GetTaskDate();
        // Clears the stored nights of R100000001 left by the previous row, so the "not stored"
        // rows find none.
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000001'");
        // Makes the business date an S2 night, whose breakfast for guest type 402 is 20000.
        TestDb::write(
            "UPDATE CX011MS SET HOTEL_SEASON_CODE = 'S2' WHERE UPJANG_CODE = '1001' AND USE_DATE = $1",
            {taskDate});
        if (!fixture.isEmpty())
            TestDb::write(fixture);
        // Before check-in the query looks up reservation 9900000001 with no manage number; after
        // check-in it looks up R100000001 with manage number "1".
        Query &q = m_session->sharedProcs().GetRoomRateQuery(
            phase, "1", "1001", phase == u"N" ? "9900000001" : "R100000001", phase == u"N" ? "" : "1", "402",
            roomType, "01", taskDate, AddDays(taskDate, 1));
        q.open();
        QCOMPARE(q.fieldByName(u"USE_DATE").asString(), taskDate);
        const Field &unit = q.fieldByName(u"UNIT_AMT");
        // A NULL rate is shown as "null" so that every row compares as one string.
        QCOMPARE((unit.isNull() ? QStringLiteral("null") : unit.asDecimal().toString()) + u':' +
                     q.fieldByName(u"FNB_AMT").asDecimal().toString(),
                 shown);
        q.close();
    }

    // After check-in: the posted nights before the business date, then the open ones.
    void ratesAfterCheckin()
    {
        const QString taskDate = GetTaskDate();
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000001'");
        // One posted, confirmed night the day before the business date, at 170000 against the
        // 200000 standard price.
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
            " MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT, CONFIRM_YN)"
            " VALUES ('1001', 'R100000001', 1, $1, 'D1001', 'S1', '402', 'DX', '01', '1', 200000, 170000, 'Y')",
            {AddDays(taskDate, -1)});
        // The range runs from yesterday to two days ahead: three nights, the first posted and the
        // other two open.
        Query &q =
            m_session->sharedProcs().GetRoomRateQuery("Y", "1", "1001", "R100000001", "1", "402", "DX", "01",
                                                      AddDays(taskDate, -1), AddDays(taskDate, 2));
        const QList<Night> rates = openRates(q);
        QCOMPARE(rates.size(), 3);
        QCOMPARE(rates[0].date, AddDays(taskDate, -1));
        QCOMPARE(rates[0].confirm, QStringLiteral("입실확정"));
        QCOMPARE(rates[0].unit, QStringLiteral("170000"));
        QCOMPARE(rates[1].date, taskDate);
        QCOMPARE(rates[1].confirm, QStringLiteral("미확정"));
        QCOMPARE(rates[2].date, AddDays(taskDate, 1));
        for (const Night &n : rates)
            QCOMPARE(n.weekday, weekday(n.date));
    }

    // Stay eligibility: members within, partly beyond and wholly beyond their nights.
    void stayEligibility_data()
    {
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<int>("allowance");
        QTest::addColumn<QString>("nights");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("momOver");
        // An empty member number is still expected to give "0000" with no overflow. The allowance
        // goes into DAY_CNT, and nights is passed as text, so "x" can test a value that is not a
        // number.
        QTest::newRow("not a member") << "" << 0 << "2"
                                      << "0000"
                                      << "N";
        QTest::newRow("within the nights") << "0001000100" << 30 << "2"
                                           << "0000"
                                           << "N";
        // An allowance of 1 against 3 nights gives "1020". With no allowance left, a single night
        // gives "1021". Both mark MOM_OVER_YN as 'Y'.
        QTest::newRow("partly beyond") << "0001000100" << 1 << "3"
                                       << "1020"
                                       << "Y";
        QTest::newRow("wholly beyond") << "0001000100" << 0 << "1"
                                       << "1021"
                                       << "Y";
        QTest::newRow("cancelled member") << "0001000300" << 30 << "1"
                                          << "9001"
                                          << "N";
        QTest::newRow("nights not a number") << "0001000100" << 30 << "x"
                                             << "9000"
                                             << "N";
    }
    void stayEligibility()
    {
        QFETCH(QString, memberNo);
        QFETCH(int, allowance);
        QFETCH(QString, nights);
        QFETCH(QString, code);
        QFETCH(QString, momOver);
        const QString checkin = GetTaskDate();
        // Empties BB030MS so that only this row's allowance counts. The allowance row is written
        // for the check-in year, and for member 0001000100 when no member number is given.
        TestDb::write("DELETE FROM BB030MS");
        TestDb::write("INSERT INTO BB030MS (MEMBER_NO, USE_YEAR, DAY_CNT, WEEK_CNT) VALUES ($1, $2, $3, 0)",
                      {memberNo.isEmpty() ? QStringLiteral("0001000100") : memberNo, checkin.left(4),
                       QString::number(allowance)});
        StoredProc &p = m_session->sharedProcs().prcGetUdae;
        // Clears the parameters first so that a value bound by an earlier row does not carry over.
        p.clearParams();
        p.bind(u"AUPJANG_CODE", "1001");
        p.bind(u"AUPJANG_SEQ", "22");
        p.bind(u"AACCEPT_NO", memberNo);
        p.bind(u"AGUBUN_CODE4", checkin);
        p.bind(u"AGUBUN_CODE5", nights);
        p.bind(u"ATEMP_IN1", LoginEmpNo);
        p.execProc();
        QCOMPARE(p.paramByName(u"AMSGCODE").asString(), code);
        QCOMPARE(p.paramByName(u"AMOM_OVER_YN").asString(), momOver);
        // A message text comes back exactly when the code is not "0000".
        QCOMPARE(p.paramByName(u"AMSG").asString().isEmpty(), code == QLatin1String("0000"));
    }

    // ---- what the client's statements rely on of the server ----

    void dateTextsConvertWithoutAFormat()
    {
        // quietDay is a yyyyMMdd text. TO_DATE is called with no format, and the result must match
        // Qt's reading of the same text.
        const QString day = TestDb::quietDay();
        DataSet rows;
        // The CAST gives the bound parameter a definite type for the one-argument TO_DATE.
        db().exec("SELECT TO_CHAR(TO_DATE(CAST($1 AS TEXT)), 'YYYY-MM-DD')", {day}, &rows);
        QCOMPARE(rows.value(0, 0),
                 QDate::fromString(day, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd")));
    }

    void stayFigures_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QString>("expected");
        // Every row reads one figure of the same stay. '{day}' is replaced by onQuietDays when the
        // statement runs.
        QTest::newRow("car numbers") << "FN_DA040MS_01('1001', 'R100000001', '1')"
                                     << "12가3456, 34나5678";
        QTest::newRow("car count") << "FN_DA040MS_02('1001', 'R100000001', '1')"
                                   << "2";
        QTest::newRow("permits") << "FN_DA040MS_03('1001', 'R100000001', '1')"
                                 << "1";
        QTest::newRow("room charges") << "FN_DC020MS_01('1001', 'R100000001', '1')"
                                      << "150000";
        QTest::newRow("other outlets") << "FN_DC040MS_01('1001', 'R100000001', '1')"
                                       << "0";
        QTest::newRow("deposits") << "FN_DC030MS_01('1001', 'R100000001', '1')"
                                  << "50000";
        QTest::newRow("payments") << "FN_DC030MS_02('1001', 'R100000001', '1')"
                                  << "30000";
        QTest::newRow("reservation deposits") << "FN_DC030MS_04('R100000001')"
                                              << "20000";
        QTest::newRow("night unit") << "FN_DA030MS_01('1001', 'R100000001', '1', '{day}')"
                                    << "170000";
        QTest::newRow("stay total") << "FN_DA030MS_02('1001', 'R100000001', '1')"
                                    << "170000";
        QTest::newRow("standard") << "FN_DA030MS_05('1001', 'R100000001', '1', '{day}')"
                                  << "200000";
        // The rooms come back as 60207,60208 even though 60208 was inserted first. The guest name
        // is taken from the row whose name is not NULL.
        QTest::newRow("assigned rooms") << "FN_DA100MS_01('9900000009', '{day}')"
                                        << "60207,60208";
        QTest::newRow("assigned guest") << "FN_DA100MS_02('9900000009', '{day}')"
                                        << "김배정";
        QTest::newRow("reservation name") << "FN_DZH030_01('9900000009')"
                                          << "김배정";
        QTest::newRow("paid deposits") << "FN_DZH030_02('R100000001')"
                                       << "20000";
        QTest::newRow("next card sequence") << "FN_GET_NEXT_PAY_SEQ('1001')"
                                            << "1";
    }
    void stayFigures()
    {
        QFETCH(QString, expr);
        QFETCH(QString, expected);
        // the stay's folio is this test's own
        for (const char *t : {"DC020MS", "DC030MS", "DC040MS", "DA030MS"})
            TestDb::write(QStringLiteral("DELETE FROM %1 WHERE RSV_NO = 'R100000001'").arg(QLatin1String(t)));
        TestDb::write(
            "INSERT INTO DA040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, CAR_NO, PRINT_YN) VALUES"
            " ('1001', 'R100000001', 1, 1, '12가3456', 'Y'), ('1001', 'R100000001', 1, 2, '34나5678', 'N')");
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT) VALUES"
            " ('1001', 'R100000001', 1, '{day}', 1, 150000)"));
        // Two payments of the stay: the 50000 one has RAISE_GUBUN '21', which matches the
        // "deposits" row, and the 30000 one has '30', which matches "payments".
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT,"
            " RAISE_GUBUN) VALUES ('1001', 'R100000001', 1, '{day}', 1, '110', 50000, '21'),"
            " ('1001', 'R100000001', 1, '{day}', 2, '110', 30000, '30')"));
        // Of the two reservation deposits, only the IPGUM_YN 'Y' row (20000) matches the expected
        // figures.
        TestDb::write("INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN) VALUES"
                      " ('R100000001', 1, '115', 20000, 'Y'), ('R100000001', 2, '125', 9000, 'N')");
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT) VALUES"
            " ('1001', 'R100000001', 1, '{day}', 200000, 170000)"));
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, RSV_NO, GUEST_NAME) VALUES"
            " ('{day}', '60208', '9900000009', NULL), ('{day}', '60207', '9900000009', '김배정')"));
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME) VALUES ('9900000009', '1001', '김배정')");
        DataSet rows;
        db().exec(TestDb::onQuietDays(QStringLiteral("SELECT ") + expr), {}, &rows);
        QCOMPARE(rows.value(0, 0), expected);
    }

    void openDeferredPaymentsOfAStay()
    {
        // Four payments: two open with code 150, one with code 170 whose ITEM_STAT is 'Y', and one
        // open with code 110.
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT, ITEM_STAT)"
            " VALUES ('1001', 'R100000001', 1, '{day}', 1, '150', 1000, 'N'),"
            "        ('1001', 'R100000001', 1, '{day}', 2, '150', 1000, 'N'),"
            "        ('1001', 'R100000001', 1, '{day}', 3, '170', 1000, 'Y'),"
            "        ('1001', 'R100000001', 1, '{day}', 4, '110', 1000, 'N')"));
        Query &q = m_session->sharedProcs().qryPayTrustCnt;
        q.bind(u"AUPJANG_CODE", "1001").bind(u"ARSV_NO", "R100000001").bind(u"AMANAGE_NO", "1");
        q.open();
        // Only code 150 comes back, with a count of 2. Neither the 170 row nor the 110 row gives a
        // row of its own.
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.fieldByName(u"PAY_CODE").asString(), QStringLiteral("150"));
        QCOMPARE(q.fieldByName(u"TRUST_CNT").asInteger(), 2);
        q.close();
    }

private:
    // Made in init() and destroyed in cleanup(), so each test owns a separate session.
    std::unique_ptr<TestSession> m_session;
};

QTEST_MAIN(TestSharedProcs)
#include "tst_sharedprocs.moc"
