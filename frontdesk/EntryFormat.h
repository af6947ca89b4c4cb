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

// Whether a line of a guest's address fits its column once stored: the line is
// enciphered there (a five-character mark, then base64 of the cipher's message, 67 bytes
// besides the text), and the 500 characters of the column hold 302 bytes of text, about a
// hundred Korean letters. The postal lookup can join a longer first line.
bool AddressLineFits(const QString &line);
