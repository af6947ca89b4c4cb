/*
 * Name and detail lookups for typed codes, each one statement run through LookupQuery or
 * LookupText. Text results come from the first row the statement returns, so where several rows
 * can match, the statement's ORDER BY decides which one is shown. Functions with outputs fill them
 * from that row and report success by their own rule: a row found, a non-empty column or a flag
 * equal to "Y".
 */
#include "MasterLookup.h"

#include "app/base/LookupQuery.h"

// With roomUsersOnly the employee needs a DZ030MS row joined to an active ZA010MS row; several
// registrations give several rows, ordered by UPJANG_CODE, and LookupText reads the first. Without
// it only ZA010MS is asked.
QString GetEmpName(const QString &empNo, bool roomUsersOnly)
{
    // A room-management registration of any business place counts.
    return LookupText(
        roomUsersOnly
            ? QStringLiteral("SELECT B.EMP_NAME FROM DZ030MS A, ZA010MS B"
                             " WHERE A.EMP_NO = B.EMP_NO AND B.USE_YN = 'Y'"
                             " AND A.EMP_NO = :AEMP_NO ORDER BY A.UPJANG_CODE")
            : QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE USE_YN = 'Y' AND EMP_NO = :AEMP_NO"),
        {{u"AEMP_NO", empNo}});
}

QString GetDeptName(const QString &code)
{
    return LookupText(QStringLiteral("SELECT DEPT_NAME FROM QA150MS WHERE DEPT_CODE = :ADEPT_CODE"),
                      {{u"ADEPT_CODE", code}});
}

QString GetMaidName(const QString &upjang, const QString &maidNo)
{
    return LookupText(
        QStringLiteral(
            "SELECT MAID_NAME FROM DZ040MS WHERE UPJANG_CODE = :AUPJANG_CODE AND MAID_NO = :AMAID_NO"),
        {{u"AUPJANG_CODE", upjang}, {u"AMAID_NO", maidNo}});
}

int GetZipAddress(const QString &zipCode, QString &address)
{
    // The four address parts are trimmed one by one, joined by spaces and trimmed again, so a
    // missing last part leaves no trailing space.
    LookupQuery q(
        QStringLiteral("SELECT TRIM(concat(TRIM(ADDRESS1), ' ', TRIM(ADDRESS2), ' ', TRIM(ADDRESS3), ' ',"
                       " TRIM(POST_BOX))) AS ADDRESS1 FROM ZX030MS WHERE ZIP_CODE = :AZIP_CODE"
                       " ORDER BY SEQ_NO"));
    q.bind(u"AZIP_CODE", zipCode).open();
    // The address comes from the first row by SEQ_NO, while the count covers every row of the
    // code, so the caller can tell an unknown code (0) from an ambiguous one (2 or more).
    address = q.text(u"ADDRESS1");
    return q.recordCount();
}

QString GetFixtureInfo(const QString &upjang, const QString &kind, const QString &code, Decimal &saleAmt,
                       Decimal &netAmt, Decimal &vatAmt)
{
    // Only items in use (USE_YN 'Y') of the given place, kind and code are found.
    LookupQuery q(QStringLiteral("SELECT FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT FROM DZ050MS"
                                 " WHERE UPJANG_CODE = :AUPJANG_CODE AND FIXTURE_GUBUN = :AFIXTURE_GUBUN"
                                 " AND FIXTURE_CODE = :AFIXTURE_CODE AND USE_YN = 'Y'"));
    q.bind(u"AUPJANG_CODE", upjang).bind(u"AFIXTURE_GUBUN", kind).bind(u"AFIXTURE_CODE", code).open();
    saleAmt = q.field(u"SALE_AMT").asDecimal();
    netAmt = q.field(u"NET_AMT").asDecimal();
    vatAmt = q.field(u"VAT_AMT").asDecimal();
    return q.text(u"FIXTURE_NAME");
}

bool GetGolfGuest(const QString &taskDate, QString &lockerNo, QString &lockerSeq, QString &guestName)
{
    LookupQuery q(QStringLiteral("SELECT LOCKER_NO, LOCKER_SEQ, COME_NAME FROM HA010MS"
                                 " WHERE SALE_DATE = :ATASK_DATE AND LOCKER_NO = :ALOCKER_NO AND PAY_YN = 'N'"
                                 " ORDER BY LOCKER_SEQ"));
    // lockerNo is both the key searched and an output: afterwards it holds the stored LOCKER_NO of
    // the row with the lowest LOCKER_SEQ among the unpaid rows of that date.
    q.bind(u"ATASK_DATE", taskDate).bind(u"ALOCKER_NO", lockerNo).open();
    lockerNo = q.text(u"LOCKER_NO");
    lockerSeq = q.text(u"LOCKER_SEQ");
    guestName = q.text(u"COME_NAME");
    // No unpaid visitor on the locker is a failed lookup, not an empty success.
    return !q.isEmpty();
}

