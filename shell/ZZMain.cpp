/*
 * The main window base: a tabbed host of program screens, with a menu built from the database
 * according to the employee's rights. BuildProgramMenu reads the site name and the top menus and
 * fills each menu with the programs the rights query allows. A menu item, or a message naming a
 * program, goes to OpenProgram, which adds a tab sheet, asks CreateProgramForm (overridden by
 * subclasses) for the screen, and mirrors the tab in the Window menu. Tab i corresponds to Window
 * menu item i + 1. Closing goes through CloseTab, where the screen may refuse, and then FreeTab.
 * pgcTabsChange keeps the icons of both in step.
 */
#include "ZZMain.h"

#include "ui_ZZMain.h"

#include "app/base/Dispatch.h"
#include "Launcher.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/WindowMessages.h"
#include "app/base/ZZD000.h"
#include "app/forms/ZZI000.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One tab sheet: its program id (the hint) and the screen in it (the tag).
class TabSheet : public QWidget
{
public:
    explicit TabSheet(QString programId) : m_programId(std::move(programId))
    {
        // Zero margins let the screen fill the whole sheet.
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    const QString &programId() const { return m_programId; }
    QWidget *screen() const { return m_screen.data(); }
    void setScreen(QWidget *screen)
    {
        m_screen = screen;
        layout()->addWidget(screen);
    }

private:
    QString m_programId;
    // The QPointer makes screen() return null once the screen is deleted on its own.
    QPointer<QWidget> m_screen;
};

// Menus with DISPLAY_SEQ 0 or below are left out, and the rest appear in DISPLAY_SEQ order.
const QString MenuSql = QStringLiteral("SELECT   MENU_ID,"
                                       "         MENU_NAME"
                                       " FROM     ZA040MS"
                                       " WHERE    PROJECT_ID  = :P0"
                                       "  AND    DISPLAY_SEQ > 0"
                                       " ORDER BY DISPLAY_SEQ");

// The rights rule: granted to the employee's level or added personally, and not taken
// away personally; the set operators apply from left to right.
const QString ProgramSql =
    QStringLiteral("SELECT   MENU_ID,"
                   "         PROGRAM_ID,"
                   "         PROGRAM_NAME"
                   " FROM     ZA050MS"
                   " WHERE    PROJECT_ID = :P0"
                   "  AND    MENU_ID    = :P1"
                   "  AND    PROGRAM_ID IN (SELECT   PROGRAM_ID"
                   "                        FROM     ZA140MS"
                   "                        WHERE    PROJECT_ID    = :P0"
                   "                          AND    PROJECT_LEVEL = (SELECT   PROJECT_LEVEL"
                   "                                                  FROM     ZA130MS"
                   "                                                  WHERE    EMP_NO     = :P2"
                   "                                                    AND    PROJECT_ID = :P0)"
                   "                        UNION ALL"
                   "                        SELECT   PROGRAM_ID"
                   "                        FROM     ZA150MS"
                   "                        WHERE    EMP_NO     = :P2"
                   "                          AND    PROJECT_ID = :P0"
                   "                          AND    ADD_YN     = 'Y'"
                   "                        EXCEPT"
                   "                        SELECT   PROGRAM_ID"
                   "                        FROM     ZA150MS"
                   "                        WHERE    EMP_NO     = :P2"
                   "                          AND    PROJECT_ID = :P0"
                   "                          AND    ADD_YN     = 'N')"
                   "  AND    DISPLAY_SEQ > 0"
                   " ORDER BY DISPLAY_SEQ");

// Draws a 16-pixel icon with a circle of diameter 9 centred on a transparent ground, outlined in
// the colour darkened to two thirds of its brightness.
QIcon tabImage(const QColor &colour)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(150));
    p.setBrush(colour);
    p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return QIcon(pm);
}

