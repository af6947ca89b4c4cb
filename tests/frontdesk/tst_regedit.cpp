// The registration edit as a clerk uses it: a group found by any of its rooms, a guest
// corrected and a guest moved with the operator's password, the refusals with nothing
// written (nothing changed, a room that cannot take him, data another workstation
// changed meanwhile, the night audit), and two workstations racing for one room.
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "ServerGone.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "app/base/AppStartup.h"
#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "common/StayLookup.h"
#include "app/forms/GridFields.h"
#include "frontdesk/DAI020.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/Transaction.h"
#include "platform/WControls.h"

#include <QToolButton>
#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLatin1String>
#include <QSet>
#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTest>

#include <latch>
#include <memory>
#include <thread>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kFailed = QStringLiteral("오류가 발생되었습니다.\r\r");
const QString kNoKeyCards = QStringLiteral("객실키 발급 화면이 설치되어 있지 않습니다.");
const QString kStale = QStringLiteral("다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.");
const QString kRsv = QStringLiteral("9900034001");

using TestDb::rows;

QString taskDate()
{
    return GetTaskDate();
}

QString dayAfter(int days)
{
    return QDate::fromString(taskDate(), u"yyyyMMdd").addDays(days).toString(u"yyyyMMdd");
}

// The family's stays: "manage|room|guest|checkout|author".
QStringList family()
{
    return rows(
        "SELECT concat_ws('|', MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKOUT_DATE, COALESCE(U_EMP_NO, '-'))"
        " FROM DA010MS WHERE RSV_NO = '" +
        kRsv + "' ORDER BY MANAGE_NO");
}

} // namespace

