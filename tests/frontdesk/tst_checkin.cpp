// The check-in screen as a clerk uses it: a walk-in from the question to the stored
// registration, a reservation found through the arrivals popup, the gates that refuse or
// limit a reservation, and the input check's messages with nothing written.
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/ReportViewer.h"
#include "common/PopupWrappers.h"
#include "frontdesk/DAH110.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/Transaction.h"
#include "platform/WControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QDate>
#include <QLatin1String>
#include <QMetaObject>
#include <QRect>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kNoKeyCards = QStringLiteral("객실키 발급 화면이 설치되어 있지 않습니다.");
const QString kWalkIn = QStringLiteral("비예약입실[Walk-In] 처리를 하시겠습니까?");
const QString kWalkInPassword =
    QStringLiteral("비예약입실 예약번호를 발급합니다.\r\r담당자 비밀번호를 입력하여 주십시요.");

using TestDb::rows;

QString taskDate()
{
    return GetTaskDate();
}

QStringList registrations()
{
    return rows(
        "SELECT concat_ws('|', RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, GUEST_TYPE, CHECKIN_TYPE, MAIN_YN,"
        " MASTER_NO, U_EMP_NO) FROM DA010MS WHERE RSV_NO >= '9900090101' OR CHECKIN_TYPE = '3'"
        " ORDER BY RSV_NO, MANAGE_NO");
}

// The captions a label showed, in the order they were painted.
class CaptionLog : public QObject
{
public:
    explicit CaptionLog(QLabel *label) : m_label(label) { label->installEventFilter(this); }
    ~CaptionLog() override { m_label->removeEventFilter(this); }
    QStringList ending(const QString &tail) const
    {
        QStringList out;
        for (const QString &c : m_shown)
            if (c.endsWith(tail))
                out << c;
        return out;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_label->isVisible() &&
            (m_shown.isEmpty() || m_shown.last() != m_label->text()))
            m_shown << m_label->text();
        return false;
    }

private:
    QLabel *m_label;
    QStringList m_shown;
};

// The deposit popup belongs to the cashier: the rooms the check-in opens it for are
// recorded here, with the deposit window of the business place switched on.
struct DepositLog
{
    DepositLog()
    {
        DepositWindowSw = true;
        ReceiptPrinterName = QStringLiteral("영수증");
        m_saved = PopupOpeners().depositDelete;
        PopupOpeners().depositDelete = [this](const QString &room, const QString &, const Decimal &,
                                              const Decimal &, const Decimal &) {
            rooms << room;
            return false;
        };
    }
    ~DepositLog()
    {
        PopupOpeners().depositDelete = m_saved;
        DepositWindowSw = false;
        ReceiptPrinterName.clear();
    }
    QStringList rooms;

private:
    decltype(PopupOpeners().depositDelete) m_saved;
};

} // namespace

