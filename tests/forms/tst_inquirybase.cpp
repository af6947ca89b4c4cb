// The inquiry bases against the real server: a small inquiry screen of stays per business
// date, searched, sorted, summed, exported and printed with keys and the modal script.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/CommonFuncs.h"
#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/DZP002.h"
#include "app/forms/DZS010.h"
#include "app/forms/InquiryPage.h"
#include "platform/TextCodec.h"
#include "platform/WControls.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTableView>
#include <QtEndian>
#include <QStandardPaths>
#include <QChar>
#include <QFile>
#include <QIODevice>
#include <QMap>
#include <QPair>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text a search with no rows writes to the status bar, and the text a print or export refuses
// with when there are no records.
const QString NoRecords = QStringLiteral("검색된 결과가 없습니다.");

// The list report of the test screen.
class TfrmTSP010 : public TfrmDZP002
{
public:
    // The third argument of each AddColumn is the sum of the widths before it: 0, 90, 90+60=150,
    // 150+140=290, 290+100=390, 390+80=470.
    TfrmTSP010() : TfrmDZP002(QStringLiteral("frmTSP010"))
    {
        qrlTitle->setCaption(QStringLiteral("투숙 현황"));
        AddColumn(QStringLiteral("영업일자"), QStringLiteral("BIZ_DATE"), 0, 90, Qt::AlignHCenter,
                  QStringLiteral("9999-99-99"));
        AddColumn(QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 90, 60, Qt::AlignHCenter);
        AddColumn(QStringLiteral("고객명"), QStringLiteral("GUEST_NAME"), 150, 140);
        AddColumn(QStringLiteral("금액"), QStringLiteral("AMT"), 290, 100, Qt::AlignRight,
                  QStringLiteral(",0"));
        AddColumn(QStringLiteral("코드"), QStringLiteral("CODE"), 390, 80);
        AddColumn(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 470, 60, Qt::AlignRight);
    }
};

