// The daily room rates: the nights shown, what may be typed where, the discount rates
// worked out on OK, the list handed back with its "rates changed" answer, and the direct
// save with its password, right, night-audit lock and rollback.
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/ZZI000.h"
#include "frontdesk/DAH070.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

constexpr int ColMomOver = 10, ColStandard = 11, ColUnit = 13;
const QString kError = QStringLiteral("TfrmDZP911");

QString taskDate()
{
    return TestDb::rows("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'").first();
}

TRoomRate night(const QString &date, const QString &standard, const QString &rate, const QString &unit,
                const QString &momYn = QStringLiteral("Y"), const QString &momRate = QStringLiteral("0"))
{
    return TRoomRate{date,    GetDayOfWeekText(date, false),
                     "S1",    "비수기",
                     "D1001", "S1",
                     "402",   "DX",
                     "01",    "1",
                     "N",     standard,
                     rate,    unit,
                     "0",     "예약확정",
                     momYn,   momRate};
}

TRealGrid *rateGrid(QDialog &d)
{
    return d.findChild<TRealGrid *>("rgrGrid");
}

struct Outcome
{
    bool ok = false;
    Decimal dayRate = Decimal::fromInt(-1);
    Decimal totalRate = Decimal::fromInt(-1);
    bool changed = true;
};

// List mode, as the check-in screen opens it.
Outcome openList()
{
    const QString today = taskDate();
    Outcome out;
    out.ok = ShowDailyRoomRates("N", "1", "1001", "9900090101", "", "402", "402", "DX", "DX",
                                AddDays(today, -1), AddDays(today, 2), AddDays(today, 2), "01", out.dayRate,
                                out.totalRate, out.changed, false);
    return out;
}

// Direct save for 김영희's stay (R100000002, 60405), priced as a DX room of guest type 402.
Outcome openDirect()
{
    const QStringList stay =
        TestDb::rows("SELECT CHECKIN_DATE, CHECKOUT_DATE FROM DA010MS WHERE RSV_NO = 'R100000002'")
            .first()
            .split(u'|');
    Outcome out;
    out.ok = ShowDailyRoomRates("Y", "1", "1001", "R100000002", "1", "402", "402", "DX", "DX", stay[0],
                                stay[1], stay[1], "01", out.dayRate, out.totalRate, out.changed, true);
    return out;
}

QStringList storedRates()
{
    return TestDb::rows("SELECT concat(USE_DATE, '|', UNIT_AMT, '|', HALIN_RATE, '|', U_EMP_NO) FROM DA030MS"
                        " WHERE RSV_NO = 'R100000002' ORDER BY USE_DATE");
}

} // namespace

class TestDailyRates : public ScreenCase
{
    Q_OBJECT

public:
    TestDailyRates() : ScreenCase({.noOperator = true}) {}

private:
    void setUp() override
    {
        PasswordErrorCount = 0;
        // 김영희's stay starts without stored nightly rates: what the suite measures
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000002'");
        const QString today = taskDate();
        // the server's rate query wrote "12.3" and "10.0" where the desk's rounding gives
        // 12.2 and 10: an untouched list must still count as unchanged
        RoomRateList = {night(AddDays(today, -1), "200000", "0", "200000"),
                        night(today, "40000", "12.3", "35100"),
                        night(AddDays(today, 1), "300000", "10.0", "270000.00")};
    }
    void tearDown() override { RoomRateList.clear(); }

private slots:
    // OK on an untouched list: nothing changed, the day's and the total rate read back,
    // the business date's night current.
    void untouchedListIsUnchanged()
    {
        const QString today = taskDate();
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([&](QDialog &d) {
                TRealGrid *grid = rateGrid(d);
                QCOMPARE(grid->rowCount(), 3);
                QCOMPARE(grid->row(), 1);
                QCOMPARE(grid->footerText(0), QStringLiteral("3"));
                QCOMPARE(grid->footerValue(ColUnit), Decimal::fromInt(505100));
                QCOMPARE(d.findChild<TwLabel *>("wlbDateFrom")->text(),
                         GetDayOfWeekText(AddDays(today, -1), true));
                QVERIFY(!grid->column(ColMomOver).visible());
                shoot(d, "DAH070");
            })
            .press("bbtOK");
        const Outcome out = openList();
        QVERIFY(out.ok);
        QVERIFY(!out.changed);
        QCOMPARE(out.dayRate, Decimal::fromInt(35100));
        QCOMPARE(out.totalRate, Decimal::fromInt(505100));
        QCOMPARE(RoomRateList.size(), 3);
        QCOMPARE(RoomRateList[1].UNIT_AMT, QStringLiteral("35100"));
    }

