#pragma once

#include "platform/Query.h"

#include <functional>

// The one way a screen or popup writes: the night-audit lock test, the confirmation
// (operator password or a question), one transaction on the shared connection (joining
// one its owner's caller holds), the writes, commit or rollback, and the message. The
// variants differ only in these options.
struct SaveOptions
{
    // The transaction's owner: the screen or popup.
    const void *owner = nullptr;

    // Refuse with the night-audit text while the audit of the business place runs
    // for this date (input screens); empty: no test.
    QString nightAuditDate;

    // Checks after the lock test and before the confirmation; false ends the save
    // silently (the check has shown its message).
    std::function<bool()> checks;

    enum class Confirm {
        OperatorPassword, // the password popup; the confirmed operator authors the writes
        Question,         // "저장 하시겠습니까?"; then as None
        Given,            // the operator confirmed before (the password asked here if nobody is proven)
        None              // no confirmation of its own (a record of what was just done): the operator
                          // proven on the session authors the writes, the password asked once for
                          // no program while there is none (ConfirmSessionOperator)
    };
    Confirm confirm = Confirm::OperatorPassword;
    QString passwordProgram; // the program whose rights the password popup checks
    bool checkRights = true;

    // Runs when the clerk declines (answers No, closes the password popup) before the
    // action ends silently: a screen that reloads after every save discards its edits.
    std::function<void()> declined;

    // Checks after the confirmation (single-record screens ask the password first).
    std::function<bool()> checksAfterConfirm;

    enum class Report {
        InputScreen, // "오류가 발생되었습니다.\r\r" + text in the program's error dialog
        GridEditor, // "자료를 저장하지 못했습니다.\r\r에러내용:\r" + text in the standard box
        Caller      // no message here: the caller reports (with AfterFailure::PassOn)
    };
    Report report = Report::InputScreen;

    enum class AfterFailure {
        KeepScreen,  // RunSave returns false; the screen keeps what the user typed
        EndAction,   // the action ends silently (a popup stays open)
        PassOn,      // the failure goes on to the caller after its message
        PassOnSilent // KeepScreen, but a silent abort inside the writes goes on
    };
    AfterFailure afterFailure = AfterFailure::KeepScreen;
    // Runs after the rollback, before the message (the screen's own bookkeeping).
    std::function<void()> onFailure;

    // Refusals (lock, checks) and a declined confirmation return their outcome instead of
    // ending the action silently.
    bool returnOutcome = false;

    // Shown in the status bar after the commit; empty: nothing.
    QString savedText;
    std::function<void(const QString &)> showStatus;
};

// The author of the writes of the save running now: the operator proven on this session
// (the server records him and refuses a write naming anyone else); the workstation's
// address.
WriteAuthor OperatorAuthor();
// For a write without a password step of its own: true when an operator is proven on
// the session, or the password popup (no program's right) proved one now; false when
// the clerk declined it. The server writes nothing for a session nobody confirmed on.
bool ConfirmSessionOperator();

// How a save ended: committed; refused by a check (its message shown); declined by the
// clerk at the confirmation; failed in the writes (rolled back, reported).
enum class SaveOutcome { Saved, Refused, Declined, Failed };

// The outcome of RunSave; true when saved, so callers asking only that keep working.
class SaveResult
{
public:
    SaveResult(SaveOutcome outcome) : m_outcome(outcome) {}
    SaveOutcome outcome() const { return m_outcome; }
    operator bool() const { return m_outcome == SaveOutcome::Saved; }
    bool operator==(SaveOutcome o) const { return m_outcome == o; }

private:
    SaveOutcome m_outcome;
};

// Runs a save; `write` makes the procedure calls (with StoredProc::execChecked and the
// author given). Saved when committed; a refusal or a declined confirmation ends the
// action silently unless returnOutcome asks for it; see AfterFailure for a failure.
SaveResult RunSave(const SaveOptions &options, const std::function<void(const WriteAuthor &)> &write);

// The text a failed save reports: the failure's own text, or for a database outage the
// outage message (nothing saved, or saved state unknown); empty for a silent abort.
QString SaveErrorText(const std::exception &e);
// The whole message: `lead` + the text, an outage's message alone.
QString SaveFailureMessage(const std::exception &e, const QString &lead);
