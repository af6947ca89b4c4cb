// What a save tells its caller: saved, refused by a check, declined at the question, or
// failed in the writes (rolled back), through the one save runner against the server.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"

#include <QTest>

class TestSaveOutcome : public ScreenCase
{
    Q_OBJECT

public:
    TestSaveOutcome() : ScreenCase({.services = true}) {}

private:
    void setUp() override { m_session->proveOperator(); }

private slots:
    void outcomes_data()
    {
        QTest::addColumn<bool>("checks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::addColumn<int>("rows");
        QTest::newRow("saved") << true << "Yes"
                               << "좋은이름" << SaveOutcome::Saved << 1;
        QTest::newRow("refused by a check") << false << QString() << "좋은이름" << SaveOutcome::Refused << 0;
        QTest::newRow("declined") << true << "No"
                                  << "좋은이름" << SaveOutcome::Declined << 0;
        QTest::newRow("refused by the server") << true << "Yes"
                                               << "BAD" << SaveOutcome::Failed << 0;
    }
    void outcomes()
    {
        QFETCH(bool, checks);
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QFETCH(SaveOutcome, outcome);
        QFETCH(int, rows);
        // The question is answered with the row's answer; a refused check never asks, so that row
        // scripts nothing.
        ModalScript script;
        if (!answer.isEmpty())
            script.answer(answer);
        // A failed write also shows an error box, which is dismissed with bbtOk after the
        // question.
        if (outcome == SaveOutcome::Failed)
            script.answer("bbtOk");
        SaveOptions o;
        o.owner = this;
        o.confirm = SaveOptions::Confirm::Question;
        // With the outcome asked for, a refusal comes back in the result; without it, as the last
        // test shows, RunSave throws EAbort.
        o.returnOutcome = true;
        o.checks = [checks] { return checks; };
        bool declinedHeard = false;
        // The declined hook records that it ran; it is expected only for the Declined row.
        o.declined = [&] { declinedHeard = true; };
        // The write sends K1 with the row's name to PR_TSI010_01; the name "BAD" is refused by the
        // procedure, which gives the Failed outcome.
        const SaveResult result = RunSave(o, [&](const WriteAuthor &author) {
            StoredProc proc(&frmZZD000->dbsDB);
            proc.setProcName(QStringLiteral("PR_TSI010_01"));
            proc.bind(u"AONE_KEY", QStringLiteral("K1"));
            proc.bind(u"AONE_NAME", name);
            proc.execChecked(author);
        });
        QCOMPARE(result.outcome(), outcome);
        // The result converts to true only for Saved.
        QCOMPARE(bool(result), outcome == SaveOutcome::Saved);
        QCOMPARE(declinedHeard, outcome == SaveOutcome::Declined);
        // One row exists only after a save, so the failed write must leave none behind, which
        // shows it was rolled back.
        QCOMPARE(TestDb::adminExec("SELECT COUNT(*) FROM T_SVP_ONE", m_session->service()).toInt(), rows);
        if (outcome == SaveOutcome::Failed)
            QCOMPARE(script.lastShown(),
                     QStringLiteral("오류가 발생되었습니다.\r\r사용할 수 없는 이름입니다."));
    }

    // Without asking for the outcome a refusal still ends the action silently, as every
    // screen written before expects.
    void refusalStillAbortsByDefault()
    {
        SaveOptions o;
        o.owner = this;
        // Without returnOutcome or a confirm setting, a failing check is enough to abort.
        o.checks = [] { return false; };
        QVERIFY_THROWS_EXCEPTION(EAbort, RunSave(o, [](const WriteAuthor &) {}));
    }
};

QTEST_MAIN(TestSaveOutcome)
#include "tst_saveoutcome.moc"
