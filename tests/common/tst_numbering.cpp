// New keys and the amount helpers: management, folio and payment sequences, the numbers
// the server draws (also from two workstations at once), tax split, card company and the
// cash not yet covered by receipts.
#include "CaseGroups.h"
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/Numbering.h"
#include "common/TaxSplit.h"
#include "platform/Errors.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <thread>

namespace {

// Exercises the numbering and amount helpers against a test database. It covers the server
// functions that give the next management, folio and payment sequence numbers; the reservation,
// master and payment draws, both from two connections at once and inside a rolled-back
// transaction; the per-menu tax split on client and server; the VAT in a total; the card company
// lookup; and the cash not covered by receipts. init gives most cases a fresh TestSession with the
// operator proven, and cleanup drops it. The four pure amount cases return a group name from
// group(), so init skips the new session when m_groups.takesOver it and cleanup keeps it while
// m_groups.keeps it. db() is the main connection, used for direct queries and to show that the
// workstation role is refused with SQLSTATE 42501, while TestDb::adminExec runs the helpers with
// an operator bound.
Connection &db()
{
    // The main form's database connection: the tests query it directly, open transactions on it
    // and, in one case, point it at a dead service.
    return frmZZD000->dbsDB;
}

// A second workstation's connection to the same database, a clerk confirmed on it: a
// draw is a write like any other.
std::unique_ptr<Connection> secondConnection(const QString &service)
{
    // Each call opens a new connection owned by the caller, so two calls give two independent
    // sessions that can draw on separate threads.
    return TestDb::clientConnection(service, QStringLiteral("front02"));
}

QString drawOn(Connection &c, const char *sql)
{
    // Runs the statement without parameters and returns the first column of the first row, or an
    // empty string when no row came back.
    DataSet rows;
    c.exec(QString::fromLatin1(sql), {}, &rows);
    return rows.isEmpty() ? QString() : rows.value(0, 0);
}

} // namespace

