// The card module on the card-terminal path: the request telegram byte for byte, the
// answer at its boundaries, every terminal case end to end through the approval
// wrappers against the terminal simulator (started as the main window starts it) and
// the database, and card numbers never left in the clear in a file or a table.
#include "CardTerminal.h"
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "card/DZM000.h"
#include "app/base/Lookup.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Query.h"
#include "platform/TextCodec.h"
#include "platform/Transaction.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLatin1String>
#include <QStringView>
#include <QTest>

#include <memory>

namespace {

// Names the form class of the error dialog; cashReceipts passes it to ModalScript so the script
// presses that dialog's button and no other.
const QString kError = QStringLiteral("TfrmDZP911");
const QString kCard = QStringLiteral("4012345678901111"); // approved
// Each card number below picks one behaviour of the terminal simulator, as terminalCases and the
// later tests show: a refusal with code 7003, an answer too short to read, an answer after a
// delay, an approval number of one character, a connection dropped after approval, a large
// signature, an approval cut short, an approval with a NUL inside, and a length header that is not
// four digits. All of them share the prefix 4012345678 that noCardNumberInTheClear searches every
// table for.
const QString kRefused = QStringLiteral("4012345678900002");
const QString kShort = QStringLiteral("4012345678900003");
const QString kSlow = QStringLiteral("4012345678900004");
const QString kOneChar = QStringLiteral("4012345678900005");
const QString kDropped = QStringLiteral("4012345678900006");
const QString kBigSign = QStringLiteral("4012345678900007");
const QString kShortApproved = QStringLiteral("4012345678900008");
const QString kNulApproved = QStringLiteral("4012345678900009");
const QString kBadHeader = QStringLiteral("4012345678900010");
// The sale's business date. Approvals carry the terminal's own date instead, so tests compare
// approval dates with the current date or the simulator's Date setting, never with this value.
const QString kBusinessDate = QStringLiteral("20261201");

// Reads a telegram field by its 1-based position, the way the tests below number fields. For
// example, at(t, 1, 4) is t.mid(0, 4), the length header.
QByteArray at(const QByteArray &t, int from, int len)
{
    // QByteArray::mid clips at the end, so a field past a short telegram comes back shorter or
    // empty instead of failing.
    return t.mid(from - 1, len);
}

// A card-terminal answer of `size` bytes with the flag at 41 and the fields given.
QByteArray answer(int size, char flag, const QByteArray &code = "0000", const QByteArray &no = "12345678")
{
    // Starts from spaces so every field left unset reads as blank, like the terminal's padding.
    // The flag is written at index 40, which is position 41, only when the buffer reaches that
    // far.
    QByteArray a(size, ' ');
    if (size >= 41)
        a[40] = flag;
    // Writes a field at a 1-based position, padded or cut to exactly `len` bytes, and skips any
    // field that does not fit whole. For example, answer(50, 'O') keeps the code at 42–45 (41 + 4
    // ≤ 50) but drops the date at 50 (49 + 6 = 55 > 50), which gives the truncated answers in
    // answerBoundaries.
    auto put = [&a](int from, const QByteArray &v, int len) {
        if (from - 1 + len <= a.size())
            a.replace(from - 1, len, (v + QByteArray(len, ' ')).left(len));
    };
    // The response code field. It is 0000 unless the caller passes a refusal code such as 7003.
    put(42, code, 4);
    // Approval date and time as six digits each. ParseCatAnswer is expected to widen the date to
    // 20261213 and to return the time 101112 unchanged.
    put(50, "261213", 6);
    put(56, "101112", 6);
    // Two 16-byte message lines in CP949. A refusal joins them with \r, as in the 96-byte row of
    // answerBoundaries_data.
    put(63, ToCp949(QStringLiteral("정상승인")), 16);
    put(79, ToCp949(QStringLiteral("둘째줄")), 16);
    // The approval number, padded to 12. answerBoundaries expects it back trimmed as 12345678.
    put(95, no, 12);
    // From here on: the 15-byte merchant number, the issuer code and name, the acquirer code and
    // name, and the masked card number at 337. With those fields set, a full answer lets
    // answerBoundaries check every field ParseCatAnswer fills.
    put(127, "00912345678", 15);
    put(142, "02", 2);
    put(144, ToCp949(QStringLiteral("국민카드")), 16);
    put(160, "03", 2);
    put(162, ToCp949(QStringLiteral("삼성카드")), 16);
    put(337, "401234******1111", 30);
    return a;
}

using CardResult = TCardAnswer;

// Builds an approval (or, with ok false, a cancellation) request for bill 60101 on the business
// date. The amount is an integer Decimal, so fraction tests must overwrite q.amount afterwards, as
// keysAreTexts and cashReceipts do.
TCardRequest request(const QString &data, qint64 amount, bool ok = true,
                     const QString &paySeq = QStringLiteral("60"), const QString &orgNo = {},
                     const QString &orgDate = {})
{
    TCardRequest q;
    q.paySeqKey = paySeq;
    q.billKey = QStringLiteral("60101");
    q.cardData = data;
    q.date = kBusinessDate;
    q.amount = Decimal::fromInt(amount);
    q.approve = ok;
    q.orgApprovalNo = orgNo;
    q.orgDate = orgDate;
    return q;
}

// The end-to-end path: the request goes through ApproveCard, the wrapper under test, and so
// reaches the simulator started in init.
CardResult approve(const QString &data, qint64 amount, bool ok = true,
                   const QString &paySeq = QStringLiteral("60"), const QString &orgNo = {},
                   const QString &orgDate = {})
{
    return ApproveCard(request(data, amount, ok, paySeq, orgNo, orgDate));
}

// The card record of an approval of bill 60101 (IA030MS), which the sale's signature is
// recorded beside.
void cardRecord(const QString &paySeq, const QString &amount, const QString &approvalNo)
{
    // Inserts the IA030MS approval row that a sale's IA030DT record must match. The amount goes
    // into both SALE_AMT and AGREE_AMT, and PAY_SEQ is cast to NUMERIC from text.
    // cardSaleIsItsApproval shows that a sale naming a different amount, sequence or approval
    // number is refused against this row.
    TestDb::write(
        QStringLiteral("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN,"
                       " SALE_AMT, AGREE_NO, AGREE_AMT) VALUES ($1, '1001', '01', CAST($2 AS NUMERIC),"
                       " '60101', 'Y', CAST($3 AS NUMERIC), $4, CAST($3 AS NUMERIC))"),
        {kBusinessDate, paySeq, amount, approvalNo});
}

} // namespace

