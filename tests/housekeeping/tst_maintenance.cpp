// The maintenance log: a make-up across midnight counted alike in the panel and the list,
// the board's history rows shown read-only, the copy to colleagues with its refusals, the
// night-audit lock and the procedures as the workstation's role calls them.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DGI020.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

// Window class of the refusal modal; each refusal is closed with its OK button.
const QString kError = QStringLiteral("TfrmDZP911");

QStringList makeUps()
{
    // SEQ_NO is not padded here, so the first record of a maid and room reads '1'.
    return TestDb::rows(QStringLiteral(
        "SELECT concat_ws('|', MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT,"
        " REMARKS, I_EMP_NO) FROM DG020MS WHERE UPJANG_CODE = '1001' ORDER BY MAID_NO, ROOM_NO, SEQ_NO"));
}

// Maid, room, start, end, minutes, room state name and remarks of the listed rows.
QStringList listed(const TRealGrid *g)
{
    // Picks grid columns 2, 4, 8, 9, 10, 12 and 13, in the order the comment above names them.
    return gridRows(g, {2, 4, 8, 9, 10, 12, 13});
}

} // namespace

class TestMaintenance : public ScreenCase
{
    Q_OBJECT

public:
    TestMaintenance() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString T;

    // Writes a make-up directly through the procedure as operator 90001 with state 'V' and remarks
    // '정비' (edit '2', add). The screen then finds the record on its search, and its I_EMP_NO reads
    // 90001.
    void makeUp(const QString &maid, const QString &room, const QString &from, const QString &to)
    {
        TestDb::write(
            QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')")); // as a confirmed operator
        TestDb::write(
            QStringLiteral(
                "SELECT PR_DGI020_01($1, '1001', $2, $3, NULL, $4, $5, 'V', '정비', '90001', 'x', '2')"),
            {T, maid, room, from, to});
    }

    // Task date read before each case, so the seeded records and the screen's default date agree.
    void setUp() override { T = GetTaskDate(); }

private slots:
    // 23:00 to 01:00 is two hours in the panel and in the list alike.
    void makeUpAcrossMidnight()
    {
        ModalScript script;
        TfrmDGI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The day starts with no records, so the single row saved below is the list's only row.
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        press(&s, Qt::Key_F4);
        QCOMPARE(s.medTaskDate->value(), T);
        typeInto(s.edtMaid, QStringLiteral("0001"));
        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        typeInto(s.medFromTime, QStringLiteral("2300"));
        typeInto(s.medToTime, QStringLiteral("0100"));
        typeInto(s.edtRoomStat, QStringLiteral("V"));
        s.edtRemarks->setFocus();
        // The end is earlier than the start, so it is counted as the next day: 0100 is 60 plus
        // 1440 minutes, minus 2300's 1380 minutes, which gives 120.
        QCOMPARE(s.nlbDuration->text(), QStringLiteral("120"));
        typeInto(s.edtRemarks, QStringLiteral("야간 정비"));
        s.edtMaid->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The stored record keeps the times as typed; its recorded employee comes from the
        // password given at the save.
        QCOMPARE(makeUps(), QStringList{"0001|60201|1|2300|0100|V|야간 정비|90001"});
        // The list shows state 'V' by its name, with the same 120 minutes as the panel.
        QCOMPARE(listed(s.rgrGrid), QStringList{"0001|60201|2300|0100|120|공실|야간 정비"});
        // Footer 0 counts the listed rows.
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("1"));
        shoot(s, QStringLiteral("DGI020"));
    }

