// A guest's address on the check-in and the registration edit. Each line is stored
// enciphered in a column of 500 characters, which holds about a hundred Korean letters once
// enciphered, while the postal lookup joins a first line of up to 253 and the second line
// takes 200 typed on the check-in, 100 on the registration edit. A line
// its column holds is stored and reads back whole; a longer one is refused in the system's
// words before the save, with nothing written, and the server refuses it as well when a
// workstation sends it past the screen.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/DAI020.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"
#include "platform/WControls.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kNoKeyCards = QStringLiteral("객실키 발급 화면이 설치되어 있지 않습니다.");
const QString kRsv = QStringLiteral("9900034001");
const QString kZip = QStringLiteral("799001");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kWalkInRsv = QStringLiteral("9961000001");

using TestDb::rows;

// n Korean letters (three bytes each once written out).
QString letters(int n)
{
    return QString(n, QChar(0xAC00));
}

// The stay's address as stored, deciphered, and who wrote the stay last.
QStringList stored(int manageNo, const QString &rsvNo = kRsv)
{
    return TestDb::adminRows(
        QStringLiteral("SELECT concat_ws('|', ZIP_CODE, LENGTH(FN_ZA010MS_OPEN(ADDRESS1, FALSE)),"
                       " LENGTH(FN_ZA010MS_OPEN(ADDRESS2, FALSE)), COALESCE(U_EMP_NO, '-'),"
                       " md5(concat(ADDRESS1, '|', ADDRESS2)))"
                       " FROM DA010MS WHERE RSV_NO = '%1' AND MANAGE_NO = %2")
            .arg(rsvNo)
            .arg(manageNo));
}

// The postal code's one address, of the parts given.
void postalAddress(const QStringList &parts)
{
    TestDb::write("INSERT INTO ZX030MS (ZIP_CODE, SEQ_NO, ADDRESS1, ADDRESS2, ADDRESS3, POST_BOX)"
                  " VALUES ($1, '001', $2, $3, NULLIF($4, ''), NULLIF($5, ''))",
                  {kZip, parts[0], parts[1], parts[2], parts[3]});
}

} // namespace

