// The parking permits screen: the cars of an in-house stay edited in the grid, and the
// permits of the ticked cars printed on the PDF report printer once the save is stored,
// each counted once.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/GridFields.h"
#include "frontdesk/DAI060.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kError = QStringLiteral("TfrmDZP911");

QStringList cars()
{
    return TestDb::adminRows(
        QStringLiteral("SELECT SEQ_NO, CAR_NO, FN_ZA010MS_06(TEL_NO), PRINT_CNT FROM DA040MS"
                       " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001' AND MANAGE_NO = 1"
                       " ORDER BY SEQ_NO"));
}

void storeTwoCars()
{
    TestDb::write(QStringLiteral(
        "INSERT INTO DA040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, CAR_NO, TEL_NO, PRINT_CNT)"
        " VALUES ('1001', 'R100000001', 1, 1, '1234', FN_ZA010MS_03('010-1111-2222'), 1),"
        "        ('1001', 'R100000001', 1, 2, '5678', FN_ZA010MS_03('010-3333-4444'), 0)"));
}

QStringList pdfFiles()
{
    QStringList files;
    for (const QString &f : QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name))
        files << QDir(PdfFolder()).filePath(f);
    return files;
}

// Changes a cell of a loaded row: into it from another cell (its text selected), typed.
void retype(TRealGrid *g, int col, int row, const QString &text)
{
    clickCell(g, col == GridColumn(*g, u"CAR_NO") ? GridColumn(*g, u"TEL_NO") : GridColumn(*g, u"CAR_NO"),
              row);
    clickCell(g, col, row);
    typeCells({text});
}

} // namespace

class TestPermits : public ScreenCase
{
    Q_OBJECT

public:
    TestPermits()
        : ScreenCase({.services = true,
                      .noPrinters = true,
                      .pdfTools = {QStringLiteral("pdftotext")},
                      .clientIp = QStringLiteral("10.1.2.3")})
    {}

private:
    std::unique_ptr<TfrmDAI060> openScreen(const QString &room = QStringLiteral("60201"))
    {
        auto s = std::make_unique<TfrmDAI060>();
        showActive(s.get());
        typeInto(s->edtRoomNo, room);
        press(s.get(), Qt::Key_F3);
        return s;
    }

    void setUp() override
    {
        LaserPrinterName = PdfPrinterName;
        for (const QString &f : pdfFiles())
            QFile::remove(f);
    }

private slots:
    // A stay without cars: the empty grid takes a first car, unticked; nothing prints.
    void firstCarOfAStay()
    {
        ModalScript script;
        auto s = openScreen();
        QCOMPARE(s->wlbGuestName->text(), QStringLiteral("홍길동"));
        QVERIFY(!s->isSearchMode());
        QCOMPARE(s->rgrGrid->rowCount(), 0);
        press(s.get(), Qt::Key_F4);
        QCOMPARE(s->rgrGrid->col(), GridColumn(*s->rgrGrid, u"CAR_NO"));
        typeCells({QStringLiteral("a1b2c3-45")}); // digits only, four at most
        typeCells({QStringLiteral("010x-12.34-5678")});
        QCOMPARE(gridRows(s->rgrGrid), QStringList{QStringLiteral("|1234|010-1234-5678|0|N")});
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(cars(), QStringList{QStringLiteral("1|1234|010-1234-5678|0")});
        QCOMPARE(gridRows(s->rgrGrid), QStringList{QStringLiteral("1|1234|010-1234-5678|0|N")});
        QVERIFY(s->PrintedFiles.isEmpty());
        QVERIFY(pdfFiles().isEmpty());
    }

