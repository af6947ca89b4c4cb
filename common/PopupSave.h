#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The save step of the small popups, through the one save runner: the operator is the
// one the popup confirmed (its password or the employee its opener named); the
// hourglass, one transaction on the shared connection (joining one a caller holds),
// commit; on any failure the rollback, "오류가 발생되었습니다." with the failure's
// text, and a silent end of the action so the popup stays open with what the clerk
// typed.
void SavePopupChanges(const void *owner, const std::function<void()> &save);

// The checked call of a PR_ procedure through the shared prcProc, by the acting
// operator from the workstation's address; a non-empty AERROR_MSG ends the save with
// that text.
void ExecPopupProc(const QString &procName, const QList<std::pair<QString, QString>> &values);
