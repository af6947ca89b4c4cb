// The input screens' save path against the real server: a single-record screen and a
// grid input screen in both of its modes, driven with keys, clicks and the modal script.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "ServerGone.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/GridFill.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI010.h"
#include "app/forms/DZI020.h"
#include "app/forms/PanelKit.h"
#include "app/forms/SaveRunner.h"
#include "app/forms/ZZH000.h"
#include "app/base/Modal.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/WControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QLatin1String>
#include <QTest>

#include <optional>

#include <atomic>
#include <thread>

namespace {

const QString Password = QStringLiteral("admin01"); // 90001 김관리, every program
const QString Saved = QStringLiteral("자료를 저장했습니다.");
const QString Failed = QStringLiteral("오류가 발생되었습니다.\r\r");

TwEdit *addEdit(QWidget *parent, const QString &name, const QString &hint)
{
    auto *e = new TwEdit(parent);
    e->setObjectName(name);
    e->setHint(hint);
    parent->layout()->addWidget(e);
    return e;
}

// The single record of T_SVP_ONE whose key begins with the criterion.
class TfrmTSI010 : public TfrmDZI010
{
public:
    explicit TfrmTSI010(bool allowNew = false)
    {
        setObjectName(QStringLiteral("frmTSI010"));
        AllowNew = allowNew;
        auto *criteria = new QWidget;
        new QHBoxLayout(criteria);
        edtKey = addEdit(criteria, QStringLiteral("edtKey"), {});
        PlaceOnSearchPanel(criteria);
        auto *work = new QFormLayout(panMain);
        edtOneKey = new TwEdit(panMain);
        edtOneKey->setObjectName(QStringLiteral("edtOneKey"));
        edtOneKey->setHint(QStringLiteral("ONE_KEY"));
        edtOneName = new TwEdit(panMain);
        edtOneName->setObjectName(QStringLiteral("edtOneName"));
        edtOneName->setHint(QStringLiteral("one_name")); // letters compared without case
        cboOneKind = new TwCombo(panMain);
        cboOneKind->setObjectName(QStringLiteral("cboOneKind"));
        cboOneKind->setHint(QStringLiteral("ONE_KIND"));
        cboOneKind->setEntries({QStringLiteral("일반"), QStringLiteral("특별")},
                               {QStringLiteral("1"), QStringLiteral("2")});
        nedOneAmt = new TwNumEdit(panMain);
        nedOneAmt->setObjectName(QStringLiteral("nedOneAmt"));
        nedOneAmt->setHint(QStringLiteral("ONE_AMT"));
        nedOneAmt->setDisplayFormat(QStringLiteral("#,##0.##"));
        medOneDate = new TwMaskEdit(panMain);
        medOneDate->setObjectName(QStringLiteral("medOneDate"));
        medOneDate->setHint(QStringLiteral("ONE_DATE"));
        medOneDate->setEditMask(QStringLiteral("9999-99-99;0; "));
        edtAnswer = new TwEdit(panMain);
        edtAnswer->setObjectName(QStringLiteral("edtAnswer"));
        edtAnswer->setHint(QStringLiteral("Y 또는 N을 입력하십시오")); // a help text binds nothing
        edtAnswer->setTag(14);
        work->addRow(QStringLiteral("코드"), edtOneKey);
        work->addRow(QStringLiteral("이름"), edtOneName);
        work->addRow(QStringLiteral("구분"), cboOneKind);
        work->addRow(QStringLiteral("금액"), nedOneAmt);
        work->addRow(QStringLiteral("일자"), medOneDate);
        work->addRow(QStringLiteral("여부"), edtAnswer);
        qryQuery.setSql(QStringLiteral("SELECT ONE_KEY, ONE_NAME, ONE_KIND, ONE_AMT, ONE_DATE FROM T_SVP_ONE"
                                       " WHERE ONE_KEY LIKE :AONE_KEY ORDER BY ONE_KEY"));
        prcDProc.setProcName(QStringLiteral("PR_TSI010_01"));
    }