    // Two cars, the second ticked after two edits: one permit prints and is counted once;
    // the reload shows both unticked.
    void tickedCarPrintsOnce()
    {
        storeTwoCars();
        ModalScript script;
        auto s = openScreen();
        // opened before anyone confirmed on the session: the telephones show masked
        QCOMPARE(gridRows(s->rgrGrid), (QStringList{"1|1234|***-****-2222|1|N", "2|5678|***-****-4444|0|N"}));
        retype(s->rgrGrid, GridColumn(*s->rgrGrid, u"TEL_NO"), 1, QStringLiteral("010-5555-6666"));
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"CAR_NO"),
                  0); // the row is left: its change is recorded
        retype(s->rgrGrid, GridColumn(*s->rgrGrid, u"CAR_NO"), 1, QStringLiteral("5679"));
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"PRINT_YN"), 1);
        QCOMPARE(s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"PRINT_YN"), 1), QStringLiteral("Y"));
        shoot(*s, QStringLiteral("DAI060"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(cars(), (QStringList{"1|1234|010-1111-2222|1", "2|5679|010-5555-6666|1"}));
        QCOMPARE(gridRows(s->rgrGrid), (QStringList{"1|1234|010-1111-2222|1|N", "2|5679|010-5555-6666|1|N"}));
        QCOMPARE(s->PrintedFiles.size(), 1);
        QCOMPARE(pdfFiles(), s->PrintedFiles);
        if (const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR"); !dir.isEmpty()) {
            QFile::remove(dir + QStringLiteral("/DAI060-permit.pdf")); // to look at; nothing is compared
            QFile::copy(s->PrintedFiles[0], dir + QStringLiteral("/DAI060-permit.pdf"));
        }
        const QString text = PdfText::words(PdfText::text(s->PrintedFiles[0]));
        const QDate task = QDate::fromString(GetTaskDate(), QStringLiteral("yyyyMMdd"));
        const QString in = task.addDays(-1).toString(QStringLiteral("MM dd"));
        const QString out = task.addDays(1).toString(QStringLiteral("MM dd"));
        for (const QString &part :
             {QStringLiteral("201"), QStringLiteral("5679"), QStringLiteral("010-5555-6666"),
              QStringLiteral("김관리"), in + u' ' + out})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
        // the sheets of 1001 leave the building out
        QVERIFY2(!text.contains(GetDongShortName(QStringLiteral("60"))), qPrintable(text));
    }

    // A save the server refuses prints nothing and counts nothing; the ticks stay.
    void refusedSavePrintsNothing()
    {
        storeTwoCars();
        ModalScript script;
        auto s = openScreen();
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"PRINT_YN"), 0);
        // another workstation removes the car meanwhile
        TestDb::write(QStringLiteral("DELETE FROM DA040MS WHERE SEQ_NO = 1"));
        expectOperatorPassword(script, kPassword);
        script.expect(kError).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.lastShown(),
            QStringLiteral(
                "오류가 발생되었습니다.\r\r다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
        QCOMPARE(cars(), QStringList{"2|5678|010-3333-4444|0"});
        QVERIFY(pdfFiles().isEmpty());
        QCOMPARE(s->rgrGrid->cellValue(GridColumn(*s->rgrGrid, u"PRINT_YN"), 0), QStringLiteral("Y"));
    }

    // The row check: a car needs its number and telephone; nothing is written.
    void rowCheck()
    {
        ModalScript script;
        auto s = openScreen();
        press(s.get(), Qt::Key_F4);
        typeCells({QStringLiteral("7777")});
        script.expect(kError).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("전화번호을(를) 입력하여 주십시요.")});
        QCOMPARE(s->rgrGrid->col(), GridColumn(*s->rgrGrid, u"TEL_NO"));
        QCOMPARE(cars(), QStringList());
    }

    // The search: no room, a room without an in-house stay, four digits widened.
    void search_data()
    {
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("guest");
        QTest::newRow("no room") << "1001"
                                 << ""
                                 << "객실번호를 입력하여 주십시요"
                                 << "";
        QTest::newRow("vacant room") << "1001"
                                     << "60202"
                                     << "재실중인 객실/단체가 아닙니다."
                                     << "";
        QTest::newRow("four digits") << "1002"
                                     << "1103"
                                     << ""
                                     << "김회원";
    }
    void search()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, guest);
        m_session.reset();
        m_session = std::make_unique<TestSession>(upjang);
        ModalScript script;
        if (!message.isEmpty())
            script.expect(kError).press(QStringLiteral("bbtOk"));
        auto s = openScreen(typed);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(s->wlbGuestName->text(), guest);
        QCOMPARE(s->isSearchMode(), !message.isEmpty());
        QCOMPARE(s->edtRoomNo->text(), message.isEmpty() ? QStringLiteral("01103") : QString());
    }
};

QTEST_MAIN(TestPermits)
#include "tst_permits.moc"
