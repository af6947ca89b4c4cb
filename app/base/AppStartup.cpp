#include "AppStartup.h"

#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "platform/RealGrid.h"

void StartApplicationServices()
{
    TCustomRealGrid::setActionRunner([](const std::function<void()> &f) { return RunAction(f); });
    TCustomRealGrid::setConfirm([](const QString &text) { return AskYesNo(text); });
}