bool IsLockerFree(const QString &taskDate, const QString &lockerNo, const QString &lockerSeq)
{
    // COUNT(*) returns one row, read here as text; the locker counts as free only when that text
    // is "0".
    return LookupText(QStringLiteral("SELECT COUNT(*) AS CNT FROM HA090MS WHERE SALE_DATE = :ATASK_DATE"
                                     " AND LOCKER_NO = :ALOCKER_NO AND LOCKER_SEQ = :ALOCKER_SEQ"),
                      {{u"ATASK_DATE", taskDate}, {u"ALOCKER_NO", lockerNo}, {u"ALOCKER_SEQ", lockerSeq}}) ==
           QLatin1String("0");
}

bool GetGroupInfo(const QString &eventNo, QString &eventName, QString &eventKindName, QString &payKindName,
                  const QString &upjang)
{
    eventName.clear();
    eventKindName.clear();
    payKindName.clear();
    QString sql =
        QStringLiteral("SELECT EVENT_NAME, FN_GET_CODE_NAME(:AEVENT_CODE, EVENT_CODE) AS EVENT_CODE,"
                       " FN_GET_CODE_NAME(:ACHARGE_CODE, CHARGE_CODE) AS CHARGE_CODE"
                       " FROM FA010MS WHERE EVENT_NO = :AEVENT_NO");
    // The business-place condition is appended, and bound below, only for a non-empty upjang, so
    // the statement's parameters and the binds stay matched; an empty upjang searches events of
    // every place.
    if (!upjang.isEmpty())
        sql += QStringLiteral(" AND UPJANG_CODE = :AUPJANG_CODE");
    LookupQuery q(sql);
    q.bind(u"AEVENT_CODE", QStringLiteral("F0001"))
        .bind(u"ACHARGE_CODE", QStringLiteral("F0006"))
        .bind(u"AEVENT_NO", eventNo);
    if (!upjang.isEmpty())
        q.bind(u"AUPJANG_CODE", upjang);
    q.open();
    eventName = q.text(u"EVENT_NAME");
    eventKindName = q.text(u"EVENT_CODE");
    payKindName = q.text(u"CHARGE_CODE");
    // Success rests on the payment-kind name alone, so an event whose CHARGE_CODE has no name from
    // FN_GET_CODE_NAME counts as not found even though its other outputs are filled.
    return !payKindName.isEmpty();
}

bool GetCreditCustomer(const QString &memberNo, QString &name, QString &telNo, QString &remarks)
{
    name.clear();
    telNo.clear();
    remarks.clear();
    // A member missing from either KB010MS or BB010MS yields no row; the return depends only on
    // TRUST_YN being "Y".
    LookupQuery q(
        QStringLiteral("SELECT B.MEMBER_NAME, A.TEL_NO, A.REMARKS, A.TRUST_YN FROM KB010MS A, BB010MS B"
                       " WHERE A.MEMBER_NO = :AMEMBER_NO AND A.MEMBER_NO = B.MEMBER_NO"));
    q.bind(u"AMEMBER_NO", memberNo).open();
    name = q.text(u"MEMBER_NAME");
    telNo = q.text(u"TEL_NO");
    remarks = q.text(u"REMARKS");
    return q.text(u"TRUST_YN") == QLatin1String("Y");
}

bool GetPrepaidCompany(const QString &taskDate, const QString &memberNo, QString &name, QString &telNo,
                       QString &remarks, QString &checkBalance, QString &balance)
{
    name.clear();
    telNo.clear();
    remarks.clear();
    // The contract must cover taskDate, with both ends of BETWEEN included. BALANCE sums VG090MS
    // with COALESCE, so a member without balance rows reads 0 rather than null.
    LookupQuery q(
        QStringLiteral("SELECT B.MEMBER_NAME, A.TEL_NO, A.REMARKS, A.TRUST_YN, A.CHECK_BALANCE,"
                       " (SELECT COALESCE(SUM(BAL_AMOUNT), 0) FROM VG090MS WHERE ID_CODE = A.MEMBER_NO)"
                       " AS BALANCE FROM KB010MS A, BB010MS B WHERE A.MEMBER_NO = :AMEMBER_NO"
                       " AND A.MEMBER_NO = B.MEMBER_NO AND :ATASK_DATE BETWEEN A.DATE_FROM AND A.DATE_TO"));
    q.bind(u"AMEMBER_NO", memberNo).bind(u"ATASK_DATE", taskDate).open();
    name = q.text(u"MEMBER_NAME");
    telNo = q.text(u"TEL_NO");
    remarks = q.text(u"REMARKS");
    checkBalance = q.text(u"CHECK_BALANCE");
    balance = q.text(u"BALANCE");
    // Success depends on CHECK_BALANCE being non-empty, not on the balance amount or on TRUST_YN.
    return !checkBalance.isEmpty();
}

QString GetPurchaseItemName(const QString &itemCode)
{
    // Only items with USE_YN 'Y' are found.
    return LookupText(
        QStringLiteral("SELECT ITEM_NAME FROM OX010MS WHERE ITEM_CODE = :AITEM_CODE AND USE_YN = 'Y'"),
        {{u"AITEM_CODE", itemCode}});
}
