// The member and history inquiries and the in-house rooms over a small fixture a year
// back: a membership of five holders whose photographs are a JFIF and an EXIF JPEG, a
// bitmap, a damaged JPEG and none; its members' reservation, walk-in and stay to come; a
// guest in house. Each screen's refusals, rows, jumps and panels; their menu entries.
#include "InquiryDriver.h"
#include "ModalScript.h"
#include "RecordingHost.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/MemberInquiries.h"
#include "roomstatus/RoomStatus.h"
#include "roomstatus/StayInquiries.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QtTest>

namespace {

const QString kMain = QStringLiteral("0009710000");

// A JPEG of our own, with an EXIF segment in place of the JFIF one when asked.
QByteArray jpeg(bool exif)
{
    QImage image(24, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 160, 120));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    if (exif && bytes.mid(2, 2) == QByteArray("\xFF\xE0", 2)) {
        const int length = (uchar(bytes[4]) << 8) | uchar(bytes[5]);
        // "Exif", then a little-endian TIFF header with no entries
        const QByteArray payload = QByteArray("Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20);
        QByteArray app1("\xFF\xE1", 2);
        app1.append(char((payload.size() + 2) >> 8))
            .append(char((payload.size() + 2) & 0xFF))
            .append(payload);
        bytes = bytes.left(2) + app1 + bytes.mid(4 + length);
    }
    return bytes;
}

QByteArray bitmap()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestMemberInquiries : public ScreenCase
{
    Q_OBJECT

public:
    TestMemberInquiries() : ScreenCase({.bring = CaseSetup::ClassSession, .services = true}) {}

private:
    ScreenRegistry m_registry;
    QString T, W;
    QStringList m_rooms;
    QString m_limitTo;

    QString w(int n) const { return AddDays(W, n); }

    void seed()
    {
        m_rooms = TestDb::rows("SELECT ROOM_NO FROM DZ020MS R WHERE UPJANG_CODE = '1001' AND NOT EXISTS"
                               " (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N')"
                               " ORDER BY ROOM_NO LIMIT 4");
        TestDb::write(
            "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, HOME_POST, DELEGATE_NAME,"
            " DELEGATE_ID_NO, MEMBER_INFO, HOME_ADDRESS1)"
            " SELECT '000971000' || N, '사진' || N, $1, CASE N WHEN 0 THEN '135080' END,"
            "        CASE N WHEN 0 THEN '사대표' END, CASE N WHEN 0 THEN '6601011000011' END,"
            "        CASE N WHEN 0 THEN '정회원' END, CASE N WHEN 0 THEN FN_ZA010MS_03('강원도 평창군') END"
            "   FROM generate_series(0, 4) N",
            {kMain});
        TestDb::write(
            "INSERT INTO BA020MS (APPLICATION_NO, APPLICATION_SEQ, MEMBER_NO, MEMBER_NAME, ID_NO, MAIN_MEMBER_NO)"
            " SELECT 'A971000000', '0' || RIGHT(MEMBER_NO, 1), MEMBER_NO, MEMBER_NAME,"
            "        '80010' || RIGHT(MEMBER_NO, 1) || '1000000', MAIN_MEMBER_NO"
            "   FROM BB010MS WHERE MAIN_MEMBER_NO = $1",
            {kMain});
        // JFIF, EXIF, a bitmap, a JPEG cut short; the fifth has none
        // a JPEG's marker and then nothing a decoder can read
        const QByteArray broken = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(200, 'x');
        const QList<QByteArray> photos{jpeg(false), jpeg(true), bitmap(), broken};
        for (int i = 0; i < photos.size(); ++i)
            TestDb::write("INSERT INTO BX010MS (MEMBER_NO, MEMBER_PHOTO) VALUES ($1, decode($2, 'hex'))",
                          {QStringLiteral("000971000%1").arg(i), QString::fromLatin1(photos[i].toHex())});
        m_limitTo = AddDays(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), 30);
        TestDb::write("INSERT INTO BD010MS (MEMBER_NO, SEQ_NO, LIMITE_CODE, LIMITE_TERM_TO, CARD_USE_YN)"
                      " VALUES ('00097100', 1, '01', $1, 'N')",
                      {m_limitTo});

        // the first holder's reservation, registered and gone; the third's walk-in; the
        // second's reservation to come
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, ROOM_CNT,"
            " CHECKIN_DATE, CHECKOUT_DATE, GUEST_NAME, RSV_GUBUN, ACCEPT_NAME, REMARKS) VALUES"
            " ('9900097401', '1001', '0009710001', 'DX', 'N', 1, $1, $2, '사진1', '01', '박예약', '예약 메모'),"
            " ('9900097403', '1001', '0009710000', 'TW', 'N', 1, $3, $4, '사진0', '01', '김예약', NULL)",
            {w(0), w(2), AddDays(T, 3), AddDays(T, 4)});
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, CHECKIN_TYPE, MEMBER_NO, REMARKS) VALUES"
            " ('1001', '9900097401', 1, $1, 'DX', '사진1', $3, $4, 'Y', '1', '0009710001', '등록 메모'),"
            " ('1001', '9900097402', 1, $2, 'TW', 'Walk사진', $5, $6, 'Y', '3', '0009710002', NULL)",
            {m_rooms[0], m_rooms[1], w(0), w(2), w(3), w(5)});
        // a reservation registered under another guest's name, and one only assigned its
        // room on the arrival date, both in the fourth room
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_DATE,"
            " CHECKOUT_DATE, GUEST_NAME) VALUES"
            " ('9900097404', '1001', 'DX', 'R', 1, $1, $2, '예약명의'),"
            " ('9900097405', '1001', 'DX', 'R', 1, $3, $4, '배정손님')",
            {w(6), w(7), w(8), w(9)});
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, CHECKIN_TYPE) VALUES ('1001', '9900097404', 1, $1, 'DX', '투숙명의', $2, $3,"
            " 'Y', '1')",
            {m_rooms[3], w(6), w(7)});
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO)"
            " VALUES ($1, $2, '1001', '9900097405', 'A', $1, $1)",
            {w(8), m_rooms[3]});
        // the registered guest's name borne again a year before the period and the year
        // before that, under a reservation of another name and by a walk-in
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_DATE,"
            " CHECKOUT_DATE, GUEST_NAME) VALUES ('9900097407', '1001', 'DX', 'R', 1, $1, $2, '옛예약명의')",
            {w(-365), w(-364)});
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, CHECKIN_TYPE) VALUES"
            " ('1001', '9900097407', 1, $1, 'DX', '투숙명의', $2, $3, 'Y', '1'),"
            " ('1001', '9900097408', 1, $1, 'DX', '투숙명의', $4, $5, 'Y', '3')",
            {m_rooms[3], w(-365), w(-364), w(-730), w(-729)});
        // a reservation of the period's last day whose guest arrived the day after it,
        // under a name of his own
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_DATE,"
            " CHECKOUT_DATE, GUEST_NAME) VALUES ('9900097406', '1001', 'DX', 'R', 1, $1, $2, '늦은예약')",
            {w(10), w(13)});
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, CHECKIN_TYPE) VALUES ('1001', '9900097406', 1, $1, 'DX', '늦게온손님', $2,"
            " $3, 'Y', '2')",
            {m_rooms[0], w(11), w(13)});
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " VALUES ('1001', '9900097401', 1, $1, 1, 'D1001', 150000),"
            "        ('1001', '9900097402', 1, $2, 1, 'D1001', 80000)",
            {w(0), w(3)});

        // in house now, with a deposit, a charge, an outlet's bill of 25,000 of which
        // 20,000 was deferred to the room, and a payment
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, MEMBER_NO, VIP_YN, TAX_YN, I_EMP_NO)"
            " VALUES ('1001', '9900097420', 1, $1, 'DX', '재실상세', $2, $3, 'N', '0009710003', 'Y', 'Y', '90001')",
            {m_rooms[2], AddDays(T, -1), AddDays(T, 2)});
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT, STANDARD_AMT, HALIN_RATE)"
            " VALUES ('1001', '9900097420', 1, $1, 90000, 100000, 10)",
            {T});
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " VALUES ('1001', '9900097420', 1, $1, 1, 'D1001', 90000)",
            {AddDays(T, -1)});
        TestDb::write(
            "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT,"
            " RAISE_UPJANG_CODE) VALUES ('1001', '9900097420', 1, $1, 1, 25000, 20000, '3001')",
            {AddDays(T, -1)});
        TestDb::write(
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT, RAISE_GUBUN)"
            " VALUES ('1001', '9900097420', 1, $1, 1, '110', 30000, '21')",
            {AddDays(T, -1)});
    }

    template <class S = TInquiryPage> std::unique_ptr<S> open(const QString &id)
    {
        std::unique_ptr<S> s(qobject_cast<S *>(m_registry.create(id)));
        showActive(s.get());
        return s;
    }

    void setUpClass() override
    {
        registerRoomStatusScreens(m_registry);
        T = GetTaskDate();
        W = AddDays(T, -365);
        seed();
    }

