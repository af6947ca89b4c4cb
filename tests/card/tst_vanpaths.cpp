// The two other approval paths: the NICE library with the relay behind it (kind 1) and
// the relay with the KSNET internet library behind it (kind 2), over in-process fake
// libraries and the relay simulator: telegrams, the route switch, the reversals of a
// lost answer, the hand-off file with the card number masked, and the approval's checks
// on a path whose answer states the amount it granted.
#include "card/DWCard.h"
#include "card/DZM000.h"
#include "card/VanLibrary.h"
#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTest>

namespace {

// Records every request in the shared list. Results are scripted like the pad arrivals: the front
// value is taken while more than one is left, and an empty list answers 1. The answer is copied
// out only on result 1.
struct FakeNice : INiceLibrary
{
    QList<int> results; // in turn; the last repeats
    QList<QByteArray> *sent;
    QByteArray answer;
    explicit FakeNice(QList<QByteArray> *s) : sent(s) {}
    int Pos_Send(const QString &, int, const QByteArray &request, const QByteArray &,
                 QByteArray &out) override
    {
        *sent << request;
        const int r = results.size() > 1 ? results.takeFirst() : results.value(0, 1);
        if (r == 1)
            out = answer;
        return r;
    }
};

// Also records the mode of each call. Unlike FakeNice, it hands out its answer for any result of 1
// or more.
struct FakeKsnet : IKsnetLibrary
{
    QList<int> results;
    QList<QByteArray> *sent;
    QList<int> *modes;
    QByteArray answer;
    FakeKsnet(QList<QByteArray> *s, QList<int> *m) : sent(s), modes(m) {}
    int RequestApproval(const QString &, int, int mode, const QByteArray &request, QByteArray &out) override
    {
        *sent << request;
        *modes << mode;
        const int r = results.size() > 1 ? results.takeFirst() : results.value(0, 1);
        if (r >= 1)
            out = answer;
        return r;
    }
};

// Builds a 450-byte answer of spaces with fields at 1-based positions. put pads or cuts each value
// to its length: put(239, "87654321", 12) fills bytes 238 to 249 with 8 digits and 4 spaces.
QByteArray niceAnswer()
{
    QByteArray a(450, ' ');
    auto put = [&a](int from, const QByteArray &v, int len) {
        a.replace(from - 1, len, (v + QByteArray(len, ' ')).left(len));
    };
    put(1, "0450", 4);
    put(5, "TAX", 3);
    put(56, "0000", 4);
    // The granted amount. otherAmountGrantedIsCancelled rewrites this same field at 0-based index
    // 119.
    put(120, "000001000", 9);
    put(239, "87654321", 12);
    // The answer message is stored in CP949 bytes, and the card expects to decode it back to the
    // Korean text.
    put(264, ToCp949(QStringLiteral("정상승인")), 40);
    return a;
}

// A 150-byte KSNET answer built the same way, with one byte set directly at 0-based index 33.
QByteArray ksnetAnswer()
{
    QByteArray a(150, ' ');
    auto put = [&a](int from, const QByteArray &v, int len) {
        a.replace(from - 1, len, (v + QByteArray(len, ' ')).left(len));
    };
    put(1, "0146", 4);
    a[33] = 'O';
    put(48, ToCp949(QStringLiteral("정상승인")), 32);
    put(80, "12345678", 12);
    return a;
}

} // namespace

