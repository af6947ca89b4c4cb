// A room's state (DZ020MS.ROOM_STAT, CLEAN_STAT) through the writers of a stay, called as a
// workstation calls them (the client's role, the operator confirmed): the check-in, the
// night's date change, the check-out, its reversal, the registration's save (a move, a new
// departure), the cancellation and re-check-in, the copy into another room. The server
// derives each state from the stay and the business date it reads itself; no call names one.
#include "ClientCalls.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"

#include <QDate>
#include <QTest>

#include <memory>

namespace {

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

class TestRoomStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    std::unique_ptr<Connection> m_c;
    ClientCalls m_calls{[this]() -> Connection & { return *m_c; }};
    // Both rooms are picked in `init`: the lowest-numbered pair of the same type that are vacant
    // and that no stay holds. `m_room` is the row data's R and `m_other` is its R2.
    QString m_room, m_other; // two vacant, clean rooms of one type
    QString m_rsv;           // the stay the steps act on (management number 1)
    // Counts the walk-ins of the current data row and numbers their reservations. `init` resets it
    // before each row, so the first walk-in of every row is always number 01, which is what "stay
    // 1" relies on.
    int m_drawn = 0;

    // The business date is read again on every call, so a step that follows "night" builds its
    // parameters from whatever date the date change left in `DZ010MS`.
    QString today()
    {
        return m_calls.firstValue(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
    }
    // Sends one written call and passes its answer through unchanged: an empty string when the
    // call is accepted, the refusal text otherwise.
    QString call(const QString &written)
    {
        return m_calls.call(written, [](const QString &v) { return v; });
    }
    QString stay()
    {
        // The parameter fragment that names the current stay, always with management number 1 and
        // employee 90001. It is shared by the check-out, reversal, cancellation, re-check-in, copy
        // and save calls.
        return QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=%1 AMANAGE_NO=1 AU_EMP_NO=90001").arg(m_rsv);
    }
    // Any name other than "R2" selects `m_room`. This includes "R" and the empty string that
    // `w.value(2)` yields when "in N" names no room.
    QString roomOf(const QString &name) { return name == u"R2" ? m_other : m_room; }
    // The registration's save as the edit screen sends it, with the stay's fingerprint read
    // just before: the room and the departure given, the rest as stored.
    QString save(const QString &room, const QString &checkout)
    {
        // The fingerprint is read immediately before the save is built, so it reflects the stay
        // exactly as the earlier steps left it.
        const QString row =
            m_calls.firstValue(QStringLiteral("SELECT FN_DAI020_ROW('1001', $1, '1')"), {m_rsv});
        return call(
            QStringLiteral("PR_DAI020_01 ATASK_DATE=%1 %2 ACHECKOUT_DATE=%3 AROOM_NO=%4 AGUEST_NAME=상태손님"
                           " AGUEST_TYPE=402 AORI_ROW=%5")
                .arg(today(), stay(), checkout, room, row));
    }

    // One step: "in N [R2]" a walk-in for N nights (0 a day use), "night" the date change's
    // room step and the date moved on, "out" the check-out, "back" its reversal, "move R2"
    // the registration's room moved, "date N" its departure moved to N days from today,
    // "edit" a save changing nothing of room or dates, "cancel" the check-in cancelled,
    // "recheckin" it taken back, "copy R2" the stay copied into R2, "stuck" the room marked
    // due out with nobody in it, "stay N" the steps after it act on the N-th walk-in's stay.
    // The refusal, or "".
    QString step(const QString &s)
    {
        // Words are split on single spaces. Steps that take an argument read `w[1]` directly, so a
        // step such as "move" written without its argument would index past the end of the list.
        const QStringList w = s.split(u' ');
        const QString t = today();
        if (w[0] == u"in") {
            // The suffix is the incremented counter, zero-padded to two digits. The first walk-in
            // gets "9900097701" and the third gets "9900097703". A hundredth walk-in would widen
            // the suffix to three digits.
            m_rsv = QStringLiteral("99000977%1").arg(++m_drawn, 2, 10, QLatin1Char('0'));
            // The check-in date is today and the departure is today plus N. With "in 0" both dates
            // are the same day, which makes the stay a day use.
            return call(
                QStringLiteral("PR_DAI010_01 AUPJANG_CODE=1001 ARSV_NO=%1 ACHECKIN_DATE=%2 ACHECKOUT_DATE=%3"
                               " AROOM_NO=%4 AGUEST_NAME=상태손님 AGUEST_TYPE=402 ATAX_YN=Y ACHECKIN_TYPE=3"
                               " ANATION_CODE=KR ADONG_GUBUN=60 AU_EMP_NO=90001")
                    .arg(m_rsv, t, shifted(t, w[1].toInt()), roomOf(w.value(2))));
        }
        if (w[0] == u"night") {
            // Writes a `DE010MS` row for the current business date with its start flag and both
            // step flags set, before the date-change procedures run. Each further "night" in a row
            // writes a row for the date as it stands by then.
            TestDb::write(
                QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW)"
                               " VALUES ($1, '1001', 'Y', 'Y', 'Y')"),
                {t});
            const QString at = QStringLiteral("AUPJANG_CODE=1001 AU_EMP_NO=90001 ");
            // The three procedures run in this order. The first refusal is returned at once, and
            // the calls after it are not made.
            for (const QString &c :
                 {"PR_DEI030_01 " + at + "ACURRENT_DATE=" + t + " ANEXT_DATE=" + shifted(t, 1),
                  "PR_DEI030_03 " + at + "ANEXT_DATE=" + shifted(t, 1),
                  "PR_DEI030_11 " + at + "ATASK_DATE=" + t})
                if (const QString refusal = call(c); !refusal.isEmpty())
                    return refusal;
            return {};
        }
        if (w[0] == u"stay") {
            // Recomputes a reservation number in the same way "in" does, but leaves the counter
            // untouched. So "stay 1" after a second walk-in points back at the first stay, and a
            // later "in" still draws the next unused number.
            m_rsv = QStringLiteral("99000977%1").arg(w[1].toInt(), 2, 10, QLatin1Char('0'));
            return {};
        }
        if (w[0] == u"out")
            return call(QStringLiteral("PR_DCI010_01 ATASK_DATE=%1 %2 AREMARKS=고객요청").arg(t, stay()));
        if (w[0] == u"back")
            return call(QStringLiteral("PR_DCI050_01 ATASK_DATE=%1 %2 AREMARKS=재입실").arg(t, stay()));
        if (w[0] == u"cancel")
            return call(QStringLiteral("PR_DAI020_11 ATASK_DATE=%1 %2 ATASK_REASON=고객변심").arg(t, stay()));
        if (w[0] == u"recheckin")
            return call(QStringLiteral("PR_DAH080_01 ATASK_DATE=%1 %2").arg(t, stay()));
        if (w[0] == u"copy")
            return call(QStringLiteral(
                            "PR_DAI020_12 ATASK_DATE=%1 %2 AROOM_NO=%3 AGUEST_NAME=복사손님 ADONG_GUBUN=60")
                            .arg(t, stay(), roomOf(w[1])));
        // These two reads of the current stay run for every step not handled above. That includes
        // "stuck", where their results go unused.
        const QString checkout = m_calls.firstValue(
            QStringLiteral("SELECT CHECKOUT_DATE FROM DA010MS WHERE RSV_NO = $1"), {m_rsv});
        const QString room =
            m_calls.firstValue(QStringLiteral("SELECT ROOM_NO FROM DA010MS WHERE RSV_NO = $1"), {m_rsv});
        if (w[0] == u"move")
            return save(roomOf(w[1]), checkout);
        if (w[0] == u"date")
            return save(room, shifted(t, w[1].toInt()));
        if (w[0] == u"edit")
            return save(room, checkout);
        if (w[0] == u"stuck") {
            // Sets the room due out by writing to it directly, with no stay behind the state. This
            // is the case the following "night" must clear.
            TestDb::write(QStringLiteral("UPDATE DZ020MS SET ROOM_STAT = 'E' WHERE ROOM_NO = $1"), {m_room});
            return {};
        }
        qFatal("unknown step %s", qPrintable(s));
    }