    TwEdit *edtKey, *edtOneKey, *edtOneName, *edtAnswer;
    TwCombo *cboOneKind;
    TwNumEdit *nedOneAmt;
    TwMaskEdit *medOneDate;

protected:
    void bbtSearchClick() override
    {
        qryQuery.bind(u"AONE_KEY", edtKey->text() + u'%');
        TfrmDZI010::bbtSearchClick();
    }
};

// The rows of T_SVP_GRID: two key columns, a required name, a code column, an amount.
void setupGridScreen(TfrmDZI020 &s)
{
    s.rgrGrid->setFooterVisible(true);
    s.qryQuery.setSql(
        QStringLiteral("SELECT KEY1, KEY2, ITEM_NAME, KIND, AMT FROM T_SVP_GRID ORDER BY KEY1, KEY2"));
    s.prcDProc.setProcName(QStringLiteral("PR_TSI020_01"));
}

// The grid's field table; `panel`: each field shown in the data panel's control of its name.
QList<InputField> gridFields(bool panel)
{
    QList<InputField> fields{
        InputField::Text("KEY1", "키1", 60).Key().MaxLength(10),
        InputField::Text("KEY2", "키2", 60).Key().MaxLength(10),
        InputField::Text("ITEM_NAME", "품목명", 120).Required().MaxLength(30),
        InputField::Text("KIND", "구분", 70).Items({"일반", "특별", "기타"}, {"1", "2", "3"}),
        InputField::Number("AMT", "금액", 90).Format("#,##0.##").FooterSum(),
    };
    if (panel) {
        const char *controls[] = {"edtKey1", "edtKey2", "edtItemName", "cboKind", "nedAmt"};
        for (qsizetype i = 0; i < fields.size(); ++i)
            fields[i].Bind(QLatin1String(controls[i]));
    }
    return fields;
}

// What the last save of a grid test screen returned.
bool g_committed = false;

// Rows edited in the grid's cells.
class TfrmTSI020 : public TfrmDZI020
{
public:
    TfrmTSI020()
    {
        setObjectName(QStringLiteral("frmTSI020"));
        setupGridScreen(*this);
        SetFields(gridFields(false));
        panData->hide();
        rgrGrid->setOptions(wgoAlwaysShowEditor | wgoAlwaysShowSelection | wgoArrowMove | wgoEditing |
                            wgoEnterToTab);
    }
    using TfrmDZI020::ChangeGrid;

protected:
    void bbtSaveClick() override { g_committed = SaveGrid(); }
};

// Rows edited in the data panel beside a read-only grid.
class TfrmTSI021 : public TfrmDZI020
{
public:
    TfrmTSI021()
    {
        setObjectName(QStringLiteral("frmTSI021"));
        setupGridScreen(*this);
        DataPanelMode = true;
        panData->setFixedWidth(260);
        new QFormLayout(panData);
        auto row = [this](const QString &label, QWidget *w) {
            static_cast<QFormLayout *>(panData->layout())->addRow(label, w);
        };
        edtKey1 = new TwEdit(panData);
        edtKey1->setObjectName(QStringLiteral("edtKey1"));
        edtKey2 = new TwEdit(panData);
        edtKey2->setObjectName(QStringLiteral("edtKey2"));
        edtItemName = new TwEdit(panData);
        edtItemName->setObjectName(QStringLiteral("edtItemName"));
        cboKind = new TwCombo(panData);
        cboKind->setObjectName(QStringLiteral("cboKind"));
        cboKind->setEntries({QStringLiteral("일반"), QStringLiteral("특별"), QStringLiteral("기타")},
                            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        nedAmt = new TwNumEdit(panData);
        nedAmt->setObjectName(QStringLiteral("nedAmt"));
        nedAmt->setDisplayFormat(QStringLiteral("#,##0.##"));
        row(QStringLiteral("키1"), edtKey1);
        row(QStringLiteral("키2"), edtKey2);
        row(QStringLiteral("품목명"), edtItemName);
        row(QStringLiteral("구분"), cboKind);
        row(QStringLiteral("금액"), nedAmt);
        SetFields(gridFields(true));
    }
    TwEdit *edtKey1, *edtKey2, *edtItemName;
    TwCombo *cboKind;
    TwNumEdit *nedAmt;

protected:
    void bbtSaveClick() override
    {
        g_committed = SaveGrid();
        if (g_committed && ListAfterSave)
            ListAgain();
    }
};

// The data panel of a screen that reads its list again after every save, as most
// housekeeping and stock inputs do.
class TfrmTSI022 : public TfrmTSI021
{
public:
    TfrmTSI022()
    {
        setObjectName(QStringLiteral("frmTSI022"));
        ListAfterSave = true;
    }
};

// The data panel's field table with a search that lists its fields in another order,
// with one the grid does not show.
class TfrmTSI023 : public TfrmTSI021
{
public:
    TfrmTSI023()
    {
        setObjectName(QStringLiteral("frmTSI023"));
        qryQuery.setSql(QStringLiteral("SELECT AMT, 'x' AS NOTE, ITEM_NAME, KIND, KEY2, KEY1 FROM T_SVP_GRID"
                                       " ORDER BY KEY1, KEY2"));
    }
    using TfrmDZI020::Cell;
};

// A page declared for the grid input base: the panel built from the field table, the
// standard refusals of its row check (an empty required field, a code without a name,
// a date that is no date), the focus on the refused field.
InputPage declaredPage()
{
    const CodeSource kinds{[](const QString &code, bool) {
                               return QStringList{"일반", "특별", "기타"}.value(code.toInt() - 1);
                           },
                           [](QString &, QString &, bool) { return false; }};
    return {
        .name = QStringLiteral("frmTSI024"),
        .caption = QStringLiteral("선언 입력 시험"),
        .sql = QStringLiteral(
            "SELECT KEY1, KEY2, ITEM_NAME, KIND,"
            "       CASE KIND WHEN '1' THEN '일반' WHEN '2' THEN '특별' WHEN '3' THEN '기타' END"
            "       AS KIND_NAME, AMT, '20240301' AS DAY"
            "  FROM T_SVP_GRID ORDER BY KEY1, KEY2"),
        // clang-format off
        .fields = {
            InputField::Text("KEY1", "키1", 60).Key().MaxLength(10).Bind("edtKey1").At(0, "키1"),
            InputField::Text("KEY2", "키2", 60).Key().MaxLength(10).Bind("edtKey2").At(1, "키2"),
            InputField::Text("ITEM_NAME", "품목명", 120)
                .Required().MaxLength(30).Bind("edtItemName").At(2, "품목명"),
            InputField::Code("KIND", "구분", 50, kinds, "KIND_NAME")
                .MaxLength(1).Digits().Bind("edtKind").At(3, "구분"),
            InputField::Text("KIND_NAME", "구분명", 70).ReadOnly().Bind("wlbKind"),
            InputField::Number("AMT", "금액", 90).Format("#,##0.##").FooterSum().Bind("nedAmt").At(4, "금액"),
            InputField::Date("DAY", "일자", 85).Bind("medDay").At(5, "일자"),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_TSI020_01"),
        .flags = InputPage::DataPanel | InputPage::Footer,
        .panelWidth = 260,
    };
}

class TfrmTSI024 : public TfrmDZI020
{
public:
    TfrmTSI024() : TfrmDZI020(declaredPage()) {}
};

// The same page with its panel in titled boxes.
InputPage sectionedPage()
{
    InputPage page = declaredPage();
    page.sections = {{0, QStringLiteral("키")}, {2, QStringLiteral("내용")}};
    page.fields[5].Suffix(QStringLiteral("원"));
    return page;
}

class TfrmTSI025 : public TfrmDZI020
{
public:
    TfrmTSI025() : TfrmDZI020(sectionedPage()) {}
};

// A screen declared with the words that finish a panel: a field after another field's
// controls, a control of the screen's own beside a field, a title over rows, rows of the
// screen's own under the declared ones, and handles on its members (with `codeOfText`, a
// code field's handle asked of a text field).
class TfrmTSI027 : public TfrmDZI020
{
public:
    TwEdit *edtQty = nullptr;
    TwNumLabel *nlbPrice = nullptr;
    TwEdit *edtNote = nullptr;
    QToolButton *sbtNote = nullptr;
    QPushButton *bbtBelow = nullptr;
    TwEdit *edtWord = nullptr;
    TwEdit *edtKind = nullptr;
    CodeField *kind = nullptr;
    CodeField *noteCode = nullptr;

    explicit TfrmTSI027(bool codeOfText = false)
    {
        const CodeSource kinds{
            [](const QString &code, bool) { return code == u'1' ? QStringLiteral("일반") : QString(); }, {}};
        InputField note = InputField::Text("NOTE", "비고", 80).Bind("edtNote").Into(edtNote);
        if (codeOfText)
            note.Into(noteCode);
        Declare({
            .name = QStringLiteral("frmTSI027"),
            .caption = QStringLiteral("선언 낱말 시험"),
            .sql = QStringLiteral("SELECT 1500 AS PRICE, 2 AS QTY, '메모' AS NOTE, '1' AS KIND"),
            // clang-format off
            .fields = {
                InputField::Number("PRICE", "단가", 60)
                    .ReadOnly().Bind("nlbPrice").Into(nlbPrice).After("QTY", 80),
                InputField::Text("QTY", "수량", 60).Bind("edtQty").Into(edtQty).At(1, "수량/단가", 60),
                InputField::Code("KIND", "구분", 40, kinds)
                    .Bind("edtKind").Into(edtKind).Into(kind).At(3, "구분", 40),
                note.At(2, "비고", 100).Beside([this](QWidget *panel) -> QList<QWidget *> {
                    sbtNote = new QToolButton(panel);
                    sbtNote->setObjectName(QStringLiteral("sbtNote"));
                    return {sbtNote};
                }),
            },
            // clang-format on
            .flags = InputPage::DataPanel,
            .panelWidth = 300,
            .headings = {{0, QStringLiteral("기본 정보")}},
            .below =
                [this](PanelRows &rows) {
                    bbtBelow = new QPushButton(QStringLiteral("해제"), rows.panel());
                    bbtBelow->setObjectName(QStringLiteral("bbtBelow"));
                    rows.Add(new QLabel(QStringLiteral("오류 해제"), rows.panel()), {bbtBelow});
                },
            .criteria = {TextCriterion(QStringLiteral("낱말"), QStringLiteral("edtWord")).Into(edtWord)},
        });
    }
};

void typeText(const QString &text)
{
    typeKeys(text);
}

// In grid-cell mode: the current cell takes the text, Enter moves on.
void typeCell(const QString &text)
{
    typeText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The open drop-down of a code cell picks its entry; Enter moves on.
void pickCell(TRealGrid *grid, int index)
{
    auto *combo = qobject_cast<QComboBox *>(grid->editorWidget());
    QVERIFY(combo);
    combo->setCurrentIndex(index);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The operator answers the password popup.
void expectPassword(ModalScript &script)
{
    script.expect(QStringLiteral("TfrmDZP040"))
        .type(QStringLiteral("edtPassWord"), Password)
        .press(QStringLiteral("bbtOK"));
}

QString status(const TfrmZZI000 &s)
{
    return s.stbMessage->panelText(1);
}

// A popup over a screen that records something of its own on OK.
class TfrmTSH020 : public TfrmZZH000
{
    Q_OBJECT

public:
    TfrmTSH020() { setObjectName(QStringLiteral("frmTSH020")); }

protected:
    void bbtOKClick() override
    {
        SaveOptions save;
        save.owner = this;
        save.confirm = SaveOptions::Confirm::None;
        save.afterFailure = SaveOptions::AfterFailure::KeepScreen;
        RunSave(save, [](const WriteAuthor &) {});
        TfrmZZH000::bbtOKClick();
    }
};

} // namespace

class TestSavePath : public ScreenCase
{
    Q_OBJECT

public:
    TestSavePath() : ScreenCase({.services = true}) {}

private:
    QString db() const { return m_session->service(); }
    QString dbText(const QString &sql) const { return TestDb::adminExec(sql, db()); }
    // The table as one text: "KEY1/KEY2/ITEM_NAME/KIND/AMT" per row, in key order.
    QString gridRows() const
    {
        return dbText(QStringLiteral("SELECT string_agg(concat_ws('/', KEY1, KEY2, ITEM_NAME, KIND, AMT), ' '"
                                     " ORDER BY KEY1, KEY2) FROM T_SVP_GRID"));
    }
    // The calls that reached a commit: "status key1/key2" per call, in order.
    QString calls() const
    {
        return dbText(QStringLiteral(
            "SELECT string_agg(EDITSTATUS || ' ' || KEY1 || '/' || KEY2, ', ' ORDER BY CALL_SEQ)"
            " FROM T_SVP_CALLS"));
    }
    void seedGrid(int rows)
    {
        dbText(QStringLiteral("INSERT INTO T_SVP_GRID SELECT 'A' || G, '1', '품목' || G, '1', G * 1000"
                              " FROM GENERATE_SERIES(1, %1) G")
                   .arg(rows));
    }

    // The screen shown, searched, a grid row current.
    template <class Screen> std::unique_ptr<Screen> openGrid()
    {
        auto s = std::make_unique<Screen>();
        showActive(s.get());
        press(s.get(), Qt::Key_F3);
        return s;
    }

    // Grid-cell mode: a new row with its cells typed.
    void addRowInCells(TfrmTSI020 &s, const QString &k1, const QString &k2, const QString &name, int kind,
                       const QString &amt)
    {
        press(&s, Qt::Key_F4);
        QCOMPARE(s.rgrGrid->col(), 0);
        typeCell(k1);
        typeCell(k2);
        typeCell(name);
        pickCell(s.rgrGrid, kind);
        typeCell(amt); // Enter in the last cell of the last row posts it
    }
    // Data-panel mode: a new row entered in the panel.
    void addRowInPanel(TfrmTSI021 &s, const QString &k1, const QString &k2, const QString &name, int kind,
                       const QString &amt)
    {
        press(&s, Qt::Key_F4);
        QCOMPARE(QApplication::focusWidget(), s.edtKey1);
        typeInto(s.edtKey1, k1);
        typeInto(s.edtKey2, k2);
        typeInto(s.edtItemName, name);
        s.cboKind->setFocus();
        s.cboKind->setCurrentIndex(kind);
        typeInto(s.nedAmt, amt);
        s.edtKey1->setFocus(); // leaving the amount writes it into the row
    }
    // Changes the name of a loaded row.
    void renameInCells(TfrmTSI020 &s, int row, const QString &name)
    {
        // into the cell from another one, which opens its editor with the text selected
        clickCell(s.rgrGrid, 4, row);
        clickCell(s.rgrGrid, 2, row);
        typeCell(name); // posted when the cursor leaves the row, or at the save
    }
    void renameInPanel(TfrmTSI021 &s, int row, const QString &name)
    {
        clickCell(s.rgrGrid, 0, row);
        typeInto(s.edtItemName, name);
        s.edtKey1->setFocus();
    }

    void setUpClass() override
    {
        // the test screens' programs, once for the class: cases that only read share a copy
        TestDb::classFixture([](const QString &service) {
            TestDb::adminExec(
                QStringLiteral(
                    "INSERT INTO ZA050MS (PROJECT_ID, PROGRAM_ID, MENU_ID, PROGRAM_NAME) VALUES"
                    " ('TAVO_D', 'TSI010', 'D99', '단건 입력 시험'), ('TAVO_D', 'TSI020', 'D99', '그리드 입력 시험'),"
                    " ('TAVO_D', 'TSI021', 'D99', '데이터 패널 입력 시험'),"
                    " ('TAVO_D', 'TSI022', 'D99', '다시 읽는 입력 시험'), ('TAVO_D', 'TSI023', 'D99', '필드표 입력 시험'),"
                    " ('TAVO_D', 'TSI024', 'D99', '선언 입력 시험');"
                    "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID)"
                    " SELECT 'TAVO_D', '10', PROGRAM_ID FROM ZA050MS WHERE PROGRAM_ID LIKE 'TSI%'"),
                service);
        });
    }
    void setUp() override
    {
        LoginUserName = QStringLiteral("김관리");
        OperatorEmpNo.clear();
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    // ---- the single-record screen ----

    void singleRecordLoadsAndSaves()
    {
        dbText(
            QStringLiteral("INSERT INTO T_SVP_ONE VALUES ('K1', '첫째', '2', 12.7, '20260301', NULL, NULL)"));
        ModalScript script;
        TfrmTSI010 s;
        showActive(&s);
        typeInto(s.edtKey, QStringLiteral("K1"));
        press(&s, Qt::Key_Return); // the search button comes next: Enter searches
        QVERIFY(!s.isSearchMode());
        QCOMPARE(s.edtOneName->text(), QStringLiteral("첫째"));
        QCOMPARE(s.cboOneKind->currentText(), QStringLiteral("특별"));
        QCOMPARE(s.nedOneAmt->value(), Decimal::fromString(u"12.7"));
        QCOMPARE(s.medOneDate->value(), QStringLiteral("20260301"));
        QCOMPARE(s.edtAnswer->text(), QString());

        typeInto(s.nedOneAmt, QStringLiteral("1234.56"));
        s.cboOneKind->setFocus();
        s.cboOneKind->setCurrentIndex(0);
        expectPassword(script);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP040")});
        QCOMPARE(status(s), Saved);
        // the fraction is kept, the combo sends its code, the operator is the author
        QCOMPARE(dbText(QStringLiteral(
                     "SELECT concat_ws('/', ONE_NAME, ONE_KIND, ONE_AMT, ONE_DATE, U_EMP_NO, U_IP)"
                     " FROM T_SVP_ONE")),
                 QStringLiteral("첫째/1/1234.56/20260301/90001/local"));
    }

    void singleRecordSearchOutcomes_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<bool>("allowNew");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("searchMode");
        QTest::newRow("none") << "X" << false << QStringList{"검색된 결과가 없습니다."} << true;
        QTest::newRow("none, new allowed")
            << "X" << true << QStringList{"새로운 데이타를 생성합니다."} << false;
        QTest::newRow("two") << "K1" << false << QStringList{} << true;
    }
    void singleRecordSearchOutcomes()
    {
        QFETCH(QString, criterion);
        QFETCH(bool, allowNew);
        QFETCH(QStringList, shown);
        QFETCH(bool, searchMode);
        dbText(
            QStringLiteral("INSERT INTO T_SVP_ONE (ONE_KEY, ONE_NAME) VALUES ('K1', '하나'), ('K10', '열')"));
        ModalScript script;
        for (int i = 0; i < shown.size(); ++i)
            script.expect().press(QStringLiteral("bbtOk"));
        TfrmTSI010 s(allowNew);
        showActive(&s);
        typeInto(s.edtKey, criterion);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), shown);
        QCOMPARE(s.isSearchMode(), searchMode);
        QCOMPARE(s.edtOneName->text(), QString()); // nothing loaded
    }

    void singleRecordRefusalKeepsInput()
    {
        dbText(QStringLiteral("INSERT INTO T_SVP_ONE VALUES ('K1', '첫째', '9', 1, NULL, NULL, NULL)"));
        ModalScript script;
        TfrmTSI010 s;
        showActive(&s);
        typeInto(s.edtKey, QStringLiteral("K1"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.cboOneKind->currentIndex(), -1); // "9" is none of its codes
        typeInto(s.edtOneName, QStringLiteral("BAD"));
        expectPassword(script);
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), Failed + QStringLiteral("사용할 수 없는 이름입니다."));
        QCOMPARE(s.edtOneName->text(), QStringLiteral("BAD"));
        QCOMPARE(dbText(QStringLiteral("SELECT ONE_NAME FROM T_SVP_ONE")), QStringLiteral("첫째"));
    }

