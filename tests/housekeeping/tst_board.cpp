// The cleaning-status board: proposals, a housekeeper's save, refusals, the night-audit
// lock, the procedure as the workstation's role calls it, the printed sheets.
#include "ModalScript.h"
#include "NightAudit.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "housekeeping/DGI010.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");

// Room, status, clean status and proposed kind of the board's rows.
QStringList board(const TRealGrid *g)
{
    return gridRows(g, {0, 1, 3, 5});
}

QStringList history()
{
    return TestDb::rows(
        QStringLiteral("SELECT concat_ws('|', ROOM_NO, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE, I_EMP_NO)"
                       " FROM DZ020MH WHERE UPJANG_CODE = '1003' ORDER BY ROOM_NO, SEQ_NO"));
}

QString cleanOf(const QString &room)
{
    return TestDb::rows(QStringLiteral("SELECT CLEAN_STAT FROM DZ020MS WHERE ROOM_NO = '%1'").arg(room))
        .value(0);
}

void setCell(TRealGrid *g, int col, int row, const QString &text)
{
    clickCell(g, col, row);
    QCoreApplication::processEvents();
    typeKeys(text);
    g->commitEditor();
}

} // namespace

class TestBoard : public ScreenCase
{
    Q_OBJECT

public:
    TestBoard()
        : ScreenCase({.place = {QStringLiteral("1003")},
                      .services = true,
                      .noPrinters = true,
                      .pdfTools = {QStringLiteral("pdftotext")},
                      .noOperator = true,
                      .clientIp = QStringLiteral("10.1.2.3")})
    {}

private:
    // 한빛호텔: every room vacant and clean but the first floor's four examples.
    void houseOf1003()
    {
        TestDb::write(QStringLiteral(
            "UPDATE DZ020MS SET ROOM_STAT = 'V', CLEAN_STAT = 'C' WHERE UPJANG_CODE = '1003'"));
        TestDb::write(QStringLiteral("UPDATE DZ020MS SET ROOM_STAT = V.S, CLEAN_STAT = V.C FROM (VALUES"
                                     " ('30101', 'V', 'D'), ('30102', 'P', 'D'), ('30103', 'F', 'D'),"
                                     " ('30104', 'F', 'C')) V(R, S, C) WHERE ROOM_NO = V.R"));
    }
    void searchFloor1(TfrmDGI010 &s)
    {
        showActive(&s);
        named<TwCombo>(s, "cboFloor")->setValue(QStringLiteral("1"));
        press(&s, Qt::Key_F3);
    }

