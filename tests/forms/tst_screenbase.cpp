// The embedded screen base and the popup bases: status bar, role file, search and edit
// modes, hot keys, the close protocol, and the popups' keys and field navigation.
#include "FakeMainWindow.h"
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/AppStyle.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/WindowMessages.h"
#include "app/forms/DZP000.h"
#include "app/forms/DZP001.h"
#include "app/forms/ZZI010.h"
#include "platform/IniFile.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QFile>
#include <QFontMetrics>
#include <QLatin1String>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTest>

namespace {

// Creates a named TwEdit under the parent and appends it to the parent's layout when one exists.
// Without a layout the edit is only parented, so callers give the parent a layout first. The
// object name is what the findChild lookups and ModalScript's type() use to reach the edit later.
TwEdit *addEdit(QWidget *parent, const QString &name)
{
    auto *e = new TwEdit(parent);
    e->setObjectName(name);
    if (parent->layout())
        parent->layout()->addWidget(e);
    return e;
}

// Panels `depth` deep inside `outer`, the innermost holding one edit.
TwEdit *nestedEdit(QWidget *outer, int depth, const QString &name)
{
    // Each loop step nests one more QFrame with its own QVBoxLayout inside the previous one. For
    // depth 5, five frames sit between the edit and outer, so outer is the edit's sixth parent;
    // depth 6 puts it seven parents up.
    QWidget *parent = outer;
    for (int i = 0; i < depth; ++i) {
        auto *panel = new QFrame(parent);
        // Names like "edtDeep5Panel0" keep the frames of the three nested chains apart.
        panel->setObjectName(QStringLiteral("%1Panel%2").arg(name).arg(i));
        new QVBoxLayout(panel);
        if (parent->layout())
            parent->layout()->addWidget(panel);
        parent = panel;
    }
    return addEdit(parent, name);
}

// A screen of the kind the subsystems build on the base: one criterion, a work area,
// handlers that extend the base's.
class TfrmTST010 : public TfrmZZI010
{
    Q_OBJECT

public:
    // The criteria widget carries edtFrom and is handed to PlaceOnSearchPanel, and panMain is the
    // work area. The three nested edits at depths 5, 6 and 7 put panMain 6, 7 and 8 parents above
    // them, which places them on both sides of the reach that modeSwitchDepth checks.
    explicit TfrmTST010(QWidget *parent = nullptr) : TfrmZZI010(parent)
    {
        auto *criteria = new QWidget;
        new QHBoxLayout(criteria);
        edtFrom = addEdit(criteria, QStringLiteral("edtFrom"));
        PlaceOnSearchPanel(criteria);
        // panMain needs its layout before addEdit runs, or edtName and the nested frames would
        // only be parented and never laid out.
        new QVBoxLayout(panMain);
        edtName = addEdit(panMain, QStringLiteral("edtName"));
        for (int depth : {5, 6, 7})
            deep << nestedEdit(panMain, depth, QStringLiteral("edtDeep%1").arg(depth));
    }

    // Counts every call and answers with allowClose. This lets the close tests check that the base
    // asks exactly once and honours a refusal.
    bool CloseQuery() override
    {
        ++closeAsked;
        return allowClose;
    }

