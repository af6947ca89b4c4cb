#include "Jumps.h"

#include "app/base/ProgramHost.h"
#include "app/base/Session.h"

#include <QAction>
#include <functional>

namespace {

// `setJump` stores (true) or withdraws (false) the program's jump values.
void JumpTo(const QString &programId, const std::function<void(bool)> &setJump)
{
    TProgramHost *mainWindow = ProgramHost();
    QAction *item = mainWindow ? mainWindow->FindProgramItem(programId) : nullptr;
    if (!item)
        return;
    const int open = mainWindow->indexOfProgram(programId);
    if (open >= 0 && !mainWindow->CloseTab(open))
        return;
    setJump(true);
    item->trigger();
    // A program that did not open (tab limit) must not pick the value up later, when
    // it is opened from the menu.
    if (mainWindow->indexOfProgram(programId) < 0)
        setJump(false);
    mainWindow->pgcTabsChange();
}

void JumpWithOne(const QString &programId, QString &jumpValue, const QString &param)
{
    if (param.isEmpty())
        return;
    JumpTo(programId, [&](bool set) { jumpValue = set ? param : QString(); });
}

} // namespace

void OpenDAI010With(const QString &param)
{
    JumpWithOne(QStringLiteral("DAI010"), JumpDAI010Param, param);
}

void OpenDAI020With(const QString &param)
{
    JumpWithOne(QStringLiteral("DAI020"), JumpDAI020Param, param);
}

void OpenDCI010With(const QString &param)
{
    JumpWithOne(QStringLiteral("DCI010"), JumpDCI010Param, param);
}

void OpenDCI050With(const QString &param1, const QString &param2)
{
    if (param1.isEmpty() || param2.isEmpty())
        return;
    JumpTo(QStringLiteral("DCI050"), [&](bool set) {
        JumpDCI050Param1 = set ? param1 : QString();
        JumpDCI050Param2 = set ? param2 : QString();
    });
}