// QTest runs each private slot as a case, feeding it the rows of the slot with the same name plus
// _data.
class TestNumbering : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        // The session is released before TestDb::dropAll runs.
        m_session.reset();
        TestDb::dropAll();
    }
    void init()
    {
        // For taxAmounts, taxSplitPerMenu, clientSplitIsTheServers and vatOfTotal, group() is
        // "reads". When that group takes over, the session kept from its first case is reused and
        // nothing new is made.
        if (m_groups.takesOver(group()))
            return;
        // The old session is reset before the new one for "1001" is made, so the two never exist
        // together.
        m_session.reset();
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        // the screens draw inside their saves, after the operator's password
        m_session->proveOperator();
    }
    void cleanup()
    {
        // A case outside a group (empty group()) always loses its session here, while a group's
        // session survives into its next member.
        if (!m_groups.keeps(group()))
            m_session.reset();
    }

    void nextManageNo_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new reservation") << "9900000077"
                                         << "1";
        QTest::newRow("registrations 1 to 3") << "R100000003"
                                              << "4";
    }
    // The helpers the procedures draw with, on a session with an operator as theirs; the
    // workstations may not call them.
    void nextManageNo()
    {
        QFETCH(QString, rsvNo);
        QFETCH(QString, expected);
        // FN_ZZ_OPERATOR_BIND('90002') is called in the same statement as the helper. adminExec on
        // the session's service returns the result as text, e.g. "4" after three registrations.
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT FN_DA010MS_NEXT_MANAGE_NO('1001', '%1')"
                                                  " FROM (SELECT SECURE.FN_ZZ_OPERATOR_BIND('90002')) B")
                                       .arg(rsvNo),
                                   m_session->service()),
                 expected);
        // The same call on the workstation's connection, with no operator bound, must fail with
        // SQLSTATE 42501 (insufficient privilege).
        QCOMPARE(TestDb::sqlStateOf(
                     db(), QStringLiteral("SELECT FN_DA010MS_NEXT_MANAGE_NO('1001', '%1')").arg(rsvNo)),
                 QString("42501"));
    }

    void nextSeqNo_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("expected");
        // The two DC020MS rows with SEQ_NO 9 that the case always writes are on another date or
        // another management number, so this row still expects 1.
        QTest::newRow("no rows") << "DC020MS" << 0 << qint64(1);
        QTest::newRow("two rows") << "DC030MS" << 2 << qint64(3);
        // The case upper-cases the table name before any use, so this row runs exactly as DC040MS
        // with one row.
        QTest::newRow("lower case name") << "dc040ms" << 1 << qint64(2);
    }
    void nextSeqNo()
    {
        QFETCH(QString, table);
        QFETCH(int, rows);
        QFETCH(qint64, expected);
        const QString t = table.toUpper();
        // Writes SEQ_NO 1..rows for stay R100000001, management 1, on the quiet day that
        // onQuietDays fills in for '{day}'. Only DC030MS rows also get PAY_CODE '110'.
        for (int i = 1; i <= rows; ++i)
            TestDb::write(
                TestDb::onQuietDays(
                    QStringLiteral("INSERT INTO %1 (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO%2)"
                                   " VALUES ('1001', 'R100000001', 1, '{day}', $1%3)")
                        .arg(t, t == "DC030MS" ? ", PAY_CODE" : "", t == "DC030MS" ? ", '110'" : "")),
                {QString::number(i)});
        // another date and another stay do not count
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)"
            " VALUES ('1001', 'R100000001', 1, '{day+1}', 9), ('1001', 'R100000001', 2, '{day}', 9)"));
        // The expected number is one past the rows' numbers for that table, stay, management and
        // day. For example, DC030MS with SEQ_NO 1 and 2 gives 3, while the DC020MS rows numbered 9
        // would give 10 if they counted.
        QCOMPARE(TestDb::adminExec(
                     TestDb::onQuietDays(
                         QStringLiteral("SELECT FN_DZD000_NEXT_SEQ_NO('%1', '1001', 'R100000001', '1',"
                                        " '{day}') FROM (SELECT SECURE.FN_ZZ_OPERATOR_BIND('90003')) B")
                             .arg(t)),
                     m_session->service()),
                 QString::number(expected));
        // Called from the workstation without an operator, the helper is refused with 42501
        // whatever the table.
        QCOMPARE(TestDb::sqlStateOf(
                     db(), TestDb::onQuietDays(
                               QStringLiteral("SELECT FN_DZD000_NEXT_SEQ_NO('%1', '1001', 'R100000001', '1',"
                                              " '{day}')")
                                   .arg(t))),
                 QString("42501"));
    }

    void nextSeqNoRefusesOtherTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("unknown table") << "DA010MS";
        // $q$...$q$ dollar quoting carries the semicolon and the DELETE inside the table argument
        // as one string.
        QTest::newRow("statement text") << "DC020MS; DELETE FROM DA010MS";
    }
    void nextSeqNoRefusesOtherTables()
    {
        QFETCH(QString, table);
        // Both rows must raise EDatabaseError rather than return a number.
        QVERIFY_THROWS_EXCEPTION(
            EDatabaseError,
            TestDb::adminExec(
                TestDb::onQuietDays(QStringLiteral("SELECT FN_DZD000_NEXT_SEQ_NO($q$%1$q$, '1001',"
                                                   " 'R100000001', '1', '{day}') FROM"
                                                   " (SELECT SECURE.FN_ZZ_OPERATOR_BIND('90003')) B")
                                        .arg(table)),
                m_session->service()));
        // DA010MS still has rows afterwards, so the DELETE carried in the table argument did not
        // run.
        DataSet rows;
        db().exec("SELECT COUNT(*) FROM DA010MS", {}, &rows);
        QVERIFY(rows.value(0, 0).toInt() > 0);
    }

    void nextPaySeqByPayCode_data()
    {
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected");
        // Pay code 120 succeeds but leaves the sequence empty.
        QTest::newRow("120 without card rows") << "120"
                                               << ""
                                               << ""
                                               << "";
        // IA030MS holds 4 on the day and 6 on the day before, and the expected 7 is one past the
        // higher of them, so this sequence is not limited to the day.
        QTest::newRow("125 with card rows")
            << "125"
            << ""
            << "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ) VALUES"
               " ('{day}', '1001', '01', 4), ('{day-1}', '1001', '01', 6)"
            << "7";
        // Only POS 01 counts: its 2 gives 3, and POS 02's 8 is ignored.
        QTest::newRow("140 golf") << "140"
                                  << ""
                                  << "INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO) VALUES"
                                     " ('{day}', '1001', '01', 2), ('{day}', '1001', '02', 8)"
                                  << "3";
        // Numbered per event: event 5110000001 has 3, which gives 4, and the other event's 9 is
        // ignored.
        QTest::newRow("150 per event")
            << "150"
            << "5110000001"
            << "INSERT INTO FA050MS (EVENT_NO, SALE_DATE, UPJANG_CODE, POS_NO, PAY_CODE, PAY_SEQ) VALUES"
               " ('5110000001', '{day}', '1001', '01', '150', 3), ('5110000002', '{day}', '1001', '01', '150', 9)"
            << "4";
        // The DC030MS payment whose REFERENCE is this event carries SEQ_NO1 6, which lifts the
        // result from 4 to 7. The 8 that references the other event does not count.
        QTest::newRow("150 the folio's group payments count too")
            << "150"
            << "5110000001"
            << "WITH F AS (INSERT INTO FA050MS (EVENT_NO, SALE_DATE, UPJANG_CODE, POS_NO, PAY_CODE, PAY_SEQ)"
               " VALUES ('5110000001', '{day}', '1001', '01', '150', 3))"
               " INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT, SEQ_NO1,"
               " REFERENCE) VALUES ('1001', 'R100000001', 1, '{day}', 901, '150', 10000, 6, '5110000001'),"
               " ('1001', 'R100000001', 1, '{day}', 902, '150', 10000, 8, '5110000002')"
            << "7";
        // With no rows at all, pay code 160 starts at 1.
        QTest::newRow("160 vouchers") << "160"
                                      << ""
                                      << ""
                                      << "1";
        // ID 5120000103 has 5 on the day, which gives 6. The other ID's 9 and the next day's 9 are
        // ignored.
        QTest::newRow("430 per member and date only")
            << "430"
            << "5120000103"
            << "INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO) VALUES"
               " ('5120000103', '{day}', 5), ('5120000104', '{day}', 9), ('5120000103', '{day+1}', 9)"
            << "6";
    }
    void nextPaySeqByPayCode()
    {
        QFETCH(QString, payCode);
        QFETCH(QString, key);
        QFETCH(QString, fixture);
        QFETCH(QString, expected);
        if (!fixture.isEmpty())
            TestDb::write(TestDb::onQuietDays(fixture));
        // seq starts as "x", so an empty expectation shows that the helper wrote an empty result
        // rather than leaving seq alone.
        QString seq = "x";
        // Success is the return value; the number comes back through seq.
        QVERIFY(GetNextPaySeqByPayCode(payCode, TestDb::quietDay(), key, seq));
        QCOMPARE(seq, expected);
    }

    // A pay code the payment means gain is numbered in the ledger of its backing: a
    // voucher means in the voucher uses' sequence, a group means per event of its own code.
    void addedMeansNumberedByItsLedger_data()
    {
        QTest::addColumn<QString>("backing");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ledger"); // rows of the ledger on the business date ($1)
        QTest::addColumn<QString>("expected");
        // Voucher backing: KD030MS PAY_SEQ 4 on the business date gives 5.
        QTest::newRow("voucher") << "VOUCHER"
                                 << ""
                                 << "INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT)"
                                    " VALUES ($1, '1001', '01', 4, 1000)"
                                 << "5";
        // Event backing: the event's FA050MS row for pay code 965 (6) counts, while its 150 row
        // (9) does not, which gives 7.
        QTest::newRow("group event")
            << "EVENT"
            << "5110000001"
            << "INSERT INTO FA050MS (EVENT_NO, SALE_DATE, UPJANG_CODE, POS_NO, PAY_CODE,"
               " PAY_SEQ) VALUES ('5110000001', $1, '1001', '01', '965', 6),"
               " ('5110000001', $1, '1001', '01', '150', 9)"
            << "7";
    }
    void addedMeansNumberedByItsLedger()
    {
        QFETCH(QString, backing);
        QFETCH(QString, key);
        QFETCH(QString, ledger);
        QFETCH(QString, expected);
        // The ledger rows go on the current business date, bound as $1, rather than on a quiet
        // day.
        const QString today = GetTaskDate();
        // Adds pay code 965 as a means whose BACKING comes from the row; that backing decides
        // which ledger numbers it.
        TestDb::write(
            QStringLiteral("INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING)"
                           " VALUES ('965', '965', '{30}', 1, $1)"),
            {backing});
        TestDb::write(ledger, {today});
        QString seq;
        QVERIFY(GetNextPaySeqByPayCode(QStringLiteral("965"), today, key, seq));
        QCOMPARE(seq, expected);
    }

    void unknownPayCodeFails()
    {
        QString seq;
        // An unlisted pay code raises EAppError instead of returning false.
        QVERIFY_THROWS_EXCEPTION(EAppError, GetNextPaySeqByPayCode("999", TestDb::quietDay(), "", seq));
    }

    void drawnNumbers()
    {
        // a front clerk: the check-in's draws and the payments' are his programs'
        m_session->proveOperator(QStringLiteral("front02"));
        // Two draws in a row give 99 plus eight digits, the second one higher by exactly one.
        const QString rsv1 = GetNewRsvNo(), rsv2 = GetNewRsvNo();
        QVERIFY(QRegularExpression("^99[0-9]{8}$").match(rsv1).hasMatch());
        QCOMPARE(rsv2.toLongLong(), rsv1.toLongLong() + 1);
        // the demo's group already holds M100000001
        const QString master = GetNewMasterNo();
        // The string comparison works because both values are M plus nine digits.
        QVERIFY(QRegularExpression("^M[0-9]{9}$").match(master).hasMatch());
        QVERIFY(master > QStringLiteral("M100000001"));
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ) VALUES ('{day}', '1001', '01', 41)"));
        // GetNextPaySeq takes the workplace from CurUpjangCode: 41 under 1001 gives 42, and after
        // the switch 1002, which has no rows, gives 1.
        QCOMPARE(GetNextPaySeq(), QStringLiteral("42"));
        CurUpjangCode = "1002";
        QCOMPARE(GetNextPaySeq(), QStringLiteral("1"));
        // who drew them: the operator proven on the session, not the login employee
        DataSet rows;
        // The first RSV row in ZX040DT must name 90002.
        db().exec("SELECT I_EMP_NO FROM ZX040DT WHERE SEQ_KIND = 'RSV'", {}, &rows);
        QCOMPARE(rows.value(0, 0), QStringLiteral("90002"));
    }

    void drawFailureGivesEmpty()
    {
        // With PR_ZX040MS_D dropped on the server, the master draw fails and the helper returns an
        // empty string instead of throwing.
        TestDb::adminExec("DROP FUNCTION PR_ZX040MS_D", m_session->service());
        QCOMPARE(GetNewMasterNo(), QString());
        // the failed call did not take the connection's next statement with it
        QCOMPARE(GetNewRsvNo().size(), 10);
    }

    // Two workstations drawing at once never get the same number.
    void concurrentDrawsAreUnique_data()
    {
        QTest::addColumn<QString>("sql");
        // Each statement calls the drawing procedure directly and selects its output column by
        // name.
        QTest::newRow("reservation") << "SELECT ARSV_NO FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => 'x')";
        QTest::newRow("master") << "SELECT AMASTER_NO FROM PR_ZX040MS_D(AU_EMP_NO => NULL, AU_IP => 'x')";
        QTest::newRow("payment")
            << "SELECT APAY_SEQ FROM PR_DZM000_93(AUPJANG_CODE => '1001', AU_EMP_NO => NULL,"
               " AU_IP => 'x')";
    }
    void concurrentDrawsAreUnique()
    {
        QFETCH(QString, sql);
        // Converted once; both threads only read these bytes.
        const QByteArray stmt = sql.toLatin1();
        std::unique_ptr<Connection> a = secondConnection(m_session->service());
        std::unique_ptr<Connection> b = secondConnection(m_session->service());
        QStringList drawnA, drawnB;
        // Each draw is its own transaction, committed before the next, so the 40 draws of each
        // connection interleave with the other thread's.
        const auto draw = [&stmt](Connection &c, QStringList &out) {
            for (int i = 0; i < 40; ++i) {
                const int token = 0;
                c.startTransaction(&token);
                out << drawOn(c, stmt.constData());
                c.commit(&token);
            }
        };
        // Each thread touches only its own connection and list, and they share nothing but stmt.
        std::thread ta([&] { draw(*a, drawnA); });
        std::thread tb([&] { draw(*b, drawnB); });
        ta.join();
        tb.join();
        // 40 per thread makes 80, and still 80 after removeDuplicates. Two empty results from
        // failed draws would also count as a duplicate and fail here.
        QStringList all = drawnA + drawnB;
        QCOMPARE(all.size(), 80);
        all.removeDuplicates();
        QCOMPARE(all.size(), 80);
    }

    // A number drawn in an open transaction does not hold the counter: another
    // workstation draws the next one at once, and a rolled-back draw is not given again.
    void drawDoesNotWaitForAnOpenTransaction()
    {
        std::unique_ptr<Connection> b = secondConnection(m_session->service());
        const int token = 0;
        db().startTransaction(&token);
        // Drawn on db() inside the transaction that is rolled back below.
        const QString first = GetNewRsvNo();
        const QString second =
            drawOn(*b, "SELECT ARSV_NO FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => 'x')");
        // Drawn at once on the other connection: if first is 9900000010, b gets 9900000011 without
        // waiting for the open transaction.
        QCOMPARE(second.toLongLong(), first.toLongLong() + 1);
        db().rollback(&token);
        // After the rollback the next draw is first + 2 (9900000012 in that example), so the
        // rolled-back number is never given out again.
        QCOMPARE(GetNewRsvNo().toLongLong(), first.toLongLong() + 2);
    }

    void taxAmounts()
    {
        // 12100 for D1008 splits into 10000 net, 1000 service (10% of net) and 1100 VAT (10% of
        // 10000 + 1000).
        const auto split = SplitPrice(QStringLiteral("D1008"), Decimal::fromInt(12100));
        QVERIFY(split);
        QCOMPARE(split->net, Decimal::fromInt(10000));
        QCOMPARE(split->svc, Decimal::fromInt(1000));
        QCOMPARE(split->vat, Decimal::fromInt(1100));
        QCOMPARE(split->net + split->svc + split->vat, Decimal::fromInt(12100));
    }

    // Each menu splits by its own rates, as the workstation's role asks for it: minibar and
    // laundry with service and VAT, a damage without service, an unknown menu at 10% each.
    void taxSplitPerMenu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("sale");
        // The split column is net|VAT|service, the order in which concat_ws joins the procedure's
        // columns.
        QTest::addColumn<QString>("split");
        // 6050 = 5000 × 1.21: 500 service and 550 VAT.
        QTest::newRow("minibar") << "D1007"
                                 << "6050"
                                 << "5000|550|500";
        QTest::newRow("laundry") << "D1008"
                                 << "12100"
                                 << "10000|1100|1000";
        QTest::newRow("damage") << "D1009"
                                << "11000"
                                << "10000|1000|0";
        // Without service, 9999 / 1.1 = 9090.9…, so net is 9090 and VAT takes the rest, 909, so
        // the parts still add up to 9999.
        QTest::newRow("damage, rounding rest in VAT") << "D1009"
                                                      << "9999"
                                                      << "9090|909|0";
        // D3004 has no rates of its own and gets 10% service and 10% VAT, as in 1210 = 1000 + 100
        // + 110.
        QTest::newRow("menu without rates") << "D3004"
                                            << "1210"
                                            << "1000|110|100";
        QTest::newRow("zero") << "D1009"
                              << "0"
                              << "0|0|0";
    }
    void taxSplitPerMenu()
    {
        QFETCH(QString, menu);
        QFETCH(QString, sale);
        QFETCH(QString, split);
        DataSet ds;
        db().exec(QStringLiteral("SELECT concat_ws('|', ANET_AMT, AVAT_AMT, ASVC_AMT), AERROR_MSG"
                                 " FROM PR_DCI020_03($1, $2)"),
                  {menu, sale}, &ds);
        QCOMPARE(ds.value(0, 0), split);
        // An empty AERROR_MSG means the procedure refused nothing.
        QCOMPARE(ds.value(0, 1), QString());
    }

    // The workstation's split is the server's to the won, fractions and refusals included.
    void clientSplitIsTheServers_data()
    {
        // Every server row above must also match the client, and then two more rows follow.
        taxSplitPerMenu_data();
        // 100.5: net 83, service 8, and VAT 9.5, which holds the fraction, so 83 + 8 + 9.5 =
        // 100.5.
        QTest::newRow("laundry, fraction of a won") << "D1008"
                                                    << "100.5"
                                                    << "83|9.5|8";
        // A one-won sale goes wholly to net.
        QTest::newRow("minibar, odd total") << "D1007"
                                            << "1"
                                            << "1|0|0";
    }
    void clientSplitIsTheServers()
    {
        QFETCH(QString, menu);
        QFETCH(QString, sale);
        QFETCH(QString, split);
        DataSet ds;
        db().exec(
            QStringLiteral("SELECT concat_ws('|', ANET_AMT, AVAT_AMT, ASVC_AMT) FROM PR_DCI020_03($1, $2)"),
            {menu, sale}, &ds);
        QCOMPARE(ds.value(0, 0), split);
        const auto s = SplitPrice(menu, Decimal::fromString(sale));
        QVERIFY(s);
        // The client's parts are joined in the server's net|VAT|service order so the same expected
        // string serves both.
        QCOMPARE(s->net.toString() + u'|' + s->vat.toString() + u'|' + s->svc.toString(), split);
        // The client's parts must also add back to the sale exactly.
        QCOMPARE(s->net + s->vat + s->svc, Decimal::fromString(sale));
    }

    // The VAT a whole-won total includes at 10%: a total / 11, halves never arise.
    void vatOfTotal_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("vat");
        // The rows round total / 11 to the nearest won: 5 / 11 ≈ 0.45 gives 0, 6 / 11 ≈ 0.55 gives
        // 1, and 56000 / 11 ≈ 5090.9 gives 5091.
        QTest::newRow("zero") << qint64(0) << qint64(0);
        QTest::newRow("one won") << qint64(1) << qint64(0);
        QTest::newRow("five won, down") << qint64(5) << qint64(0);
        QTest::newRow("six won, up") << qint64(6) << qint64(1);
        QTest::newRow("exact") << qint64(11000) << qint64(1000);
        QTest::newRow("receipt") << qint64(56000) << qint64(5091);
        QTest::newRow("odd") << qint64(9999) << qint64(909);
        // 999999999999 is 11 × 90909090909, so qint64 holds both values exactly.
        QTest::newRow("large") << qint64(999999999999) << qint64(90909090909);
    }
    void vatOfTotal()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, vat);
        QCOMPARE(VatOfTotal(total), vat);
    }

    void taxAmountsWithTheDatabaseDown()
    {
        // The connection is closed and pointed at no_such_service, so SplitPrice's query cannot
        // reach the server.
        db().close();
        db().setParams(QStringLiteral("no_such_service"), TestDb::clientUser(), TestDb::clientPassword());
        ModalScript script;
        // The error box that follows is answered with Ok, and SplitPrice then returns an empty
        // result.
        script.answer("Ok");
        QVERIFY(!SplitPrice(QStringLiteral("D1008"), Decimal::fromInt(12100)));
    }

    void cardCompany_data()
    {
        // result is the return value; company and joinNo are the name and join outputs, expected
        // to stay "keep" when the helper writes nothing.
        QTest::addColumn<QString>("cardNo");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("joinNo");
        // An empty card number returns false and leaves every output untouched.
        QTest::newRow("no card number") << "" << false << "keep"
                                        << "keep";
        QTest::newRow("longest prefix") << "4518-1234-5678-9012" << true << "국민"
                                        << "00200001";
        QTest::newRow("short prefix") << "4111111111111111" << true << "비자"
                                      << "00100001";
        // An unknown prefix still returns true but clears the name and the join number.
        QTest::newRow("unknown card") << "9111111111111111" << true << ""
                                      << "";
        // only six digits reach the server: a longer prefix there is never matched
        QTest::newRow("seventh digit not sent") << "4518-1239-0000-0000" << true << "국민"
                                                << "00200001";
    }
    void cardCompany()
    {
        // Added for every row; only the seventh-digit row's number starts with 4518123.
        TestDb::write(
            "INSERT INTO DZ090MS (CARD_PREFIX, CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME)"
            " VALUES ('4518123', '99', '일곱자리', '99', '일곱자리')");
        QFETCH(QString, cardNo);
        QFETCH(bool, result);
        QFETCH(QString, company);
        QFETCH(QString, joinNo);
        // Every output starts as "keep", to tell whether the helper wrote it.
        QString code = "keep", name = "keep", issue = "keep", issueName = "keep", join = "keep";
        QCOMPARE(GetCardCompanyInfo(cardNo, code, name, issue, issueName, join), result);
        QCOMPARE(name, company);
        QCOMPARE(join, joinNo);
    }

    void cashPaidAmount_data()
    {
        QTest::addColumn<int>("receipts");
        QTest::addColumn<qint64>("expected");
        // Cash comes to 70000: the 110 payments of 30000 and 20000 plus the 20000 deposit marked
        // IPGUM_YN 'Y'. The 120 payment, the 5000 'N' deposit and the 9000 receipt with SALE_YN
        // 'N' leave it unchanged.
        QTest::newRow("all covered") << 70000 << qint64(0);
        // 70000 - 80000 does not go negative; the result stops at 0.
        QTest::newRow("more receipts than cash") << 80000 << qint64(0);
        // 70000 - 30000 = 40000 still to be covered.
        QTest::newRow("part covered") << 30000 << qint64(40000);
    }
    void cashPaidAmount()
    {
        QFETCH(int, receipts);
        QFETCH(qint64, expected);
        // Clears the stay's existing payments so only the rows below count.
        TestDb::write(
            "DELETE FROM DC030MS WHERE RSV_NO = 'R100000001'"); // the stay's payments are this test's own
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT) VALUES"
            " ('1001', 'R100000001', 1, '{day}', 1, '110', 30000),"
            " ('1001', 'R100000001', 1, '{day}', 2, '110', 20000),"
            " ('1001', 'R100000001', 1, '{day}', 3, '120', 99000)"));
        TestDb::write("INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN) VALUES"
                      " ('R100000001', 1, '115', 20000, 'Y'), ('R100000001', 2, '115', 5000, 'N')");
        TestDb::write(
            TestDb::onQuietDays(
                "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, SALE_YN)"
                " VALUES ('{day}', '1001', '01', 'B1', 1, 'R100000001', $1, 'Y'),"
                "        ('{day}', '1001', '01', 'B1', 2, 'R100000001', 9000, 'N')"),
            {QString::number(receipts)});
        // Workplace, stay, management 1, POS 01 and bill B1 select the rows written above.
        QCOMPARE(GetCashPaidAmount("1001", "R100000001", "1", "01", "B1"), expected);
    }

private:
    // The cases that only split amounts (no draw, no row of their own, the connection left
    // as it is) share one session and its copy, the one the first of them brought up;
    // every other case brings up its own.
    static QByteArray group()
    {
        // Only these four names make up the reads group; any other case returns an empty
        // QByteArray.
        static const QByteArrayList readers{"taxAmounts", "taxSplitPerMenu", "clientSplitIsTheServers",
                                            "vatOfTotal"};
        return readers.contains(QTest::currentTestFunction()) ? QByteArray("reads") : QByteArray();
    }

    // Replaced per case in init, or kept while the reads group runs.
    std::unique_ptr<TestSession> m_session;
    // Its takesOver and keeps decide whether init and cleanup touch m_session.
    CaseGroups m_groups;
};

// Generates main, which runs the private slots as test cases.
QTEST_MAIN(TestNumbering)
#include "tst_numbering.moc"
