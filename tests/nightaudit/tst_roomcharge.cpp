// The night audit's first screen: the checks before the start mark, the start mark, the
// posting of the room charges in one transaction and the refusals after it.
#include "ModalScript.h"
#include "NightAudit.h"
#include "SalesFixture.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/forms/GridFields.h"
#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DDS010.h"
#include "nightaudit/DEI010.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include "platform/Transaction.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QPointer>
#include <QLatin1String>
#include <QTest>
#include <QThread>

#include <libpq-fe.h>

#include <latch>
#include <memory>
#include <thread>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kCannot = QStringLiteral("\r\r객실료를 발생할 수 없습니다.");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// Three guests in house tonight at 1001: a taxed night of 110,000, a stay without tax of
// 55,000 and a complimentary room; nothing else of the place that the checks would find.
void houseOfThree()
{
    for (const char *t : {"DA010MS", "DA030MS", "DC020MS", "DC030MS", "DC040MS", "DA070MS", "CA010MS"})
        TestDb::write(QStringLiteral("DELETE FROM %1 WHERE UPJANG_CODE = '1001'").arg(QLatin1String(t)));
    TestDb::write(QStringLiteral("DELETE FROM DG030MS"));
    TestDb::write(QStringLiteral("DELETE FROM IA030MS"));
    TestDb::write(QStringLiteral(
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
        " CHECKOUT_DATE, OUT_YN, TAX_YN, GUEST_TYPE, PERSON_CNT)"
        " SELECT '1001', V.RSV_NO, 1, V.ROOM_NO, V.GUEST, R.ROOM_TYPE, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1,"
        " 'YYYYMMDD'), TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD'), 'N', V.TAX, '01', 2"
        " FROM (VALUES ('9900500001', '60201', '가나다', 'Y'), ('9900500002', '60202', '라마바', 'N'),"
        "              ('9900500003', '60203', '사아자', 'Y')) AS V (RSV_NO, ROOM_NO, GUEST, TAX),"
        " DZ010MS P, DZ020MS R WHERE P.UPJANG_CODE = '1001' AND R.UPJANG_CODE = '1001' AND R.ROOM_NO = V.ROOM_NO"));
    TestDb::write(QStringLiteral(
        "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM1, STANDARD_AMT, UNIT_AMT)"
        " SELECT '1001', V.RSV_NO, 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + D, 'YYYYMMDD'), 'S1', V.AMT, V.AMT"
        " FROM (VALUES ('9900500001', 110000), ('9900500002', 55000), ('9900500003', 0)) AS V (RSV_NO, AMT),"
        " DZ010MS P, generate_series(-1, 0) AS D WHERE P.UPJANG_CODE = '1001'"));
}

