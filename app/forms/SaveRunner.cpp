#include "SaveRunner.h"

#include "DZI000.h"
#include "DZP040.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"

WriteAuthor OperatorAuthor()
{
    return {OperatorEmpNo, ClientIP};
}

extern QString BoundOperatorEmpNo; // app/base/Session.cpp

WriteAuthor LoginAuthor()
{
    // The server records the operator proven on the session (the last password confirmed
    // on it) and refuses a write naming anyone else; the login employee, which nothing
    // proves, only while no one has confirmed.
    return {BoundOperatorEmpNo.isEmpty() ? LoginEmpNo : BoundOperatorEmpNo, ClientIP};
}

QString SaveErrorText(const std::exception &e)
{
    if (dynamic_cast<const EAbort *>(&e))
        return {};
    if (auto *db = dynamic_cast<const EDatabaseError *>(&e); db && db->outcomeUnknown())
        return db->message(); // not "could not save": it may have been saved
    if (auto *db = dynamic_cast<const EDatabaseError *>(&e); db && db->connectionLost())
        return QStringLiteral("데이터베이스와의 연결이 끊어져 저장하지 못했습니다.\r") + db->message();
    if (auto *app = dynamic_cast<const EAppError *>(&e))
        return app->message();
    return QString::fromUtf8(e.what());
}

bool RunSave(const SaveOptions &o, const std::function<void(const WriteAuthor &)> &write)
{
    if (!o.nightAuditDate.isEmpty() && IsNightAuditRunning(CurUpjangCode, o.nightAuditDate)) {
        ShowErrorDialog(NightAuditLockText);
        throw EAbort();
    }
    if (o.checks && !o.checks())
        throw EAbort();
    WriteAuthor author;
    switch (o.confirm) {
    case SaveOptions::Confirm::OperatorPassword:
        if (!ConfirmOperatorPassword(o.passwordProgram, o.checkRights)) {
            if (o.declined)
                o.declined();
            throw EAbort();
        }
        author = OperatorAuthor();
        break;
    case SaveOptions::Confirm::Question:
        if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) {
            if (o.declined)
                o.declined();
            throw EAbort();
        }
        author = LoginAuthor();
        break;
    case SaveOptions::Confirm::Given:
        if (!o.givenOperator.isEmpty())
            OperatorEmpNo = o.givenOperator;
        author = OperatorAuthor();
        break;
    }
    if (o.checksAfterConfirm && !o.checksAfterConfirm())
        throw EAbort();
    if (o.showStatus)
        o.showStatus({});

    WaitCursor wait;
    try {
        if (!ConnectDB())
            throw EAbort(); // the connection failure has been shown
        Transaction tx(frmZZD000->dbsDB, o.owner);
        try {
            write(author);
            tx.commit();
        } catch (...) {
            tx.rollback(); // before the message: nothing stays locked while it is read
            throw;
        }
    } catch (const std::exception &e) {
        if (o.onFailure)
            o.onFailure();
        const QString text = SaveErrorText(e);
        const auto *db = dynamic_cast<const EDatabaseError *>(&e);
        if (db && db->outcomeUnknown() && o.report == SaveOptions::Report::GridEditor) {
            ShowError(text); // not "could not save": it may have been saved
        } else if (!text.isEmpty() && o.report != SaveOptions::Report::Caller) {
            if (o.report == SaveOptions::Report::GridEditor)
                ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text);
            else
                ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + text);
        }
        switch (o.afterFailure) {
        case SaveOptions::AfterFailure::KeepScreen:
            return false;
        case SaveOptions::AfterFailure::EndAction:
            throw EAbort();
        case SaveOptions::AfterFailure::PassOn:
            throw;
        case SaveOptions::AfterFailure::PassOnSilent:
            if (text.isEmpty())
                throw;
            return false;
        }
    }
    if (o.showStatus && !o.savedText.isEmpty())
        o.showStatus(o.savedText);
    return true;
}