private slots:
    void onTheMenu_data()
    {
        QTest::addColumn<QString>("id");
        for (const char *id : {"DBS151", "DBS160", "DBS170"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    void onTheMenu()
    {
        QFETCH(QString, id);
        QCOMPARE(
            TestDb::rows(QStringLiteral(
                             "SELECT COUNT(*) FROM ZA050MS WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID = '%1'")
                             .arg(id)),
            QStringList{"1"});
        std::unique_ptr<QWidget> screen(m_registry.create(id));
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("frm") + id);
    }

    // The membership of a number: five cards in rows of three and two, each photograph
    // decoded or the no-photo words, the damaged one told while the others still show;
    // the particulars, the restriction, every member's stays newest first.
    void member()
    {
        ModalScript script;
        auto s = open<TfrmDBS160>(QStringLiteral("DBS160"));
        script.answer("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{"회원번호을(를) 입력하여 주십시요."});
        QVERIFY(!s->cdsQuery.active());

        script.clear();
        typeInto(s->medDateFrom, w(0));
        typeInto(s->medDateTo, AddDays(T, 10));
        s->edtMemberNo->setText(QStringLiteral("0009710001"));
        ModalScript::Answer &damaged = script.expect();
        damaged.press("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(s->edtMemberNo->text(), QStringLiteral("0009710001"));
        QCOMPARE(s->wlbMemberName->text(), QStringLiteral("사진1"));

        QCOMPARE(s->Cards.size(), 5);
        const int width = s->Cards[0]->width(), height = s->Cards[0]->height();
        // the margin as the box was wide when the cards were laid: three to a row
        const int margin = s->Cards[0]->x();
        QVERIFY(margin > 0);
        QStringList shown;
        for (int i = 0; i < 5; ++i) {
            TfrmDBS161 *card = s->Cards[i];
            QCOMPARE(card->objectName(), QStringLiteral("frmDBS161%1").arg(i));
            QCOMPARE(card->pos(), QPoint(margin + (i % 3) * (margin + width), margin + (i / 3) * height));
            shown << card->lblFamilyName->text() + u'|' + card->lblFamilyNo->text() + u'|' +
                         card->lblIdNo->text() + u'|' +
                         (card->imgFamily->isVisibleTo(card) ? QStringLiteral("photo")
                                                             : QStringLiteral("none"));
        }
        QCOMPARE(shown, (QStringList{"사진0|00-097100-00|800100|photo", "사진1|00-097100-01|800101|photo",
                                     "사진2|00-097100-02|800102|none", "사진3|00-097100-03|800103|none",
                                     "사진4|00-097100-04|800104|none"}));
        QVERIFY(s->Cards[2]->lblNoImage->isVisibleTo(s->Cards[2]));
        // the damaged one is told, and the cards after it still came
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(
            script.shown().value(0).startsWith(QStringLiteral("그림 파일이 아니거나, 깨진 파일입니다.\r\r")),
            qPrintable(script.shown().join(u'/')));

        // the particulars are the member's own (the delegate's are the main member's)
        QCOMPARE(s->rgrUseDates->rowCount(), 6);
        QCOMPARE(s->wlbMsg->text(), QStringLiteral("이용정지  ") + m_limitTo + QStringLiteral("  N"));

        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "STATUS_NAME", "GUEST_NAME", "CHECKIN_DATE", "CHECKOUT_DATE",
                                "SALES", "OUT_YN"}),
                 (QStringList{"97403|예약|사진0|" + AddDays(T, 3) + "|" + AddDays(T, 4) + "|0|XX",
                              "97402-1|퇴실|Walk사진|" + w(3) + "|" + w(5) + "|80000|Y",
                              "97401-1|퇴실|사진1|" + w(0) + "|" + w(2) + "|150000|Y"}));
        CellPaint ahead, past;
        s->rgrGrid->OnDrawRow(0, ahead);
        s->rgrGrid->OnDrawRow(1, past);
        QCOMPARE(ahead.color, clMoneyGreen);
        QVERIFY(past.color != clMoneyGreen);
        shoot(*s, QStringLiteral("DBS160"));

        RecordingHost host;
        for (int row : {0, 1}) {
            s->rgrGrid->setRow(row);
            press(s->rgrGrid, Qt::Key_Return);
        }
        QCOMPARE(host.opened, (QStringList{"DAI010:97403", "DCI050:9900097402,1"}));

        // the main member's number typed short: widened; his delegate and address
        script.clear();
        s->edtMemberNo->setText(QStringLiteral("00097100"));
        script.expect().press("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(s->edtMemberNo->text(), kMain);
        QCOMPARE(s->wlbDelegateName->text(), QStringLiteral("사대표"));
        QCOMPARE(s->wlbPost->text(), QStringLiteral("135-080"));
        QVERIFY2(!s->wlbDelegateIdNo->text().contains(QStringLiteral("1000011")),
                 qPrintable(s->wlbDelegateIdNo->text()));
    }

    // A name opens the member search; cancelled, the typed text stays and nothing is searched.
    void memberByName()
    {
        ModalScript script;
        auto s = open<TfrmDBS160>(QStringLiteral("DBS160"));
        s->edtMemberNo->setText(QStringLiteral("사진"));
        QString word;
        script.expect("TfrmDAH020")
            .run([&](QDialog &d) { word = d.findChild<TwEdit *>(QStringLiteral("edtMemberNo"))->text(); })
            .press("bbtClose");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(word, QStringLiteral("사진"));
        QCOMPARE(s->edtMemberNo->text(), QStringLiteral("사진"));
        QVERIFY(!s->cdsQuery.active());
        QVERIFY(s->Cards.isEmpty());
    }

    // The history by each key; a walk-in with its own dates; the remarks of the row;
    // outside a membership hotel no member number.
    void history_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing") << QString() << QString() << QStringList();
        QTest::newRow("reservation") << "edtRsvNo"
                                     << "97401" << QStringList{"97401-1|" + w(0) + "|" + w(2) + "|Y"};
        QTest::newRow("walk-in guest") << "edtGuestName"
                                       << "Walk" << QStringList{"97402-1|" + w(3) + "|" + w(5) + "|Y"};
        QTest::newRow("guest that is SQL") << "edtGuestName"
                                           << "%' OR '1'='1" << QStringList();
        QTest::newRow("room") << "edtRoomNo" << m_rooms.value(1)
                              << QStringList{"97402-1|" + w(3) + "|" + w(5) + "|Y"};
        // the name of the reservation or of its registration; the room registered or only
        // assigned on the arrival date
        const QString registered = "97404-1|" + w(6) + "|" + w(7) + "|Y", assigned = "97405|||XX";
        QTest::newRow("reservation's guest") << "edtGuestName"
                                             << "예약명" << QStringList{registered};
        QTest::newRow("registered guest") << "edtGuestName"
                                          << "투숙명" << QStringList{registered};
        // the same name in other years is not the period's
        QTest::newRow("registered guest's whole name") << "edtGuestName"
                                                       << "투숙명의" << QStringList{registered};
        QTest::newRow("assigned guest") << "edtGuestName"
                                        << "배정" << QStringList{assigned};
        // the reservation is the period's: its guest, registered after it, is found by his name
        QTest::newRow("guest arrived after the period")
            << "edtGuestName"
            << "늦게온" << QStringList{"97406-1|" + w(11) + "|" + w(13) + "|Y"};
        QTest::newRow("room registered or assigned")
            << "edtRoomNo" << m_rooms.value(3) << QStringList{assigned, registered};
        // the room of the period's reservations, one of whose guests arrived after it
        QTest::newRow("room of a guest arrived after the period")
            << "edtRoomNo" << m_rooms.value(0)
            << QStringList{"97406-1|" + w(11) + "|" + w(13) + "|Y", "97401-1|" + w(0) + "|" + w(2) + "|Y"};
    }
    void history()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, rows);
        ModalScript script;
        auto s = open<TfrmDBS170>(QStringLiteral("DBS170"));
        QCOMPARE(s->Control<TwEdit>(QStringLiteral("edtMemberNo"))->isEnabled(), MembershipHotel);
        typeInto(s->medDateFrom, w(-1));
        typeInto(s->medDateTo, w(10));
        if (field.isEmpty())
            script.answer("bbtOk");
        else
            s->Control<TwEdit>(field)->setText(value);
        press(s.get(), Qt::Key_F3);
        if (field.isEmpty()) {
            QCOMPARE(script.shown(), QStringList{"검색조건을 입력하여 주십시요"});
            return;
        }
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "CHECKIN_DATE", "CHECKOUT_DATE", "OUT_YN"}), rows);
        if (QTest::currentDataTag() == QLatin1String("reservation")) {
            QCOMPARE(fieldRows(*s, {"RSV_PERIOD", "ACCEPT_NAME", "STATUS_NAME"}),
                     QStringList{FormatDate8(w(0)) + " ~ " + FormatDate8(w(2)) + "|박예약|퇴실"});
            QCOMPARE(s->memRsvRemarks->toPlainText(), QStringLiteral("예약 메모"));
            QCOMPARE(s->memRegRemarks->toPlainText(), QStringLiteral("등록 메모"));
            shoot(*s, QStringLiteral("DBS170"));
            RecordingHost host;
            s->rgrGrid->setRow(0);
            press(s->rgrGrid, Qt::Key_Return);
            QCOMPARE(host.opened, QStringList{"DCI050:9900097401,1"});
        }
    }

    // The rooms in house: one building preselected, the filters, the detail panel bound
    // by field index, emptied by an empty result.
    void inHouseRooms_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("found");
        QTest::newRow("room") << "edtRoomNo" << m_rooms.value(2) << true;
        QTest::newRow("room prefix is not a room") << "edtRoomNo" << m_rooms.value(2).left(3) << false;
        QTest::newRow("guest") << "edtGuestName"
                               << "재실상" << true;
        QTest::newRow("member prefix") << "edtMemberNo"
                                       << "0009710" << true;
        QTest::newRow("reservation") << "edtRsvNo"
                                     << "97420" << true;
        QTest::newRow("guest that is SQL") << "edtGuestName"
                                           << "%' OR '1'='1" << false;
    }
    void inHouseRooms()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, found);
        ModalScript script;
        auto s = open<TfrmDBS151>(QStringLiteral("DBS151"));
        QVERIFY(!s->bbtPrint->isVisible());
        QVERIFY(!s->bbtExcel->isVisible());
        auto *dong = s->Control<TwCombo>(QStringLiteral("cboDong"));
        if (dong->count() == 1)
            QCOMPARE(dong->value(), m_rooms[2].left(2));
        s->Control<TwEdit>(field)->setText(value);
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        auto *guest = s->panDetail->findChild<TwEdit *>(QStringLiteral("edtGUEST_NAME"));
        if (!found) {
            QCOMPARE(s->cdsQuery.recordCount(), 0);
            QVERIFY(guest->text().isEmpty());
            return;
        }
        QCOMPARE(fieldRows(*s, {"ROOM_NO", "TEMP_RSV_NO", "GUEST_NAME", "VIP_NAME", "ROOM_RATE",
                                "STANDARD_AMT", "HALIN_RATE", "DEPOSIT_AMT", "BALANCE_AMT"}),
                 QStringList{m_rooms[2] + "|97420-1|재실상세|VIP|90000|100000|10|30000|80000"});
        // the balance the check-out reads: the outlet's deferred part, not its bill
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT FN_DCI010_BALANCE('1001', '9900097420', 1)")),
                 QStringList{"80000"});
        QCOMPARE(guest->hint(), QString::number(s->cdsQuery.fieldIndex(u"GUEST_NAME")));
        QCOMPARE(guest->text(), QStringLiteral("재실상세"));
        QCOMPARE(s->panDetail->findChild<TwEdit *>(QStringLiteral("edtBALANCE_AMT"))->text(),
                 QStringLiteral("80,000"));
        if (field == QLatin1String("edtRoomNo")) {
            shoot(*s, QStringLiteral("DBS151"));
            RecordingHost host;
            s->rgrGrid->setRow(0);
            press(s->rgrGrid, Qt::Key_Return);
            QCOMPARE(host.opened, QStringList{"DAI020:" + m_rooms[2]});
            // nothing found now: the panel empties
            s->Control<TwEdit>(field)->setText(QStringLiteral("X"));
            press(s.get(), Qt::Key_F3);
            QVERIFY(guest->text().isEmpty());
        }
    }
};

QTEST_MAIN(TestMemberInquiries)
#include "tst_memberinquiries.moc"
