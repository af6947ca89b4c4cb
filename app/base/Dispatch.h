#pragma once

#include "MessageBoxes.h"
#include "platform/Errors.h"

#include <exception>

// The one entry of every action a user starts (button, key, menu, grid event):
// refusals end silently or with the application's error box; nothing escapes into
// the event loop. Returns true when the action ran to its end.
template<class F>
bool RunAction(F &&action)
{
    try {
        action();
        return true;
    } catch (const EAbort &) {
    } catch (const EAppError &e) {
        ShowErrorDialog(e.message());
    } catch (const std::exception &e) {
        ShowErrorDialog(QString::fromUtf8(e.what()));
    }
    return false;
}