class TestRegAddress : public ScreenCase
{
    Q_OBJECT

public:
    TestRegAddress()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")},
                      .services = true,
                      .noPrinters = true,
                      .placeInfo = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
    }
    void setUp() override
    {
        // the second room's guest without an address yet, so the postal code fills it
        TestDb::write("UPDATE DA010MS SET ZIP_CODE = NULL, ADDRESS1 = NULL, ADDRESS2 = NULL"
                      " WHERE RSV_NO = $1 AND MANAGE_NO = 2",
                      {kRsv});
        m_screen = std::make_unique<TfrmDAI020>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // The postal code typed, the lookup's joined line shown, the second line typed to the
    // field's limit, saved with the password. The postal parts give the first line: 50 and
    // 50 letters are 301 bytes, which the column holds; a third part of one character
    // makes 303, which it does not; all four parts full are the longest line the lookup
    // builds (253 letters).
    void firstLineFromPostalLookup_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("two parts, held") << QStringList{letters(50), letters(50), {}, {}} << 101 << QString();
        QTest::newRow("a character more") << QStringList{letters(50), letters(50), QStringLiteral("1"), {}}
                                          << 103 << QStringLiteral("주소1이(가) 잘못 입력되었습니다.");
        QTest::newRow("the longest the lookup joins")
            << QStringList{letters(50), letters(50), letters(100), letters(50)} << 253
            << QStringLiteral("주소1이(가) 잘못 입력되었습니다.");
    }
    void firstLineFromPostalLookup()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, shown);
        QFETCH(QString, refusal);
        postalAddress(parts);
        const QStringList before = stored(2);
        search("60309");
        m_screen->PageControl1->setCurrentIndex(1);
        typeInto(m_screen->medZipCode, kZip);
        typeInto(m_screen->edtAddress2, letters(120));
        QCOMPARE(m_screen->wlbAddress1->text().size(), shown);
        QCOMPARE(m_screen->edtAddress2->text(), letters(100));
        press(m_screen.get(), Qt::Key_Return);
        ModalScript script;
        if (refusal.isEmpty()) {
            expectOperatorPassword(script, QStringLiteral("front02"));
            script.answer("bbtOk", kError); // the key cards of room status are not part of this program
        } else {
            script.answer("bbtOk", kError);
        }
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (refusal.isEmpty()) {
            QCOMPARE(script.shown().last(), kNoKeyCards);
            QCOMPARE(stored(2).value(0).section(u'|', 0, 3), kZip + QStringLiteral("|101|100|90002"));
        } else {
            QCOMPARE(script.shown(), QStringList{refusal});
            QCOMPARE(stored(2), before);
            // the clerk stays on the screen with what he entered, the postal code to change
            QVERIFY(!m_screen->isSearchMode());
            QCOMPARE(m_screen->wlbAddress1->text().size(), shown);
            QCOMPARE(m_screen->focusWidget(), m_screen->medZipCode);
        }
    }

    // The same on the check-in of a walk-in, whose second line takes 200 typed: the joined
    // first line as above, then a second line of 100 letters, which its column holds, and
    // of 101, which it does not (the focus on that line). A refused save leaves the clerk
    // on the screen with what he entered and no registration written.
    void checkInLines_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focus");
        const QString first = QStringLiteral("주소1이(가) 잘못 입력되었습니다.");
        QTest::newRow("both held") << QStringList{letters(50), letters(50), {}, {}} << 100 << QString()
                                   << QString();
        QTest::newRow("first line a character more")
            << QStringList{letters(50), letters(50), QStringLiteral("1"), {}} << 100 << first << "medZipCode";
        QTest::newRow("the longest the lookup joins")
            << QStringList{letters(50), letters(50), letters(100), letters(50)} << 10 << first
            << "medZipCode";
        QTest::newRow("second line a letter more")
            << QStringList{letters(50), letters(50), {}, {}} << 101
            << QStringLiteral("주소2이(가) 잘못 입력되었습니다.") << "edtAddress2";
    }
    void checkInLines()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, second);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        m_screen.reset();
        postalAddress(parts);
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        TfrmDAI010 screen;
        screen.resize(1280, 760);
        showActive(&screen);
        {
            ModalScript script;
            script.expect(kAsk).press("bbtYes");
            script.answer("bbtOk", kInfo);
            script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
            press(&screen, Qt::Key_F3);
            QCOMPARE(script.pending(), 0);
        }
        const QString rsvNo = screen.RsvInfo.RSV_NO;
        const auto w = [&](const char *name) {
            auto *e = screen.findChild<QLineEdit *>(QLatin1String(name));
            Q_ASSERT(e);
            return e;
        };
        activate(&screen);
        typeInto(w("edtRoomNo"), room);
        press(&screen, Qt::Key_Return);
        typeInto(w("edtGuestName"), QStringLiteral("홍길동"));
        typeInto(w("edtMarketSegmentSe"), QStringLiteral("01"));
        press(&screen, Qt::Key_Return);
        typeInto(w("medZipCode"), kZip);
        typeInto(w("edtAddress2"), letters(second));
        auto *address1 = screen.findChild<QLabel *>(QStringLiteral("wlbAddress1"));
        const QString joined = QStringList{parts.first(), parts[1], parts[2], parts[3]}.join(u' ').trimmed();
        QCOMPARE(address1->text(), joined);
        QCOMPARE(w("edtAddress2")->text(), letters(second));
        ModalScript script;
        script.answer("bbtOk", kError); // the key cards of room status are not part of this program
        press(&screen, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (refusal.isEmpty()) {
            QCOMPARE(script.shown().last(), kNoKeyCards);
            QCOMPARE(stored(1, rsvNo).value(0).section(u'|', 0, 3), kZip + QStringLiteral("|101|100|90002"));
        } else {
            QCOMPARE(script.shown(), QStringList{refusal});
            QCOMPARE(rows("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '" + rsvNo + "'"), QStringList{"0"});
            QVERIFY(!screen.isSearchMode());
            QCOMPARE(address1->text(), joined);
            QCOMPARE(screen.focusWidget(), w(focus.toLatin1().constData()));
        }
    }

    // The writers of a guest's address called past the screens, as the client's role over
    // TCP: the registration edit's on the second room of a stay, the check-in's on a
    // walk-in to a vacant room. A line longer than its column holds once enciphered is
    // refused in the system's words with the stay as it was (no registration for the
    // check-in); lines at the limit (100 letters, 302 bytes) are stored.
    void linesRefusedOnServer_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("address1");
        QTest::addColumn<QString>("address2");
        QTest::addColumn<QString>("refusal");
        const QString at = letters(100) + QStringLiteral("12"), over = letters(101);
        for (const QString writer : {QStringLiteral("PR_DAI020_01"), QStringLiteral("PR_DAI010_01")}) {
            const QByteArray w = writer.toLatin1();
            QTest::addRow("%s, both at the limit", w.constData()) << writer << at << at << QString();
            QTest::addRow("%s, first line over", w.constData())
                << writer << over << at << QStringLiteral("주소1이(가) 잘못 입력되었습니다.");
            QTest::addRow("%s, second line over", w.constData())
                << writer << at << over << QStringLiteral("주소2이(가) 잘못 입력되었습니다.");
            QTest::addRow("%s, the lookup's longest", w.constData())
                << writer << letters(253) << QString() << QStringLiteral("주소1이(가) 잘못 입력되었습니다.");
        }
    }
    void linesRefusedOnServer()
    {
        QFETCH(QString, writer);
        QFETCH(QString, address1);
        QFETCH(QString, address2);
        QFETCH(QString, refusal);
        m_screen.reset();
        const bool checkIn = writer == QLatin1String("PR_DAI010_01");
        const QString rsvNo = checkIn ? kWalkInRsv : kRsv;
        const int manageNo = checkIn ? 1 : 2;
        const QString room = checkIn ? TestDb::freeRoom() : QStringLiteral("60309");
        QVERIFY(!room.isEmpty());
        const QStringList before = stored(manageNo, rsvNo);
        auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()));
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')")); // the clerk the call names
        const int owner = 1;
        Transaction tx(*c, &owner);
        StoredProc p(c.get());
        p.setProcName(writer);
        QList<std::pair<const char16_t *, QString>> params{{u"AUPJANG_CODE", QStringLiteral("1001")},
                                                           {u"ARSV_NO", rsvNo},
                                                           {u"AROOM_NO", room},
                                                           {u"AZIP_CODE", kZip},
                                                           {u"AADDRESS1", address1},
                                                           {u"AADDRESS2", address2}};
        if (checkIn)
            params += {{u"ACHECKIN_DATE", GetTaskDate()},
                       {u"ACHECKOUT_DATE",
                        QDate::fromString(GetTaskDate(), u"yyyyMMdd").addDays(1).toString(u"yyyyMMdd")},
                       {u"AGUEST_NAME", QStringLiteral("홍길동")},
                       {u"AMAIN_YN", QStringLiteral("N")},
                       {u"AOUT_YN", QStringLiteral("N")}};
        else
            params += {{u"ATASK_DATE", GetTaskDate()},
                       {u"AMANAGE_NO", QStringLiteral("2")},
                       {u"ACHECKOUT_DATE", rows("SELECT CHECKOUT_DATE FROM DA010MS WHERE RSV_NO = '" + kRsv +
                                                "' AND MANAGE_NO = 2")
                                               .value(0)},
                       {u"AGUEST_NAME", QStringLiteral("탁동생")},
                       {u"AORI_ROW", rows("SELECT FN_DAI020_ROW('1001', '" + kRsv + "', '2')").value(0)}};
        for (const auto &[name, value] : params)
            p.bind(name, value);
        QString refused;
        try {
            p.execChecked({QStringLiteral("90002"), QStringLiteral("10.0.0.7")});
            tx.commit();
        } catch (const EProcRefusal &e) {
            refused = e.message();
        }
        QCOMPARE(refused, refusal);
        if (refusal.isEmpty())
            QCOMPARE(stored(manageNo, rsvNo).value(0).section(u'|', 0, 3),
                     kZip + QStringLiteral("|102|102|90002"));
        else
            QCOMPARE(stored(manageNo, rsvNo), before);
    }

private:
    void search(const QString &room)
    {
        typeInto(m_screen->edtSRoomNo, room);
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(!m_screen->isSearchMode());
        activate(m_screen.get());
    }

    std::unique_ptr<TfrmDAI020> m_screen;
};

QTEST_MAIN(TestRegAddress)
#include "tst_regaddress.moc"