class TestVanPaths : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The relay simulator process. Its listening port is read from the first line it prints.
    QProcess m_relay;
    int m_relayPort = 0;
    QList<QByteArray> m_sent;
    QList<int> m_modes;
    // Set by each loader call to the library it made. The card owns the library, so these pointers
    // do not own it.
    FakeNice *m_nice = nullptr;
    FakeKsnet *m_ksnet = nullptr;

    QString folder() const { return m_dir.path() + u'/'; }
    // A relayPort below 0 means the simulator's own port. card(2, tid, 1) points the card at port
    // 1 instead, where nothing is expected to listen.
    std::unique_ptr<TPOSCard> card(int kind, const QString &tid = QStringLiteral("1234567"),
                                   int relayPort = -1)
    {
        TCardStation station;
        station.upjang = QStringLiteral("1001");
        station.posNo = QStringLiteral("01");
        station.tid = tid;
        station.relayHost = QStringLiteral("127.0.0.1");
        station.relayPort = relayPort < 0 ? m_relayPort : relayPort;
        station.folder = folder();
        station.vanKind = kind;
        return std::make_unique<TPOSCard>(station, "20261201", "60101", "A1");
    }
    // A card approval of 1000 won (VAT 91) or the cash receipt of an individual.
    static TCardRequest cardAsk(const QString &cardNo)
    {
        TCardRequest q;
        q.cardData = cardNo;
        q.amount = Decimal::fromInt(1000);
        return q;
    }
    static TCashReceiptRequest cashAsk(const QString &idNo)
    {
        TCashReceiptRequest q;
        q.idNo = idNo;
        q.amount = Decimal::fromInt(1000);
        q.vat = Decimal::fromInt(91);
        return q;
    }