    void setUp() override
    {
        LaserPrinterName = PdfPrinterName;
        houseOf1003();
    }

private slots:
    // Each room proposes the cleaning its state asks for; a room made clean is stored with
    // the proposed kind and the operator, and the board comes back with new proposals.
    void proposalsAndSave()
    {
        ModalScript script;
        TfrmDGI010 s;
        searchFloor1(s);
        QCOMPARE(board(s.rgrGrid).mid(0, 5),
                 (QStringList{"30101|V|D|퇴실청소", "30102|P|D|퇴실청소", "30103|F|D|재실청소",
                              "30104|F|C|해당없음", "30105|V|C|해당없음"}));
        QCOMPARE(named<TwCombo>(s, "cboComplex")->items(),
                 (QStringList{"[전 체]", "선입실 미정비", "재실 미정비", "공실 미정비"}));
        // a lower-case letter is stored in upper case; the kind stays as proposed
        setCell(s.rgrGrid, 3, 0, QStringLiteral("c"));
        // the stay-over room cleaned as a departure: the kind changed by hand
        setCell(s.rgrGrid, 3, 2, QStringLiteral("C"));
        s.rgrGrid->setCells(5, 2, QStringLiteral("퇴실청소"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(cleanOf("30101"), QStringLiteral("C"));
        QCOMPARE(cleanOf("30103"), QStringLiteral("C"));
        QCOMPARE(history(), (QStringList{"30101|V|C|퇴실청소|90001", "30103|F|C|퇴실청소|90001"}));
        QCOMPARE(TestDb::rows(
                     "SELECT DISTINCT TASK_DATE = (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1003')"
                     " FROM DZ020MH WHERE UPJANG_CODE = '1003'"),
                 QStringList{"t"});
        QCOMPARE(board(s.rgrGrid).mid(0, 3),
                 (QStringList{"30101|V|C|해당없음", "30102|P|D|퇴실청소", "30103|F|C|해당없음"}));
        QCOMPARE(s.stbMessage->panelText(1),
                 QStringLiteral("자료를 저장했습니다.")); // past the board read again
        shoot(s, QStringLiteral("DGI010"));

        // "none" for every room when asked
        named<QCheckBox>(s, "CleanType_m")->setChecked(true);
        press(&s, Qt::Key_F8);
        named<QCheckBox>(s, "CleanType_m")->setChecked(true);
        press(&s, Qt::Key_F3);
        QCOMPARE(board(s.rgrGrid).mid(1, 1), QStringList{"30102|P|D|해당없음"});
        press(&s, Qt::Key_F8);
        QVERIFY(!named<QCheckBox>(s, "CleanType_m")->isChecked());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << "X"
                                 << "청소상태코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("empty") << ""
                               << "청소상태코드을(를) 입력하여 주십시요.";
    }
    // A clean status that is not a code stops the save before the password question.
    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDGI010 s;
        searchFloor1(s);
        if (typed.isEmpty()) {
            s.rgrGrid->setCells(3, 1, QString());
            s.RecordRowChange(RowStatus::Modified, 1);
            s.rgrGrid->setRow(1);
        } else {
            setCell(s.rgrGrid, 3, 1, typed);
        }
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(cleanOf("30102"), QStringLiteral("D"));
        QCOMPARE(history(), QStringList{});
    }

    // While the night audit runs the board saves nothing.
    void nightAuditLock()
    {
        ModalScript script;
        TfrmDGI010 s;
        searchFloor1(s);
        setCell(s.rgrGrid, 3, 0, QStringLiteral("C"));
        startAudit(QStringLiteral("1003"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(cleanOf("30101"), QStringLiteral("D"));
        QCOMPARE(history(), QStringList{});
    }

    // A room another workstation moved away meanwhile: the server refuses, nothing of the
    // save stays, and the board keeps what was typed.
    void serverRefusal()
    {
        ModalScript script;
        TfrmDGI010 s;
        searchFloor1(s);
        setCell(s.rgrGrid, 3, 1, QStringLiteral("C"));
        setCell(s.rgrGrid, 3, 0, QStringLiteral("C"));
        TestDb::write(QStringLiteral("UPDATE DZ020MS SET UPJANG_CODE = '1004' WHERE ROOM_NO = '30102'"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r객실번호이(가) 잘못 입력되었습니다. (30102)"));
        QCOMPARE(cleanOf("30101"), QStringLiteral("D"));
        QCOMPARE(history(), QStringList{});
        QCOMPARE(board(s.rgrGrid).mid(0, 2), (QStringList{"30101|V|C|퇴실청소", "30102|P|C|퇴실청소"}));
    }

    // A room the cashier checked out after the board was loaded: the save is refused in
    // the system's words and nothing of it stays; the board is read again, the checked-out
    // room as it is now, the other room still as the clerk typed it, saved on the next try.
    void roomChangedMeanwhile()
    {
        ModalScript script;
        TfrmDGI010 s;
        searchFloor1(s);
        setCell(s.rgrGrid, 3, 0, QStringLiteral("C"));
        setCell(s.rgrGrid, 3, 2, QStringLiteral("C")); // 30103, occupied: a stay-over cleaning
        // the check-out at the cashier, on its own workstation
        TestDb::write(
            QStringLiteral("UPDATE DZ020MS SET ROOM_STAT = 'V', CLEAN_STAT = 'D' WHERE ROOM_NO = '30103'"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r다른 단말기에서 먼저 변경되었습니다."
                                " 다시 조회하여 주십시요. (30103)"));
        QCOMPARE(cleanOf("30101"), QStringLiteral("D"));
        QCOMPARE(cleanOf("30103"), QStringLiteral("D"));
        QCOMPARE(history(), QStringList{});
        QCOMPARE(board(s.rgrGrid).mid(0, 3),
                 (QStringList{"30101|V|C|퇴실청소", "30102|P|D|퇴실청소", "30103|V|D|퇴실청소"}));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(history(), QStringList{"30101|V|C|퇴실청소|90001"});
        QCOMPARE(cleanOf("30103"), QStringLiteral("D"));
    }

    // Two boards saving one room at once: the second waits for the first's row, then finds
    // the room no longer as it showed it.
    void boardsRacing()
    {
        // each as the operator proven on its session
        const QString call = QStringLiteral(
            "SELECT R.AERROR_MSG FROM (SELECT FN_DZ030MS_CHECK('admin01') AS OP) P,"
            " LATERAL PR_DGI010_01(AUPJANG_CODE => '1003', AROOM_NO => '30103', ACLEAN_STAT => $1,"
            " ACLEAN_TYPE => '재실청소', AU_EMP_NO => P.OP, AU_IP => 'x', AORI_ROOM_STAT => 'F', AORI_CLEAN_STAT => 'D') R");
        bool waited = false;
        const QString answer =
            TestDb::callBehind(m_session->service(), call, call, {QStringLiteral("C")}, &waited);
        QVERIFY(waited);
        QCOMPARE(answer,
                 QStringLiteral("다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요. (30103)"));
        QCOMPARE(history(), QStringList{"30103|F|C|재실청소|90001"});
    }

    void callsGoTogether_data()
    {
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("roundTrips"); // from BEGIN to COMMIT
        QTest::newRow("one room") << 1 << 3;
        QTest::newRow("every room") << 150 << 4;
    }
    // However many rooms a save changes, its transaction goes to the server in the same
    // few round trips (one more per hundred calls), the call parsed once: a morning's
    // board costs about what the calls cost the server.
    void callsGoTogether()
    {
        QFETCH(int, rooms);
        QFETCH(int, roundTrips);
        // 한빛호텔 with a building of 110 rooms more, every room clean
        TestDb::write(
            QStringLiteral("INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT,"
                           " CLEAN_STAT, EXCLUSIVE_CODE)"
                           " SELECT '1003', '39' || F || LPAD(N::TEXT, 2, '0'), ROOM_TYPE, ROOM_VIEW, 'V',"
                           " 'C', EXCLUSIVE_CODE FROM DZ020MS, generate_series(0, 9) F,"
                           " generate_series(1, 11) N WHERE ROOM_NO = '30105'"));
        TestDb::write(QStringLiteral("UPDATE DZ020MS SET CLEAN_STAT = 'C' WHERE UPJANG_CODE = '1003'"));
        ModalScript script;
        TfrmDGI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 150);
        for (int r = 0; r < rooms; ++r)
            setCell(s.rgrGrid, 3, r, QStringLiteral("D"));
        // the procedure's inputs, which a program looks up at its first save
        frmZZD000->dbsDB.procInfo(QStringLiteral("PR_DGI010_01"));
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("trace")).toLocal8Bit();
        FILE *trace = fopen(path.constData(), "w");
        QVERIFY(trace);
        PGconn *conn = frmZZD000->dbsDB.handle();
        PQtrace(conn, trace);
        PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        PQuntrace(frmZZD000->dbsDB.handle());
        fclose(trace);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1003' AND CLEAN_STAT = 'D'"),
                 QStringList{QString::number(rooms)});
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DZ020MH WHERE UPJANG_CODE = '1003'"),
                 QStringList{QString::number(rooms)});
        // what the workstation sent, from the transaction's start to its commit
        QFile f(QString::fromLocal8Bit(path));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList sent =
            QString::fromUtf8(f.readAll()).split(u'\n').filter(QRegularExpression("^F\t"));
        const auto at = [&](const QString &statement, qsizetype from) {
            for (qsizetype i = from; i < sent.size(); ++i)
                if (sent[i].contains(QStringLiteral("\tParse\t")) &&
                    sent[i].contains(u'"' + statement + u'"'))
                    return i;
            return qsizetype(-1);
        };
        const qsizetype begin = at(QStringLiteral("BEGIN"), 0), commit = at(QStringLiteral("COMMIT"), begin);
        QVERIFY(begin >= 0 && commit > begin);
        qsizetype end = commit;
        while (end < sent.size() && !sent[end].contains(QStringLiteral("\tSync")))
            ++end;
        int syncs = 0, calls = 0, parsed = 0;
        for (qsizetype i = begin; i <= end && i < sent.size(); ++i) {
            syncs += sent[i].contains(QStringLiteral("\tSync")) ? 1 : 0;
            calls += sent[i].contains(QStringLiteral("\tExecute\t")) ? 1 : 0;
            parsed += sent[i].contains(QStringLiteral("\tParse\t")) &&
                      sent[i].contains(QStringLiteral("PR_DGI010_01"));
        }
        QCOMPARE(parsed, 1);
        QCOMPARE(calls, rooms + 3); // and BEGIN, the transaction's id and COMMIT
        QCOMPARE(syncs, roundTrips);
    }

    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("audit");
        QTest::addColumn<QString>("shown"); // room and clean status as the board showed them
        QTest::addColumn<QString>("answer");
        QTest::newRow("saved") << "1003"
                               << "30101"
                               << "C"
                               << "퇴실청소" << false << "V|D"
                               << "";
        QTest::newRow("another place's room") << "1001"
                                              << "30101"
                                              << "C"
                                              << "퇴실청소" << false << "V|D"
                                              << "객실번호이(가) 잘못 입력되었습니다. (30101)";
        QTest::newRow("no such status") << "1003"
                                        << "30101"
                                        << "Z"
                                        << "퇴실청소" << false << "V|D"
                                        << "청소상태코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no such kind") << "1003"
                                      << "30101"
                                      << "C"
                                      << "대청소" << false << "V|D"
                                      << "청소종류이(가) 잘못 입력되었습니다.";
        QTest::newRow("night audit") << "1003"
                                     << "30101"
                                     << "C"
                                     << "퇴실청소" << true << "V|D" << kNightAudit;
        QTest::newRow("checked out since")
            << "1003"
            << "30101"
            << "C"
            << "재실청소" << false << "F|D"
            << "다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요. (30101)";
        QTest::newRow("cleaned since")
            << "1003"
            << "30101"
            << "C"
            << "퇴실청소" << false << "V|C"
            << "다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요. (30101)";
        QTest::newRow("nothing shown")
            << "1003"
            << "30101"
            << "C"
            << "퇴실청소" << false << "|"
            << "다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요. (30101)";
    }
    // The server checks what the board checks, whoever calls.
    void procedureAsClient()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, room);
        QFETCH(QString, clean);
        QFETCH(QString, kind);
        QFETCH(bool, audit);
        QFETCH(QString, shown);
        QFETCH(QString, answer);
        if (audit)
            startAudit(upjang);
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DGI010_01(AUPJANG_CODE => $1, AROOM_NO => $2,"
                               " ACLEAN_STAT => $3, ACLEAN_TYPE => $4, AU_EMP_NO => '90005', AU_IP => 'x',"
                               " AORI_ROOM_STAT => $5, AORI_CLEAN_STAT => $6)"),
                {upjang, room, clean, kind, shown.section(u'|', 0, 0), shown.section(u'|', 1, 1)}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        QCOMPARE(cleanOf(room), answer.isEmpty() ? clean : QStringLiteral("D"));
        QCOMPARE(history().size(), answer.isEmpty() ? 1 : 0);
    }

    // The maid's log: a page per floor; the main hotel prints its own sheet; the room
    // report of a building.
    void printedSheets()
    {
        ModalScript script;
        TfrmDGI010 s;
        showActive(&s);
        // before any search the log has no rooms
        const QString empty = s.PrintMaidLog(false);
        QVERIFY(!PdfText::words(PdfText::text(empty)).contains(QStringLiteral("30101")));
        press(&s, Qt::Key_F3);
        const QString log = s.PrintMaidLog(false);
        QCOMPARE(PdfText::pages(log), 4);
        const QString first = PdfText::words(PdfText::text(log, 1));
        for (const char *word : {"객실 정비원 일지", "동 별 : [전 체], 층 별 : [전 체]층", "린넨 교체량",
                                 "훼이스 타올", "고무 장갑", "30101", "30110", "1/ 4 DGP010"})
            QVERIFY2(first.contains(QString::fromUtf8(word)), word);
        QVERIFY(!first.contains(QStringLiteral("30201")));
        PdfText::shootFirstPage(log, QStringLiteral("DGP010"));

        const QString report = s.PrintRoomReport(false);
        const QString text = PdfText::words(PdfText::text(report));
        for (const char *word : {"HOUSE KEEPER'S ROOM REPORT", "조회조건 : 영업장 : 한빛호텔, [전 체]",
                                 "F/O Variance", "30410", "Inspection by(점검자)"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        PdfText::shootFirstPage(report, QStringLiteral("DGP013"));
    }

    // The main hotel's sheet even with other filters set; the condition still names them.
    void mainHotelSheet()
    {
        ModalScript script;
        TfrmDGI010 s;
        showActive(&s);
        typeInto(named<TwEdit>(s, "edtUpjang"), QStringLiteral("1001"));
        named<TwCombo>(s, "cboFloor")->setFocus();
        named<TwCombo>(s, "cboRoomStat")->setValue(QStringLiteral("V"));
        press(&s, Qt::Key_F3);
        named<TwCombo>(s, "cboFloor")->setValue(QStringLiteral("2"));
        const QString log = s.PrintMaidLog(false);
        const QString text = PdfText::words(PdfText::text(log));
        for (const char *word : {"입실 시간", "퇴실 시간", "욕조 매트", "객실상태 : 공실", "60201", "DGP011"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        QVERIFY(!text.contains(QStringLiteral("60301")));
        PdfText::shootFirstPage(log, QStringLiteral("DGP011"));
    }
};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