class TestRegEdit : public ScreenCase
{
    Q_OBJECT

public:
    TestRegEdit()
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
        m_screen = std::make_unique<TfrmDAI020>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // Each key turns one set of pages, wherever the focus is on the screen: F10 the
    // registration's (기초정보/부가정보), F11 the reservation panel's (예약정보/히스토리/…).
    void pageKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("guest name") << "edtGuestName";
        QTest::newRow("grid") << "rgrGrid";
        QTest::newRow("history from-date") << "medDateFrom";
    }
    void pageKeys()
    {
        QFETCH(QString, focus);
        search("60309");
        QTabWidget *data = m_screen->PageControl1;
        QWidget *guestPanel = m_screen->findChild<QWidget *>(QStringLiteral("frmDZH030"));
        QVERIFY(guestPanel);
        auto *panel = guestPanel->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(panel);
        const auto pages = [&] {
            return QStringLiteral("%1/%2").arg(data->currentIndex()).arg(panel->currentIndex());
        };
        QWidget *w = m_screen->findChild<QWidget *>(focus);
        QVERIFY(w);
        if (focus == QLatin1String("medDateFrom"))
            panel->setCurrentIndex(1);
        w->setFocus(Qt::OtherFocusReason);
        const int start = panel->currentIndex();
        QStringList seen;
        for (Qt::Key key : {Qt::Key_F10, Qt::Key_F10, Qt::Key_F11, Qt::Key_F11}) {
            press(m_screen.get(), key);
            seen << pages();
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("1/%1").arg(start), QStringLiteral("0/%1").arg(start),
                                    QStringLiteral("0/%1").arg((start + 1) % panel->count()),
                                    QStringLiteral("0/%1").arg((start + 2) % panel->count())}));
        shoot(*m_screen, "DAI020-pages-" + focus);
    }

    // Searched by its second room, the group lists the main room first, makes the
    // searched room current and shows its registration under the grid.
    void searchGroup()
    {
        search("60309");
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"ROOM_NO"),
                                              GridColumn(*m_screen->rgrGrid, u"GUEST_NAME"),
                                              GridColumn(*m_screen->rgrGrid, u"MAIN_YN")}),
                 (QStringList{"60308|탁가족|Y", "60309|탁동생|N"}));
        // the dates as the form shows them, the cells keeping the stored value
        const QAbstractItemModel *m = m_screen->rgrGrid->model();
        for (int col : {GridColumn(*m_screen->rgrGrid, u"CHECKIN_DATE"),
                        GridColumn(*m_screen->rgrGrid, u"CHECKOUT_DATE")}) {
            const QString d = m_screen->rgrGrid->cellValue(col, 0);
            QCOMPARE(d.size(), 8);
            QCOMPARE(m->data(m->index(0, col), Qt::DisplayRole).toString(),
                     d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2));
        }
        QCOMPARE(m_screen->rgrGrid->row(), 1);
        QCOMPARE(m_screen->wlbSGuestName->text(), QStringLiteral("탁동생"));
        QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("탁동생"));
        QCOMPARE(m_screen->edtRoomNo->text(), QStringLiteral("60309"));
        QCOMPARE(m_screen->edtIDNo->text(), QStringLiteral("850202-2******"));
        QCOMPARE(m_screen->edtEmail->text(), QStringLiteral("tak.family@example.com"));
        QCOMPARE(m_screen->medCheckOutDate->value(), dayAfter(2));
        QCOMPARE(m_screen->nedNights->value().toString(), QStringLiteral("2"));
        // the stay's own two nights, their total as stored; the member-less reservation
        // has no remodel figure
        QCOMPARE(RoomRateList.size(), 2);
        QCOMPARE(RoomRateList.first().USE_DATE, taskDate());
        QCOMPARE(m_screen->nedTotalRate->value().toString(),
                 rows("SELECT SUM(UNIT_AMT) FROM DA030MS WHERE RSV_NO = '" + kRsv + "' AND MANAGE_NO = 2")
                     .value(0));
        QCOMPARE(m_screen->nedRemodel->value().toString(), QStringLiteral("0"));
        QVERIFY(m_screen->bbtChangeMainRoom->isEnabled());
        QVERIFY(m_screen->FChangedFields.isEmpty());
        shoot(*m_screen, "DAI020-group");
        m_screen->PageControl1->setCurrentIndex(1);
        shoot(*m_screen, "DAI020-page2");
    }

    // The balance of each room is the one the check-out reads: a deposit counts, and an
    // outlet's bill counts by the part deferred to the room (charge 100,000, a bill of
    // 25,000 of which 20,000 deferred, a deposit of 30,000, a payment of 10,000).
    void balanceAsCheckOutReadsIt()
    {
        for (const char *t : {"DC020MS", "DC030MS", "DC040MS"})
            TestDb::write(QStringLiteral("DELETE FROM %1 WHERE RSV_NO = $1").arg(QLatin1String(t)), {kRsv});
        const QString day = taskDate();
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " VALUES ('1001', $1, 1, $2, 1, 'D1001', 100000)",
            {kRsv, day});
        TestDb::write(
            "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
            " RAISE_UPJANG_CODE) VALUES ('1001', $1, 1, $2, 1, 25000, 20000, '3001')",
            {kRsv, day});
        TestDb::write(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE,"
            " PAY_AMT) VALUES ('1001', $1, 1, $2, 1, '21', '110', 30000),"
            " ('1001', $1, 1, $2, 2, '30', '110', 10000)",
            {kRsv, day});
        search("60308");
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"ROOM_NO"),
                                              GridColumn(*m_screen->rgrGrid, u"BALANCE")}),
                 (QStringList{"60308|80000", "60309|0"}));
        QCOMPARE(rows("SELECT FN_DCI010_BALANCE('1001', '" + kRsv + "', 1)"), QStringList{"80000"});
    }

    // The remodel figure of the reservation: a member's ("00…") nightly amounts less the
    // deduction of each night's week code and room type, times the rooms; else 0.
    void remodelFigure_data()
    {
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<QString>("roomType");
        QTest::addColumn<QString>("figure");
        QTest::newRow("member, S and G nights") << "0001000100"
                                                << "S"
                                                << "360000";
        QTest::newRow("member, rooms without deduction") << "0001000100"
                                                         << "DX"
                                                         << "0";
        QTest::newRow("not a member's") << "5110000003"
                                        << "S"
                                        << "0";
    }
    void remodelFigure()
    {
        QFETCH(QString, memberNo);
        QFETCH(QString, roomType);
        QFETCH(QString, figure);
        TestDb::write("UPDATE CA010MS SET MEMBER_NO = $1 WHERE RSV_NO = $2", {memberNo, kRsv});
        // the first night weekday-priced, the second weekend-priced (G on the second)
        TestDb::write(
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, UNIT_AMT) VALUES ($1, $2, $3, 100000),"
            " ($1, $4, CASE WHEN $3 = 'S' THEN 'G' ELSE $3 END, 120000)",
            {kRsv, taskDate(), roomType, dayAfter(1)});
        TestDb::write("UPDATE CX011MS SET WEEK_CODE = CASE WHEN USE_DATE = $1 THEN '1' ELSE '2' END"
                      " WHERE UPJANG_CODE = '1001' AND USE_DATE IN ($1, $2)",
                      {taskDate(), dayAfter(1)});
        search("60308");
        QCOMPARE(m_screen->nedRemodel->value().toString(), figure);
        // a row change keeps it: it is the reservation's, not a figure of the row
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), 1);
        QCOMPARE(m_screen->rgrGrid->row(), 1);
        QCOMPARE(m_screen->nedRemodel->value().toString(), figure);
    }

    // A group with a stay in another business place lists it too; when it is current the
    // writing buttons are off, and they come back on a row of this place.
    void stayOfAnotherPlace()
    {
        TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                      " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, MASTER_NO, MAIN_YN)"
                      " VALUES ('1003', $1, 3, '30105', '탁막내', 'NA', $2, $3, 'N', 'M100000034', 'N')",
                      {kRsv, taskDate(), dayAfter(2)});
        search("60308");
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"UPJANG_CODE"),
                                              GridColumn(*m_screen->rgrGrid, u"ROOM_NO")}),
                 (QStringList{"1001|60308", "1003|30105", "1001|60309"}));
        QCOMPARE(m_screen->rgrGrid->row(), 0);
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), 1);
        QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("탁막내"));
        for (QPushButton *b :
             {m_screen->bbtSave, m_screen->bbtAutoTrans, m_screen->bbtDeposit, m_screen->bbtMorningCall})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        shoot(*m_screen, "DAI020-otherplace");
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), 2);
        for (QPushButton *b :
             {m_screen->bbtSave, m_screen->bbtAutoTrans, m_screen->bbtDeposit, m_screen->bbtMorningCall})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }

    // A guest staying alone (the demo's 60201) opens as a group of one: his stay carries
    // its own key as master number.
    void searchSingleStay()
    {
        search("60201");
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"ROOM_NO"),
                                              GridColumn(*m_screen->rgrGrid, u"GUEST_NAME"),
                                              GridColumn(*m_screen->rgrGrid, u"MAIN_YN")}),
                 QStringList{"60201|홍길동|N"});
        QVERIFY(m_screen->bbtSave->isEnabled());
    }

    // A room without an in-house stay: the error, the field emptied, still searching.
    void notInHouse()
    {
        QString notice;
        GetRoomNotice(taskDate(), QStringLiteral("60506"), notice);
        ModalScript script;
        script.answer("bbtOk", kError);
        typeInto(m_screen->edtSRoomNo, QStringLiteral("60506"));
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice});
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(m_screen->edtSRoomNo->text(), QString());
    }

    // The guest's name corrected: the password, one write by the operator, the masked
    // identity number left as stored, the nights rewritten as they were, the e-mail
    // notice naming the stay it is kept under, and the stay shown again.
    void correctGuestName()
    {
        const QStringList nightsBefore = nights(2);
        search("60309");
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(m_screen->FChangedFields, QSet<QString>{QStringLiteral("투숙객명")});
        ModalScript script;
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError); // the key cards of room status are not part of this program
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), kNoKeyCards);
        QCOMPARE(family(), (QStringList{"1|60308|탁가족|" + dayAfter(2) + "|90002",
                                        "2|60309|탁둘째|" + dayAfter(2) + "|90002"}));
        QCOMPARE(TestDb::adminRows("SELECT FN_ZA010MS_06(ID_NO) FROM DA010MS WHERE RSV_NO = '" + kRsv +
                                   "' AND MANAGE_NO = 2"),
                 QStringList{"8502022345678"});
        QCOMPARE(nights(2), nightsBefore);
        QCOMPARE(
            rows(
                "SELECT concat_ws('|', MANAGE_NO, ROOM_NO, GUEST_NAME, EMAIL) FROM DA020DT WHERE RSV_NO = '" +
                kRsv + "'"),
            QStringList{"1|60308|탁가족|tak.family@example.com"});
        QVERIFY(!m_screen->isSearchMode());
        QCOMPARE(m_screen->rgrGrid->row(), 1);
        QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("탁둘째"));
        QVERIFY(m_screen->FChangedFields.isEmpty());
    }

    // The server out of reach after a save: each try of the next one says so once, the
    // later tries as the first, and the completion of the save before does not stand
    // under it.
    void outageToldOnceEachTry()
    {
        search("60309");
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        ModalScript script;
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(m_screen->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        typeInto(m_screen->edtGuestName, QStringLiteral("탁셋째"));
        press(m_screen.get(), Qt::Key_Return);
        ServerGone gone;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            script.clear();
            QString under;
            script.expect(kError)
                .run([&](QDialog &) { under = m_screen->stbMessage->panelText(1); })
                .press("bbtOk");
            press(m_screen.get(), Qt::Key_F2);
            QVERIFY2(script.pending() == 0, qPrintable(QString::number(attempt)));
            QCOMPARE(script.shown(),
                     QStringList{QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r"
                                                "처리된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.")});
            QCOMPARE(under, QString());
        }
        QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("탁셋째"));
    }

    // Refusals before the password: nothing changed, a field left in error; nothing written.
    void refusedBeforePassword_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing changed") << ""
                                         << ""
                                         << "변경된 내용이 없습니다.";
        QTest::newRow("guest name empty") << "edtGuestName"
                                          << ""
                                          << "투숙객명을(를) 입력하여 주십시요.";
        QTest::newRow("persons 0") << "nedPersonCnt"
                                   << "0"
                                   << "투숙인원이을(를) 입력하여 주십시요.";
        QTest::newRow("user code unknown") << "edtUserCode"
                                           << "9"
                                           << "본인여부이(가) 잘못 입력되었습니다.";
        QTest::newRow("segment unknown") << "edtMarketSegmentSe"
                                         << "77"
                                         << "Market Segment이(가) 잘못 입력되었습니다.";
    }
    void refusedBeforePassword()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QStringList before = family();
        search("60309");
        if (!field.isEmpty()) {
            auto *edit = m_screen->findChild<QLineEdit *>(field);
            QVERIFY(edit);
            typeInto(edit, text);
            if (text.isEmpty())
                edit->clear();
            press(m_screen.get(), Qt::Key_Return);
        }
        ModalScript script;
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(family(), before);
        QVERIFY(!m_screen->isSearchMode());
    }

    // A guest moved to a vacant room: the reason, the password, the stay in the new room,
    // the old room vacant and waiting for cleaning, the nights priced for the new room.
    void moveGuest()
    {
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        search("60309");
        typeInto(m_screen->edtRoomNo, room);
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(m_screen->wlbRoomType->text(), QStringLiteral("DX"));
        QVERIFY(m_screen->FRoomChanged);
        ModalScript script;
        script.expect("TfrmDZP050")
            .run([](QDialog &d) {
                typeInto(d.findChild<QLineEdit *>(QStringLiteral("edtReason")), QStringLiteral("소음 민원"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), kNoKeyCards);
        // the completion is told after the key cards' word, where the clerk looks
        QCOMPARE(m_screen->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        shoot(*m_screen, QStringLiteral("DAI020-moved"));
        QCOMPARE(family(), (QStringList{"1|60308|탁가족|" + dayAfter(2) + "|90002",
                                        "2|" + room + "|탁동생|" + dayAfter(2) + "|90002"}));
        QCOMPARE(
            rows("SELECT CHANGE_ROOM_REASON FROM DA010MS WHERE RSV_NO = '" + kRsv + "' AND MANAGE_NO = 2"),
            QStringList{"소음 민원"});
        QCOMPARE(
            rows(
                "SELECT concat_ws('|', ROOM_NO, ROOM_STAT, CLEAN_STAT) FROM DZ020MS WHERE ROOM_NO IN ('60309', '" +
                room + "') ORDER BY ROOM_NO <> '60309'"),
            (QStringList{"60309|V|D", room + "|F|C"}));
        QCOMPARE(m_screen->edtSRoomNo->text(), room);
        QCOMPARE(m_screen->edtRoomNo->text(), room);
    }

    // The stay lengthened or shortened by its nights: the check-out follows, the nights
    // held are kept and new ones priced, only the date reason is asked (nobody edited a
    // rate), and the stored nights are exactly the stay's.
    void changeNights_data()
    {
        QTest::addColumn<int>("nights");
        QTest::newRow("one more night") << 3;
        QTest::newRow("one night less") << 1;
    }
    void changeNights()
    {
        QFETCH(int, nights);
        const QStringList before = nights2();
        search("60309");
        typeInto(m_screen->nedNights, QString::number(nights));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(m_screen->medCheckOutDate->value(), dayAfter(nights));
        QVERIFY(m_screen->FCheckOutChanged);
        QVERIFY(!m_screen->FRateEdited);
        QCOMPARE(RoomRateList.size(), nights);
        QCOMPARE(m_screen->FChangedFields,
                 (QSet<QString>{QStringLiteral("박수"), QStringLiteral("퇴실일자")}));
        ModalScript script;
        QString caption;
        script.expect("TfrmDZP050")
            .run([&](QDialog &d) {
                caption = d.windowTitle();
                typeInto(d.findChild<QLineEdit *>(QStringLiteral("edtReason")), QStringLiteral("연장 요청"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDZP050", "TfrmDZP040", kError}));
        QCOMPARE(caption, QStringLiteral("퇴실일자 변경 사유"));
        QCOMPARE(family().last(), "2|60309|탁동생|" + dayAfter(nights) + "|90002");
        QCOMPARE(
            rows("SELECT CHANGE_DATE_REASON FROM DA010MS WHERE RSV_NO = '" + kRsv + "' AND MANAGE_NO = 2"),
            QStringList{"연장 요청"});
        const QStringList after = nights2();
        QCOMPARE(after.size(), nights);
        QCOMPARE(after.mid(0, 1), before.mid(0, 1));
    }

    // A stay checked in on two peak-season nights (the meal part of 20,000 taken off the
    // 300,000 price): the edit proposes the rates it holds, not the meal part taken off once
    // more, and a corrected name leaves them as they were. A night added where the room type
    // has no price proposes none, and the save names it.
    void peakNightsOfAStay_data()
    {
        QTest::addColumn<bool>("priced");
        QTest::addColumn<QString>("guestType"); // typed after the added night
        QTest::newRow("priced") << true << "";
        QTest::newRow("no price for the added night") << false << "";
        // the nights held keep their rates; the added night, which had none, takes the price
        // of the guest type (240,000, no meal part)
        QTest::newRow("no price for the added night, then a priced guest type") << false << "201";
    }
    void peakNightsOfAStay()
    {
        QFETCH(bool, priced);
        QFETCH(QString, guestType);
        for (int i = 0; i < 3; ++i)
            TestDb::write(
                "UPDATE CX011MS SET HOTEL_SEASON_CODE = 'S2' WHERE UPJANG_CODE = '1001' AND USE_DATE = $1",
                {dayAfter(i)});
        TestDb::write(
            "UPDATE DA030MS SET MENU_ITEM1 = 'S2', STANDARD_AMT = 300000, UNIT_AMT = 280000, FNB_AMT = 20000,"
            " HALIN_RATE = 6.7, CONFIRM_YN = 'N' WHERE RSV_NO = $1 AND MANAGE_NO = 2",
            {kRsv});
        if (!priced)
            TestDb::write(
                "DELETE FROM JB010MS WHERE UPJANG_CODE = '1001' AND MENU_ITEM2 = '402' AND MENU_ITEM3 = 'DX'");
        const QStringList before = nights2();
        const QStringList stays = family();
        search("60309");
        QCOMPARE(m_screen->nedTodayRate->value().toString(), QStringLiteral("280000"));
        QCOMPARE(m_screen->nedTotalRate->value().toString(), QStringLiteral("560000"));
        QVERIFY(!m_screen->FRateChanged);
        ModalScript script;
        if (priced) {
            typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
            press(m_screen.get(), Qt::Key_Return);
            expectOperatorPassword(script, QStringLiteral("front02"));
            script.answer("bbtOk", kError); // the key cards
            press(m_screen.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.shown().last(), kNoKeyCards);
            QCOMPARE(nights2(), before);
            return;
        }
        typeInto(m_screen->nedNights, QStringLiteral("3"));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(m_screen->nedTotalRate->value().toString(), QStringLiteral("560000"));
        if (!guestType.isEmpty()) {
            typeInto(m_screen->edtGuestType, guestType);
            press(m_screen.get(), Qt::Key_Return);
            QCOMPARE(m_screen->nedTotalRate->value().toString(), QStringLiteral("800000"));
            return;
        }
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("일자별 객실요금이 설정되지 않았습니다.\r\r요금일자 : ") +
                                         FormatDate8(dayAfter(2)) +
                                         QStringLiteral("\r객실유형 : DX\r고객유형 : 402"));
        QCOMPARE(nights2(), before);
        QCOMPARE(family(), stays);
    }

    // A check-out typed before the business date (in since two days, the stay leaving
    // yesterday) is refused on leaving the field, as the nights typed down to it are: the
    // stored date comes back and nothing is marked changed.
    void checkOutBeforeBusinessDate_data()
    {
        QTest::addColumn<bool>("byNights");
        QTest::newRow("check-out typed") << false;
        QTest::newRow("nights typed") << true;
    }
    void checkOutBeforeBusinessDate()
    {
        QFETCH(bool, byNights);
        standAlone(QStringLiteral("R100000002"));
        search("60405");
        const QString stored = dayAfter(2);
        QCOMPARE(m_screen->medCheckOutDate->value(), stored);
        ModalScript script;
        script.answer("bbtOk", QStringLiteral("TfrmDZP910"));
        if (byNights)
            typeInto(m_screen->nedNights, QStringLiteral("1"));
        else
            typeInto(m_screen->medCheckOutDate, dayAfter(-1));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("퇴실일자가 정확하지 않습니다.")});
        QCOMPARE(m_screen->medCheckOutDate->value(), stored);
        QCOMPARE(m_screen->nedNights->value().toString(), QStringLiteral("4"));
        QVERIFY(!m_screen->FCheckOutChanged);
        QVERIFY(m_screen->FChangedFields.isEmpty());
    }

    // The server refuses the same past the screen, called as a workstation calls it, and
    // keeps the stay and its nights as they were; leaving today is still a check-out.
    void checkOutBeforeBusinessDateOnServer_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("yesterday") << -1 << QStringLiteral("퇴실일자가 정확하지 않습니다.");
        QTest::newRow("today") << 0 << QString();
    }
    void checkOutBeforeBusinessDateOnServer()
    {
        QFETCH(int, day);
        QFETCH(QString, refusal);
        // the group's data of a main room carry the check-out as well
        {
            const QString group =
                QStringLiteral("SELECT CHECKOUT_DATE FROM CA010MS WHERE RSV_NO = '%1'").arg(kRsv);
            const QStringList before = rows(group);
            auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()));
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')")); // the clerk the call names
            const int owner = 2;
            Transaction tx(*c, &owner);
            StoredProc p(c.get());
            p.setProcName(QStringLiteral("PR_DAI020_02"));
            p.bind(u"ATASK_DATE", taskDate());
            p.bind(u"AUPJANG_CODE", QStringLiteral("1001"));
            p.bind(u"ARSV_NO", kRsv);
            p.bind(u"AMANAGE_NO", QStringLiteral("1"));
            p.bind(u"ACHECKOUT_DATE", dayAfter(day));
            QString refused;
            try {
                p.execChecked({QStringLiteral("90002"), QStringLiteral("10.0.0.7")});
                tx.commit();
            } catch (const EProcRefusal &e) {
                refused = e.message();
            }
            QCOMPARE(refused, refusal);
            QCOMPARE(rows(group), refusal.isEmpty() ? QStringList{dayAfter(day)} : before);
        }
        const QString rsv = QStringLiteral("R100000002");
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = $1", {rsv});
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM2, MENU_ITEM3, UNIT_AMT)"
            " SELECT '1001', $1, 1, TO_CHAR(TO_DATE($2, 'YYYYMMDD') + N, 'YYYYMMDD'), '101', 'DX', 100000"
            " FROM generate_series(-2, 1) N",
            {rsv, taskDate()});
        const QString stay =
            QStringLiteral("SELECT concat_ws('|', CHECKOUT_DATE, (SELECT COUNT(*) FROM DA030MS N"
                           " WHERE N.RSV_NO = S.RSV_NO AND N.MANAGE_NO = S.MANAGE_NO))"
                           " FROM DA010MS S WHERE RSV_NO = 'R100000002'");
        QCOMPARE(rows(stay), QStringList{dayAfter(2) + "|4"});
        auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()));
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')")); // the clerk the call names
        const int owner = 1;
        Transaction tx(*c, &owner);
        StoredProc p(c.get());
        p.setProcName(QStringLiteral("PR_DAI020_01"));
        const std::pair<const char16_t *, QString> params[] = {
            {u"ATASK_DATE", taskDate()},
            {u"AUPJANG_CODE", QStringLiteral("1001")},
            {u"ARSV_NO", rsv},
            {u"AMANAGE_NO", QStringLiteral("1")},
            {u"ACHECKOUT_DATE", dayAfter(day)},
            {u"AROOM_NO", QStringLiteral("60405")},
            {u"AGUEST_NAME", QStringLiteral("김영희")},
            {u"AORI_ROW", rows("SELECT FN_DAI020_ROW('1001', 'R100000002', '1')").value(0)}};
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
        QCOMPARE(rows(stay), QStringList{refusal.isEmpty() ? dayAfter(0) + "|2" : dayAfter(2) + "|4"});
    }

    // A night's rate edited by hand in the daily-rate popup: the rate mark, the fields the
    // rates depend on locked, the rate reason asked, the night stored with its history.
    void rateEditedByHand()
    {
        search("60309");
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                clickCell(g, 13, 1);
                typeCells({"150000"});
            })
            .press("bbtOK");
        QTest::mouseClick(m_screen->sbtSearchTodayRate, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QVERIFY(m_screen->FRateEdited);
        QCOMPARE(m_screen->FChangedFields, QSet<QString>{QStringLiteral("할인요금")});
        // the first night as stored (its day's kind sets its rate) and the second as typed
        QCOMPARE(m_screen->nedTotalRate->value().toString(),
                 QString::number(nights(2).value(0).section(u'|', 3).toLongLong() + 150000));
        QVERIFY(m_screen->edtRoomNo->isReadOnly());
        QVERIFY(m_screen->medCheckOutDate->isReadOnly());
        QString caption;
        script.expect("TfrmDZP050")
            .run([&](QDialog &d) {
                caption = d.windowTitle();
                typeInto(d.findChild<QLineEdit *>(QStringLiteral("edtReason")),
                         QStringLiteral("장기고객 할인"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        // the change is recorded under the second room: the group's first room has none,
        // so the key cards follow
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(caption, QStringLiteral("객실요금 변경 사유"));
        QCOMPARE(script.lastShown(), kNoKeyCards);
        QCOMPARE(nights(2).value(1), dayAfter(1) + "|402|DX|150000");
        QCOMPARE(
            rows(
                "SELECT concat_ws('|', TASK_DATE, AFTER_ROOM_AMT, TASK_REASON) FROM DB020MH WHERE RSV_NO = '" +
                kRsv + "'"),
            QStringList{taskDate() + "|150000|장기고객 할인"});
        // shown again: the new stay's marks, nothing locked
        QVERIFY(!m_screen->FRateEdited);
        QVERIFY(!m_screen->edtRoomNo->isReadOnly());
    }

    // A car entered for the second room: the save writes it under that room's stay and,
    // once committed, prints its permit.
    void carWithPermit()
    {
        LaserPrinterName = PdfPrinterName;
        search("60309");
        m_screen->PageControl1->setCurrentIndex(1);
        ModalScript script;
        script.expect("TfrmDAH060")
            .run([](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                clickCell(g, 1, 0);
                typeKeys(QStringLiteral("7777"), g);
                g->commitEditor();
                clickCell(g, 4, 0);
            })
            .press("bbtOK");
        QTest::mouseClick(m_screen->sbtSearchCarNo, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(m_screen->edtCarNo->text(), QStringLiteral("7777"));
        QVERIFY(m_screen->FChangedFields.contains(QStringLiteral("차량정보")));
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            rows("SELECT concat_ws('|', RSV_NO, MANAGE_NO, CAR_NO, PRINT_CNT) FROM DA040MS WHERE RSV_NO = '" +
                 kRsv + "'"),
            QStringList{kRsv + "|2|7777|1"});
        QCOMPARE(m_screen->PrintedFiles.size(), 1);
    }

    // A room that cannot take the guest: refused when the field is left (and put back),
    // and refused by the save when another workstation filled it after the field was left.
    void moveRefused()
    {
        const QStringList before = family();
        search("60309");
        {
            ModalScript script;
            script.answer("bbtOk", kError);
            typeInto(m_screen->edtRoomNo, QStringLiteral("60201"));
            press(m_screen.get(), Qt::Key_Return);
            QCOMPARE(script.shown(), QStringList{QStringLiteral("가용객실이 아닙니다.")});
            QCOMPARE(m_screen->edtRoomNo->text(), QStringLiteral("60309"));
            QVERIFY(!m_screen->FRoomChanged);
        }
        const QString room = TestDb::freeRoom();
        typeInto(m_screen->edtRoomNo, room);
        press(m_screen.get(), Qt::Key_Return);
        QVERIFY(m_screen->FRoomChanged);
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, OUT_YN, MASTER_NO,"
            " MAIN_YN) VALUES ('1001', 'R100000099', 1, $1, '먼저온손님', 'N', 'R100000099-1', 'Y')",
            {room});
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'F' WHERE ROOM_NO = $1", {room});
        ModalScript script;
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("가용객실이 아닙니다.")});
        QCOMPARE(family(), before);
        QCOMPARE(rows("SELECT COUNT(*) FROM DA010MS WHERE ROOM_NO = '" + room + "' AND OUT_YN = 'N'"),
                 QStringList{"1"});
    }

    // A move into a vacant room assigned to another reservation for a night of the stay
    // is the clerk's to make: the status bar names the reservation, as the room assignment
    // tells of a room it takes; blocks outside the stay's nights, or the stay's own, say nothing.
    void moveIntoAssignedRoom_data()
    {
        QTest::addColumn<int>("night"); // of the block, from today
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<bool>("told");
        QTest::newRow("a group arriving today") << 0 << "9900090199" << true;
        QTest::newRow("the stay's last night") << 1 << "9900090199" << true;
        QTest::newRow("the day the stay leaves") << 2 << "9900090199" << false;
        QTest::newRow("last night") << -1 << "9900090199" << false;
        QTest::newRow("the stay's own reservation") << 0 << kRsv << false;
    }
    void moveIntoAssignedRoom()
    {
        QFETCH(int, night);
        QFETCH(QString, rsvNo);
        QFETCH(bool, told);
        const QString room = TestDb::freeRoom();
        if (rsvNo != kRsv)
            TestDb::write(
                "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, CHECKIN_DATE, CHECKOUT_DATE, RSV_GUBUN, GUEST_NAME,"
                " ROOM_CNT) VALUES ($1, '1001', $2, $3, '03', '하늘산악회', 10)",
                {rsvNo, taskDate(), dayAfter(2)});
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO,"
            " GUEST_NAME) VALUES ($1, $2, '1001', $3, 'A', $1, $1, '산악회')",
            {dayAfter(night), room, rsvNo});
        search("60309");
        QCOMPARE(m_screen->medCheckOutDate->value(), dayAfter(2));
        ModalScript script; // no box: nothing is refused
        typeInto(m_screen->edtRoomNo, room);
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(script.shown(), QStringList());
        QVERIFY(m_screen->FRoomChanged);
        QCOMPARE(m_screen->edtRoomNo->text(), room);
        QCOMPARE(m_screen->stbMessage->panelText(1),
                 told ? room + QStringLiteral("호는 예약번호 90199 [하늘산악회]에 Assign된 객실입니다.")
                      : QString());
        if (night == 0 && told)
            shoot(*m_screen, QStringLiteral("DAI020-assigned-room"));
    }

    // Two workstations edit the same stay: the second save, on what it read before the
    // first was stored, is refused in words and the first save's data stay.
    void staleSaveRefused()
    {
        search("60309");
        typeInto(m_screen->edtGuestName, QStringLiteral("늦은수정"));
        press(m_screen.get(), Qt::Key_Return);
        TestDb::write("UPDATE DA010MS SET GUEST_NAME = '먼저수정', U_EMP_NO = '90001' WHERE RSV_NO = $1"
                      " AND MANAGE_NO = 2",
                      {kRsv});
        ModalScript script;
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError);
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(script.shown().size() - 2), (QStringList{kFailed + kStale, kNoKeyCards}));
        QCOMPARE(family().last(), "2|60309|먼저수정|" + dayAfter(2) + "|90001");
        // the screen keeps what the clerk typed
        QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("늦은수정"));
        QVERIFY(!m_screen->FChangedFields.isEmpty());
    }

    // While the night audit runs, the writing buttons refuse before any popup.
    void nightAuditLock_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("wake-up call") << "bbtMorningCall";
        QTest::newRow("receipt") << "bbtReceipt";
        QTest::newRow("key cards") << "bbt_Key";
        QTest::newRow("routing") << "bbtAutoTrans";
        QTest::newRow("deposit") << "bbtDeposit";
        QTest::newRow("save") << "bbtSave";
    }
    void nightAuditLock()
    {
        QFETCH(QString, button);
        search("60309");
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        TestDb::write("INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START) VALUES ('1001', $1, 'Y')"
                      " ON CONFLICT DO NOTHING",
                      {taskDate()});
        const QStringList before = family();
        ModalScript script;
        script.answer("bbtOk", kError);
        QTest::mouseClick(m_screen->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(family(), before);
    }

    // A row of the group is left with changes: No keeps the row and the edits; Yes drops
    // them and the next row shows its own stay and its own nights.
    void leaveRowWithChanges()
    {
        search("60309");
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        {
            ModalScript script;
            script.expect(kAsk).press("bbtNo");
            clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), 0);
            QCOMPARE(script.shown(), QStringList{QStringLiteral(
                                         "변경된 데이타가 있습니다.\r\r변경된 데이타를 무시하시겠습니까?")});
            QCOMPARE(m_screen->rgrGrid->row(), 1);
            QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("탁둘째"));
        }
        ModalScript script;
        script.expect(kAsk).press("bbtYes");
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), 0);
        QCOMPARE(m_screen->rgrGrid->row(), 0);
        QCOMPARE(m_screen->edtGuestName->text(), QStringLiteral("탁가족"));
        QVERIFY(m_screen->FChangedFields.isEmpty());
        QCOMPARE(RoomRateList.size(), 2);
        QCOMPARE(m_screen->nedTotalRate->value().toString(),
                 rows("SELECT SUM(UNIT_AMT) FROM DA030MS WHERE RSV_NO = '" + kRsv + "' AND MANAGE_NO = 1")
                     .value(0));
        QVERIFY(!m_screen->FRateEdited);
    }

    // The group's main room moved to the searched room: the popup opens on the first row,
    // and after its save the screen shows the group again with the new main room first.
    void changeMainRoom()
    {
        search("60309");
        ModalScript script;
        script.expect("TfrmDAH050")
            .run([](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                QCOMPARE(gridRows(g, {3, 11}), (QStringList{"60308|Y", "60309|N"}));
                clickCell(g, 11, 1);
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        QTest::mouseClick(m_screen->bbtChangeMainRoom, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(rows("SELECT concat_ws('|', ROOM_NO, MAIN_YN) FROM DA010MS WHERE RSV_NO = '" + kRsv +
                      "' ORDER BY ROOM_NO"),
                 (QStringList{"60308|N", "60309|Y"}));
        QVERIFY(!m_screen->isSearchMode());
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"ROOM_NO"),
                                              GridColumn(*m_screen->rgrGrid, u"MAIN_YN")}),
                 (QStringList{"60309|Y", "60308|N"}));
        QCOMPARE(m_screen->edtRoomNo->text(), QStringLiteral("60309"));
    }

    // The routing button: the main room's row sets up the group's routing, another row its
    // own room towards the first row's; closing the popup changes nothing on the screen.
    void routingPopups_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("popup");
        QTest::newRow("main room") << 0 << "frmDZP020";
        QTest::newRow("other room") << 1 << "frmDZP021";
    }
    void routingPopups()
    {
        QFETCH(int, row);
        QFETCH(QString, popup);
        search("60309");
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), row);
        ModalScript script;
        script.expect(popup).press("bbtClose");
        QTest::mouseClick(m_screen->bbtAutoTrans, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(m_screen->rgrGrid->row(), row);
        QVERIFY(!m_screen->isSearchMode());
    }

    // Without a receipt printer the deposit is refused before its popup.
    void depositWithoutReceiptPrinter()
    {
        ReceiptPrinterName.clear();
        search("60309");
        ModalScript script;
        script.answer("bbtOk", kError);
        QTest::mouseClick(m_screen->bbtDeposit, Qt::LeftButton);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("영수증 프린터가 정보가 없습니다.")});
        QVERIFY(!m_screen->isSearchMode());
        QCOMPARE(m_screen->rgrGrid->row(), 1);
    }

    // The check-in of the current row cancelled from the screen, with an edit still
    // unsaved: after the commit the screen clears without asking about the edit.
    void cancelCheckIn()
    {
        search("60309");
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        ModalScript script;
        script.expect("TfrmDZP050")
            .run([](QDialog &d) {
                typeInto(d.findChild<QWidget *>("edtReason"), QStringLiteral("객실 착오 입실"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", QStringLiteral("TfrmDZP910"));
        QTest::mouseClick(m_screen->bbtCancelCheckIn, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("60309호는 등록취소되었습니다."));
        QCOMPARE(rows("SELECT concat_ws('|', MANAGE_NO, OUT_YN, GUEST_NAME) FROM DA010MS WHERE RSV_NO = '" +
                      kRsv + "' ORDER BY MANAGE_NO"),
                 (QStringList{"1|N|탁가족", "2|C|탁동생"}));
        QVERIFY(m_screen->isSearchMode());
        QCOMPARE(m_screen->edtSRoomNo->text(), QString());
        QVERIFY(m_screen->FChangedFields.isEmpty());
    }

    // The copy button opens the copy popup on the current row's room.
    void copyOpensItsPopup()
    {
        search("60309");
        ModalScript script;
        QString source;
        script.expect("TfrmDAH090")
            .run([&](QDialog &d) { source = d.findChild<TwLabel *>(QStringLiteral("wlbRoomNo"))->text(); })
            .press("bbtClose");
        QTest::mouseClick(m_screen->bbtCopyCheckIn, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(source, QStringLiteral("60309"));
        QVERIFY(!m_screen->isSearchMode());
    }

    // 참고사항 opens the stay's remark popup on the current row: it shows the stay's stored
    // remark and stores the clerk's change under that stay.
    void stayRemark()
    {
        search("60308");
        ModalScript script;
        QString shown;
        script.expect("TfrmDAH111")
            .run([&](QDialog &d) {
                auto *memo = d.findChild<QPlainTextEdit *>("mmoRemarks");
                shown = memo->toPlainText();
                memo->setPlainText(QStringLiteral("늦은 체크아웃 확정"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("Ok");
        QTest::mouseClick(m_screen->bbtRemark, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shown, QStringLiteral("늦은 체크아웃 문의"));
        QCOMPARE(script.lastShown(), QStringLiteral("정상적으로 저장 되었습니다."));
        QCOMPARE(rows("SELECT concat_ws('|', MANAGE_NO, REMARKS, U_EMP_NO) FROM DA010MS WHERE RSV_NO = '" +
                      kRsv + "' ORDER BY MANAGE_NO"),
                 (QStringList{"1|늦은 체크아웃 확정|90002", "2|90002"}));
    }

    // The same for a stay whose reservation number is not of the "99" form: the popup
    // shows the number whole and reads and stores that stay's remark.
    void stayRemarkOfLetteredReservation()
    {
        TestDb::write("UPDATE DA010MS SET REMARKS = '우유 알레르기' WHERE RSV_NO = 'R100000002'");
        standAlone(QStringLiteral("R100000002"));
        search("60405");
        ModalScript script;
        QString shownRsv, shownMemo;
        script.expect("TfrmDAH111")
            .run([&](QDialog &d) {
                shownRsv = d.findChild<TwEdit *>("edtRsvNo")->text();
                auto *memo = d.findChild<QPlainTextEdit *>("mmoRemarks");
                shownMemo = memo->toPlainText();
                memo->setPlainText(QStringLiteral("우유 알레르기, 견과류 포함"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("Ok");
        QTest::mouseClick(m_screen->bbtRemark, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(shownRsv, QStringLiteral("R100000002"));
        QCOMPARE(shownMemo, QStringLiteral("우유 알레르기"));
        QCOMPARE(script.lastShown(), QStringLiteral("정상적으로 저장 되었습니다."));
        QCOMPARE(rows("SELECT concat_ws('|', RSV_NO, REMARKS, U_EMP_NO) FROM DA010MS"
                      " WHERE REMARKS LIKE '우유%' ORDER BY RSV_NO"),
                 QStringList{"R100000002|우유 알레르기, 견과류 포함|90002"});
    }

    // A package's guest type stays locked on every row of the group: leaving the field
    // keeps it, and a correction of the guest saves with it.
    void packageGuestTypeKept()
    {
        TestDb::write("UPDATE DA010MS SET GUEST_TYPE = '702' WHERE RSV_NO = $1", {kRsv});
        TestDb::write("UPDATE DA030MS SET MENU_ITEM2 = '702' WHERE RSV_NO = $1", {kRsv});
        search("60309");
        QVERIFY(m_screen->edtGuestType->isReadOnly());
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"ROOM_NO"), 0);
        QCOMPARE(m_screen->edtGuestType->text(), QStringLiteral("702"));
        QVERIFY(m_screen->edtGuestType->isReadOnly());
        QVERIFY(!m_screen->sbtSearchGuestType->isEnabled());
        ModalScript script;
        m_screen->edtGuestType->setFocus();
        typeInto(m_screen->edtGuestName, QStringLiteral("탁가장"));
        press(m_screen.get(), Qt::Key_Return);
        QCOMPARE(m_screen->edtGuestType->text(), QStringLiteral("702"));
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError); // the key cards
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), kNoKeyCards);
        QCOMPARE(
            rows("SELECT concat_ws('|', MANAGE_NO, GUEST_NAME, GUEST_TYPE) FROM DA010MS WHERE RSV_NO = '" +
                 kRsv + "' ORDER BY MANAGE_NO"),
            (QStringList{"1|탁가장|702", "2|탁동생|702"}));
    }

    // A group whose main room is registered at another business place: the e-mail
    // notice stays kept under that main room, and this place's room saves.
    void mainRoomOfAnotherPlace()
    {
        TestDb::write("UPDATE DA010MS SET UPJANG_CODE = '1003', ROOM_NO = '30409', ROOM_TYPE = 'NC'"
                      " WHERE RSV_NO = $1 AND MANAGE_NO = 1",
                      {kRsv});
        for (const char *table : {"DA030MS", "DA020DT"})
            TestDb::write(
                QStringLiteral("UPDATE %1 SET UPJANG_CODE = '1003' WHERE RSV_NO = $1 AND MANAGE_NO = 1")
                    .arg(QLatin1String(table)),
                {kRsv});
        TestDb::write(
            "UPDATE DA020MS SET UPJANG_CODE = '1003', ROOM_NO = '30409' WHERE MASTER_NO = 'M100000034'");
        search("60309");
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"UPJANG_CODE"),
                                              GridColumn(*m_screen->rgrGrid, u"ROOM_NO")}),
                 (QStringList{"1003|30409", "1001|60309"}));
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        ModalScript script;
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError); // the key cards
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), kNoKeyCards);
        QCOMPARE(rows("SELECT GUEST_NAME FROM DA010MS WHERE RSV_NO = '" + kRsv + "' AND MANAGE_NO = 2"),
                 QStringList{"탁둘째"});
        QCOMPARE(
            rows(
                "SELECT concat_ws('|', UPJANG_CODE, MANAGE_NO, ROOM_NO, EMAIL) FROM DA020DT WHERE RSV_NO = '" +
                kRsv + "'"),
            QStringList{"1003|1|30409|tak.family@example.com"});
    }

    // A member's nights as the server weighs them (called as the workstation calls it):
    // the stay being edited counts once, as edited, and a cancelled check-in used none.
    // The check-in and the edit weigh a reservation of two rooms alike: the stay's nights
    // against what the member used besides the reservation.
    void memberNights_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("nights");
        QTest::addColumn<bool>("cancelled"); // the member's stay was cancelled
        QTest::addColumn<bool>("bothRooms"); // the reservation's two rooms are the member's
        QTest::addColumn<QString>("code");
        QTest::newRow("edit as it is") << "23"
                                       << "2" << false << false << "0000";
        QTest::newRow("edit lengthened within") << "23"
                                                << "3" << false << false << "0000";
        QTest::newRow("edit lengthened beyond") << "23"
                                                << "4" << false << false << "1020";
        QTest::newRow("walk-in beside the stay") << "22"
                                                 << "2" << false << false << "1020";
        QTest::newRow("walk-in after a cancelled stay") << "22"
                                                        << "3" << true << false << "0000";
        QTest::newRow("edit of one of two rooms") << "23"
                                                  << "2" << false << true << "0000";
        QTest::newRow("check-in beside a room in house") << "21"
                                                         << "2" << false << true << "0000";
        QTest::newRow("walk-in beside two rooms") << "22"
                                                  << "1" << false << true << "1021";
    }
    void memberNights()
    {
        QFETCH(QString, kind);
        QFETCH(QString, nights);
        QFETCH(bool, cancelled);
        QFETCH(bool, bothRooms);
        QFETCH(QString, code);
        const QString member = memberWithThreeNights();
        if (bothRooms)
            TestDb::write("UPDATE DA010MS SET MEMBER_NO = $1 WHERE RSV_NO = $2", {member, kRsv});
        if (cancelled)
            TestDb::write("UPDATE DA010MS SET OUT_YN = 'C' WHERE RSV_NO = $1 AND MANAGE_NO = 2", {kRsv});
        QCOMPARE(rows(QStringLiteral("SELECT concat_ws('|', AMSGCODE, AMOM_OVER_YN) FROM PR_DC_MAIN("
                                     "AUPJANG_CODE => '1001', AUPJANG_SEQ => '%1', AACCEPT_NO => '%2',"
                                     " AGUBUN_CODE1 => 'DX', AGUBUN_CODE2 => '', AGUBUN_CODE3 => '',"
                                     " AGUBUN_CODE4 => '%3', AGUBUN_CODE5 => '%4', AGUBUN_CODE6 => '1',"
                                     " AGUBUN_CODE7 => '1', AGUBUN_CODE8 => '402', ATEMP_IN1 => '90002',"
                                     " ATEMP_IN2 => '%5')")
                          .arg(kind, kind == u"22" ? member : kRsv, taskDate(), nights,
                               kind == u"23" ? QStringLiteral("2") : QString())),
                 QStringList{code + (code == u"0000" ? "|N" : "|Y")});
    }

    // The guest panel's usage table leaves a cancelled check-in out of the nights used,
    // and counts its reservation's nights as reserved again.
    void usageTableWithoutCancelledStay()
    {
        const QString member = memberWithThreeNights();
        TestDb::write(
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM2, MENU_ITEM3, UNIT_AMT)"
            " SELECT S.RSV_NO, TO_CHAR(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD') + N, 'YYYYMMDD'), '402', 'DX', 200000"
            " FROM DA010MS S, generate_series(0, 1) N WHERE S.RSV_NO = $1 AND S.MANAGE_NO = 2"
            " ON CONFLICT DO NOTHING",
            {kRsv});
        const QString usage = QStringLiteral("SELECT concat_ws('|', AUSE_TOT, ARSV_TOT, AREMAIN_TOT)"
                                             " FROM PR_CAI010_20(AMEMBER_NO => '%1')")
                                  .arg(member);
        QCOMPARE(rows(usage), QStringList{"2|0|1"});
        TestDb::write("UPDATE DA010MS SET OUT_YN = 'C' WHERE RSV_NO = $1", {kRsv});
        QCOMPARE(rows(usage), QStringList{"0|2|1"});
    }

    // In a membership hotel the edit of a member's stay checks his nights first: the
    // edited stay is not counted twice, and a check the server cannot make or refuses
    // without a reason is said in words; nothing is written then.
    void membershipEligibility_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("bothRooms"); // the reservation's two rooms are the member's
        QTest::newRow("stay within the allowance") << ""
                                                   << "" << false;
        QTest::newRow("one of two rooms within the allowance") << ""
                                                               << "" << true;
        QTest::newRow("database error") << "RAISE EXCEPTION '회원 한도를 읽을 수 없습니다.';"
                                        << kFailed + QStringLiteral("회원 한도를 읽을 수 없습니다.") << false;
        QTest::newRow("database outage")
            << "PERFORM SECURE.T_SVP_KILL_SESSION();"
            << QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r"
                              "저장된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.")
            << false;
        QTest::newRow("refusal without a reason")
            << "AMSGCODE := '9999';" << QStringLiteral("입실 가능여부를 확인할 수 없습니다.") << false;
    }
    void membershipEligibility()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, bothRooms);
        const QString member = memberWithThreeNights();
        if (bothRooms)
            TestDb::write("UPDATE DA010MS SET MEMBER_NO = $1 WHERE RSV_NO = $2", {member, kRsv});
        if (!fault.isEmpty())
            TestDb::write(
                "CREATE OR REPLACE FUNCTION PR_DC_MAIN(AUPJANG_CODE TEXT, AUPJANG_SEQ TEXT, AACCEPT_NO TEXT,"
                " AGUBUN_CODE1 TEXT, AGUBUN_CODE2 TEXT, AGUBUN_CODE3 TEXT, AGUBUN_CODE4 TEXT,"
                " AGUBUN_CODE5 TEXT, AGUBUN_CODE6 TEXT, AGUBUN_CODE7 TEXT, AGUBUN_CODE8 TEXT,"
                " ATEMP_IN1 TEXT, ATEMP_IN2 TEXT, OUT AMEMBER_NO TEXT, OUT AMEMBER_NAME TEXT,"
                " OUT AGUEST_TYPE TEXT, OUT AID_NO TEXT, OUT AMENU_CODE TEXT, OUT AUSE_AMT TEXT,"
                " OUT AHALIN_RATE TEXT, OUT ATOT_AMT TEXT, OUT AMOM_OVER_YN TEXT, OUT ATEMP_OUT1 TEXT,"
                " OUT ARSV_YN TEXT, OUT AMSGCODE TEXT, OUT AMSG TEXT) LANGUAGE plpgsql SECURITY DEFINER"
                " SET search_path = public, oracle, pg_temp AS $$ BEGIN " +
                fault + " END; $$");
        m_screen.reset();
        TestDb::write("UPDATE DZ010MS SET MEMBERSHIP_HOTEL = 'Y' WHERE UPJANG_CODE = '1001'");
        QVERIFY(LoadUpjangInfo());
        QVERIFY(MembershipHotel);
        m_screen = std::make_unique<TfrmDAI020>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
        search("60309");
        QCOMPARE(m_screen->edtMemberNo->text(), QStringLiteral("0001000500"));
        typeInto(m_screen->edtGuestName, QStringLiteral("탁둘째"));
        press(m_screen.get(), Qt::Key_Return);
        const QStringList before = family();
        ModalScript script;
        if (message.isEmpty())
            expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer("bbtOk", kError); // the refusal, or the key cards
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (message.isEmpty()) {
            QCOMPARE(script.shown().last(), kNoKeyCards);
            QCOMPARE(rows("SELECT GUEST_NAME FROM DA010MS WHERE RSV_NO = '" + kRsv + "' AND MANAGE_NO = 2"),
                     QStringList{"탁둘째"});
        } else {
            QCOMPARE(script.shown(), QStringList{message});
            QVERIFY(ConnectDB()); // after the outage
            QCOMPARE(family(), before);
            QVERIFY(!m_screen->isSearchMode());
        }
    }

    // A move and a check-in race for one vacant room, 100 times, on two workstations:
    // one wins each round, the other is refused in words, never two guests in the room.
    void raceForOneRoom()
    {
        const QString room = TestDb::freeRoom();
        const QString refusal = room + QStringLiteral("호는 가용객실이 아닙니다.");
        Connection a, b;
        for (Connection *c : {&a, &b}) {
            c->setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
            c->open();
            // each workstation's front clerk confirmed on it, as its save's password leaves it
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        }
        int moves = 0, checkins = 0;
        for (int round = 0; round < 100; ++round) {
            const QString walkIn = QStringLiteral("9970%1").arg(round, 6, 10, QLatin1Char('0'));
            const QString oriRow = rows("SELECT FN_DAI020_ROW('1001', '" + kRsv + "', '2')").value(0);
            // read here: the workstation's connection serves this thread only
            const QString today = taskDate(), out1 = dayAfter(1), out2 = dayAfter(2);
            std::latch start(2);
            QString moveRefusal, checkinRefusal, error;
            auto run = [&](Connection &c, const QString &proc,
                           std::initializer_list<std::pair<const char16_t *, QString>> params,
                           QString &refused) {
                start.arrive_and_wait();
                try {
                    const int owner = 1;
                    Transaction tx(c, &owner);
                    StoredProc p(&c);
                    p.setProcName(proc);
                    for (const auto &[name, value] : params)
                        p.bind(name, value);
                    try {
                        p.execChecked({QStringLiteral("90002"), QStringLiteral("10.0.0.7")});
                        tx.commit();
                    } catch (const EProcRefusal &e) {
                        refused = e.message();
                    }
                } catch (const std::exception &e) {
                    error = QString::fromUtf8(e.what());
                }
            };
            std::thread mover([&] {
                run(a, QStringLiteral("PR_DAI020_01"),
                    {{u"ATASK_DATE", today},
                     {u"AUPJANG_CODE", QStringLiteral("1001")},
                     {u"ARSV_NO", kRsv},
                     {u"AMANAGE_NO", QStringLiteral("2")},
                     {u"ACHECKOUT_DATE", out2},
                     {u"AROOM_NO", room},
                     {u"AGUEST_NAME", QStringLiteral("탁동생")},
                     {u"AGUEST_TYPE", QStringLiteral("402")},
                     {u"AID_NO", QStringLiteral("850202-2******")},
                     {u"AORI_ROW", oriRow}},
                    moveRefusal);
            });
            run(b, QStringLiteral("PR_DAI010_01"),
                {{u"AUPJANG_CODE", QStringLiteral("1001")},
                 {u"ARSV_NO", walkIn},
                 {u"AMANAGE_NO", QStringLiteral("1")},
                 {u"ACHECKIN_DATE", today},
                 {u"ACHECKOUT_DATE", out1},
                 {u"AROOM_NO", room},
                 {u"AGUEST_NAME", QStringLiteral("나손님")},
                 {u"AMASTER_NO", walkIn + QStringLiteral("-1")},
                 {u"AMAIN_YN", QStringLiteral("N")},
                 {u"AOUT_YN", QStringLiteral("N")}},
                checkinRefusal);
            mover.join();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(rows("SELECT COUNT(*) FROM DA010MS WHERE ROOM_NO = '" + room + "' AND OUT_YN = 'N'"),
                     QStringList{"1"});
            if (moveRefusal.isEmpty()) {
                QCOMPARE(checkinRefusal, refusal);
                ++moves;
            } else {
                QCOMPARE(moveRefusal, refusal);
                QVERIFY(checkinRefusal.isEmpty());
                ++checkins;
            }
            // back as before the round: the guest in 60309, the room vacant
            TestDb::write("UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = $1", {walkIn});
            TestDb::write("UPDATE DA010MS SET ROOM_NO = '60309' WHERE RSV_NO = $1 AND MANAGE_NO = 2", {kRsv});
            TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'V' WHERE ROOM_NO = $1", {room});
            TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'F' WHERE ROOM_NO = '60309'");
        }
        QCOMPARE(moves + checkins, 100);
        qInfo("the move won %d rounds, the check-in %d", moves, checkins);
    }

