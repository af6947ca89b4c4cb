// The night audit's last screen: the checks before the business-date change, the change in
// one transaction (rooms, forecast, telephone charges, the date, the completion mark), and
// that it runs once however often and from however many workstations it is pressed.
#include "FakeMainWindow.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "RaceThread.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/WindowMessages.h"
#include "nightaudit/DEI030.h"
#include "platform/Query.h"
#include "platform/WControls.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QDate>
#include <QLatin1String>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <thread>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kCannot = QStringLiteral("\r\r영업일자 변경을 진행할 수 없습니다.");

// The night audit of the date at 1001 has got as far as the flags given ('Y' or NULL).
void auditFlags(const QString &date, const QString &start, const QString &posted, const QString &closed)
{
    TestDb::write(
        QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW)"
                       " VALUES ($1, '1001', NULLIF($2, ''), NULLIF($3, ''), NULLIF($4, ''))"
                       " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = EXCLUDED.NA_START,"
                       " NA_1_SW = EXCLUDED.NA_1_SW, NA_2_SW = EXCLUDED.NA_2_SW, NA_END = NULL"),
        {date, start, posted, closed});
}

QString storedDate()
{
    return TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'")).value(0);
}

QStringList endMark(const QString &date)
{
    return TestDb::rows(QStringLiteral("SELECT NVL(NA_END, '-') FROM DE010MS WHERE UPJANG_CODE = '1001'"
                                       " AND TASK_DATE = '%1'")
                            .arg(date));
}

// The telephone charge lines of 1001 and the calls recorded as charged.
QStringList phoneCharges()
{
    return TestDb::rows(
        QStringLiteral("SELECT A.RSV_NO, A.TASK_DATE, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.REMARKS,"
                       " B.CALLER, B.STARTTIME FROM DC020MS A"
                       " LEFT JOIN DF021MS B ON B.CHARGE_UPJANG_CODE = A.UPJANG_CODE"
                       " AND B.RSV_NO = A.RSV_NO AND B.MANAGE_NO = A.MANAGE_NO"
                       " AND B.TASK_DATE = A.TASK_DATE AND B.SEQ_NO = A.SEQ_NO"
                       " WHERE A.UPJANG_CODE = '1001' AND A.MENU_CODE = 'D1002'"
                       " ORDER BY A.RSV_NO, A.SEQ_NO"));
}

QStringList roomStates()
{
    return TestDb::rows(QStringLiteral("SELECT ROOM_NO, ROOM_STAT, CLEAN_STAT FROM DZ020MS"
                                       " WHERE ROOM_NO IN ('60201', '60302', '60506') ORDER BY ROOM_NO"));
}

QString day(const QString &date8)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(1)
        .toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

class TestDateChange : public ScreenCase
{
    Q_OBJECT

public:
    TestDateChange() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_date;
    QString m_next;

