#pragma once

// The night audit's lock as the audit sets it when it starts, and the refusal every write
// of the place answers with while it stands.
#include "TestDb.h"

#include <QString>

inline const QString kNightAudit = QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요");

// The night audit of the place started on its business date; with `chargesPosted` its
// room charges posted as well (the day close's first step done).
inline void startAudit(const QString &upjang = QStringLiteral("1001"), bool chargesPosted = false)
{
    TestDb::write(
        QStringLiteral(
            "INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START, NA_1_SW)"
            " SELECT UPJANG_CODE, TASK_DATE, 'Y', NULLIF($2, '') FROM DZ010MS WHERE UPJANG_CODE = $1"
            " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y',"
            " NA_1_SW = COALESCE(EXCLUDED.NA_1_SW, DE010MS.NA_1_SW)"),
        {upjang, chargesPosted ? QStringLiteral("Y") : QString()});
}
