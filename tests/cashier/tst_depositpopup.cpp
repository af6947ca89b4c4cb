// The deposit popup as the front desk and the cashier use it: the day's lines of an
// in-house room, a deposit taken through its payment form, a line deleted after the
// question, the reason and the password, the refusals that come before any question,
// and the check-in screen opening it for the new stay.
#include "CardTerminal.h"
#include "ModalScript.h"
#include "PaymentLedgers.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "SessionEnd.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "cashier/Cashier.h"
#include "cashier/DZM000Form.h"
#include "cashier/DZP010.h"
#include "common/Numbering.h"
#include "common/PopupWrappers.h"
#include "frontdesk/DAI010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include "card/DWCard.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QDate>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kInfo = QStringLiteral("TfrmDZP910");

QStringList lines()
{
    return TestDb::rows(
        QStringLiteral("SELECT TASK_DATE = (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'),"
                       " PAY_CODE, PAY_AMT, RAISE_GUBUN, ITEM_STAT, COALESCE(REMARKS, '')"
                       "  FROM DC030MS WHERE RSV_NO = 'R100000001' ORDER BY SEQ_NO"));
}

// The popup's list as the clerk reads it: the given fields of every row.
QStringList listed(TfrmDZP010 &p, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < p.cdsQuery.recordCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields)
            cells << p.cdsQuery.value(r, p.cdsQuery.fieldIndex(f));
        out << cells.join(u'|');
    }
    return out;
}

// Answers the popup: waits for its search, then runs the clerk's steps.
ModalScript::Answer &inPopup(ModalScript &script, std::function<void(TfrmDZP010 &)> steps)
{
    return script.expect(QStringLiteral("frmDZP010")).run([steps](QDialog &d) {
        auto &popup = static_cast<TfrmDZP010 &>(d);
        QVERIFY(QTest::qWaitFor([&] { return !popup.wlbGuestName->text().isEmpty(); }, 5000));
        steps(popup);
    });
}

// The clerk picks the stay's line of the sequence in the popup and presses F5.
ModalScript::Answer &deleteInPopup(ModalScript &script, const QString &seqNo)
{
    return inPopup(script, [seqNo](TfrmDZP010 &p) {
        for (int r = 0; r < p.cdsQuery.recordCount(); ++r)
            if (p.cdsQuery.value(r, p.cdsQuery.fieldIndex(u"SEQ_NO")) == seqNo)
                p.cdsQuery.setRecNo(r);
        press(&p, Qt::Key_F5);
    });
}

// ... and answers the question, the reason "착오" and the password.
void confirmDeletion(ModalScript &script)
{
    script.expect(kAsk).press(QStringLiteral("bbtYes"));
    script.expect(QStringLiteral("TfrmDZP050"))
        .run([](QDialog &d) {
            d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("착오"));
        })
        .press(QStringLiteral("bbtOK"));
    expectOperatorPassword(script, QStringLiteral("admin01"));
}

// After a deposit the popup's payment form offers the cash receipt while the stay's cash
// is open; the clerk closes it.
void expectCashReceiptOffer(ModalScript &script, qint64 openAfter)
{
    if (openAfter > 0)
        script.expect(QStringLiteral("frmDCH011")).run([](QDialog &d) { d.close(); });
}

qint64 openCash(const QString &rsvNo, const QString &roomNo)
{
    return GetCashPaidAmount(QStringLiteral("1001"), rsvNo, QStringLiteral("1"), QStringLiteral("01"),
                             roomNo);
}

// The texts the clerk read (popups carry none).
QStringList said(const ModalScript &script)
{
    QStringList texts;
    for (const QString &t : script.shown())
        if (!t.isEmpty())
            texts << t;
    return texts;
}

// The card-terminal simulator in the program folder, started as the main window starts
// it; the slow card's answer waits for the case to let it go.
quint16 startTerminal(const QString &folder)
{
    const quint16 port = CardTerminal::install(folder, 8000);
    CardTid = QStringLiteral("DPT0A12345");
    SignPadPort = 0;
    WarmUpCardModule(AppDir, 3);
    return port;
}

// The workstation's database goes (no new session, its own ended) or comes back.
void serverGone(const QString &db, bool gone)
{
    TestDb::adminExec(
        QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS %2").arg(db, gone ? "false" : "true"));
    if (gone)
        TestDb::adminExec(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                         " WHERE datname = '%1' AND pid <> pg_backend_pid()")
                              .arg(db));
}

QStringList journal(const QString &folder)
{
    return CardTerminal::journal(folder);
}

} // namespace

class TestDepositPopup : public ScreenCase
{
    Q_OBJECT

public:
    TestDepositPopup()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .noPrinters = true})
    {}

private:
    // A card deposit of 44,000 on the popup with the card whose cancellation the terminal
    // takes its time over; its sale is approved at once, and the popup's line is its first.
    void cardDepositOfSlowCard(TfrmDZP010 &p, const QString &folder)
    {
        p.payment->ShowPayPage(QStringLiteral("120"));
        p.payment->PageControl1Change();
        typeInto(p.payment->nedCard, QStringLiteral("44000"));
        press(&p, Qt::Key_Return);
        typeInto(p.payment->edtCardNo, QStringLiteral("4012345678900004")); // the terminal takes its time
        press(&p, Qt::Key_Return);
        typeInto(p.payment->medValidThru, QStringLiteral("2812"));
        press(&p, Qt::Key_Return);
        CardTerminal::letSlowAnswersGo(folder, true); // the sale is approved at once
        press(&p, Qt::Key_Return);
        CardTerminal::letSlowAnswersGo(folder, false);
        p.cdsQuery.setRecNo(0);
    }

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerCashierScreens(registry);
    }
    void setUp() override { ReceiptPrinterName = PdfPrinterName; }
    void tearDown() override
    {
        QFile::remove(m_session->workstation().folder() + QStringLiteral("CardDrv.ini"));
    }