    TwEdit *edtFrom = nullptr;
    TwEdit *edtName = nullptr;
    QList<TwEdit *> deep;
    // Bumped by the overridden handlers below. The tests read a zero as "the key never reached
    // this handler".
    int searched = 0, saved = 0, cancelled = 0, closeAsked = 0;
    bool allowClose = true;

protected:
    // The base handler runs first and the counter rises afterwards, whenever this override is
    // entered at all. In search mode the base switches to edit mode, which searchAndEditModes
    // observes.
    void bbtSearchClick() override
    {
        TfrmZZI010::bbtSearchClick();
        ++searched;
    }
    void bbtSaveClick() override
    {
        TfrmZZI010::bbtSaveClick();
        ++saved;
    }
    void bbtCancelClick() override
    {
        TfrmZZI010::bbtCancelClick();
        ++cancelled;
    }
};

// A bare popup with one edit in panMain. popupKeys uses it to drive the OK and close keys and the
// OK button.
class TfrmTSTH00 : public TfrmZZH000
{
    Q_OBJECT

public:
    TfrmTSTH00() { addEdit(panMain, QStringLiteral("edtValue")); }
};

// A picker over the business places, narrowed by the beginning of a name.
class TfrmTSTP01 : public TfrmDZP001
{
    Q_OBJECT

public:
    // The search SQL filters UPJANG_NAME through the named parameter AUPJANG_NAME and orders by
    // UPJANG_CODE. The parameter is bound only at search time, in bbtSearchClick.
    TfrmTSTP01()
    {
        auto *criteria = new QWidget;
        new QHBoxLayout(criteria);
        edtName = addEdit(criteria, QStringLiteral("edtName"));
        PlaceOnSearchPanel(criteria);
        qryQuery.setSql(QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS"
                                       " WHERE UPJANG_NAME LIKE :AUPJANG_NAME ORDER BY UPJANG_CODE"));
    }
    TwEdit *edtName = nullptr;

protected:
    void bbtSearchClick() override
    {
        // The typed text plus '%' turns LIKE into a prefix match, and an empty edit gives '%',
        // which matches every row. Binding must happen before the base handler runs, so that each
        // search uses the edit's current text.
        qryQuery.bind(u"AUPJANG_NAME", edtName->text() + u'%');
        TfrmDZP001::bbtSearchClick();
    }
};

// An edit popup with two field groups and a field with a picker button.
class TfrmTSTP00 : public TfrmDZP000
{
    Q_OBJECT

public:
    // The criterion edtKey goes on the search panel. The work area holds two field groups: panA
    // with edtA1, its picker button and edtA2, and panB with edtB1 and a label. The tests treat
    // each frame as one group for Enter/Up/Down wrapping, and pair the button with edtA1 by its
    // name.
    TfrmTSTP00()
    {
        auto *criteria = new QWidget;
        new QHBoxLayout(criteria);
        edtKey = addEdit(criteria, QStringLiteral("edtKey"));
        PlaceOnSearchPanel(criteria);
        auto *work = new QVBoxLayout(panMain);
        auto *panA = new QFrame(panMain);
        panA->setObjectName(QStringLiteral("panA"));
        work->addWidget(panA);
        new QHBoxLayout(panA);
        edtA1 = addEdit(panA, QStringLiteral("edtA1"));
        auto *sbt = new QToolButton(panA);
        sbt->setObjectName(QStringLiteral("sbtSearchA1"));
        // With NoFocus the button never takes focus, and the expectations in fieldNavigation cycle
        // through edtA1 and edtA2 only.
        sbt->setFocusPolicy(Qt::NoFocus);
        // pickerPressed counts clicks, so f1PressesTheFieldsPicker can tell whether F1 reached
        // this button.
        connect(sbt, &QToolButton::clicked, this, [this] { ++pickerPressed; });
        edtA2 = addEdit(panA, QStringLiteral("edtA2"));
        auto *panB = new QFrame(panMain);
        panB->setObjectName(QStringLiteral("panB"));
        work->addWidget(panB);
        new QHBoxLayout(panB);
        edtB1 = addEdit(panB, QStringLiteral("edtB1"));
        wlbNote = new TwLabel(panB);
        wlbNote->setObjectName(QStringLiteral("wlbNote"));
        // AlignTop is set here on purpose. editPopupModes expects the base to turn it into
        // AlignVCenter while keeping AlignRight.
        wlbNote->setAlignment(Qt::AlignRight | Qt::AlignTop);
        panB->layout()->addWidget(wlbNote);
    }
    // These pointers have no initialisers; every one of them is assigned in the constructor above.
    TwEdit *edtKey, *edtA1, *edtA2, *edtB1;
    TwLabel *wlbNote;
    int searched = 0, added = 0, deleted = 0, pickerPressed = 0;

protected:
    void bbtSearchClick() override
    {
        TfrmDZP000::bbtSearchClick();
        ++searched;
    }
    void bbtAddClick() override
    {
        TfrmDZP000::bbtAddClick();
        ++added;
    }
    void bbtDeleteClick() override
    {
        TfrmDZP000::bbtDeleteClick();
        ++deleted;
    }
};

