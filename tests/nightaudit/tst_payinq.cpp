// The payment and receivable inquiries over a small June folio: transfers, deposits, the
// settlements of each pay code, room-deferred posts, balances and receivables in house on
// a date, the cash flow by building with its per-clerk summary, and one clerk's day. The
// cases only read, so they share one database.
#include "ModalScript.h"
#include "PdfText.h"
#include "SalesFixture.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/ProgramHost.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "nightaudit/DDS090.h"
#include "nightaudit/NightAudit.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QLatin1String>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace SalesFixture;

// Drives the night-audit payment and receivable screens through ScreenCase over one June folio
// seeded once in setUpClass. Each test builds a screen through the night-audit registry or
// directly, fills its date range, searches, and compares grid cells, the footer sum and the
// printed PDF with fixed expected values. A ModalScript opened first in each test records every
// message box the screen raises and can answer them, so an empty record shows a search ran without
// complaint. Because the database is shared, the one test that inserts rows uses ON CONFLICT DO
// NOTHING so its data rows do not stack duplicates.
class TestPaymentInquiries : public ScreenCase
{
    Q_OBJECT

public:
    // Passes kInquiryCase to ScreenCase, the base that supplies showActive, search, rowsOf,
    // footer, press and shoot.
    TestPaymentInquiries() : ScreenCase(kInquiryCase) {}

private:
    void setUpClass() override
    {
        // Both printers are set to the PDF printer so that each F11 leaves a file in LastPrintFile
        // that PdfText can read back; clerkAndSummary changes LaserPrinterName and restores it
        // before it returns.
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        ReceiptPrinterName = PdfPrinterName;
        seedJune();
    }

private slots:
    // Every program of the group opens from its menu entry as its own screen.
    void menuOpensEachScreen_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("form");
        // Thirteen program ids, each expected to build a widget named "frm" plus the id, e.g.
        // "DDS090" gives "frmDDS090".
        for (const char *id : {"DDS090", "DDS100", "DDS110", "DDS120", "DDS130", "DDS131", "DDS140", "DDS150",
                               "DDS160", "DDS170", "DDS171", "DDS180", "DDS190"})
            QTest::newRow(id) << QString::fromLatin1(id) << QStringLiteral("frm") + QLatin1String(id);
    }
    void menuOpensEachScreen()
    {
        QFETCH(QString, id);
        QFETCH(QString, form);
        // Exactly one menu row must exist for the program: a missing row gives "0" and a doubled
        // one "2", and both fail.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM ZA050MS WHERE PROGRAM_ID = '%1'").arg(id))
                     .value(0),
                 QStringLiteral("1"));
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        QVERIFY(registry.contains(id));
        // The registry hands back a new widget that unique_ptr owns and deletes at the end of the
        // row.
        std::unique_ptr<QWidget> w(registry.create(id));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
    }

    // The payment and receivable inquiries over the June folio: each screen from its menu
    // entry, its rows, its footer sum and its printed list.
    void payments_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sumField");
        QTest::addColumn<QString>("sum");
        // The transfer row is searched on the current business date of house 1002, read from the
        // database, because the seeded history carries that date instead of a fixed one.
        const QString today =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        // the history is dated by the business date on which the lines moved
        QTest::newRow("DDS090 transfers")
            << "DDS090" << today << today << QStringList{"ROOM_NO", "TRANS_AMT", "TO_ROOM", "TO_GUEST_NAME"}
            << QStringList{"03102|6,000|04101|다섯", "03102|-4,000|04101|다섯"} << "TRANS_AMT"
            << "2,000";
        // Rows are "|"-joined cells in the order of fields, compared as formatted text, so
        // thousands separators and signs are part of the expectation.
        QTest::newRow("DDS110 cash") << "DDS110"
                                     << "20250610"
                                     << "20250613" << QStringList{"ROOM_NO", "PAY_AMT", "U_TIME"}
                                     << QStringList{"03101|100,000|10:01:00"} << "PAY_AMT"
                                     << "100,000";
        QTest::newRow("DDS120 card, POS 01 only")
            << "DDS120"
            << "20250610"
            << "20250612" << QStringList{"ROOM_NO", "CARD_NO", "AGREE_NO", "PAY_AMT"}
            << QStringList{"03101|5310-****-****-0001|12345678|50,000"} << "PAY_AMT"
            << "50,000";
        QTest::newRow("DDS130 locker")
            << "DDS130"
            << "20250610"
            << "20250612" << QStringList{"REFERENCE", "PAY_AMT"} << QStringList{"L-77|10,000"} << "PAY_AMT"
            << "10,000";
        QTest::newRow("DDS131 group") << "DDS131"
                                      << "20250610"
                                      << "20250612" << QStringList{"REFERENCE", "EVENT_NAME", "PAY_AMT"}
                                      << QStringList{"0001000100|김회원|20,000"} << "PAY_AMT"
                                      << "20,000";
        QTest::newRow("DDS140 credit, deleted left out")
            << "DDS140"
            << "20250610"
            << "20250612" << QStringList{"SHOWN_RSV_NO", "PAY_AMT"} << QStringList{"9900097006|8,000"}
            << "PAY_AMT"
            << "8,000";
        QTest::newRow("DDS150 voucher")
            << "DDS150"
            << "20250610"
            << "20250612" << QStringList{"PUB_NO", "PAY_AMT"} << QStringList{"V-0001|15,000"} << "PAY_AMT"
            << "15,000";
        // The footer is 12,000 + 3,000 = 15,000; the same 12,000 and 3,000 come back as
        // ROOM_CHARGE in DDS170 and DEFER in DDS171.
        QTest::newRow("DDS160 room deferred")
            << "DDS160"
            << "20250610"
            << "20250612" << QStringList{"ROOM_NO", "RAISE_UPJANG_NAME", "DEFERED_AMT"}
            << QStringList{"03102|레스토랑 라온|12,000", "04101|아펜 다이닝|3,000"} << "DEFERED_AMT"
            << "15,000";
        // leaving that day: not in house; arriving that day: in house
        QTest::newRow("DDS170 balances")
            << "DDS170"
            << "20250612"
            << "20250612"
            << QStringList{"TEMP_MANAGE_NO", "ROOM_NO", "MAECHUL", "ROOM_CHARGE", "CREDIT", "BALANCE"}
            << QStringList{"97007-1|03102|90,000|12,000|0|102,000", "97008-1|04101|6,000|3,000|0|9,000"}
            << "BALANCE"
            << "111,000";
        // deposits shown, not subtracted
        QTest::newRow("DDS171 receivables")
            << "DDS171"
            << "20250612"
            << "20250612"
            << QStringList{"ROOM_NO", "DEPOSIT_RSV",  "DEPOSIT_ROOM", "DEPOSIT_SUM", "MAECHUL",
                           "DEFER",   "TRANSFER_NET", "MAECHUL_SUM",  "CO_SUM",      "TOTAL_SUM"}
            << QStringList{"03102|20,000|50,000|70,000|90,000|12,000|0|102,000|0|102,000",
                           "04101|0|0|0|0|3,000|6,000|9,000|0|9,000"}
            << "TOTAL_SUM"
            << "111,000";
        // The footer sums TOTAL over the three rows: 30,000 + 209,000 + 50,000 = 289,000, the
        // figure clerkAndSummary later finds in the per-clerk summary.
        QTest::newRow("DDS180 cash flow")
            << "DDS180"
            << "20250610"
            << "20250612"
            << QStringList{"TASK_DATE",   "DONG_NAME", "U_EMP_NAME",   "ROOM_NO",      "GUEST_NAME",
                           "TEMP_RSV_NO", "OUT_YN",    "DEPOSIT_CASH", "DEPOSIT_CARD", "CO_CASH",
                           "CO_CARD",     "CO_TRUST",  "CO_REFUND1",   "CO_TOTAL",     "TOTAL"}
            << QStringList{"2025-06-10|누리마을 3동|이수진|03101|하나둘|97006-1|Y|30,000|0|0|0|0|0|0|30,000",
                           "2025-06-12|누리마을 3동|이수진|03101|하나둘|97006-1|Y|0|0|100,000|57,000|8,000|-1,000|209,000|209,000",
                           "2025-06-11|누리마을 3동|이수진|03102|셋넷|97007-1|N|0|50,000|0|0|0|0|0|50,000"}
            << "TOTAL"
            << "289,000";
    }
    void payments()
    {
        QFETCH(QString, id);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rows);
        QFETCH(QString, sumField);
        QFETCH(QString, sum);
        ModalScript script;
        ScreenRegistry registry;
        registerNightAuditScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(id));
        // Every screen in the table must derive from TInquiryPage, so one body can drive them all;
        // a failed cast stops the row at QVERIFY.
        auto *s = qobject_cast<TInquiryPage *>(w.get());
        QVERIFY(s);
        showActive(s);
        // Single-date screens hide the end date; only a visible one is typed before search fills
        // the range.
        if (s->medDateTo->isVisible())
            typeInto(s->medDateTo, to);
        search(*s, from, to);
        // Any message box raised during the search would be listed here and fail the row with its
        // text.
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QCOMPARE(rowsOf(*s, fields).join(u'\n'), rows.join(u'\n'));
        QCOMPARE(footer(*s, sumField), sum);
        shoot(*s, id);
        press(s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s->LastPrintFile));
        // The printed list must carry the footer sum and the count label with the number of
        // expected rows, e.g. 2 for DDS090.
        QVERIFY2(text.contains(sum) && text.contains(QStringLiteral("건 수 : %1").arg(rows.size())),
                 qPrintable(text));
        // The first page is saved as "DDP" plus the id's digits: "DDS090".mid(3) is "090", giving
        // "DDP090".
        PdfText::shootFirstPage(s->LastPrintFile, QStringLiteral("DDP") + id.mid(3));
    }

    // The card settlements name each approval's company as its record names it, the name
    // the slip prints: a card the terminal approved as 비씨카드 under its code "01" is no
    // 비자 for the house's "01" (it was shown so, and 비씨카드 could not be chosen); a
    // record that brought no name is named by the house's list. The combo offers the
    // companies by name, the house's and those of the approvals, and a company chosen
    // keeps the approvals the list names so.
    void cardCompaniesNamed_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all") << QString()
                             << QStringList{"국민|9410-****-****-0001|30,000",
                                            "비씨카드|5412-****-****-0003|9,000",
                                            "현대|9410-****-****-0002|12,000"};
        QTest::newRow("terminal's company by name")
            << "비씨카드" << QStringList{"비씨카드|5412-****-****-0003|9,000"};
        QTest::newRow("house's code of the terminal's") << "비자" << QStringList{};
        QTest::newRow("record without a name") << "국민" << QStringList{"국민|9410-****-****-0001|30,000"};
        QTest::newRow("company not in the house's list")
            << "현대" << QStringList{"현대|9410-****-****-0002|12,000"};
    }
    void cardCompaniesNamed()
    {
        // the class shares one database: each row writes the approvals once
        QFETCH(QString, company);
        QFETCH(QStringList, rows);
        const QString today =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        // The three settlements carry SEQ_NO1 7001 to 7003, the same numbers as the PAY_SEQ of the
        // three approvals below, which is how each line is expected to find its card record.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
                " PAY_AMT, SEQ_NO1, DONG_GUBUN, ITEM_STAT, U_EMP_NO) VALUES"
                " ('1002', '9900097007', 1, $1, 901, '30', '120', 30000, 7001, '03', 'N', '90002'),"
                " ('1002', '9900097007', 1, $1, 902, '30', '120', 12000, 7002, '03', 'N', '90002'),"
                " ('1002', '9900097007', 1, $1, 903, '30', '120', 9000, 7003, '03', 'N', '90002')"
                " ON CONFLICT DO NOTHING"),
            {today});
        // Approval 7001 has no company name, 7002 names a company outside the house's list, and
        // 7003 names the terminal's company under code "01".
        TestDb::write(
            QStringLiteral(
                "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_YN, CARD_COMPANY_CODE,"
                " CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, TRACK_TWO, AGREE_NO, SALE_AMT)"
                " VALUES ($1, '1002', '01', 7001, 'Y', '02', NULL, NULL, NULL, '9410-****-****-0001', '22345678',"
                " 30000),"
                " ($1, '1002', '01', 7002, 'Y', '77', '현대', '77', '현대', '9410-****-****-0002', '22345679',"
                " 12000),"
                " ($1, '1002', '01', 7003, 'Y', '01', '비씨카드', '01', '비씨카드', '5412-****-****-0003',"
                " '22345680', 9000) ON CONFLICT DO NOTHING"),
            {today});
        ModalScript script;
        TfrmDDS120 s;
        showActive(&s);
        // An empty first entry stands for all companies; the rest must be names, which the next
        // check proves by comparing item texts to values past index 0.
        QCOMPARE(s.cboCardComp->values(),
                 (QStringList{QString(), "국민", "마스터", "비씨카드", "비자", "현대"}));
        QCOMPARE(s.cboCardComp->items().mid(1), s.cboCardComp->values().mid(1));
        // For the "all" row company is an empty QString, and values() begins with one, so indexOf
        // gives 0; for "비자" the index is found but no approval is expected.
        s.cboCardComp->setCurrentIndex(s.cboCardComp->values().indexOf(company));
        search(s, today, today);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
        QStringList shown = rowsOf(s, {"CARD_COMPANY_NAME", "CARD_NO", "PAY_AMT"});
        // Sorted before comparing, since the test fixes which approvals appear, not their grid
        // order.
        shown.sort();
        QCOMPARE(shown, rows);
        // Only the row for the terminal's own company goes on to print and check the condition
        // line and the card line.
        if (company != QStringLiteral("비씨카드"))
            return;
        shoot(s, QStringLiteral("DDS120-companies"));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("조회조건 : 카드사 : 비씨카드"), QStringLiteral("비씨카드 5412-****-****-0003")})
            QVERIFY2(text.contains(PdfText::words(part)), qPrintable(part + " not in:\n" + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP120-companies"));
    }

    // Deposits by the check-out range of their stays: both ends open when emptied; a range
    // ending before it starts is refused before anything else.
    void deposits()
    {
        ModalScript script;
        TfrmDDS100 s;
        showActive(&s);
        // The check-out range opens equal to the stay date range's start before anything is typed.
        QCOMPARE(s.medCoDateFrom->value(), s.medDateFrom->value());
        typeInto(s.medCoDateFrom, QStringLiteral("20250601"));
        typeInto(s.medCoDateTo, QStringLiteral("20250612"));
        // With check-out dates 06-01 to 06-12, only stay 97006-1, which leaves on 06-12, is
        // expected; the 50,000 deposit of 03102 drops out.
        search(s, QStringLiteral("20250601"), QStringLiteral("20250630"));
        QCOMPARE(rowsOf(s, {"TEMP_RSV_NO", "ROOM_NO", "PAY_CODE_NAME", "PAY_AMT"}),
                 QStringList{"97006-1|03101|현금|30,000"});
        // Cleared ends leave the check-out range open on both sides, so both deposits come back on
        // F3.
        s.medCoDateFrom->clear();
        s.medCoDateTo->clear();
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s, {"ROOM_NO", "PAY_AMT"}), (QStringList{"03101|30,000", "03102|50,000"}));
        // Selecting pay code "120" narrows the list to 03102's 50,000.
        s.cboPayCode->setCurrentIndex(s.cboPayCode->values().indexOf(QStringLiteral("120")));
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s, {"ROOM_NO", "PAY_AMT"}), QStringList{"03102|50,000"});
        shoot(s, QStringLiteral("DDS100"));
        press(&s, Qt::Key_F11);
        QVERIFY(PdfText::words(PdfText::text(s.LastPrintFile))
                    .contains(QStringLiteral("조회조건 : 입금구분 : ")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP100"));
        typeInto(s.medCoDateFrom, QStringLiteral("20250612"));
        typeInto(s.medCoDateTo, QStringLiteral("20250601"));
        // The answer is queued before the search so the refusal box is closed when it appears;
        // exactly one message proves nothing else was reported.
        script.answer("bbtOk");
        search(s, QStringLiteral("20250612"), QStringLiteral("20250601"));
        QCOMPARE(script.shown(), QStringList{"퇴실일자 종료일자가 시작일자 이전으로 입력되었습니다."});
    }

    // One clerk's day: the clerk is required and must be a room user; a prepaid card's
    // remarks say so; F10 of the building screen prints the per-clerk summary at once.
    void clerkAndSummary()
    {
        // One ModalScript covers both screens; the inner block destroys the clerk screen before
        // the building screen is built.
        ModalScript script;
        {
            TfrmDDS190 s;
            showActive(&s);
            script.answer("bbtOk");
            typeInto(s.medDateFrom, QStringLiteral("20250612"));
            press(&s, Qt::Key_F3);
            QCOMPARE(script.shown(), QStringList{"담당자을(를) 입력하여 주십시요."});
            // Clears the recorded messages so the next check sees only what the second F3 raises.
            script.clear();
            typeInto(s.edtEmpNo, QStringLiteral("90002"));
            press(&s, Qt::Key_F3);
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'\n')));
            // Clerk 90002 on 06-12 gives 8 lines whose footer, 209,000, equals the check-out total
            // of that day in the DDS180 row for 97006-1.
            QCOMPARE(s.rgrGrid->rowCount(), 8);
            QCOMPARE(footer(s, "PAY_AMT"), QStringLiteral("209,000"));
            QVERIFY(rowsOf(s, {"PAY_AMT", "REMARKS"}).contains(QStringLiteral("-1,000|선불카드환불")));
            shoot(s, QStringLiteral("DDS190"));
            // on the receipt printer, whatever the report printer is
            LaserPrinterName = QStringLiteral("레이저프린터");
            press(&s, Qt::Key_F11);
            QCOMPARE(LaserPrinterName, QStringLiteral("레이저프린터"));
            LaserPrinterName = PdfPrinterName;
            QVERIFY(QFile::exists(s.LastPrintFile));
            const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
            QVERIFY2(text.contains(QStringLiteral("담당자명 : 90002[")) &&
                         text.contains(QStringLiteral("담당자별 자금수지")) &&
                         text.contains(QStringLiteral("영업일자 : 2025-06-12[")) &&
                         text.contains(QStringLiteral("PRINT DATE :")),
                     qPrintable(text));
            // a line per kind and pay code with the clerk's sum of that day, in every place
            const QStringList sums = TestDb::rows(QStringLiteral(
                "SELECT FN_GET_CODE_NAME('DC003', RAISE_GUBUN) || ' ' || FN_GET_CODE_NAME('Z0016', PAY_CODE) || ' '"
                "       || TO_CHAR(SUM(PAY_AMT), 'FM999,999,990') FROM DC030MS"
                " WHERE TASK_DATE = '20250612' AND U_EMP_NO = '90002' AND RAISE_GUBUN IN ('21', '30') AND ITEM_STAT <> 'D'"
                " GROUP BY RAISE_GUBUN, PAY_CODE ORDER BY RAISE_GUBUN, PAY_CODE"));
            // More than two lines ensures the joined string checks several kinds or pay codes, not
            // a single trivial one.
            QVERIFY(sums.size() > 2);
            const QString summary = text.mid(text.indexOf(QStringLiteral("[ 항목별 집계 ]")));
            QVERIFY2(summary.size() > 1 && summary.contains(sums.join(u' ')),
                     qPrintable(summary + u'\n' + sums.join(u'\n')));
            // on the receipt roll, 105.8 mm wide and cut at 200 mm
            const QRegularExpressionMatch size =
                QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                    .match(PdfText::tool(QStringLiteral("pdfinfo"), {s.LastPrintFile}));
            QVERIFY(size.hasMatch());
            QVERIFY2(qAbs(size.captured(1).toDouble() - 105.8 / 25.4 * 72) < 1 &&
                         qAbs(size.captured(2).toDouble() - 200 / 25.4 * 72) < 1,
                     qPrintable(size.captured(0)));
            PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP190"));
        }
        TfrmDDS180 s;
        showActive(&s);
        // The building screen opens on house 1002.
        QCOMPARE(s.cboUpjang->value(), QStringLiteral("1002"));
        // F10 before any search must still print the per-clerk summary without a message box.
        press(&s, Qt::Key_F10);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(s.LastPrintFile));
        search(s, QStringLiteral("20250610"), QStringLiteral("20250612"));
        // After the 06-10 to 06-12 search the summary must show the same 289,000 that the grid
        // footer shows.
        press(&s, Qt::Key_F10);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        QVERIFY2(text.contains(QStringLiteral("일일자금수지")) && text.contains(QStringLiteral("289,000")),
                 qPrintable(text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP181"));
        // the building list names when it was printed
        press(&s, Qt::Key_F11);
        QVERIFY(PdfText::words(PdfText::text(s.LastPrintFile)).contains(QStringLiteral("PRINT DATE :")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DDP180"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot of the class, each _data
// slot first feeding its rows.
QTEST_MAIN(TestPaymentInquiries)
#include "tst_payinq.moc"
