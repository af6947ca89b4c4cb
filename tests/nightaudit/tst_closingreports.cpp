// The closing reports of a closed date: every ticked group printed in one run, each
// report's key figures against sums taken straight from the day close's aggregates of
// the demo's closed month, the places' printing rules, an unclosed date refused and a
// closed day without business printed blank.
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
#include "nightaudit/DDS010.h"
#include "nightaudit/DES040.h"
#include "nightaudit/ClosingReports.h"
#include "nightaudit/DailyRoomsReports.h"
#include "nightaudit/NightAudit.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QDate>
#include <QProcess>
#include <QSet>
#include <QDir>
#include <QLocale>
#include <QtMath>
#include <QTest>

#include <tuple>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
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

// The night audit of the business date as the workstations run it: the start mark and the
// posted room charges, then the day close's steps, the close mark last.
void closeDay(const QString &place, const QString &d);

void closeBusinessDay(const QString &place)
{
    closeDay(place, GetTaskDate());
}

void closeDay(const QString &place, const QString &d)
{
    TestDb::write(
        QStringLiteral(
            "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW) VALUES ($1, $2, 'Y', 'Y')"
            " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y', NA_1_SW = 'Y'"),
        {d, place});
    TestDb::write(QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')"));
    for (const char *step : {"02", "03", "04", "05", "08"})
        TestDb::write(QStringLiteral("SELECT PR_DEI020_%1($1, $2, NULL, NULL)").arg(QLatin1String(step)),
                      {d, place});
    TestDb::write(QStringLiteral("SELECT PR_DEI020_11($2, $1, NULL, NULL)"), {d, place});
}

// The room charges of the business date's night posted for every stay of the place, at
// the stay's nightly rate (net, service when the place charges one, VAT).
void postRoomCharges(const QString &place, int servicePercent)
{
    TestDb::write(
        QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
            " NET_AMT, SVC_AMT, VAT_AMT, AUTO_RAISE_YN)"
            " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, '%1', 900 + ROW_NUMBER() OVER (), 'D1001',"
            " 110000 + 1100 * %3, 100000, 1000 * %3, 10000 + 100 * %3, 'Y'"
            " FROM DA010MS A WHERE A.UPJANG_CODE = '%2' AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('N', 'Y')"
            " AND A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE > '%1'")
            .arg(GetTaskDate(), place, QString::number(servicePercent)));
}

double num(const TClientDataSet *ds, int record, const QString &field)
{
    return ds && record >= 0 ? ds->value(record, ds->fieldIndex(field)).toDouble() : -1;
}

// The record of a daily rooms section whose fields hold the values.
int recordOf(const TClientDataSet *ds, const QList<std::pair<QString, QString>> &match)
{
    for (int r = 0; ds && r < ds->recordCount(); ++r) {
        bool all = true;
        for (const auto &[field, value] : match)
            all = all && ds->value(r, ds->fieldIndex(field)) == value;
        if (all)
            return r;
    }
    return -1;
}

// The records of a dataset as lines of their cells (NULL marked apart from empty).
QStringList linesOf(const TClientDataSet &ds)
{
    QStringList out;
    for (int r = 0; r < ds.recordCount(); ++r) {
        QStringList cells;
        for (const QString &c : ds.rowCells(r))
            cells << (c.isNull() ? QStringLiteral("<null>") : c);
        out << cells.join(u'|');
    }
    return out;
}

} // namespace

class TestClosingReports : public ScreenCase
{
    Q_OBJECT

public:
    TestClosingReports() : ScreenCase({.bring = CaseSetup::Nothing, .services = true}) {}

private:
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
                                                 " AND TASK_DATE = '%2'")
                                      .arg(place, m_date));
        const QStringList r =
            TestDb::rows(
                QStringLiteral("SELECT NVL(SUM(ROOMS), 0), NVL(SUM(GUESTS), 0), NVL(SUM(%4), 0) FROM DE030MS"
                               " WHERE UPJANG_CODE = '%1' AND TASK_DATE = '%2' %3")
                    .arg(place, m_date, where, revenue))
                .first()
                .split(u'|');
        const double rms = r[0].toDouble();
        const QString occ = rooms.toDouble() > 0
                                ? QString::number(qRound(rms * 1000 / rooms.toDouble()) / 10.0, 'f', 1)
                                : QString();
        const QString avg = rms > 0 ? QString::number(qRound64(r[2].toDouble() / rms)) : QString();
        return {figure(r[0]), figure(occ), figure(r[1]), figure(r[2]), figure(avg)};
    }