private:
    // Member 0001000500 with three nights this year stays in 60309 for two of them.
    static QString memberWithThreeNights()
    {
        const QString member = QStringLiteral("0001000500");
        TestDb::write("DELETE FROM BB030MS WHERE MEMBER_NO = $1", {member});
        TestDb::write("INSERT INTO BB030MS (MEMBER_NO, USE_YEAR, DAY_CNT, WEEK_CNT, SUM_CNT, WIN_CNT)"
                      " VALUES ($1, $2, 3, 0, 0, 0)",
                      {member, taskDate().left(4)});
        TestDb::write("UPDATE DA010MS SET MEMBER_NO = $1 WHERE RSV_NO = $2 AND MANAGE_NO = 2",
                      {member, kRsv});
        TestDb::write("UPDATE CA010MS SET MEMBER_NO = $1 WHERE RSV_NO = $2", {member, kRsv});
        // A member's nights count per calendar year: the reservation's nights are kept inside
        // the business date's year (on the year's last day its rooms arrived the day before).
        const QString back =
            rows(QStringLiteral("SELECT GREATEST(0, MAX(TO_DATE(CHECKOUT_DATE, 'YYYYMMDD')) - 1"
                                " - MAKE_DATE(%1, 12, 31)) FROM DA010MS WHERE RSV_NO = '%2'")
                     .arg(taskDate().left(4), kRsv))
                .value(0);
        if (back != u"0") {
            TestDb::write(
                "UPDATE DA010MS SET CHECKIN_DATE = TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') - CAST($2 AS INT), 'YYYYMMDD'),"
                " CHECKOUT_DATE = TO_CHAR(TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - CAST($2 AS INT), 'YYYYMMDD')"
                " WHERE RSV_NO = $1",
                {kRsv, back});
            TestDb::write(
                "WITH M AS (DELETE FROM DA030MS WHERE RSV_NO = $1 RETURNING *)"
                " INSERT INTO DA030MS SELECT (jsonb_populate_record(NULL::DA030MS, to_jsonb(M)"
                " || jsonb_build_object('use_date', TO_CHAR(TO_DATE(M.USE_DATE, 'YYYYMMDD') - CAST($2 AS INT), 'YYYYMMDD')))).*"
                " FROM M",
                {kRsv, back});
        }
        return member;
    }
    // A stay of the demo's "R…" reservations as a check-in stores one standing alone.
    static void standAlone(const QString &rsvNo)
    {
        TestDb::write("UPDATE DA010MS SET MASTER_NO = RSV_NO || '-' || MANAGE_NO WHERE RSV_NO = $1", {rsvNo});
    }
    void search(const QString &room)
    {
        typeInto(m_screen->edtSRoomNo, room);
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(!m_screen->isSearchMode());
        activate(m_screen.get());
    }
    static QStringList nights2() { return nights(2); }
    static QStringList nights(int manageNo)
    {
        return rows(
            QStringLiteral("SELECT concat_ws('|', USE_DATE, MENU_ITEM2, MENU_ITEM3, UNIT_AMT) FROM DA030MS"
                           " WHERE RSV_NO = '%1' AND MANAGE_NO = %2 ORDER BY USE_DATE")
                .arg(kRsv)
                .arg(manageNo));
    }

    std::unique_ptr<TfrmDAI020> m_screen;
};

QTEST_MAIN(TestRegEdit)
#include "tst_regedit.moc"