    // The board's changes with a cleaning kind are listed beside the make-ups, read only:
    // never sent to the log's procedure, never deleted here.
    void boardHistoryIsReadOnly()
    {
        TestDb::write(
            QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')")); // as a confirmed operator
        // The cleaning kind goes to room 60203 and the other kind to 60204. Only the cleaning one
        // is expected in the list below.
        for (const char *kind : {"재실청소", "해당없음"})
            TestDb::write(
                QStringLiteral(
                    "SELECT PR_DGI010_01('1001', ROOM_NO, 'C', $2, '90001', 'x', ROOM_STAT, CLEAN_STAT)"
                    " FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_NO = $1"),
                {QString::fromUtf8(kind) == QStringLiteral("재실청소") ? QStringLiteral("60203")
                                                                       : QStringLiteral("60204"),
                 QString::fromUtf8(kind)});
        makeUp(QStringLiteral("0002"), QStringLiteral("60205"), QStringLiteral("1000"),
               QStringLiteral("1030"));
        ModalScript script;
        TfrmDGI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The board row lists the employee number in the maid column, zero times and zero minutes,
        // and its kind as the remarks. Its state name is read back from the grid itself.
        QCOMPARE(listed(s.rgrGrid), (QStringList{"90001|60203|0000|0000|0|" +
                                                     cell(s.rgrGrid, 0, u"ROOM_STAT_NAME") + "|재실청소",
                                                 "0002|60205|1000|1030|30|공실|정비"}));
        // Selecting the board row leaves its fields and the copy button disabled.
        clickCell(s.rgrGrid, 4, 0);
        QVERIFY(!s.medFromTime->isEnabled());
        QVERIFY(!s.edtRemarks->isEnabled());
        QVERIFY(!s.bbtCopy->isEnabled());
        script.answer(QStringLiteral("bbtOk"), kError);
        // Deleting the board row with F9 is refused.
        press(&s, Qt::Key_F9);
        QCOMPARE(script.pending(), 0);
        // Both board changes are still stored after the refused delete.
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DZ020MH WHERE UPJANG_CODE = '1001'").value(0),
                 QStringLiteral("2"));
        // Selecting the make-up row opens the copy again.
        clickCell(s.rgrGrid, 4, 1);
        QVERIFY(s.bbtCopy->isEnabled());
    }

