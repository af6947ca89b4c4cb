#pragma once

#include <QString>

class QLineEdit;

// How the registration screens show a telephone number as the clerk types it: the first
// three digits apart, from eight digits on the last four apart too; typed dashes never
// count, and twelve digits or more stand as typed.
QString DashedTelNo(const QString &typed);
// Puts the shown form into the field (without a change signal) when it differs, the
// cursor at its end.
void ShowEntryAs(QLineEdit *edit, const QString &shown);
