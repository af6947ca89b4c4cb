#pragma once

#include "platform/XlsWriter.h"

#include <QDateTime>
#include <QString>

class QWidget;

// Suite-wide text, number and date conversions. Dates are eight-character yyyymmdd
// texts; the shown form is "yyyy-mm-dd".

// "일요일" ... "토요일" for a valid yyyymmdd date, empty otherwise.
QString GetDayOfWeekName(const QString &date);

QString IntToStrDef(qint64 value);

// 0 for a blank or non-numeric text. Leading blanks are accepted, trailing blanks are not.
qint64 StrToInt64Def(const QString &text);

// The digits of the text in order; a "-" stays only as the first character.
QString GetDigitsOnly(const QString &text);

// Eight digits forming a valid date (separators ignored) become "yyyy-mm-dd"; any other
// text comes back unchanged.
QString FormatDate8(const QString &text);

// A valid "yyyy-mm-dd" becomes "yyyymmdd"; any other text comes back unchanged.
QString UnformatDate10(const QString &text);

// True when the text is a valid date, as eight digits or with separators.
bool IsDate8(const QString &text);
bool IsDateText(const QString &text);

// Today as "yyyymmdd", by the server's clock.
QString GetTodayText();

// Now by the server's clock and in its time zone (the hotel's), to the second: what a
// key card is encoded with and what a procedure stamps, whatever the workstation's own
// clock or zone says. The wall-clock date and time are what count: the value carries
// no zone of this machine (it is held as Qt::UTC), so compare its date() and time().
QDateTime GetServerNow();

// ---- Spreadsheet files ----

// Saves a grid's rows as a spreadsheet file (platform/XlsWriter.h). With `ask` a save
// dialog (owned by `dialogParent`) chooses the name, `fileName` preset. Returns the path
// written, or an error text starting with "^". Shows no box.
QString SaveGridToXls(const QAbstractItemModel &model, const QString &title, bool ask,
                      const QString &fileName, QWidget *dialogParent = nullptr);

// The save dialog ("dlgSave", filter "Excel 파일(*.xls)"), `fileName` preset; empty when
// no name was chosen.
QString AskXlsFileName(const QString &fileName, QWidget *dialogParent = nullptr);
