// A stay's nightly rates while the night audit runs: the audit's own correction from the
// posting screen (F4) is saved for an operator who holds the posting program, while the
// same popup opened by the front desk stays refused; the rate procedure decides from the
// audit's state and the operator's rights alone.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/forms/GridFields.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "frontdesk/DAH070.h"
#include "frontdesk/Frontdesk.h"
#include "nightaudit/DEI010.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"

#include <QTest>

#include <memory>

namespace {

constexpr int ColUnit = 13;
const QString kError = QStringLiteral("TfrmDZP911");

QString taskDate()
{
    return TestDb::rows("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'").first();
}

// The nights of 김영희's stay (R100000002, 60405) from the business date on.
QStringList storedRates()
{
    return TestDb::rows("SELECT concat(USE_DATE, '|', UNIT_AMT, '|', U_EMP_NO) FROM DA030MS"
                        " WHERE RSV_NO = 'R100000002' AND USE_DATE >= (SELECT TASK_DATE FROM DZ010MS"
                        " WHERE UPJANG_CODE = '1001') ORDER BY USE_DATE");
}

// The audit of 1001 has started for its business date; `posted` marks its room charges posted.
void auditStarted(bool posted)
{
    TestDb::write(
        "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW) VALUES ($1, '1001', 'Y', $2)"
        " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y', NA_1_SW = $2",
        {taskDate(), posted ? QStringLiteral("Y") : QString()});
}

int rowOfRoom(TRealGrid *grid, const QString &room)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (GridCell(*grid, u"ROOM_NO", r) == room)
            return r;
    return -1;
}

} // namespace

class TestAuditRates : public ScreenCase
{
    Q_OBJECT

public:
    TestAuditRates() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
    }
    void setUp() override
    {
        // 김영희's stay starts without stored nightly rates: what the suite measures
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000002'");
    }

