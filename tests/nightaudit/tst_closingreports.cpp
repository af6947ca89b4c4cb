// The closing reports of a closed date: every ticked group printed in one run, each
// report's key figures against sums taken straight from the day close's aggregates of
// the demo's closed month, the places' printing rules, an unclosed date refused and a
// closed day without business printed blank.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "nightaudit/DES040.h"
#include "nightaudit/DailyRoomsReports.h"
#include "nightaudit/NightAudit.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QDate>
#include <QProcess>
#include <QDir>
#include <QLocale>
#include <QtMath>
#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd")).addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

QString one(const QString &sql)
{
    const QStringList r = TestDb::rows(sql);
    return r.isEmpty() ? QString() : r.first();
}

// A figure as the reports print it: thousands grouped, zero blank.
QString figure(const QString &value)
{
    if (value.isEmpty())
        return {};
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || v == 0)
        return {};
    if (value.contains(u'.'))
        return QLocale(QLocale::English).toString(v, 'f', 1);
    return QLocale(QLocale::English).toString(qint64(v));
}

// The words of a line: its figures as printed, blanks dropped.
QString line(const QStringList &cells)
{
    QStringList out;
    for (const QString &c : cells)
        if (!c.isEmpty())
            out << c;
    return PdfText::words(out.join(u' '));
}

} // namespace

