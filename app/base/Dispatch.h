#pragma once

#include "MessageBoxes.h"
#include "Modal.h"
#include "platform/Errors.h"

#include <exception>

// A database outage, told once in the clerk's words: the server cannot be reached, what
// became of the work, try again. The client library's own text goes to the log only.
enum class OutageStage {
    NoSave,        // a search or lookup: nothing to save
    NothingSaved,  // a save that failed before or during its transaction
    OutcomeUnknown // a save whose COMMIT went unanswered
};
QString OutageText(OutageStage stage);

// The one entry of every action a user starts (button, key, menu, grid event):
// refusals end silently or with the application's error box; nothing escapes into
// the event loop. Returns true when the action ran to its end. Each outermost action of a
// window is one try of the clerk's (TryScope): an outage is told once in it.
template <class F> bool RunAction(F &&action)
{
    const TryScope attempt;
    try {
        action();
        return true;
    } catch (const EAbort &) {
    } catch (const EDatabaseError &e) {
        ShowErrorDialog(
            e.outage() ? OutageText(e.outcomeUnknown() ? OutageStage::OutcomeUnknown : OutageStage::NoSave)
                       : e.message());
    } catch (const EAppError &e) {
        ShowErrorDialog(e.message());
    } catch (const std::exception &e) {
        ShowErrorDialog(QString::fromUtf8(e.what()));
    }
    return false;
}