private slots:
    // The rate of the business date's night typed in the popup and confirmed: from the
    // posting screen the night auditor's correction is saved and the list shows it; a
    // front clerk there lacks the posting program; once the charges are posted the server
    // refuses even the auditor; the front desk's own popup is refused before the password.
    void rateDuringTheAudit_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("posted");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("posting screen, night auditor") << "audit" << false << "night04"
                                                       << "";
        QTest::newRow("posting screen, front clerk")
            << "audit" << false << "front02"
            << "이수진님은 '객실료발생[DEI010]' 프로그램의 권한이 없습니다.";
        QTest::newRow("posting screen, charges posted") << "audit" << true << "night04" << NightAuditLockText;
        QTest::newRow("front desk popup") << "desk" << false << "" << NightAuditLockText;
    }
    void rateDuringTheAudit()
    {
        QFETCH(QString, from);
        QFETCH(bool, posted);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        auditStarted(posted);
        const QStringList before = storedRates();
        ModalScript script;
        auto &popup = script.expect("TfrmDAH070")
                          .run([](QDialog &d) {
                              TRealGrid *grid = d.findChild<TRealGrid *>("rgrGrid");
                              QCOMPARE(grid->cellValue(0, 0), taskDate());
                              clickCell(grid, ColUnit, 0);
                              typeCells({"150000"});
                              // the stay's later nights have no price (a PR room of no guest
                              // type): they are given a rate too, none is saved as nought unseen
                              for (int r = 1; r < grid->rowCount(); ++r)
                                  if (grid->cellValue(ColUnit, r).isEmpty())
                                      grid->setCells(ColUnit, r, QStringLiteral("150000"));
                          })
                          .press("bbtOK");
        if (!refusal.isEmpty()) // the popup stays open after the refusal
            popup.run([](QDialog &d) { QVERIFY(d.isVisible()); }).press("bbtClose");
        if (!password.isEmpty())
            script.expect("TfrmDZP040").type("edtPassWord", password).press("bbtOK");
        if (!refusal.isEmpty())
            script.answer("bbtOk", kError);

        std::unique_ptr<TfrmDEI010> screen;
        bool ok = false;
        if (from == u"audit") {
            screen = std::make_unique<TfrmDEI010>();
            showActive(screen.get());
            QVERIFY(screen->bbtSearch->isEnabled()); // the start mark is there
            press(screen.get(), Qt::Key_F3);
            const int row = rowOfRoom(screen->rgrGrid, QStringLiteral("60405"));
            QVERIFY(row >= 0);
            clickCell(screen->rgrGrid, GridColumn(*screen->rgrGrid, u"ROOM_NO"), row);
            press(screen.get(), Qt::Key_F4);
        } else {
            const QStringList stay = TestDb::rows("SELECT CHECKIN_DATE, CHECKOUT_DATE FROM DA010MS"
                                                  " WHERE RSV_NO = 'R100000002'")
                                         .first()
                                         .split(u'|');
            Decimal day, total;
            bool changed = false;
            ok = ShowDailyRoomRates("Y", "1", "1001", "R100000002", "1", "402", "402", "DX", "DX", stay[0],
                                    stay[1], stay[1], "01", day, total, changed, true);
        }
        QCOMPARE(script.pending(), 0);
        if (refusal.isEmpty()) {
            QVERIFY2(!script.dialogs().contains(kError), qPrintable(script.shown().join(u'/')));
            QCOMPARE(storedRates().value(0), taskDate() + QStringLiteral("|150000|90004"));
            // the list was read again with the corrected night
            const int row = rowOfRoom(screen->rgrGrid, QStringLiteral("60405"));
            QCOMPARE(GridCell(*screen->rgrGrid, u"UNIT_AMT", row), QStringLiteral("150000"));
            shoot(*screen, QStringLiteral("DEI010-rate-corrected"));
        } else {
            QCOMPARE(script.shown().last(), refusal);
            QCOMPARE(storedRates(), before);
            QVERIFY(!ok);
        }
    }

    // The rate procedure itself, called as any workstation could: during the audit only
    // an operator holding the posting program gets through, for a stay in house at the
    // place under audit, and only until the charges are posted. The operator is the one
    // whose password the session confirmed: naming the auditor proves nothing.
    void procedureDecides_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("password");   // confirmed on the session ("": nobody)
        QTest::addColumn<QString>("operatorNo"); // named by the call
        QTest::addColumn<QString>("answer");
        QTest::newRow("no audit, front clerk") << ""
                                               << "front02"
                                               << "90002"
                                               << "";
        QTest::newRow("audit, night auditor") << "audit"
                                              << "night04"
                                              << "90004"
                                              << "";
        QTest::newRow("audit, administrator") << "audit"
                                              << "admin01"
                                              << "90001"
                                              << "";
        QTest::newRow("audit, front clerk") << "audit"
                                            << "front02"
                                            << "90002" << NightAuditLockText;
        QTest::newRow("audit, nobody") << "audit"
                                       << ""
                                       << "" << QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        QTest::newRow("audit, nobody confirmed, naming the auditor")
            << "audit"
            << ""
            << "90004" << QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        QTest::newRow("audit, auditor without the program")
            << "audit; INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN)"
               " VALUES ('90004', 'TAVO_D', 'DEI010', 'N')"
            << "night04"
            << "90004" << NightAuditLockText;
        QTest::newRow("audit, stay not in house")
            << "audit; UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = 'R100000002'"
            << "night04"
            << "90004" << NightAuditLockText;
        QTest::newRow("charges posted, night auditor") << "posted"
                                                       << "night04"
                                                       << "90004" << NightAuditLockText;
    }
    void procedureDecides()
    {
        QFETCH(QString, setup);
        QFETCH(QString, password);
        QFETCH(QString, operatorNo);
        QFETCH(QString, answer);
        for (const QString &step : setup.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            if (step == u"audit" || step == u"posted")
                auditStarted(step == u"posted");
            else
                TestDb::write(step);
        }
        Connection c;
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        if (!password.isEmpty())
            c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        DataSet ds;
        c.exec(QStringLiteral(
                   "SELECT AERROR_MSG FROM PR_DAI010_02(ATASK_DATE => $1, AUPJANG_CODE => '1001',"
                   " ARSV_NO => 'R100000002', AMANAGE_NO => '1', ACHECKIN_TYPE => '0',"
                   " AMENU_CODE => 'D1001', AMENU_ITEM1 => 'S1', AMENU_ITEM2 => '402', AMENU_ITEM3 => 'DX',"
                   " AMENU_ITEM4 => '01', AMENU_ITEM5 => '1', AMOM_OVER_YN => 'N',"
                   " ASTANDARD_AMT => '150000', AHALIN_RATE => '0', AUNIT_AMT => '150000',"
                   " AFNB_AMT => '0', ACHANGE_RATE_REASON => NULL, AU_EMP_NO => $2, AU_IP => '10.9.9.9')"),
               {taskDate(), operatorNo.isEmpty() ? QString() : operatorNo}, &ds);
        ds.first();
        QCOMPARE(ds.field(0).asString(), answer);
        QCOMPARE(storedRates().value(0) == taskDate() + QStringLiteral("|150000|") + operatorNo,
                 answer.isEmpty());
    }

    // A call the session must be refused takes no business place's row, and a place that
    // does not exist locks nothing (not every place): the audit's start, which takes them
    // all, never waits for such a session's open transaction.
    void refusedBeforeAnyLock_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("answer");
        const QString check = QStringLiteral("SELECT FN_DE010MS_RATE_CHECK($1, 'R100000002', '1', '90004')");
        const QString save = QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DAI010_02(ATASK_DATE => (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'),"
            " AUPJANG_CODE => $1, ARSV_NO => 'R100000002', AMANAGE_NO => '1', ACHECKIN_TYPE => '0',"
            " AMENU_CODE => 'D1001', AMENU_ITEM1 => 'S1', AMENU_ITEM2 => '402', AMENU_ITEM3 => 'DX',"
            " AMENU_ITEM4 => '01', AMENU_ITEM5 => '1', AMOM_OVER_YN => 'N', ASTANDARD_AMT => '150000',"
            " AHALIN_RATE => '0', AUNIT_AMT => '150000', AFNB_AMT => '0', ACHANGE_RATE_REASON => NULL,"
            " AU_EMP_NO => '90004', AU_IP => '10.9.9.9')");
        const QString nobody = QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        const QString lifted = QStringLiteral("세션의 제한 설정이 변경되어 저장할 수 없습니다.");
        for (const auto &[name, sql] : {std::pair{"the check", check}, std::pair{"the save", save}}) {
            const QString n = QString::fromLatin1(name);
            QTest::newRow(qPrintable(n + ", nobody confirmed, no place")) << sql << ""
                                                                          << "" << nobody;
            QTest::newRow(qPrintable(n + ", nobody confirmed, its place")) << sql << ""
                                                                           << "1001" << nobody;
            QTest::newRow(qPrintable(n + ", limits lifted")) << sql << "lifted"
                                                             << "1001" << lifted;
            // no place waits for every place's audit, without taking their rows
            QTest::newRow(qPrintable(n + ", no place")) << sql << "night04"
                                                        << "" << NightAuditLockText;
            QTest::newRow(qPrintable(n + ", a place that does not exist"))
                << sql << "night04"
                << "9999" << (sql == check ? QString() : QStringLiteral("존재하지 않는 객실입니다."));
        }
    }
    void refusedBeforeAnyLock()
    {
        QFETCH(QString, call);
        QFETCH(QString, password);
        QFETCH(QString, place);
        QFETCH(QString, answer);
        auditStarted(false);
        auto c = TestDb::clientConnection(m_session->service(),
                                          password == u"lifted" ? QStringLiteral("night04") : password);
        if (password == u"lifted")
            c->exec(QStringLiteral("SET statement_timeout = 0"));
        c->exec(QStringLiteral("BEGIN"));
        DataSet ds;
        c->exec(call, {place.isEmpty() ? QString() : place}, &ds);
        ds.first();
        const QString said = ds.field(0).asString();
        // every place's row free while the refused transaction stays open
        QString locked;
        try {
            TestDb::adminExec(
                QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM DZ010MS FOR UPDATE NOWAIT) L"),
                m_session->service());
        } catch (const EDatabaseError &e) {
            locked = e.message();
        }
        c->exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(said, answer);
        QVERIFY2(locked.isEmpty(), qPrintable(locked));
    }
};

QTEST_MAIN(TestAuditRates)
#include "tst_auditrates.moc"
