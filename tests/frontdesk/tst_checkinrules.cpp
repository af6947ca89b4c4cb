// The check-in's registration as a modified workstation calls it: the client's role over
// TCP, the operator confirmed by his password, PR_DAI010_01 called with whatever the
// workstation likes. What the check-in screen refuses the server refuses in the screen's
// words, from the rows it reads: a membership hotel's carried-over guest and another
// member's exclusive room without a manager, whatever check-in type is sent; a no-show,
// a past or a later reservation for anybody. One table, each rule for a manager and for a
// clerk; every row runs in a transaction it rolls back.
#include "ClientCalls.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QScopeGuard>
#include <QTest>

#include <map>
#include <memory>

namespace {

const QString kCarriedOver = QStringLiteral("이월자인 경우 관리자만 입실처리가 가능합니다.");
const QString kExclusive = QStringLiteral("지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다.");

// The reservations of the table, each one room unless named: arrival day relative to the
// business date of its place, and its status.
struct Booking
{
    const char *rsvNo;
    const char *place;
    int arrival;
    const char *status;
    int rooms;
};
const Booking kBookings[] = {
    {"9970000001", "1002", -1, "R", 1}, // carried over
    {"9970000002", "1002", -1, "N", 1}, // a no-show of yesterday: carried over today
    {"9970000003", "1002", 0, "R", 2},  // arriving today, two rooms
    {"9970000004", "1002", -2, "N", 1}, // a no-show of the day before
    {"9970000005", "1002", -2, "R", 1}, // a past reservation
    {"9970000006", "1002", 1, "R", 1},  // tomorrow's
    {"9970000007", "1001", -1, "R", 1}, // carried over, no membership hotel
};

// The rooms the table registers, vacant: 01201 and 01202 are members' exclusive rooms
// (01201 of 0001000100 and 0001000500, 01202 of 0001000200), 01101 and 60210 are no one's.
const char *const kRooms[] = {"01101", "01201", "01202", "60210"};

} // namespace

class TestCheckInRules : public QObject
{
    Q_OBJECT

    QString m_service;
    std::map<QString, std::unique_ptr<Connection>> m_sessions; // each operator's, confirmed
    Connection *m_c = nullptr;
    ClientCalls m_calls{[this]() -> Connection & { return *m_c; }};

    Connection &as(const QString &password)
    {
        std::unique_ptr<Connection> &s = m_sessions[password];
        if (!s)
            s = TestDb::clientConnection(TestDb::tcpService(m_service), password);
        m_c = s.get();
        return *s;
    }

private slots:
    void initTestCase()
    {
        TestDb::classFixture([](const QString &) {
            for (const Booking &b : kBookings)
                TestDb::write(
                    QStringLiteral(
                        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE,"
                        " NIGHTS, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT, GUEST_TYPE)"
                        " SELECT $1, $2::TEXT, '규칙손님', TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + $3::INT, 'YYYYMMDD'),"
                        " TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + 2, 'YYYYMMDD'), 1, $4, $5::INT, 0, '201'"
                        " FROM DZ010MS WHERE UPJANG_CODE = $2::TEXT"),
                    {QString::fromLatin1(b.rsvNo), QString::fromLatin1(b.place), QString::number(b.arrival),
                     QString::fromLatin1(b.status), QString::number(b.rooms)});
            for (const char *room : kRooms) {
                TestDb::write(
                    QStringLiteral("UPDATE DA010MS SET OUT_YN = 'Y' WHERE ROOM_NO = $1 AND OUT_YN = 'N'"),
                    {QString::fromLatin1(room)});
                TestDb::write(QStringLiteral("UPDATE DZ020MS SET ROOM_STAT = 'V' WHERE ROOM_NO = $1"),
                              {QString::fromLatin1(room)});
            }
        });
        m_service = TestDb::freshDatabase();
    }
    void cleanupTestCase()
    {
        m_c = nullptr;
        m_sessions.clear();
        TestDb::dropAll();
    }

