#include "app/base/AppStartup.h"
#include "app/base/DZD000.h"
#include "app/base/MessageBoxes.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/ZZD000.h"
#include "shell/D0Main.h"
#include "shell/Programs.h"
#include "shell/SingleInstance.h"
#include "shell/ZZC010.h"
#include "platform/Errors.h"

#include <QApplication>

#include <memory>

namespace {

// A second start asked for the running client: the dialog in front (settings, a box)
// or else the main window comes to the user.
void BringInstanceForward()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    } else if (frmD0Main) {
        frmD0Main->BringToFront();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartApplicationServices();

    // Before anything is shown or connected: a second copy only calls the first.
    SingleInstance instance;
    if (!instance.acquire()) {
        if (instance.failure().isEmpty())
            return 0;
        ShowError(instance.failure());
        return 1;
    }
    QObject::connect(&instance, &SingleInstance::raiseRequested, &app, &BringInstanceForward);

    auto splash = std::make_unique<TfrmZZC010>();
    if (!splash->isShapeless()) {
        splash->show();
        splash->repaint();
    }

    TfrmZZD000 dataModule;
    dataModule.DataModuleCreate(QApplication::arguments().mid(1));
    // Without the hand-off's connection there is nothing to check or show; the failure
    // has been reported.
    if (TerminateRequested || !dataModule.dbsDB.connected())
        return 1;

    ScreenRegistry registry;
    RegisterAllScreens(registry);
    std::unique_ptr<TfrmD0Main> mainWindow;
    try {
        mainWindow = std::make_unique<TfrmD0Main>(registry);
    } catch (const EAppError &e) {
        ShowError(e.message());
        return 1;
    }
    // Created after the main window even when that asked to end; it ends the program
    // itself when the telephone-link endpoints are incomplete.
    TfrmDZD000 sharedProcs;
    sharedProcs.DataModuleCreate();
    splash.reset();

    if (TerminateRequested)
        return 1;
    if (mainWindow->showAllowed())
        mainWindow->showMaximized();
    return QApplication::exec();
}
