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

// The clerk's tries. A try is the outermost action (RunAction) of the window he works in:
// the main window, or the dialog on top of it, each modal dialog a window of its own. What
// the action sets off until it returns (the reads after a failed save, the field its box
// took the focus from) belongs to its try; an action of a popup opened inside it is a try
// of the popup's. RunAction holds one of these for the time it runs.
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
