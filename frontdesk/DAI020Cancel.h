#pragma once

#include <QString>

class QWidget;

// "등록취소": cancels a check-in made on the business date. Refuses the group master
// record, an earlier check-in, a running night audit, a balance other than 0 and a cash
// receipt issued for the stay; warns of coupons; asks before releasing a main room's
// related rooms; then the reason and the operator's password, and one transaction
// (PR_DAI020_11, PR_DAI020_35). What it sends is read from the stored registration, never
// from the caller's unsaved fields. True only after the commit (the caller then clears
// its screen); every refusal or failure has shown its message.
bool RunCheckInCancel(QWidget *owner, const QString &upjang, const QString &rsvNo, const QString &manageNo);
