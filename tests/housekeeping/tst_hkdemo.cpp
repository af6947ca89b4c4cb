// The demo resort as a housekeeper meets it: every housekeeping screen, opened from the
// menu at the place whose demo topic it shows, finds rows with its opening criteria and
// says nothing else; the inquiries print their list.
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/InquiryPage.h"
#include "housekeeping/Housekeeping.h"
#include "platform/RealGrid.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>

class TestHkDemo : public ScreenCase
{
    Q_OBJECT

public:
    TestHkDemo() : ScreenCase({.bring = CaseSetup::Nothing, .services = true, .noPrinters = true}) {}

private slots:
    // Every room in house tonight shows its stay under 현재 정보: dates, nights and guest
    // as its registration holds them.
    void boardShowsTheStaysInHouse()
    {
        // Opens the session at place 1001, whose demo stays the query reads.
        TestSession session(QStringLiteral("1001"));
        // A stay is in house when not checked out and leaving after the place's business date.
        // Nights are checkout minus check-in. DISTINCT ON keeps one stay per room, the first by
        // RSV_NO and MANAGE_NO.
        const QStringList stays = TestDb::rows(QStringLiteral(
            "SELECT DISTINCT ON (S.ROOM_NO) concat_ws('|', S.ROOM_NO,"
            " TO_CHAR(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'), 'YYYY-MM-DD'),"
            " TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'),"
            " TO_CHAR(TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD'), 'YYYY-MM-DD'), S.GUEST_NAME)"
            " FROM DA010MS S JOIN DZ010MS P ON P.UPJANG_CODE = S.UPJANG_CODE"
            " WHERE S.UPJANG_CODE = '1001' AND S.OUT_YN = 'N' AND S.CHECKOUT_DATE > P.TASK_DATE"
            " ORDER BY S.ROOM_NO, S.RSV_NO, S.MANAGE_NO"));
        // At least five stays, so the comparison below cannot pass on an empty list.
        QVERIFY(stays.size() >= 5);
        ScreenRegistry registry;
        registerHousekeepingScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DGI010")));
        showActive(w.get());
        press(w.get(), Qt::Key_F3);
        auto *grid = w->findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
        QVERIFY(grid);
        QStringList shown;
        // Columns 0 and 9 to 12 hold the room, check-in, nights, checkout and guest. Rows of rooms
        // without a stay are skipped, and the rest must match in room order.
        for (const QString &row : gridRows(grid, {0, 9, 10, 11, 12}))
            if (std::any_of(stays.begin(), stays.end(), [&](const QString &st) {
                    return st.section(u'|', 0, 0) == row.section(u'|', 0, 0);
                }))
                shown << row;
        QCOMPARE(shown, stays);
        shoot(*w, QStringLiteral("demo-DGI010-inhouse"));
    }

    void screensShowTheDemo_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("upjang");
        // what a housekeeper types before the search, as field=value
        QTest::addColumn<QStringList>("typed");
        // the place of each screen's demo topic
        for (const char *id :
             {"DGI010", "DGI020", "DGI030", "DGI060", "DXI040", "DXI060", "DGS020", "DGS030", "DGS060",
              "DGS200", "DGS210", "DII010", "DII020", "DIS030", "DIS040", "DJI010", "DJS020", "DJS030"})
            QTest::newRow(id) << QString::fromLatin1(id) << QStringLiteral("1004") << QStringList();
        // These screens' demo topics are at place 1002. The rows above are at 1004.
        for (const char *id :
             {"DGI040", "DGS040", "DGS050", "DGS220", "DHI010", "DHI020", "DHS030", "DHS040"})
            QTest::newRow(id) << QString::fromLatin1(id) << QStringLiteral("1002") << QStringList();
        QTest::newRow("DXI050") << "DXI050"
                                << "1004" << QStringList{"edtFixtureGubun=11"};
        QTest::newRow("DGI050") << "DGI050"
                                << "1002" << QStringList{"edtSRoomType=H"};
        QTest::newRow("DHS050") << "DHS050"
                                << "1002" << QStringList{"edtFixtureGubun=11"};
        QTest::newRow("DHI030") << "DHI030"
                                << "1002" << QStringList{"edtRoomNo=01101", "edtMaid=0001"};
        QTest::newRow("DII030") << "DII030"
                                << "1004" << QStringList{"edtAcceptGubun=1", "edtEmpNo=90005"};
        QTest::newRow("DJI020") << "DJI020"
                                << "1004" << QStringList{"edtAcceptGubun=1"};
    }
    void screensShowTheDemo()
    {
        QFETCH(QString, id);
        QFETCH(QString, upjang);
        QFETCH(QStringList, typed);
        TestSession session(upjang);
        // Printing goes to the PDF printer, so F11 leaves a file to check.
        LaserPrinterName = PdfPrinterName;
        ScreenRegistry registry;
        registerHousekeepingScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(id));
        QVERIFY(w);
        showActive(w.get());
        // Each entry is split at its first '=', and everything after it is typed into the named
        // widget.
        for (const QString &field : typed) {
            auto *edit = w->findChild<QWidget *>(field.section(u'=', 0, 0));
            QVERIFY2(edit, qPrintable(field));
            typeInto(edit, field.section(u'=', 1));
        }
        // Watches the dialogs the search opens. others() gathers the ones the search should not
        // show.
        LiveDialogs dialogs(QStringLiteral("-"), [](QDialog &) {});
        press(w.get(), Qt::Key_F3);
        QTest::qWait(50);
        shoot(*w, QStringLiteral("demo-") + id);
        int rows = 0;
        // Only visible grids count, and the largest row count decides whether the search found
        // rows.
        for (const TCustomRealGrid *g : w->findChildren<TCustomRealGrid *>())
            if (g->isVisible())
                rows = std::max(rows, g->rowCount());
        QVERIFY2(rows > 0, qPrintable(dialogs.others().join(u'/')));
        QCOMPARE(dialogs.others(), QStringList());
        // Only inquiry pages with a report id print. F11 writes LastPrintFile, and its first page
        // is captured.
        if (auto *page = qobject_cast<TInquiryPage *>(w.get()); page && page->Page().report.id.size()) {
            press(w.get(), Qt::Key_F11);
            QVERIFY(QFile::exists(page->LastPrintFile));
            PdfText::shootFirstPage(page->LastPrintFile, QStringLiteral("demo-") + page->Page().report.id);
        }
    }
};

QTEST_MAIN(TestHkDemo)
#include "tst_hkdemo.moc"
