// The payment-means form as a cashier uses it inside a host: the pages the business place
// configures, the checks of each page, payments of every kind into a stay's folio, card
// payments through the card-terminal simulator with the approval cancelled when the save
// fails, two workstations paying into one stay at once, and a payment whose commit went
// unanswered retried without posting it twice.
#include "CardTerminal.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "OtherZone.h"
#include "PdfText.h"
#include "ScreenDriver.h"
#include "SessionEnd.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "card/PaymentWrite.h"
#include "cashier/DZM000Form.h"
#include "common/Numbering.h"
#include "platform/Connection.h"
#include "platform/IniFile.h"
#include "platform/WControls.h"

#include <QAction>
#include <QMap>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QDate>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <QDeadlineTimer>
#include <QThread>

#include <libpq-fe.h>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kFailed = QStringLiteral("오류가 발생되었습니다.\r\r");
const QString kCard = QStringLiteral("4012345678901111"); // approved by the simulator
// A database outage as the clerk reads it, once.
const QString kNothingSaved =
    QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장된 내용은 없습니다."
                   "\r잠시 후 다시 시도하여 주십시요.");
const QString kNothingDone =
    QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r처리된 내용은 없습니다."
                   "\r잠시 후 다시 시도하여 주십시요.");
const QString kUnknown =
    QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장되었는지 확인할 수 없습니다."
                   "\r잠시 후 다시 시도하여 주십시요."
                   "\r다시 저장하기 전에 직전 저장의 결과를 먼저 확인합니다.");
const QString kRsv = QStringLiteral("R100000001"); // 60201 홍길동, in house at 1001
const QString kRoom = QStringLiteral("60201");
const QString kSlowCard = QStringLiteral("4012345678900004"); // the terminal answers when let go
const QString kCancelledNotice =
    QStringLiteral("신용카드 정상 승인 후 데이타 저장시 오류가 발생되었습니다.\r\r"
                   "입금은 저장되지 않았습니다.\r\r"
                   "신용카드 승인취소가 정상적으로 처리되었습니다.");

// The payment lines written since the fixture's own, oldest first.
QStringList newLines()
{
    return TestDb::rows(QStringLiteral(
        "SELECT PAY_CODE, PAY_AMT, RAISE_GUBUN, COALESCE(REFERENCE, ''), COALESCE(REMARKS, ''), ITEM_STAT"
        "  FROM DC030MS WHERE RSV_NO = 'R100000001' AND SEQ_NO > 1 ORDER BY SEQ_NO"));
}

// A cash payment of the stay written as a workstation's raw session writes it: the
// procedure's answer (AALREADY_YN, ASEQ_NO, AERROR_MSG).
DataSet payDirect(Connection &c, const QString &taskDate, const QString &amount, const QString &key)
{
    DataSet ds;
    c.exec(
        QStringLiteral(
            "SELECT AALREADY_YN, ASEQ_NO, AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001',"
            " ARSV_NO => 'R100000001', AMANAGE_NO => '1', ATASK_DATE => $1, ASEQ_NO => NULL,"
            " ARAISE_GUBUN => '30', APAY_CODE => '110', APAY_AMT => $2, AITEM_STAT => 'N',"
            " ADONG_GUBUN => '60', AREFERENCE => NULL, ASEQ_NO1 => '0', AREMARKS => NULL,"
            " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL,"
            " ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => NULL, AFIRST_RSV_NO => NULL,"
            " AFIRST_MANAGE_NO => NULL, AFIRST_TASK_DATE => NULL, AFIRST_SEQ_NO => NULL,"
            " AU_EMP_NO => COALESCE(FN_ZZ_OPERATOR(), 'T'), AU_IP => 'x', AEDITSTATUS => '2', ACLIENT_KEY => $3)"),
        {taskDate, amount, key}, &ds);
    ds.first();
    return ds;
}

// The stay's cash that no cash receipt covers yet.
qint64 openCash()
{
    return GetCashPaidAmount(QStringLiteral("1001"), kRsv, QStringLiteral("1"), QStringLiteral("01"), kRoom);
}

// After a save that reached its transaction the form offers the cash receipt while cash
// is open; the clerk closes it.
void expectCashReceiptOffer(ModalScript &script, qint64 openAfter)
{
    if (openAfter > 0)
        script.expect(QStringLiteral("frmDCH011")).run([](QDialog &d) { d.close(); });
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

int printedReceipts()
{
    return int(QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files).size());
}

// A host as the settlement screen or the deposit popup is to the form: named as the
// screen, passing the screen's mode and program; or any host passing a mode.
struct Host
{
    QWidget widget;
    TfrmDZM000 *form = nullptr;
    explicit Host(const QString &name)
        : Host(name, name == u"frmDZP010" ? TfrmDZM000::Mode::Deposit : TfrmDZM000::Mode::Settlement)
    {}
    Host(const QString &name, TfrmDZM000::Mode mode)
    {
        widget.setObjectName(name);
        widget.resize(640, 480);
        form = new TfrmDZM000(&widget, mode, name.mid(3));
        form->embedInto(&widget);
    }
};

} // namespace

class TestPaymentForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    quint16 m_port = 0;

    QString folder() const { return m_session->workstation().folder(); }
    QStringList journal() const { return CardTerminal::journal(folder()); }

    // Each approval the terminal gave (its number and day), with how many accepted
    // cancellations named it.
    QMap<QString, int> approvalEnds() const
    {
        QFile f(folder() + QStringLiteral("kscat-sim.approvals"));
        QMap<QString, int> ends;
        if (!f.open(QIODevice::ReadOnly))
            return ends;
        for (const QString &line : QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList p = line.split(u' ');
            const QString key = p.value(1) + u'/' + p.value(2);
            if (p.value(0) == u"A")
                ends.insert(key, 0);
            else if (ends.contains(key))
                ++ends[key];
        }
        return ends;
    }
    void expectEachApprovalCancelledOnce() const
    {
        const QMap<QString, int> ends = approvalEnds();
        QVERIFY(!ends.isEmpty());
        for (auto it = ends.cbegin(); it != ends.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + u' ' + QString::number(it.value())));
    }

    // The workstation's database goes: no new session is let in and its own is ended.
    void serverGone(bool gone)
    {
        const QString db = m_session->service();
        TestDb::adminExec(QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS %2")
                              .arg(db, gone ? "false" : "true"));
        if (gone)
            TestDb::adminExec(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                             " WHERE datname = '%1' AND pid <> pg_backend_pid()")
                                  .arg(db));
    }

    // No column of any table holds a card number of these tests in the clear, nor an expiry.
    void expectNoCardInTheClear() const
    {
        QCOMPARE(TestDb::tablesHolding(QStringLiteral("4012345678"), m_session->service()), QString());
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM IA030MS WHERE VALID_THRU IS NOT NULL"),
                              m_session->service()),
            QStringLiteral("0"));
    }

    void typeCard(Host &h, const QString &amount, const QString &card)
    {
        h.form->nedCard->setFocus();
        typeInto(h.form->nedCard, amount);
        press(&h.widget, Qt::Key_Return);
        typeInto(h.form->edtCardNo, card);
        press(&h.widget, Qt::Key_Return);
        typeInto(h.form->medValidThru, QStringLiteral("2812"));
        press(&h.widget, Qt::Key_Return);
    }

    void configure(const QStringList &payCodes)
    {
        TestDb::write(
            QStringLiteral("UPDATE ZX010MS SET ITEM1 = CASE WHEN DETAIL = ANY (string_to_array($1, ','))"
                           " THEN 'Y' ELSE 'N' END WHERE HEAD = 'Z0016'"),
            {payCodes.join(u',')});
    }

    std::unique_ptr<Host> settlement(const QString &payCode)
    {
        auto h = std::make_unique<Host>(QStringLiteral("frmDCI010"));
        [] {
            QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        }(); // the calling screen confirmed him
        h->form->SetPaymentContext({QStringLiteral("1001"), kRsv, QStringLiteral("1"), kRoom, QString(),
                                    QString(), QStringLiteral("90001")});
        showActive(&h->widget);
        if (!payCode.isEmpty()) {
            [&] { QVERIFY(h->form->ShowPayPage(payCode)); }();
            h->form->PageControl1Change();
        }
        return h;
    }