TabSheet *sheetOf(QWidget *page)
{
    // Returns null for any page that is not a TabSheet, including the null that widget() gives for
    // an out-of-range index. Callers treat null as "no tab".
    return dynamic_cast<TabSheet *>(page);
}

} // namespace

TfrmZZMain::TfrmZZMain(QWidget *parent) : QMainWindow(parent), m_ui(new Ui::TfrmZZMain)
{
    m_ui->setupUi(this);
    // Index 0 is the grey icon for inactive tabs and index 1 the green one for the current tab, as
    // pgcTabsChange reads them.
    m_images[0] = tabImage(QColor(0xb0, 0xb0, 0xb0));
    m_images[1] = tabImage(QColor(0x30, 0xa0, 0x30));
    connect(m_ui->pgcTabs, &QTabWidget::currentChanged, this, [this] { pgcTabsChange(); });
    connect(m_ui->mmuMenuWindowClose, &QAction::triggered, this, [this] { CloseActiveTab(); });
}

TfrmZZMain::~TfrmZZMain()
{
    // Only clears registrations that still point at this window, so destroying another instance
    // leaves the current one registered.
    if (MainWindow() == this)
        SetMainWindow(nullptr);
    if (ProgramHost() == this)
        SetProgramHost(nullptr);
}

QWidget *TfrmZZMain::panTabs() const
{
    return m_ui->panTabs;
}

QTabWidget *TfrmZZMain::pgcTabs() const
{
    return m_ui->pgcTabs;
}

QMenu *TfrmZZMain::mmuMenuWindow() const
{
    return m_ui->mmuMenuWindow;
}

void TfrmZZMain::ReadMaxTabs()
{
    // Reads [MAIN] PROGRAM_COUNT from Main.ini, defaulting to 10. OpenProgram refuses to open more
    // tabs than this.
    m_maxTabs = IniFile(AppDir + QStringLiteral("Main.ini"))
                    .readInteger(QStringLiteral("MAIN"), QStringLiteral("PROGRAM_COUNT"), 10);
}

void TfrmZZMain::BuildProgramMenu()
{
    // The program ends before any menu is built. m_showAllowed stays false, so BringToFront never
    // shows the window.
    if (!frmZZD000 || !frmZZD000->dbsDB.connected()) {
        // the connection failure has been reported by the hand-off
        RequestTerminate();
        return;
    }
    m_showAllowed = true;

    Query &q = frmZZD000->qryQuery;
    // The guard closes the query however the method leaves, including when open() throws.
    auto closeQuery = qScopeGuard([&q] { q.close(); });
    q.close();
    q.setSql(QStringLiteral(
        "SELECT   DETAIL_NAME FROM     ZX010MS WHERE    HEAD   = 'Z9999'  AND    DETAIL = :P0"));
    // The database user name is upper-cased to find the site row. With no row, SiteName is empty.
    q.bind(u"P0", frmZZD000->dbsDB.userName().toUpper());
    q.open();
    SiteName = q.isEmpty() ? QString() : q.fields(0).asString();

    q.setSql(MenuSql);
    q.bind(u"P0", ProjectId());
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        // Each top menu is inserted before the Window menu, which therefore stays last. Its object
        // name is "mmu" plus the MENU_ID.
        QMenu *menu = insertTopMenu(q.fieldByName(u"MENU_NAME").asString());
        menu->setObjectName(QStringLiteral("mmu") + q.fieldByName(u"MENU_ID").asString());
        fillProgramMenu(menu, q.fieldByName(u"MENU_ID").asString());
        if (menu->actions().isEmpty())
            delete menu; // every program of it is denied to the employee
        else
            m_programMenus << menu;
    }
}

