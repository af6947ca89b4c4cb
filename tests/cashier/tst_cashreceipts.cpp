// Cash receipts of the stay 30301 현영수 at 한빛호텔 (cash 55,000 yesterday and 30,000
// today): the popup and the screen approve through the card-terminal simulator, record
// and print; the screen lists what was issued and cancels an approval once; the payment
// form, the settlement and the deposit popup print their receipts and offer the popup.
// Identifications are masked on screen and paper and stored enciphered.
#include "CardTerminal.h"
#include "ModalScript.h"
#include "OtherZone.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "SessionEnd.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/forms/GridFields.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "card/DWCard.h"
#include "cashier/CashReceipt.h"
#include "cashier/Cashier.h"
#include "cashier/DCH011.h"
#include "cashier/DCI010.h"
#include "app/base/ZZD000.h"
#include "cashier/DCI090.h"
#include "cashier/DZM000Form.h"
#include "cashier/DZP010.h"
#include "common/Numbering.h"
#include "common/PopupWrappers.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDir>
#include <QTabWidget>
#include <QDate>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kPopup = QStringLiteral("frmDCH011");
const QString kRsv = QStringLiteral("R300000001");
const QString kRoom = QStringLiteral("30301");
const QString kPhone = QStringLiteral("01012345678");
const QString kCardId = QStringLiteral("4012345678901234");

QString taskDate()
{
    return TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1003'")).value(0);
}

QString dayBefore()
{
    return QDate::fromString(taskDate(), QStringLiteral("yyyyMMdd"))
        .addDays(-1)
        .toString(QStringLiteral("yyyyMMdd"));
}

TCashReceiptContext stay()
{
    TCashReceiptContext c;
    c.upjang = QStringLiteral("1003");
    c.rsvNo = kRsv;
    c.manageNo = QStringLiteral("1");
    c.saleDate = taskDate();
    c.roomNo = kRoom;
    return c;
}

qint64 openCash()
{
    return GetCashPaidAmount(QStringLiteral("1003"), kRsv, QStringLiteral("1"), QStringLiteral("01"), kRoom);
}

// The cash-receipt records of the stay as stored, oldest first (read as the
// administrator: the workstation's role does not select the identification).
QStringList records()
{
    return TestDb::adminRows(QStringLiteral(
        "SELECT SALE_DATE = (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1003'), BILL_NO, AGREE_AMT, SALE_YN,"
        "       AGREE_YN, INDIVIDUAL_YN, FN_ZA010MS_CARD(CARD_NO), CARD_NO LIKE 'ENC3:%', COALESCE(ORG_AGREE_NO, ''),"
        "       U_EMP_NO"
        "  FROM IA035MS WHERE TRACK_TWO = 'R300000001' ORDER BY SALE_DATE, PAY_SEQ"));
}

QStringList pdfFiles()
{
    QStringList files;
    for (const QString &f : QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed))
        files << QDir(PdfFolder()).filePath(f);
    return files;
}

QString pdfWords(const QString &file)
{
    return PdfText::words(PdfText::text(file));
}

// Keeps a printed receipt as a picture for the eye (nothing is compared).
void keepReceipt(const QString &file, const QString &name)
{
    const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (dir.isEmpty())
        return;
    PdfText::tool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                   QStringLiteral("-singlefile"), file, dir + u'/' + name});
}

// The texts the clerk read, in order (popups and the password carry none).
QStringList said(const ModalScript &script)
{
    QStringList texts;
    for (const QString &t : script.shown())
        if (!t.isEmpty())
            texts << t;
    return texts;
}

TfrmDCH011 &popupOf(QDialog &d)
{
    return static_cast<TfrmDCH011 &>(d);
}

} // namespace

