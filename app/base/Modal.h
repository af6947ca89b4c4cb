#pragma once

#include <QString>

#include <functional>

class QDialog;

// Every modal dialog of the program (message boxes, popups, pickers) runs through
// RunModal. Production shows it with exec(); a test installs a hook that answers
// instead, so no test ever blocks on a dialog.
using ModalHook = std::function<int(QDialog &)>;

int RunModal(QDialog &dialog);
void SetModalHook(ModalHook hook);
bool HasModalHook();

// The clerk's tries. A try begins with the clerk's key or click in the window he works in
// (the main window, or the dialog on top of it, each modal dialog a window of its own)
// and runs as the outermost actions it sets off (RunAction): what they set off in turn
// (the reads after a failed save, the field a box took the focus from) and what the window
// does by itself once the box is gone (its activation and reconnect, the focus coming back
// to a field) belong to it, until the clerk's next key or click there. An outage told in a
// dialog counts as told for the try of the window that opened it. RunAction holds one of
// these for the time it runs.
class TryScope
{
public:
    TryScope();
    ~TryScope();
    TryScope(const TryScope &) = delete;
    TryScope &operator=(const TryScope &) = delete;
};
// True for the first outage the running try meets, which is told; false for the later ones
// of the same try, which the clerk has read already. Outside any action: always true.
bool FirstOutageOfTry();

// The message a dialog shows: a message box's text, or the text label ("lblText")
// of the program's own dialogs; empty for other dialogs.
QString DialogText(const QDialog &dialog);