// Each test runs in a fresh session and workstation folder made by init, with its own simulator.
// Tests therefore share no journal, ini settings or sign files. Only the class fixture's rows
// persist between them.
class TestCardModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;
    // The simulator's listening port, returned by CardTerminal::install and waited on in init.
    quint16 m_port = 0;

    // The workstation folder, which init checks is the program's AppDir. Every file path below
    // (the ini, the logs, the simulator) is built on it by plain concatenation, so the folder is
    // expected to end with a separator.
    QString folder() const { return m_session->workstation().folder(); }
    // The test workstation's side of a request, with the terminal `tid`.
    TCardStation station(const QString &tid) const
    {
        TCardStation s;
        s.upjang = QStringLiteral("1001");
        s.posNo = QStringLiteral("01");
        s.tid = tid;
        s.folder = folder();
        return s;
    }
    // The settings file shared by the module and the simulator. Tests write the Terminal and Log
    // sections to steer the simulator and read the Approval section to see what it received. A
    // fresh IniFile is made on each call, so each read sees the file as it is now.
    IniFile ini() const { return IniFile(folder() + QStringLiteral("CardDrv.ini")); }
    // The simulator's record of each telegram it handled, one line per request, in order. The
    // tests use its size and its last line to prove whether a request reached the terminal.
    QStringList journal() const { return CardTerminal::journal(folder()); }

    // Every file the module or the terminal wrote under the program folder: not the
    // terminal program itself nor the workstation's own DW files. Judged by the path under
    // the folder: the folder's own name is random and may hold "DW" too.
    QStringList writtenFiles() const
    {
        // The path relative to the folder is tested, not the absolute one, so a folder whose
        // random name holds "DW" does not hide every file. Only the simulator program itself is
        // matched exactly.
        QStringList out;
        const QDir top(folder());
        QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString under = top.relativeFilePath(f);
            if (under != QLatin1String("kscat-sim") && !under.contains(QLatin1String("DW")))
                out << f;
        }
        return out;
    }

