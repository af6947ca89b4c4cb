#pragma once

#include "app/base/ProgramHost.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QScopedPointer>
#include <QString>

class QAction;
class QMenu;
class QTabWidget;

namespace Ui {
class TfrmZZMain;
}

// What a menu entry whose program has no screen yet says, in one line.
QString ProgramNotReadyText(const QString &caption, const QString &programId);

// The suite-wide main window: the program menu built per employee from the menu and
// rights tables, one tab per open program (at most the tab limit), the window menu that
// mirrors the tabs, and the close protocol with the embedded screens.
//
// Tabs close only through the screen's own close question (its closeEvent): F12, the
// main window's close, the business-place switch and a jump all ask it. A screen that
// closes itself posts a CloseTabEvent naming itself; its tab is freed when that event
// arrives, never "the active tab".
class TfrmZZMain : public QMainWindow, public TProgramHost
{
    Q_OBJECT

public:
    explicit TfrmZZMain(QWidget *parent = nullptr);
    ~TfrmZZMain() override;

    // The menu tables' project id: the program file's name, upper case ("TAVO_D").
    static QString ProjectId() { return ::ProjectId(); }

    // Tab limit: "PROGRAM_COUNT" of [MAIN] in Main.ini, 10 when absent.
    void ReadMaxTabs();
    int maxTabs() const { return m_maxTabs; }

    // The program menus of the employee. Without an open connection it asks the program
    // to end instead. Throws EDatabaseError when the tables cannot be read.
    void BuildProgramMenu();
    // False while the creation has not allowed the window to be shown.
    bool showAllowed() const { return m_showAllowed; }

    // True when a new tab was created and filled; false when an open tab was activated,
    // the tab limit was reached (with its box) or the factory has no such screen.
    bool OpenProgram(const QString &caption, const QString &programId);
    // The program factory; the base knows no program.
    virtual QWidget *CreateProgramForm(const QString &programId);
    // Puts the screen into the last tab and shows it.
    QWidget *EmbedForm(QWidget *form);

    // F12: asks the active tab's screen to close.
    void CloseActiveTab();
    // Asks the screen of tab `index` its close question and frees the tab when it
    // agrees. False when it refused.
    bool CloseTab(int index) override;
    // Frees tab `index` with its screen (the screen is deleted later) and its window
    // menu item. No question: for a screen that has already answered.
    void FreeTab(int index);

    int tabCount() const;
    int activeTab() const;
    void setActiveTab(int index);
    QString tabProgramId(int index) const;
    QString tabCaption(int index) const;
    QWidget *tabScreen(int index) const;
    int indexOfProgram(const QString &programId) const override;
    int indexOfScreen(const QWidget *screen) const;

    // The first item of the program menus (top-level menus in order, their items in
    // order) whose program id is `programId`; nullptr when the employee has none.
    QAction *FindProgramItem(const QString &programId) const override;
    // The top-level menus built from the menu tables, in menu order.
    QList<QMenu *> programMenus() const;
    static QString ProgramIdOf(const QAction *item);

    // Repaints the tab and window-menu images (active 1, others 0).
    void pgcTabsChange() override;

    // Brings the window to the user (a second start of the program asked for it).
    void BringToFront();

protected:
    // A top-level menu just before the window menu.
    QMenu *insertTopMenu(const QString &title);
    // A menu item whose key is shown in the menu but only reaches the main window after
    // the active screen has passed it on (the screen's own hot keys come first).
    void addWindowKey(QAction *item, const QKeySequence &key);
    QWidget *panTabs() const;
    QTabWidget *pgcTabs() const;
    QMenu *mmuMenuWindow() const;

    void MenuProgramClick(QAction *item);
    // The open-program request from outside (WindowMessage::OpenProgram). Only programs
    // on the employee's menu open.
    void OpenProgramByMessage(const QString &programId);

    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fillProgramMenu(QMenu *menu, const QString &menuId);

    QScopedPointer<Ui::TfrmZZMain> m_ui;
    QList<QMenu *> m_programMenus;
    QList<QAction *> m_windowKeys;
    QIcon m_images[2]; // imlMenuImages: 0 inactive tab, 1 active tab
    int m_maxTabs = 10;
    bool m_showAllowed = false;
};