    std::unique_ptr<TfrmDEI030> openScreen()
    {
        auto s = std::make_unique<TfrmDEI030>();
        showActive(s.get());
        return s;
    }
    std::unique_ptr<Connection> client()
    {
        auto c = std::make_unique<Connection>();
        c->setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c->open();
        // its auditor confirmed his password, as the screen asks it
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        return c;
    }
    static QString first(Connection &c, const QString &sql, const std::vector<QString> &params)
    {
        DataSet ds;
        c.exec(sql, params, &ds);
        return ds.field(0).asString();
    }
    // The five steps as the screen runs them, inside the connection's transaction; the
    // first refusal, or "" when all passed.
    QString stepsOn(Connection &c)
    {
        const std::vector<QString> p{m_date, m_next};
        const QStringList steps{
            QStringLiteral("SELECT AERROR_MSG FROM PR_DEI030_01('1001', $1, $2, '90001', 'ws')"),
            QStringLiteral("SELECT AERROR_MSG FROM PR_DEI020_01('1001', $1, '90001', 'ws') WHERE $2 <> ''"),
            QStringLiteral("SELECT AERROR_MSG FROM PR_DEI030_02('1001', $1, '90001', 'ws') WHERE $2 <> ''"),
            QStringLiteral("SELECT AERROR_MSG FROM PR_DEI030_03('1001', $2, '90001', 'ws') WHERE $1 <> ''"),
            QStringLiteral("SELECT AERROR_MSG FROM PR_DEI030_11('1001', $1, '90001', 'ws') WHERE $2 <> ''")};
        for (const QString &sql : steps) {
            const QString refusal = first(c, sql, p);
            if (!refusal.isEmpty())
                return refusal;
        }
        return {};
    }
    // The change on a connection of its own, committed when every step passed.
    QString changeOn(Connection &c)
    {
        c.exec(QStringLiteral("BEGIN"));
        const QString refusal = stepsOn(c);
        c.exec(refusal.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        return refusal;
    }
    // F2 (or Enter in a date field) with the password; the change completes and the
    // screen closes itself.
    void change(std::unique_ptr<TfrmDEI030> &s, QWidget *enterIn = nullptr)
    {
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        if (enterIn) {
            enterIn->setFocus(Qt::OtherFocusReason);
            press(s.get(), Qt::Key_Return);
        } else {
            press(s.get(), Qt::Key_F2);
        }
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("마감작업이 완료되었습니다."));
        QVERIFY(!script.dialogs().contains(kError));
        QVERIFY(!s->panTask->isVisible());
        QCOMPARE(s->pgbTask->value(), 5);
        QPointer<TfrmDEI030> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
    }

