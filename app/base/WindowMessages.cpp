/*
 * Keeps the registered main window as a guarded pointer: once that window is destroyed it reads as
 * none, and posts to it are refused.
 */
#include "WindowMessages.h"

#include <QCoreApplication>

namespace {
QPointer<QWidget> g_mainWindow;
}

void SetMainWindow(QWidget *mainWindow)
{
    g_mainWindow = mainWindow;
}

QWidget *MainWindow()
{
    return g_mainWindow.data();
}

bool PostToMainWindow(QEvent *event)
{
    if (!g_mainWindow) {
        delete event;
        return false;
    }
    QCoreApplication::postEvent(g_mainWindow.data(), event);
    return true;
}