class TestCashReceipts : public ScreenCase
{
    Q_OBJECT

public:
    TestCashReceipts()
        : ScreenCase({.place = {QStringLiteral("1003")},
                      .noPrinters = true,
                      .pdfTools = {QStringLiteral("pdftotext")}})
    {}

private:
    QString folder() const { return m_session->workstation().folder(); }
    QStringList journal() const { return CardTerminal::journal(folder()); }
    QString cardLog() const
    {
        QFile f(folder() + QStringLiteral("Log/") +
                QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The screen searched over yesterday and today.
    std::unique_ptr<TfrmDCI090> screen()
    {
        auto s = std::make_unique<TfrmDCI090>();
        showActive(s.get());
        s->medDateFrom->setValue(dayBefore());
        s->medDateTo->setValue(taskDate());
        press(s.get(), Qt::Key_F3);
        return s;
    }

    // An approval of the screen for the current stay row: amount, kind left, identification, Enter.
    void approveOnScreen(TfrmDCI090 &s, const QString &amount, const QString &id)
    {
        typeInto(s.AG_CASH_AMT, amount);
        typeInto(s.edtIndividual, QStringLiteral("Y"));
        typeInto(s.AG_TwoTrack, id);
        press(&s, Qt::Key_Return);
    }

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerCashierScreens(registry);
    }
    void setUp() override
    {
        ReceiptPrinterName = PdfPrinterName;
        for (const QString &f : pdfFiles())
            QFile::remove(f);
        CashReceiptOverride = {QStringLiteral("N"), QStringLiteral("0")};
        CardTid = QStringLiteral("DPT0A12345");
        SignPadPort = 0;
        // the slow number's answer waits for the case to let it go
        const quint16 port = CardTerminal::install(folder(), 8000);
        QVERIFY(QFile::exists(folder() + QStringLiteral("kscat-sim")));
        WarmUpCardModule(AppDir, 3);
        QVERIFY(CardTerminal::waitUntilListening(port));
    }
    void tearDown() override { QFile::remove(folder() + QStringLiteral("CardDrv.ini")); }

private slots:
    // The popup offers the stay's open cash; a lower amount is approved after the
    // operator's password, recorded with the identification enciphered and printed with
    // it masked and the time it was stored, the hotel's, on a workstation whose clock
    // runs in another zone. The cash it covers is no longer open.
    void popupApprovesRecordsAndPrints()
    {
        OtherZone zone;
        const QString before = OtherZone::hotelNow();
        ModalScript script;
        QString offered;
        script.expect(kPopup).run([&](QDialog &d) {
            TfrmDCH011 &p = popupOf(d);
            offered = p.CASH_AMT->valueText();
            QCOMPARE(p.wlbIndividual->text(), QStringLiteral("개인"));
            QCOMPARE(p.TwoTrack->text(), QStringLiteral("0100001234"));
            shoot(d, QStringLiteral("DCH011"));
            typeInto(p.CASH_AMT, QStringLiteral("55000"));
            typeInto(p.TwoTrack, kPhone);
            press(&d, Qt::Key_Return);
        });
        expectOperatorPassword(script, kPassword);
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(offered, QStringLiteral("85000"));
        QCOMPARE(records(), QStringList{"t|30301|55000|Y|Y|Y|01012345678|t||90001"});
        QCOMPARE(TestDb::adminRows("SELECT COUNT(*) FROM IA035MS WHERE CARD_NO LIKE '%01012345678%'"),
                 QStringList{"0"});
        // nor the workstation's role, which lists it masked and reads it whole only to cancel it
        QVERIFY_THROWS_EXCEPTION(EDatabaseError,
                                 frmZZD000->dbsDB.exec("SELECT FN_ZA010MS_04(CARD_NO) FROM IA035MS"));
        QCOMPARE(
            TestDb::rows(
                "SELECT FN_DZM000_CASH_ID(SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ) FROM IA035MS"),
            QStringList{"010****5678"});
        QCOMPARE(openCash(), 30000);
        const QStringList j = journal();
        QCOMPARE(j.size(), 1);
        QVERIFY2(j.first().startsWith(QLatin1String("0200 HK *******5678 55000 ")), qPrintable(j.first()));
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 1);
        const QString text = pdfWords(files.first());
        for (const QString &w :
             {QStringLiteral("현금 승인 영수증"), QStringLiteral("(고객용)"),
              QStringLiteral("발 급 구 분 : 개인"), QStringLiteral("식 별 번 호 : 010****5678"),
              QStringLiteral("승 인 금 액 : 55,000")})
            QVERIFY2(text.contains(w), qPrintable(w + " not in:\n" + text));
        QVERIFY(!text.contains(kPhone));
        const QString stored =
            TestDb::rows("SELECT TO_CHAR(I_DATE, 'YYYYMMDDHH24MISS') FROM IA035MS").value(0);
        QVERIFY2(stored >= before && stored <= OtherZone::hotelNow(), qPrintable(stored + " / " + before));
        const QString shown = QDateTime::fromString(stored, "yyyyMMddHHmmss").toString("yyyy-MM-dd hh:mm:ss");
        QVERIFY2(text.contains(shown), qPrintable(shown + " not in:\n" + text));
        keepReceipt(files.first(), QStringLiteral("DCP014-approval"));
    }

    // A guest who wants no receipt: the popup closes with its close button, Esc or F12,
    // and nothing is approved or recorded.
    void popupClosesWithoutReceipt_data()
    {
        QTest::addColumn<int>("key"); // 0: the close button
        QTest::newRow("close button") << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("F12") << int(Qt::Key_F12);
    }
    void popupClosesWithoutReceipt()
    {
        QFETCH(int, key);
        ModalScript script;
        script.expect(kPopup).run([&](QDialog &d) {
            TfrmDCH011 &p = popupOf(d);
            QVERIFY(p.bbtClose->isVisible());
            QCOMPARE(p.bbtClose->text(), QStringLiteral("종료(F12)"));
            if (key)
                press(&d, Qt::Key(key));
            else
                p.bbtClose->click();
        });
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(records(), QStringList());
        QVERIFY(journal().isEmpty());
    }

