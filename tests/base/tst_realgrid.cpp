// The grid every screen is built on, driven as a user drives it: keys and clicks
// into the real widget, offscreen.
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/GridFill.h"
#include "app/base/ZZD000.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/GridRoles.h"
#include "platform/RealGrid.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QDirIterator>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTableView>
#include <QAbstractItemModel>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QKeySequence>
#include <QPoint>
#include <QVariant>
#include <QTest>

namespace {

// A form with a grid and one other control, the grid's events written to `log`.
struct Form
{
    // Declared first, so it is built before the two members below that take it as their parent
    // (members are built in declaration order); the grid and the line edit are its children and go
    // with it.
    QWidget top;
    TRealGrid *grid = new TRealGrid(&top);
    QLineEdit *other = new QLineEdit(&top);
    // Each handler installed by record() appends one line per event here, such as "CellEnter 1,0"
    // or "RowExit 2", and the tests compare the whole list.
    QStringList log;

    // The default three rows read "C0".."C2", "이름0".."이름2" and "1000"; column 2 is an integer
    // column shown with "#,##0". The window is shown and waited on until active so that keys can
    // reach the grid, and record() runs last, after rows, options and focus, so setting up writes
    // nothing to the log.
    explicit Form(int rows = 3)
    {
        top.resize(520, 260);
        grid->setGeometry(0, 0, 500, 200);
        other->setGeometry(0, 210, 100, 24);
        grid->addColumn("코드").setWidth(80);
        grid->addColumn("이름").setWidth(120);
        grid->addColumn("금액").setDataType(FieldType::Integer).setDisplayFormat("#,##0");
        for (int r = 0; r < rows; ++r)
            grid->appendRow(RowStatus::Unchanged, {QString("C%1").arg(r), QString("이름%1").arg(r), "1000"});
        grid->setOptions(wgoEditing | wgoEnterToTab | wgoArrowMove | wgoAlwaysShowSelection);
        top.show();
        // On failure QVERIFY returns from the constructor here, before the grid takes the focus
        // and before record() runs, and the test is already marked failed.
        QVERIFY(QTest::qWaitForWindowActive(&top));
        grid->setFocus();
        record();
    }

    void record()
    {
        // Builds a two-argument handler that logs "<name> <col>,<row>"; the row lambda below does
        // the same with the row alone.
        auto cell = [this](const char *name) {
            return [this, name](int c, int r) { log << QString("%1 %2,%3").arg(name).arg(c).arg(r); };
        };
        auto row = [this](const char *name) {
            return [this, name](int r) { log << QString("%1 %2").arg(name).arg(r); };
        };
        grid->OnCellEnter = cell("CellEnter");
        grid->OnCellExit = cell("CellExit");
        grid->OnValueChanged = cell("ValueChanged");
        grid->OnRowEnter = row("RowEnter");
        grid->OnRowExit = row("RowExit");
        grid->OnRowChange = row("RowChange");
        grid->OnAfterPost = row("AfterPost");
        grid->OnBeforeDelete = row("BeforeDelete");
        // QKeySequence names the key as a user reads it: Return shows as "Return", Delete as
        // "Del", and a typed letter as its capital, so typing "x" logs "KeyDown X".
        grid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers) {
            log << "KeyDown " + QKeySequence(key).toString();
        };
        grid->OnEnter = [this] { log << "Enter"; };
        grid->OnExit = [this] { log << "Exit"; };
    }

    // A key the way a user types it: to whatever has the focus.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The key goes to whichever widget has the focus, so once the cell editor is open the
        // editor gets it first, as a real keystroke would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }
    void type(const QString &text)
    {
        // A character with a Latin-1 form is clicked as that key; one without (toLatin1() gives 0)
        // is sent as 'x'. Typing "abc" therefore gives three key clicks.
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1() ? ch.toLatin1() : 'x');
    }
    // Steps of a _data() table: key names or "type:text".
    void run(const QStringList &steps)
    {
        // A name missing from this table gives value()'s default of 0, which is then sent as key
        // 0.
        static const QHash<QString, int> keys{{"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},
                                              {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right},
                                              {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},
                                              {"Tab", Qt::Key_Tab}};
        for (const QString &s : steps) {
            // "type:abc" types "abc" (mid(5) drops the prefix); anything else is looked up as a
            // key name.
            if (s.startsWith("type:"))
                type(s.mid(5));
            else
                key(keys.value(s));
        }
    }
    // Takes (col, row) but builds the model index as (row, col); the centre is in viewport
    // coordinates, which is where mouse clicks must land.
    QPoint cellCenter(int col, int row) const
    {
        return grid->view()->visualRect(grid->model()->index(row, col)).center();
    }
};

} // namespace

class TestRealGrid : public QObject
{
    Q_OBJECT

private slots:
    // Runs once after every test function, removing what TestDb created for the query test.
    void cleanupTestCase() { TestDb::dropAll(); }
    // Runs before each test function, so a runner set during an earlier one cannot change how
    // handlers run in the next.
    void init() { TCustomRealGrid::setActionRunner({}); }

