#include "PopupSave.h"

#include "app/forms/DZI000.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"

void SavePopupChanges(const void *owner, const std::function<void()> &save)
{
    WaitCursor wait;
    Connection &db = frmZZD000->dbsDB;
    if (!db.connected())
        db.open();
    Transaction tx(db, owner);
    try {
        save();
        tx.commit();
    } catch (const std::exception &e) {
        tx.rollback();
        if (const QString text = SaveErrorText(e); !text.isEmpty())
            ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + text);
        throw EAbort();
    }
}

void ExecPopupProc(const QString &procName, const QList<std::pair<QString, QString>> &values)
{
    StoredProc &proc = frmZZD000->prcProc;
    proc.setProcName(procName);
    proc.clearParams();
    for (const auto &[name, value] : values)
        proc.paramByName(name).setValue(value);
    proc.paramByName(u"AU_EMP_NO").setValue(OperatorEmpNo);
    proc.paramByName(u"AU_IP").setValue(ClientIP);
    proc.execProc();
    if (const QString msg = proc.errorMsg(); !msg.isEmpty())
        throw EAppError(msg);
}
