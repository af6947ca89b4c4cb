#pragma once

#include <QString>

class TwCombo;

// Business date, business place and the night-audit lock: the session-level lookups.
// They follow the library's statement pattern (app/base/LookupQuery.h).

// "현재 마감작업중입니다. ..." : the refusal of every writing screen while the night
// audit of its business place runs.
inline const QString NightAuditLockText =
    QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요");

// The business date of CurUpjangCode (never cached: each call reads it again). Also
// refreshes the main window's caption with it. Empty when the business place has no
// room-outlet row; a failing statement throws.
QString GetTaskDate();
// "객실관리(site) [영업장 : name] [동 : name] [작업일자 : yyyy-mm-dd]"
QString TaskDateCaption(const QString &taskDate);

// Reads the properties of CurUpjangCode (with the building CurDongCode) into the
// session. False, changing nothing, when the business place lacks its room-outlet row,
// its POS "01", its business-place row or the building. Database errors throw.
bool LoadUpjangInfo();

// True while the night audit of that business place and date has started (NA_START
// exactly "Y").
bool IsNightAuditRunning(const QString &upjang, const QString &taskDate);
// Ends the user action with NightAuditLockText while the night audit runs.
void CheckNightAuditLock(const QString &upjang, const QString &taskDate);

// The period (ZX010MS "C0018") holding the business date; both empty when none does.
void GetCurrentPeriod(QString &firstDate, QString &lastDate);
template <class Edit> void GetCurrentPeriod(Edit *firstEdit, Edit *lastEdit)
{
    QString first, last;
    GetCurrentPeriod(first, last);
    firstEdit->setText(first);
    lastEdit->setText(last);
}

// Name of a business place in use; with anyType false only room outlets (type "10").
// Trimmed; empty when unknown.
QString GetUpjangName(const QString &upjang, bool anyType);
// Short name of a building code, in whichever business place has it first.
QString GetDongShortName(const QString &dong);

// Business places in use and directly managed; roomOutletsOnly: those with a room-outlet
// row. Items the names, Values the codes; "[전 체]" first when addAll.
void FillUpjangCombo(TwCombo &combo, bool roomOutletsOnly, bool addAll);
// Buildings of a business place; withRooms: only those that have rooms.
void FillDongCombo(const QString &upjang, TwCombo &combo, bool addAll, bool withRooms);
