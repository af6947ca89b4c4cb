#pragma once

// What every housekeeping suite shares: the night-audit lock as the audit sets it, and
// the refusal every write then answers with.
#include "TestDb.h"

#include <QString>

inline const QString kNightAudit = QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요");

// The night audit of the place started on its business date.
inline void startAudit(const QString &upjang = QStringLiteral("1001"))
{
    TestDb::write(QStringLiteral("INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START)"
                                 " SELECT UPJANG_CODE, TASK_DATE, 'Y' FROM DZ010MS WHERE UPJANG_CODE = $1"
                                 " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'"),
                  {upjang});
}