    void setUp() override
    {
        m_date = GetTaskDate();
        m_next = day(m_date);
    }

private slots:
    // Each check refuses with its text, before the password, in the order the checks
    // run (an accounting close is found before any flag), and nothing moves.
    void refusals_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("accountingClosed");
        QTest::addColumn<QString>("message");
        QTest::newRow("accounting closed") << "" << true << "영업회계 마감이 완료되었습니다." + kCannot;
        QTest::newRow("not started") << "" << false << "마감작업 시작표시가 확정되지 않았습니다." + kCannot;
        QTest::newRow("charges not posted")
            << "Y" << false << "객실료 발생작업이 완료되지 않았습니다." + kCannot;
        QTest::newRow("day not closed") << "YY" << false << "일마감작업이 완료되지 않았습니다." + kCannot;
    }
    void refusals()
    {
        QFETCH(QString, flags);
        QFETCH(bool, accountingClosed);
        QFETCH(QString, message);
        if (!flags.isEmpty())
            auditFlags(m_date, QStringLiteral("Y"), flags.size() > 1 ? QStringLiteral("Y") : QString(),
                       QString());
        if (accountingClosed)
            TestDb::write(QStringLiteral("INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ($1, 'Y')"),
                          {m_date});
        auto s = openScreen();
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(storedDate(), m_date);
        QVERIFY(!s->panTask->isVisible());
        // the server refuses the same day on its own, whatever the screen let through
        auto c = client();
        QVERIFY(!changeOn(*c).isEmpty());
        QCOMPARE(storedDate(), m_date);
    }

    // The whole change: the dates shown, the rooms made ready, the forecast counted from
    // the closed date, a call of the night charged to its guest on the next date, the
    // date moved and the audit marked complete; the lock no longer refuses a writer.
    void fullChange()
    {
        auditFlags(m_date, QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"));
        TestDb::write(
            QStringLiteral("UPDATE DA010MS SET CHECKOUT_DATE = $1 WHERE ROOM_NO = '60201' AND OUT_YN = 'N'"),
            {m_next});
        TestDb::write(
            QStringLiteral("INSERT INTO DF020MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, AREANAME,"
                           " AMOUNT) VALUES ('01', $1, '460201', '231500', '0212345678', '서울', 1100),"
                           " ('01', $1, '460201', '233000', '0511234567', NULL, 0),"
                           " ('01', $1, '460999', '233000', '0511234567', NULL, 700)"),
            {m_date});
        TestDb::write(
            QStringLiteral("UPDATE DZ020MS SET ROOM_STAT = 'T', CLEAN_STAT = 'D' WHERE ROOM_NO = '60506'"));
        TestDb::write(QStringLiteral("DELETE FROM CX020MS WHERE UPJANG_CODE = '1001'"));
        auto c = client();
        QCOMPARE(
            first(*c,
                  QStringLiteral("SELECT AERROR_MSG FROM PR_DAI050_01($1, '1001', NULL, '60301', $1, $1, 'N',"
                                 " '', '90001', '1', '2')"),
                  {m_date}),
            kNightAudit);

        auto s = openScreen();
        QCOMPARE(s->medCurrentDate->value(), m_date);
        QCOMPARE(s->medNextDate->value(), m_next);
        QCOMPARE(s->wlbNextYoil->text(), GetDayOfWeekText(m_next, true));
        shoot(*s, QStringLiteral("DEI030-change"));
        change(s);

        QCOMPARE(storedDate(), m_next);
        QCOMPARE(endMark(m_date), QStringList{"Y"});
        const QString rsv = TestDb::rows(QStringLiteral("SELECT RSV_NO FROM DA010MS WHERE ROOM_NO = '60201'"
                                                        " AND OUT_YN = 'N'"))
                                .value(0);
        const QString when =
            QDate::fromString(m_date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(
            phoneCharges(),
            QStringList{
                QStringLiteral("%1|%2|1100|1000|100|%3 23:15 서울|460201|231500").arg(rsv, m_next, when)});
        // due out tomorrow, the others in house; all wait for their cleaning, and the room
        // left today is vacant again
        QCOMPARE(roomStates(), (QStringList{"60201|E|D", "60302|F|D", "60506|V|D"}));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT MIN(USE_DATE), MAX(USE_DATE), COUNT(DISTINCT USE_DATE)"
                                             " FROM CX020MS WHERE UPJANG_CODE = '1001'")),
                 QStringList{QStringLiteral("%1|%2|92").arg(m_date, day(AddDays(m_date, 90)))});
        QVERIFY(!IsNightAuditRunning(QStringLiteral("1001"), GetTaskDate()));
        QVERIFY(
            first(*c,
                  QStringLiteral("SELECT AERROR_MSG FROM PR_DAI050_01($1, '1001', NULL, '60301', $1, $1, 'N',"
                                 " '', '90001', '1', '2')"),
                  {m_next}) != kNightAudit);

        // a second press finds the new date unaudited; the server refuses the old one
        auto again = openScreen();
        QCOMPARE(again->medCurrentDate->value(), m_next);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(again.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{"마감작업 시작표시가 확정되지 않았습니다." + kCannot});
        QCOMPARE(changeOn(*c), QStringLiteral("호텔마감이 완료되었습니다."));
        QCOMPARE(storedDate(), m_next);
        QCOMPARE(phoneCharges().size(), 1);
    }

    // Opened in a tab of the main window, the completed change closes its tab.
    void changeClosesItsTab()
    {
        auditFlags(m_date, QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"));
        FakeMainWindow main;
        auto *screen = new TfrmDEI030;
        main.layout()->addWidget(screen);
        showActive(&main);
        QVERIFY(screen->isEmbedded());
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(screen, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("마감작업이 완료되었습니다."));
        QCOMPARE(storedDate(), m_next);
        QTRY_COMPARE(main.closeRequests.size(), 1);
        QCOMPARE(main.closeRequests[0].data(), screen);
    }

    // The next date is the next calendar day across month, year and leap-day ends.
    void calendarEnds_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("enterIn"); // the date field Enter is pressed in; "" F2
        QTest::newRow("year end") << "20261231"
                                  << "20270101"
                                  << "FRI"
                                  << "";
        QTest::newRow("month end") << "20270228"
                                   << "20270301"
                                   << "MON"
                                   << "medCurrentDate";
        QTest::newRow("leap day") << "20280228"
                                  << "20280229"
                                  << "TUE"
                                  << "medNextDate";
    }
    void calendarEnds()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, weekday);
        QFETCH(QString, enterIn);
        TestDb::write(QStringLiteral("UPDATE DZ010MS SET TASK_DATE = $1 WHERE UPJANG_CODE = '1001'"),
                      {current});
        auditFlags(current, QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"));
        auto s = openScreen();
        QCOMPARE(s->medNextDate->value(), next);
        QCOMPARE(s->wlbNextYoil->text(), weekday);
        change(s, enterIn.isEmpty() ? nullptr : s->findChild<QWidget *>(enterIn));
        QCOMPARE(storedDate(), next);
        QCOMPARE(endMark(current), QStringList{"Y"});
    }

    // A step failing after others ran rolls every step back: rooms, charges, forecast,
    // date and mark stay as they were, and the screen says why.
    void failureRollsBackAll()
    {
        auditFlags(m_date, QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"));
        TestDb::write(
            QStringLiteral("INSERT INTO DF020MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, AMOUNT)"
                           " VALUES ('01', $1, '460201', '231500', '0212345678', 1100)"),
            {m_date});
        // the date itself cannot be written: the fourth step fails after three have run
        TestDb::write(
            QStringLiteral("CREATE FUNCTION TEST_REFUSE_DATE() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN"
                           " RAISE EXCEPTION '영업일자를 기록할 수 없습니다.'; END; $$"));
        TestDb::write(QStringLiteral("CREATE TRIGGER TEST_REFUSE_DATE BEFORE UPDATE ON DZ010MS FOR EACH ROW"
                                     " EXECUTE FUNCTION TEST_REFUSE_DATE()"));
        const QStringList rooms = roomStates();
        const QStringList forecast =
            TestDb::rows(QStringLiteral("SELECT USE_DATE, ROOM_TYPE, STAY_CNT, U_DATE"
                                        " FROM CX020MS WHERE UPJANG_CODE = '1001'"
                                        " ORDER BY 1, 2"));
        auto s = openScreen();
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r영업일자를 기록할 수 없습니다."));
        QVERIFY(!s->panTask->isVisible());
        QCOMPARE(storedDate(), m_date);
        QCOMPARE(endMark(m_date), QStringList{"-"});
        QCOMPARE(phoneCharges(), QStringList());
        QCOMPARE(roomStates(), rooms);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT USE_DATE, ROOM_TYPE, STAY_CNT, U_DATE FROM CX020MS"
                                             " WHERE UPJANG_CODE = '1001' ORDER BY 1, 2")),
                 forecast);
        QVERIFY(s->isVisible());
    }

    // Two workstations change the date at once: the second waits for the first and is then
    // refused, so the date moves once and each call is charged once.
    void twoWorkstationsAtOnce()
    {
        auditFlags(m_date, QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"));
        TestDb::write(
            QStringLiteral("INSERT INTO DF020MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, AMOUNT)"
                           " VALUES ('01', $1, '460201', '231500', '0212345678', 1100)"),
            {m_date});
        auto a = client();
        auto b = client();
        // the first holds the place's row with every step done, not yet committed
        a->exec(QStringLiteral("BEGIN"));
        QCOMPARE(stepsOn(*a), QString());
        QString second;
        // should a check fail before the commit below, the first lets go and the second ends
        RaceThread tb(
            [&] {
                try {
                    second = changeOn(*b);
                } catch (const std::exception &e) {
                    second = QString::fromUtf8(e.what());
                }
            },
            [&] { a->exec(QStringLiteral("ROLLBACK")); });
        // the second waits for the place's row (counted in this case's database: other suites run the
        // same step on the same server)
        QTRY_VERIFY_WITH_TIMEOUT(
            TestDb::adminExec(
                QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity"
                               " WHERE datname = current_database() AND wait_event_type = 'Lock'"
                               " AND query LIKE '%PR_DEI030_01%'"),
                m_session->service()) == QLatin1String("1"),
            60000);
        a->exec(QStringLiteral("COMMIT"));
        tb.join();
        QCOMPARE(second, QStringLiteral("호텔마감이 완료되었습니다."));
        QCOMPARE(storedDate(), m_next);
        QCOMPARE(endMark(m_date), QStringList{"Y"});
        QCOMPARE(phoneCharges().size(), 1);
    }
};

QTEST_MAIN(TestDateChange)
#include "tst_datechange.moc"