    // A night's rate typed in: changed, and the discount rate worked out from it.
    void typedRateIsChanged()
    {
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([](QDialog &d) {
                TRealGrid *grid = rateGrid(d);
                clickCell(grid, ColUnit, 2);
                typeCells({"240000"});
                QCOMPARE(grid->footerValue(ColUnit), Decimal::fromInt(475100));
            })
            .press("bbtOK");
        const Outcome out = openList();
        QVERIFY(out.ok);
        QVERIFY(out.changed);
        QCOMPARE(out.totalRate, Decimal::fromInt(475100));
        QCOMPARE(RoomRateList[2].UNIT_AMT, QStringLiteral("240000"));
        QCOMPARE(RoomRateList[2].HALIN_RATE, QStringLiteral("20"));
    }

    // Nights before the business date take no input.
    void pastNightRefusesInput()
    {
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([](QDialog &d) {
                TRealGrid *grid = rateGrid(d);
                clickCell(grid, ColUnit, 0);
                typeCells({"1"});
                QCOMPARE(grid->cellValue(ColUnit, 0), QStringLiteral("200000"));
            })
            .press("bbtOK");
        const Outcome out = openList();
        QVERIFY(!out.changed);
        QCOMPARE(RoomRateList[0].UNIT_AMT, QStringLiteral("200000"));
    }

