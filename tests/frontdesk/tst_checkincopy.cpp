// The registration copy (입실등록 복사) as the registration edit opens it: the source
// stay, the target-room checks, the guest name, the password and the new registration.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "frontdesk/DAH090.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");

using TestDb::rows;

template <class T> T *field(QDialog &d, const char *name)
{
    return d.findChild<T *>(QString::fromLatin1(name));
}

QStringList registrations()
{
    return rows(
        "SELECT concat_ws('|', MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE,"
        " MASTER_NO, MAIN_YN, OUT_YN, DONG_GUBUN, I_EMP_NO) FROM DA010MS WHERE RSV_NO = 'R100000003'"
        " ORDER BY MANAGE_NO");
}

} // namespace

class TestCheckInCopy : public ScreenCase
{
    Q_OBJECT

public:
    TestCheckInCopy()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUp() override
    {
        m_taskDate = GetTaskDate();
        // 60303 stayed from the day before: the copy starts on the business date
        TestDb::write("UPDATE DA010MS SET CHECKIN_DATE = TO_CHAR(TO_DATE($1, 'YYYYMMDD') - 1, 'YYYYMMDD')"
                      " WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 2",
                      {m_taskDate});
        // the stay's nightly rates are this test's own
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 2");
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1,"
            " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT)"
            " SELECT '1001', 'R100000003', 2, TO_CHAR(TO_DATE($1, 'YYYYMMDD') + N, 'YYYYMMDD'), 'D1001',"
            " 'S1', '402', 'DX', '01', '1', 300000, 250000 + N * 1000 FROM generate_series(-1, 1) N",
            {m_taskDate});
    }

