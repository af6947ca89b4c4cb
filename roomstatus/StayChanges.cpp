#include "StayChanges.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/RefuseField.h"
#include "app/forms/Jumps.h"
#include "platform/Colors.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace col;

namespace {

const QString kNights =
    QStringLiteral("TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD')");
const QString kDate = QStringLiteral("9999-99-99");
const QString kMoney = QStringLiteral(",0");

// The stay's columns every list repeats: room (or not), guest, type, dates and nights.
QList<InquiryColumn> stayColumns(bool withRoom)
{
    QList<InquiryColumn> c;
    if (withRoom)
        c << KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60);
    c << TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted()
      << CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55)
      << DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted()
      << NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35)
      << DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted();
    return c;
}

// The change histories: the history H of the stay A, the change's own columns between the
// stay's and the time, reason and clerk. A change recorded under management number 0 is
// the reservation's own (a reservation change repricing its nights): it is listed under
// each room the reservation checked in.
QString historySql(const QString &table, const QString &own, const QString &timeFormat,
                   const QString &dateColumn, const QString &order)
{
    return QStringLiteral(
               "SELECT H.TASK_DATE, A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.CHECKIN_DATE,\n"
               "       %6 AS NIGHTS, A.CHECKOUT_DATE,\n"
               "%2"
               "       TO_CHAR(H.U_DATE, '%3') AS CHANGE_TIME, H.TASK_REASON,\n"
               "       FN_GET_EMP_NAME(H.U_EMP_NO) AS EMP_NAME, A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
               "  FROM %1 H\n"
               "  JOIN DA010MS A ON A.UPJANG_CODE = H.UPJANG_CODE AND A.RSV_NO = H.RSV_NO\n"
               "                AND (A.MANAGE_NO = H.MANAGE_NO OR (H.MANAGE_NO = 0 AND A.OUT_YN <> 'C'))\n"
               " WHERE H.UPJANG_CODE = :AUPJANG_CODE\n"
               "   AND H.%4 BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               " ORDER BY %5")
        .arg(table, own, timeFormat, dateColumn, order, kNights);
}

QList<InquiryColumn> changeTail(int timeWidth)
{
    return {CenterCol(QStringLiteral("변경시간"), QStringLiteral("CHANGE_TIME"), timeWidth),
            TextCol(QStringLiteral("변경사유"), QStringLiteral("TASK_REASON"), 140),
            CenterCol(QStringLiteral("담당자"), QStringLiteral("EMP_NAME"), 65)};
}

const InquiryColumn kChangeDate = DateCol(QStringLiteral("변경일자"), QStringLiteral("TASK_DATE")).Sorted();

// The room changes: the room left and its type, the room taken and its type as the room
// master has it; a row opens the stay in the room taken.
const InquiryPage kDBS070{
    .name = QStringLiteral("frmDBS070"),
    .caption = QStringLiteral("객실변경현황"),
    .sql =
        QStringLiteral(
            "SELECT H.TASK_DATE, H.BEFORE_ROOM_NO, H.BEFORE_ROOM_TYPE, A.GUEST_NAME, A.CHECKIN_DATE,\n"
            "       %1 AS NIGHTS, A.CHECKOUT_DATE, H.AFTER_ROOM_NO AS ROOM_NO,\n"
            "       R.ROOM_TYPE AS AFTER_ROOM_TYPE, TO_CHAR(H.U_DATE, 'HH24:MI:SS') AS CHANGE_TIME,\n"
            "       H.TASK_REASON, FN_GET_EMP_NAME(H.U_EMP_NO) AS EMP_NAME, A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
            "  FROM DB010MH H\n"
            "  JOIN DA010MS A ON A.UPJANG_CODE = H.UPJANG_CODE AND A.RSV_NO = H.RSV_NO\n"
            "                AND A.MANAGE_NO = H.MANAGE_NO\n"
            "  LEFT JOIN DZ020MS R ON R.UPJANG_CODE = H.UPJANG_CODE AND R.ROOM_NO = H.AFTER_ROOM_NO\n"
            " WHERE H.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND H.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            " ORDER BY BEFORE_ROOM_NO, TASK_DATE")
            .arg(kNights),
    .columns =
        QList<InquiryColumn>{kChangeDate,
                             KeyCol(QStringLiteral("발생객실"), QStringLiteral("BEFORE_ROOM_NO"), 60),
                             CenterCol(QStringLiteral("객실유형"), QStringLiteral("BEFORE_ROOM_TYPE"), 55),
                             TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted(),
                             DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(),
                             NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
                             DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted(),
                             KeyCol(QStringLiteral("변경객실"), QStringLiteral("ROOM_NO"), 60),
                             CenterCol(QStringLiteral("객실유형"), QStringLiteral("AFTER_ROOM_TYPE"), 55)} +
        changeTail(65),
    .sorts = {QStringLiteral("BEFORE_ROOM_NO"), QStringLiteral("TASK_DATE")},
    .drill = {InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DBP070"), QStringLiteral("객실변경현황")},
    .conditionPrinted = false};

const InquiryPage kDBS080{
    .name = QStringLiteral("frmDBS080"),
    .caption = QStringLiteral("객실료변경현황"),
    .sql = historySql(QStringLiteral("DB020MH"),
                      QStringLiteral("       H.RAISE_TASK_DATE, H.BEFORE_ROOM_AMT, H.AFTER_ROOM_AMT,\n"),
                      QStringLiteral("HH24:MI:SS"), QStringLiteral("TASK_DATE"),
                      QStringLiteral("ROOM_NO, TASK_DATE")),
    .columns = QList<InquiryColumn>{kChangeDate} + stayColumns(true) +
               QList<InquiryColumn>{
                   DateCol(QStringLiteral("발생일자"), QStringLiteral("RAISE_TASK_DATE")).Sorted(),
                   AmountCol(QStringLiteral("변경전요금"), QStringLiteral("BEFORE_ROOM_AMT")).Summed(false),
                   AmountCol(QStringLiteral("변경후요금"), QStringLiteral("AFTER_ROOM_AMT")).Summed(false)} +
               changeTail(65),
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("TASK_DATE")},
    .drill = {InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DBP080"), QStringLiteral("객실료변경현황")},
    .conditionPrinted = false};

// The check-out date changes whose new date lies in the period, whenever they were made.
const InquiryPage kDBS090{
    .name = QStringLiteral("frmDBS090"),
    .caption = QStringLiteral("퇴실일자변경현황"),
    .sql = historySql(QStringLiteral("DB030MH"),
                      QStringLiteral("       H.BEFORE_CHECKOUT_DATE, H.AFTER_CHECKOUT_DATE,\n"),
                      QStringLiteral("YYYY-MM-DD HH24:MI:SS"), QStringLiteral("AFTER_CHECKOUT_DATE"),
                      QStringLiteral("ROOM_NO, TASK_DATE")),
    // clang-format off
    .columns =
        QList<InquiryColumn>{
            kChangeDate, KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60),
            TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted(),
            CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
            DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(),
            NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
            DateCol(QStringLiteral("퇴실일자"), QStringLiteral("BEFORE_CHECKOUT_DATE")),
            DateCol(QStringLiteral("변경퇴실일자"), QStringLiteral("AFTER_CHECKOUT_DATE"), 85).Sorted()
                .PrintedAs(QStringLiteral("변경일자"))} +
        // clang-format on
        changeTail(125),
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("TASK_DATE")},
    .drill = {InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DBP090"), QStringLiteral("퇴실일자변경현황")},
    .conditionPrinted = false};

// The listed stays (`ST`, whole rows) with their guests, guest nights and room sales.
QString statsOf(const QString &stays)
{
    return stays +
           QStringLiteral(
               "SELECT A.ROOM_NO, A.GUEST_NAME, A.ROOM_TYPE, A.CHECKIN_DATE, %1 AS NIGHTS, A.CHECKOUT_DATE,\n"
               "       A.MEMBER_NO, A.MEMBER_NAME, NA.DETAIL_NAME AS NATION_NAME,\n"
               "       A.PERSON_CNT + A.OVER_PERSON AS GUESTS,\n"
               "       (%1) * (A.PERSON_CNT + A.OVER_PERSON) AS GUEST_NIGHTS,\n"
               "       S.FIRST_SALES, S.ALL_SALES, E.EMP_NAME, A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
               "  FROM ST A\n"
               "  LEFT JOIN ZX010MS NA ON NA.HEAD = 'Z0001' AND NA.DETAIL = A.NATION_CODE\n"
               "  LEFT JOIN ZA010MS E ON E.EMP_NO = A.I_EMP_NO\n"
               "  CROSS JOIN LATERAL (\n"
               "        SELECT COALESCE(SUM(L.SALE_AMT) FILTER (WHERE NULLIF(A.CHECKIN_DATE, '') IS NULL\n"
               "                                                 OR L.TASK_DATE = A.CHECKIN_DATE), 0) AS FIRST_SALES,\n"
               "               COALESCE(SUM(L.SALE_AMT), 0) AS ALL_SALES\n"
               "          FROM DC020MS L\n"
               "         WHERE L.UPJANG_CODE = A.UPJANG_CODE AND L.RSV_NO = A.RSV_NO AND L.MANAGE_NO = A.MANAGE_NO\n"
               "           AND L.MENU_CODE = 'D1001') S\n"
               " ORDER BY A.CHECKIN_DATE, A.ROOM_NO")
               .arg(kNights);
}

// The stays of the business place with a nightly rate in the period, with their guests,
// guest nights and room sales (of the arrival date and of the whole stay: one pass over the
// stay's room charges, read from the index of the room charges alone); `filter` narrows
// them. Nation and clerk names by join. The period's rates name the stays (K, read from the
// rates' date index alone). The stays are read once by their dates (N: those leaving from
// the period's first day on, and those in house, whatever their dates; a bitmap read, each
// page once), each with the whole row when it is listed and only its key otherwise; only a
// stay the rates name outside those dates (one that left before its rated nights) is read
// by its key. So a week's list reads the week and a year's the year, whatever the years of
// history behind them.
QString statsSql(const QString &filter)
{
    // a stay the list shows; `A.` is the stay
    const QString listed = QStringLiteral("A.MANAGE_NO > 0 AND A.OUT_YN IN ('Y', 'N')\n") + filter;
    return statsOf(
        QStringLiteral(
            "WITH K AS MATERIALIZED (SELECT DISTINCT R.RSV_NO, R.MANAGE_NO FROM DA030MS R\n"
            "                         WHERE R.UPJANG_CODE = :AUPJANG_CODE\n"
            "                           AND R.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO),\n"
            "     N AS MATERIALIZED (SELECT A.RSV_NO, A.MANAGE_NO, CASE WHEN %2 THEN A END AS LISTED\n"
            "                          FROM DA010MS A\n"
            "                         WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "                           AND (A.CHECKOUT_DATE >= :ADATE_FROM OR A.OUT_YN = 'N')),\n"
            // a row value IS NULL only when it is none (a stay's key is never null)
            "     ST AS (SELECT (N.LISTED).* FROM K JOIN N ON N.RSV_NO = K.RSV_NO AND N.MANAGE_NO = K.MANAGE_NO\n"
            "             WHERE NOT N.LISTED IS NULL\n"
            "            UNION ALL\n"
            "            SELECT A.* FROM K\n"
            "             CROSS JOIN LATERAL (SELECT A.* FROM DA010MS A WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "                                    AND A.RSV_NO = K.RSV_NO AND A.MANAGE_NO = K.MANAGE_NO OFFSET 0) A\n"
            "             WHERE NOT EXISTS (SELECT 1 FROM N WHERE N.RSV_NO = K.RSV_NO AND N.MANAGE_NO = K.MANAGE_NO)\n"
            "               AND %2)\n")
            .arg(listed));
}

