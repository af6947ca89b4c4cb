// The package coupon sending screen against the real server: golf bookings of a
// package listed with the outlet and meal of their coupon, the mobile number typed once
// and carried down the rows, and the save through PR_HAH011_01.
#include "ModalScript.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/GridFill.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "common/HAH011.h"
#include "platform/Errors.h"
#include "platform/Query.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// Drives the package coupon screen TfrmHAH011 against a test database. Each case builds a room
// reservation, its package and golf bookings with addPackage, opens the screen by setting RsvNo
// and showing it, then reads grid cells by field name or types through simulated clicks and keys.
// ModalScript answers the dialogs a save raises (question, operator password, confirmation or
// error) and records the texts shown, which are compared with the message constants here. What was
// saved is read back from CA022DT and CA022MS over the admin connection. init makes a fresh
// TestWorkstation with ClientIP set and the operator proven, cleanup discards it, cases that need
// the password asked call ReleaseOperator, and the last cases open the screen as a modal dialog
// through OpenPackageCouponSend and script it from inside.
const QString SaveQuestion = QStringLiteral("저장 하시겠습니까?");
// The save appends the error text after the \r\r, as procedureErrorRollsTheSaveBack checks with
// the procedure's own message.
const QString SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
const QString Sent = QStringLiteral("쿠폰발송이 완료되었습니다.");
const QString CheckNumber = QStringLiteral("쿠폰발송 핸드폰번호를 다시 확인하여 주십시요.");
const QString EnterNumber = QStringLiteral("쿠폰발송 핸드폰번호을(를) 입력하여 주십시요.");
// coupons() and bookingNumbers() show the stored number through FN_ZA010MS_06 and expect this
// exact text back.
const QString Number = QStringLiteral("010-1234-5678");

QString status(const TfrmZZI000 &s)
{
    // Panel 1 of the status bar holds the search result text, such as the no-data message in
    // reservationWithoutPackage.
    return s.stbMessage->panelText(1);
}

// "outlet|label" of every row, in order.
QStringList outlets(TfrmHAH011 &s)
{
    QStringList out;
    // Cells are read by field name through GridCell, so the on-screen column order does not
    // matter.
    for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
        out << GridCell(*s.rgrGrid, u"UPJANG_CODE", r) + u'|' + GridCell(*s.rgrGrid, u"GUBUN", r);
    return out;
}

QStringList column(TfrmHAH011 &s, const QString &field)
{
    QStringList out;
    // One entry per grid row, from top to bottom.
    for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
        out << GridCell(*s.rgrGrid, field, r);
    return out;
}

} // namespace

class TestPackageCoupons : public QObject
{
    Q_OBJECT

private:
    // Made in init and destroyed in cleanup; its service names the database that dbText uses.
    std::unique_ptr<TestWorkstation> m_ws;

    // Runs SQL on the admin connection for the workstation's service and returns the result as
    // text; used for fixtures and for reading back what the screen saved.
    QString dbText(const QString &sql) const { return TestDb::adminExec(sql, m_ws->service); }