// Stays per business date; the three text columns are sortable with the given marks.
class TfrmTSS010 : public TfrmDZS010
{
public:
    // The marks become the radio= parts of the three text columns. The sort tests below expect 991
    // to pick the first sort's default and 992 the second's. orderLine is appended as the
    // statement's last line unless it is empty.
    explicit TfrmTSS010(QList<int> marks = {999, 991, 992},
                        const QString &orderLine = QStringLiteral(" order by room_no"))
    {
        setObjectName(QStringLiteral("frmTSS010"));
        setWindowTitle(QStringLiteral("투숙 조회"));
        auto *criteria = new QWidget;
        new QHBoxLayout(criteria);
        edtGuest = new TwEdit(criteria);
        edtGuest->setObjectName(QStringLiteral("edtGuest"));
        criteria->layout()->addWidget(edtGuest);
        PlaceOnSearchPanel(criteria);
        // Only the first three specs carry radio=, so only they appear in the sort combos. The
        // amount and nights columns, at indexes 3 and 5, carry footerstyle=down, which matches the
        // SumColumns {3, 5} checked in createsOnBusinessDate.
        rgrGrid->setColumnSpecs(
            {QStringLiteral("영업일자;field=BIZ_DATE;width=90;align=center;format=9999-99-99;radio=%1")
                 .arg(marks[0]),
             QStringLiteral("객실;field=ROOM_NO;width=60;radio=%1").arg(marks[1]),
             QStringLiteral("고객명;field=GUEST_NAME;width=120;radio=%1").arg(marks[2]),
             QStringLiteral("금액;field=AMT;width=100;type=num;format=,0;footerstyle=down"),
             QStringLiteral("코드;field=CODE;width=60"),
             QStringLiteral("박수;field=NIGHTS;width=60;type=int;footerstyle=down")});
        // The three parameters are bound in bbtSearchClick right before each search, so the
        // statement itself holds no values.
        QString sql = QStringLiteral("SELECT BIZ_DATE, ROOM_NO, GUEST_NAME, AMT, CODE, NIGHTS\n"
                                     "  FROM T_INQ\n"
                                     " WHERE BIZ_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                                     "   AND GUEST_NAME LIKE :AGUEST");
        // An empty orderLine leaves the statement without ORDER BY, so the tests can check that
        // the sort choice still adds exactly one.
        if (!orderLine.isEmpty())
            sql += u'\n' + orderLine;
        qryQuery.setSql(sql);
    }

    TwEdit *edtGuest;
    QString lastPdf;
    using TfrmDZS010::SortCombosUsed;

protected:
    // Binds both dates and the guest prefix before the base search runs. An empty guest edit binds
    // "%", which matches every name, and "나" binds "나%".
    void bbtSearchClick() override
    {
        qryQuery.bind(u"ADATE_FROM", medDateFrom->value());
        qryQuery.bind(u"ADATE_TO", medDateTo->value());
        qryQuery.bind(u"AGUEST", edtGuest->text() + u'%');
        TfrmDZS010::bbtSearchClick();
    }
    void bbtPrintClick() override
    {
        // The base print runs first. The list report is then printed with the guest criterion as
        // its caption line, and its PDF path is kept so the test can read it back.
        TfrmDZS010::bbtPrintClick();
        TfrmTSP010 report;
        lastPdf = PrintReport(report, QStringLiteral("고객명 ") + edtGuest->text());
    }
};

// One cell read back from a spreadsheet file: "L:text" or "N:number".
using Sheet = QMap<QPair<int, int>, QString>;

// Returns an empty map when the file can't be opened, so the later comparisons fail instead of
// crashing.
Sheet readSheet(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    Sheet cells;
    // Each record is a little-endian 2-byte type and 2-byte length followed by that many data
    // bytes. The walk stops once fewer than a header's 4 bytes remain. A cell's key is {row,
    // column}, taken from the first two data words.
    for (qsizetype at = 0; at + 4 <= b.size();) {
        const quint16 type = qFromLittleEndian<quint16>(b.constData() + at);
        const quint16 len = qFromLittleEndian<quint16>(b.constData() + at + 2);
        const char *d = b.constData() + at + 4;
        auto word = [d](int i) { return int(qFromLittleEndian<quint16>(d + 2 * i)); };
        // Type 0x0204 is read as text: its byte count is the fourth data word, the bytes start at
        // data offset 8 and are decoded from CP949. Type 0x0203 is read as a double at data offset
        // 6.
        if (type == 0x0204)
            cells[{word(0), word(1)}] = QStringLiteral("L:") + FromCp949(QByteArray(d + 8, word(3)));
        else if (type == 0x0203)
            cells[{word(0), word(1)}] =
                QStringLiteral("N:") +
                QString::number(std::bit_cast<double>(qFromLittleEndian<quint64>(d + 6)));
        // Records of any other type are skipped by their length alone.
        at += 4 + len;
    }
    return cells;
}

// A date typed into an emptied date field.
void typeDate(TwMaskEdit *edit, const QString &text)
{
    // The field is activated, focused and emptied first, so the typed keys land in a blank date
    // field as a user's typing would.
    activate(edit);
    edit->setFocus(Qt::MouseFocusReason);
    edit->clear();
    typeKeys(text, edit);
}

// The texts the dialogs showed (the save dialog shows none).
QStringList texts(const ModalScript &script)
{
    // The save dialog adds an empty entry to the shown list, and that entry is dropped here.
    QStringList out = script.shown();
    out.removeAll(QString());
    return out;
}

QString pdfText(const QString &path)
{
    QProcess p;
    // Waits without a time limit. "-" sends the text to standard output, and -layout keeps the
    // printed columns on their lines so row order can be compared.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(-1);
    // Qt's PDF writer maps the blank of the Korean fonts to U+0001 in the text layer.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(1), u' ').simplified();
}

// A list longer than a search shows at once: the numbers 1 to :AROWS (a row's amount its
// number); the row :ASTOP fails on the server (empty: none does).
const InquiryPage kTSS030{
    .name = QStringLiteral("frmTSS030"),
    .caption = QStringLiteral("긴 목록"),
    .period = Period::None,
    .sql = QStringLiteral("SELECT LPAD(CAST(G AS TEXT), 6, '0') AS ROOM_NO, CAST(G AS NUMERIC) AS AMT,\n"
                          "       100 / (CAST(:ASTOP AS INTEGER) - G) AS Q\n"
                          "  FROM generate_series(1, CAST(:AROWS AS INTEGER)) G"),
    .criteria =
        {TextCriterion(QStringLiteral("건수"), QStringLiteral("edtRows")).Bound(QStringLiteral("AROWS")),
         TextCriterion(QStringLiteral("중단"), QStringLiteral("edtStop")).Bound(QStringLiteral("ASTOP"))},
    .columns = {CenterCol(QStringLiteral("객실"), QStringLiteral("ROOM_NO"), 70),
                AmountCol(QStringLiteral("금액"), QStringLiteral("AMT"), 100)},
    .report = {QStringLiteral("TSP030"), QStringLiteral("긴 목록")}};

// The same list drawing a number of T_LONG_ROWS for every row the server makes.
const InquiryPage kTSS031{
    .name = QStringLiteral("frmTSS031"),
    .period = Period::None,
    .sql = QStringLiteral("SELECT LPAD(CAST(G AS TEXT), 6, '0') AS ROOM_NO, CAST(G AS NUMERIC) AS AMT,\n"
                          "       100 / (CAST(:ASTOP AS INTEGER) - G) AS Q, NEXTVAL('T_LONG_ROWS') AS K\n"
                          "  FROM generate_series(1, CAST(:AROWS AS INTEGER)) G"),
    .criteria = kTSS030.criteria,
    .columns = kTSS030.columns};

// The long list searched for `rows` numbers (failing at `stop`).
void searchLong(TInquiryPage &s, int rows, const QString &stop = {})
{
    // An empty stop clears the edit, so no row of the server's fails. F3 then runs the search.
    typeInto(s.Control<TwEdit>(QStringLiteral("edtRows")), QString::number(rows));
    typeInto(s.Control<TwEdit>(QStringLiteral("edtStop")), stop);
    press(&s, Qt::Key_F3);
}

// Lets the event loop read the rows still to come, a batch a turn.
void restComes(TInquiryPage &s)
{
    // At most 100 turns of the event loop, ending early once fetching stops, so a test whose rows
    // never finish fails its next check instead of hanging.
    for (int i = 0; i < 100 && s.cdsQuery.fetching(); ++i)
        QCoreApplication::processEvents();
}

// The footers of the long list: its count and its sum.
QString footers(TInquiryPage &s)
{
    // Column 0's footer holds the count and the AMT column's footer holds the sum. Three rows
    // numbered 1 to 3 give "3|6".
    return s.rgrGrid->footerText(0) + u'|' + s.rgrGrid->footerText(s.ColumnOf(u"AMT"));
}

} // namespace

