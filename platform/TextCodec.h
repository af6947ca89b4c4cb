#pragma once

#include <QByteArray>
#include <QString>

// Code page 949 (the workstation's ANSI code page of the original system) through
// the C library's iconv. Characters the code page lacks become '?'.
QByteArray ToCp949(const QString &text);
QString FromCp949(const QByteArray &bytes);
