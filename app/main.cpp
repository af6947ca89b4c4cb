#include "app/MessageBoxes.h"
#include "app/ZZD000.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(AppTitle);

    TfrmZZD000 dataModule;
    dataModule.DataModuleCreate(QApplication::arguments().mid(1));
    if (TerminateRequested || !dataModule.dbsDB.connected())
        return 1;
    // The main window is not part of this build yet: the hand-off ends here.
    DisconnectDB();
    return 0;
}
