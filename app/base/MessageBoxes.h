#pragma once

#include <QString>

#include <functional>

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

// A database outage is told once per try of the clerk's (TryScope), in either family:
// the later ones of the same try, and any while its box is up, are not shown again. Each
// time one is told the hook runs (the screens' completions no longer stand beside it).
void SetOutageToldHook(std::function<void()> hook);

// Room-management family: the program's own dialogs.
void ShowInfoDialog(const QString &text);
void ShowErrorDialog(const QString &text);
bool AskDialog(const QString &text);
