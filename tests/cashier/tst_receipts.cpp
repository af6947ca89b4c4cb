// The receipt popup of a stay and the receipts it prints on the PDF receipt printer: the
// bill rebuilt at every activation, the three views of the bill, the card slip and the
// cash receipt, with card numbers and identifications masked on screen and on paper.
#include "ModalScript.h"
#include "NightAudit.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/ZZI000.h"
#include "app/forms/GridFields.h"
#include "cashier/Cashier.h"
#include "cashier/DCH010.h"
#include "cashier/Receipts.h"
#include "common/PopupWrappers.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDir>
#include <QTabWidget>
#include <QDate>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// WHERE clause for the fixture's stay, appended to queries on the bill tables (DC010MS, DC011MS)
// so that each count or sum covers only reservation R100000001, management number 1, at outlet
// 1001.
const QString kStay =
    QStringLiteral(" WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND MANAGE_NO = 1");

// Statements one after the other, as the administrator, in the test case's database.
void writeAll(const QString &script)
{
    // Splits only on a semicolon followed by a newline, so a semicolon inside a line stays in its
    // statement. The last statement keeps its own trailing semicolon because no newline follows
    // it. Empty pieces are dropped.
    for (const QString &statement : script.split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        TestDb::write(statement);
}

// 홍길동 in 60201: yesterday's room charge with a package line, today's room charge and a
// minibar, a card payment of 55,000 with its approval, a cash payment of 20,000 with its
// cash receipt. The stay's folio is this fixture's own.
void storeFolio()
{
    // The first three deletes clear any earlier folio of this reservation, and the reference rows
    // are upserted with ON CONFLICT, so the fixture can run again on the same database. The CTE
    // takes T as the outlet's business date and Y as the day before. The card payment's SEQ_NO1 of
    // 7 matches the PAY_SEQ of the approval row in IA030MS. The two cash-receipt rows differ in
    // AGREE_YN (Y and N) and in approval number. Charges total 100,000 + 32,000 + 110,000 + 15,000
    // = 257,000, and payments total 55,000 + 20,000 = 75,000.
    writeAll(QStringLiteral(
        "DELETE FROM DC020MS WHERE RSV_NO = 'R100000001';\n"
        "DELETE FROM DC030MS WHERE RSV_NO = 'R100000001';\n"
        "DELETE FROM DC040MS WHERE RSV_NO = 'R100000001';\n"
        "UPDATE JA010MS SET UPJANG_ENG_NAME = 'APEN HOTEL' WHERE UPJANG_CODE = '1001';\n"
        "INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_NAME, RECEIPT_REMARK1) VALUES ('1001', '01', 'FRONT',"
        "   '아펜호텔 프런트 033-000-0000') ON CONFLICT (UPJANG_CODE, POS_NO) DO UPDATE"
        "   SET RECEIPT_REMARK1 = EXCLUDED.RECEIPT_REMARK1;\n"
        "UPDATE JB010MS SET MENU_ENG_NAME = 'MINIBAR' WHERE UPJANG_CODE = '1001' AND MENU_CODE = 'D3001';\n"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM6) VALUES"
        "   ('Z0016', '110', '현금', 'Y', 'CASH'), ('Z0016', '120', '신용카드', 'Y', 'CARD'),"
        "   ('Z0016', '170', '신용(후불)', 'Y', 'CREDIT')"
        "   ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM6 = EXCLUDED.ITEM6;\n"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DC003', '30', '정산', '정산')"
        "   ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM1 = EXCLUDED.ITEM1;\n"
        "WITH D AS (SELECT TASK_DATE AS T, TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD') AS Y"
        "             FROM DZ010MS WHERE UPJANG_CODE = '1001')"
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, REMARKS)"
        "SELECT '1001', 'R100000001', 1, V.DAY, V.SEQ, V.MENU, V.AMT, V.REMARKS FROM D,"
        "  LATERAL (VALUES (D.Y, 1, 'D1001', 100000, 'DX'), (D.Y, 2, '320', 32000, 'GOLF PKG'),"
        "                  (D.T, 1, 'D1001', 110000, 'DX'), (D.T, 2, 'D3001', 15000, '맥주 3')) AS V (DAY, SEQ, MENU,"
        "                  AMT, REMARKS);\n"
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1)"
        "SELECT '1001', 'R100000001', 1, TASK_DATE, V.SEQ, '30', V.PAY, V.AMT, V.SEQ1 FROM DZ010MS,"
        "  (VALUES (1, '120', 55000, 7), (2, '110', 20000, NULL)) AS V (SEQ, PAY, AMT, SEQ1)"
        " WHERE UPJANG_CODE = '1001';\n"
        "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_AMT, CARD_NO, TRACK_TWO, HALBU_MONTH,"
        "                     AGREE_NO, AGREE_DATE, CARD_COMPANY_NAME, CARD_JOIN_NO, AGREE_AMT)"
        "SELECT TASK_DATE, '1001', '01', 7, '60201', 55000, '4518123456781234', '451812******1234', 3, '30012345',"
        "       TASK_DATE, '국민', '00112233', 55000 FROM DZ010MS WHERE UPJANG_CODE = '1001';\n"
        "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, SALE_YN,"
        "                     AGREE_YN, INDIVIDUAL_YN, CARD_NO, AGREE_NO, AGREE_DATE)"
        "SELECT TASK_DATE, '1001', '01', '60201', V.SEQ, 'R100000001', 20000, 'Y', V.YN, 'Y',"
        "       '01098765432', V.NO, TASK_DATE FROM DZ010MS,"
        "  (VALUES (1, 'Y', '111222333'), (2, 'N', '444555666')) AS V (SEQ, YN, NO)"
        " WHERE UPJANG_CODE = '1001';"));
}