    // Room reservation 99000001xx of 아펜호텔 arriving 2026-03-10 for two nights under
    // package 77000001xx, with golf bookings "booking/kind/fee/day of play/tee time"
    // played by 홍골퍼.
    void addPackage(const QString &rsvNo, const QString &guestType, const QStringList &bookings)
    {
        // The package number replaces the reservation's first two digits with 77, e.g. 9900000101
        // becomes 7700000101.
        const QString pkg = QStringLiteral("77") + rsvNo.mid(2);
        // The room reservation under 1001 and its CA022MS link to the package start the batch, and
        // the bookings are appended to the same text.
        QString sql =
            QStringLiteral(
                "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, GUEST_TYPE)"
                " VALUES ('%1', '1001', '홍골퍼', '20260310', '20260312', '%2');"
                "INSERT INTO CA022MS (UPJANG_CODE, RSV_NO, PKG_RSV_NO) VALUES ('1001', '%1', '%3');")
                .arg(rsvNo, guestType, pkg);
        // Each booking splits on '/' into RSV_NO, REMARKS, CHARGE_GUBUN, COME_DATE and COME_TIME,
        // and is written under outlet 2001 with the package number.
        for (const QString &b : bookings) {
            const QStringList f = b.split(u'/');
            sql += QStringLiteral(
                       "INSERT INTO CA022MS (UPJANG_CODE, RSV_NO, PKG_RSV_NO, REMARKS, CHARGE_GUBUN,"
                       " COME_DATE, COME_TIME, GUEST_NAME) VALUES ('2001', '%1', '%2', '%3', '%4', '%5',"
                       " '%6', '홍골퍼');")
                       .arg(f[0], pkg, f[1], f[2], f[3], f[4]);
        }
        // The whole batch goes through one dbText call.
        dbText(sql);
    }
    // Four bookings of one two-round package, in tee-time order.
    void addFourBookings()
    {
        // With guest type 705, the two arrival-day bookings get dinner at 3002 and the two
        // next-day ones breakfast at 2002, as outletOfEachBooking shows.
        addPackage(QStringLiteral("9900000101"), QStringLiteral("705"),
                   {QStringLiteral("8800000101/2R/41/20260310/1200"),
                    QStringLiteral("8800000102/2R/41/20260310/1210"),
                    QStringLiteral("8800000103/2R/41/20260311/0700"),
                    QStringLiteral("8800000104/2R/41/20260311/0710")});
    }
    std::unique_ptr<TfrmHAH011> open(const QString &rsvNo)
    {
        auto s = std::make_unique<TfrmHAH011>();
        // Set before showActive, because showing runs the search on this reservation.
        s->RsvNo = rsvNo;
        showActive(s.get()); // showing searches
        return s;
    }
    // Into a row's number cell from the next cell, which opens the editor with its text
    // selected, and types.
    void typeNumber(TfrmHAH011 &s, int row, const QString &text,
                    const QString &field = QStringLiteral("TEL_NO"))
    {
        // The cell clicked first is SAVED_TEL_NO when the target is TEL_NO, and TEL_NO otherwise,
        // so the second click always moves into the target cell.
        const QString next = field == u"TEL_NO" ? QStringLiteral("SAVED_TEL_NO") : QStringLiteral("TEL_NO");
        clickCell(s.rgrGrid, GridColumn(*s.rgrGrid, next), row);
        clickCell(s.rgrGrid, GridColumn(*s.rgrGrid, field), row);
        typeKeys(text);
    }
    // The number typed in the first row, then the cursor down two rows: the first three
    // rows are reached, the fourth is not.
    void carryDown(TfrmHAH011 &s, const QString &number)
    {
        typeNumber(s, 0, number);
        // Each Down press brings the typed number into the row the cursor reaches.
        press(&s, Qt::Key_Down);
        press(&s, Qt::Key_Down);
    }
    // Coupons recorded for the sender: "booking outlet number by/from", in order.
    QString coupons() const
    {
        // Sorted by booking and then SEND_SEQ, so a resend follows the first send of the same
        // booking. I_EMP_NO/I_IP shows who saved and from where.
        return dbText(QStringLiteral(
            "SELECT string_agg(concat_ws(' ', RSV_NO, OUTLET_CODE, FN_ZA010MS_06(TEL_NO), I_EMP_NO || '/' || I_IP),"
            " ', ' ORDER BY RSV_NO, SEND_SEQ) FROM CA022DT"));
    }
    QString bookingNumbers() const
    {
        // Only the bookings addPackage writes (outlet 2001, numbers starting 88000001); a booking
        // without a number shows as "booking=".
        return dbText(QStringLiteral(
            "SELECT string_agg(concat(RSV_NO, '=', FN_ZA010MS_06(TEL_NO)), ' ' ORDER BY RSV_NO) FROM CA022MS"
            " WHERE UPJANG_CODE = '2001' AND RSV_NO LIKE '88000001%'"));
    }

private slots:
    // Started once, before any screen is created.
    void initTestCase() { StartApplicationServices(); }
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_ws = std::make_unique<TestWorkstation>(); // logged in as 90001
        ClientIP = QStringLiteral("10.1.2.3");
        // Proven up front, so most saves ask no password.
        m_ws->proveOperator();
    }
    void cleanup() { m_ws.reset(); }

    // ---- the list ----

    void outletOfEachBooking_data()
    {
        QTest::addColumn<QString>("guestType");
        QTest::addColumn<QStringList>("bookings");
        QTest::addColumn<QStringList>("expected");
        const QString dinner = QStringLiteral("아펜 다이닝(석식)");
        const QString bbq = QStringLiteral("바베큐하우스(석식BBQ)");
        const QString breakfast = QStringLiteral("골프라운지(조식)");
        QTest::newRow("2R: dinner on the arrival day, breakfast after")
            << "705" << QStringList{"8800000101/2R/41/20260310/1200", "8800000102/2R/41/20260311/0700"}
            << QStringList{"3002|" + dinner, "2002|" + breakfast};
        // Guest types 704, 702, 706 and 709 turn the arrival-day dinner into barbecue at 3016,
        // while breakfast stays at 2002.
        for (const char *type : {"704", "702", "706", "709"})
            QTest::addRow("2R, guest type %s: barbecue instead", type)
                << type << QStringList{"8800000101/2R/41/20260310/1200", "8800000102/2R/41/20260311/0700"}
                << QStringList{"3016|" + bbq, "2002|" + breakfast};
        // In one round, fees 42 and 43 give the dinner label at outlet 2002 itself and fee 41 the
        // breakfast label there: the same outlet with different labels.
        QTest::newRow("1R: dinner fees 42 and 43 at the golf lounge's outlet")
            << "701"
            << QStringList{"8800000101/1R/42/20260311/0700", "8800000102/1R/43/20260311/0710",
                           "8800000103/1R/41/20260311/0720"}
            << QStringList{"2002|" + dinner, "2002|" + dinner, "2002|" + breakfast};
        // Under 709 a one-round booking takes the barbecue even with fee 41.
        QTest::newRow("1R barbecue, whatever the fee")
            << "709" << QStringList{"8800000101/1R/41/20260311/0700"} << QStringList{"3016|" + bbq};
        // A 3R booking gets neither outlet nor label, so the row reads "|".
        QTest::newRow("another package kind has no outlet")
            << "705" << QStringList{"8800000101/3R/41/20260310/1200"} << QStringList{"|"};
    }
    void outletOfEachBooking()
    {
        QFETCH(QString, guestType);
        QFETCH(QStringList, bookings);
        QFETCH(QStringList, expected);
        // The second package has an arrival-day booking at 0600 that must not appear in the first
        // package's list.
        addPackage(QStringLiteral("9900000101"), guestType, bookings);
        // a neighbouring package stays out of the list
        addPackage(QStringLiteral("9900000102"), guestType,
                   {QStringLiteral("8800000199/1R/41/20260310/0600")});
        auto s = open(QStringLiteral("9900000101"));
        QCOMPARE(outlets(*s), expected);
        // A search that finds rows leaves search mode.
        QVERIFY(!s->isSearchMode());
    }

    // The demo's package: the booking that already had a coupon shows it and its number.
    void showsTheBookingsAsStored()
    {
        // Released before opening, so no operator is confirmed while the list is read.
        ReleaseOperator();
        // The expected arrival is the task date of workplace 1001, read rather than written into
        // the test.
        const QString arrival =
            dbText(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        auto s = open(QStringLiteral("9900070101"));
        QCOMPARE(s->rgrGrid->rowCount(), 2);
        QCOMPARE(column(*s, QStringLiteral("RSV_NO")), (QStringList{"8800000001", "8800000002"}));
        QCOMPARE(column(*s, QStringLiteral("COME_DATE")).first(), arrival);
        QCOMPARE(column(*s, QStringLiteral("COME_TIME")), (QStringList{"1320", "0740"}));
        QCOMPARE(column(*s, QStringLiteral("GUEST_NAME")), (QStringList{"김골프", "김골프"}));
        // Blank TEL_NO cells read back as a single space.
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")), (QStringList{" ", " "}));
        QCOMPARE(column(*s, QStringLiteral("COUPON_NO")), (QStringList{"", "000000000001"}));
        QCOMPARE(column(*s, QStringLiteral("REMARKS")), (QStringList{"2R", "2R"}));
        // nobody confirmed on the session: the stored number shows masked
        QCOMPARE(column(*s, QStringLiteral("SAVED_TEL_NO")), (QStringList{" ", "***-****-3333"}));
        // The charge and remarks columns are hidden; TEL_NO is editable and COUPON_NO is not.
        QVERIFY(!s->rgrGrid->column(GridColumn(*s->rgrGrid, u"CHARGE_NAME")).visible());
        QVERIFY(!s->rgrGrid->column(GridColumn(*s->rgrGrid, u"REMARKS")).visible());
        QVERIFY(s->rgrGrid->cellEditable(GridColumn(*s->rgrGrid, u"TEL_NO"), 0));
        QVERIFY(!s->rgrGrid->cellEditable(GridColumn(*s->rgrGrid, u"COUPON_NO"), 0));
        // The add and delete buttons are hidden.
        QVERIFY(!s->bbtAdd->isVisible());
        QVERIFY(!s->bbtDelete->isVisible());
    }

    void reservationWithoutPackage()
    {
        // The reservation has no CA022MS package row, so the search finds nothing.
        dbText(QStringLiteral("INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, CHECKIN_DATE, GUEST_TYPE)"
                              " VALUES ('9900000109', '1001', '20260310', '402')"));
        auto s = open(QStringLiteral("9900000109"));
        QCOMPARE(s->rgrGrid->rowCount(), 0);
        QCOMPARE(status(*s), QStringLiteral("조회할 내용이 없습니다."));
    }

    // ---- one number for the package ----

    // Nobody confirmed on the session yet: after the question the operator's password is
    // asked once (no program), and he is the coupons' author; the next save asks only the
    // question.
    void numberFollowsTheCursorAndIsSent()
    {
        // Released so the save must ask the operator's password.
        ReleaseOperator();
        addFourBookings();
        ModalScript script;
        auto s = open(QStringLiteral("9900000101"));
        carryDown(*s, Number);
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")),
                 (QStringList{Number, Number, Number, " "})); // the last never reached
        // In order: Yes to the question, the password for house05, then bbtOk on TfrmDZP910.
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        script.expect(QStringLiteral("TfrmDZP910")).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        // The empty entry in the middle is the password step, which shows no message text.
        QCOMPARE(script.shown(), (QStringList{SaveQuestion, QString(), Sent}));
        QCOMPARE(script.dialogs().filter(QStringLiteral("TfrmDZP040")).size(), 1);

        // Coupons go only to the three rows that have a number, and the author is 90005 rather
        // than the login 90001.
        QCOMPARE(coupons(), QStringLiteral("8800000101 3002 %1 90005/local, 8800000102 3002 %1 90005/local,"
                                           " 8800000103 2002 %1 90005/local")
                                .arg(Number));
        // Each coupon row carries its outlet's label and SEND_YN 'N'.
        QCOMPARE(dbText(QStringLiteral(
                     "SELECT string_agg(GUBUN || '/' || SEND_YN, ' ' ORDER BY RSV_NO) FROM CA022DT")),
                 QStringLiteral("아펜 다이닝(석식)/N 아펜 다이닝(석식)/N 골프라운지(조식)/N"));
        // The number is also written back to each booking that had one; the fourth stays empty.
        QCOMPARE(bookingNumbers(),
                 QStringLiteral("8800000101=%1 8800000102=%1 8800000103=%1 8800000104=").arg(Number));
        // read again: the numbers stored and the coupons given, the number to type blank
        const QString shown = QStringLiteral("***-****-5678"); // masked: nobody confirmed
        QCOMPARE(column(*s, QStringLiteral("SAVED_TEL_NO")), (QStringList{shown, shown, shown, " "}));
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")), (QStringList{" ", " ", " ", " "}));
        const QStringList given = column(*s, QStringLiteral("COUPON_NO"));
        // Each coupon number given is twelve digits, and the row without a number got none.
        for (int r = 0; r < 3; ++r)
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{12}$")).match(given[r]).hasMatch(),
                     qPrintable(given[r]));
        QCOMPARE(given[3], QString());
        // The booking's coupon rows all carry the coupon number the grid shows.
        QCOMPARE(dbText(QStringLiteral(
                     "SELECT string_agg(DISTINCT COUPON_NO, ' ') FROM CA022DT WHERE RSV_NO = '8800000102'")),
                 given[1]);
        // A successful save clears Modified.
        QVERIFY(!s->Modified);

        // sent again to another number: the same coupon, a second request
        typeNumber(*s, 0, QStringLiteral("01099998888"));
        // Clears the recorded messages and dialogs, so shown() and dialogs() hold only this
        // save's.
        script.clear();
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        script.expect(QStringLiteral("TfrmDZP910")).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        // No password is asked this time, because the operator confirmed by the first save still
        // holds.
        QCOMPARE(script.shown(), (QStringList{SaveQuestion, Sent}));
        QCOMPARE(script.dialogs().filter(QStringLiteral("TfrmDZP040")).size(), 0);
        // SEND_SEQ 2 keeps the first coupon number given[0] but goes to the new number.
        QCOMPARE(
            dbText(QStringLiteral(
                "SELECT string_agg(concat_ws(' ', SEND_SEQ, FN_ZA010MS_06(TEL_NO), COUPON_NO, I_EMP_NO), ', '"
                " ORDER BY SEND_SEQ) FROM CA022DT WHERE RSV_NO = '8800000101'")),
            QStringLiteral("1 %1 %2 90005, 2 01099998888 %2 90005").arg(Number, given[0]));
    }

    void numberOfOneCharacterIsNotCarried()
    {
        addFourBookings();
        auto s = open(QStringLiteral("9900000101"));
        // A one-character number is not carried down: only row 0 has it, and MirrorGrid counts one
        // record.
        carryDown(*s, QStringLiteral("0"));
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")), (QStringList{"0", " ", " ", " "}));
        QCOMPARE(s->MirrorGrid->recordCount(), 1);
    }

    // ---- refusals ----

    void nothingToSend()
    {
        addFourBookings();
        ModalScript script;
        auto s = open(QStringLiteral("9900000101"));
        // Moving the cursor without typing changes nothing, so F2 only reports that no data
        // changed.
        press(s.get(), Qt::Key_Down);
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
        QCOMPARE(coupons(), QString());
    }

    // A number no coupon can go to is refused at its row before anything is asked; the
    // row keeps what was typed.
    void badNumberRefusedAtItsRow_data()
    {
        QTest::addColumn<QString>("first"); // typed in the first row, then down two rows
        QTest::addColumn<int>("row");       // typed in too, after that
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("refusedRow");
        // row -1 means nothing is typed after the carry; refusedRow is where the cursor must end
        // up.
        QTest::newRow("too short, carried down") << "010-12" << -1 << QString() << "" << CheckNumber << 0;
        QTest::newRow("not a mobile number") << "02-123-4567" << -1 << QString() << "" << CheckNumber << 0;
        QTest::newRow("letters") << "010-12ab-5678" << -1 << QString() << "" << CheckNumber << 0;
        QTest::newRow("one row mistyped") << Number << 1 << "TEL_NO"
                                          << "0109" << CheckNumber << 1;
        // first is empty, so nothing is carried. Row 3's TEL_NO stays blank while SAVED_TEL_NO is
        // changed, which is refused with EnterNumber.
        QTest::newRow("only the stored number changed") << "" << 3 << "SAVED_TEL_NO"
                                                        << "01055556666" << EnterNumber << 3;
    }
    void badNumberRefusedAtItsRow()
    {
        QFETCH(QString, first);
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(int, refusedRow);
        addFourBookings();
        ModalScript script;
        auto s = open(QStringLiteral("9900000101"));
        // The carry runs only when first has a number.
        if (!first.isEmpty()) {
            carryDown(*s, first);
        }
        if (row >= 0) {
            typeNumber(*s, row, typed, field);
            // Leaves the edited row before F2, moving up, or down from row 0.
            press(s.get(), row > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        // Captured before the save, to show that the refusal leaves the typed numbers untouched.
        const QStringList before = column(*s, QStringLiteral("TEL_NO"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{refusal});
        // The cursor lands on the refused row, in the TEL_NO column.
        QCOMPARE(s->rgrGrid->row(), refusedRow);
        QCOMPARE(s->rgrGrid->col(), GridColumn(*s->rgrGrid, u"TEL_NO"));
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")), before);
        QCOMPARE(coupons(), QString());
    }

    // The server refuses a booking another workstation removed meanwhile: the whole save
    // is undone and the screen keeps what was typed.
    void procedureErrorRollsTheSaveBack()
    {
        addFourBookings();
        ModalScript script;
        auto s = open(QStringLiteral("9900000101"));
        carryDown(*s, Number);
        // Deleted after the list was read, so the third row reaches the procedure for a booking
        // that no longer exists.
        dbText(QStringLiteral("DELETE FROM CA022MS WHERE RSV_NO = '8800000103'"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        // The error box is answered with Ok.
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk")); // raised on to the caller
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown().size(), 3);
        // the procedure's own text, without the client library's "ERROR:" and "CONTEXT:"
        QCOMPARE(script.shown()[1],
                 SaveFailed + QStringLiteral("골프예약이 존재하지 않습니다. (골프예약번호 : 8800000103)"));
        QCOMPARE(coupons(), QString());
        // Even the two bookings before the failing one have no number and no coupon.
        QCOMPARE(bookingNumbers(), QStringLiteral("8800000101= 8800000102= 8800000104="));
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")), (QStringList{Number, Number, Number, " "}));
        // No coupon numbers are filled in on the screen either.
        QCOMPARE(column(*s, QStringLiteral("COUPON_NO")), (QStringList{"", "", "", ""}));
    }

    // Declined at the question, or at the operator's password asked after it.
    void declinedSaveChangesNothing_data()
    {
        QTest::addColumn<bool>("atQuestion");
        QTest::newRow("question") << true;
        QTest::newRow("password") << false;
    }
    void declinedSaveChangesNothing()
    {
        QFETCH(bool, atQuestion);
        // Released so that the Yes branch reaches the password dialog.
        ReleaseOperator();
        addFourBookings();
        ModalScript script;
        auto s = open(QStringLiteral("9900000101"));
        typeNumber(*s, 0, Number);
        // Only the password row answers Yes, so that bbtClose can then cancel the password dialog.
        script.expect(QStringLiteral("MessageBox"))
            .press(atQuestion ? QStringLiteral("No") : QStringLiteral("Yes"));
        if (!atQuestion)
            script.expect(QStringLiteral("TfrmDZP040")).press(QStringLiteral("bbtClose"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(),
                 atQuestion ? QStringList{SaveQuestion} : (QStringList{SaveQuestion, QString()}));
        // Every scripted step was used.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(coupons(), QString());
        QCOMPARE(column(*s, QStringLiteral("TEL_NO")).first(), Number);
        // Modified stays set, so the typed number can still be saved.
        QVERIFY(s->Modified);
    }

    // The server's own checks, for a caller other than this screen.
    void procedureRefuses_data()
    {
        QTest::addColumn<QString>("booking");
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("not a mobile number")
            << "8800000101"
            << "3002"
            << "010-1234"
            << "1"
            << "쿠폰발송 핸드폰번호를 다시 확인하여 주십시요. (골프예약번호 : 8800000101)";
        QTest::newRow("no number")
            << "8800000101"
            << "3002"
            << ""
            << "1"
            << "쿠폰발송 핸드폰번호을(를) 입력하여 주십시요. (골프예약번호 : 8800000101)";
        QTest::newRow("no such booking") << "8800000999"
                                         << "3002" << Number << "1"
                                         << "골프예약이 존재하지 않습니다. (골프예약번호 : 8800000999)";
        QTest::newRow("no outlet") << "8800000101"
                                   << "" << Number << "1"
                                   << "쿠폰을 사용할 업장이 없습니다. (골프예약번호 : 8800000101)";
        QTest::newRow("a deletion") << "8800000101"
                                    << "3002" << Number << "3"
                                    << "쿠폰발송 처리구분이 올바르지 않습니다.";
    }
    void procedureRefuses()
    {
        QFETCH(QString, booking);
        QFETCH(QString, outlet);
        QFETCH(QString, number);
        QFETCH(QString, status);
        QFETCH(QString, refusal);
        addFourBookings();
        // Calls the procedure directly on the main connection, without the screen's own checks.
        StoredProc proc(&frmZZD000->dbsDB);
        proc.setProcName(QStringLiteral("PR_HAH011_01"));
        proc.bind(u"AUPJANG_CODE", outlet);
        proc.bind(u"ARSV_NO", booking);
        proc.bind(u"ATEL_NO", number);
        proc.bind(u"AU_EMP_NO", QStringLiteral("90001"));
        // Status 1 asks for a send; the "a deletion" row passes 3, which is refused.
        proc.bind(u"AEDITSTATUS", status);
        try {
            proc.execProc();
            // Reaching this line means the procedure accepted the call.
            QFAIL("not refused");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.message(), refusal); // exactly the text the procedure raised
        }
        QCOMPARE(coupons(), QString());
    }

    // ---- as the check-in screen opens it ----

    void openedAsADialog()
    {
        ModalScript script;
        int rows = -1;
        // run executes while the modal dialog is shown; the lambda checks the embedded screen and
        // ends it with F12.
        script.expect(QStringLiteral("frmHAH011")).run([&](QDialog &d) {
            auto *s = d.findChild<TfrmHAH011 *>();
            QVERIFY(s);
            rows = s->rgrGrid->rowCount();
            QCOMPARE(d.windowTitle(), QStringLiteral("골프패키지 모바일쿠폰 발송"));
            // Takes a screenshot only when ROOM_SCREENSHOTS names a directory.
            const QString shots = qEnvironmentVariable("ROOM_SCREENSHOTS");
            if (!shots.isEmpty()) {
                typeNumber(*s, 0, Number);
                press(s, Qt::Key_Down);
                QVERIFY(d.grab().save(QDir(shots).filePath(QStringLiteral("HAH011.png"))));
            }
            press(s, Qt::Key_F12);
        });
        // Returns only after the dialog closes, so rows is read afterwards.
        OpenPackageCouponSend(QStringLiteral("9900070101"));
        QCOMPARE(rows, 2);
        QCOMPARE(script.pending(), 0);
        // Only the hosting QDialog appeared; no message box or password dialog came up.
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("QDialog")});
    }

    // Esc closes nothing; the title bar's close asks the screen as its close button does.
    void escapeKeepsTheDialogTitleBarClosesIt()
    {
        ModalScript script;
        bool openAfterEscape = false;
        script.expect(QStringLiteral("frmHAH011")).run([&](QDialog &d) {
            // Escape must leave the dialog visible; d.close then acts as the title bar's close.
            QTest::keyClick(&d, Qt::Key_Escape);
            openAfterEscape = d.isVisible();
            d.close();
        });
        OpenPackageCouponSend(QStringLiteral("9900070101"));
        QVERIFY(openAfterEscape);
        QCOMPARE(script.pending(), 0);
    }

    void closeButtonEndsTheDialog()
    {
        ModalScript script;
        // bbtClose ends the modal loop, so OpenPackageCouponSend returns.
        script.expect(QStringLiteral("frmHAH011")).press(QStringLiteral("bbtClose"));
        OpenPackageCouponSend(QStringLiteral("9900070102"));
        QCOMPARE(script.pending(), 0);
    }
};

QTEST_MAIN(TestPackageCoupons)
#include "tst_packagecoupons.moc"