// The foreign guests' stays of the place with a nightly rate in the period, read by their
// dates, so a week's list reads the week and a year's the year, whatever the years kept.
// A stay is read among the foreign guests' alone (`IX_DA010MS_FOREIGN_OUT`, its condition
// the list's own) when it is in house or left from the period's first day on, and kept when
// a rate of it lies in the period (one look-up by key). A stay that left before the period
// is listed when it kept the rates of nights it did not spend: it is one of the few whose
// latest rated night is on or after its departure (`IX_DA010MS_UNSPENT`), read by that
// night from the period's first day on.
QString foreignStatsSql()
{
    // a foreign guest's nationality is known and not KR: a stay without one is not listed;
    // a rate of the stay lies in the period
    const QString listed = QStringLiteral(
        "               AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('Y', 'N')\n"
        "               AND NULLIF(TRIM(A.NATION_CODE), '') <> 'KR'\n"
        "               AND EXISTS (SELECT 1 FROM DA030MS R WHERE R.UPJANG_CODE = A.UPJANG_CODE\n"
        "                              AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO\n"
        "                              AND R.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO OFFSET 0)");
    return statsOf(QStringLiteral("WITH ST AS (SELECT A.* FROM DA010MS A\n"
                                  "             WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.OUT_YN = 'N'\n"
                                  "%1\n"
                                  "            UNION ALL\n"
                                  "            SELECT A.* FROM DA010MS A\n"
                                  "             WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.OUT_YN = 'Y'\n"
                                  "               AND A.CHECKOUT_DATE >= :ADATE_FROM\n"
                                  "%1\n"
                                  "            UNION ALL\n"
                                  // left before the period (or on no date), rated for a night of it
                                  "            SELECT A.* FROM DA010MS A\n"
                                  "             WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.OUT_YN = 'Y'\n"
                                  "               AND A.LAST_USE_DATE >= COALESCE(A.CHECKOUT_DATE, '')\n"
                                  "               AND A.LAST_USE_DATE >= :ADATE_FROM\n"
                                  "               AND NOT COALESCE(A.CHECKOUT_DATE >= :ADATE_FROM, FALSE)\n"
                                  "%1)\n")
                       .arg(listed));
}