private slots:
    void initTestCase()
    {
        // Port 0 lets the simulator choose a free port. It prints "listening N", and mid(10) skips
        // the 10 characters of "listening ".
        m_relay.start(qEnvironmentVariable("ROOM_BIN") + "/relay-sim", {"--port", "0", "--lifetime", "120"});
        QVERIFY(m_relay.waitForReadyRead(-1));
        const QByteArray line = m_relay.readLine().trimmed();
        QVERIFY(line.startsWith("listening "));
        m_relayPort = line.mid(10).toInt();
        // Empty files, so the card's check that the library file exists passes. The loaders
        // installed in init supply the fake libraries.
        for (const char *f : {"NicePosV205.dll", "KSNet_ADSL.dll"}) {
            QFile lib(folder() + f);
            QVERIFY(lib.open(QIODevice::WriteOnly));
        }
        // The business number that the card reads from CardDrv.ini in its folder.
        IniFile(folder() + "CardDrv.ini").writeString("Van", "BizNo", "1208765432");
    }
    void init()
    {
        m_sent.clear();
        m_modes.clear();
        // Installed again before each test, because some tests replace these loaders. The route
        // switch is global state, so it is reset to the relay here.
        SetNiceLibraryLoader([this](const QString &) {
            auto lib = std::make_unique<FakeNice>(&m_sent);
            lib->answer = niceAnswer();
            m_nice = lib.get();
            return lib;
        });
        SetKsnetLibraryLoader([this](const QString &) {
            auto lib = std::make_unique<FakeKsnet>(&m_sent, &m_modes);
            lib->answer = ksnetAnswer();
            m_ksnet = lib.get();
            return lib;
        });
        SetVanPing([](const QString &) { return 1; });
        SetUseInternetDll(false);
    }
    void cleanupTestCase()
    {
        m_relay.kill();
        m_relay.waitForFinished(-1);
    }

    // Builds a NICE request directly from the card's fields and checks its length and its
    // fixed-position fields against expected bytes.
    void niceTelegram()
    {
        auto c = card(1);
        c->TranKind = 0;
        c->IsApproval = true;
        c->CardData = "9410123456789012=2812";
        c->Keyed = true;
        c->Amount = 1000;
        c->VatAmount = 91;
        c->Installment = 3;
        c->BizNo = "1208765432";
        const QByteArray t = c->BuildNiceRequest();
        QCOMPARE(t.size(), 241);
        QCOMPARE(t.left(7), QByteArray("0257TAX"));
        QCOMPARE(t.mid(7, 10), QByteArray("1234567001"));
        QCOMPARE(t.mid(27, 8), QByteArray("020010H1"));
        QCOMPARE(t.mid(45, 13), QByteArray("1234567001@37"));
        QCOMPARE(t.mid(58, 37), QByteArray("9410123456789012=2812                "));
        QCOMPARE(t.mid(95, 29), QByteArray("03000000000000000091000001000"));
        QCOMPARE(t.mid(150, 10), QByteArray("1208765432"));
        QCOMPARE(t.right(1), QByteArray("N"));
        // A terminal id of nine characters builds nothing and is refused, never sent.
        auto bad = card(1, "123456789");
        QVERIFY(!bad->RequestCard(cardAsk("9410123456789012")));
        QCOMPARE(bad->RespCode, QString("eTID"));
        QCOMPARE(m_sent.size(), 0);
    }

    void nicePingFailureGoesThroughTheRelay()
    {
        // A ping result of -1 sends the request through the relay simulator, so the fake library
        // receives nothing and no hand-off file is written.
        SetVanPing([](const QString &) { return -1; });
        auto c = card(1);
        QVERIFY2(c->RequestCard(cardAsk("9410123456781111")), qPrintable(c->RespCode + c->Message));
        QCOMPARE(m_sent.size(), 0);
        QCOMPARE(c->Message, QString("[전용선] 정상승인"));
        QCOMPARE(c->ApprovalNo, QString("87654321"));
        QCOMPARE(c->ResultAmount, qint64(1000));
        QVERIFY(!QFile::exists(folder() + "CardDemon.dat"));
        // Through the library, the approval is handed to the card daemon, card number masked.
        SetVanPing([](const QString &) { return 1; });
        auto direct = card(1);
        QVERIFY(direct->RequestCard(cardAsk("9410123456781111")));
        QCOMPARE(m_sent.size(), 1);
        QFile dat(folder() + "CardDemon.dat");
        QVERIFY(dat.open(QIODevice::ReadOnly));
        const QByteArray text = dat.readAll();
        // The hand-off file keeps the first six and last four digits and masks the rest.
        QVERIFY(text.contains("941012******1111"));
        QVERIFY(!text.contains("9410123456781111"));
    }

    void niceLostAnswerIsReversed()
    {
        SetNiceLibraryLoader([this](const QString &) {
            auto lib = std::make_unique<FakeNice>(&m_sent);
            lib->answer = niceAnswer();
            // The first send returns -3 and the next returns 1. The approval is sent, its answer
            // is lost, and the second telegram is the reversal.
            lib->results = {-3, 1};
            return lib;
        });
        auto c = card(1);
        QVERIFY(!c->RequestCard(cardAsk("9410123456781111")));
        QCOMPARE(c->RespCode, QString("eCAN"));
        QCOMPARE(c->Message,
                 QString("VAN사와 통신이 불안정하여 승인 후 취소 처리 하였습니다.\r다시 승인 하십시오."));
        QCOMPARE(m_sent.size(), 2);
        QCOMPARE(m_sent.at(0).mid(27, 6), QByteArray("020010"));
        // Only bytes 27 to 32 are compared: the reversal differs from the approval in this field.
        QCOMPARE(m_sent.at(1).mid(27, 6), QByteArray("042010"));
    }

    void ksnetSwitchesRoute()
    {
        // The relay unreachable: refused, and the next request takes the library.
        auto first = card(2, "DPT0A12345", 1);
        // Port 1 refuses the connection. The request fails with "eSVR", and the global route
        // switches to the library.
        QVERIFY(!first->RequestCard(cardAsk("9410123456781111")));
        QCOMPARE(first->RespCode, QString("eSVR"));
        QVERIFY(UseInternetDll());
        auto second = card(2, "DPT0A12345");
        QVERIFY2(second->RequestCard(cardAsk("9410123456781111")),
                 qPrintable(second->RespCode + second->Message));
        // The second card goes straight to the library and sends a single request, with mode 1.
        QCOMPARE(m_modes, QList<int>{1});
        QCOMPARE(m_sent.at(0).mid(4, 3), QByteArray("\x02JA"));
        QCOMPARE(second->ApprovalNo, QString("12345678"));
    }

    // The relay simulator's answer is chosen by the card number. Each row gives the expected
    // success, ResultCode, and whether the route switched to the library afterwards.
    void ksnetRelayAnswers_data()
    {
        QTest::addColumn<QString>("cardNo");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("switched");
        QTest::newRow("approved") << "9410123456781111" << true << "0000" << false;
        QTest::newRow("refused with a code") << "9410123456780002" << false << "7003" << false;
        QTest::newRow("malformed") << "9410123456780003" << false << "eFMT" << true;
        QTest::newRow("dropped") << "9410123456780006" << false << "eSVR" << true;
    }
    void ksnetRelayAnswers()
    {
        QFETCH(QString, cardNo);
        auto c = card(2, "DPT0A12345");
        QTEST(c->RequestCard(cardAsk(cardNo)), "ok");
        QTEST(c->RespCode, "code");
        QTEST(UseInternetDll(), "switched");
        // A dropped connection gives a message that starts with the text for the leased line.
        // Every other answer starts with the "[전용선] " tag.
        QVERIFY(c->Message.startsWith(c->RespCode == "eSVR" ? "VAN 전용선" : "[전용선] "));
    }

    void ksnetLibraryFailures()
    {
        SetUseInternetDll(true);
        SetKsnetLibraryLoader([this](const QString &) {
            auto lib = std::make_unique<FakeKsnet>(&m_sent, &m_modes);
            // A single value, so -5 repeats for the original request and for every reversal.
            lib->results = {5 - 10}; // -5
            return lib;
        });
        // A cash receipt fails at once, without reversal.
        auto cash = card(2, "DPT0A12345");
        QVERIFY(!cash->RequestCashReceipt(cashAsk("01012345678")));
        // A cash receipt that fails reports "e-00" and sends only its one request.
        QCOMPARE(cash->RespCode, QString("e-00"));
        QCOMPARE(m_sent.size(), 1);
        // A card approval sends three reversals ("E") after the original.
        m_sent.clear();
        auto c = card(2, "DPT0A12345");
        QVERIFY(!c->RequestCard(cardAsk("9410123456781111")));
        // The card's code is the result -5 right-aligned in three characters after 'e'. One
        // original and three reversals make four sends, told apart by byte 6.
        QCOMPARE(c->RespCode, QString("e -5"));
        QCOMPARE(m_sent.size(), 4);
        QCOMPARE(m_sent.at(0).at(6), 'A');
        QCOMPARE(m_sent.at(3).at(6), 'E');
        // The library file missing: back to the relay for the next request.
        QFile::rename(folder() + "KSNet_ADSL.dll", folder() + "moved.dll");
        auto missing = card(2, "DPT0A12345");
        QVERIFY(!missing->RequestCard(cardAsk("9410123456781111")));
        QCOMPARE(missing->RespCode + u'|' + missing->Message,
                 QString("eDL1|KSNet_ADSL.dll 파일이 없습니다."));
        QVERIFY(!UseInternetDll());
        QFile::rename(folder() + "moved.dll", folder() + "KSNet_ADSL.dll");
    }

    // The library there but not usable: each way of failing has its code and text, and
    // the next request goes back to the relay.
    void ksnetLibraryLoadFailures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not loadable")
            << 0
            << "eDL2|신용카드 모듈(KSNet_ADSL.dll)을 열 수 없습니다.\r파일이 깨졌거나 바이러스 감염 등일 수 있습니다.";
        QTest::newRow("entry point missing")
            << 1
            << "eDL3|신용카드 모듈 함수를 불러올 수 없습니다.\r오래된 파일(KSNet_ADSL.dll)이거나 파일이 깨졌을 수 있습니다.";
        QTest::newRow("exception while loading")
            << 2 << "eDL4|신용카드 모듈(KSNet_ADSL.dll)을 여는 동안 에러가 발생했습니다.";
    }
    // The loader fails in one of three ways: returning nullptr, throwing EVanExportMissing, or
    // throwing another exception. Each must map to its own code, nothing is sent, and the route
    // goes back to the relay.
    void ksnetLibraryLoadFailures()
    {
        QFETCH(int, failure);
        SetUseInternetDll(true);
        SetKsnetLibraryLoader([failure](const QString &) -> std::unique_ptr<IKsnetLibrary> {
            if (failure == 1)
                throw EVanExportMissing("RequestApproval");
            if (failure == 2)
                throw std::runtime_error("access violation");
            return nullptr;
        });
        auto c = card(2, "DPT0A12345");
        QVERIFY(!c->RequestCard(cardAsk("9410123456781111")));
        QTEST(c->RespCode + u'|' + c->Message, "expected");
        QVERIFY(!UseInternetDll());
        QVERIFY(m_sent.isEmpty());
    }

    // The NICE answer states the amount the network granted. The payment is the amount
    // asked or nothing: another amount, less or more, is cancelled at once through the
    // same library, naming the approval by its own number and date with the amount
    // granted, and refused with both amounts; the amount asked stands with nothing sent
    // after it.
    void otherAmountGrantedIsCancelled_data()
    {
        QTest::addColumn<QByteArray>("granted");
        QTest::addColumn<QString>("answer");
        QTest::newRow("less")
            << QByteArray("000000900")
            << "eAMT|승인금액(900원)이 요청금액(1,000원)과 다릅니다.\r승인은 취소되었습니다. 다시 승인하여 주십시요.";
        QTest::newRow("more")
            << QByteArray("000001200")
            << "eAMT|승인금액(1,200원)이 요청금액(1,000원)과 다릅니다.\r승인은 취소되었습니다. 다시 승인하여 주십시요.";
        QTest::newRow("equal") << QByteArray("000001000") << "0000|정상승인";
    }
    void otherAmountGrantedIsCancelled()
    {
        QFETCH(QByteArray, granted);
        QFETCH(QString, answer);
        // Writes the granted amount at the 1-based position 120, and the approval time at the
        // 1-based position 227.
        SetNiceLibraryLoader([this, granted](const QString &) {
            auto lib = std::make_unique<FakeNice>(&m_sent);
            lib->answer = niceAnswer();
            lib->answer.replace(119, 9, granted);
            lib->answer.replace(226, 12, "261213101112"); // approved on 13 December at 10:11:12
            return lib;
        });
        // ApproveCardAt takes the request and the station apart, so the date and keys that card()
        // would pass go into the request here.
        TCardStation station;
        station.upjang = QStringLiteral("1001");
        station.posNo = QStringLiteral("01");
        station.tid = QStringLiteral("1234567");
        station.relayHost = QStringLiteral("127.0.0.1");
        station.relayPort = m_relayPort;
        station.folder = folder();
        station.vanKind = 1;
        TCardRequest ask = cardAsk(QStringLiteral("9410123456781111"));
        ask.date = QStringLiteral("20261201");
        ask.billKey = QStringLiteral("60101");
        ask.paySeqKey = QStringLiteral("A1");
        const TCardAnswer r = ApproveCardAt(ask, station);
        QCOMPARE(r.respCode + u'|' + r.message, answer);
        const bool stands = granted == "000001000";
        QCOMPARE(r.ok, stands);
        QCOMPARE(m_sent.size(), stands ? 1 : 2);
        QCOMPARE(m_sent.at(0).mid(27, 6), QByteArray("020010"));
        // The original request always carries the 1000 asked, at offset 115.
        QCOMPARE(m_sent.at(0).mid(115, 9), QByteArray("000001000"));
        if (stands)
            return;
        const QByteArray cancel = m_sent.at(1);
        QCOMPARE(cancel.mid(27, 6), QByteArray("042030"));
        QCOMPARE(cancel.mid(115, 9), granted);
        // The cancel names the approval by its number plus the first six characters of the
        // approval time: "87654321" and "261213" make the 14 bytes checked.
        QCOMPARE(cancel.mid(124, 14), QByteArray("87654321261213"));
    }

    // Runs last in declaration order, after the earlier tests have written their logs. Each log
    // file stores the card number as upper-case hex, and every file must hold only the masked
    // form.
    void cardLogIsMasked()
    {
        QDir log(folder() + "CardLog");
        for (const QString &f : log.entryList(QDir::Files)) {
            QFile file(log.filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY2(!text.contains(QByteArray("9410123456781111").toHex().toUpper()), qPrintable(f));
            QVERIFY(text.contains(QByteArray("941012******1111").toHex().toUpper()));
        }
        // At least one log file must exist, so the loop above cannot pass on an empty folder.
        QVERIFY(!log.entryList(QDir::Files).isEmpty());
    }
};

// Starts the relay through initTestCase, runs the slots in order, and stops the relay in
// cleanupTestCase.
QTEST_MAIN(TestVanPaths)
#include "tst_vanpaths.moc"