class TestClosingReports : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;
    QString m_date;

    std::unique_ptr<TfrmDES040> openScreen()
    {
        auto s = std::make_unique<TfrmDES040>();
        showActive(s.get());
        s->medTaskDate->setValue(m_date);
        return s;
    }

    QString printAll(TfrmDES040 &s)
    {
        ModalScript script;
        press(&s, Qt::Key_F11);
        if (!script.shown().isEmpty())
            qWarning() << script.shown();
        [&] { QVERIFY(script.shown().isEmpty()); }();
        return PdfText::words(PdfText::text(s.LastPrintFile));
    }

    void expectIn(const QString &text, const QString &part)
    {
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text.left(6000)));
    }

    // The total line of a sales summary for the place and date from DE030MS and DE020MS:
    // "TOTAL" and today's rooms, occupancy, guests, revenue and average.
    QStringList salesToday(const QString &place, const QString &where, const QString &revenue)
    {
        const QString rooms = one(QStringLiteral("SELECT SUM(ROOM_CNT) FROM DE020MS WHERE UPJANG_CODE = '%1'"
                                                 " AND TASK_DATE = '%2'").arg(place, m_date));
        const QStringList r = TestDb::rows(
            QStringLiteral("SELECT NVL(SUM(ROOMS), 0), NVL(SUM(GUESTS), 0), NVL(SUM(%4), 0) FROM DE030MS"
                           " WHERE UPJANG_CODE = '%1' AND TASK_DATE = '%2' %3")
                .arg(place, m_date, where, revenue)).first().split(u'|');
        const double rms = r[0].toDouble();
        const QString occ = rooms.toDouble() > 0 ? QString::number(qRound(rms * 1000 / rooms.toDouble()) / 10.0, 'f', 1)
                                                 : QString();
        const QString avg = rms > 0 ? QString::number(qRound64(r[2].toDouble() / rms)) : QString();
        return {figure(r[0]), figure(occ), figure(r[1]), figure(r[2]), figure(avg)};
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        StartApplicationServices();
    }
    void cleanupTestCase() { TestDb::dropAll(); }
    void cleanup() { m_session.reset(); }

    // 아펜호텔: the groups it prints in one run (no income reports there), the menu entry,
    // and each report's key figures.
    void appenPrintsItsGroupsInOneRun()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = shifted(GetTaskDate(), -4);
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> fromMenu(registry.create(QStringLiteral("DES040")));
        QVERIFY(qobject_cast<TfrmDES040 *>(fromMenu.get()));

        auto s = openScreen();
        QVERIFY(!s->ckbDEP210->isEnabled() && !s->ckbDEP210->isChecked());
        QVERIFY(!s->ckbDEP220->isEnabled());
        QCOMPARE(s->wlbTaskDate->text(), GetDayOfWeekText(m_date, true));
        shoot(*s, QStringLiteral("DES040"));
        const QString text = printAll(*s);
        QCOMPARE(s->LastReports, (QStringList{"DEP010", "DEP110", "DEP143", "DEP144", "DEP145", "DEP310", "DEP410",
                                              "DEP411", "DEP411", "DEP411", "DEP411", "DEP412", "DEP413", "DEP413",
                                              "DEP413", "DEP413"}));
        QVERIFY(!s->panTask->isVisible());
        const QString caption = QStringLiteral("■ SALES DATE : %1-%2-%3 [%4]")
                                    .arg(m_date.left(4), m_date.mid(4, 2), m_date.mid(6, 2),
                                         GetDayOfWeekText(m_date, true));
        expectIn(text, PdfText::words(caption));
        expectIn(text, PdfText::words(QStringLiteral("APPEN HOTEL Forecasting Report")));
        expectIn(text, PdfText::words(QStringLiteral("APPEN HOTEL 객실판매현황 - 객실유형별")));

        // DEP010: the house of the day
        const QStringList house = TestDb::rows(QStringLiteral(
            "SELECT SUM(ROOM_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT), SUM(EMPTY_CNT) FROM DE020MS"
            " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'").arg(m_date)).first().split(u'|');
        expectIn(text, line({QStringLiteral("TOTAL"), figure(house[0]), figure(house[1]), figure(house[2]),
                             figure(house[3])}));
        // DEP110: rooms of the day without house use, revenue net only on the total line
        const QString rooms = one(QStringLiteral("SELECT SUM(ROOM_CNT) FROM DE020MS WHERE UPJANG_CODE = '1001'"
                                                 " AND TASK_DATE = '%1'").arg(m_date));
        expectIn(text, line(QStringList{QStringLiteral("TOTAL (%1)").arg(rooms)}
                            + salesToday(QStringLiteral("1001"), QStringLiteral("AND GUEST_TYPE <> '910'"),
                                         QStringLiteral("NET_AMT"))));
        // DEP143: house use included, net and service
        expectIn(text, line(QStringList{QStringLiteral("TOTAL")}
                            + salesToday(QStringLiteral("1001"), {}, QStringLiteral("NET_AMT + SVC_AMT"))));
        // DEP144: house use included, net only
        expectIn(text, line(QStringList{QStringLiteral("TOTAL")}
                            + salesToday(QStringLiteral("1001"), {}, QStringLiteral("NET_AMT"))));
        // DEP145: without house use, net only
        expectIn(text, line(QStringList{QStringLiteral("TOTAL")}
                            + salesToday(QStringLiteral("1001"), QStringLiteral("AND GUEST_TYPE <> '910'"),
                                         QStringLiteral("NET_AMT"))));
        expectIn(text, PdfText::words(QStringLiteral("* Only Room Rate - NET")));
        // DEP310: the minibar's day and the place's sub total
        const QStringList bar = TestDb::rows(QStringLiteral(
            "SELECT NVL(SUM(GUESTS), 0), SUM(NET_AMT), SUM(SVC_AMT), SUM(VAT_AMT), SUM(NET_AMT + SVC_AMT + VAT_AMT)"
            " FROM DE050MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1' AND MENU_CODE = 'D3001'").arg(m_date))
                                    .first().split(u'|');
        if (!bar[1].isEmpty())
            expectIn(text, line({QStringLiteral("미니바"), figure(bar[0]), figure(bar[1]), figure(bar[2]),
                                 figure(bar[3]), figure(bar[4])}));
        const QString dayTotal = one(QStringLiteral("SELECT SUM(NET_AMT + SVC_AMT + VAT_AMT) FROM DE050MS"
                                                    " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'").arg(m_date));
        QVERIFY(!figure(dayTotal).isEmpty());
        expectIn(text, PdfText::words(QStringLiteral("Sub Tot")));
        expectIn(text, figure(dayTotal));
        for (const QString &p : {QStringLiteral("DEP010"), QStringLiteral("DEP310")})
            expectIn(text, p);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath())).filePath(QStringLiteral("DES040-1001"))});
    }

    // 가족호텔: the forecasting composite in three parts and both income reports.
    void familyHotelPrintsCompositeAndIncome()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        m_date = shifted(GetTaskDate(), -4);
        auto s = openScreen();
        QVERIFY(s->ckbDEP210->isEnabled() && s->ckbDEP210->isChecked());
        s->ckbDEP410->setChecked(false);
        const QString text = printAll(*s);
        QCOMPARE(s->LastReports, (QStringList{"DEP021", "DEP022", "DEP023", "DEP110", "DEP143", "DEP144", "DEP145",
                                              "DEP210", "DEP220", "DEP310"}));
        for (const QString &part : {QStringLiteral("(FULL ROOM)"), QStringLiteral("(EXCEPTED FULL ROOM)"),
                                    QStringLiteral("(TOTAL)"), QStringLiteral("부지배인")})
            expectIn(text, PdfText::words(part));
        expectIn(text, PdfText::words(QStringLiteral("%1년 %2월 %3일").arg(m_date.left(4), m_date.mid(4, 2),
                                                                          m_date.mid(6, 2))));
        // DEP210: the day's income without house use, weekday and weekend
        const QStringList income = TestDb::rows(QStringLiteral(
            "SELECT SUM(ROOMS), SUM(RACK_RATE), SUM(NET_AMT) FROM DE040MS WHERE UPJANG_CODE = '1002'"
            " AND TASK_DATE = '%1'").arg(m_date)).first().split(u'|');
        expectIn(text, line({figure(income[0]), figure(income[1]), figure(income[2])}));
        expectIn(text, PdfText::words(QStringLiteral("Room Sales Income Report - Detail")));
        // DEP220: the grand total of the detail ("합계") counts house use, net and service
        const QStringList detail = TestDb::rows(QStringLiteral(
            "SELECT SUM(ROOMS), SUM(GUESTS), SUM(NET_AMT + SVC_AMT) FROM DE041MS WHERE UPJANG_CODE = '1002'"
            " AND TASK_DATE = '%1'").arg(m_date)).first().split(u'|');
        expectIn(text, PdfText::words(QStringLiteral("합계 TTL %1").arg(figure(detail[0]))));
        expectIn(text, figure(detail[2]));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath())).filePath(QStringLiteral("DES040-1002"))});
    }

    // The daily rooms reports of 아펜호텔's closed date: the rooms division of every room
    // outlet with budgets, the sauna, minibar and telephone blocks, the statistics, the
    // segment grid and the V.I.P lines, each against sums of the day close's tables; then
    // the month of each form's day columns.
    void dailyRoomsReports()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = shifted(GetTaskDate(), -4);
        auto s = openScreen();
        for (QCheckBox *c : s->findChildren<QCheckBox *>())
            c->setChecked(c == s->ckbDEP410);
        const QString text = printAll(*s);
        QCOMPARE(s->LastReports, (QStringList{"DEP410", "DEP411", "DEP411", "DEP411", "DEP411", "DEP412", "DEP413",
                                              "DEP413", "DEP413", "DEP413"}));
        for (const QString &part :
             {QStringLiteral("DAILY ROOMS REPORT"), QStringLiteral("(UNIT:'000 WON)"), QStringLiteral("CLERK RDM FOM"),
              QStringLiteral("* AVG. RATE : EXCEPT H/U"), QStringLiteral("DAILY ROOMS REPORT - Ⅲ"),
              QStringLiteral("(CONSOLIDATE)"), QStringLiteral("(APPEN HOTEL)"), QStringLiteral("APEN FAMILY HANBIT")})
            expectIn(text, PdfText::words(part));
        const QStringList weather = TestDb::rows(QStringLiteral(
            "SELECT Z.ITEM1, S.LOW_TEMP, S.HIGH_TEMP FROM SA010MS S JOIN ZX010MS Z ON Z.HEAD = 'E0029'"
            " AND Z.DETAIL = S.WEATHER WHERE S.SALE_DATE = '%1'").arg(m_date)).first().split(u'|');
        expectIn(text, PdfText::words(QStringLiteral("■ WEATHER FORECAST : %1 > LOW : %2℃, HIGH : %3℃")
                                          .arg(weather[0], weather[1], weather[2])));

        // 아펜호텔's total line of rooms sold and of revenue with its budgets (thousands)
        const QString w = QStringLiteral(
            "FROM DE071MS WHERE UPJANG_CODE = '%2' AND DIVISION = '99' AND TASK_DATE BETWEEN %1 AND '%3'");
        auto sum = [&](const QString &what, const QString &from, const QString &place) {
            return one(QStringLiteral("SELECT %1 ").arg(what) + w.arg(from, place, m_date));
        };
        const QString mf = QStringLiteral("'%1'").arg(m_date.left(6) + QStringLiteral("01"));
        const QString yf = QStringLiteral("FN_GET_YTD1_DATE('%1', 'F')").arg(m_date);
        const QString today = QStringLiteral("'%1'").arg(m_date);
        expectIn(text, line({QStringLiteral("TOTAL ROOM SOLD"), figure(sum(QStringLiteral("SUM(TOTAL_RMS)"), today, "1001")),
                             figure(sum(QStringLiteral("SUM(TOTAL_RMS)"), mf, "1001")),
                             figure(sum(QStringLiteral("SUM(TOTAL_RMS)"), yf, "1001"))}));
        const QString rev = QStringLiteral("ROUND(SUM(NET_AMT + SVC_AMT) / 1000.0)");
        const QString monthRev = one(QStringLiteral("SELECT SUM(NET_AMT + SVC_AMT) ") + w.arg(mf, "1001", m_date));
        const QString budget = one(QStringLiteral(
            "SELECT SUM(SALE_AMT) FROM JH010MS WHERE UPJANG_CODE = '1001' AND DIVISION = '99' AND SALE_DATE"
            " BETWEEN %1 AND TO_CHAR(LAST_DAY(TO_DATE('%2', 'YYYYMMDD')), 'YYYYMMDD')").arg(mf, m_date));
        QVERIFY(budget.toDouble() > 0);
        expectIn(text, line({QStringLiteral("REVENUE"), figure(sum(rev, today, "1001")), figure(sum(rev, mf, "1001")),
                             figure(QString::number(qRound64(budget.toDouble() / 1000))),
                             figure(QString::number(qRound(monthRev.toDouble() * 1000 / budget.toDouble()) / 10.0, 'f', 1))}));
        // the minibar of every room outlet: today and the month, this year and last
        const QStringList bar = TestDb::rows(QStringLiteral(
            "SELECT ROUND(SUM(NET_AMT + SVC_AMT) FILTER (WHERE TASK_DATE = '%1') / 1000.0),"
            " ROUND(SUM(NET_AMT + SVC_AMT) FILTER (WHERE TASK_DATE BETWEEN %2 AND '%1') / 1000.0)"
            " FROM DE050MS WHERE REPORT_GUBUN = 'MB'").arg(m_date, mf)).first().split(u'|');
        QVERIFY(!figure(bar[1]).isEmpty());
        expectIn(text, line({QStringLiteral("MINIBAR"), figure(bar[0]), figure(bar[1])}));
        // statistics: the room outlets' total of today's and the month's counts
        const QStringList stat = TestDb::rows(QStringLiteral(
            "SELECT SUM(NOSHOW_CNT) FILTER (WHERE TASK_DATE = '%1'), SUM(CANCEL_CNT) FILTER (WHERE TASK_DATE = '%1'),"
            " SUM(COMP_CNT) FILTER (WHERE TASK_DATE = '%1'), SUM(HOUSEUSE_CNT) FILTER (WHERE TASK_DATE = '%1'),"
            " SUM(BROKEN_CNT) FILTER (WHERE TASK_DATE = '%1'), SUM(INVENTORY_CNT) FILTER (WHERE TASK_DATE = '%1'),"
            " SUM(NOSHOW_CNT), SUM(CANCEL_CNT), SUM(COMP_CNT), SUM(HOUSEUSE_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT)"
            " FROM DE020MS WHERE TASK_DATE BETWEEN %2 AND '%1'").arg(m_date, mf)).first().split(u'|');
        QStringList statLine{QStringLiteral("TOTAL")};
        for (const QString &v : stat)
            statLine << figure(v);
        expectIn(text, line(statLine));
        // the consolidated segment grid: rooms on the book of every day of the month and its total
        const QStringList days = TestDb::rows(QStringLiteral(
            "SELECT NVL(SUM(S.ROOMS), 0) FROM generate_series(DATE_TRUNC('month', TO_DATE('%1', 'YYYYMMDD')),"
            " DATE_TRUNC('month', TO_DATE('%1', 'YYYYMMDD')) + INTERVAL '1 month - 1 day', INTERVAL '1 day') G (D)"
            " LEFT JOIN DE030MS S ON S.TASK_DATE = TO_CHAR(G.D, 'YYYYMMDD') AND S.UPJANG_CODE IN ('1001', '1002', '1003', '1004')"
            " GROUP BY G.D ORDER BY G.D").arg(m_date));
        QStringList grid{QStringLiteral("TOTAL RMS ON THE BOOK")};
        qint64 ttl = 0;
        // the grid prints its figures as they stand (no grouping), zeros blank
        for (const QString &d : days) {
            grid << (d.toLongLong() ? d : QString());
            ttl += d.toLongLong();
        }
        grid << QString::number(ttl);
        QVERIFY(ttl > 0);
        expectIn(text, line(grid));
        // V.I.P arrivals of the day: 아펜호텔 prints four lines
        const QStringList vips = TestDb::rows(QStringLiteral(
            "SELECT DISTINCT NVL(EVENT_NO, '') || GUEST_NAME FROM DA010MS WHERE UPJANG_CODE = '1001'"
            " AND CHECKIN_DATE = '%1' AND VIP_YN = 'Y' AND OUT_YN <> 'C' AND MANAGE_NO > 0").arg(m_date));
        expectIn(text, PdfText::words(QStringLiteral("APPEN HOTEL V.I.P ARRIVAL")));
        for (int i = 0; i < qMin(4, int(vips.size())); ++i)
            expectIn(text, vips[i]);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-l"),
                           QStringLiteral("3"), s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath())).filePath(QStringLiteral("DEP410"))});
    }

    // The day columns: February's 29th to 31st as 2/29 .. 2/31 with "()" beneath, the next
    // month's forms of the last of December in January of the next year.
    void dayHeaders_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("heads");
        QTest::newRow("February") << "DEP411" << "20270215" << "20270201"
                                  << QStringList{"2/28", "(SUN)", "2/29", "()", "2/30", "()", "2/31", "()"};
        QTest::newRow("leap February") << "DEP413" << "20280115" << "20280201"
                                       << QStringList{"2/28", "(MON)", "2/29", "(TUE)", "2/30", "()", "2/31", "()"};
        QTest::newRow("December into January") << "DEP412" << "20261231" << "20270101"
                                               << QStringList{"1/28", "(THU)", "1/29", "(FRI)", "1/30", "(SAT)", "1/31", "(SUN)"};
    }
    void dayHeaders()
    {
        QFETCH(QString, id);
        QFETCH(QString, date);
        QFETCH(QString, month);
        QFETCH(QStringList, heads);
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        TDailyRoomsReport r(id, date, QStringLiteral("1001"));
        QCOMPARE(r.ReportMonth(), month);
        QStringList got;
        for (int d = 28; d <= 31; ++d)
            for (const QString &name : {QStringLiteral("hrl_%1").arg(d), QStringLiteral("hrlD_%1").arg(d)}) {
                auto *l = r.qrpReport->findChild<TQRLabel *>(name);
                QVERIFY2(l, qPrintable(name));
                got << l->caption();
            }
        QCOMPARE(got, heads);
        auto *next = r.qrpReport->findChild<TQRLabel *>(QStringLiteral("hrl_Next2"));
        QVERIFY(next);
        const QDate m2 = QDate::fromString(month, QStringLiteral("yyyyMMdd")).addMonths(2);
        QVERIFY2(next->caption().endsWith(QStringLiteral("(%1/1~%1/%2)").arg(m2.month()).arg(m2.daysInMonth())),
                 qPrintable(next->caption()));
    }

    // The business date is not closed: refused with the message, nothing printed. The
    // last closed night of the demo has no aggregates: every report prints blank.
    void unclosedRefusedAndEmptyDayBlank()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1003"));
        m_date = GetTaskDate();
        auto s = openScreen();
        {
            ModalScript script;
            script.answer(QStringLiteral("bbtOk"), kError);
            press(s.get(), Qt::Key_F11);
            QCOMPARE(script.lastShown(),
                     QStringLiteral("일마감작업이 완료되지 않았습니다.\r\r마감리포트를 출력할 수 없습니다."));
        }
        QVERIFY(s->LastPrintFile.isEmpty());
        m_date = shifted(GetTaskDate(), -1);
        s->medTaskDate->setValue(m_date);
        const QString text = printAll(*s);
        QCOMPARE(s->LastReports.size(), 8 + 10);
        expectIn(text, PdfText::words(QStringLiteral("TOTAL (0)")));
        // the daily rooms report of a day without business: its blocks, nothing in them
        expectIn(text, PdfText::words(QStringLiteral("HANBIT HOTEL V.I.P ARRIVAL")));
        expectIn(text, PdfText::words(QStringLiteral("HANBIT HOTEL Room Sales Income Report")));
    }
};

QTEST_MAIN(TestClosingReports)
#include "tst_closingreports.moc"