// Key clicks go to the focus widget of the active window, so keyboard tests wait here until the
// window is really active.
void showActive(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// A key pressed in the form's window (activated again after a dialog of its own).
void press(QWidget *form, Qt::Key key)
{
    // A modal dialog opened by the form can leave another window active, so the form's window is
    // activated again before the key is sent.
    if (!form->window()->isActiveWindow()) {
        form->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
    }
    // The key goes to the focused control when it lies inside the form, the way a user's key
    // would. Otherwise the form itself receives it.
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && form->isAncestorOf(target) ? target : form, key);
}

// The controls' own enabled flag, whatever their parents say.
bool ownEnabled(const QWidget *w)
{
    // WA_ForceDisabled is set only by setEnabled(false) on this widget itself, while isEnabled()
    // also turns false under a disabled ancestor. This lets a test see which controls the mode
    // switch disabled directly.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

class TestScreenBase : public QObject
{
    Q_OBJECT

private:
    // Serves as AppDir, so the role file is written into a throwaway directory that is removed
    // with the test object.
    QTemporaryDir m_home;

    // Writes Type, Code and Name under the Role section. Screens built after this call read the
    // file, which is why roleFile constructs its screen after writing.
    void writeRole(const QString &type, const QString &code, const QString &name)
    {
        IniFile ini(RoleFilePath());
        ini.writeString(QStringLiteral("Role"), QStringLiteral("Type"), type);
        ini.writeString(QStringLiteral("Role"), QStringLiteral("Code"), code);
        ini.writeString(QStringLiteral("Role"), QStringLiteral("Name"), name);
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any screen is built. Panel 2 of the status bar shows the user name set
        // here.
        AppDir = m_home.path() + u'/';
        LoginUserName = QStringLiteral("김관리");
    }
    // Drops the databases that the picker tests' TestWorkstation set up through TestDb.
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        // Runs before every test. Removing the role file and blanking the six role globals keeps
        // one test's role from leaking into the next, since roleFile compares those globals
        // exactly.
        QFile::remove(RoleFilePath());
        RoleBizCode = RoleBizName = RoleTeamCode = RoleTeamName = RoleOutletCode = RoleOutletName = QString();
    }

    // With no role file, panel 3 is empty and zero wide. Panel 0 is its text's advance plus 20,
    // and panel 1 takes the rest. For example, at width 1008, panel 1 is 1008 minus panels 0 and
    // 2; after the tab's resize to 900 it is 108 pixels narrower.
    void statusBarWithoutRoleFile()
    {
        TfrmTST010 screen;
        screen.resize(1008, 670);
        screen.ensurePolished();
        TStatusBar *bar = screen.stbMessage;
        // The expected texts show the object name as the class name without its leading T, and
        // panel 0 as that name without "frm".
        QCOMPARE(screen.objectName(), QStringLiteral("frmTST010"));
        QCOMPARE(bar->panelText(0), QStringLiteral("TST010"));
        QCOMPARE(bar->panelText(2), QStringLiteral("사용자 : 김관리"));
        QCOMPARE(bar->panelText(3), QString());
        QCOMPARE(bar->panelWidth(3), 0);
        const QFontMetrics fm(screen.font());
        QCOMPARE(bar->panelWidth(0), fm.horizontalAdvance(QStringLiteral("TST010")) + 20);
        QCOMPARE(bar->panelWidth(1), 1008 - bar->panelWidth(0) - bar->panelWidth(2));

        screen.ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
        QCOMPARE(bar->panelText(1), QStringLiteral("자료를 저장했습니다."));
        // the tab's resize message fits the screen and its message panel
        TabResizeEvent resize(900, 500);
        QCoreApplication::sendEvent(&screen, &resize);
        QCOMPARE(screen.size(), QSize(900, 500));
        QCOMPARE(bar->panelWidth(1), 900 - bar->panelWidth(0) - bar->panelWidth(2));
    }

    // A screen shown on its own keeps its size however often its messages change: the
    // message panel fills the width, and the gaps between the panels never push it wider.
    void statusMessagesKeepTheWidth()
    {
        // No resize is done here: a screen shown on its own is expected to open 1008 wide.
        TfrmTST010 screen;
        showActive(&screen);
        QCOMPARE(screen.width(), 1008);
        // Each round sets a new message, asks the bar to recompute its geometry and lets pending
        // layout events run. Any growth caused by the messages would therefore show in the width
        // check.
        for (int i = 0; i < 5; ++i) {
            screen.ShowStatusMessage(QStringLiteral("객실 %1 처리중..").arg(i));
            screen.stbMessage->updateGeometry();
            QCoreApplication::processEvents();
        }
        QCOMPARE(screen.width(), 1008);
        QCOMPARE(screen.stbMessage->panelWidth(1),
                 1008 - screen.stbMessage->panelWidth(0) - screen.stbMessage->panelWidth(2));
    }

    // Each row gives the role type and name, the expected panel 3 text and the expected biz, team
    // and outlet names. Types 1, 2 and 3 get their labels. A team without a name, type 4 and a
    // non-number type all leave the panel and globals empty.
    void roleFile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("globals"); // biz, team, outlet names
        QTest::newRow("business site") << "1"
                                       << "리조트"
                                       << "사업장 - 리조트" << QStringList{"리조트", "", ""};
        QTest::newRow("team") << "2"
                              << "객실팀"
                              << "팀 - 객실팀" << QStringList{"", "객실팀", ""};
        QTest::newRow("business place") << "3"
                                        << "아펜호텔"
                                        << "영업장 - 아펜호텔" << QStringList{"", "", "아펜호텔"};
        QTest::newRow("team without name") << "2"
                                           << ""
                                           << "" << QStringList{"", "", ""};
        QTest::newRow("other type") << "4"
                                    << "무엇"
                                    << "" << QStringList{"", "", ""};
        QTest::newRow("not a number") << "x"
                                      << "무엇"
                                      << "" << QStringList{"", "", ""};
    }
    void roleFile()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, panel);
        QFETCH(QStringList, globals);
        writeRole(type, QStringLiteral("C1"), name);
        TfrmTST010 screen;
        screen.ensurePolished();
        QCOMPARE(screen.stbMessage->panelText(3), panel);
        // Only the global matching the role's type receives the name; the other two stay empty.
        QCOMPARE((QStringList{RoleBizName, RoleTeamName, RoleOutletName}), globals);
        // The team code is checked for both type 2 rows. Even the nameless row, whose panel stays
        // empty, is expected to set RoleTeamCode to "C1".
        if (type == QLatin1String("2"))
            QCOMPARE(RoleTeamCode, QStringLiteral("C1"));
        // Panel 3 is expected to have width exactly when it has text, as the no-role case's zero
        // width already showed.
        QCOMPARE(screen.stbMessage->panelWidth(3) > 0, !panel.isEmpty());
    }

    // The screen starts in search mode with focus on the first criterion. F3 searches and switches
    // to edit mode, moving focus to panMain; F8 cancels back to search mode and the first
    // criterion.
    void searchAndEditModes()
    {
        TfrmTST010 screen;
        showActive(&screen);
        QVERIFY(screen.isSearchMode());
        QCOMPARE(QApplication::focusWidget(), screen.edtFrom); // first criterion
        QVERIFY(screen.edtFrom->isEnabled() && screen.bbtSearch->isEnabled());
        QVERIFY(!screen.edtName->isEnabled() && !screen.bbtSave->isEnabled() &&
                !screen.bbtCancel->isEnabled());
        // panMain itself stays enabled; the mode switch acts on the controls inside it, not on the
        // panel.
        QVERIFY(screen.bbtClose->isEnabled() && screen.panMain->isEnabled());

        press(&screen, Qt::Key_F3);
        QCOMPARE(screen.searched, 1);
        QVERIFY(!screen.isSearchMode());
        QVERIFY(!screen.edtFrom->isEnabled() && !screen.bbtSearch->isEnabled());
        QVERIFY(screen.edtName->isEnabled() && screen.bbtSave->isEnabled() && screen.bbtCancel->isEnabled());
        QCOMPARE(QApplication::focusWidget(), screen.panMain);

        press(&screen, Qt::Key_F8);
        QCOMPARE(screen.cancelled, 1);
        QVERIFY(screen.isSearchMode());
        QCOMPARE(QApplication::focusWidget(), screen.edtFrom);
    }

    // Six parents up is the reach of the mode switch: a control deeper counts as outside
    // the work area and follows the criteria.
    void modeSwitchDepth()
    {
        // No show is needed: polishing already applies search mode. deep[0] (depth 5, panMain six
        // parents up) is disabled as part of the work area, while deep[1] and deep[2] count as
        // criteria and stay enabled until edit mode flips them.
        TfrmTST010 screen;
        screen.ensurePolished();
        QVERIFY(!ownEnabled(screen.deep[0])); // panMain 6 parents up: work area
        QVERIFY(ownEnabled(screen.deep[1]));  // 7 up: outside
        QVERIFY(ownEnabled(screen.deep[2]));
        screen.EnterEditMode();
        QVERIFY(ownEnabled(screen.deep[0]));
        QVERIFY(!ownEnabled(screen.deep[1]));
    }

    // A handler whose button is disabled ends silently, so its hot key does nothing.
    void hotKeys_data()
    {
        // Only F3 in search mode and F2 or F8 in edit mode reach their handlers. The other keys
        // leave all three counters at zero and show no dialog.
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("counts"); // searched, saved, cancelled
        QTest::newRow("F2 search mode") << false << int(Qt::Key_F2) << QList<int>{0, 0, 0};
        QTest::newRow("F8 search mode") << false << int(Qt::Key_F8) << QList<int>{0, 0, 0};
        QTest::newRow("F3 search mode") << false << int(Qt::Key_F3) << QList<int>{1, 0, 0};
        QTest::newRow("F2 edit mode") << true << int(Qt::Key_F2) << QList<int>{0, 1, 0};
        QTest::newRow("F3 edit mode") << true << int(Qt::Key_F3) << QList<int>{0, 0, 0};
        QTest::newRow("F8 edit mode") << true << int(Qt::Key_F8) << QList<int>{0, 0, 1};
    }
    void hotKeys()
    {
        QFETCH(bool, editMode);
        QFETCH(int, key);
        QFETCH(QList<int>, counts);
        // ModalScript records every dialog message, so an empty shown() proves that no key opened
        // a dialog, not even a warning.
        ModalScript script;
        TfrmTST010 screen;
        showActive(&screen);
        if (editMode)
            screen.EnterEditMode();
        screen.ShowStatusMessage(QStringLiteral("앞 메시지"));
        press(&screen, Qt::Key(key));
        QCOMPARE((QList<int>{screen.searched, screen.saved, screen.cancelled}), counts);
        QVERIFY(script.shown().isEmpty());
    }

    // A hidden Save button turns F2 off just as a disabled one does. Showing it again brings the
    // key back, so the key follows the button's visibility at the moment it is pressed.
    void hiddenButtonDisablesItsKey()
    {
        TfrmTST010 screen;
        showActive(&screen);
        screen.EnterEditMode();
        screen.bbtSave->hide();
        press(&screen, Qt::Key_F2);
        QCOMPARE(screen.saved, 0);
        screen.bbtSave->show();
        press(&screen, Qt::Key_F2);
        QCOMPARE(screen.saved, 1);
    }

    // Every combination of closing by button or F12 with CloseQuery agreeing or refusing.
    void closeStandAlone_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("allow");
        QTest::newRow("button") << false << true;
        QTest::newRow("F12") << true << true;
        QTest::newRow("refused") << false << false;
        QTest::newRow("F12 refused") << true << false;
    }
    void closeStandAlone()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, allow);
        // A QPointer is used because a screen that agrees to close deletes itself. The pointer
        // then turns null, which QTRY_VERIFY polls for.
        QPointer<TfrmTST010> screen = new TfrmTST010;
        screen->allowClose = allow;
        showActive(screen);
        screen->ShowStatusMessage(QStringLiteral("앞 메시지"));
        if (byKey)
            press(screen, Qt::Key_F12);
        else
            screen->bbtClose->click();
        // The close path asks CloseQuery once. The window close that follows does not ask again,
        // so the count stays 1.
        QCOMPARE(screen->closeAsked, 1); // asked once, not again by the close itself
        // The status message set before closing is cleared whether the close goes ahead or not.
        QCOMPARE(screen->stbMessage->panelText(1), QString());
        if (allow) {
            QTRY_VERIFY(screen.isNull()); // it frees itself
        } else {
            QVERIFY(screen->isVisible());
            // A refused close leaves the screen alive and shown, so the test deletes it itself.
            delete screen.data();
        }
    }

    void closeEmbedded_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::newRow("agrees") << true;
        QTest::newRow("refuses") << false;
    }
    // Placed in the main window's layout, the screen counts as embedded. Its close button then
    // asks CloseQuery and, on agreement, sends the main window a close request naming itself
    // instead of closing.
    void closeEmbedded()
    {
        QFETCH(bool, allow);
        FakeMainWindow main;
        auto *screen = new TfrmTST010;
        main.layout()->addWidget(screen);
        screen->allowClose = allow;
        showActive(&main);
        QVERIFY(screen->isEmbedded());
        // embedded, F12 is the main window's: the screen's own close key is off
        QVERIFY(!screen->popHotkeyClose->isEnabled());

        screen->bbtClose->click();
        // processEvents lets the request reach FakeMainWindow before closeRequests is counted.
        QCoreApplication::processEvents();
        QCOMPARE(screen->closeAsked, 1);
        if (allow) {
            QCOMPARE(main.closeRequests.size(), 1);
            QCOMPARE(main.closeRequests[0].data(), screen); // names itself; the main window frees it
            screen->bbtClose->click();                      // a second click asks nothing more
            QCoreApplication::processEvents();
            QCOMPARE(main.closeRequests.size(), 1);
        } else {
            QVERIFY(main.closeRequests.isEmpty());
        }
        // the main window's own close of the tab asks the same question
        QCOMPARE(screen->close(), allow);
    }

    // The close hot key follows the parent. It is on while the screen is stand-alone, off once the
    // screen sits in the main window's layout, and on again after the screen is removed and
    // unparented.
    void standAloneScreenEmbeddedLater()
    {
        FakeMainWindow main;
        TfrmTST010 screen;
        QVERIFY(screen.popHotkeyClose->isEnabled());
        main.layout()->addWidget(&screen);
        QVERIFY(!screen.popHotkeyClose->isEnabled());
        main.layout()->removeWidget(&screen);
        screen.setParent(nullptr);
        QVERIFY(screen.popHotkeyClose->isEnabled());
    }

    // ---- popups ----

    void popupKeys_data()
    {
        // Key 0 means clicking bbtOK instead of pressing a key. A result of -1 means the popup
        // must still be open afterwards; F12 then closes it, so RunModal returns Rejected.
        QTest::addColumn<bool>("okHidden");
        QTest::addColumn<int>("key");    // 0: the OK button
        QTest::addColumn<int>("result"); // -1: still open
        QTest::newRow("F10") << false << int(Qt::Key_F10) << int(QDialog::Accepted);
        QTest::newRow("OK button") << false << 0 << int(QDialog::Accepted);
        QTest::newRow("Enter") << false << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("F12") << false << int(Qt::Key_F12) << int(QDialog::Rejected);
        QTest::newRow("Esc") << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("F10, OK hidden") << true << int(Qt::Key_F10) << -1;
        QTest::newRow("Enter, OK hidden") << true << int(Qt::Key_Return) << -1;
    }
    void popupKeys()
    {
        QFETCH(bool, okHidden);
        QFETCH(int, key);
        QFETCH(int, result);
        ModalScript script;
        TfrmTSTH00 popup;
        popup.bbtOK->setHidden(okHidden);
        // The answers queued on expect run in order when a dialog of that class appears inside
        // RunModal.
        auto &answer = script.expect(QStringLiteral("TfrmTSTH00"));
        if (key)
            answer.key(key);
        else
            answer.press(QStringLiteral("bbtOK"));
        // When OK is hidden, F10 and Enter must leave the popup visible. The follow-up F12 is what
        // ends the modal loop.
        if (result < 0)
            answer.run([](QDialog &d) { QVERIFY(d.isVisible()); }).key(Qt::Key_F12);
        QCOMPARE(RunModal(popup), result < 0 ? int(QDialog::Rejected) : result);
    }

    // Activating the picker runs a search with an empty name, which binds '%' and lists all 11
    // rows with the grid focused. next() moves to the second row in UPJANG_CODE order, and Enter
    // confirms that row, so the accepted current record has code 1002.
    void pickerSearchesAndConfirms()
    {
        ModalScript script;
        TestWorkstation ws;
        TfrmTSTP01 picker;
        script.expect(QStringLiteral("TfrmTSTP01"))
            .run([&](QDialog &) {
                // the activation searched: every business place, the grid has the focus
                QVERIFY(picker.cdsQuery.active());
                QCOMPARE(picker.cdsQuery.recordCount(), 11);
                QVERIFY(picker.rgrGrid->hasFocus());
                QCOMPARE(picker.rgrGrid->footerText(0), QStringLiteral("11")); // the record count
                QCOMPARE(picker.stbMessage->panelText(0), QStringLiteral("TSTP01"));
                QVERIFY(!picker.sbtFirst->isVisibleTo(&picker));
                QVERIFY(!picker.rgrGrid->indicator());
                // the house style of every picker
                QCOMPARE(picker.rgrGrid->fixedColor(), HouseColor::GridSelection);
                QCOMPARE(picker.rgrGrid->selectionColor(), HouseColor::GridSelection);
                picker.cdsQuery.next();
            })
            .key(Qt::Key_Return);
        QCOMPARE(RunModal(picker), int(QDialog::Accepted));
        QCOMPARE(picker.cdsQuery.fieldByName(u"UPJANG_CODE").asString(), QStringLiteral("1002"));
    }

    // "zz" matches no name. The search leaves a no-result message and keeps focus on the
    // criterion. Double-click and Enter on the empty grid confirm nothing, and Esc toggles between
    // criterion and grid. Finally F12 rejects, and the close clears the message panel.
    void pickerWithoutResult()
    {
        ModalScript script;
        TestWorkstation ws;
        TfrmTSTP01 picker;
        script.expect(QStringLiteral("TfrmTSTP01"))
            .type(QStringLiteral("edtName"), QStringLiteral("zz")) // no name begins so
            .key(Qt::Key_Return)                                   // Enter before the search button searches
            .run([&](QDialog &d) {
                QCOMPARE(picker.stbMessage->panelText(1), QStringLiteral("검색된 결과가 없습니다."));
                QCOMPARE(QApplication::focusWidget(), picker.edtName);
                QWidget *view = picker.rgrGrid->view()->viewport();
                QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(20, 10));
                picker.rgrGrid->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QVERIFY(d.isVisible()); // an empty grid confirms nothing
                // Esc goes from the criteria to the grid and back
                QTest::keyClick(picker.edtName, Qt::Key_Escape);
                QVERIFY(picker.rgrGrid->hasFocus());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QCOMPARE(QApplication::focusWidget(), picker.edtName);
                QVERIFY(d.isVisible());
            })
            .key(Qt::Key_F12);
        QCOMPARE(RunModal(picker), int(QDialog::Rejected));
        QCOMPARE(picker.stbMessage->panelText(1), QString()); // the close cleared it
    }

    // In search mode F10, F4 and F9 do nothing: the popup stays open and no handler runs. After
    // Enter in the last criterion searches and enters edit mode, F4 adds. F9 asks a TfrmDZP912
    // confirmation each time, deleting only on bbtYes; shown() therefore lists the same question
    // twice.
    void editPopupModes()
    {
        ModalScript script;
        TfrmTSTP00 popup;
        showActive(&popup);
        QVERIFY(popup.isSearchMode());
        // the house style: labels centred vertically, their side kept
        QCOMPARE(popup.wlbNote->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(QApplication::focusWidget(), popup.edtKey);
        QVERIFY(!popup.edtA1->isEnabled() && !popup.bbtOK->isEnabled() && !popup.bbtAdd->isEnabled());
        QCOMPARE(popup.stbMessage->panelText(0), QStringLiteral("TSTP00"));
        // Keys pressed while OK, Add and Delete are disabled in search mode; the checks below
        // prove none of them closed the popup or ran a handler.
        press(&popup, Qt::Key_F10);
        press(&popup, Qt::Key_F4);
        press(&popup, Qt::Key_F9);
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.added + popup.deleted, 0);

        // Enter in the last criterion runs the search: edit mode
        QTest::keyClick(popup.edtKey, Qt::Key_Return);
        QCOMPARE(popup.searched, 1);
        QVERIFY(!popup.isSearchMode());
        QVERIFY(popup.edtA1->isEnabled() && popup.bbtOK->isEnabled() && !popup.edtKey->isEnabled());

        popup.edtA1->setFocus();
        press(&popup, Qt::Key_F4);
        QCOMPARE(popup.added, 1);
        script.answer(QStringLiteral("bbtNo"), QStringLiteral("TfrmDZP912"));
        press(&popup, Qt::Key_F9);
        QCOMPARE(popup.deleted, 0);
        script.answer(QStringLiteral("bbtYes"), QStringLiteral("TfrmDZP912"));
        press(&popup, Qt::Key_F9);
        QCOMPARE(popup.deleted, 1);
        QCOMPARE(script.shown(), QStringList(2, QStringLiteral("데이타를 삭제하시겠습니까?")));
    }

    // Enter and Down move to the next field of the same group and wrap from the last to the first.
    // Up moves back and wraps to the last. A group with one field keeps the focus where it is.
    void fieldNavigation_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Enter to the next field") << "edtA1" << int(Qt::Key_Return) << "edtA2";
        QTest::newRow("Enter wraps in the group") << "edtA2" << int(Qt::Key_Return) << "edtA1";
        QTest::newRow("Down wraps in the group") << "edtA2" << int(Qt::Key_Down) << "edtA1";
        QTest::newRow("Up wraps to the last") << "edtA1" << int(Qt::Key_Up) << "edtA2";
        QTest::newRow("Up to the previous") << "edtA2" << int(Qt::Key_Up) << "edtA1";
        QTest::newRow("single field group") << "edtB1" << int(Qt::Key_Return) << "edtB1";
    }
    void fieldNavigation()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        TfrmTSTP00 popup;
        showActive(&popup);
        // Leaving search mode enables the work-area fields; without that, setFocus could not place
        // focus on them.
        popup.SetSearchMode(false);
        auto *start = popup.findChild<QWidget *>(from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // F1 in a field clicks the tool button paired with it by name. sbtSearchA1 answers for edtA1,
    // while edtA2 has no sbtSearchA2, so F1 there leaves the count at 1.
    void f1PressesTheFieldsPicker()
    {
        TfrmTSTP00 popup;
        showActive(&popup);
        popup.SetSearchMode(false);
        popup.edtA1->setFocus();
        QTest::keyClick(popup.edtA1, Qt::Key_F1);
        QCOMPARE(popup.pickerPressed, 1);
        QTest::keyClick(popup.edtA2, Qt::Key_F1); // no sbtSearchA2: nothing
        QCOMPARE(popup.pickerPressed, 1);
    }

    // The edit's tag selects a keystroke filter. 11 keeps digits: "a1-b2" gives "12". 12 adds '-':
    // "1-2". 13 keeps letters: "aB". 14 keeps Y or N in upper case: "yxNn" gives "YNN". 15 keeps
    // letters, digits and '-', dropping '_' and space. 0 filters nothing.
    void keyFilterByTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("11 digits") << 11 << "a1-b2"
                                   << "12";
        QTest::newRow("12 digits and -") << 12 << "a1-b2"
                                         << "1-2";
        QTest::newRow("13 letters") << 13 << "a1-B2"
                                    << "aB";
        QTest::newRow("14 Y or N, upper case") << 14 << "yxNn"
                                               << "YNN";
        QTest::newRow("15 letters, digits, -") << 15 << "a1-_b x"
                                               << "a1-bx";
        QTest::newRow("no filter") << 0 << "a1-_b"
                                   << "a1-_b";
    }
    void keyFilterByTag()
    {
        QFETCH(int, tag);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TfrmTSTP00 popup;
        // The tag is set before the popup is shown and before the edit gets focus, so every typed
        // key passes through the chosen filter.
        popup.edtA1->setTag(tag);
        showActive(&popup);
        popup.SetSearchMode(false);
        popup.edtA1->setFocus();
        QTest::keyClicks(popup.edtA1, typed);
        QCOMPARE(popup.edtA1->text(), kept);
        // Backspace is not filtered away: it removes the last kept character under every tag.
        QTest::keyClick(popup.edtA1, Qt::Key_Backspace);
        QCOMPARE(popup.edtA1->text(), kept.chopped(1));
    }
};

// Builds the application object and runs each private slot as a test, with init before every one.
QTEST_MAIN(TestScreenBase)
#include "tst_screenbase.moc"
