// The administration's report-server windows: each opens its report on its menu entry
// with the address and parameter string the report server reads and the dates of the
// business date (not the workstation's clock); the room-current window keeps to one
// month; the printed reports carry the figures the day close kept.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI200.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/ReportViewer.h"
#include "platform/WControls.h"

#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

QString printed(TfrmDESViewer &w, const QString &name)
{
    LaserPrinterName = PdfPrinterName;
    const QString file = w.BitBtn2Click();
    PdfText::shootFirstPage(file, name);
    return PdfText::words(PdfText::text(file));
}

QString shifted(int days)
{
    return AddDays(GetTaskDate(), days);
}

QString dateShown(const QString &d)
{
    return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

// "1234 5 6" as the list prints its sums: each number grouped.
QString grouped(const QString &numbers)
{
    QStringList out;
    for (const QString &n : numbers.split(u' '))
        out << QLocale(QLocale::English).toString(n.toLongLong());
    return out.join(u' ');
}

} // namespace

class TestAdminReports : public ScreenCase
{
    Q_OBJECT

    ScreenRegistry m_registry;

    std::unique_ptr<TfrmDESViewer> open(const QString &programId)
    {
        std::unique_ptr<TfrmDESViewer> w(qobject_cast<TfrmDESViewer *>(m_registry.create(programId)));
        if (w)
            showActive(w.get());
        return w;
    }

