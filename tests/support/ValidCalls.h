#pragma once
// One valid call of each money writer (and of a few more), as the demo resort lets a
// workstation make it: written "PROC NAME=value ..." (ClientCalls), after the calls it
// goes with (its companions: the payment line of a ledger's use, the night's steps before
// a step). The last call not marked "then " is the writer's own; the ones marked "then "
// are what its save calls after it (the nights' rates after a check-in's registration).
// A writer of several kinds has a valid call of each: "PROC#kind". The values use
// ClientCalls::resolve's placeholders. The sweeps make the writer's own arguments hostile
// or malformed one at a time from here.
#include <QHash>
#include <QString>
#include <QStringList>

const QHash<QString, QStringList> &validCallTable();

// A writer's valid call as its parts: the calls before its own, its own, and the calls
// its save makes after it ("then " taken off).
struct ValidSteps
{
    QStringList before;
    QString own;
    QStringList after;
};
ValidSteps splitSteps(const QStringList &steps);
// The steps with their "then " marks taken off.
QStringList plainSteps(QStringList steps);