    // Each rule for a manager (김관리, an administrator) and a clerk (이수진, who holds the
    // check-in): the rooms registered one call each as one save, the check-in type the
    // workstation sends, and the refusal of the last room ("" when every room is
    // registered, by the operator the server knows).
    void registration_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("checkinType");
        QTest::addColumn<QString>("rooms");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        struct Rule
        {
            const char *name, *place, *rsvNo, *type, *rooms, *member;
            QString clerk, manager;
        };
        const Rule rules[] = {
            {"carried over", "1002", "9970000001", "2", "01101", "", kCarriedOver, {}},
            {"carried over sent as arriving today", "1002", "9970000001", "1", "01101", "", kCarriedOver, {}},
            {"carried over sent as a walk-in", "1002", "9970000001", "3", "01101", "", kCarriedOver, {}},
            {"no-show of yesterday", "1002", "9970000002", "1", "01101", "", kCarriedOver, {}},
            {"another member's exclusive room",
             "1002",
             "9970000003",
             "1",
             "01202",
             "0001000100",
             kExclusive,
             {}},
            {"another member's exclusive room, no member",
             "1002",
             "9970000003",
             "1",
             "01201",
             "",
             kExclusive,
             {}},
            {"another member's exclusive room added",
             "1002",
             "9970000003",
             "1",
             "01101,01201",
             "0001000200",
             kExclusive,
             {}},
            {"the member's own exclusive room", "1002", "9970000003", "1", "01202", "0001000200", {}, {}},
            {"a co-owner's exclusive room added",
             "1002",
             "9970000003",
             "1",
             "01101,01201",
             "0001000500",
             {},
             {}},
            {"carried over, no membership hotel", "1001", "9970000007", "2", "60210", "", {}, {}},
            {"no-show", "1002", "9970000004", "1", "01101", "", QStringLiteral("NO-SHOW 예약번호입니다."),
             QStringLiteral("NO-SHOW 예약번호입니다.")},
            {"past reservation", "1002", "9970000005", "1", "01101", "",
             QStringLiteral("과거예약 예약번호입니다."), QStringLiteral("과거예약 예약번호입니다.")},
            {"tomorrow's reservation", "1002", "9970000006", "1", "01101", "",
             QStringLiteral("금일 이후 예약번호입니다."), QStringLiteral("금일 이후 예약번호입니다.")},
        };
        for (const Rule &r : rules) {
            QTest::addRow("%s, manager", r.name)
                << r.place << r.rsvNo << r.type << r.rooms << r.member << "admin01" << r.manager;
            QTest::addRow("%s, clerk", r.name)
                << r.place << r.rsvNo << r.type << r.rooms << r.member << "front02" << r.clerk;
        }
    }
    void registration()
    {
        QFETCH(QString, place);
        QFETCH(QString, rsvNo);
        QFETCH(QString, checkinType);
        QFETCH(QString, rooms);
        QFETCH(QString, member);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        Connection &c = as(password);
        const QString operatorNo = password == u"admin01" ? QStringLiteral("90001") : QStringLiteral("90002");
        c.exec(QStringLiteral("BEGIN"));
        auto rollback = qScopeGuard([&c] { c.exec(QStringLiteral("ROLLBACK")); });
        const QStringList roomList = rooms.split(u',');
        QStringList answers;
        for (const QString &room : roomList) {
            QString call =
                QStringLiteral("PR_DAI010_01 AUPJANG_CODE=%1 ARSV_NO=%2 ACHECKIN_DATE={T%1}"
                               " ACHECKOUT_DATE={T%1+2} AROOM_NO=%3 AGUEST_NAME=규칙손님 ACHECKIN_TYPE=%4")
                    .arg(place, rsvNo, room, checkinType);
            if (!member.isEmpty())
                call += QStringLiteral(" AMEMBER_NO=") + member;
            const QString answer =
                m_calls.call(call, [this](const QString &v) { return m_calls.resolveDates(v); });
            answers << answer;
            if (!answer.isEmpty())
                break;
        }
        // every room before the last is registered; the last is refused or registered
        QStringList expected(roomList.size() - 1, QString());
        expected << refusal;
        QCOMPARE(answers, expected);
        const int written = refusal.isEmpty() ? int(roomList.size()) : int(roomList.size()) - 1;
        QCOMPARE(
            m_calls.firstValue(QStringLiteral("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = $1"), {rsvNo}),
            QString::number(written));
        if (written > 0)
            QCOMPARE(
                m_calls.firstValue(QStringLiteral("SELECT string_agg(DISTINCT U_EMP_NO, ',') FROM DA010MS"
                                                  " WHERE RSV_NO = $1"),
                                   {rsvNo}),
                operatorNo);
    }

    // The rooms a check-in registers beside its first (the related rooms of one save) follow
    // that registration past the reservation's count of rooms, the first made inside a
    // savepoint of the save too; a registration in another save finds every room in.
    void roomsOfOneSave_data()
    {
        QTest::addColumn<bool>("savepoint");
        QTest::addColumn<bool>("sameSave");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("one save") << false << true << "";
        QTest::newRow("one save, the first room in a savepoint") << true << true << "";
        QTest::newRow("another save") << false << false << "예약된 객실이 모두 입실하였습니다.";
    }
    void roomsOfOneSave()
    {
        QFETCH(bool, savepoint);
        QFETCH(bool, sameSave);
        QFETCH(QString, refusal);
        // a copy of its own: the other save commits
        const QString db = TestDb::freshDatabase();
        auto c = TestDb::clientConnection(TestDb::tcpService(db), QStringLiteral("front02"));
        m_c = c.get();
        auto reset = qScopeGuard([this] { m_c = nullptr; });
        const auto registration = [&](const QString &room) {
            return m_calls.call(QStringLiteral("PR_DAI010_01 AUPJANG_CODE=1001 ARSV_NO=9970000007"
                                               " ACHECKIN_DATE={T1001} ACHECKOUT_DATE={T1001+2} AROOM_NO=%1"
                                               " AGUEST_NAME=규칙손님 ACHECKIN_TYPE=2")
                                    .arg(room),
                                [this](const QString &v) { return m_calls.resolveDates(v); });
        };
        c->exec(QStringLiteral("BEGIN"));
        if (savepoint)
            c->exec(QStringLiteral("SAVEPOINT s"));
        QCOMPARE(registration(QStringLiteral("60210")), QString());
        if (savepoint)
            c->exec(QStringLiteral("RELEASE SAVEPOINT s"));
        if (!sameSave) {
            c->exec(QStringLiteral("COMMIT"));
            c->exec(QStringLiteral("BEGIN"));
        }
        QCOMPARE(registration(QStringLiteral("60708")), refusal);
        c->exec(QStringLiteral("ROLLBACK"));
    }
};

QTEST_MAIN(TestCheckInRules)
#include "tst_checkinrules.moc"