void TfrmZZMain::fillProgramMenu(QMenu *menu, const QString &menuId)
{
    // Uses the second query because qryQuery is still walking the top menus in BuildProgramMenu;
    // reusing it would close that loop's result.
    Query &q = frmZZD000->qryQuery2;
    auto closeQuery = qScopeGuard([&q] { q.close(); });
    q.close();
    q.setSql(ProgramSql);
    q.bind(u"P0", ProjectId()).bind(u"P1", menuId).bind(u"P2", LoginEmpNo);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        QAction *item = menu->addAction(q.fieldByName(u"PROGRAM_NAME").asString());
        const QString programId = q.fieldByName(u"PROGRAM_ID").asString();
        item->setObjectName(QStringLiteral("mmu") + programId);
        // The program id is kept as data, and ProgramIdOf and FindProgramItem read it from there.
        item->setData(programId);
        connect(item, &QAction::triggered, this,
                [this, item] { RunAction([&] { MenuProgramClick(item); }); });
    }
}

QMenu *TfrmZZMain::insertTopMenu(const QString &title)
{
    auto *menu = new QMenu(title, m_ui->mmuMenu);
    m_ui->mmuMenu->insertMenu(m_ui->mmuMenuWindow->menuAction(), menu);
    return menu;
}

void TfrmZZMain::addWindowKey(QAction *item, const QKeySequence &key)
{
    item->setShortcut(key);
    // Shown in the menu, taken from the key press that the screens let through.
    item->setShortcutContext(Qt::WidgetShortcut);
    // keyPressEvent walks this list to run the window keys.
    m_windowKeys << item;
}

QList<QMenu *> TfrmZZMain::programMenus() const
{
    return m_programMenus;
}

QString TfrmZZMain::ProgramIdOf(const QAction *item)
{
    return item ? item->data().toString() : QString();
}

QAction *TfrmZZMain::FindProgramItem(const QString &programId) const
{
    // Returns the first match in menu order, or null when the program is not in any menu, that is,
    // not granted to the employee.
    for (const QMenu *menu : m_programMenus)
        for (QAction *item : menu->actions())
            if (ProgramIdOf(item) == programId)
                return item;
    return nullptr;
}

int TfrmZZMain::tabCount() const
{
    return m_ui->pgcTabs->count();
}

int TfrmZZMain::activeTab() const
{
    return m_ui->pgcTabs->currentIndex();
}

void TfrmZZMain::setActiveTab(int index)
{
    m_ui->pgcTabs->setCurrentIndex(index);
    pgcTabsChange();
}

QString TfrmZZMain::tabProgramId(int index) const
{
    const TabSheet *sheet = sheetOf(m_ui->pgcTabs->widget(index));
    return sheet ? sheet->programId() : QString();
}

QString TfrmZZMain::tabCaption(int index) const
{
    return m_ui->pgcTabs->tabText(index);
}

QWidget *TfrmZZMain::tabScreen(int index) const
{
    const TabSheet *sheet = sheetOf(m_ui->pgcTabs->widget(index));
    return sheet ? sheet->screen() : nullptr;
}

int TfrmZZMain::indexOfProgram(const QString &programId) const
{
    for (int i = 0; i < tabCount(); ++i)
        if (tabProgramId(i) == programId)
            return i;
    return -1;
}

int TfrmZZMain::indexOfScreen(const QWidget *screen) const
{
    // A null screen returns -1 without scanning the tabs.
    for (int i = 0; screen && i < tabCount(); ++i)
        if (tabScreen(i) == screen)
            return i;
    return -1;
}

QString ProgramNotReadyText(const QString &caption, const QString &programId)
{
    return QStringLiteral("%1(%2) 프로그램은 아직 준비되지 않았습니다.").arg(caption, programId);
}