QList<InquiryColumn> statsSums()
{
    return {AmountCol(QStringLiteral("숙박객"), QStringLiteral("GUESTS"), 50),
            AmountCol(QStringLiteral("연숙박객"), QStringLiteral("GUEST_NIGHTS"), 55),
            AmountCol(QStringLiteral("입실일 객실매출"), QStringLiteral("FIRST_SALES"), 95),
            AmountCol(QStringLiteral("전체 객실매출"), QStringLiteral("ALL_SALES"), 95)};
}

// the stays list without sort keys: the first two columns of its order
QList<InquiryColumn> unsorted(QList<InquiryColumn> columns)
{
    for (InquiryColumn &c : columns)
        c.flags &= ~unsigned(Sort);
    return columns;
}

const InquiryColumn kNation = CenterCol(QStringLiteral("국적"), QStringLiteral("NATION_NAME"), 70);
const InquiryColumn kEmp = CenterCol(QStringLiteral("담당자"), QStringLiteral("EMP_NAME"), 65);

InquiryPage longStaysPage(TfrmDBS100 &f)
{
    return {.name = QStringLiteral("frmDBS100"),
            .caption = QStringLiteral("장기투숙자현황"),
            .sql = statsSql(QStringLiteral("   AND A.NATION_CODE = 'KR'\n"
                                           "   AND %1 >= CAST(:ANIGHTS AS NUMERIC)")
                                .arg(kNights)),
            // clang-format off
            .criteria = {TextCriterion(QStringLiteral("투숙일수"), QStringLiteral("edtNights"))
                             .Bound(QStringLiteral("ANIGHTS")).Width(40).MaxLength(3).Into(f.edtNights)},
            // clang-format on
            .columns =
                unsorted(stayColumns(true)) +
                QList<InquiryColumn>{CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85),
                                     TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME"))} +
                statsSums(),
            .sortText = QStringLiteral("입실일자, 객실번호"),
            .drill = {InquiryDrill::Kind::ByOutYn},
            .report = {QStringLiteral("DBP100"), QStringLiteral("장기투숙자현황")},
            .legends = {{QStringLiteral("lblLegend"),
                         QStringLiteral("* 국적이 KR(대한민국)이 아닌 외국인은 조회되지 않습니다.")}}};
}