QStringList flags(const QString &date)
{
    return TestDb::rows(QStringLiteral("SELECT NVL(NA_START, '-'), NVL(NA_1_SW, '-') FROM DE010MS"
                                       " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                            .arg(date));
}

QStringList charges(const QString &date)
{
    return TestDb::rows(
        QStringLiteral("SELECT RSV_NO, SEQ_NO, MENU_CODE, SALE_AMT, NET_AMT, VAT_AMT, AUTO_RAISE_YN,"
                       " U_EMP_NO FROM DC020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                       " ORDER BY RSV_NO, SEQ_NO")
            .arg(date));
}

} // namespace

class TestRoomCharge : public ScreenCase
{
    Q_OBJECT

public:
    TestRoomCharge() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_date;

    std::unique_ptr<TfrmDEI010> openScreen()
    {
        auto s = std::make_unique<TfrmDEI010>();
        showActive(s.get());
        return s;
    }
    // The first value of a statement run on a client connection of its own, an operator
    // confirmed on it when a password is given.
    QString asClient(const QString &sql, const std::vector<QString> &params, const QString &password = {})
    {
        auto c = TestDb::clientConnection(m_session->service(), password);
        DataSet ds;
        c->exec(sql, params, &ds);
        return ds.field(0).asString();
    }
    // A workstation of its own, its operator confirmed by his password as the screen does.
    void auditor(Connection &c, const QString &password)
    {
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        DataSet ds;
        c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password}, &ds);
        QVERIFY(!ds.field(0).asString().isEmpty());
    }
    // F10 with the password; the start mark is recorded and the list loaded.
    void startMark(TfrmDEI010 &s)
    {
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        press(&s, Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QVERIFY2(!script.dialogs().contains(kError), qPrintable(script.shown().join(u'/')));
    }

    // A procedure called on the workstation's connection: its error text, empty when stored.
    QString callHere(const QString &sql, const std::vector<QString> &params)
    {
        DataSet ds;
        frmZZD000->dbsDB.exec(sql, params, &ds);
        return ds.isEmpty() ? QString() : ds.value(0, 0);
    }
    // A charge of the business date posted ('2') under `seq` to a stay of 1001, all net, or
    // the charge `seq` deleted ('3').
    QString postCharge(const QString &rsv, const QString &seq, const QString &menu, const QString &amount,
                       const QString &edit)
    {
        return callHere(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DCI020_01(AUPJANG_CODE => '1001', ARSV_NO => $1,"
                " AMANAGE_NO => '1', ATASK_DATE => $2, ASEQ_NO => $3, AMENU_CODE => $4, AMENU_ITEM1 => '0',"
                " AMENU_ITEM2 => '1', AMENU_ITEM3 => '0', AMENU_ITEM4 => '0', AMENU_ITEM5 => '0',"
                " AUNIT_AMT => $5, AMENU_CNT => '1', ACALC_TAX_YN => 'N', AHALIN_RATE => '0',"
                " ASALE_AMT => $5, ANET_AMT => $5, AVAT_AMT => '0', ASVC_AMT => '0',"
                " AAUTO_RAISE_YN => 'N', ADONG_GUBUN => '60', AREMARKS => NULL, AU_EMP_NO => '90001',"
                " AU_IP => 'x', AEDITSTATUS => $6)"),
            {rsv, m_date, seq, menu, amount, edit});
    }
    // The charge `seq` of one stay moved to another.
    QString moveCharge(const QString &from, const QString &seq, const QString &to)
    {
        return callHere(
            QStringLiteral("SELECT AERROR_MSG FROM PR_DCI030_01($1, '1001', $2, '1', $1, $3, '1001', $4,"
                           " '1', '이동', '90001', 'x')"),
            {m_date, from, seq, to});
    }
    // The latest line a move wrote on the stay's folio.
    QString receivedSeq(const QString &rsv)
    {
        return TestDb::rows(
                   QStringLiteral("SELECT MAX(SEQ_NO) FROM DC020MS WHERE RSV_NO = '%1' AND ITEM_STAT = 'XR'")
                       .arg(rsv))
            .value(0);
    }

    void setUpClass() override
    {
        // every case starts from the same house: written once, each writer gets a copy of it
        TestDb::classFixture([](const QString &) { houseOfThree(); });
    }
    void setUp() override { m_date = GetTaskDate(); }

    // Each check before the start mark: what it finds, and its text; the flags' first when
    // asked (the server words those its own way).
    static void addStartMarkCheckRows(bool flagRows)
    {
        if (flagRows) {
            QTest::newRow("accounting closed")
                << "INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ('%D', 'Y')"
                << "영업회계 마감이 완료되었습니다." + kCannot;
            QTest::newRow("day closed")
                << "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_2_SW) VALUES ('%D', '1001', 'Y')"
                << "일마감작업이 완료되었습니다" + kCannot;
        }
        QTest::newRow("departure one won off")
            << "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
               " CHECKOUT_DATE, OUT_YN) VALUES ('1001', '9900500009', 1, '60309', '퇴실객', 'DX', '%Y', '%D', 'Y');"
               " INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT) VALUES"
               " ('1001', '9900500009', 1, '%Y', 1, 'D1001', 80000);"
               " INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT)"
               " VALUES ('1001', '9900500009', 1, '%D', 1, 20000, 20000);"
               " INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT) VALUES"
               " ('1001', '9900500009', 1, '%D', 1, '110', 60000), ('1001', '9900500009', 1, '%D', 2, '110', 39999)"
            << "금일 퇴실객실중 밸런스가 '0'이 아닌 객실이 존재합니다." + kCannot;
        QTest::newRow("departure not out")
            << "UPDATE DA010MS SET CHECKOUT_DATE = '%D' WHERE RSV_NO = '9900500002'"
            << "아직 퇴실하지 않은 객실이 존재합니다.\r객실번호 : 60202" + kCannot;
        QTest::newRow("card sales differ")
            << "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT) VALUES"
               " ('1001', '9900500001', 1, '%D', 1, '120', 50000);"
               " INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_AMT) VALUES"
               " ('%D', '1001', '01', 1, 49000)"
            << "신용카드 금액이 정확하지 않습니다." + kCannot;
        QTest::newRow("room deferred differs")
            << "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
               " RAISE_UPJANG_CODE) VALUES ('1001', '9900500001', 1, '%D', 1, 30000, 30000, '3002');"
               " INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, PAY_CODE, SALE_AMT,"
               " HOTEL_UPJANG_CODE) VALUES ('%D', '3002', '01', '0001', 1, '130', 25000, '1001')"
            << "객실 후불금액이 정확하지 않습니다." + kCannot;
    }
private slots:
    // The whole road: the start mark locks the place, the list shows every stay in
    // house, F2 posts one charge line per stay with its net and VAT parts and records
    // the posting; the screen closes, and a second posting is refused.
    void startAndPost()
    {
        auto s = openScreen();
        QCOMPARE(s->medTaskDate->value(), m_date);
        QVERIFY(s->bbtOK->isEnabled());
        QVERIFY(!s->bbtSearch->isEnabled());
        startMark(*s);
        QCOMPARE(flags(m_date), QStringList{"Y|-"});
        QVERIFY(!s->bbtOK->isEnabled());
        const auto col = [&s](QStringView field) { return GridColumn(*s->rgrGrid, field); };
        QCOMPARE(gridRows(s->rgrGrid, {col(u"ROOM_NO"), col(u"GUEST_NAME"), col(u"NIGHTS"), col(u"TAX_YN"),
                                       col(u"UNIT_AMT")}),
                 (QStringList{"60201|가나다|2|Y|110000", "60202|라마바|2|N|55000", "60203|사아자|2|Y|0"}));
        shoot(*s, QStringLiteral("DEI010-list"));

        // the lock: a writing procedure of the place is refused meanwhile, to an operator
        // who may save through it
        QCOMPARE(asClient(QStringLiteral(
                              "SELECT AERROR_MSG FROM PR_DAI050_01($1, '1001', NULL, '60301', $1, $1, 'N',"
                              " '', '90001', '1', '2')"),
                          {m_date}, QStringLiteral("admin01")),
                 kNightAudit);

        {
            ModalScript script;
            expectOperatorPassword(script, kPassword);
            script.answer(QStringLiteral("bbtOk"), kInfo);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.lastShown(), QStringLiteral("객실료 발생작업이 완료되었습니다."));
        }
        QCOMPARE(charges(m_date), (QStringList{"9900500001|1|D1001|110000|100000|10000|Y|90001",
                                               "9900500002|1|D1001|55000|55000|0|Y|90001",
                                               "9900500003|1|D1001|0|0|0|Y|90001"}));
        QCOMPARE(flags(m_date), QStringList{"Y|Y"});
        // the screen closed itself, and a screen of its own window frees itself then
        QPointer<TfrmDEI010> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();

        auto again = openScreen();
        QVERIFY(!again->bbtOK->isEnabled());
        press(again.get(), Qt::Key_F3);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(again.get(), Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("객실료가 이미 발생되어있습니다.") + kCannot);
        QCOMPARE(charges(m_date).size(), 3);
    }

    // A night's rate splits into its net part (the rate / 1.1 rounded to the won), the VAT
    // (the rest) and no service charge; a stay without tax is all net.
    void chargeSplit_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("taxYn");
        QTest::addColumn<QString>("split"); // sale|net|VAT|service
        QTest::newRow("net rounded up") << "100006"
                                        << "Y"
                                        << "100006|90915|9091|0"; // 90914.54..
        QTest::newRow("net rounded down") << "100007"
                                          << "Y"
                                          << "100007|90915|9092|0"; // 90915.45..
        QTest::newRow("a won") << "1"
                               << "Y"
                               << "1|1|0|0"; // 0.90..
        QTest::newRow("without tax") << "100006"
                                     << "N"
                                     << "100006|100006|0|0";
    }
    void chargeSplit()
    {
        QFETCH(QString, rate);
        QFETCH(QString, taxYn);
        QFETCH(QString, split);
        TestDb::write(
            QStringLiteral("UPDATE DA030MS SET STANDARD_AMT = $1, UNIT_AMT = $1 WHERE RSV_NO = '9900500001'"),
            {rate});
        TestDb::write(QStringLiteral("UPDATE DA010MS SET TAX_YN = $1 WHERE RSV_NO = '9900500001'"), {taxYn});
        auto s = openScreen();
        startMark(*s);
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("객실료 발생작업이 완료되었습니다."));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT FROM DC020MS"
                                             " WHERE RSV_NO = '9900500001' AND TASK_DATE = '%1'")
                                  .arg(m_date)),
                 QStringList{split});
        QPointer<TfrmDEI010> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
    }

    // Each check before the start mark refuses with its own text and records nothing.
    void startMarkChecks_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        addStartMarkCheckRows(true);
    }
    void startMarkChecks()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        for (const QString &statement : setup.split(QStringLiteral("; ")))
            TestDb::write(QString(statement)
                              .replace(QStringLiteral("%D"), m_date)
                              .replace(QStringLiteral("%Y"), shifted(m_date, -1)));
        const QStringList before = flags(m_date);
        auto s = openScreen();
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(flags(m_date), before);
        QVERIFY(!s->bbtSave->isEnabled());
        QVERIFY(!s->panTask->isVisible());
        if (QByteArray(QTest::currentDataTag()) == "departure one won off") {
            QVERIFY(s->rgrBalace->isVisible());
            QCOMPARE(gridRows(s->rgrBalace, {4, 10, 11, 12}), QStringList{"60309|100000|99999|1"});
            shoot(*s, QStringLiteral("DEI010-balance"));
        }
    }

    // The same checks made by the start mark on the server, called past the screen as the
    // client role: each refuses with the screen's text, in the screen's order, and writes
    // nothing; tonight's holds and defects, which the screen asks to end in the same save,
    // refuse while they stand. A clean day records the mark.
    void startMarkChecksOnTheServer_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        const QString hold = QStringLiteral(
            "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, CANCEL_YN)"
            " VALUES ('1001', '%D', 1, '60301', '%D', '%D', 'N')");
        const QString defect = QStringLiteral(
            "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, BROKEN_STATE)"
            " VALUES ('%D', '60302', 1, '%D', '%D', '1')");
        const QString dueOut =
            QStringLiteral("UPDATE DA010MS SET CHECKOUT_DATE = '%D' WHERE RSV_NO = '9900500002'");
        QTest::newRow("a clean day") << ""
                                     << "";
        QTest::newRow("a hold ending tonight")
            << hold << "금일 종료예정인 INVENTORY 객실중 해제가 이루어지지 않은 객실이 존재합니다." + kCannot;
        QTest::newRow("a hold ending tomorrow")
            << QString(hold).replace(QStringLiteral("'%D', 'N'"), QStringLiteral("'%N', 'N'")) << "";
        QTest::newRow("a defect ending tonight")
            << defect << "금일 종료예정인 ORDER 객실중 해제가 이루어지지 않은 객실이 존재합니다." + kCannot;
        QTest::newRow("a defect done")
            << QString(defect).replace(QStringLiteral("'%D', '1')"), QStringLiteral("'%D', '3')")) << "";
        QTest::newRow("a defect before a due-out")
            << defect + "; " + dueOut
            << "금일 종료예정인 ORDER 객실중 해제가 이루어지지 않은 객실이 존재합니다." + kCannot;
        // the rows of the screen's own table
        addStartMarkCheckRows(false);
    }
    void startMarkChecksOnTheServer()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        for (const QString &statement : setup.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            TestDb::write(QString(statement)
                              .replace(QStringLiteral("%D"), m_date)
                              .replace(QStringLiteral("%N"), shifted(m_date, 1))
                              .replace(QStringLiteral("%Y"), shifted(m_date, -1)));
        const auto house = [] {
            return TestDb::rows(QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM DE010MS) || '/' || (SELECT COUNT(*) FROM DA070MS WHERE CANCEL_YN = 'N')"
                " || '/' || (SELECT COUNT(*) FROM DG030MS WHERE BROKEN_STATE = '1')"));
        };
        const QStringList before = house();
        QCOMPARE(asClient(QStringLiteral("SELECT COALESCE(AERROR_MSG, '') FROM PR_DEI010_11('1001', $1, NULL,"
                                         " '10.1.2.3', '2')"),
                          {m_date}, QStringLiteral("night04")),
                 message);
        QCOMPARE(flags(m_date), message.isEmpty() ? QStringList{"Y|-"} : QStringList());
        if (!message.isEmpty())
            QCOMPARE(house(), before);
    }

    // A workstation whose checks passed, the day changing before its save: a guest due out
    // tonight put back in house while the password is asked. The start mark's own check
    // refuses the save and nothing is recorded.
    void startMarkRefusedWhenTheDayChanged()
    {
        auto s = openScreen();
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP040"))
            .run([this](QDialog &) {
                TestDb::write(
                    QStringLiteral("UPDATE DA010MS SET CHECKOUT_DATE = '%1' WHERE RSV_NO = '9900500002'")
                        .arg(m_date));
            })
            .type(QStringLiteral("edtPassWord"), kPassword)
            .press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 "오류가 발생되었습니다.\r\r아직 퇴실하지 않은 객실이 존재합니다.\r객실번호 : 60202" +
                     kCannot);
        QCOMPARE(flags(m_date), QStringList());
        QVERIFY(s->bbtOK->isEnabled());
    }

    // A write in flight at the start: a writer that passed the night-audit lock (holding the
    // place's row as every writer's opening does) has put a guest due out tonight back in
    // house and not yet committed. The start mark waits for it, then reads what it wrote.
    void startMarkWaitsForAWriteInFlight()
    {
        PGconn *held = static_cast<PGconn *>(TestDb::adminSession(m_session->service()));
        const auto run = [held](const QString &sql) {
            PGresult *r = PQexec(held, sql.toUtf8().constData());
            const ExecStatusType status = PQresultStatus(r);
            PQclear(r);
            return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        };
        const bool began =
            run(QStringLiteral("BEGIN")) &&
            run(QStringLiteral("SELECT 1 FROM DZ010MS WHERE UPJANG_CODE = '1001' FOR KEY SHARE")) &&
            run(QStringLiteral("UPDATE DA010MS SET CHECKOUT_DATE = '%1' WHERE RSV_NO = '9900500002'")
                    .arg(m_date));
        auto c = TestDb::clientConnection(m_session->service(), QStringLiteral("night04"));
        DataSet pid;
        c->exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &pid);
        QString answer;
        std::thread start([&] {
            try {
                DataSet ds;
                c->exec(QStringLiteral("SELECT COALESCE(AERROR_MSG, '') FROM PR_DEI010_11('1001', $1, NULL,"
                                       " '10.1.2.3', '2')"),
                        {m_date}, &ds);
                answer = ds.field(0).asString();
            } catch (const EAppError &e) {
                answer = e.message();
            }
        });
        bool waited = false;
        for (int i = 0; i < 1000 && !waited; ++i) {
            waited = TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                                      " AND wait_event_type = 'Lock'")
                                           .arg(pid.value(0, 0))) == u"1";
            if (!waited)
                QThread::msleep(20);
        }
        const bool committed = run(QStringLiteral("COMMIT"));
        start.join();
        PQfinish(held);
        QVERIFY(began && committed);
        QVERIFY(waited);
        QCOMPARE(answer, "아직 퇴실하지 않은 객실이 존재합니다.\r객실번호 : 60202" + kCannot);
        QCOMPARE(flags(m_date), QStringList());
    }

    // A defect housekeeping left received whose period ends tonight: the night auditor's
    // menu has no defects screen, so instead of a refusal he is asked, the rooms named.
    // No leaves the night and the defects as they were; yes closes them as done in the
    // start mark's transaction, in his name, and nothing else (a defect done already, one
    // ending later, one of another place). A later check refusing, or the house changed
    // since the question, writes neither.
    void defectEndingTonightAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("meanwhile"); // written while the question is up
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no") << "bbtNo"
                            << "" << false << "";
        QTest::newRow("yes") << "bbtYes"
                             << "" << true << "";
        QTest::newRow("yes, a departure not out")
            << "bbtYes"
            << "UPDATE DA010MS SET CHECKOUT_DATE = '%D' WHERE RSV_NO = '9900500002'" << false
            << "아직 퇴실하지 않은 객실이 존재합니다.\r객실번호 : 60202" + kCannot;
        QTest::newRow("yes, a defect entered meanwhile")
            << "bbtYes"
            << "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, BROKEN_STATE)"
               " VALUES ('%D', '60305', 1, '%D', '%D', '1')"
            << false
            << "오류가 발생되었습니다.\r\r금일 종료예정인 ORDER 객실이 변경되었습니다.\r\r다시 확인하여 주십시요.";
        QTest::newRow("yes, one closed meanwhile")
            << "bbtYes"
            << "UPDATE DG030MS SET BROKEN_STATE = '3' WHERE ROOM_NO = '60302'" << false
            << "오류가 발생되었습니다.\r\r금일 종료예정인 ORDER 객실이 변경되었습니다.\r\r다시 확인하여 주십시요.";
    }
    void defectEndingTonightAsks()
    {
        QFETCH(QString, answer);
        QFETCH(QString, meanwhile);
        QFETCH(bool, closed);
        QFETCH(QString, refusal);
        const auto dated = [this](QString sql) {
            return sql.replace(QStringLiteral("%D"), m_date)
                .replace(QStringLiteral("%N"), shifted(m_date, 1));
        };
        TestDb::write(dated(QStringLiteral(
            "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, BROKEN_STATE, U_EMP_NO) VALUES"
            " ('%D', '60302', 1, '%D', '%D', '1', '90005'), ('%D', '60301', 1, '%D', '%D', '1', '90005'),"
            " ('%D', '60303', 1, '%D', '%D', '3', '90005'), ('%D', '60304', 1, '%D', '%N', '1', '90005'),"
            " ('%D', '08101', 1, '%D', '%D', '1', '90005')")));
        const auto defects = [] {
            return TestDb::rows(
                QStringLiteral("SELECT ROOM_NO, BROKEN_STATE, U_EMP_NO FROM DG030MS ORDER BY ROOM_NO"));
        };
        // the night auditor's level holds no defects screen
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM ZA140MS WHERE PROJECT_LEVEL = '40'"
                                             " AND PROGRAM_ID = 'DGI030'")),
                 QStringList{"0"});
        const QStringList before = defects();
        auto s = openScreen();
        ModalScript script;
        script.expect(kAsk)
            .run([&](QDialog &d) {
                if (!meanwhile.isEmpty())
                    TestDb::write(dated(meanwhile));
                if (answer == u"bbtNo")
                    shoot(d, QStringLiteral("DEI010-defects"));
            })
            .press(answer);
        const bool confirms = answer == u"bbtYes" && !refusal.endsWith(kCannot);
        if (confirms)
            expectOperatorPassword(script, QStringLiteral("night04"));
        if (!refusal.isEmpty())
            script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown().value(0),
            QStringLiteral(
                "금일 종료예정인 ORDER 객실중 해제가 이루어지지 않은 객실이 존재합니다.\r객실번호 : 60301, 60302\r\r처리완료로 해제하고 마감작업을 시작하시겠습니까?"));
        QCOMPARE(script.shown().mid(confirms ? 2 : 1),
                 refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (closed) {
            QCOMPARE(flags(m_date), QStringList{"Y|-"});
            QCOMPARE(defects(), (QStringList{"08101|1|90005", "60301|3|90004", "60302|3|90004",
                                             "60303|3|90005", "60304|1|90005"}));
            QVERIFY(!s->bbtOK->isEnabled());
        } else {
            QCOMPARE(flags(m_date), QStringList());
            if (meanwhile.isEmpty() || meanwhile.startsWith(u"UPDATE DA010MS"))
                QCOMPARE(defects(), before);
            QVERIFY(!s->bbtSave->isEnabled());
        }
    }

    // An inventory hold the front desk left unreleased whose period ends tonight: the night
    // auditor's menu has no hold screen either, so he is asked, the rooms named, before the
    // defects; yes releases it in the start mark's transaction, in his name, and nothing
    // else (a hold released already, one ending later, one of another place).
    void holdEndingTonightAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no") << "bbtNo";
        QTest::newRow("yes") << "bbtYes";
    }
    void holdEndingTonightAsks()
    {
        QFETCH(QString, answer);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, CANCEL_YN,"
                " U_EMP_NO) VALUES ('1001', '%1', 1, '60301', '%1', '%1', 'N', '90002'),"
                " ('1001', '%1', 2, '60302', '%1', '%1', 'Y', '90002'), ('1001', '%1', 3, '60303', '%1', '%2',"
                " 'N', '90002'), ('1002', '%1', 1, '08101', '%1', '%1', 'N', '90002')")
                .arg(m_date, shifted(m_date, 1)));
        TestDb::write(QStringLiteral(
                          "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, BROKEN_STATE)"
                          " VALUES ('%1', '60304', 1, '%1', '%1', '1')")
                          .arg(m_date));
        const auto holds = [] {
            return TestDb::rows(QStringLiteral("SELECT UPJANG_CODE, ROOM_NO, CANCEL_YN, U_EMP_NO FROM DA070MS"
                                               " ORDER BY UPJANG_CODE, ROOM_NO"));
        };
        const QStringList before = holds();
        auto s = openScreen();
        ModalScript script;
        script.expect(kAsk).press(answer);
        if (answer == u"bbtYes") {
            script.expect(kAsk).press(QStringLiteral("bbtYes")); // the defect after it
            expectOperatorPassword(script, QStringLiteral("night04"));
        }
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown().value(0),
            QStringLiteral(
                "금일 종료예정인 INVENTORY 객실중 해제가 이루어지지 않은 객실이 존재합니다.\r객실번호 : 60301\r\r해제하고 마감작업을 시작하시겠습니까?"));
        if (answer == u"bbtYes") {
            QCOMPARE(flags(m_date), QStringList{"Y|-"});
            QCOMPARE(holds(), (QStringList{"1001|60301|Y|90004", "1001|60302|Y|90002", "1001|60303|N|90002",
                                           "1002|08101|N|90002"}));
            QCOMPARE(TestDb::rows(QStringLiteral("SELECT BROKEN_STATE FROM DG030MS")), QStringList{"3"});
        } else {
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(flags(m_date), QStringList());
            QCOMPARE(holds(), before);
        }
    }

    // The close of tonight's defects and holds as the server takes it from the client role:
    // only the night auditor's program's operator, only the rooms as the house has them,
    // only before the start mark of the business date; a refusal writes nothing.
    void closeEndingTonightOnTheServer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("rooms");
        QTest::addColumn<int>("dayShift");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("refusal");
        for (const QString kind : {QStringLiteral("ORDER"), QStringLiteral("INVENTORY")}) {
            const QString changed =
                "금일 종료예정인 " + kind + " 객실이 변경되었습니다.\r\r다시 확인하여 주십시요.";
            const auto row = [&kind](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", qPrintable(kind), name) << kind;
            };
            row("the night auditor") << "night04"
                                     << "60301, 60302" << 0 << false << "";
            row("housekeeping") << "house05"
                                << "60301, 60302" << 0 << false
                                << "정미경님은 '객실료발생[DEI010]' 프로그램의 권한이 없습니다.";
            row("a room left out") << "night04"
                                   << "60301" << 0 << false << changed;
            row("none to close") << "night04"
                                 << "" << 0 << false << changed;
            row("another date") << "night04"
                                << "60301, 60302" << -1 << false
                                << "영업일자가 변경되었습니다. 다시 조회하십시요.";
            row("after the start mark") << "night04"
                                        << "60301, 60302" << 0 << true << kNightAudit;
        }
    }
    void closeEndingTonightOnTheServer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, password);
        QFETCH(QString, rooms);
        QFETCH(int, dayShift);
        QFETCH(bool, started);
        QFETCH(QString, refusal);
        const bool defect = kind == u"ORDER";
        TestDb::write(
            QString::fromUtf8(
                defect ? "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO,"
                         " BROKEN_STATE, U_EMP_NO) VALUES ('%1', '60302', 1, '%1', '%1', '1', '90005'),"
                         " ('%1', '60301', 1, '%1', '%1', '1', '90005')"
                       : "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM,"
                         " DATE_TO, CANCEL_YN, U_EMP_NO) VALUES ('1001', '%1', 1, '60302', '%1', '%1',"
                         " 'N', '90005'), ('1001', '%1', 2, '60301', '%1', '%1', 'N', '90005')")
                .arg(m_date));
        if (started)
            TestDb::write(
                QStringLiteral(
                    "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')")
                    .arg(m_date));
        QCOMPARE(
            asClient(QStringLiteral(
                         "SELECT COALESCE(AERROR_MSG, '') FROM PR_DEI010_12('1001', $1, $2, $3, NULL, NULL)"),
                     {shifted(m_date, dayShift), defect ? QString() : rooms, defect ? rooms : QString()},
                     password),
            refusal);
        const QString closed = defect ? QStringLiteral("3") : QStringLiteral("Y");
        const QString open = defect ? QStringLiteral("1") : QStringLiteral("N");
        const QStringList after =
            refusal.isEmpty() ? QStringList{"60301|" + closed + "|90004", "60302|" + closed + "|90004"}
                              : QStringList{"60301|" + open + "|90005", "60302|" + open + "|90005"};
        QCOMPARE(TestDb::rows(QString::fromUtf8(
                     defect ? "SELECT ROOM_NO, BROKEN_STATE, U_EMP_NO FROM DG030MS ORDER BY ROOM_NO"
                            : "SELECT ROOM_NO, CANCEL_YN, U_EMP_NO FROM DA070MS ORDER BY ROOM_NO")),
                 after);
    }

    // A balanced departure and matching card and deferred sums pass; reservations not yet
    // arrived only ask, and No leaves the day unmarked.
    void notArrivedAsks()
    {
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN) VALUES ('1001', '9900500009', 1, '60309', '퇴실객', 'DX', '%1', '%2', 'Y')")
                .arg(shifted(m_date, -1), m_date));
        TestDb::write(QStringLiteral(
                          "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
                          " SALE_AMT) VALUES ('1001', '9900500009', 1, '%1', 1, 'D1001', 80000)")
                          .arg(shifted(m_date, -1)));
        TestDb::write(
            QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE,"
                           " PAY_AMT) VALUES ('1001', '9900500009', 1, '%1', 1, '120', 80000)")
                .arg(m_date));
        TestDb::write(QStringLiteral("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_AMT)"
                                     " VALUES ('%1', '1001', '01', 1, 80000)")
                          .arg(m_date));
        TestDb::write(
            QStringLiteral("INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE,"
                           " STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT) VALUES ('9900500010', '1001', '미도착',"
                           " '%1', '%2', 'R', 2, 1)")
                .arg(m_date, shifted(m_date, 1)));
        auto s = openScreen();
        {
            ModalScript script;
            script.answer(QStringLiteral("bbtNo"), kAsk);
            press(s.get(), Qt::Key_F10);
            QCOMPARE(script.shown(),
                     QStringList{"아직 입실하지 않은 객실이 존재합니다.\r\r객실료를 발생시키시겠습니까?"});
            QCOMPARE(flags(m_date), QStringList());
        }
        press(s.get(), Qt::Key_F8);
        ModalScript script;
        script.answer(QStringLiteral("bbtYes"), kAsk);
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(flags(m_date), QStringList{"Y|-"});
    }

    // A failure at one stay rolls the whole posting back and names the room; once the
    // rate is there, the posting charges every stay once.
    void failureRollsBackAndRerunPostsOnce()
    {
        TestDb::write(QStringLiteral("DELETE FROM DA030MS WHERE RSV_NO = '9900500002' AND USE_DATE = '%1'")
                          .arg(m_date));
        auto s = openScreen();
        startMark(*s);
        {
            ModalScript script;
            expectOperatorPassword(script, kPassword);
            script.answer(QStringLiteral("bbtOk"), kError);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            const QString day =
                QDate::fromString(m_date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
            QCOMPARE(script.lastShown(),
                     QStringLiteral("오류가 발생되었습니다.\r\r60202호 객실료 발생중 오류가 발생되었습니다."
                                    "\r\r\r%1 객실요금이 없습니다.")
                         .arg(day));
        }
        QCOMPARE(charges(m_date), QStringList());
        QCOMPARE(flags(m_date), QStringList{"Y|-"});
        QVERIFY(!s->panTask->isVisible());

        // a stay already charged by an earlier run is not charged again
        TestDb::write(
            QStringLiteral("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT) VALUES"
                           " ('1001', '9900500002', 1, '%1', 55000)")
                .arg(m_date));
        TestDb::write(QStringLiteral(
                          "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
                          " SALE_AMT, AUTO_RAISE_YN) VALUES ('1001', '9900500001', 1, '%1', 1, 'D1001',"
                          " 110000, 'Y')")
                          .arg(m_date));
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT RSV_NO, COUNT(*) FROM DC020MS WHERE TASK_DATE = '%1'"
                                             " AND UPJANG_CODE = '1001' GROUP BY RSV_NO ORDER BY RSV_NO")
                                  .arg(m_date)),
                 (QStringList{"9900500001|1", "9900500002|1", "9900500003|1"}));
        QCOMPARE(flags(m_date), QStringList{"Y|Y"});
    }

    // A house of 2,000 more stays: F2 posts one line per stay and night in one
    // transaction; a stay without its rate rolls every line back and names its room; the
    // run after it posts each stay once, those an earlier run charged included, and the
    // lines add up to the nights' rates.
    void postingAtScale()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, TAX_YN, GUEST_TYPE, PERSON_CNT)"
            " SELECT '1001', 'B4' || LPAD(N::TEXT, 8, '0'), 1, 'Z' || LPAD(N::TEXT, 4, '0'), '단체손님', 'DX',"
            " P.TASK_DATE, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 2, 'YYYYMMDD'), 'N',"
            " CASE WHEN MOD(N, 3) = 0 THEN 'N' ELSE 'Y' END, '01', 2"
            " FROM DZ010MS P, generate_series(1, 2000) AS N WHERE P.UPJANG_CODE = '1001'"));
        TestDb::write(QStringLiteral(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM1, STANDARD_AMT, UNIT_AMT)"
            " SELECT '1001', 'B4' || LPAD(N::TEXT, 8, '0'), 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + D,"
            " 'YYYYMMDD'), 'S1', 90000 + N, 90000 + N"
            " FROM DZ010MS P, generate_series(1, 2000) AS N, generate_series(0, 1) AS D"
            " WHERE P.UPJANG_CODE = '1001' AND NOT (N = 1500 AND D = 0)"));
        auto s = openScreen();
        startMark(*s);
        QCOMPARE(s->rgrGrid->rowCount(), 2003);
        const QString day =
            QDate::fromString(m_date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
        {
            ModalScript script;
            expectOperatorPassword(script, kPassword);
            script.answer(QStringLiteral("bbtOk"), kError);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.lastShown(),
                     QStringLiteral("오류가 발생되었습니다.\r\rZ1500호 객실료 발생중 오류가 발생되었습니다."
                                    "\r\r\r%1 객실요금이 없습니다.")
                         .arg(day));
        }
        QCOMPARE(charges(m_date), QStringList());
        QCOMPARE(flags(m_date), QStringList{"Y|-"});

        // the rate is entered; every seventh stay was charged by an earlier run
        TestDb::write(
            QStringLiteral("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT,"
                           " UNIT_AMT) VALUES ('1001', 'B400001500', 1, '%1', 91500, 91500)")
                .arg(m_date));
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, SALE_AMT,"
                " NET_AMT, VAT_AMT, AUTO_RAISE_YN) SELECT '1001', 'B4' || LPAD(N::TEXT, 8, '0'), 1, '%1', 1, 'D1001',"
                " 90000 + N, 90000 + N, T.NET, 90000 + N - T.NET, 'Y' FROM generate_series(7, 2000, 7) AS N,"
                " LATERAL (SELECT CASE WHEN MOD(N, 3) = 0 THEN 90000 + N ELSE ROUND((90000 + N) / 1.1) END AS NET) T")
                .arg(m_date));
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("객실료 발생작업이 완료되었습니다."));
        // one line per stay for the night, each of its night's rate, with its tax split
        QCOMPARE(
            TestDb::rows(
                QStringLiteral(
                    "SELECT COUNT(*), COUNT(DISTINCT C.RSV_NO), SUM(C.SALE_AMT) = SUM(R.UNIT_AMT),"
                    " BOOL_AND(C.NET_AMT + C.VAT_AMT = C.SALE_AMT), COUNT(*) FILTER (WHERE C.VAT_AMT = 0)"
                    " FROM DC020MS C JOIN DA030MS R ON R.UPJANG_CODE = C.UPJANG_CODE AND R.RSV_NO = C.RSV_NO"
                    " AND R.MANAGE_NO = C.MANAGE_NO AND R.USE_DATE = C.TASK_DATE"
                    " WHERE C.UPJANG_CODE = '1001' AND C.RSV_NO LIKE 'B4%' AND C.TASK_DATE = '%1'"
                    " AND C.MENU_CODE = 'D1001'")
                    .arg(m_date)),
            QStringList{"2000|2000|t|t|666"});
        QCOMPARE(flags(m_date), QStringList{"Y|Y"});
    }

    // Every column of the lines a posting writes. Beside the house of three: a second stay
    // of a reservation, its rate with menu items and a discount, on a
    // folio that already holds a charge of another menu and a room charge moved away on
    // the date; a stay an earlier run charged (its rate gone: nothing asked); a stay whose
    // room charge was entered by hand (not the posting's own); lines of the night before.
    void postedLinesEveryColumn()
    {
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN, TAX_YN) SELECT '1001', V.RSV_NO, V.MANAGE_NO, V.ROOM_NO, '손님', 'DX', '%1', '%2',"
                " 'N', V.TAX FROM (VALUES ('9900500001', 2, '60204', 'Y'), ('9900500004', 1, '60205', 'Y'),"
                " ('9900500005', 1, '60206', 'N')) AS V (RSV_NO, MANAGE_NO, ROOM_NO, TAX)")
                .arg(shifted(m_date, -1), shifted(m_date, 1)));
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,"
                " MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT, HALIN_RATE) VALUES"
                " ('1001', '9900500001', 2, '%1', 'S1', 'A2', 'B3', 'C4', 'D5', 110000, 99000, 10),"
                " ('1001', '9900500005', 1, '%1', 'D3', NULL, NULL, NULL, NULL, 77777, 77777, 0)")
                .arg(m_date));
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, SALE_AMT,"
                " AUTO_RAISE_YN, ITEM_STAT, I_EMP_NO, U_EMP_NO) VALUES"
                " ('1001', '9900500001', 2, '%1', 1, 'D1002', 3000, 3000, 'N', 'N', '90002', '90002'),"
                " ('1001', '9900500001', 2, '%1', 2, 'D1001', 99000, 99000, 'Y', 'XS', '90002', '90002'),"
                " ('1001', '9900500004', 1, '%1', 1, 'D1001', 50000, 50000, 'Y', 'N', '90002', '90002'),"
                " ('1001', '9900500005', 1, '%1', 1, 'D1001', 1000, 1000, 'N', 'N', '90002', '90002'),"
                " ('1001', '9900500002', 1, '%2', 1, 'D1001', 55000, 55000, 'Y', 'N', '90002', '90002'),"
                " ('1001', '9900500002', 1, '%2', 2, 'D1002', 500, 500, 'N', 'N', '90002', '90002')")
                .arg(m_date, shifted(m_date, -1)));
        auto s = openScreen();
        startMark(*s);
        QCOMPARE(s->rgrGrid->rowCount(), 6);
        {
            ModalScript script;
            expectOperatorPassword(script, kPassword);
            script.answer(QStringLiteral("bbtOk"), kInfo);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.lastShown(), QStringLiteral("객실료 발생작업이 완료되었습니다."));
        }
        QCOMPARE(
            TestDb::rows(
                QStringLiteral(
                    "SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE = '%1', SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
                    " MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, CALC_TAX_YN, HALIN_RATE, SALE_AMT, NET_AMT,"
                    " VAT_AMT, SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT,"
                    " CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE = TASK_DATE, CO_SEQ_NO,"
                    " FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE = TASK_DATE, FIRST_SEQ_NO,"
                    " I_EMP_NO, I_IP, U_EMP_NO, U_IP, I_DATE IS NOT NULL, U_DATE = I_DATE"
                    " FROM DC020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                    " ORDER BY RSV_NO, MANAGE_NO, SEQ_NO")
                    .arg(m_date)),
            (QStringList{
                "1001|9900500001|1|t|1|D1001|S1|||||110000|1|N|0|110000|100000|10000|0|Y|||N|1001|9900500001|1|t|1|1001|9900500001|1|t|1|90001|local|90001|local|t|t",
                "1001|9900500001|2|t|1|D1002||||||3000|1|N|0|3000|0|0|0|N|||N|1001|9900500001|2|t|1|1001|9900500001|2|t|1|90002||90002||t|t",
                "1001|9900500001|2|t|2|D1001||||||99000|1|N|0|99000|0|0|0|Y|||XS|1001|9900500001|2|t|2|1001|9900500001|2|t|2|90002||90002||t|t",
                "1001|9900500001|2|t|3|D1001|S1|A2|B3|C4|D5|99000|1|N|10|99000|90000|9000|0|Y|||N|1001|9900500001|2|t|3|1001|9900500001|2|t|3|90001|local|90001|local|t|t",
                "1001|9900500002|1|t|1|D1001|S1|||||55000|1|N|0|55000|55000|0|0|Y|||N|1001|9900500002|1|t|1|1001|9900500002|1|t|1|90001|local|90001|local|t|t",
                "1001|9900500003|1|t|1|D1001|S1|||||0|1|N|0|0|0|0|0|Y|||N|1001|9900500003|1|t|1|1001|9900500003|1|t|1|90001|local|90001|local|t|t",
                "1001|9900500004|1|t|1|D1001||||||50000|1|N|0|50000|0|0|0|Y|||N|1001|9900500004|1|t|1|1001|9900500004|1|t|1|90002||90002||t|t",
                "1001|9900500005|1|t|1|D1001||||||1000|1|N|0|1000|0|0|0|N|||N|1001|9900500005|1|t|1|1001|9900500005|1|t|1|90002||90002||t|t",
                "1001|9900500005|1|t|2|D1001|D3|||||77777|1|N|0|77777|77777|0|0|Y|||N|1001|9900500005|1|t|2|1001|9900500005|1|t|2|90001|local|90001|local|t|t"}));
        QCOMPARE(flags(m_date), QStringList{"Y|Y"});
        QPointer<TfrmDEI010> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
    }

    // A stay refused rolls the whole posting back; the refusal names the first stay of the
    // list it meets, with the stay's own reason. Each setup runs after the list is loaded.
    void refusalNamesTheFirstRoom_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("refusal"); // the room, then its reason (%D the date shown)
        QTest::newRow("checked out meanwhile")
            << "UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = '9900500002'"
            << "60202|투숙중인 객실이 아닙니다.";
        QTest::newRow("registration gone") << "DELETE FROM DA010MS WHERE RSV_NO = '9900500003'"
                                           << "60203|투숙중인 객실이 아닙니다.";
        QTest::newRow("a rate missing before a stay out")
            << "DELETE FROM DA030MS WHERE RSV_NO = '9900500002' AND USE_DATE = '%1';"
               "UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = '9900500003'"
            << "60202|%D 객실요금이 없습니다.";
        QTest::newRow("a stay out before a rate missing")
            << "UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = '9900500001';"
               "DELETE FROM DA030MS WHERE RSV_NO = '9900500003' AND USE_DATE = '%1'"
            << "60201|투숙중인 객실이 아닙니다.";
        QTest::newRow("a posted line taken back")
            << "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
               " AUTO_RAISE_YN, ITEM_STAT) VALUES ('1001', '9900500003', 1, '%1', 1, 'D1001', 0, 'Y', 'D');"
               "DELETE FROM DA030MS WHERE RSV_NO = '9900500003' AND USE_DATE = '%1'"
            << "60203|%D 객실요금이 없습니다.";
    }
    void refusalNamesTheFirstRoom()
    {
        QFETCH(QString, setup);
        QFETCH(QString, refusal);
        auto s = openScreen();
        startMark(*s);
        for (QString sql : setup.split(u';'))
            TestDb::write(sql.replace(QStringLiteral("%1"), m_date));
        const QString before =
            TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DC020MS WHERE TASK_DATE = '%1'").arg(m_date))
                .join(u',');
        const QString day =
            QDate::fromString(m_date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
        const QStringList parts = QString(refusal).replace(QStringLiteral("%D"), day).split(u'|');
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r%1호 객실료 발생중 오류가 발생되었습니다.\r\r\r%2")
                     .arg(parts[0], parts[1]));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DC020MS WHERE TASK_DATE = '%1'").arg(m_date))
                .join(u','),
            before);
        QCOMPARE(flags(m_date), QStringList{"Y|-"});
    }

    // The posting of a list of stays called as a workstation would, past the screen: a
    // refusal gives the place in the list of the stay refused and leaves nothing written,
    // whatever the stays before it.
    void postingListRefusedWritesNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("rsvNos");
        QTest::addColumn<QString>("manageNos");
        QTest::addColumn<QString>("refusal"); // place in the list|reason, empty when posted
        const QString three = QStringLiteral("{9900500001,9900500002,9900500003}");
        QTest::newRow("posted") << "" << three << "{1,1,1}"
                                << "";
        // the second naming written otherwise, still the same stay: charged once
        QTest::newRow("a stay named twice") << ""
                                            << "{9900500001,9900500002,9900500001,9900500003}"
                                            << "{1,1,01,1}"
                                            << "";
        QTest::newRow("management number not a number") << "" << three << "{1,x,1}"
                                                        << "2|관리번호가 올바르지 않습니다.";
        QTest::newRow("a management number short") << "" << three << "{1,1}"
                                                   << "3|관리번호가 올바르지 않습니다.";
        QTest::newRow("start not marked") << "UPDATE DE010MS SET NA_START = NULL" << three << "{1,1,1}"
                                          << "1|마감작업 시작표시가 되어있지 않습니다.";
        QTest::newRow("a bad first number before the start mark")
            << "UPDATE DE010MS SET NA_START = NULL" << three << "{0001,1,1}"
            << "1|관리번호가 올바르지 않습니다.";
        // the night posted is the place's business date: a date named past it, though its
        // start is marked, posts nothing
        QTest::newRow("business date moved on")
            << "UPDATE DZ010MS SET TASK_DATE = TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD')"
               " WHERE UPJANG_CODE = '1001'"
            << three << "{1,1,1}"
            << "1|영업일자가 변경되었습니다. 다시 조회하십시요.";
        QTest::newRow("accounting closed")
            << "INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) SELECT TASK_DATE, 'Y' FROM DZ010MS"
               " WHERE UPJANG_CODE = '1001'"
            << three << "{1,1,1}"
            << "1|영업회계 마감이 완료되었습니다.";
        QTest::newRow("posting recorded")
            << "UPDATE DE010MS SET NA_1_SW = 'Y'" << three << "{1,1,1}"
            << "1|객실료가 이미 발생되어있습니다.\r\r객실료를 발생할 수 없습니다.";
        QTest::newRow("not in house")
            << "UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = '9900500003'" << three << "{1,1,1}"
            << "3|투숙중인 객실이 아닙니다.";
        QTest::newRow("no rate") << "DELETE FROM DA030MS WHERE RSV_NO = '9900500002'" << three << "{1,1,1}"
                                 << "2|%D 객실요금이 없습니다.";
    }
    void postingListRefusedWritesNothing()
    {
        QFETCH(QString, setup);
        QFETCH(QString, rsvNos);
        QFETCH(QString, manageNos);
        QFETCH(QString, refusal);
        TestDb::write(QStringLiteral(
                          "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')")
                          .arg(m_date));
        if (!setup.isEmpty())
            TestDb::write(setup);
        Connection c;
        c.setParams(TestDb::tcpService(m_session->service()), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        DataSet ds;
        c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {QStringLiteral("night04")}, &ds);
        c.exec(QStringLiteral(
                   "SELECT AERROR_ROW || '|' || AERROR_MSG FROM PR_DEI010_02('1001', $1, $2, $3, '60',"
                   " NULL, NULL, '10.1.2.3')"),
               {m_date, rsvNos, manageNos}, &ds);
        const QString day =
            QDate::fromString(m_date, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(ds.field(0).asString(), QString(refusal).replace(QStringLiteral("%D"), day));
        QCOMPARE(charges(m_date), refusal.isEmpty()
                                      ? (QStringList{"9900500001|1|D1001|110000|100000|10000|Y|90004",
                                                     "9900500002|1|D1001|55000|55000|0|Y|90004",
                                                     "9900500003|1|D1001|0|0|0|Y|90004"})
                                      : QStringList());
    }

    // The sales lists count a line where it was first posted, by the mark the server keeps
    // with the line's keys: through a charge moved and deleted where it went, one moved
    // there and kept, one moved there and back, and the night's room charges posted after
    // them, every line's mark is its keys, and the lists count each charge once.
    void ownLineMarkFollowsTheLines()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,"
            " MENU_ITEM4, MENU_ITEM5, MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1)"
            " VALUES ('1001', 'D1007', '0', '1', '0', '0', '0', '미니바(상세)', '미니바', 'D3',"
            " 'Y') ON CONFLICT DO NOTHING"));
        QCOMPARE(ProveOperator(kPassword), OperatorProof::Proven);
        const QString a = QStringLiteral("9900500001"), b = QStringLiteral("9900500002");
        QCOMPARE(postCharge(a, QStringLiteral("1"), QStringLiteral("D1007"), QStringLiteral("7000"),
                            QStringLiteral("2")),
                 QString());
        QCOMPARE(postCharge(a, QStringLiteral("2"), QStringLiteral("D1007"), QStringLiteral("5000"),
                            QStringLiteral("2")),
                 QString());
        QCOMPARE(postCharge(a, QStringLiteral("3"), QStringLiteral("D3002"), QStringLiteral("8000"),
                            QStringLiteral("2")),
                 QString());
        // the first minibar moved to B and deleted there
        QCOMPARE(moveCharge(a, QStringLiteral("1"), b), QString());
        QCOMPARE(postCharge(b, receivedSeq(b), {}, {}, QStringLiteral("3")), QString());
        // the second moved to B and kept
        QCOMPARE(moveCharge(a, QStringLiteral("2"), b), QString());
        // the laundry moved to B and back
        QCOMPARE(moveCharge(a, QStringLiteral("3"), b), QString());
        QCOMPARE(moveCharge(b, receivedSeq(b), a), QString());
        // the night's room charges posted after them
        TestDb::write(QStringLiteral(
                          "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')")
                          .arg(m_date));
        QCOMPARE(callHere(QStringLiteral(
                              "SELECT AERROR_MSG FROM PR_DEI010_02('1001', $1, $2, '{1,1,1}', '60', NULL,"
                              " '90001', 'x')"),
                          {m_date, QStringLiteral("{9900500001,9900500002,9900500003}")}),
                 QString());
        // every line's mark is its keys
        QCOMPARE(
            TestDb::rows(
                QStringLiteral(
                    "SELECT OWN_YN, COUNT(*), BOOL_AND(OWN_YN = CASE WHEN (FIRST_UPJANG_CODE, FIRST_RSV_NO,"
                    " FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO) = (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE,"
                    " SEQ_NO) THEN 'Y' ELSE 'N' END) FROM DC020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                    " GROUP BY OWN_YN ORDER BY OWN_YN")
                    .arg(m_date)),
            (QStringList{"N|9|t", "Y|6|t"}));
        ModalScript script;
        {
            TfrmDDS040 s;
            showActive(&s);
            SalesFixture::search(s, m_date, m_date);
            QCOMPARE(SalesFixture::rowsOf(s, {"ROOM_NO", "ROOM_AMT", "MINIBAR_AMT", "ETC_AMT", "TOTAL"}),
                     (QStringList{"60201|110,000|5,000|8,000|123,000", "60202|55,000|0|0|55,000",
                                  "60203|0|0|0|0"}));
        }
        {
            TfrmDDS070 s;
            showActive(&s);
            SalesFixture::search(s, m_date, m_date);
            QCOMPARE(SalesFixture::rowsOf(s, {"ROOM_NO", "MENU_SHORT_NAME", "SALE_AMT"}),
                     QStringList{"60201|미니바|5,000"});
        }
    }

    // A charge moved out and back and then deleted where it was first posted is deleted
    // there for the sales lists too: the line it came back to is no own line, whatever its
    // stay, so its first line is marked deleted with it; the set-up marks such charges
    // deleted before this held the same way.
    void chargeMovedOutAndBackThenDeleted()
    {
        QCOMPARE(ProveOperator(kPassword), OperatorProof::Proven);
        const QString a = QStringLiteral("9900500001"), b = QStringLiteral("9900500002");
        QCOMPARE(postCharge(a, QStringLiteral("1"), QStringLiteral("D3002"), QStringLiteral("7000"),
                            QStringLiteral("2")),
                 QString());
        QCOMPARE(moveCharge(a, QStringLiteral("1"), b), QString());
        QCOMPARE(moveCharge(b, receivedSeq(b), a), QString());
        QCOMPARE(postCharge(a, receivedSeq(a), {}, {}, QStringLiteral("3")), QString());
        const auto stateOfFirst = [&] {
            return TestDb::rows(
                QStringLiteral("SELECT ITEM_STAT FROM DC020MS WHERE RSV_NO = '%1' AND TASK_DATE = '%2'"
                               " AND SEQ_NO = 1")
                    .arg(a, m_date));
        };
        // the other charges of 60201 in the sales by room (none listed when the room has none)
        const auto listed = [&] {
            ModalScript script;
            TfrmDDS040 s;
            showActive(&s);
            SalesFixture::search(s, m_date, m_date);
            return SalesFixture::rowsOf(s, {"ROOM_NO", "ETC_AMT"})
                .filter(QRegularExpression("^60201\\|[^0]"));
        };
        QCOMPARE(stateOfFirst(), QStringList{"D"});
        QCOMPARE(listed(), QStringList());
        // as a database set up before it held leaves it: the set-up's mend marks it again
        TestDb::write(
            QStringLiteral("UPDATE DC020MS SET ITEM_STAT = 'XS' WHERE RSV_NO = '%1' AND TASK_DATE = '%2'"
                           " AND SEQ_NO = 1")
                .arg(a, m_date));
        QCOMPARE(listed(), QStringList{"60201|7,000"});
        QFile schema(TestDb::sourceDir() + QStringLiteral("/db/schema/20_folio_payments.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        TestDb::adminExec(QString::fromUtf8(schema.readAll()), m_session->service());
        QCOMPARE(stateOfFirst(), QStringList{"D"});
        QCOMPARE(listed(), QStringList());
    }

    // The card check counts the payment lines of every card pay code the payment form
    // knows (the card page and EasyCheck) against the card sales of the day.
    void cardCheckCountsEveryCardCode_data()
    {
        QTest::addColumn<QString>("payCodes");
        QTest::addColumn<int>("sales");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("card page") << "120" << 50000 << "";
        QTest::newRow("EasyCheck") << "125" << 50000 << "";
        QTest::newRow("both") << "120,125" << 100000 << "";
        QTest::newRow("EasyCheck without its sale")
            << "120,125" << 50000 << QStringLiteral("신용카드 금액이 정확하지 않습니다.") + kCannot;
    }
    void cardCheckCountsEveryCardCode()
    {
        QFETCH(QString, payCodes);
        QFETCH(int, sales);
        QFETCH(QString, refusal);
        int seq = 0;
        for (const QString &code : payCodes.split(u','))
            TestDb::write(
                QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
                               " PAY_CODE, PAY_AMT) VALUES ('1001', '9900500001', 1, $1, $2, $3, 50000)"),
                {m_date, QString::number(++seq), code});
        TestDb::write(QStringLiteral("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_AMT)"
                                     " VALUES ($1, '1001', '01', 1, $2)"),
                      {m_date, QString::number(sales)});
        auto s = openScreen();
        ModalScript script;
        if (refusal.isEmpty())
            expectOperatorPassword(script, kPassword);
        else
            script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F10);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(flags(m_date), refusal.isEmpty() ? QStringList{"Y|-"} : QStringList());
        if (!refusal.isEmpty())
            QCOMPARE(script.shown(), QStringList{refusal});
    }

    // Two workstations marking the start at once: one records it, the other is refused.
    void startMarkRaced()
    {
        auto call = [this](Connection &c) {
            DataSet ds;
            c.exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', $1, '90001', '1', '2')"),
                   {m_date}, &ds);
            return ds.field(0).asString();
        };
        Connection a, b;
        auditor(a, kPassword);
        auditor(b, kPassword);
        a.exec(QStringLiteral("BEGIN"));
        QCOMPARE(call(a), QString());
        b.exec(QStringLiteral("SET lock_timeout = '200ms'"));
        QCOMPARE(
            TestDb::sqlStateOf(b,
                               QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', $1, '90001', '1',"
                                              " '2')"),
                               {m_date}),
            QStringLiteral("55P03")); // waits for the first
        b.exec(QStringLiteral("RESET lock_timeout"));
        a.exec(QStringLiteral("COMMIT"));
        QCOMPARE(call(b), QStringLiteral("마감작업이 이미 시작되었습니다."));
        QCOMPARE(flags(m_date), QStringList{"Y|-"});
    }

    // A posting called again charges a night once, whatever automatic flag its caller
    // sends: the line is the posting's own.
    void postingAgainChargesANightOnce_data()
    {
        QTest::addColumn<QString>("autoFlag");
        QTest::newRow("automatic") << "Y";
        QTest::newRow("not automatic") << "N";
        QTest::newRow("none") << "";
    }
    void postingAgainChargesANightOnce()
    {
        QFETCH(QString, autoFlag);
        TestDb::write(QStringLiteral(
                          "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')")
                          .arg(m_date));
        Connection c;
        auditor(c, QStringLiteral("night04"));
        for (int call = 0; call < 3; ++call) {
            DataSet ds;
            c.exec(QStringLiteral(
                       "SELECT AERROR_MSG FROM PR_DEI010_01('1001', '9900500001', '1', $1, $2, '60', NULL,"
                       " NULL, NULL)"),
                   {m_date, autoFlag}, &ds);
            QCOMPARE(ds.field(0).asString(), QString());
        }
        QCOMPARE(charges(m_date), QStringList{"9900500001|1|D1001|110000|100000|10000|Y|90004"});
    }

    // Two auditors post the room charges at the same moment, in rounds: the audit's lock
    // is the first each call takes, so the second waits for the first and is refused in
    // words, never by a deadlock; each stay is charged once.
    void twoAuditorsPostAtOnce()
    {
        TestDb::write(QStringLiteral(
                          "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')")
                          .arg(m_date));
        const QString posted = QStringLiteral("객실료가 이미 발생되어있습니다.") + kCannot;
        Connection a, b;
        auditor(a, QStringLiteral("night04"));
        auditor(b, kPassword);
        const auto post = [this](Connection &c, std::latch &go) {
            const int owner = 0;
            QString refusal;
            try {
                Transaction tx(c, &owner);
                go.arrive_and_wait();
                for (const char *rsv : {"9900500001", "9900500002", "9900500003"}) {
                    DataSet ds;
                    c.exec(QStringLiteral(
                               "SELECT AERROR_MSG FROM PR_DEI010_01('1001', $1, '1', $2, 'Y', '60', NULL,"
                               " NULL, '10.1.2.3')"),
                           {QString::fromLatin1(rsv), m_date}, &ds);
                    if (!(refusal = ds.field(0).asString()).isEmpty())
                        return refusal;
                }
                DataSet ds;
                c.exec(
                    QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', $1, NULL, '10.1.2.3', '1')"),
                    {m_date}, &ds);
                if (!(refusal = ds.field(0).asString()).isEmpty())
                    return refusal;
                tx.commit();
            } catch (const EAppError &e) {
                return e.message();
            }
            return refusal;
        };
        for (int round = 0; round < 20; ++round) {
            std::latch go(2);
            QString answerA, answerB;
            std::thread ta([&] { answerA = post(a, go); });
            std::thread tb([&] { answerB = post(b, go); });
            ta.join();
            tb.join();
            QCOMPARE(QStringList({answerA, answerB}).join(QString()), posted);
            QCOMPARE(flags(m_date), QStringList{"Y|Y"});
            const QString by = answerA.isEmpty() ? QStringLiteral("90004") : QStringLiteral("90001");
            QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*), MIN(U_EMP_NO), MAX(U_EMP_NO) FROM DC020MS"
                                                 " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                                      .arg(m_date)),
                     QStringList{"3|" + by + u'|' + by});
            TestDb::write(
                QStringLiteral("DELETE FROM DC020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                    .arg(m_date));
            TestDb::write(QStringLiteral("UPDATE DE010MS SET NA_1_SW = NULL WHERE UPJANG_CODE = '1001'"));
        }
    }
};

QTEST_MAIN(TestRoomCharge)
#include "tst_roomcharge.moc"