private slots:
    // The room's lines, a cash deposit taken (raise kind 21, no password: the opener's
    // operator), and the day's earlier deposit deleted: a reversal line, both out of the list.
    void takeAndDelete()
    {
        ModalScript script;
        QStringList shownRows, afterRows;
        QString shownDate;
        inPopup(script, [&](TfrmDZP010 &p) {
            shownRows = listed(p, {"PAY_CODE_NAME", "PAY_AMT"});
            shownDate = p.rgrGrid->model()
                            ->data(p.rgrGrid->model()->index(0, p.rgrGrid->columnOfField(u"TASK_DATE")),
                                   Qt::DisplayRole)
                            .toString();
            shoot(p, QStringLiteral("depositpopup"));
            QCOMPARE(p.payment->PayCodes(), (QStringList{"110", "120", "125"}));
            typeInto(p.payment->nedCash, QStringLiteral("30000"));
            press(&p, Qt::Key_Return);
            afterRows = listed(p, {"PAY_AMT"});
            p.cdsQuery.setRecNo(0); // the day's first deposit
            press(&p, Qt::Key_F5);
        }).press(QStringLiteral("bbtClose"));
        expectCashReceiptOffer(script,
                               openCash(QStringLiteral("R100000001"), QStringLiteral("60201")) + 30000);
        script.expect(kAsk).press(QStringLiteral("bbtYes"));
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("중복입금"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shownRows, QStringList{"현금|50000"});
        QCOMPARE(shownDate, FormatDate8(GetTaskDate())); // as the forms show a date
        QCOMPARE(afterRows, (QStringList{"50000", "30000"}));
        QCOMPARE(said(script).value(0),
                 QStringLiteral("발생일자 : ") + FormatDate8(GetTaskDate()) +
                     QStringLiteral(
                         "\r\r입금구분 : 현금\r\r입금금액 : 50000\r\r\r입금된 항목을 삭제하시겠습니까.?"));
        QCOMPARE(lines(),
                 (QStringList{"t|110|50000|21|D|", "t|110|30000|21|N|", "t|110|-50000|21|D|중복입금"}));
    }

    // The workstation's session ends after the opener confirmed his operator (a backend
    // ended, the line dropped) and the program opens a new one: the server holds no
    // operator for it, so the deposit the popup takes under "the opener's operator" asks
    // the password again, and the line and the server's binding are the one who typed it.
    void reconnectAsksThePasswordAgain()
    {
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        Connection &db = frmZZD000->dbsDB;
        const auto backend = [&db] {
            DataSet ds;
            db.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
            return ds.value(0, 0);
        };
        const QString ended = backend();
        TestDb::adminExec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(ended));
        // the next statement finds the session gone; the next lookup opens a new one
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^database error .*\\(connection lost\\)")));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.exec(QStringLiteral("SELECT 1")));
        QVERIFY(ConnectDB());
        QVERIFY(!OperatorProven());
        QVERIFY(OperatorEmpNo.isEmpty());
        ModalScript script;
        inPopup(script, [&](TfrmDZP010 &p) {
            typeInto(p.payment->nedCash, QStringLiteral("30000"));
            press(&p, Qt::Key_Return);
        }).press(QStringLiteral("bbtClose"));
        expectOperatorPassword(script, QStringLiteral("cash03"));
        expectCashReceiptOffer(script,
                               openCash(QStringLiteral("R100000001"), QStringLiteral("60201")) + 30000);
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT PAY_AMT, ITEM_STAT, I_EMP_NO, U_EMP_NO FROM DC030MS"
                                             " WHERE RSV_NO = 'R100000001' AND PAY_AMT = 30000")),
                 QStringList{"30000|N|90003|90003"});
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT string_agg(EMP_NO, ',') FROM SECURE.ZZ_SESSION_OPERATOR"
                                             " WHERE BACKEND_PID = %1")
                                  .arg(backend()),
                              m_session->service()),
            QStringLiteral("90003"));
        QVERIFY(backend() != ended);
    }

    // A card deposit taken through the terminal and deleted again: the card is cancelled
    // at the terminal with its own approval number once the reversal is written; when the
    // cancellation's record then cannot be stored the clerk reads that the card is
    // cancelled but the deletion was not stored, and the folio keeps the line.
    void cardDepositDeleted_data()
    {
        QTest::addColumn<bool>("recordFails");
        QTest::newRow("cancelled") << false;
        QTest::newRow("record refused after the cancellation") << true;
    }
    void cardDepositDeleted()
    {
        QFETCH(bool, recordFails);
        const QString folder = m_session->workstation().folder();
        const quint16 port = startTerminal(folder);
        QVERIFY(CardTerminal::waitUntilListening(port));
        TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO = 'R100000001'"));
        if (recordFails) {
            TestDb::write(
                QStringLiteral("CREATE FUNCTION TG_TEST_CANCEL_FAIL() RETURNS TRIGGER LANGUAGE plpgsql"
                               " SECURITY DEFINER AS $$ BEGIN IF NEW.SALE_YN = 'N' THEN"
                               " RAISE EXCEPTION '취소 기록 실패'; END IF; RETURN NEW; END; $$"));
            TestDb::write(QStringLiteral("CREATE TRIGGER TG_TEST_CANCEL_FAIL BEFORE INSERT ON IA030MS"
                                         " FOR EACH ROW EXECUTE FUNCTION TG_TEST_CANCEL_FAIL()"));
        }
        ModalScript script;
        inPopup(script, [&](TfrmDZP010 &p) {
            p.payment->ShowPayPage(QStringLiteral("120"));
            p.payment->PageControl1Change();
            typeInto(p.payment->nedCard, QStringLiteral("44000"));
            press(&p, Qt::Key_Return);
            typeInto(p.payment->edtCardNo, QStringLiteral("4012345678901111"));
            press(&p, Qt::Key_Return);
            typeInto(p.payment->medValidThru, QStringLiteral("2812"));
            press(&p, Qt::Key_Return);
            press(&p, Qt::Key_Return);
            p.cdsQuery.setRecNo(0);
            press(&p, Qt::Key_F5);
        }).press(QStringLiteral("bbtClose"));
        expectCashReceiptOffer(script, openCash(QStringLiteral("R100000001"), QStringLiteral("60201")));
        script.expect(kAsk).press(QStringLiteral("bbtYes"));
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("고객취소"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        if (recordFails)
            script.answer(QStringLiteral("bbtOk"), kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        const QStringList j = journal(folder);
        QCOMPARE(j.size(), 2);
        const QString approvalNo =
            TestDb::rows(
                QStringLiteral("SELECT AGREE_NO FROM IA030MS WHERE SALE_YN = 'Y' AND UPJANG_CODE = '1001'"))
                .value(0);
        QVERIFY(!approvalNo.isEmpty());
        QVERIFY2(j.at(1).startsWith(QLatin1String("0420 ")) && j.at(1).contains(u' ' + approvalNo + u' '),
                 qPrintable(j.at(1)));
        if (recordFails) {
            QCOMPARE(
                said(script).last(),
                QStringLiteral(
                    "취소 기록 실패\r\r\r\r신용카드는 정상적으로 승인취소되었으나 데이타 저장시 오류가 발생되었습니다.\r\r전산실로 문의하십시요."));
            QCOMPARE(lines(), QStringList{"t|120|44000|21|N|" + approvalNo});
        } else {
            QCOMPARE(lines(), (QStringList{"t|120|44000|21|D|" + approvalNo, "t|120|-44000|21|D|고객취소"}));
            QCOMPARE(TestDb::rows(QStringLiteral(
                         "SELECT SALE_YN, SALE_AMT, ORG_AGREE_NO FROM IA030MS WHERE UPJANG_CODE = '1001'"
                         " ORDER BY SALE_YN DESC")),
                     (QStringList{"Y|44000|", "N|-44000|" + approvalNo}));
        }
    }

    // The terminal takes its time to cancel a card deposit: meanwhile another
    // workstation's payment to the same stay goes through at once, for no row of the stay
    // is held while the terminal works; the deletion is then written as always.
    void terminalHoldsNoFolio()
    {
        const QString folder = m_session->workstation().folder();
        const quint16 port = startTerminal(folder);
        QVERIFY(CardTerminal::waitUntilListening(port));
        TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO = 'R100000001'"));
        const QString service = m_session->service();
        const QString taskDate = GetTaskDate();
        QString other = QStringLiteral("not run");
        ModalScript script;
        inPopup(script, [&](TfrmDZP010 &p) {
            cardDepositOfSlowCard(p, folder);
            CardTerminal::WhileHeld held(folder, QStringLiteral("0420 IC 401234******0004"), [&] {
                // a cash payment at the front desk, which would wait at most 2 s for the stay
                try {
                    std::unique_ptr<Connection> c = TestDb::clientConnection(service);
                    c->exec(QStringLiteral("SET lock_timeout = '2s'"));
                    c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')")); // its clerk confirmed
                    DataSet ds;
                    c->exec(QStringLiteral(
                                "SELECT AERROR_MSG FROM PR_DZM000_01('1001', 'R100000001', '1', $1, NULL,"
                                " '30', '110', '1000', NULL, '60', NULL, '0', NULL, NULL, NULL, NULL,"
                                " NULL, NULL, NULL, NULL, NULL, NULL, NULL, '90002', '10.9.9.9', '2',"
                                " 'front-desk-payment-1')"),
                            {taskDate}, &ds);
                    other = ds.value(0, 0);
                } catch (const std::exception &e) {
                    other = QString::fromUtf8(e.what());
                }
            });
            press(&p, Qt::Key_F5);
            held.join();
            QVERIFY(held.done());
        }).press(QStringLiteral("bbtClose"));
        expectCashReceiptOffer(script, openCash(QStringLiteral("R100000001"), QStringLiteral("60201")));
        script.expect(kAsk).press(QStringLiteral("bbtYes"));
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("고객취소"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(other, QString()); // paid while the terminal was at work
        const QString approvalNo =
            TestDb::rows(
                QStringLiteral("SELECT AGREE_NO FROM IA030MS WHERE SALE_YN = 'Y' AND UPJANG_CODE = '1001'"))
                .value(0);
        QCOMPARE(lines(), (QStringList{"t|120|44000|21|D|" + approvalNo, "t|110|1000|30|N|",
                                       "t|120|-44000|21|D|고객취소"}));
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT SALE_YN, SALE_AMT, ORG_AGREE_NO FROM IA030MS WHERE UPJANG_CODE = '1001'"
                     " ORDER BY SALE_YN DESC")),
                 (QStringList{"Y|44000|", "N|-44000|" + approvalNo}));
    }

    // The card deposit was approved past midnight on the terminal's clock while the hotel's
    // business date is still the day before: its deletion names the approval's own day.
    // The database goes while the terminal cancels it: the clerk reads that the card is
    // cancelled but the deletion not stored; once the server is back the same deletion is
    // stored without cancelling the card a second time.
    void cardDeletionSurvivesTheServerGoing()
    {
        const QString folder = m_session->workstation().folder();
        const quint16 port = startTerminal(folder);
        QVERIFY(CardTerminal::waitUntilListening(port));
        const QDate business = QDate::fromString(GetTaskDate(), QStringLiteral("yyyyMMdd"));
        IniFile(folder + QStringLiteral("CardDrv.ini"))
            .writeString("Terminal", "Date", business.addDays(1).toString(QStringLiteral("yyyyMMdd")));
        TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO = 'R100000001'"));
        const QString db = m_session->service();
        const auto deleteFirstLine = [](ModalScript &script) {
            script.expect(kAsk).press(QStringLiteral("bbtYes"));
            script.expect(QStringLiteral("TfrmDZP050"))
                .run([](QDialog &d) {
                    d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("고객취소"));
                })
                .press(QStringLiteral("bbtOK"));
            expectOperatorPassword(script, QStringLiteral("admin01"));
        };
        ModalScript script;
        QString firstAnswer;
        inPopup(script, [&](TfrmDZP010 &p) {
            cardDepositOfSlowCard(p, folder);
            CardTerminal::WhileHeld down(folder, QStringLiteral("0420 IC 401234******0004"),
                                         [&] { serverGone(db, true); }); // while the terminal cancels
            press(&p, Qt::Key_F5);
            down.join();
            QVERIFY(down.done());
            firstAnswer = script.lastShown();
            serverGone(db, false);
            p.cdsQuery.setRecNo(0);
            press(&p, Qt::Key_F5);
        }).press(QStringLiteral("bbtClose"));
        expectCashReceiptOffer(script, openCash(QStringLiteral("R100000001"), QStringLiteral("60201")));
        deleteFirstLine(script);
        script.answer(QStringLiteral("bbtOk"), kError);
        deleteFirstLine(script);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QVERIFY2(
            firstAnswer.endsWith(QStringLiteral(
                "신용카드는 정상적으로 승인취소되었으나 데이타 저장시 오류가 발생되었습니다.\r\r전산실로 문의하십시요.")),
            qPrintable(firstAnswer));
        const QString approvalNo =
            TestDb::rows(
                QStringLiteral("SELECT AGREE_NO FROM IA030MS WHERE SALE_YN = 'Y' AND UPJANG_CODE = '1001'"))
                .value(0);
        const QString ownDay = business.addDays(1).toString(QStringLiteral("yyMMdd"));
        const QStringList j = journal(folder);
        QCOMPARE(j.size(), 2);
        QCOMPARE(j.at(1),
                 QStringLiteral("0420 IC 401234******0004 44000 %1 %2 slow").arg(approvalNo, ownDay));
        QCOMPARE(lines(), (QStringList{"t|120|44000|21|D|" + approvalNo, "t|120|-44000|21|D|고객취소"}));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SALE_YN, SALE_AMT, ORG_AGREE_NO, TRACK_TWO FROM IA030MS"
                                             " WHERE UPJANG_CODE = '1001' ORDER BY SALE_YN DESC")),
                 (QStringList{"Y|44000||401234******0004", "N|-44000|" + approvalNo + "|401234******0004"}));
        // the number was read back for each try, and by whom
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*), MAX(I_EMP_NO) FROM IA030LG")),
                 QStringList{"2|90001"});
        QCOMPARE(TestDb::tablesHolding(QStringLiteral("4012345678"), m_session->service()), QString());
    }

    // A cash deletion whose COMMIT goes unanswered is resolved before the clerk is told
    // anything: stored (the session ended after the commit was written, while it waited for
    // a standby), the list is read again without the line and nothing is said; not stored
    // (ended before), the clerk reads the failure, the line stays listed and deleting it
    // again writes one reversal. Either way the line is reversed exactly once.
    void deletionWithItsAnswerLost_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << true;
        QTest::newRow("not stored") << false;
    }
    void deletionWithItsAnswerLost()
    {
        QFETCH(bool, stored);
        std::unique_ptr<NoStandby> standby;
        // at the commit of the deletion's reversal only: wait for a standby that never
        // comes once the commit is written, or sleep before it is
        TestDb::write(
            QStringLiteral("CREATE FUNCTION TG_TEST_COMMIT() RETURNS TRIGGER LANGUAGE plpgsql"
                           " SECURITY DEFINER AS $$ BEGIN %1; RETURN NULL; END; $$")
                .arg(stored ? QStringLiteral("PERFORM set_config('synchronous_commit', 'remote_write', true)")
                            : QStringLiteral("PERFORM pg_sleep(30)")));
        TestDb::write(
            QStringLiteral("CREATE CONSTRAINT TRIGGER TG_TEST_COMMIT AFTER INSERT ON DC030MS DEFERRABLE"
                           " INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_TEST_COMMIT()"));
        if (stored)
            standby = std::make_unique<NoStandby>();
        DataSet ds;
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
        const QString pid = ds.value(0, 0);
        SessionEnd killer(pid, stored ? QStringLiteral("SyncRep") : QStringLiteral("PgSleep"));
        const auto deleteFirstLine = [](ModalScript &script) {
            script.expect(kAsk).press(QStringLiteral("bbtYes"));
            script.expect(QStringLiteral("TfrmDZP050"))
                .run([](QDialog &d) {
                    d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("중복입금"));
                })
                .press(QStringLiteral("bbtOK"));
            expectOperatorPassword(script, QStringLiteral("admin01"));
        };
        ModalScript script;
        QStringList afterFirst, afterRetry;
        inPopup(script, [&](TfrmDZP010 &p) {
            p.cdsQuery.setRecNo(0);
            press(&p, Qt::Key_F5);
            killer.join();
            afterFirst = listed(p, {"PAY_AMT"});
            if (!stored) {
                TestDb::write(QStringLiteral("DROP TRIGGER TG_TEST_COMMIT ON DC030MS"));
                p.cdsQuery.setRecNo(0);
                press(&p, Qt::Key_F5);
                afterRetry = listed(p, {"PAY_AMT"});
            }
        }).press(QStringLiteral("bbtClose"));
        deleteFirstLine(script);
        if (!stored) {
            script.answer(QStringLiteral("bbtOk"), kError);
            deleteFirstLine(script);
        }
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        killer.join();
        QVERIFY(killer.ended());
        QCOMPARE(script.pending(), 0);
        const QStringList texts = said(script);
        if (stored) {
            QCOMPARE(texts.size(), 1); // the question only
            QCOMPARE(afterFirst, QStringList());
        } else {
            QCOMPARE(texts.size(), 3); // the question, the failure, the question again
            QCOMPARE(texts.at(1),
                     QStringLiteral("오류가 발생되었습니다.\r\r입금삭제는 저장되지 않았습니다."));
            QCOMPARE(afterFirst, QStringList{"50000"});
            QCOMPARE(afterRetry, QStringList());
        }
        if (stored)
            TestDb::write(QStringLiteral("DROP TRIGGER TG_TEST_COMMIT ON DC030MS"));
        QCOMPARE(lines(), (QStringList{"t|110|50000|21|D|", "t|110|-50000|21|D|중복입금"}));
    }

    // A settlement payment of today deleted in the popup: its reversal line, and the ledger
    // of its means moved back by what the line holds (a voucher's use given back, a prepaid
    // account's use paid back to its last deposit, a locker freed, a deposit refund request
    // withdrawn), numbered in the ledger's own sequence.
    void deletionMovesTheLedgerBack_data()
    {
        QTest::addColumn<QStringList>("fixture"); // the payment as the settlement left it, line 2 of 60201
        QTest::addColumn<QStringList>("folio");   // the line deleted and its reversal
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("removed");
        const QString line = QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,"
            " SEQ_NO1, REFERENCE) SELECT '1001', 'R100000001', 1, TASK_DATE, 2, %1 FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        const QString today = QStringLiteral(" FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        QTest::newRow("voucher")
            << QStringList{line.arg("'30', '160', 20000, 1, '5000000002'"),
                           "INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT) SELECT TASK_DATE,"
                           " '1001', '01', 1, 20000" +
                               today}
            << QStringList{"160|20000|D|1", "160|-20000|D|2"}
            << QStringList{"KD010MS 5000000002 0", "KD030MS 2 -20000"}
            << QStringList{"KD010MS 5000000002 20000"};
        QTest::newRow("prepaid account")
            << QStringList{line.arg("'30', '430', 350000, 0, '5120000103'"),
                           "INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT) SELECT '5120000103', TASK_DATE,"
                           " 1, 350000" +
                               today,
                           "UPDATE VG090MS SET BAL_AMOUNT = CASE SEQ_NO WHEN 1 THEN 0 ELSE 450000 END"
                           " WHERE ID_CODE = '5120000103'"}
            << QStringList{"430|350000|D|0", "430|-350000|D|0"}
            << QStringList{"VG090DT 5120000103 2 -350000", "VG090MS 5120000103 2 800000"}
            << QStringList{"VG090MS 5120000103 2 450000"};
        QTest::newRow("locker")
            << QStringList{line.arg("'30', '140', 35000, 1, '0101-01'"),
                           "INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT) SELECT TASK_DATE,"
                           " '1001', '01', 1, 35000" +
                               today,
                           "INSERT INTO HA090MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, SALE_AMT) SELECT TASK_DATE, '0101',"
                           " '01', 35000" +
                               today}
            << QStringList{"140|35000|D|1", "140|-35000|D|2"} << QStringList{"HA030MS 2 -35000"}
            << QStringList{"HA090MS 0101-01 35000"};
        QTest::newRow("deposit refund")
            << QStringList{line.arg("'20', '211', -10000, 0, NULL"),
                           "INSERT INTO DC031MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ, REFUND_AMT)"
                           " SELECT '1001', 'R100000001', 1, TASK_DATE, 1, 10000" +
                               today}
            << QStringList{"211|-10000|D|0", "211|10000|D|0"} << QStringList{"DC031MS 1 10000 Y"}
            << QStringList{"DC031MS 1 10000 N"};
    }
    void deletionMovesTheLedgerBack()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, folio);
        QFETCH(QStringList, added);
        QFETCH(QStringList, removed);
        for (const QString &sql : fixture)
            TestDb::write(sql);
        const QStringList before = PaymentLedgers::records();
        ModalScript script;
        deleteInPopup(script, QStringLiteral("2")).press(QStringLiteral("bbtClose"));
        confirmDeletion(script);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT PAY_CODE, PAY_AMT, ITEM_STAT, SEQ_NO1 FROM DC030MS"
                                             " WHERE RSV_NO = 'R100000001' AND SEQ_NO >= 2 ORDER BY SEQ_NO")),
                 folio);
        QStringList come, gone;
        PaymentLedgers::changes(before, PaymentLedgers::records(), come, gone);
        QCOMPARE(come, added);
        QCOMPARE(gone, removed);
    }

    // The business date moves on while the popup lists yesterday's line: its deletion names
    // the line by its own date, so the server refuses it and the new date's line of the same
    // sequence stays as it was.
    void deletionNamesTheLineByItsDate()
    {
        ModalScript script;
        deleteInPopup(script, QStringLiteral("1")).press(QStringLiteral("bbtClose"));
        // the date changes under the open popup, and the stay's first line of the new date is paid
        script.expect(kAsk)
            .run([](QDialog &) {
                TestDb::write(QStringLiteral(
                    "UPDATE DZ010MS SET TASK_DATE = TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD')"
                    " WHERE UPJANG_CODE = '1001';"));
                TestDb::write(QStringLiteral(
                    "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN,"
                    " PAY_CODE, PAY_AMT, SEQ_NO1) SELECT '1001', 'R100000001', 1, TASK_DATE, 1, '21', '110',"
                    " 70000, 0 FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
            })
            .press(QStringLiteral("bbtYes"));
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                d.findChild<TwEdit *>(QStringLiteral("edtReason"))->setText(QStringLiteral("착오"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script).last(),
                 QStringLiteral("오류가 발생되었습니다.\r\r전일자에 입금된 항목은 입금삭제가 불가능합니다."));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT PAY_AMT, ITEM_STAT FROM DC030MS WHERE RSV_NO = 'R100000001'"
                                        " ORDER BY TASK_DATE, SEQ_NO")),
            (QStringList{"50000|N", "70000|N"}));
    }

    // A deletion's payment sequence is the server's, drawn as it writes the reversal,
    // whatever sequence the workstation sends: a card's cancellation is numbered from the
    // place's card counter, a group payment's reversal by its event's next.
    void deletionNumberedByTheServer_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("drawn"); // the reversal's SEQ_NO1, as the server's own draw gives it
        const QString line = QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1, REFERENCE, REMARKS)"
            " SELECT '1001', 'R100000001', 1, TASK_DATE, 2, '30', %1"
            " FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        QTest::newRow("card")
            << QStringList{"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT, AGREE_NO, NORMAL_AGREE_YN) SELECT TASK_DATE, '1001', '01', 7, '60201', 'Y', 30000, '11112222', 'N'"
                           " FROM DZ010MS WHERE UPJANG_CODE = '1001'",
                           line.arg("'120', 30000, 7, '401234******0004', '11112222'")}
            << "120"
            << "SELECT FN_GET_NEXT_PAY_SEQ('1001')";
        QTest::newRow("group")
            << QStringList{"INSERT INTO FA050MS (EVENT_NO, SALE_DATE, UPJANG_CODE, POS_NO, PAY_CODE, PAY_SEQ, PAY_AMT) SELECT '5110000001', TASK_DATE, '1001',"
                           " '01', '150', 4, 1000 FROM DZ010MS WHERE UPJANG_CODE = '1001'",
                           line.arg("'150', 40000, 3, '5110000001', NULL")}
            << "150"
            << "SELECT 5";
    }
    void deletionNumberedByTheServer()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QString, payCode);
        QFETCH(QString, drawn);
        for (const QString &sql : fixture)
            TestDb::write(sql);
        const QString expected = TestDb::rows(drawn).value(0);
        const QString taskDate = GetTaskDate();
        std::unique_ptr<Connection> c = TestDb::clientConnection(m_session->service());
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        DataSet ds;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DZM000_01('1001', 'R100000001', '1', $1, NULL, '30', $2,"
                    " '0', NULL, '60', NULL, '99999', '착오', NULL, NULL, NULL, NULL, NULL, '1001',"
                    " 'R100000001', '1', $1, '2', '90002', '10.9.9.9', '3', 'deletion-numbered')"),
                {taskDate, payCode}, &ds);
        QCOMPARE(ds.value(0, 0), QString());
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT PAY_CODE, ITEM_STAT, SEQ_NO1 FROM DC030MS"
                                             " WHERE RSV_NO = 'R100000001' AND PAY_AMT < 0")),
                 QStringList{payCode + QStringLiteral("|D|") + expected});
    }

    // Refusals before any question: a line of an earlier day, and cash already covered by
    // a cash receipt.
    void refusedBeforeTheQuestions_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("text");
        QTest::newRow("earlier day")
            << "UPDATE DC030MS SET TASK_DATE = TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD')"
               " WHERE RSV_NO = 'R100000001'"
            << "전일자에 입금된 항목은 입금삭제가 불가능합니다.";
        QTest::newRow("cash receipt issued")
            << "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT)"
               " SELECT TASK_DATE, '1001', '01', '60201', 1, 'R100000001', 30000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"
            << "입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0";
    }
    void refusedBeforeTheQuestions()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, text);
        TestDb::write(fixture);
        const QStringList before = lines();
        ModalScript script;
        bool enabled = true;
        inPopup(script, [&](TfrmDZP010 &p) {
            p.cdsQuery.setRecNo(0);
            enabled = p.bbtDeleteMoney->isEnabled();
            press(&p, Qt::Key_F5);
        }).press(QStringLiteral("bbtClose"));
        if (QTest::currentDataTag() == QLatin1String("cash receipt issued"))
            script.expect(kAsk).press(QStringLiteral("bbtYes"));
        script.answer(QStringLiteral("bbtOk"), kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), text);
        QCOMPARE(enabled, QTest::currentDataTag() != QLatin1String("earlier day"));
        QCOMPARE(lines(), before);
    }

    // The popup deletes the kinds the payment means let it reverse, and no other: a means
    // the table gains with its reverse flag is deleted as cash is, one it gains without the
    // flag, or cash once the flag is taken off, is refused before any question.
    void kindsFromTheMeans_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("seqNo"); // the line the clerk deletes
        QTest::addColumn<QStringList>("folio");
        const QString means = QStringLiteral(
            "INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING, REVERSE_YN,"
            " REMARKS) VALUES ('980', '980', '{21,30}', 1, 'NONE', '%1', '간편결제')");
        const QString code = QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1)"
                                            " VALUES ('Z0016', '980', '간편결제', 'Y')");
        const QString line = QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1)"
            " SELECT '1001', 'R100000001', 1, TASK_DATE, 2, '30', '980', 20000, 0"
            " FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        QTest::newRow("a means added as reversible")
            << QStringList{means.arg("Y"), code, line} << "2"
            << QStringList{"t|110|50000|21|N|", "t|980|20000|30|D|", "t|980|-20000|30|D|착오"};
        QTest::newRow("a means added without the flag")
            << QStringList{means.arg("N"), code, line} << "2"
            << QStringList{"t|110|50000|21|N|", "t|980|20000|30|N|"};
        QTest::newRow("cash no longer reversed")
            << QStringList{"UPDATE DZM000_MEANS SET REVERSE_YN = 'N' WHERE PAY_CODE = '110'"} << "1"
            << QStringList{"t|110|50000|21|N|"};
    }
    void kindsFromTheMeans()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QString, seqNo);
        QFETCH(QStringList, folio);
        for (const QString &sql : fixture)
            TestDb::write(sql);
        const bool deleted = folio.size() > 2;
        ModalScript script;
        deleteInPopup(script, seqNo).press(QStringLiteral("bbtClose"));
        if (deleted)
            confirmDeletion(script);
        else
            script.answer(QStringLiteral("bbtOk"), kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        if (!deleted)
            QCOMPARE(script.shown().last(), QStringLiteral("프로그램에 반영되지 않은 입금수단입니다."));
        QCOMPARE(lines(), folio);
    }

    // A line of a card means is listed with its approval, whatever its pay code: one
    // approved outside the program (EasyCheck) tells the clerk to type the cancellation's
    // approval number; a card means the table gains is listed as the card is.
    void cardLinesByTheirMeans_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("listedAs"); // pay code, approval, how approved
        QTest::addColumn<bool>("told");
        const QString sale = QStringLiteral(
            "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT,"
            " AGREE_NO, NORMAL_AGREE_YN, TRACK_TWO) SELECT TASK_DATE, '1001', '01', 7, '60201', 'Y',"
            " 30000, '11112222', '%1', '401234******0004' FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        const QString line = QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1, REMARKS)"
            " SELECT '1001', 'R100000001', 1, TASK_DATE, 2, '21', '%1', 30000, 7,"
            " '11112222' FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        QTest::newRow("EasyCheck") << QStringList{sale.arg("N"), line.arg("120")} << "120|11112222|N" << true;
        QTest::newRow("approved by the program")
            << QStringList{sale.arg("Y"), line.arg("120")} << "120|11112222|Y" << false;
        QTest::newRow("a card means added")
            << QStringList{"INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING, REVERSE_YN)"
                           " VALUES ('926', '926', '{21,30}', 1, 'CARD', 'Y')",
                           sale.arg("N"), line.arg("926")}
            << "926|11112222|N" << true;
        QTest::newRow("cash beside a card sale")
            << QStringList{sale.arg("N"), line.arg("110")} << "110||" << false;
    }
    void cardLinesByTheirMeans()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QString, listedAs);
        QFETCH(bool, told);
        for (const QString &sql : fixture)
            TestDb::write(sql);
        QString row, info;
        ModalScript script;
        inPopup(script, [&](TfrmDZP010 &p) {
            const QStringList rows = listed(p, {"SEQ_NO", "PAY_CODE", "AGREE_NO", "NORMAL_AGREE_YN"});
            for (int r = 0; r < rows.size(); ++r)
                if (rows.at(r).startsWith(u"2|")) {
                    row = rows.at(r).mid(2);
                    p.cdsQuery.setRecNo(r);
                }
            info = p.lblInfo->text();
        }).press(QStringLiteral("bbtClose"));
        QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(row, listedAs);
        QCOMPARE(info,
                 told ? QStringLiteral(
                            "* 이지체크로 승인된 내역입니다. 승인취소된 전표의 승인번호를 입력하여 주십시요.")
                      : QString());
    }

    // The opener's rates are shown as they were given, to the last won, also beyond what a
    // double holds; a rate of zero is not shown.
    void ratesShownExactly()
    {
        const Decimal big = Decimal::fromString(u"9007199254740993");
        TfrmDZP010 popup(nullptr, {}, big, Decimal::fromString(u"123456789.5"), {});
        QCOMPARE(popup.nedTotalRoomRate->value().toString(), QStringLiteral("9007199254740993"));
        QCOMPARE(popup.nedTotalRate->value().toString(), QStringLiteral("123456789.5"));
        QVERIFY(!popup.nedTodayRate->isVisibleTo(&popup));
        QVERIFY(popup.lblRoomRate->isVisibleTo(&popup));
    }

    // A room nobody stays in: the popup says so and closes.
    void roomNotInHouse()
    {
        ModalScript script;
        script.expect(QStringLiteral("frmDZP010"));
        script.answer(QStringLiteral("bbtOk"), kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenDepositDelete(QStringLiteral("60710"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.shown().last(), QStringLiteral("재실중인 객실/단체가 아닙니다."));
    }

    // Without a receipt printer the popup never opens.
    void noReceiptPrinter()
    {
        ReceiptPrinterName.clear();
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(!OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        QCOMPARE(script.shown(), QStringList{"영수증 프린터가 정보가 없습니다."});
    }

    // A business place with the deposit window: after a committed walk-in the check-in
    // screen opens the popup for the new stay, where the clerk takes a deposit.
    void checkInOpensThePopup()
    {
        TestDb::write(
            QStringLiteral("UPDATE DZ010MS SET DEPOSIT_WINDOW_SW = 'Y' WHERE UPJANG_CODE = '1001'"));
        QVERIFY(LoadUpjangInfo());
        QVERIFY(DepositWindowSw);
        TfrmDAI010 screen;
        screen.resize(1280, 760);
        showActive(&screen);
        const QString room =
            TestDb::rows(
                QStringLiteral("SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001'"
                               " AND R.ROOM_TYPE = 'DX' AND R.ROOM_STAT = 'V' AND R.CLEAN_STAT = 'C'"
                               " AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
                               " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO"
                               " AND S.OUT_YN = 'N') ORDER BY R.ROOM_NO LIMIT 1"))
                .value(0);
        QVERIFY(!room.isEmpty());
        {
            ModalScript script;
            script.expect(kAsk).press("bbtYes");
            // the walk-in draws its number now: its password first, announced in a box of its own
            script.answer("bbtOk", kInfo);
            expectOperatorPassword(script, QStringLiteral("front02"));
            press(&screen, Qt::Key_F3);
            QCOMPARE(script.pending(), 0);
        }
        const QString rsvNo = screen.RsvInfo.RSV_NO;
        activate(&screen);
        typeInto(screen.findChild<TwEdit *>(QStringLiteral("edtRoomNo")), room);
        press(&screen, Qt::Key_Return);
        typeInto(screen.findChild<TwEdit *>(QStringLiteral("edtGuestName")), QStringLiteral("홍길동"));
        typeInto(screen.findChild<TwEdit *>(QStringLiteral("edtMarketSegmentSe")), QStringLiteral("01"));
        press(&screen, Qt::Key_Return);

        // the save asks no password again: the walk-in's confirmed the clerk
        ModalScript script;
        QString popupRoom;
        inPopup(script, [&](TfrmDZP010 &p) {
            popupRoom = p.wlbRoomNo->text();
            typeInto(p.payment->nedCash, QStringLiteral("100000"));
            // grouped as it is typed; the amount stored is the one typed
            QVERIFY(p.payment->nedCash->hasFocus());
            QCOMPARE(p.payment->nedCash->text(), QStringLiteral("100,000"));
            shoot(p, QStringLiteral("DZP010-typing"));
            press(&p, Qt::Key_Return);
        }).press(QStringLiteral("bbtClose"));
        expectCashReceiptOffer(script, 100000);
        // the key-card dispatcher is room status's, not part of this program
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&screen, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(popupRoom, room);
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT S.ROOM_NO, P.PAY_CODE, P.PAY_AMT, P.RAISE_GUBUN, P.U_EMP_NO"
                                    "  FROM DC030MS P JOIN DA010MS S USING (UPJANG_CODE, RSV_NO, MANAGE_NO)"
                                    " WHERE P.RSV_NO = '%1'")
                         .arg(rsvNo)),
                 QStringList{room + QStringLiteral("|110|100000|21|90002")});
    }
};

QTEST_MAIN(TestDepositPopup)
#include "tst_depositpopup.moc"