QList<InquiryColumn> withNationAfterType(QList<InquiryColumn> columns)
{
    columns.insert(3, kNation);
    return columns;
}

const InquiryPage kDBS110{.name = QStringLiteral("frmDBS110"),
                          .caption = QStringLiteral("외국인 투숙현황"),
                          .sql = foreignStatsSql(),
                          .columns = withNationAfterType(unsorted(stayColumns(true))) + statsSums() +
                                     QList<InquiryColumn>{kEmp},
                          .sortText = QStringLiteral("입실일자, 객실번호"),
                          .drill = {InquiryDrill::Kind::ByOutYn},
                          .report = {QStringLiteral("DBP110"), QStringLiteral("외국인 투숙현황")},
                          .conditionPrinted = false};

const InquiryPage kDBS120{.name = QStringLiteral("frmDBS120"),
                          .caption = QStringLiteral("No-Tax 현황"),
                          .sql = statsSql(QStringLiteral("   AND A.TAX_YN IN ('F', 'N')")),
                          .columns = unsorted(stayColumns(true)) + QList<InquiryColumn>{kNation} +
                                     statsSums() + QList<InquiryColumn>{kEmp},
                          .sortText = QStringLiteral("입실일자, 객실번호"),
                          .drill = {InquiryDrill::Kind::ByOutYn},
                          .report = {QStringLiteral("DBP120"), QStringLiteral("No-Tax 현황")},
                          .conditionPrinted = false};

