#pragma once

#include <QString>

// The suite launcher's window ("Tfrm_0Main") lives outside this program. It listens on a
// local socket of that name and reads one line per notice: the message number and its
// two parameters, as the window message would carry them ("1924 0 0" for the closing
// notice, WM_USER + 900). No launcher listening: the notice goes nowhere.
inline const QString LauncherName = QStringLiteral("Tfrm_0Main");

// Tells the launcher that the client closes (sent at every close request of the main
// window). Returns true when a launcher took the notice.
bool NotifyLauncherClientClosed();