    void setUpClass() override
    {
        registerAdminScreens(m_registry); // as the program does: the windows and their layouts
    }

private slots:
    // Every window on its menu entry: the address, the dates it opens on, the creation
    // and search strings exactly, the place field shown but not sent, a report laid out.
    void windowsSendTheirStrings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from"); // the dates it opens on
        QTest::addColumn<QString>("to");   // "" for one date
        QTest::addColumn<QString>("params");
        const QString plain = QStringLiteral("/rp  [%1]");
        const QString range = QStringLiteral("/rv  ATASK_DATE[%1] ATASK_DATE2[%2] /reditmode");
        QTest::newRow("DXI200") << "DXI200"
                                << "영업운영 일일영업현황.mrd"
                                << "-1"
                                << "" << plain;
        QTest::newRow("DXI300") << "DXI300"
                                << "영업운영부 일일보고.mrd"
                                << "-1"
                                << "" << plain;
        QTest::newRow("DXI800") << "DXI800"
                                << "room_current_daily.mrd"
                                << "month"
                                << "month" << range;
        QTest::newRow("DXI810") << "DXI810"
                                << "미니바품목별매출집계.mrd"
                                << "-10"
                                << "-1" << range;
    }
    void windowsSendTheirStrings()
    {
        QFETCH(QString, id);
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, params);
        const QDate business = QDate::fromString(GetTaskDate(), QStringLiteral("yyyyMMdd"));
        const QString d1 = from == QLatin1String("month") ? business.toString(QStringLiteral("yyyyMM01"))
                                                          : shifted(from.toInt());
        const QString d2 = to.isEmpty() ? QString()
                           : to == QLatin1String("month")
                               ? QDate(business.year(), business.month(), business.daysInMonth())
                                     .toString(QStringLiteral("yyyyMMdd"))
                               : shifted(to.toInt());
        auto w = open(id);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frm") + id);
        QCOMPARE(w->medSaleDate->value(), d1);
        QCOMPARE(w->medSaleDate2 != nullptr, !to.isEmpty());
        if (w->medSaleDate2)
            QCOMPARE(w->medSaleDate2->value(), d2);
        QCOMPARE(w->Rdviewer401->url(), QStringLiteral("http://localhost:8080/REPORT/객실관리/") + file);
        const auto filled = [](QString s, const QString &a, const QString &b) {
            return s.replace(QStringLiteral("%1"), a).replace(QStringLiteral("%2"), b);
        };
        QCOMPARE(w->Rdviewer401->parameterString(), filled(params, d1, d2));
        QCOMPARE(w->Rdviewer401->message(), QString()); // a layout of ours, laid out
        QVERIFY(w->Edt_Upjang->isVisible());
        QVERIFY(w->Btn_upjang->isVisible());
        QCOMPARE(w->Pnl_upjang->text(), QStringLiteral("아펜호텔"));
        shoot(*w, id);
        w->medSaleDate->setValue(QStringLiteral("20260102"));
        if (w->medSaleDate2)
            w->medSaleDate2->setValue(QStringLiteral("20260120"));
        w->Edt_Upjang->setText(QStringLiteral("1003"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(w->Rdviewer401->parameterString(),
                 filled(params, QStringLiteral("20260102"), QStringLiteral("20260120")));
        QCOMPARE(w->Rdviewer401->message(), QString());
    }

    // A window made but not shown has not asked for its report.
    void reportOnlyWhenShown()
    {
        std::unique_ptr<TfrmDESViewer> w(
            qobject_cast<TfrmDESViewer *>(m_registry.create(QStringLiteral("DXI800"))));
        QVERIFY(w);
        QCOMPARE(w->Rdviewer401->url(), QString());
        showActive(w.get());
        QVERIFY(!w->Rdviewer401->url().isEmpty());
    }

    // The room-current window asks for one month at most; a refused search sends nothing.
    void oneMonthOnly()
    {
        auto w = open(QStringLiteral("DXI800"));
        const QString before = w->Rdviewer401->parameterString();
        w->medSaleDate->setValue(QStringLiteral("20240131"));
        w->medSaleDate2->setValue(QStringLiteral("20240201"));
        ModalScript script;
        script.answer(QStringLiteral("Ok"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("자료 조회는 1개월만 가능 합니다."));
        QCOMPARE(w->Rdviewer401->parameterString(), before);
    }

    // The room-current report: one line per night of the range with the rooms of every
    // room place together, and the totals, as independent sums of the rooms the demo's
    // day close counted. The rooms for sale are the house's less those out of order and
    // those held out of inventory (the fixture of this case wrote the held rooms as the
    // rooms for sale before; it reads the close's own rows now).
    void roomCurrentFigures()
    {
        const QString to = shifted(-4), from = to.left(6) + QStringLiteral("01");
        const QString where = QStringLiteral(" FROM DE020MS WHERE TASK_DATE BETWEEN '%1' AND '%2'"
                                             " AND UPJANG_CODE LIKE '100%'")
                                  .arg(from, to);
        const QStringList expected = TestDb::rows(
            QStringLiteral(
                "SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD'), SUM(ROOM_CNT),"
                " SUM(ROOM_CNT) - SUM(BROKEN_CNT) - SUM(INVENTORY_CNT), SUM(STAY_CNT), SUM(EMPTY_CNT), SUM(CHECKIN_CNT),"
                " SUM(CHECKOUT_CNT), TO_CHAR(ROUND(SUM(STAY_CNT) * 100.0 / (SUM(ROOM_CNT) - SUM(BROKEN_CNT)"
                " - SUM(INVENTORY_CNT)), 1), 'FM990.0')") +
            where + QStringLiteral(" GROUP BY TASK_DATE ORDER BY 1"));
        QVERIFY(!expected.isEmpty());
        auto w = open(QStringLiteral("DXI800"));
        w->medSaleDate->setValue(from);
        w->medSaleDate2->setValue(to);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        const QString text = printed(*w, QStringLiteral("DXI800-report"));
        QVERIFY2(text.contains(QStringLiteral("영업일자 : %1 ~ %2").arg(dateShown(from), dateShown(to))),
                 qPrintable(text));
        bool occupied = false;
        for (const QString &row : expected) {
            QVERIFY2(text.contains(QStringList(row.split(u'|')).join(u' ')), qPrintable(row + u'\n' + text));
            occupied = occupied || row.split(u'|').last().toDouble() > 0;
        }
        QVERIFY(occupied);
        const QString sums =
            TestDb::rows(
                QStringLiteral(
                    "SELECT SUM(ROOM_CNT) || ' ' || (SUM(ROOM_CNT) - SUM(BROKEN_CNT) - SUM(INVENTORY_CNT)) || ' ' ||"
                    " SUM(STAY_CNT)") +
                where)
                .value(0);
        QVERIFY2(text.contains(QStringLiteral("합 계 : ") + grouped(sums)), qPrintable(sums + u'\n' + text));
    }

    // The operations department's daily report: per room place the rooms for sale of the
    // night as the demo's day close counted them (the house less out of order and held
    // rooms), the occupied rooms, the occupancy over the rooms for sale and the revenue.
    void operationsDailyFigures()
    {
        const QString night = shifted(-4);
        const QStringList expected = TestDb::rows(
            QStringLiteral(
                "SELECT P.UPJANG_NAME, SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT), SUM(R.STAY_CNT),"
                " SUM(R.CHECKIN_CNT), SUM(R.CHECKOUT_CNT),"
                " TO_CHAR(ROUND(SUM(R.STAY_CNT) * 100.0 / SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT), 1), 'FM990.0')"
                " FROM DE020MS R JOIN JA010MS P ON P.UPJANG_CODE = R.UPJANG_CODE WHERE R.TASK_DATE = '%1'"
                " GROUP BY P.UPJANG_CODE, P.UPJANG_NAME ORDER BY P.UPJANG_CODE")
                .arg(night));
        QVERIFY(!expected.isEmpty());
        auto w = open(QStringLiteral("DXI300"));
        w->medSaleDate->setValue(night);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        const QString text = printed(*w, QStringLiteral("DXI300-report"));
        for (const QString &row : expected)
            QVERIFY2(text.contains(QStringList(row.split(u'|')).join(u' ')), qPrintable(row + u'\n' + text));
        QVERIFY2(!expected.first().endsWith(QLatin1String("|0.0")), qPrintable(expected.first()));
    }

    // The reports of the day close's figures name the room places that have not closed
    // the night, as the daily rooms report does: their noughts are no empty night.
    void unclosedPlacesNamed_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("DXI200") << "DXI200";
        QTest::newRow("DXI300") << "DXI300";
        QTest::newRow("DXI800") << "DXI800";
    }
    void unclosedPlacesNamed()
    {
        QFETCH(QString, id);
        const QString night = shifted(-1);
        TestDb::write(QStringLiteral("DELETE FROM DE010MS WHERE UPJANG_CODE = '1002' AND TASK_DATE = $1"),
                      {night});
        const QString unclosed =
            TestDb::rows(
                QStringLiteral(
                    "SELECT string_agg(J.UPJANG_NAME, ', ' ORDER BY J.UPJANG_CODE) FROM JA010MS J WHERE J.UPJANG_TYPE = '10'"
                    " AND NOT EXISTS (SELECT 1 FROM DE010MS E WHERE E.UPJANG_CODE = J.UPJANG_CODE AND E.TASK_DATE = '%1'"
                    " AND E.NA_2_SW = 'Y')")
                    .arg(night))
                .value(0);
        QVERIFY2(unclosed.contains(QStringLiteral("가족호텔")), qPrintable(unclosed));
        auto w = open(id);
        w->medSaleDate->setValue(night);
        if (id == u"DXI800")
            w->medSaleDate2->setValue(night);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        const QString text = printed(*w, id + QStringLiteral("-not-closed"));
        QVERIFY2(text.contains(PdfText::words(QStringLiteral("* 일마감 미완료 영업장 : ") + unclosed)),
                 qPrintable(text));
    }

    // The daily business report: the night's room sales of every room place, the
    // places without sales at nought.
    void dailyBusinessFigures()
    {
        const QString night = shifted(-1);
        TestDb::write(QStringLiteral("DELETE FROM DE030MS WHERE TASK_DATE = $1"), {night});
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, GUEST_TYPE, MARKET_SEGMENT, ROOMS,"
                " GUESTS, NET_AMT, SVC_AMT, VAT_AMT) VALUES"
                " ($1, '1001', 'DX', '402', '01', 2, 4, 363636, 0, 36364),"
                " ($1, '1001', 'TW', '402', '02', 1, 2, 181818, 0, 18182),"
                " ($1, '1003', 'H', '402', '01', 3, 5, 270000, 0, 27000)"),
            {night});
        const QStringList expected = TestDb::rows(
            QStringLiteral(
                "SELECT UPJANG_CODE, SUM(ROOMS), SUM(GUESTS), TO_CHAR(SUM(NET_AMT + SVC_AMT + VAT_AMT),"
                " 'FM999,999,999'), TO_CHAR(ROUND(SUM(NET_AMT + SVC_AMT + VAT_AMT) / SUM(ROOMS)),"
                " 'FM999,999,999') FROM DE030MS WHERE TASK_DATE = '%1' GROUP BY 1 ORDER BY 1")
                .arg(night));
        QCOMPARE(expected.size(), 2);
        auto w = open(QStringLiteral("DXI200"));
        const QString text = printed(*w, QStringLiteral("DXI200-report"));
        QVERIFY2(text.contains(QStringLiteral("영업운영 일일영업현황")), qPrintable(text));
        for (const QString &row : expected) {
            const QStringList f = row.split(u'|');
            QVERIFY2(text.contains(f.mid(1).join(u' ')), qPrintable(row + u'\n' + text));
        }
        QVERIFY2(text.contains(QStringLiteral("가족호텔 0 0 0 0")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("합 계 : 6 11 897,000")), qPrintable(text));
    }

    // The minibar summary: the minibar items counted on the folios in the range, per
    // place and item with the item's name; other kinds and other dates left out.
    void minibarFigures()
    {
        TestDb::write(
            QStringLiteral("DELETE FROM DC021MS WHERE TASK_DATE BETWEEN '20260101' AND '20260131'"));
        TestDb::write(QStringLiteral(
            "INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE,"
            " UNIT_AMT, MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT) VALUES"
            " ('1001', 'T000000001', 1, '20260105', 1, '16', 'M901', 3000, 2, 6000, 5455, 545),"
            " ('1001', 'T000000002', 1, '20260106', 1, '16', 'M901', 3000, 1, 3000, 2727, 273),"
            " ('1001', 'T000000002', 1, '20260106', 2, '17', 'M901', 9000, 1, 9000, 8182, 818),"
            " ('1001', 'T000000003', 1, '20260205', 1, '16', 'M901', 3000, 5, 15000, 13636, 1364)"));
        const QStringList expected = TestDb::rows(QStringLiteral(
            "SELECT SUM(MENU_CNT), TO_CHAR(SUM(SALE_AMT), 'FM999,999'), TO_CHAR(SUM(NET_AMT), 'FM999,999'),"
            " SUM(VAT_AMT) FROM DC021MS WHERE FIXTURE_GUBUN = '16' AND TASK_DATE BETWEEN '20260101' AND '20260131'"));
        QCOMPARE(expected, QStringList{QStringLiteral("3|9,000|8,182|818")});
        auto w = open(QStringLiteral("DXI810"));
        w->medSaleDate->setValue(QStringLiteral("20260101"));
        w->medSaleDate2->setValue(QStringLiteral("20260131"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        const QString text = printed(*w, QStringLiteral("DXI810-report"));
        QVERIFY2(text.contains(QStringLiteral("아펜호텔 M901")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("합 계 : ") + expected.first().split(u'|').join(u' ')),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestAdminReports)
#include "tst_adminreports.moc"
