// The night audit's day close: its checks in order, the question on a second run, the
// day's aggregates of a small day against counts of the fixture, the family hotel's
// extra step, a late failure rolling every step back, and two closes at once.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "common/DZP900.h"
#include "nightaudit/DEI010.h"
#include "nightaudit/DEI020.h"
#include "nightaudit/DEI030.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kCannot = QStringLiteral("\r\r일마감작업을 진행할 수 없습니다.");
const QString kDone = QStringLiteral("일마감작업이 완료되었습니다.");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// Runs the fixture's statements with %D the business date, %Y the day before, %T the day
// after and %A the day after that.
void fixture(const QString &date, const QStringList &statements)
{
    for (QString s : statements)
        TestDb::write(s.replace(QStringLiteral("%D"), date)
                          .replace(QStringLiteral("%Y"), shifted(date, -1))
                          .replace(QStringLiteral("%T"), shifted(date, 1))
                          .replace(QStringLiteral("%A"), shifted(date, 2)));
}

// A small day at 1001 whose room charges are posted: three rooms stay the night (a
// general guest at 180,000 with a 20,000 minibar charge and a cash payment, a house-use
// walk-in who arrived today, a complimentary room), one guest left today; 60710 is out of
// order and 60709 held; of today's reservations one room did not come and one booking
// was cancelled, and three rooms arrive tomorrow. The night is a weekend night.
void smallDay(const QString &date)
{
    for (const char *t : {"DA010MS", "DA030MS", "DC020MS", "DC030MS", "DC040MS", "DA070MS", "CA010MS"})
        TestDb::write(QStringLiteral("DELETE FROM %1 WHERE UPJANG_CODE = '1001'").arg(QLatin1String(t)));
    TestDb::write(QStringLiteral("DELETE FROM DG030MS"));
    fixture(
        date,
        {"INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
         " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, MARKET_SEGMENT, NATION_CODE) VALUES"
         " ('1001', '9900600001', 1, '60201', '일반객', 'DX', '%Y', '%A', 'N', '402', 2, '1', '01', 'KR'),"
         " ('1001', '9900600002', 1, '60202', '하우스', 'DX', '%D', '%T', 'N', '910', 1, '3', '01', 'KR'),"
         " ('1001', '9900600003', 1, '60203', '무료객', 'DX', '%Y', '%T', 'N', '900', 2, '1', '01', 'US'),"
         " ('1001', '9900600004', 1, '60204', '퇴실객', 'DX', '%Y', '%D', 'Y', '201', 2, '1', '01', 'KR')",
         "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT) VALUES"
         " ('1001', '9900600001', 1, '%D', 200000, 180000), ('1001', '9900600002', 1, '%D', 200000, 0),"
         " ('1001', '9900600003', 1, '%D', 200000, 0)",
         "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, NET_AMT,"
         " VAT_AMT, AUTO_RAISE_YN) VALUES"
         " ('1001', '9900600001', 1, '%D', 1, 'D1001', 180000, 163636, 16364, 'Y'),"
         " ('1001', '9900600002', 1, '%D', 1, 'D1001', 0, 0, 0, 'Y'),"
         " ('1001', '9900600003', 1, '%D', 1, 'D1001', 0, 0, 0, 'Y'),"
         " ('1001', '9900600001', 1, '%D', 2, 'D3001', 20000, 18182, 1818, 'N')",
         "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT) VALUES"
         " ('1001', '9900600001', 1, '%D', 1, '110', 50000)",
         "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2) VALUES ('DE005', 'D3001', '미니바', 'MB')"
         " ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM2 = 'MB'",
         "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, BROKEN_STATE) VALUES"
         " ('%D', '60710', 1, '%D', '%A', '1')",
         "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO) VALUES"
         " ('1001', '%Y', 1, '60709', '%Y', '%A')",
         "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, STATUS_CODE, CANCEL_YN,"
         " ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, CHECKIN_ROOM_CNT) VALUES"
         " ('9900600010', '1001', '미도착', '%D', '%T', 'R', 'N', 'DX', '01', 2, 1),"
         " ('9900600011', '1001', '취소', '%D', '%T', 'C', 'Y', 'DX', '01', 1, 0),"
         " ('9900600012', '1001', '내일', '%T', '%A', 'R', 'N', 'TW', '01', 3, 0)",
         "INSERT INTO CX011MS (UPJANG_CODE, USE_DATE, HOTEL_SEASON_CODE, WEEK_CODE) VALUES ('1001', '%D', 'S2', '2')"
         " ON CONFLICT (UPJANG_CODE, USE_DATE) DO UPDATE SET WEEK_CODE = '2'",
         "DELETE FROM DE010MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%D'",
         "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW) VALUES ('%D', '1001', 'Y', 'Y')"});
}

QStringList flags(const QString &place, const QString &date)
{
    return TestDb::rows(
        QStringLiteral("SELECT NVL(NA_START, '-'), NVL(NA_1_SW, '-'), NVL(NA_2_SW, '-'),"
                       " NVL(NA_END, '-') FROM DE010MS WHERE UPJANG_CODE = '%1' AND TASK_DATE = '%2'")
            .arg(place, date));
}