bool TfrmZZMain::OpenProgram(const QString &caption, const QString &programId)
{
    const int open = indexOfProgram(programId);
    // An open program is brought forward instead of opened twice. The result is false because no
    // new tab was made.
    if (open >= 0) {
        setActiveTab(open);
        return false;
    }
    // For example, with PROGRAM_COUNT 10 and ten tabs open, the eleventh program is refused.
    if (tabCount() >= m_maxTabs) {
        ShowError(QStringLiteral("최대 %1개의 프로그램만 동시에 실행할 수 있습니다.").arg(m_maxTabs));
        return false;
    }
    QString text = caption;
    // The caption is cut at the accelerator part, so "Check-in(&C)" becomes "Check-in".
    const int accel = text.indexOf(QLatin1String("(&"));
    if (accel >= 0)
        text.truncate(accel);

    QTabWidget *tabs = m_ui->pgcTabs;
    tabs->show();
    auto *sheet = new TabSheet(programId);
    const int index = tabs->addTab(sheet, text);
    tabs->setTabToolTip(index, programId);
    // The new sheet is both the last tab and the current one before CreateProgramForm runs,
    // because EmbedForm puts the screen into the last tab.
    tabs->setCurrentIndex(index);

    QWidget *form = nullptr;
    // Undoes the added tab and hides the tab widget when no tab is left.
    const auto dropSheet = [&] {
        tabs->removeTab(tabs->indexOf(sheet));
        delete sheet;
        if (tabs->count() == 0)
            tabs->hide();
        pgcTabsChange();
    };
    try {
        form = CreateProgramForm(programId);
    } catch (...) {
        // A failure while creating the screen removes the empty tab before the exception goes on
        // to the caller.
        dropSheet();
        throw;
    }
    if (!form) {
        dropSheet();
        // a menu entry never opens nothing in silence
        ShowInfo(ProgramNotReadyText(text, programId));
        return false;
    }
    // The mirror is appended just as the tab was appended at the end, which keeps tab i matched
    // with Window menu item i + 1.
    QAction *mirror = m_ui->mmuMenuWindow->addAction(text);
    mirror->setData(programId);
    connect(mirror, &QAction::triggered, this,
            [this, mirror] { RunAction([&] { MenuProgramClick(mirror); }); });
    pgcTabsChange();
    return true;
}

QWidget *TfrmZZMain::CreateProgramForm(const QString &)
{
    // The base knows no programs, so every id ends in the "not ready" message.
    return nullptr;
}

QWidget *TfrmZZMain::EmbedForm(QWidget *form)
{
    // Only the last tab, the one OpenProgram just added, can receive a screen. The result is null
    // when there is no tab or no form.
    TabSheet *sheet = sheetOf(m_ui->pgcTabs->widget(tabCount() - 1));
    if (!sheet || !form)
        return nullptr;
    // Turns a top-level form into a plain child widget, so it sits inside the sheet's layout.
    form->setWindowFlags(Qt::Widget);
    sheet->setScreen(form);
    form->show();
    // The first field of the screen takes the focus, unless the screen placed it.
    if (isActiveWindow() && !form->isAncestorOf(QApplication::focusWidget()))
        if (QWidget *first = FormKit::firstTabStopIn(form, form))
            first->setFocus(Qt::TabFocusReason);
    return form;
}

void TfrmZZMain::CloseActiveTab()
{
    if (activeTab() >= 0)
        CloseTab(activeTab());
}

bool TfrmZZMain::CloseTab(int index)
{
    // Held as QPointer because the screen's close question may run nested event loops that delete
    // the sheet or the screen.
    QPointer<TabSheet> sheet = sheetOf(m_ui->pgcTabs->widget(index));
    if (!sheet)
        return true;
    QPointer<QWidget> screen = sheet->screen();
    // The screen's close question may run a dialog (and with it other screens' requests),
    // so the tab is found again afterwards.
    if (screen && !screen->close() && screen)
        return false;
    if (sheet) {
        const int now = m_ui->pgcTabs->indexOf(sheet);
        if (now >= 0)
            FreeTab(now);
    }
    return true;
}

