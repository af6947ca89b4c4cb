/*
 * Session-level lookups against the database: the business date and the window caption, the
 * business place's properties loaded into session globals, the night-audit lock, the current
 * period, names, and the business-place and building combos. Each statement runs through
 * LookupQuery or LookupText on the one shared query, which is closed afterwards. The bind names in
 * each statement (":AUPJANG_CODE" and the rest) must match the names passed with their values.
 */
#include "Lookup.h"

#include "LookupQuery.h"

#include "app/base/CommonFuncs.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/WindowMessages.h"
#include "platform/Errors.h"

#include <QWidget>

QString TaskDateCaption(const QString &taskDate)
{
    // The placeholders take, in order, the app title, site, business-place name, building name and
    // the formatted date, so the session names should be loaded first.
    return QStringLiteral("%1(%2) [영업장 : %3] [동 : %4] [작업일자 : %5]")
        .arg(AppTitle, SiteName, CurUpjangName, CurDongName, FormatDate8(taskDate));
}

QString GetTaskDate()
{
    const QString taskDate =
        LookupText(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE"),
                   {{u"AUPJANG_CODE", CurUpjangCode}});
    // The caption is refreshed only when a main window exists, so this also works before the
    // window is up.
    if (QWidget *mainWindow = MainWindow())
        mainWindow->setWindowTitle(TaskDateCaption(taskDate));
    return taskDate;
}

bool LoadUpjangInfo()
{
    LookupQuery q(QStringLiteral(
        "SELECT A.UPJANG_CODE, NVL(DEPOSIT_WINDOW_SW, 'N') AS DEPOSIT_WINDOW_SW,"
        " NVL(RVIEW_FORCASTING_USE_YN, 'N') AS RVIEW_FORCASTING_USE_YN,"
        " NVL(MEMBERSHIP_HOTEL, 'N') AS MEMBERSHIP_HOTEL, B.CARD_TID, C.UPJANG_NAME, D.DONG_NAME"
        " FROM DZ010MS A, JA010DT B, JA010MS C, DZ021MS D"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.UPJANG_CODE = B.UPJANG_CODE AND B.POS_NO = :APOS_NO"
        " AND A.UPJANG_CODE = C.UPJANG_CODE AND A.UPJANG_CODE = D.UPJANG_CODE AND D.DONG_GUBUN = :ADONG_GUBUN"));
    // The POS number is fixed at "01" and the building comes from CurDongCode; all four tables
    // must match for a row.
    q.bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"APOS_NO", QStringLiteral("01"))
        .bind(u"ADONG_GUBUN", CurDongCode);
    q.open();
    // An empty code means no row joined; returning here leaves every session value as it was,
    // since the assignments come after.
    if (q.text(u"UPJANG_CODE").isEmpty())
        return false;
    // NVL turns a null into 'N', so each flag is true only for exactly "Y".
    DepositWindowSw = q.text(u"DEPOSIT_WINDOW_SW") == QLatin1String("Y");
    RviewForecastingUse = q.text(u"RVIEW_FORCASTING_USE_YN") == QLatin1String("Y");
    MembershipHotel = q.text(u"MEMBERSHIP_HOTEL") == QLatin1String("Y");
    CardTid = q.text(u"CARD_TID");
    CurUpjangName = q.text(u"UPJANG_NAME");
    CurDongName = q.text(u"DONG_NAME");
    return true;
}

bool IsNightAuditRunning(const QString &upjang, const QString &taskDate)
{
    // The LEFT JOIN with NVL gives 'N' when no audit row exists for that date; an unknown business
    // place yields no row and an empty text, so both read false.
    return LookupText(QStringLiteral("SELECT NVL(B.NA_START, 'N') AS NA_START"
                                     " FROM DZ010MS A LEFT JOIN DE010MS B"
                                     " ON A.UPJANG_CODE = B.UPJANG_CODE AND B.TASK_DATE = :ATASK_DATE"
                                     " WHERE A.UPJANG_CODE = :AUPJANG_CODE"),
                      {{u"AUPJANG_CODE", upjang}, {u"ATASK_DATE", taskDate}}) == QLatin1String("Y");
}