private slots:
    void initTestCase()
    {
        SetSystemPrinterSource([] { return QStringList(); });
    }
    void init()
    {
        m_session =
            std::make_unique<TestSession>(TestSession::Place{QStringLiteral("1001"), QStringLiteral("60")});
        ReceiptPrinterName = PdfPrinterName;
        for (const QString &f : QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files))
            QFile::remove(QDir(PdfFolder()).filePath(f));
        CardTid = QStringLiteral("DPT0A12345");
        SignPadPort = 0;
        // the slow card's answer waits for the case to let it go
        m_port = CardTerminal::install(folder(), 8000);
        QVERIFY(QFile::exists(folder() + QStringLiteral("kscat-sim")));
        WarmUpCardModule(AppDir, 3);
        QVERIFY(CardTerminal::waitUntilListening(m_port));
    }
    void cleanup()
    {
        QFile::remove(folder() + QStringLiteral("CardDrv.ini"));
        m_session.reset();
    }
    void cleanupTestCase() { TestDb::dropAll(); }

    // The payment writer refuses a card line without its approval number, and a card
    // line's reversal without its cancellation's, before anything is written: no line, no
    // record and no card payment number spent.
    void writerRefusesACardWithoutItsApproval_data()
    {
        QTest::addColumn<QString>("reverses");
        QTest::newRow("card payment") << QString();
        QTest::newRow("card reversal") << "2";
    }
    void writerRefusesACardWithoutItsApproval()
    {
        QFETCH(QString, reverses);
        TestDb::write(QStringLiteral(
            "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT, AGREE_NO,"
            " NORMAL_AGREE_YN) SELECT TASK_DATE, '1001', '01', 7, '60201', 'Y', 30000, '11112222', 'N'"
            " FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        TestDb::write(QStringLiteral(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
            " PAY_AMT, SEQ_NO1, REMARKS) SELECT '1001', 'R100000001', 1, TASK_DATE, 2, '30', '120', 30000, 7,"
            " '11112222' FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        const auto state = [] {
            return TestDb::rows(QStringLiteral("SELECT FN_GET_NEXT_PAY_SEQ('1001')")) + newLines() +
                   TestDb::rows(QStringLiteral("SELECT PAY_SEQ, SALE_YN FROM IA030MS ORDER BY PAY_SEQ"));
        };
        const QStringList before = state();
        TPayment p;
        p.upjang = QStringLiteral("1001");
        p.rsvNo = QStringLiteral("R100000001");
        p.manageNo = QStringLiteral("1");
        p.roomNo = QStringLiteral("60201");
        p.taskDate = GetTaskDate();
        p.raise = QStringLiteral("30");
        p.payCode = QStringLiteral("120");
        p.amount = Decimal::fromInt(30000);
        p.dong = QStringLiteral("60");
        p.clientKey = QStringLiteral("writer-refusal");
        p.reverses = {p.taskDate, reverses};
        p.card.cardNo = QStringLiteral("4012345678901111");
        p.card.orgAgreeNo = reverses.isEmpty() ? QString() : QStringLiteral("11112222");
        static const int owner = 0;
        SaveOptions o;
        o.owner = &owner;
        o.confirm = SaveOptions::Confirm::Given;
        o.report = SaveOptions::Report::Caller;
        o.afterFailure = SaveOptions::AfterFailure::PassOn;
        QString refused;
        try {
            RunSave(o, [&](const WriteAuthor &author) { WritePayment(p, author); });
        } catch (const EAppError &e) {
            refused = e.message();
        }
        QCOMPARE(refused, QStringLiteral("승인번호가 올바르지 않습니다."));
        QCOMPARE(state(), before);
    }

    // The pages are the configured pay codes; the deposit popup's form keeps cash, card
    // and EasyCheck only and its other buttons and menu entries do nothing.
    void pagesFollowConfiguration_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("deposits"); // the mode the host passes
        QTest::addColumn<QStringList>("configured");
        QTest::addColumn<QStringList>("pages");
        const QStringList all{"110", "120", "125", "140", "150", "160",
                              "170", "210", "310", "320", "340", "430"};
        QTest::newRow("settlement, every means") << "frmDCI010" << false << all << all;
        QTest::newRow("settlement, cash and card")
            << "frmDCI010" << false << QStringList{"110", "120"} << QStringList{"110", "120"};
        QTest::newRow("deposits, every means")
            << "frmDZP010" << true << all << QStringList{"110", "120", "125"};
        QTest::newRow("deposits, cash and card")
            << "frmDZP010" << true << QStringList{"110", "120"} << QStringList{"110", "120"};
        // the mode is the host's word, whatever the host is called
        QTest::newRow("deposits in another host")
            << "frmDAI010" << true << all << QStringList{"110", "120", "125"};
        QTest::newRow("settlement in a host named as the popup") << "frmDZP010" << false << all << all;
    }
    void pagesFollowConfiguration()
    {
        QFETCH(QString, host);
        QFETCH(bool, deposits);
        QFETCH(QStringList, configured);
        QFETCH(QStringList, pages);
        configure(configured);
        Host h(host, deposits ? TfrmDZM000::Mode::Deposit : TfrmDZM000::Mode::Settlement);
        showActive(&h.widget);
        QCOMPARE(h.form->PayCodes(), pages);
        QCOMPARE(h.form->CurrentPayCode(), pages.first());
        QCOMPARE(h.form->DepositMode(), deposits);
        QCOMPARE(h.form->sbtTrust->isEnabled(), !deposits);
        QCOMPARE(h.form->sbtRefund1->isEnabled(), !deposits);
        // every "기타" entry: the page of its pay code when there is one, else nothing
        for (QAction *a : h.form->PopupMenu1->actions()) {
            h.form->ShowPayPage(pages.first());
            if (a->isEnabled())
                a->trigger();
            const QString code = QString::number(a->data().toInt());
            const bool reaches = a->isEnabled() && pages.contains(code);
            QCOMPARE(h.form->CurrentPayCode(), reaches ? code : pages.first());
        }
        shoot(h.widget,
              QStringLiteral("paymentform_") + QString(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // The form takes what a kind's line is from the server's payment means: a code without
    // its row is no page, a means whose row lets it stand under a deposit is offered by the
    // deposit popup, and the line is written with the code, sign and raise kind of its row.
    void pagesFollowThePaymentMeans()
    {
        const QStringList all{"110", "120", "125", "140", "150", "160",
                              "170", "210", "310", "320", "340", "430"};
        configure(all);
        struct Restore
        {
            ~Restore()
            {
                QFile seed(TestDb::sourceDir() + QStringLiteral("/db/seed/15_payment_means.sql"));
                if (seed.open(QIODevice::ReadOnly))
                    TestDb::write(QString::fromUtf8(seed.readAll()));
            }
        } restore;
        TestDb::write(QStringLiteral("DELETE FROM DZM000_MEANS WHERE PAY_CODE = '170'"));
        TestDb::write(
            QStringLiteral("UPDATE DZM000_MEANS SET RAISE_KINDS = '{21,30}' WHERE PAY_CODE = '140'"));
        {
            Host h(QStringLiteral("frmDCI010"), TfrmDZM000::Mode::Settlement);
            QStringList pages = all;
            pages.removeOne(QStringLiteral("170"));
            QCOMPARE(h.form->PayCodes(), pages);
        }
        {
            Host h(QStringLiteral("frmDZP010"), TfrmDZM000::Mode::Deposit);
            QCOMPARE(h.form->PayCodes(), (QStringList{"110", "120", "125", "140"}));
        }
        // Refund1 written as the finance team's refund: its page's line takes its row's code
        TestDb::write(QStringLiteral("UPDATE DZM000_MEANS SET LINE_CODE = '320' WHERE PAY_CODE = '310'"));
        auto h = settlement(QStringLiteral("310"));
        ModalScript script;
        expectCashReceiptOffer(script, openCash());
        typeInto(h->form->nedRefund1, QStringLiteral("10000"));
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(newLines(), QStringList{"320|-10000|30|||N"});
    }

    // Cash handed back at the desk is the cash the stay paid (50,000 deposited), whatever
    // else it paid: after a credit payment, Refund1 of the credit's amount is refused in the
    // server's words and nothing of it is written; within the cash it is taken.
    void refundAtTheDeskWithinTheCash()
    {
        configure({"110", "170", "310"});
        auto h = settlement(QStringLiteral("170"));
        {
            ModalScript script;
            expectCashReceiptOffer(script, openCash());
            typeInto(h->form->edtTrustMemberNo, QStringLiteral("5120000101"));
            press(&h->widget, Qt::Key_Return);
            typeInto(h->form->nedTrust, QStringLiteral("1000000"));
            press(&h->widget, Qt::Key_Return);
            press(&h->widget, Qt::Key_Return);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(newLines().size(), 1);
        QVERIFY(h->form->ShowPayPage(QStringLiteral("310")));
        h->form->PageControl1Change();
        {
            ModalScript script;
            script.answer(QStringLiteral("bbtOk"), kError);
            expectCashReceiptOffer(script, openCash());
            typeInto(h->form->nedRefund1, QStringLiteral("1000000"));
            press(&h->widget, Qt::Key_Return);
            QCOMPARE(said(script), QStringList{QStringLiteral(
                                       "오류가 발생되었습니다.\r\r환불금액이 입금금액보다 큽니다.")});
        }
        QCOMPARE(newLines().size(), 1);
        {
            ModalScript script;
            expectCashReceiptOffer(script, openCash() - 50000);
            typeInto(h->form->nedRefund1, QStringLiteral("50000"));
            press(&h->widget, Qt::Key_Return);
            QCOMPARE(said(script), QStringList());
        }
        QCOMPARE(newLines().last(), QStringLiteral("310|-50000|30|||N"));
    }

    // F9 steps the page while a payment input has the focus, round from the last to the
    // first; Shift+F9 back; from outside the form F9 only focuses the page's first input.
    void stepping()
    {
        configure({"110", "120", "310"});
        auto h = settlement({});
        h->form->PageControl1Change();
        QCOMPARE(h->form->ActiveInputPage(), 0);
        h->form->StepPaymentMeans(true);
        QCOMPARE(h->form->CurrentPayCode(), QStringLiteral("120"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h->form->nedCard));
        h->form->StepPaymentMeans(true);
        h->form->StepPaymentMeans(true);
        QCOMPARE(h->form->CurrentPayCode(), QStringLiteral("110"));
        h->form->StepPaymentMeans(false);
        QCOMPARE(h->form->CurrentPayCode(), QStringLiteral("310"));
        h->widget.setFocus();
        h->form->nedRefund1->clearFocus();
        QCOMPARE(h->form->ActiveInputPage(), -1);
        h->form->StepPaymentMeans(true);
        QCOMPARE(h->form->CurrentPayCode(), QStringLiteral("310"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h->form->nedRefund1));
    }

    // Enter in a page's last input with a missing or wrong amount shows the page's text
    // and writes nothing.
    void refusedAmounts_data()
    {
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("cash 0") << "110"
                                << "0"
                                << "현금 입금금액을(를) 입력하여 주십시요.";
        QTest::newRow("card 0") << "120"
                                << "0"
                                << "신용카드 입금금액을(를) 입력하여 주십시요.";
        QTest::newRow("refund 1 empty") << "310"
                                        << ""
                                        << "Refund1 입금금액을(를) 입력하여 주십시요.";
        QTest::newRow("deposit refund 0") << "210"
                                          << "0"
                                          << "예약금 환불금액을(를) 입력하여 주십시요.";
    }
    void refusedAmounts()
    {
        QFETCH(QString, payCode);
        QFETCH(QString, amount);
        QFETCH(QString, text);
        auto h = settlement(payCode);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        TwNumEdit *field = payCode == u"110"   ? h->form->nedCash
                           : payCode == u"120" ? h->form->nedCard
                           : payCode == u"310" ? h->form->nedRefund1
                                               : h->form->nedRefundRsvAmt;
        typeInto(field, amount);
        if (payCode == u"120") {
            // through the card page's inputs to its last one
            for (int i = 0; i < 3; ++i)
                press(&h->widget, Qt::Key_Return);
        } else if (payCode == u"210") {
            press(&h->widget, Qt::Key_Return);
        }
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.shown(), QStringList{text});
        QCOMPARE(newLines(), QStringList());
        QCOMPARE(journal(), QStringList());
    }

    // While the night audit of the business place runs, Enter in a page's last input is
    // refused with the night-audit text: no card is approved and no line written.
    void refusedDuringTheAudit_data()
    {
        QTest::addColumn<QString>("payCode");
        QTest::newRow("cash") << "110";
        QTest::newRow("card") << "120";
    }
    void refusedDuringTheAudit()
    {
        QFETCH(QString, payCode);
        startAudit();
        auto h = settlement(payCode);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        typeInto(payCode == u"110" ? h->form->nedCash : h->form->nedCard, QStringLiteral("50000"));
        if (payCode == u"120")
            for (int i = 0; i < 3; ++i) // through the card page's inputs to its last one
                press(&h->widget, Qt::Key_Return);
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{NightAuditLockText});
        QCOMPARE(newLines(), QStringList());
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA030MS WHERE UPJANG_CODE = '1001'"), QStringList{"0"});
        QCOMPARE(journal(), QStringList());
    }

    // What each kind writes: pay code, signed amount, raise kind, reference, remarks.
    void paymentLines_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("deposits"); // the mode the host passes
        QTest::addColumn<QString>("payCode");
        QTest::addColumn<QStringList>("typed"); // into the page's inputs in order, Enter after each
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("prepaidCard"); // ticked and typed on the cash page first
        QTest::newRow("cash") << "frmDCI010" << false << "110" << QStringList{"50000"} << "110|50000|30|||N"
                              << "";
        QTest::newRow("cash deposit")
            << "frmDZP010" << true << "110" << QStringList{"30000"} << "110|30000|21|||N"
            << "";
        QTest::newRow("refund on the spot")
            << "frmDCI010" << false << "310" << QStringList{"10000"} << "310|-10000|30|||N"
            << "";
        QTest::newRow("deposit refund") << "frmDCI010" << false << "210" << QStringList{"50000", "환불요청"}
                                        << "211|-50000|20||환불요청|N"
                                        << "";
        QTest::newRow("credit") << "frmDCI010" << false << "170"
                                << QStringList{"5120000101", "70000", "법인 후불"}
                                << "170|70000|30|5120000101|[1-1] 법인 후불|N"
                                << "";
        QTest::newRow("easycheck") << "frmDCI010" << false << "125"
                                   << QStringList{kCard, "2812", "40000", "0", "87654321"}
                                   << "120|40000|30|401234******1111|87654321|N"
                                   << "";
        // the mode is the host's word, whatever the host is called
        QTest::newRow("cash deposit in another host")
            << "frmDAI010" << true << "110" << QStringList{"30000"} << "110|30000|21|||N"
            << "";
        QTest::newRow("cash in a host named as the popup")
            << "frmDZP010" << false << "110" << QStringList{"50000"} << "110|50000|30|||N"
            << "";
        // the box names the prepaid card a cash payment is made with; left ticked when the
        // clerk turns to another page, that page's customer stays on its line
        QTest::newRow("cash by a prepaid card")
            << "frmDCI010" << false << "110" << QStringList{"50000"} << "110|50000|30|1642000012345678||N"
            << "1642000012345678";
        QTest::newRow("credit after the prepaid-card box")
            << "frmDCI010" << false << "170" << QStringList{"5120000101", "70000", "법인 후불"}
            << "170|70000|30|5120000101|[1-1] 법인 후불|N"
            << "1642000012345678";
    }
    void paymentLines()
    {
        QFETCH(QString, host);
        QFETCH(bool, deposits);
        QFETCH(QString, payCode);
        QFETCH(QStringList, typed);
        QFETCH(QString, line);
        QFETCH(QString, prepaidCard);
        Host h(host, deposits ? TfrmDZM000::Mode::Deposit : TfrmDZM000::Mode::Settlement);
        [] {
            QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        }(); // the calling screen confirmed him
        h.form->SetPaymentContext({QStringLiteral("1001"), kRsv, QStringLiteral("1"), kRoom, QString(),
                                   QString(), QStringLiteral("90001")});
        showActive(&h.widget);
        if (!prepaidCard.isEmpty()) {
            QVERIFY(h.form->ShowPayPage(QStringLiteral("110")));
            h.form->PageControl1Change();
            h.form->PreCardCheck->setChecked(true);
            typeInto(h.form->PreCardNum, prepaidCard);
        }
        QVERIFY(h.form->ShowPayPage(payCode));
        h.form->PageControl1Change();
        QSignalSpy saved(h.form, &TfrmDZM000::paymentSaved);
        ModalScript script;
        // cash brings open cash, a refund drawing on the cash takes it back
        const qint64 typedAmount = typed.first().toLongLong();
        expectCashReceiptOffer(script, openCash() + (payCode == u"110"                        ? typedAmount
                                                     : payCode == u"210" || payCode == u"310" ? -typedAmount
                                                                                              : 0));
        for (const QString &t : typed) {
            QWidget *f = QApplication::focusWidget();
            if (auto *memo = qobject_cast<QPlainTextEdit *>(f))
                memo->setPlainText(t);
            else if (auto *e = qobject_cast<QLineEdit *>(f))
                typeInto(e, t);
            press(&h.widget, Qt::Key_Return);
        }
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(newLines(), QStringList{line});
        QCOMPARE(saved.count(), 1);
        // the deposit popup prints the detailed receipt; the settlement nothing but card slips
        QCOMPARE(printedReceipts(), deposits ? 1 : 0);
        // the bill follows the folio
        QCOMPARE(
            TestDb::rows("SELECT COUNT(*) FROM DC010MS WHERE RSV_NO = 'R100000001' AND TASK_GUBUN = '3'"),
            QStringList{"2"});
        if (payCode == u"210")
            QCOMPARE(TestDb::rows("SELECT REFUND_AMT, REMARKS, CANCEL_YN FROM DC031MS"),
                     QStringList{"50000|환불요청|N"});
        if (payCode == u"125") {
            // no card module call; the card number kept enciphered, the approval as typed
            QCOMPARE(journal(), QStringList());
            QCOMPARE(TestDb::adminExec("SELECT concat_ws('|', SALE_AMT, TRACK_TWO, AGREE_NO, NORMAL_AGREE_YN,"
                                       " FN_ZA010MS_CARD(CARD_NO), POSITION('4012345678901111' IN CARD_NO),"
                                       " VALID_THRU IS NULL) FROM IA030MS WHERE UPJANG_CODE = '1001'",
                                       m_session->service()),
                     QStringLiteral("40000|401234******1111|87654321|N|4012345678901111|0|t"));
        }
    }

    // The cashier confirmed as the settlement opened; his rights to take payments (the
    // settlement's and the deposit popup's) withdrawn since, the server refuses the
    // payment (the form asks no password of its own) and the clerk reads why; nothing is
    // written.
    void paymentRefusedWithoutTheRight()
    {
        Host h(QStringLiteral("frmDCI010"));
        [] { QCOMPARE(ProveOperator(QStringLiteral("cash03")), OperatorProof::Proven); }();
        h.form->SetPaymentContext({QStringLiteral("1001"), kRsv, QStringLiteral("1"), kRoom, QString(),
                                   QString(), QStringLiteral("90003")});
        showActive(&h.widget);
        QVERIFY(h.form->ShowPayPage(QStringLiteral("110")));
        h.form->PageControl1Change();
        TestDb::write("INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES"
                      " ('90003', 'TAVO_D', 'DCI010', 'N'), ('90003', 'TAVO_D', 'DZP010', 'N')");
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        expectCashReceiptOffer(script, openCash());
        typeInto(h.form->nedCash, QStringLiteral("50000"));
        press(&h.widget, Qt::Key_Return);
        QCOMPARE(said(script), QStringList{QStringLiteral(
                                   "오류가 발생되었습니다.\r\r박지훈님은 '퇴실정산[DCI010]' 프로그램의"
                                   " 권한이 없습니다.")});
        QCOMPARE(newLines(), QStringList());
    }

    // A card payment: approved at the terminal, written with its card sale; the card
    // number reaches no column in the clear. The slip tells when the approval was stored,
    // by the hotel's clock, on a workstation whose clock runs in another zone.
    void cardPayment()
    {
        OtherZone zone;
        const QString before = OtherZone::hotelNow();
        auto h = settlement(QStringLiteral("120"));
        ModalScript script;
        expectCashReceiptOffer(script, openCash());
        typeInto(h->form->nedCard, QStringLiteral("55000"));
        press(&h->widget, Qt::Key_Return);
        typeInto(h->form->edtCardNo, kCard);
        press(&h->widget, Qt::Key_Return);
        typeInto(h->form->medValidThru, QStringLiteral("2812"));
        press(&h->widget, Qt::Key_Return);
        shoot(h->widget, QStringLiteral("paymentform_card_before_enter"));
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(printedReceipts(), 2); // the card slip, two copies
        QCOMPARE(journal().size(), 1);
        QVERIFY2(journal().first().endsWith(QLatin1String("approved")), qPrintable(journal().first()));
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("120|55000|30|401234******1111|")),
                 qPrintable(lines.first()));
        const QString stored =
            TestDb::rows(
                "SELECT TO_CHAR(MAX(I_DATE), 'YYYYMMDDHH24MISS') FROM IA030MS WHERE SALE_AMT = 55000")
                .value(0);
        QVERIFY2(stored >= before && stored <= OtherZone::hotelNow(), qPrintable(stored + " / " + before));
        const QString shown = QDateTime::fromString(stored, "yyyyMMddHHmmss").toString("yyyy-MM-dd hh:mm:ss");
        for (const QString &f : QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files)) {
            const QString text = PdfText::words(PdfText::text(QDir(PdfFolder()).filePath(f)));
            QVERIFY2(text.contains(shown), qPrintable(shown + " not in:\n" + text));
        }
        QCOMPARE(TestDb::rows(
                     "SELECT S.SALE_AMT, S.SALE_YN, S.TRACK_TWO, S.NORMAL_AGREE_YN, S.AGREE_NO = P.REMARKS,"
                     " S.PAY_SEQ = P.SEQ_NO1 FROM IA030MS S, DC030MS P WHERE P.PAY_CODE = '120'"
                     " AND S.UPJANG_CODE = '1001' AND P.UPJANG_CODE = '1001'"),
                 QStringList{"55000|Y|401234******1111|Y|t|t"});
        QCOMPARE(TestDb::adminExec("SELECT COUNT(*) FROM IA030MS WHERE CARD_NO LIKE '%4012345678901111%'"
                                   " OR TRACK_TWO LIKE '%4012345678901111%' OR VALID_THRU IS NOT NULL",
                                   m_session->service()),
                 QStringLiteral("0"));
        QCOMPARE(h->form->edtCardNo->text(), QString());
        expectNoCardInTheClear();
    }

    // The instalment months the clerk types reach the terminal at their place in its
    // request (positions 193-194), and the card sale keeps them.
    void instalmentMonthsReachTheTerminal()
    {
        auto h = settlement(QStringLiteral("120"));
        ModalScript script;
        expectCashReceiptOffer(script, openCash());
        typeCard(*h, QStringLiteral("55000"), kCard);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h->form->nedHalbuMonth));
        typeInto(h->form->nedHalbuMonth, QStringLiteral("3"));
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        const QList<QByteArray> sent = CardTerminal::requests(folder());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(CardTerminal::field(sent.first(), 10, 4), QByteArray("0200"));
        QCOMPARE(CardTerminal::field(sent.first(), 193, 2), QByteArray("03"));
        QCOMPARE(CardTerminal::field(sent.first(), 195, 12), QByteArray("000000055000"));
        QCOMPARE(TestDb::rows("SELECT HALBU_MONTH, SALE_AMT FROM IA030MS WHERE UPJANG_CODE = '1001'"),
                 QStringList{"3|55000"});
        QCOMPARE(newLines().size(), 1);
    }

    // The card sale a workstation records is the card line it names, read and locked by
    // the server: another amount, or a line that is not there (another payment sequence,
    // another room), is refused and nothing is recorded. Called as the workstation's role
    // over the network.
    void cardSaleIsItsLine_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>(
            "past"); // the payment sequence named: the one the server drew with the line, plus this
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("refusal");
        const QString noLine = QStringLiteral("신용카드 입금내역이 없습니다. 다시 조회하여 주십시요.");
        QTest::newRow("the line's amount") << "55000" << 0 << "60201" << QString();
        QTest::newRow("less") << "50000" << 0 << "60201"
                              << QStringLiteral("신용카드 승인금액이 입금금액과 다릅니다.");
        QTest::newRow("more") << "65000" << 0 << "60201"
                              << QStringLiteral("신용카드 승인금액이 입금금액과 다릅니다.");
        QTest::newRow("another payment sequence") << "55000" << 1 << "60201" << noLine;
        QTest::newRow("another room") << "55000" << 0 << "60101" << noLine;
    }
    void cardSaleIsItsLine()
    {
        QFETCH(QString, amount);
        QFETCH(int, past);
        QFETCH(QString, room);
        QFETCH(QString, refusal);
        const QString taskDate = GetTaskDate();
        auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()), QStringLiteral("cash03"));
        const int token = 0;
        c->startTransaction(&token);
        DataSet line;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => 'R100000001',"
                    " AMANAGE_NO => '1', ATASK_DATE => $1, ASEQ_NO => NULL, ARAISE_GUBUN => '30',"
                    " APAY_CODE => '120', APAY_AMT => '55000', AITEM_STAT => 'N', ADONG_GUBUN => '60',"
                    " AREFERENCE => '401234******1111', ASEQ_NO1 => NULL, AREMARKS => '30012345',"
                    " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL,"
                    " ACO_TASK_DATE => NULL, ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => NULL,"
                    " AFIRST_RSV_NO => NULL, AFIRST_MANAGE_NO => NULL, AFIRST_TASK_DATE => NULL,"
                    " AFIRST_SEQ_NO => NULL, AU_EMP_NO => NULL, AU_IP => 'x', AEDITSTATUS => '2',"
                    " ACLIENT_KEY => $2)"),
                {taskDate, QStringLiteral("card line ") + QString::fromUtf8(QTest::currentDataTag())}, &line);
        QCOMPARE(line.value(0, 0), QString());
        DataSet drawn;
        c->exec(QStringLiteral(
                    "SELECT SEQ_NO1 + $2 FROM DC030MS WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001'"
                    " AND MANAGE_NO = 1 AND TASK_DATE = $1 ORDER BY SEQ_NO DESC LIMIT 1"),
                {taskDate, QString::number(past)}, &drawn);
        const QString paySeq = drawn.value(0, 0);
        QVERIFY(paySeq.toInt() > past);
        DataSet sale;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DZM000_02(ASALE_DATE => $1, AUPJANG_CODE => '1001',"
                    " ABILL_NO => $2, ASALE_YN => 'Y', APAY_SEQ => $3, AAGREE_YN => 'Y', ASALE_AMT => $4,"
                    " ACARD_NO => '4012345678901111', AVALID_THRU => NULL, AHALBU_MONTH => '0',"
                    " AAGREE_NO => '30012345', AORG_AGREE_NO => NULL, ACARD_COMPANY_CODE => '01',"
                    " ACARD_COMPANY_NAME => NULL, AISSUE_COMPANY_CODE => '01', AISSUE_COMPANY_NAME => NULL,"
                    " ACARD_JOIN_NO => NULL, AAGREE_DATE => $1, ANORMAL_AGREE_YN => 'Y', ATRACK_TWO => NULL,"
                    " AU_EMP_NO => NULL, AU_IP => 'x')"),
                {taskDate, room, paySeq, amount}, &sale);
        QCOMPARE(sale.value(0, 0), refusal);
        // a card line left without its sale record is refused with the transaction
        QString atEnd;
        try {
            c->commit(&token);
        } catch (const EDatabaseError &e) {
            atEnd = e.message();
        }
        QCOMPARE(atEnd.contains(QStringLiteral("신용카드 승인내역이 없습니다.")), !refusal.isEmpty());
        QCOMPARE(TestDb::rows(
                     "SELECT COUNT(*), COALESCE(SUM(SALE_AMT), 0) FROM IA030MS WHERE UPJANG_CODE = '1001'"),
                 QStringList{refusal.isEmpty() ? QStringLiteral("1|55000") : QStringLiteral("0|0")});
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC030MS WHERE UPJANG_CODE = '1001' AND PAY_CODE = '120'"),
                 QStringList{refusal.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")});
    }

    // Anything that fails after the approval cancels it: the terminal sees the
    // cancellation naming the approval, the clerk reads one message saying the payment
    // was not recorded and the approval cancelled, nothing is stored and the form no
    // longer shows the card.
    void failureAfterApprovalCancelsTheCard()
    {
        TestDb::write(QStringLiteral(
            "CREATE FUNCTION TG_TEST_CARD_FAIL() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER AS $$"
            " BEGIN RAISE EXCEPTION '카드 매출 기록 실패'; END; $$"));
        TestDb::write(QStringLiteral("CREATE TRIGGER TG_TEST_CARD_FAIL BEFORE INSERT ON IA030MS"
                                     " FOR EACH ROW EXECUTE FUNCTION TG_TEST_CARD_FAIL()"));
        auto h = settlement(QStringLiteral("120"));
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        expectCashReceiptOffer(script, openCash()); // also after a failed save
        typeInto(h->form->nedCard, QStringLiteral("55000"));
        press(&h->widget, Qt::Key_Return);
        typeInto(h->form->edtCardNo, kCard);
        press(&h->widget, Qt::Key_Return);
        typeInto(h->form->medValidThru, QStringLiteral("2812"));
        press(&h->widget, Qt::Key_Return);
        press(&h->widget, Qt::Key_Return);
        expectEachApprovalCancelledOnce();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{kCancelledNotice});
        QCOMPARE(newLines(), QStringList());
        shoot(h->widget, QStringLiteral("paymentform_card_cancelled"));
        QCOMPARE(h->form->edtCardNo->text() + h->form->medValidThru->value() + h->form->wlbAgreeNo->text() +
                     h->form->m_card.AGREE_NO + h->form->m_card.TRACK_TWO,
                 QString());
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM ZZ_CLIENT_KEY"), QStringList{"0"});
    }

    // The database goes while the guest is at the terminal: the approval comes back to a
    // workstation that cannot save it. It is cancelled through the terminal alone, naming
    // it; the clerk is told so; the form is cleared of the card. Once the server is back
    // the clerk pays again and the card is charged once.
    void serverLostAfterTheApprovalCancelsIt()
    {
        auto h = settlement(QStringLiteral("120"));
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        typeCard(*h, QStringLiteral("55000"), kSlowCard);
        CardTerminal::WhileHeld down(folder(), QStringLiteral("0200 IC 401234******0004"),
                                     [&] { serverGone(true); });
        press(&h->widget, Qt::Key_Return);
        down.join();
        QVERIFY(down.done()); // the server went while the terminal was busy
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList{kCancelledNotice}); // one message, the server's words logged
        expectEachApprovalCancelledOnce();
        QCOMPARE(h->form->edtCardNo->text(), QString());
        QVERIFY(!journal().join(u'\n').contains(u"refused"));

        serverGone(false);
        QVERIFY(ConnectDB()); // the fixture's own reads come next
        script.clear();
        // a new session: the server holds no operator for it, so the password again
        expectOperatorPassword(script, QStringLiteral("admin01"));
        expectCashReceiptOffer(script, openCash());
        typeCard(*h, QStringLiteral("55000"), kCard);
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        const QMap<QString, int> ends = approvalEnds();
        QCOMPARE(ends.size(), 2);
        QCOMPARE(std::count(ends.cbegin(), ends.cend(), 0), 1); // the one charge that stands
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("120|55000|30|401234******1111|")),
                 qPrintable(lines.first()));
        expectNoCardInTheClear();
    }

    // A card payment whose COMMIT goes unanswered is resolved before the approval is
    // touched: stored (the session ended after the commit was written, while it waited
    // for a standby), the payment and its approval stand and the slip prints; not stored
    // (ended before), the approval is cancelled, one cancellation naming it, and the folio
    // has no line; still unknown (the server not back), the approval is kept for
    // reconciliation (no cancellation, a masked log line) and the clerk is told its number.
    void cardPaymentWithLostCommit_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::newRow("stored") << "stored";
        QTest::newRow("not stored") << "not stored";
        QTest::newRow("unknown") << "unknown";
    }
    void cardPaymentWithLostCommit()
    {
        QFETCH(QString, outcome);
        const bool serverStaysAway = outcome == u"unknown", stored = outcome == u"stored";
        QString waitEvent = QStringLiteral("PgSleep");
        std::unique_ptr<NoStandby> standby;
        auto h = settlement(QStringLiteral("120"));
        if (stored) {
            // this session's commits wait for a standby that never comes, after they are written
            standby = std::make_unique<NoStandby>();
            frmZZD000->dbsDB.exec(QStringLiteral("SET synchronous_commit = remote_write"));
            waitEvent = QStringLiteral("SyncRep");
        } else {
            TestDb::write(QStringLiteral(
                "CREATE FUNCTION TG_TEST_SLOW() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER AS $$"
                " BEGIN PERFORM pg_sleep(30); RETURN NULL; END; $$"));
            TestDb::write(
                QStringLiteral("CREATE CONSTRAINT TRIGGER TG_TEST_SLOW AFTER INSERT ON DC030MS DEFERRABLE"
                               " INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_TEST_SLOW()"));
        }
        DataSet ds;
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
        const QString pid = ds.value(0, 0);
        SessionEnd killer(pid, waitEvent, [&] {
            if (serverStaysAway)
                serverGone(true);
            else
                TestDb::adminExec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        });
        ModalScript script;
        if (!stored)
            script.answer(QStringLiteral("bbtOk"), kError);
        if (stored) // the outcome is asked on a new session, which has no operator yet
            expectOperatorPassword(script, QStringLiteral("admin01"));
        if (!serverStaysAway)
            expectCashReceiptOffer(script, openCash());
        typeCard(*h, QStringLiteral("55000"), kCard);
        press(&h->widget, Qt::Key_Return);
        killer.join();
        QVERIFY(killer.ended());
        QCOMPARE(script.pending(), 0);
        const QMap<QString, int> ends = approvalEnds();
        QCOMPARE(ends.size(), 1);
        if (serverStaysAway) {
            serverGone(false);
            QVERIFY(ConnectDB());      // the fixture's own reads come next
            QCOMPARE(ends.first(), 0); // the approval stands for reconciliation
            const QString no = ends.firstKey().section(u'/', 0, 0);
            QVERIFY2(said(script).last().endsWith(QStringLiteral("\r\r신용카드 승인번호 : ") + no +
                                                  QStringLiteral("\r\r전산실로 문의하십시요.")),
                     qPrintable(said(script).last()));
            QFile log(folder() + QStringLiteral("Log/") +
                      QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
            QVERIFY(log.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(log.readAll());
            QVERIFY2(text.contains(
                         QStringLiteral("카드 승인 유지(저장결과 불명)]\n401234******1111 승인번호 ") + no),
                     qPrintable(text));
            QVERIFY(!text.contains(kCard));
        } else if (stored) {
            QCOMPARE(said(script), QStringList());
            QCOMPARE(ends.first(), 0);      // the approval stands with its payment
            QCOMPARE(printedReceipts(), 2); // the card slip, two copies
            const QStringList lines = newLines();
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(QLatin1String("120|55000|30|401234******1111|")),
                     qPrintable(lines.first()));
            expectNoCardInTheClear();
            return;
        } else {
            expectEachApprovalCancelledOnce();
            QCOMPARE(said(script), QStringList{kCancelledNotice});
        }
        TestDb::write(QStringLiteral("DROP TRIGGER TG_TEST_SLOW ON DC030MS"));
        QCOMPARE(newLines(), QStringList()); // the killed commit stored nothing
        expectNoCardInTheClear();
    }

    // The server keeps a card line's reference masked whatever the workstation sends.
    void cardReferenceMaskedByTheServer()
    {
        QCOMPARE(ProveOperator(QStringLiteral("cash03")),
                 OperatorProof::Proven); // the settlement confirmed him
        const QString taskDate = GetTaskDate();
        DataSet line, sale;
        // an EasyCheck line (masked as a card line is), beside its sale record: a card line
        // stands only beside the sale record of its own pay sequence
        const int token = 0;
        frmZZD000->dbsDB.startTransaction(&token);
        frmZZD000->dbsDB.exec(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => 'R100000001',"
                " AMANAGE_NO => '1', ATASK_DATE => $1, ASEQ_NO => NULL, ARAISE_GUBUN => '30',"
                " APAY_CODE => '125', APAY_AMT => '1000', AITEM_STAT => 'N', ADONG_GUBUN => '60',"
                " AREFERENCE => '4012-3456-7890-1111', ASEQ_NO1 => NULL, AREMARKS => '12345678',"
                " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL,"
                " ACO_TASK_DATE => NULL, ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => NULL,"
                " AFIRST_RSV_NO => NULL, AFIRST_MANAGE_NO => NULL, AFIRST_TASK_DATE => NULL,"
                " AFIRST_SEQ_NO => NULL, AU_EMP_NO => NULL, AU_IP => 'x', AEDITSTATUS => '2',"
                " ACLIENT_KEY => 'masked-ref')"),
            {taskDate}, &line);
        frmZZD000->dbsDB.exec(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DZM000_02(ASALE_DATE => $1, AUPJANG_CODE => '1001',"
                " ABILL_NO => $2, ASALE_YN => 'Y', APAY_SEQ => (SELECT SEQ_NO1::TEXT FROM DC030MS"
                " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND MANAGE_NO = 1 AND TASK_DATE = $1"
                " ORDER BY SEQ_NO DESC LIMIT 1), AAGREE_YN => 'Y', ASALE_AMT => '1000',"
                " ACARD_NO => NULL, AVALID_THRU => NULL, AHALBU_MONTH => '0', AAGREE_NO => '12345678',"
                " AORG_AGREE_NO => NULL, ACARD_COMPANY_CODE => NULL, ACARD_COMPANY_NAME => NULL,"
                " AISSUE_COMPANY_CODE => NULL, AISSUE_COMPANY_NAME => NULL, ACARD_JOIN_NO => NULL,"
                " AAGREE_DATE => $1, ANORMAL_AGREE_YN => 'N', ATRACK_TWO => NULL, AU_EMP_NO => NULL,"
                " AU_IP => 'x')"),
            {taskDate, kRoom}, &sale);
        frmZZD000->dbsDB.commit(&token);
        QCOMPARE(line.value(0, 0), QString());
        QCOMPARE(sale.value(0, 0), QString());
        QCOMPARE(newLines(), QStringList{"125|1000|30|401234******1111|12345678|N"});
    }

    // Two workstations pay into one stay at once, 100 rounds each: every payment stored
    // once under its own sequence, the stay's total exact.
    void twoWorkstationsPayIntoOneStay()
    {
        const QString taskDate = GetTaskDate();
        std::atomic<int> failures{0};
        QStringList errors;
        std::mutex errorsLock;
        const auto run = [&](int workstation) {
            Connection c;
            c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
            c.open();
            // each workstation's cashier confirmed on it, as the settlement's password leaves him
            c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('cash03')"));
            for (int i = 0; i < 100; ++i) {
                const int token = 0;
                try {
                    c.startTransaction(&token);
                    const DataSet ds = payDirect(c, taskDate, QString::number(1000 + workstation),
                                                 QStringLiteral("W%1-%2").arg(workstation).arg(i));
                    if (!ds.field(2).asString().isEmpty())
                        throw EAppError(ds.field(2).asString());
                    c.commit(&token);
                } catch (const EAppError &e) {
                    c.rollback(&token);
                    ++failures;
                    std::lock_guard l(errorsLock);
                    errors << e.message();
                }
            }
        };
        std::thread a(run, 1), b(run, 2);
        a.join();
        b.join();
        QCOMPARE(errors, QStringList());
        QCOMPARE(failures.load(), 0);
        QCOMPARE(TestDb::rows("SELECT COUNT(*), COUNT(DISTINCT SEQ_NO), SUM(PAY_AMT) FROM DC030MS"
                              " WHERE RSV_NO = 'R100000001' AND SEQ_NO > 1"),
                 QStringList{"200|200|200300"});
        QCOMPARE(
            TestDb::rows(
                "SELECT MIN(SEQ_NO), MAX(SEQ_NO) FROM DC030MS WHERE RSV_NO = 'R100000001' AND SEQ_NO > 1"),
            QStringList{"2|201"});
    }

    // The database goes away under a cash payment: before its transaction, during it (a
    // write of the payment ends the session) or at its COMMIT. The clerk reads one message
    // in the system's words, nothing is stored, and the payment goes through once the
    // server is back.
    void outageToldOnce_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("before the transaction") << "before";
        QTest::newRow("during it") << "during";
        QTest::newRow("at the commit") << "commit";
    }
    void outageToldOnce()
    {
        QFETCH(QString, stage);
        if (stage != u"before") {
            TestDb::write(QStringLiteral("CREATE TABLE TEST_CUT (X INT)"));
            TestDb::write(QStringLiteral("INSERT INTO TEST_CUT VALUES (1)"));
            TestDb::write(QStringLiteral(
                "CREATE FUNCTION TG_TEST_CUT() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER AS $$"
                " BEGIN IF EXISTS (SELECT 1 FROM TEST_CUT) THEN PERFORM pg_terminate_backend(pg_backend_pid());"
                " PERFORM pg_sleep(5); END IF; RETURN NULL; END; $$"));
            TestDb::write(
                stage == u"during"
                    ? QStringLiteral("CREATE TRIGGER TG_TEST_CUT AFTER INSERT ON DC030MS"
                                     " FOR EACH ROW EXECUTE FUNCTION TG_TEST_CUT()")
                    : QStringLiteral(
                          "CREATE CONSTRAINT TRIGGER TG_TEST_CUT AFTER INSERT ON DC030MS"
                          " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_TEST_CUT()"));
        }
        auto h = settlement(QStringLiteral("110"));
        const qint64 cashBefore = openCash();
        DataSet ds;
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
        const QString pid = ds.value(0, 0);
        if (stage == u"before")
            TestDb::adminExec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        // a save that stored nothing offers no cash receipt; one whose outcome is unknown does
        if (stage == u"commit")
            expectCashReceiptOffer(script, cashBefore);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^database error .*\\(connection lost\\)")));
        typeInto(h->form->nedCash, QStringLiteral("77000"));
        press(&h->widget, Qt::Key_Return);
        // before the transaction the form's own reads meet the outage first: nothing was done
        QCOMPARE(said(script), QStringList{stage == u"commit"   ? kUnknown
                                           : stage == u"during" ? kNothingSaved
                                                                : kNothingDone});
        for (int i = 0;
             i < 500 &&
             TestDb::adminExec(
                 QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) != u"0"_qs;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stage != u"before")
            TestDb::write(QStringLiteral("DELETE FROM TEST_CUT"));
        QVERIFY(ConnectDB());
        QCOMPARE(newLines(), QStringList());
        // the server is back: Enter again on the same amount pays once, after the password
        // the new session needs
        script.clear();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        expectCashReceiptOffer(script, cashBefore + 77000);
        h->form->nedCash->setFocus();
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(newLines(), QStringList{"110|77000|30|||N"});
    }

    // The session drops while the payment's COMMIT runs: the clerk is told the outcome is
    // unknown; Enter again sends the same payment with the same key and it is stored
    // once. A key a stored payment already used posts nothing again.
    void lostCommitRetriedOnce()
    {
        TestDb::write(QStringLiteral("CREATE TABLE TEST_SLOW_COMMIT (X INT)"));
        TestDb::write(QStringLiteral("INSERT INTO TEST_SLOW_COMMIT VALUES (1)"));
        TestDb::write(QStringLiteral(
            "CREATE FUNCTION TG_TEST_SLOW() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER AS $$"
            " BEGIN IF EXISTS (SELECT 1 FROM TEST_SLOW_COMMIT) THEN PERFORM pg_sleep(30); END IF; RETURN NULL; END; $$"));
        TestDb::write(
            QStringLiteral("CREATE CONSTRAINT TRIGGER TG_TEST_SLOW AFTER INSERT ON DC030MS DEFERRABLE"
                           " INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_TEST_SLOW()"));
        auto h = settlement(QStringLiteral("110"));
        DataSet ds;
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
        const QString pid = ds.value(0, 0);
        SessionEnd killer(pid, QStringLiteral("PgSleep"));
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        expectCashReceiptOffer(script, openCash()); // not stored: the cash open before
        typeInto(h->form->nedCash, QStringLiteral("77000"));
        press(&h->widget, Qt::Key_Return);
        killer.join();
        QVERIFY(killer.ended());
        QCOMPARE(said(script), QStringList{kUnknown});
        for (int i = 0;
             i < 500 &&
             TestDb::adminExec(
                 QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) != u"0"_qs;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        TestDb::write(QStringLiteral("DELETE FROM TEST_SLOW_COMMIT"));
        // the clerk presses Enter again on the same amount (and his password: the session
        // is new)
        script.clear();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        expectCashReceiptOffer(script, openCash() + 77000);
        h->form->nedCash->setFocus();
        press(&h->widget, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(said(script), QStringList());
        QCOMPARE(newLines(), QStringList{"110|77000|30|||N"});
        // the same key once more (a second retry of a stored payment) stores nothing
        const QString key = TestDb::rows("SELECT CLIENT_KEY FROM ZZ_CLIENT_KEY").value(0);
        DataSet again = payDirect(frmZZD000->dbsDB, GetTaskDate(), QStringLiteral("77000"), key);
        QCOMPARE(again.value(0, 0), QStringLiteral("Y"));
        QCOMPARE(newLines(), QStringList{"110|77000|30|||N"});
    }
};

QTEST_MAIN(TestPaymentForm)
#include "tst_paymentform.moc"