void TfrmZZMain::FreeTab(int index)
{
    QTabWidget *tabs = m_ui->pgcTabs;
    QWidget *sheet = tabs->widget(index);
    if (!sheet)
        return;
    const QList<QAction *> items = m_ui->mmuMenuWindow->actions();
    // The Window menu item that mirrors this tab goes with it.
    if (index + 1 < items.size()) {
        m_ui->mmuMenuWindow->removeAction(items[index + 1]);
        items[index + 1]->deleteLater();
    }
    tabs->removeTab(index);
    sheet->hide();
    // Later: the screen may still be inside its own handler further up the stack.
    sheet->deleteLater();
    if (tabs->count() == 0)
        tabs->hide();
    pgcTabsChange();
    // The screen brought to the front takes the keyboard where it was left (else at its
    // first field): the closed one held it, and its keys (F3 ...) went nowhere until a click.
    if (TabSheet *front = sheetOf(tabs->currentWidget()))
        if (QWidget *screen = front->screen(); screen && !screen->isAncestorOf(QApplication::focusWidget())) {
            QWidget *left = screen->focusWidget();
            if (!left || !left->isVisible() || !left->isEnabled())
                left = FormKit::firstTabStopIn(screen, screen);
            if (left)
                left->setFocus(Qt::OtherFocusReason);
        }
}

void TfrmZZMain::pgcTabsChange()
{
    QTabWidget *tabs = m_ui->pgcTabs;
    const QList<QAction *> items = m_ui->mmuMenuWindow->actions();
    for (int i = 0; i < tabs->count(); ++i) {
        // The current tab and its Window menu mirror get the green icon; every other tab and
        // mirror get the grey one.
        const QIcon &image = m_images[i == tabs->currentIndex() ? 1 : 0];
        tabs->setTabIcon(i, image);
        if (i + 1 < items.size())
            items[i + 1]->setIcon(image);
    }
}

void TfrmZZMain::MenuProgramClick(QAction *item)
{
    // The item text becomes the caption, and OpenProgram strips its accelerator part.
    OpenProgram(item->text(), ProgramIdOf(item));
}

void TfrmZZMain::OpenProgramByMessage(const QString &programId)
{
    // The menu is the rights gate: a program the employee was not given does not open.
    if (QAction *item = FindProgramItem(programId))
        item->trigger();
}

void TfrmZZMain::BringToFront()
{
    // A minimized window comes back maximized rather than in its earlier state.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    // The window is never shown before a program menu was built.
    if (m_showAllowed && !isVisible())
        showMaximized();
    raise();
    activateWindow();
}

bool TfrmZZMain::event(QEvent *e)
{
    switch (int(e->type())) {
    case WindowMessage::CloseTab:
        // The screen is removed without any close question. An unknown screen gives -1, for which
        // widget() returns null and FreeTab does nothing.
        FreeTab(indexOfScreen(static_cast<CloseTabEvent *>(e)->screen()));
        return true;
    case WindowMessage::OpenProgram: {
        const QString programId = static_cast<OpenProgramEvent *>(e)->programId();
        RunAction([&] { OpenProgramByMessage(programId); });
        return true;
    }
    default:
        return QMainWindow::event(e);
    }
}

void TfrmZZMain::closeEvent(QCloseEvent *e)
{
    // Closes tabs starting from the current one (the first when none is current) until one refuses
    // or none remain. Each close moves the current tab.
    while (tabCount() > 0 && CloseTab(qMax(activeTab(), 0))) {
    }
    // The window closes only when every tab was closed.
    e->setAccepted(tabCount() == 0);
    // The launcher hears of every close request, also one that a screen refused.
    NotifyLauncherClientClosed();
}

void TfrmZZMain::keyPressEvent(QKeyEvent *e)
{
    const QKeySequence pressed(e->keyCombination());
    // F12 always closes the current tab, before any window key is checked.
    if (pressed == QKeySequence(Qt::Key_F12)) {
        CloseActiveTab();
        e->accept();
        return;
    }
    for (QAction *item : std::as_const(m_windowKeys)) {
        // The first enabled item with that shortcut wins. Keys that match none go on to
        // QMainWindow.
        if (item->isEnabled() && item->shortcut() == pressed) {
            item->trigger();
            e->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}