    void tagFilter()
    {
        dbText(QStringLiteral("INSERT INTO T_SVP_ONE (ONE_KEY) VALUES ('K1')"));
        TfrmTSI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        s.edtAnswer->setFocus();
        typeKeys(QStringLiteral("yxN1"), s.edtAnswer);
        QCOMPARE(s.edtAnswer->text(), QStringLiteral("YN"));
        // pasted and composed text arrive upper-cased as typed keys do, or not at all
        s.edtAnswer->clear();
        QApplication::clipboard()->setText(QStringLiteral("y"));
        QTest::keyClick(s.edtAnswer, Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(s.edtAnswer, Qt::Key_V, Qt::ControlModifier);
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("n가"));
        QApplication::sendEvent(s.edtAnswer, &composed);
        QCOMPARE(s.edtAnswer->text(), QStringLiteral("YN"));
    }

    // ---- the grid input screen ----

    void gridSavesEachChangeOnce_data()
    {
        QTest::addColumn<bool>("dataPanel");
        QTest::newRow("grid cells") << false;
        QTest::newRow("data panel") << true;
    }
    void gridSavesEachChangeOnce()
    {
        QFETCH(bool, dataPanel);
        seedGrid(3);
        ModalScript script;
        std::unique_ptr<TfrmDZI020> screen;
        if (dataPanel) {
            auto s = openGrid<TfrmTSI021>();
            renameInPanel(*s, 0, QStringLiteral("바뀐이름"));
            addRowInPanel(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새품목"), 1,
                          QStringLiteral("12.5"));
            screen = std::move(s);
        } else {
            auto s = openGrid<TfrmTSI020>();
            renameInCells(*s, 0, QStringLiteral("바뀐이름"));
            addRowInCells(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새품목"), 1,
                          QStringLiteral("12.5"));
            screen = std::move(s);
        }
        // the last loaded row goes
        clickCell(screen->rgrGrid, 0, 2);
        script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
        press(screen.get(), Qt::Key_F9);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("데이타를 삭제하시겠습니까?")});