    // The model stays consistent through everything the screens do to a grid.
    void modelStaysConsistent()
    {
        Form f(0);
        QAbstractItemModelTester tester(f.grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Four fields against the form's three columns, so loading has to cope with a field no
        // column shows.
        DataSet data;
        data.setFields({{"A"}, {"B"}, {"C"}, {"D"}});
        for (int i = 0; i < 50; ++i)
            data.appendRow({QString::number(50 - i), "x", QString::number(i), "extra"});
        f.grid->loadRows(data, RowStatus::Unchanged);
        QCOMPARE(f.grid->rowCount(), 50);
        f.grid->appendRow();
        f.grid->setCell(1, 3);
        f.type("abc");
        f.key(Qt::Key_Down);
        f.grid->appendRecord();
        f.key(Qt::Key_Up); // an untouched new row goes again
        QCOMPARE(f.grid->rowCount(), 51);
        f.grid->deleteRow(0);
        f.grid->removeRow(5);
        f.grid->sortRows(2, false);
        f.grid->insertColumn(1, "새 열");
        f.grid->removeColumn(1);
        f.grid->clearRows();
        QCOMPARE(f.grid->rowCount(), 0);

        // The same check for the data-aware grid, whose rows come from a client dataset; with no
        // columns added, it takes one column per field, giving 4.
        TClientDataSet cds;
        TRealDBGrid db;
        QAbstractItemModelTester dbTester(db.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        db.setDataSet(&cds);
        cds.loadFrom(data);
        QCOMPARE(db.colCount(), 4);
        cds.append();
        cds.setFieldValue(u"A", "new");
        cds.post();
        cds.first();
        cds.deleteRecord();
        // Moving while controls are disabled and then enabling them again must also leave the
        // model consistent; after close() it has no rows.
        cds.disableControls();
        cds.last();
        cds.enableControls();
        cds.close();
        QCOMPARE(db.model()->rowCount(), 0);
    }

    // Start and end are cells given as (col, row); events is the exact log the steps must produce.
    void eventOrder_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("next cell") << QPoint(0, 0) << QStringList{"Right"}
                                   << QStringList{"KeyDown Right", "CellExit 0,0", "CellEnter 1,0"}
                                   << QPoint(1, 0);
        QTest::newRow("next row") << QPoint(0, 0) << QStringList{"Down"}
                                  << QStringList{"KeyDown Down", "CellExit 0,0", "RowExit 0",
                                                 "RowEnter 1",   "RowChange 1",  "CellEnter 0,1"}
                                  << QPoint(0, 1);
        // The typed text is only written when the cursor leaves: ValueChanged follows the Down
        // key, and the row is posted (AfterPost) between RowExit and RowEnter.
        QTest::newRow("edited row is posted on leaving")
            << QPoint(1, 0) << QStringList{"type:x", "Down"}
            << QStringList{"KeyDown X",   "KeyDown Down", "ValueChanged 1,0", "CellExit 1,0", "RowExit 0",
                           "AfterPost 0", "RowEnter 1",   "RowChange 1",      "CellEnter 1,1"}
            << QPoint(1, 1);
        // Moving within the row writes the cell but does not post the row, so no AfterPost
        // appears.
        QTest::newRow("edit stays unposted within the row")
            << QPoint(0, 1) << QStringList{"type:x", "Right"}
            << QStringList{"KeyDown X", "KeyDown Right", "ValueChanged 0,1", "CellExit 0,1", "CellEnter 1,1"}
            << QPoint(1, 1);
        // With wgoEnterToTab, Enter on column 2, the last of three, wraps to column 0 of the next
        // row, with the same row events that Down gives.
        QTest::newRow("Enter on a row's last cell goes on to the next row")
            << QPoint(2, 0) << QStringList{"Enter"}
            << QStringList{"KeyDown Return", "CellExit 2,0", "RowExit 0",
                           "RowEnter 1",     "RowChange 1",  "CellEnter 0,1"}
            << QPoint(0, 1);
        // With no row below, Enter writes the value and posts row 2 in place, with no exit or
        // enter events, and the cursor stays on (2,2).
        QTest::newRow("Enter on the last cell of the last row posts in place")
            << QPoint(2, 2) << QStringList{"type:7", "Enter"}
            << QStringList{"KeyDown 7", "KeyDown Return", "ValueChanged 2,2", "AfterPost 2"} << QPoint(2, 2);
        QTest::newRow("Up on the first row stays")
            << QPoint(1, 0) << QStringList{"Up"} << QStringList{"KeyDown Up"} << QPoint(1, 0);
    }
    // The log is cleared after placing the cursor, so only the events of the steps are compared.
    void eventOrder()
    {
        QFETCH(QPoint, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, events);
        QFETCH(QPoint, end);
        Form f;
        f.grid->setCell(start.x(), start.y());
        f.log.clear();
        f.run(steps);
        QCOMPARE(f.log, events);
        QCOMPARE(QPoint(f.grid->col(), f.grid->row()), end);
    }

    // A click from (0,0) to (1,2) gives the keyboard's events minus KeyDown, and goes straight to
    // row 2 with no events for row 1.
    void clickMovesWithTheSameEvents()
    {
        Form f;
        QTest::mouseClick(f.grid->view()->viewport(), Qt::LeftButton, {}, f.cellCenter(1, 2));
        QCOMPARE(f.log,
                 (QStringList{"CellExit 0,0", "RowExit 0", "RowEnter 2", "RowChange 2", "CellEnter 1,2"}));
    }

    // The handler refuses to let the row go: the cursor stays on the invalid row, the
    // row stays unposted, and the user can mend it and move on.
    void rowExitVetoKeepsCursor()
    {
        Form f;
        // The handler logs first and then refuses with EAbort whenever column 0 of the row is
        // empty; the grid catches the throw, and the test goes on.
        f.grid->OnRowExit = [&](int r) {
            f.log << QString("RowExit %1").arg(r);
            if (f.grid->cells(0, r).isEmpty())
                throw EAbort();
        };
        // Appends after rows 0-2, so the new record is row 3; typing "name" goes into its column 1
        // while column 0 stays empty.
        f.grid->appendRecord();
        const int added = f.grid->row();
        QCOMPARE(added, 3);
        f.key(Qt::Key_Right);
        f.type("name");
        f.log.clear();
        f.key(Qt::Key_Up);
        // The log stops at RowExit 3: the refusal cuts off RowEnter and everything after it.
        QCOMPARE(f.log, (QStringList{"KeyDown Up", "ValueChanged 1,3", "CellExit 1,3", "RowExit 3"}));
        QCOMPARE(f.grid->row(), added);
        QVERIFY(f.grid->editing());
        QCOMPARE(f.grid->cells(1, added), QString("name"));

        // Filling column 0 with "K" satisfies the handler, so the next Up leaves the row, posts
        // it, and the row keeps Inserted.
        f.key(Qt::Key_Left);
        f.type("K");
        f.log.clear();
        f.key(Qt::Key_Up);
        QCOMPARE(f.grid->row(), 2);
        QVERIFY(f.log.contains("AfterPost 3"));
        QVERIFY(!f.grid->editing());
        QCOMPARE(f.grid->rowStatus(added), RowStatus::Inserted);
    }

    // A cell check that refuses keeps the cursor in the cell; nothing further runs.
    void valueChangedRefusalKeepsCell()
    {
        Form f;
        // Any value that is not exactly three characters is refused; "toolong" has seven.
        f.grid->OnValueChanged = [&](int c, int r) {
            f.log << QString("ValueChanged %1,%2").arg(c).arg(r);
            if (f.grid->cells(c, r).size() != 3)
                throw EAbort();
        };
        f.type("toolong");
        f.log.clear();
        f.key(Qt::Key_Down);
        // The refusal stops the move at ValueChanged: no CellExit follows, and the cursor stays on
        // (0,0).
        QCOMPARE(f.log, (QStringList{"KeyDown Down", "ValueChanged 0,0"}));
        QCOMPARE(QPoint(f.grid->col(), f.grid->row()), QPoint(0, 0));
    }

    void statusChanges()
    {
        Form f;
        // edit a loaded row: modified once posted
        f.type("x");
        f.key(Qt::Key_Down);
        // Posting an edit to a loaded row makes it Modified, which the model's RowStatus role
        // gives as 1.
        QCOMPARE(f.grid->rowStatus(0), RowStatus::Modified);
        QCOMPARE(f.grid->model()->data(f.grid->model()->index(0, 0), GridRole::RowStatus).toInt(), 1);
        QCOMPARE(f.grid->rowStatus(1), RowStatus::Unchanged);

        // a new row the user typed into: inserted, and it stays inserted when edited again
        f.grid->appendRecord();
        f.type("N1");
        f.key(Qt::Key_Up);
        QCOMPARE(f.grid->rowCount(), 4);
        QCOMPARE(f.grid->rowStatus(3), RowStatus::Inserted);
        f.grid->setRow(3);
        f.type("2");
        f.key(Qt::Key_Up);
        QCOMPARE(f.grid->rowStatus(3), RowStatus::Inserted);

        // a new row nobody typed into disappears when left
        f.grid->appendRecord();
        QCOMPARE(f.grid->rowCount(), 5);
        f.key(Qt::Key_Up);
        QCOMPARE(f.grid->rowCount(), 4);

        // deleting a new row drops it; deleting a loaded row keeps it as deleted
        f.grid->deleteRow(3);
        QCOMPARE(f.grid->deletedCount(), 0);
        f.grid->deleteRow(1);
        QCOMPARE(f.grid->rowCount(), 2);
        QCOMPARE(f.grid->deletedCount(), 1);
        QCOMPARE(f.grid->dataSet()->deletedRow(0)[0], QString("C1"));
        QVERIFY(f.log.contains("BeforeDelete 1"));
        // Only row 0 (Modified) and the deleted "C1" are counted; the inserted row that was
        // deleted counts for nothing.
        QCOMPARE(f.grid->dataSet()->changeCount(), 2); // row 0 modified + one deleted

        f.grid->dataSet()->mergeChangeLog();
        QCOMPARE(f.grid->dataSet()->changeCount(), 0);
    }

    void deleteKeyAsksAndBeforeDeleteMayRefuse()
    {
        Form f;
        // Ctrl+Delete deletes only with wgoDeleting, and with wgoConfirmDelete it asks first.
        f.grid->setOptions(f.grid->options() | wgoDeleting | wgoConfirmDelete);
        QStringList asked;
        bool answer = false;
        // Replaces the grid's question with one that logs the text and returns `answer`; the first
        // press, answered false, deletes nothing.
        TCustomRealGrid::setConfirm([&](const QString &text) {
            asked << text;
            return answer;
        });
        f.key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.grid->rowCount(), 3);
        QCOMPARE(asked, QStringList{"현재 자료를 삭제하시겠습니까?"});
        answer = true;
        // The question is answered yes, but BeforeDelete refuses with EAbort, so three rows still
        // remain.
        f.grid->OnBeforeDelete = [](int) { throw EAbort(); };
        f.key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.grid->rowCount(), 3);
        // With nullptr replacing the logger, the third deletion logs no BeforeDelete; the cursor
        // enters row 0 afresh, which now holds what was row 1.
        f.grid->OnBeforeDelete = nullptr;
        f.log.clear();
        f.key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.grid->rowCount(), 2);
        // (the Ctrl key itself comes first, as a key of its own)
        QCOMPARE(f.log.mid(f.log.indexOf("KeyDown Del")),
                 (QStringList{"KeyDown Del", "RowEnter 0", "RowChange 0", "CellEnter 0,0"}));
        // Puts back the grid's own question for the test functions that follow.
        TCustomRealGrid::setConfirm({});
    }

    void codeColumnShowsItemsAndStoresValues_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("stored");
        // Items and values pair by position: "02" shows as "객실", and picking index 0 stores "01".
        QTest::newRow("code shown as its item") << "02"
                                                << "객실" << 0 << "01";
        // A code with no item shows as it is; picking index 2 stores "03".
        QTest::newRow("unknown code shown as it is") << "99"
                                                     << "99" << 2 << "03";
    }
    void codeColumnShowsItemsAndStoresValues()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, shown);
        QFETCH(int, pick);
        QFETCH(QString, stored);
        Form f;
        f.grid->column(1).setItems({"식음", "객실", "기타"}, {"01", "02", "03"});
        f.grid->setCells(1, 1, loaded);
        QAbstractItemModel *m = f.grid->model();
        QCOMPARE(f.grid->cells(1, 1), shown);
        QCOMPARE(m->data(m->index(1, 1), Qt::DisplayRole).toString(), shown);
        // The shown text and the stored code both come from the model, through DisplayRole and
        // GridRole::RawValue.
        QCOMPARE(m->data(m->index(1, 1), GridRole::RawValue).toString(), loaded);

        f.grid->setCell(1, 1);
        f.log.clear();
        f.grid->showEditor();
        auto *combo = qobject_cast<QComboBox *>(f.grid->editorWidget());
        QVERIFY(combo);
        // value() with a default covers a combo index of -1, which has no item.
        QCOMPARE(combo->currentText(), f.grid->column(1).items().value(combo->currentIndex(), QString()));
        combo->setCurrentIndex(pick);
        // Leaving the cell writes the pick: cellValue() gives the code, and cells() gives the
        // item's text.
        f.key(Qt::Key_Down);
        QCOMPARE(f.grid->cellValue(1, 1), stored);
        QCOMPARE(f.grid->cells(1, 1), f.grid->column(1).items()[pick]);
        QVERIFY(f.log.contains("ValueChanged 1,1"));
        // code may write either the code or the shown text
        f.grid->setCells(1, 0, "기타");
        QCOMPARE(f.grid->cellValue(1, 0), QString("03"));
    }

    void checkBoxColumnToggles()
    {
        Form f;
        f.grid->column(1).setCheckBox("Y", "N");
        f.grid->setCells(1, 1, "N");
        // Clicking the cell from (0,0) flips "N" to "Y" and raises ValueChanged; Space on the cell
        // flips it back.
        QTest::mouseClick(f.grid->view()->viewport(), Qt::LeftButton, {}, f.cellCenter(1, 1));
        QCOMPARE(f.grid->cellValue(1, 1), QString("Y"));
        QVERIFY(f.log.contains("ValueChanged 1,1"));
        f.key(Qt::Key_Space);
        QCOMPARE(f.grid->cellValue(1, 1), QString("N"));
    }

    void cursorSkipsCellsItMayNotEdit_data()
    {
        QTest::addColumn<RowStatus>("status");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // With wgoSkipReadOnly, Right from column 0 passes the read-only column 1, the clBtnFace
        // column 2 and the key-coloured column 3, landing on column 4.
        QTest::newRow("saved row: read-only, display and key columns passed")
            << RowStatus::Unchanged << int(Qt::Key_Right) << 0 << 4;
        // On an inserted row the key column is editable, so the cursor stops at column 3.
        QTest::newRow("new row: the key column takes the cursor")
            << RowStatus::Inserted << int(Qt::Key_Right) << 0 << 3;
        QTest::newRow("leftwards") << RowStatus::Unchanged << int(Qt::Key_Left) << 4 << 0;
        QTest::newRow("Enter skips too") << RowStatus::Unchanged << int(Qt::Key_Return) << 0 << 4;
    }
    void cursorSkipsCellsItMayNotEdit()
    {
        QFETCH(RowStatus, status);
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        Form f(0);
        // The form's three columns give way to five: editable, read-only, display-coloured,
        // key-coloured and editable.
        f.grid->clearColumns();
        f.grid->addColumn("편집");
        f.grid->addColumn("읽기").setReadOnly(true);
        f.grid->addColumn("표시").setColor(clBtnFace);
        f.grid->addColumn("키").setColor(KeyColumnColor);
        f.grid->addColumn("편집2");
        f.grid->setOptions(f.grid->options() | wgoSkipReadOnly);
        f.grid->appendRow(status, {"a", "b", "c", "d", "e"});
        f.grid->setCell(from, 0);
        QVERIFY(!f.grid->cellEditable(1, 0));
        QVERIFY(!f.grid->cellEditable(2, 0));
        // A key-coloured cell is editable only on an inserted row.
        QCOMPARE(f.grid->cellEditable(3, 0), status == RowStatus::Inserted);
        f.key(key);
        QCOMPARE(f.grid->col(), to);
    }

    void footerSums_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exact");
        // 2147483647 + 1 = 2147483648, one past the largest 32-bit int, so the sum must not be
        // held in an int.
        QTest::newRow("past 2,147,483,647") << QStringList{"2147483647", "1"} << "#,##0"
                                            << "2,147,483,648"
                                            << "2147483648";
        // Three 9,000,000,000 cells sum to 27,000,000,000 under the ",0" format.
        QTest::newRow("billions, ',0'") << QStringList{"9000000000", "9000000000", "9000000000"} << ",0"
                                        << "27,000,000,000"
                                        << "27000000000";
        // 1500.25 + 2500.50 + 0.10 = 4000.85 exactly, with no binary-fraction drift.
        QTest::newRow("decimals stay exact") << QStringList{"1500.25", "2500.50", "0.10"} << "#,##0.00"
                                             << "4,000.85"
                                             << "4000.85";
        // 1500 + 2500.6 = 4000.6: the footer text rounds it to "4,001", while footerValue() keeps
        // 4000.6.
        QTest::newRow("whole-number format rounds the shown text only")
            << QStringList{"1500", "2500.6"} << "#,##0"
            << "4,001"
            << "4000.6";
        // Blank and "abc" add nothing, so -1200 + 200 = -1000.
        QTest::newRow("negatives and blanks") << QStringList{"-1200", "", "abc", "200"} << "#,##0"
                                              << "-1,000"
                                              << "-1000";
    }
    void footerSums()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, exact);
        Form f(0);
        f.grid->column(2).setFooterKind(FooterKind::Sum).setFooterStyle(wcsDown).setDisplayFormat(format);
        // A Count footer counts rows, not filled cells: column 0 is blank in every row, yet it
        // must show cells.size().
        f.grid->column(0).setFooterKind(FooterKind::Count);
        f.grid->setFooterVisible(true);
        for (const QString &c : cells)
            f.grid->appendRow(RowStatus::Unchanged, {"", "", c});
        bool after = false;
        // The handler must have run by the time recalcFooters() returns.
        f.grid->OnAfterCalcFooters = [&] { after = true; };
        f.grid->recalcFooters();
        QVERIFY(after);
        QCOMPARE(f.grid->footerText(2), text);
        QCOMPARE(f.grid->footerValue(2).toString(), exact);
        QCOMPARE(f.grid->footerText(0), QString::number(cells.size()));
    }

    void displayFormats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // Number formats insert thousands separators and keep the sign, as ",0" does with -98765 →
        // "-98,765".
        QTest::newRow("#,##0") << "1234567"
                               << "#,##0"
                               << "1,234,567";
        QTest::newRow(",0") << "-98765"
                            << ",0"
                            << "-98,765";
        QTest::newRow("%.0n") << "4000"
                              << "%.0n"
                              << "4,000";
        // Each '9' in a mask takes the next digit, and the other characters are put in between.
        QTest::newRow("date mask") << "20240105"
                                   << "9999-99-99"
                                   << "2024-01-05";
        QTest::newRow("member mask") << "4112345601"
                                     << "99-999999-99;0;"
                                     << "41-123456-01";
        // Text that is not a number is shown unchanged, even under a number format.
        QTest::newRow("text under a number format") << "N/A"
                                                    << "#,##0"
                                                    << "N/A";
        // '#' decimals are optional, so the trailing zero of "12.50" is dropped.
        QTest::newRow("optional decimals") << "12.50"
                                           << "#,##0.##"
                                           << "12.5";
    }
    // Checks the same rule twice: once through the free function, and once through the form's
    // column 2, whose Integer type and format the header data report.
    void displayFormats()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(FormatGridText(text, format, FieldType::String), shown);
        Form f(1);
        f.grid->column(2).setDisplayFormat(format);
        f.grid->setCells(2, 0, text);
        QAbstractItemModel *m = f.grid->model();
        QCOMPARE(m->data(m->index(0, 2), Qt::DisplayRole).toString(), shown);
        QCOMPARE(m->data(m->index(0, 2), GridRole::RawValue).toString(), text);
        QCOMPARE(m->headerData(2, Qt::Horizontal, GridRole::DisplayFormat).toString(), format);
        QCOMPARE(m->headerData(2, Qt::Horizontal, GridRole::ColumnDataType).toInt(), int(FieldType::Integer));
    }

    // Leaving the grid writes the typed text into its cell before the other control
    // has the focus; the row is not posted until it is left or posted.
    void exitWritesTheEditor()
    {
        Form f;
        f.type("q");
        f.log.clear();
        f.other->setFocus();
        // Moving the focus away writes "q" into the cell (ValueChanged) before Exit, but leaves
        // the row unposted, so the grid is still editing.
        QCOMPARE(f.log, (QStringList{"ValueChanged 0,0", "Exit"}));
        QCOMPARE(f.grid->cells(0, 0), QString("q"));
        QVERIFY(f.grid->editing());
        f.log.clear();
        // Posting by code logs AfterPost for the current row; giving the focus back logs Enter.
        f.grid->post();
        QCOMPARE(f.log, QStringList{"AfterPost 0"});
        f.grid->setFocus();
        QCOMPARE(f.log.last(), QString("Enter"));
    }

    // A digit typed into a cell replaces what it showed, however the cursor came to the
    // cell (keys, a click, a click again on the cell just typed in, the editor always shown); the editor
    // opened on purpose (a double click) shows the text whole, selected, to be edited or typed over.
    void typingReplacesTheCell_data()
    {
        QTest::addColumn<bool>("alwaysShown");
        QTest::addColumn<QString>("how");
        // Four ways times the editor shown or not, plus the double click, makes nine rows.
        for (bool shown : {false, true}) {
            const QString tag = shown ? "shown " : "";
            for (const char *how : {"arrow", "click", "click again", "click refused"})
                QTest::newRow(qPrintable(tag + how)) << shown << QString(how);
        }
        QTest::newRow("double click") << false << "double click";
    }
    void typingReplacesTheCell()
    {
        QFETCH(bool, alwaysShown);
        QFETCH(QString, how);
        Form f;
        // Cell (2,1) holds "0"; the first click puts the cursor on (2,0), and each way then ends
        // on (2,1).
        f.grid->setCells(2, 1, "0");
        if (alwaysShown)
            f.grid->setOptions(f.grid->options() | wgoAlwaysShowEditor);
        QTableView *view = f.grid->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, f.cellCenter(2, 0));
        if (how == "arrow") {
            f.key(Qt::Key_Down);
        } else if (how.startsWith("click")) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, f.cellCenter(2, 1));
            if (how != "click") { // onto the cell just typed in, as after a refused value
                f.type("7");
                if (how == "click refused") { // leaving the row is refused as a screen does it
                    // Refuses the way a screen does: a modal message shows and closes, the grid
                    // gets the focus back, and EAbort keeps the cursor on row 1.
                    f.grid->OnRowExit = [&f](int) {
                        QDialog message(&f.top);
                        // The zero timer fires once exec() has started its loop, so the dialog
                        // closes with no user present.
                        QTimer::singleShot(0, &message, &QDialog::accept);
                        message.exec();
                        f.grid->setFocus();
                        throw EAbort();
                    };
                    f.key(Qt::Key_Down);
                    QCOMPARE(f.grid->row(), 1);
                    f.grid->OnRowExit = nullptr;
                    f.top.activateWindow(); // the clerk is back on the form
                    QVERIFY(QTest::qWaitForWindowActive(&f.top));
                }
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, f.cellCenter(2, 1));
                // Lets the events queued by the click run before the digit is typed.
                QCoreApplication::processEvents();
            }
        } else {
            f.key(Qt::Key_Down);
            // After Down the cursor is already on (2,1); the double click opens the editor with
            // its whole text "0" selected.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, f.cellCenter(2, 1));
            auto *edit = qobject_cast<QLineEdit *>(f.grid->editorWidget());
            QVERIFY(edit);
            QCOMPARE(edit->text(), QString("0"));
            QCOMPARE(edit->selectedText(), QString("0"));
        }
        // The editor must hold just "3", so whatever the cell showed ("0" or the typed "7") was
        // replaced, not appended to; Up then writes it into the cell.
        f.type("3");
        QVERIFY(f.grid->editorVisible());
        QCOMPARE(qobject_cast<QLineEdit *>(f.grid->editorWidget())->text(), QString("3"));
        f.key(Qt::Key_Up);
        QCOMPARE(f.grid->cells(2, 1), QString("3"));
    }

    void escapeCancelsTheRow()
    {
        Form f;
        // "zz" is written into (0,0) when Right leaves the cell, but the row is still being
        // edited, so Escape restores "C0" and leaves the row Unchanged.
        f.type("zz");
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Escape);
        QCOMPARE(f.grid->cells(0, 0), QString("C0"));
        QVERIFY(!f.grid->editing());
        QCOMPARE(f.grid->rowStatus(0), RowStatus::Unchanged);
    }

    void keyHandlersMaySwallowKeys()
    {
        Form f;
        // Setting the key to 0 swallows it, so Down does not move the row.
        f.grid->OnKeyDown = [](int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Down)
                key = 0;
        };
        // A null character drops the keystroke, and any other is upper-cased, so typing "axb"
        // stores "AB".
        f.grid->OnKeyPress = [](QChar &ch) {
            if (ch == u'x')
                ch = QChar();
            else
                ch = ch.toUpper();
        };
        f.key(Qt::Key_Down);
        QCOMPARE(f.grid->row(), 0);
        f.type("axb");
        f.key(Qt::Key_Right);
        QCOMPARE(f.grid->cells(0, 0), QString("AB"));
    }

    // A data-aware grid follows its dataset and shows its fields.
    void dbGridFollowsItsDataSet()
    {
        TClientDataSet cds;
        // Three rows, "100" to "102", each with AMT 3,000,000,000.
        cds.setFields({{"ROOM_NO"}, {"AMT", FieldType::Numeric}});
        cds.createDataSet();
        for (int i = 0; i < 3; ++i)
            cds.appendRow({QString("10%1").arg(i), "3000000000"}, RowStatus::Unchanged);
        TRealDBGrid grid;
        // The field name "amt" finds the field "AMT": the sum 3 × 3,000,000,000 = 9,000,000,000
        // shows in footer 0.
        grid.addColumn("금액").setFieldName("amt").setFooterKind(FooterKind::Sum).setDisplayFormat("#,##0");
        grid.addColumn("객실").setFieldName("ROOM_NO");
        QStringList log;
        grid.OnRowChange = [&](int r) { log << QString("RowChange %1").arg(r); };
        grid.setDataSet(&cds);
        // The grid's row follows the dataset's cursor, with a single RowChange.
        cds.next();
        QCOMPARE(grid.row(), 1);
        QCOMPARE(log, QStringList{"RowChange 1"});
        QCOMPARE(grid.cells(1, 2), QString("102"));
        grid.recalcFooters();
        QCOMPARE(grid.footerText(0), QString("9,000,000,000"));
        // grid.row() reports the dataset's record even while controls are disabled.
        cds.disableControls();
        cds.last();
        QCOMPARE(grid.row(), 2); // the cursor is the dataset's
        cds.first();
        cds.enableControls();
        QCOMPARE(grid.row(), 0);
    }

    void columnSpecsFromUiFiles()
    {
        TRealGrid grid;
        // Each spec is a title followed by ';'-separated keys, with or without "=value";
        // setProperty returns true because these are Qt properties, as a .ui file sets them.
        QVERIFY(grid.setProperty("columnSpecs",
                                 QStringList{"객실번호;field=ROOM_NO;width=60;key;required",
                                             "구분;items=식음,객실;values=01,02",
                                             "금액;type=int;format=#,##0;footer=sum;footerstyle=down",
                                             "메인;check=Y/N;hidden;radio=991"}));
        // The options go through QVariant as TwGridOptions, as the .ui loader would pass them.
        QVERIFY(
            grid.setProperty("options", QVariant::fromValue(TwGridOptions(wgoRowSelect | wgoEnterToTab))));
        QCOMPARE(grid.colCount(), 4);
        QVERIFY(grid.column(0).isKey());
        QVERIFY(grid.column(0).required());
        QCOMPARE(grid.column(0).width(), 60);
        // The item "객실" maps to its paired value "02".
        QCOMPARE(grid.column(1).valueOf("객실"), QString("02"));
        QCOMPARE(grid.column(2).footerStyle(), wcsDown);
        QCOMPARE(grid.column(3).kind(), ColumnKind::CheckBox);
        QVERIFY(!grid.column(3).visible());
        QCOMPARE(grid.column(3).radioColumns(), 991);
        QVERIFY(grid.options() & wgoRowSelect);
    }

    // A key or value the grid does not know is an error, and the grid keeps its columns.
    void unknownSpecIsAnError_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("part");
        // A misspelt flag, a known key with an unknown value, and an unknown type each name the
        // offending part in the message.
        QTest::newRow("misspelt key") << "금액;width=80;readonyl"
                                      << "readonyl";
        QTest::newRow("unknown value") << "금액;align=middle"
                                       << "align=middle";
        QTest::newRow("unknown type") << "금액;type=money"
                                      << "type=money";
    }
    void unknownSpecIsAnError()
    {
        QFETCH(QString, spec);
        QFETCH(QString, part);
        TRealGrid grid;
        grid.setColumnSpecs({QStringLiteral("객실번호;field=ROOM_NO;width=60")});
        QString message;
        try {
            // The first spec in this list is valid, yet the grid keeps its one old column: a list
            // with one bad spec changes nothing.
            grid.setColumnSpecs({QStringLiteral("구분;width=40"), spec});
        } catch (const EAppError &e) {
            message = e.message();
        }
        // The message is the fixed text, a blank line, the offending part, then the whole spec,
        // joined by '\r'.
        QCOMPARE(message,
                 QStringLiteral("그리드 컬럼 정의에 알 수 없는 항목이 있습니다.\r\r") + part + u'\r' + spec);
        QCOMPARE(grid.colCount(), 1);
        QCOMPARE(grid.column(0).title(), QStringLiteral("객실번호"));
    }

    // Every column spec of the program, the tools and the tests loads: those of the .ui
    // files, and the literals of the code that carry a spec key.
    void everySpecInTheTreeLoads()
    {
        const QDir root(TestDb::sourceDir());
        QStringList specs, where;
        // Captures the string list of each columnSpecs property in a .ui file; uiString then takes
        // its entries one by one.
        static const QRegularExpression uiSpecs(
            QStringLiteral("<property name=\"columnSpecs\">\\s*<stringlist>(.*?)</stringlist>"),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression uiString(QStringLiteral("<string>(.*?)</string>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        // Captures the body of a C++ string literal, allowing escaped characters but no raw
        // newline.
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
        // A literal counts as a spec only if one of these keys follows a ';' and ends in '=', ';'
        // or the end of the string, so ordinary text with semicolons is passed over.
        static const QRegularExpression specKey(QStringLiteral(
            ";(field|width|readonly|required|key|display|align|type|format|items|values|check|footer|footerstyle|radio|hidden|group|color|maxlen|upper)(=|;|$)"));
        for (const QString &folder : {"app", "common", "frontdesk", "platform", "tools", "tests"}) {
            QDirIterator it(root.filePath(folder), {"*.ui", "*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(f.readAll());
                // .ui text is XML-escaped, so "&amp;" and "&lt;" are turned back before the spec
                // is kept.
                if (path.endsWith(".ui")) {
                    for (auto m = uiSpecs.globalMatch(text); m.hasNext();)
                        for (auto s = uiString.globalMatch(m.next().captured(1)); s.hasNext();)
                            specs << s.next().captured(1).replace("&amp;", "&").replace("&lt;", "<"),
                                where << path;
                    continue;
                }
                // This file holds the deliberately wrong specs of unknownSpecIsAnError.
                if (path.endsWith(QStringLiteral("tst_realgrid.cpp")))
                    continue; // the wrong specs above
                for (auto m = literal.globalMatch(text); m.hasNext();) {
                    const QString l = m.next().captured(1);
                    // A literal with '%' is filled in by arg() and one with '\' holds escapes, so
                    // neither captured text is the string the program loads.
                    if (specKey.match(l).hasMatch() && !l.contains(u'%') && !l.contains(u'\\'))
                        specs << l, where << path;
                }
            }
        }
        // Guards against a scan that finds nothing, such as a wrong source root, which would
        // otherwise pass with no spec checked.
        QVERIFY(specs.size() > 50);
        for (int i = 0; i < specs.size(); ++i) {
            TRealGrid grid;
            try {
                // Each spec goes into a new grid; a failure names the file it came from and the
                // grid's message.
                grid.setColumnSpecs({specs[i]});
            } catch (const EAppError &e) {
                QFAIL(qPrintable(where[i] + QStringLiteral(": ") + e.message()));
            }
        }
    }

    // The query helper against the real server: rows by position, status "changed",
    // footers recomputed, the query closed; a failing statement leaves the grid alone.
    void fillGridFromQuery()
    {
        // No answer is scripted, so any dialog shown during the fill is recorded in
        // script.shown().
        ModalScript script;
        TestWorkstation ws;
        StartApplicationServices();
        Query &q = ws.dataModule()->qryQuery;
        Form f(1);
        f.grid->column(2).setFooterKind(FooterKind::Sum);
        f.grid->setFooterVisible(true);
        // Two rows match "R%": R2 has a NULL name, and the amounts 2147483647 and 2 are numeric.
        q.setSql(
            "SELECT A, B, C, 'extra' AS D FROM (VALUES ('R1', '홍길동', 2147483647::numeric), ('R2', NULL, 2::numeric)) AS T(A, B, C) WHERE A LIKE :APATTERN ORDER BY A");
        q.bind(u"APATTERN", "R%");
        // The focus starts on the other control, so the QTRY below shows that filling hands the
        // focus to the grid.
        f.other->setFocus();
        // The form's one row is replaced by the two query rows. Columns are filled by position, so
        // D has no column; NULL shows as empty, and each row is marked Modified.
        FillGridFromQuery(*f.grid, q);
        QCOMPARE(f.grid->rowCount(), 2);
        QCOMPARE(f.grid->cells(1, 0), QString("홍길동"));
        QCOMPARE(f.grid->cells(1, 1), QString());
        QCOMPARE(f.grid->rowStatus(1), RowStatus::Modified);
        // 2147483647 + 2 = 2147483649, shown with column 2's "#,##0" format.
        QCOMPARE(f.grid->footerText(2), QString("2,147,483,649"));
        QVERIFY(!q.active());
        QTRY_VERIFY(f.grid->view()->hasFocus());

        q.setSql("SELECT nonsense FROM nowhere");
        // A failing statement throws EDatabaseError out of the helper, with the grid's two rows
        // kept, the query closed and no dialog shown.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, FillGridFromQuery(*f.grid, q));
        QCOMPARE(f.grid->rowCount(), 2);
        QVERIFY(!q.active());
        QVERIFY(script.shown().isEmpty());
        // Puts back the default runner and question for the tests that run after this one.
        TCustomRealGrid::setActionRunner({});
        TCustomRealGrid::setConfirm({});
    }
};

// Creates the application and runs each private slot in turn, feeding each _data table row by row
// to its test.
QTEST_MAIN(TestRealGrid)
#include "tst_realgrid.moc"