// The rate of night i (0..7 from the business date) of each in-house stay, 0 without a
// rate row; MISMATCH_YN when a rate ahead was priced on another guest or room type.
QString ratesAheadSql()
{
    QString days;
    for (int i = 0; i < 8; ++i)
        days +=
            QStringLiteral(
                "       COALESCE(SUM(R.UNIT_AMT) FILTER (WHERE R.USE_DATE = TO_CHAR(TO_DATE(D.T, 'YYYYMMDD') + %1, 'YYYYMMDD')), 0) AS DATE%1,\n")
                .arg(i);
    return QStringLiteral(
               "WITH D AS (SELECT TASK_DATE AS T FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE)\n"
               "SELECT TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO AS TEMP_RSV_NO, A.ROOM_NO, A.GUEST_NAME,\n"
               "       A.CHECKIN_DATE, A.CHECKOUT_DATE, A.TAX_YN, A.GUEST_TYPE,\n"
               "       FN_GET_CODE_NAME('Z0006', A.GUEST_TYPE) AS GUEST_TYPE_NAME, A.ROOM_TYPE,\n"
               "%1"
               "       CASE WHEN BOOL_OR(R.MENU_ITEM2 <> A.GUEST_TYPE OR R.MENU_ITEM3 <> A.ROOM_TYPE)\n"
               "            THEN 'Y' ELSE 'N' END AS MISMATCH_YN,\n"
               "       A.OUT_YN, A.RSV_NO, A.MANAGE_NO\n"
               "  FROM D CROSS JOIN DA010MS A\n"
               "  LEFT JOIN DA030MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO\n"
               "                     AND R.MANAGE_NO = A.MANAGE_NO AND R.USE_DATE >= D.T\n"
               " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
               "   AND A.OUT_YN = 'N'\n"
               " GROUP BY D.T, A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO\n"
               " ORDER BY GUEST_TYPE_NAME, ROOM_TYPE")
        .arg(days);
}

QList<InquiryColumn> ratesAheadColumns()
{
    QList<InquiryColumn> c{
        CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO")).PaperWidth(72),
        KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60).PaperWidth(45),
        TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted().PaperWidth(70),
        DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).PaperWidth(66),
        DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).PaperWidth(66),
        CenterCol(QStringLiteral("TAX"), QStringLiteral("TAX_YN"), 35).PaperWidth(30),
        KeyCol(QStringLiteral("고객유형"), QStringLiteral("GUEST_TYPE_NAME"), 75).PaperWidth(56),
        KeyCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55).PaperWidth(45)};
    // eight days of amounts of nine digits each on the page
    for (int i = 0; i < 8; ++i)
        c << AmountCol(QStringLiteral("D+%1").arg(i), QStringLiteral("DATE%1").arg(i), 62)
                 .Summed(false)
                 .PaperWidth(71);
    return c;
}

const InquiryPage kDBS190{
    .name = QStringLiteral("frmDBS190"),
    .caption = QStringLiteral("일자별 객실료 조회"),
    .period = Period::None,
    .sql = ratesAheadSql(),
    .columns = ratesAheadColumns(),
    .sorts = {QStringLiteral("GUEST_TYPE_NAME"), QStringLiteral("ROOM_TYPE")},
    .drill = {InquiryDrill::Kind::Custom,
              [](TInquiryPage &, const InquiryRow &row) { OpenDAI020With(row[u"ROOM_NO"]); }},
    .report = {QStringLiteral("DBP190"), QStringLiteral("일자별 요금현황")},
    .conditionPrinted = false};