// Everything the close writes for (date, place), row by row, without the audit columns.
QStringList closeRows(const QString &place, const QString &date)
{
    QStringList all;
    const QString key = QStringLiteral(" WHERE UPJANG_CODE = '%1' AND TASK_DATE = '%2'").arg(place, date);
    for (const QString &t :
         {QStringLiteral("DE020MS"), QStringLiteral("DE030MS"), QStringLiteral("DA030SS"),
          QStringLiteral("DE040MS"), QStringLiteral("DE041MS"), QStringLiteral("DE050MS"),
          QStringLiteral("DE051MS"), QStringLiteral("DE070MS"), QStringLiteral("DE071MS")}) {
        const QStringList cols = TestDb::rows(
            QStringLiteral(
                "SELECT column_name FROM information_schema.columns WHERE table_name = '%1'"
                " AND column_name NOT IN ('i_emp_no', 'i_ip', 'i_date', 'u_emp_no', 'u_ip', 'u_date')"
                " ORDER BY ordinal_position")
                .arg(t.toLower()));
        for (const QString &row : TestDb::rows(
                 QStringLiteral("SELECT %1 FROM %2%3 ORDER BY 1, 2, 3, 4, 5").arg(cols.join(u','), t, key)))
            all << t + u':' + row;
    }
    for (const QString &row :
         TestDb::rows(QStringLiteral("SELECT ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, LINE_CNT, AMT"
                                     " FROM KE020MS WHERE UPJANG_CODE = '%1' AND SALE_DATE = '%2'"
                                     " ORDER BY 1, 2, 3")
                          .arg(place, date)))
        all << QStringLiteral("KE020MS:") + row;
    return all;
}

int count(const QString &sql)
{
    return TestDb::rows(sql).value(0).toInt();
}

} // namespace

class TestDayClose : public ScreenCase
{
    Q_OBJECT

public:
    TestDayClose() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_date;

    std::unique_ptr<TfrmDEI020> openScreen()
    {
        auto s = std::make_unique<TfrmDEI020>();
        showActive(s.get());
        return s;
    }
    // Weather, temperatures and key rooms typed in, each taken with Enter; the Enter in
    // the key rooms runs the close.
    void fillIn(TfrmDEI020 &s, const QString &weather, const QString &low, const QString &high,
                const QString &keyRooms)
    {
        typeInto(s.edtWeather, weather);
        press(&s, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.nedLowTemp);
        typeInto(s.nedLowTemp, low);
        press(&s, Qt::Key_Return);
        typeInto(s.nedHighTemp, high);
        press(&s, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.nedKeyRms);
        typeInto(s.nedKeyRms, keyRooms);
    }
    // A close through the screen (the key given: F2, or Enter in the key rooms) that ends
    // with its completion message after all its steps; the screen closes itself.
    void closeDay(std::unique_ptr<TfrmDEI020> s, int steps = 9, Qt::Key key = Qt::Key_F2,
                  bool askedAgain = false)
    {
        QProgressBar *progress = s->panTask->pgbTask;
        ModalScript script;
        if (askedAgain)
            script.answer(QStringLiteral("bbtYes"), kAsk);
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), key);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), kDone);
        QVERIFY(!script.dialogs().contains(kError));
        QCOMPARE(progress->maximum(), steps);
        QCOMPARE(progress->value(), steps);
        QPointer<TfrmDEI020> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
    }

    // F2 with the password on a night-audit screen: its step ends with `done` and the
    // screen closes itself.
    template <class Screen> void completes(std::unique_ptr<Screen> s, const QString &done)
    {
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), done);
        QPointer<Screen> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
    }

    // The demo's night of 아펜호텔 as the night auditor runs it, the missing nights' rates
    // entered: the start mark and the posting through 객실료발생, the close through
    // 일마감작업; `inHouse` the stays the posting listed.
    void closeDemoNight(int &inHouse)
    {
        // the night's rates of the two single stays as the clerk set them
        fixture(m_date,
                {"INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT)"
                 " VALUES ('1001', 'R100000001', 1, '%D', 200000, 200000),"
                 " ('1001', 'R100000002', 1, '%D', 220000, 220000)"
                 " ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE)"
                 " DO UPDATE SET STANDARD_AMT = EXCLUDED.STANDARD_AMT, UNIT_AMT = EXCLUDED.UNIT_AMT"});
        auto posting = std::make_unique<TfrmDEI010>();
        showActive(posting.get());
        {
            ModalScript script;
            script.answer(QStringLiteral("bbtYes"), kAsk); // arrivals still to come only ask
            expectOperatorPassword(script, kPassword);
            press(posting.get(), Qt::Key_F10);
            QCOMPARE(script.pending(), 0);
            QVERIFY2(!script.dialogs().contains(kError), qPrintable(script.shown().join(u'/')));
        }
        inHouse = posting->rgrGrid->rowCount();
        QVERIFY(inHouse >= 5);
        completes(std::move(posting), QStringLiteral("객실료 발생작업이 완료되었습니다."));
        if (QTest::currentTestFailed())
            return;

        auto s = openScreen();
        fillIn(*s, QStringLiteral("03"), QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("60"));
        closeDay(std::move(s), 9, Qt::Key_Return);
    }

    void setUp() override
    {
        m_date = GetTaskDate();
        if (!QByteArray(QTest::currentTestFunction()).startsWith("demo"))
            smallDay(m_date);
    }

