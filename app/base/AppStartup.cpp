#include "AppStartup.h"

#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "platform/RealGrid.h"

#include <QApplication>
#include <QPalette>

void StartApplicationServices()
{
    TCustomRealGrid::setActionRunner([](const std::function<void()> &f) { return RunAction(f); });
    TCustomRealGrid::setConfirm([](const QString &text) { return AskYesNo(text); });
    // A label reads the same on a locked panel (a work area in search mode, a read-only
    // panel nested deep in it): only the input controls show that they are locked.
    QPalette labels = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        labels.setColor(QPalette::Disabled, role, labels.color(QPalette::Active, role));
    QApplication::setPalette(labels, "QLabel");
}
