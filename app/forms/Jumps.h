#pragma once

#include <QString>

// Jumps from an inquiry row into another program: the program's tab is opened anew with
// the jump value, which the new screen takes when it is shown. Nothing happens for an
// empty value or a program that is not on the employee's menu, and nothing when the
// open tab of that program keeps its input (its own close question said no).
void OpenDAI010With(const QString &param);
void OpenDAI020With(const QString &param);
void OpenDCI010With(const QString &param);
void OpenDCI050With(const QString &param1, const QString &param2);