private slots:
    // Runs once, after every test function and data row has finished.
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        // `init` runs before each data row, so every row gets a fresh session and fresh rooms.
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        // A room qualifies when it is type DX, vacant, has no row in `DA100MS`, and has no stay
        // whose `OUT_YN` is still 'N'. `ORDER BY` with `LIMIT 2` takes the two lowest room
        // numbers.
        const QStringList rooms = TestDb::rows(QStringLiteral(
            "SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001' AND R.ROOM_TYPE = 'DX'"
            " AND R.ROOM_STAT = 'V' AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
            " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N')"
            " ORDER BY R.ROOM_NO LIMIT 2"));
        // If fewer than two rooms qualify, the row fails here, before any step runs.
        QCOMPARE(rooms.size(), 2);
        m_room = rooms[0];
        m_other = rooms[1];
        // Both rooms are marked clean, so every row starts from V|C for R and R2 alike. The
        // expected strings are written against that starting point.
        TestDb::write(QStringLiteral("UPDATE DZ020MS SET CLEAN_STAT = 'C' WHERE ROOM_NO IN ($1, $2)"),
                      {m_room, m_other});
        // The workstation connection logs in with the operator's password. `m_calls` reaches it
        // through the lambda at each call, so it always uses the connection made here for the
        // current row.
        m_c = TestDb::clientConnection(m_session->service(), QStringLiteral("admin01"));
        m_drawn = 0;
    }
    void cleanup()
    {
        // The connection is dropped before the session it was opened on.
        m_c.reset();
        m_session.reset();
    }

    // Each row's steps pass (but the last, refused with `refusal` when one is given); then
    // both rooms stand as `rooms` says: R the stay's first room, R2 the other.
    void throughTheStay_data()
    {
        // `steps` is a comma-separated list of step words. `rooms` gives each room as
        // ROOM_STAT|CLEAN_STAT, for example "R=E|D R2=V|C".
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("rooms");
        QTest::newRow("checked in") << "in 2"
                                    << ""
                                    << "R=F|C R2=V|C";
        QTest::newRow("day use checked in is due out") << "in 0"
                                                       << ""
                                                       << "R=E|C R2=V|C";
        QTest::newRow("night before the departure day") << "in 1,night"
                                                        << ""
                                                        << "R=E|D R2=V|C";
        QTest::newRow("night of a longer stay") << "in 2,night"
                                                << ""
                                                << "R=F|D R2=V|C";
        QTest::newRow("checked out from due out") << "in 1,night,out"
                                                  << ""
                                                  << "R=T|D R2=V|C";
        QTest::newRow("checked out early from in house") << "in 2,out"
                                                         << ""
                                                         << "R=T|D R2=V|C";
        QTest::newRow("day use checked out") << "in 0,out"
                                             << ""
                                             << "R=T|D R2=V|C";
        QTest::newRow("let again after the due day's check-out") << "in 1,night,out,in 1"
                                                                 << ""
                                                                 << "R=F|D R2=V|C";
        QTest::newRow("the night after a check-out frees the room") << "in 1,night,out,night"
                                                                    << ""
                                                                    << "R=V|D R2=V|C";
        QTest::newRow("reversed on the due day is due out") << "in 1,night,out,back"
                                                            << ""
                                                            << "R=E|D R2=V|C";
        QTest::newRow("reversed day use is due out") << "in 0,out,back"
                                                     << ""
                                                     << "R=E|D R2=V|C";
        QTest::newRow("reversed early departure is in house") << "in 2,out,back"
                                                              << ""
                                                              << "R=F|D R2=V|C";
        QTest::newRow("reversed and checked out again") << "in 1,night,out,back,out"
                                                        << ""
                                                        << "R=T|D R2=V|C";
        QTest::newRow("reversal refused once the room is let again") << "in 1,night,out,in 1,stay 1,back"
                                                                     << "호는 가용객실이 아닙니다."
                                                                     << "R=F|D R2=V|C";
        QTest::newRow("due out moved to another room") << "in 1,night,move R2"
                                                       << ""
                                                       << "R=V|D R2=E|C";
        QTest::newRow("in house moved to another room") << "in 2,move R2"
                                                        << ""
                                                        << "R=V|D R2=F|C";
        QTest::newRow("moved room checked out") << "in 1,night,move R2,out"
                                                << ""
                                                << "R=V|D R2=T|D";
        QTest::newRow("move into a due-out room refused") << "in 1,night,in 1 R2,move R"
                                                          << "호는 가용객실이 아닙니다."
                                                          << "R=E|D R2=F|C";
        QTest::newRow("edit of a due-out stay keeps it due out") << "in 1,night,edit"
                                                                 << ""
                                                                 << "R=E|D R2=V|C";
        QTest::newRow("due out kept a night longer is in house") << "in 1,night,date 1"
                                                                 << ""
                                                                 << "R=F|D R2=V|C";
        QTest::newRow("departure moved to today is due out") << "in 2,date 0"
                                                             << ""
                                                             << "R=E|C R2=V|C";
        QTest::newRow("cancelled check-in") << "in 1,cancel"
                                            << ""
                                            << "R=V|C R2=V|C";
        QTest::newRow("re-checked-in day use is due out") << "in 0,cancel,recheckin"
                                                          << ""
                                                          << "R=E|C R2=V|C";
        QTest::newRow("copy of a due-out stay is due out") << "in 1,night,copy R2"
                                                           << ""
                                                           << "R=E|D R2=E|C";
        QTest::newRow("a room due out with nobody in it is freed by the night") << "stuck,night"
                                                                                << ""
                                                                                << "R=V|C R2=V|C";
    }
    void throughTheStay()
    {
        QFETCH(QString, steps);
        QFETCH(QString, refusal);
        QFETCH(QString, rooms);
        // Each step runs in order. Every step except the last must be accepted, and a failure
        // message names the step together with its refusal.
        const QStringList list = steps.split(u',');
        for (int i = 0; i < list.size(); ++i) {
            const QString got = step(list[i]);
            // Only the last step may be refused, and only in rows that give a refusal. In all
            // other cases a refusal fails the row.
            if (i == list.size() - 1 && !refusal.isEmpty()) {
                // The server's message starts with the room number. So the expected text is
                // `m_room` immediately followed by the row's text.
                QCOMPARE(got, m_room + refusal); // both refusals name the room R
            } else {
                QVERIFY2(got.isEmpty(), qPrintable(list[i] + QStringLiteral(": ") + got));
            }
        }
        // `ORDER BY ROOM_NO = $2` sorts false before true, so R is always listed before R2
        // whatever their numbers. `ROOM_NO` breaks any tie. The result reads like "R=F|C R2=V|C".
        const QString states = m_calls.firstValue(
            QStringLiteral("SELECT string_agg(CASE ROOM_NO WHEN $1 THEN 'R' ELSE 'R2' END || '='"
                           " || ROOM_STAT || '|' || CLEAN_STAT, ' ' ORDER BY ROOM_NO = $2, ROOM_NO)"
                           " FROM DZ020MS WHERE ROOM_NO IN ($1, $2)"),
            {m_room, m_other});
        // After the state check, the count below finds rooms that a stay still holds but that are
        // neither in house nor due out, or whose dates differ from that stay's dates. For a row to
        // pass, no such room may exist.
        QCOMPARE(states, rooms);
        // a room in house carries its stay's dates; one let again carries nobody's
        QCOMPARE(
            m_calls.firstValue(QStringLiteral("SELECT COUNT(*) FROM DZ020MS R JOIN DA010MS S"
                                              " ON S.UPJANG_CODE = R.UPJANG_CODE AND S.ROOM_NO = R.ROOM_NO"
                                              " AND S.OUT_YN = 'N' WHERE R.ROOM_NO IN ($1, $2)"
                                              " AND (R.ROOM_STAT NOT IN ('F', 'E')"
                                              " OR R.CHECKIN_DATE IS DISTINCT FROM S.CHECKIN_DATE"
                                              " OR R.CHECKOUT_DATE IS DISTINCT FROM S.CHECKOUT_DATE)"),
                               {m_room, m_other}),
            QStringLiteral("0"));
    }
};

// Creates the application and runs every private slot. `init` and `cleanup` run around each data
// row of `throughTheStay`, and `cleanupTestCase` runs once at the end.
QTEST_MAIN(TestRoomStates)
#include "tst_roomstates.moc"