class TestInquiryBase : public ScreenCase
{
    Q_OBJECT

public:
    // The screens run with the application services started and with no printers set up.
    TestInquiryBase() : ScreenCase({.services = true, .noPrinters = true}) {}

private:
    QString m_taskDate;
    QTemporaryDir m_dir;

    // Runs SQL through the admin path for the session's service and returns the result as text, as
    // used for the business date and the sequence's last value.
    QString dbText(const QString &sql) const { return TestDb::adminExec(sql, m_session->service()); }
    // Rows on the business date, and one a day before it.
    void seed(const QStringList &rows)
    {
        // Each row text has its %1 filled with the business date before it is inserted into T_INQ.
        for (const QString &r : rows)
            dbText(QStringLiteral("INSERT INTO T_INQ VALUES (%1)").arg(r.arg(m_taskDate)));
    }
    void seedThree()
    {
        // Sorted by room, the three rows read 다고객, 가고객, 나고객. The codes '0012' and '12.5' are
        // digit-like texts for the export checks, and -15 is a negative amount.
        seed({QStringLiteral("'%1', '60103', '나고객', 1500, '0012', 2"),
              QStringLiteral("'%1', '60101', '다고객', 2500, 'A1', 1"),
              QStringLiteral("'%1', '60102', '가고객', -15, '12.5', 3")});
    }
    QStringList column(TfrmTSS010 &s, const QString &field)
    {
        QStringList out;
        // Reads the dataset by field index, not the grid, so the order tested is the order the
        // server returned.
        const int f = s.cdsQuery.fieldIndex(field);
        for (int r = 0; r < s.cdsQuery.recordCount(); ++r)
            out << s.cdsQuery.value(r, f);
        return out;
    }
    // Panel 1 of the status bar carries the search messages such as NoRecords.
    QString status(TfrmTSS010 &s) { return s.stbMessage->panelText(1); }
    // Shown and searched with F3.
    void searched(TfrmTSS010 &s)
    {
        showActive(&s);
        press(&s, Qt::Key_F3);
    }

