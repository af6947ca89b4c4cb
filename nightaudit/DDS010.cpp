/*
 * Builds the night-audit inquiry screens: departures due, check-outs, check-outs and check-ins by
 * hour, complimentary and upgrade stays, sales by room, room-charge sales, other charges (as lines
 * and by building) and sub-item sales. Each screen is an InquiryPage holding a SQL text, criteria
 * bound to its named parameters, grid columns, sorts, a drill action and a report id, which the
 * TInquiryPage base takes through Declare or its constructor. Pages whose criteria must reach a
 * screen's own combos are built by functions taking that screen; the others are constant objects.
 * The SQL is put together from shared pieces (periodSales, chargeLines, hourBands and the SalesSql
 * helpers), so the screens pick and split folio lines the same way. DDS020 prints through its own
 * two-line banded form, and DDS070 adds a detail grid fed by a second query each time the list's
 * current row changes, once the list has fully arrived.
 */
#include "DDS010.h"

#include "SalesSql.h"

#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/Jumps.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "common/PopupWrappers.h"
#include "platform/Colors.h"
#include "platform/Decimal.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace col;
using namespace SalesSql;

namespace {

// Every caption, title and SQL text in this file goes through here, so Korean literals are read as
// UTF-8 whatever the source charset would give a plain char string.
QString S(const char *text)
{
    // The pointer must be null-terminated; the whole string is converted on each call.
    return QString::fromUtf8(text);
}

// The charge lines as the folio counts them: a deleted line and the reversing line of
// its deletion, and a line sent to another folio with its reversing line, drop out in
// pairs; a line received from another folio counts there.
const QString LiveLine = QStringLiteral("ITEM_STAT NOT IN ('D', 'XS')");

// The folio lines the sales count in the searched period at the place: standing ('N') or
// sent on ('XS', still counted where it was first posted), and first posted on this folio
// (OwnLine); `a` names the lines, `indent` leads each condition after the first.
QString periodSales(const QString &a, const char *indent)
{
    // The separator put between conditions: a newline, the caller's indent, then "AND ". With
    // `indent` of three spaces the result reads "a.UPJANG_CODE = :AUPJANG_CODE", then on new lines
    // "   AND a.TASK_DATE BETWEEN …", "   AND a.ITEM_STAT IN ('N', 'XS')" and "   AND " followed
    // by OwnLine(a).
    const QString i = u'\n' + QLatin1String(indent) + QStringLiteral("AND ");
    // The text starts with no AND and ends with no newline, so callers put it straight after a
    // WHERE or an AND and add their own line break after it. It binds AUPJANG_CODE, ADATE_FROM and
    // ADATE_TO, which every query using it must supply.
    return QStringLiteral("%1.UPJANG_CODE = :AUPJANG_CODE").arg(a) + i +
           QStringLiteral("%1.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO").arg(a) + i +
           QStringLiteral("%1.ITEM_STAT IN ('N', 'XS')").arg(a) + i + OwnLine(a);
}

// The buildings of the workstation's place (one building: nothing to choose), bound as
// the first digits of the rooms.
const Criterion kBuildings = Buildings(S("동      별"))
                                 .BoundAsPrefix(QStringLiteral("ADONG"))
                                 .LockedWhenSingle()
                                 .Width(100)
                                 .PrintedAs(S("동 별"));

// ---- DDS010 ----

InquiryPage departuresPage(TfrmDDS010 &f)
{
    // The lateral subqueries are aggregates without GROUP BY, so each yields exactly one row even
    // when the stay has no deferred lines, payments or charges; the CROSS JOINs therefore never
    // drop a stay, and COALESCE makes those sums 0 instead of null. ETC_AMT takes whatever is
    // neither the D1001 line nor a TL-kind menu, so each live charge line falls in exactly one of
    // ROOM_AMT, TEL_AMT and ETC_AMT. Only stays with OUT_YN = 'N' whose room starts with the
    // chosen building prefix are listed; StayKeys().mid(0, 3) adds just the first three key
    // columns, and a double click opens DCI010 for the row's room.
    return {
        .name = QStringLiteral("frmDDS010"),
        .caption = S("퇴실예정자현황"),
        .sql =
            S("SELECT A.CHECKOUT_DATE, A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.CHECKIN_DATE,\n"
              "       TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,\n"
              "       FN_DCI010_BALANCE(A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO) AS BALANCE, C.ROOM_AMT, C.TEL_AMT,\n"
              "       C.ETC_AMT, O.ROOM_DEFER, P.IPGUM, A.GUEST_TYPE, R.ROOM_VIEW,\n"
              "       FN_ZA010MS_04(A.MOBILE_TEL) AS MOBILE_TEL, A.REMARKS, A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO\n"
              "  FROM DA010MS A\n"
              "  JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO\n"
              // the parts of the balance the check-out reads: the deferred part of what other
              // outlets charged, and every payment, deposits and amount transfers included
              "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(D.DEFERED_AMT), 0) AS ROOM_DEFER FROM DC040MS D\n"
              "                       WHERE D.UPJANG_CODE = A.UPJANG_CODE AND D.RSV_NO = A.RSV_NO\n"
              "                         AND D.MANAGE_NO = A.MANAGE_NO) O\n"
              "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(M.PAY_AMT), 0) AS IPGUM FROM DC030MS M\n"
              "                       WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.RSV_NO = A.RSV_NO\n"
              "                         AND M.MANAGE_NO = A.MANAGE_NO) P\n"
              "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(CASE WHEN L.MENU_CODE = 'D1001' THEN L.SALE_AMT END), 0) AS ROOM_AMT,\n"
              // the telephone menus the day close files under its line (and the sales by stay count)
              "                             COALESCE(SUM(CASE WHEN L.MENU_CODE <> 'D1001' AND ") +
            MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) +
            S(" THEN L.SALE_AMT END), 0) AS TEL_AMT,\n"
              "                             COALESCE(SUM(CASE WHEN L.MENU_CODE = 'D1001' OR ") +
            MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) +
            S(" THEN 0 ELSE L.SALE_AMT END), 0)\n"
              "                               AS ETC_AMT\n"
              "                        FROM DC020MS L\n"
              "                       WHERE L.UPJANG_CODE = A.UPJANG_CODE AND L.RSV_NO = A.RSV_NO\n"
              "                         AND L.MANAGE_NO = A.MANAGE_NO AND L.") +
            LiveLine +
            S(") C\n"
              " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
              "   AND A.CHECKOUT_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
              "   AND A.OUT_YN = 'N'\n"
              "   AND A.ROOM_NO LIKE :ADONG\n"
              " ORDER BY CHECKOUT_DATE, ROOM_NO"),
        .criteria = {kBuildings.Into(f.cboDong),
                     // the arrivals of the period per room type
                     Button(S("객실별 예정수"), QStringLiteral("bbtTypePerRooms"),
                            [](TCriteriaPanel &panel) {
                                // The button reads the period currently typed in the panel at the
                                // moment of the click, not the one of the last search, and always
                                // asks about the workstation's current place.
                                OpenArrivalsByRoomType(CurUpjangCode, panel.periodFrom(), panel.periodTo(),
                                                       2);
                            })
                         .Into(f.bbtTypePerRooms)},
        .columns =
            QList<InquiryColumn>{
                DateCol(S("예정일자"), QStringLiteral("CHECKOUT_DATE")).Sorted().PrintedAs(S("퇴실일자")),
                KeyCol(S("객실번호"), QStringLiteral("ROOM_NO"), 60),
                TextCol(S("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted(),
                CenterCol(S("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                DateCol(S("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(),
                NumberCol(S("박수"), QStringLiteral("NIGHTS"), 35),
                AmountCol(S("밸런스"), QStringLiteral("BALANCE"), 85),
                AmountCol(S("객실료"), QStringLiteral("ROOM_AMT"), 85),
                AmountCol(S("전화료"), QStringLiteral("TEL_AMT"), 70).PaperWidth(72),
                AmountCol(S("기타"), QStringLiteral("ETC_AMT"), 75),
                AmountCol(S("룸후불"), QStringLiteral("ROOM_DEFER"), 75),
                AmountCol(S("입금"), QStringLiteral("IPGUM"), 85),
                CenterCol(S("고객유형"), QStringLiteral("GUEST_TYPE"), 55).Printed(false),
                CenterCol(S("전망"), QStringLiteral("ROOM_VIEW"), 40).Printed(false),
                TextCol(S("연락처"), QStringLiteral("MOBILE_TEL"), 100).Printed(false),
                TextCol(S("등록참고사항"), QStringLiteral("REMARKS"), 200).Printed(false)} +
            StayKeys().mid(0, 3),
        .sorts = {QStringLiteral("CHECKOUT_DATE"), QStringLiteral("ROOM_NO")},
        .drill = {.kind = InquiryDrill::Kind::Custom,
                  .open = [](TInquiryPage &, const InquiryRow &r) { OpenDCI010With(r[u"ROOM_NO"]); }},
        .report = {QStringLiteral("DDP010"), S("퇴실예정자현황")}};
}

// ---- DDS020 ----

const InquiryPage kDDS020{
    .name = QStringLiteral("frmDDS020"),
    .caption = S("퇴실자현황"),
    .sql =
        S("SELECT A.CHECKOUT_DATE, A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.CHECKIN_DATE,\n"
          "       TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,\n"
          "       C.ROOM_AMT, C.TEL_AMT, C.MINIBAR_AMT, C.LAUNDRY_AMT, D.ROOM_DEFER, C.ETC_AMT,\n"
          "       C.ROOM_AMT + C.TEL_AMT + C.MINIBAR_AMT + C.LAUNDRY_AMT + D.ROOM_DEFER + C.ETC_AMT AS MAECHUL_TOTAL,\n"
          "       P.CO_DEPOSIT, P.CO_CASH, P.CO_CARD, P.CO_DEFER, P.CO_TRUST, P.CO_ETC,\n"
          "       P.CO_DEPOSIT + P.CO_CASH + P.CO_CARD + P.CO_DEFER + P.CO_TRUST + P.CO_ETC AS IPGUM_TOTAL,\n"
          "       TO_CHAR(COALESCE(CO.I_DATE, A.U_DATE), 'HH24:MI:SS') AS CHECKOUT_TIME,\n"
          "       E.EMP_NAME,\n"
          "       A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.MEMBER_NO, A.MEMBER_NAME, A.OUT_YN\n"
          "  FROM DA010MS A\n") +
        CheckoutJoin(QStringLiteral("A")) + S("  LEFT JOIN ZA010MS E ON E.EMP_NO = ") + CheckoutEmp +
        S("\n"
          // what other outlets charged to the room: the part deferred to it, as the folio owes it
          "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(O.DEFERED_AMT), 0) AS ROOM_DEFER\n"
          "                        FROM DC040MS O\n"
          "                       WHERE O.UPJANG_CODE = A.UPJANG_CODE AND O.RSV_NO = A.RSV_NO\n"
          "                         AND O.MANAGE_NO = A.MANAGE_NO) D\n"
          "  CROSS JOIN LATERAL (SELECT COALESCE(SUM(CASE WHEN L.MENU_CODE = 'D1001' THEN L.SALE_AMT END), 0) AS ROOM_AMT,\n"
          // the telephone and minibar menus the day close files under its lines
          "                             COALESCE(SUM(CASE WHEN L.MENU_CODE IN ('D1001', 'D1008') THEN NULL WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) +
        S(" THEN L.SALE_AMT END), 0) AS TEL_AMT,\n"
          "                             COALESCE(SUM(CASE WHEN L.MENU_CODE IN ('D1001', 'D1008') THEN NULL WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) + S(" THEN NULL WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("MB")) +
        S(" THEN L.SALE_AMT END), 0) AS MINIBAR_AMT,\n"
          "                             COALESCE(SUM(CASE WHEN L.MENU_CODE = 'D1008' THEN L.SALE_AMT END), 0) AS LAUNDRY_AMT,\n"
          "                             COALESCE(SUM(CASE WHEN L.MENU_CODE IN ('D1001', 'D1008') THEN NULL WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) + S(" THEN NULL WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("MB")) +
        S(" THEN NULL\n"
          "                                               ELSE L.SALE_AMT END), 0) AS ETC_AMT\n"
          "                        FROM DC020MS L\n"
          "                       WHERE L.UPJANG_CODE = A.UPJANG_CODE AND L.RSV_NO = A.RSV_NO\n"
          "                         AND L.MANAGE_NO = A.MANAGE_NO AND L.") +
        LiveLine +
        S(") C\n"
          // Every payment line in one column or another: amount transfers and deposits
          // of other pay codes count with the other payments.
          "  CROSS JOIN LATERAL (\n"
          "        SELECT COALESCE(SUM(CASE WHEN K.KIND = 'DEPOSIT' THEN K.PAY_AMT END), 0) AS CO_DEPOSIT,\n"
          "               COALESCE(SUM(CASE WHEN K.KIND = 'CASH' THEN K.PAY_AMT END), 0) AS CO_CASH,\n"
          "               COALESCE(SUM(CASE WHEN K.KIND = 'CARD' THEN K.PAY_AMT END), 0) AS CO_CARD,\n"
          "               COALESCE(SUM(CASE WHEN K.KIND = 'DEFER' THEN K.PAY_AMT END), 0) AS CO_DEFER,\n"
          "               COALESCE(SUM(CASE WHEN K.KIND = 'TRUST' THEN K.PAY_AMT END), 0) AS CO_TRUST,\n"
          "               COALESCE(SUM(CASE WHEN K.KIND = 'ETC' THEN K.PAY_AMT END), 0) AS CO_ETC\n"
          "          FROM (SELECT M.PAY_AMT,\n"
          "                       CASE WHEN M.RAISE_GUBUN = '20'\n"
          "                              OR (M.RAISE_GUBUN = '21' AND M.PAY_CODE IN ('110', '120')) THEN 'DEPOSIT'\n"
          "                            WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE = '110' THEN 'CASH'\n"
          "                            WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE = '120' THEN 'CARD'\n"
          "                            WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE IN ('140', '150') THEN 'DEFER'\n"
          "                            WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE = '170' THEN 'TRUST'\n"
          "                            ELSE 'ETC' END AS KIND\n"
          "                  FROM DC030MS M\n"
          "                 WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.RSV_NO = A.RSV_NO\n"
          "                   AND M.MANAGE_NO = A.MANAGE_NO AND M.") +
        LiveLine +
        S(") K) P\n"
          " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
          "   AND A.CHECKOUT_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
          "   AND A.OUT_YN = 'Y'\n"
          " ORDER BY CHECKOUT_DATE, ROOM_NO"),
    .columns =
        QList<InquiryColumn>{DateCol(S("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted(),
                             KeyCol(S("객실번호"), QStringLiteral("ROOM_NO"), 60),
                             TextCol(S("투숙객명"), QStringLiteral("GUEST_NAME"), 90).Sorted(),
                             CenterCol(S("객실유형"), QStringLiteral("ROOM_TYPE"), 50),
                             DateCol(S("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(),
                             NumberCol(S("박수"), QStringLiteral("NIGHTS"), 35),
                             AmountCol(S("객실료"), QStringLiteral("ROOM_AMT")).InGroup(S("매  출")),
                             AmountCol(S("전화료"), QStringLiteral("TEL_AMT"), 65).InGroup(S("매  출")),
                             AmountCol(S("미니바"), QStringLiteral("MINIBAR_AMT"), 65).InGroup(S("매  출")),
                             AmountCol(S("세탁료"), QStringLiteral("LAUNDRY_AMT"), 65).InGroup(S("매  출")),
                             AmountCol(S("룸후불"), QStringLiteral("ROOM_DEFER"), 70).InGroup(S("매  출")),
                             AmountCol(S("기타"), QStringLiteral("ETC_AMT"), 65).InGroup(S("매  출")),
                             AmountCol(S("합계"), QStringLiteral("MAECHUL_TOTAL")).InGroup(S("매  출")),
                             AmountCol(S("선수금"), QStringLiteral("CO_DEPOSIT"), 70).InGroup(S("입  금")),
                             AmountCol(S("현금"), QStringLiteral("CO_CASH"), 70).InGroup(S("입  금")),
                             AmountCol(S("카드"), QStringLiteral("CO_CARD"), 70).InGroup(S("입  금")),
                             AmountCol(S("후불"), QStringLiteral("CO_DEFER"), 65).InGroup(S("입  금")),
                             AmountCol(S("외상"), QStringLiteral("CO_TRUST"), 65).InGroup(S("입  금")),
                             AmountCol(S("기타"), QStringLiteral("CO_ETC"), 65).InGroup(S("입  금")),
                             AmountCol(S("합계"), QStringLiteral("IPGUM_TOTAL")).InGroup(S("입  금")),
                             CenterCol(S("퇴실시간"), QStringLiteral("CHECKOUT_TIME"), 65),
                             CenterCol(S("담당자"), QStringLiteral("EMP_NAME"), 70)} +
        StayKeys() + QList<InquiryColumn>{HiddenCol(S("재실여부"), QStringLiteral("OUT_YN"))},
    .sorts = {QStringLiteral("CHECKOUT_DATE"), QStringLiteral("ROOM_NO")},
    .drill = {.kind = InquiryDrill::Kind::Custom,
              .open = [](TInquiryPage &,
                         const InquiryRow &r) { OpenDCI050With(r[u"RSV_NO"], r[u"MANAGE_NO"]); }},
    .report = {QStringLiteral("DDP020"), S("퇴실자현황")}};

// ---- DDS030, DDS031 ----

// Per day of `dateField` in the period, the registrations counted by the hour `hour`
// falls in; the last row the period's totals, the shares from its own counts.
QString hourBands(const QString &dateField, const QString &hour, const QString &extra)
{
    // GROUP BY ROLLUP (T.DAY) adds one more row whose DAY is null; COALESCE names it 'TOTAL', its
    // day-of-week fields are left blank, and NULLS LAST keeps it at the bottom. A registration is
    // counted in one of five bands by its hour: up to 10, 11 to 12, 13 to 14, 15 to 16, and 17 on;
    // each share is that band's count times 100 over the row's count, rounded to one place (3 of 8
    // gives 37.5), and NULLIF turns a zero divisor into a null share. The four arguments are
    // filled in one pass: %1 the date column, %2 the hour expression, %3 the check-out join (only
    // for CHECKOUT_DATE) and %4 extra conditions, which must end with a newline.
    return S("SELECT COALESCE(T.DAY, 'TOTAL') AS TASK_DAY,\n"
             "       CASE WHEN T.DAY IS NULL THEN '' ELSE TO_CHAR(TO_DATE(T.DAY, 'YYYYMMDD'), 'D') END AS INT_YOIL,\n"
             "       CASE WHEN T.DAY IS NULL THEN '' ELSE TO_CHAR(TO_DATE(T.DAY, 'YYYYMMDD'), 'FMDAY') END AS YOIL,\n"
             "       SUM(T.B1) AS TIME1, ROUND(SUM(T.B1) * 100.0 / NULLIF(COUNT(*), 0), 1) AS OCC1,\n"
             "       SUM(T.B2) AS TIME2, ROUND(SUM(T.B2) * 100.0 / NULLIF(COUNT(*), 0), 1) AS OCC2,\n"
             "       SUM(T.B3) AS TIME3, ROUND(SUM(T.B3) * 100.0 / NULLIF(COUNT(*), 0), 1) AS OCC3,\n"
             "       SUM(T.B4) AS TIME4, ROUND(SUM(T.B4) * 100.0 / NULLIF(COUNT(*), 0), 1) AS OCC4,\n"
             "       SUM(T.B5) AS TIME5, ROUND(SUM(T.B5) * 100.0 / NULLIF(COUNT(*), 0), 1) AS OCC5,\n"
             "       COUNT(*) AS TOTAL, CASE WHEN COUNT(*) = 0 THEN 0 ELSE 100 END AS OCC_TOTAL\n"
             "  FROM (SELECT A.%1 AS DAY,\n"
             "               CASE WHEN H.HH <= 10 THEN 1 ELSE 0 END AS B1,\n"
             "               CASE WHEN H.HH IN (11, 12) THEN 1 ELSE 0 END AS B2,\n"
             "               CASE WHEN H.HH IN (13, 14) THEN 1 ELSE 0 END AS B3,\n"
             "               CASE WHEN H.HH IN (15, 16) THEN 1 ELSE 0 END AS B4,\n"
             "               CASE WHEN H.HH >= 17 THEN 1 ELSE 0 END AS B5\n"
             "          FROM DA010MS A\n"
             "%3"
             "          CROSS JOIN LATERAL (SELECT CAST(DATE_PART('hour', %2) AS INTEGER) AS HH) H\n"
             "         WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
             "           AND A.%1 BETWEEN :ADATE_FROM AND :ADATE_TO\n"
             "           AND A.MANAGE_NO > 0\n"
             "           AND A.ROOM_NO LIKE :ADONG\n"
             // a stay without a room type counts under "[전 체]"
             "           AND COALESCE(A.ROOM_TYPE, '') LIKE :AROOM_TYPE\n"
             "%4"
             "       ) T\n"
             " GROUP BY ROLLUP (T.DAY)\n"
             " ORDER BY T.DAY NULLS LAST")
        .arg(dateField, hour,
             dateField == QLatin1String("CHECKOUT_DATE") ? PeriodCheckoutJoin(QStringLiteral("A"))
                                                         : QString(),
             extra);
}

// The column order must match the SQL's field names: TIMEi and OCCi for i from 1 to 5, each pair
// under its band title, then the TTL pair. The count columns use AmountCol for its number format,
// and every count prints as "객실수" whatever the screen title is.
QList<InquiryColumn> bandColumns(const QString &dateTitle, const QString &countTitle)
{
    QList<InquiryColumn> cols{DateCol(dateTitle, QStringLiteral("TASK_DAY"), 85),
                              HiddenCol(S("요일"), QStringLiteral("INT_YOIL")),
                              CenterCol(S("요일"), QStringLiteral("YOIL"))};
    const QStringList groups{S("0 ~ 10"), S("10 ~ 12"), S("12 ~ 14"), S("14 ~ 16"), S("16 ~ 24")};
    // i runs over the five group titles, and i + 1 picks the matching TIME and OCC fields, so the
    // titles list and the SQL's five bands must stay the same length.
    for (int i = 0; i < groups.size(); ++i) {
        cols << AmountCol(countTitle, QStringLiteral("TIME%1").arg(i + 1), 55)
                    .PrintedAs(S("객실수"))
                    .InGroup(groups[i])
             << NumberCol(S("점유율"), QStringLiteral("OCC%1").arg(i + 1), 55)
                    .Formatted(QStringLiteral("0.0"))
                    .InGroup(groups[i]);
    }
    // The total pair closes the row; OCC_TOTAL is 100 on any day with registrations.
    cols << AmountCol(countTitle, QStringLiteral("TOTAL"), 60)
                .PaperWidth(72)
                .PrintedAs(S("객실수"))
                .InGroup(S("TTL"))
         << NumberCol(S("점유율"), QStringLiteral("OCC_TOTAL"), 55)
                .Formatted(QStringLiteral("0.0"))
                .InGroup(S("TTL"));
    return cols;
}

// Only the rollup row has TASK_DAY 'TOTAL', so it alone gets level 2; every day row is level 0.
int totalLevel(const InquiryRow &r)
{
    return r[u"TASK_DAY"] == QLatin1String("TOTAL") ? 2 : 0;
}

// The bands' criteria, handing their combos to the screen.
QList<InquiryCriterion> bandCriteria(TfrmDDS030 &f)
{
    // Both criteria are bound as prefixes for LIKE: ADONG for the room number and AROOM_TYPE for
    // the stay's room type, so an empty choice matches every building or type. Into hands the
    // combos to the screen's own fields so its code can read them.
    return {kBuildings.Into(f.cboDong),
            Combo(S("객실유형"), QStringLiteral("cboRoomType"),
                  [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), c); })
                .BoundAsPrefix(QStringLiteral("AROOM_TYPE"))
                .Width(100)
                .Into(f.cboRoomType)};
}

// A check-out's hour is when it was checked out, not the registration's last change.
const InquiryPage kDDS030{
    .name = QStringLiteral("frmDDS030"),
    .caption = S("시간대별 퇴실현황"),
    .sql = hourBands(QStringLiteral("CHECKOUT_DATE"), CheckoutTime, S("           AND A.OUT_YN = 'Y'\n")),
    .columns = bandColumns(S("퇴실일자"), S("퇴실수")),
    .conditionSeparator = QStringLiteral(", "),
    .level = totalLevel,
    .report = {QStringLiteral("DDP030"), S("시간대별 퇴실현황")}};

// A check-in's hour is when the registration was written.
const InquiryPage kDDS031{
    .name = QStringLiteral("frmDDS031"),
    .caption = S("시간대별 입실현황"),
    .sql = hourBands(QStringLiteral("CHECKIN_DATE"), QStringLiteral("A.I_DATE"), QString()),
    .columns = bandColumns(S("입실일자"), S("체크인수")),
    .conditionSeparator = QStringLiteral(", "),
    .level = totalLevel,
    .report = {QStringLiteral("DDP030"), S("시간대별 입실현황")}};

// ---- DDS032 ----

InquiryPage compStaysPage(TfrmDDS032 &f)
{
    // The two guest types listed are 900, shown as COMP, and 910, shown as H/U, since the CASE
    // maps every type other than 900 to H/U. CA010MS and JA010MS are LEFT JOINed so a stay is kept
    // when either row is missing, and COALESCE lets the market-segment LIKE still match a walk-in
    // through '%'. The place is bound as a prefix of AUPJANG, so a blank place lists every place,
    // ordered by place and then guest name.
    return {.name = QStringLiteral("frmDDS032"),
            .caption = S("COMP, H/U 사용현황"),
            // a walk-in has no reservation: listed with the reservation's columns blank
            .sql = S("SELECT J.UPJANG_NAME,\n"
                     "       CASE A.GUEST_TYPE WHEN '900' THEN 'COMP' ELSE 'H/U' END AS GUEST_TYPE_NAME,\n"
                     "       FN_GET_CODE_NAME('DA013', C.MARKET_SEGMENT) AS COMP_NAME,\n"
                     "       A.GUEST_NAME, ") +
                   ShownRsvNo(QStringLiteral("A")) +
                   S(" AS TEMP_RSV_NO, A.ROOM_NO, A.REMARKS,\n"
                     "       TO_CHAR(TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD'), 'MM/DD') || ' ~ '\n"
                     "         || TO_CHAR(TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD'), 'MM/DD') AS PERIOD,\n"
                     "       A.UPJANG_CODE\n"
                     "  FROM DA010MS A\n"
                     "  LEFT JOIN CA010MS C ON C.RSV_NO = A.RSV_NO\n"
                     "  LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE\n"
                     " WHERE A.UPJANG_CODE LIKE :AUPJANG\n"
                     "   AND A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                     "   AND A.GUEST_TYPE IN ('900', '910')\n"
                     "   AND A.MANAGE_NO > 0\n"
                     "   AND A.OUT_YN <> 'C'\n"
                     "   AND COALESCE(C.MARKET_SEGMENT, '') LIKE :ACOMP\n"
                     " ORDER BY A.UPJANG_CODE, A.GUEST_NAME"),
            .criteria = {PlaceCombo(S("영 업 장")).BoundAsPrefix(QStringLiteral("AUPJANG")).Into(f.cboUpjang),
                         Combo(S("COMP구분"), QStringLiteral("cboComp"),
                               [](TwCombo &c) {
                                   // The names and codes are parallel lists: the first entry,
                                   // "전체", carries an empty code, and each later name carries the
                                   // segment code in the same position.
                                   c.setEntries({S("전체"), S("판촉일반단체"), S("새봄그룹 숙박권"),
                                                 S("의전(대내외)"), S("쿠폰(경품)"), S("휴가지원")},
                                                {QString(), QStringLiteral("19"), QStringLiteral("20"),
                                                 QStringLiteral("22"), QStringLiteral("25"),
                                                 QStringLiteral("27")});
                                   // Starts on "전체", which BindAs turns into '%', so by default no
                                   // segment is filtered out.
                                   c.setCurrentIndex(0);
                               })
                             .Bound(QStringLiteral("ACOMP"))
                             // the segment ends with the chosen code; "전체" matches all
                             .BindAs([](const QString &v) { return u'%' + v; })
                             .Width(120)
                             .Into(f.cboComp)},
            .columns = {TextCol(S("영업장명"), QStringLiteral("UPJANG_NAME"), 90),
                        CenterCol(S("고객유형명"), QStringLiteral("GUEST_TYPE_NAME"), 70),
                        TextCol(S("Comp구분"), QStringLiteral("COMP_NAME"), 110),
                        TextCol(S("Guest Name"), QStringLiteral("GUEST_NAME"), 110),
                        CenterCol(S("예약번호"), QStringLiteral("TEMP_RSV_NO")),
                        CenterCol(S("객실번호"), QStringLiteral("ROOM_NO"), 60),
                        TextCol(S("Reason /Affiliation"), QStringLiteral("REMARKS"), 220),
                        CenterCol(S("Period"), QStringLiteral("PERIOD"), 100),
                        HiddenCol(S("영업장"), QStringLiteral("UPJANG_CODE"))}};
}

// ---- DDS040 ----

// The rooms with own lines in the period, in order, and each room's stays summed as the
// room comes, in the order they checked in (the line's STAY_ROOM_NO is its stay's room,
// kept by the server): a year's list shows its first rooms at once instead of after the
// whole year is summed and sorted. A period of up to a month reads its own lines for their
// rooms; a longer one takes the place's rooms one after the other from IX_DC020MS_STAY_ROOM,
// one look-up a room (a room without lines in the period sums to no row), so neither reads
// the years before the period. The rooms' own order keeps their statement apart, so the
// planner does not join and sort the year at the end; the room shown is the one the rooms
// come in, so the list's sort by room (the sort boxes' ORDER BY ROOM_NO) needs no sort.
const QString kShortPeriod = QStringLiteral("CAST(:ADATE_TO AS DATE) - CAST(:ADATE_FROM AS DATE) <= 31");
// Unlike periodSales this has no date condition: the long-period walk goes through every room the
// place's own standing or sent-on lines have ever used, and the period test is applied later, room
// by room, in the lateral sum.
const QString kRoomLines =
    QStringLiteral("R.UPJANG_CODE = :AUPJANG_CODE AND R.ITEM_STAT IN ('N', 'XS') AND ") +
    OwnLine(QStringLiteral("R"));

// Both branches of the UNION ALL test kShortPeriod on the same binds, one as is and one negated,
// so exactly one of them yields rooms for a given period. The recursive CTE steps from each room
// to the next larger STAY_ROOM_NO with a single MIN look-up; when none is left the MIN is null,
// which stops the recursion and is then filtered out (rooms 1101 and 1102 give the rows 1101, 1102
// and null). Inside the lateral sum the first WHEN that fits decides a line's column, so a TL-kind
// menu counts as telephone before minibar and ETC_AMT takes only what no other column took; a room
// whose lines all fall outside the period groups to nothing and gives no row.
const InquiryPage kDDS040{
    .name = QStringLiteral("frmDDS040"),
    .caption = S("매출현황"),
    .sql =
        S("SELECT R.STAY_ROOM_NO AS ROOM_NO, S.*\n"
          "  FROM ((SELECT DISTINCT R.STAY_ROOM_NO FROM DC020MS R\n"
          "          WHERE ") +
        periodSales(QStringLiteral("R"), "            ") + S("\n            AND ") + kShortPeriod +
        S(")\n"
          "        UNION ALL\n"
          "        (WITH RECURSIVE K AS (\n"
          "           SELECT MIN(R.STAY_ROOM_NO) AS STAY_ROOM_NO FROM DC020MS R WHERE ") +
        kRoomLines +
        S("\n"
          "           UNION ALL\n"
          "           SELECT (SELECT MIN(R.STAY_ROOM_NO) FROM DC020MS R\n"
          "                    WHERE R.STAY_ROOM_NO > K.STAY_ROOM_NO AND ") +
        kRoomLines +
        S(")\n"
          "             FROM K WHERE K.STAY_ROOM_NO IS NOT NULL)\n"
          "         SELECT K.STAY_ROOM_NO FROM K WHERE K.STAY_ROOM_NO IS NOT NULL AND NOT (") +
        kShortPeriod +
        S("))\n"
          "        ORDER BY 1) R\n"
          " CROSS JOIN LATERAL\n"
          "       (SELECT ") +
        StayFieldsButRoom(QStringLiteral("A")) +
        S(",\n"
          "               S.ROOM_AMT, S.TEL_AMT, S.PERSON_AMT, S.BED_AMT, S.MINIBAR_AMT, S.ETC_AMT,\n"
          "               S.ROOM_AMT + S.TEL_AMT + S.PERSON_AMT + S.BED_AMT + S.MINIBAR_AMT + S.ETC_AMT AS TOTAL,\n"
          "               A.OUT_YN\n"
          "          FROM (SELECT L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO,\n"
          "                       SUM(CASE WHEN L.MENU_CODE = 'D1001' THEN L.SALE_AMT ELSE 0 END) AS ROOM_AMT,\n"
          // the telephone and minibar menus are the day close's (the daily rooms report's)
          "                       SUM(CASE WHEN L.MENU_CODE = 'D1001' THEN 0 WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) +
        S(" THEN L.SALE_AMT ELSE 0 END) AS TEL_AMT,\n"
          "                       SUM(CASE WHEN L.MENU_CODE = 'D1003' THEN L.SALE_AMT ELSE 0 END) AS PERSON_AMT,\n"
          "                       SUM(CASE WHEN L.MENU_CODE = 'D1004' THEN L.SALE_AMT ELSE 0 END) AS BED_AMT,\n"
          "                       SUM(CASE WHEN L.MENU_CODE IN ('D1001', 'D1003', 'D1004') THEN 0 WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) + S(" THEN 0 WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("MB")) +
        S(" THEN L.SALE_AMT ELSE 0 END) AS MINIBAR_AMT,\n"
          "                       SUM(CASE WHEN L.MENU_CODE IN ('D1001', 'D1003', 'D1004') THEN 0 WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("TL")) + S(" THEN 0 WHEN ") +
        MenuOfKind(QStringLiteral("L"), QStringLiteral("MB")) +
        S(" THEN 0\n"
          "                                ELSE L.SALE_AMT END) AS ETC_AMT\n"
          "                  FROM DC020MS L\n"
          "                 WHERE L.STAY_ROOM_NO = R.STAY_ROOM_NO\n"
          "                   AND ") +
        periodSales(QStringLiteral("L"), "                   ") +
        S("\n"
          "                 GROUP BY L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO) S\n"
          // each stay by its key: joined, the planner hashed the place's stays once a room
          "         CROSS JOIN LATERAL (SELECT * FROM DA010MS A\n"
          "                              WHERE A.UPJANG_CODE = S.UPJANG_CODE AND A.RSV_NO = S.RSV_NO\n"
          "                                AND A.MANAGE_NO = S.MANAGE_NO LIMIT 1) A\n"
          "         ORDER BY A.CHECKIN_DATE, A.RSV_NO, A.MANAGE_NO) S\n"
          " ORDER BY R.STAY_ROOM_NO"),
    .columns = StayColumns() +
               QList<InquiryColumn>{AmountCol(S("객실료"), QStringLiteral("ROOM_AMT"), 85),
                                    AmountCol(S("전화료"), QStringLiteral("TEL_AMT"), 70).PaperWidth(72),
                                    AmountCol(S("인원초과"), QStringLiteral("PERSON_AMT"), 70).PaperWidth(72),
                                    AmountCol(S("침구추가"), QStringLiteral("BED_AMT"), 70).PaperWidth(72),
                                    AmountCol(S("미니바"), QStringLiteral("MINIBAR_AMT"), 70).PaperWidth(72),
                                    AmountCol(S("기타"), QStringLiteral("ETC_AMT"), 70).PaperWidth(72),
                                    AmountCol(S("합계"), QStringLiteral("TOTAL"), 90),
                                    HiddenCol(S("재실여부"), QStringLiteral("OUT_YN"))},
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("ROOM_NO")},
    .drill = {.kind = InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DDP040"), S("매출현황")}};

// ---- DDS050 ----

// The period's room charges come from IX_DC020MS_ROOM_SALES in the list's order (day,
// then the stay's room, which each line keeps as the server sets it), each stay's night
// summed as it comes, and meet their stay and the night's rate by key: a long period's list
// shows its first page at once instead of after the period is summed, joined and sorted.
const InquiryPage kDDS050{
    .name = QStringLiteral("frmDDS050"),
    .caption = S("객실료매출현황"),
    .sql =
        S("SELECT S.TASK_DATE, S.STAY_ROOM_NO AS ROOM_NO, ") + StayFieldsButRoom(QStringLiteral("A")) +
        S(",\n"
          "       A.TAX_YN, R.HALIN_RATE, S.AUTO_ROOM_AMT, S.HAND_ROOM_AMT,\n"
          "       S.AUTO_ROOM_AMT + S.HAND_ROOM_AMT AS TOTAL, A.OUT_YN\n"
          "  FROM (SELECT L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.STAY_ROOM_NO,\n"
          "               SUM(CASE WHEN COALESCE(L.MENU_ITEM1, ' ') <> 'D3' THEN L.SALE_AMT ELSE 0 END) AS AUTO_ROOM_AMT,\n"
          "               SUM(CASE WHEN L.MENU_ITEM1 = 'D3' THEN L.SALE_AMT ELSE 0 END) AS HAND_ROOM_AMT\n"
          "          FROM DC020MS L\n"
          "         WHERE L.MENU_CODE = 'D1001'\n"
          "           AND ") +
        periodSales(QStringLiteral("L"), "           ") +
        S("\n"
          "         GROUP BY L.TASK_DATE, L.STAY_ROOM_NO, L.RSV_NO, L.MANAGE_NO, L.UPJANG_CODE\n"
          "         ORDER BY L.TASK_DATE, L.STAY_ROOM_NO) S\n"
          "  CROSS JOIN LATERAL (SELECT * FROM DA010MS A\n"
          "                       WHERE A.UPJANG_CODE = S.UPJANG_CODE AND A.RSV_NO = S.RSV_NO\n"
          "                         AND A.MANAGE_NO = S.MANAGE_NO LIMIT 1) A\n"
          // the night's rate (its date is the line's, so in the period)
          "  CROSS JOIN LATERAL (SELECT R.HALIN_RATE FROM DA030MS R\n"
          "                       WHERE R.UPJANG_CODE = S.UPJANG_CODE AND R.RSV_NO = S.RSV_NO\n"
          "                         AND R.MANAGE_NO = S.MANAGE_NO AND R.USE_DATE = S.TASK_DATE LIMIT 1) R\n"
          " ORDER BY TASK_DATE, ROOM_NO"),
    .columns = QList<InquiryColumn>{DateCol(S("영업일자"), QStringLiteral("TASK_DATE")).Sorted()} +
               StayColumns() +
               QList<InquiryColumn>{
                   CenterCol(S("TAX"), QStringLiteral("TAX_YN"), 35),
                   NumberCol(S("할인율"), QStringLiteral("HALIN_RATE"), 50).Formatted(QStringLiteral("0.0")),
                   AmountCol(S("객실요금"), QStringLiteral("AUTO_ROOM_AMT"), 90),
                   AmountCol(S("추가요금"), QStringLiteral("HAND_ROOM_AMT")),
                   AmountCol(S("합계"), QStringLiteral("TOTAL"), 90),
                   HiddenCol(S("재실여부"), QStringLiteral("OUT_YN"))},
    .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
    .drill = {.kind = InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DDP050"), S("객실료매출현황")}};

// ---- DDS060 ----

// The other-charge menus of the business place in use on the business date, one entry
// per menu code.
void fillOtherMenus(TwCombo &c, bool withDetailsOnly)
{
    // DISTINCT ON (MENU_CODE) with this ORDER BY keeps for each code the row with the smallest
    // item columns, so its short name is the one shown. With withDetailsOnly the menus are the set
    // menus (SET_MENU1 = 'Y') whatever their dates; otherwise they are the menus whose DATE_FROM
    // to DATE_TO range holds the business date. The bind list changes with the SQL, so ATASK_DATE
    // is only bound when the date condition is in the text; D1001 never appears as an entry.
    FillComboFromSql(
        c, true,
        S("SELECT DISTINCT ON (MENU_CODE) MENU_CODE, MENU_SHORT_NAME FROM JB010MS"
          " WHERE UPJANG_CODE = :AUPJANG_CODE AND TYPE_CODE_1 = 'D3' AND MENU_CODE <> 'D1001'") +
            (withDetailsOnly ? S(" AND SET_MENU1 = 'Y'")
                             : S(" AND :ATASK_DATE BETWEEN DATE_FROM AND DATE_TO")) +
            S(" ORDER BY MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5"),
        withDetailsOnly
            ? std::initializer_list<std::pair<QStringView, QString>>{{u"AUPJANG_CODE", CurUpjangCode}}
            : std::initializer_list<std::pair<QStringView, QString>>{{u"AUPJANG_CODE", CurUpjangCode},
                                                                     {u"ATASK_DATE", GetTaskDate()}},
        QStringLiteral("MENU_CODE"), QStringLiteral("MENU_SHORT_NAME"));
}

// The folio's own live lines other than the room charge of a period with their menus
// (`menuJoinExtra` narrows the menus), each with its stay. The lines come in the list's
// order (day, then the stay's room, which each line keeps as the server sets it) from
// IX_DC020MS_OTHER, and each meets its menu among the place's menus, taken apart once (a
// look-up of the menu table for each line costs its pages each time), and its stay by key,
// so a year's long list streams from its first page instead of waiting for a sort of the
// whole year; another sort the clerk chooses sorts the list first.
QString chargeLines(const QString &extraSelect, const QString &menuJoinExtra)
{
    return S("WITH M AS MATERIALIZED (SELECT M.UPJANG_CODE, M.MENU_CODE, M.MENU_ITEM1, M.MENU_ITEM2, M.MENU_ITEM3,\n"
             "                                M.MENU_ITEM4, M.MENU_ITEM5, M.MENU_NAME, M.MENU_SHORT_NAME\n"
             "                           FROM JB010MS M WHERE M.UPJANG_CODE = :AUPJANG_CODE") +
           menuJoinExtra +
           S(")\n"
             "SELECT L.TASK_DATE, L.STAY_ROOM_NO AS ROOM_NO, ") +
           StayFieldsButRoom(QStringLiteral("A")) + S(",\n") + extraSelect +
           S("  FROM (SELECT L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.STAY_ROOM_NO, L.SEQ_NO,\n"
             "               L.MENU_CODE, L.MENU_CNT, L.SALE_AMT, L.U_EMP_NO, M.MENU_NAME, M.MENU_SHORT_NAME\n"
             "          FROM DC020MS L\n"
             "          JOIN M ON M.UPJANG_CODE = L.UPJANG_CODE AND M.MENU_CODE = L.MENU_CODE\n"
             "                AND M.MENU_ITEM1 = L.MENU_ITEM1 AND M.MENU_ITEM2 = L.MENU_ITEM2\n"
             "                AND M.MENU_ITEM3 = L.MENU_ITEM3 AND M.MENU_ITEM4 = L.MENU_ITEM4\n"
             "                AND M.MENU_ITEM5 = L.MENU_ITEM5\n"
             "         WHERE ") +
           periodSales(QStringLiteral("L"), "           ") +
           S("\n"
             "           AND L.MENU_CODE <> 'D1001'\n"
             "/*criteria*/\n"
             "         ORDER BY L.TASK_DATE, L.STAY_ROOM_NO) L\n"
             "  CROSS JOIN LATERAL (SELECT * FROM DA010MS A\n"
             "                       WHERE A.UPJANG_CODE = L.UPJANG_CODE AND A.RSV_NO = L.RSV_NO\n"
             "                         AND A.MANAGE_NO = L.MANAGE_NO LIMIT 1) A\n"
             " ORDER BY TASK_DATE, ROOM_NO");
}

// The empty menu filter means every menu of the place can meet a line, so the lines are narrowed
// only by the menu combo's condition.
InquiryPage otherChargesPage(TfrmDDS060 &f)
{
    return {
        .name = QStringLiteral("frmDDS060"),
        .caption = S("기타요금 발생현황"),
        .sql = chargeLines(
            S("       L.MENU_NAME, L.MENU_CNT, L.SALE_AMT, FN_GET_CODE_NAME('Z0006', A.GUEST_TYPE) AS GUEST_TYPE_NAME,\n"
              "       FN_GET_EMP_NAME(L.U_EMP_NO) AS EMP_NAME, A.OUT_YN\n"),
            QString()),
        // clang-format off
            .criteria = {Combo(S("매 출 항 목"), QStringLiteral("cboMenuCode"),
                               [](TwCombo &c) { fillOtherMenus(c, false); })
                             .Bound(QStringLiteral("AMENU_CODE"))
                             .LineFor([](const QString &menu) {
                                 // An empty choice still yields a condition, one that repeats the
                                 // D1001 exclusion already in the query, so the lines stay as they
                                 // are; any other choice binds AMENU_CODE to the chosen code.
                                 return menu.isEmpty() ? S("   AND L.MENU_CODE <> 'D1001'")
                                                       : S("   AND L.MENU_CODE = :AMENU_CODE");
                             })
                             .Width(130).PrintedAs(S("매출항목")).Into(f.cboMenuCode)},
        // clang-format on
        .columns = QList<InquiryColumn>{DateCol(S("영업일자"), QStringLiteral("TASK_DATE")).Sorted()} +
                   [] {
                       // Works on a copy of StayColumns, so the other screens using it keep every
                       // title.
                       auto c = StayColumns();
                       // Only the first stay column's printed title is cleared; its screen title
                       // stays as it is.
                       c[0].printTitle = QString();
                       return c;
                   }() +
                   QList<InquiryColumn>{
                       TextCol(S("매출항목"), QStringLiteral("MENU_NAME"), 110),
                       AmountCol(S("수량"), QStringLiteral("MENU_CNT"), 45),
                       AmountCol(S("금액"), QStringLiteral("SALE_AMT"), 85).PrintedAs(S("발생금액")),
                       CenterCol(S("고객유형"), QStringLiteral("GUEST_TYPE_NAME"), 70).Printed(false),
                       CenterCol(S("담당자"), QStringLiteral("EMP_NAME"), 70),
                       HiddenCol(S("재실여부"), QStringLiteral("OUT_YN"))},
        .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
        .drill = {.kind = InquiryDrill::Kind::ByOutYn},
        .report = {QStringLiteral("DDP060"), S("기타요금 발생현황")}};
}

// ---- DDS061 ----

struct MenuColumn
{
    // The Korean title shown over the column, passed through S.
    const char *title;
    // Used both as the SQL alias and as the grid's field name, so these two must match.
    const char *field;
    // The menu code whose sales this column sums.
    const char *menu;
};
// The order of these eleven entries gives both the SQL's select list and the grid's columns, so
// adding a menu here adds it to both, and it moves that code out of ETC_AMT.
const MenuColumn kOtherMenus[] = {
    {"전화료", "TEL_AMT", "D1002"},         {"인원초과", "PERSON_AMT", "D1003"},
    {"침구추가", "BED_AMT", "D1004"},       {"객실전망료", "VIEW_AMT", "D1005"},
    {"화목료", "WOOD_AMT", "D1006"},        {"미니바", "MINIBAR_AMT", "D1007"},
    {"세탁서비스", "LAUNDRY_AMT", "D1008"}, {"손망실", "DAMAGE_AMT", "D1009"},
    {"FAX사용료", "FAX_AMT", "D1011"},      {"객실청소료", "CLEAN_AMT", "D1012"},
    {"시간초과료", "OVERTIME_AMT", "D1013"}};

// The period's own lines other than the room charge, summed by the building of the room
// their stay is in (the line's STAY_ROOM_NO, kept by the server): read from
// IX_DC020MS_OTHER alone, so a month costs the month's lines, not a look-up of a stay each.
QString dds061Sql()
{
    // Three lists are filled in step from kOtherMenus; for the first entry they get
    // "COALESCE(S.TEL_AMT, 0) AS TEL_AMT", "SUM(CASE WHEN L.MENU_CODE = 'D1002' THEN L.SALE_AMT
    // END) AS TEL_AMT" and "'D1002'".
    QStringList outer, inner, known;
    for (const MenuColumn &m : kOtherMenus) {
        outer << QStringLiteral("COALESCE(S.%1, 0) AS %1").arg(QLatin1String(m.field));
        inner << QStringLiteral("SUM(CASE WHEN L.MENU_CODE = '%1' THEN L.SALE_AMT END) AS %2")
                     .arg(QLatin1String(m.menu), QLatin1String(m.field));
        known << QStringLiteral("'%1'").arg(QLatin1String(m.menu));
    }
    // ETC_AMT sums every code outside the eleven listed (D1001 is already filtered out), and TOTAL
    // sums every line, so TOTAL equals the eleven columns plus ETC_AMT.
    inner << QStringLiteral("SUM(CASE WHEN L.MENU_CODE NOT IN (%1) THEN L.SALE_AMT END) AS ETC_AMT")
                 .arg(known.join(u", "))
          << QStringLiteral("SUM(L.SALE_AMT) AS TOTAL");
    // A building with no lines in the period gets nulls from the LEFT JOIN; COALESCE prints it as
    // zeros rather than leaving it out, so every building of the place gets its row.
    outer << QStringLiteral("COALESCE(S.ETC_AMT, 0) AS ETC_AMT")
          << QStringLiteral("COALESCE(S.TOTAL, 0) AS TOTAL");
    // A line belongs to the building given by the first two characters of its stay's room number,
    // which must equal DONG_GUBUN; the building list comes from DZ021MS for the place, ordered by
    // DONG_GUBUN.
    return S("SELECT B.DONG_GUBUN, B.DONG_SHORT_NAME,\n       ") + outer.join(S(",\n       ")) +
           S("\n  FROM DZ021MS B\n"
             "  LEFT JOIN (SELECT SUBSTR(L.STAY_ROOM_NO, 1, 2) AS DONG,\n               ") +
           inner.join(S(",\n               ")) +
           S("\n"
             "          FROM DC020MS L\n"
             "         WHERE L.MENU_CODE <> 'D1001'\n"
             "           AND ") +
           periodSales(QStringLiteral("L"), "           ") +
           S("\n"
             "         GROUP BY SUBSTR(L.STAY_ROOM_NO, 1, 2)) S ON S.DONG = B.DONG_GUBUN\n"
             " WHERE B.UPJANG_CODE = :AUPJANG_CODE\n"
             " ORDER BY B.DONG_GUBUN");
}

QList<InquiryColumn> dds061Columns()
{
    // Same order as dds061Sql's select list: the hidden building code, its short name, the eleven
    // menu columns, then ETC_AMT and TOTAL.
    QList<InquiryColumn> cols{HiddenCol(S("동"), QStringLiteral("DONG_GUBUN")),
                              TextCol(S("동명"), QStringLiteral("DONG_SHORT_NAME"))};
    for (const MenuColumn &m : kOtherMenus)
        cols << AmountCol(S(m.title), QLatin1String(m.field), 68).PaperWidth(72);
    cols << AmountCol(S("기타요금"), QStringLiteral("ETC_AMT"), 68).PaperWidth(72)
         << AmountCol(S("합 계"), QStringLiteral("TOTAL")).PaperWidth(72);
    return cols;
}

// No sorts, drill or criteria: the page lists buildings for a period only, and DDS061's FormCreate
// sets that period's defaults.
const InquiryPage kDDS061{.name = QStringLiteral("frmDDS061"),
                          .caption = S("기타요금 동별 발생현황"),
                          .sql = dds061Sql(),
                          .columns = dds061Columns(),
                          .sortText = S(", "),
                          .report = {QStringLiteral("DDP061"), S("기타요금 동별 발생현황")}};

// ---- DDS070 ----

InquiryPage setMenusPage(TfrmDDS070 &f)
{
    // The menu CTE is narrowed to the D3-type set menus, the same ones fillOtherMenus(c, true)
    // lists in the combo, so only lines of menus with sub-items are shown. SEQ_NO and MENU_CODE
    // stay as hidden columns because rgrGridRowChange and CreateReport read them to find a line's
    // sub-items. The combo's choice is compared by equality with L.MENU_CODE.
    return {.name = QStringLiteral("frmDDS070"),
            .caption = S("하위항목 매출현황"),
            .sql = chargeLines(S("       L.SEQ_NO, L.MENU_CODE, L.MENU_SHORT_NAME, L.SALE_AMT, A.OUT_YN\n"),
                               S(" AND M.TYPE_CODE_1 = 'D3' AND M.SET_MENU1 = 'Y'")),
            // clang-format off
            .criteria = {Combo(S("조 회 항 목"), QStringLiteral("cboMenuCode"),
                               [](TwCombo &c) { fillOtherMenus(c, true); })
                             .Equals(QStringLiteral("L.MENU_CODE")).Width(130).PrintedAs(S("조회항목"))
                             .Into(f.cboMenuCode)},
            // clang-format on
            .columns =
                QList<InquiryColumn>{
                    DateCol(S("영업일자"), QStringLiteral("TASK_DATE")).Sorted().PrintedAs(S("작업일자"))} +
                StayColumns() +
                QList<InquiryColumn>{
                    HiddenCol(S("순번"), QStringLiteral("SEQ_NO")),
                    HiddenCol(S("메뉴"), QStringLiteral("MENU_CODE")),
                    TextCol(S("메뉴명"), QStringLiteral("MENU_SHORT_NAME"), 100).PrintedAs(S("매출항목")),
                    AmountCol(S("판매금액"), QStringLiteral("SALE_AMT"), 90),
                    HiddenCol(S("재실여부"), QStringLiteral("OUT_YN"))},
            .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
            .drill = {.kind = InquiryDrill::Kind::ByOutYn},
            .report = {QStringLiteral("DDP070"), S("하위항목 매출현황")}};
}

// The departures on paper: each stay a two-line block, its data and the check-out time
// on the left and the clerk on the right across both lines, the sales on the upper line
// and the payments on the lower one between them; the totals likewise.
class TfrmDDP020 : public TfrmDZP002
{
public:
    // Lays the band contents out by hand: seven left columns centred vertically over two lines,
    // seven amount columns each holding a sales field above a payment field, and the clerk on the
    // far right. The summary band repeats the amount grid with a SUM expression per field.
    explicit TfrmDDP020(const InquiryPage &page) : TfrmDZP002(QStringLiteral("frmDDP020"))
    {
        qrlTitle->setCaption(page.report.caption);
        const QFont small = ReportFont(QStringLiteral("굴림"), 8);
        // One printed line is the 8-point font's height plus 2, and every band height and top
        // below is a multiple of it.
        const double line = QFontMetricsF(small).height() + 2;
        const double width = qrpReport->contentRect().width();
        // Header and detail bands hold two lines plus a margin; the detail band's separator shape
        // sits 3 below the second line.
        qrbColumnHeader->setHeight(2 * line + 8);
        qrsColumnHeader->setGeometry(0, 1, width, 2 * line + 5);
        qrbDetail->setHeight(2 * line + 5);
        QRShape1->setGeometry(0, 2 * line + 3, width, 2);
        qrbSummary->setHeight(2 * line + 10);

        // Fixed size and alignment, so a long value is clipped to its column instead of pushing
        // the next one.
        const auto label = [&](TQRBand *band, const QString &name, const QString &text, double left,
                               double top, double w, Qt::Alignment align) {
            auto *l = new TQRLabel(band, name, text);
            l->setFont(small);
            l->setAutoSize(false);
            l->setAlignment(align);
            l->setGeometry(left, top, w, line);
            return l;
        };
        // Every data field goes on the detail band, indented 2 on each side of its column so
        // neighbouring values do not touch.
        const auto field = [&](const QString &f, double left, double top, double w, Qt::Alignment align,
                               const QString &format) {
            auto *t = new TQRDBText(qrbDetail, QStringLiteral("qrdb") + f, f, format);
            t->setFont(small);
            t->setAutoSize(false);
            t->setAlignment(align);
            t->setGeometry(left + 2, top, w - 4, line);
        };
        // The top that centres one line in the two-line detail band: with a line of 14 it is (33 −
        // 14) / 2 = 9.5.
        const double middle = (2 * line + 5 - line) / 2;
        struct Left
        {
            const char *title, *field;
            double width;
            Qt::Alignment align;
            const char *format;
        };
        // These widths add up to 392, where the amount columns begin; the date formats print eight
        // digits as yyyy-mm-dd.
        const Left left[] = {{"퇴실일자", "CHECKOUT_DATE", 68, Qt::AlignHCenter, "9999-99-99"},
                             {"객실번호", "ROOM_NO", 48, Qt::AlignHCenter, ""},
                             {"투숙객명", "GUEST_NAME", 78, Qt::AlignLeft, ""},
                             {"객실유형", "ROOM_TYPE", 44, Qt::AlignHCenter, ""},
                             {"입실일자", "CHECKIN_DATE", 68, Qt::AlignHCenter, "9999-99-99"},
                             {"박수", "NIGHTS", 30, Qt::AlignRight, ""},
                             {"퇴실시간", "CHECKOUT_TIME", 56, Qt::AlignHCenter, ""}};
        // x runs across the page and ends at the left edge of the amount block.
        double x = 0;
        for (const Left &c : left) {
            label(qrbColumnHeader, QStringLiteral("qrlHead") + QLatin1String(c.field), S(c.title), x,
                  middle + 1, c.width, Qt::AlignHCenter);
            field(QLatin1String(c.field), x, middle, c.width, c.align, QLatin1String(c.format));
            x += c.width;
        }
        // upper[i] and lower[i] share column i, so the two arrays must hold the same count, and
        // each field name must exist in the DDS020 query.
        const char *upper[][2] = {{"객실료", "ROOM_AMT"},    {"전화료", "TEL_AMT"},
                                  {"미니바", "MINIBAR_AMT"}, {"세탁료", "LAUNDRY_AMT"},
                                  {"룸후불", "ROOM_DEFER"},  {"기타", "ETC_AMT"},
                                  {"합계", "MAECHUL_TOTAL"}};
        const char *lower[][2] = {{"선수금", "CO_DEPOSIT"}, {"현금", "CO_CASH"},  {"카드", "CO_CARD"},
                                  {"후불", "CO_DEFER"},     {"외상", "CO_TRUST"}, {"기타", "CO_ETC"},
                                  {"합계", "IPGUM_TOTAL"}};
        const double amount = 82; // a sum of ten digits
        // The summary's title is put just left of the amount block, on the first summary line.
        label(qrbSummary, QStringLiteral("qrlSumTitle"), S("합 계 :"), x - 44, 6, 40, Qt::AlignRight);
        for (int i = 0; i < 7; ++i) {
            // top is 0.0 for the sales line and 1.0 for the payments line, moving its label, field
            // and sum down by one printed line.
            for (const auto &[row, top] : {std::pair{upper[i], 0.0}, std::pair{lower[i], 1.0}}) {
                const QString f = QLatin1String(row[1]);
                label(qrbColumnHeader, QStringLiteral("qrlHead") + f, S(row[0]), x + amount * i,
                      3 + top * line, amount, Qt::AlignHCenter);
                field(f, x + amount * i, 2 + top * line, amount, Qt::AlignRight, QStringLiteral(",0"));
                // The sum is named after its field and computed by the report over all printed
                // rows.
                auto *sum =
                    new TQRExpr(qrbSummary, QStringLiteral("qreSum") + f, QStringLiteral("SUM(%1)").arg(f));
                sum->setFont(small);
                sum->setAutoSize(false);
                sum->setAlignment(Qt::AlignRight);
                sum->setGeometry(x + amount * i + 2, 6 + top * line, amount - 4, line);
            }
        }
        // Moves past the seven amount columns (7 × 82 = 574), to 966, where the 64-wide clerk
        // column is placed.
        x += amount * 7;
        label(qrbColumnHeader, QStringLiteral("qrlHeadEMP_NAME"), S("담당자"), x, middle + 1, 64,
              Qt::AlignHCenter);
        field(QStringLiteral("EMP_NAME"), x, middle, 64, Qt::AlignHCenter, QString());
    }
};

} // namespace

// ---- screens ----

TfrmDDS010::TfrmDDS010(QWidget *parent) : TInquiryPage(parent)
{
    // The page is built from this screen so its criteria can fill cboDong and bbtTypePerRooms.
    Declare(departuresPage(*this));
}

// No criteria reach this screen's fields, so the constant page is passed as it stands.
TfrmDDS020::TfrmDDS020(QWidget *parent) : TInquiryPage(kDDS020, parent) {}

std::unique_ptr<TfrmDZP002> TfrmDDS020::CreateReport()
{
    // Prints through the two-line form above instead of the page's default list report.
    return std::make_unique<TfrmDDP020>(Page());
}

// Delegates to the page-taking constructor, which DDS031 reuses with its own page.
TfrmDDS030::TfrmDDS030(QWidget *parent) : TfrmDDS030(kDDS030, parent) {}

// The constant page is copied because its criteria must name this screen's combos, which only
// exist once the object does.
TfrmDDS030::TfrmDDS030(const InquiryPage &page, QWidget *parent) : TInquiryPage(parent)
{
    InquiryPage bands = page;
    bands.criteria = bandCriteria(*this);
    Declare(bands);
    // Sundays in red
    rgrGrid->OnDrawCell = [this, day = ColumnOf(u"INT_YOIL")](int, int row, CellPaint &paint) {
        // Selected cells keep the grid's selection colours; only day rows whose INT_YOIL is '1'
        // change colour.
        if (!paint.selected && rgrGrid->cellValue(day, row) == QLatin1String("1"))
            paint.fontColor = TColor(255);
    };
}

// Same screen and bands with the check-in page.
TfrmDDS031::TfrmDDS031(QWidget *parent) : TfrmDDS030(kDDS031, parent) {}

// The page needs this screen's cboUpjang and cboComp, so it is built from the screen.
TfrmDDS032::TfrmDDS032(QWidget *parent) : TInquiryPage(parent)
{
    Declare(compStaysPage(*this));
}

// The legend is added to a copy of the constant page so lblMenus is attached to this screen's
// label.
TfrmDDS040::TfrmDDS040(QWidget *parent) : TInquiryPage(parent)
{
    InquiryPage page = kDDS040;
    page.legends = {InquiryLegend{QStringLiteral("lblMenus"), QString()}.Into(lblMenus)};
    Declare(page);
    // The menu lists come from the database, so the label is only filled when the main connection
    // is open, leaving it blank otherwise.
    if (frmZZD000 && frmZZD000->dbsDB.connected())
        lblMenus->setText(menusCounted());
}

QString TfrmDDS040::menusCounted() const
{
    // Lists the menus of the TL and MB kinds, which decide what counts as telephone and minibar in
    // this screen's columns.
    return S("전화료 : %1   미니바 : %2")
        .arg(KindMenus(QStringLiteral("TL")), KindMenus(QStringLiteral("MB")));
}

QString TfrmDDS040::ConditionLine() const
{
    // Puts the same menu lists on the printed condition line, after the "조회조건" heading.
    return S("조회조건 : ") + menusCounted();
}

TfrmDDS050::TfrmDDS050(QWidget *parent) : TInquiryPage(kDDS050, parent) {}

TfrmDDS060::TfrmDDS060(QWidget *parent) : TInquiryPage(parent)
{
    Declare(otherChargesPage(*this));
}

TfrmDDS061::TfrmDDS061(QWidget *parent) : TInquiryPage(kDDS061, parent) {}

void TfrmDDS061::FormCreate()
{
    // The base sets its own defaults first; the dates below then replace them. With a business
    // date on the 15th the period runs from the 1st to the 14th; on the 1st it runs over the whole
    // month before.
    TInquiryPage::FormCreate();
    // The month up to the day before the business date; on the first of a month that is
    // the whole month before.
    const QDate yesterday = QDate::fromString(TaskDate, QStringLiteral("yyyyMMdd")).addDays(-1);
    // If TaskDate is not a valid yyyyMMdd date, the base's dates stay.
    if (yesterday.isValid()) {
        // yyyyMM of yesterday plus "01" gives the first day of yesterday's month.
        medDateFrom->setValue(yesterday.toString(QStringLiteral("yyyyMM")) + QStringLiteral("01"));
        medDateTo->setValue(yesterday.toString(QStringLiteral("yyyyMMdd")));
    }
}

// ---- DDS070 ----

TfrmDDS070::TfrmDDS070(QWidget *parent) : TInquiryPage(parent)
{
    // Declare runs first so that qryQuery, cdsQuery and rgrGrid are set up before the detail query
    // and grid use them.
    Declare(setMenusPage(*this));
    // The detail query shares the list's connection, which is why it must wait until the list has
    // fully arrived.
    m_detail.setConnection(qryQuery.connection());
    cdsDetail.setQuery(&m_detail);
    // The detail grid is a sibling of the list grid, created under the same parent.
    auto *grid = new TRealDBGrid(rgrGrid->parentWidget());
    grid->setObjectName(QStringLiteral("rgrDetail"));
    rgrDetail = grid;
    grid->setDataSet(&cdsDetail);
    // The amount columns are typed numeric with a thousands format; the code and name stay
    // left-aligned text.
    const struct
    {
        const char *title;
        const char *field;
        int width;
        bool amount;
    } cols[] = {{"항목코드", "FIXTURE_CODE", 50, false},
                {"항목명", "FIXTURE_NAME", 100, false},
                {"단가", "UNIT_AMT", 60, true},
                {"수량", "MENU_CNT", 40, true},
                {"판매금액", "SALE_AMT", 72, true}};
    for (const auto &c : cols) {
        TRealGridColumn &g = grid->addColumn(S(c.title));
        g.setFieldName(QLatin1String(c.field))
            .setWidth(c.width)
            .setAlignment(c.amount ? Qt::AlignRight : Qt::AlignLeft);
        if (c.amount)
            g.setDataType(FieldType::Numeric).setDisplayFormat(QStringLiteral(",0"));
    }
    // Column 4 is the sale amount, whose footer rgrGridRowChange fills with the sum; footer 0 gets
    // the item count.
    grid->column(4).setFooterStyle(wcsDown);
    grid->setFooterVisible(true);
    grid->setFixedWidth(340);
    // Only when the parent's layout is a box layout: a horizontal layout is inserted where the
    // list grid stood, with stretch 1, and the list grid (stretching) and the fixed 340-wide
    // detail grid are moved into it side by side. Otherwise the detail grid stays outside the
    // layout.
    if (auto *box = qobject_cast<QBoxLayout *>(rgrGrid->parentWidget()->layout())) {
        const int at = box->indexOf(rgrGrid);
        auto *side = new QHBoxLayout;
        box->insertLayout(at, side, 1);
        box->removeWidget(rgrGrid);
        side->addWidget(rgrGrid, 1);
        side->addWidget(grid);
    }
    // Each move of the current row reloads the sub-items, through RunAction.
    cdsQuery.AfterScroll = [this] { RunAction([this] { rgrGridRowChange(); }); };
    // the row's sub-items wait for the list: asked for while it still arrives, they would
    // take the connection until the whole list had come
    cdsQuery.AfterFetch = [this, sums = cdsQuery.AfterFetch](int from) {
        sums(from);
        if (!cdsQuery.fetching())
            RunAction([this] { rgrGridRowChange(); });
    };
}

// D1008 reads DC022MS, naming each item by its two code names joined with '/'; every other menu
// reads DC021MS with its fixture names. For D1007 and D1009 the items are limited to one fixture
// group each, and any other menu takes all groups. Every variant binds the same five parameters,
// casting MANAGE_NO and SEQ_NO to numeric since they come in as text.
QString TfrmDDS070::detailSql(const QString &menu)
{
    if (menu == QLatin1String("D1008"))
        return S(
            "SELECT D.UPJANG_CODE, D.RSV_NO, D.MANAGE_NO, D.TASK_DATE, D.SEQ_NO, D.LAUN_SVC_MENU AS FIXTURE_CODE,\n"
            "       FN_GET_CODE_NAME('DZ002', D.LAUN_SVC_GUBUN) || '/' || FN_GET_CODE_NAME('DZ004', D.LAUN_SVC_MENU)\n"
            "         AS FIXTURE_NAME, D.UNIT_AMT, D.MENU_CNT, D.SALE_AMT\n"
            "  FROM DC022MS D\n"
            "  JOIN DZ060MS P ON P.UPJANG_CODE = D.UPJANG_CODE AND P.LAUN_SVC_GUBUN = D.LAUN_SVC_GUBUN\n"
            "               AND P.CUSTOMER_GUBUN = D.CUSTOMER_GUBUN AND P.LAUN_SVC_MENU = D.LAUN_SVC_MENU\n"
            " WHERE D.UPJANG_CODE = :AUPJANG_CODE AND D.RSV_NO = :ARSV_NO AND D.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)\n"
            "   AND D.TASK_DATE = :ATASK_DATE AND D.SEQ_NO = CAST(:ASEQ_NO AS NUMERIC)\n"
            " ORDER BY D.LAUN_SVC_GUBUN, D.LAUN_SVC_MENU");
    QString sql = S(
        "SELECT D.UPJANG_CODE, D.RSV_NO, D.MANAGE_NO, D.TASK_DATE, D.SEQ_NO, D.FIXTURE_CODE, F.FIXTURE_NAME,\n"
        "       D.UNIT_AMT, D.MENU_CNT, D.SALE_AMT\n"
        "  FROM DC021MS D\n"
        "  JOIN DZ050MS F ON F.UPJANG_CODE = D.UPJANG_CODE AND F.FIXTURE_GUBUN = D.FIXTURE_GUBUN\n"
        "               AND F.FIXTURE_CODE = D.FIXTURE_CODE\n"
        " WHERE D.UPJANG_CODE = :AUPJANG_CODE AND D.RSV_NO = :ARSV_NO AND D.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)\n"
        "   AND D.TASK_DATE = :ATASK_DATE AND D.SEQ_NO = CAST(:ASEQ_NO AS NUMERIC)\n");
    if (menu == QLatin1String("D1007"))
        sql += S("   AND D.FIXTURE_GUBUN = '16'\n");
    else if (menu == QLatin1String("D1009"))
        sql += S("   AND D.FIXTURE_GUBUN = '17'\n");
    return sql + S(" ORDER BY D.FIXTURE_GUBUN, D.FIXTURE_CODE");
}

// The old row's items are closed first so they do not stay on screen under a new list; the call
// after the search returns at once while the list is still fetching, and AfterFetch loads the
// items when it ends.
void TfrmDDS070::bbtSearchClick()
{
    cdsDetail.close();
    TInquiryPage::bbtSearchClick();
    rgrGridRowChange();
}

// The detail is closed on every call, so a row that fails the checks below shows an empty detail
// grid rather than another row's items.
void TfrmDDS070::rgrGridRowChange()
{
    cdsDetail.close();
    // No list, no current row, or a list still arriving (which would tie up the shared connection)
    // leaves the detail empty.
    if (!cdsQuery.active() || cdsQuery.recNo() < 0 || cdsQuery.fetching())
        return;
    const InquiryRow row(cdsQuery, cdsQuery.recNo());
    // Without a menu code no detail query can be chosen.
    if (row[u"MENU_CODE"].isEmpty())
        return;
    m_detail.setSql(detailSql(row[u"MENU_CODE"]));
    m_detail.bind(u"AUPJANG_CODE", row[u"UPJANG_CODE"]);
    m_detail.bind(u"ARSV_NO", row[u"RSV_NO"]);
    m_detail.bind(u"AMANAGE_NO", row[u"MANAGE_NO"]);
    m_detail.bind(u"ATASK_DATE", row[u"TASK_DATE"]);
    m_detail.bind(u"ASEQ_NO", row[u"SEQ_NO"]);
    cdsDetail.open();
    // Sums in Decimal to avoid rounding; a value that does not parse adds zero.
    Decimal sum;
    const int amount = cdsDetail.fieldIndex(u"SALE_AMT");
    for (int r = 0; r < cdsDetail.recordCount(); ++r)
        sum = sum + Decimal::parse(cdsDetail.value(r, amount)).value_or(Decimal());
    // Footer 0 shows the item count and footer 4 the sum without decimals, in the grid's number
    // format.
    rgrDetail->setFooterText(0, QString::number(cdsDetail.recordCount()));
    rgrDetail->setFooterText(4, FormatGridText(sum.toFixed(0), QStringLiteral("%.0n"), FieldType::Numeric));
}

// The report is the page's list report; when the detail grid holds items for the current row, a
// sub-detail band prints those items under that row only. With no items or no current row the
// plain list is returned.
std::unique_ptr<TfrmDZP002> TfrmDDS070::CreateReport()
{
    auto report = std::make_unique<TListReport>(Page());
    // the items of the row current on the screen, under that row
    if (!cdsDetail.active() || cdsDetail.recordCount() == 0 || cdsQuery.recNo() < 0)
        return report;
    // Each item becomes one text line: name, unit price × count = amount, with both amounts in
    // thousands format.
    QStringList lines;
    for (int r = 0; r < cdsDetail.recordCount(); ++r) {
        const InquiryRow item(cdsDetail, r);
        lines << QStringLiteral("%1   %2 x %3 = %4")
                     .arg(item[u"FIXTURE_NAME"],
                          FormatGridText(item[u"UNIT_AMT"], QStringLiteral(",0"), FieldType::Numeric),
                          item[u"MENU_CNT"],
                          FormatGridText(item[u"SALE_AMT"], QStringLiteral(",0"), FieldType::Numeric));
    }
    const InquiryRow current(cdsQuery, cdsQuery.recNo());
    // A line is keyed by reservation, manage number, business date and sequence, joined with '/',
    // the same four fields matches builds for each printed row.
    const QString key = current[u"RSV_NO"] + u'/' + current[u"MANAGE_NO"] + u'/' + current[u"TASK_DATE"] +
                        u'/' + current[u"SEQ_NO"];
    // The band and list are parented to the report, so they are owned and freed with it.
    auto *band = new TQRBand(report->qrpReport, QStringLiteral("qrbSubDetail"), TQRBand::Type::SubDetail, 0);
    auto *list = new TQRList(band, QStringLiteral("qrlItems"), 1, 500);
    list->setFont(ReportFont(S("굴림"), 8));
    list->setGeometry(120, 0, 500, 14);
    // Points into the report's own dataset, which lives as long as the report that owns the band.
    TClientDataSet *rows = &report->cdsQuery;
    // True only for the printed record whose key equals the current row's.
    const auto matches = [rows, key](int record) {
        const InquiryRow r(*rows, record);
        return r[u"RSV_NO"] + u'/' + r[u"MANAGE_NO"] + u'/' + r[u"TASK_DATE"] + u'/' + r[u"SEQ_NO"] == key;
    };
    // The item lines are captured by value, so the report keeps them after the screen's detail
    // dataset changes or closes.
    list->OnItems = [matches, lines](int record) { return matches(record) ? lines : QStringList(); };
    band->PrintIf = matches;
    // The band grows with the item count: 3 items at a line height of 12 give 40; a record with no
    // items gets 4, but PrintIf keeps it from printing at all.
    band->OnHeight = [list](int record) { return list->lineCount(record) * list->lineHeight() + 4; };
    return report;
}
