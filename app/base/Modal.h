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

// The message a dialog shows: a message box's text, or the text label ("lblText")
// of the program's own dialogs; empty for other dialogs.
QString DialogText(const QDialog &dialog);