    void setUpClass() override
    {
        // The printed lists are read back with pdftotext, which the set-up installs.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing (poppler-utils)");
    }
    void setUp() override
    {
        LoginUserName = QStringLiteral("김관리");
        // With PdfPrinterName as the laser printer, F11 writes a PDF under PdfFolder, which the
        // print tests read back.
        LaserPrinterName = PdfPrinterName;
        // The expected business date is read straight from DZ010MS rather than from the screen, so
        // the screen's own lookup can be compared against it.
        m_taskDate = dbText(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
    }

private slots:
    // ---- creation ----

    void createsOnBusinessDate()
    {
        TfrmTSS010 s;
        showActive(&s);
        QCOMPARE(s.TaskDate, m_taskDate);
        QCOMPARE(s.medDateFrom->value(), m_taskDate);
        QCOMPARE(s.medDateTo->value(), m_taskDate);
        // The day label is expected to match GetDayOfWeekText for the same date.
        QCOMPARE(s.wlbDateFrom->text(), GetDayOfWeekText(m_taskDate, true));
        QCOMPARE(s.SumColumns, (QList<int>{3, 5}));
        QCOMPARE(s.cboSort1->items(), (QStringList{"영업일자", "객실", "고객명"}));
        QCOMPARE(s.cboSort1->values(), (QStringList{"BIZ_DATE", "ROOM_NO", "GUEST_NAME"}));
        QCOMPARE(s.cboSort1->value(), QStringLiteral("ROOM_NO"));
        QCOMPARE(s.cboSort2->value(), QStringLiteral("GUEST_NAME"));
        QVERIFY(!s.sbtFirst->isVisibleTo(&s));
        QCOMPARE(QApplication::focusWidget(), s.medDateFrom); // the first criterion
    }

    void sortDefaultsFollowMarks_data()
    {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("991 then 992") << QList<int>{999, 991, 992} << "ROOM_NO"
                                      << "GUEST_NAME";
        // choosing the first sort moves the second onto it
        QTest::newRow("991 after 992") << QList<int>{999, 992, 991} << "GUEST_NAME"
                                       << "GUEST_NAME";
        QTest::newRow("no default") << QList<int>{999, 999, 999} << "BIZ_DATE"
                                    << "BIZ_DATE";
        // With a 0 mark at column 0, the first sort falls on ROOM_NO and not BIZ_DATE. A 0 mark is
        // therefore expected to leave a column out of the sorts, and with no 991 the first listed
        // column becomes the default.
        QTest::newRow("only 992") << QList<int>{0, 999, 992} << "ROOM_NO"
                                  << "GUEST_NAME";
    }
    void sortDefaultsFollowMarks()
    {
        QFETCH(QList<int>, marks);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TfrmTSS010 s(marks);
        // Polishing without showing is enough for the sort defaults to be in place.
        s.ensurePolished();
        QCOMPARE(s.cboSort1->value(), first);
        QCOMPARE(s.cboSort2->value(), second);
    }

    void missingStatementIsReported()
    {
        ModalScript script;
        script.answer("bbtOk");
        TfrmTSS010 s;
        // The statement is cleared before polishing, so the screen finds none when it builds its
        // sorts. It reports this in a dialog and leaves the combos empty.
        s.qryQuery.clearSql();
        s.ensurePolished();
        QCOMPARE(script.shown(), QStringList{"조회 SQL문이 존재하지 않습니다."});
        QVERIFY(s.cboSort1->items().isEmpty());
    }

    // ---- search ----

    void dateChecks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // February 30 is not a calendar date, so the start date is refused even though it has
        // eight digits.
        QTest::newRow("bad start") << "20260230"
                                   << "20260301"
                                   << "시작일자가 잘못 입력되었습니다."
                                   << "medDateFrom";
        QTest::newRow("blank end") << "20260301"
                                   << ""
                                   << "종료일자가 잘못 입력되었습니다."
                                   << "medDateTo";
        QTest::newRow("reversed") << "20260305"
                                  << "20260301"
                                  << "조회 종료일자가 시작일자 이전으로 입력되었습니다."
                                  << "medDateTo";
    }
    void dateChecks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        showActive(&s);
        s.medDateFrom->setValue(from);
        typeDate(s.medDateTo, to); // the end date typed last
        // The answer is queued before F3, so the scripted dialog is closed as soon as it opens.
        script.answer("bbtOk");
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{message});
        QVERIFY(s.focusWidget());
        QCOMPARE(s.focusWidget()->objectName(), focus);
        QVERIFY(!s.cdsQuery.active());
        // The day label next to the field in error is left empty.
        QCOMPARE((focus == "medDateTo" ? s.wlbDateTo : s.wlbDateFrom)->text(), QString());
    }

    void leavingStartMovesEnd()
    {
        TfrmTSS010 s;
        showActive(&s);
        // The end is set earlier than the start typed next. Leaving the start with Tab moves the
        // end onto 20260305 and refreshes its day label.
        s.medDateTo->setValue("20260301");
        typeDate(s.medDateFrom, "20260305");
        press(&s, Qt::Key_Tab);
        QCOMPARE(s.medDateTo->value(), QStringLiteral("20260305"));
        QCOMPARE(s.wlbDateTo->text(), QStringLiteral("THU"));
    }

    void orderByLineRewritten_data()
    {
        QTest::addColumn<QString>("orderLine");
        QTest::newRow("lower-case last line replaced") << " order by room_no";
        QTest::newRow("appended when missing") << "";
    }
    void orderByLineRewritten()
    {
        QFETCH(QString, orderLine);
        seedThree();
        TfrmTSS010 s({999, 991, 992}, orderLine);
        showActive(&s);
        s.cboSort1->setCurrentIndex(2); // 고객명: the second sort follows
        QCOMPARE(s.cboSort2->value(), QStringLiteral("GUEST_NAME"));
        // Index 1 of the second combo is ROOM_NO, so the sort becomes guest name, then room.
        s.cboSort2->setCurrentIndex(1);
        press(&s, Qt::Key_F3);
        const QStringList lines = s.qryQuery.sql().split(u'\n');
        // The rewritten clause is the statement's last line, in upper case, built from both
        // combos. The line filter ignores case, so an original lowercase line left behind would be
        // counted as a second one.
        QCOMPARE(lines.last(), QStringLiteral("ORDER BY GUEST_NAME, ROOM_NO"));
        QCOMPARE(lines.filter("order by", Qt::CaseInsensitive).size(), 1);
        QCOMPARE(column(s, "GUEST_NAME"), (QStringList{"가고객", "나고객", "다고객"}));
        // searching again keeps one ORDER BY line and the bound parameters
        typeInto(s.edtGuest, QStringLiteral("나"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.qryQuery.sql().split(u'\n').filter("order by", Qt::CaseInsensitive).size(), 1);
        // The edit now binds "나%", and the same single ORDER BY line still sorts the one row
        // found.
        QCOMPARE(column(s, "GUEST_NAME"), QStringList{"나고객"});
    }

    void footersSumAndCount_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("count");
        QTest::newRow("two") << QStringList{"1500", "2500"} << "4,000"
                             << "2";
        // 1500 + 2500 + 12.6 = 4012.6, which the footer shows as 4,013.
        QTest::newRow("fraction rounds in the total") << QStringList{"1500", "2500", "12.6"} << "4,013"
                                                      << "3";
        QTest::newRow("halves make one") << QStringList{"0.5", "0.5"} << "1"
                                         << "2";
        // The total is rounded, not each amount: 0.4 × 3 + 1000 = 1001.2 shows 1,001, whereas
        // rounding each 0.4 to 0 first would give 1,000.
        QTest::newRow("small fractions add up") << QStringList{"0.4", "0.4", "0.4", "1000"} << "1,001"
                                                << "4";
        QTest::newRow("negative") << QStringList{"1500", "-2500"} << "-1,000"
                                  << "2";
    }
    void footersSumAndCount()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, sum);
        QFETCH(QString, count);
        // Row i gets room 6010i and 1000 nights, so the nights footer is 1000 times the row count:
        // two rows give 2,000.
        for (int i = 0; i < amounts.size(); ++i)
            seed({QStringLiteral("'%1', '6010%2', '고객', %3, 'C', 1000")
                      .arg(m_taskDate)
                      .arg(i)
                      .arg(amounts[i])});
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        QCOMPARE(s.rgrGrid->footerText(3), sum);
        QCOMPARE(s.rgrGrid->footerText(5), Decimal::fromInt(1000 * amounts.size()).toGrouped());
        QCOMPARE(s.rgrGrid->footerText(0), count);
        QCOMPARE(status(s), QString());
        // After a search the first record is current and focus goes back to the first criterion,
        // with no status text and no dialog.
        QCOMPARE(s.cdsQuery.recNo(), 0);
        QCOMPARE(QApplication::focusWidget(), s.medDateFrom);
        QVERIFY(script.shown().isEmpty());
    }

    void emptySearchSaysSo()
    {
        seedThree();
        TfrmTSS010 s;
        searched(s);
        // The first search finds the three rows. A guest prefix nothing matches then empties the
        // list.
        QCOMPARE(s.cdsQuery.recordCount(), 3);
        typeInto(s.edtGuest, QStringLiteral("없는"));
        press(&s, Qt::Key_F3);
        QCOMPARE(status(s), NoRecords);
        // The count, amount and nights footers all fall back to 0 rather than keeping the earlier
        // totals.
        for (int c : {0, 3, 5})
            QCOMPARE(s.rgrGrid->footerText(c), QStringLiteral("0"));
    }

    // The rows of the search before are not left standing under the error.
    void failingQueryClosesData()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        QCOMPARE(s.rgrGrid->rowCount(), 3);
        // Renaming CODE makes the screen's SELECT fail on the next search, while the three rows of
        // the earlier one are still on the grid.
        dbText(QStringLiteral("ALTER TABLE T_INQ RENAME COLUMN CODE TO CODE_X"));
        script.answer("bbtOk");
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown().size(), 1);
        // The dialog text is a fixed prefix followed by the server's reason, which is why the
        // length must run past the prefix.
        QVERIFY(script.shown()[0].startsWith(QStringLiteral("오류가 발생되었습니다.\r\r")));
        QVERIFY(script.shown()[0].size() > 16);
        QVERIFY(!s.cdsQuery.active());
        // The grid is emptied and the status bar says no records, as after an empty search.
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QCOMPARE(status(s), NoRecords);
        for (int c : {0, 3, 5})
            QCOMPARE(s.rgrGrid->footerText(c), QStringLiteral("0"));
        shoot(s, QStringLiteral("inquiry-after-failed-search"));
    }

    void escapeMovesBetweenCriteriaAndGrid()
    {
        seedThree();
        TfrmTSS010 s;
        searched(s);
        // The first Escape moves focus from the criteria into the grid. The second brings it back
        // to the first criterion.
        press(&s, Qt::Key_Escape);
        QVERIFY(s.rgrGrid->isAncestorOf(QApplication::focusWidget()));
        press(&s, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), s.medDateFrom);
    }

    void dateFieldTakesDigitsOnly()
    {
        TfrmTSS010 s;
        showActive(&s);
        typeDate(s.medDateFrom, QStringLiteral("2026ab0301"));
        QCOMPARE(s.medDateFrom->value(), QStringLiteral("20260301"));
        QCOMPARE(s.wlbDateFrom->text(), QStringLiteral("SUN"));
    }

    // ---- column menu ----

    void columnMenuShowsAndHides()
    {
        seedThree();
        TfrmTSS010 s;
        searched(s);
        // There is one action per column, in column order, and each is checked while its column
        // shows.
        const QList<QAction *> items = s.popGrid->actions();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[2]->text(), QStringLiteral("고객명"));
        QVERIFY(items[2]->isChecked());
        items[2]->trigger();
        QVERIFY(!s.rgrGrid->column(2).visible());
        // Hiding changes both the column spec and the table view.
        QVERIFY(s.rgrGrid->view()->isColumnHidden(2));
        items[2]->trigger();
        QVERIFY(s.rgrGrid->column(2).visible());
    }

    // ---- export ----

    void exportWritesShownColumns()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        s.popGrid->actions()[2]->trigger();                       // 고객명 hidden: not exported
        s.rgrGrid->view()->horizontalHeader()->moveSection(4, 1); // 코드 shown second
        const QString path = m_dir.filePath("stays");
        // The path is typed without an extension. The scripted No answers the question about
        // opening the saved file.
        script.expect("dlgSave").type("fileNameEdit", path).key(Qt::Key_Return);
        script.answer("No"); // do not open it
        press(&s, Qt::Key_F11, Qt::ControlModifier);
        // .xls is appended to the typed name, and the question names the saved file.
        QCOMPARE(script.shown().last(), QStringLiteral("저장한 파일(stays.xls)을 Excel로 불러올까요?"));
        const Sheet cells = readSheet(path + ".xls");
        // Sheet row 0 holds the window title, row 2 the titles of the shown columns in on-screen
        // order, and rows from 3 the data.
        QCOMPARE(cells.value({0, 0}), QStringLiteral("L:투숙 조회"));
        QStringList titles;
        for (int c = 0; c < 5; ++c)
            titles << cells.value({2, c});
        QCOMPARE(titles, (QStringList{"L:영업일자", "L:코드", "L:객실", "L:금액", "L:박수"}));
        // Only five columns are shown, so the sixth heading cell is empty.
        QCOMPARE(cells.value({2, 5}), QString());
        // rows in room order: 60101 A1 2500, 60102 12.5 -15, 60103 0012 1500
        QCOMPARE(cells.value({3, 0}), "L:" + m_taskDate);
        QCOMPARE(cells.value({3, 2}), QStringLiteral("L:60101"));
        QCOMPARE(cells.value({4, 3}), QStringLiteral("N:-15"));  // right-aligned digits: a number
        QCOMPARE(cells.value({4, 1}), QStringLiteral("L:12.5")); // text field: text
        // The leading zeros of code 0012 survive because the code is written as text.
        QCOMPARE(cells.value({5, 1}), QStringLiteral("L:0012"));
        // Nights 2 of room 60103 sits in the fifth shown column and is written as a number.
        QCOMPARE(cells.value({5, 4}), QStringLiteral("N:2"));
        // The export leaves the current record on the first row.
        QCOMPARE(s.cdsQuery.recNo(), 0);
    }

    void exportDecimalStaysText()
    {
        seed({QStringLiteral("'%1', '60101', '고객', 12.5, 'C', 1")});
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        // The typed upper-case .XLS is kept as the extension, and no second .xls is added.
        script.expect("dlgSave").type("fileNameEdit", m_dir.filePath("dec.XLS")).key(Qt::Key_Return);
        script.answer("No");
        press(&s, Qt::Key_F11, Qt::ControlModifier);
        // The amount 12.5 in the first data row is written as text, unlike the whole amount -15 in
        // the export above.
        QCOMPARE(readSheet(m_dir.filePath("dec.XLS")).value({3, 3}), QStringLiteral("L:12.5"));
    }

    void exportOverExistingAnsweredNo()
    {
        seedThree();
        const QString path = m_dir.filePath("old.xls");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        // Typing old.txt still leads to the overwrite question, so the written name is old.xls,
        // which exists. The scripted No refuses the overwrite.
        script.expect("dlgSave").type("fileNameEdit", m_dir.filePath("old.txt")).key(Qt::Key_Return);
        script.answer("No");
        press(&s, Qt::Key_F11, Qt::ControlModifier);
        QCOMPARE(texts(script), QStringList{"이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?"});
        // No scripted answer is left over, so the No was used by that question and no further
        // dialog came.
        QCOMPARE(script.pending(), 0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The refused overwrite leaves the old contents in place.
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void exportCancelledNamesNothing()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        // Cancelling the save dialog shows no dialog of its own and only writes the status
        // message.
        script.answer("Cancel", "dlgSave");
        press(&s, Qt::Key_F11, Qt::ControlModifier);
        QCOMPARE(status(s), QStringLiteral("저장할 파일 이름을 지정하지 않았습니다."));
        QVERIFY(texts(script).isEmpty());
    }

    void exportIntoMissingFolderFails()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        // the dialog accepts the name; the folder is gone by the time the file is written
        const QString folder = m_dir.filePath("gone");
        QDir().mkpath(folder);
        // The run step deletes the folder after the name is typed and before Return is pressed, so
        // the failure comes when the file is written.
        script.expect("dlgSave")
            .type("fileNameEdit", folder + "/x.xls")
            .run([folder](QDialog &) { QDir(folder).removeRecursively(); })
            .key(Qt::Key_Return);
        script.answer("Ok");
        press(&s, Qt::Key_F11, Qt::ControlModifier);
        QCOMPARE(texts(script), QStringList{"Excel 파일로 저장할 수 없습니다."});
    }

    // ---- guards ----

    void printAndExportNeedRecords_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        // F11 alone prints, with Shift it previews and with Control it exports.
        QTest::newRow("print") << int(Qt::Key_F11) << int(Qt::NoModifier);
        QTest::newRow("preview") << int(Qt::Key_F11) << int(Qt::ShiftModifier);
        QTest::newRow("export") << int(Qt::Key_F11) << int(Qt::ControlModifier);
    }
    void printAndExportNeedRecords()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        ModalScript script;
        TfrmTSS010 s;
        showActive(&s);
        script.answer("bbtOk");
        press(&s, Qt::Key(key), Qt::KeyboardModifiers(mods)); // before any search
        script.answer("bbtOk");
        press(&s, Qt::Key_F3); // a search without records
        press(&s, Qt::Key(key), Qt::KeyboardModifiers(mods));
        // Both presses are refused with NoRecords. The empty search itself shows no dialog,
        // because it reports in the status bar.
        QCOMPARE(script.shown(), (QStringList{NoRecords, NoRecords}));
        // No refused print leaves a file in the PDF folder.
        QVERIFY(QDir(PdfFolder()).entryList(QDir::Files).isEmpty());
    }

    void hiddenButtonsDisableKeys()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        // The print button hidden and the export button disabled each silence their keys, even
        // though the search finds three rows.
        s.bbtPrint->hide();
        s.bbtExcel->setEnabled(false);
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F11);
        press(&s, Qt::Key_F11, Qt::ShiftModifier); // preview runs the print guard too
        press(&s, Qt::Key_F11, Qt::ControlModifier);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QDir(PdfFolder()).entryList(QDir::Files).isEmpty());
    }

    void printWritesListReport()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        // Printing shows no dialog, and the file lands in PdfFolder.
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(s.lastPdf));
        QVERIFY(s.lastPdf.startsWith(PdfFolder()));
        const QString text = pdfText(s.lastPdf);
        // The title comes from TfrmTSP010 and the criteria line from bbtPrintClick with an empty
        // guest edit. The period is the business date twice, the sort line follows the combos and
        // the count is 3. The remaining parts are fixed report texts.
        for (const QString &part :
             {QStringLiteral("투숙 현황"), QStringLiteral("조회조건 : 고객명"),
              QStringLiteral("조회기간 : ") + FormatDate8(m_taskDate) + " ~ " + FormatDate8(m_taskDate),
              QStringLiteral("정렬순서 : 객실, 고객명"), QStringLiteral("건 수 : 3"),
              QStringLiteral("나고객"), QStringLiteral("2,500"), QStringLiteral("TSP010"),
              QStringLiteral("타보리조트"), QStringLiteral("TAVO RESORT")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // rows in the screen's order
        QVERIFY(text.indexOf("다고객") < text.indexOf("가고객"));
        QVERIFY(text.indexOf("가고객") < text.indexOf("나고객"));
    }

    void previewShowsPages()
    {
        seedThree();
        ModalScript script;
        TfrmTSS010 s;
        searched(s);
        int pages = -1;
        // The preview is rendered, its page count is kept and the dialog is rejected, so nothing
        // is printed.
        script.expect("frmPreview").run([&](QDialog &d) {
            auto *view = d.findChild<QPrintPreviewWidget *>();
            QVERIFY(view);
            view->updatePreview();
            pages = view->pageCount();
            d.reject();
        });
        press(&s, Qt::Key_F11, Qt::ShiftModifier);
        // The preview was the only dialog to open.
        QCOMPARE(script.dialogs(), QStringList{"QPrintPreviewDialog"});
        // Three rows fit on one page, and previewing writes nothing to the PDF folder.
        QCOMPARE(pages, 1);
        QVERIFY(QDir(PdfFolder()).entryList(QDir::Files).isEmpty());
    }

    // ---- a long list ----

    // The first rows are on the grid when the search returns, the rest follows from the
    // event loop, and the footers end with the whole result's count and sum.
    void longListShowsFirstRowsAtOnce()
    {
        ModalScript script;
        TInquiryPage s(kTSS030);
        showActive(&s);
        // 12000 rows are more than the first batch, so the search returns while more rows are
        // still to come.
        searchLong(s, 12000);
        QCOMPARE(s.cdsQuery.recordCount(), TfrmDZS010::FirstFetch);
        QCOMPARE(s.rgrGrid->rowCount(), TfrmDZS010::FirstFetch);
        QVERIFY(s.cdsQuery.fetching());
        QCOMPARE(s.rgrGrid->cellValue(0, 0), QStringLiteral("000001"));
        shoot(s, QStringLiteral("TSS030-first"));
        restComes(s);
        QVERIFY(!s.cdsQuery.fetching());
        QCOMPARE(s.rgrGrid->rowCount(), 12000);
        QCOMPARE(s.rgrGrid->cellValue(0, 11999), QStringLiteral("012000"));
        // 1 + 2 + … + 12000 = 12000 × 12001 / 2 = 72,006,000.
        QCOMPARE(footers(s), QStringLiteral("12,000|72,006,000"));
        shoot(s, QStringLiteral("TSS030-whole"));
        QVERIFY(script.shown().isEmpty());
    }

    // Printing and exporting while rows still come wait for the last one: the paper and
    // the file hold the whole result, and so do the footers.
    void longListPrintedAndExportedWhole_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("export") << false;
        QTest::newRow("print") << true;
    }
    void longListPrintedAndExportedWhole()
    {
        QFETCH(bool, print);
        ModalScript script;
        TInquiryPage s(kTSS030);
        showActive(&s);
        // 600 rows still leave the fetch running when the search returns.
        searchLong(s, 600);
        QVERIFY(s.cdsQuery.fetching());
        const QString path = m_dir.filePath(QStringLiteral("long"));
        if (print) {
            press(&s, Qt::Key_F11);
        } else {
            script.expect("dlgSave").type("fileNameEdit", path).key(Qt::Key_Return);
            script.answer("No");
            press(&s, Qt::Key_F11, Qt::ControlModifier);
        }
        // The print or the export waited until every row had arrived before it ran.
        QVERIFY(!s.cdsQuery.fetching());
        QCOMPARE(s.cdsQuery.recordCount(), 600);
        // 600 × 601 / 2 = 180,300.
        QCOMPARE(footers(s), QStringLiteral("600|180,300"));
        if (print) {
            QVERIFY(script.shown().isEmpty());
            const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
            // the last row, the count and the sum under the amounts
            for (const QString &part : {QStringLiteral("000600 600"), QStringLiteral("건 수 : 600 180,300")})
                QVERIFY2(text.contains(PdfText::words(part)),
                         qPrintable(part + QStringLiteral("\n---\n") + text.right(300)));
        } else {
            const Sheet cells = readSheet(path + ".xls");
            QCOMPARE(cells.value({3, 0}), QStringLiteral("L:000001"));
            // The data rows start at sheet row 3, so row 600 lands at 602 and row 603 is empty.
            QCOMPARE(cells.value({602, 0}), QStringLiteral("L:000600"));
            QCOMPARE(cells.value({602, 1}), QStringLiteral("N:600"));
            QCOMPARE(cells.value({603, 0}), QString());
        }
    }

    // A new search while rows still come drops the rest of the old one: the server stops
    // making its rows (it makes a few thousand ahead of the reader, not the 200,000), and
    // nothing of it reaches the grid or the footers afterwards.
    void newSearchDropsTheRest()
    {
        // The sequence counts the rows the server has made. It is granted to the client user
        // because the screen's statement calls NEXTVAL as that user.
        dbText(QStringLiteral("CREATE SEQUENCE T_LONG_ROWS; GRANT USAGE ON SEQUENCE T_LONG_ROWS TO %1")
                   .arg(TestDb::clientUser()));
        ModalScript script;
        TInquiryPage s(kTSS031);
        showActive(&s);
        searchLong(s, 200000);
        QVERIFY(s.cdsQuery.fetching());
        // A second search for 3 rows starts while the first still fetches, and the first fetch
        // ends with it.
        searchLong(s, 3);
        QVERIFY(!s.cdsQuery.fetching());
        // A last value below half the 200,000 shows the server stopped making rows. The failure
        // message prints the value.
        QVERIFY2(dbText(QStringLiteral("SELECT last_value FROM T_LONG_ROWS")).toInt() < 100000,
                 qPrintable(dbText(QStringLiteral("SELECT last_value FROM T_LONG_ROWS"))));
        // Turning the event loop afterwards brings in nothing of the old search.
        restComes(s);
        QCOMPARE(s.rgrGrid->rowCount(), 3);
        QCOMPARE(s.rgrGrid->cellValue(0, 2), QStringLiteral("000003"));
        // The new search's three rows give count 3 and sum 1 + 2 + 3 = 6.
        QCOMPARE(footers(s), QStringLiteral("3|6"));
        QVERIFY(script.shown().isEmpty());
    }

    // A failure of the server after the first rows is told as a search's failure, and
    // the list is closed.
    void failureWhileRowsCome()
    {
        ModalScript script;
        script.answer("bbtOk");
        TInquiryPage s(kTSS030);
        showActive(&s);
        // With stop 3000, row 3000 computes 100 / (3000 − 3000) and fails. The first batch arrives
        // before that row, so the failure comes while the event loop reads the rest.
        searchLong(s, 6000, QStringLiteral("3000"));
        QCOMPARE(s.cdsQuery.recordCount(), TfrmDZS010::FirstFetch);
        restComes(s);
        // The fixed prefix is followed by the server's reason for the failure.
        QCOMPARE(script.shown(), QStringList{"오류가 발생되었습니다.\r\rdivision by zero"});
        QVERIFY(!s.cdsQuery.active());
        QVERIFY(!s.cdsQuery.fetching());
        // The grid is emptied and the count footer falls back to 0, as after a failed search.
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("0"));
    }

    // ---- the screen as a user sees it ----

    // Searched at the main window's size, every row found is in sight, none cut off.
    void rowsInSight()
    {
        seedThree();
        TfrmTSS010 s;
        searched(s);
        shoot(s, QStringLiteral("inquiry"));
        QTableView *view = s.rgrGrid->view();
        QCOMPARE(view->model()->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            // For each row, the cell in column 1 must lie wholly inside the viewport, and the
            // failure names the row.
            const QRect cell = view->visualRect(view->model()->index(r, 1));
            QVERIFY2(view->viewport()->rect().contains(cell), qPrintable(QString::number(r)));
        }
    }
};

QTEST_MAIN(TestInquiryBase)
#include "tst_inquirybase.moc"