void CheckNightAuditLock(const QString &upjang, const QString &taskDate)
{
    // Throwing rather than returning ends the caller's whole action with the lock text.
    if (IsNightAuditRunning(upjang, taskDate))
        throw EAppError(NightAuditLockText);
}

void GetCurrentPeriod(QString &firstDate, QString &lastDate)
{
    // When several periods hold the business date, the first by DETAIL is read, since open leaves
    // the cursor on the first row.
    LookupQuery q(
        QStringLiteral("SELECT A.ITEM1, A.ITEM2 FROM ZX010MS A, DZ010MS B"
                       " WHERE B.UPJANG_CODE = :AUPJANG_CODE AND B.TASK_DATE BETWEEN ITEM1 AND ITEM2"
                       " AND A.HEAD = 'C0018' AND A.DETAIL > ' ' ORDER BY A.DETAIL"));
    q.bind(u"AUPJANG_CODE", CurUpjangCode).open();
    firstDate = q.text(u"ITEM1");
    lastDate = q.text(u"ITEM2");
}

QString GetUpjangName(const QString &upjang, bool anyType)
{
    QString sql =
        QStringLiteral("SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = :AUPJANG_CODE AND USE_YN = 'Y'");
    // With anyType the type condition is never appended; either way the name comes back trimmed.
    if (anyType)
        return LookupText(sql, {{u"AUPJANG_CODE", upjang}}).trimmed();
    sql += QStringLiteral(" AND UPJANG_TYPE = :AUPJANG_TYPE");
    return LookupText(sql, {{u"AUPJANG_CODE", upjang}, {u"AUPJANG_TYPE", QStringLiteral("10")}}).trimmed();
}

QString GetDongShortName(const QString &dong)
{
    // Not narrowed to a business place: the first one holding the code answers.
    return LookupText(QStringLiteral("SELECT DONG_SHORT_NAME FROM DZ021MS WHERE DONG_GUBUN = :ADONG_GUBUN"
                                     " ORDER BY UPJANG_CODE"),
                      {{u"ADONG_GUBUN", dong}});
}

void FillUpjangCombo(TwCombo &combo, bool roomOutletsOnly, bool addAll)
{
    // The room-outlet form joins DZ010MS, so only places with a row there appear; both forms
    // require in use and directly managed.
    const QString sql =
        roomOutletsOnly
            ? QStringLiteral("SELECT B.UPJANG_CODE, B.UPJANG_NAME FROM DZ010MS A, JA010MS B"
                             " WHERE A.UPJANG_CODE = B.UPJANG_CODE AND B.USE_YN = 'Y'"
                             " AND B.DIRECT_MANAGE_YN = 'Y' ORDER BY B.UPJANG_CODE")
            : QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE > ' '"
                             " AND USE_YN = 'Y' AND DIRECT_MANAGE_YN = 'Y' ORDER BY UPJANG_CODE");
    FillComboFromSql(combo, addAll, sql, {}, QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_NAME"));
}

void FillDongCombo(const QString &upjang, TwCombo &combo, bool addAll, bool withRooms)
{
    // The EXIST_ROOM condition goes between the WHERE clause and the ORDER BY, so the clause order
    // stays valid in both forms.
    const QString sql =
        QStringLiteral("SELECT DONG_GUBUN, DONG_NAME FROM DZ021MS WHERE UPJANG_CODE = :AUPJANG_CODE") +
        (withRooms ? QStringLiteral(" AND EXIST_ROOM = 'Y'") : QString()) +
        QStringLiteral(" ORDER BY DONG_GUBUN");
    FillComboFromSql(combo, addAll, sql, {{u"AUPJANG_CODE", upjang}}, QStringLiteral("DONG_GUBUN"),
                     QStringLiteral("DONG_NAME"));
}