// Business date of outlet 1001 as stored in DZ010MS (yyyyMMdd text). Every fixture row is dated
// from it.
QString taskDate()
{
    // The first row's first column.
    return TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'")).value(0);
}

// Date that lies daysBack days before the business date, in the yyMMdd form the receipts print.
// Zero gives the business date itself and one gives the day before.
QString yymmdd(int daysBack)
{
    // The stored text is parsed with the yyyyMMdd format before days are subtracted, so a month or
    // year boundary is handled by QDate.
    return QDate::fromString(taskDate(), QStringLiteral("yyyyMMdd")).addDays(-daysBack).toString("yyMMdd");
}

// PDFs in the printer's folder, oldest first: QDir::Time alone sorts newest first, and Reversed
// turns that round. As a result files[0] is the first receipt printed, which the two-copy tests
// rely on.
QStringList pdfFiles()
{
    QStringList files;
    // Only file names come back from entryList, so each one is joined to the folder to give a full
    // path.
    for (const QString &f : QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed))
        files << QDir(PdfFolder()).filePath(f);
    return files;
}

// Text of a PDF, run through PdfText::words so that the expectations can be matched as
// single-spaced word runs.
QString pdfWords(const QString &file)
{
    return PdfText::words(PdfText::text(file));
}

// Keeps a printed receipt and a picture of its page for the eye (nothing is compared).
void keepReceipt(const QString &file, const QString &name)
{
    // Without ROOM_SHOT_DIR nothing is kept, so ordinary runs leave no files behind.
    const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // QFile::copy does not overwrite an existing file, so the copy from an earlier run is removed
    // first.
    QFile::remove(dir + u'/' + name + QStringLiteral(".pdf"));
    QFile::copy(file, dir + u'/' + name + QStringLiteral(".pdf"));
    // pdftoppm renders the page at 110 dpi. -singlefile writes name.png without a page-number
    // suffix.
    PdfText::tool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                   QStringLiteral("-singlefile"), file, dir + u'/' + name});
}

// Grid of the dialog with the given object name, or null if it has none.
TRealGrid *grid(QDialog &d, const char *name)
{
    return d.findChild<TRealGrid *>(QString::fromLatin1(name));
}

// Empties the PDF folder, so each test counts and reads only the receipts it printed itself.
void clearPdfs()
{
    for (const QString &f : pdfFiles())
        QFile::remove(f);
}

} // namespace

// Each test opens the receipt popup through OpenReceiptIssue and drives it with a ModalScript
// queued beforehand. It then checks the grids, the PDFs written and the bill tables. setUp routes
// receipts to the PDF printer and seeds the folio before every test.
class TestReceipts : public ScreenCase
{
    Q_OBJECT

public:
    // Receipts are checked through their text, so the case needs pdftotext. The noPrinters option
    // is passed to ScreenCase.
    TestReceipts() : ScreenCase({.noPrinters = true, .pdfTools = {QStringLiteral("pdftotext")}}) {}

private:
    // Runs before every test: it registers the cashier screens, sends receipts to the PDF printer,
    // empties its folder, seeds the folio and confirms the operator.
    void setUp() override
    {
        ScreenRegistry registry;
        registerCashierScreens(registry);
        // Receipt output then goes to the PDF printer, whose files pdfFiles lists.
        ReceiptPrinterName = PdfPrinterName;
        clearPdfs();
        // The demo test checks the demo database's own stay, so the fixture folio must not replace
        // it there.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("demoStayNamesItsLines"))
            storeFolio();
        // the cashier confirmed his password on this session (the rebuild is a write)
        m_session->proveOperator(QStringLiteral("cash03"));
    }