    void copyToColleagues_data()
    {
        QTest::addColumn<QStringList>("colleagues");
        QTest::addColumn<QString>("refusal");
        // Each list holds the popup's three colleague slots, and empty slots are skipped. The
        // 'unknown' message names slot 2, where 0099 was typed.
        QTest::newRow("the third only") << QStringList{"", "", "0003"} << "";
        QTest::newRow("two") << QStringList{"0002", "0003", ""} << "";
        QTest::newRow("none") << QStringList{"", "", ""} << "동료 메이드를 입력하여 주십시요";
        QTest::newRow("unknown") << QStringList{"", "0099", ""}
                                 << "동료메이드2의 메이드 번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("twice") << QStringList{"0002", "", "0002"} << "동료 메이드가 중복입력되었습니다.";
        QTest::newRow("herself") << QStringList{"0001", "", ""}
                                 << "원본 메이드는 동료 메이드로 입력할 수 없습니다.";
    }
    // The record copied to the colleagues given; repeats and the maid herself refused.
    void copyToColleagues()
    {
        QFETCH(QStringList, colleagues);
        QFETCH(QString, refusal);
        // The source record runs 0900 to 0940, which the popup must show as 40 minutes.
        makeUp(QStringLiteral("0001"), QStringLiteral("60206"), QStringLiteral("0900"),
               QStringLiteral("0940"));
        ModalScript script;
        TfrmDGI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The popup's steps run in the order they are queued, once TfrmDGH020 opens from the copy
        // button.
        auto &popup = script.expect(QStringLiteral("TfrmDGH020"));
        popup.run([](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("객실정비내역 복사"));
            QCOMPARE(d.findChild<TwLabel *>(QStringLiteral("wlbDuration"))->text(), QStringLiteral("40"));
            QCOMPARE(d.findChild<TwLabel *>(QStringLiteral("wlbMaidName"))->text(), QStringLiteral("김순자"));
        });
        // Only the filled slots are typed, so each empty slot keeps its blank default.
        for (int i = 0; i < 3; ++i)
            if (!colleagues[i].isEmpty())
                popup.type(QStringLiteral("edtMaid%1").arg(i + 1), colleagues[i]);
        popup.run([](QDialog &d) {
            d.findChild<TwEdit *>(QStringLiteral("edtRemarks"))->setText(QStringLiteral("같이 정비"));
            shoot(d, QStringLiteral("DGH020"));
        });
        popup.press(QStringLiteral("bbtOK"));
        if (refusal.isEmpty()) {
            expectOperatorPassword(script, QStringLiteral("admin01"));
        } else {
            // refused inside the popup, which stays open until closed
            popup.press(QStringLiteral("bbtClose"));
            script.answer(QStringLiteral("bbtOk"), kError);
        }
        // The click opens the popup, and the steps queued above run inside it.
        s.bbtCopy->click();
        if (!refusal.isEmpty()) {
            QCOMPARE(script.pending(), 0);
            QCOMPARE(script.lastShown(), refusal);
            // A refused copy writes nothing; only the source record remains.
            QCOMPARE(makeUps().size(), 1);
            return;
        }
        QCOMPARE(script.pending(), 0);
        // The source keeps its own remarks, while each colleague gets the same room, sequence and
        // times with the popup's remarks. The colleagues are listed in ascending order, which
        // matches makeUps' ordering by maid.
        QStringList expected{"0001|60206|1|0900|0940|V|정비|90001"};
        for (const QString &c : colleagues)
            if (!c.isEmpty())
                expected << c + "|60206|1|0900|0940|V|같이 정비|90001";
        QCOMPARE(makeUps(), expected);
        // The list is reloaded after the copy and shows every record, copies included.
        QCOMPARE(s.rgrGrid->rowCount(), expected.size());
    }

    void copyProcedureAsClient_data()
    {
        QTest::addColumn<QStringList>("colleagues");
        QTest::addColumn<QString>("copiedBefore");
        QTest::addColumn<QString>("answer");
        QTest::newRow("twice") << QStringList{"0002", "0002", ""} << ""
                               << "동료 메이드가 중복입력되었습니다. (0002)";
        QTest::newRow("herself") << QStringList{"", "0001", ""} << ""
                                 << "원본 메이드는 동료 메이드로 입력할 수 없습니다. (0001)";
        QTest::newRow("another place's maid") << QStringList{"0012", "", ""} << ""
                                              << "동료 메이드 번호이(가) 잘못 입력되었습니다. (0012)";
        // the same copy again would count the colleague's work twice in the summaries
        QTest::newRow("copied before") << QStringList{"0003", "0002", ""} << "0002"
                                       << "동료 메이드에게 이미 복사된 객실정비 자료입니다. (0002)";
    }
    // The server refuses what the popup refuses, before it writes anything.
    void copyProcedureAsClient()
    {
        QFETCH(QStringList, colleagues);
        QFETCH(QString, copiedBefore);
        QFETCH(QString, answer);
        makeUp(QStringLiteral("0001"), QStringLiteral("60206"), QStringLiteral("0900"),
               QStringLiteral("0940"));
        // Seeds an earlier copy to 0002 directly, so the second copy finds it.
        if (!copiedBefore.isEmpty())
            TestDb::write(
                QStringLiteral("SELECT PR_DGH020_01($1, '1001', '0001', '60206', '1', $2, NULL, NULL, NULL,"
                               " '90001', 'x')"),
                {T, copiedBefore});
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        try {
            c->exec(
                QStringLiteral(
                    "SELECT PR_DGH020_01($1, '1001', '0001', '60206', '1', $2, $3, $4, NULL, '90001', 'x')"),
                {T, colleagues[0], colleagues[1], colleagues[2]});
            // Reaching this line means the call wrote without raising, which fails the case.
            QFAIL("copied");
        } catch (const EDatabaseError &e) {
            // Keeps only the first line of the server's message, with its 'ERROR:' prefix removed.
            QCOMPARE(e.message().section(u'\n', 0, 0).remove(QStringLiteral("ERROR:")).trimmed(), answer);
        }
        // The refused call leaves the count unchanged: the source alone, plus the seeded copy when
        // there is one.
        QCOMPARE(makeUps().size(), copiedBefore.isEmpty() ? 1 : 2);
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDGI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(s.edtMaid, QStringLiteral("0001"));
        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        typeInto(s.medFromTime, QStringLiteral("0900"));
        typeInto(s.medToTime, QStringLiteral("0930"));
        typeInto(s.edtRoomStat, QStringLiteral("V"));
        s.edtMaid->setFocus();
        // The audit starts after the record is typed, so only the save meets the lock.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(makeUps(), QStringList{});
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        DataSet ds;
        // The procedure itself refuses during the audit, returning the audit's message in
        // AERROR_MSG rather than raising, like the other refusals of this procedure.
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DGI020_01($1, '1001', '0001', '60201', NULL, '0900', '0930',"
                    " 'V', NULL, '90001', 'x', '2')"),
                {T}, &ds);
        QCOMPARE(ds.value(0, 0), kNightAudit);
    }
};

QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