class TestCheckIn : public ScreenCase
{
    Q_OBJECT

public:
    TestCheckIn() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry); // as the program does (the registration card's layout)
    }
    void setUp() override
    {
        m_before = registrations();
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // An empty reservation field asks the walk-in question; No changes nothing.
    void walkInDeclined()
    {
        shoot(*m_screen, "DAI010-search");
        ModalScript script;
        script.expect(kAsk).press("bbtNo");
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{kWalkIn});
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(w<TwEdit>("edtRsvNo")->text(), QString());
        activate(m_screen.get());
        QVERIFY(w<TwEdit>("edtRsvNo")->hasFocus());
    }

    // The walk-in's reservation number is a write: its one password comes before it, said
    // first in a box of its own (the room typed on lands in no password field); closing
    // the password popup is no walk-in and draws nothing.
    void walkInAsksTheOperatorFirst()
    {
        const QString drawn = "SELECT COUNT(*) FROM ZX040DT WHERE SEQ_KIND = 'RSV'";
        const QStringList before = rows(drawn);
        ModalScript script;
        script.expect(kAsk).press("bbtYes");
        script.answer("bbtOk", kInfo);
        script.expect("TfrmDZP040").press("bbtClose");
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{kAsk, kInfo, QStringLiteral("TfrmDZP040")}));
        QCOMPARE(script.shown().mid(0, 2), (QStringList{kWalkIn, kWalkInPassword}));
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(w<TwEdit>("edtRsvNo")->text(), QString());
        QCOMPARE(rows(drawn), before);
        startWalkIn();
        QVERIFY(!m_screen->isSearchMode());
        QCOMPARE(rows(drawn).value(0).toInt(), before.value(0).toInt() + 1);
    }

    // Yes: a new reservation number and the walk-in defaults; the room, the guest and F2
    // with the operator's password store one registration with its nights.
    void walkInSaves()
    {
        const QString room = TestDb::freeRoom("DX");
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
        activate(m_screen.get());
        QVERIFY(w<TwEdit>("edtRoomNo")->hasFocus());

        typeInto(w<TwEdit>("edtRoomNo"), room);
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(w<TwLabel>("wlbRoomType")->text(), QStringLiteral("DX"));
        QCOMPARE(RoomRateList.size(), 1);
        QVERIFY(!w<TwNumEdit>("nedTodayRate")->value().isZero());
        typeInto(w<TwEdit>("edtGuestName"), QStringLiteral("홍길동"));
        typeInto(w<TwEdit>("edtMobileTel"), QStringLiteral("01098765432"));
        QCOMPARE(w<TwEdit>("edtMobileTel")->text(), QStringLiteral("010-9876-5432"));
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(w<TwLabel>("wlbMarketSegmentSe")->text(), QStringLiteral("FIT"));
        shoot(*m_screen, "DAI010-walkin");

        // the walk-in's one password was given as it began: the save asks none
        ModalScript script;
        // every committed save opens the key cards of room status; the clerk takes longer
        // there than the notice blinks
        QString keysFor;
        const auto keyCards = PopupOpeners().keyCardDispatcher;
        auto restore = qScopeGuard([&] { PopupOpeners().keyCardDispatcher = keyCards; });
        PopupOpeners().keyCardDispatcher = [&](const QString &rsv) {
            keysFor = rsv;
            for (int i = 0; i <= 50; ++i)
                QMetaObject::invokeMethod(&m_screen->Timer, "timeout", Qt::DirectConnection);
        };
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QVERIFY(!script.dialogs().contains(QStringLiteral("TfrmDZP040")));
        QCOMPARE(keysFor, rsvNo);
        QCOMPARE(
            rows("SELECT concat_ws('|', ROOM_NO, GUEST_NAME, GUEST_TYPE, CHECKIN_TYPE, MAIN_YN, MASTER_NO,"
                 " U_EMP_NO, FN_ZA010MS_04(MOBILE_TEL)) FROM DA010MS WHERE RSV_NO = '" +
                 rsvNo + "'"),
            QStringList{room + "|홍길동|402|3|N|" + rsvNo + "-1|90002|010-9876-5432"});
        QCOMPARE(
            rows("SELECT concat_ws('|', USE_DATE, MENU_ITEM2, MENU_ITEM3) FROM DA030MS WHERE RSV_NO = '" +
                 rsvNo + "'"),
            QStringList{taskDate() + "|402|DX"});
        // the screen is cleared for the next guest, the notice stays, standing still: the
        // work is done
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(m_screen->lblCheckInInfo->text(), QStringLiteral("입실등록이 완료되었습니다."));
        QVERIFY(m_screen->lblCheckInInfo->isVisible());
        QVERIFY(!m_screen->Timer.isActive());
        QCOMPARE(m_screen->stbMessage->panelText(1), QStringLiteral("입실등록이 완료되었습니다."));
        shoot(*m_screen, "DAI010-checkedin");
    }

    // Every refusal of the input check shows its message, keeps the screen and writes nothing.
    void badInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("guest name empty") << "edtGuestName"
                                          << ""
                                          << "투숙객명을(를) 입력하여 주십시요.";
        QTest::newRow("persons 0") << "nedPersonCnt"
                                   << "0"
                                   << "투숙인원이을(를) 입력하여 주십시요.";
        QTest::newRow("tax empty") << "edtTax"
                                   << ""
                                   << "Tax구분을(를) 입력하여 주십시요.";
        // the flag fields take Y or N only: another letter leaves them empty
        QTest::newRow("tax letter") << "edtTax"
                                    << "X"
                                    << "Tax구분을(를) 입력하여 주십시요.";
        QTest::newRow("VIP letter") << "edtVIPCode"
                                    << "Q"
                                    << "VIP코드을(를) 입력하여 주십시요.";
        QTest::newRow("nation unknown") << "edtNation"
                                        << "QQ"
                                        << "국가코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("segment empty") << "edtMarketSegmentSe"
                                       << ""
                                       << "Market Segment을(를) 입력하여 주십시요.";
        QTest::newRow("segment unknown") << "edtMarketSegmentSe"
                                         << "77"
                                         << "Market Segment이(가) 잘못 입력되었습니다.";
        QTest::newRow("nation not in use") << "edtNation"
                                           << "SU"
                                           << "국가코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("rates of another guest type")
            << "edtGuestType"
            << "999"
            << "일자별 객실요금이 정확하지 않습니다.\r\r투숙 고객유형 : 999\r요금 고객유형 : 402";
    }
    void badInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString room = TestDb::freeRoom("DX");
        startWalkIn();
        typeInto(w<TwEdit>("edtRoomNo"), room);
        press(m_screen.get(), Qt::Key_Return);
        typeInto(w<TwEdit>("edtGuestName"), QStringLiteral("홍길동"));
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        auto *edit = m_screen->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        if (field == QLatin1String("edtGuestType")) {
            // typed but not left: the save takes it as it stands
            edit->setText(text);
        } else {
            typeInto(edit, text);
            if (text.isEmpty())
                edit->clear();
        }
        ModalScript script;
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
        typeInto(w<TwEdit>("edtRoomNo"), TestDb::freeRoom("DX"));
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

    // Nights: at most two digits (a typed "100" stays "10"); 0 is a day use, checking out
    // on the check-in date with one night's rate dated that day.
    void nights()
    {
        startWalkIn();
        typeInto(w<TwEdit>("edtRoomNo"), TestDb::freeRoom("DX"));
        press(m_screen.get(), Qt::Key_Return);
        typeInto(w<TwNumEdit>("nedNights"), QStringLiteral("100"));
        w<TwEdit>("edtGuestName")->setFocus();
        QCOMPARE(w<TwNumEdit>("nedNights")->value().toString(), QStringLiteral("10"));
        QCOMPARE(w<TwMaskEdit>("medCheckOutDate")->value(), AddDaysText(taskDate(), 10));
        QCOMPARE(RoomRateList.size(), 10);
        typeInto(w<TwNumEdit>("nedNights"), QStringLiteral("0"));
        w<TwEdit>("edtGuestName")->setFocus();
        QCOMPARE(w<TwMaskEdit>("medCheckOutDate")->value(), taskDate());
        QCOMPARE(RoomRateList.size(), 1);
        QCOMPARE(RoomRateList.first().USE_DATE, taskDate());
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

    // A reservation typed in is never searched directly: the arrivals popup lists it, and
    // the row chosen there loads: its guest, the masked identity number, its block as the
    // room, the nightly rates from the business date, the reservation panel.
    void reservationLoads()
    {
        searchReservation("90101");
        QVERIFY(!m_screen->isSearchMode());
        QCOMPARE(w<TwEdit>("edtRsvNo")->text(), QStringLiteral("90101"));
        QCOMPARE(w<TwLabel>("wlbTempRsvNo")->text(), QStringLiteral("9900090101"));
        QCOMPARE(w<TwEdit>("edtGuestName")->text(), QStringLiteral("이단독"));
        QCOMPARE(w<TwEdit>("edtIDNo")->text(), QStringLiteral("800101-1******"));
        QCOMPARE(w<TwEdit>("edtRoomNo")->text(), QStringLiteral("60205"));
        QCOMPARE(w<TwLabel>("wlbCheckInType")->text(), QStringLiteral("1"));
        QCOMPARE(w<TwEdit>("edtMainYN")->text(), QStringLiteral("N"));
        QVERIFY(!w<QPushButton>("sbtRelativeRoom")->isEnabled());
        QCOMPARE(RoomRateList.size(), 2);
        QCOMPARE(RoomRateList.first().USE_DATE, taskDate());
        shoot(*m_screen, "DAI010-reservation");

        ModalScript script;
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            rows("SELECT concat_ws('|', ROOM_NO, GUEST_NAME, CHECKIN_TYPE, MASTER_NO, U_EMP_NO) FROM DA010MS"
                 " WHERE RSV_NO = '9900090101'"),
            QStringList{"60205|이단독|1|9900090101-1|90002"});
        QCOMPARE(rows("SELECT COUNT(*) FROM DA030MS WHERE RSV_NO = '9900090101'"), QStringList{"2"});
        // the identity number shown masked keeps the stored one; the workstation reads it
        // masked only
        QCOMPARE(TestDb::adminRows("SELECT FN_ZA010MS_06(ID_NO) FROM DA010MS WHERE RSV_NO = '9900090101'"),
                 QStringList{"8001011234567"});
        QCOMPARE(rows("SELECT FN_ZA010MS_04(ID_NO) FROM DA010MS WHERE RSV_NO = '9900090101'"),
                 QStringList{"8001011******"});
    }

    // Loaded before anyone confirmed on the session, the reservation's mobile shows
    // masked; the check-in stores the reservation's number, never the mask.
    void maskedMobileKeepsTheReservations()
    {
        searchReservation("90101");
        QCOMPARE(w<TwEdit>("edtMobileTel")->text(), QStringLiteral("***-****-5678"));
        ModalScript script;
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            TestDb::adminRows("SELECT concat_ws('|', MOBILE_TEL LIKE 'ENC1:%', FN_ZA010MS_06(MOBILE_TEL))"
                              " FROM DA010MS WHERE RSV_NO = '9900090101'"),
            QStringList{"t|010-1234-5678"});
    }

    // The gates in their order, each with its notice; a locked reservation keeps the stay
    // panel and the save disabled.
    void gates_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("saveEnabled");
        QTest::newRow("1 cancelled") << "90104"
                                     << ""
                                     << "* 예약취소된 예약번호입니다." << false;
        QTest::newRow("2 no-show")
            << "90105"
            << "UPDATE CA010MS SET CHECKIN_DATE = TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') - 1,"
               " 'YYYYMMDD') WHERE RSV_NO = '9900090105'"
            << "* NO-SHOW 예약번호입니다." << false;
        QTest::newRow("3 other place") << "90106"
                                       << ""
                                       << "* 한빛호텔 예약번호입니다." << false;
        QTest::newRow("4 past")
            << "90101"
            << "UPDATE CA010MS SET CHECKIN_DATE = TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') - 3,"
               " 'YYYYMMDD') WHERE RSV_NO = '9900090101'"
            << "* 과거예약 예약번호입니다." << false;
        QTest::newRow("5 later")
            << "90101"
            << "UPDATE CA010MS SET CHECKIN_DATE = TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') + 2,"
               " 'YYYYMMDD') WHERE RSV_NO = '9900090101'"
            << "* 금일 이후 예약번호입니다." << false;
        QTest::newRow("6 all in")
            << "90101"
            << "UPDATE CA010MS SET CHECKIN_ROOM_CNT = ROOM_CNT WHERE RSV_NO = '9900090101'"
            << "예약된 객실이 모두 입실하였습니다." << false;
        // a place that is no membership hotel lets a clerk check the guest in: the box says
        // no more (in a membership hotel, below, the manager's rule is told)
        QTest::newRow("7 carried over") << "90107"
                                        << ""
                                        << "이월자입니다." << true;
    }
    void gates()
    {
        QFETCH(QString, rsvNo);
        QFETCH(QString, fixture);
        QFETCH(QString, notice);
        QFETCH(bool, saveEnabled);
        if (!fixture.isEmpty())
            TestDb::write(fixture);
        const QRect buttonAt = m_screen->bbtChangeRsv->geometry();
        ModalScript script;
        script.expect("TfrmDAH010").press("bbtOK");
        if (rsvNo == QLatin1String("90107"))
            script.answer("bbtOk", kInfo);
        typeInto(w<TwEdit>("edtRsvNo"), rsvNo);
        press(m_screen.get(), Qt::Key_Return);
        QTRY_COMPARE(script.pending(), 0);
        QCOMPARE(m_screen->lblCheckInInfo->text(), notice);
        // the notice blinks in its own place: the buttons do not move
        for (bool shown : {true, false}) {
            m_screen->lblCheckInInfo->setVisible(shown);
            QCoreApplication::processEvents();
            QCOMPARE(m_screen->bbtChangeRsv->geometry(), buttonAt);
        }
        QCOMPARE(m_screen->bbtSave->isEnabled(), saveEnabled);
        QCOMPARE(w<QWidget>("panCheckInfo")->isEnabled(), saveEnabled);
        if (rsvNo == QLatin1String("90107")) {
            QCOMPARE(script.shown().last(), QStringLiteral("이월자입니다."));
            QCOMPARE(w<TwLabel>("wlbCheckInType")->text(), QStringLiteral("2"));
            QCOMPARE(w<TwMaskEdit>("medCheckInDate")->value(), taskDate());
            QVERIFY(!m_screen->bbtChangeRsv->isEnabled());
            QVERIFY(!m_screen->bbtChangeRsvRemark->isEnabled());
            // the rates begin with the night before the arrival, registered with the stay
            // though closed before the guest came; the nights and amounts shown are those
            // the night audit will post, from today on
            QCOMPARE(RoomRateList.size(), 2);
            QCOMPARE(RoomRateList.first().USE_DATE, AddDaysText(taskDate(), -1));
            QCOMPARE(RoomRateList.last().USE_DATE, taskDate());
            QVERIFY(!Decimal::fromString(RoomRateList.first().UNIT_AMT).isZero());
            QCOMPARE(w<TwNumEdit>("nedNights")->value(), Decimal::fromInt(1));
            QCOMPARE(w<TwNumEdit>("nedTodayRate")->value(),
                     Decimal::fromString(RoomRateList.last().UNIT_AMT));
            QCOMPARE(w<TwNumEdit>("nedTotalRate")->value(),
                     Decimal::fromString(RoomRateList.last().UNIT_AMT));
            QCOMPARE(w<TwNumEdit>("nedTotalRoomRate")->value(),
                     Decimal::fromString(RoomRateList.last().UNIT_AMT) *
                         Decimal::fromString(w<TwLabel>("wlbRsvRoomCnt")->text()));
            shoot(*m_screen, "DAI010-carriedover");
        }
        if (QTest::currentDataTag() == QLatin1String("6 all in")) {
            // the first registration shown read-only: none yet, so empty and zero
            QCOMPARE(w<TwEdit>("edtGuestName")->text(), QString());
            QVERIFY(w<TwNumEdit>("nedTotalRate")->value().isZero());
        }
        if (QTest::currentDataTag() == QLatin1String("3 other place"))
            shoot(*m_screen, "DAI010-gate");
        if (QTest::currentDataTag() == QLatin1String("5 later")) {
            // the clerk's next key changes the reservation: Ctrl+F2 reaches the screen at once
            activate(m_screen.get());
            script.expect("TfrmDAH100").press("bbtClose");
            pressInActiveWindow(Qt::Key_F2, Qt::ControlModifier);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(registrations(), m_before);
    }

    // The nightly rates proposed for every kind of check-in, season and order of typing: a
    // price less its meal part (the peak season's breakfast of the general guest), never
    // below nought; a night without a price proposes none, and the save names it. The
    // seasons are written relative to the business date, the stay's nights from
    // `firstNight` on; `price` is the peak-season list price of the room type for guest
    // type 402 ("list" as the demo has it, "none", or an amount), the reservation's nights
    // priced from the list as it was taken.
    void proposedRates_data()
    {
        QTest::addColumn<QString>("stay");    // "walk-in" or a reservation's short number
        QTest::addColumn<int>("firstNight");  // the first night's day from the business date
        QTest::addColumn<QString>("seasons"); // one per night
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("typing");  // what the clerk types before the save
        QTest::addColumn<QString>("shown");   // 당일요금|합계|총객실료
        QTest::addColumn<QString>("stored");  // the nights saved, rate:meal part
        QTest::addColumn<QString>("refusal"); // the save's refusal ("{N}" the nights)
        const QString unpriced =
            QStringLiteral("일자별 객실요금이 설정되지 않았습니다.\r\r요금일자 : {N}\r객실유형 : %1\r"
                           "고객유형 : 402");
        QTest::newRow("walk-in, peak") << "walk-in" << 0 << "S2"
                                       << "list"
                                       << ""
                                       << "280000|280000|280000"
                                       << "280000:20000"
                                       << "";
        QTest::newRow("walk-in, peak, no price") << "walk-in" << 0 << "S2"
                                                 << "none"
                                                 << ""
                                                 << "0|0|0"
                                                 << "" << unpriced.arg("DX");
        QTest::newRow("walk-in, off-peak, no price") << "walk-in" << 0 << "S1"
                                                     << "none"
                                                     << ""
                                                     << "0|0|0"
                                                     << "" << unpriced.arg("DX");
        QTest::newRow("walk-in, peak, a refused room first") << "walk-in" << 0 << "S2"
                                                             << "list"
                                                             << "refused room"
                                                             << "280000|280000|280000"
                                                             << "280000:20000"
                                                             << "";
        QTest::newRow("walk-in, off-peak, a refused room first") << "walk-in" << 0 << "S1"
                                                                 << "list"
                                                                 << "refused room"
                                                                 << "200000|200000|200000"
                                                                 << "200000:0"
                                                                 << "";
        QTest::newRow("walk-in, peak, nights before the room") << "walk-in" << 0 << "S2"
                                                               << "list"
                                                               << "nights first"
                                                               << "280000|280000|280000"
                                                               << "280000:20000"
                                                               << "";
        QTest::newRow("walk-in, peak, a price under the meal part") << "walk-in" << 0 << "S2"
                                                                    << "15000"
                                                                    << ""
                                                                    << "0|0|0"
                                                                    << "0:15000"
                                                                    << "";
        QTest::newRow("walk-in, peak, no price, then a priced guest type") << "walk-in" << 0 << "S2"
                                                                           << "none"
                                                                           << "guest type 201"
                                                                           << "240000|240000|240000"
                                                                           << "240000:0"
                                                                           << "";
        // complimentary and house-use nights are free: without a price in the list they are
        // proposed and saved at nought (they were left unpriced and the save refused them)
        QTest::newRow("walk-in, complimentary, no price") << "walk-in" << 0 << "S1 S2"
                                                          << "list"
                                                          << "guest type 900, nights 2"
                                                          << "0|0|0"
                                                          << "0:0,0:0"
                                                          << "";
        QTest::newRow("walk-in, house use, no price") << "walk-in" << 0 << "S2"
                                                      << "list"
                                                      << "guest type 910"
                                                      << "0|0|0"
                                                      << "0:0"
                                                      << "";
        QTest::newRow("walk-in, peak, two nights, the second added later") << "walk-in" << 0 << "S1 S2"
                                                                           << "list"
                                                                           << "nights 2"
                                                                           << "200000|480000|480000"
                                                                           << "200000:0,280000:20000"
                                                                           << "";
        QTest::newRow("reservation, peak") << "90101" << 0 << "S2 S2"
                                           << "list"
                                           << ""
                                           << "280000|560000|560000"
                                           << "280000:20000,280000:20000"
                                           << "";
        QTest::newRow("reservation, off-peak then peak") << "90101" << 0 << "S1 S2"
                                                         << "list"
                                                         << ""
                                                         << "200000|480000|480000"
                                                         << "200000:0,280000:20000"
                                                         << "";
        // no change of the reservation's rate either: its price less the meal part is nought
        QTest::newRow("reservation, peak, a price under the meal part") << "90101" << 0 << "S2 S2"
                                                                        << "15000"
                                                                        << ""
                                                                        << "0|0|0"
                                                                        << "0:15000,0:15000"
                                                                        << "";
        QTest::newRow("reservation, peak, no price") << "90101" << 0 << "S2 S2"
                                                     << "none"
                                                     << ""
                                                     << "0|0|0"
                                                     << "" << unpriced.arg("DX");
        QTest::newRow("three rooms, peak") << "90102" << 0 << "S2"
                                           << "list"
                                           << ""
                                           << "280000|280000|840000"
                                           << "280000:20000"
                                           << "";
        QTest::newRow("three rooms, peak, no price") << "90102" << 0 << "S2"
                                                     << "none"
                                                     << ""
                                                     << "0|0|0"
                                                     << "" << unpriced.arg("DX");
        // the carried-over night is written but not posted: the totals count tonight's alone
        QTest::newRow("carried over, peak") << "90107" << -1 << "S2 S2"
                                            << "list"
                                            << ""
                                            << "310000|310000|310000"
                                            << "310000:20000,310000:20000"
                                            << "";
        QTest::newRow("carried over, peak, no price") << "90107" << -1 << "S2 S2"
                                                      << "none"
                                                      << ""
                                                      << "0|0|0"
                                                      << "" << unpriced.arg("TW");
    }
    void proposedRates()
    {
        QFETCH(QString, stay);
        QFETCH(int, firstNight);
        QFETCH(QString, seasons);
        QFETCH(QString, price);
        QFETCH(QString, typing);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        const bool walkIn = stay == u"walk-in";
        const QString roomType = stay == u"90107" ? QStringLiteral("TW") : QStringLiteral("DX");
        QStringList nights;
        const QStringList codes = seasons.split(u' ');
        for (int i = 0; i < codes.size(); ++i) {
            const QString night = AddDaysText(taskDate(), firstNight + i);
            nights << FormatDate8(night);
            TestDb::write(
                "UPDATE CX011MS SET HOTEL_SEASON_CODE = $1 WHERE UPJANG_CODE = '1001' AND USE_DATE = $2",
                {codes[i], night});
        }
        const QString peakPrice = "UPJANG_CODE = '1001' AND MENU_CODE = 'D1001' AND MENU_ITEM1 = 'S2'"
                                  " AND MENU_ITEM2 = '402' AND MENU_ITEM3 = '" +
                                  roomType + "'";
        if (price == u"none")
            TestDb::write(
                "DELETE FROM JB010MS WHERE UPJANG_CODE = '1001' AND MENU_ITEM2 = '402' AND MENU_ITEM3 = $1",
                {roomType});
        else if (price != u"list")
            TestDb::write("UPDATE JB010MS SET UNIT_AMT = $1 WHERE " + peakPrice, {price});
        // the reservation's nights as they were sold: the calendar's season at the list price
        // (none where the list has none)
        TestDb::write(
            "UPDATE CA011DT D SET MENU_ITEM1 = C.HOTEL_SEASON_CODE,"
            " UNIT_AMT = (SELECT J.UNIT_AMT FROM JB010MS J WHERE J.UPJANG_CODE = '1001'"
            " AND J.MENU_CODE = 'D1001' AND J.MENU_ITEM1 = C.HOTEL_SEASON_CODE AND J.MENU_ITEM2 = D.MENU_ITEM2"
            " AND J.MENU_ITEM3 = D.MENU_ITEM3 AND J.MENU_ITEM4 = D.MENU_ITEM4 AND J.MENU_ITEM5 = D.MENU_ITEM5)"
            " FROM CX011MS C WHERE C.UPJANG_CODE = '1001' AND C.USE_DATE = D.USE_DATE"
            " AND D.RSV_NO IN ('9900090101', '9900090102', '9900090107')");

        if (walkIn) {
            startWalkIn();
            if (typing == u"refused room") {
                ModalScript script;
                script.answer("bbtOk", kError);
                typeInto(w<TwEdit>("edtRoomNo"), QStringLiteral("99999"));
                press(m_screen.get(), Qt::Key_Return);
                QCOMPARE(script.shown(), QStringList{QStringLiteral("99999호는 가용객실이 아닙니다.")});
            }
            if (typing == u"nights first") {
                typeInto(w<TwNumEdit>("nedNights"), QStringLiteral("1"));
                w<TwEdit>("edtGuestName")->setFocus();
            }
            typeInto(w<TwEdit>("edtRoomNo"), TestDb::freeRoom("DX"));
            press(m_screen.get(), Qt::Key_Return);
            QCOMPARE(w<TwLabel>("wlbRoomType")->text(), QStringLiteral("DX"));
            if (typing.endsWith(u"nights 2")) {
                typeInto(w<TwNumEdit>("nedNights"), QStringLiteral("2"));
                w<TwEdit>("edtGuestName")->setFocus();
            }
            typeInto(w<TwEdit>("edtGuestName"), QStringLiteral("홍길동"));
        } else {
            ModalScript script;
            script.expect("TfrmDAH010").press("bbtOK");
            if (stay == u"90107") // the carried-over guest's notice
                script.answer("bbtOk", kInfo);
            typeInto(w<TwEdit>("edtRsvNo"), stay);
            press(m_screen.get(), Qt::Key_Return);
            QTRY_COMPARE(script.pending(), 0);
            QCOMPARE(w<TwLabel>("wlbRoomType")->text(), roomType);
            if (stay == u"90102") // one room of the three checks in alone
                typeInto(w<TwEdit>("edtMainYN"), QStringLiteral("N"));
        }
        if (typing.startsWith(u"guest type ")) {
            typeInto(w<TwEdit>("edtGuestType"), typing.mid(11, 3));
            press(m_screen.get(), Qt::Key_Return);
        }
        QCOMPARE(RoomRateList.size(), codes.size());
        QCOMPARE(QStringList({w<TwNumEdit>("nedTodayRate")->value().toString(),
                              w<TwNumEdit>("nedTotalRate")->value().toString(),
                              w<TwNumEdit>("nedTotalRoomRate")->value().toString()})
                     .join(u'|'),
                 shown);
        if (QTest::currentDataTag() == QLatin1String("three rooms, peak, no price"))
            shoot(*m_screen, "DAI010-unpriced");
        if (QTest::currentDataTag() == QLatin1String("walk-in, complimentary, no price"))
            shoot(*m_screen, "DAI010-complimentary");
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        press(m_screen.get(), Qt::Key_Return);

        const QString rsvNo = walkIn ? m_screen->RsvInfo.RSV_NO : QStringLiteral("99000") + stay;
        const auto keyCards = PopupOpeners().keyCardDispatcher;
        auto restore = qScopeGuard([&] { PopupOpeners().keyCardDispatcher = keyCards; });
        PopupOpeners().keyCardDispatcher = [](const QString &) {};
        ModalScript script;
        if (!refusal.isEmpty())
            script.answer("bbtOk", kError);
        else if (!walkIn)
            script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(script.shown(), QStringList{QString(refusal).replace(
                                         QStringLiteral("{N}"), nights.join(QStringLiteral(", ")))});
            QCOMPARE(registrations(), m_before);
            QVERIFY(!m_screen->isSearchMode());
            return;
        }
        QVERIFY2(m_screen->isSearchMode(), qPrintable(script.shown().join(u'/')));
        QCOMPARE(rows("SELECT STRING_AGG(UNIT_AMT || ':' || FNB_AMT, ',' ORDER BY USE_DATE) FROM DA030MS"
                      " WHERE RSV_NO = '" +
                      rsvNo + "'"),
                 QStringList{stored});
    }

    // A reservation whose room type has no price: the daily rates show its nights without
    // a rate and take no OK until each has one; the rates the clerk gives are a change of
    // rate, asked its reason, and stored (nought too: the clerk gave it).
    void unpricedNightsRatedByTheClerk_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("rates") << "250000"
                               << "260000";
        QTest::newRow("noughts") << "0"
                                 << "0";
    }
    void unpricedNightsRatedByTheClerk()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QStringList nights;
        for (int i = 0; i < 2; ++i) {
            const QString night = AddDaysText(taskDate(), i);
            nights << FormatDate8(night);
            TestDb::write(
                "UPDATE CX011MS SET HOTEL_SEASON_CODE = 'S2' WHERE UPJANG_CODE = '1001' AND USE_DATE = $1",
                {night});
        }
        TestDb::write(
            "DELETE FROM JB010MS WHERE UPJANG_CODE = '1001' AND MENU_ITEM2 = '402' AND MENU_ITEM3 = 'DX'");
        TestDb::write("UPDATE CA011DT SET UNIT_AMT = NULL WHERE RSV_NO = '9900090101'");
        searchReservation("90101");
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        press(m_screen.get(), Qt::Key_Return);
        {
            ModalScript script;
            QStringList shownRates;
            script.expect("TfrmDAH070")
                .run([&](QDialog &d) {
                    TRealGrid *grid = d.findChild<TRealGrid *>("rgrGrid");
                    for (int r = 0; r < grid->rowCount(); ++r)
                        shownRates << grid->cellValue(13, r);
                })
                .press("bbtOK")
                .run([&](QDialog &d) {
                    QVERIFY(d.isVisible());
                    TRealGrid *grid = d.findChild<TRealGrid *>("rgrGrid");
                    grid->setCells(13, 0, first);
                    grid->setCells(13, 1, second);
                })
                .press("bbtOK");
            script.answer("bbtOk", kError);
            m_screen->findChild<QToolButton *>("sbtSearchTodayRate")->click();
            QCOMPARE(script.pending(), 0);
            QCOMPARE(shownRates, (QStringList{QString(), QString()}));
            QCOMPARE(script.dialogs(), (QStringList{QStringLiteral("TfrmDAH070"), kError}));
            QCOMPARE(script.lastShown(),
                     QStringLiteral("일자별 객실요금이 설정되지 않았습니다.\r\r요금일자 : ") +
                         nights.join(QStringLiteral(", ")));
        }
        QCOMPARE(w<TwNumEdit>("nedTotalRate")->value().toString(),
                 (Decimal::fromString(first) + Decimal::fromString(second)).toString());
        QVERIFY(w<TwEdit>("edtRoomNo")->isReadOnly());
        const auto keyCards = PopupOpeners().keyCardDispatcher;
        auto restore = qScopeGuard([&] { PopupOpeners().keyCardDispatcher = keyCards; });
        PopupOpeners().keyCardDispatcher = [](const QString &) {};
        ModalScript script;
        QString caption;
        script.expect("TfrmDZP050")
            .run([&](QDialog &d) {
                caption = d.windowTitle();
                typeInto(d.findChild<QLineEdit *>(QStringLiteral("edtReason")),
                         QStringLiteral("요금 미등록 객실"));
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(caption, QStringLiteral("객실요금 변경 사유"));
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(rows("SELECT STRING_AGG(UNIT_AMT || ':' || FNB_AMT, ',' ORDER BY USE_DATE) FROM DA030MS"
                      " WHERE RSV_NO = '9900090101'"),
                 QStringList{first + ":0," + second + ":0"});
    }

    // The stay check of a member's reservation: "1021" informs and the save goes on,
    // "1020" opens the daily rates (cancelled: no save, no message), a refusal shows the
    // server's text; nothing is written unless the save went on.
    void eligibility_data()
    {
        QTest::addColumn<int>("allowance"); // nights this year, -1 none
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");
        QTest::newRow("0000") << -1 << false << "" << true;
        QTest::newRow("1021 every night over") << 0 << false << "MOM OVER 입실등록입니다." << true;
        QTest::newRow("1020 some nights over")
            << 1 << false << "MOM OVER 일자를 선택하여 주십시요.\r\r미선택시 사용일(MOM)수가 반영됩니다."
            << false;
        QTest::newRow("refused") << -1 << true << "회원 사용기간이 종료되었습니다." << false;
    }
    void eligibility()
    {
        QFETCH(int, allowance);
        QFETCH(bool, expired);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        const QString member = QStringLiteral("0001000200");
        TestDb::write("DELETE FROM BB030MS WHERE MEMBER_NO = $1", {member});
        if (allowance >= 0)
            TestDb::write("INSERT INTO BB030MS (MEMBER_NO, USE_YEAR, DAY_CNT, WEEK_CNT, SUM_CNT, WIN_CNT)"
                          " VALUES ($1, $2, $3, 0, 0, 0)",
                          {member, taskDate().left(4), QString::number(allowance)});
        if (expired)
            TestDb::write("UPDATE BB010MS SET USE_DATE_TO = '20000101' WHERE MEMBER_NO = $1", {member});
        searchReservation("90103");
        QCOMPARE(w<TwEdit>("edtMemberNo")->text(), member);
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        ModalScript script;
        if (message.startsWith(QStringLiteral("MOM OVER 일자")))
            script.answer("bbtOk", kInfo).expect("TfrmDAH070").press("bbtClose");
        else if (message.startsWith(QLatin1String("MOM OVER")))
            script.answer("bbtOk", kInfo);
        else if (!message.isEmpty())
            script.answer("bbtOk", kError);
        if (saved) {
            script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
            script.answer("bbtOk", kError); // the key cards
        }
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (!message.isEmpty())
            QCOMPARE(script.shown().first(), message);
        QCOMPARE(rows("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '9900090103'"),
                 QStringList{saved ? "1" : "0"});
        QCOMPARE(m_screen->isSearchMode(), saved);
    }

    // A recorded room-rate change of the reservation is pointed out after the save,
    // also after one that was rolled back.
    void rateChangeQuestion_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("committed") << false;
        QTest::newRow("rolled back") << true;
    }
    void rateChangeQuestion()
    {
        QFETCH(bool, refused);
        TestDb::write(
            "INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE,"
            " BEFORE_ROOM_AMT, AFTER_ROOM_AMT) VALUES ('1001', '9900090101', 1, '20260101', 1, '20260101',"
            " 200000, 180000)");
        searchReservation("90101");
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        if (refused) // another workstation took the room meanwhile
            TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, OUT_YN, GUEST_NAME)"
                          " VALUES ('1001', '9900099999', 1, '60205', 'N', '선점')");
        ModalScript script;
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("bbtOk", kError);
        script.expect(kAsk).press("bbtYes");
        script.answer("Ok", "MessageBox");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(1), (QStringList{refused ? script.shown().value(1) : kNoKeyCards,
                                                     "객실료가 변경되었습니다. 확인하시겠습니까?",
                                                     "등록조회 - 객실료변경현황에서 확인바랍니다."}));
        if (refused)
            QVERIFY(script.shown().value(1).startsWith(QStringLiteral("오류가 발생되었습니다.\r\r")));
        QCOMPARE(rows("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '9900090101'"),
                 QStringList{refused ? "0" : "1"});
    }

    // The mobile coupons of a package guest are registered like every front-desk write:
    // the operator's password, then one transaction; under the night-audit lock nothing.
    void mobileCoupons_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("registered") << false;
        QTest::newRow("night audit running") << true;
    }
    void mobileCoupons()
    {
        QFETCH(bool, locked);
        searchReservation("90101");
        if (locked)
            startAudit();
        ModalScript script;
        if (locked)
            script.answer("bbtOk", kError);
        else
            script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        if (!locked) // the discount event's coupons are shown for their numbers
            script.expect("frmDAH173").press("bbtClose");
        m_screen->bbt_MobilePackageNo->click();
        QCOMPARE(script.pending(), 0);
        if (locked)
            QCOMPARE(script.shown(), QStringList{kNightAudit});
        const QString count = rows("SELECT COUNT(*) FROM DA091MS WHERE RSV_NO = '9900090101'").value(0) +
                              u'|' +
                              rows("SELECT COUNT(*) FROM BJ021MS WHERE RSV_NO = '9900090101'").value(0);
        if (locked)
            QCOMPARE(count, QStringLiteral("0|0"));
        else
            QVERIFY(count != QLatin1String("0|0"));
    }

    // A three-room group: F10 opens the related rooms, the two assigned rooms are added,
    // and F2 writes three registrations under one new master number, the screen's room
    // the main one. A refusal in the third room writes none of the three and keeps the
    // screen for another try.
    void threeRoomGroup_data()
    {
        QTest::addColumn<bool>("thirdRefused");
        QTest::newRow("saved") << false;
        QTest::newRow("third room refused") << true;
    }
    void threeRoomGroup()
    {
        QFETCH(bool, thirdRefused);
        searchReservation("90102");
        QCOMPARE(w<TwEdit>("edtMainYN")->text(), QStringLiteral("Y"));
        QCOMPARE(w<TwEdit>("edtRoomNo")->text(), QStringLiteral("60206"));
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        {
            ModalScript script;
            script.expect("TfrmDAH040")
                .run([](QDialog &d) {
                    TRealGrid *assigned = d.findChild<TRealGrid *>("rgrAssigned");
                    QCOMPARE(assigned->rowCount(), 2);
                    clickCell(assigned, 0, 0);
                    QTableView *view = assigned->view();
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                                      view->visualRect(assigned->model()->index(1, 0)).center());
                    d.findChild<QToolButton *>("sbtAddAll")->click();
                    TRealGrid *right = d.findChild<TRealGrid *>("rgrRelative");
                    QCOMPARE(right->rowCount(), 3);
                    right->setCells(7, 0, QStringLiteral("한단체"));
                    right->setCells(7, 1, QStringLiteral("김둘"));
                    right->setCells(7, 2, QStringLiteral("박셋"));
                })
                .press("bbtOK");
            press(m_screen.get(), Qt::Key_F10);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(CIRoomList.size(), 2);
        if (thirdRefused) // the third room is taken by another stay meanwhile
            TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, OUT_YN, GUEST_NAME)"
                          " VALUES ('1001', '9900099999', 1, '60209', 'N', '선점')");
        ModalScript script;
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        if (thirdRefused) {
            script.answer("bbtOk", kError);
        } else {
            script.expect("TfrmDZP020").press("bbtClose"); // the group's routing setup, no password asked
            script.answer("bbtOk", kError);                // the key cards
        }
        DepositLog deposits;
        const CaptionLog captions(m_screen->panTask);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // each room is told while it is written
        QCOMPARE(captions.ending(QStringLiteral(" 입실처리 중..")),
                 (QStringList{"60206 입실처리 중..", "60208 입실처리 중..", "60209 입실처리 중.."}));
        // the deposits of a new group are the screen's room's
        QCOMPARE(deposits.rooms, thirdRefused ? QStringList() : QStringList{"60206"});
        const QStringList stored =
            rows("SELECT concat_ws('|', MANAGE_NO, ROOM_NO, GUEST_NAME, MAIN_YN) FROM DA010MS"
                 " WHERE RSV_NO = '9900090102' ORDER BY MANAGE_NO");
        if (thirdRefused) {
            QVERIFY(script.shown().last().startsWith(QStringLiteral("오류가 발생되었습니다.\r\r")));
            QCOMPARE(stored, QStringList());
            QVERIFY(!m_screen->isSearchMode());
            QCOMPARE(w<TwEdit>("edtRoomNo")->text(), QStringLiteral("60206"));
            QCOMPARE(CIRoomList.size(), 2);
        } else {
            QCOMPARE(stored, (QStringList{"1|60206|한단체|Y", "2|60208|김둘|N", "3|60209|박셋|N"}));
            QCOMPARE(rows("SELECT COUNT(DISTINCT MASTER_NO) FROM DA010MS WHERE RSV_NO = '9900090102'"),
                     QStringList{"1"});
        }
    }

    // A group whose main room is in house already takes its deposits on the first room
    // added now.
    void depositOfGroupInHouse()
    {
        TestDb::write("UPDATE CA010MS SET CHECKIN_ROOM_CNT = 1 WHERE RSV_NO = '9900090102'");
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, OUT_YN, GUEST_NAME, ROOM_TYPE,"
            " CHECKIN_DATE, CHECKOUT_DATE, MASTER_NO, MAIN_YN, CHECKIN_TYPE)"
            " SELECT '1001', RSV_NO, 1, '60206', 'N', '한단체', 'DX', CHECKIN_DATE, CHECKOUT_DATE,"
            " 'M900000102', 'Y', '1' FROM CA010MS WHERE RSV_NO = '9900090102'");
        TestDb::write("INSERT INTO DA020MS (MASTER_NO, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO)"
                      " VALUES ('M900000102', '1001', '9900090102', 1, '60206')");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'F' WHERE ROOM_NO = '60206'");
        searchReservation("90102");
        QCOMPARE(w<TwLabel>("wlbExistMainRoom")->text(), QStringLiteral("Y"));
        typeInto(w<TwEdit>("edtMarketSegmentSe"), QStringLiteral("01"));
        {
            ModalScript script;
            script.expect("TfrmDAH040")
                .run([](QDialog &d) {
                    TRealGrid *assigned = d.findChild<TRealGrid *>("rgrAssigned");
                    for (int r = 0; r < assigned->rowCount(); ++r)
                        if (assigned->cellValue(0, r) == u"60209")
                            assigned->setRow(r);
                    d.findChild<QToolButton *>("sbtAddOne")->click();
                })
                .press("bbtOK");
            press(m_screen.get(), Qt::Key_F10);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(CIRoomList.size(), 1);
        DepositLog deposits;
        ModalScript script;
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        if (w<TwEdit>("edtMainYN")->text() == u"Y")
            script.expect("TfrmDZP020").press("bbtClose");
        script.answer("bbtOk", kError); // the key cards
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(rows("SELECT concat_ws('|', MANAGE_NO, ROOM_NO, MASTER_NO) FROM DA010MS"
                      " WHERE RSV_NO = '9900090102' ORDER BY MANAGE_NO"),
                 (QStringList{"1|60206|M900000102", "2|60209|M900000102"}));
        QCOMPARE(deposits.rooms, QStringList{"60209"});
    }

    // The search buttons of the stay open their pickers and popups (closed here without
    // a choice: the field keeps its value and the focus).
    void pickers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::newRow("member search") << "sbtSearchMemberNo"
                                       << "TfrmDAH020"
                                       << "edtMemberNo";
        QTest::newRow("room status") << "sbtSearchRoomNo"
                                     << "TfrmDAH030"
                                     << "edtRoomNo";
        QTest::newRow("guest type code") << "sbtSearchGuestType"
                                         << "TfrmDZP900"
                                         << "edtGuestType";
        QTest::newRow("tax code") << "sbtSearchTax"
                                  << "TfrmDZP900"
                                  << "edtTax";
        QTest::newRow("nation code") << "sbtSearchNation"
                                     << "TfrmDZP900"
                                     << "edtNation";
        QTest::newRow("post code") << "sbtSearchZipCode"
                                   << "TfrmDZP100"
                                   << "medZipCode";
        QTest::newRow("cars") << "sbtSearchCarNo"
                              << "TfrmDAH060"
                              << "edtCarNo";
    }
    void pickers()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        startWalkIn();
        auto *edit = m_screen->findChild<QLineEdit *>(field);
        const QString before = edit->text();
        ModalScript script;
        script.expect(dialog).press("bbtClose");
        w<QToolButton>(button.toLatin1().constData())->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{dialog});
        QCOMPARE(edit->text(), before);
        activate(m_screen.get());
        QVERIFY(edit->hasFocus());
    }

    // The reservation remark popup opens on the loaded reservation: it shows the stored
    // remark and stores the clerk's change on that reservation.
    void reservationRemark()
    {
        searchReservation("90101");
        ModalScript script;
        QString shown;
        script.expect("TfrmDAH110")
            .run([&](QDialog &d) {
                auto *memo = d.findChild<QPlainTextEdit *>("mmoRsvRemarks");
                shown = memo->toPlainText();
                memo->setPlainText(QStringLiteral("금연 객실, 고층 요청"));
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("Ok");
        m_screen->bbtChangeRsvRemark->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shown, QStringLiteral("금연 객실 요청"));
        QCOMPARE(script.lastShown(), QStringLiteral("정상적으로 저장 되었습니다."));
        QCOMPARE(rows("SELECT concat_ws('|', REMARKS, U_EMP_NO) FROM CA010MS WHERE RSV_NO = '9900090101'"),
                 QStringList{"금연 객실, 고층 요청|90002"});
    }

    // Key cards are issued only to stays in house: a reservation whose stay was cancelled
    // or has left is told so, and no dispatcher opens.
    void keyCardsOnlyInHouse_data()
    {
        QTest::addColumn<QString>("outYn");
        QTest::newRow("cancelled") << "C";
        QTest::newRow("checked out") << "Y";
    }
    void keyCardsOnlyInHouse()
    {
        QFETCH(QString, outYn);
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, OUT_YN, GUEST_NAME, MASTER_NO)"
            " VALUES ('1001', '9900090101', 1, '60205', $1, '이단독', '9900090101-1')",
            {outYn});
        searchReservation("90101");
        ModalScript script;
        script.answer("Ok");
        m_screen->bbt_Key->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("객실키 발급은 체크인 후 가능 합니다.")});
    }

    // In a membership hotel a carried-over guest is registered only by a manager; the
    // clerk's password is refused with the rule's text and nothing is written. No
    // default routing is written there.
    void membershipManagerRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("clerk") << "front02"
                               << "이월자인 경우 관리자만 입실처리가 가능합니다.";
        QTest::newRow("manager") << "admin01"
                                 << "";
    }
    void membershipManagerRule()
    {
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        m_screen.reset();
        TestDb::write("UPDATE DZ010MS SET MEMBERSHIP_HOTEL = 'Y' WHERE UPJANG_CODE = '1001'");
        QVERIFY(LoadUpjangInfo());
        QVERIFY(MembershipHotel);
        // the nights as booked differ from the member's rates whatever the weekday
        TestDb::write("UPDATE CA011DT SET UNIT_AMT = UNIT_AMT + 1000 WHERE RSV_NO = '9900090107'");
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());

        ModalScript script;
        script.expect("TfrmDAH010").press("bbtOK");
        script.answer("bbtOk", kInfo); // the carried-over guest's notice
        typeInto(w<TwEdit>("edtRsvNo"), QStringLiteral("90107"));
        press(m_screen.get(), Qt::Key_Return);
        QTRY_COMPARE(script.pending(), 0);
        QCOMPARE(w<TwLabel>("wlbCheckInType")->text(), QStringLiteral("2"));
        QCOMPARE(script.shown().last(),
                 QStringLiteral("이월자입니다.\r\r관리자만 입실등록 처리가 가능합니다."));
        QCOMPARE(m_screen->lblCheckInInfo->text(), QStringLiteral("관리자만 입실등록 처리가 가능합니다."));
        QVERIFY(m_screen->bbtSave->isEnabled());

        ModalScript save;
        save.expect("TfrmDZP040").type("edtPassWord", password).press("bbtOK");
        save.answer("bbtOk", kError); // the refusal, or the key cards not part of this program
        if (refusal.isEmpty())        // the member rates differ from the reservation's nights
            save.answer("bbtNo", kAsk);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(save.pending(), 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(save.shown().last(), refusal);
            QCOMPARE(registrations(), m_before);
            QVERIFY(!m_screen->isSearchMode());
            // a workstation that skips its own check, and sends the stay as arriving
            // today, meets the same words from the server, for the operator it confirmed
            static const int owner = 0;
            Transaction tx(frmZZD000->dbsDB, &owner);
            StoredProc p(&frmZZD000->dbsDB);
            p.setProcName(QStringLiteral("PR_DAI010_01"));
            for (const auto &[name, value] : std::initializer_list<std::pair<const char16_t *, QString>>{
                     {u"AUPJANG_CODE", QStringLiteral("1001")},
                     {u"ARSV_NO", QStringLiteral("9900090107")},
                     {u"ACHECKIN_DATE", w<TwMaskEdit>("medCheckInDate")->value()},
                     {u"ACHECKOUT_DATE", w<TwMaskEdit>("medCheckOutDate")->value()},
                     {u"AROOM_NO", w<TwEdit>("edtRoomNo")->text()},
                     {u"AMEMBER_NO", w<TwEdit>("edtMemberNo")->text()},
                     {u"AGUEST_NAME", w<TwEdit>("edtGuestName")->text()},
                     {u"ACHECKIN_TYPE", QStringLiteral("1")}})
                p.bind(name, value);
            QString server;
            try {
                p.execChecked({OperatorEmpNo, ClientIP});
            } catch (const EProcRefusal &e) {
                server = e.message();
            }
            QCOMPARE(server, refusal);
            return;
        }
        QVERIFY(save.shown().contains(kNoKeyCards));
        QCOMPARE(
            rows("SELECT concat_ws('|', CHECKIN_TYPE, U_EMP_NO) FROM DA010MS WHERE RSV_NO = '9900090107'"),
            QStringList{"2|90001"});
        QCOMPARE(rows("SELECT COUNT(*) FROM DA050DT WHERE RSV_NO = '9900090107'"), QStringList{"0"});
    }

    // A membership hotel's side views for a member's reservation: the member's current
    // restriction, the room-type forecast of the business date with its total row, and
    // the remodel figure (daily amounts less the room type's deduction for the week code).
    void membershipSideViews()
    {
        m_screen.reset();
        TestDb::write("UPDATE DZ010MS SET MEMBERSHIP_HOTEL = 'Y' WHERE UPJANG_CODE = '1001'");
        QVERIFY(LoadUpjangInfo());
        TestDb::write(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0016', 'L01', '이용정지', 'Y')"
            " ON CONFLICT (HEAD, DETAIL) DO NOTHING");
        TestDb::write(
            "INSERT INTO BD010MS (MEMBER_NO, SEQ_NO, LIMITE_CODE, LIMITE_TERM_TO, CARD_USE_YN)"
            " VALUES ('00010002', 1, 'L01', '20991231', 'N'), ('00010002', 2, 'L01', '20000101', 'Y')");
        TestDb::write("DELETE FROM CX020MS WHERE UPJANG_CODE = '1001' AND USE_DATE = $1", {taskDate()});
        TestDb::write(
            "INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT, DEFECT_CNT,"
            " INVENTORY_CNT, STAY_CNT, PLAN_STAY_CNT, IN_PLAN_CNT, OUT_PLAN_CNT) VALUES"
            " ('1001', $1, 'DX', '01', 10, 1, 1, 5, 0, 2, 1), ('1001', $1, 'TW', '01', 2, 0, 0, 3, 0, 1, 0)",
            {taskDate()});
        TestDb::write("UPDATE CA011DT SET MENU_ITEM3 = 'D' WHERE RSV_NO = '9900090103'");
        TestDb::write("UPDATE CX011MS SET WEEK_CODE = '2' WHERE UPJANG_CODE = '1001'"
                      " AND USE_DATE IN (SELECT USE_DATE FROM CA011DT WHERE RSV_NO = '9900090103')");
        const QString remodel =
            rows("SELECT SUM(UNIT_AMT) - 50000 * COUNT(*) FROM CA011DT WHERE RSV_NO = '9900090103'").value(0);
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
        QVERIFY(w<QWidget>("rgrForecasting")->isVisible());

        searchReservation("90103");
        QCOMPARE(w<TwEdit>("edtMemberNo")->text(), QStringLiteral("0001000200"));
        QCOMPARE(w<TwLabel>("wlbmsg")->text(), QStringLiteral("이용정지  20991231  N"));
        // the member's identity number fills the empty field masked, as the reservation's shows
        const QString memberId =
            TestDb::adminRows("SELECT FN_ZA010MS_06(ID_NO) FROM BB010MS WHERE MEMBER_NO = '0001000200'")
                .value(0);
        QVERIFY(memberId.size() > 7);
        QVERIFY(w<TwEdit>("edtIDNo")->text().endsWith(QStringLiteral("******")));
        QVERIFY(!w<TwEdit>("edtIDNo")->text().contains(memberId.right(6)));
        QCOMPARE(w<TwNumEdit>("nedRemodel")->value().toString(), remodel);
        auto *grid = m_screen->findChild<TRealGrid *>("rgrForecasting");
        QCOMPARE(grid->rowCount(), 3);
        QStringList shown;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 9; ++c)
                cells << grid->cellValue(c, r);
            shown << cells.join(u' ');
        }
        QCOMPARE(shown,
                 (QStringList{"DX 10 1 1 8 5 2 1 2", "TW 2 0 0 2 3 1 0 -2", "TOTAL 12 1 1 10 8 3 1 0"}));
        shoot(*m_screen, "DAI010-membership");

        // a member without a current restriction shows the separators alone
        m_screen->bbtCancel->click();
        TestDb::write("DELETE FROM BD010MS");
        searchReservation("90103");
        QCOMPARE(w<TwLabel>("wlbmsg")->text(), QStringLiteral("    "));
    }

    // 고객카드 shows the registration card of the reservation on the screen.
    void registrationCard()
    {
        searchReservation("90101");
        ModalScript script;
        QString shown, asked;
        script.expect("TfrmDAH160")
            .run([&](QDialog &d) {
                shown = d.findChild<QLineEdit *>("Edt_RsvNo")->text();
                asked = d.findChild<TRdviewer40 *>("Rdviewer401")->parameterString();
            })
            .press("BitBtn3");
        QVERIFY(m_screen->GuestCard->isVisible());
        m_screen->GuestCard->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shown, QStringLiteral("9900090101"));
        QCOMPARE(asked, QStringLiteral("/rv  ARSV_NO[9900090101] /reditmode"));
    }

    // The notice blinks on even ticks, 50 ticks in all, then clears itself.
    void blinkingNotice()
    {
        m_screen->ShowInfo(QStringLiteral("* 테스트"));
        QVERIFY(m_screen->Timer.isActive());
        for (int i = 0; i < 50; ++i)
            QMetaObject::invokeMethod(&m_screen->Timer, "timeout", Qt::DirectConnection);
        QVERIFY(m_screen->Timer.isActive());
        QMetaObject::invokeMethod(&m_screen->Timer, "timeout", Qt::DirectConnection);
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
        return QDate::fromString(date, QStringLiteral("yyyyMMdd"))
            .addDays(n)
            .toString(QStringLiteral("yyyyMMdd"));
    }

    void searchReservation(const QString &shortNo)
    {
        ModalScript script;
        script.expect("TfrmDAH010").press("bbtOK");
        typeInto(w<TwEdit>("edtRsvNo"), shortNo);
        press(m_screen.get(), Qt::Key_Return);
        QTRY_COMPARE(script.pending(), 0);
    }

    void startWalkIn()
    {
        ModalScript script;
        script.expect(kAsk).press("bbtYes");
        // its number is drawn now: the walk-in's password first, said in a box before it
        script.answer("bbtOk", kInfo);
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
    }

    std::unique_ptr<TfrmDAI010> m_screen;
    QStringList m_before;
};

QTEST_MAIN(TestCheckIn)
#include "tst_checkin.moc"
