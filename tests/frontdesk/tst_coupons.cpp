// Coupons and packages of a stay as the clerk registers them: free coupons that replace
// a night's room rate (from the check-in's save and its button), package coupons with
// their package match, mobile coupons sent with one number for all rows, and partner
// coupons with or without a stay; what is sent lands in the outbox DA092MS.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "frontdesk/DAH140.h"
#include "frontdesk/DAH150.h"
#include "frontdesk/DAH170.h"
#include "frontdesk/DAH171.h"
#include "frontdesk/DAH172.h"
#include "frontdesk/DAH173.h"
#include "frontdesk/DAH180.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QTest>

#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kBox = QStringLiteral("MessageBox");
const QString kSaved = QStringLiteral("자료를 저장했습니다.");
const QString kSaveQuestion = QStringLiteral("저장 하시겠습니까?");
const QString kNotCreated = QStringLiteral("생성 되지 않았거나 유효기간이 맞지 않은 쿠폰 입니다.");
const QString kMobile = QStringLiteral("010-3333-4444");

using TestDb::rows;

QString taskDate()
{
    return GetTaskDate();
}

QString dayAfter(int days)
{
    return QDate::fromString(taskDate(), u"yyyyMMdd").addDays(days).toString(u"yyyyMMdd");
}

QString row1(const QString &sql)
{
    return rows(sql).join(u',');
}

QString status(const TfrmZZI000 &s)
{
    return s.stbMessage->panelText(1);
}

// A cell typed as the clerk does: into it from its neighbour, the text, Enter.
void typeCell(TfrmZZI080 &s, int col, int row, const QString &text)
{
    clickCell(s.rgrGrid, col > 0 ? col - 1 : col + 1, row);
    clickCell(s.rgrGrid, col, row);
    press(&s, Qt::Key_A, Qt::ControlModifier);
    typeKeys(text);
    press(&s, Qt::Key_Return);
}

} // namespace

class TestCoupons : public ScreenCase
{
    Q_OBJECT

public:
    TestCoupons()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")},
                      .placeInfo = true,
                      .clientIp = QStringLiteral("10.0.0.9")})
    {}

private:
    // Coupons of the business place 1001: FC..01 valid this month, FC..02 ended
    // yesterday, FC..03 ends today, FC..04 starts tomorrow, FC..05 already on a night of
    // another stay.
    void addFreeCoupons()
    {
        TestDb::write(
            "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, POST_NAME)"
            " SELECT V.NO, V.NO, V.NAME, TO_CHAR(TO_DATE($1, 'YYYYMMDD') + V.F, 'YYYYMMDD'),"
            " TO_CHAR(TO_DATE($1, 'YYYYMMDD') + V.T, 'YYYYMMDD'), '1001' FROM (VALUES"
            " ('FC00000001', '무료숙박권', -5, 25), ('FC00000002', '지난숙박권', -30, -1),"
            " ('FC00000003', '오늘까지권', -10, 0), ('FC00000004', '내일부터권', 1, 10),"
            " ('FC00000005', '쓴숙박권', -5, 25)) AS V (NO, NAME, F, T)",
            {taskDate()});
        stay(QStringLiteral("9900098802"), QStringLiteral("60402"), 1);
        TestDb::write("UPDATE DA030MS SET COUPON_NO = 'FC00000005' WHERE RSV_NO = '9900098802'");
    }
    // A registered stay of two nights at 150,000 from the business date.
    void stay(const QString &rsvNo, const QString &room, int nights)
    {
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE,"
            " CHECKOUT_DATE, MASTER_NO) VALUES ('1001', $1, 1, $2, '김쿠폰', $3, $4, $5)",
            {rsvNo, room, taskDate(), dayAfter(nights), rsvNo + "-1"});
        for (int d = 0; d < nights; ++d)
            TestDb::write(
                "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM2, STANDARD_AMT,"
                " UNIT_AMT) VALUES ('1001', $1, 1, $2, '402', 150000, 150000)",
                {rsvNo, dayAfter(d)});
    }
    std::unique_ptr<TfrmDAI010> checkInScreen()
    {
        auto s = std::make_unique<TfrmDAI010>();
        s->resize(1280, 760);
        showActive(s.get());
        return s;
    }
    void searchReservation(TfrmDAI010 &s, const QString &shortNo)
    {
        ModalScript script;
        script.expect("TfrmDAH010").press("bbtOK");
        typeInto(s.findChild<TwEdit *>("edtRsvNo"), shortNo);
        press(&s, Qt::Key_Return);
        QCOMPARE(script.pending(), 0);
    }
    template <class Popup> std::unique_ptr<Popup> open(const QString &rsvNo)
    {
        auto p = std::make_unique<Popup>();
        p->RsvNo = rsvNo;
        p->resize(1000, 360);
        showActive(p.get()); // showing searches
        return p;
    }
    QString outbox() const
    {
        // the numbers as stored, deciphered
        return TestDb::adminRows(
                   "SELECT string_agg(concat_ws('|', SOURCE, RSV_NO, FN_ZA010MS_06(MOBILE_NO), SEND_YN,"
                   " I_EMP_NO), ',' ORDER BY SEND_SEQ) FROM DA092MS")
            .value(0);
    }

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
    }
    void setUp() override
    {
        // an operator confirmed on the session who reads no guest's number whole
        m_session->proveOperator(QStringLiteral("house05"));
    }