// The no-shows of the business place's reservations, with the rate booked for the
// arrival date and a telephone to reach the guest.
const InquiryPage kDBS220{
    .name = QStringLiteral("frmDBS220"),
    .caption = QStringLiteral("NO-SHOW현황"),
    .sql = QStringLiteral(
        "SELECT N.APP_DATE, TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) AS TEMP_RSV_NO, A.ROOM_TYPE, A.GUEST_NAME,\n"
        "       A.CHECKIN_DATE, A.NIGHTS, A.CHECKOUT_DATE, N.ROOM_CNT, A.MEMBER_NO, B.MEMBER_NAME,\n"
        "       D.UNIT_AMT AS ROOM_AMT,\n"
        "       COALESCE(NULLIF(FN_ZA010MS_04(A.MOBILE_NO), ''), FN_ZA010MS_04(A.GUEST_TEL_NO)) AS TEL_NO,\n"
        "       N.REMARKS, A.RSV_NO\n"
        "  FROM CA030MS N\n"
        "  JOIN CA010MS A ON A.RSV_NO = N.RSV_NO\n"
        "  LEFT JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO\n"
        "  LEFT JOIN CA011DT D ON D.RSV_NO = A.RSV_NO AND D.USE_DATE = A.CHECKIN_DATE\n"
        " WHERE N.APP_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "   AND N.LOT_CODE IN ('31', '32')\n"
        "   AND N.CANCEL_YN = 'N'\n"
        "   AND A.UPJANG_CODE = :AUPJANG_CODE\n"
        " ORDER BY APP_DATE, TEMP_RSV_NO"),
    .columns = {DateCol(QStringLiteral("발생일자"), QStringLiteral("APP_DATE")).Sorted(),
                KeyCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 70).PaperWidth(72),
                CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted(),
                DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(),
                NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
                DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")),
                AmountCol(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45),
                CenterCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 85),
                TextCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME")),
                AmountCol(QStringLiteral("객실요금"), QStringLiteral("ROOM_AMT"), 75).Summed(false),
                CenterCol(QStringLiteral("연락처"), QStringLiteral("TEL_NO"), 110),
                TextCol(QStringLiteral("비고"), QStringLiteral("REMARKS"), 150).Printed(false)},
    .sorts = {QStringLiteral("APP_DATE"), QStringLiteral("TEMP_RSV_NO")},
    .report = {QStringLiteral("DBP220"), QStringLiteral("No-Show 현황")},
    .conditionPrinted = false};

} // namespace

TfrmDBS070::TfrmDBS070(QWidget *parent) : TInquiryPage(kDBS070, parent) {}
TfrmDBS080::TfrmDBS080(QWidget *parent) : TInquiryPage(kDBS080, parent) {}
TfrmDBS090::TfrmDBS090(QWidget *parent) : TInquiryPage(kDBS090, parent) {}
TfrmDBS110::TfrmDBS110(QWidget *parent) : TInquiryPage(kDBS110, parent) {}
TfrmDBS120::TfrmDBS120(QWidget *parent) : TInquiryPage(kDBS120, parent) {}

TfrmDBS100::TfrmDBS100(QWidget *parent) : TInquiryPage(parent)
{
    Declare(longStaysPage(*this));
}

void TfrmDBS100::bbtSearchClick()
{
    bool ok = false;
    if (edtNights->text().trimmed().toInt(&ok) <= 0 || !ok) {
        RefuseField(edtNights, QStringLiteral("투숙일수을(를) 입력하여 주십시요."));
        return;
    }
    TInquiryPage::bbtSearchClick();
}

TfrmDBS190::TfrmDBS190(QWidget *parent) : TInquiryPage(kDBS190, parent)
{
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        if (!paint.selected && cdsQuery.active() &&
            InquiryRow(cdsQuery, row)[u"MISMATCH_YN"] == QLatin1String("Y"))
            paint.color = clYellow;
    };
}

QStringList TfrmDBS190::dayTitles() const
{
    QStringList titles;
    for (int i = 0; i < 8; ++i) {
        const QString d = AddDays(TaskDate, i);
        titles << d.mid(4, 2) + u'/' + d.mid(6, 2);
    }
    return titles;
}

void TfrmDBS190::bbtSearchClick()
{
    // the business date as the server has it now
    TaskDate = GetTaskDate();
    TInquiryPage::bbtSearchClick();
    const QStringList titles = dayTitles();
    const int first = ColumnOf(u"DATE0");
    for (int i = 0; i < 8; ++i)
        rgrGrid->column(first + i).setTitle(titles[i]);
}

std::unique_ptr<TfrmDZP002> TfrmDBS190::CreateReport()
{
    auto report = TInquiryPage::CreateReport();
    const QStringList titles = dayTitles();
    for (int i = 0; i < 8; ++i)
        report->Heading(QStringLiteral("DATE%1").arg(i))->setCaption(titles[i]);
    return report;
}

TfrmDBS220::TfrmDBS220(QWidget *parent) : TInquiryPage(kDBS220, parent) {}

void TfrmDBS220::FormCreate()
{
    TInquiryPage::FormCreate();
    // yesterday's no-shows are the ones the morning asks about
    medDateFrom->setValue(AddDays(TaskDate, -1));
    medDateTo->setValue(AddDays(TaskDate, -1));
}
