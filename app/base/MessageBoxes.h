#pragma once

#include <QString>

// Application title: caption of every message box and of the splash.
inline const QString AppTitle = QStringLiteral("객실관리");

// The system's texts use "\r" as line break; widgets need "\n".
QString DisplayText(const QString &text);

// Suite-wide family: the standard message box.
void ShowInfo(const QString &text);
void ShowError(const QString &text);
// The same under a caption of their own (the spreadsheet export's "엑셀").
void ShowInfo(const QString &text, const QString &caption);
void ShowError(const QString &text, const QString &caption);
void ShowErrorBox(const QString &text);
bool AskYesNo(const QString &text);
bool AskYesNoBox(const QString &text);

// Room-management family: the program's own dialogs.
void ShowInfoDialog(const QString &text);
void ShowErrorDialog(const QString &text);
bool AskDialog(const QString &text);