private slots:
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
        QCOMPARE(s->LastReports, (QStringList{"DEP010", "DEP110", "DEP143", "DEP144", "DEP145", "DEP310",
                                              "DEP410", "DEP411", "DEP411", "DEP411", "DEP411", "DEP412",
                                              "DEP413", "DEP413", "DEP413", "DEP413"}));
        QVERIFY(!s->panTask->isVisible());
        const QString caption =
            QStringLiteral("■ SALES DATE : %1-%2-%3 [%4]")
                .arg(m_date.left(4), m_date.mid(4, 2), m_date.mid(6, 2), GetDayOfWeekText(m_date, true));
        expectIn(text, PdfText::words(caption));
        expectIn(text, PdfText::words(QStringLiteral("APPEN HOTEL Forecasting Report")));
        expectIn(text, PdfText::words(QStringLiteral("APPEN HOTEL 객실판매현황 - 객실유형별")));

        // DEP010: the house of the day
        const QStringList house =
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(ROOM_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT), SUM(EMPTY_CNT) FROM DE020MS"
                    " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                    .arg(m_date))
                .first()
                .split(u'|');
        expectIn(text, line({QStringLiteral("TOTAL"), figure(house[0]), figure(house[1]), figure(house[2]),
                             figure(house[3])}));
        // DEP110: rooms of the day without house use, revenue net only on the total line
        const QString rooms =
            one(QStringLiteral("SELECT SUM(ROOM_CNT) FROM DE020MS WHERE UPJANG_CODE = '1001'"
                               " AND TASK_DATE = '%1'")
                    .arg(m_date));
        expectIn(text, line(QStringList{QStringLiteral("TOTAL (%1)").arg(rooms)} +
                            salesToday(QStringLiteral("1001"), QStringLiteral("AND GUEST_TYPE <> '910'"),
                                       QStringLiteral("NET_AMT"))));
        // DEP143: house use included, net and service
        expectIn(text, line(QStringList{QStringLiteral("TOTAL")} +
                            salesToday(QStringLiteral("1001"), {}, QStringLiteral("NET_AMT + SVC_AMT"))));
        // DEP144: house use included, net only
        expectIn(text, line(QStringList{QStringLiteral("TOTAL")} +
                            salesToday(QStringLiteral("1001"), {}, QStringLiteral("NET_AMT"))));
        // DEP145: without house use, net only
        expectIn(text, line(QStringList{QStringLiteral("TOTAL")} +
                            salesToday(QStringLiteral("1001"), QStringLiteral("AND GUEST_TYPE <> '910'"),
                                       QStringLiteral("NET_AMT"))));
        expectIn(text, PdfText::words(QStringLiteral("* Only Room Rate - NET")));
        // DEP310: the minibar's day and the place's sub total
        const QStringList bar =
            TestDb::rows(
                QStringLiteral(
                    "SELECT NVL(SUM(GUESTS), 0), SUM(NET_AMT), SUM(SVC_AMT), SUM(VAT_AMT), SUM(NET_AMT + SVC_AMT + VAT_AMT)"
                    " FROM DE050MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1' AND MENU_CODE = 'D3001'")
                    .arg(m_date))
                .first()
                .split(u'|');
        if (!bar[1].isEmpty())
            expectIn(text, line({QStringLiteral("미니바"), figure(bar[0]), figure(bar[1]), figure(bar[2]),
                                 figure(bar[3]), figure(bar[4])}));
        const QString dayTotal = one(QStringLiteral("SELECT SUM(NET_AMT + SVC_AMT + VAT_AMT) FROM DE050MS"
                                                    " WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
                                         .arg(m_date));
        QVERIFY(!figure(dayTotal).isEmpty());
        expectIn(text, PdfText::words(QStringLiteral("Sub Tot")));
        expectIn(text, figure(dayTotal));
        for (const QString &p : {QStringLiteral("DEP010"), QStringLiteral("DEP310")})
            expectIn(text, p);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("DES040-1001"))});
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
        QCOMPARE(s->LastReports, (QStringList{"DEP021", "DEP022", "DEP023", "DEP110", "DEP143", "DEP144",
                                              "DEP145", "DEP210", "DEP220", "DEP310"}));
        for (const QString &part : {QStringLiteral("(FULL ROOM)"), QStringLiteral("(EXCEPTED FULL ROOM)"),
                                    QStringLiteral("(TOTAL)"), QStringLiteral("부지배인")})
            expectIn(text, PdfText::words(part));
        expectIn(
            text,
            PdfText::words(
                QStringLiteral("%1년 %2월 %3일").arg(m_date.left(4), m_date.mid(4, 2), m_date.mid(6, 2))));
        // DEP210: the day's income without house use, weekday and weekend
        const QStringList income =
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(ROOMS), SUM(RACK_RATE), SUM(NET_AMT) FROM DE040MS WHERE UPJANG_CODE = '1002'"
                    " AND TASK_DATE = '%1'")
                    .arg(m_date))
                .first()
                .split(u'|');
        expectIn(text, line({figure(income[0]), figure(income[1]), figure(income[2])}));
        expectIn(text, PdfText::words(QStringLiteral("Room Sales Income Report - Detail")));
        // DEP220: the grand total of the detail ("합계") counts house use, net and service
        const QStringList detail =
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(ROOMS), SUM(GUESTS), SUM(NET_AMT + SVC_AMT) FROM DE041MS WHERE UPJANG_CODE = '1002'"
                    " AND TASK_DATE = '%1'")
                    .arg(m_date))
                .first()
                .split(u'|');
        expectIn(text, PdfText::words(QStringLiteral("합계 TTL %1").arg(figure(detail[0]))));
        expectIn(text, figure(detail[2]));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("DES040-1002"))});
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
        QCOMPARE(s->LastReports, (QStringList{"DEP410", "DEP411", "DEP411", "DEP411", "DEP411", "DEP412",
                                              "DEP413", "DEP413", "DEP413", "DEP413"}));
        for (const QString &part :
             {QStringLiteral("DAILY ROOMS REPORT"), QStringLiteral("(UNIT:'000 WON)"),
              QStringLiteral("CLERK RDM FOM"), QStringLiteral("* AVG. RATE : EXCEPT H/U"),
              QStringLiteral("DAILY ROOMS REPORT - Ⅲ"), QStringLiteral("(CONSOLIDATE)"),
              QStringLiteral("(APPEN HOTEL)"), QStringLiteral("APEN FAMILY HANBIT")})
            expectIn(text, PdfText::words(part));
        QVERIFY(!text.contains(QStringLiteral("일마감 미완료")));
        const QStringList weather =
            TestDb::rows(
                QStringLiteral(
                    "SELECT Z.ITEM1, S.LOW_TEMP, S.HIGH_TEMP FROM SA010MS S JOIN ZX010MS Z ON Z.HEAD = 'E0029'"
                    " AND Z.DETAIL = S.WEATHER WHERE S.SALE_DATE = '%1'")
                    .arg(m_date))
                .first()
                .split(u'|');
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
        expectIn(text, line({QStringLiteral("TOTAL ROOM SOLD"),
                             figure(sum(QStringLiteral("SUM(TOTAL_RMS)"), today, "1001")),
                             figure(sum(QStringLiteral("SUM(TOTAL_RMS)"), mf, "1001")),
                             figure(sum(QStringLiteral("SUM(TOTAL_RMS)"), yf, "1001"))}));
        const QString rev = QStringLiteral("ROUND(SUM(NET_AMT + SVC_AMT) / 1000.0)");
        const QString monthRev =
            one(QStringLiteral("SELECT SUM(NET_AMT + SVC_AMT) ") + w.arg(mf, "1001", m_date));
        const QString budget = one(
            QStringLiteral(
                "SELECT SUM(SALE_AMT) FROM JH010MS WHERE UPJANG_CODE = '1001' AND DIVISION = '99' AND SALE_DATE"
                " BETWEEN %1 AND TO_CHAR(LAST_DAY(TO_DATE('%2', 'YYYYMMDD')), 'YYYYMMDD')")
                .arg(mf, m_date));
        QVERIFY(budget.toDouble() > 0);
        expectIn(text, line({QStringLiteral("REVENUE"), figure(sum(rev, today, "1001")),
                             figure(sum(rev, mf, "1001")),
                             figure(QString::number(qRound64(budget.toDouble() / 1000))),
                             figure(QString::number(
                                 qRound(monthRev.toDouble() * 1000 / budget.toDouble()) / 10.0, 'f', 1))}));
        // the minibar of every room outlet: today and the month, this year and last
        const QStringList bar =
            TestDb::rows(
                QStringLiteral(
                    "SELECT ROUND(SUM(NET_AMT + SVC_AMT) FILTER (WHERE TASK_DATE = '%1') / 1000.0),"
                    " ROUND(SUM(NET_AMT + SVC_AMT) FILTER (WHERE TASK_DATE BETWEEN %2 AND '%1') / 1000.0)"
                    " FROM DE050MS WHERE REPORT_GUBUN = 'MB'")
                    .arg(m_date, mf))
                .first()
                .split(u'|');
        // (the month to date may be a day or two old and hold none: the demo's closed nights do)
        QVERIFY(
            !figure(one(QStringLiteral("SELECT SUM(NET_AMT + SVC_AMT) FROM DE050MS WHERE REPORT_GUBUN = 'MB'"
                                       " AND TASK_DATE BETWEEN '%1' AND '%2'")
                            .arg(shifted(m_date, -28), m_date)))
                 .isEmpty());
        expectIn(text, line({QStringLiteral("MINIBAR"), figure(bar[0]), figure(bar[1])}));
        // statistics: the room outlets' total of today's and the month's counts
        const QStringList stat =
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(NOSHOW_CNT) FILTER (WHERE TASK_DATE = '%1'), SUM(CANCEL_CNT) FILTER (WHERE TASK_DATE = '%1'),"
                    " SUM(COMP_CNT) FILTER (WHERE TASK_DATE = '%1'), SUM(HOUSEUSE_CNT) FILTER (WHERE TASK_DATE = '%1'),"
                    " SUM(BROKEN_CNT) FILTER (WHERE TASK_DATE = '%1'), SUM(INVENTORY_CNT) FILTER (WHERE TASK_DATE = '%1'),"
                    " SUM(NOSHOW_CNT), SUM(CANCEL_CNT), SUM(COMP_CNT), SUM(HOUSEUSE_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT)"
                    " FROM DE020MS WHERE TASK_DATE BETWEEN %2 AND '%1'")
                    .arg(m_date, mf))
                .first()
                .split(u'|');
        QStringList statLine{QStringLiteral("TOTAL")};
        for (const QString &v : stat)
            statLine << figure(v);
        expectIn(text, line(statLine));
        // the consolidated segment grid: rooms on the book of every day of the month and its
        // total; the nights before the business date as the day close counted them, the
        // nights from it on from the book (the reservations' rooms still to arrive and the
        // stays in house). (This case read every day from the close's sales before, so the
        // days to come printed blank.)
        const QString rooms =
            QStringLiteral(" JOIN JA010MS J ON J.UPJANG_CODE = %1.UPJANG_CODE AND J.UPJANG_TYPE = '10'");
        const QString bookOf =
            QStringLiteral(
                "CASE WHEN X.D < '%1' THEN (SELECT NVL(SUM(S.ROOMS), 0) FROM DE030MS S%2 WHERE S.TASK_DATE = X.D)"
                " ELSE (SELECT NVL(SUM(GREATEST(C.ROOM_CNT - C.CHECKIN_ROOM_CNT, 0)), 0) FROM CA010MS C%3"
                " WHERE C.STATUS_CODE IN ('R', 'U') AND C.CHECKIN_DATE <= X.D AND C.CHECKOUT_DATE > X.D)"
                " + (SELECT COUNT(*) FROM DA010MS A%4 WHERE A.OUT_YN = 'N' AND A.MANAGE_NO > 0"
                " AND A.CHECKIN_DATE <= X.D AND A.CHECKOUT_DATE > X.D) END")
                .arg(GetTaskDate(), rooms.arg(QStringLiteral("S")), rooms.arg(QStringLiteral("C")),
                     rooms.arg(QStringLiteral("A")));
        // a day's arrivals: the stays that have arrived, and from the business date on the
        // reservations' rooms still to arrive (a night before it is the day close's: a
        // reservation that never came is no arrival there)
        const QString arrivalsOf =
            QStringLiteral(
                "(SELECT NVL(SUM(GREATEST(C.ROOM_CNT - C.CHECKIN_ROOM_CNT, 0)), 0) FROM CA010MS C%1"
                " WHERE C.STATUS_CODE IN ('R', 'U') AND C.CHECKIN_DATE = X.D AND X.D >= '%3')"
                " + (SELECT COUNT(*) FROM DA010MS A%2 WHERE A.CHECKIN_DATE = X.D AND NVL(A.OUT_YN, 'N') <> 'C'"
                " AND A.MANAGE_NO > 0)")
                .arg(rooms.arg(QStringLiteral("C")), rooms.arg(QStringLiteral("A")), GetTaskDate());
        const auto monthOf = [](const QString &date8, const QString &what) {
            return TestDb::rows(
                QStringLiteral(
                    "SELECT %2 FROM (SELECT TO_CHAR(G.D, 'YYYYMMDD') AS D FROM generate_series(DATE_TRUNC('month',"
                    " TO_DATE('%1', 'YYYYMMDD')), DATE_TRUNC('month', TO_DATE('%1', 'YYYYMMDD')) + INTERVAL '1 month - 1 day',"
                    " INTERVAL '1 day') G (D)) X ORDER BY X.D")
                    .arg(date8, what));
        };
        // the grid prints its figures as they stand (no grouping), zeros blank
        const auto gridLine = [](const QString &name, const QStringList &days) {
            QStringList grid{name};
            qint64 ttl = 0;
            for (const QString &d : days) {
                grid << (d.toLongLong() ? d : QString());
                ttl += d.toLongLong();
            }
            grid << (ttl ? QString::number(ttl) : QString());
            return std::make_pair(grid, ttl);
        };
        const auto [thisMonth, ttl] =
            gridLine(QStringLiteral("TOTAL RMS ON THE BOOK"), monthOf(m_date, bookOf));
        QVERIFY(ttl > 0);
        expectIn(text, line(thisMonth));
        // the next month (DEP412): every night from the book, and its arrivals
        const QString next = AddOneMonth(m_date);
        const auto [nextMonth, nextTtl] =
            gridLine(QStringLiteral("TOTAL RMS ON THE BOOK"), monthOf(next, bookOf));
        QVERIFY(nextTtl > 0);
        expectIn(text, line(nextMonth));
        const auto [nextArrivals, arrivalsTtl] =
            gridLine(QStringLiteral("EXPECTED ARRIVEL"), monthOf(next, arrivalsOf));
        QVERIFY(arrivalsTtl > 0);
        expectIn(text, line(nextArrivals));
        // its brief block: the detail's rooms, rate and occupancy lines, the rooms night by night
        TDailyRoomsReport consolidated(QStringLiteral("DEP412"), m_date, QStringLiteral("1001"));
        consolidated.Open();
        const TClientDataSet *brief = consolidated.Section(QStringLiteral("SEGMENT"));
        QStringList briefTotal;
        for (int r = 0; r < brief->recordCount(); ++r)
            if (brief->value(r, brief->fieldIndex(u"SEG")) == QLatin1String("ZZ"))
                briefTotal << brief->value(r, brief->fieldIndex(u"LINE_NAME"));
        QCOMPARE(briefTotal, (QStringList{"RMS ON THE BOOK", "EXP AVG RATE", "OCCUPANCY %"}));
        const int briefRooms =
            recordOf(brief, {{QStringLiteral("SEG"), QStringLiteral("ZZ")},
                             {QStringLiteral("LINE_NAME"), QStringLiteral("RMS ON THE BOOK")}});
        const QStringList nextBook = monthOf(next, bookOf);
        for (int d = 0; d < nextBook.size(); ++d)
            QCOMPARE(num(brief, briefRooms, QStringLiteral("D_%1").arg(d + 1, 2, 10, QLatin1Char('0'))),
                     nextBook[d].toDouble());
        // V.I.P arrivals of the day: 아펜호텔 prints four lines
        const QStringList vips = TestDb::rows(
            QStringLiteral(
                "SELECT DISTINCT NVL(EVENT_NO, '') || GUEST_NAME FROM DA010MS WHERE UPJANG_CODE = '1001'"
                " AND CHECKIN_DATE = '%1' AND VIP_YN = 'Y' AND OUT_YN <> 'C' AND MANAGE_NO > 0")
                .arg(m_date));
        expectIn(text, PdfText::words(QStringLiteral("APPEN HOTEL V.I.P ARRIVAL")));
        for (int i = 0; i < qMin(4, int(vips.size())); ++i)
            expectIn(text, vips[i]);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           QStringLiteral("-l"), QStringLiteral("3"), s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("DEP410"))});
    }

    // The market-segment grids of a date's batch, read together (the sales date's month and
    // the next, over every room outlet and of each), print what each form reads on its own:
    // every form of the batch opened both ways holds the same lines, cell for cell.
    void batchGridsAreEachFormsOwn()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = shifted(GetTaskDate(), -4);
        const QStringList outlets = RoomOutlets();
        QVERIFY(outlets.size() > 1);
        TSegmentGrids batch(m_date, outlets);
        QList<std::pair<QString, QString>> forms{{QStringLiteral("DEP410"), QString()},
                                                 {QStringLiteral("DEP412"), QString()}};
        for (const QString &o : outlets)
            forms << std::make_pair(QStringLiteral("DEP411"), o)
                  << std::make_pair(QStringLiteral("DEP413"), o);
        int figures = 0;
        for (const auto &[id, place] : forms) {
            TDailyRoomsReport alone(id, m_date, place), together(id, m_date, place);
            alone.Open();
            together.Open(&batch);
            const QStringList lines = linesOf(alone.cdsQuery);
            QCOMPARE(linesOf(together.cdsQuery), lines);
            const TClientDataSet *grid = alone.Section(QStringLiteral("SEGMENT1"));
            if (!grid)
                grid = alone.Section(QStringLiteral("SEGMENT"));
            QVERIFY2(grid && grid->recordCount() > 0, qPrintable(id + u' ' + place));
            for (int r = 0; r < grid->recordCount(); ++r)
                figures +=
                    num(grid, r, QStringLiteral("D_TTL")) > 0 || num(grid, r, QStringLiteral("NEXT_1")) > 0;
        }
        QVERIFY(figures > 0);
    }

    // One date's batch agrees with itself: the business date's night of 아펜호텔, closed by
    // the day close after its room charges were posted; most of its stays carry no market
    // segment. Every TOTAL line (forecasting, the four sales summaries, the daily rooms
    // report's rooms division and the place's segment grid) holds the night's rooms and
    // room revenue as counted from the stays and their charges.
    void batchAgreesWithItself()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = GetTaskDate();
        postRoomCharges(QStringLiteral("1001"), 0);
        closeBusinessDay(QStringLiteral("1001"));
        const QString night =
            QStringLiteral(
                " FROM DA010MS A WHERE A.UPJANG_CODE = '1001' AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('N', 'Y')"
                " AND A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE > '%1'")
                .arg(m_date);
        const double rooms = one(QStringLiteral("SELECT COUNT(*)") + night).toDouble();
        const double revenue =
            one(QStringLiteral(
                    "SELECT NVL(SUM(C.NET_AMT + C.SVC_AMT), 0) FROM DC020MS C WHERE C.TASK_DATE = '%1' AND C.MENU_CODE = 'D1001'"
                    " AND C.ITEM_STAT NOT IN ('D', 'XS') AND (C.RSV_NO, C.MANAGE_NO) IN (SELECT A.RSV_NO, A.MANAGE_NO")
                    .arg(m_date) +
                night + u')')
                .toDouble();
        QVERIFY(one(QStringLiteral("SELECT COUNT(*)") + night +
                    QStringLiteral(" AND NVL(TRIM(A.MARKET_SEGMENT), '') = ''"))
                    .toInt() > 0);
        QVERIFY(one(QStringLiteral("SELECT COUNT(*)") + night + QStringLiteral(" AND A.GUEST_TYPE = '910'"))
                    .toInt() == 0);
        QVERIFY(rooms > 0 && revenue > 0);

        TClosingReport forecast(ForecastingDef(QStringLiteral("DEP010"), QStringLiteral("%"), {}));
        forecast.Open(m_date, QStringLiteral("1001"));
        QCOMPARE(num(&forecast.cdsTotal, 0, QStringLiteral("STAY_CNT")), rooms);
        for (const QString &id : {QStringLiteral("DEP110"), QStringLiteral("DEP143"),
                                  QStringLiteral("DEP144"), QStringLiteral("DEP145")}) {
            TClosingReport r(SalesSummaryDef(id));
            r.Open(m_date, QStringLiteral("1001"));
            QCOMPARE(num(&r.cdsTotal, 0, QStringLiteral("T_RMS")), rooms);
            QCOMPARE(num(&r.cdsTotal, 0, QStringLiteral("T_REV")), revenue);
            // the lines add up to the total
            double lines = 0;
            for (int i = 0; i < r.cdsQuery.recordCount(); ++i)
                lines += num(&r.cdsQuery, i, QStringLiteral("T_RMS"));
            QVERIFY2(lines == rooms, qPrintable(id));
            if (id == QLatin1String("DEP110"))
                QVERIFY(!r.cdsQuery.value(0, r.cdsQuery.fieldIndex(u"DIVISION")).startsWith(u' '));
        }
        TDailyRoomsReport division(QStringLiteral("DEP410"), m_date);
        division.Open();
        // the room outlets whose day close of the date is not done are named on the page
        const QStringList open = TestDb::rows(
            QStringLiteral(
                "SELECT UPJANG_NAME FROM JA010MS J WHERE UPJANG_TYPE = '10' AND NOT EXISTS (SELECT 1 FROM DE010MS E"
                " WHERE E.UPJANG_CODE = J.UPJANG_CODE AND E.TASK_DATE = '%1' AND E.NA_2_SW = 'Y') ORDER BY UPJANG_CODE")
                .arg(m_date));
        QCOMPARE(open.size(), 3);
        QCOMPARE(division.hlbNotClosed->caption(),
                 QStringLiteral("* 일마감 미완료 영업장 : ") + open.join(QStringLiteral(", ")));
        const TClientDataSet *detail = division.Section(QStringLiteral("DETAIL"));
        // 아펜호텔 first: its TOTAL division's ROOM SOLD line, then its REVENUE line
        const int soldTotal = recordOf(detail, {{QStringLiteral("DIVISION_NAME"), QStringLiteral("TOTAL")}});
        QVERIFY(soldTotal >= 0);
        QCOMPARE(num(detail, soldTotal, QStringLiteral("TDY")), rooms);
        QCOMPARE(num(detail, soldTotal + 1, QStringLiteral("TDY")), double(qRound64(revenue / 1000)));
        TDailyRoomsReport segments(QStringLiteral("DEP411"), m_date, QStringLiteral("1001"));
        segments.Open();
        const TClientDataSet *grid = segments.Section(QStringLiteral("SEGMENT1"));
        const QString day = QStringLiteral("D_") + m_date.right(2);
        QCOMPARE(num(grid,
                     recordOf(grid, {{QStringLiteral("SEG"), QStringLiteral("ZZ")},
                                     {QStringLiteral("ROWNO"), QStringLiteral("1")}}),
                     day),
                 rooms);
        QCOMPARE(num(grid,
                     recordOf(grid, {{QStringLiteral("SEG"), QStringLiteral("ZZ")},
                                     {QStringLiteral("ROWNO"), QStringLiteral("2")}}),
                     day),
                 double(qRound64(revenue / 1000)));
        // the stays without a segment on a line of their own
        QVERIFY(recordOf(grid, {{QStringLiteral("SEG_NAME"), QStringLiteral("미지정")}}) >= 0);

        auto s = openScreen();
        for (QCheckBox *c : s->findChildren<QCheckBox *>())
            c->setChecked(c == s->ckbDEP144 || c == s->ckbDEP410);
        const QString text = printAll(*s);
        expectIn(text, PdfText::words(QStringLiteral("미지정")));
        expectIn(text, PdfText::words(division.hlbNotClosed->caption()));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           QStringLiteral("-l"), QStringLiteral("3"), s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("batch-1001"))});
    }

    // The market-segment grid of a place, cell by cell, against the nights counted one by one
    // from the books: the nights the day close counted from its sales, the nights from the
    // business date on from the reservations still to arrive (their rooms at each night's
    // daily rate net of its meal part, service and tax) and the stays in house (their
    // nightly rates), arrivals and departures, the occupancy over the house's rooms. The
    // reservations: a rate changing in the middle of the stay with a rate left past its
    // departure, one arriving in the window and leaving beyond it, one arriving beyond the
    // date's window (in the next month's), one beyond every window, a cancelled one and one
    // partly registered, without a segment and a night without a rate. Each grid read alone
    // and in the date's batch.
    void segmentGridCountsEachNight_data()
    {
        QTest::addColumn<bool>("nextMonth");
        QTest::addColumn<bool>("batch");
        QTest::newRow("the date's month") << false << false;
        QTest::newRow("the date's month, in the batch") << false << true;
        QTest::newRow("the next month") << true << false;
        QTest::newRow("the next month, in the batch") << true << true;
    }

    void segmentGridCountsEachNight()
    {
        QFETCH(bool, nextMonth);
        QFETCH(bool, batch);
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = GetTaskDate();
        const QString month = m_date.left(6) + QStringLiteral("01");
        const QString second = AddOneMonth(month), third = AddOneMonth(second), fourth = AddOneMonth(third),
                      fifth = AddOneMonth(fourth);
        const auto day = [](const QString &month8, int d) { return shifted(month8, d - 1); };
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, STATUS_CODE,"
                " CANCEL_YN, ROOM_CNT, CHECKIN_ROOM_CNT, MARKET_SEGMENT) VALUES"
                " ('9900780001', '1001', '요금변경', $1, $2, 'R', 'N', 2, 0, '01'),"
                " ('9900780002', '1001', '창밖으로', $3, $4, 'U', 'N', 1, 0, '02'),"
                " ('9900780003', '1001', '다음창', $5, $6, 'R', 'N', 2, 0, '02'),"
                " ('9900780004', '1001', '창너머', $7, $8, 'R', 'N', 4, 0, '01'),"
                " ('9900780005', '1001', '취소', $1, $2, 'C', 'Y', 3, 0, '01'),"
                " ('9900780006', '1001', '일부입실', $9, $10, 'R', 'N', 3, 1, NULL)"),
            {shifted(m_date, 2), shifted(m_date, 6), shifted(fourth, -2), day(fourth, 3), day(fourth, 10),
             day(fourth, 12), day(fifth, 5), day(fifth, 7), shifted(m_date, -1), shifted(m_date, 2)});
        // 9900780001: two nights with a meal part (S2/402), two without, and a rate of a
        // night it no longer stays; 9900780002 changes its rate on the first of the month;
        // 9900780006 has no rate for its last night
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, UNIT_AMT)"
                " SELECT R, TO_CHAR(TO_DATE(F, 'YYYYMMDD') + G.N, 'YYYYMMDD'), S, T, A"
                " FROM (VALUES ('9900780001', $1, 0, 1, 'S2', '402', 200000),"
                " ('9900780001', $1, 2, 3, 'S1', '201', 260000), ('9900780001', $1, 4, 4, 'S1', '201', 300000),"
                " ('9900780002', $2, 0, 1, 'S1', '201', 150000), ('9900780002', $2, 2, 3, 'S1', '201', 170000),"
                " ('9900780003', $3, 0, 1, 'S2', '402', 210000), ('9900780004', $4, 0, 1, 'S1', '201', 190000),"
                " ('9900780005', $1, 0, 3, 'S1', '201', 250000), ('9900780006', $5, 0, 1, 'S2', '402', 180000))"
                " V (R, F, A1, A2, S, T, A), generate_series(V.A1, V.A2) G (N)"),
            {shifted(m_date, 2), shifted(fourth, -2), day(fourth, 10), day(fifth, 5), shifted(m_date, -1)});

        // a guest in house from the date to the third of the next month, a rate each night:
        // the grids take its nights of either month
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
                " CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, MARKET_SEGMENT, NATION_CODE) VALUES"
                " ('1001', '9900780007', 1, '60209', '월넘김', 'DX', $1, $2, 'N', '402', 2, '1', '02', 'KR')"),
            {m_date, day(second, 3)});
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT)"
                " SELECT '1001', '9900780007', 1, TO_CHAR(G.D, 'YYYYMMDD'), 200000,"
                " 150000 + 1000 * EXTRACT(DAY FROM G.D) FROM generate_series(TO_DATE($1, 'YYYYMMDD'),"
                " TO_DATE($2, 'YYYYMMDD') - 1, INTERVAL '1 day') G (D)"),
            {m_date, day(second, 3)});

        TDailyRoomsReport report(nextMonth ? QStringLiteral("DEP413") : QStringLiteral("DEP411"), m_date,
                                 QStringLiteral("1001"));
        TSegmentGrids grids(m_date, RoomOutlets());
        report.Open(batch ? &grids : nullptr);
        const TClientDataSet *grid = report.Section(QStringLiteral("SEGMENT1"));
        QVERIFY(grid && grid->recordCount() > 0);

        // every night of the grid's window (its month and the two after it) counted one by
        // one: by segment (' ' none) and night, rooms, revenue, arrivals and departures
        const QString first = nextMonth ? second : month;
        const QStringList nights = TestDb::rows(
            QStringLiteral(
                "WITH D AS (SELECT TO_CHAR(G.D, 'YYYYMMDD') AS D FROM generate_series(TO_DATE('%2', 'YYYYMMDD'),"
                " TO_DATE('%2', 'YYYYMMDD') + INTERVAL '3 month - 1 day', INTERVAL '1 day') G (D)),"
                " B AS (SELECT D.D, D.D >= Z.TASK_DATE AND NOT EXISTS (SELECT 1 FROM DE010MS E WHERE E.UPJANG_CODE = '%1'"
                " AND E.TASK_DATE = D.D AND E.NA_2_SW = 'Y') AS BOOK FROM D, DZ010MS Z WHERE Z.UPJANG_CODE = '%1'),"
                " C AS (SELECT C.*, C.ROOM_CNT - C.CHECKIN_ROOM_CNT AS ROOMS FROM CA010MS C WHERE C.UPJANG_CODE = '%1'"
                " AND C.STATUS_CODE IN ('R', 'U') AND C.ROOM_CNT > C.CHECKIN_ROOM_CNT),"
                " F AS (SELECT S.TASK_DATE AS D, S.MARKET_SEGMENT AS SEG, S.ROOMS AS RMS, S.NET_AMT AS REV, 0 AS ARR, 0 AS DEP"
                " FROM DE030MS S JOIN B ON B.D = S.TASK_DATE AND NOT B.BOOK WHERE S.UPJANG_CODE = '%1'"
                " UNION ALL SELECT B.D, C.MARKET_SEGMENT, C.ROOMS, C.ROOMS * ROUND((NVL((SELECT T.UNIT_AMT FROM CA011DT T"
                " WHERE T.RSV_NO = C.RSV_NO AND T.USE_DATE = B.D), 0) - NVL((SELECT M.FNB_AMT FROM CA011DT T JOIN DZ080MS M"
                " ON M.UPJANG_CODE = C.UPJANG_CODE AND M.SEASON_CODE = T.MENU_ITEM1 AND M.GUEST_TYPE = T.MENU_ITEM2"
                " WHERE T.RSV_NO = C.RSV_NO AND T.USE_DATE = B.D), 0)) / 1.21),"
                " CASE WHEN C.CHECKIN_DATE = B.D THEN C.ROOMS ELSE 0 END, 0"
                " FROM B JOIN C ON C.CHECKIN_DATE <= B.D AND C.CHECKOUT_DATE > B.D WHERE B.BOOK"
                " UNION ALL SELECT B.D, C.MARKET_SEGMENT, 0, 0, 0, C.ROOMS FROM B JOIN C ON C.CHECKOUT_DATE = B.D WHERE B.BOOK"
                " UNION ALL SELECT B.D, A.MARKET_SEGMENT, 1, ROUND((NVL(T.UNIT_AMT, 0) - NVL(T.FNB_AMT, 0)) / 1.21), 0, 0"
                " FROM B JOIN DA010MS A ON A.CHECKIN_DATE <= B.D AND A.CHECKOUT_DATE > B.D LEFT JOIN DA030MS T"
                " ON T.UPJANG_CODE = A.UPJANG_CODE AND T.RSV_NO = A.RSV_NO AND T.MANAGE_NO = A.MANAGE_NO AND T.USE_DATE = B.D"
                " WHERE B.BOOK AND A.UPJANG_CODE = '%1' AND A.OUT_YN = 'N' AND A.MANAGE_NO > 0"
                " UNION ALL SELECT B.D, A.MARKET_SEGMENT, 0, 0, CASE WHEN A.CHECKIN_DATE = B.D THEN 1 ELSE 0 END,"
                " CASE WHEN A.CHECKOUT_DATE = B.D THEN 1 ELSE 0 END FROM B JOIN DA010MS A"
                " ON B.D IN (A.CHECKIN_DATE, A.CHECKOUT_DATE) WHERE A.UPJANG_CODE = '%1' AND NVL(A.OUT_YN, 'N') <> 'C'"
                " AND A.MANAGE_NO > 0)"
                " SELECT NVL(NULLIF(TRIM(F.SEG), ''), ' '), F.D, SUM(F.RMS), SUM(F.REV), SUM(F.ARR), SUM(F.DEP) FROM F"
                " GROUP BY 1, 2")
                .arg(QStringLiteral("1001"), first));
        // the house's rooms of each night: the day close's, else the rooms of the buildings
        const QStringList house = TestDb::rows(
            QStringLiteral(
                "SELECT TO_CHAR(G.D, 'YYYYMMDD'), COALESCE((SELECT SUM(C.ROOM_CNT) FROM DE020MS C WHERE C.UPJANG_CODE = '%1'"
                " AND C.TASK_DATE = TO_CHAR(G.D, 'YYYYMMDD')), (SELECT COUNT(*) FROM DZ020MS Z JOIN DZ021MS B"
                " ON B.UPJANG_CODE = Z.UPJANG_CODE AND B.DONG_GUBUN = SUBSTR(Z.ROOM_NO, 1, 2) AND B.EXIST_ROOM = 'Y'"
                " WHERE Z.UPJANG_CODE = '%1')) FROM generate_series(TO_DATE('%2', 'YYYYMMDD'),"
                " TO_DATE('%2', 'YYYYMMDD') + INTERVAL '3 month - 1 day', INTERVAL '1 day') G (D)")
                .arg(QStringLiteral("1001"), first));

        // the period a night adds up to: its day of the grid's month (and the month's TTL),
        // or the next month or the one after
        const auto periods = [&](const QString &night) {
            if (night.left(6) == first.left(6))
                return QStringList{QStringLiteral("D_") + night.right(2), QStringLiteral("D_TTL")};
            return QStringList{night.left(6) == AddOneMonth(first).left(6) ? QStringLiteral("NEXT_1")
                                                                           : QStringLiteral("NEXT_2")};
        };
        struct Sum
        {
            qint64 rms = 0, rev = 0, arr = 0, dep = 0;
        };
        QHash<QString, QHash<QString, Sum>> sums; // segment ("ZZ" all) -> period -> figures
        QHash<QString, qint64> rooms;             // period -> the house's rooms
        QSet<QString> counted;                    // the segments with a figure
        for (const QString &r : nights) {
            const QStringList c = r.split(u'|');
            for (const QString &p : periods(c[1]))
                for (const QString &s : {c[0], QStringLiteral("ZZ")}) {
                    Sum &x = sums[s][p];
                    x.rms += c[2].toLongLong(), x.rev += c[3].toLongLong(), x.arr += c[4].toLongLong(),
                        x.dep += c[5].toLongLong();
                }
            if (c[2].toLongLong() || c[3].toLongLong() || c[4].toLongLong() || c[5].toLongLong())
                counted << c[0];
        }
        for (const QString &r : house) {
            const QStringList c = r.split(u'|');
            for (const QString &p : periods(c[0]))
                rooms[p] += c[1].toLongLong();
        }
        // the server's ROUND: halves away from nought
        const auto divided = [](qint64 a, qint64 b) {
            const qint64 q = (2 * qAbs(a) + b) / (2 * b);
            return a < 0 ? -q : q;
        };
        const auto expected = [&](const QString &seg, int rowNo, const QString &p) -> double {
            const Sum x = sums.value(seg).value(p);
            switch (rowNo) {
            case 1:
                return double(x.rms);
            case 2:
                return double(divided(x.rev, 1000));
            case 3:
                return x.rms > 0 ? double(divided(divided(x.rev, x.rms), 1000)) : 0;
            case 4:
                return rooms.value(p) > 0 ? divided(x.rms * 1000, rooms.value(p)) / 10.0 : 0;
            case 5:
                return double(x.arr);
            default:
                return double(x.dep);
            }
        };
        QStringList columns{QStringLiteral("D_TTL"), QStringLiteral("NEXT_1"), QStringLiteral("NEXT_2")};
        const int days = QDate::fromString(first, QStringLiteral("yyyyMMdd")).daysInMonth();
        for (int d = 1; d <= days; ++d)
            columns << QStringLiteral("D_%1").arg(d, 2, 10, QLatin1Char('0'));
        QStringList shown, wanted;
        QSet<QString> lines;
        for (int r = 0; r < grid->recordCount(); ++r) {
            const QString seg = grid->value(r, grid->fieldIndex(u"SEG"));
            const int rowNo = grid->value(r, grid->fieldIndex(u"ROWNO")).toInt();
            lines << seg;
            QStringList a{seg, QString::number(rowNo)}, e = a;
            for (const QString &col : columns) {
                a << col + u'=' + QString::number(grid->value(r, grid->fieldIndex(col)).toDouble());
                e << col + u'=' + QString::number(expected(seg, rowNo, col));
            }
            shown << a.join(u' ');
            wanted << e.join(u' ');
        }
        QCOMPARE(shown, wanted);
        // a line for every segment with a figure, six each, the TOTAL last
        QVERIFY2(lines.contains(counted), qPrintable(QStringList(counted.values()).join(u',')));
        QCOMPARE(grid->recordCount(), 6 * int(lines.size()));
        QCOMPARE(grid->value(grid->recordCount() - 1, grid->fieldIndex(u"SEG")), QStringLiteral("ZZ"));
        // the fixture's stays show: the date's month holds the rate change and the stay
        // without a segment; each window's last month the stay across its edge
        QVERIFY(nextMonth ||
                (counted.contains(QStringLiteral(" ")) && counted.contains(QStringLiteral("01"))));
        QVERIFY(expected(QStringLiteral("02"), 1, QStringLiteral("NEXT_2")) > 0);
    }

    // A night whose room charges carry a service charge: the sales summaries' lines carry
    // net and service, the TOTAL of DEP110 (the day's and the month's) and of DEP144 and
    // DEP145 net alone, and each of these pages says so under its TOTAL.
    void serviceChargeTotalsSayNet()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = GetTaskDate();
        postRoomCharges(QStringLiteral("1001"), 10);
        closeBusinessDay(QStringLiteral("1001"));
        const QString night =
            QStringLiteral(" FROM DC020MS C WHERE C.UPJANG_CODE = '1001' AND C.TASK_DATE = '%1'"
                           " AND C.MENU_CODE = 'D1001' AND C.ITEM_STAT NOT IN ('D', 'XS')")
                .arg(m_date);
        const double net = one(QStringLiteral("SELECT SUM(C.NET_AMT)") + night).toDouble();
        const double svc = one(QStringLiteral("SELECT SUM(C.SVC_AMT)") + night).toDouble();
        QVERIFY(net > 0 && svc > 0);
        const QString dayAndMonth =
            QStringLiteral("* TOTAL Revenue of TODAY and MONTH TO DATE : NET only, without SVC"
                           " (lines : NET + SVC)");
        const QString whole = QStringLiteral("* TOTAL Revenue : NET only, without SVC (lines : NET + SVC)");
        for (const auto &[id, note] :
             QList<std::pair<QString, QString>>{{QStringLiteral("DEP110"), dayAndMonth},
                                                {QStringLiteral("DEP144"), whole},
                                                {QStringLiteral("DEP145"), whole}}) {
            TClosingReport r(SalesSummaryDef(id));
            r.Open(m_date, QStringLiteral("1001"));
            double lines = 0;
            for (int i = 0; i < r.cdsQuery.recordCount(); ++i)
                lines += num(&r.cdsQuery, i, QStringLiteral("T_REV"));
            QCOMPARE(lines, net + svc);
            QCOMPARE(num(&r.cdsTotal, 0, QStringLiteral("T_REV")), net);
            QVERIFY2(r.Def().notes.contains(note), qPrintable(id));
        }
        // the notes on the printed pages
        auto s = openScreen();
        for (QCheckBox *c : s->findChildren<QCheckBox *>())
            c->setChecked(c == s->ckbDEP110 || c == s->ckbDEP144 || c == s->ckbDEP145);
        const QString text = printAll(*s);
        QCOMPARE(text.count(PdfText::words(dayAndMonth)), 1);
        QCOMPARE(text.count(PdfText::words(whole)), 2);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("service-1001"))});
    }

    // 가족호텔's business date closed with a service charge on the room charges and
    // reservations without an exclusive code among the day's and tomorrow's (two of a room
    // type the house has no room of): the income
    // detail's grand total and its TOTAL line agree (net and service), and the forecasting
    // composite's full-room and other parts add up to its TOTAL part for no-shows,
    // cancellations and tomorrow's arrivals, as counted from the reservations.
    void familyBatchPartsAddUp()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        m_date = GetTaskDate();
        const QString tomorrow = shifted(m_date, 1), after = shifted(m_date, 3);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, STATUS_CODE,"
                " CANCEL_YN, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, CHECKIN_ROOM_CNT) VALUES"
                " ('9900520001', '1002', '미도착', $1, $2, 'R', 'N', 'H', NULL, 2, 0),"
                " ('9900520002', '1002', '취소', $1, $2, 'C', 'Y', 'S', NULL, 1, 0),"
                " ('9900520003', '1002', '내일', $2, $3, 'R', 'N', 'P', NULL, 3, 0),"
                " ('9900520004', '1002', '회원', $2, $3, 'R', 'N', 'P', '02', 1, 0),"
                // a room type the house has no room of: an ordinary reservation
                " ('9900520005', '1002', '없는유형', $1, $2, 'R', 'N', 'DX', NULL, 2, 0),"
                " ('9900520006', '1002', '없는유형', $2, $3, 'R', 'N', 'DX', ' ', 1, 0)"),
            {m_date, tomorrow, after});
        postRoomCharges(QStringLiteral("1002"), 10);
        closeBusinessDay(QStringLiteral("1002"));
        const auto book = [&](const QString &what, const QString &where) {
            return one(QStringLiteral("SELECT NVL(SUM(%1), 0) FROM CA010MS WHERE UPJANG_CODE = '1002' AND %2")
                           .arg(what, where))
                .toDouble();
        };
        const double noShows =
            book(QStringLiteral("ROOM_CNT - CHECKIN_ROOM_CNT"),
                 QStringLiteral("CHECKIN_DATE = '%1' AND STATUS_CODE IN ('R', 'U')").arg(m_date));
        const double cancels = book(
            QStringLiteral("ROOM_CNT"),
            QStringLiteral("CHECKIN_DATE = '%1' AND (STATUS_CODE = 'C' OR CANCEL_YN = 'Y')").arg(m_date));
        const double arrivals =
            book(QStringLiteral("ROOM_CNT - CHECKIN_ROOM_CNT"),
                 QStringLiteral("CHECKIN_DATE = '%1' AND STATUS_CODE IN ('R', 'U')").arg(tomorrow));
        QVERIFY(noShows >= 4 && cancels >= 1 && arrivals >= 5);
        QList<double> parts;
        for (const auto &[id, code] :
             QList<std::pair<QString, QString>>{{QStringLiteral("DEP021"), QStringLiteral("02%")},
                                                {QStringLiteral("DEP022"), QStringLiteral("01%")},
                                                {QStringLiteral("DEP023"), QStringLiteral("%")}}) {
            TClosingReport r(ForecastingDef(id, code, {}));
            r.Open(m_date, QStringLiteral("1002"));
            for (const QString &f :
                 {QStringLiteral("NOSHOW_CNT"), QStringLiteral("CANCEL_CNT"), QStringLiteral("EXPECTED_CI")})
                parts << num(&r.cdsTotal, 0, f);
        }
        QCOMPARE(parts.mid(6), (QList<double>{noShows, cancels, arrivals}));
        QCOMPARE(parts.mid(0, 3).at(0) + parts.mid(3, 3).at(0), noShows);
        QCOMPARE(parts.at(1) + parts.at(4), cancels);
        QCOMPARE(parts.at(2) + parts.at(5), arrivals);

        // the income detail: its grand total line and its TOTAL line, net and service
        const double revenue =
            one(QStringLiteral(
                    "SELECT SUM(NET_AMT + SVC_AMT) FROM DC020MS WHERE UPJANG_CODE = '1002' AND TASK_DATE = '%1'"
                    " AND MENU_CODE = 'D1001' AND ITEM_STAT NOT IN ('D', 'XS')")
                    .arg(m_date))
                .toDouble();
        const double monthRevenue =
            one(QStringLiteral(
                    "SELECT SUM(NET_AMT + SVC_AMT) FROM DC020MS WHERE UPJANG_CODE = '1002' AND TASK_DATE BETWEEN '%1' AND '%2'"
                    " AND MENU_CODE = 'D1001' AND ITEM_STAT NOT IN ('D', 'XS') AND (RSV_NO, MANAGE_NO) IN"
                    " (SELECT RSV_NO, MANAGE_NO FROM DA010MS WHERE UPJANG_CODE = '1002' AND MANAGE_NO > 0)")
                    .arg(m_date.left(6) + QStringLiteral("01"), m_date))
                .toDouble();
        QVERIFY(one(QStringLiteral(
                        "SELECT SUM(SVC_AMT) FROM DC020MS WHERE UPJANG_CODE = '1002' AND TASK_DATE = '%1'"
                        " AND MENU_CODE = 'D1001'")
                        .arg(m_date))
                    .toDouble() > 0);
        TClosingReport detail(IncomeDetailDef());
        detail.Open(m_date, QStringLiteral("1002"));
        const int grand = recordOf(&detail.cdsQuery, {{QStringLiteral("NAME1"), QStringLiteral("합계")}});
        QVERIFY(grand >= 0);
        QCOMPARE(num(&detail.cdsQuery, grand, QStringLiteral("T_REV")), revenue);
        QCOMPARE(num(&detail.cdsTotal, 0, QStringLiteral("T_REV")), revenue);
        QCOMPARE(num(&detail.cdsTotal, 0, QStringLiteral("M_REV")),
                 num(&detail.cdsQuery, grand, QStringLiteral("M_REV")));
        QVERIFY(monthRevenue >= revenue);
    }

    // Reservations without an exclusive code of a room type whose rooms are of both codes
    // (가족호텔's R: one members' room among ordinary ones) are ordinary ones: tomorrow's
    // arrivals of the full-room part are the marked ones only and its occupancy stays
    // within the type's full room; the ordinary part carries the unmarked ones.
    void unmarkedReservationsAreOrdinary()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        m_date = GetTaskDate();
        const QString tomorrow = shifted(m_date, 1), after = shifted(m_date, 3);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, STATUS_CODE,"
                " CANCEL_YN, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, CHECKIN_ROOM_CNT) VALUES"
                " ('9900530001', '1002', '일반일', $1, $2, 'R', 'N', 'R', NULL, 1, 0),"
                " ('9900530002', '1002', '일반이', $1, $2, 'R', 'N', 'R', ' ', 1, 0),"
                " ('9900530003', '1002', '일반삼', $1, $2, 'R', 'N', 'R', NULL, 1, 0),"
                " ('9900530004', '1002', '회원', $1, $2, 'R', 'N', 'R', '02', 1, 0)"),
            {tomorrow, after});
        QCOMPARE(
            one(QStringLiteral("SELECT COUNT(DISTINCT EXCLUSIVE_CODE) FROM DZ020MS WHERE UPJANG_CODE = '1002'"
                               " AND ROOM_TYPE = 'R'")),
            QStringLiteral("2"));
        closeBusinessDay(QStringLiteral("1002"));
        const auto arrivals = [&](const QString &codes) {
            return one(QStringLiteral(
                           "SELECT NVL(SUM(ROOM_CNT - CHECKIN_ROOM_CNT), 0) FROM CA010MS WHERE UPJANG_CODE = '1002'"
                           " AND ROOM_TYPE = 'R' AND CHECKIN_DATE = '%1' AND STATUS_CODE IN ('R', 'U')"
                           " AND NVL(NULLIF(TRIM(EXCLUSIVE_CODE), ''), '01') IN (%2)")
                           .arg(tomorrow, codes))
                .toDouble();
        };
        const double full = arrivals(QStringLiteral("'02'")), ordinary = arrivals(QStringLiteral("'01'"));
        QVERIFY(full >= 1 && ordinary >= 3);
        const double fullRooms = one(QStringLiteral("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1002'"
                                                    " AND ROOM_TYPE = 'R' AND EXCLUSIVE_CODE = '02'"))
                                     .toDouble();
        for (const auto &[id, code, wanted] : QList<std::tuple<QString, QString, double>>{
                 {QStringLiteral("DEP021"), QStringLiteral("02%"), full},
                 {QStringLiteral("DEP022"), QStringLiteral("01%"), ordinary}}) {
            TClosingReport r(ForecastingDef(id, code, {}));
            r.Open(m_date, QStringLiteral("1002"));
            const int row = recordOf(&r.cdsQuery, {{QStringLiteral("DIVISION"), QStringLiteral("R")}});
            QVERIFY2(row >= 0, qPrintable(id));
            QCOMPARE(num(&r.cdsQuery, row, QStringLiteral("EXPECTED_CI")), wanted);
            if (id == QLatin1String("DEP021"))
                QVERIFY2(num(&r.cdsQuery, row, QStringLiteral("EXPECTED_PCT")) <= 100.0 && fullRooms == 1,
                         qPrintable(QString::number(num(&r.cdsQuery, row, QStringLiteral("EXPECTED_PCT")))));
        }
    }

    // A night of stays without a room type: the forecasting parts print it as "미지정",
    // never a line without a name.
    void nightWithoutRoomTypeNamed()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        m_date = shifted(GetTaskDate(), -4);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT,"
                " STAY_CNT, EXPECTED_CI) VALUES ($1, '1002', ' ', '01', 0, 0, 2)"
                " ON CONFLICT (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE) DO UPDATE SET EXPECTED_CI = 2"),
            {m_date});
        for (const auto &[id, code] :
             QList<std::pair<QString, QString>>{{QStringLiteral("DEP022"), QStringLiteral("01%")},
                                                {QStringLiteral("DEP023"), QStringLiteral("%")}}) {
            TClosingReport r(ForecastingDef(id, code, {}));
            r.Open(m_date, QStringLiteral("1002"));
            QStringList names;
            for (int i = 0; i < r.cdsQuery.recordCount(); ++i)
                names << r.cdsQuery.value(i, r.cdsQuery.fieldIndex(u"DIVISION"));
            QVERIFY2(!names.contains(QStringLiteral(" ")) && !names.contains(QString()),
                     qPrintable(names.join(u',')));
            QCOMPARE(names.last(), QStringLiteral("미지정"));
            QCOMPARE(num(&r.cdsQuery, int(names.size()) - 1, QStringLiteral("EXPECTED_CI")), 2.0);
        }
    }

    // A night's stay without a guest type: the day close names its code "미지정" and the
    // detailed income report (DEP220) prints it so, as the sales summary by guest type
    // (DEP143) does (it printed "고객유형", the name of the code head's own row).
    void stayWithoutGuestTypeUnassigned()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        m_date = GetTaskDate();
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE)"
                " SELECT '1002', '9900790002', 1, R.ROOM_NO, '유형없음', R.ROOM_TYPE, $1, $2, 'N', NULL, 2, '3'"
                " FROM DZ020MS R WHERE R.UPJANG_CODE = '1002' AND NOT EXISTS (SELECT 1 FROM DA010MS A"
                " WHERE A.UPJANG_CODE = '1002' AND A.ROOM_NO = R.ROOM_NO AND A.OUT_YN = 'N')"
                " ORDER BY R.ROOM_NO LIMIT 1"),
            {m_date, shifted(m_date, 1)});
        postRoomCharges(QStringLiteral("1002"), 10);
        closeBusinessDay(QStringLiteral("1002"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT GUBUN_NAME FROM DE041MH WHERE UPJANG_CODE = '1002'"
                                             " AND GUBUN_LEVEL = '2' AND GUBUN_CODE = ' '")),
                 QStringList{QStringLiteral("미지정")});
        // a date closed before its code was named so keeps the old name; the report names it
        TestDb::write(QStringLiteral("UPDATE DE041MH SET GUBUN_NAME = '고객유형' WHERE UPJANG_CODE = '1002'"
                                     " AND GUBUN_LEVEL = '2' AND GUBUN_CODE = ' '"));
        const QString week = one(QStringLiteral("SELECT FN_DEI020_WEEK('1002', '%1')").arg(m_date)) == u"2"
                                 ? QStringLiteral("WEEKEND")
                                 : QStringLiteral("WEEKDAY");
        const QString rooms = one(QStringLiteral("SELECT SUM(ROOMS) FROM DE041MS WHERE UPJANG_CODE = '1002'"
                                                 " AND TASK_DATE = '%1' AND TRIM(GUBUN2) = ''")
                                      .arg(m_date));
        QVERIFY(rooms.toInt() > 0);
        auto s = openScreen();
        for (QCheckBox *c : s->findChildren<QCheckBox *>())
            c->setChecked(c == s->ckbDEP143 || c == s->ckbDEP220);
        const QString text = printAll(*s);
        QCOMPARE(s->LastReports, (QStringList{"DEP143", "DEP220"}));
        expectIn(text, PdfText::words(QStringLiteral("미지정 %1 %2").arg(week, figure(rooms))));
        QVERIFY2(!text.contains(QStringLiteral("고객유형 ") + week), qPrintable(text.left(6000)));
        // the summary by guest type names it alike
        expectIn(text, PdfText::words(QStringLiteral("미지정 %1").arg(figure(rooms))));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("DEP220"))});
    }

    // The minibar and the calls as the project's writers post them: the date change charges
    // the night's rated calls under the telephone menu (D1002), the minibar is posted with its
    // items (D1007) and as the place's own minibar menu (D3001). The day close files each
    // under its line of the daily rooms report, which prints them (the telephone stayed blank,
    // the minibar counted D3001 alone) and says which menus it counts; the sales by stay
    // (DDS040) count the same menus in their telephone and minibar columns (they counted
    // D1007 alone) and print which.
    void minibarAndCallsCountedAlike()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        const QString d = GetTaskDate(), next = shifted(d, 1);
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, TAX_YN)"
                " VALUES ('1001', '9900790003', 1, $1, '미니바손님', 'DX', $2, $3, 'N', '402', 2, '3', 'Y')"),
            {room, d, shifted(d, 3)});
        closeDay(QStringLiteral("1001"), d);
        // the call of the night, charged by the date change onto the next date
        TestDb::write(
            QStringLiteral("INSERT INTO DF020MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, AREANAME,"
                           " AMOUNT) VALUES ('01', $1, $2, '231500', '0212345678', '서울', 33000)"),
            {d, QStringLiteral("4") + room});
        QCOMPARE(TestDb::adminRows(
                     QStringLiteral("SELECT NVL(AERROR_MSG, '-') FROM PR_DEI030_02('1001', '%1', NULL, NULL)")
                         .arg(d)),
                 QStringList{QStringLiteral("-")});
        QCOMPARE(TestDb::adminRows(
                     QStringLiteral("SELECT NVL(AERROR_MSG, '-') FROM PR_DEI030_03('1001', '%1', NULL, NULL)")
                         .arg(next)),
                 QStringList{QStringLiteral("-")});
        const QStringList written = TestDb::rows(
            QStringLiteral(
                "SELECT MENU_CODE || '|' || SALE_AMT FROM DC020MS WHERE RSV_NO = '9900790003' AND TASK_DATE = '%1'")
                .arg(next));
        QCOMPARE(written, QStringList{QStringLiteral("D1002|33000")});
        // the minibar with its items and the place's minibar menu, 46,200 in all
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT,"
                " MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT) VALUES"
                " ('1001', '9900790003', 1, $1, 901, 'D1007', 22000, 1, 22000, 20000, 2000, 0),"
                " ('1001', '9900790003', 1, $1, 902, 'D3001', 24200, 1, 24200, 22000, 2200, 0),"
                // and a call put on the place's own telephone menu by hand
                " ('1001', '9900790003', 1, $1, 903, 'D3003', 3300, 1, 3300, 3000, 300, 0)"),
            {next});
        closeDay(QStringLiteral("1001"), next);
        QCOMPARE(
            TestDb::rows(
                QStringLiteral("SELECT MENU_CODE || '|' || REPORT_GUBUN FROM DE050MS WHERE UPJANG_CODE"
                               " = '1001' AND TASK_DATE = '%1' AND MENU_CODE IN ('D1002', 'D1007', 'D3001',"
                               " 'D3003') ORDER BY MENU_CODE")
                    .arg(next)),
            (QStringList{"D1002|TL", "D1007|MB", "D3001|MB", "D3003|TL"}));
        const QString mbMenus = QStringLiteral("D1007 미니바, D3001 미니바"),
                      tlMenus = QStringLiteral("D1002 전화, D3003 전화요금");

        // DEP410: the room outlets' minibar of the day and 아펜호텔's calls, in thousands
        const QString bar =
            one(QStringLiteral("SELECT ROUND(SUM(NET_AMT + SVC_AMT) / 1000.0) FROM DE050MS D JOIN JA010MS J"
                               " ON J.UPJANG_CODE = D.UPJANG_CODE AND J.UPJANG_TYPE = '10'"
                               " WHERE D.TASK_DATE = '%1' AND D.REPORT_GUBUN = 'MB'")
                    .arg(next));
        QCOMPARE(bar, QStringLiteral("42"));
        TDailyRoomsReport division(QStringLiteral("DEP410"), next);
        division.Open();
        const TClientDataSet *tel = division.Section(QStringLiteral("TELEPHONE"));
        QVERIFY(tel && tel->recordCount() == 3);
        QCOMPARE(num(tel, 0, QStringLiteral("TL_1001")), 33.0);
        m_date = next;
        auto s = openScreen();
        for (QCheckBox *c : s->findChildren<QCheckBox *>())
            c->setChecked(c == s->ckbDEP410);
        const QString text = printAll(*s);
        expectIn(text, line({QStringLiteral("MINIBAR"), figure(bar)}));
        expectIn(text, PdfText::words(QStringLiteral("TODAY 33")));
        expectIn(text, PdfText::words(QStringLiteral("* MINIBAR : ") + mbMenus));
        expectIn(text, PdfText::words(QStringLiteral("* TELEPHONE CHARGE : ") + tlMenus));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           QStringLiteral("-l"), QStringLiteral("3"), s->LastPrintFile,
                           QDir(qEnvironmentVariable("ROOM_SHOT_DIR", QDir::tempPath()))
                               .filePath(QStringLiteral("DEP410-kinds"))});

        // DDS040 of the day: the stay's calls and minibar, and the place's minibar as the day
        // close filed it
        ModalScript script;
        TfrmDDS040 sales;
        showActive(&sales);
        sales.medDateFrom->setValue(next);
        sales.medDateTo->setValue(next);
        press(&sales, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        const auto field = [&](int row, const char *name) {
            return sales.rgrGrid->cellValue(sales.ColumnOf(QString::fromLatin1(name)), row);
        };
        int ours = -1;
        double minibar = 0;
        for (int r = 0; r < sales.rgrGrid->rowCount(); ++r) {
            minibar += field(r, "MINIBAR_AMT").remove(u',').toDouble();
            if (field(r, "ROOM_NO") == room)
                ours = r;
        }
        QVERIFY(ours >= 0);
        QCOMPARE(field(ours, "TEL_AMT").remove(u','), QStringLiteral("36300"));
        QCOMPARE(field(ours, "MINIBAR_AMT").remove(u','), QStringLiteral("46200"));
        QCOMPARE(field(ours, "ETC_AMT").remove(u','), QStringLiteral("0"));
        QCOMPARE(minibar, one(QStringLiteral("SELECT SUM(SALE_AMT) FROM DE050MS WHERE UPJANG_CODE = '1001'"
                                             " AND TASK_DATE = '%1' AND REPORT_GUBUN = 'MB'")
                                  .arg(next))
                              .toDouble());
        QCOMPARE(sales.lblMenus->text(), QStringLiteral("전화료 : %1   미니바 : %2").arg(tlMenus, mbMenus));
        press(&sales, Qt::Key_F11);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        expectIn(PdfText::words(PdfText::text(sales.LastPrintFile)),
                 PdfText::words(QStringLiteral("조회조건 : 전화료 : %1 미니바 : %2").arg(tlMenus, mbMenus)));
        PdfText::shootFirstPage(sales.LastPrintFile, QStringLiteral("DDP040-kinds"));

        // the stays due out count the calls alike
        TfrmDDS010 due;
        showActive(&due);
        due.medDateFrom->setValue(shifted(d, 3));
        due.medDateTo->setValue(shifted(d, 3));
        press(&due, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QStringList dueRows;
        for (int r = 0; r < due.rgrGrid->rowCount(); ++r)
            if (due.rgrGrid->cellValue(due.ColumnOf(u"ROOM_NO"), r) == room)
                dueRows << due.rgrGrid->cellValue(due.ColumnOf(u"TEL_AMT"), r) + u'|' +
                               due.rgrGrid->cellValue(due.ColumnOf(u"ETC_AMT"), r);
        QCOMPARE(dueRows, QStringList{QStringLiteral("36300|46200")});

        // and the departures, once the guest has left
        TestDb::write(
            QStringLiteral("UPDATE DA010MS SET OUT_YN = 'Y', CHECKOUT_DATE = $1 WHERE RSV_NO = '9900790003'"),
            {next});
        TfrmDDS020 left;
        showActive(&left);
        left.medDateFrom->setValue(next);
        left.medDateTo->setValue(next);
        press(&left, Qt::Key_F3);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QStringList leftRows;
        for (int r = 0; r < left.rgrGrid->rowCount(); ++r)
            if (left.rgrGrid->cellValue(left.ColumnOf(u"ROOM_NO"), r) == room)
                for (const char *f : {"TEL_AMT", "MINIBAR_AMT", "ETC_AMT"})
                    leftRows << left.rgrGrid->cellValue(left.ColumnOf(QString::fromLatin1(f)), r);
        QCOMPARE(leftRows, (QStringList{"36300", "46200", "0"}));
    }

    // A business year other than the calendar year (DE006 'YTD' from December): the
    // nations' TOTAL line sets the rooms sold since the business year's start against the
    // house's rooms of the same days.
    void nationsYearWindow()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        m_date = shifted(GetTaskDate(), -4);
        TestDb::write(
            QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DE006', 'YTD',"
                           " '회계연도', '12') ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM1 = '12'"));
        // the last first of December on or before the date
        const int year = m_date.left(4).toInt() - (m_date.mid(4, 2) == u"12" ? 0 : 1);
        const QString from = QString::number(year) + QStringLiteral("1201");
        const double sold = one(QStringLiteral("SELECT SUM(ROOMS) FROM DE030MS WHERE UPJANG_CODE = '1001'"
                                               " AND GUEST_TYPE <> '910' AND TASK_DATE BETWEEN '%1' AND '%2'")
                                    .arg(from, m_date))
                                .toDouble();
        const double house = one(QStringLiteral("SELECT SUM(ROOM_CNT) FROM DE020MS WHERE UPJANG_CODE = '1001'"
                                                " AND TASK_DATE BETWEEN '%1' AND '%2'")
                                     .arg(from, m_date))
                                 .toDouble();
        QVERIFY(sold > 0 && house > 0);
        TClosingReport r(SalesSummaryDef(QStringLiteral("DEP145")));
        r.Open(m_date, QStringLiteral("1001"));
        QCOMPARE(num(&r.cdsTotal, 0, QStringLiteral("Y_RMS")), sold);
        QCOMPARE(num(&r.cdsTotal, 0, QStringLiteral("Y_OCC")), qRound(sold * 1000 / house) / 10.0);
    }

    // A business year from December and a date in January (the tenth of the January after
    // the business date's year): last year's same day and month to date, this month, and
    // the year to date from the business year's start (the total line) or from New Year (a
    // nation's line) each read their own days; nights between last year's month and the
    // year's start, after the date, or of house use count nowhere. The total line counts
    // every nation's nights, the demo's closed month among them wherever it falls.
    void windowsAcrossTheYearBoundary()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        const int year = GetTaskDate().left(4).toInt() + 1;
        const auto day = [&](int back, const char *mmdd) {
            return QString::number(year - back) + QLatin1String(mmdd);
        };
        m_date = day(0, "0110");
        TestDb::write(
            QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DE006', 'YTD',"
                           " '회계연도', '12') ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM1 = '12'"));
        // a nation no list names, a power of two of rooms a night
        const QList<std::tuple<QString, QString, int>> nights{
            {day(2, "1231"), "102", 1},   {day(1, "0101"), "102", 2},    {day(1, "0110"), "102", 4},
            {day(1, "0111"), "102", 8},   {day(1, "1130"), "102", 16},   {day(1, "1201"), "102", 32},
            {day(1, "1231"), "102", 64},  {day(0, "0101"), "102", 128},  {day(0, "0110"), "102", 256},
            {day(0, "0110"), "910", 512}, {day(0, "0111"), "102", 1024},
        };
        for (const auto &[d, guestType, rooms] : nights)
            TestDb::write(
                QStringLiteral("INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE,"
                               " EXCLUSIVE_CODE, GUEST_TYPE, MARKET_SEGMENT, NATION_CODE, ROOMS,"
                               " GUESTS, RACK_RATE, NET_AMT, SVC_AMT, VAT_AMT)"
                               " VALUES ($1, '1001', '70', 'H', '01', $2, '01', 'ZQ', $3::INT, $3::INT,"
                               " 0, $3::INT * 1000, $3::INT * 100, 0)"),
                {d, guestType, QString::number(rooms)});
        // and another nation within the business year, which only the total line counts
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE,"
                " GUEST_TYPE, MARKET_SEGMENT, NATION_CODE, ROOMS, GUESTS, RACK_RATE, NET_AMT,"
                " SVC_AMT, VAT_AMT) VALUES ($1, '1001', '70', 'H', '01', '102', '01', 'ZR', 2048,"
                " 2048, 0, 0, 0, 0)"),
            {day(1, "1215")});
        TClosingReport r(SalesSummaryDef(QStringLiteral("DEP145")));
        r.Open(m_date, QStringLiteral("1001"));
        const int zq = recordOf(&r.cdsQuery, {{QStringLiteral("DIVISION"), QStringLiteral("ZQ")}});
        QVERIFY(zq >= 0);
        QCOMPARE((QList<double>{num(&r.cdsQuery, zq, QStringLiteral("T_RMS")),
                                num(&r.cdsQuery, zq, QStringLiteral("L_RMS")),
                                num(&r.cdsQuery, zq, QStringLiteral("M_RMS")),
                                num(&r.cdsQuery, zq, QStringLiteral("ML_RMS")),
                                num(&r.cdsQuery, zq, QStringLiteral("Y_RMS")),
                                num(&r.cdsQuery, zq, QStringLiteral("Y_REV"))}),
                 (QList<double>{256, 4, 384, 6, 384, 384 * 1100}));
        // the total line: every nation of the place, the year from December
        const auto sold = [](const QString &from, const QString &to) {
            return one(QStringLiteral("SELECT NVL(SUM(ROOMS), 0) FROM DE030MS WHERE UPJANG_CODE = '1001'"
                                      " AND GUEST_TYPE <> '910' AND TASK_DATE BETWEEN '%1' AND '%2'")
                           .arg(from, to))
                .toDouble();
        };
        QCOMPARE((QList<double>{num(&r.cdsTotal, 0, QStringLiteral("L_RMS")),
                                num(&r.cdsTotal, 0, QStringLiteral("ML_RMS")),
                                num(&r.cdsTotal, 0, QStringLiteral("M_RMS")),
                                num(&r.cdsTotal, 0, QStringLiteral("Y_RMS"))}),
                 (QList<double>{sold(day(1, "0110"), day(1, "0110")), sold(day(1, "0101"), day(1, "0110")),
                                sold(day(0, "0101"), m_date), sold(day(1, "1201"), m_date)}));
        QVERIFY(sold(day(1, "1201"), m_date) >= 32 + 64 + 384 + 2048);
    }

    // The day columns: February's 29th to 31st as 2/29 .. 2/31 with "()" beneath, the next
    // month's forms of the last of December in January of the next year.
    void dayHeaders_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("heads");
        QTest::newRow("February") << "DEP411"
                                  << "20270215"
                                  << "20270201"
                                  << QStringList{"2/28", "(SUN)", "2/29", "()", "2/30", "()", "2/31", "()"};
        QTest::newRow("leap February")
            << "DEP413"
            << "20280115"
            << "20280201" << QStringList{"2/28", "(MON)", "2/29", "(TUE)", "2/30", "()", "2/31", "()"};
        QTest::newRow("December into January")
            << "DEP412"
            << "20261231"
            << "20270101" << QStringList{"1/28", "(THU)", "1/29", "(FRI)", "1/30", "(SAT)", "1/31", "(SUN)"};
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
        QVERIFY2(
            next->caption().endsWith(QStringLiteral("(%1/1~%1/%2)").arg(m2.month()).arg(m2.daysInMonth())),
            qPrintable(next->caption()));
    }

    // The business date is not closed: refused with the message, nothing printed. A closed
    // night without business (no aggregates of the place): every report prints blank.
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
        for (const char *t : {"DE020MS", "DE030MS", "DE040MS", "DE041MS", "DE070MS", "DE071MS"})
            TestDb::write(QStringLiteral("DELETE FROM %1 WHERE UPJANG_CODE = '1003' AND TASK_DATE = $1")
                              .arg(QLatin1String(t)),
                          {m_date});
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
