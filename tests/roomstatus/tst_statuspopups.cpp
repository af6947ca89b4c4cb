// The room-status popups: the forecast recount against counts worked out by hand from a
// small house of stays, reservations, blocks, defects and holds; the rooms per type to
// arrive or leave; the nightly rates of a stay from the guest panel's history.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "SmallHouse.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/DZH030.h"
#include "common/PopupWrappers.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/DBH030.h"
#include "roomstatus/RoomStatus.h"

#include <QFrame>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QTest>

#include <memory>

namespace {

// Flattens the grid into one string per row with cells joined by '|'. With no columns given it
// takes every column, hidden ones included, in grid order. Otherwise it takes only the listed
// columns in the listed order, so cols {0, 2} on a row of "a", "b", "c" gives "a|c".
QStringList rowsOf(const TCustomRealGrid *g, const QList<int> &cols = {})
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        if (cols.isEmpty()) {
            for (int c = 0; c < g->colCount(); ++c)
                cells << g->cellValue(c, r);
        } else {
            for (int c : cols)
                cells << g->cellValue(c, r);
        }
        out << cells.join(u'|');
    }
    return out;
}

// Lists only the visible columns' titles, left to right. A hidden column may still hold values
// that rowsOf returns.
QStringList titles(const TCustomRealGrid *g)
{
    QStringList out;
    for (int c = 0; c < g->colCount(); ++c)
        if (g->column(c).visible())
            out << g->column(c).title();
    return out;
}

// Looks the grid up by object name, "rgrGrid" unless told otherwise. When no such child exists, it
// records a test failure at this file and line.
TCustomRealGrid *gridIn(QDialog &d, const char *name = "rgrGrid")
{
    auto *g = d.findChild<TCustomRealGrid *>(QString::fromLatin1(name));
    if (!g)
        QTest::qFail("no grid", __FILE__, __LINE__);
    return g;
}

} // namespace

// Each test opens a popup through a ModalScript queued before the call that shows the dialog,
// because the dialog is modal and the script must act while it is up.
class TestStatusPopups : public ScreenCase
{
    Q_OBJECT

private:
    // The business date as YYYYMMDD text, as forecast's TO_DATE(..., 'YYYYMMDD') expects. It is
    // read again before every test in setUp.
    QString T;

    // Offsets the business date by n days, so day(-10) is ten days before T.
    QString day(int n) const { return AddDays(T, n); }

    // Seeds relative to T, so it only makes sense after setUp has set T.
    void smallHouse() { SeedSmallHouse(T); }

    // day offset|type|rooms|OOO|OOI|in house|staying|arriving|leaving|checked in|checked out
    QStringList forecast(const QString &types) const
    {
        // The first column is the day offset computed in SQL, so the rows compare with literal
        // lists whatever T is. The types text goes into IN (...) verbatim and must already be
        // quoted. Ordering by date, then type, fixes the row order.
        return TestDb::rows(
            QStringLiteral(
                "SELECT TO_DATE(USE_DATE, 'YYYYMMDD') - TO_DATE('%1', 'YYYYMMDD'), ROOM_TYPE, USE_CNT,"
                " DEFECT_CNT, INVENTORY_CNT, STAY_CNT, PLAN_STAY_CNT, IN_PLAN_CNT, OUT_PLAN_CNT,"
                " TODAY_IN_CNT, TODAY_OUT_CNT FROM CX020MS WHERE UPJANG_CODE = '1001'"
                " AND ROOM_TYPE IN (%2) ORDER BY USE_DATE, ROOM_TYPE")
                .arg(T, types));
    }

    // Registers the room-status screens once for the whole class.
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
    }
    void setUp() override { T = GetTaskDate(); }

