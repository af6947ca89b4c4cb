#pragma once

#include <QString>

class QAction;

// What the layers below the program may ask of its main window: the jumps open another
// program's tab through it. The main window installs itself when it is created and
// withdraws when it goes; without one (a screen shown stand-alone, or a test) there is
// no host and a jump does nothing.
class TProgramHost
{
public:
    // The first program-menu item of that program id; nullptr when the employee has none.
    virtual QAction *FindProgramItem(const QString &programId) const = 0;
    // The tab showing that program; -1 when none does.
    virtual int indexOfProgram(const QString &programId) const = 0;
    // Asks the screen of tab `index` its close question; false when it refused.
    virtual bool CloseTab(int index) = 0;
    // Repaints the tab and window-menu images.
    virtual void pgcTabsChange() = 0;

protected:
    ~TProgramHost() = default;
};

void SetProgramHost(TProgramHost *host);
TProgramHost *ProgramHost();

// The menu tables' project id: the program file's name, upper case ("TAVO_D").
QString ProjectId();