private slots:
    // In a tab of the main window the screen does not merely hide after the close: it
    // asks for its tab to be freed, as its close button does.
    void embeddedScreenLeavesItsTab()
    {
        QWidget tab;
        auto *s = new TfrmDEI020(&tab);
        (new QVBoxLayout(&tab))->addWidget(s);
        showActive(&tab);
        QVERIFY(!s->isWindow());
        fillIn(*s, QStringLiteral("01"), QStringLiteral("-3"), QStringLiteral("7"), QStringLiteral("57"));
        closeDay(std::unique_ptr<TfrmDEI020>(s));
        QCOMPARE(flags(QStringLiteral("1001"), m_date), QStringList{"Y|Y|Y|-"});
    }

    // The whole close: Enter walks weather, temperatures and key rooms and runs it; the
    // aggregates hold what the fixture counts, the weather and key rooms are kept, the
    // accounting has the day's sales and payments and the day is marked closed.
    void closesTheDay()
    {
        auto s = openScreen();
        QCOMPARE(s->medTaskDate->value(), m_date);
        QCOMPARE(QApplication::focusWidget(), s->edtWeather);
        fillIn(*s, QStringLiteral("01"), QStringLiteral("-3"), QStringLiteral("7"), QStringLiteral("57"));
        QCOMPARE(s->wlbWeather->text(), QStringLiteral("맑음"));
        shoot(*s, QStringLiteral("DEI020-filled"));
        closeDay(std::move(s), 9, Qt::Key_Return);

        QCOMPARE(flags(QStringLiteral("1001"), m_date), QStringList{"Y|Y|Y|-"});
        const int rooms = count(QStringLiteral("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001'"));
        QVERIFY(rooms > 10);
        // rooms, out of order, held, vacant, stays, in, out, walk-in, H/U, COMP, no-show,
        // cancelled, tomorrow's stays, arrivals and departures
        QCOMPARE(
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(ROOM_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT), SUM(EMPTY_CNT), SUM(STAY_CNT),"
                    " SUM(CHECKIN_CNT), SUM(CHECKOUT_CNT), SUM(WALKIN_CNT), SUM(HOUSEUSE_CNT), SUM(COMP_CNT),"
                    " SUM(NOSHOW_CNT), SUM(CANCEL_CNT), SUM(EXPECTED_SO), SUM(EXPECTED_CI), SUM(EXPECTED_CO)"
                    " FROM DE020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                    .arg(m_date)),
            QStringList{QStringLiteral("%1|1|1|%2|3|1|1|1|1|1|1|1|4|3|2").arg(rooms).arg(rooms - 5)});
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT ROOM_CNT FROM DE020MS WHERE UPJANG_CODE = '1001'"
                                    " AND TASK_DATE = '%1' AND ROOM_TYPE = 'DX' AND EXCLUSIVE_CODE = '01'")
                         .arg(m_date)),
                 TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001'"
                                             " AND ROOM_TYPE = 'DX' AND EXCLUSIVE_CODE = '01'")));
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT GUEST_TYPE, NATION_CODE, ROOMS, GUESTS, RACK_RATE, NET_AMT,"
                                    " VAT_AMT FROM DE030MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                                    " ORDER BY GUEST_TYPE")
                         .arg(m_date)),
                 (QStringList{"402|KR|1|2|200000|163636|16364", "900|US|1|2|200000|0|0",
                              "910|KR|1|1|200000|0|0"}));
        QCOMPARE(TestDb::rows(QStringLiteral(
                                  "SELECT RSV_NO, ROOM_NO, DONG_GUBUN FROM DA030SS WHERE UPJANG_CODE = '1001'"
                                  " AND TASK_DATE = '%1' ORDER BY RSV_NO")
                                  .arg(m_date)),
                 (QStringList{"9900600001|60201|60", "9900600002|60202|60", "9900600003|60203|60"}));
        // income without house use, on the weekend of the rate calendar
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT GUBUN, WEEK_GUBUN, ROOMS, RACK_RATE, NET_AMT FROM DE040MS"
                                        " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1' ORDER BY GUBUN")
                             .arg(m_date)),
            (QStringList{"30|2|1|200000|163636", "90|2|1|200000|0"}));
        QCOMPARE(count(QStringLiteral(
                           "SELECT SUM(ROOMS) FROM DE041MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                           .arg(m_date)),
                 3);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT GUBUN_NAME FROM DE041MH WHERE UPJANG_CODE = '1001'"
                                             " AND GUBUN_LEVEL = '2' AND GUBUN_CODE = '910'")),
                 QStringList{"H/U"});
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT MENU_CODE, REPORT_GUBUN, GUESTS, SALE_AMT, NET_AMT FROM DE050MS"
                                    " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1' ORDER BY MENU_CODE")
                         .arg(m_date)),
                 (QStringList{"D1001| |3|180000|163636", "D3001|MB|1|20000|18182"}));
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT DIVISION, KEY_RMS, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT"
                                    " FROM DE071MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                         .arg(m_date)),
                 QStringList{"99|57|3|1|1|5|163636"});
        QCOMPARE(count(QStringLiteral("SELECT SUM(TOTAL_RMS) FROM DE070MS WHERE UPJANG_CODE = '1001'"
                                      " AND TASK_DATE = '%1'")
                           .arg(m_date)),
                 3);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT WEATHER, LOW_TEMP, HIGH_TEMP, U_EMP_NO FROM SA010MS"
                                             " WHERE SALE_DATE = '%1'")
                                  .arg(m_date)),
                 QStringList{"01|-3|7|90001"});
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, AMT FROM KE020MS"
                                        " WHERE UPJANG_CODE = '1001' AND SALE_DATE = '%1' ORDER BY 1, 3")
                             .arg(m_date)),
            (QStringList{"1| |D1001|180000", "1| |D3001|20000",
                         "2|" +
                             TestDb::rows(QStringLiteral(
                                              "SELECT RAISE_GUBUN FROM DC030MS WHERE RSV_NO = '9900600001'"))
                                 .value(0) +
                             "|110|50000"}));

        // the next opening shows the weather of the day, not the key rooms
        auto again = openScreen();
        QCOMPARE(again->edtWeather->text(), QStringLiteral("01"));
        QCOMPARE(again->wlbWeather->text(), QStringLiteral("맑음"));
        QVERIFY(again->nedLowTemp->value() == Decimal::fromInt(-3));
        QVERIFY(again->nedKeyRms->value().isZero());
    }

    // The night's room charge is each room's lines of the date alone: a second room of the
    // same reservation keeps its own, yesterday's lines and the deleted and moved-away
    // ones of the date count nowhere; the outlet sales are the date's only.
    void nightChargesAreTheDatesAlone()
    {
        fixture(
            m_date,
            {"INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
             " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, MARKET_SEGMENT, NATION_CODE) VALUES"
             " ('1001', '9900600001', 2, '60205', '일반객', 'DX', '%Y', '%T', 'N', '402', 2, '1', '01', 'KR')",
             "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT) VALUES"
             " ('1001', '9900600001', 2, '%D', 200000, 150000)",
             "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, NET_AMT,"
             " VAT_AMT, AUTO_RAISE_YN, ITEM_STAT) VALUES"
             " ('1001', '9900600001', 2, '%D', 1, 'D1001', 150000, 136364, 13636, 'Y', 'N'),"
             " ('1001', '9900600001', 2, '%D', 2, 'D1001', 99000, 90000, 9000, 'Y', 'D'),"
             " ('1001', '9900600001', 2, '%D', 3, 'D1001', 77000, 70000, 7000, 'Y', 'XS'),"
             " ('1001', '9900600001', 1, '%Y', 1, 'D1001', 170000, 154545, 15455, 'Y', 'N'),"
             " ('1001', '9900600001', 2, '%Y', 1, 'D1001', 170000, 154545, 15455, 'Y', 'N')",
             "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
             " RAISE_UPJANG_CODE, DEFERED_AMT, NET_AMT, VAT_AMT, ITEM_STAT) VALUES"
             " ('1001', '9900600001', 1, '%D', 1, 'F1001', 33000, '1001', 33000, 30000, 3000, 'N'),"
             " ('1001', '9900600001', 2, '%D', 1, 'F1001', 22000, '1001', 22000, 20000, 2000, 'D'),"
             " ('1001', '9900600001', 1, '%Y', 1, 'F1001', 11000, '1001', 11000, 10000, 1000, 'N')"});
        auto s = openScreen();
        fillIn(*s, QStringLiteral("01"), QStringLiteral("-3"), QStringLiteral("7"), QStringLiteral("57"));
        closeDay(std::move(s), 9, Qt::Key_Return);
        QCOMPARE(flags(QStringLiteral("1001"), m_date), QStringList{"Y|Y|Y|-"});
        // rooms, guests, rack rate, net and VAT of the night by guest type
        QCOMPARE(TestDb::rows(QStringLiteral(
                                  "SELECT GUEST_TYPE, SUM(ROOMS), SUM(GUESTS), SUM(RACK_RATE), SUM(NET_AMT),"
                                  " SUM(VAT_AMT) FROM DE030MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                                  " GROUP BY GUEST_TYPE ORDER BY GUEST_TYPE")
                                  .arg(m_date)),
                 (QStringList{"402|2|4|400000|300000|30000", "900|1|2|200000|0|0", "910|1|1|200000|0|0"}));
        QCOMPARE(TestDb::rows(QStringLiteral(
                                  "SELECT RSV_NO, MANAGE_NO, ROOM_NO FROM DA030SS WHERE UPJANG_CODE = '1001'"
                                  " AND TASK_DATE = '%1' AND RSV_NO = '9900600001' ORDER BY MANAGE_NO")
                                  .arg(m_date)),
                 (QStringList{"9900600001|1|60201", "9900600001|2|60205"}));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT GUBUN, ROOMS, NET_AMT FROM DE040MS WHERE UPJANG_CODE = '1001'"
                                        " AND TASK_DATE = '%1' ORDER BY GUBUN")
                             .arg(m_date)),
            (QStringList{"30|2|300000", "90|1|0"}));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT FROM DE071MS"
                                        " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                             .arg(m_date)),
            QStringList{"4|1|1|7|300000"});
        QCOMPARE(
            TestDb::rows(
                QStringLiteral("SELECT RELATIVE_UPJANG_CODE, GUESTS, SALE_AMT, NET_AMT, VAT_AMT FROM DE051MS"
                               " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                    .arg(m_date)),
            QStringList{"1001|1|33000|30000|3000"});
    }

    // Each check refuses in its order with its text, and nothing is written.
    void checksRefuse_data()
    {
        QTest::addColumn<QString>("weather");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no weather") << ""
                                    << ""
                                    << "날씨코드을(를) 입력하여 주십시요.";
        // the unknown code is refused even on a day the accounting closed
        QTest::newRow("unknown weather") << "ZZ"
                                         << "INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ('%D', 'Y')"
                                         << "날씨코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("accounting closed") << "01"
                                           << "INSERT INTO KE010MS (SALE_DATE, CLOSE_YN) VALUES ('%D', 'Y')"
                                           << "영업회계 마감이 완료되었습니다." + kCannot;
        QTest::newRow("not started") << "01"
                                     << "DELETE FROM DE010MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%D'"
                                     << "마감작업 시작표시가 확정되지 않았습니다." + kCannot;
        QTest::newRow("not posted")
            << "01"
            << "UPDATE DE010MS SET NA_1_SW = NULL WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%D'"
            << "객실료 발생작업이 완료되지 않았습니다.." + kCannot;
        QTest::newRow("date moved on")
            << "01"
            << "UPDATE DE010MS SET NA_2_SW = 'Y', NA_END = 'Y' WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%D'"
            << "호텔마감이 완료되었습니다." + kCannot;
    }
    void checksRefuse()
    {
        QFETCH(QString, weather);
        QFETCH(QString, setup);
        QFETCH(QString, message);
        if (!setup.isEmpty())
            fixture(m_date, {setup});
        const QStringList before = flags(QStringLiteral("1001"), m_date);
        auto s = openScreen();
        typeInto(s->edtWeather, weather);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(flags(QStringLiteral("1001"), m_date), before);
        QCOMPARE(closeRows(QStringLiteral("1001"), m_date), QStringList());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SA010MS WHERE SALE_DATE = '%1'").arg(m_date)), 0);
        if (message.startsWith(QStringLiteral("날씨코드")))
            QCOMPARE(s->focusWidget(), s->edtWeather);
    }

    // A closed day asks before it runs again; run again it replaces its rows with the
    // same ones, and No leaves everything as it was even when the day has changed since.
    void secondRunReplaces()
    {
        auto s = openScreen();
        typeInto(s->edtWeather, QStringLiteral("03"));
        closeDay(std::move(s));
        const QStringList once = closeRows(QStringLiteral("1001"), m_date);
        QVERIFY(once.size() > 15);

        s = openScreen();
        closeDay(std::move(s), 9, Qt::Key_F2, true);
        QCOMPARE(closeRows(QStringLiteral("1001"), m_date), once);

        fixture(
            m_date,
            {"INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
             " VALUES ('1001', '9900600003', 1, '%D', 2, 'D3001', 7000)"});
        s = openScreen();
        ModalScript script;
        script.answer(QStringLiteral("bbtNo"), kAsk);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(),
                 QStringList{"일마감작업이 완료되었습니다\r\r일마감작업을 다시 진행하시겠습니까?."});
        QCOMPARE(closeRows(QStringLiteral("1001"), m_date), once);
        QVERIFY(s->isVisible());
    }

    // A failure at a late step (the weather, after every aggregate is written) takes the
    // whole close back and says why.
    void lateFailureRollsBack()
    {
        auto s = openScreen();
        typeInto(s->edtWeather, QStringLiteral("06"));
        ModalScript script;
        // the code goes away between the checks and the close
        script.expect(QStringLiteral("TfrmDZP040"))
            .run([](QDialog &) {
                TestDb::write(QStringLiteral("DELETE FROM ZX010MS WHERE HEAD = 'E0029' AND DETAIL = '06'"));
            })
            .type(QStringLiteral("edtPassWord"), kPassword)
            .press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r날씨코드이(가) 잘못 입력되었습니다."));
        QCOMPARE(s->panTask->pgbTask->value(), 6); // steps 1-4, 6 and 7 of nine
        QVERIFY(!s->panTask->isVisible());
        QVERIFY(s->isVisible());
        QCOMPARE(closeRows(QStringLiteral("1001"), m_date), QStringList());
        QCOMPARE(flags(QStringLiteral("1001"), m_date), QStringList{"Y|Y|-|-"});
    }

    // Two workstations closing one place at once: the second waits for the first's lock,
    // then runs again over what the first committed; the rows are those of one run.
    void twoClosesAtOnce()
    {
        const QStringList steps{"SELECT AERROR_MSG FROM PR_DEI020_02($1, '1001', '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_03($1, '1001', '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_04($1, '1001', '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_05($1, '1001', '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_08($1, '1001', '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_09($1, '1001', '12', '1', '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_06('1001', $1, '90001', '1')",
                                "SELECT AERROR_MSG FROM PR_DEI020_11('1001', $1, '90001', '1')"};
        auto run = [&](Connection &c, int from) {
            for (int i = from; i < steps.size(); ++i) {
                DataSet ds;
                c.exec(steps[i], {m_date}, &ds);
                QCOMPARE(ds.field(0).asString(), QString());
            }
        };
        Connection a, b;
        a.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        b.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        a.open();
        b.open();
        // each workstation's auditor confirmed his password, as the screen asks it
        a.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        b.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        a.exec(QStringLiteral("BEGIN"));
        run(a, 0);
        b.exec(QStringLiteral("SET lock_timeout = '300ms'"));
        QCOMPARE(TestDb::sqlStateOf(b, steps[0], {m_date}), QStringLiteral("55P03")); // waits for the first
        b.exec(QStringLiteral("RESET lock_timeout"));
        a.exec(QStringLiteral("COMMIT"));
        const QStringList once = closeRows(QStringLiteral("1001"), m_date);
        QVERIFY(once.size() > 15);
        b.exec(QStringLiteral("BEGIN"));
        run(b, 0);
        b.exec(QStringLiteral("COMMIT"));
        QCOMPARE(closeRows(QStringLiteral("1001"), m_date), once);
        QCOMPARE(flags(QStringLiteral("1001"), m_date), QStringList{"Y|Y|Y|-"});
    }

    // Rooms by type over a history: two months of back-to-back stays in every free room
    // (walk-ins among them), closed on several dates as each was the business date. The
    // arrivals, walk-ins, departures and the stays in house leaving tomorrow or later are
    // those counted over every stay the place ever had, type by type.
    void roomsByTypeOverAHistory()
    {
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, MARKET_SEGMENT, NATION_CODE)"
                " SELECT '1001', '99007' || LPAD((R.I * 100 + K)::TEXT, 5, '0'), 1, R.ROOM_NO, '이력', R.ROOM_TYPE,"
                "        TO_CHAR(D - 64 + K * 3, 'YYYYMMDD'), TO_CHAR(D - 64 + K * 3 + 1 + (R.I + K) % 3, 'YYYYMMDD'),"
                "        CASE WHEN D - 64 + K * 3 + 1 + (R.I + K) % 3 <= D THEN 'Y' ELSE 'N' END, '402', 2,"
                "        CASE WHEN (R.I + K) % 7 = 0 THEN '3' ELSE '1' END, '01', 'KR'"
                "   FROM (SELECT ROOM_NO, ROOM_TYPE, ROW_NUMBER() OVER (ORDER BY ROOM_NO)::INT AS I FROM DZ020MS Z"
                "          WHERE UPJANG_CODE = '1001' AND NOT EXISTS (SELECT 1 FROM DA010MS S"
                "                WHERE S.UPJANG_CODE = '1001' AND S.ROOM_NO = Z.ROOM_NO AND S.OUT_YN = 'N')) R,"
                "        generate_series(0, 21) K, (SELECT TO_DATE('%1', 'YYYYMMDD') AS D) T"
                "  WHERE D - 64 + K * 3 <= D")
                .arg(m_date));
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM DA010MS WHERE UPJANG_CODE = '1001'"
                                     " AND RSV_NO LIKE '99007%' AND OUT_YN = 'N'")) > 3);
        Connection c;
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        for (const int back : {0, 1, 2, 9, 30}) {
            const QString date = shifted(m_date, -back), next = shifted(date, 1);
            fixture(
                date,
                {"UPDATE DZ010MS SET TASK_DATE = '%D' WHERE UPJANG_CODE = '1001'",
                 "DELETE FROM DE010MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%D'",
                 "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW) VALUES ('%D', '1001', 'Y', 'Y')"});
            DataSet ds;
            c.exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DEI020_02($1, '1001', '90001', '1')"), {date},
                   &ds);
            QCOMPARE(ds.field(0).asString(), QString());
            // the book's rooms of tomorrow count in both expected stays and arrivals: the
            // difference is the stays'
            const QString closed =
                QStringLiteral(
                    "SELECT ROOM_TYPE, EXCLUSIVE_CODE, CHECKIN_CNT, WALKIN_CNT, CHECKOUT_CNT, EXPECTED_SO - EXPECTED_CI,"
                    " EXPECTED_CO FROM DE020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                    " AND CHECKIN_CNT + CHECKOUT_CNT + EXPECTED_SO - EXPECTED_CI + EXPECTED_CO > 0")
                    .arg(date);
            const QString counted =
                QStringLiteral(
                    "SELECT * FROM (SELECT COALESCE(R.ROOM_TYPE, A.ROOM_TYPE, ' ') AS T, COALESCE(R.EXCLUSIVE_CODE, '01'),"
                    " COUNT(*) FILTER (WHERE A.CHECKIN_DATE = '%1') AS CI,"
                    " COUNT(*) FILTER (WHERE A.CHECKIN_DATE = '%1' AND A.CHECKIN_TYPE = '3') AS WI,"
                    " COUNT(*) FILTER (WHERE A.OUT_YN = 'Y' AND A.CHECKOUT_DATE = '%1') AS OUT,"
                    " COUNT(*) FILTER (WHERE A.OUT_YN = 'N' AND A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE > '%2') AS SO,"
                    " COUNT(*) FILTER (WHERE A.OUT_YN = 'N' AND A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE = '%2') AS CO"
                    " FROM DA010MS A LEFT JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO"
                    " WHERE A.UPJANG_CODE = '1001' AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('N', 'Y') GROUP BY 1, 2) X"
                    " WHERE X.CI + X.OUT + X.SO + X.CO > 0")
                    .arg(date, next);
            const QStringList written = TestDb::rows(closed);
            QVERIFY2(written.size() > 1, qPrintable(date));
            QCOMPARE(TestDb::rows(QStringLiteral("(%1) EXCEPT ALL (%2)").arg(closed, counted)),
                     QStringList());
            QCOMPARE(TestDb::rows(QStringLiteral("(%1) EXCEPT ALL (%2)").arg(counted, closed)),
                     QStringList());
        }
    }

    // A step called for a date that is no longer the place's business date is refused on
    // the server too.
    void stepsCheckTheDate()
    {
        Connection c;
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        // the date before, closed at its own night, keeps the rows its close wrote
        const QString closed =
            TestDb::rows(QStringLiteral("SELECT md5(string_agg(D::TEXT, '|' ORDER BY D::TEXT))"
                                        " FROM DE020MS D WHERE TASK_DATE = '%1'")
                             .arg(shifted(m_date, -1)))
                .value(0);
        DataSet ds;
        c.exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DEI020_02($1, '1001', '90001', '1')"),
               {shifted(m_date, -1)}, &ds);
        QCOMPARE(ds.field(0).asString(), QStringLiteral("영업일자가 변경되었습니다. 다시 조회하십시요."));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT md5(string_agg(D::TEXT, '|' ORDER BY D::TEXT)) FROM DE020MS D"
                                        " WHERE TASK_DATE = '%1'")
                             .arg(shifted(m_date, -1)))
                .value(0),
            closed);
    }

    // The family hotel runs the sauna step as well, with the date alone: ten steps, and
    // the sauna's POS sales of the day in DE060MS.
    void familyHotelRunsTenSteps()
    {
        m_session.reset();
        m_session = std::make_unique<TestSession>(
            TestSession::Place{QStringLiteral("1002"), QStringLiteral("00"), true});
        ClientIP = QStringLiteral("10.1.2.3");
        const QString date = GetTaskDate();
        fixture(
            date,
            {"DELETE FROM DE010MS WHERE UPJANG_CODE = '1002' AND TASK_DATE = '%D'",
             "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW) VALUES ('%D', '1002', 'Y', 'Y')",
             "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
             " UNIT_AMT, MENU_NAME, TYPE_CODE_1) VALUES ('1002', 'S0001', '10', '20', '01', '0', '0', 11000,"
             " '사우나 대인', '11'), ('1002', 'S0002', '10', '20', '02', '0', '0', 5500, '사우나 소인', '11')",
             "INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, MENU_CODE, MENU_ITEM1,"
             " MENU_ITEM2, MENU_ITEM3, UNIT_AMT, SALE_QTY, SALE_AMT) VALUES"
             " ('%D', '1002', '01', '0000000001', 1, 'S0001', '10', '20', '01', 11000, 3, 33000),"
             " ('%D', '1002', '01', '0000000002', 1, 'S0001', '10', '20', '01', 11000, 1, 11000),"
             " ('%D', '1002', '01', '0000000002', 2, 'S0002', '10', '20', '02', 5500, 2, 11000)"});
        auto s = openScreen();
        typeInto(s->edtWeather, QStringLiteral("02"));
        closeDay(std::move(s), 10);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT GUBUN1, GUBUN2, DAESO_CODE, GUESTS, NET_AMT FROM DE060MS"
                                             " WHERE TASK_DATE = '%1' ORDER BY DAESO_CODE")
                                  .arg(date)),
                 (QStringList{"10|20|01|4|40000", "10|20|02|2|10000"}));
        QCOMPARE(flags(QStringLiteral("1002"), date), QStringList{"Y|Y|Y|-"});
        QCOMPARE(
            count(QStringLiteral(
                      "SELECT SUM(ROOM_CNT) FROM DE020MS WHERE UPJANG_CODE = '1002' AND TASK_DATE = '%1'")
                      .arg(date)),
            count(QStringLiteral("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1002'")));
    }

    // The demo day of 아펜호텔 as it is seeded, the missing nights' rates entered: the
    // start mark, the posting and the close through their screens; the aggregates count
    // the seeded stays of the night and the accounting has their room charges.
    void demoDayCloses()
    {
        int inHouse = 0;
        closeDemoNight(inHouse);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(flags(QStringLiteral("1001"), m_date), QStringList{"Y|Y|Y|-"});
        // The demo's stays of the night: 홍길동 (60201, 200,000 entered above), the three
        // rooms of 부산산악회 (60302-60304, 198,000 each), the 탁가족 pair (60308 at 220,000,
        // 60309 at 200,000), 김영희 (60405, 220,000 entered above) and the package guest
        // 한패키 (60605, 330,000): 1,764,000 in all on a night of the off season. On a peak
        // night (the demo's Fridays and Saturdays) the seeded stays hold that season's rates:
        // the nights as the stays hold them are what the accounting must have.
        const QStringList night{"60201", "60302", "60303", "60304", "60308", "60309", "60405", "60605"};
        const QString rates =
            TestDb::rows(QStringLiteral("SELECT SUM(R.UNIT_AMT) FROM DA030MS R, DA010MS S"
                                        " WHERE R.UPJANG_CODE = '1001' AND R.USE_DATE = '%1'"
                                        " AND S.UPJANG_CODE = R.UPJANG_CODE AND S.RSV_NO = R.RSV_NO"
                                        " AND S.MANAGE_NO = R.MANAGE_NO AND S.ROOM_NO IN ('%2')")
                             .arg(m_date, night.join(QStringLiteral("', '"))))
                .value(0);
        if (TestDb::rows(QStringLiteral("SELECT HOTEL_SEASON_CODE FROM CX011MS WHERE UPJANG_CODE = '1001'"
                                        " AND USE_DATE = '%1'")
                             .arg(m_date)) == QStringList{"S1"})
            QCOMPARE(rates, QStringLiteral("1764000"));
        QCOMPARE(inHouse, int(night.size()));
        QCOMPARE(
            count(QStringLiteral(
                      "SELECT SUM(STAY_CNT) FROM DE020MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                      .arg(m_date)),
            int(night.size()));
        QCOMPARE(
            TestDb::rows(
                QStringLiteral("SELECT ROOM_NO FROM DA030SS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                               " ORDER BY ROOM_NO")
                    .arg(m_date)),
            night);
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT AMT FROM KE020MS WHERE UPJANG_CODE = '1001' AND SALE_DATE = '%1'"
                                    " AND ACCT_GUBUN = '1' AND ITEM_CODE = 'D1001'")
                         .arg(m_date)),
                 QStringList{rates});
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT SUM(NET_AMT + VAT_AMT) FROM DE030MS WHERE UPJANG_CODE = '1001'"
                                    " AND TASK_DATE = '%1'")
                         .arg(m_date)),
                 QStringList{rates});
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT KEY_RMS, TOTAL_RMS FROM DE071MS WHERE UPJANG_CODE = '1001'"
                                        " AND TASK_DATE = '%1'")
                             .arg(m_date)),
            QStringList{QStringLiteral("60|8")});
    }

    // The demo after a night: 아펜호텔's night audit as the auditor runs it (posting, day
    // close, date change) moves its business date; the demo set run again then, as every
    // start of the demo runs it, writes nothing: its facts were written once, whatever
    // date they were dated from. The money the folios hold and every other table stay.
    void demoSurvivesANight()
    {
        int inHouse = 0;
        closeDemoNight(inHouse);
        if (QTest::currentTestFailed())
            return;
        auto change = std::make_unique<TfrmDEI030>();
        showActive(change.get());
        completes(std::move(change), QStringLiteral("마감작업이 완료되었습니다."));
        QCOMPARE(GetTaskDate(), shifted(m_date, 1));

        const QString db = TestDb::rows(QStringLiteral("SELECT current_database()")).value(0);
        const auto money = [&db] {
            return TestDb::adminExec(
                QStringLiteral("SELECT concat_ws(' ',"
                               " (SELECT COUNT(*) || '/' || COALESCE(SUM(SALE_AMT), 0) FROM DC020MS),"
                               " (SELECT COUNT(*) || '/' || COALESCE(SUM(PAY_AMT), 0) FROM DC030MS),"
                               " (SELECT COUNT(*) || '/' || COALESCE(SUM(SALE_AMT), 0) FROM DC040MS),"
                               " (SELECT COUNT(*) || '/' || COALESCE(SUM(UNIT_AMT), 0) FROM DA030MS),"
                               " (SELECT COUNT(*) || '/' || COALESCE(SUM(RSV_AMT), 0) FROM CB010MS),"
                               " (SELECT COUNT(*) || '/' || COALESCE(SUM(BAL_AMOUNT), 0) FROM VG090MS))"),
                db);
        };
        const QString moneyBefore = money();
        const QStringList before = TestDb::tableContents(db);
        const QString failed = TestDb::setupAgain(db);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(money(), moneyBefore);
        QStringList grown;
        for (const QString &t : TestDb::tableContents(db))
            if (!before.contains(t))
                grown << t.section(u'=', 0, 0);
        QVERIFY2(grown.isEmpty(), qPrintable(grown.join(u' ')));
    }

    // F1 in the weather field picks a code of the weather family; leaving the field shows
    // a typed code's name, and clears it with the field.
    void weatherPickerAndName()
    {
        auto s = openScreen();
        {
            ModalScript script;
            script.expect(QStringLiteral("TfrmDZP900"))
                .run([](QDialog &d) {
                    auto &picker = static_cast<TfrmDZP900 &>(d);
                    QCOMPARE(picker.rgrGrid->rowCount(), 6);
                    picker.rgrGrid->setRow(3);
                    shoot(picker, QStringLiteral("DEI020-weather-picker"));
                })
                .press(QStringLiteral("bbtOK"));
            press(s.get(), Qt::Key_F1);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(s->edtWeather->text(), QStringLiteral("04"));
        QCOMPARE(s->wlbWeather->text(), QStringLiteral("비"));
        activate(s.get());
        typeInto(s->edtWeather, QStringLiteral("05"));
        press(s.get(), Qt::Key_Return);
        QCOMPARE(s->wlbWeather->text(), QStringLiteral("눈"));
        typeInto(s->edtWeather, QString()); // selects the code
        press(s.get(), Qt::Key_Delete);
        press(s.get(), Qt::Key_Return);
        QCOMPARE(s->wlbWeather->text(), QString());
        // the progress panel over the screen while a step runs
        s->panTask->SetRange(9);
        for (int i = 0; i < 4; ++i)
            s->panTask->Step();
        s->panTask->ShowTaskMessage(QStringLiteral("Sales Daily Report (Income) 집계 중.."));
        shoot(*s, QStringLiteral("DEI020-progress"));
        s->panTask->ShowTaskMessage({});
    }
};

QTEST_MAIN(TestDayClose)
#include "tst_dayclose.moc"