private slots:
    // The administrator recounts T-1 .. T+3: every count matches the house worked out by
    // hand; other types' rows count nothing, the type without rooms is gone and the other
    // place's rows are untouched.
    void recountMatchesTheHouse()
    {
        // Seeds the small house before the script is built, so the recount sees it.
        smallHouse();
        ModalScript script;
        script.expect("TfrmDBH030")
            .run([this](QDialog &d) {
                // the default range: ten days back, ninety ahead
                QCOMPARE(d.findChild<TwMaskEdit *>("medTaskDate")->value(), T);
                QCOMPARE(d.findChild<TwMaskEdit *>("medDateFrom")->value(), day(-10));
                QCOMPARE(d.findChild<TwMaskEdit *>("medDateTo")->value(), day(90));
                // The label beside the start date shows that date's weekday text.
                QCOMPARE(d.findChild<QLabel *>("wlbDateFrom")->text(), GetDayOfWeekText(day(-10), true));
                QVERIFY(!d.findChild<QWidget *>("panTask")->isVisible());
                // Narrowing the range to T-1 .. T+3 gives five days, which the 45 other-type rows
                // below rely on (nine types times five days).
                typeInto(d.findChild<TwMaskEdit *>("medDateFrom"), day(-1));
                typeInto(d.findChild<TwMaskEdit *>("medDateTo"), day(3));
                shoot(d, "DBH030");
            })
            .press("bbtOK");
        // Confirming the range brings up the operator password prompt; admin01 gets past it.
        expectOperatorPassword(script, "admin01");
        // Returns true only when the recount ran.
        QVERIFY(OpenRoomStatusRecount());
        // Zero pending means every scripted dialog appeared and was handled.
        QCOMPARE(script.pending(), 0);

        // The room count per type comes from the room master, and the recount writes it as
        // USE_CNT.
        const QString dx =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'DX'")
                .value(0);
        const QString tw =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'TW'")
                .value(0);
        // Each row follows forecast's column order. For example, "1|DX|dx|2|0|2|0|2|1|0|0" says
        // that on T+1, DX has 2 rooms out of order, 2 in house, 2 arriving and 1 leaving.
        const QStringList expected{"-1|DX|" + dx + "|0|0|1|0|0|0|1|0", "-1|TW|" + tw + "|0|0|0|0|2|0|0|0",
                                   "0|DX|" + dx + "|1|0|2|0|0|0|1|0",  "0|TW|" + tw + "|0|0|0|2|0|0|0|1",
                                   "1|DX|" + dx + "|2|0|2|0|2|1|0|0",  "1|TW|" + tw + "|0|1|0|2|0|2|0|0",
                                   "2|DX|" + dx + "|0|0|1|2|0|1|0|0",  "2|TW|" + tw + "|0|1|0|0|0|0|0|0",
                                   "3|DX|" + dx + "|0|1|0|2|0|2|0|0",  "3|TW|" + tw + "|0|0|0|0|0|0|0|0"};
        QCOMPARE(forecast("'DX', 'TW'"), expected);
        // The other types of place 1001 get rows, but every count in them sums to zero.
        QCOMPARE(TestDb::rows("SELECT COUNT(*), SUM(DEFECT_CNT + INVENTORY_CNT + STAY_CNT + PLAN_STAY_CNT"
                              " + IN_PLAN_CNT + OUT_PLAN_CNT + TODAY_IN_CNT + TODAY_OUT_CNT) FROM CX020MS"
                              " WHERE UPJANG_CODE = '1001' AND ROOM_TYPE NOT IN ('DX', 'TW')"),
                 QStringList{"45|0"}); // nine other types of 아펜호텔 on five days
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM CX020MS WHERE ROOM_TYPE = 'QQ'"), QStringList{"0"});
        // A row of place 1003 keeps its 99|99 values, so the recount touched only place 1001.
        QCOMPARE(TestDb::rows("SELECT USE_CNT || '|' || STAY_CNT FROM CX020MS WHERE UPJANG_CODE = '1003'"
                              " AND USE_DATE = '" +
                              T + "' AND ROOM_TYPE = 'NA'"),
                 QStringList{"99|99"});
        // Every row of place 1001 carries 90001 as its updater.
        QCOMPARE(TestDb::rows("SELECT DISTINCT U_EMP_NO FROM CX020MS WHERE UPJANG_CODE = '1001'"),
                 QStringList{"90001"});
    }

    // Refusals leave the popup open and the forecast as it was; closing then reports no
    // recount.
    void recountRefused_data()
    {
        QTest::addColumn<int>("fromDay");
        QTest::addColumn<QString>("to"); // a day's offset, else the text typed
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("not an administrator") << -1 << "3"
                                              << "front02"
                                              << "'이수진'님은 관리자가 아닙니다.";
        // the range is refused as every period is, in the words of its caption
        QTest::newRow("dates out of order") << 3 << "-1"
                                            << ""
                                            << "재집계기간 종료일자가 시작일자 이전으로 입력되었습니다.";
        // Four characters are read as MMDD in T's year (see below), and February 30 exists in no
        // year.
        QTest::newRow("no such day") << 0 << "0230"
                                     << ""
                                     << "재집계기간이(가) 잘못 입력되었습니다.";
        // An empty end date, which the Delete press below clears from the mask.
        QTest::newRow("no end") << 0 << ""
                                << ""
                                << "재집계기간을(를) 입력하여 주십시요.";
    }
    void recountRefused()
    {
        QFETCH(int, fromDay);
        QFETCH(QString, to);
        QFETCH(QString, password);
        QFETCH(QString, message);
        smallHouse();
        // The snapshot includes QQ, so a refused recount that still dropped QQ's rows would fail
        // the final comparison.
        const QStringList before = forecast("'DX', 'TW', 'QQ'");
        // "0230" with a T of 2025xxxx becomes "20250230". Other non-empty values are day offsets,
        // so "-1" becomes day(-1).
        if (to.size() == 4)
            to = T.left(4) + to;
        else if (!to.isEmpty())
            to = day(to.toInt());
        ModalScript script;
        // the popup stays open after the refusal, the refused end emptied of its weekday;
        // the clerk closes it
        script.expect("TfrmDBH030")
            .run([&](QDialog &d) {
                typeInto(d.findChild<TwMaskEdit *>("medDateFrom"), day(fromDay));
                auto *end = d.findChild<TwMaskEdit *>("medDateTo");
                typeInto(end, to);
                if (to.isEmpty())
                    QTest::keyClick(end, Qt::Key_Delete);
            })
            .press("bbtOK")
            .run([&](QDialog &d) {
                // After a refusal the popup is still visible, waiting for the clerk.
                QVERIFY(d.isVisible());
                // Only the date refusals, which have no password, check that the end date's
                // weekday label was emptied.
                if (password.isEmpty())
                    QCOMPARE(d.findChild<TwLabel *>("wlbDateTo")->text(), QString());
            })
            .press("bbtClose");
        // The password prompt appears only in the administrator case, since the date refusals come
        // before it.
        if (!password.isEmpty())
            expectOperatorPassword(script, password);
        // The refusal message box is acknowledged; its text is the last shown message compared
        // below.
        script.expect("TfrmDZP911").press("bbtOk");
        // Closing instead of confirming makes the call report no recount.
        QVERIFY(!OpenRoomStatusRecount());
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), message);
        QCOMPARE(forecast("'DX', 'TW', 'QQ'"), before);
    }

    // The server refuses the same ranges whoever calls it.
    void recountProcedureChecksItsDates()
    {
        // the recount is an administrator's, confirmed on the session
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        // Each tuple holds a start date, an end date and the start of the message the procedure
        // must raise.
        for (const auto &[from, to, text] :
             {std::tuple{day(3), day(0), QStringLiteral("종료일자가 시작일자 이전으로 입력되었습니다.")},
              std::tuple{QStringLiteral("20240230"), day(0),
                         QStringLiteral("시작일자가 잘못 입력되었습니다.")}}) {
            // The shared procedure object is reused, so clearParams keeps one iteration's bindings
            // from carrying into the next.
            StoredProc &proc = frmZZD000->prcProc;
            proc.setProcName(QStringLiteral("PR_DBH030_02"));
            proc.clearParams();
            proc.bind(u"AUPJANG_CODE", QStringLiteral("1001"));
            proc.bind(u"ADATE_FROM", from);
            proc.bind(u"ADATE_TO", to);
            try {
                // Runs with the employee number and address. Any return without an EDatabaseError
                // fails the test.
                proc.execChecked({QStringLiteral("90001"), QStringLiteral("127.0.0.1")});
                QFAIL("the procedure took the range");
            } catch (const EDatabaseError &e) {
                // Only the start of the message is compared; the full message is printed on
                // failure.
                QVERIFY2(e.message().startsWith(text), qPrintable(e.message()));
            }
        }
    }

    // Rooms to arrive per check-in date (mode 1) and in-house rooms leaving per check-out
    // date (mode 2), one column per room type of the place in display order; a room type
    // missing from every list still gets its column.
    void roomsPerType_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("types");
        // The cells are the day offset, the twelve types and TTL, fourteen in all. Day 1 has 2 DX
        // and TTL 2; day 3 has only the ZZ reservation inserted below.
        QTest::newRow("arrivals") << 1 << "객실유형별 도착예정수"
                                  << "* 입실예정일자"
                                  << QStringList{"1|2|0|0|0|0|0|0|0|0|0|0|0|2", "3|0|0|0|0|0|0|0|0|0|0|0|1|1"}
                                  << QStringList{"DX", "TW", "PR", "EX", "JS", "MS",
                                                 "FS", "GS", "AS", "AU", "SS", "ZZ"};
        // ZZ has no column here, and each row has thirteen cells.
        QTest::newRow("departures") << 2 << "객실유형별 퇴실예정수"
                                    << "* 퇴실예정일자"
                                    << QStringList{"1|1|0|0|0|0|0|0|0|0|0|0|1", "2|1|0|0|0|0|0|0|0|0|0|0|1"}
                                    << QStringList{"DX", "TW", "PR", "EX", "JS", "MS",
                                                   "FS", "GS", "AS", "AU", "SS"};
    }
    void roomsPerType()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, term);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, types);
        smallHouse();
        // a room type of no list, arriving T+3
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
            " CHECKIN_DATE, CHECKOUT_DATE) VALUES ('9900081009', '1001', 'ZZ', 'R', 1, 0, $1, $2)",
            {day(3), day(4)});
        ModalScript script;
        script.expect("TfrmDBH010")
            .run([&](QDialog &d) {
                QCOMPARE(d.windowTitle(), caption);
                QCOMPARE(d.findChild<QLabel *>("lblTerm")->text(), term);
                QCOMPARE(d.findChild<QLabel *>("wlbUpjang")->text(), QStringLiteral("아펜호텔"));
                TCustomRealGrid *g = gridIn(d);
                // The columns are the date, the types in display order and a closing TTL column.
                QCOMPARE(titles(g), QStringList{"일자"} + types + QStringList{"TTL"});
                QStringList shown;
                // The first cell, a date, is turned into its offset from T so the rows match the
                // literal data.
                for (const QString &r : rowsOf(g)) {
                    QStringList cells = r.split(u'|');
                    cells[0] = QString::number(DaysBetween(T, cells[0]));
                    shown << cells.join(u'|');
                }
                QCOMPARE(shown, rows);
                // The first footer cell holds the number of rows.
                QCOMPARE(g->footerText(0), QString::number(rows.size()));
                shoot(d, mode == 1 ? "DBH010-arrivals" : "DBH010-departures");
            })
            .press("bbtClose");
        // Opens place 1001 for day 1 .. day 3 in the row's mode.
        OpenArrivalsByRoomType(QStringLiteral("1001"), day(1), day(3), mode);
        QCOMPARE(script.pending(), 0);
    }

    // A place with nothing to count shows no rows.
    void roomsPerTypeEmptyPlace()
    {
        // Place 1004 has no stays or reservations, yet its three room types still get columns.
        ModalScript script;
        script.expect("TfrmDBH010")
            .run([](QDialog &d) {
                QCOMPARE(gridIn(d)->rowCount(), 0);
                QCOMPARE(titles(gridIn(d)), (QStringList{"일자", "YA", "YB", "YF", "TTL"}));
            })
            .press("bbtClose");
        OpenArrivalsByRoomType(QStringLiteral("1004"), day(1), day(3), 1);
        QCOMPARE(script.pending(), 0);
    }

    // A double-click on the guest panel's history opens the nightly rates: the booked
    // nights of a reservation (management number -1) whatever place is given, the posted
    // nights of a registration within its dates.
    void dailyRatesFromHistory_data()
    {
        QTest::addColumn<QString>("manageNo");
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QStringList>("rows");
        // Reservation rates come from CA011DT. Night 1 has a standard of 120000 at 10% off, giving
        // 108000. Place 1003 is given, yet the rows still show.
        QTest::newRow("reservation") << "-1"
                                     << "1003"
                                     << QStringList{"D1|비수기|DX|120000|10|108000",
                                                    "D2|성수기|DX|150000|0|150000"};
        // Of the DA030MS rows, only management number 1 within the stay's dates counts. Day 3 lies
        // past the day 2 check-out, and management number 2 is another stay. 130000 at 20% off
        // gives 104000.
        QTest::newRow("registration") << "1"
                                      << "1001" << QStringList{"D1|비수기|TW|130000|20|104000"};
    }
    void dailyRatesFromHistory()
    {
        QFETCH(QString, manageNo);
        QFETCH(QString, upjang);
        QFETCH(QStringList, rows);
        TestDb::write(
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, UNIT_AMT,"
            " STANDARD_AMT, HALIN_RATE) VALUES ('9900082001', $1, '01', '100', 'DX', 108000, 120000, 10),"
            " ('9900082001', $2, '02', '100', 'DX', 150000, 150000, 0)",
            {day(1), day(2)});
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2,"
                      " MENU_ITEM3, STANDARD_AMT, UNIT_AMT, HALIN_RATE) VALUES"
                      " ('1001', '9900082001', 1, $1, '01', '100', 'TW', 130000, 104000, 20),"
                      " ('1001', '9900082001', 1, $2, '01', '100', 'TW', 130000, 104000, 20),"
                      " ('1001', '9900082001', 2, $1, '01', '100', 'TW', 1, 1, 0)",
                      {day(1), day(3)});
        // The season names are read from code group C0012, so the expected text follows whatever
        // the database holds.
        const QString seasons = TestDb::rows("SELECT FN_GET_CODE_NAME('C0012', '01') || '|' ||"
                                             " FN_GET_CODE_NAME('C0012', '02')")
                                    .value(0);
        QStringList expected;
        // Replaces the placeholders with season names and real dates.
        for (QString r : rows)
            expected << r.replace("비수기", seasons.section(u'|', 0, 0))
                            .replace("성수기", seasons.section(u'|', 1, 1))
                            .replace("D1", day(1))
                            .replace("D2", day(2));

        // A sized host window holds the embedded guest panel, as on a screen.
        QWidget screen;
        screen.resize(560, 620);
        auto *layout = new QVBoxLayout(&screen);
        auto *host = new QFrame(&screen);
        layout->addWidget(host);
        auto *panel = new TfrmDZH030(&screen);
        panel->embedInto(host);
        // A one-row query of literals stands in for the history. MANAGE_NO and UPJANG_CODE are
        // bound from the data row, and MANAGE_NO selects reservation or registration rates.
        Query q(&frmZZD000->dbsDB);
        q.setSql(QStringLiteral(
            "SELECT '82001' AS TEMP_RSV_NO, 'R' AS STATUS_CODE, 1 AS ROOM_CNT, '60201' AS ROOM_NO,"
            " 'DX' AS ROOM_TYPE, '가나다' AS GUEST_NAME, :AFROM AS CHECKIN_DATE,"
            " :ATO AS CHECKOUT_DATE, 0 AS SALE_AMT, :AUPJANG AS UPJANG_CODE,"
            " '9900082001' AS RSV_NO, :AMANAGE AS MANAGE_NO, 1 AS NIGHT"));
        q.bind(u"AFROM", day(1)).bind(u"ATO", day(2)).bind(u"AUPJANG", upjang).bind(u"AMANAGE", manageNo);
        panel->cdsUserHistory.setQuery(&q);
        panel->cdsUserHistory.open();
        // Page 1 holds the history grid; it must be current for the click to land on it.
        panel->PageControl1->setCurrentIndex(1);
        screen.show();
        // The window must be exposed before the mouse event has a visible cell to hit.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        ModalScript script;
        script.expect("TfrmDBH160")
            .run([&](QDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("일자별 객실요금 조회"));
                TCustomRealGrid *g = gridIn(d);
                QCOMPARE(titles(g), (QStringList{"영업일자", "시즌", "고객유형", "객실유형", "기준요금",
                                                 "할인율", "할인요금"}));
                // Grid columns 0, 2, 5, 9, 10 and 11 line up with the six fields of the expected
                // rows.
                QCOMPARE(rowsOf(g, {0, 2, 5, 9, 10, 11}), expected);
                shoot(d, "DBH160-" + manageNo);
            })
            .press("bbtClose");
        // A double-click at the centre of row 0, column 3 opens the rates popup the script waits
        // for.
        QTableView *view = panel->rgrHistory->view();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           view->visualRect(view->model()->index(0, 3)).center());
        QCOMPARE(script.pending(), 0);
    }
};

QTEST_MAIN(TestStatusPopups)
#include "tst_statuspopups.moc"