    // The bill rebuilt as a confirmed clerk's save rebuilds it.
    void rebuildBill(const QString &rsvNo)
    {
        // Connects as the cash03 client, so the procedure runs under the clerk's rights rather
        // than the administrator's.
        auto c = TestDb::clientConnection(m_session->service(), QStringLiteral("cash03"));
        DataSet ds;
        // PR_DCH010_01 rebuilds the bill of the given reservation. It reports failure through
        // AERROR_MSG rather than by raising an error.
        c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DCH010_01('1001', $1, '1', NULL, NULL)"), {rsvNo},
                &ds);
        // An empty message is the success case. Anything else fails the calling test here.
        QCOMPARE(ds.value(0, 0), QString());
    }

private slots:
    // The popup rebuilds the bill and lists it: the views by item and by date sum the lines
    // (payments less), every line ticked; cards and cash receipts show masked numbers only.
    void listsTheBill()
    {
        // Steps for the popup are queued before it opens, because OpenReceiptIssue runs it modally
        // and does not return until it closes.
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([](QDialog &d) {
                QCOMPARE(d.findChild<TStatusBar *>("stbMessage")->panelText(0), QStringLiteral("DCH010"));
                QCOMPARE(d.findChild<TwLabel *>("wlbRsvNo")->text(), QStringLiteral("1 - 1"));
                QCOMPARE(d.findChild<TwEdit *>("edtGuestName")->text(), QStringLiteral("홍길동"));
                // The popup opens on tab 2. The tab indexes are 0 itemised, 1 by date, 2 detailed,
                // 3 card and 4 cash receipt, as the printing tests use them.
                QCOMPARE(d.findChild<QTabWidget *>("PageControl1")->currentIndex(), 2);
                // The summary shows payments negated: the card's 55,000 becomes -55,000. The two
                // room charges are merged into 110,000 + 100,000 = 210,000.
                QCOMPARE(gridRows(grid(d, "rgrSummary"), {1, 2}),
                         (QStringList{"320|32000", "ROOM CHARGE|210000", "MINIBAR|15000", "CASH|-20000",
                                      "CARD|-55000"}));
                QCOMPARE(gridRows(grid(d, "rgrDetail"), {0, 2, 3}),
                         (QStringList{"Y|ROOM CHARGE|100000", "Y|320|32000", "Y|ROOM CHARGE|110000",
                                      "Y|MINIBAR|15000", "Y|CARD|-55000", "Y|CASH|-20000"}));
                // The card number shown is the masked TRACK_TWO value, never the full CARD_NO. The
                // 3 is HALBU_MONTH.
                QCOMPARE(gridRows(grid(d, "rgrCard"), {5, 6, 7, 8, 9, 10}),
                         QStringList{"451812******1234|정산|30012345|국민|3|55000"});
                // Both cash-receipt rows show the identification 01098765432 masked to
                // 010****5432. They differ only in approval flag and approval number.
                QCOMPARE(gridRows(grid(d, "rgrCash"), {5, 6, 7, 8}),
                         (QStringList{"010****5432|Y|111222333|20000", "010****5432|N|444555666|20000"}));
                d.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(3);
                shoot(d, QStringLiteral("DCH010-card"));
                d.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(2);
                shoot(d, QStringLiteral("DCH010"));
            })
            .press("bbtClose");
        // With the popup closed through bbtClose and nothing else done, the call is expected to
        // return false.
        QVERIFY(!OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"),
                                  QStringLiteral("R100000001"), QStringLiteral("1")));
        QCOMPARE(script.pending(), 0);
        // Six lines whose amounts add up unsigned: 257,000 of charges plus 75,000 of payments
        // gives 332,000.
        QCOMPARE(TestDb::rows("SELECT COUNT(*), SUM(AMOUNT) FROM DC010MS" + kStay), QStringList{"6|332000"});
        // Balance: 257,000 charged less 75,000 paid gives 182,000.
        QCOMPARE(TestDb::rows("SELECT CHARGE_AMT, PAY_AMT, BALANCE_AMT FROM DC011MS" + kStay),
                 QStringList{"257000|75000|182000"});
    }

    // The demo's own stay in 60201: every line of the bill goes by its name, the room
    // charge and the minibar by the English names of their menus, the deposit by its pay
    // code's; every item the system posts itself has its name at every room outlet.
    void demoStayNamesItsLines()
    {
        // This test runs on the demo database's stay, because setUp skips storeFolio for it.
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([](QDialog &d) {
                // The expected rows hold amounts of 165,000 and 22,000 charged and 50,000 paid,
                // which is the demo folio, not the fixture's.
                QCOMPARE(gridRows(grid(d, "rgrDetail"), {2, 3}),
                         (QStringList{"ROOM CHARGE|165000", "MINIBAR|22000", "CASH|-50000"}));
                QCOMPARE(gridRows(grid(d, "rgrSummary"), {1, 2}),
                         (QStringList{"ROOM CHARGE|165000", "MINIBAR|22000", "CASH|-50000"}));
                shoot(d, QStringLiteral("DCH010-demo"));
            })
            .press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        // FN_DCH010_ITEM_NAME returns the code itself when it finds no name. The query lists each
        // outlet and code left without one, so an empty result means D1001, D1002 and D1007 are
        // named at every outlet in DZ010MS.
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT P.UPJANG_CODE || ' ' || V.CODE FROM DZ010MS P,"
                     " (VALUES ('D1001'), ('D1002'), ('D1007')) AS V (CODE)"
                     " WHERE FN_DCH010_ITEM_NAME(P.UPJANG_CODE, V.CODE, 'D3', 'Z0016') = V.CODE")),
                 QStringList{});
    }

    // The rebuild locks the stay as a payment does, so it is a confirmed operator's: on a
    // session nobody confirmed a password on the popup asks it once, then lists the bill;
    // the popup's own activation when the password popup closes rebuilds nothing more.
    // Closing the password popup leaves the lists empty, says nothing and writes nothing.
    void asksTheOperatorOnce_data()
    {
        // The data rows choose whether the password popup is answered or closed.
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("password given") << true;
        QTest::newRow("password popup closed") << false;
    }
    void asksTheOperatorOnce()
    {
        QFETCH(bool, confirmed);
        // Drops the operator confirmed in setUp, so that the popup has to ask.
        ReleaseOperator();
        ModalScript script;
        // The grid holds the six rebuilt lines only when a password was given. Otherwise it stays
        // empty.
        script.expect("TfrmDCH010")
            .run([confirmed](QDialog &d) { QCOMPARE(grid(d, "rgrDetail")->rowCount(), confirmed ? 6 : 0); })
            .press("bbtClose");
        // The password popup TfrmDZP040 is queued after the receipt popup because it opens from
        // within it: the dialog order checked below is DCH010 first, then DZP040.
        if (confirmed)
            expectOperatorPassword(script, QStringLiteral("cash03"));
        else
            script.expect("TfrmDZP040").press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        // A single DZP040 in the list shows that the password was asked once, even though the
        // popup activates again when the password popup closes.
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDCH010", "TfrmDZP040"}));
        // A closed password popup leaves no bill lines. A confirmed one records 90003 in U_EMP_NO
        // on the rebuilt lines.
        QCOMPARE(TestDb::rows("SELECT COUNT(*), MIN(U_EMP_NO) FROM DC010MS" + kStay),
                 QStringList{confirmed ? QStringLiteral("6|90003") : QStringLiteral("0|")});
        if (!confirmed)
            return;
        // the next opening asks nothing
        script.expect("TfrmDCH010").press("bbtClose");
        // The confirmation outlives the first popup, so this opening expects no password dialog.
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
    }

    // The bill's balance is the one the check-out reads: a deposit is a payment, and a
    // restaurant bill of 25,000 of which 20,000 was deferred to the room counts 20,000.
    void billBalanceIsTheSettlements()
    {
        // A restaurant bill of 25,000 with 20,000 deferred to the room. Only DEFERED_AMT is
        // expected to count.
        TestDb::write(QStringLiteral(
            "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
            " RAISE_UPJANG_CODE) SELECT '1001', 'R100000001', 1, TASK_DATE, 1, 25000, 20000, '3001'"
            " FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        // Raise type 21 with pay code 110 is a cash deposit of 30,000. The expected PAY_AMT counts
        // it with the payments.
        TestDb::write(QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT)"
            " SELECT '1001', 'R100000001', 1, TASK_DATE, 3, '21', '110', 30000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        // Rebuilt here through the procedure rather than the popup, so the test needs no dialog
        // script.
        rebuildBill(QStringLiteral("R100000001"));
        // 257,000 charged, 20,000 deferred, 75,000 paid and 30,000 deposited
        QCOMPARE(TestDb::rows("SELECT CHARGE_AMT, POST_AMT, PAY_AMT, BALANCE_AMT FROM DC011MS" + kStay),
                 QStringList{"257000|20000|105000|172000"});
        // The check-out's balance function must give the same 172,000: 257,000 + 20,000 - (75,000
        // + 30,000).
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT FN_DCI010_BALANCE('1001', 'R100000001', 1)")),
                 QStringList{"172000"});
    }

    // F11 prints the receipt of the tab in front; its words as printed.
    void printsEachKind_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("name");
        // {Y} yesterday and {T} the business date, as printed (yymmdd)
        const QString y = QStringLiteral("{Y}"), t = QStringLiteral("{T}");
        QTest::newRow("itemised") << 0 << QStringList{"( APEN HOTEL )",
                                                      "60201 홍길동 1-1",
                                                      "ROOM CHARGE 210,000",
                                                      "MINIBAR 15,000",
                                                      "CARD -55,000",
                                                      "Total Balance 182,000",
                                                      "아펜호텔 프런트 033-000-0000"}
                                  << QStringLiteral("DCP010");
        // The package line keeps its raw code 320 and its remark. The receipt prints no name for
        // it.
        QTest::newRow("by date") << 1
                                 << QStringList{y + " 320 32,000 GOLF PKG", t + " MINIBAR 15,000 맥주 3",
                                                "Total Balance 182,000"}
                                 << QStringLiteral("DCP011");
        // The detailed receipt splits each charge into net and VAT: the 110,000 room line prints
        // as 100,000 + 10,000. The 32,000 package line prints net and VAT amounts that differ from
        // its sale amount.
        QTest::newRow("detailed") << 2
                                  << QStringList{y + " PKG.-NET 120,000 GOLF PKG", y + " PKG.-VAT 12,000",
                                                 t + " ROOM.-NET 100,000 DX",      t + " ROOM.-VAT 10,000",
                                                 t + " MINIBAR 15,000 맥주 3",     "Total Balance 182,000"}
                                  << QStringLiteral("DCP012");
        // The cash receipt prints the first cash-receipt row (approval 111222333) as a personal
        // issue with the masked identification.
        QTest::newRow("cash receipt") << 4 << QStringList{"현금 승인 영수증",     "(고객용)",
                                                          "발 급 구 분 : 개인",   "식 별 번 호 : 010****5432",
                                                          "승 인 금 액 : 20,000", "승 인 번 호 : 111222333"}
                                      << QStringLiteral("DCP014");
    }
    void printsEachKind()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, words);
        QFETCH(QString, name);
        // Both placeholders are replaced in every expected string before matching.
        for (QString &w : words)
            w.replace(QStringLiteral("{Y}"), yymmdd(1)).replace(QStringLiteral("{T}"), yymmdd(0));
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([tab](QDialog &d) {
                // Moves to the tab under test before F11, because F11 prints the receipt of the
                // tab in front.
                d.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(tab);
                press(&d, Qt::Key_F11);
            })
            .press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        // Only the receipt popup opened, so printing raised no message or question.
        QCOMPARE(script.dialogs(), QStringList{"TfrmDCH010"}); // nothing else said
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 1);
        // One file of one page per print is expected for each of these kinds.
        QCOMPARE(PdfText::pages(files[0]), 1);
        const QString text = pdfWords(files[0]);
        for (const QString &w : words)
            QVERIFY2(text.contains(w), qPrintable(w + " not in:\n" + text));
        // Without a credit line there is no signature block. Neither unmasked card number nor
        // phone number may appear anywhere on the page.
        QVERIFY(!text.contains(QStringLiteral("서명/SIGNATURE")));
        QVERIFY(!text.contains(QStringLiteral("4518123456781234")));
        QVERIFY(!text.contains(QStringLiteral("01098765432")));
        keepReceipt(files[0], name);
    }

    // A refund paid out at the desk (pay code 310) goes by its pay code's English name,
    // else by its name, on the popup's lists and the guest's receipt (it printed "310");
    // the package charge "320" keeps its item, no pay code's name.
    void refundLineNamed_data()
    {
        // The data rows set pay code 310's English name (ITEM6) or clear it, to check the fallback
        // to the other name.
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("name");
        // With ITEM6 set, the lists and the receipt use it as it stands.
        QTest::newRow("its English name") << "REFUND 1"
                                          << "REFUND 1";
        // An empty string clears ITEM6 through NULLIF, so the line falls back to the name Refund1.
        QTest::newRow("no English name") << ""
                                         << "Refund1";
    }
    void refundLineNamed()
    {
        QFETCH(QString, english);
        QFETCH(QString, name);
        // NULLIF turns the empty string into NULL, so the no-English-name row stores no ITEM6
        // rather than an empty one.
        TestDb::write(
            QStringLiteral(
                "UPDATE ZX010MS SET ITEM6 = NULLIF($1, '') WHERE HEAD = 'Z0016' AND DETAIL = '310'"),
            {english});
        // A refund is a negative payment of -5,000. Lists negate payments, so it shows as +5,000.
        TestDb::write(QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT)"
            " SELECT '1001', 'R100000001', 1, TASK_DATE, 3, '30', '310', -5000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([&](QDialog &d) {
                // Matched with contains rather than as a full list, because only the refund line
                // and the untouched package line are at stake.
                const QStringList summary = gridRows(grid(d, "rgrSummary"), {1, 2});
                QVERIFY2(summary.contains(name + QStringLiteral("|5000")) &&
                             summary.contains(QStringLiteral("320|32000")),
                         qPrintable(summary.join(u',')));
                QVERIFY(gridRows(grid(d, "rgrDetail"), {2, 3}).contains(name + QStringLiteral("|5000")));
                // Tab 0 is the itemised receipt, where the refund line prints.
                d.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(0);
                press(&d, Qt::Key_F11);
            })
            .press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 1);
        const QString text = pdfWords(files[0]);
        // "310 " with a trailing space catches the bare pay code printed as a line name, without
        // also matching 310 inside other numbers.
        QVERIFY2(text.contains(name + QStringLiteral(" 5,000")) && !text.contains(QStringLiteral("310 ")),
                 qPrintable(text));
        keepReceipt(files[0], QStringLiteral("DCP010-refund"));
    }

    // The card slip: two copies, net and VAT of 55,000, the number masked.
    void cardSlip()
    {
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([](QDialog &d) {
                // Ctrl+F4 brings up the card tab (index 3) before F11 prints it.
                press(&d, Qt::Key_F4, Qt::ControlModifier);
                QCOMPARE(d.findChild<QTabWidget *>("PageControl1")->currentIndex(), 3);
                press(&d, Qt::Key_F11);
            })
            .press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        const QStringList files = pdfFiles();
        // One card payment prints two files, one per copy, in the order of the copies list below,
        // which is oldest first.
        QCOMPARE(files.size(), 2);
        // Each file carries its own copy's mark. files[0] must be the first one printed.
        const QStringList copies{QStringLiteral("(회수용)"), QStringLiteral("(고객용)")};
        for (int i = 0; i < 2; ++i) {
            const QString text = pdfWords(files[i]);
            // Net and VAT are split from 55,000 as 50,000 and 5,000. The masked number is followed
            // by a masked expiry.
            for (const QString &w :
                 {copies[i], yymmdd(0) + " 정산 - CARD 55,000", QStringLiteral("N E T 50,000"),
                  QStringLiteral("V A T 5,000"), QStringLiteral("451812******1234 (**/**)"),
                  QStringLiteral("승 인 번 호 30012345"), QStringLiteral("매 입 사 국민"),
                  QStringLiteral("가맹점번호 00112233"), QStringLiteral("일시[할부] 3개월")})
                QVERIFY2(text.contains(w), qPrintable(w + " not in:\n" + text));
            // The full card number is kept off every copy.
            QVERIFY(!text.contains(QStringLiteral("4518123456781234")));
        }
        keepReceipt(files[0], QStringLiteral("DCP013"));
    }

    // Unticked detail lines are kept off the detailed receipt and its total; the next
    // activation shows them ticked again.
    void untickedLinesLeftOut()
    {
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([](QDialog &d) {
                // The detail grid's first column is PRINT_YN, which the grid rows below read.
                TRealGrid *g = grid(d, "rgrDetail");
                // Unticking all six lines first makes the two clicks tick only rows 1 and 3.
                press(&d, Qt::Key_F6); // none
                clickCell(g, GridColumn(*g, u"PRINT_YN"), 1);
                clickCell(g, GridColumn(*g, u"PRINT_YN"), 3);
                // Reversing turns ticked rows 1 and 3 (the package and the minibar) into the only
                // unticked ones.
                press(&d, Qt::Key_F7); // reverse: all but the package and the minibar
                QCOMPARE(gridRows(g, {0}), (QStringList{"Y", "N", "Y", "N", "Y", "Y"}));
                // Printing writes the ticks back to DC010MS, which the query in the same callback
                // checks before the popup closes.
                press(&d, Qt::Key_F11);
                QCOMPARE(
                    TestDb::rows("SELECT TASK_ITEM FROM DC010MS" + kStay + " AND PRINT_YN = 'N' ORDER BY 1"),
                    (QStringList{"320", "D3001"}));
            })
            .press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        // value(0) yields an empty path if nothing was printed, and the text checks below then
        // fail.
        const QString text = pdfWords(pdfFiles().value(0));
        // Yesterday's room charge of 100,000 splits as 90,909 + 9,091. The total is 100,000 +
        // 110,000 - 55,000 - 20,000 = 135,000, with the 32,000 package and 15,000 minibar left
        // out.
        QVERIFY2(text.contains(yymmdd(1) + " ROOM.-NET 90,909 DX"), qPrintable(text));
        QVERIFY(text.contains(yymmdd(1) + " ROOM.-VAT 9,091"));
        QVERIFY(text.contains(QStringLiteral("Total Balance 135,000")));
        QVERIFY(!text.contains(QStringLiteral("MINIBAR")));

        // The next opening rebuilds the bill, which resets every PRINT_YN to Y in both the grid
        // and the table.
        script.expect("TfrmDCH010")
            .run([](QDialog &d) { QCOMPARE(gridRows(grid(d, "rgrDetail"), {0}), QStringList(6, "Y")); })
            .press("bbtClose");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC010MS" + kStay + " AND PRINT_YN = 'N'"),
                 QStringList{"0"});
    }

    // With an open credit line the itemised receipt goes out twice with the signature block
    // and the detailed one not at all, which the clerk is told.
    void creditLineSignedTwiceNoDetail()
    {
        // Pay code 170 is the credit line of 100,000. It counts as a payment, which takes the
        // balance from 182,000 to 82,000.
        TestDb::write(QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT)"
            " SELECT '1001', 'R100000001', 1, TASK_DATE, 3, '30', '170', 100000 FROM DZ010MS"
            " WHERE UPJANG_CODE = '1001'"));
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([](QDialog &d) {
                // Ctrl+F1 and Ctrl+F3 choose the tabs for the two prints. The second F11 finds no
                // detailed receipt to print.
                press(&d, Qt::Key_F1, Qt::ControlModifier);
                press(&d, Qt::Key_F11);
                press(&d, Qt::Key_F3, Qt::ControlModifier);
                press(&d, Qt::Key_F11);
            })
            .press("bbtClose");
        // The message popup raised by the second F11 is answered with OK.
        script.answer("bbtOk", "TfrmDZP910");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        // The one message after the first shown entry is the no-receipt notice for the detailed
        // print.
        QCOMPARE(script.shown().mid(1), QStringList{"출력할 영수증 내역이 없습니다."});
        const QStringList files = pdfFiles();
        // Both files come from the single itemised print, one per copy, both with the signature
        // block.
        QCOMPARE(files.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString text = pdfWords(files[i]);
            QVERIFY(text.contains(i == 0 ? QStringLiteral("(회수용)") : QStringLiteral("(고객용)")));
            QVERIFY(text.contains(QStringLiteral("서명/SIGNATURE 연락처/Telephone")));
            QVERIFY(text.contains(QStringLiteral("Total Balance 82,000")));
        }
        keepReceipt(files[0], QStringLiteral("DCP010-signed"));
    }

    // The detailed receipt names the rooms of the stay's own party, nine to a line from the
    // last back; a party of twenty has no list.
    void partyRoomList_data()
    {
        // The number of extra party rooms inserted beside the three existing ones.
        QTest::addColumn<int>("extraRooms");
        QTest::addColumn<QStringList>("lines");
        // The three rooms of the party are listed from the last back.
        QTest::newRow("three rooms") << 0 << QStringList{"With.. 60304, 60303, 60302"};
        // Three rooms plus nine extra makes twelve. Nine fit on the first line and the remaining
        // three follow.
        QTest::newRow("twelve rooms")
            << 9
            << QStringList{
                   "With.. 70106, 70105, 70104, 70103, 70102, 70101, 60304, 60303, 60302 70109, 70108, 70107"};
        // Three rooms plus seventeen extra makes twenty, and then no With.. list is printed.
        QTest::newRow("twenty rooms") << 17 << QStringList();
    }
    void partyRoomList()
    {
        QFETCH(int, extraRooms);
        QFETCH(QStringList, lines);
        // Copies the third room's row once per extra room into a temporary table, gives each copy
        // its own reservation number and a room number of 701 followed by two digits, and inserts
        // them back into DA010MS.
        if (extraRooms > 0)
            TestDb::write(QStringLiteral(
                              "DO $$ BEGIN"
                              " CREATE TEMP TABLE T AS SELECT D.*, N FROM DA010MS D, GENERATE_SERIES(1, %1) N"
                              "  WHERE D.RSV_NO = 'R100000003' AND D.MANAGE_NO = 3;"
                              " UPDATE T SET RSV_NO = 'R1000001' || LPAD(N::TEXT, 2, '0'), MANAGE_NO = 1,"
                              "              ROOM_NO = '701' || LPAD(N::TEXT, 2, '0');"
                              " ALTER TABLE T DROP COLUMN N;"
                              " INSERT INTO DA010MS SELECT * FROM T;"
                              " END $$")
                              .arg(extraRooms));
        // the main room's folio: 257,000 of charges less 75,000 paid
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, REMARKS)"
            " SELECT '1001', 'R100000003', 1, V.DAY, V.SEQ, V.MENU, V.AMT, V.REMARKS"
            "   FROM DZ010MS P, LATERAL (VALUES"
            "        (TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, 'D1001', 100000, 'DX'),"
            "        (TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 2, '320', 32000, 'GOLF PKG'),"
            "        (P.TASK_DATE, 1, 'D1001', 110000, 'DX'), (P.TASK_DATE, 2, 'D3001', 15000, '맥주 3'))"
            "        AS V (DAY, SEQ, MENU, AMT, REMARKS)"
            "  WHERE P.UPJANG_CODE = '1001'"));
        // Payments of 55,000 by card and 20,000 in cash, so the receipt's balance is 257,000 -
        // 75,000 = 182,000.
        TestDb::write(QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT)"
            " SELECT '1001', 'R100000003', 1, P.TASK_DATE, V.SEQ, '30', V.PAY, V.AMT"
            "   FROM DZ010MS P, (VALUES (1, '120', 55000), (2, '110', 20000)) AS V (SEQ, PAY, AMT)"
            "  WHERE P.UPJANG_CODE = '1001'"));
        // The bill of R100000003 has to be rebuilt before it is printed, because the popup is not
        // used here.
        rebuildBill(QStringLiteral("R100000003"));
        // Printed directly on the detailed layout (3). The call returns 1 when one receipt was
        // printed.
        QCOMPARE(PrintFolioReceipt(true, false, QStringLiteral("1001"), QStringLiteral("R100000003"),
                                   QStringLiteral("1"), 3, QString()),
                 1);
        const QString text = pdfWords(pdfFiles().value(0));
        QVERIFY(text.contains(QStringLiteral("박산악")));
        QVERIFY(text.contains(QStringLiteral("Total Balance 182,000")));
        // With no expected lines, the With.. marker must be absent altogether.
        if (lines.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral("With..")), qPrintable(text));
        for (const QString &l : lines)
            QVERIFY2(text.contains(l), qPrintable(l + " not in:\n" + text));
        if (extraRooms == 9)
            keepReceipt(pdfFiles().value(0), QStringLiteral("DCP012-rooms"));
        // after the check-out nothing is printed
        QCOMPARE(PrintFolioReceipt(true, true, QStringLiteral("1001"), QStringLiteral("R100000003"),
                                   QStringLiteral("1"), 3, QString()),
                 0);
        // The call with the second flag set returns 0 and adds no file, so the one PDF is still
        // the earlier receipt.
        QCOMPARE(pdfFiles().size(), 1);
    }

    // A bill that cannot be rebuilt (the night audit runs) is reported with the server's words.
    void rebuildRefused()
    {
        // While the audit runs, the rebuild is expected to be refused.
        startAudit();
        ModalScript script;
        script.expect("TfrmDCH010")
            .run([](QDialog &d) { QCOMPARE(grid(d, "rgrDetail")->rowCount(), 0); })
            .press("bbtClose");
        // The error popup raised during the opening is answered with OK.
        script.answer("bbtOk", "TfrmDZP911");
        OpenReceiptIssue(QStringLiteral("60201"), QStringLiteral("1001"), QStringLiteral("R100000001"),
                         QStringLiteral("1"));
        QCOMPARE(script.pending(), 0);
        // The popup's own text comes first, then two carriage returns, then the server's message,
        // which is kNightAudit.
        QCOMPARE(script.shown().mid(1), QStringList{"영수증 초기화에 실패하였습니다.\r\r" + kNightAudit});
        // A refused rebuild writes no bill lines.
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC010MS" + kStay), QStringList{"0"});
    }
};

// Runs all the private slots, each data-driven test once per data row, with setUp before each.
QTEST_MAIN(TestReceipts)
#include "tst_receipts.moc"