    // The discount rate of each night on OK.
    void discountRate_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("rate");
        QTest::newRow("standard 0") << "0"
                                    << "0"
                                    << "0";
        QTest::newRow("45,000 of 50,000") << "50000"
                                          << "45000"
                                          << "10";
        QTest::newRow("33,333 of 50,000") << "50000"
                                          << "33333"
                                          << "33.3";
    }
    void discountRate()
    {
        QFETCH(QString, standard);
        QFETCH(QString, unit);
        QFETCH(QString, rate);
        RoomRateList = {night(taskDate(), standard, "", unit)};
        ModalScript script;
        script.answer("bbtOK", "TfrmDAH070");
        QVERIFY(openList().ok);
        QCOMPARE(RoomRateList[0].HALIN_RATE, rate);
    }

    // Refusals of OK keep the popup open and the list as it was.
    void refusedOk_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("message");
        QTest::newRow("no nights") << true << "일자별 객실요금이 설정되지 않았습니다.";
        QTest::newRow("negative rate") << false << "금액이 잘못 입력되었습니다.";
    }
    void refusedOk()
    {
        QFETCH(bool, empty);
        QFETCH(QString, message);
        if (empty)
            RoomRateList.clear();
        const QList<TRoomRate> before = RoomRateList;
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([empty](QDialog &d) {
                if (!empty)
                    rateGrid(d)->setCells(ColUnit, 1, QStringLiteral("-1"));
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        script.answer("bbtOk", kError);
        QVERIFY(!openList().ok);
        QCOMPARE(script.shown().mid(1), QStringList{message});
        QCOMPARE(RoomRateList.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(RoomRateList[i].UNIT_AMT, before[i].UNIT_AMT);
    }

    // In the membership hotel "MOM OVER" applies the night's discount to its standard
    // rate, one decimal kept; a night without it says so and takes "N".
    void momOver()
    {
        MembershipHotel = true;
        const QString today = taskDate();
        RoomRateList = {night(today, "33333", "0", "33333", "Y", "12.5"),
                        night(AddDays(today, 1), "99999", "0", "99999", "Y", "15"),
                        night(AddDays(today, 2), "50000", "0", "50000", "N", "10")};
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([](QDialog &d) {
                TRealGrid *grid = rateGrid(d);
                QVERIFY(grid->column(ColMomOver).visible());
                clickCell(grid, ColMomOver, 0);
                typeCells({"y"});
                QCOMPARE(grid->cellValue(ColMomOver, 0), QStringLiteral("Y"));
                QCOMPARE(grid->cellValue(ColUnit, 0), QStringLiteral("29166.4"));
                clickCell(grid, ColMomOver, 1);
                typeCells({"y"});
                QCOMPARE(grid->cellValue(ColUnit, 1), QStringLiteral("84999.1"));
                clickCell(grid, ColMomOver, 2);
                QCOMPARE(d.findChild<TStatusBar *>("stbMessage")->panelText(1),
                         QStringLiteral("해당 일자에는 MOM OVER를 적용할 수 없습니다."));
                typeCells({"y"});
                QCOMPARE(grid->cellValue(ColMomOver, 2), QStringLiteral("N"));
                QCOMPARE(grid->cellValue(ColUnit, 2), QStringLiteral("50000"));
            })
            .press("bbtOK");
        const Outcome out = openList();
        QVERIFY(out.ok);
        QVERIFY(out.changed);
        QCOMPARE(RoomRateList[0].UNIT_AMT, QStringLiteral("29166.4"));
    }

    // Direct save: the stay's nights from the business date on, written after the
    // password of an operator who holds the program.
    void directSave()
    {
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([](QDialog &d) {
                TRealGrid *grid = rateGrid(d);
                QCOMPARE(grid->rowCount(), 2);
                QCOMPARE(grid->cellValue(0, 0), taskDate());
                QCOMPARE(grid->cellDecimal(ColStandard, 0) > Decimal(), true);
                clickCell(grid, ColUnit, 0);
                typeCells({"150000"});
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        const Outcome out = openDirect();
        QVERIFY(out.ok);
        QCOMPARE(out.dayRate, Decimal::fromInt(150000));
        const QStringList stored = storedRates();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].section(u'|', 0, 1), taskDate() + QStringLiteral("|150000"));
        QVERIFY(stored[0].endsWith(QStringLiteral("|90002")));
    }

    // Refused direct saves write nothing and keep the popup open: an operator without the
    // program's right, the night audit running, a night the procedure refuses (the nights
    // before it are rolled back).
    void directSaveRefused_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no right") << "right"
                                  << "최민호님은 '일자별 객실요금[DAH070]' 프로그램의 권한이 없습니다.";
        QTest::newRow("night audit") << "lock" << NightAuditLockText;
        // the refusal names the room, the night and the amount as it was sent
        QTest::newRow("procedure refuses")
            << "proc"
            << "오류가 발생되었습니다.\r\r금액을 확인하여 주십시요.\r60405호 {night} 객실요금 : 12,000";
    }
    void directSaveRefused()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        if (fault == u"lock")
            startAudit();
        ModalScript script;
        script.expect("TfrmDAH070")
            .run([&](QDialog &d) {
                if (fault == u"proc")
                    rateGrid(d)->setCells(ColUnit, 1, QStringLiteral("12,000"));
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        if (fault != u"lock")
            script.expect("TfrmDZP040")
                .type("edtPassWord", fault == u"right" ? "night04" : "front02")
                .press("bbtOK");
        script.answer("bbtOk", kError);
        QVERIFY(!openDirect().ok);
        // "{night}": the second night, as the clerk reads it
        QCOMPARE(script.shown().last(),
                 QString(message).replace(QStringLiteral("{night}"), FormatDate8(AddDays(taskDate(), 1))));
        QCOMPARE(storedRates(), QStringList{});
    }

private:
};

QTEST_MAIN(TestDailyRates)
#include "tst_dailyrates.moc"
