#include "SaveRunner.h"

#include "DZI000.h"
#include "DZP040.h"
#include "app/base/Dispatch.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"

WriteAuthor OperatorAuthor()
{
    // The operator the server proved; it refuses a write naming anyone else.
    return {BoundOperatorEmpNo, ClientIP};
}

bool ConfirmSessionOperator()
{
    // The server writes nothing for a session nobody confirmed on: a save without a
    // password step of its own asks it here once, for no program, and later such saves
    // on this session ask nothing (a reconnected session has nobody again).
    return OperatorProven() || ConfirmOperatorPassword(QString(), false);
}

QString SaveErrorText(const std::exception &e)
{
    if (dynamic_cast<const EAbort *>(&e))
        return {};
    if (auto *db = dynamic_cast<const EDatabaseError *>(&e); db && db->outage())
        return OutageText(db->outcomeUnknown() ? OutageStage::OutcomeUnknown : OutageStage::NothingSaved);
    if (auto *app = dynamic_cast<const EAppError *>(&e))
        return app->message();
    return QString::fromUtf8(e.what());
}

QString SaveFailureMessage(const std::exception &e, const QString &lead)
{
    const QString text = SaveErrorText(e);
    if (text.isEmpty())
        return {};
    // An outage is its own whole message; "could not save" would be wrong after an
    // unanswered commit.
    if (auto *db = dynamic_cast<const EDatabaseError *>(&e); db && db->outage())
        return text;
    return lead + text;
}

namespace {

// The steps before the writes: the lock test, the checks and the confirmation. Saved
// means go on, with the author filled in.
SaveOutcome confirmSave(const SaveOptions &o, WriteAuthor &author)
{
    if (!o.nightAuditDate.isEmpty() && IsNightAuditRunning(CurUpjangCode, o.nightAuditDate)) {
        ShowErrorDialog(NightAuditLockText);
        return SaveOutcome::Refused;
    }
    if (o.checks && !o.checks())
        return SaveOutcome::Refused;
    switch (o.confirm) {
    case SaveOptions::Confirm::OperatorPassword:
        if (!ConfirmOperatorPassword(o.passwordProgram, o.checkRights)) {
            if (o.declined)
                o.declined();
            return SaveOutcome::Declined;
        }
        author = OperatorAuthor();
        break;
    case SaveOptions::Confirm::Question:
        if (!AskYesNo(QStringLiteral("저장 하시겠습니까?")) || !ConfirmSessionOperator()) {
            if (o.declined)
                o.declined();
            return SaveOutcome::Declined;
        }
        author = OperatorAuthor();
        break;
    case SaveOptions::Confirm::Given:
        // Confirmed before, which only the server's proof makes so: without an operator
        // proven on this very session the password is asked here (a reconnected session
        // has no binding on the server, which would refuse his rights and take the
        // number he names unproven).
        if (!OperatorProven() || OperatorEmpNo != BoundOperatorEmpNo) {
            if (!ConfirmOperatorPassword(o.passwordProgram, o.checkRights && !o.passwordProgram.isEmpty())) {
                if (o.declined)
                    o.declined();
                return SaveOutcome::Declined;
            }
        }
        author = OperatorAuthor();
        break;
    case SaveOptions::Confirm::None:
        if (!ConfirmSessionOperator()) {
            if (o.declined)
                o.declined();
            return SaveOutcome::Declined;
        }
        author = OperatorAuthor();
        break;
    }
    if (o.checksAfterConfirm && !o.checksAfterConfirm())
        return SaveOutcome::Refused;
    return SaveOutcome::Saved;
}

// A failed save (called inside the handler of its failure): the screen's bookkeeping,
// the one message, then what the options say.
SaveResult saveFailed(const SaveOptions &o, const std::exception &e)
{
    if (o.onFailure)
        o.onFailure();
    // nothing of an earlier completion stands beside the failure, on this screen or
    // any other
    if (o.showStatus)
        o.showStatus({});
    TfrmZZI000::DropCompletions();
    const QString text = SaveErrorText(e);
    if (!text.isEmpty() && o.report != SaveOptions::Report::Caller) {
        if (o.report == SaveOptions::Report::GridEditor)
            ShowError(SaveFailureMessage(e, QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
        else
            ShowErrorDialog(SaveFailureMessage(e, QStringLiteral("오류가 발생되었습니다.\r\r")));
    }
    switch (o.afterFailure) {
    case SaveOptions::AfterFailure::KeepScreen:
        return SaveOutcome::Failed;
    case SaveOptions::AfterFailure::EndAction:
        throw EAbort();
    case SaveOptions::AfterFailure::PassOn:
        throw;
    case SaveOptions::AfterFailure::PassOnSilent:
        if (text.isEmpty())
            throw;
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Failed;
}

} // namespace

SaveResult RunSave(const SaveOptions &o, const std::function<void(const WriteAuthor &)> &write)
{
    WriteAuthor author;
    // the save starts: a completion still standing from the one before goes
    if (o.showStatus)
        o.showStatus({});
    try {
        // A lost session is opened anew before anything is confirmed, so the confirmation
        // knows whether its operator is still proven on it (not through ConnectDB: an
        // unreachable server is reported below, once, as a save that stored nothing).
        frmZZD000->dbsDB.open();
        ForgetOperatorOfEndedSession();
        // A refusal or a declined confirmation ends the action silently unless the
        // caller asked for the outcome.
        if (const SaveOutcome outcome = confirmSave(o, author); outcome != SaveOutcome::Saved) {
            if (!o.returnOutcome)
                throw EAbort();
            return outcome;
        }
    } catch (const EDatabaseError &e) {
        // The server went away before anything was written: told as a save, once.
        if (!e.outage())
            throw;
        return saveFailed(o, e);
    }

    WaitCursor wait;
    try {
        // No new session here: the author was confirmed on this one (a session lost since
        // is a save that stored nothing).
        Transaction tx(frmZZD000->dbsDB, o.owner);
        try {
            write(author);
            tx.commit();
        } catch (...) {
            tx.rollback(); // before the message: nothing stays locked while it is read
            throw;
        }
    } catch (const std::exception &e) {
        return saveFailed(o, e);
    }
    if (o.showStatus && !o.savedText.isEmpty())
        o.showStatus(o.savedText);
    return SaveOutcome::Saved;
}
