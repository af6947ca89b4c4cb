// The night audit's report-server windows: each opens its report on its menu entry with
// the address and parameter string the report server reads, the night before the
// business date and the workstation's place; the search sends the place chosen in the
// picker; the printed reports carry the night's figures.
#include "ModalScript.h"
#include "NightAudit.h"
#include "PdfText.h"
#include "ScreenCase.h"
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

class TestServerReports : public ScreenCase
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
        registerNightAuditScreens(m_registry); // as the program does: the windows and their layouts
    }

private slots:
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
        QTest::newRow("DES510") << "DES510"
                                << "Room_Segement(Des510).mrd" << placed << placedSearch;
        QTest::newRow("DES520") << "DES520"
                                << "Room_Segement(Des520).mrd" << placed << placedSearch;
        QTest::newRow("DES530") << "DES530"
                                << "sales_daily_report_income.mrd" << placed << placedSearch;
        QTest::newRow("DES610") << "DES610"
                                << "Room_Segement(Des610).mrd" << placed << placedSearch;
        QTest::newRow("DES620") << "DES620"
                                << "Room_Segement(Des620).mrd" << placed << placedSearch;
        QTest::newRow("DES710") << "DES710"
                                << "VIP(Des710).mrd" << dated << dated;
        QTest::newRow("DES810") << "DES810"
                                << "DAY_TRAVEL(Des810).mrd" << dated << dated;
        QTest::newRow("DES820") << "DES820"
                                << "3DAY_TRAVEL(Des820).mrd" << dated << dated;
        QTest::newRow("DES830") << "DES830"
                                << "DailyRoomsReport(Des830).mrd"
                                << "/rv   ASALE_DATE[%1]ATASK_DATE[%1] /reditmode"
                                << "";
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

    // The place typed in its field: leaving it shows the place's name; a code that is no
    // room place is refused on 조회 and nothing is asked of the report server.
    void placeTypedChecked()
    {
        auto w = open(QStringLiteral("DES510"));
        typeInto(w->Edt_Upjang, QStringLiteral("1003"));
        w->medSaleDate->setFocus();
        QCOMPARE(w->Pnl_upjang->text(), QStringLiteral("한빛호텔"));
        const QString before = w->Rdviewer401->parameterString();
        for (const QString &code : {QStringLiteral("9999"), QStringLiteral("2001")}) {
            typeInto(w->Edt_Upjang, code);
            w->medSaleDate->setFocus();
            QCOMPARE(w->Pnl_upjang->text(), QString());
            ModalScript script;
            script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
            QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
            QCOMPARE(script.shown(), QStringList{QStringLiteral("영업장이(가) 잘못 입력되었습니다.")});
            QCOMPARE(w->Rdviewer401->parameterString(), before);
        }
        typeInto(w->Edt_Upjang, QStringLiteral("1002"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QVERIFY(w->Rdviewer401->parameterString().contains(QStringLiteral("AUPJANG_CODE[1002]")));
        QCOMPARE(w->Pnl_upjang->text(), QStringLiteral("가족호텔"));
    }

    // The segment report of a night: one line per market segment with its rooms, guests
    // and revenue, the average rate per room, and the totals, as the aggregates hold them.
    void segmentReportFigures()
    {
        const QString night = AddDays(GetTaskDate(), -1);
        TestDb::write(QStringLiteral("DELETE FROM DE030MS WHERE TASK_DATE = $1"), {night});
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, GUEST_TYPE, MARKET_SEGMENT, ROOMS,"
                " GUESTS, NET_AMT, SVC_AMT, VAT_AMT) VALUES"
                " ($1, '1001', 'DX', '402', '01', 2, 4, 363636, 0, 36364),"
                " ($1, '1001', 'TW', '402', '01', 1, 2, 181818, 0, 18182),"
                " ($1, '1001', 'DX', '201', '02', 1, 1, 200000, 0, 0),"
                " ($1, '1001', 'TW', '201', ' ', 1, 1, 100000, 0, 0),"
                " ($1, '1002', 'H', '402', '01', 9, 9, 900000, 0, 90000)"),
            {night});
        const QStringList expected = TestDb::rows(
            QStringLiteral(
                "SELECT MARKET_SEGMENT, SUM(ROOMS), SUM(GUESTS), TO_CHAR(SUM(NET_AMT + SVC_AMT + VAT_AMT),"
                " 'FM999,999,999'), TO_CHAR(ROUND(SUM(NET_AMT + SVC_AMT + VAT_AMT) / SUM(ROOMS)),"
                " 'FM999,999,999') FROM DE030MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'"
                " GROUP BY 1 ORDER BY 1")
                .arg(night));
        QCOMPARE(expected.size(), 3);
        auto w = open(QStringLiteral("DES510"));
        const QString text = printed(*w, QStringLiteral("DES510-report"));
        QVERIFY2(text.contains(QStringLiteral("ROOM SEGMENT (시장구분별)")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("영업장 : 1001 아펜호텔")));
        // one date, no range: the place is no end date
        QVERIFY2(
            text.contains(
                QStringLiteral("영업일자 : %1-%2-%3").arg(night.left(4), night.mid(4, 2), night.mid(6, 2))),
            qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral(" ~ ")), qPrintable(text));
        for (const QString &row : expected) {
            const QStringList f = row.split(u'|');
            QVERIFY2(text.contains(f.at(0)) &&
                         text.contains(f.at(1) + u' ' + f.at(2) + u' ' + f.at(3) + u' ' + f.at(4)),
                     qPrintable(row + u'\n' + text));
        }
        // a stay without a segment is unnamed, not the code head's own row
        QVERIFY2(text.contains(QStringLiteral("미지정 1 1 100,000 100,000")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("판매경로")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("합 계 : 5 8 900,000")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("990,000"))); // the other place's night
    }

    // The daily rooms report of a night the demo's day close counted: per room place its
    // rooms, out of order, held, the rooms for sale (the house less out of order and held
    // rooms), occupied, vacant, arrivals, departures and the occupancy of the rooms for
    // sale. (The fixture this case had wrote the held rooms as the rooms for sale; the
    // case reads the close's own rows now.)
    void dailyRoomsFigures()
    {
        const QString night = AddDays(GetTaskDate(), -4);
        const QStringList expected = TestDb::rows(
            QStringLiteral(
                "SELECT P.UPJANG_NAME, SUM(R.ROOM_CNT), SUM(R.BROKEN_CNT), SUM(R.INVENTORY_CNT),"
                " SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT), SUM(R.STAY_CNT), SUM(R.EMPTY_CNT),"
                " SUM(R.CHECKIN_CNT), SUM(R.CHECKOUT_CNT),"
                " TO_CHAR(ROUND(SUM(R.STAY_CNT) * 100.0 / SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT), 1), 'FM990.0')"
                " FROM DE020MS R JOIN JA010MS P ON P.UPJANG_CODE = R.UPJANG_CODE WHERE R.TASK_DATE = '%1'"
                " GROUP BY P.UPJANG_CODE, P.UPJANG_NAME ORDER BY P.UPJANG_CODE")
                .arg(night));
        QVERIFY(!expected.isEmpty());
        auto w = open(QStringLiteral("DES830"));
        w->medSaleDate->setValue(night);
        w->BitBtn1Click();
        const QString text = printed(*w, QStringLiteral("DES830-report"));
        QVERIFY2(text.contains(QStringLiteral("DAILY ROOMS REPORT")), qPrintable(text));
        for (const QString &row : expected)
            QVERIFY2(text.contains(QStringList(row.split(u'|')).join(u' ')), qPrintable(row + u'\n' + text));
        // 아펜호텔 had guests that night
        QVERIFY2(expected.first().split(u'|').last().toDouble() > 0, qPrintable(expected.first()));

        // the business date closed by the day close, with a room out of order and one held
        const QString today = GetTaskDate();
        startAudit(QStringLiteral("1001"), true);
        TestDb::write(QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')"));
        TestDb::write(QStringLiteral("SELECT PR_DEI020_02($1, '1001', NULL, NULL)"), {today});
        const QString house =
            TestDb::rows(
                QStringLiteral(
                    "SELECT (SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001') || '|' ||"
                    " (SELECT COUNT(*) FROM DZ020MS R WHERE R.UPJANG_CODE = '1001' AND EXISTS (SELECT 1 FROM DG030MS G"
                    "  WHERE G.ROOM_NO = R.ROOM_NO AND G.BROKEN_STATE = '1' AND G.DATE_FROM <= '%1' AND G.DATE_TO >= '%1')) || '|' ||"
                    " (SELECT COUNT(*) FROM DZ020MS R WHERE R.UPJANG_CODE = '1001' AND EXISTS (SELECT 1 FROM DA070MS H"
                    "  WHERE H.UPJANG_CODE = R.UPJANG_CODE AND H.ROOM_NO = R.ROOM_NO AND H.CANCEL_YN = 'N' AND H.DATE_FROM <= '%1'"
                    "  AND H.DATE_TO > '%1') AND NOT EXISTS (SELECT 1 FROM DG030MS G WHERE G.ROOM_NO = R.ROOM_NO"
                    "  AND G.BROKEN_STATE = '1' AND G.DATE_FROM <= '%1' AND G.DATE_TO >= '%1')) || '|' ||"
                    " (SELECT COUNT(*) FROM DA010MS A WHERE A.UPJANG_CODE = '1001' AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('N', 'Y')"
                    "  AND A.CHECKIN_DATE <= '%1' AND A.CHECKOUT_DATE > '%1')")
                    .arg(today))
                .value(0);
        const QStringList f = house.split(u'|');
        const int rooms = f[0].toInt(), broken = f[1].toInt(), held = f[2].toInt(), stays = f[3].toInt();
        QVERIFY2(broken > 0 && held > 0 && stays > 0, qPrintable(house));
        const int sale = rooms - broken - held;
        w->medSaleDate->setValue(today);
        w->BitBtn1Click();
        const QString closed = printed(*w, QStringLiteral("DES830-today"));
        const QString wanted =
            QStringLiteral("아펜호텔 %1 %2 %3 %4 %5").arg(rooms).arg(broken).arg(held).arg(sale).arg(stays);
        QVERIFY2(closed.contains(wanted), qPrintable(wanted + u'\n' + closed));
        QVERIFY2(closed.contains(QString::number(qRound(stays * 1000.0 / sale) / 10.0, 'f', 1)),
                 qPrintable(closed));
        // the places whose night is not closed are named, not left out without a word
        const QStringList open = TestDb::rows(
            QStringLiteral(
                "SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_TYPE = '10' AND NOT EXISTS (SELECT 1 FROM DE010MS E"
                " WHERE E.UPJANG_CODE = J.UPJANG_CODE AND E.TASK_DATE = '%1' AND E.NA_2_SW = 'Y') ORDER BY J.UPJANG_CODE")
                .arg(today));
        QVERIFY(open.contains(QStringLiteral("가족호텔")));
        QVERIFY2(
            closed.contains(QStringLiteral("* 일마감 미완료 영업장 : ") + open.join(QStringLiteral(", "))),
            qPrintable(closed));
        QVERIFY2(!text.contains(QStringLiteral("일마감 미완료")),
                 qPrintable(text)); // the demo's closed night
    }

    // The demo's closed nights carry what the day close writes: every room place has its
    // rooms on each night the audit record calls closed, and the daily rooms report of the
    // last of them prints every place with its figures.
    void everyClosedNightHasItsFigures()
    {
        const QStringList bare = TestDb::rows(QStringLiteral(
            "SELECT E.TASK_DATE || ' ' || E.UPJANG_CODE FROM DE010MS E JOIN JA010MS J ON J.UPJANG_CODE = E.UPJANG_CODE"
            " AND J.UPJANG_TYPE = '10' WHERE E.NA_END = 'Y' AND NOT EXISTS (SELECT 1 FROM DE020MS R"
            " WHERE R.TASK_DATE = E.TASK_DATE AND R.UPJANG_CODE = E.UPJANG_CODE) ORDER BY 1"));
        QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u'\n')));
        const QString night = AddDays(GetTaskDate(), -1);
        const QStringList expected = TestDb::rows(
            QStringLiteral(
                "SELECT J.UPJANG_NAME, SUM(R.ROOM_CNT), SUM(R.BROKEN_CNT), SUM(R.INVENTORY_CNT),"
                " SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT), SUM(R.STAY_CNT)"
                " FROM JA010MS J LEFT JOIN DE020MS R ON R.UPJANG_CODE = J.UPJANG_CODE AND R.TASK_DATE = '%1'"
                " WHERE J.UPJANG_TYPE = '10' GROUP BY J.UPJANG_CODE, J.UPJANG_NAME ORDER BY J.UPJANG_CODE")
                .arg(night));
        QCOMPARE(expected.size(), 4);
        auto w = open(QStringLiteral("DES830"));
        const QString text = printed(*w, QStringLiteral("DES830-last-closed"));
        for (const QString &row : expected) {
            const QStringList f = row.split(u'|');
            QVERIFY2(f.at(1).toInt() > 0, qPrintable(row));
            QVERIFY2(text.contains(f.join(u' ')), qPrintable(row + u'\n' + text));
        }
        QVERIFY2(!text.contains(QStringLiteral("일마감 미완료")), qPrintable(text));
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