private slots:
    // ---- free coupons ----

    // The check-in saved with "쿠폰번호저장여부" ticked opens the free coupons of the new
    // stay; a coupon on the first night, saved with the operator's password, puts that
    // night's rate to nothing and records the change, which the check-in then points out.
    void freeCouponAfterCheckIn()
    {
        addFreeCoupons();
        auto screen = checkInScreen();
        searchReservation(*screen, "90101");
        screen->findChild<QCheckBox *>("chkCoupon")->setChecked(true);
        QStringList popupRows;
        QString popupStatus;
        ModalScript script;
        expectOperatorPassword(script, "front02");
        script.expect(kError).press("bbtOk"); // no key-card screen in this program
        script.expect("frmDAH140").run([&](QDialog &d) {
            auto *p = d.findChild<TfrmDAH140 *>();
            QVERIFY(p);
            QCOMPARE(d.windowTitle(), QStringLiteral("frmDAH140"));
            popupRows = gridRows(
                p->rgrGrid, {GridColumn(*p->rgrGrid, u"TASK_DATE"), GridColumn(*p->rgrGrid, u"RSV_NO"),
                             GridColumn(*p->rgrGrid, u"GUEST_GUBUN"), GridColumn(*p->rgrGrid, u"ROOM_NO")});
            typeCell(*p, GridColumn(*p->rgrGrid, u"COUPON_NO"), 0, QStringLiteral("FC00000001"));
            QCOMPARE(p->rgrGrid->cellValue(GridColumn(*p->rgrGrid, u"COUPON_NAME"), 0),
                     QStringLiteral("무료숙박권"));
            shoot(d, "DAH140");
            press(p, Qt::Key_F2);
            popupStatus = status(*p);
            press(p, Qt::Key_F12);
        });
        expectOperatorPassword(script, "front02");
        script.expect(kAsk).press("bbtNo"); // the rate change is pointed out
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(popupRows, (QStringList{taskDate() + "|9900090101|일반|60205",
                                         dayAfter(1) + "|9900090101|일반|60205"}));
        QCOMPARE(popupStatus, kSaved);
        QCOMPARE(script.shown().last(), QStringLiteral("객실료가 변경되었습니다. 확인하시겠습니까?"));
        QCOMPARE(rows("SELECT concat_ws('|', USE_DATE, COUPON_NO, UNIT_AMT, U_EMP_NO, U_IP) FROM DA030MS"
                      " WHERE RSV_NO = '9900090101' ORDER BY USE_DATE")
                     .first(),
                 taskDate() + "|FC00000001|0|90002|local");
        QCOMPARE(
            rows("SELECT concat_ws('|', RAISE_TASK_DATE, AFTER_ROOM_AMT, TASK_REASON, I_EMP_NO) FROM DB020MH"
                 " WHERE RSV_NO = '9900090101'"),
            QStringList{taskDate() + "|0|무료쿠폰 FC00000001|90002"});
        // the screen stays with the registered stay
        QCOMPARE(screen->findChild<TwEdit *>("edtGuestName")->text(), QStringLiteral("이단독"));
    }

    // A walk-in has no nights yet: the button says so and opens nothing.
    void freeCouponsBeforeCheckIn()
    {
        // the walk-in's reservation number is the check-in's draw: a front clerk's
        m_session->proveOperator(QStringLiteral("front02"));
        auto screen = checkInScreen();
        ModalScript script;
        script.expect(kAsk).press("bbtYes");
        script.answer("bbtOk", QStringLiteral("TfrmDZP910"));
        expectOperatorPassword(script, "front02");
        press(screen.get(), Qt::Key_F3);
        script.expect(kBox).press("Ok");
        screen->bbt_CouponNo->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("쿠폰 등록은 체트인 후 가능 합니다."));
    }

    // The checks of a typed coupon, in their order; all but the length empty the cell.
    // A coupon is good through its whole last day.
    void freeCouponChecks_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("coupon");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("cell");
        QTest::newRow("nine characters") << ""
                                         << "FC0000001"
                                         << "10자리를 입력하세요"
                                         << "FC0000001";
        QTest::newRow("unknown") << ""
                                 << "ZZ00000000" << kNotCreated << "";
        QTest::newRow("ended yesterday") << ""
                                         << "FC00000002" << kNotCreated << "";
        QTest::newRow("starts tomorrow") << ""
                                         << "FC00000004" << kNotCreated << "";
        QTest::newRow("on another stay") << ""
                                         << "FC00000005"
                                         << "이미 사용된 쿠폰 입니다."
                                         << "";
        QTest::newRow("typed above") << "FC00000001"
                                     << "FC00000001"
                                     << "이미 입력된 쿠폰 입니다. 확인하세요"
                                     << "";
        QTest::newRow("last day") << ""
                                  << "FC00000003"
                                  << ""
                                  << "FC00000003";
    }
    void freeCouponChecks()
    {
        QFETCH(QString, above);
        QFETCH(QString, coupon);
        QFETCH(QString, refusal);
        QFETCH(QString, cell);
        addFreeCoupons();
        stay(QStringLiteral("9900098801"), QStringLiteral("60401"), 2);
        auto p = open<TfrmDAH140>(QStringLiteral("9900098801"));
        QCOMPARE(p->rgrGrid->rowCount(), 2);
        ModalScript script;
        if (!above.isEmpty())
            typeCell(*p, GridColumn(*p->rgrGrid, u"COUPON_NO"), 0, above);
        if (!refusal.isEmpty())
            script.expect(kBox).press("Ok");
        typeCell(*p, GridColumn(*p->rgrGrid, u"COUPON_NO"), 1, coupon);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(p->rgrGrid->cellValue(GridColumn(*p->rgrGrid, u"COUPON_NO"), 1), cell);
        QCOMPARE(row1("SELECT COUNT(*) FROM DA030MS WHERE RSV_NO = '9900098801' AND COUPON_NO IS NOT NULL"),
                 QStringLiteral("0"));
    }

    // Taking a coupon off a night gives the night the rate the coupon replaced; the
    // password closed unanswered writes nothing.
    void freeCouponTakenOff()
    {
        addFreeCoupons();
        stay(QStringLiteral("9900098801"), QStringLiteral("60401"), 2);
        auto p = open<TfrmDAH140>(QStringLiteral("9900098801"));
        ModalScript script;
        typeCell(*p, GridColumn(*p->rgrGrid, u"COUPON_NO"), 1, QStringLiteral("FC00000001"));
        script.expect("TfrmDZP040").press("bbtClose");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(row1("SELECT COUNT(*) FROM DA030MS WHERE COUPON_NO = 'FC00000001'"), QStringLiteral("0"));
        expectOperatorPassword(script, "front02");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(row1("SELECT concat_ws('|', COUPON_NO, UNIT_AMT) FROM DA030MS WHERE RSV_NO = '9900098801'"
                      " ORDER BY USE_DATE"),
                 QStringLiteral("150000,FC00000001|0"));
        // the coupon rubbed out of its cell
        clickCell(p->rgrGrid, GridColumn(*p->rgrGrid, u"ROOM_NO"), 1);
        clickCell(p->rgrGrid, GridColumn(*p->rgrGrid, u"COUPON_NO"), 1);
        press(p.get(), Qt::Key_A, Qt::ControlModifier);
        press(p.get(), Qt::Key_Backspace);
        press(p.get(), Qt::Key_Return);
        QCOMPARE(p->rgrGrid->cellValue(GridColumn(*p->rgrGrid, u"COUPON_NO"), 1), QString());
        expectOperatorPassword(script, "front02");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(row1("SELECT concat_ws('|', COUPON_NO, UNIT_AMT) FROM DA030MS WHERE RSV_NO = '9900098801'"
                      " ORDER BY USE_DATE"),
                 QStringLiteral("150000,150000"));
    }

    // Two workstations put one free coupon on a night of two stays at once, 50 times:
    // each time one is stored and the other told the coupon is used; never two nights.
    void twoWorkstationsOneCoupon()
    {
        addFreeCoupons();
        stay(QStringLiteral("9900098803"), QStringLiteral("60403"), 1);
        stay(QStringLiteral("9900098804"), QStringLiteral("60404"), 1);
        auto open = [this] {
            return TestDb::clientConnection(m_session->service(), QStringLiteral("front02"));
        };
        auto a = open();
        auto b = open();
        const QString date = taskDate(); // read here: the workstation's connection is not the threads'
        QStringList errors;
        std::mutex errorsLock;
        const auto run = [&](Connection &c, const QString &rsvNo, QString &answer) {
            const int token = 0;
            try {
                c.startTransaction(&token);
                DataSet ds;
                c.exec("SELECT AERROR_MSG FROM PR_DAH140_01(ATASK_DATE => $1, AUPJANG_CODE => '1001',"
                       " ARSV_NO => $2, AMANAGE_NO => '1', AGUEST_GUBUN => NULL, AROOM_NO => NULL,"
                       " AMEMBER_NO => NULL, ACOUPON_NO => 'FC00000001', ACOUPON_NAME => NULL,"
                       " AU_EMP_NO => '90002', AU_IP => 'ws', AEDITSTATUS => '1')",
                       {date, rsvNo}, &ds);
                answer = ds.value(0, 0);
                if (answer.isEmpty())
                    c.commit(&token);
                else
                    c.rollback(&token);
            } catch (const EAppError &e) {
                c.rollback(&token); // the other workstation must not wait on this one
                std::lock_guard l(errorsLock);
                errors << e.message();
            }
        };
        for (int round = 0; round < 50; ++round) {
            QString answerA, answerB;
            std::thread ta([&] { run(*a, QStringLiteral("9900098803"), answerA); });
            std::thread tb([&] { run(*b, QStringLiteral("9900098804"), answerB); });
            ta.join();
            tb.join();
            QCOMPARE(errors, QStringList());
            QCOMPARE(answerA.isEmpty() ? answerB : answerA, QStringLiteral("이미 사용된 쿠폰 입니다."));
            QVERIFY(answerA.isEmpty() != answerB.isEmpty());
            QCOMPARE(row1("SELECT COUNT(*) FROM DA030MS WHERE COUPON_NO = 'FC00000001'"),
                     QStringLiteral("1"));
            TestDb::write(
                "UPDATE DA030MS SET COUPON_NO = NULL, UNIT_AMT = 150000 WHERE RSV_NO IN ('9900098803',"
                " '9900098804')");
            TestDb::write("DELETE FROM DB020MH WHERE RSV_NO IN ('9900098803', '9900098804')");
        }
    }

    // ---- package coupons ----

    // A package coupon must belong to the reservation's package and business place; the
    // one that does is saved after the question, by the login employee.
    void packageCoupons_data()
    {
        QTest::addColumn<QString>("coupon");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the package's") << "PC00000001"
                                       << "";
        QTest::newRow("another package") << "PC00000002"
                                         << "패키지 종류가 다릅니다. 확인 하십시오.";
        QTest::newRow("another place") << "PC00000003"
                                       << "해당 업장의 패키지가 아닙니다. 확인 하십시오.";
    }
    void packageCoupons()
    {
        QFETCH(QString, coupon);
        QFETCH(QString, refusal);
        const QString rsvNo = QStringLiteral("9900098803");
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, GUEST_TYPE,"
            " ROOM_TYPE) VALUES ($1, '1001', '박패키', $2, $3, '398', 'DX')",
            {rsvNo, taskDate(), dayAfter(1)});
        TestDb::write(
            "INSERT INTO CX011MS (UPJANG_CODE, USE_DATE, HOTEL_SEASON_CODE) VALUES ('1001', $1, 'S1')"
            " ON CONFLICT (UPJANG_CODE, USE_DATE) DO UPDATE SET HOTEL_SEASON_CODE = 'S1'",
            {taskDate()});
        TestDb::write("INSERT INTO JI010MS (UPJANG_CODE, PKG_NO, GUEST_TYPE, ROOM_TYPE, SEASON_CODE) VALUES"
                      " ('1001', 'PK01', '398', 'DX', 'S1'), ('1001', 'PK02', '398', 'TW', 'S1')");
        TestDb::write(
            "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, MAIN_MEMBER_NO,"
            " OFFICE_POSITION, POST_NAME) VALUES"
            " ('PM00000001', 'PM00000001', '디럭스 패키지', '20000101', '99991231', 'PM00000001', 'PK01', '1001'),"
            " ('PM00000002', 'PM00000002', '트윈 패키지', '20000101', '99991231', 'PM00000002', 'PK02', '1001'),"
            " ('PC00000001', 'PC00000001', '조식권', '20000101', '99991231', 'PM00000001', NULL, '1001'),"
            " ('PC00000002', 'PC00000002', '조식권', '20000101', '99991231', 'PM00000002', NULL, '1001'),"
            " ('PC00000003', 'PC00000003', '조식권', '20000101', '99991231', 'PM00000001', NULL, '1002')");
        TestDb::write("INSERT INTO DA090MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE)"
                      " VALUES ($1, 1, '1001', $2, '박패키', '398'), ($1, 2, '1001', $2, '박패키', '398')",
                      {rsvNo, taskDate()});
        auto p = open<TfrmDAH150>(rsvNo);
        QCOMPARE(
            gridRows(p->rgrGrid, {GridColumn(*p->rgrGrid, u"SEQ_NO"), GridColumn(*p->rgrGrid, u"COUPON_NO")}),
            (QStringList{"1|0", "2|0"}));
        ModalScript script;
        if (!refusal.isEmpty())
            script.expect(kBox).press("Ok");
        typeCell(*p, GridColumn(*p->rgrGrid, u"COUPON_NO"), 0, coupon);
        QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (refusal.isEmpty()) {
            script.expect(kBox).press("Yes");
            shoot(*p, "DAH150");
            press(p.get(), Qt::Key_F2);
            QCOMPARE(script.lastShown(), kSaveQuestion);
            QCOMPARE(status(*p), kSaved);
        }
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            rows("SELECT concat_ws('|', SEQ_NO, COUPON_NO, U_EMP_NO) FROM DA090MS WHERE RSV_NO = '9900098803'"
                 " ORDER BY SEQ_NO"),
            (refusal.isEmpty() ? QStringList{"1|" + coupon + "|90005", "2|0"} : QStringList{"1|0", "2|0"}));
    }

    // ---- mobile coupons ----

    // From the check-in: a discount-event guest type registers the coupons and opens the
    // event form; a package guest type opens the mobile package form.
    void mobileCouponsFromCheckIn_data()
    {
        QTest::addColumn<QString>("guestType");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("discount event") << "402"
                                        << "frmDAH173"
                                        << "2024 2월 할인이벤트 모바일쿠폰 발송";
        QTest::newRow("mobile package") << "611"
                                        << "frmDAH170"
                                        << "모바일 패키지 등록 ";
    }
    void mobileCouponsFromCheckIn()
    {
        QFETCH(QString, guestType);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        // the reservation booked under the guest type
        TestDb::write("UPDATE CA010MS SET GUEST_TYPE = $1 WHERE RSV_NO = '9900090101'", {guestType});
        TestDb::write("UPDATE CA011DT SET MENU_ITEM2 = $1 WHERE RSV_NO = '9900090101'", {guestType});
        auto screen = checkInScreen();
        searchReservation(*screen, "90101");
        QCOMPARE(screen->findChild<TwEdit *>("edtGuestType")->text(), guestType);
        ModalScript script;
        expectOperatorPassword(script, "front02");
        QString title;
        QStringList shown;
        script.expect(form).run([&](QDialog &d) {
            title = d.windowTitle();
            auto *p = d.findChild<TCouponPopup *>();
            QVERIFY(p);
            QCOMPARE(p->rgrGrid->rowCount(), 1);
            const int mobileCol = GridColumn(*p->rgrGrid, u"MOBILE_NO");
            typeCell(*p, mobileCol, 0, kMobile);
            shoot(d, form.mid(3));
            press(p, Qt::Key_F2);
            press(p, Qt::Key_F12);
        });
        script.expect(kBox).press("Yes");
        screen->bbt_MobilePackageNo->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(title, caption);
        QCOMPARE(script.lastShown(), kSaveQuestion);
        const QString table = form == "frmDAH173" ? "BJ021MS" : "DA091MS";
        QCOMPARE(TestDb::adminRows("SELECT FN_ZA010MS_06(MOBILE_NO) FROM " + table +
                                   " WHERE RSV_NO = '9900090101'"),
                 QStringList{kMobile});
        // sent after the question, by the operator the check-in's password bound to the session
        QCOMPARE(outbox(), form.mid(3) + "|9900090101|" + kMobile + "|N|90002");
    }

    // Three package coupons and a number typed in the first row only: all three go to
    // that number; ticked and confirmed, a replacement coupon goes with each.
    void mobilePackageOneNumber_data()
    {
        QTest::addColumn<bool>("replacement");
        QTest::newRow("coupons") << false;
        QTest::newRow("with replacements") << true;
    }
    void mobilePackageOneNumber()
    {
        QFETCH(bool, replacement);
        const QString rsvNo = QStringLiteral("9900090102");
        TestDb::write(
            "INSERT INTO DA091MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, COUPON_NO)"
            " SELECT $1, N, '1001', $2, '한단체', '611', '2601010000' || N FROM generate_series(1, 3) N",
            {rsvNo, taskDate()});
        auto p = open<TfrmDAH170>(rsvNo);
        QCOMPARE(p->rgrGrid->rowCount(), 3);
        ModalScript script;
        if (replacement) {
            p->Change_CouponNo->click();
            script.expect(kBox).press("Yes");
        }
        typeCell(*p, GridColumn(*p->rgrGrid, u"MOBILE_NO"), 0, kMobile);
        script.expect(kBox).press("Yes");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (replacement)
            QCOMPARE(script.shown().first(),
                     QStringLiteral("곤도라 사용불가시 대체쿠폰 발송 합니다. / 발송 하시겠습니까?"));
        QCOMPARE(
            TestDb::adminRows(
                "SELECT concat_ws('|', SEQ_NO, FN_ZA010MS_06(MOBILE_NO), LENGTH(CHANGE_COUPON)) FROM DA091MS"
                " WHERE RSV_NO = '9900090102' ORDER BY SEQ_NO"),
            (replacement ? QStringList{"1|" + kMobile + "|12", "2|" + kMobile + "|12", "3|" + kMobile + "|12"}
                         : QStringList{"1|" + kMobile, "2|" + kMobile, "3|" + kMobile}));
        QCOMPARE(row1("SELECT COUNT(*) FROM DA092MS WHERE RSV_NO = '9900090102'"),
                 QString::number(replacement ? 6 : 3));
        // read again after the save: the rows show the number they went to (masked: the
        // save asked no password, and the operator on the session reads it masked)
        const QString shown = QStringLiteral("***-****-4444");
        QCOMPARE(gridRows(p->rgrGrid, {GridColumn(*p->rgrGrid, u"MOBILE_NO")}),
                 (QStringList{shown, shown, shown}));
        QVERIFY(!p->Change_CouponNo->isChecked());
    }

    // The gondola stay-discount form saves the rows as typed: only the row given a
    // number is sent.
    void gondolaCouponsAsTyped()
    {
        TestDb::write(
            "INSERT INTO DA091MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, COUPON_NO)"
            " SELECT '9900090102', N, '1001', $1, '한단체', '611', '26010100000' || N"
            " FROM generate_series(1, 2) N",
            {taskDate()});
        auto p = open<TfrmDAH172>(QStringLiteral("9900090102"));
        QCOMPARE(p->windowTitle(), QStringLiteral("곤도라 투숙할인 쿠폰 등록 (모바일)"));
        typeCell(*p, GridColumn(*p->rgrGrid, u"MOBILE_NO"), 0, kMobile);
        ModalScript script;
        script.expect(kBox).press("Yes");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(status(*p), kSaved);
        QCOMPARE(TestDb::adminRows("SELECT concat_ws('|', SEQ_NO, FN_ZA010MS_06(MOBILE_NO)) FROM DA091MS"
                                   " WHERE RSV_NO = '9900090102' ORDER BY SEQ_NO"),
                 (QStringList{"1|" + kMobile, "2"}));
        QCOMPARE(outbox(), "DAH170|9900090102|" + kMobile + "|N|90005"); // the operator on the session
    }

    // A number that is no mobile number is refused by the procedure: the base's failure
    // text, nothing written, the rows kept for another try.
    void mobileNumberRefused()
    {
        TestDb::write("INSERT INTO BJ021MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, COUPON_NO)"
                      " VALUES ('9900090101', 1, '1001', $1, '260101000001')",
                      {taskDate()});
        auto p = open<TfrmDAH173>(QStringLiteral("9900090101"));
        typeCell(*p, GridColumn(*p->rgrGrid, u"MOBILE_NO"), 0, QStringLiteral("02-123-4567"));
        ModalScript script;
        script.expect(kBox).press("Yes");
        script.expect(kBox).press("Ok");
        script.expect(kError).press("bbtOk");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown().value(1),
            QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r핸드폰번호를 다시 확인하여 주십시요."));
        QCOMPARE(outbox(), QString());
        QCOMPARE(p->rgrGrid->cellValue(GridColumn(*p->rgrGrid, u"MOBILE_NO"), 0),
                 QStringLiteral("02-123-4567"));
    }

    // The member-event coupons of this month: every row is sent, each benefit numbered.
    void memberEventCoupons()
    {
        TestDb::write(
            "INSERT INTO BJ020MS (DATE_MONTH, MEMBER_NO, EVENT_NAME, MEMBER_NAME, LIFT_RENTAL, FOOD_CNT,"
            " MOBILE_NO) VALUES (TO_CHAR(CURRENT_DATE, 'YYYYMM'), '010002', '봄맞이', '이정회', 2, 1,"
            " FN_ZA010MS_03($1))",
            {kMobile});
        auto p = std::make_unique<TfrmDAH171>();
        p->RsvNo = QStringLiteral("9900090103");
        p->MemberNo = QStringLiteral("010002");
        showActive(p.get());
        // the operator on the session reads it masked: the number shows masked, and stands for the one stored
        QCOMPARE(
            gridRows(p->rgrGrid, {GridColumn(*p->rgrGrid, u"EVENT_NAME"),
                                  GridColumn(*p->rgrGrid, u"MOBILE_NO"), GridColumn(*p->rgrGrid, u"CHK")}),
            QStringList{"봄맞이|***-****-4444|N"});
        ModalScript script;
        script.expect(kBox).press("Yes");
        press(p.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            row1(
                "SELECT concat_ws('|', RSV_NO, LENGTH(LIFT_COUPON), SPORTS_COUPON, LENGTH(FOOD_COUPON)) FROM BJ020MS"),
            QStringLiteral("9900090103|12|12"));
        QCOMPARE(row1("SELECT COUNT(*) FROM DA092MS WHERE SOURCE = 'DAH171'"), QStringLiteral("2"));
    }

    // ---- partner coupons ----

    // With a guest's name the partner coupon is for the stay: one new row with its dates
    // and number; without one the clerk is asked, and the coupon has no stay, today to
    // tomorrow. The save issues the coupon under the site's prefix and sends it.
    void partnerCoupons_data()
    {
        QTest::addColumn<QString>("guestName");
        QTest::addColumn<bool>("withStay");
        QTest::newRow("for the stay") << "이단독" << true;
        QTest::newRow("without a stay") << "A" << false;
    }
    void partnerCoupons()
    {
        QFETCH(QString, guestName);
        QFETCH(bool, withStay);
        auto screen = checkInScreen();
        searchReservation(*screen, "90101");
        typeInto(screen->findChild<TwEdit *>("edtGuestName"), guestName);
        ModalScript script;
        if (!withStay)
            script.expect(kBox).press("Yes");
        QStringList newRow;
        QString edit1;
        script.expect("frmDAH180").run([&](QDialog &d) {
            auto *p = d.findChild<TfrmDAH180 *>();
            QVERIFY(p);
            QCOMPARE(d.windowTitle(), QStringLiteral("KT 모바일쿠폰 발송"));
            edit1 = p->Edit1->text();
            newRow = gridRows(p->rgrGrid,
                              {GridColumn(*p->rgrGrid, u"UPJANG_CODE"), GridColumn(*p->rgrGrid, u"CNT"),
                               GridColumn(*p->rgrGrid, u"FROM_DATE"), GridColumn(*p->rgrGrid, u"TO_DATE"),
                               GridColumn(*p->rgrGrid, u"MOBILE_NO"), GridColumn(*p->rgrGrid, u"RSV_NO")});
            typeCell(*p, GridColumn(*p->rgrGrid, u"GUEST_NAME"), 0, QStringLiteral("홍협약"));
            if (!withStay)
                typeCell(*p, GridColumn(*p->rgrGrid, u"MOBILE_NO"), 0, kMobile);
            shoot(d, withStay ? "DAH180" : "DAH180-nostay");
            press(p, Qt::Key_F2);
            press(p, Qt::Key_F12);
        });
        script.expect(kBox).press("Yes");
        script.expect(kBox).press("Ok");
        screen->BitBtn1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("쿠폰발송 완료"));
        if (!withStay)
            QCOMPARE(script.shown().first(),
                     QStringLiteral("KT시설이용쿠폰을 객실투숙 없이 발송하시겠습니까?"));
        const QString today = GetTodayText();
        const QString from = withStay ? taskDate() : today;
        const QString to = withStay ? dayAfter(2) : AddDays(today, 1);
        const QString mobile = withStay ? QStringLiteral("010-1234-5678") : QString();
        const QString rsv = withStay ? QStringLiteral("9900090101") : QString();
        QCOMPARE(edit1, rsv);
        // the reservation's number shows masked (to the operator on the session) and is sent whole
        const QString shownMobile = withStay ? QStringLiteral("***-****-5678") : QString();
        QCOMPARE(newRow, QStringList{(QStringList{"5002", "2", from, to, shownMobile, rsv}.join(u'|'))});
        QCOMPARE(
            TestDb::adminRows(
                "SELECT concat_ws('|', LEFT(MEMBER_NO, 2), LENGTH(MEMBER_NO), COMPANY_NAME, GUEST_TYPE,"
                " USE_DATE_FROM, USE_DATE_TO, MEMBER_NAME_ENG, FN_ZA010MS_06(MOBILE_TEL), MEMBER_REMARK)"
                " FROM BA040MS WHERE MEMBER_NO LIKE '75%'"),
            QStringList{
                (QStringList{"75", "10", "5002", "KT2", from, to, "홍협약", withStay ? mobile : kMobile}.join(
                     u'|') +
                 (withStay ? "|" + rsv : QString()))});
        QCOMPARE(row1("SELECT concat_ws('|', SOURCE, LENGTH(COUPON_NO), SEND_YN) FROM DA092MS"),
                 QStringLiteral("DAH180|10|N"));
    }
};

QTEST_MAIN(TestCoupons)
#include "tst_coupons.moc"