private slots:
    // A new session for business place 1001. Later steps assume AppDir is this session's folder,
    // because WarmUpCardModule is given AppDir and the simulator is installed there.
    void init()
    {
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        QCOMPARE(AppDir, folder());
        // The terminal id the main window would have loaded. TPOSCard uses station() instead, so
        // these globals matter only to the ApproveCard path.
        CardTid = QStringLiteral("DPT0A12345");
        // An operator must be confirmed before an approval can be saved or read back;
        // cardNumbersSealedFromTheWorkstation releases and re-confirms operators to test exactly
        // this.
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        // A nonzero sign-pad port makes approvals above the signature threshold produce a sign
        // file. smallSaleOrNoPadLeavesNoImage sets it to 0 to show that no image results.
        SignPadPort = 1;
        // The installation: the terminal program in the program folder, its port. A slow
        // answer comes after more than the one second the module waits at a time.
        m_port = CardTerminal::install(folder(), 1100);
        QVERIFY(QFile::exists(folder() + QStringLiteral("kscat-sim")));
        // Tracing is on by default. terminalCases turns it off to show that unclear outcomes are
        // logged even without tracing.
        ini().writeString("Log", "Trace", "1");
        // As the main window does once the business place is loaded.
        WarmUpCardModule(AppDir, 3);
        QVERIFY(CardTerminal::waitUntilListening(m_port));
    }
    // The ini is removed before the session is reset, so the simulator stops while its folder
    // still exists.
    void cleanup()
    {
        // The simulator stops by itself once its settings file is gone.
        QFile::remove(folder() + QStringLiteral("CardDrv.ini"));
        m_session.reset();
    }
    void initTestCase()
    {
        // Rows every test may rely on: a stay 9900000207 at place 1001 with 60,000 of cash paid.
        // The cash receipts in cashReceipts and failedSaleLeavesTheCallersWrites (56,000 and
        // 1,000) stay within that open cash.
        TestDb::classFixture([](const QString &) {
            // The stay whose cash the receipts declare: a receipt is never above its open cash.
            TestDb::write(
                QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME,"
                               " ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, MAIN_YN) VALUES ('1001',"
                               " '9900000207', 1, '60101', '현금', 'DX', $1, $1, 'N', 'N')"),
                {kBusinessDate});
            TestDb::write(
                QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
                               " PAY_CODE, PAY_AMT) VALUES ('1001', '9900000207', 1, $1, 1, '110', 60000)"),
                {kBusinessDate});
        });
    }
    void cleanupTestCase() { TestDb::dropAll(); }

    // ---- the telegram ----

    void cardApprovalTelegram()
    {
        // A card approval built directly on TPOSCard, so the 456-byte telegram can be checked byte
        // for byte without the simulator. The 13-character Tid shows truncation: only its first 10
        // characters reach field 15–24.
        TPOSCard c(station(QStringLiteral("DPT0A12345XYZ")), kBusinessDate, "60101", "60");
        c.TranKind = 0;
        c.IsApproval = true;
        c.CardData = QStringLiteral("9410123456789012=2812") + QString(30, u'7');
        c.Tid = QStringLiteral("DPT0A12345XYZ");
        c.Amount = 50000;
        c.VatAmount = 4545;
        c.Installment = 3;
        const QByteArray t = c.BuildCatRequest();
        QCOMPARE(t.size(), 456);
        // The length header counts the bytes after itself: 456 − 4 = 452.
        QCOMPARE(at(t, 1, 4), QByteArray("0452"));
        QCOMPARE(at(t, 5, 1), QByteArray("\x02"));
        QCOMPARE(at(t, 6, 9), QByteArray("IC010200N"));
        QCOMPARE(at(t, 15, 10), QByteArray("DPT0A12345"));
        QCOMPARE(at(t, 25, 4), QByteArray(4, ' '));
        // Positions 29–40 hold a nonzero number of 12 digits that the module makes up. Its exact
        // value is not fixed, so only its being a positive number is checked.
        QVERIFY(at(t, 29, 12).toULongLong() > 0);
        QCOMPARE(at(t, 41, 114), QByteArray(114, ' '));
        // The card data is 21 + 30 = 51 characters, and only the first 37 fit the field at
        // 155–191. The field separator 0x1C follows at 192.
        QCOMPARE(at(t, 155, 37), ToCp949(c.CardData.left(37)));
        QCOMPARE(at(t, 192, 1), QByteArray("\x1C"));
        // Installment 3 is sent as two digits.
        QCOMPARE(at(t, 193, 2), QByteArray("03"));
        // Five 12-digit zero-padded amounts fill 195–254: the amount 50,000 first and the VAT
        // 4,545 third. The others are zero here.
        QCOMPARE(at(t, 195, 60), QByteArray("000000050000"
                                            "000000000000"
                                            "000000004545"
                                            "000000000000"
                                            "000000000000"));
        QCOMPARE(at(t, 255, 199), QByteArray(199, ' '));
        // The last three bytes are a flag byte at 454, then ETX and CR.
        QCOMPARE(at(t, 454, 3), QByteArray("X\x03\x0D"));
        c.Amount = 50001;
        // One won more changes the byte at 454 from X to F, the same 50,000 boundary at which
        // smallSaleOrNoPadLeavesNoImage gets no signature file.
        QCOMPARE(at(c.BuildCatRequest(), 454, 1), QByteArray("F"));
    }

    void cancellationAndCashTelegrams_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("purpose");
        // The numbers after the head, supply and org columns are the 1-based positions each column
        // is compared at.
        QTest::addColumn<QByteArray>("head"); // 6-14
        QTest::addColumn<QByteArray>("p82");
        QTest::addColumn<QByteArray>("p193");
        QTest::addColumn<QByteArray>("supply"); // 231-242
        QTest::addColumn<QByteArray>("org");    // 273-290
        QTest::addColumn<QByteArray>("p454");
        // A card cancellation sends no supply value. The org field is the original approval number
        // padded to 12, followed by the original date 20261130 as 261130.
        QTest::newRow("card cancellation")
            << 0 << false << "9410123456789012=2812" << 0 << QByteArray("IC010420N") << QByteArray(" ")
            << QByteArray("00") << QByteArray("000000000000") << QByteArray("12345678    261130")
            << QByteArray("F");
        // For cash, the supply value is the amount minus the VAT: 56,001 − 5,091 = 50,910. A cash
        // receipt with a number gets 9 at 82 and a blank byte at 454, whatever the amount.
        QTest::newRow("cash individual cancellation")
            << 1 << false << "01012345678" << 0 << QByteArray("HK010420N") << QByteArray("9")
            << QByteArray("10") << QByteArray("000000050910") << QByteArray("12345678    261130")
            << QByteArray(" ");
        // An approval carries no original, so org is 18 blanks. Purpose 1 is sent in the
        // installment field as 01.
        QTest::newRow("cash business approval")
            << 1 << true << "1208765432" << 1 << QByteArray("HK010200N") << QByteArray("9")
            << QByteArray("01") << QByteArray("000000050910") << QByteArray(18, ' ') << QByteArray(" ");
        // With no identification number, 82 is blank and the card-data field is 37 spaces.
        QTest::newRow("cash without number")
            << 1 << true << "" << 0 << QByteArray("HK010200N") << QByteArray(" ") << QByteArray("00")
            << QByteArray("000000050910") << QByteArray(18, ' ') << QByteArray(" ");
    }
    void cancellationAndCashTelegrams()
    {
        QFETCH(int, kind);
        QFETCH(bool, approve);
        QFETCH(QString, data);
        QFETCH(int, purpose);
        TPOSCard c(station("DPT0A12345"), kBusinessDate, "60101", "60");
        c.TranKind = kind;
        c.IsApproval = approve;
        c.CardData = data;
        // Above 50,000 on purpose, so the card row shows F at 454 while the cash rows stay blank.
        c.Amount = 56001;
        c.VatAmount = 5091;
        c.Installment = purpose;
        // Only cancellations name an original approval. An approval that named one would have it
        // dropped (see requestRules).
        if (!approve) {
            c.OrgApprovalNo = QStringLiteral("12345678");
            c.OrgDate = QStringLiteral("20261130");
        }
        const QByteArray t = c.BuildCatRequest();
        QCOMPARE(t.size(), 456);
        QTEST(at(t, 6, 9), "head");
        QTEST(at(t, 82, 1), "p82");
        // The card data, padded with spaces to 37 or cut to 37.
        QCOMPARE(at(t, 155, 37), (ToCp949(data) + QByteArray(37, ' ')).left(37));
        QTEST(at(t, 193, 2), "p193");
        QTEST(at(t, 231, 12), "supply");
        QTEST(at(t, 273, 18), "org");
        QTEST(at(t, 454, 1), "p454");
    }

    void requestRules()
    {
        // An installment of 1 is sent as a single payment; the keyed number alone is the card number.
        ini().writeString("Terminal", "Port", QString::number(CardTerminal::freePort()));
        TPOSCard c(station("DPT0A12345"), kBusinessDate, "60101", "60");
        TCardRequest keyed = request(QStringLiteral("9410123456789012=2812"), 1000, true,
                                     QStringLiteral("60"), QStringLiteral("999"), QStringLiteral("20261130"));
        keyed.keyed = true;
        keyed.installment = 1;
        // The request is an approval even though it names an original number and date; the module
        // clears both, as the next lines check.
        QVERIFY(!c.RequestCard(keyed));
        QCOMPARE(c.Installment, 0);
        QCOMPARE(c.CardNo, QString("9410123456789012"));
        QCOMPARE(c.OrgDate, QString());
        QCOMPARE(c.OrgApprovalNo, QString());
        // A business number the module sets on the request; the test expects this fixed value.
        QCOMPARE(c.BizNo, QString("1208765432"));
        // One object is one request: the next one stops at the error the first left.
        TCashReceiptRequest cancel;
        cancel.idNo = QStringLiteral("0101234567890");
        cancel.amount = Decimal::fromInt(1000);
        cancel.vat = Decimal::fromInt(91);
        cancel.approve = false;
        cancel.orgApprovalNo = QStringLiteral("12345678");
        // The same object fails at once with -1 and does not prepare the cash request, so OrgDate
        // stays empty.
        QVERIFY(!c.RequestCashReceipt(cancel));
        QCOMPARE(c.RespCode, QString("-1"));
        QCOMPARE(c.OrgDate, QString());
        TPOSCard cash(station("DPT0A12345"), kBusinessDate, "60101", "60");
        // A fresh object prepares it. A cancellation without an original date gets the business
        // date, and a 13-character identification number counts as keyed.
        QVERIFY(!cash.RequestCashReceipt(cancel));
        QVERIFY(cash.Keyed);
        QCOMPARE(cash.OrgDate, kBusinessDate);
        TPOSCard longer(station("DPT0A12345"), kBusinessDate, "60101", "60");
        TCashReceiptRequest swiped = cancel;
        swiped.idNo = QStringLiteral("01012345678901");
        swiped.approve = true;
        swiped.orgApprovalNo.clear();
        // A 14-character number, here as an approval, is taken as swiped, not keyed.
        QVERIFY(!longer.RequestCashReceipt(swiped));
        QVERIFY(!longer.Keyed);
    }

    // ---- the answer ----

    void answerBoundaries_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString lost =
            "카드 단말기의 응답을 받지 못했습니다.\r승인되었을 수 있으니 단말기의 거래내역이나 카드사에서 승인 여부를 확인한 후 다시 승인하십시오.";
        // marked approved but too short for an approval: the card may have been charged
        QTest::newRow("367 approved flag") << answer(367, 'O') << false << "eRCV" << lost;
        QTest::newRow("50 approved flag") << answer(50, 'O') << false << "eRCV" << lost;
        // A NUL ends what the parser reads. At index 200 fewer than 368 bytes remain, so the
        // approval is rejected; at 380 more than 367 remain, so it is read as approved.
        QByteArray cut = answer(400, 'O');
        cut[200] = '\0';
        QTest::newRow("NUL inside an approval") << cut << false << "eRCV" << lost;
        cut = answer(400, 'O');
        cut[380] = '\0';
        QTest::newRow("NUL past the fields") << cut << true << ""
                                             << "정상승인";
        QTest::newRow("368 approved") << answer(368, 'O') << true << ""
                                      << "정상승인";
        // At 95 bytes a refusal keeps the code but its second message line (79–94) is the last
        // thing that fits. The parser gives the generic eCAN here, and at 96 it reads the code and
        // both lines.
        QTest::newRow("95") << answer(95, 'X', "7003") << false << "eCAN"
                            << "기타 오류(사용자 취소 또는 KSNET 거절 등)";
        QTest::newRow("96") << answer(96, 'X', "7003") << false << "7003"
                            << "정상승인\r둘째줄";
        QTest::newRow("empty") << QByteArray() << false << "eCAN"
                               << "기타 오류(사용자 취소 또는 KSNET 거절 등)";
    }
    void answerBoundaries()
    {
        QFETCH(QByteArray, text);
        TPOSCard c(station("DPT0A12345"), kBusinessDate, "60101", "60");
        // The answer built here puts no amount in, and ResultAmount is expected to equal this
        // request amount.
        c.Amount = 12000;
        QTEST(c.ParseCatAnswer(text), "ok");
        QTEST(c.RespCode, "code");
        QTEST(c.Message, "message");
        // An empty code means an approval, and only then are the parsed fields checked.
        if (c.RespCode.isEmpty()) {
            QCOMPARE(c.ApprovalNo, QString("12345678"));
            QCOMPARE(c.ApprovalDate, QString("20261213"));
            QCOMPARE(c.ApprovalTime, QString("101112"));
            QCOMPARE(c.JoinNo, QString("00912345678"));
            QCOMPARE(c.IssueCode + c.IssueName + c.CompanyCode + c.CompanyName,
                     QString("02국민카드03삼성카드"));
            QCOMPARE(c.CardNo, QString("401234******1111"));
            QCOMPARE(c.ResultAmount, qint64(12000));
        }
    }

    void answerFuzz()
    {
        TPOSCard c(station("DPT0A12345"), kBusinessDate, "60101", "60");
        // A fixed seed keeps the 3,000 cases the same on every run.
        QRandomGenerator rng(14);
        for (int i = 0; i < 3000; ++i) {
            QByteArray a;
            // Odd cases are prefixes, of 0 to 400 bytes, of a valid approval. Even cases are up to
            // 1,024 random bytes, with the flag forced on half the time when the answer is long
            // enough.
            if (i % 2) {
                a = answer(400, 'O').left(int(rng.bounded(401)));
            } else {
                a.resize(int(rng.bounded(1025)));
                for (char &ch : a)
                    ch = char(rng.bounded(256));
                if (a.size() > 40 && rng.bounded(2))
                    a[40] = 'O';
            }
            // Cleared each round so a code left by the previous answer cannot satisfy the checks
            // below.
            c.RespCode.clear();
            const bool ok = c.ParseCatAnswer(a);
            const QByteArray read = a.indexOf('\0') < 0 ? a : a.left(a.indexOf('\0'));
            // The rule checked on every case: approved exactly when the bytes before the first NUL
            // number more than 367 and byte 40 is the flag O. The short-circuit keeps a.at(40)
            // from being read on a short answer.
            QVERIFY(ok == (read.size() > 367 && a.at(40) == 'O'));
            if (!ok && a.size() > 40 && a.at(40) == 'O')
                QCOMPARE(c.RespCode, QString("eRCV"));
            if (!ok) {
                // A failure leaves a code unless the code field (0-based 41–44) is blank, and it
                // always leaves a message.
                QVERIFY(!c.RespCode.isEmpty() || a.mid(41, 4).trimmed().isEmpty());
                QVERIFY(!c.Message.isEmpty());
            }
        }
    }

    // ---- end to end through the wrappers and the simulator ----

    void approvedSaleWithSignatureStored()
    {
        const CardResult r = approve(kCard, 55000);
        QVERIFY2(r.ok, qPrintable(r.respCode + r.message));
        QCOMPARE(r.respCode, QString());
        QCOMPARE(r.message, QString("정상승인"));
        QCOMPARE(r.approvedAmount.toString(), QString("55000"));
        // The approval date is the terminal's, today, not the business date.
        QCOMPARE(r.approvalDate, QDate::currentDate().toString("yyyyMMdd"));
        QCOMPARE(r.companyName, QString("비씨카드"));
        QCOMPARE(r.cardNo, QString("401234******1111"));
        QVERIFY(r.approvalNo.size() >= 8);
        QVERIFY(QFileInfo(r.signFile).isFile());
        // The sign file lies outside the program folder, and no sign.bmp is left in it.
        QVERIFY(!r.signFile.startsWith(folder()));
        QVERIFY(!QFile::exists(folder() + "sign.bmp"));
        QCOMPARE(journal().last(), QString("0200 IC 401234******1111 55000   approved"));
        // VAT of 55,000 is 5,000; the terminal got it.
        QCOMPARE(ini().readString("Approval", "CardNo"), QString("401234******1111"));
        QCOMPARE(ini().readString("Approval", "Amt"), QString("55000"));
        // The ini's Type and Approval values for a card approval. cashReceipts expects 21 for a
        // cash receipt.
        QCOMPARE(ini().readString("Approval", "Type") + ini().readString("Approval", "Approval"),
                 QString("11"));

        // The size is taken before the save, because SaveCardSale deletes the file once it is
        // stored.
        const qint64 size = QFileInfo(r.signFile).size();
        cardRecord("7", r.approvedAmount.toString(), r.approvalNo);
        // SaveCardSale runs inside the caller's transaction, and the row is visible only after
        // commit.
        Transaction tx(frmZZD000->dbsDB, this);
        QVERIFY(SaveCardSale(kBusinessDate, "1001", "01", "60101", "Y", "7", r.approvedAmount.toString(),
                             kCard, r.approvalNo, r.signFile));
        tx.commit();
        QVERIFY(!QFile::exists(r.signFile));
        // The stored sale: the amount, the approval number, an image of exactly the file's size,
        // and a card number kept enciphered (the ENC3: prefix) that the server function deciphers
        // back to the full number.
        QCOMPARE(TestDb::adminExec("SELECT concat_ws('|', SALE_AMT, AGREE_NO, OCTET_LENGTH(SIGN_IMAGE),"
                                   " FN_ZA010MS_CARD(CARD_NO), CARD_NO LIKE 'ENC3:%') FROM IA030DT",
                                   m_session->service()),
                 QStringLiteral("55000|%1|%2|%3|t").arg(r.approvalNo).arg(size).arg(kCard));
    }

    void bigSignatureStoredWhole()
    {
        const CardResult r = approve(kBigSign, 120000);
        QVERIFY(r.ok);
        const qint64 size = QFileInfo(r.signFile).size();
        // A signature above 50,000 bytes is stored with exactly its length, as the single row's
        // OCTET_LENGTH shows.
        QVERIFY(size > 50000);
        cardRecord("8", r.approvedAmount.toString(), r.approvalNo);
        Transaction tx(frmZZD000->dbsDB, this);
        QVERIFY(SaveCardSale(kBusinessDate, "1001", "01", "60101", "Y", "8", r.approvedAmount.toString(),
                             kBigSign, r.approvalNo, r.signFile));
        tx.commit();
        QCOMPARE(TestDb::rows("SELECT OCTET_LENGTH(SIGN_IMAGE) FROM IA030DT"),
                 QStringList{QString::number(size)});
    }

    void smallSaleOrNoPadLeavesNoImage()
    {
        // At 50,000, even with the pad enabled, no signature is taken.
        CardResult r = approve(kCard, 50000);
        QVERIFY(r.ok);
        QCOMPARE(r.signFile, QString());
        SignPadPort = 0;
        // Above 50,000, but with the pad port 0: still no sign file, and no sign folder entry
        // either.
        r = approve(kCard, 70000);
        QVERIFY(r.ok);
        QCOMPARE(r.signFile, QString());
        QCOMPARE(QDir(CardSignFolder()).entryList(QDir::Files), QStringList());
        // Without an image the sale is stored without one; a folder is never taken for one.
        cardRecord("9", "70000", r.approvalNo);
        Transaction tx(frmZZD000->dbsDB, this);
        // The program folder is passed as the image path; the sale is stored with a NULL image and
        // the folder is left in place.
        QVERIFY(SaveCardSale(kBusinessDate, "1001", "01", "60101", "Y", "9", "70000", kCard, r.approvalNo,
                             folder()));
        tx.commit();
        QVERIFY(QFileInfo(folder()).isDir());
        QCOMPARE(TestDb::rows("SELECT SIGN_IMAGE IS NULL FROM IA030DT"), QStringList{"t"});
    }

    void terminalCases_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<bool>("listener");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // Each row sets the card, the workstation's wait (AnswerMs), and whether a terminal
        // listens, then gives the expected outcome.
        QTest::newRow("refused") << kRefused << 10000 << true << false << "7003"
                                 << "거래거절\r한도초과";
        QTest::newRow("short answer") << kShort << 10000 << true << false << "eCAN"
                                      << "기타 오류(사용자 취소 또는 KSNET 거절 등)";
        // With nothing on the port the module returns -1 with its message that the terminal
        // program is not running.
        QTest::newRow("no listener")
            << kCard << 10000 << false << false << "-1"
            << "KSCAT 프로그램이 실행(서비스 시작)되지 않았거나, IC리더가 연결되지 않았습니다(전산실에 문의).";
        // The 1,100 ms answer arrives within the 10,000 ms wait, across the module's one-second
        // waits.
        QTest::newRow("slow answer") << kSlow << 10000 << true << true << ""
                                     << "정상승인";
        const QString lost =
            "카드 단말기의 응답을 받지 못했습니다.\r승인되었을 수 있으니 단말기의 거래내역이나 카드사에서 승인 여부를 확인한 후 다시 승인하십시오.";
        // the answer held past the workstation's wait
        QTest::newRow("slow answer lost") << kSlow << 100 << true << false << "eRCV" << lost;
        QTest::newRow("dropped after approval") << kDropped << 10000 << true << false << "eRCV" << lost;
        QTest::newRow("approved, answer cut short")
            << kShortApproved << 10000 << true << false << "eRCV" << lost;
        QTest::newRow("approved, NUL inside") << kNulApproved << 10000 << true << false << "eRCV" << lost;
        QTest::newRow("approved, length not four digits")
            << kBadHeader << 10000 << true << false << "eRCV" << lost;
    }
    void terminalCases()
    {
        QFETCH(QString, card);
        QFETCH(int, answerMs);
        QFETCH(bool, listener);
        // AnswerMs is written before the call, so the module reads it for this request.
        ini().writeString("Terminal", "AnswerMs", QString::number(answerMs));
        if (!listener)
            ini().writeString("Terminal", "Port", QString::number(CardTerminal::freePort()));
        // Read before the call, so a failure can be shown to leave the Approval section as it was.
        const QString before = ini().readString("Approval", "ApprovalNo");
        // without tracing: only what needs reconciling reaches the card log
        ini().writeString("Log", "Trace", "0");
        const CardResult r = approve(card, 30000);
        QTEST(r.ok, "ok");
        QTEST(r.respCode, "code");
        QTEST(r.message, "message");
        if (!r.ok) {
            // A failure never passes on an approval number, nor changes the one the simulator last
            // recorded.
            QCOMPARE(r.approvalNo, QString());
            QCOMPARE(ini().readString("Approval", "ApprovalNo"), before);
        }
        // an outcome the terminal did not state plainly leaves one masked line, traced or not
        QFile log(folder() + "CardLog/" + kBusinessDate + ".log");
        const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        const bool unclear = r.respCode == u"eRCV" || r.respCode == u"eCAN";
        // The card log line has the form "\n<code> IC 0200 <masked number> 30000\n". It appears
        // exactly once for eRCV or eCAN and never for a plain refusal or success. The full number
        // is never in the log.
        QCOMPARE(logged.count(QStringLiteral("\n") + r.respCode + " IC 0200 401234******" + card.right(4) +
                              " 30000\n"),
                 unclear ? 1 : 0);
        QVERIFY(!logged.contains(card));
    }

    void oneCharacterApprovalIsCancelled()
    {
        ModalScript script;
        // The module shows one dialog, and the script presses its Ok.
        script.answer("Ok");
        const CardResult r = approve(kOneChar, 30000);
        QVERIFY(!r.ok);
        QCOMPARE(script.shown(), QStringList{"승인 오류가 발생하였습니다. 카드를 확인해 주세요."});
        // The one-character approval number is still returned, although the result is a failure,
        // because it is the number the cancellation used.
        QCOMPARE(r.approvalNo, QString("7"));
        // The cancellation names the approval by its own number and its own date (today),
        // not by the business date of the sale.
        const QStringList j = journal();
        // Two telegrams: the approval, then its cancellation with the number 7 and today's date as
        // yyMMdd.
        QCOMPARE(j.size(), 2);
        QCOMPARE(j.at(0), QString("0200 IC 401234******0005 30000   one-character"));
        QCOMPARE(j.at(1), QStringLiteral("0420 IC 401234******0005 30000 7 %1 one-character")
                              .arg(QDate::currentDate().toString("yyMMdd")));
    }

    void keysAreTexts()
    {
        // A building code with a letter and a bill number of ten digits are keys like any other.
        TCardRequest q = request(kCard, 1000);
        // A pay-sequence key with a letter and a ten-digit bill number must pass as text.
        q.paySeqKey = QStringLiteral("A1");
        q.billKey = QStringLiteral("2026120199");
        CardResult r = ApproveCard(q);
        QVERIFY2(r.ok, qPrintable(r.respCode + r.message));
        // Nor is a fraction of a won an amount: refused, not rounded, before the terminal.
        q = request(kCard, 0);
        // 1000.5 is refused with 9999 before any telegram. The journal keeps only the first
        // approval.
        q.amount = Decimal::fromString(u"1000.5");
        r = ApproveCard(q);
        QVERIFY(!r.ok);
        QCOMPARE(r.respCode + u'|' + r.message, QString("9999|'1000.5'은(는) 올바른 정수가 아닙니다."));
        QCOMPARE(journal().size(), 1);
    }

    // A cancellation names its approval by number and by the approval's own date, which
    // is the terminal's, not the business date: the terminal past midnight approves on the
    // next day while the hotel's business date has not changed. It refuses, as a terminal
    // does, a cancellation naming no approval, an unknown one, another day or one already
    // cancelled.
    void cancellationNamesItsApproval()
    {
        // The simulator's clock is set a day past the business date, so an approval date differs
        // from the sale's.
        ini().writeString("Terminal", "Date", "20261202"); // the terminal's clock past midnight
        const CardResult sale = approve(kCard, 30000);
        QVERIFY2(sale.ok, qPrintable(sale.respCode + sale.message));
        QCOMPARE(sale.approvalDate, QString("20261202"));
        struct Case
        {
            QString no, date, outcome;
            bool ok;
        };
        // Order matters: the fourth case cancels the approval, so the fifth, identical, meets an
        // approval already cancelled. The third names the right number with no date, and the
        // module sends the business date, which the terminal refuses.
        const Case cases[] = {
            {{}, {}, "refused-no-original", false},
            {"99999999", "20261202", "refused-unknown", false},
            {sale.approvalNo, {}, "refused-date", false}, // the sale's business date 20261201
            {sale.approvalNo, sale.approvalDate, "approved", true},
            {sale.approvalNo, sale.approvalDate, "refused-cancelled", false},
        };
        for (const Case &c : cases) {
            const CardResult r = approve(kCard, 30000, false, "60", c.no, c.date);
            QCOMPARE(r.ok, c.ok);
            if (!c.ok)
                QCOMPARE(r.respCode + u'|' + r.message, QString("7001|원거래 없음\r취소불가"));
            QVERIFY2(journal().last().endsWith(u' ' + c.outcome), qPrintable(journal().last()));
        }
    }

    // An approval held for its record: settled it stays, kept it stays (logged), every
    // other end cancels it through the terminal alone, naming its number and its own day.
    void heldApprovalEndsInItsRecordOrItsCancellation()
    {
        ini().writeString("Terminal", "Date", "20261202");
        // Three ends for one approval each: settled, kept with a reason, or left to the hold's
        // destructor.
        for (int end = 0; end < 3; ++end) {
            const CardResult r = approve(kCard, 30000);
            QVERIFY(r.ok);
            {
                TApprovalHold hold;
                hold.HoldCard(request(kCard, 30000), r);
                if (end == 0)
                    hold.Settle();
                else if (end == 1)
                    hold.Keep("저장결과 불명");
                // end 2: the hold goes out of scope with its approval
            }
            const QString last = journal().last();
            // Settled and kept approvals leave the approval as the last telegram. Only the
            // destroyed hold sends a cancellation, with the approval's number and its terminal
            // date 261202.
            if (end < 2)
                QVERIFY2(last.startsWith(QLatin1String("0200 ")), qPrintable(last));
            else
                QCOMPARE(
                    last,
                    QStringLiteral("0420 IC 401234******1111 30000 %1 261202 approved").arg(r.approvalNo));
        }
        QFile log(folder() + "Log/" + QDate::currentDate().toString("yyyyMMdd") + ".log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // The application log has exactly one keep line (with the masked number) and one cancel
        // line, and never the full number.
        QCOMPARE(text.count("카드 승인 유지(저장결과 불명)]\n401234******1111 승인번호 "), 1);
        QCOMPARE(text.count("카드 승인 취소(취소승인번호 "), 1);
        QVERIFY(!text.contains(kCard));
    }

    // The workstation's role reads no card number, not even enciphered; the stored sale
    // keeps no expiry. The one way back to a number is the cancellation's read of one
    // line of the business day not cancelled yet, recorded with who asked.
    void cardNumbersSealedFromTheWorkstation()
    {
        // Uses the program's own task date rather than kBusinessDate, because the read-back
        // refuses any date but the current business day.
        const QString taskDate = GetTaskDate();
        const CardResult r = approve(kCard, 30000);
        QVERIFY(r.ok);
        QString lineSeq; // the payment sequence the server drew with the line, which its sale carries
        {
            Transaction tx(frmZZD000->dbsDB, this);
            // the card line of 홍길동's stay in 60201 the sale records
            StoredProc line(&frmZZD000->dbsDB);
            // PR_DZM000_01 writes the card line, with the full number in AREFERENCE and the
            // approval number in AREMARKS. ASEQ_NO is read back after the call to find the line.
            line.setProcName("PR_DZM000_01");
            for (const auto &[name, value] : std::initializer_list<std::pair<const char16_t *, QString>>{
                     {u"AUPJANG_CODE", "1001"},
                     {u"ARSV_NO", "R100000001"},
                     {u"AMANAGE_NO", "1"},
                     {u"ATASK_DATE", taskDate},
                     {u"ARAISE_GUBUN", "30"},
                     {u"APAY_CODE", "120"},
                     {u"APAY_AMT", "30000"},
                     {u"AITEM_STAT", "N"},
                     {u"AREFERENCE", kCard},
                     {u"AREMARKS", r.approvalNo},
                     {u"AEDITSTATUS", "2"},
                     {u"ACLIENT_KEY", "sealed card line"}})
                line.paramByName(QStringView(name)).setValue(value);
            line.execChecked(OperatorAuthor());
            DataSet drawn;
            // The line's SEQ_NO1 is drawn by the server. The sale must carry it as its pay
            // sequence, and the read-back later looks the line up by it.
            frmZZD000->dbsDB.exec(
                QStringLiteral("SELECT SEQ_NO1 FROM DC030MS WHERE UPJANG_CODE = '1001'"
                               " AND RSV_NO = 'R100000001' AND MANAGE_NO = 1 AND TASK_DATE = $1"
                               " AND SEQ_NO = $2::NUMERIC"),
                {taskDate, line.paramByName(u"ASEQ_NO").asString()}, &drawn);
            lineSeq = drawn.value(0, 0);
            StoredProc sale(&frmZZD000->dbsDB);
            // PR_DZM000_02 writes the sale with an expiry. The check below shows the stored row
            // keeps VALID_THRU NULL anyway.
            sale.setProcName("PR_DZM000_02");
            for (const auto &[name, value] :
                 std::initializer_list<std::pair<const char16_t *, QString>>{{u"ASALE_DATE", taskDate},
                                                                             {u"AUPJANG_CODE", "1001"},
                                                                             {u"ABILL_NO", "60201"},
                                                                             {u"ASALE_YN", "Y"},
                                                                             {u"APAY_SEQ", lineSeq},
                                                                             {u"AAGREE_YN", "Y"},
                                                                             {u"ASALE_AMT", "30000"},
                                                                             {u"ACARD_NO", kCard},
                                                                             {u"AVALID_THRU", "2812"},
                                                                             {u"AHALBU_MONTH", "0"},
                                                                             {u"AAGREE_NO", r.approvalNo},
                                                                             {u"AAGREE_DATE", r.approvalDate},
                                                                             {u"ANORMAL_AGREE_YN", "Y"}})
                sale.paramByName(QStringView(name)).setValue(value);
            sale.execChecked(OperatorAuthor());
            // No sign file: an empty path stores no image.
            QVERIFY(SaveCardSale(taskDate, "1001", "01", "60201", "Y", lineSeq, "30000", kCard, r.approvalNo,
                                 {}));
            tx.commit();
        }
        // this place's approvals: the demo keeps a week of approvals at another place
        QCOMPARE(
            TestDb::adminExec("SELECT concat_ws('|', VALID_THRU IS NULL, TRACK_TWO, FN_ZA010MS_CARD(CARD_NO))"
                              " FROM IA030MS WHERE UPJANG_CODE = '1001'",
                              m_session->service()),
            "t|401234******1111|" + kCard);
        Connection &db = frmZZD000->dbsDB;
        // Each of these reads, as the workstation's role, must raise a database error: the column,
        // the deciphering function on either table, and even SELECT *.
        for (const char *sql : {"SELECT CARD_NO FROM IA030MS", "SELECT FN_ZA010MS_04(CARD_NO) FROM IA030DT",
                                "SELECT * FROM IA030MS", "SELECT FN_ZA010MS_04(CARD_NO) FROM IA030MS"})
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.exec(QString::fromLatin1(sql)));
        QCOMPARE(TestDb::rows("SELECT COUNT(*), MAX(AGREE_NO) FROM IA030MS WHERE UPJANG_CODE = '1001'"),
                 QStringList{"1|" + r.approvalNo});

        // Calls the read-back with a place, a date, a pay sequence, an employee number and an
        // address. Its answer is the card number and an error message joined by '|', and exactly
        // one of the two is expected non-empty.
        const auto readBackAt = [&](const QString &place, const QString &saleDate, const QString &paySeq,
                                    const QString &empNo) {
            DataSet ds;
            db.exec("SELECT ACARD_NO, AERROR_MSG FROM PR_DZP010_01($1, $2, $3, $4, '10.0.0.9')",
                    {place, saleDate, paySeq, empNo}, &ds);
            ds.first();
            return ds.field(0).asString() + u'|' + ds.field(1).asString();
        };
        const auto readBack = [&](const QString &saleDate, const QString &paySeq) {
            return readBackAt(QStringLiteral("1001"), saleDate, paySeq, QStringLiteral("90001"));
        };
        // The cash-receipt counterpart, for bill 60101 at pay sequence 1, giving the
        // identification number or an error.
        const auto receiptBackAt = [&](const QString &place) {
            DataSet ds;
            db.exec(
                "SELECT AIDENTIFICATION, AERROR_MSG FROM PR_DZM000_22($1, $2, '01', '60101', '1', NULL, 'x')",
                {taskDate, place}, &ds);
            ds.first();
            return ds.field(0).asString() + u'|' + ds.field(1).asString();
        };
        const auto confirm = [&](const QString &password) {
            // Confirms an operator by password for this session. The read-backs then check place
            // and reader against that operator, not against the numbers passed in.
            db.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        };
        // the place and the reader are the session's confirmed operator's, whatever the
        // workstation names: nobody confirmed reads nothing; 이수진 (front desk, registered
        // at 아펜호텔) nothing of 가족호텔, nor under another's number
        db.exec(QStringLiteral("SELECT FN_ZZ_OPERATOR_RELEASE()"));
        QCOMPARE(readBack(taskDate, lineSeq), QString("|비밀번호를 다시 확인하여 주십시요."));
        QCOMPARE(receiptBackAt("1001"), QString("|비밀번호를 다시 확인하여 주십시요."));
        confirm(QStringLiteral("front02"));
        QCOMPARE(readBackAt("1002", taskDate, lineSeq, "90002"), QString("|영업장을 확인하여 주십시요."));
        QCOMPARE(receiptBackAt("1002"), QString("|영업장을 확인하여 주십시요."));
        // With this operator, naming 1001 and employee 90001 is refused outright with an error
        // rather than an answer.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, readBack(taskDate, lineSeq));
        // the administrator acts for every place
        confirm(QStringLiteral("admin01"));
        QCOMPARE(receiptBackAt("1002"), QString("|취소할 현금영수증 승인내역이 없습니다."));
        // As administrator, the line of today's business day comes back as the full number with no
        // error.
        QCOMPARE(readBack(taskDate, lineSeq), kCard + u'|');
        QCOMPARE(readBack(taskDate, "6"), QString("|취소할 신용카드 승인내역이 없습니다."));
        QCOMPARE(readBack("20000101", lineSeq),
                 QString("|당일 영업일자의 신용카드 승인만 취소할 수 있습니다."));
        // A cancellation row pointing at the approval through ORG_AGREE_NO makes the line count as
        // already cancelled.
        TestDb::write(
            "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_YN, SALE_AMT, AGREE_NO,"
            " ORG_AGREE_NO) VALUES ($1, '1001', '01', 6, 'N', -30000, '77777777', $2)",
            {taskDate, r.approvalNo});
        QCOMPARE(readBack(taskDate, lineSeq), QString("|이미 승인취소된 신용카드 승인내역입니다."));
        // Only the one successful read is logged: the pay sequence, the approval, the employee
        // 90001, and the address recorded as local rather than the one the call named.
        QCOMPARE(TestDb::rows("SELECT PAY_SEQ, AGREE_NO, I_EMP_NO, I_IP FROM IA030LG"),
                 QStringList{lineSeq + "|" + r.approvalNo + "|90001|local"});
    }

    // A sale's record goes beside the card record of its approval and carries that
    // record's amount: a workstation naming another amount, or an approval with no card
    // record, is refused and nothing is stored; called as the workstation's role over the
    // network.
    void cardSaleIsItsApproval_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("paySeq");
        QTest::addColumn<QString>("saleFlag");
        QTest::addColumn<QString>("approvalNo");
        QTest::addColumn<QString>("refusal");
        const QString none = QStringLiteral("신용카드 승인내역이 없습니다.");
        const QString other = QStringLiteral("신용카드 매출금액이 승인금액과 다릅니다.");
        // The card record made in the test has pay sequence 7, 55,000 and approval 30012345. Only
        // a row matching all of them, as a sale (Y), is accepted.
        QTest::newRow("the approval's amount") << "55000"
                                               << "7"
                                               << "Y"
                                               << "30012345" << QString();
        QTest::newRow("less") << "50000"
                              << "7"
                              << "Y"
                              << "30012345" << other;
        QTest::newRow("more") << "65000"
                              << "7"
                              << "Y"
                              << "30012345" << other;
        // A negative amount is a different amount, so it is refused.
        QTest::newRow("a cancellation's amount") << "-55000"
                                                 << "7"
                                                 << "Y"
                                                 << "30012345" << other;
        QTest::newRow("another payment sequence") << "55000"
                                                  << "8"
                                                  << "Y"
                                                  << "30012345" << none;
        QTest::newRow("another approval") << "55000"
                                          << "7"
                                          << "Y"
                                          << "30012346" << none;
        // A sale flag of N finds no approval record, since cardRecord writes Y.
        QTest::newRow("a cancellation of the sale") << "55000"
                                                    << "7"
                                                    << "N"
                                                    << "30012345" << none;
    }
    void cardSaleIsItsApproval()
    {
        QFETCH(QString, amount);
        QFETCH(QString, paySeq);
        QFETCH(QString, saleFlag);
        QFETCH(QString, approvalNo);
        QFETCH(QString, refusal);
        cardRecord(QStringLiteral("7"), QStringLiteral("55000"), QStringLiteral("30012345"));
        // The call runs as the workstation role cash03 over TCP, not on the test's own session.
        auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()), QStringLiteral("cash03"));
        QString answer;
        try {
            c->exec(QStringLiteral(
                        "SELECT PR_DZM000_21(ASALE_DATE => $1, AUPJANG_CODE => '1001', APOS_NO => '01',"
                        " ABILL_NO => '60101', ASALE_YN => $2, APAY_SEQ => $3, ASALE_AMT => $4,"
                        " ACARD_NO => $5, AAGREE_NO => $6, AU_EMP_NO => NULL, AU_IP => 'x')"),
                    {kBusinessDate, saleFlag, paySeq, amount, kCard, approvalNo});
        } catch (const EDatabaseError &e) {
            // Keeps only the server's message: the "ERROR:" prefix is cut and only the first line
            // is kept, so details and context lines do not enter the comparison.
            answer = e.message();
            if (answer.startsWith(QLatin1String("ERROR:")))
                answer = answer.mid(6).trimmed();
            answer = answer.section(u'\n', 0, 0);
        }
        QCOMPARE(answer, refusal);
        // Accepted calls leave exactly the one row; refused calls leave the table empty.
        QCOMPARE(
            TestDb::adminRows("SELECT concat_ws('|', SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO) FROM IA030DT"),
            refusal.isEmpty() ? QStringList{"Y|7|55000|30012345"} : QStringList());
    }

    void missingProgramRefusesEveryRequest()
    {
        ini().writeString("Terminal", "Program", folder() + "nothing-here");
        // Read first, to show that a missing program leaves the Approval section untouched.
        const QString before = ini().readString("Approval", "LastTime");
        const CardResult r = approve(kCard, 1000);
        QVERIFY(!r.ok);
        // eFIL comes before any connection: the journal stays empty.
        QCOMPARE(r.respCode + u'|' + r.message, QString("eFIL|KSCAT.exe 파일이 없습니다."));
        QCOMPARE(ini().readString("Approval", "LastTime"), before);
        QCOMPARE(journal().size(), 0);
    }

    void logFailureNeverUndoesAnApproval()
    {
        // "Log" taken by a file: the application log cannot be written.
        QFile blocker(folder() + "Log");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const CardResult r = approve(kCard, 1000);
        QVERIFY2(r.ok, qPrintable(r.respCode + r.message));
        QVERIFY(QFile::remove(folder() + "Log"));
        // A missing folder is made.
        QVERIFY(approve(kCard, 1000).ok);
        const QString log = folder() + "Log/" + QDate::currentDate().toString("yyyyMMdd") + ".log";
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains("카드 1]\n승인 요청 전\n\n"));
        QVERIFY(text.contains("카드 2]\n승인 성공\n\n"));
        // The log is readable by its owner alone, not by group or others.
        QCOMPARE(QFileInfo(log).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void cashReceipts()
    {
        const auto receipt = [](const QString &paySeq, const QString &id, const Decimal &amount, qint64 vat) {
            TCashReceiptRequest q;
            q.billKey = QStringLiteral("60101");
            q.paySeqKey = paySeq;
            q.idNo = id;
            q.saleDate = kBusinessDate;
            q.amount = amount;
            q.vat = Decimal::fromInt(vat);
            return q;
        };
        // 56,000 with VAT 5,091, within the stay's 60,000 of cash. The answer masks the
        // identification number to its last four digits.
        const TCashReceiptAnswer a =
            ApproveCashReceipt(receipt("3", "01012345678", Decimal::fromInt(56000), 5091));
        QVERIFY(a.ok);
        QCOMPARE(a.cardNo, QString("*******5678"));
        QCOMPARE(ini().readString("Approval", "Type") + ini().readString("Approval", "Approval"),
                 QString("21"));
        QCOMPARE(journal().last(), QString("0200 HK *******5678 56000   approved"));
        QString paySeq;
        // SaveCardApproval returns the pay sequence it drew through its last argument. The first
        // for the bill is 1.
        QVERIFY(SaveCardApproval(kBusinessDate, "1001", "01", "60101", {}, "01012345678", "9900000207",
                                 "56000", a.approvalNo, a.approvalDate, paySeq));
        QCOMPARE(paySeq, QString("1"));
        // The stored receipt deciphers back to the full identification number and is marked
        // individual.
        QCOMPARE(
            TestDb::adminRows("SELECT PAY_SEQ, AGREE_AMT, AGREE_NO, FN_ZA010MS_CARD(CARD_NO), INDIVIDUAL_YN"
                              " FROM IA035MS WHERE BILL_NO = '60101'"),
            QStringList{"1|56000|" + a.approvalNo + "|01012345678|Y"});

        // A refusal: one dialog with the terminal's text, and the answer says it too.
        ModalScript script;
        // The refusal's dialog is the error form, and the script presses its OK button.
        script.answer("bbtOk", kError);
        TCashReceiptAnswer refused =
            ApproveCashReceipt(receipt("4", "01012340002", Decimal::fromInt(1000), 91));
        QVERIFY(!refused.ok);
        QCOMPARE(script.shown(), QStringList{"현금영수증 승인 실패 하였습니다.\r거래거절\r한도초과"});
        QCOMPARE(refused.respCode + u'|' + refused.message, QString("7003|거래거절\r한도초과"));
        QCOMPARE(refused.approvalNo, QString());
        // A fraction of a won is no amount.
        refused = ApproveCashReceipt(receipt("4", "", Decimal::fromString(u"1000.5"), 91));
        QVERIFY(!refused.ok);
        QCOMPARE(refused.respCode, QString("9999"));
    }

    void failedSaleLeavesTheCallersWrites()
    {
        Transaction tx(frmZZD000->dbsDB, this);
        QString paySeq;
        // The caller's transaction: the approval is written, the sale then fails on a non-number
        // amount, and the commit keeps the approval alone.
        QVERIFY(SaveCardApproval(kBusinessDate, "1001", "01", "60101", {}, "", "9900000207", "1000",
                                 "11112222", kBusinessDate, paySeq));
        QVERIFY(
            !SaveCardSale(kBusinessDate, "1001", "01", "60101", "Y", "1", "not a number", kCard, "1", {}));
        tx.commit();
        QCOMPARE(TestDb::rows("SELECT AGREE_NO FROM IA035MS WHERE BILL_NO = '60101'"),
                 QStringList{"11112222"});
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA030DT"), QStringList{"0"});
    }

    void noCardNumberInTheClear()
    {
        // Every path that writes: approvals, refusals, a cancellation, the records.
        const QStringList cards{kCard, kRefused, kShort, kBigSign};
        CardResult sold;
        for (const QString &c : cards) {
            const CardResult r = approve(c + "=2812", 60000);
            if (c == kCard)
                sold = r;
            if (r.ok) {
                // The last four digits serve as each sale's pay sequence, keeping the two records
                // apart.
                cardRecord(c.right(4), r.approvedAmount.toString(), r.approvalNo);
                Transaction tx(frmZZD000->dbsDB, this);
                QVERIFY(SaveCardSale(kBusinessDate, "1001", "01", "60101", "Y", c.right(4),
                                     r.approvedAmount.toString(), c, r.approvalNo, r.signFile));
                tx.commit();
            }
        }
        // Cancels the kCard approval by its number and its own date, adding the cancellation path
        // to the files checked.
        QVERIFY(approve(kCard + "=2812", 60000, false, "60", sold.approvalNo, sold.approvalDate).ok);
        QString paySeq;
        // The card number goes in as the receipt's identification number, so the cash-receipt
        // record is searched too.
        QVERIFY(SaveCardApproval(kBusinessDate, "1001", "01", "60101", {}, kCard, "9900000207", "1000",
                                 "11112222", kBusinessDate, paySeq));
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA030DT"), QStringList{"2"});

        const QStringList files = writtenFiles();
        // These three files must exist, so the scan below is not empty by accident.
        QVERIFY(files.contains(folder() + "CardDrv.ini"));
        QVERIFY(files.contains(folder() + "CardLog/" + kBusinessDate + ".log"));
        QVERIFY(files.contains(folder() + "Log/" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
        for (const QString &f : files) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const QString &c : cards) {
                // No file holds any full card number or the expiry, and the logs and the ini are
                // closed to group and others.
                QVERIFY2(!bytes.contains(c.toLatin1()), qPrintable(f));
                QVERIFY2(!bytes.contains("=2812"), qPrintable(f + " holds the expiry"));
            }
            if (f.contains("/CardLog/") || f.contains("/Log/") || f.endsWith("CardDrv.ini"))
                QCOMPARE(QFileInfo(f).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                         QFile::Permissions());
        }
        // Every text column of every table.
        const QString hits = TestDb::adminExec(
            "DO $$ DECLARE t record; n int; total int := 0; BEGIN"
            " FOR t IN SELECT table_name FROM information_schema.tables WHERE table_schema = 'public'"
            "   AND table_type = 'BASE TABLE' LOOP"
            "   EXECUTE format('SELECT count(*) FROM %I x WHERE x::text LIKE ''%%4012345678%%''', t.table_name)"
            "     INTO n; total := total + n; END LOOP;"
            " CREATE TEMP TABLE card_hits AS SELECT total AS n; END $$;"
            " SELECT n FROM card_hits",
            m_session->service());
        QCOMPARE(hits, QString("0"));
    }
};

// QTEST_MAIN supplies main(), which runs every private slot of the class in order with its data
// rows.
QTEST_MAIN(TestCardModule)
#include "tst_cardmodule.moc"
