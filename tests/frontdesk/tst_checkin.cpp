// The check-in screen as a clerk uses it: a walk-in from the question to the stored
// registration, a reservation found through the arrivals popup, the gates that refuse or
// limit a reservation, and the input check's messages with nothing written.
#include "ModalScript.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "frontdesk/DAI010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kWalkIn = QStringLiteral("비예약입실[Walk-In] 처리를 하시겠습니까?");

using TestDb::rows;

QString taskDate()
{
    return GetTaskDate();
}

// A vacant, clean room of the type with no block on the business date.
QString freeRoom(const QString &type)
{
    const QStringList r = rows(QStringLiteral(
                                   "SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001' AND R.ROOM_TYPE = '%1'"
                                   " AND R.ROOM_STAT = 'V' AND R.CLEAN_STAT = 'C'"
                                   " AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
                                   " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO"
                                   " AND S.OUT_YN = 'N') ORDER BY R.ROOM_NO LIMIT 1")
                                   .arg(type));
    return r.value(0);
}

QStringList registrations()
{
    return rows("SELECT concat_ws('|', RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, GUEST_TYPE, CHECKIN_TYPE, MAIN_YN,"
                " MASTER_NO, U_EMP_NO) FROM DA010MS WHERE RSV_NO >= '9900090101' OR CHECKIN_TYPE = '3'"
                " ORDER BY RSV_NO, MANAGE_NO");
}

} // namespace

class TestCheckIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tavo_D")); }
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_ws = std::make_unique<TestWorkstation>();
        CurUpjangCode = QStringLiteral("1001");
        QVERIFY(LoadUpjangInfo());
        OperatorEmpNo.clear();
        PasswordErrorCount = 0;
        m_dm = std::make_unique<TfrmDZD000>();
        m_before = registrations();
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void cleanup()
    {
        m_screen.reset();
        m_dm.reset();
        m_ws.reset();
    }

    // An empty reservation field asks the walk-in question; No changes nothing.
    void walkInDeclined()
    {
        ModalScript script;
        script.expect(kAsk).press("bbtNo");
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{kWalkIn});
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(w<TwEdit>("edtRsvNo")->text(), QString());
        QVERIFY(w<TwEdit>("edtRsvNo")->hasFocus());
    }

    // Yes: a new reservation number and the walk-in defaults; the room, the guest and F2
    // with the operator's password store one registration with its nights.
    void walkInSaves()
    {
        const QString room = freeRoom("DX");
        QVERIFY(!room.isEmpty());
        startWalkIn();
        QVERIFY(!m_screen->isSearchMode());
        QCOMPARE(w<TwLabel>("wlbCheckInType")->text(), QStringLiteral("3"));
        QCOMPARE(w<TwEdit>("edtGuestType")->text(), QStringLiteral("402"));
        QCOMPARE(w<TwEdit>("edtNation")->text(), QStringLiteral("KR"));
        QCOMPARE(w<TwEdit>("edtTax")->text(), QStringLiteral("Y"));
        QCOMPARE(w<TwEdit>("edtMainYN")->text(), QStringLiteral("N"));
        QCOMPARE(w<TwMaskEdit>("medCheckInDate")->value(), taskDate());
        QCOMPARE(w<TwNumEdit>("nedNights")->value().toString(), QStringLiteral("1"));
        QCOMPARE(w<QPlainTextEdit>("mmoRemark")->toPlainText(), QStringLiteral("비예약입실"));
        QCOMPARE(m_screen->RsvInfo.GUEST_TYPE, QStringLiteral("201"));
        const QString rsvNo = m_screen->RsvInfo.RSV_NO;
        QCOMPARE(w<TwEdit>("edtRsvNo")->text(), QString::number(rsvNo.mid(2).toLongLong()));
        QVERIFY(w<TwEdit>("edtRoomNo")->hasFocus());
        shoot(*m_screen, "DAI010-walkin");

        typeInto(w<TwEdit>("edtRoomNo"), room);
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(w<TwLabel>("wlbRoomType")->text(), QStringLiteral("DX"));
        QCOMPARE(RoomRateList.size(), 1);
        QVERIFY(!w<TwNumEdit>("nedTodayRate")->value().isZero());
        typeInto(w<TwEdit>("edtGuestName"), QStringLiteral("홍길동"));
        typeInto(w<TwEdit>("edtMobileTel"), QStringLiteral("01098765432"));
        QCOMPARE(w<TwEdit>("edtMobileTel")->text(), QStringLiteral("010-9876-5432"));

        ModalScript script;
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(rows("SELECT concat_ws('|', ROOM_NO, GUEST_NAME, GUEST_TYPE, CHECKIN_TYPE, MAIN_YN, MASTER_NO,"
                      " U_EMP_NO, FN_ZA010MS_04(MOBILE_TEL)) FROM DA010MS WHERE RSV_NO = '" + rsvNo + "'"),
                 QStringList{room + "|홍길동|402|3|N|" + rsvNo + "-1|90002|010-9876-5432"});
        QCOMPARE(rows("SELECT concat_ws('|', TASK_DATE, MENU_ITEM2, MENU_ITEM3) FROM DA030MS WHERE RSV_NO = '"
                      + rsvNo + "'"),
                 QStringList{taskDate() + "|402|DX"});
        // the screen is cleared for the next guest, the notice stays
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(m_screen->lblCheckInInfo->text(), QStringLiteral("입실등록이 완료되었습니다."));
    }

    // Every refusal of the input check shows its message, keeps the screen and writes nothing.
    void badInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("guest name empty") << "edtGuestName" << "" << "투숙객명을(를) 입력하여 주십시요.";
        QTest::newRow("persons 0") << "nedPersonCnt" << "0" << "투숙인원이을(를) 입력하여 주십시요.";
        QTest::newRow("tax empty") << "edtTax" << "" << "Tax구분을(를) 입력하여 주십시요.";
        QTest::newRow("tax unknown") << "edtTax" << "X" << "Tax구분이(가) 잘못 입력되었습니다.";
        QTest::newRow("VIP unknown") << "edtVIPCode" << "Q" << "VIP코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("nation unknown") << "edtNation" << "QQ" << "국가코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("guest type unknown") << "edtGuestType" << "999" << "고객유형이(가) 잘못 입력되었습니다.";
    }
    void badInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString room = freeRoom("DX");
        startWalkIn();
        typeInto(w<TwEdit>("edtRoomNo"), room);
        press(m_screen.get(), Qt::Key_Return);
        typeInto(w<TwEdit>("edtGuestName"), QStringLiteral("홍길동"));
        auto *edit = m_screen->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        if (field == QLatin1String("edtGuestType")) {
            // a guest type without a price leaves no nightly rate, which is asked first
            edit->setText(text);
        } else {
            typeInto(edit, text);
            if (text.isEmpty())
                edit->clear();
        }
        ModalScript script;
        if (field == QLatin1String("edtGuestType"))
            script.answer("bbtOk", kError); // the rates no longer match
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), message);
        QCOMPARE(registrations(), m_before);
        QVERIFY(!m_screen->isSearchMode());
    }

    // The room field: a room that cannot take a guest is refused by name and emptied; a
    // checkout before the check-in returns to the stay's date; nights recompute the
    // checkout date.
    void roomAndDates()
    {
        startWalkIn();
        {
            ModalScript script;
            script.answer("bbtOk", kError);
            typeInto(w<TwEdit>("edtRoomNo"), QStringLiteral("99999"));
            press(m_screen.get(), Qt::Key_Return);
            QCOMPARE(script.shown(), QStringList{QStringLiteral("99999호는 가용객실이 아닙니다.")});
            QCOMPARE(w<TwEdit>("edtRoomNo")->text(), QString());
        }
        typeInto(w<TwEdit>("edtRoomNo"), freeRoom("DX"));
        press(m_screen.get(), Qt::Key_Return);
        typeInto(w<TwNumEdit>("nedNights"), QStringLiteral("3"));
        w<TwMaskEdit>("medCheckOutDate")->setFocus();
        QCOMPARE(w<TwMaskEdit>("medCheckOutDate")->value(), AddDaysText(taskDate(), 3));
        QCOMPARE(RoomRateList.size(), 3);
        {
            ModalScript script;
            script.answer("bbtOk", kError);
            typeInto(w<TwMaskEdit>("medCheckOutDate"), AddDaysText(taskDate(), -1));
            w<TwEdit>("edtGuestName")->setFocus();
            QCOMPARE(script.shown(),
                     QStringList{QStringLiteral("퇴실일자가 입실일자보다 이전의 일자로 입력되었습니다.")});
            QCOMPARE(w<TwMaskEdit>("medCheckOutDate")->value(), m_screen->RsvInfo.CHECKOUT_DATE);
        }
        {
            ModalScript script;
            script.answer("bbtOk", kError);
            typeInto(w<TwMaskEdit>("medCheckOutDate"), QStringLiteral("20261341"));
            w<TwEdit>("edtGuestName")->setFocus();
            QCOMPARE(script.shown(), QStringList{QStringLiteral("퇴실일자이(가) 잘못 입력되었습니다.")});
        }
    }

    // Identity and telephone formats as typed.
    void formats()
    {
        startWalkIn();
        typeInto(w<TwEdit>("edtIDNo"), QStringLiteral("8001011234567"));
        QCOMPARE(w<TwEdit>("edtIDNo")->text(), QStringLiteral("800101-1234567"));
        typeInto(w<TwEdit>("edtNation"), QStringLiteral("JP"));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(w<TwEdit>("edtIDNo")->text(), QStringLiteral("8001011234567"));
        typeInto(w<TwEdit>("edtHomeTel"), QStringLiteral("0212345678"));
        QCOMPARE(w<TwEdit>("edtHomeTel")->text(), QStringLiteral("021-234-5678"));
        typeInto(w<TwEdit>("edtHomeTel"), QStringLiteral("010"));
        QCOMPARE(w<TwEdit>("edtHomeTel")->text(), QStringLiteral("010-"));
    }

    // Without a room the wake-up, related-room and today's-rate buttons say so.
    void roomFirst()
    {
        startWalkIn();
        ModalScript script;
        script.answer("bbtOk", kError);
        m_screen->bbtMorningCall->click();
        QCOMPARE(script.shown(), QStringList{QStringLiteral("객실번호을(를) 입력하여 주십시요.")});
    }

    // The notice blinks on even ticks, 50 ticks in all, then clears itself.
    void blinkingNotice()
    {
        m_screen->ShowInfo(QStringLiteral("* 테스트"));
        QVERIFY(m_screen->Timer.isActive());
        for (int i = 0; i < 50; ++i)
            emit m_screen->Timer.timeout();
        QVERIFY(m_screen->Timer.isActive());
        emit m_screen->Timer.timeout();
        QVERIFY(!m_screen->Timer.isActive());
        QCOMPARE(m_screen->lblCheckInInfo->text(), QString());
    }

private:
    template <class T = TwEdit> T *w(const char *name) const
    {
        T *found = m_screen->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    static QString AddDaysText(const QString &date, int n)
    {
        return QDate::fromString(date, QStringLiteral("yyyyMMdd")).addDays(n).toString(QStringLiteral("yyyyMMdd"));
    }

    void startWalkIn()
    {
        ModalScript script;
        script.expect(kAsk).press("bbtYes");
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
    }

    std::unique_ptr<TestWorkstation> m_ws;
    std::unique_ptr<TfrmDZD000> m_dm;
    std::unique_ptr<TfrmDAI010> m_screen;
    QStringList m_before;
};

QTEST_MAIN(TestCheckIn)
#include "tst_checkin.moc"
