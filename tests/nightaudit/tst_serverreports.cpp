// The night audit's report-server windows: each opens its report on its menu entry with
// the address and parameter string the report server reads, the night before the
// business date and the workstation's place; the search sends the place chosen in the
// picker; the printed reports carry the night's figures.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/ReportViewer.h"
#include "nightaudit/DES510.h"
#include "nightaudit/NightAudit.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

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

} // namespace

class TestServerReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    ScreenRegistry m_registry;

    std::unique_ptr<TfrmDESViewer> open(const QString &programId)
    {
        std::unique_ptr<TfrmDESViewer> w(qobject_cast<TfrmDESViewer *>(m_registry.create(programId)));
        if (w)
            showActive(w.get());
        return w;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        registerNightAuditScreens(m_registry); // as the program does: the windows and their layouts
    }
    void cleanupTestCase() { TestDb::dropAll(); }
    void init() { m_session = std::make_unique<TestSession>(QStringLiteral("1001")); }
    void cleanup() { m_session.reset(); }

    // Every window on its menu entry: the report's address, the creation and the search
    // strings exactly (spaces included), the fields each shows, and a report laid out.
    void windowsSendTheirStrings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("created"); // %1 date, %2 place
        QTest::addColumn<QString>("searched");
        const QString placed = QStringLiteral("/rv  AUPJANG_CODE[%2] ATASK_DATE[%1] /reditmode");
        const QString placedSearch = QStringLiteral("/rv  AUPJANG_CODE[%2]ATASK_DATE[%1] /reditmode");
        const QString dated = QStringLiteral("/rv  ATASK_DATE[%1] /reditmode");
        QTest::newRow("DES510") << "DES510" << "Room_Segement(Des510).mrd" << placed << placedSearch;
        QTest::newRow("DES520") << "DES520" << "Room_Segement(Des520).mrd" << placed << placedSearch;
        QTest::newRow("DES530") << "DES530" << "sales_daily_report_income.mrd" << placed << placedSearch;
        QTest::newRow("DES610") << "DES610" << "Room_Segement(Des610).mrd" << placed << placedSearch;
        QTest::newRow("DES620") << "DES620" << "Room_Segement(Des620).mrd" << placed << placedSearch;
        QTest::newRow("DES710") << "DES710" << "VIP(Des710).mrd" << dated << dated;
        QTest::newRow("DES810") << "DES810" << "DAY_TRAVEL(Des810).mrd" << dated << dated;
        QTest::newRow("DES820") << "DES820" << "3DAY_TRAVEL(Des820).mrd" << dated << dated;
        QTest::newRow("DES830") << "DES830" << "DailyRoomsReport(Des830).mrd"
                                << "/rv   ASALE_DATE[%1]ATASK_DATE[%1] /reditmode" << "";
    }
    void windowsSendTheirStrings()
    {
        QFETCH(QString, id);
        QFETCH(QString, file);
        QFETCH(QString, created);
        QFETCH(QString, searched);
        const QString night = AddDays(GetTaskDate(), -1);
        auto w = open(id);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frm") + id);
        QCOMPARE(w->medSaleDate->value(), night);
        QCOMPARE(w->Rdviewer401->url(), QStringLiteral("http://localhost:8080/REPORT/객실관리/") + file);
        const auto filled = [](QString s, const QString &date, const QString &place) {
            return s.replace(QStringLiteral("%1"), date).replace(QStringLiteral("%2"), place);
        };
        QCOMPARE(w->Rdviewer401->parameterString(), filled(created, night, QStringLiteral("1001")));
        QCOMPARE(w->Rdviewer401->message(), QString()); // a layout of ours, laid out
        const bool placed = created.contains(QLatin1String("AUPJANG_CODE"));
        QCOMPARE(w->Edt_Upjang->isVisible(), placed);
        QCOMPARE(w->Btn_upjang->isVisible(), placed);
        QCOMPARE(w->BitBtn1->isVisible(), !searched.isEmpty());
        if (placed)
            QCOMPARE(w->Pnl_upjang->text(), QStringLiteral("아펜호텔"));
        shoot(*w, id);
        if (searched.isEmpty())
            return;
        w->medSaleDate->setValue(QStringLiteral("20260102"));
        w->Edt_Upjang->setText(QStringLiteral("1003"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(w->Rdviewer401->parameterString(),
                 filled(searched, QStringLiteral("20260102"), QStringLiteral("1003")));
    }

    // The picker lists the room places; the one double-clicked fills the place field.
    void placePicker()
    {
        auto w = open(QStringLiteral("DES520"));
        ModalScript script;
        QStringList listed;
        script.expect(QStringLiteral("frmDEI510")).run([&](QDialog &d) {
            auto *grid = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
            listed = gridRows(grid);
            grid->setRow(2);
            grid->OnDblClick();
        });
        QTest::mouseClick(w->Btn_upjang, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(listed, (QStringList{"1001|아펜호텔", "1002|가족호텔", "1003|한빛호텔", "1004|유스호스텔"}));
        QCOMPARE(w->Edt_Upjang->text(), QStringLiteral("1003"));
        QCOMPARE(w->Pnl_upjang->text(), QStringLiteral("한빛호텔"));
    }

    // The segment report of a night: one line per market segment with its rooms, guests
    // and revenue, the average rate per room, and the totals, as the aggregates hold them.
    void segmentReportFigures()
    {
        const QString night = AddDays(GetTaskDate(), -1);
        TestDb::write(QStringLiteral("DELETE FROM DE030MS WHERE TASK_DATE = $1"), {night});
        TestDb::write(QStringLiteral(
                          "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, GUEST_TYPE, MARKET_SEGMENT, ROOMS,"
                          " GUESTS, NET_AMT, SVC_AMT, VAT_AMT) VALUES"
                          " ($1, '1001', 'DX', '402', '01', 2, 4, 363636, 0, 36364),"
                          " ($1, '1001', 'TW', '402', '01', 1, 2, 181818, 0, 18182),"
                          " ($1, '1001', 'DX', '201', '02', 1, 1, 200000, 0, 0),"
                          " ($1, '1002', 'H', '402', '01', 9, 9, 900000, 0, 90000)"),
                      {night});
        const QStringList expected = TestDb::rows(
            QStringLiteral("SELECT MARKET_SEGMENT, SUM(ROOMS), SUM(GUESTS), TO_CHAR(SUM(NET_AMT + SVC_AMT + VAT_AMT),"
                           " 'FM999,999,999'), TO_CHAR(ROUND(SUM(NET_AMT + SVC_AMT + VAT_AMT) / SUM(ROOMS)),"
                           " 'FM999,999,999') FROM DE030MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                           " GROUP BY 1 ORDER BY 1")
                .arg(night));
        QCOMPARE(expected.size(), 2);
        auto w = open(QStringLiteral("DES510"));
        const QString text = printed(*w, QStringLiteral("DES510-report"));
        QVERIFY2(text.contains(QStringLiteral("ROOM SEGMENT (시장구분별)")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("영업장 : 1001 아펜호텔")));
        for (const QString &row : expected) {
            const QStringList f = row.split(u'|');
            QVERIFY2(text.contains(f.at(0)) && text.contains(f.at(1) + u' ' + f.at(2) + u' ' + f.at(3) + u' ' + f.at(4)),
                     qPrintable(row + u'\n' + text));
        }
        QVERIFY2(text.contains(QStringLiteral("합 계 : 4 7 800,000")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("990,000"))); // the other place's night
    }

    // The daily rooms report of a night: per room place the rooms the day close counted,
    // the occupancy of the rooms for sale, and the totals.
    void dailyRoomsFigures()
    {
        const QString night = AddDays(GetTaskDate(), -1);
        TestDb::write(QStringLiteral("DELETE FROM DE020MS WHERE TASK_DATE = $1"), {night});
        TestDb::write(QStringLiteral(
                          "INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_CNT, BROKEN_CNT, INVENTORY_CNT,"
                          " EMPTY_CNT, STAY_CNT, CHECKIN_CNT, CHECKOUT_CNT) VALUES"
                          " ($1, '1001', 'DX', 30, 1, 29, 20, 9, 4, 2), ($1, '1001', 'TW', 30, 0, 30, 25, 5, 1, 1),"
                          " ($1, '1004', 'YA', 22, 2, 20, 15, 5, 5, 0)"),
                      {night});
        auto w = open(QStringLiteral("DES830"));
        const QString text = printed(*w, QStringLiteral("DES830-report"));
        QVERIFY2(text.contains(QStringLiteral("DAILY ROOMS REPORT")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("아펜호텔 60 1 59 14 45 5 3 23.7")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("유스호스텔 22 2 20 5 15 5 0 25.0")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("합 계 : 82 3 79 19 60 10 3")), qPrintable(text));
    }

    // A date that is no date is said in the viewer, never an empty page.
    void badDateSaid()
    {
        auto w = open(QStringLiteral("DES710"));
        w->medSaleDate->setValue(QStringLiteral("20261399"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QVERIFY2(w->Rdviewer401->message().contains(QStringLiteral("영업일자이(가) 잘못 입력되었습니다.")),
                 qPrintable(w->Rdviewer401->message()));
    }
};

QTEST_MAIN(TestServerReports)
#include "tst_serverreports.moc"
