#include "Launcher.h"

#include "app/base/WindowMessages.h"

#include <QLocalSocket>

namespace {

constexpr int WM_USER = 0x400;

bool sendToLauncher(int message, int wParam, int lParam)
{
    QLocalSocket socket;
    socket.connectToServer(LauncherName, QIODevice::WriteOnly);
    // A local socket connects at once or not at all; the short wait only guards a busy
    // launcher, the notice must never hold up the close.
    if (!socket.waitForConnected(500))
        return false;
    socket.write(QByteArray::number(message) + ' ' + QByteArray::number(wParam) + ' ' +
                 QByteArray::number(lParam) + '\n');
    const bool sent = socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return sent;
}

} // namespace

bool NotifyLauncherClientClosed()
{
    return sendToLauncher(WM_USER + (int(WindowMessage::ClientClosed) - int(QEvent::User)), 0, 0);
}
