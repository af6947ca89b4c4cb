// The management reports over the day close's aggregates of the demo's closed month:
// the figures on the screen and on paper against sums taken straight from the tables.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "nightaudit/DES050.h"
#include "nightaudit/DES060.h"
#include "nightaudit/DES070.h"
#include "nightaudit/DES080.h"
#include "nightaudit/DES090.h"
#include "nightaudit/DailyRoomsReports.h"
#include "nightaudit/NightAudit.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QDir>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

void picture(const QString &pdf, const QString &name)
{
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                       QStringLiteral("-l"), QStringLiteral("3"), pdf,
                       QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath())).filePath(name)});
}

// Every row of the grid, the given cells joined by "|".
QStringList cells(TCustomRealGrid *g, const QList<int> &cols)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c : cols)
            row << g->cellValue(c, r);
        out << row.join(u'|');
    }
    return out;
}

} // namespace

class TestManagementReports : public ScreenCase
{
    Q_OBJECT

public:
    TestManagementReports() : ScreenCase({.bring = CaseSetup::Nothing, .services = true}) {}

private:
    // DE040MS of the place over a range by sales group as the screen lists it.
    QStringList incomeRows(const QString &place, const QString &from, const QString &to, const QString &sale)
    {
        return TestDb::rows(
            QStringLiteral(
                "SELECT Z.DETAIL_NAME,"
                " NVL(SUM(ROOMS) FILTER (WHERE WEEK_GUBUN = '1'), 0), NVL(SUM(RACK_RATE) FILTER (WHERE WEEK_GUBUN = '1'), 0),"
                " NVL(SUM(%4) FILTER (WHERE WEEK_GUBUN = '1'), 0),"
                " NVL(SUM(ROOMS) FILTER (WHERE WEEK_GUBUN = '2'), 0), NVL(SUM(RACK_RATE) FILTER (WHERE WEEK_GUBUN = '2'), 0),"
                " NVL(SUM(%4) FILTER (WHERE WEEK_GUBUN = '2'), 0), SUM(ROOMS), SUM(RACK_RATE), SUM(%4)"
                " FROM DE040MS S JOIN ZX010MS Z ON Z.HEAD = 'DA012' AND Z.DETAIL = S.GUBUN"
                " WHERE S.UPJANG_CODE = '%1' AND S.TASK_DATE BETWEEN '%2' AND '%3' GROUP BY Z.DETAIL, Z.DETAIL_NAME"
                " ORDER BY Z.DETAIL")
                .arg(place, from, to, sale));
    }

private slots:
    // DES050 and DES051 over the closed month: every sales group's weekday, weekend and
    // total figures, the footer's sums, the printed list with last year's columns; both
    // open from their menu entries.
    void roomSalesIncome_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sale");
        QTest::newRow("DES050") << "DES050"
                                << "NET_AMT";
        QTest::newRow("DES051") << "DES051"
                                << "NET_AMT + SVC_AMT";
    }
    void roomSalesIncome()
    {
        QFETCH(QString, id);
        QFETCH(QString, sale);
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(id));
        auto *s = qobject_cast<TfrmDES050 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        QCOMPARE(s->medDateFrom->value(), AddDays(GetTaskDate(), -1));
        const QString from = shifted(GetTaskDate(), -33), to = shifted(GetTaskDate(), -4);
        s->medDateFrom->setValue(from);
        s->medDateTo->setValue(to);
        press(s, Qt::Key_F3);
        const QStringList expected = incomeRows(QStringLiteral("1002"), from, to, sale);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(cells(s->rgrGrid, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), expected);
        const QString total =
            TestDb::rows(
                QStringLiteral(
                    "SELECT TO_CHAR(SUM(%1), 'FM999,999,999,999') FROM DE040MS WHERE UPJANG_CODE = '1002'"
                    " AND TASK_DATE BETWEEN '%2' AND '%3'")
                    .arg(sale, from, to))
                .first();
        QCOMPARE(s->rgrGrid->footerText(9), total);
        shoot(*s, id);

        press(s, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        for (const QString &part :
             {QStringLiteral("FAMILY HOTEL Room Sales Income Report"), QStringLiteral("WEEKDAY"),
              QStringLiteral("WEEKEND"), QStringLiteral("LAST YEAR"), total,
              id == QLatin1String("DES050") ? QStringLiteral("DEP212") : QStringLiteral("DEP211")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text.left(3000)));
        picture(s->LastPrintFile,
                id == QLatin1String("DES050") ? QStringLiteral("DEP212") : QStringLiteral("DEP211"));
    }

    // DES060 of a closed date at the family hotel: the grand total last (key rooms of the
    // master, rooms occupied that night), every village's total, the printed list; a stay
    // without a guest type (or with one of no code) counts among the rooms sold (it was
    // left out: its guest type compared with house use gave no answer), and an empty count
    // prints nothing.
    void occupiedRooms_data()
    {
        QTest::addColumn<QString>("guestType");
        QTest::newRow("as booked") << "-";
        QTest::newRow("without a guest type") << "";
        QTest::newRow("a guest type of no code") << "ZZZ";
    }
    void occupiedRooms()
    {
        QFETCH(QString, guestType);
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        const QString day = shifted(GetTaskDate(), -10);
        if (guestType != QLatin1String("-"))
            TestDb::write(
                QStringLiteral(
                    "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                    " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE)"
                    " SELECT '1002', '9900790001', 1, R.ROOM_NO, '유형없음', R.ROOM_TYPE, $1, $2, 'Y',"
                    " NULLIF($3, ''), 2, '3' FROM DZ020MS R WHERE R.UPJANG_CODE = '1002'"
                    " ORDER BY R.ROOM_NO LIMIT 1"),
                {shifted(day, -1), shifted(day, 1), guestType});
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DES060")));
        auto *s = qobject_cast<TfrmDES060 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        s->medDateFrom->setValue(day);
        press(s, Qt::Key_F3);
        QVERIFY(s->rgrGrid->rowCount() > 2);
        const QStringList keys =
            TestDb::rows(
                QStringLiteral(
                    "SELECT COUNT(*) FILTER (WHERE EXCLUSIVE_CODE IN ('01', '02')) || '|' || COUNT(*) FILTER (WHERE EXCLUSIVE_CODE"
                    " = '02') || '|' || COUNT(*) FILTER (WHERE EXCLUSIVE_CODE = '01') FROM DZ020MS WHERE UPJANG_CODE = '1002'"))
                .first()
                .split(u'|');
        // every stay of the night: full and master members, the others sold, house use
        const QStringList occupied =
            TestDb::rows(
                QStringLiteral(
                    "SELECT COUNT(*) FILTER (WHERE M.EXCLUSIVE_CODE IN ('F', 'M')) || '|' || COUNT(*) FILTER (WHERE NVL("
                    "M.EXCLUSIVE_CODE, ' ') NOT IN ('F', 'M') AND NVL(A.GUEST_TYPE, ' ') <> '910') || '|' || COUNT(*) FILTER"
                    " (WHERE NVL(M.EXCLUSIVE_CODE, ' ') NOT IN ('F', 'M') AND A.GUEST_TYPE = '910') || '|' || COUNT(*)"
                    " FROM DA010MS A LEFT JOIN BB010MS M ON M.MEMBER_NO = NVL(A.MEMBER_NO, '9900000001')"
                    " WHERE A.UPJANG_CODE = '1002' AND A.OUT_YN IN ('Y', 'N') AND A.MANAGE_NO > 0"
                    " AND ((A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE > '%1') OR (A.CHECKIN_DATE = '%1' AND A.CHECKOUT_DATE = '%1'))")
                    .arg(day))
                .first()
                .split(u'|');
        QVERIFY(occupied[3].toInt() > 0);
        const QStringList names = cells(s->rgrGrid, {0, 1, 2});
        QCOMPARE(names.last(), QStringLiteral("Grand Total|Grand Total|Total"));
        QVERIFY(names.contains(QStringLiteral("누리마을|Sub Total|Total")));
        QCOMPARE(cells(s->rgrGrid, {3, 4, 6}).last(), keys.join(u'|'));
        QCOMPARE(cells(s->rgrGrid, {5, 7, 8, 9}).last(), occupied.join(u'|'));
        shoot(*s, QStringLiteral("DES060"));
        press(s, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        // the grand total's line as printed: its counts in the columns' order, an empty one blank
        QStringList total{QStringLiteral("Grand Total Grand Total Total")};
        for (const QString &v :
             {keys[0], keys[1], occupied[0], keys[2], occupied[1], occupied[2], occupied[3]})
            if (v.toInt() != 0)
                total << QLocale(QLocale::English).toString(v.toInt());
        for (const QString &part :
             {QStringLiteral("Hotel Occupied Rooms Status"), total.join(u' '), QStringLiteral("DEP060")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text.left(3000)));
        // no summary band: the rows and the total rows are not counted together
        QVERIFY2(!text.contains(QStringLiteral("건 수")), qPrintable(text.left(3000)));
        // the buildings without a house-use room (and every other empty count) print no "0"
        QVERIFY(cells(s->rgrGrid, {8}).contains(QStringLiteral("0")));
        QVERIFY2(!QRegularExpression(QStringLiteral("(^| )0( |$)")).match(text).hasMatch(),
                 qPrintable(text.left(3000)));
        picture(s->LastPrintFile, QStringLiteral("DEP060"));
    }

    // DES070 of a closed date: the comps and house use in house at every place, one line
    // per name, remark and period with its rooms; the three-part print with each hotel's
    // month to date under "M.T.D".
    void compsAndHouseUse()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        const QString day = shifted(GetTaskDate(), -10);
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DES070")));
        auto *s = qobject_cast<TfrmDES070 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        s->medDateFrom->setValue(day);
        press(s, Qt::Key_F3);
        const QStringList stays = TestDb::rows(
            QStringLiteral(
                "SELECT COUNT(*) || '|' || SUM(N) FROM (SELECT COUNT(*) AS N FROM DA010MS WHERE CHECKIN_DATE <= '%1'"
                " AND CHECKOUT_DATE > '%1' AND MANAGE_NO > 0 AND OUT_YN <> 'C' AND GUEST_TYPE IN ('900', '910')"
                " GROUP BY GUEST_TYPE, UPJANG_CODE, GUEST_NAME, REPLACE(NVL(REMARKS, ''), '비예약입실', ''),"
                " CHECKIN_DATE, CHECKOUT_DATE) G")
                .arg(day));
        const int lines = cells(s->rgrGrid, {0}).count(QStringLiteral("COMP")) +
                          cells(s->rgrGrid, {0}).count(QStringLiteral("H/U"));
        int rooms = 0;
        for (const QString &r : cells(s->rgrGrid, {0, 3}))
            if (r.startsWith(QLatin1String("COMP|")) || r.startsWith(QLatin1String("H/U|")))
                rooms += r.section(u'|', 1).toInt();
        QCOMPARE(QStringLiteral("%1|%2").arg(lines).arg(rooms), stays.first());
        QVERIFY(lines > 0);
        shoot(*s, QStringLiteral("DES070"));

        press(s, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(s->LastReports, (QStringList{"DEP071", "DEP072", "DEP073"}));
        picture(s->LastPrintFile, QStringLiteral("DEP070"));
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        const QString total = TestDb::rows(QStringLiteral("SELECT %1")
                                               .arg(s->rgrGrid->footerText(3).remove(u',').isEmpty()
                                                        ? QStringLiteral("0")
                                                        : s->rgrGrid->footerText(3).remove(u',')))
                                  .first();
        // the family hotel's day and month to date, zeros blank
        const QStringList hotel =
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(NOSHOW_CNT) FILTER (WHERE TASK_DATE = '%2'), SUM(CANCEL_CNT) FILTER (WHERE TASK_DATE = '%2'),"
                    " SUM(COMP_CNT) FILTER (WHERE TASK_DATE = '%2'), SUM(HOUSEUSE_CNT) FILTER (WHERE TASK_DATE = '%2'),"
                    " SUM(BROKEN_CNT) FILTER (WHERE TASK_DATE = '%2'), SUM(INVENTORY_CNT) FILTER (WHERE TASK_DATE = '%2'),"
                    " SUM(NOSHOW_CNT), SUM(CANCEL_CNT), SUM(COMP_CNT), SUM(HOUSEUSE_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT)"
                    " FROM DE020MS WHERE UPJANG_CODE = '1002' AND TASK_DATE BETWEEN '%1' AND '%2'")
                    .arg(day.left(6) + QStringLiteral("01"), day))
                .first()
                .split(u'|');
        QStringList hotelLine{QStringLiteral("FAMILY HOTEL")};
        for (const QString &v : hotel)
            if (v.toInt() != 0)
                hotelLine << v;
        QVERIFY(hotelLine.size() > 1);
        for (const QString &part : {QStringLiteral("Grand Total ") + total, QStringLiteral("Sub Total"),
                                    QStringLiteral("TODAY V.I.P ARRIVAL"), QStringLiteral("M.T.D"),
                                    QStringLiteral("DEP071"), QStringLiteral("DEP073"), hotelLine.join(u' ')})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text.left(3000)));
    }

    // DES070 on screen: under the list each hotel's day and month to date as the day
    // close counted them, and the day's V.I.P arrivals of every place.
    void hotelsAndVipOnScreen()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        const QString day = shifted(GetTaskDate(), -10);
        TestDb::write(
            QStringLiteral("UPDATE DA010MS SET VIP_YN = 'Y' WHERE RSV_NO = (SELECT MIN(RSV_NO) FROM DA010MS"
                           " WHERE CHECKIN_DATE = '%1' AND OUT_YN <> 'C' AND MANAGE_NO > 0)")
                .arg(day));
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DES070")));
        auto *s = qobject_cast<TfrmDES070 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        s->medDateFrom->setValue(day);
        press(s, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(
            cells(s->rgrHotels, {0, 1, 4, 7, 10}),
            TestDb::rows(
                QStringLiteral(
                    "SELECT NVL(J.UPJANG_ENG_NAME, J.UPJANG_NAME), NVL(SUM(C.NOSHOW_CNT) FILTER (WHERE C.TASK_DATE = '%2'), 0),"
                    " NVL(SUM(C.HOUSEUSE_CNT) FILTER (WHERE C.TASK_DATE = '%2'), 0), NVL(SUM(C.NOSHOW_CNT), 0),"
                    " NVL(SUM(C.HOUSEUSE_CNT), 0) FROM JA010MS J LEFT JOIN DE020MS C ON C.UPJANG_CODE = J.UPJANG_CODE"
                    " AND C.TASK_DATE BETWEEN '%1' AND '%2' WHERE J.UPJANG_CODE IN ('1001', '1002', '1003')"
                    " GROUP BY J.UPJANG_CODE, J.UPJANG_ENG_NAME, J.UPJANG_NAME ORDER BY J.UPJANG_CODE")
                    .arg(day.left(6) + QStringLiteral("01"), day)));
        QCOMPARE(s->rgrHotels->column(1).group(), QStringLiteral("TODAY"));
        QCOMPARE(s->rgrHotels->column(7).group(), QStringLiteral("MTD"));
        const QStringList vip = TestDb::rows(
            QStringLiteral(
                "SELECT NVL(J.UPJANG_ENG_NAME, J.UPJANG_NAME), A.ROOM_NO, A.GUEST_NAME FROM DA010MS A"
                " JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE WHERE A.CHECKIN_DATE = '%1' AND A.VIP_YN = 'Y'"
                " AND A.OUT_YN <> 'C' ORDER BY A.UPJANG_CODE, A.ROOM_NO")
                .arg(day));
        QVERIFY(!vip.isEmpty());
        QCOMPARE(cells(s->rgrVIP, {0, 1, 2}), vip);
        shoot(*s, QStringLiteral("DES070-grids"));
    }

    // DES090: the sauna's lines of a date with the division totals (none for division
    // '20') and the grand total, this year beside last year's same day; the printed list.
    void saunaReport()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        const QString day = shifted(GetTaskDate(), -5);
        const QString lastYear = QDate::fromString(day, QStringLiteral("yyyyMMdd"))
                                     .addYears(-1)
                                     .toString(QStringLiteral("yyyyMMdd"));
        TestDb::adminExec(
            QStringLiteral(
                "INSERT INTO DE060MS (TASK_DATE, GUBUN1, GUBUN2, DAESO_CODE, GUESTS, NET_AMT) VALUES"
                " ('%1', '10', '10', '1', 40, 400000), ('%1', '10', '10', '2', 10, 50000), ('%1', '10', '20', '1', 5, 75000),"
                " ('%1', '20', '30', '1', 3, 0), ('%2', '10', '10', '1', 20, 180000)")
                .arg(day, lastYear),
            m_session->service());
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DES090")));
        auto *s = qobject_cast<TfrmDES090 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        s->medDateFrom->setValue(day);
        press(s, Qt::Key_F3);
        // lines, division 10's total, no total for division 20, the grand total; each
        // division, subdivision and adult or child by its name (codes printed before: the
        // three code heads were not seeded)
        QCOMPARE(
            cells(s->rgrGrid, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
            (QStringList{"SAUNA|GENERAL|ADULT|40|20|400000|180000|10000|9000",
                         "SAUNA|GENERAL|CHILD|10|0|50000|0|5000|0", "SAUNA|MEMBER|ADULT|5|0|75000|0|15000|0",
                         "SAUNA|Total|Sub Tot|55|20|525000|180000|9545|9000", "SPA|PACKAGE|ADULT|3|0|0|0|0|0",
                         "GRAND TOTAL|||58|20|525000|180000|9052|9000"}));
        shoot(*s, QStringLiteral("DES090"));
        press(s, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        for (const QString &part :
             {QStringLiteral("DAILY SAUNA REPORT"), QStringLiteral("GRAND TOTAL 58 20 525,000 180,000"),
              QStringLiteral("SAUNA GENERAL ADULT 40 20 400,000 180,000"), QStringLiteral("SPA PACKAGE"),
              QStringLiteral("DEP090")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text.left(3000)));
        picture(s->LastPrintFile, QStringLiteral("DEP090"));
    }

    // DES080 and DES081 from their menu entries: the closed days from the day close's
    // house counts, the days to come from the forecast (the main hotel's plan counts the
    // largest per room type), the outlets' TOTAL, a day without available rooms blank,
    // and the next month with the same day a month later; outlets alternate in colour.
    void twoMonthForecast_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("DES080") << "DES080";
        QTest::newRow("DES081") << "DES081";
    }
    void twoMonthForecast()
    {
        QFETCH(QString, id);
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        const QString today = GetTaskDate();
        const QDate d = QDate::fromString(today, QStringLiteral("yyyyMMdd"));
        const QString month = today.left(6);
        // a day to come with rooms on the book and none available
        const QString closed = month + QStringLiteral("%1").arg(d.daysInMonth(), 2, 10, QLatin1Char('0'));
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT, STAY_CNT, IN_PLAN_CNT)"
                " VALUES ('1098', '%1', 'ZZ', '01', 0, 2, 1)")
                .arg(closed));
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(id));
        auto *s = qobject_cast<TfrmDES080 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        press(s, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(s->SecondDate, d.addMonths(1).toString(QStringLiteral("yyyyMMdd")));

        const int day1 = s->ColumnOf(u"DATE_01"), code = s->ColumnOf(u"UPJANG_CODE"),
                  no = s->ColumnOf(u"ROWNO");
        const auto cell = [&](TCustomRealGrid *g, const QString &place, int rowNo, int day) {
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->cellValue(code, r) == place && g->cellValue(no, r).toInt() == rowNo)
                    return g->cellValue(day1 + day - 1, r);
            return QStringLiteral("<none>");
        };
        const auto grouped = [](const QString &n) {
            return QLocale(QLocale::English).toString(n.toLongLong());
        };
        // the day before the business date, closed
        const QString y =
            TestDb::rows(
                QStringLiteral(
                    "SELECT NVL(MAX(TASK_DATE), '') FROM DE020MS WHERE TASK_DATE LIKE '%1%' AND TASK_DATE < '%2'")
                    .arg(month, today))
                .value(0);
        if (!y.isEmpty()) {
            const QStringList act = TestDb::rows(
                QStringLiteral(
                    "SELECT UPJANG_CODE, SUM(STAY_CNT), SUM(CHECKIN_CNT) FROM DE020MS WHERE TASK_DATE = '%1'"
                    " GROUP BY UPJANG_CODE ORDER BY 1")
                    .arg(y));
            QVERIFY(!act.isEmpty());
            for (const QString &r : act) {
                const QStringList f = r.split(u'|');
                QCOMPARE(cell(s->rgrGrid, f[0], 1, y.right(2).toInt()), grouped(f[1]));
                QCOMPARE(cell(s->rgrGrid, f[0], 5, y.right(2).toInt()), grouped(f[2]));
            }
        }
        // the business date from the forecast, per room type first
        const QStringList fc = TestDb::rows(
            QStringLiteral(
                "SELECT P, SUM(B) FROM (SELECT UPJANG_CODE AS P, ROOM_TYPE, SUM(STAY_CNT) +"
                " CASE WHEN UPJANG_CODE = '1001' THEN MAX(PLAN_STAY_CNT + 0) + MAX(IN_PLAN_CNT + 0) - MAX(OUT_PLAN_CNT + 0)"
                " ELSE SUM(PLAN_STAY_CNT + IN_PLAN_CNT - OUT_PLAN_CNT) END AS B FROM CX020MS WHERE USE_DATE = '%1'"
                " GROUP BY 1, 2) X GROUP BY P ORDER BY P")
                .arg(today));
        long long total = 0;
        for (const QString &r : fc) {
            const QStringList f = r.split(u'|');
            QCOMPARE(cell(s->rgrGrid, f[0], 1, d.day()), grouped(f[1]));
            total += f[1].toLongLong();
        }
        if (!fc.isEmpty())
            QCOMPARE(cell(s->rgrGrid, QStringLiteral("9999"), 1, d.day()), grouped(QString::number(total)));
        // 가족호텔's days to come have their forecast: the day after the business date
        if (d.addDays(1).month() == d.month()) {
            const QString after = d.addDays(1).toString(QStringLiteral("yyyyMMdd"));
            const QString book =
                TestDb::rows(
                    QStringLiteral(
                        "SELECT SUM(STAY_CNT + PLAN_STAY_CNT + IN_PLAN_CNT - OUT_PLAN_CNT) FROM CX020MS"
                        " WHERE UPJANG_CODE = '1002' AND USE_DATE = '%1'")
                        .arg(after))
                    .value(0);
            QVERIFY2(!book.isEmpty(), qPrintable(after));
            QCOMPARE(cell(s->rgrGrid, QStringLiteral("1002"), 1, d.day() + 1), grouped(book));
        }
        // the next month: no revenue without rooms on the book
        for (int day = 1; day <= 28; ++day)
            if (!cell(s->rgrGrid1, QStringLiteral("1002"), 2, day).remove(u',').remove(u'0').isEmpty())
                QVERIFY2(!cell(s->rgrGrid1, QStringLiteral("1002"), 1, day).remove(u'0').isEmpty(),
                         qPrintable(QString::number(day)));
        // rooms on the book and none available: no occupancy, no failure
        QCOMPARE(cell(s->rgrGrid, QStringLiteral("1098"), 4, d.daysInMonth()), QString());
        QVERIFY(cell(s->rgrGrid, QStringLiteral("1098"), 1, d.daysInMonth()) != QLatin1String("<none>"));
        // the next month: every day from the forecast
        const QString next = s->SecondDate.left(6) + QStringLiteral("01");
        const QStringList fc2 = TestDb::rows(
            QStringLiteral(
                "SELECT UPJANG_CODE, SUM(IN_PLAN_CNT) FROM CX020MS WHERE USE_DATE = '%1' AND UPJANG_CODE <> '1001'"
                " GROUP BY 1 ORDER BY 1")
                .arg(next));
        for (const QString &r : fc2) {
            const QStringList f = r.split(u'|');
            QCOMPARE(cell(s->rgrGrid1, f[0], 5, 1), grouped(f[1]));
        }
        QVERIFY(s->rgrGrid->rowCount() % 6 == 0 && s->rgrGrid->rowCount() >= 12);
        QCOMPARE(s->rgrGrid->cellValue(1, 0), QStringLiteral("RMS ON THE BOOK"));
        QCOMPARE(s->rgrGrid->cellValue(1, 3), QStringLiteral("OCCUPANCY %"));
        QCOMPARE(s->rgrGrid->cellValue(0, s->rgrGrid->rowCount() - 1), QStringLiteral("TOTAL"));
        shoot(*s, id);
    }

    // The forecast's composites printed as one job: DES080 both months (all outlets, then
    // their total), DES081 the current month in four blocks; thousands of won, the day
    // heads of each part's month, the TOTAL outlet's rooms on the book as the screen
    // counts them.
    void forecastPrinted_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("DES080") << "DES080" << QStringList{"DEP081", "DEP082", "DEP083", "DEP084"}
                                << QStringList{"2 MONTHS FORECAST", "APPEN HOTEL RMS ON THE BOOK",
                                               "HANBIT HOTEL"};
        QTest::newRow("DES081") << "DES081" << QStringList{"DEP091", "DEP095", "DEP097", "DEP092"}
                                << QStringList{"ONE MONTHS FORECAST", "Family FULL & MASTER", "GENERAL",
                                               "FAMILY HOTEL RMS ON THE BOOK", "HANBIT HOTEL"};
    }
    void forecastPrinted()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, texts);
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        LaserPrinterName = PdfPrinterName;
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(id));
        auto *s = qobject_cast<TfrmDES080 *>(w.get());
        QVERIFY(s);
        ModalScript script;
        showActive(s);
        press(s, Qt::Key_F3);
        press(s, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(s->LastReports, parts);
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        const QString d = s->FirstDate;
        const QDate first = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
        QStringList wanted = texts;
        wanted << QStringLiteral("SALE DATE : %1년 %2월 %3일 [%4]")
                      .arg(d.left(4), d.mid(4, 2), d.mid(6, 2), GetDayOfWeekShort(d))
               << QStringLiteral("(UNIT : 1,000 Won)") << QStringLiteral("%1/1 %1/2 %1/3").arg(first.month())
               << QStringLiteral("%1.%2 FORECAST").arg(d.left(4), d.mid(4, 2))
               // the month's last day and the TOTAL close the heads' second tier
               << QStringLiteral("%1/%2 TOTAL").arg(first.month()).arg(first.daysInMonth());
        if (id == QLatin1String("DES080")) {
            const QDate next = first.addMonths(1);
            wanted << QStringLiteral("%1 FORECAST").arg(next.toString(QStringLiteral("yyyy.MM")))
                   << QStringLiteral("%1/1 %1/2 %1/3").arg(next.month())
                   << QStringLiteral("%1/%2 TOTAL").arg(next.month()).arg(next.daysInMonth());
        }
        for (const QString &part : std::as_const(wanted))
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text.left(4000)));
        // the first month's TOTAL outlet: its rooms on the book over the month, as on the
        // screen (a count, not money)
        int total = -1;
        for (int r = 0; r < s->rgrGrid->rowCount(); ++r)
            if (s->rgrGrid->cellValue(s->ColumnOf(u"UPJANG_CODE"), r) == QLatin1String("9999") &&
                s->rgrGrid->cellValue(s->ColumnOf(u"ROWNO"), r) == QLatin1String("1"))
                total = r;
        QVERIFY(total >= 0);
        const QString book = s->rgrGrid->cellValue(s->ColumnOf(u"TOTAL"), total);
        const QRegularExpression line(QStringLiteral("TOTAL RMS ON THE BOOK ([0-9, ]+) EXPECTED REV"));
        const QRegularExpressionMatch m = line.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text.left(4000)));
        QCOMPARE(m.captured(1).trimmed().split(u' ').last(), book);
        picture(s->LastPrintFile,
                id == QLatin1String("DES080") ? QStringLiteral("DEP080") : QStringLiteral("DEP100"));
    }

    // The same nights in the two-month forecast and in the daily rooms report's market
    // segments. A night the day close counted, with a service charge, is the same rooms
    // and the same net revenue in both. The nights to come each counts its own way (the
    // forecast: the inventory forecast's rooms, one daily rate a reservation; the report:
    // rooms to arrive at their rates and the stays in house at theirs), and each page says
    // how, both on screen and on paper.
    void forecastAndDailyRoomsReportAgree()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        LaserPrinterName = PdfPrinterName;
        // the business date with the night before it closed and the night after it to come,
        // all three in one month (the grids are a month's); the resort's bookings are the
        // demo's, which are dated from the day the database was built
        QDate day = QDate::fromString(GetTaskDate(), QStringLiteral("yyyyMMdd"));
        if (day.day() == 1)
            day = day.addDays(1);
        else if (day.day() == day.daysInMonth())
            day = day.addDays(-1);
        const QString d = day.toString(QStringLiteral("yyyyMMdd")), month = d.left(6),
                      closed = day.addDays(-1).toString(QStringLiteral("yyyyMMdd")),
                      toCome = day.addDays(1).toString(QStringLiteral("yyyyMMdd"));
        TestDb::write(QStringLiteral("UPDATE DZ010MS SET TASK_DATE = $1 WHERE UPJANG_CODE = '1001'"), {d});
        TestDb::write(
            QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW, NA_END)"
                           " VALUES ($1, '1001', 'Y', 'Y', 'Y', 'Y') ON CONFLICT (TASK_DATE, UPJANG_CODE)"
                           " DO UPDATE SET NA_START = 'Y', NA_1_SW = 'Y', NA_2_SW = 'Y', NA_END = 'Y'"),
            {closed});
        for (const char *t : {"DE020MS", "DE030MS"})
            TestDb::write(QStringLiteral("DELETE FROM %1 WHERE UPJANG_CODE = '1001' AND TASK_DATE = $1")
                              .arg(QLatin1String(t)),
                          {closed});
        TestDb::write(
            QStringLiteral("INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT,"
                           " STAY_CNT) VALUES ($1, '1001', 'DX', '01', 60, 3)"),
            {closed});
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE,"
                " GUEST_TYPE, MARKET_SEGMENT, NATION_CODE, ROOMS, GUESTS, NET_AMT, SVC_AMT, VAT_AMT)"
                " VALUES ($1, '1001', '60', 'DX', '01', '402', '01', 'KR', 3, 6, 600000, 60000, 66000)"),
            {closed});

        TfrmDES080 s;
        ModalScript script;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const int day1 = s.ColumnOf(u"DATE_01"), code = s.ColumnOf(u"UPJANG_CODE"), no = s.ColumnOf(u"ROWNO");
        const auto forecast = [&](int rowNo, const QString &date8) {
            for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
                if (s.rgrGrid->cellValue(code, r) == QLatin1String("1001") &&
                    s.rgrGrid->cellValue(no, r).toInt() == rowNo)
                    return s.rgrGrid->cellValue(day1 + date8.right(2).toInt() - 1, r).remove(u',');
            return QStringLiteral("<none>");
        };
        TDailyRoomsReport rooms(QStringLiteral("DEP411"), d, QStringLiteral("1001"));
        rooms.Open();
        const TClientDataSet *grid = rooms.Section(QStringLiteral("SEGMENT1"));
        const auto report = [&](int rowNo, const QString &date8) {
            for (int r = 0; grid && r < grid->recordCount(); ++r)
                if (grid->value(r, grid->fieldIndex(u"SEG")) == QLatin1String("ZZ") &&
                    grid->value(r, grid->fieldIndex(u"ROWNO")).toInt() == rowNo)
                    return grid->value(r, grid->fieldIndex(QStringLiteral("D_") + date8.right(2)));
            return QStringLiteral("<none>");
        };
        // the closed night: 3 rooms, 600,000 net in both (the report in thousands)
        QCOMPARE(forecast(1, closed), QStringLiteral("3"));
        QCOMPARE(forecast(2, closed), QStringLiteral("600000"));
        QCOMPARE(report(1, closed).toDouble(), 3.0);
        QCOMPARE(report(2, closed).toDouble(), 600.0);
        // a night to come, each by its own count
        const QString fromRates =
            TestDb::rows(
                QStringLiteral(
                    "SELECT COALESCE(SUM(ROUND((R.UNIT_AMT - NVL(P.FNB_AMT, 0)) / 1.21)), 0) FROM CA010MS C"
                    " JOIN CA011DT R ON R.RSV_NO = C.RSV_NO AND R.USE_DATE = '%1' AND R.USE_DATE >= C.CHECKIN_DATE"
                    " AND R.USE_DATE < C.CHECKOUT_DATE LEFT JOIN DZ080MS P ON P.UPJANG_CODE = C.UPJANG_CODE"
                    " AND P.SEASON_CODE = R.MENU_ITEM1 AND P.GUEST_TYPE = R.MENU_ITEM2"
                    " WHERE C.UPJANG_CODE = '1001' AND C.STATUS_CODE IN ('R', 'U')")
                    .arg(toCome))
                .value(0);
        QCOMPARE(forecast(2, toCome), fromRates);
        const QString fromBook =
            TestDb::rows(
                QStringLiteral(
                    "SELECT ROUND((COALESCE((SELECT SUM((C.ROOM_CNT - C.CHECKIN_ROOM_CNT) * ROUND((NVL(T.UNIT_AMT, 0)"
                    " - NVL(M.FNB_AMT, 0)) / 1.21)) FROM CA010MS C LEFT JOIN CA011DT T ON T.RSV_NO = C.RSV_NO AND T.USE_DATE = '%1'"
                    " LEFT JOIN DZ080MS M ON M.UPJANG_CODE = C.UPJANG_CODE AND M.SEASON_CODE = T.MENU_ITEM1"
                    " AND M.GUEST_TYPE = T.MENU_ITEM2 WHERE C.UPJANG_CODE = '1001' AND C.STATUS_CODE IN ('R', 'U')"
                    " AND C.ROOM_CNT > C.CHECKIN_ROOM_CNT AND C.CHECKIN_DATE <= '%1' AND C.CHECKOUT_DATE > '%1'), 0)"
                    " + COALESCE((SELECT SUM(ROUND((NVL(T.UNIT_AMT, 0) - NVL(T.FNB_AMT, 0)) / 1.21)) FROM DA010MS A"
                    " LEFT JOIN DA030MS T ON T.UPJANG_CODE = A.UPJANG_CODE AND T.RSV_NO = A.RSV_NO AND T.MANAGE_NO = A.MANAGE_NO"
                    " AND T.USE_DATE = '%1' WHERE A.UPJANG_CODE = '1001' AND A.OUT_YN = 'N' AND A.MANAGE_NO > 0"
                    " AND A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE > '%1'), 0)) / 1000.0)")
                    .arg(toCome))
                .value(0);
        QCOMPARE(report(2, toCome).toDouble(), fromBook.toDouble());
        QVERIFY(fromBook.toDouble() * 1000 != fromRates.toDouble());
        // each page says how it counts the nights to come
        const QString forecastNote = QStringLiteral(
            "* FROM THE BUSINESS DATE : RMS ON THE BOOK OF THE ROOM INVENTORY FORECAST, EXPECTED REV OF THE"
            " RESERVATIONS' DAILY RATES (ONE A RESERVATION; STAYS IN HOUSE NOT COUNTED), NET OF MEALS, SVC AND TAX");
        const QString reportNote = QStringLiteral(
            "* MARKET SEGMENT FROM THE BUSINESS DATE : RESERVATIONS TO ARRIVE (ROOMS X DAILY RATE) AND STAYS IN"
            " HOUSE (NIGHTLY RATE), REV NET OF MEALS, SVC AND TAX");
        QVERIFY(s.lblForecastNote->isVisible());
        QVERIFY(s.lblForecastNote->text().startsWith(forecastNote));
        shoot(s, QStringLiteral("DES080-notes"));
        press(&s, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const QString printed = PdfText::words(PdfText::text(s.LastPrintFile));
        QVERIFY2(printed.contains(PdfText::words(forecastNote)), qPrintable(printed.right(2000)));
        QVERIFY(printed.contains(
            PdfText::words(QStringLiteral("* DAILY ROOMS REPORT : RESERVATIONS TO ARRIVE"))));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           s.LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("DEP080-notes"))});
        const auto *note = rooms.findChild<TQRLabel *>(QStringLiteral("hrlNote1"));
        QVERIFY(note);
        QCOMPARE(note->caption(), reportNote);
        // the occupancy's rooms said: the house's all (the night's 60), where the screen's
        // are the rooms for sale
        const auto *base = rooms.findChild<TQRLabel *>(QStringLiteral("hrlNote3"));
        QVERIFY(base);
        QVERIFY2(base->caption().startsWith(
                     QStringLiteral("* OCCUPANCY % : RMS ON THE BOOK OVER ALL ROOMS OF THE HOUSE")),
                 qPrintable(base->caption()));
        QCOMPARE(report(4, closed).toDouble(), 5.0);
    }

    // A place whose day is not closed yet (가족호텔 still on the 14th, the others on the
    // 15th): its 14th counts from the book as its days to come do, not as an empty house,
    // and the TOTAL outlet holds its rooms with the closed places' counted ones.
    void unclosedPlaceCountsFromTheBook()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        const QString month = GetTaskDate().left(6);
        const QString d = month + QStringLiteral("15"), open = month + QStringLiteral("14");
        TestDb::write(
            QStringLiteral("UPDATE DZ010MS SET TASK_DATE = CASE UPJANG_CODE WHEN '1002' THEN $2 ELSE $1 END"
                           " WHERE UPJANG_CODE IN ('1001', '1002', '1003', '1004')"),
            {d, open});
        TestDb::write(
            QStringLiteral("UPDATE DE010MS SET NA_2_SW = 'N', NA_END = 'N' WHERE UPJANG_CODE = '1002'"
                           " AND TASK_DATE = $1"),
            {open});
        for (const char *t : {"DE020MS", "DE030MS"})
            TestDb::write(QStringLiteral("DELETE FROM %1 WHERE UPJANG_CODE = '1002' AND TASK_DATE = $1")
                              .arg(QLatin1String(t)),
                          {open});
        TestDb::write(QStringLiteral("DELETE FROM CX020MS WHERE UPJANG_CODE = '1002' AND USE_DATE = $1"),
                      {open});
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT,"
                " STAY_CNT, PLAN_STAY_CNT, IN_PLAN_CNT, OUT_PLAN_CNT) VALUES ('1002', $1, 'H', '01', 78,"
                " 4, 1, 3, 1)"),
            {open});
        // the closed places' rooms of the 14th, as their day close counted them
        const int closedRooms =
            TestDb::rows(QStringLiteral("SELECT NVL(SUM(STAY_CNT), 0) FROM DE020MS WHERE TASK_DATE = '%1'"
                                        " AND UPJANG_CODE IN ('1001', '1003', '1004')")
                             .arg(open))
                .value(0)
                .toInt();
        TfrmDES080 s;
        ModalScript script;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const int day = s.ColumnOf(u"DATE_14"), code = s.ColumnOf(u"UPJANG_CODE"), no = s.ColumnOf(u"ROWNO");
        const auto shown = [&](const QString &place, int rowNo) {
            for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
                if (s.rgrGrid->cellValue(code, r) == place && s.rgrGrid->cellValue(no, r).toInt() == rowNo)
                    return s.rgrGrid->cellValue(day, r).remove(u',');
            return QStringLiteral("<none>");
        };
        QCOMPARE(shown(QStringLiteral("1002"), 1),
                 QStringLiteral("7")); // 4 in house + 1 staying on + 3 in - 1 out
        QCOMPARE(shown(QStringLiteral("1002"), 5), QStringLiteral("3"));
        QCOMPARE(shown(QStringLiteral("9999"), 1), QString::number(closedRooms + 7));
    }

    // A database error while reading the second month (its date past what the server
    // takes) reaches the clerk in the system's words; the first month stays on screen.
    void secondMonthFails()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        TestDb::write(QStringLiteral("UPDATE DZ010MS SET TASK_DATE = '99991215' WHERE UPJANG_CODE = '1002'"));
        TfrmDES080 s;
        ModalScript script;
        script.answer("bbtOk");
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(),
                 QStringList{"오류가 발생되었습니다.\r\r10000년 01월 예측 자료를 조회하지 못했습니다."});
        QVERIFY(s.rgrGrid->rowCount() >= 6);
        QCOMPARE(s.rgrGrid1->rowCount(), 0);
    }

    // One weekend day: figures only under WEEKEND and TOTAL.
    void weekendDayOnly()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        const QString day =
            TestDb::rows(
                QStringLiteral(
                    "SELECT MIN(TASK_DATE) FROM DE040MS WHERE UPJANG_CODE = '1002' AND WEEK_GUBUN = '2'"))
                .first();
        QVERIFY(!day.isEmpty());
        ModalScript script;
        TfrmDES050 s;
        showActive(&s);
        s.medDateFrom->setValue(day);
        s.medDateTo->setValue(day);
        press(&s, Qt::Key_F3);
        QVERIFY(s.rgrGrid->rowCount() > 0);
        for (const QString &row : cells(s.rgrGrid, {1, 2, 3}))
            QCOMPARE(row, QStringLiteral("0|0|0"));
        QCOMPARE(cells(s.rgrGrid, {4, 5, 6}), cells(s.rgrGrid, {7, 8, 9}));
    }
};

QTEST_MAIN(TestManagementReports)
#include "tst_managementreports.moc"
