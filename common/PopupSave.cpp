/*
 * Runs popup saves through the save runner without asking for confirmation again, and calls named
 * procedures through the shared prcProc with name/value pairs.
 */
#include "PopupSave.h"

#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"

void SavePopupChanges(const void *owner, const std::function<void()> &save)
{
    SaveOptions steps;
    steps.owner = owner;
    steps.confirm = SaveOptions::Confirm::Given; // the popup confirmed its operator
    steps.afterFailure = SaveOptions::AfterFailure::EndAction;
    RunSave(steps, [&](const WriteAuthor &) { save(); });
}

void ExecPopupProc(const QString &procName, const QList<std::pair<QString, QString>> &values)
{
    StoredProc &proc = frmZZD000->prcProc;
    proc.setProcName(procName);
    // prcProc is shared, so clearing keeps an earlier call's parameters out of this one.
    proc.clearParams();
    for (const auto &[name, value] : values)
        proc.bind(name, value);
    proc.execChecked(OperatorAuthor());
}