    // Refusals keep the popup open: the checks before the card module say why and send
    // nothing; a refusal of the tax office is said once, empties the inputs and reads the
    // open cash again. Nothing is recorded.
    void popupRefusals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        QTest::newRow("above the open cash")
            << "85001"
            << "Y" << kPhone << "현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!" << false;
        QTest::newRow("no amount") << "0"
                                   << "Y" << kPhone << "영수증 발행 금액을 입력해주세요!" << false;
        QTest::newRow("no kind") << "85000"
                                 << "" << kPhone << "발행구분을 지정해주세요!" << false;
        QTest::newRow("refused at the tax office")
            << "85000"
            << "N"
            << "01012340002"
            << "현금영수증 승인 실패 하였습니다.\r거래거절\r한도초과" << true;
    }
    void popupRefusals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(bool, sent);
        ModalScript script;
        QStringList after;
        script.expect(kPopup).run([&](QDialog &d) {
            TfrmDCH011 &p = popupOf(d);
            typeInto(p.CASH_AMT, amount);
            typeInto(p.edtIndividual, kind);
            if (kind.isEmpty())
                p.edtIndividual->clear();
            typeInto(p.TwoTrack, id);
            press(&d, Qt::Key_F10);
            after = QStringList{p.CASH_AMT->valueText(), p.edtIndividual->text(), p.TwoTrack->text(),
                                QString::number(p.isVisible())};
            d.close();
        });
        if (sent)
            expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{text});
        if (sent)
            QCOMPARE(after, (QStringList{"85000", "", "", "1"}));
        else
            QCOMPARE(after.last(), QStringLiteral("1"));
        QCOMPARE(journal().size(), sent ? 1 : 0);
        QCOMPARE(records(), QStringList());
        QCOMPARE(pdfFiles(), QStringList());
    }

    // The prepaid card's share left by the payment save is offered once, rounded to the
    // won; the next opening offers the open cash again.
    void overrideServesOneOpening()
    {
        CashReceiptOverride = {QStringLiteral("Y"), QStringLiteral("45000.9")};
        QStringList offered;
        ModalScript script;
        for (int i = 0; i < 2; ++i)
            script.expect(kPopup).run([&](QDialog &d) {
                offered << popupOf(d).CASH_AMT->valueText();
                d.close();
            });
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        QCOMPARE(offered, (QStringList{"45001", "85000"}));
        QCOMPARE(CashReceiptOverride.Flag, QStringLiteral("N"));
    }

    // An approval the server cannot record is cancelled at once, naming it: the clerk
    // reads the server's text and both steps, nothing is recorded or printed.
    void popupApprovalNotRecordedIsCancelled()
    {
        TestDb::write(
            QStringLiteral("CREATE FUNCTION TG_TEST_CASH_FAIL() RETURNS TRIGGER LANGUAGE plpgsql"
                           " SECURITY DEFINER AS $$ BEGIN RAISE EXCEPTION '현금영수증 기록 실패'; END; $$"));
        TestDb::write(QStringLiteral("CREATE TRIGGER TG_TEST_CASH_FAIL BEFORE INSERT ON IA035MS"
                                     " FOR EACH ROW EXECUTE FUNCTION TG_TEST_CASH_FAIL()"));
        ModalScript script;
        script.expect(kPopup).run([&](QDialog &d) {
            typeInto(popupOf(d).TwoTrack, kPhone);
            press(&d, Qt::Key_Return);
        });
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        script.answer(QStringLiteral("bbtOk"), kError);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            said(script),
            (QStringList{
                "오류가 발생되었습니다.\r\r현금영수증 기록 실패",
                "현금영수증 승인후 데이타 저장시 오류가 발생되었습니다.\r\r데이타가 저장되지 못한 관계로 승인취소 요청을 합니다.",
                "현금 영수증 승인이 취소되었습니다."}));
        const QStringList j = journal();
        QCOMPARE(j.size(), 2);
        QVERIFY2(j.at(0).startsWith(QLatin1String("0200 HK *******5678 85000 ")), qPrintable(j.at(0)));
        QVERIFY2(j.at(1).startsWith(QLatin1String("0420 HK *******5678 85000 ")), qPrintable(j.at(1)));
        // the cancellation names the approval just obtained (number and date)
        QCOMPARE(j.at(1).split(u' ').size(), 7);
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA035MS WHERE TRACK_TWO = 'R300000001'"),
                 QStringList{"0"});
        QCOMPARE(pdfFiles(), QStringList());
    }

    // The answer to the record's COMMIT is lost (the session ends once the commit is
    // written): the server is asked how it ended before anything is decided, and the
    // receipt it stored is kept and printed, never cancelled at the tax office.
    void popupApprovalStoredThoughItsAnswerWasLost()
    {
        TestDb::write(QStringLiteral(
            "CREATE FUNCTION TG_TEST_COMMIT() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER"
            " AS $$ BEGIN PERFORM set_config('synchronous_commit', 'remote_write', true);"
            " RETURN NULL; END; $$"));
        TestDb::write(
            QStringLiteral("CREATE CONSTRAINT TRIGGER TG_TEST_COMMIT AFTER INSERT ON IA035MS DEFERRABLE"
                           " INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_TEST_COMMIT()"));
        NoStandby standby;
        DataSet ds;
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
        SessionEnd killer(ds.value(0, 0), QStringLiteral("SyncRep"));
        ModalScript script;
        script.expect(kPopup).run([&](QDialog &d) {
            typeInto(popupOf(d).TwoTrack, kPhone);
            press(&d, Qt::Key_Return);
        });
        expectOperatorPassword(script, kPassword);
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        killer.join();
        QVERIFY(killer.ended());
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        const QStringList j = journal();
        QCOMPARE(j.size(), 1); // the approval, no cancellation
        QVERIFY2(j.at(0).startsWith(QLatin1String("0200 HK *******5678 85000 ")), qPrintable(j.at(0)));
        QCOMPARE(records().size(), 1);
        QCOMPARE(pdfFiles().size(), 1);
        TestDb::write(QStringLiteral("DROP TRIGGER TG_TEST_COMMIT ON IA035MS"));
    }

    // The database goes while the tax office approves: the approval cannot be recorded
    // and is cancelled through the terminal alone, naming it; the clerk is told. Once the
    // server is back the receipt is issued and recorded once.
    void popupApprovalCancelledWhenTheServerGoes()
    {
        const QString db = m_session->service();
        const auto gone = [&db](bool yes) {
            TestDb::adminExec(QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS %2")
                                  .arg(db, yes ? "false" : "true"));
            if (yes)
                TestDb::adminExec(
                    QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                   " WHERE datname = '%1' AND pid <> pg_backend_pid()")
                        .arg(db));
        };
        ModalScript script;
        CardTerminal::WhileHeld down(folder(), QStringLiteral("0200 HK *******0004"), [&] { gone(true); });
        script.expect(kPopup).run([&](QDialog &d) {
            typeInto(popupOf(d).TwoTrack, QStringLiteral("01012340004")); // the tax office takes its time
            press(&d, Qt::Key_Return);
        });
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        script.answer(QStringLiteral("bbtOk"), kError);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        down.join();
        QVERIFY(down.done()); // the server went while the tax office was asked
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            said(script).mid(1),
            (QStringList{
                "현금영수증 승인후 데이타 저장시 오류가 발생되었습니다.\r\r데이타가 저장되지 못한 관계로 승인취소 요청을 합니다.",
                "현금 영수증 승인이 취소되었습니다."}));
        const QStringList j = journal();
        QCOMPARE(j.size(), 2);
        const QString approvalNo = QFile::exists(folder() + "kscat-sim.approvals") ? [&] {
            QFile f(folder() + "kscat-sim.approvals");
            f.open(QIODevice::ReadOnly);
            return QString::fromLatin1(f.readAll());
        }() : QString();
        QVERIFY2(approvalNo.startsWith(u"A ") && approvalNo.count(u"\nC ") == 1, qPrintable(approvalNo));
        QCOMPARE(j.at(1).section(u' ', 4, 5), approvalNo.section(u' ', 1, 2).section(u'\n', 0, 0));

        gone(false);
        QVERIFY(ConnectDB()); // the fixture's own reads come next
        script.clear();
        script.expect(kPopup).run([&](QDialog &d) {
            typeInto(popupOf(d).TwoTrack, kPhone);
            press(&d, Qt::Key_Return);
        });
        expectOperatorPassword(script, kPassword);
        ShowCashReceiptIssue(stay(), QStringLiteral("DZP010"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(records().size(), 1);
        QCOMPARE(journal().size(), 3);
    }

    // The screen lists the stays with cash per business date; an approval for a row is
    // recorded for that date and listed masked; chosen in the history it fills the cancel
    // tab with its own values, and its cancellation opens the cash again. A second
    // cancellation of the same approval is refused before the tax office hears of it.
    void screenApprovesListsAndCancelsOnce()
    {
        auto s = screen();
        const auto col = [&s](QStringView field) { return GridColumn(*s->rgrGrid, field); };
        QCOMPARE(
            gridRows(s->rgrGrid, {col(u"TASK_DATE"), col(u"ROOM_NO"), col(u"GUEST_NAME"), col(u"NIGHTS"),
                                  col(u"PAY_AMT"), col(u"OUT_YN")}),
            (QStringList{dayBefore() + "|30301|현영수|2|55000|N", taskDate() + "|30301|현영수|2|30000|N"}));
        QCOMPARE(s->rgrGrid->row(), 0);
        QCOMPARE(s->AG_CASH_AMT->valueText(), QStringLiteral("85000"));
        QCOMPARE(s->wlbIndividual->text(), QString()); // until the kind field is left

        ModalScript script;
        expectOperatorPassword(script, kPassword);
        approveOnScreen(*s, QStringLiteral("30000"), kCardId);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(records(), QStringList{"f|30301|30000|Y|Y|Y|4012345678901234|t||90001"});
        QCOMPARE(openCash(), 55000);
        const QString approvalNo =
            TestDb::rows("SELECT AGREE_NO FROM IA035MS WHERE TRACK_TWO = 'R300000001'").value(0);
        // searched again on the same dates: the history of the first row shows it masked
        QCOMPARE(s->rgrGrid->rowCount(), 2);
        const QString approvalDate =
            TestDb::rows("SELECT AGREE_DATE FROM IA035MS WHERE TRACK_TWO = 'R300000001'").value(0);
        QCOMPARE(gridRows(s->rgrSummary, {0, 1, 2, 3, 4, 10, 11}),
                 QStringList{"30000|401234******1234|" + approvalDate + "|개인|Y|Y|" + approvalNo});
        activate(s.get());
        clickCell(s->rgrSummary, 1, 0);
        press(s.get(), Qt::Key_F6);
        QCOMPARE(s->PageControl->currentWidget(), s->tbs_Agree_Cancel);
        QCOMPARE((QStringList{s->AGC_CASH_AMT->valueText(), s->edtCIndividual->text(),
                              s->wlbCIndividual->text(), s->AGC_TwoTrack->text()}),
                 (QStringList{"30000", "Y", "개인", "401234******1234"}));
        QVERIFY(s->AGC_TwoTrack->isReadOnly());
        shoot(*s, QStringLiteral("DCI090"));

        script.clear();
        expectOperatorPassword(script, kPassword);
        s->bbt_Agree_Cancel->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(records(), (QStringList{"f|30301|30000|Y|Y|Y|4012345678901234|t||90001",
                                         "f|30301|30000|Y|N|Y|4012345678901234|t|" + approvalNo + "|90001"}));
        QCOMPARE(openCash(), 85000);
        QStringList j = journal();
        QCOMPARE(j.size(), 2);
        QVERIFY2(j.at(1).startsWith(QLatin1String("0420 HK 401234******1234 30000 ") + approvalNo + u' '),
                 qPrintable(j.at(1)));
        QCOMPARE(s->rgrSummary->rowCount(), 2);
        // the identification was read whole for that cancellation only, and by whom
        QCOMPARE(TestDb::rows("SELECT COUNT(*), MAX(AGREE_NO), MAX(I_EMP_NO) FROM IA035LG"),
                 QStringList{"1|" + approvalNo + "|90001"});

        // the same approval once more
        activate(s.get());
        clickCell(s->rgrSummary, 1, 0);
        script.clear();
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        s->bbt_Agree_Cancel->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{"이미 승인취소된 현금영수증입니다."});
        QCOMPARE(journal().size(), 2);
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA035MS WHERE TRACK_TWO = 'R300000001'"),
                 QStringList{"2"});

        // the approval and the cancellation printed, masked
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 2);
        const QString cancelled = pdfWords(files.at(1));
        for (const QString &w :
             {QStringLiteral("현금 승인 취소 영수증"), QStringLiteral("식 별 번 호 : 401234******1234"),
              QStringLiteral("승 인 금 액 : 30,000")})
            QVERIFY2(cancelled.contains(w), qPrintable(w + " not in:\n" + cancelled));
        QVERIFY(!cancelled.contains(kCardId) && !pdfWords(files.at(0)).contains(kCardId));
        keepReceipt(files.at(1), QStringLiteral("DCP014-cancellation"));
    }

    // The screen's refusals before the card module, in the order it checks them.
    void screenRefusals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("above the open cash")
            << "85001" << kPhone << "현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!";
        QTest::newRow("no amount") << "0" << kPhone << "영수증 발행 금액을 입력해주세요!";
        QTest::newRow("no identification") << "1000"
                                           << ""
                                           << "신상정보, 제휴카드를 리딩해주세요!";
    }
    void screenRefusals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, id);
        QFETCH(QString, text);
        auto s = screen();
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        typeInto(s->AG_CASH_AMT, amount);
        typeInto(s->edtIndividual, QStringLiteral("Y"));
        typeInto(s->AG_TwoTrack, id);
        if (id.isEmpty())
            s->AG_TwoTrack->clear();
        s->bbt_Agree_OK->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{text});
        QCOMPARE(journal(), QStringList());
        QCOMPARE(records(), QStringList());
    }

    // The stay's cash is one whole across the place's terminals: a receipt another terminal
    // of the place issued for it is listed and no longer open here, so the screen offers the
    // rest only, refuses more, and issues the rest.
    void screenCountsEveryTerminalsReceipts()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_NAME) VALUES ('1003', '02', '라운지')"));
        TestDb::write(QStringLiteral(
            "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO,"
            " AGREE_AMT, SALE_YN, AGREE_YN, INDIVIDUAL_YN, AGREE_NO, AGREE_DATE)"
            " SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), '1003', '02', '30301', 1,"
            " 'R300000001', 55000, 'Y', 'Y', 'Y', '223456789', TASK_DATE FROM DZ010MS"
            " WHERE UPJANG_CODE = '1003'"));
        auto s = screen();
        QCOMPARE(gridRows(s->rgrSummary, {0, 7}), QStringList{"55000|02"});
        QCOMPARE(s->AG_CASH_AMT->valueText(), QStringLiteral("30000"));

        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        typeInto(s->AG_CASH_AMT, QStringLiteral("30001"));
        typeInto(s->edtIndividual, QStringLiteral("Y"));
        typeInto(s->AG_TwoTrack, kPhone);
        s->bbt_Agree_OK->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{"현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!"});
        QCOMPARE(journal(), QStringList());

        script.clear();
        expectOperatorPassword(script, kPassword);
        approveOnScreen(*s, QStringLiteral("30000"), kPhone);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(TestDb::rows(
                     "SELECT POS_NO, AGREE_AMT FROM IA035MS WHERE TRACK_TWO = 'R300000001' ORDER BY POS_NO"),
                 (QStringList{"01|30000", "02|55000"}));
        QCOMPARE(openCash(), 0);
    }

    // A cancellation the tax office accepted but the server cannot record: the clerk reads
    // the server's text and that the receipt is cancelled but not recorded, with the
    // cancellation's number; the card module's log keeps it, the number masked.
    void screenCancellationNotRecorded()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, SALE_YN,"
            " AGREE_YN, INDIVIDUAL_YN, CARD_NO, AGREE_NO, AGREE_DATE)"
            " SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), '1003', '01', '30301', 1, 'R300000001',"
            " 20000, 'Y', 'Y', 'Y', '01012345678', '123456789', TASK_DATE FROM DZ010MS"
            " WHERE UPJANG_CODE = '1003'"));
        // the terminal gave that approval on its day
        QFile known(folder() + QStringLiteral("kscat-sim.approvals"));
        QVERIFY(known.open(QIODevice::Append));
        known.write(
            "A 123456789 " +
            TestDb::rows(
                QStringLiteral("SELECT SUBSTR(TASK_DATE, 3, 6) FROM DZ010MS WHERE UPJANG_CODE = '1003'"))
                .value(0)
                .toLatin1() +
            '\n');
        known.close();
        TestDb::write(
            QStringLiteral("CREATE FUNCTION TG_TEST_CASH_FAIL() RETURNS TRIGGER LANGUAGE plpgsql"
                           " SECURITY DEFINER AS $$ BEGIN RAISE EXCEPTION '취소 기록 실패'; END; $$"));
        TestDb::write(QStringLiteral("CREATE TRIGGER TG_TEST_CASH_FAIL BEFORE INSERT ON IA035MS"
                                     " FOR EACH ROW EXECUTE FUNCTION TG_TEST_CASH_FAIL()"));
        auto s = screen();
        QCOMPARE(gridRows(s->rgrSummary, {0, 1}), QStringList{"20000|010****5678"});
        activate(s.get());
        clickCell(s->rgrSummary, 1, 0);
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        script.answer(QStringLiteral("bbtOk"), kError);
        s->bbt_Agree_Cancel->click();
        QCOMPARE(script.pending(), 0);
        const QStringList j = journal();
        QCOMPARE(j.size(), 1);
        QVERIFY2(j.first().startsWith(QLatin1String("0420 HK *******5678 20000 123456789 ")),
                 qPrintable(j.first()));
        const QString cancelNo = j.first().section(u' ', 4, 4);
        QCOMPARE(said(script).size(), 2);
        QCOMPARE(said(script).at(0), QStringLiteral("오류가 발생되었습니다.\r\r취소 기록 실패"));
        QVERIFY2(
            said(script).at(1).startsWith(QStringLiteral(
                "현금영수증 승인취소 후 데이타 저장시 오류가 발생되었습니다.\r\r현금영수증은 승인취소되었으나 취소내역이 저장되지 않았습니다.\r\r취소 승인번호 : ")),
            qPrintable(said(script).at(1)));
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA035MS WHERE TRACK_TWO = 'R300000001'"),
                 QStringList{"1"});
        QCOMPARE(openCash(), 65000);
        const QString log = cardLog();
        QVERIFY2(log.contains(QStringLiteral("010****5678")) &&
                     log.contains(QStringLiteral("원승인번호 123456789")),
                 qPrintable(log));
        QVERIFY(!log.contains(kPhone));
        Q_UNUSED(cancelNo)
        QCOMPARE(pdfFiles(), QStringList());
    }

    // The settlement: a cash payment is saved, the party shown again and the receipt for
    // the cash still open offered. The clerk closes it, or issues it under the password
    // she gave the payment (asked once); either way the settlement says the save is done
    // once the popup has closed.
    void settlementOffersAfterCash_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("issue");
        QTest::addColumn<QStringList>("receipts");
        QTest::addColumn<int>("printed"); // the receipt; a card slip in two copies; nothing for cash
        QTest::newRow("cash, closed") << "110" << false << QStringList() << 0;
        QTest::newRow("cash, issued")
            << "110" << true << QStringList{"t|30301|10000|Y|Y|Y|01012345678|t||90001"} << 1;
        QTest::newRow("card, issued")
            << "120" << true << QStringList{"t|30301|10000|Y|Y|Y|01012345678|t||90001"} << 3;
    }
    void settlementOffersAfterCash()
    {
        QFETCH(QString, page);
        QFETCH(bool, issue);
        QFETCH(QStringList, receipts);
        QFETCH(int, printed);
        TfrmDCI010 s;
        showActive(&s);
        typeInto(s.edtRoomNo, kRoom);
        press(&s, Qt::Key_F3);
        QVERIFY(s.frmDZM000->ShowPayPage(page));
        s.frmDZM000->PageControl1Change();
        ModalScript script;
        QString offered;
        expectOperatorPassword(script, kPassword);
        script.expect(kPopup).run([&](QDialog &d) {
            offered = popupOf(d).CASH_AMT->valueText();
            if (!issue) {
                d.close();
                return;
            }
            typeInto(popupOf(d).CASH_AMT, QStringLiteral("10000"));
            typeInto(popupOf(d).TwoTrack, kPhone);
            press(&d, Qt::Key_Return);
        });
        if (page == u"110") {
            typeInto(s.frmDZM000->nedCash, QStringLiteral("10000"));
        } else {
            typeInto(s.frmDZM000->nedCard, QStringLiteral("10000"));
            press(&s, Qt::Key_Return);
            typeInto(s.frmDZM000->edtCardNo, QStringLiteral("4012345678901111"));
            press(&s, Qt::Key_Return);
            typeInto(s.frmDZM000->medValidThru, QStringLiteral("2812"));
            press(&s, Qt::Key_Return);
        }
        press(&s, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDZP040", "TfrmDCH011"}));
        QCOMPARE(offered, page == u"110" ? QStringLiteral("95000") : QStringLiteral("85000"));
        QCOMPARE(TestDb::rows("SELECT PAY_CODE, PAY_AMT, RAISE_GUBUN FROM DC030MS WHERE RSV_NO = 'R300000001'"
                              " AND TASK_DATE = (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1003')"
                              " ORDER BY SEQ_NO"),
                 (QStringList{"110|30000|30", page + "|10000|30"}));
        QCOMPARE(records(), receipts);
        QCOMPARE(pdfFiles().size(), printed);
        QCOMPARE(s.stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        shoot(s, QStringLiteral("DCI010-") + page + (issue ? QStringLiteral("-receipt") : QString()));
    }

    // The deposit popup: a cash deposit prints the detailed receipt and offers the cash
    // receipt, approved there; a card deposit prints its slip.
    void depositPopupPrintsAndOffers()
    {
        ModalScript script;
        script.expect(QStringLiteral("frmDZP010"))
            .run([](QDialog &d) {
                auto &p = static_cast<TfrmDZP010 &>(d);
                QVERIFY(QTest::qWaitFor([&] { return !p.wlbGuestName->text().isEmpty(); }, 5000));
                typeInto(p.payment->nedCash, QStringLiteral("20000"));
                press(&p, Qt::Key_Return);
                // the deposit and its receipt are stored: the popup's status line says so
                QCOMPARE(p.stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
                shoot(p, QStringLiteral("DZP010-after-receipt"));
            })
            .press(QStringLiteral("bbtClose"));
        script.expect(kPopup).run([](QDialog &d) {
            QCOMPARE(popupOf(d).CASH_AMT->valueText(), QStringLiteral("105000"));
            typeInto(popupOf(d).CASH_AMT, QStringLiteral("20000"));
            typeInto(popupOf(d).TwoTrack, kPhone);
            press(&d, Qt::Key_Return);
        });
        expectOperatorPassword(script, kPassword);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(kRoom, QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(records(), QStringList{"t|30301|20000|Y|Y|Y|01012345678|t||90001"});
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 2);
        const QString detailed = pdfWords(files.at(0));
        QVERIFY2(detailed.contains(QStringLiteral("30301 현영수")) &&
                     detailed.contains(QStringLiteral("With..")),
                 qPrintable(detailed));
        QVERIFY(pdfWords(files.at(1)).contains(QStringLiteral("현금 승인 영수증")));
    }

    // Closing the popup of a reservation with cash deposits and no cash receipt reminds
    // the clerk and opens the receipt.
    void depositPopupCloseReminds()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, GUEST_NAME) VALUES ('R300000001', '1003',"
            " '현영수') ON CONFLICT DO NOTHING"));
        TestDb::write(QStringLiteral("INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN)"
                                     " VALUES ('R300000001', 1, '115', 40000, 'Y')"));
        ModalScript script;
        script.expect(QStringLiteral("frmDZP010"))
            .run([](QDialog &d) {
                auto &p = static_cast<TfrmDZP010 &>(d);
                QVERIFY(QTest::qWaitFor([&] { return !p.wlbGuestName->text().isEmpty(); }, 5000));
            })
            .press(QStringLiteral("bbtClose"));
        script.answer(QStringLiteral("Ok"));
        QString offered;
        script.expect(kPopup).run([&](QDialog &d) {
            offered = popupOf(d).CASH_AMT->valueText();
            d.close();
        });
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(kRoom, QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{"예약선수금중 예금이 존재 합니다. 현금영수증을 발행 하십시오."});
        QCOMPARE(offered, QStringLiteral("125000"));
    }

    // A card deposit taken and deleted in the popup: each step leaves the customer's
    // signature with its card record, and the cancellation prints its slip.
    void depositCardCancellationKeepsSignature()
    {
        SignPadPort = 1;
        ModalScript script;
        script.expect(QStringLiteral("frmDZP010"))
            .run([](QDialog &d) {
                auto &p = static_cast<TfrmDZP010 &>(d);
                QVERIFY(QTest::qWaitFor([&] { return !p.wlbGuestName->text().isEmpty(); }, 5000));
                p.payment->ShowPayPage(QStringLiteral("120"));
                p.payment->PageControl1Change();
                typeInto(p.payment->nedCard, QStringLiteral("60000"));
                press(&p, Qt::Key_Return);
                typeInto(p.payment->edtCardNo, QStringLiteral("4012345678901111"));
                press(&p, Qt::Key_Return);
                typeInto(p.payment->medValidThru, QStringLiteral("2812"));
                press(&p, Qt::Key_Return);
                press(&p, Qt::Key_Return);
                // back from the receipt popup (the popup searches again), the newest line: the card deposit
                activate(&p);
                p.rgrGrid->setRow(p.cdsQuery.recordCount() - 1);
                p.cdsQuery.setRecNo(p.cdsQuery.recordCount() - 1);
                QCOMPARE(p.cdsQuery.fieldByName(u"PAY_CODE").asString(), QStringLiteral("120"));
                press(&p, Qt::Key_F5);
            })
            .press(QStringLiteral("bbtClose"));
        // the cash of the stay is still open after the card deposit
        script.expect(kPopup).run([](QDialog &d) { d.close(); });
        script.expect(kAsk).press(QStringLiteral("bbtYes"));
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("고객취소"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kPassword);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(kRoom, QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script).size(), 1); // the deletion's question only
        const QStringList j = journal();
        QCOMPARE(j.size(), 2);
        QVERIFY2(j.at(1).startsWith(QLatin1String("0420 IC 401234******1111 60000 ")), qPrintable(j.at(1)));
        QCOMPARE(
            TestDb::adminExec("SELECT string_agg(concat_ws('|', SALE_YN, SALE_AMT, SIGN_IMAGE IS NOT NULL,"
                              " CARD_NO LIKE 'ENC3:%'), ',' ORDER BY SALE_YN DESC)"
                              "  FROM IA030DT WHERE BILL_NO = '30301'",
                              m_session->service()),
            QStringLiteral("Y|60000|t|t,N|-60000|t|t"));
        // the slip of the sale and the cancellation's, two copies each
        const QStringList files = pdfFiles();
        QCOMPARE(files.size(), 4);
        const QString cancelNo =
            TestDb::rows("SELECT AGREE_NO FROM IA030MS WHERE SALE_YN = 'N' AND BILL_NO = '30301'").value(0);
        QVERIFY(!cancelNo.isEmpty());
        const QString slip = pdfWords(files.at(2));
        QVERIFY2(slip.contains(cancelNo) && slip.contains(QStringLiteral("401234******1111")),
                 qPrintable(slip));
        keepReceipt(files.at(2), QStringLiteral("DCP013-cancellation"));
    }
};

QTEST_MAIN(TestCashReceipts)
#include "tst_cashreceipts.moc"