private slots:
    // The popup shows the source stay; a vacant room of its type and a guest name, OK
    // and the password register the further guest from the business date with the
    // source's remaining nights' rates, alone under the reservation's next number. The
    // source came a day late; the copy is a check-in of the day.
    void copyToVacantRoom()
    {
        TestDb::write("UPDATE DA010MS SET CHECKIN_TYPE = '2' WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 2");
        const QString checkout = AddDays(m_taskDate, 2);
        ModalScript script;
        script.expect("TfrmDAH090")
            .run([&](QDialog &d) {
                QCOMPARE(field<TwLabel>(d, "wlbSGuestName")->text(), QStringLiteral("이등산"));
                QCOMPARE(field<TwLabel>(d, "wlbOriRoomType")->text(), QStringLiteral("DX"));
                QCOMPARE(field<TwMaskEdit>(d, "medCheckInDate")->value(), m_taskDate);
                QCOMPARE(field<TwNumEdit>(d, "nedNights")->valueText(), QStringLiteral("3"));
                QCOMPARE(field<TwMaskEdit>(d, "medCheckOutDate")->value(), checkout);
                QCOMPARE(field<TwEdit>(d, "edtGuestName")->text(), QStringLiteral("이등산"));
                QVERIFY(field<TwEdit>(d, "edtRoomNo")->hasFocus());
                typeInto(field<TwEdit>(d, "edtRoomNo"), "60306");
                typeInto(field<TwEdit>(d, "edtGuestName"), "  김동행 ");
            })
            .run([](QDialog &d) {
                // leaving the room showed it
                QCOMPARE(field<TwLabel>(d, "wlbRoomType")->text(), QStringLiteral("DX"));
                QVERIFY(!field<TwLabel>(d, "wlbRoomTypeName")->text().isEmpty());
                shoot(d, "DAH090");
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("bbtOk", kInfo);
        QVERIFY(ShowCheckInCopy("60303"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("60306호로 입실등록복사가 완료되었습니다."));
        QCOMPARE(registrations().value(3),
                 "4|60306|김동행|DX|" + m_taskDate + "|" + checkout + "|R100000003-4|N|N|60|90002");
        QCOMPARE(rows("SELECT concat_ws('|', USE_DATE, UNIT_AMT) FROM DA030MS WHERE RSV_NO = 'R100000003'"
                      " AND MANAGE_NO = 4 ORDER BY USE_DATE"),
                 (QStringList{m_taskDate + "|250000", AddDays(m_taskDate, 1) + "|251000"}));
        QCOMPARE(rows("SELECT concat_ws('|', ROOM_STAT, CHECKIN_DATE, CHECKOUT_DATE) FROM DZ020MS"
                      " WHERE ROOM_NO = '60306'"),
                 QStringList{"F|" + m_taskDate + "|" + checkout});
        QCOMPARE(rows("SELECT CHECKIN_TYPE FROM DA010MS WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 4"),
                 QStringList{"1"});
        // the source guest's personal data stays his
        QCOMPARE(rows("SELECT concat_ws('|', ID_NO, MOBILE_TEL, HOME_TEL, ADDRESS1) FROM DA010MS"
                      " WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 4"),
                 QStringList{QString()});
    }

    // Each refusal keeps the popup open and writes nothing: no room, a room that cannot
    // take a check-in, a room of another type (the source type quoted), no guest name.
    void refused_data()
    {
        QTest::addColumn<QString>("roomNo");
        QTest::addColumn<QString>("guestName");
        QTest::addColumn<QString>("message");
        QTest::newRow("no room") << ""
                                 << "김동행"
                                 << "객실번호을(를) 입력하여 주십시요.";
        QTest::newRow("occupied room") << "60201"
                                       << "김동행"
                                       << "가용객실이 아닙니다.";
        QTest::newRow("another room type")
            << "60305"
            << "김동행"
            << "객실유형이 일치하지 않습니다.\r\r원 객실의 객실유형은 'DX'입니다.";
        QTest::newRow("no guest name") << "60306"
                                       << "  "
                                       << "투숙객명을(를) 입력하여 주십시요.";
    }
    void refused()
    {
        QFETCH(QString, roomNo);
        QFETCH(QString, guestName);
        QFETCH(QString, message);
        const QStringList before = registrations();
        ModalScript script;
        script.expect("TfrmDAH090")
            .run([&](QDialog &d) {
                field<TwEdit>(d, "edtGuestName")->setText(guestName);
                typeInto(field<TwEdit>(d, "edtRoomNo"), roomNo);
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        script.answer("bbtOk", kError);
        QVERIFY(!ShowCheckInCopy("60303"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().value(1), message);
        QCOMPARE(registrations(), before);
    }

    // Leaving the room field with a room of another type shows the refusal at once,
    // clears the room and keeps the focus in it.
    void leavingWithWrongRoom()
    {
        ModalScript script;
        script.expect("TfrmDAH090")
            .run([](QDialog &d) {
                typeInto(field<TwEdit>(d, "edtRoomNo"), "60305");
                typeInto(field<TwEdit>(d, "edtGuestName"), "김동행");
            })
            .run([](QDialog &d) {
                QCOMPARE(d.focusWidget(), field<TwEdit>(d, "edtRoomNo"));
                QCOMPARE(field<TwEdit>(d, "edtRoomNo")->text(), QString());
                QCOMPARE(field<TwLabel>(d, "wlbRoomType")->text(), QString());
            })
            .press("bbtClose");
        script.answer("bbtOk", kError);
        QVERIFY(!ShowCheckInCopy("60303"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().value(1),
                 QStringLiteral("객실유형이 일치하지 않습니다.\r\r원 객실의 객실유형은 'DX'입니다."));
    }

    // A room another workstation fills after the clerk's checks: the procedure refuses,
    // the copy is rolled back and the popup stays open for another room.
    void roomFilledMeanwhile()
    {
        const QStringList before = registrations();
        ModalScript script;
        script.expect("TfrmDAH090")
            .type("edtRoomNo", "60306")
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        script.expect("TfrmDZP040")
            .type("edtPassWord", "front02")
            .run([](QDialog &) {
                TestDb::write(
                    "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, OUT_YN)"
                    " VALUES ('1001', 'R100000099', 1, '60306', '먼저온손님', 'N')");
            })
            .press("bbtOK");
        script.answer("bbtOk", kError);
        QVERIFY(!ShowCheckInCopy("60303"));
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r60306호는 가용객실이 아닙니다."));
        QCOMPARE(registrations(), before);
    }

    // A source room without an in-house stay: the error, and nothing to confirm.
    void sourceNotInHouse()
    {
        ModalScript script;
        script.expect("TfrmDAH090")
            .run([](QDialog &d) { QVERIFY(!field<TwEdit>(d, "edtRoomNo")->isEnabled()); })
            .press("bbtClose");
        script.answer("bbtOk", kError);
        QVERIFY(!ShowCheckInCopy("60506"));
        QCOMPARE(script.shown().value(1), QStringLiteral("재실중인 객실/단체가 아닙니다."));
    }

private:
    QString m_taskDate;
};

QTEST_MAIN(TestCheckInCopy)
#include "tst_checkincopy.moc"