        expectPassword(script);
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(status(*screen), Saved);
        QVERIFY(g_committed);
        QCOMPARE(calls(), QStringLiteral("1 A1/1, 3 A3/1, 2 N1/1"));
        QCOMPARE(gridRows(),
                 QStringLiteral("A1/1/바뀐이름/1/1000.00 A2/1/품목2/1/2000.00 N1/1/새품목/2/12.50"));
        QCOMPARE(dbText(QStringLiteral("SELECT DISTINCT EMP_NO || ' ' || IP FROM T_SVP_CALLS")),
                 QStringLiteral("90001 local"));
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            QCOMPARE(screen->rgrGrid->rowStatus(r), RowStatus::Unchanged);

        // nothing is sent a second time
        script.clear();
        if (dataPanel) {
            script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
            press(screen.get(), Qt::Key_F2);
            QCOMPARE(script.shown(), QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
        } else {
            expectPassword(script);
            press(screen.get(), Qt::Key_F2);
            QCOMPARE(status(*screen), Saved);
        }
        QCOMPARE(calls(), QStringLiteral("1 A1/1, 3 A3/1, 2 N1/1"));
    }

    // The completion shows after the save, whatever the screen does after it (reading its
    // list again clears the bar), and stays until the clerk's next key.
    void completionStaysUntilTheNextAction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("grid cells") << 0;
        QTest::newRow("data panel") << 1;
        QTest::newRow("data panel, list read again") << 2;
    }
    void completionStaysUntilTheNextAction()
    {
        QFETCH(int, kind);
        seedGrid(2);
        ModalScript script;
        std::unique_ptr<TfrmDZI020> screen;
        if (kind == 0) {
            auto s = openGrid<TfrmTSI020>();
            renameInCells(*s, 0, QStringLiteral("바뀐이름"));
            screen = std::move(s);
        } else {
            std::unique_ptr<TfrmTSI021> s;
            if (kind == 1)
                s = openGrid<TfrmTSI021>();
            else
                s = openGrid<TfrmTSI022>();
            renameInPanel(*s, 0, QStringLiteral("바뀐이름"));
            screen = std::move(s);
        }
        expectPassword(script);
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(gridRows(), QStringLiteral("A1/1/바뀐이름/1/1000.00 A2/1/품목2/1/2000.00"));
        QCOMPARE(status(*screen), Saved);
        if (kind == 2)
            shoot(*screen, QStringLiteral("TSI022-saved"));
        // the clerk's next action clears it as any action does
        press(screen.get(), Qt::Key_F3);
        QCOMPARE(status(*screen), QString());
    }

    // A change refused by its procedure leaves the database as it was; the retry after
    // the fix sends every change once.
    void refusalRollsBackAll_data()
    {
        QTest::addColumn<bool>("dataPanel");
        QTest::newRow("grid cells") << false;
        QTest::newRow("data panel") << true;
    }
    void refusalRollsBackAll()
    {
        QFETCH(bool, dataPanel);
        seedGrid(4);
        const QString before = gridRows();
        ModalScript script;
        std::unique_ptr<TfrmDZI020> screen;
        // five changes, the third refused: three renames, a deletion, a new row
        auto makeChanges = [&](const QString &third) {
            if (auto *s = dynamic_cast<TfrmTSI021 *>(screen.get())) {
                renameInPanel(*s, 0, QStringLiteral("일"));
                renameInPanel(*s, 1, QStringLiteral("이"));
                renameInPanel(*s, 2, third);
                clickCell(s->rgrGrid, 0, 3);
                script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
                press(s, Qt::Key_F9);
                addRowInPanel(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                              QStringLiteral("5"));
            } else {
                auto *g = static_cast<TfrmTSI020 *>(screen.get());
                renameInCells(*g, 0, QStringLiteral("일"));
                renameInCells(*g, 1, QStringLiteral("이"));
                renameInCells(*g, 2, third);
                clickCell(g->rgrGrid, 0, 3);
                script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
                press(g, Qt::Key_F9);
                addRowInCells(*g, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                              QStringLiteral("5"));
            }
        };
        if (dataPanel)
            screen = openGrid<TfrmTSI021>();
        else
            screen = openGrid<TfrmTSI020>();
        makeChanges(QStringLiteral("BAD"));
        expectPassword(script);
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(script.lastShown(), Failed + QStringLiteral("사용할 수 없는 품목명입니다."));
        QVERIFY(!g_committed);
        QCOMPARE(gridRows(), before);
        QCOMPARE(calls(), QString());

        if (dataPanel) {
            // the failed save returned to search mode, everything cleared
            QVERIFY(screen->isSearchMode());
            QCOMPARE(screen->rgrGrid->rowCount(), 0);
            press(screen.get(), Qt::Key_F3);
            makeChanges(QStringLiteral("삼"));
        } else {
            // the rows stay for another try; the refused name is put right
            QCOMPARE(screen->rgrGrid->rowCount(), 4);
            QCOMPARE(status(*screen), QString());
            renameInCells(*static_cast<TfrmTSI020 *>(screen.get()), 2, QStringLiteral("삼"));
        }
        expectPassword(script);
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(status(*screen), Saved);
        QCOMPARE(calls(), QStringLiteral("1 A1/1, 1 A2/1, 1 A3/1, 3 A4/1, 2 N1/1"));
        QCOMPARE(gridRows(),
                 QStringLiteral("A1/1/일/1/1000.00 A2/1/이/1/2000.00 A3/1/삼/1/3000.00 N1/1/새것/1/5.00"));
    }

    // The session ends in the middle of a save: nothing half-written, the reason shown,
    // and the next save opens a new session and succeeds.
    void connectionDroppedMidSave_data()
    {
        QTest::addColumn<bool>("dataPanel");
        QTest::newRow("grid cells") << false;
        QTest::newRow("data panel") << true;
    }
    void connectionDroppedMidSave()
    {
        QFETCH(bool, dataPanel);
        seedGrid(2);
        const QString before = gridRows();
        dbText(QStringLiteral("UPDATE T_SVP_CTL SET KILL_AT_CALL = 2"));
        ModalScript script;
        std::unique_ptr<TfrmDZI020> screen;
        auto makeChanges = [&] {
            if (auto *s = dynamic_cast<TfrmTSI021 *>(screen.get())) {
                renameInPanel(*s, 0, QStringLiteral("일"));
                renameInPanel(*s, 1, QStringLiteral("이"));
                addRowInPanel(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                              QStringLiteral("5"));
            } else {
                auto *g = static_cast<TfrmTSI020 *>(screen.get());
                renameInCells(*g, 0, QStringLiteral("일"));
                renameInCells(*g, 1, QStringLiteral("이"));
                addRowInCells(*g, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                              QStringLiteral("5"));
            }
        };
        if (dataPanel)
            screen = openGrid<TfrmTSI021>();
        else
            screen = openGrid<TfrmTSI020>();
        makeChanges();
        expectPassword(script);
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장된 내용은 없습니다."
                                "\r잠시 후 다시 시도하여 주십시요."));
        QVERIFY(!frmZZD000->dbsDB.connected());
        QCOMPARE(gridRows(), before);

        dbText(QStringLiteral("UPDATE T_SVP_CTL SET KILL_AT_CALL = NULL"));
        // the changes stayed on the screen, in either mode: the retry sends them
        expectPassword(script);
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(status(*screen), Saved);
        QVERIFY(frmZZD000->dbsDB.connected());
        QCOMPARE(calls(), QStringLiteral("1 A1/1, 1 A2/1, 2 N1/1"));
    }

    // The server cannot be reached after a save: each try of the next one clears the
    // completion still standing and says the outage once, the first try as the later
    // ones; once the server is back the save goes through.
    void outageToldOnceEachTry()
    {
        seedGrid(2);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        renameInCells(*s, 0, QStringLiteral("일"));
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(status(*s), Saved);
        renameInCells(*s, 1, QStringLiteral("이"));
        QCOMPARE(status(*s), Saved); // typing is no action yet
        std::optional<ServerGone> gone(std::in_place);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            script.clear();
            QString under;
            script.expect(QStringLiteral("TfrmDZP911"))
                .run([&](QDialog &) { under = status(*s); })
                .press(QStringLiteral("bbtOk"));
            press(s.get(), Qt::Key_F2);
            QVERIFY2(script.pending() == 0, qPrintable(QString::number(attempt)));
            QCOMPARE(script.shown(),
                     QStringList{QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r"
                                                "저장된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.")});
            QCOMPARE(under, QString());
            QCOMPARE(status(*s), QString());
        }
        gone.reset();
        script.clear();
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(status(*s), Saved);
        QCOMPARE(gridRows(), QStringLiteral("A1/1/일/1/1000.00 A2/1/이/1/2000.00"));
    }

    // A save in a popup over the screen fails: the screen's completion from before does
    // not stand under the outage box, nor after it.
    void popupFailureEndsTheScreensCompletion()
    {
        seedGrid(2);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        renameInCells(*s, 0, QStringLiteral("일"));
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(status(*s), Saved);
        ServerGone gone;
        QString under;
        script.clear();
        script.expect(QStringLiteral("TfrmTSH020")).press(QStringLiteral("bbtOK"));
        script.expect(QStringLiteral("TfrmDZP911"))
            .run([&](QDialog &) { under = status(*s); })
            .press(QStringLiteral("bbtOk"));
        TfrmTSH020 popup;
        RunModal(popup);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{QStringLiteral("TfrmTSH020"), QStringLiteral("TfrmDZP911")}));
        QCOMPARE(script.lastShown(),
                 QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r"
                                "저장된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요."));
        QCOMPARE(under, QString());
        QCOMPARE(status(*s), QString());
    }

    // Two workstations store the same key at once: one succeeds, the other is refused
    // in the system's words, and the key is stored once.
    void twoWorkstationsSameKey_data()
    {
        QTest::addColumn<bool>("otherFirst"); // the other workstation commits first
        QTest::addColumn<bool>("otherWaits"); // ...while this one waits on its row lock
        QTest::newRow("other commits while this one waits") << true << true;
        QTest::newRow("other committed before") << true << false;
        QTest::newRow("this one first") << false << false;
    }
    void twoWorkstationsSameKey()
    {
        QFETCH(bool, otherFirst);
        QFETCH(bool, otherWaits);
        seedGrid(1);
        Connection other;
        other.setParams(db(), TestDb::clientUser(), TestDb::clientPassword());
        other.open();
        other.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')")); // its clerk confirmed
        StoredProc otherProc(&other);
        otherProc.setProcName(QStringLiteral("PR_TSI020_01"));
        auto otherInsert = [&] {
            otherProc.bind(u"AEDITSTATUS", QStringLiteral("2"));
            otherProc.bind(u"AKEY1", QStringLiteral("N1"));
            otherProc.bind(u"AKEY2", QStringLiteral("1"));
            otherProc.bind(u"AITEM_NAME", QStringLiteral("다른자리"));
            otherProc.bind(u"AU_EMP_NO", QStringLiteral("90002"));
            otherProc.bind(u"AU_IP", QStringLiteral("10.9.9.9"));
            otherProc.execProc();
        };
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        renameInCells(*s, 0, QStringLiteral("일"));
        addRowInCells(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("이자리"), 0,
                      QStringLiteral("1"));

        std::thread committer;
        std::atomic<bool> waited{false};
        if (otherFirst) {
            other.startTransaction(&other);
            otherInsert();
            QCOMPARE(otherProc.errorMsg(), QString());
            if (otherWaits) {
                // commits once this workstation's insert waits on the row it holds
                committer = std::thread([&] {
                    for (int i = 0; i < 3000 && !waited; ++i) {
                        waited = TestDb::adminExec(QStringLiteral("SELECT count(*) FROM pg_stat_activity"
                                                                  " WHERE application_name = 'Tavo_D'"
                                                                  " AND wait_event_type = 'Lock'"),
                                                   db()) != QLatin1String("0");
                        if (!waited)
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                    other.commit(&other);
                });
            } else {
                other.commit(&other);
            }
        }
        expectPassword(script);
        if (otherFirst)
            script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        if (committer.joinable())
            committer.join();
        if (otherFirst) {
            QVERIFY(waited || !otherWaits);
            QCOMPARE(script.lastShown(), Failed + QStringLiteral("이미 등록된 자료입니다."));
            QCOMPARE(gridRows(), QStringLiteral("A1/1/품목1/1/1000.00 N1/1/다른자리"));
        } else {
            QCOMPARE(status(*s), Saved);
            otherInsert();
            QCOMPARE(otherProc.errorMsg(), QStringLiteral("이미 등록된 자료입니다."));
            QCOMPARE(gridRows(), QStringLiteral("A1/1/일/1/1000.00 N1/1/이자리/1/1.00"));
        }
    }

    void nightAuditRefusesEverySave_data()
    {
        QTest::addColumn<int>("screen"); // 0 single record, 1 grid cells, 2 data panel
        QTest::newRow("single record") << 0;
        QTest::newRow("grid cells") << 1;
        QTest::newRow("data panel") << 2;
    }
    void nightAuditRefusesEverySave()
    {
        QFETCH(int, screen);
        seedGrid(1);
        dbText(QStringLiteral("INSERT INTO T_SVP_ONE (ONE_KEY, ONE_NAME) VALUES ('K1', '하나')"));
        dbText(QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START)"
                              " SELECT TASK_DATE, UPJANG_CODE, 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1001'"
                              " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'"));
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        std::unique_ptr<TfrmZZI010> s;
        if (screen == 0) {
            auto one = std::make_unique<TfrmTSI010>();
            showActive(one.get());
            press(one.get(), Qt::Key_F3);
            typeInto(one->edtOneName, QStringLiteral("바꿈"));
            s = std::move(one);
        } else if (screen == 1) {
            auto g = openGrid<TfrmTSI020>();
            renameInCells(*g, 0, QStringLiteral("바꿈"));
            s = std::move(g);
        } else {
            auto g = openGrid<TfrmTSI021>();
            renameInPanel(*g, 0, QStringLiteral("바꿈"));
            s = std::move(g);
        }
        press(s.get(), Qt::Key_F2);
        // refused before any check or password
        QCOMPARE(script.shown(), QStringList{NightAuditLockText});
        QCOMPARE(dbText(QStringLiteral("SELECT ITEM_NAME FROM T_SVP_GRID")), QStringLiteral("품목1"));
        QCOMPARE(dbText(QStringLiteral("SELECT ONE_NAME FROM T_SVP_ONE")), QStringLiteral("하나"));
    }

    void saveWithoutChanges_data()
    {
        QTest::addColumn<bool>("dataPanel");
        QTest::newRow("grid cells: saved, nothing sent") << false;
        QTest::newRow("data panel: nothing changed") << true;
    }
    void saveWithoutChanges()
    {
        QFETCH(bool, dataPanel);
        seedGrid(2);
        ModalScript script;
        std::unique_ptr<TfrmDZI020> s;
        if (dataPanel) {
            s = openGrid<TfrmTSI021>();
            script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        } else {
            s = openGrid<TfrmTSI020>();
            expectPassword(script);
        }
        press(s.get(), Qt::Key_F2);
        if (dataPanel) {
            QCOMPARE(script.shown(), QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
            QCOMPARE(status(*s), QString());
        } else {
            QCOMPARE(status(*s), Saved);
        }
        QCOMPARE(calls(), QString());
    }

    void duplicateKeys_data()
    {
        QTest::addColumn<QString>("key2");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("every key equal") << "1" << QStringList{"키2이(가) 중복입력되었습니다."};
        QTest::newRow("first key only") << "2" << QStringList{};
    }
    void duplicateKeys()
    {
        QFETCH(QString, key2);
        QFETCH(QStringList, shown);
        seedGrid(1);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        if (!shown.isEmpty())
            script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        else
            expectPassword(script);
        addRowInCells(*s, QStringLiteral("A1"), key2, QStringLiteral("같은키"), 0, QStringLiteral("1"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown().mid(0, shown.size()), shown);
        QCOMPARE(dbText(QStringLiteral("SELECT count(*) FROM T_SVP_GRID")), shown.isEmpty() ? "2" : "1");
    }

    // Leaving a row with a required cell empty is refused with the column's title.
    void rowExitNeedsRequiredCells()
    {
        seedGrid(1);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        press(s.get(), Qt::Key_F4);
        typeCell(QStringLiteral("N1"));
        typeCell(QStringLiteral("1"));
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        clickCell(s->rgrGrid, 2, 0);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("품목명을(를) 입력하여 주십시요.")});
        QCOMPARE(s->rgrGrid->row(), 1);
        QCOMPARE(s->rgrGrid->col(), 2);
    }

    // The cursor passes over the key columns of a loaded row and stops on a new row's.
    void cursorSkipsLockedColumns()
    {
        seedGrid(2);
        auto s = openGrid<TfrmTSI020>();
        QCOMPARE(s->rgrGrid->col(), 2);
        press(s.get(), Qt::Key_Left);
        QCOMPARE(s->rgrGrid->col(), 4); // from the first column it wraps to the last
        press(s.get(), Qt::Key_F4);
        QCOMPARE(s->rgrGrid->col(), 0);
    }

    void codeColumnSendsItsValue()
    {
        seedGrid(1);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        addRowInCells(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("특별품"), 1,
                      QStringLiteral("1"));
        QCOMPARE(s->rgrGrid->cells(3, 1), QStringLiteral("특별"));
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(dbText(QStringLiteral("SELECT KIND FROM T_SVP_GRID WHERE KEY1 = 'N1'")),
                 QStringLiteral("2"));
    }

    // F9 while a new row is pending: that row goes without a question only when it is
    // the current row; an existing row is deleted as usual.
    void deleteWhileNewRowPending_data()
    {
        QTest::addColumn<bool>("onNewRow");
        QTest::addColumn<QString>("calls");
        QTest::newRow("the new row") << true << "";
        QTest::newRow("an existing row") << false << "3 A1/1, 2 N1/1";
    }
    void deleteWhileNewRowPending()
    {
        QFETCH(bool, onNewRow);
        QFETCH(QString, calls);
        seedGrid(1);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        addRowInCells(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                      QStringLiteral("1"));
        QVERIFY(s->AddPending);
        if (!onNewRow) {
            clickCell(s->rgrGrid, 2, 0);
            script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
        }
        press(s.get(), Qt::Key_F9);
        QCOMPARE(s->rgrGrid->rowCount(), 1);
        QCOMPARE(s->rgrGrid->cellValue(0, 0), onNewRow ? QStringLiteral("A1") : QStringLiteral("N1"));
        QCOMPARE(script.shown().size(), onNewRow ? 0 : 1);
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(status(*s), Saved);
        QCOMPARE(this->calls(), calls);
    }

    // F4 given while the clerk is still in the field he typed in: what he typed is in
    // its row, recorded and saved, before the new row opens.
    void newRowTakesTheFieldBeingTyped_data()
    {
        QTest::addColumn<bool>("dataPanel");
        QTest::newRow("data panel") << true;
        QTest::newRow("grid cells") << false;
    }
    void newRowTakesTheFieldBeingTyped()
    {
        QFETCH(bool, dataPanel);
        seedGrid(2);
        ModalScript script;
        std::unique_ptr<TfrmDZI020> s;
        if (dataPanel) {
            auto p = openGrid<TfrmTSI021>();
            clickCell(p->rgrGrid, 0, 0);
            typeInto(p->edtItemName, QStringLiteral("바꿈"));
            QCOMPARE(QApplication::focusWidget(), p->edtItemName);
            addRowInPanel(*p, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                          QStringLiteral("5"));
            s = std::move(p);
        } else {
            auto g = openGrid<TfrmTSI020>();
            clickCell(g->rgrGrid, 4, 0);
            clickCell(g->rgrGrid, 2, 0);
            typeText(QStringLiteral("바꿈")); // no Enter: the cell's editor is still open
            addRowInCells(*g, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새것"), 0,
                          QStringLiteral("5"));
            s = std::move(g);
        }
        QCOMPARE(s->rgrGrid->cells(2, 0), QStringLiteral("바꿈"));
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(status(*s), Saved);
        QCOMPARE(gridRows(), QStringLiteral("A1/1/바꿈/1/1000.00 A2/1/품목2/1/2000.00 N1/1/새것/1/5.00"));
        QCOMPARE(calls(), QStringLiteral("1 A1/1, 2 N1/1"));
    }

    void changedThenDeletedSendsBoth()
    {
        seedGrid(2);
        ModalScript script;
        auto s = openGrid<TfrmTSI020>();
        renameInCells(*s, 0, QStringLiteral("바꿈"));
        clickCell(s->rgrGrid, 2, 0);
        script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
        press(s.get(), Qt::Key_F9);
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(calls(), QStringLiteral("1 A1/1, 3 A1/1"));
        QCOMPARE(gridRows(), QStringLiteral("A2/1/품목2/1/2000.00"));
    }

    void cancelAsksOnlyInDataPanelMode_data()
    {
        QTest::addColumn<bool>("dataPanel");
        QTest::addColumn<bool>("answer");
        QTest::newRow("grid cells") << false << true;
        QTest::newRow("data panel, no") << true << false;
        QTest::newRow("data panel, yes") << true << true;
    }
    void cancelAsksOnlyInDataPanelMode()
    {
        QFETCH(bool, dataPanel);
        QFETCH(bool, answer);
        seedGrid(2);
        ModalScript script;
        std::unique_ptr<TfrmDZI020> s;
        if (dataPanel) {
            auto p = openGrid<TfrmTSI021>();
            renameInPanel(*p, 0, QStringLiteral("바꿈"));
            script.expect(QStringLiteral("TfrmDZP912"))
                .press(answer ? QStringLiteral("bbtYes") : QStringLiteral("bbtNo"));
            s = std::move(p);
        } else {
            auto g = openGrid<TfrmTSI020>();
            renameInCells(*g, 0, QStringLiteral("바꿈"));
            s = std::move(g);
        }
        press(s.get(), Qt::Key_F8);
        QCOMPARE(script.shown(), dataPanel
                                     ? QStringList{"변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?"}
                                     : QStringList{});
        QCOMPARE(s->isSearchMode(), answer);
        QCOMPARE(s->rgrGrid->rowCount(), answer ? 0 : 2);
    }

    void searchOutcomes()
    {
        auto s = openGrid<TfrmTSI020>();
        QVERIFY(s->isSearchMode());
        QCOMPARE(status(*s), QStringLiteral("검색된 결과가 없습니다."));
        seedGrid(2);
        press(s.get(), Qt::Key_F3);
        press(s.get(), Qt::Key_F8);
        press(s.get(), Qt::Key_F3);
        QVERIFY(!s->isSearchMode());
        QCOMPARE(s->ChangeGrid->fieldCount(), 5); // rebuilt, not doubled
        QCOMPARE(s->rgrGrid->footerText(4), QStringLiteral("3,000"));
    }

    // The grid shows the search's fields by the names of its field table and the save
    // sends them by name: a search lacking one of them is refused before a row is shown,
    // in the cells' mode as in the panel's.
    void searchFieldsMustMatchColumns()
    {
        seedGrid(1);
        ModalScript script;
        TfrmTSI020 s;
        s.qryQuery.setSql(QStringLiteral("SELECT KEY1, KEY2, ITEM_NAME, KIND FROM T_SVP_GRID"));
        showActive(&s);
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(),
                 QStringList{QStringLiteral("frmTSI020: 검색 결과나 화면에 필드 AMT이(가) 없습니다.")});
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QVERIFY(s.isSearchMode());
    }

    // A screen declared by its field table: the grid and the panel show each field
    // whatever the SELECT's order, and the save sends each by its name.
    void fieldTableBindsByName()
    {
        seedGrid(2);
        ModalScript script;
        auto s = openGrid<TfrmTSI023>();
        QCOMPARE(s->rgrGrid->cellValue(2, 1), QStringLiteral("품목2"));
        QCOMPARE(s->Cell(u"AMT", 1), QStringLiteral("2000"));
        QCOMPARE(s->rgrGrid->footerText(4), QStringLiteral("3,000"));
        clickCell(s->rgrGrid, 0, 1);
        QCOMPARE(s->edtKey1->text(), QStringLiteral("A2"));
        QCOMPARE(s->edtItemName->text(), QStringLiteral("품목2"));
        QCOMPARE(s->cboKind->currentText(), QStringLiteral("일반"));
        QCOMPARE(s->nedAmt->value().toString(), QStringLiteral("2000"));

        renameInPanel(*s, 1, QStringLiteral("바뀐이름"));
        addRowInPanel(*s, QStringLiteral("N1"), QStringLiteral("1"), QStringLiteral("새품목"), 2,
                      QStringLiteral("7.5"));
        expectPassword(script);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(status(*s), Saved);
        QVERIFY(g_committed);
        QCOMPARE(calls(), QStringLiteral("1 A2/1, 2 N1/1"));
        QCOMPARE(gridRows(),
                 QStringLiteral("A1/1/품목1/1/1000.00 A2/1/바뀐이름/1/2000.00 N1/1/새품목/3/7.50"));
    }

    // A field of the table the SELECT does not return is the screen's fault: the first
    // search says which, before a row is shown.
    void fieldTableRefusesMissingField_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("boundTo"); // the control the field KIND is bound to
        QTest::addColumn<QString>("missing");
        QTest::newRow("the search lacks it") << "SELECT KEY1, KEY2, ITEM_NAME, AMT FROM T_SVP_GRID"
                                             << "cboKind"
                                             << "KIND";
        QTest::newRow("the form lacks its control")
            << "SELECT KEY1, KEY2, ITEM_NAME, KIND, AMT FROM T_SVP_GRID"
            << "cboNoSuchKind"
            << "cboNoSuchKind";
    }
    void fieldTableRefusesMissingField()
    {
        QFETCH(QString, sql);
        QFETCH(QString, boundTo);
        QFETCH(QString, missing);
        seedGrid(1);
        ModalScript script;
        TfrmTSI023 s;
        QList<InputField> fields = s.Fields();
        fields[3].Bind(boundTo);
        s.SetFields(fields);
        s.qryQuery.setSql(sql);
        showActive(&s);
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(),
                 QStringList{
                     QStringLiteral("frmTSI023: 검색 결과나 화면에 필드 %1이(가) 없습니다.").arg(missing)});
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QVERIFY(s.isSearchMode());
    }

    // ---- a declared page ----

    // A member's own search widgets go after a criterion of the declared panel, on its
    // line and in the tab order, or at the end of the first line.
    void searchLineTakesWidgetsAfterACriterion()
    {
        InputPage page = declaredPage();
        page.criteria = {TextCriterion(QStringLiteral("가"), QStringLiteral("edtA")),
                         TextCriterion(QStringLiteral("나"), QStringLiteral("edtB"))};
        TfrmDZI020 s(page);
        auto *a = named<TwEdit>(s, "edtA");
        auto *b = named<TwEdit>(s, "edtB");
        auto *after = new TwEdit(s.SearchLine());
        auto *last = new TwEdit(s.SearchLine());
        s.AddToSearchLine(QStringLiteral("다"), {after}, a);
        s.AddToSearchLine(QStringLiteral("라"), {last});
        showActive(&s);
        QVERIFY(a->x() < after->x());
        QVERIFY(after->x() < b->x());
        QVERIFY(b->x() < last->x());
        a->setFocus();
        for (QWidget *next :
             {static_cast<QWidget *>(after), static_cast<QWidget *>(b), static_cast<QWidget *>(last)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The panel the field table built shows the row; the row check refuses with the
    // standard texts, the focus on the refused field, and nothing is saved.
    void declaredPageRefusals_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty required field") << "edtItemName"
                                              << ""
                                              << "품목명을(를) 입력하여 주십시요.";
        QTest::newRow("code without a name") << "edtKind"
                                             << "7"
                                             << "구분이(가) 잘못 입력되었습니다.";
        QTest::newRow("no date") << "medDay"
                                 << "20240231"
                                 << "일자이(가) 잘못 입력되었습니다.";
    }
    void declaredPageRefusals()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        seedGrid(2);
        const QString before = gridRows();
        ModalScript script;
        auto s = openGrid<TfrmTSI024>();
        QCOMPARE(named<TwEdit>(*s, "edtItemName")->text(), QStringLiteral("품목1"));
        QCOMPARE(named<TwLabel>(*s, "wlbKind")->text(), QStringLiteral("일반"));
        QCOMPARE(named<QLabel>(*s, "wlbDay")->text().isEmpty(), false); // the date's weekday
        QWidget *field = named<QWidget>(*s, control);
        typeInto(field, typed);
        if (typed.isEmpty()) {
            // emptied as a user does it: all of it selected, then deleted
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        named<TwNumEdit>(*s, "nedAmt")->setFocus(); // leaving the field writes it into the row
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{refusal});
        QCOMPARE(s->focusWidget(), field); // the refused field took the focus after the message
        QCOMPARE(gridRows(), before);
    }

    // Placed fields the table leaves unnamed take the panel's names and stay bound: the
    // edit reached by its field, the code field's name label the one the panel built.
    void unnamedPlacedFieldsStayBound()
    {
        const CodeSource kinds{
            [](const QString &code, bool) { return code == u'1' ? QStringLiteral("일반") : QString(); },
            [](QString &, QString &, bool) { return false; }};
        TfrmDZI020 s({.name = QStringLiteral("frmTSI026"),
                      .caption = QStringLiteral("이름 시험"),
                      .sql = QStringLiteral("SELECT '1' AS KIND, '일반' AS KIND_NAME, '메모' AS NOTE"),
                      .fields = {InputField::Code("KIND", "구분", 50, kinds, "KIND_NAME").At(0, "구분"),
                                 InputField::Text("KIND_NAME", "구분명", 80).ReadOnly(),
                                 InputField::Text("NOTE", "비고", 80).At(1, "비고")},
                      .flags = InputPage::DataPanel,
                      .panelWidth = 240});
        QCOMPARE(s.Control<TwEdit>(u"NOTE"), named<TwEdit>(s, "edtNote"));
        QCOMPARE(s.Code(u"KIND")->edit(), named<TwEdit>(s, "edtKind"));
        QCOMPARE(s.Code(u"KIND")->nameLabel(), named<TwLabel>(s, "wlbKind"));
    }

    // Two fields on one panel row joined by the first's suffix: edit, "~", edit.
    void joinedFieldsShareARow()
    {
        TfrmDZI020 s(
            {.name = QStringLiteral("frmTSI025"),
             .caption = QStringLiteral("이음 시험"),
             .sql = QStringLiteral("SELECT '1' AS FROM_NO, '2' AS TO_NO"),
             .fields =
                 {InputField::Text("FROM_NO", "시작", 40).Suffix("~").Bind("edtFromNo").At(0, "범위", 40),
                  InputField::Text("TO_NO", "끝", 40).Bind("edtToNo").At(0, {}, 40)},
             .flags = InputPage::DataPanel,
             .panelWidth = 200});
        auto *from = named<TwEdit>(s, "edtFromNo");
        auto *to = named<TwEdit>(s, "edtToNo");
        QHBoxLayout *line = nullptr;
        for (QHBoxLayout *l : s.panData->findChildren<QHBoxLayout *>())
            if (l->indexOf(from) >= 0)
                line = l;
        QVERIFY(line);
        QCOMPARE(line->indexOf(to), line->indexOf(from) + 2);
        auto *joiner = qobject_cast<QLabel *>(line->itemAt(line->indexOf(from) + 1)->widget());
        QVERIFY(joiner);
        QCOMPARE(joiner->text(), QStringLiteral("~"));
    }

    // A code field on a panel row in one call: edit, picker and name named by its suffix,
    // the picker filling the code and its name, the standard refusal of an unknown code.
    void panelCodeField()
    {
        QFrame panel;
        auto *grid = new QGridLayout(&panel);
        const CodeSource kinds{
            [](const QString &code, bool) { return code == u'1' ? QStringLiteral("일반") : QString(); },
            [](QString &code, QString &name, bool) {
                code = QStringLiteral("1");
                name = QStringLiteral("일반");
                return true;
            }};
        CodeField *kind = PanelKit::PanelCodeField(grid, 0, QStringLiteral("구분"), QStringLiteral("Kind"), 1,
                                                   kinds, {QStringLiteral("구분"), false, true});
        QCOMPARE(kind->edit(), named<TwEdit>(panel, "edtKind"));
        QCOMPARE(kind->nameLabel(), named<TwLabel>(panel, "wlbKind"));
        named<QToolButton>(panel, "sbtSearchKind")->click();
        QCOMPARE(kind->code(), QStringLiteral("1"));
        QCOMPARE(kind->name(), QStringLiteral("일반"));
        kind->edit()->setText(QStringLiteral("7"));
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        bool refused = false;
        try {
            kind->Check();
        } catch (const EAbort &) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("구분이(가) 잘못 입력되었습니다.")});
    }

    // The words that finish a panel: each control on its row in the order the
    // declaration says, under the row it follows.
    void declarationWords_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("row"); // the named widgets of its row, left to right
        QTest::addColumn<QString>("under");   // a text or a name standing above it
        QTest::newRow("a field after another")
            << "nlbPrice" << QStringList{"edtQty", "nlbPrice"} << "기본 정보";
        QTest::newRow("a control beside a field")
            << "sbtNote" << QStringList{"edtNote", "sbtNote"} << "edtQty";
        QTest::newRow("rows under the declared ones") << "bbtBelow" << QStringList{"bbtBelow"} << "edtNote";
    }
    void declarationWords()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, row);
        QFETCH(QString, under);
        TfrmTSI027 s;
        showActive(&s);
        // the handles reach the controls the declaration built, a code field's too
        QCOMPARE(s.edtQty, named<TwEdit>(s, "edtQty"));
        QCOMPARE(s.edtKind, named<TwEdit>(s, "edtKind"));
        QCOMPARE(s.kind, s.Code(u"KIND"));
        QCOMPARE(s.kind->edit(), s.edtKind);
        QCOMPARE(s.nlbPrice, named<TwNumLabel>(s, "nlbPrice"));
        QCOMPARE(s.edtNote, s.Control<TwEdit>(u"NOTE"));
        QCOMPARE(s.edtWord, named<TwEdit>(s, "edtWord"));
        QWidget *w = named<QWidget>(s, control);
        const int middle = w->mapTo(&s, QPoint(0, w->height() / 2)).y();
        QList<QWidget *> inRow;
        for (QWidget *c : s.panData->findChildren<QWidget *>())
            if (c->isVisible() && !c->objectName().isEmpty() &&
                qAbs(c->mapTo(&s, QPoint(0, c->height() / 2)).y() - middle) <= 3)
                inRow << c;
        std::sort(inRow.begin(), inRow.end(), [&s](QWidget *a, QWidget *b) {
            return a->mapTo(&s, QPoint()).x() < b->mapTo(&s, QPoint()).x();
        });
        QStringList names;
        for (QWidget *c : std::as_const(inRow))
            names << c->objectName();
        QCOMPARE(names, row);
        QWidget *above = s.panData->findChild<QWidget *>(under);
        for (QLabel *l : s.panData->findChildren<QLabel *>())
            if (!above && l->text() == under)
                above = l;
        QVERIFY(above);
        QVERIFY(above->mapTo(&s, QPoint()).y() + above->height() <= w->mapTo(&s, QPoint()).y());
    }

    // Handles set while the base is still being built would be lost: such a declaration
    // is refused unless the screen's constructor declares it.
    void handlesNeedTheScreensConstructor()
    {
        TwEdit *edit = nullptr;
        InputPage page = declaredPage();
        page.fields[0].Into(edit);
        QVERIFY_THROWS_EXCEPTION(EAppError, TfrmDZI020 s(page));
        QVERIFY(!edit);
        // a code field's handle on a field that is no code is refused as the page is built
        QVERIFY_THROWS_EXCEPTION(EAppError, TfrmTSI027 wrong(true));
    }

    // A panel in titled boxes: each row in the box its row falls in, the boxes in order,
    // the rows bound and checked as in a panel without boxes.
    void declaredPanelInBoxes()
    {
        seedGrid(1);
        ModalScript script;
        auto s = openGrid<TfrmTSI025>();
        const auto boxOf = [&](const char *name) {
            auto *box = qobject_cast<QGroupBox *>(named<QWidget>(*s, name)->parentWidget());
            return box ? box->title() : QString();
        };
        QCOMPARE(QStringList({boxOf("edtKey1"), boxOf("edtKey2"), boxOf("edtItemName"), boxOf("medDay")}),
                 QStringList({"키", "키", "내용", "내용"}));
        QVERIFY(named<QWidget>(*s, "edtKey2")->mapTo(s.get(), QPoint()).y() <
                named<QWidget>(*s, "edtItemName")->mapTo(s.get(), QPoint()).y());
        // the amount's suffix stands right after it
        auto *amount = named<QWidget>(*s, "nedAmt");
        QLabel *suffix = nullptr;
        for (QLabel *l : amount->parentWidget()->findChildren<QLabel *>())
            if (l->text() == u"원")
                suffix = l;
        QVERIFY(suffix);
        QVERIFY(qAbs(suffix->y() + suffix->height() / 2 - amount->y() - amount->height() / 2) <= 2);
        QVERIFY(suffix->x() >= amount->x() + amount->width());
        auto *name = named<TwEdit>(*s, "edtItemName");
        QCOMPARE(name->text(), QStringLiteral("품목1"));
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_Backspace);
        named<TwNumEdit>(*s, "nedAmt")->setFocus();
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("품목명을(를) 입력하여 주십시요.")});
        QCOMPARE(s->focusWidget(), name);
    }
};

QTEST_MAIN(TestSavePath)
#include "tst_savepath.moc"
