/*
 * Builds the night audit's payment, transfer, receivable and cash-flow inquiries as declarative
 * InquiryPage values: name, caption, SQL with bound parameters, criteria, columns, sorts, drill
 * and report. TInquiryPage runs each page, taking it either in its constructor (fixed pages) or
 * through Declare, when the page must store the form's own widget pointers through the criteria's
 * Into. The payment-line lists share one SQL builder (paymentLines) and one page builder
 * (paymentPage), so they differ only in their added select, join and where text and their own
 * columns. DDS180 has a second print, a per-clerk summary over the same SQL, bound with the last
 * search's values. DDS190 prints through its own receipt-roll report, whose per-kind sum lines are
 * queried when the report is created.
 */
#include "DDS090.h"

#include "SalesSql.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/DZI000.h"
#include "app/forms/DateEdit.h"
#include "app/forms/ZZI000.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

using namespace col;
using namespace SalesSql;

namespace {

// Every Korean title and SQL literal in this file passes through here, so the literals must be
// UTF-8 encoded.
QString Tx(const char *text)
{
    return QString::fromUtf8(text);
}

const QString kDateMask = QStringLiteral("9999-99-99");

// The business-date column over TASK_DATE, offered as a sort; callers may pass another title, but
// the field stays TASK_DATE.
InquiryColumn TaskDay(const char *title = "영업일자")
{
    return DateCol(Tx(title), QStringLiteral("TASK_DATE")).Sorted();
}

// The stay columns with the member number and name offered as sorts too.
QList<InquiryColumn> stayColumns(bool memberSorts, bool guestSort = true, bool typeSort = false)
{
    // The shared stay columns are taken first and then adjusted by field name, so a field missing
    // from StayColumns' result is simply not changed.
    QList<InquiryColumn> cols = StayColumns(guestSort, true, true);
    for (InquiryColumn &c : cols) {
        // The member columns' flags are replaced outright (=), which drops any other flag they
        // carried and leaves them hidden but sortable; the room type below only gains Sort (|=)
        // and keeps its own flags.
        if (memberSorts && (c.field == QLatin1String("MEMBER_NO") || c.field == QLatin1String("MEMBER_NAME")))
            c.flags = Hidden | Sort;
        if (typeSort && c.field == QLatin1String("ROOM_TYPE"))
            c.flags |= Sort;
    }
    return cols;
}

// A hidden status column kept in each row; every page that lists it must select A.OUT_YN (or
// OUT_YN), and those pages pair it with the ByOutYn drill.
const InquiryColumn OutYn = HiddenCol(Tx("재실여부"), QStringLiteral("OUT_YN"));

// The stay of each payment line by its key, one look-up a line: a month's list reads the
// month's lines and their stays, never every stay the place has kept.
const QString kStayOfLine = QStringLiteral(
    "  CROSS JOIN LATERAL (SELECT * FROM DA010MS A WHERE A.UPJANG_CODE = P.UPJANG_CODE AND A.RSV_NO = P.RSV_NO\n"
    "                         AND A.MANAGE_NO = P.MANAGE_NO OFFSET 0) A\n");

// One payment line per row: its date, the stay, what the member adds, the amount, when
// and by whom it was taken. `where` narrows the lines; `select` and `join` add columns;
// `stay` joins the line's stay (by the line's key unless the stays' own dates drive).
QString paymentLines(const QString &select, const QString &join, const QString &where,
                     const QString &stay = kStayOfLine)
{
    // Pieces are joined in a fixed order, so `select` must end with ",\n" because P.PAY_AMT
    // follows it, and `where` must start with "   AND" because it follows the period condition.
    // The stay comes before `join`, so a join may refer to A. The binds are :AUPJANG_CODE,
    // :ADATE_FROM and :ADATE_TO, and the ORDER BY uses the output names that match the pages'
    // sorts.
    return Tx("SELECT P.TASK_DATE, ") + StaySelect(QStringLiteral("A")) + Tx(",\n") + select +
           Tx("       P.PAY_AMT, TO_CHAR(P.U_DATE, 'HH24:MI:SS') AS U_TIME, FN_GET_EMP_NAME(P.U_EMP_NO) AS U_EMP_NAME,\n"
              "       A.OUT_YN\n"
              "  FROM DC030MS P\n") +
           stay + join +
           Tx(" WHERE P.UPJANG_CODE = :AUPJANG_CODE\n"
              "   AND P.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n") +
           where +
           Tx("/*criteria*/\n"
              " ORDER BY TASK_DATE, ROOM_NO");
}

// The four last columns of each payment list (amount, time, clerk, status); only the time column's
// title can change.
QList<InquiryColumn> paymentTail(const char *timeTitle = "입금시간")
{
    return {AmountCol(Tx("입금금액"), QStringLiteral("PAY_AMT"), 90),
            CenterCol(Tx(timeTitle), QStringLiteral("U_TIME"), 65),
            CenterCol(Tx("담당자"), QStringLiteral("U_EMP_NAME"), 70), OutYn};
}

// Builds a payment list from its id. The form name is "frm" plus the id, and the report id is
// "DDP" plus the id from its fourth character: "DDS110" gives "frmDDS110" and "DDP110". Columns
// run date, stay, own, then the common tail. There are no criteria unless given.
InquiryPage paymentPage(const char *id, const char *caption, const QString &sql, QList<InquiryColumn> own,
                        bool memberSorts, bool guestSort, bool typeSort,
                        QList<InquiryCriterion> criteria = {})
{
    return {.name = QStringLiteral("frm") + QLatin1String(id),
            .caption = Tx(caption),
            .sql = sql,
            .criteria = criteria,
            .columns = QList<InquiryColumn>{TaskDay()} + stayColumns(memberSorts, guestSort, typeSort) + own +
                       paymentTail(),
            .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
            .drill = {.kind = InquiryDrill::Kind::ByOutYn},
            .report = {QStringLiteral("DDP") + QLatin1String(id + 3), Tx(caption)}};
}

// ---- DDS090 ----

const InquiryPage kDDS090{
    .name = QStringLiteral("frmDDS090"),
    .caption = Tx("매출이체현황"),
    .sql = Tx(
        "SELECT H.TASK_DATE, F.ROOM_NO, F.GUEST_NAME, F.ROOM_TYPE, F.CHECKIN_DATE,\n"
        "       TO_DATE(F.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(F.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS, F.CHECKOUT_DATE,\n"
        "       CASE H.TRANS_GUBUN WHEN '1' THEN C.SALE_AMT WHEN '2' THEN -P.PAY_AMT ELSE D.DEFERED_AMT END AS TRANS_AMT,\n"
        "       T.ROOM_NO AS TO_ROOM, T.GUEST_NAME AS TO_GUEST_NAME, TO_CHAR(H.U_DATE, 'HH24:MI:SS') AS U_TIME,\n"
        "       FN_GET_EMP_NAME(H.U_EMP_NO) AS U_EMP_NAME, F.OUT_YN, F.UPJANG_CODE, F.RSV_NO, F.MANAGE_NO,\n"
        "       F.MEMBER_NO, F.MEMBER_NAME\n"
        "  FROM DD010MH H\n"
        "  JOIN DA010MS F ON F.UPJANG_CODE = H.FROM_UPJANG_CODE AND F.RSV_NO = H.FROM_RSV_NO\n"
        "               AND F.MANAGE_NO = H.FROM_MANAGE_NO\n"
        "  JOIN DA010MS T ON T.UPJANG_CODE = H.TO_UPJANG_CODE AND T.RSV_NO = H.TO_RSV_NO AND T.MANAGE_NO = H.TO_MANAGE_NO\n"
        "  LEFT JOIN DC020MS C ON H.TRANS_GUBUN = '1' AND C.UPJANG_CODE = H.TO_UPJANG_CODE AND C.RSV_NO = H.TO_RSV_NO\n"
        "            AND C.MANAGE_NO = H.TO_MANAGE_NO AND C.TASK_DATE = H.TO_TASK_DATE AND C.SEQ_NO = H.TO_SEQ_NO\n"
        "  LEFT JOIN DC030MS P ON H.TRANS_GUBUN = '2' AND P.UPJANG_CODE = H.TO_UPJANG_CODE AND P.RSV_NO = H.TO_RSV_NO\n"
        "            AND P.MANAGE_NO = H.TO_MANAGE_NO AND P.TASK_DATE = H.TO_TASK_DATE AND P.SEQ_NO = H.TO_SEQ_NO\n"
        "  LEFT JOIN DC040MS D ON H.TRANS_GUBUN = '3' AND D.UPJANG_CODE = H.TO_UPJANG_CODE AND D.RSV_NO = H.TO_RSV_NO\n"
        "            AND D.MANAGE_NO = H.TO_MANAGE_NO AND D.TASK_DATE = H.TO_TASK_DATE AND D.SEQ_NO = H.TO_SEQ_NO\n"
        " WHERE H.FROM_UPJANG_CODE = :AUPJANG_CODE\n"
        "   AND H.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        " ORDER BY TASK_DATE, ROOM_NO"),
    .columns = QList<InquiryColumn>{TaskDay()} + stayColumns(false) +
               QList<InquiryColumn>{AmountCol(Tx("이체금액"), QStringLiteral("TRANS_AMT"), 90),
                                    CenterCol(Tx("이체객실"), QStringLiteral("TO_ROOM"), 60),
                                    TextCol(Tx("투숙객명"), QStringLiteral("TO_GUEST_NAME"), 100),
                                    CenterCol(Tx("이체시간"), QStringLiteral("U_TIME"), 65),
                                    CenterCol(Tx("담당자"), QStringLiteral("U_EMP_NAME"), 70), OutYn},
    .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
    .drill = {.kind = InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DDP090"), Tx("매출이체현황")}};

// ---- DDS100 ----

InquiryPage advancesPage(TfrmDDS100 &f)
{
    // Passes its own stay join in place of kStayOfLine, so the check-out range on A.CHECKOUT_DATE
    // (bound as :ACO_DATE_FROM/:ACO_DATE_TO) joins the business-date range on the lines; a deposit
    // shows only when both ranges hold.
    return {.name = QStringLiteral("frmDDS100"),
            .caption = Tx("선수금현황"),
            .sql = paymentLines(ShownRsvNo(QStringLiteral("A")) +
                                    Tx(" AS TEMP_RSV_NO, FN_GET_CODE_NAME('Z0016', P.PAY_CODE)"
                                       " AS PAY_CODE_NAME,\n"),
                                QString(),
                                Tx("   AND P.RAISE_GUBUN = '21'\n"
                                   "   AND P.ITEM_STAT = 'N'\n"
                                   "   AND A.CHECKOUT_DATE BETWEEN :ACO_DATE_FROM AND :ACO_DATE_TO\n"),
                                // the stays leaving in the check-out range drive, each meeting its
                                // deposits by key
                                Tx("  JOIN DA010MS A ON A.UPJANG_CODE = P.UPJANG_CODE AND A.RSV_NO = P.RSV_NO"
                                   " AND A.MANAGE_NO = P.MANAGE_NO\n")),
            // clang-format off
            .criteria = {Combo(Tx("입 금 구 분"), QStringLiteral("cboPayCode"),
                               [](TwCombo &c) {
                                   // The pay-kind choices are limited to the two codes 110 and 120
                                   // of the Z0016 list; the chosen code is compared with
                                   // P.PAY_CODE by Equals.
                                   FillComboFromSql(
                                       c, true,
                                       Tx("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0016'"
                                          " AND DETAIL IN ('110', '120') ORDER BY DETAIL"),
                                       {}, QStringLiteral("DETAIL"), QStringLiteral("DETAIL_NAME"));
                               })
                             .Equals(QStringLiteral("P.PAY_CODE")).Width(100).PrintedAs(Tx("입금구분"))
                             .Into(f.cboPayCode),
                         // the check-out range of the stays
                         Dates(Tx("퇴 실 일 자"), QStringLiteral("medCoDate"), QStringLiteral("ACO_DATE"))
                             .NotPrinted().Into(f.medCoDateFrom, f.medCoDateTo)
                             .WeekdaysInto(f.wlbCoDateFrom, f.wlbCoDateTo)},
            // clang-format on
            .columns = QList<InquiryColumn>{TaskDay(),
                                            CenterCol(Tx("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75)} +
                       stayColumns(false) +
                       QList<InquiryColumn>{CenterCol(Tx("입금구분"), QStringLiteral("PAY_CODE_NAME"))} +
                       paymentTail(),
            .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
            .drill = {.kind = InquiryDrill::Kind::ByOutYn},
            .report = {QStringLiteral("DDP100"), Tx("선수금현황")}};
}

// ---- DDS110 - DDS150 ----

const InquiryPage kDDS110 = paymentPage(
    "DDS110", "현금정산현황",
    paymentLines(
        QString(), QString(),
        Tx("   AND P.RAISE_GUBUN = '30'\n   AND P.ITEM_STAT = 'N'\n"
           "   AND P.PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE CASH_YN = 'Y' AND SIGN > 0)\n")),
    {}, true, true, false);

// The company an approval names: the acquirer its own record holds, as the terminal (or,
// for an approval made outside, the house's card prefixes) named it and the slip prints
// it. The terminal's company codes are its own, not the house's: a code alone names
// another company in the house's list, so it names only a record that brought no name.
const QString kApprovalCompany = QStringLiteral(
    "COALESCE(NULLIF(TRIM(I.CARD_COMPANY_NAME), ''), FN_GET_CODE_NAME('Z0021', I.CARD_COMPANY_CODE))");

// The companies to choose from, by name: those of the house's list and those the place's
// approvals brought, each name read once from the index by company name (a walk as long
// as the companies, not as the years of approvals).
void FillApprovalCompanies(TwCombo &c)
{
    // The recursive part steps through the place's approval names in order, each step taking the
    // smallest name above the last one found. With names A and B it yields A, B, then NULL, where
    // the recursion stops. The NULL row and blank names fall out through NAME > ' '. UNION with
    // the house's list drops duplicates after trimming, and the name serves as both the value and
    // the text.
    FillComboFromSql(
        c, true,
        Tx("WITH RECURSIVE N (NAME) AS (\n"
           "  SELECT MIN(CARD_COMPANY_NAME) FROM IA030MS WHERE UPJANG_CODE = :AUPJANG_CODE\n"
           "  UNION ALL\n"
           "  SELECT (SELECT MIN(I.CARD_COMPANY_NAME) FROM IA030MS I\n"
           "           WHERE I.UPJANG_CODE = :AUPJANG_CODE AND I.CARD_COMPANY_NAME > N.NAME)\n"
           "    FROM N WHERE N.NAME IS NOT NULL)\n"
           "SELECT NAME FROM (SELECT TRIM(NAME) AS NAME FROM N\n"
           "                  UNION SELECT TRIM(DETAIL_NAME) FROM ZX010MS WHERE HEAD = 'Z0021' AND DETAIL > ' ') X\n"
           " WHERE NAME > ' ' ORDER BY NAME"),
        {{u"AUPJANG_CODE", CurUpjangCode}}, QStringLiteral("NAME"), QStringLiteral("NAME"));
}

// Flags: member sorts on, guest sort off, room-type sort on. The card join bounds I.SALE_DATE by
// the same period binds as the lines and matches date and pay sequence as one joined text, with
// '/' keeping the two parts apart. The company criterion compares kApprovalCompany itself, so a
// chosen name keeps exactly the rows that show that name.
InquiryPage cardPaymentsPage(TfrmDDS120 &f)
{
    return paymentPage(
        "DDS120", "신용카드 정산현황",
        paymentLines(
            kApprovalCompany +
                Tx(" AS CARD_COMPANY_NAME, COALESCE(I.TRACK_TWO, '') AS CARD_NO, I.AGREE_NO,\n"),
            // the card sales of the period alone (by their key's date), not every one the
            // place has kept, each meeting its payment by date and pay sequence taken as
            // one value: met by the date alone (in the order of the payments' index), a
            // day's card sales were compared with every payment of the day, a month's list
            // more than 300,000 pairs for 1,845 rows
            Tx("  JOIN IA030MS I ON I.UPJANG_CODE = P.UPJANG_CODE AND I.POS_NO = '01'\n"
               "               AND I.SALE_YN = 'Y' AND I.SALE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "               AND I.SALE_DATE || '/' || I.PAY_SEQ = P.TASK_DATE || '/' || P.SEQ_NO1\n"),
            Tx("   AND P.RAISE_GUBUN = '30'\n   AND P.ITEM_STAT = 'N'\n"
               "   AND P.PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'CARD')\n")),
        {KeyCol(Tx("카드사"), QStringLiteral("CARD_COMPANY_NAME")),
         KeyCol(Tx("카드번호"), QStringLiteral("CARD_NO"), 130),
         KeyCol(Tx("승인번호"), QStringLiteral("AGREE_NO"))},
        true, false, true,
        // a company chosen keeps the approvals the list names so
        {Combo(Tx("카   드   사"), QStringLiteral("cboCardComp"), FillApprovalCompanies)
             .Where(QStringLiteral("   AND ") + kApprovalCompany + QStringLiteral(" = :ACARD_COMPANY_NAME"),
                    QStringLiteral("ACARD_COMPANY_NAME"))
             .PrintedAs(Tx("카드사"))
             .Into(f.cboCardComp)});
}

// Only the settlement's own lines (not those moved here); a line sent on still counts.
const InquiryPage kDDS130 = paymentPage(
    "DDS130", "락카후불 정산현황",
    paymentLines(
        Tx("       P.REFERENCE,\n"), QString(),
        Tx("   AND P.RAISE_GUBUN = '30'\n   AND P.PAY_CODE = '140'\n   AND P.ITEM_STAT IN ('N', 'XS')\n   AND ") +
            OwnLine(QStringLiteral("P")) + u'\n'),
    {KeyCol(Tx("락카번호"), QStringLiteral("REFERENCE"))}, true, true, true);

// The group number sits in P.REFERENCE and its name is looked up by FN_BB010MS_01; only the
// place's own lines pass OwnLine, and both member sorts, the guest sort and the type sort are on.
const InquiryPage kDDS131 = paymentPage(
    "DDS131", "단체후불 정산현황",
    paymentLines(
        Tx("       P.REFERENCE, FN_BB010MS_01(P.REFERENCE) AS EVENT_NAME,\n"), QString(),
        Tx("   AND P.RAISE_GUBUN = '30'\n   AND P.PAY_CODE = '150'\n   AND P.ITEM_STAT = 'N'\n   AND ") +
            OwnLine(QStringLiteral("P")) + u'\n'),
    {KeyCol(Tx("단체번호"), QStringLiteral("REFERENCE"), 90),
     TextCol(Tx("단체명"), QStringLiteral("EVENT_NAME"), 120)},
    true, true, true);

// A deleted credit settlement (and its reversing line) is no settlement.
const InquiryPage kDDS140 = paymentPage(
    "DDS140", "외상정산현황",
    paymentLines(Tx("       A.RSV_NO AS SHOWN_RSV_NO, A.MEMBER_NAME AS SHOWN_MEMBER_NAME,\n"), QString(),
                 Tx("   AND P.RAISE_GUBUN = '30'\n   AND P.PAY_CODE = '170'\n   AND P.ITEM_STAT <> 'D'\n")),
    {CenterCol(Tx("예약번호"), QStringLiteral("SHOWN_RSV_NO"), 85),
     TextCol(Tx("회원성명"), QStringLiteral("SHOWN_MEMBER_NAME"))},
    true, true, false);

// The ticket join is a LEFT JOIN, so a settlement line with no matching ticket sale still shows,
// with empty kind and number. It matches the room through A.ROOM_NO, which works because
// paymentLines puts the stay before `join`. A line matching several ticket rows shows once per
// ticket.
const InquiryPage kDDS150 = paymentPage(
    "DDS150", "상품권 정산현황",
    paymentLines(
        Tx("       FN_GET_CODE_NAME('K0006', K.PUB_KIND) AS PUB_KIND_NAME, K.PUB_NO,\n"),
        Tx("  LEFT JOIN KD030MS K ON K.SALE_DATE = P.TASK_DATE AND K.UPJANG_CODE = P.UPJANG_CODE AND K.POS_NO = '01'\n"
           "                    AND K.BILL_NO = A.ROOM_NO AND K.SALE_YN = 'Y' AND K.PAY_SEQ = P.SEQ_NO1\n"),
        Tx("   AND P.RAISE_GUBUN = '30'\n   AND P.PAY_CODE = '160'\n   AND P.ITEM_STAT = 'N'\n")),
    {KeyCol(Tx("상품권종류"), QStringLiteral("PUB_KIND_NAME"), 90),
     KeyCol(Tx("상품권번호"), QStringLiteral("PUB_NO"), 110)},
    true, true, false);

// ---- DDS160 ----

InquiryPage deferredPage(TfrmDDS160 &f)
{
    // Filled from the form so the place combo's pointer lands in f.cboUpjang. The raise place is
    // bound as a prefix to LIKE, and the inner JOIN to JA010MS drops any deferred line whose raise
    // place has no record there.
    return {
        .name = QStringLiteral("frmDDS160"),
        .caption = Tx("객실후불현황"),
        .sql =
            Tx("SELECT D.TASK_DATE, ") + StaySelect(QStringLiteral("A")) +
            Tx(",\n"
               "       J.UPJANG_NAME AS RAISE_UPJANG_NAME, D.DEFERED_AMT, TO_CHAR(D.U_DATE, 'HH24:MI:SS') AS U_TIME,\n"
               "       FN_GET_EMP_NAME(D.U_EMP_NO) AS U_EMP_NAME, A.OUT_YN\n"
               "  FROM DC040MS D\n"
               "  CROSS JOIN LATERAL (SELECT * FROM DA010MS A WHERE A.UPJANG_CODE = D.UPJANG_CODE AND A.RSV_NO = D.RSV_NO\n"
               "                         AND A.MANAGE_NO = D.MANAGE_NO OFFSET 0) A\n"
               "  JOIN JA010MS J ON J.UPJANG_CODE = D.RAISE_UPJANG_CODE\n"
               " WHERE D.UPJANG_CODE = :AUPJANG_CODE\n"
               "   AND D.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "   AND D.ITEM_STAT IN ('N', 'XS')\n"
               "   AND ") +
            OwnLine(QStringLiteral("D")) +
            Tx("\n   AND D.RAISE_UPJANG_CODE LIKE :ARAISE_UPJANG_CODE\n"
               " ORDER BY TASK_DATE, ROOM_NO"),
        // clang-format off
            .criteria = {Combo(Tx("영   업   장"), QStringLiteral("cboUpjang"),
                               [](TwCombo &c) { FillUpjangCombo(c, false, true); })
                             .BoundAsPrefix(QStringLiteral("ARAISE_UPJANG_CODE")).Width(130)
                             .PrintedAs(Tx("영업장")).Into(f.cboUpjang)},
        // clang-format on
        .columns =
            QList<InquiryColumn>{TaskDay()} + stayColumns(true, true, true) +
            QList<InquiryColumn>{TextCol(Tx("발생업장"), QStringLiteral("RAISE_UPJANG_NAME"), 110).Sorted(),
                                 AmountCol(Tx("후불금액"), QStringLiteral("DEFERED_AMT"), 90),
                                 CenterCol(Tx("입금시간"), QStringLiteral("U_TIME"), 65),
                                 CenterCol(Tx("담당자"), QStringLiteral("U_EMP_NAME"), 70), OutYn},
        .sorts = {QStringLiteral("TASK_DATE"), QStringLiteral("ROOM_NO")},
        .drill = {.kind = InquiryDrill::Kind::ByOutYn},
        .report = {QStringLiteral("DDP160"), Tx("객실후불현황")}};
}

// ---- DDS170, DDS171 ----

const QString InHouseOn = Tx(" WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
                             "   AND A.CHECKIN_DATE <= :ATASK_DATE AND A.CHECKOUT_DATE > :ATASK_DATE\n");

// The stays in-house on one date: checked in on or before it and checking out after it
// (InHouseOn). The three functions total each stay up to that date, with MANAGE_NO cast to text
// for them. BALANCE is sales plus room charge less credit: 100,000 + 20,000 − 50,000 gives 70,000.
const InquiryPage kDDS170{
    .name = QStringLiteral("frmDDS170"),
    .caption = Tx("재실미수현황"),
    .period = Period::OneDate,
    .periodTitle = Tx("조회일자"),
    .sql =
        Tx("SELECT ") + ShownRsvNo(QStringLiteral("A")) + Tx(" AS TEMP_MANAGE_NO, ") +
        StaySelect(QStringLiteral("A")) +
        Tx(",\n"
           "       F.MAECHUL, F.ROOM_CHARGE, F.CREDIT, F.MAECHUL + F.ROOM_CHARGE - F.CREDIT AS BALANCE, A.OUT_YN\n"
           "  FROM DA010MS A\n"
           "  CROSS JOIN LATERAL (\n"
           "        SELECT FN_DC020MS_03(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE) AS MAECHUL,\n"
           "               FN_DC040MS_02(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE) AS ROOM_CHARGE,\n"
           "               FN_DC030MS_05(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT), :ATASK_DATE) AS CREDIT) F\n") +
        InHouseOn +
        Tx("   AND A.OUT_YN <> 'C'\n"
           " ORDER BY ROOM_NO, TEMP_MANAGE_NO"),
    .columns = QList<InquiryColumn>{KeyCol(Tx("예약번호"), QStringLiteral("TEMP_MANAGE_NO"), 75)} +
               stayColumns(true) +
               QList<InquiryColumn>{AmountCol(Tx("객실매출"), QStringLiteral("MAECHUL"), 90),
                                    AmountCol(Tx("룸후불"), QStringLiteral("ROOM_CHARGE"), 85),
                                    AmountCol(Tx("입금"), QStringLiteral("CREDIT"), 90),
                                    AmountCol(Tx("잔액"), QStringLiteral("BALANCE"), 90), OutYn},
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("TEMP_MANAGE_NO")},
    .drill = {.kind = InquiryDrill::Kind::ByOutYn},
    .report = {QStringLiteral("DDP170"), Tx("재실미수현황")}};

// An amount column under a shared group header, 59 wide on paper, with the screen width 78 unless
// given.
InquiryColumn grouped(const char *title, const char *field, const char *group, int width = 78)
{
    return AmountCol(Tx(title), QLatin1String(field), width).PaperWidth(59).InGroup(Tx(group));
}

// Deposits are shown, not subtracted: the receivable is the sales less the settlements.
const InquiryPage kDDS171{
    .name = QStringLiteral("frmDDS171"),
    .caption = Tx("재실외상현황"),
    .period = Period::OneDate,
    .periodTitle = Tx("조회일자"),
    .sql =
        Tx("SELECT ") + ShownRsvNo(QStringLiteral("A")) + Tx(" AS TEMP_MANAGE_NO, ") +
        StaySelect(QStringLiteral("A")) +
        Tx(",\n"
           "       P.DEPOSIT_RSV, P.DEPOSIT_ROOM, P.DEPOSIT_RSV + P.DEPOSIT_ROOM AS DEPOSIT_SUM,\n"
           "       C.MAECHUL, D.DEFER, C.TRANSFER2 - P.TRANSFER AS TRANSFER_NET,\n"
           "       C.MAECHUL + D.DEFER - P.TRANSFER + C.TRANSFER2 AS MAECHUL_SUM,\n"
           "       P.CO_CASH, P.CO_CARD, P.CO_DEFER, P.CO_ETC,\n"
           "       P.CO_CASH + P.CO_CARD + P.CO_DEFER + P.CO_ETC AS CO_SUM,\n"
           "       C.MAECHUL + D.DEFER - P.TRANSFER + C.TRANSFER2\n"
           "         - (P.CO_CASH + P.CO_CARD + P.CO_DEFER + P.CO_ETC) AS TOTAL_SUM, A.OUT_YN\n"
           "  FROM DA010MS A\n"
           "  CROSS JOIN LATERAL (\n"
           "        SELECT COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '11' THEN M.PAY_AMT END), 0) AS TRANSFER,\n"
           "               COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '20' THEN M.PAY_AMT END), 0) AS DEPOSIT_RSV,\n"
           "               COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '21' THEN M.PAY_AMT END), 0) AS DEPOSIT_ROOM,\n"
           "               COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE = '110' THEN M.PAY_AMT END), 0)\n"
           "                 AS CO_CASH,\n"
           "               COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE = '120' THEN M.PAY_AMT END), 0)\n"
           "                 AS CO_CARD,\n"
           "               COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE IN ('140', '150', '170')\n"
           "                                 THEN M.PAY_AMT END), 0) AS CO_DEFER,\n"
           "               COALESCE(SUM(CASE WHEN M.RAISE_GUBUN = '30' AND M.PAY_CODE NOT IN ('110', '120', '140', '150', '170')\n"
           "                                 THEN M.PAY_AMT END), 0) AS CO_ETC\n"
           "          FROM DC030MS M\n"
           "         WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.RSV_NO = A.RSV_NO AND M.MANAGE_NO = A.MANAGE_NO\n"
           "           AND M.TASK_DATE <= :ATASK_DATE AND M.ITEM_STAT NOT IN ('D', 'XS')) P\n"
           "  CROSS JOIN LATERAL (\n"
           "        SELECT COALESCE(SUM(CASE WHEN L.ITEM_STAT = 'N' THEN L.SALE_AMT END), 0) AS MAECHUL,\n"
           "               COALESCE(SUM(CASE WHEN L.ITEM_STAT = 'XR' THEN L.SALE_AMT END), 0) AS TRANSFER2\n"
           "          FROM DC020MS L\n"
           "         WHERE L.UPJANG_CODE = A.UPJANG_CODE AND L.RSV_NO = A.RSV_NO AND L.MANAGE_NO = A.MANAGE_NO\n"
           "           AND L.TASK_DATE <= :ATASK_DATE) C\n"
           "  CROSS JOIN LATERAL (\n"
           "        SELECT COALESCE(SUM(O.DEFERED_AMT), 0) AS DEFER\n"
           "          FROM DC040MS O\n"
           "         WHERE O.UPJANG_CODE = A.UPJANG_CODE AND O.RSV_NO = A.RSV_NO AND O.MANAGE_NO = A.MANAGE_NO\n"
           "           AND O.TASK_DATE <= :ATASK_DATE AND O.ITEM_STAT NOT IN ('D', 'XS')) D\n") +
        InHouseOn +
        Tx("   AND A.OUT_YN IN ('Y', 'N')\n"
           " ORDER BY ROOM_NO, GUEST_NAME"),
    .columns =
        QList<InquiryColumn>{KeyCol(Tx("예약번호"), QStringLiteral("TEMP_MANAGE_NO"), 75).PaperWidth(63)} +
        [] {
            // thirteen amounts beside them on the page
            QList<InquiryColumn> c = stayColumns(false);
            // Narrows the print widths of the first six stay columns so the thirteen amounts fit;
            // this needs stayColumns(false) to give at least six columns, or c[i] runs past the
            // list.
            const int print[] = {36, 48, 36, 55, 22, 55};
            for (int i = 0; i < 6; ++i)
                c[i].printWidth = print[i];
            return c;
        }() +
        QList<InquiryColumn>{
            grouped("예약", "DEPOSIT_RSV", "선 수 금"), grouped("객실", "DEPOSIT_ROOM", "선 수 금"),
            grouped("계", "DEPOSIT_SUM", "선 수 금"), grouped("객실매출", "MAECHUL", "매    출"),
            grouped("룸후불", "DEFER", "매    출"), grouped("이체", "TRANSFER_NET", "매    출"),
            grouped("계", "MAECHUL_SUM", "매    출"), grouped("현금", "CO_CASH", "정    산"),
            grouped("카드", "CO_CARD", "정    산"), grouped("후불", "CO_DEFER", "정    산"),
            grouped("기타", "CO_ETC", "정    산"), grouped("계", "CO_SUM", "정    산"),
            AmountCol(Tx("재실외상금액"), QStringLiteral("TOTAL_SUM"), 95)
                .PrintedAs(Tx("외상잔액"))
                .PaperWidth(59),
            OutYn},
    .sorts = {QStringLiteral("ROOM_NO"), QStringLiteral("GUEST_NAME")},
    .drill = {.kind = InquiryDrill::Kind::ByOutYn},
    // thirteen amounts of nine digits beside the stay: the list in a smaller type and
    // closer to the paper's edges
    .report = {.id = QStringLiteral("DDP171"), .caption = Tx("재실외상현황"), .points = 7, .sideMargin = 5}};

// ---- DDS180 ----

// The deposits and settlements of the lines `where` keeps, grouped by `key`; the clerk's
// name (E) by join, not looked up row by row. The buildings' names (a page of the places'
// buildings) are taken apart once: looked up by index for each line, they would cost a
// line's worth of pages each.
QString cashFlow(const QString &key, const QString &keySelect, const QString &order)
{
    // The binds :AUPJANG and :ADONG feed LIKE, so '%' takes every place or building, and a line
    // without a building passes through COALESCE to ' '. LIMIT 1 keeps one stay per line, so the
    // sums are never multiplied. Every non-aggregate in `keySelect` must appear in `key`. TOTAL
    // adds every kept line, including pay codes outside those listed, so it can exceed
    // DEPOSIT_TOTAL plus CO_TOTAL.
    return Tx("WITH B AS MATERIALIZED (SELECT B.UPJANG_CODE, B.DONG_GUBUN, B.DONG_NAME FROM DZ021MS B\n"
              "                         WHERE B.UPJANG_CODE LIKE :AUPJANG)\n"
              "SELECT ") +
           keySelect +
           Tx(",\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '21' AND P.PAY_CODE = '110' THEN P.PAY_AMT ELSE 0 END) AS DEPOSIT_CASH,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '21' AND P.PAY_CODE = '120' THEN P.PAY_AMT ELSE 0 END) AS DEPOSIT_CARD,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '21' AND P.PAY_CODE IN ('110', '120') THEN P.PAY_AMT ELSE 0 END)\n"
              "         AS DEPOSIT_TOTAL,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '110' THEN P.PAY_AMT ELSE 0 END) AS CO_CASH,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '120' THEN P.PAY_AMT ELSE 0 END) AS CO_CARD,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '140' THEN P.PAY_AMT ELSE 0 END) AS CO_GOLF_DEFER,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '150' THEN P.PAY_AMT ELSE 0 END) AS CO_GROUP_DEFER,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '160' THEN P.PAY_AMT ELSE 0 END) AS CO_TICKET,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '170' THEN P.PAY_AMT ELSE 0 END) AS CO_TRUST,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '310' THEN P.PAY_AMT ELSE 0 END) AS CO_REFUND1,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE = '320' THEN P.PAY_AMT ELSE 0 END) AS CO_REFUND2,\n"
              "       SUM(CASE WHEN P.RAISE_GUBUN = '30' AND P.PAY_CODE IN ('110', '120', '140', '150', '160', '170', '310',\n"
              "                                                         '320') THEN P.PAY_AMT ELSE 0 END) AS CO_TOTAL,\n"
              "       SUM(P.PAY_AMT) AS TOTAL\n"
              "  FROM DC030MS P\n"
              // each line's stay by its key: the period's lines read their stays, not the
              // place's every stay
              "  CROSS JOIN LATERAL (SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, A.GUEST_NAME, A.OUT_YN\n"
              "                        FROM DA010MS A\n"
              "                       WHERE A.UPJANG_CODE = P.UPJANG_CODE AND A.RSV_NO = P.RSV_NO\n"
              "                         AND A.MANAGE_NO = P.MANAGE_NO LIMIT 1) A\n"
              "  LEFT JOIN B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.DONG_GUBUN = P.DONG_GUBUN\n"
              "  LEFT JOIN ZA010MS E ON E.EMP_NO = P.U_EMP_NO\n"
              " WHERE P.UPJANG_CODE LIKE :AUPJANG\n"
              "   AND P.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
              "   AND COALESCE(P.DONG_GUBUN, ' ') LIKE :ADONG\n"
              "   AND P.ITEM_STAT <> 'D'\n"
              "   AND P.RAISE_GUBUN IN ('21', '30')\n"
              " GROUP BY ") +
           key + Tx("\n ORDER BY ") + order;
}

// Shared by the building list and the per-clerk summary, so both show the same thirteen amounts in
// the same groups and print widths.
QList<InquiryColumn> cashFlowAmounts()
{
    // Each amount is 72 wide on screen and 59 on paper under its group; the grand total, outside
    // any group, is 62 on paper.
    const auto g = [](const char *title, const char *field, const char *group) {
        return AmountCol(Tx(title), QLatin1String(field), 72).PaperWidth(59).InGroup(Tx(group));
    };
    return {g("현금", "DEPOSIT_CASH", "선  수  금"),
            g("신용카드", "DEPOSIT_CARD", "선  수  금"),
            g("소계", "DEPOSIT_TOTAL", "선  수  금"),
            g("현금", "CO_CASH", "정  산  입  금"),
            g("신용카드", "CO_CARD", "정  산  입  금"),
            g("락카후불", "CO_GOLF_DEFER", "정  산  입  금"),
            g("단체후불", "CO_GROUP_DEFER", "정  산  입  금"),
            g("상품권", "CO_TICKET", "정  산  입  금"),
            g("외상", "CO_TRUST", "정  산  입  금"),
            g("Refund1", "CO_REFUND1", "정  산  입  금"),
            g("Refund2", "CO_REFUND2", "정  산  입  금"),
            g("소계", "CO_TOTAL", "정  산  입  금"),
            AmountCol(Tx("합계"), QStringLiteral("TOTAL")).PaperWidth(62)};
}

// Both criteria bind as prefixes (AUPJANG, ADONG) for cashFlow's LIKE tests; the building combo is
// refilled each time the place changes.
QList<InquiryCriterion> placeAndBuilding(TfrmDDS180 &f)
{
    return {PlaceCombo(Tx("영 업 장")).BoundAsPrefix(QStringLiteral("AUPJANG")).Width(100).Into(f.cboUpjang),
            // the workstation's own building in its own place; one building: nothing to choose
            Combo(Tx("동      별"), QStringLiteral("cboDong"))
                .Follows(QStringLiteral("cboUpjang"),
                         [](TwCombo &c, const QString &upjang) {
                             // The list is refilled for the chosen place before the building is
                             // picked, so the index below refers to the new values.
                             FillDongCombo(upjang, c, true, false);
                             const int own = int(c.values().indexOf(CurDongCode));
                             // The workstation's building is chosen only in the workstation's
                             // place and only if listed; otherwise index 0. For another place, or
                             // a building not found (own = −1), the first entry is taken.
                             c.setCurrentIndex(upjang == CurUpjangCode && own >= 0 ? own : 0);
                         })
                .BoundAsPrefix(QStringLiteral("ADONG"))
                .LockedWhenSingle()
                .Width(100)
                .PrintedAs(Tx("동별"))
                .Into(f.cboDong)};
}

// The GROUP BY key carries the stay's identity along with the room, date, building and clerk, so
// each row is one stay's day per building and clerk. The hidden key columns keep the stay's
// identity in the row.
InquiryPage cashFlowPage(TfrmDDS180 &f)
{
    return {
        .name = QStringLiteral("frmDDS180"),
        .caption = Tx("동별 자금수지현황"),
        // grouped in the list's order first (room, date), so one sort serves both
        .sql = cashFlow(
            Tx("A.ROOM_NO, P.TASK_DATE, P.DONG_GUBUN, B.DONG_NAME, P.U_EMP_NO, E.EMP_NAME, A.UPJANG_CODE, A.RSV_NO,"
               " A.MANAGE_NO, A.GUEST_NAME, A.OUT_YN"),
            Tx("P.TASK_DATE, B.DONG_NAME AS DONG_NAME, E.EMP_NAME AS U_EMP_NAME, A.ROOM_NO,"
               " A.GUEST_NAME, ") +
                ShownRsvNo(QStringLiteral("A")) +
                Tx(" AS TEMP_RSV_NO, A.OUT_YN, A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO"),
            Tx("ROOM_NO, TASK_DATE")),
        .criteria = placeAndBuilding(f),
        .columns =
            QList<InquiryColumn>{DateCol(Tx("영업일자"), QStringLiteral("TASK_DATE"), 78).PaperWidth(62),
                                 TextCol(Tx("동구분"), QStringLiteral("DONG_NAME"), 70).PaperWidth(62),
                                 CenterCol(Tx("담당자"), QStringLiteral("U_EMP_NAME"), 60).PaperWidth(50),
                                 CenterCol(Tx("객실번호"), QStringLiteral("ROOM_NO"), 55).PaperWidth(40),
                                 TextCol(Tx("투숙객명"), QStringLiteral("GUEST_NAME")).PaperWidth(50),
                                 CenterCol(Tx("예약번호"), QStringLiteral("TEMP_RSV_NO"), 70).Printed(false),
                                 CenterCol(Tx("재실여부"), QStringLiteral("OUT_YN"), 50).Printed(false)} +
            cashFlowAmounts() +
            QList<InquiryColumn>{HiddenCol(Tx("영업장"), QStringLiteral("UPJANG_CODE")),
                                 HiddenCol(Tx("예약"), QStringLiteral("RSV_NO")),
                                 HiddenCol(Tx("관리"), QStringLiteral("MANAGE_NO"))},
        .sortText = QString(),
        .conditionSeparator = QStringLiteral(", "),
        .drill = {.kind = InquiryDrill::Kind::ByOutYn},
        // thirteen amounts of nine digits: the list in a smaller type
        .report = {.id = QStringLiteral("DDP180"), .caption = Tx("동별 자금수지현황"), .points = 7}};
}

// The per-clerk summary of the same lines.
const InquiryPage kDDP181{
    .name = QStringLiteral("frmDDS180"),
    .caption = Tx("일일자금수지"),
    .sql = cashFlow(Tx("E.EMP_NAME"), Tx("E.EMP_NAME AS U_EMP_NAME"), Tx("U_EMP_NAME")),
    .columns =
        QList<InquiryColumn>{CenterCol(Tx("담당자"), QStringLiteral("U_EMP_NAME"), 90)} + cashFlowAmounts(),
    .report = {.id = QStringLiteral("DDP181"), .caption = Tx("일일자금수지"), .points = 7}};

// ---- DDS190 ----

InquiryPage clerkReceiptsPage(TfrmDDS190 &f)
{
    // No place condition: the clerk's lines of that business date from every place, bound by
    // :ATASK_DATE and the required :AEMP_NO. Picking a clerk runs the search, and the ORDER BY
    // puts each room's lines together by kind and pay code.
    return {
        .name = QStringLiteral("frmDDS190"),
        .caption = Tx("담당자별 자금수지"),
        .period = Period::OneDate,
        .periodTitle = Tx("영업일자"),
        .sql = Tx(
            "SELECT A.ROOM_NO, A.GUEST_NAME, FN_GET_CODE_NAME('DC003', P.RAISE_GUBUN) AS RAISE_NAME,\n"
            "       FN_GET_CODE_NAME('Z0016', P.PAY_CODE) AS PAY_NAME, P.PAY_AMT, A.OUT_YN,\n"
            "       CASE WHEN P.REFERENCE LIKE '1642%' THEN '선불카드' || COALESCE(P.REMARKS, '') ELSE P.REMARKS END\n"
            "         AS REMARKS, P.TASK_DATE, P.RAISE_GUBUN, P.PAY_CODE, A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO\n"
            "  FROM DC030MS P\n"
            "  JOIN DA010MS A ON A.UPJANG_CODE = P.UPJANG_CODE AND A.RSV_NO = P.RSV_NO AND A.MANAGE_NO = P.MANAGE_NO\n"
            " WHERE P.TASK_DATE = :ATASK_DATE\n"
            "   AND P.RAISE_GUBUN IN ('21', '30')\n"
            "   AND P.ITEM_STAT <> 'D'\n"
            "   AND P.U_EMP_NO = :AEMP_NO\n"
            " ORDER BY P.TASK_DATE, A.ROOM_NO, P.RAISE_GUBUN, P.PAY_CODE"),
        // clang-format off
        .criteria = {CodeCriterion(
                         Tx("* 담 당 자"), QStringLiteral("edtEmpNo"),
                         CodeSource{.name = [](const QString &code, bool) { return GetEmpName(code, true); },
                                    .pick = [](QString &code, QString &name,
                                               bool) { return PickUser(code, name, true); }})
                         .Bound(QStringLiteral("AEMP_NO")).Width(90).MaxLength(8).NotPrinted().Required()
                         .SearchOnPick().Into(f.EmpNo).Into(f.edtEmpNo, f.wlbEmpNo)
                         .PickerInto(f.sbtSearchEmpNo)},
        // clang-format on
        // printed on the receipt roll: narrower than on the screen
        .columns = {CenterCol(Tx("객실번호"), QStringLiteral("ROOM_NO"), 60).PaperWidth(46),
                    TextCol(Tx("투숙객명"), QStringLiteral("GUEST_NAME"), 100).PaperWidth(56),
                    CenterCol(Tx("발생구분"), QStringLiteral("RAISE_NAME"), 90).PaperWidth(56),
                    CenterCol(Tx("입금구분"), QStringLiteral("PAY_NAME"), 90).PaperWidth(56),
                    AmountCol(Tx("입금금액"), QStringLiteral("PAY_AMT"), 90).PaperWidth(82),
                    CenterCol(Tx("재실여부"), QStringLiteral("OUT_YN"), 55).Printed(false),
                    TextCol(Tx("참고사항"), QStringLiteral("REMARKS"), 200).PaperWidth(110),
                    HiddenCol(Tx("영업일자"), QStringLiteral("TASK_DATE")),
                    HiddenCol(Tx("발생"), QStringLiteral("RAISE_GUBUN")),
                    HiddenCol(Tx("입금"), QStringLiteral("PAY_CODE")),
                    HiddenCol(Tx("영업장"), QStringLiteral("UPJANG_CODE")),
                    HiddenCol(Tx("예약"), QStringLiteral("RSV_NO")),
                    HiddenCol(Tx("관리"), QStringLiteral("MANAGE_NO"))},
        .drill = {.kind = InquiryDrill::Kind::ByOutYn},
        .report = {QStringLiteral("DDP190"), Tx("영수증 - 항목별 집계"), QPageLayout::Portrait}};
}

} // namespace

// Fixed pages go to the base constructor whole; pages whose criteria store widgets in the form are
// built from *this and handed to Declare.
TfrmDDS090::TfrmDDS090(QWidget *parent) : TInquiryPage(kDDS090, parent) {}

// ---- DDS100 ----

TfrmDDS100::TfrmDDS100(QWidget *parent) : TInquiryPage(parent)
{
    // Built after the base is constructed so the criteria can write the combo and the date fields
    // into this form.
    Declare(advancesPage(*this));
}

TfrmDDS110::TfrmDDS110(QWidget *parent) : TInquiryPage(kDDS110, parent) {}

TfrmDDS120::TfrmDDS120(QWidget *parent) : TInquiryPage(parent)
{
    Declare(cardPaymentsPage(*this));
}

TfrmDDS130::TfrmDDS130(QWidget *parent) : TInquiryPage(kDDS130, parent) {}
TfrmDDS131::TfrmDDS131(QWidget *parent) : TInquiryPage(kDDS131, parent) {}
TfrmDDS140::TfrmDDS140(QWidget *parent) : TInquiryPage(kDDS140, parent) {}
TfrmDDS150::TfrmDDS150(QWidget *parent) : TInquiryPage(kDDS150, parent) {}

TfrmDDS160::TfrmDDS160(QWidget *parent) : TInquiryPage(parent)
{
    Declare(deferredPage(*this));
}

TfrmDDS170::TfrmDDS170(QWidget *parent) : TInquiryPage(kDDS170, parent) {}
TfrmDDS171::TfrmDDS171(QWidget *parent) : TInquiryPage(kDDS171, parent) {}

// ---- DDS180 ----

TfrmDDS180::TfrmDDS180(QWidget *parent) : TInquiryPage(parent)
{
    // Declare comes first: the extra button is placed into the print button's parent and row, so
    // those must exist. If that row is not a box layout, the button is parented but not laid out.
    Declare(cashFlowPage(*this));
    bbtPrint2 = new QPushButton(Tx("담당자별 집계(F10)"), bbtPrint->parentWidget());
    bbtPrint2->setObjectName(QStringLiteral("bbtPrint2"));
    if (auto *row = qobject_cast<QBoxLayout *>(bbtPrint->parentWidget()->layout()))
        row->insertWidget(row->indexOf(bbtPrint), bbtPrint2);
    popHotkeyPrint2 = FormKit::addHotkey(this, QStringLiteral("popHotkeyPrint2"), Tx("담당자별 집계"),
                                         QKeySequence(Qt::Key_F10));
    // The button and the F10 hotkey both run the summary print through RunAction, so both take the
    // same path.
    connect(bbtPrint2, &QPushButton::clicked, this, [this] { RunAction([this] { bbtPrint2Click(); }); });
    connect(popHotkeyPrint2, &QAction::triggered, this, [this] { RunAction([this] { bbtPrint2Click(); }); });
}

// Printed at once with the last search's values, even with an empty grid.
void TfrmDDS180::bbtPrint2Click()
{
    // The summary's header uses the page's period and condition lines. Its sort line shows the
    // business date taken apart by position: characters 0–3 as the year, 4–5 the month and 6–7 the
    // day, so TaskDate must be eight digits.
    TListReport report(kDDP181);
    report.qrlSearchDuration->setCaption(PeriodLine());
    report.qrlCondition->setCaption(ConditionLine());
    report.qrlSearchSort->setCaption(QStringLiteral("영업일자 : ") + TaskDate.left(4) + Tx("년 ") +
                                     TaskDate.mid(4, 2) + Tx("월 ") + TaskDate.mid(6, 2) + Tx("일 [") +
                                     GetDayOfWeekText(TaskDate, true) + u']');
    report.qryQuery.setSql(kDDP181.sql);
    // Each parameter the summary SQL names takes the value of the same name from the page's last
    // search. If the search never bound it, the dates come from the date edits, and the place and
    // building fall back to '%', meaning all of them.
    for (const QString &name : report.qryQuery.paramNames())
        if (Param *p = qryQuery.findParam(name))
            report.qryQuery.bind(name, p->value());
        else if (name == QLatin1String("ADATE_FROM"))
            report.qryQuery.bind(name, medDateFrom->value());
        else if (name == QLatin1String("ADATE_TO"))
            report.qryQuery.bind(name, medDateTo->value());
        else if (name == QLatin1String("AUPJANG") || name == QLatin1String("ADONG"))
            report.qryQuery.bind(name, QStringLiteral("%"));
    // An empty result still prints a page with its headers.
    report.qrpReport->setPrintIfEmpty(true);
    WaitCursor wait;
    report.cdsQuery.open();
    // The printed file is kept in LastPrintFile, overwriting that of any earlier print.
    LastPrintFile = report.Print();
}

// ---- DDS190 ----

TfrmDDS190::TfrmDDS190(QWidget *parent) : TInquiryPage(parent)
{
    Declare(clerkReceiptsPage(*this));
}

namespace {

// "PRINT DATE :" and the time of printing at the right of the header's first line.
void AddPrintDate(TfrmDZP002 &report)
{
    // Places the print time at the right edge of the header, 120 wide, on the period line's row
    // with its font. The caption sits just left of it: with a content width of 700 and a text
    // advance of 60, the caption starts at 516 and the time spans 580–700.
    const QRectF first = report.qrlSearchDuration->geometry();
    const QFont font = report.qrlSearchDuration->font();
    const double width = report.qrpReport->contentRect().width();
    auto *printed = new TQRLabel(report.qrbHeader, QStringLiteral("qrlPrintDate"));
    printed->setSource(TQRLabel::Source::PrintDateTime);
    printed->setFont(font);
    printed->setAutoSize(false);
    printed->setAlignment(Qt::AlignRight);
    // The time label does not size itself (setAutoSize(false) above), so the fixed 120 must hold
    // the printed date and time in this font.
    printed->setGeometry(width - 120, first.top(), 120, first.height());
    auto *label =
        new TQRLabel(report.qrbHeader, QStringLiteral("qrlPrintDateLabel"), QStringLiteral("PRINT DATE :"));
    label->setFont(font);
    label->setGeometry(width - 120 - QFontMetricsF(font).horizontalAdvance(label->caption()) - 4, first.top(),
                       0, first.height());
}

// One clerk's day on the receipt printer: the page header names the clerk and the day,
// a line per payment, then a line per kind and pay code with its sum.
class TfrmDDP190 : public TListReport
{
public:
    // Each part is already formatted text; the amount comes with digit grouping from the SQL's
    // TO_CHAR.
    struct SumLine
    {
        QString kind, pay, amount;
    };

    // Builds the summary band below the record count. Each sum row copies the x and width of the
    // list's kind, pay and amount cells, so its figures line up under those columns. With the
    // record count ending at 100 and a line of 14, the heading sits at 108, two sums at 122 and
    // 136, and the band is 136 + 14 + 6 = 156 high.
    TfrmDDP190(const InquiryPage &page, const QString &taskDate, const QString &clerk,
               const QList<SumLine> &sums)
        : TListReport(page), m_taskDate(taskDate), m_clerk(clerk)
    {
        // the receipt roll the cashier's receipts print on, cut every 200 mm
        qrpReport->setPaperSizeMm(QSizeF(105.8, 200.0));
        // Narrow margins on the 105.8 mm roll, so the content width that AddPrintDate reads stays
        // close to the paper's.
        qrpReport->setMargins(3, 3, 3, 3);
        qrlTitle->setCaption(Tx("담당자별 자금수지"));
        // Set after the paper size so the portrait layout takes the roll's size.
        SetOrientation(QPageLayout::Portrait); // the title block and the list across the roll
        qrpReport->setReportTitle(page.report.caption);
        AddPrintDate(*this);
        const QFont font = qrlRecordCnt->font();
        // The row height is the font's height plus a 2-point gap, used for the heading and each
        // sum row.
        const double line = QFontMetricsF(font).height() + 2;
        const QRectF kind = Cell(u"RAISE_NAME")->geometry(), pay = Cell(u"PAY_NAME")->geometry(),
                     amount = Cell(u"PAY_AMT")->geometry();
        double y = qrlRecordCnt->geometry().bottom() + 8;
        auto *heading = new TQRLabel(qrbSummary, QStringLiteral("qrlSumHeading"), Tx("[ 항목별 집계 ]"));
        heading->setFont(font);
        heading->setGeometry(4, y, 0, line);
        int i = 0;
        for (const SumLine &l : sums) {
            y += line;
            const struct
            {
                const QString &text;
                QRectF at;
                Qt::Alignment align;
            } cells[] = {{l.kind, kind, Qt::AlignHCenter},
                         {l.pay, pay, Qt::AlignHCenter},
                         {l.amount, amount, Qt::AlignRight}};
            for (const auto &c : cells) {
                // Names are made unique by row number and the cell's left edge, which differs for
                // each of the three columns.
                auto *t = new TQRLabel(qrbSummary, QStringLiteral("qrlSum%1_%2").arg(i).arg(int(c.at.left())),
                                       c.text);
                t->setFont(font);
                t->setAutoSize(false);
                t->setAlignment(c.align);
                t->setGeometry(c.at.left(), y, c.at.width(), line);
            }
            ++i;
        }
        // The band grows to hold the last row plus a margin; with no sums it still holds the
        // heading.
        qrbSummary->setHeight(y + line + 6);
    }

protected:
    void qrpReportBeforePrint() override
    {
        // Replaces the header lines set from the page: the business date with its weekday, the
        // clerk's line as the condition, and an empty sort line.
        qrlSearchDuration->setCaption(Tx("영업일자 : ") + DateWithDay(m_taskDate));
        qrlCondition->setCaption(m_clerk);
        qrlSearchSort->setCaption(QString());
    }

private:
    QString m_taskDate, m_clerk;
};

} // namespace

// The clerk's list goes to the receipt printer.
void TfrmDDS190::bbtPrintClick()
{
    // The receipt printer stands in for the laser printer only during the base print. The guard
    // restores the saved name on any exit, and because it is declared after `laser`, it runs while
    // `laser` still exists.
    const QString laser = LaserPrinterName;
    const auto restore = qScopeGuard([&] { LaserPrinterName = laser; });
    LaserPrinterName = ReceiptPrinterName;
    TInquiryPage::bbtPrintClick();
}

// Sums the clerk's deposit and settlement lines of the date per kind and pay code, with the same
// filters as the list but grouped. TO_CHAR with FM puts in digit grouping without padding, so the
// report prints the text as it comes. Each row read becomes one SumLine, in code order.
std::unique_ptr<TfrmDZP002> TfrmDDS190::CreateReport()
{
    // the day's sums of the clerk per kind and pay code, in every business place
    QList<TfrmDDP190::SumLine> sums;
    LookupQuery sum(Tx("SELECT FN_GET_CODE_NAME('DC003', P.RAISE_GUBUN) AS RAISE_NAME,\n"
                       "       FN_GET_CODE_NAME('Z0016', P.PAY_CODE) AS PAY_NAME,\n"
                       "       TO_CHAR(SUM(P.PAY_AMT), 'FM999,999,999,999,990') AS PAY_AMT\n"
                       "  FROM DC030MS P\n"
                       " WHERE P.TASK_DATE = :ATASK_DATE\n"
                       "   AND P.RAISE_GUBUN IN ('21', '30')\n"
                       "   AND P.ITEM_STAT <> 'D'\n"
                       "   AND P.U_EMP_NO = :AEMP_NO\n"
                       " GROUP BY P.RAISE_GUBUN, P.PAY_CODE\n"
                       " ORDER BY P.RAISE_GUBUN, P.PAY_CODE"));
    // Binds the date edit and the clerk's code as they stand now, which may differ from those of
    // the last search.
    sum.bind(u"ATASK_DATE", medDateFrom->value()).bind(u"AEMP_NO", EmpNo->code()).open();
    for (Query &q = sum.query(); !q.eof(); q.next())
        sums.append({sum.text(u"RAISE_NAME"), sum.text(u"PAY_NAME"), sum.text(u"PAY_AMT")});
    return std::make_unique<TfrmDDP190>(
        Page(), medDateFrom->value(), Tx("담당자명 : ") + EmpNo->code() + u'[' + EmpNo->name() + u']', sums);
}

// The building list carries the time it was printed.
std::unique_ptr<TfrmDZP002> TfrmDDS180::CreateReport()
{
    // The base report is built first; the print date is then added to its header.
    auto report = TInquiryPage::CreateReport();
    AddPrintDate(*report);
    return report;
}
