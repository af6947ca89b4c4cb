/*
 * Builds three further inquiry screens from InquiryPage descriptions. DBS050 lists the business
 * place's rooms one by one, with the stay or block on the business date and the next block ahead;
 * dirty rooms are shown in red, and it searches only while visible. DBS250 counts the dirty rooms
 * of every business place per building, by status group and room type, with its dates fixed to the
 * business date. DBS063 tabulates the village's rooms per date and room type, with a total and a
 * free count, colouring even days and signed free counts. Each constructor calls Declare before it
 * looks up columns.
 */
#include "DBS050.h"

#include "app/base/Dispatch.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

// ---- DBS050 ----

namespace {

using namespace col;

// The rooms of the business place one by one: the stay or block of the business date,
// the next block ahead.
const QString kNow = QStringLiteral("현재 정보");
// Group headings over the two sets of stay columns in the grid.
const QString kNext = QStringLiteral("Assign 정보");

InquiryPage roomStatusPage(TfrmDBS050 &f)
{
    // The current columns come from the latest open DA010MS stay when the room's status is E or no
    // block covers the business date; otherwise they come from that block. For a block not in O or
    // I, nights count DATE_TO inclusively and checkout is the day after. So days 10 to 12 give 3
    // nights and checkout on day 13, while an O block gives 2 nights and checkout on day 12.
    // NEXT_RSV_NO shows characters 3 to 10 of the next block's reservation number as a number,
    // dropping leading zeros; with no reservation it shows that block's status.
    return {
        .name = QStringLiteral("frmDBS050"),
        .caption = QStringLiteral("객실상태현황"),
        .period = Period::None,
        .sql = QStringLiteral(
            "SELECT R.ROOM_NO, R.ROOM_TYPE, R.ROOM_VIEW, R.ROOM_STAT, R.CLEAN_STAT,\n"
            "       CASE WHEN R.ROOM_STAT = 'E' OR B.ROOM_NO IS NULL THEN S.CHECKIN_DATE ELSE B.DATE_FROM END\n"
            "         AS CHECKIN_DATE,\n"
            "       CASE WHEN R.ROOM_STAT = 'E' OR B.ROOM_NO IS NULL\n"
            "            THEN TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD')\n"
            "            ELSE TO_DATE(B.DATE_TO, 'YYYYMMDD') - TO_DATE(B.DATE_FROM, 'YYYYMMDD')\n"
            "                 + CASE WHEN B.BLOCK_STAT IN ('O', 'I') THEN 0 ELSE 1 END END AS NIGHTS,\n"
            "       CASE WHEN R.ROOM_STAT = 'E' OR B.ROOM_NO IS NULL THEN S.CHECKOUT_DATE\n"
            "            WHEN B.BLOCK_STAT IN ('O', 'I') THEN B.DATE_TO\n"
            "            ELSE TO_CHAR(TO_DATE(B.DATE_TO, 'YYYYMMDD') + 1, 'YYYYMMDD') END AS CHECKOUT_DATE,\n"
            "       CASE WHEN R.ROOM_STAT = 'E' OR B.ROOM_NO IS NULL THEN S.GUEST_NAME ELSE B.GUEST_NAME END\n"
            "         AS GUEST_NAME,\n"
            "       N.DATE_FROM AS NEXT_DATE,\n"
            "       CASE WHEN N.RSV_NO IS NOT NULL THEN CAST(CAST(SUBSTR(N.RSV_NO, 3, 8) AS NUMERIC) AS TEXT)\n"
            "            ELSE N.BLOCK_STAT END AS NEXT_RSV_NO,\n"
            "       N.REMARKS AS NEXT_REMARKS, R.EXCLUSIVE_CODE\n"
            "  FROM DZ020MS R\n"
            "  LEFT JOIN DA100MS B ON B.ROOM_NO = R.ROOM_NO AND B.TASK_DATE = :ATASK_DATE AND B.BLOCK_STAT <> 'A'\n"
            "  LEFT JOIN LATERAL (SELECT D.CHECKIN_DATE, D.CHECKOUT_DATE, D.GUEST_NAME FROM DA010MS D\n"
            "                      WHERE D.UPJANG_CODE = R.UPJANG_CODE AND D.ROOM_NO = R.ROOM_NO AND D.OUT_YN = 'N'\n"
            "                      ORDER BY D.CHECKIN_DATE DESC LIMIT 1) S ON TRUE\n"
            "  LEFT JOIN LATERAL (SELECT X.DATE_FROM, X.RSV_NO, X.BLOCK_STAT, X.REMARKS FROM DA100MS X\n"
            // a block lies within its period, so one from the date on is also dated from it
            // on: the bound keeps the look-up to the room's blocks ahead (IX_DA100MS_2)
            "                      WHERE X.ROOM_NO = R.ROOM_NO AND X.TASK_DATE >= :ATASK_DATE\n"
            "                        AND X.DATE_FROM >= :ATASK_DATE AND X.BLOCK_STAT <> 'F'\n"
            "                      ORDER BY X.TASK_DATE LIMIT 1) N ON TRUE\n"
            " WHERE R.UPJANG_CODE = :AUPJANG_CODE\n"
            "   AND SUBSTR(R.ROOM_NO, 1, 2) LIKE :ADONG\n"
            "   AND SUBSTR(R.ROOM_NO, 3, 1) LIKE :AFLOOR\n"
            "   AND R.ROOM_TYPE LIKE :AROOM_TYPE\n"
            "   AND R.ROOM_VIEW LIKE :AROOM_VIEW\n"
            "   AND R.CLEAN_STAT LIKE :ACLEAN_STAT\n"
            "   AND R.EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE\n"
            " ORDER BY R.ROOM_NO"),
        // clang-format off
        .criteria = {Buildings(QStringLiteral("동 별"))
                         .BoundAsPrefix(QStringLiteral("ADONG")).LockedWhenSingle().Width(100)
                         .PrintedAs(QStringLiteral("동    별")).Into(f.cboDong),
                     Combo(QStringLiteral("층 별"), QStringLiteral("cboFloor"))
                         .Follows(
                             QStringLiteral("cboDong"),
                             [](TwCombo &c, const QString &dong) { FillFloorCombo(CurUpjangCode, dong, c); })
                         .BoundAsPrefix(QStringLiteral("AFLOOR")).Width(60)
                         .PrintedAs(QStringLiteral("층    별")).Into(f.cboFloor),
                     Combo(QStringLiteral("객실유형"), QStringLiteral("cboRoomType"),
                           [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), c); })
                         .BoundAsPrefix(QStringLiteral("AROOM_TYPE")).Width(100).Into(f.cboRoomType),
                     Combo(QStringLiteral("객실전망"), QStringLiteral("cboRoomView"),
                           [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("V"), c); })
                         .BoundAsPrefix(QStringLiteral("AROOM_VIEW")).Width(90).Into(f.cboRoomView),
                     Combo(QStringLiteral("객실상태"), QStringLiteral("cboRoomStat"),
                           [](TwCombo &c) {
                               // The code entries are loaded first; the extra entry is then
                               // appended to both the captions and the values.
                               FillCodeCombo(QStringLiteral("DA003"), c, true, false);
                               // the rooms in house and those taken early, together
                               c.setEntries(c.items() << QStringLiteral("재실 + 선입실"),
                                            c.values() << QStringLiteral("Temp1"));
                               // The first entry is chosen after the extra entry is added.
                               c.setCurrentIndex(0);
                           })
                         .BoundAsPrefix(QStringLiteral("AROOM_STAT"))
                         .LineFor([](const QString &stat) {
                             // The Temp1 value replaces the LIKE line with a fixed IN ('F', 'P')
                             // line, so :AROOM_STAT is not used for it.
                             return stat == QLatin1String("Temp1")
                                        ? QStringLiteral("   AND R.ROOM_STAT IN ('F', 'P')")
                                        : QStringLiteral("   AND R.ROOM_STAT LIKE :AROOM_STAT");
                         })
                         .Width(100).Into(f.cboRoomStat),
                     Combo(QStringLiteral("청소상태"), QStringLiteral("cboCleanStat"),
                           [](TwCombo &c) { FillCodeCombo(QStringLiteral("DA002"), c, true, false); })
                         .BoundAsPrefix(QStringLiteral("ACLEAN_STAT")).Width(80).Into(f.cboCleanStat),
                     Combo(QStringLiteral("전용구분"), QStringLiteral("cboExclusiveCode"),
                           [](TwCombo &c) { FillCodeCombo(QStringLiteral("C0014"), c, true, true); })
                         .BoundAsPrefix(QStringLiteral("AEXCLUSIVE_CODE")).Width(90).NotPrinted()
                         .MembershipOnly().Into(f.cboExclusiveCode)},
        // clang-format on
        // clang-format off
        .columns = {CenterCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 65),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60),
                    CenterCol(QStringLiteral("객실전망"), QStringLiteral("ROOM_VIEW"), 60),
                    CenterCol(QStringLiteral("객실상태"), QStringLiteral("ROOM_STAT"), 60),
                    CenterCol(QStringLiteral("청소상태"), QStringLiteral("CLEAN_STAT"), 60),
                    // the stay in the room now and the next one assigned to it, each under
                    // its heading, as the housekeeping board shows them
                    DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 85).InGroup(kNow),
                    NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 40).InGroup(kNow),
                    DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 85).InGroup(kNow),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 110).InGroup(kNow),
                    DateCol(QStringLiteral("입실예정일자"), QStringLiteral("NEXT_DATE"), 90).InGroup(kNext),
                    CenterCol(QStringLiteral("예약번호"), QStringLiteral("NEXT_RSV_NO"), 75).InGroup(kNext),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("NEXT_REMARKS"), 150).InGroup(kNext),
                    CenterCol(QStringLiteral("전용구분"), QStringLiteral("EXCLUSIVE_CODE"), 60)
                        .Printed(false).MembershipOnly()},
        // clang-format on
        .sortText = QStringLiteral("객실번호"),
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DBP050"), QStringLiteral("객실상태현황")}};
}

} // namespace

TfrmDBS050::TfrmDBS050(QWidget *parent) : TInquiryPage(parent)
{
    // Declare must come first so that ColumnOf can find CLEAN_STAT.
    Declare(roomStatusPage(*this));
    // dirty rooms in red
    rgrGrid->OnDrawCell = [this, clean = ColumnOf(u"CLEAN_STAT")](int col, int row, CellPaint &paint) {
        // The column index is captured at construction. Selected cells keep their colours.
        if (col == clean && !paint.selected && rgrGrid->cellValue(col, row) == QLatin1String("D"))
            paint.fontColor = clRed;
    };
}

void TfrmDBS050::bbtSearchClick()
{
    // the combos fill when the screen is shown
    if (isVisible())
        TInquiryPage::bbtSearchClick();
}

// ---- DBS250 ----

namespace {

struct DirtyGroup
{
    // The room status counted and used as the alias prefix.
    const char *stat;
    // The heading over the group's type columns and its sum.
    const char *title;
};
// The order of the entries sets the order of the column groups.
const DirtyGroup kDirtyGroups[] = {
    {"E", "퇴실예정"}, {"V", "공실"}, {"O", "OOO"}, {"I", "OOI"}, {"P", "선입실"}};
// R and P rooms count together
const char *const kDirtyTypes[][2] = {
    {"H", "'H'"}, {"S", "'S'"}, {"G", "'G'"}, {"R", "'R', 'P'"}, {"D", "'D'"}};

// For each group this builds five type counts and a sum. Status E, for example, gives E_H, E_S,
// E_G, E_R (types R and P) and E_D, plus E_SUM over every type. The inner query takes every room
// with CLEAN_STAT 'D', with no business-place filter. TOTAL counts only the five listed statuses.
// The ROLLUP row has a NULL building, titled "계"; NULLS LAST sorts it after the buildings.
QString dirtyRoomsSql()
{
    QString counts;
    for (const DirtyGroup &g : kDirtyGroups) {
        const QString stat = QString::fromLatin1(g.stat);
        for (const auto &t : kDirtyTypes)
            counts += QStringLiteral(
                          "       SUM(CASE WHEN R.ROOM_STAT = '%1' AND R.ROOM_TYPE IN (%2) THEN 1 ELSE 0 END)"
                          " AS %1_%3,\n")
                          .arg(stat, QString::fromLatin1(t[1]), QString::fromLatin1(t[0]));
        // every room type counts in the group's sum, listed or not
        counts += QStringLiteral("       SUM(CASE WHEN R.ROOM_STAT = '%1' THEN 1 ELSE 0 END) AS %1_SUM,\n")
                      .arg(stat);
    }
    return QStringLiteral("SELECT R.DONG_GUBUN,\n"
                          "       CASE WHEN GROUPING(R.DONG_GUBUN) = 1 THEN '계'\n"
                          "            ELSE (SELECT MAX(D.DONG_NAME) FROM DZ021MS D\n"
                          "                   WHERE D.DONG_GUBUN = R.DONG_GUBUN) END AS DONG_NAME,\n") +
           counts +
           QStringLiteral(
               "       SUM(CASE WHEN R.ROOM_STAT IN ('E', 'V', 'O', 'I', 'P') THEN 1 ELSE 0 END) AS TOTAL\n"
               "  FROM (SELECT SUBSTR(ROOM_NO, 1, 2) AS DONG_GUBUN, ROOM_TYPE, ROOM_STAT\n"
               "          FROM DZ020MS WHERE CLEAN_STAT = 'D') R\n"
               " GROUP BY ROLLUP (R.DONG_GUBUN)\n"
               " ORDER BY R.DONG_GUBUN NULLS LAST");
}

// The columns follow the same group and type order, so their fields match the SQL aliases.
QList<InquiryColumn> dirtyRoomsColumns()
{
    QList<InquiryColumn> columns{CenterCol(QStringLiteral("동"), QStringLiteral("DONG_GUBUN"), 40),
                                 TextCol(QStringLiteral("동명"), QStringLiteral("DONG_NAME"), 90)};
    for (const DirtyGroup &g : kDirtyGroups) {
        const QString stat = QString::fromLatin1(g.stat);
        const QString group = QString::fromUtf8(g.title);
        for (const auto &t : kDirtyTypes)
            columns << AmountCol(QString::fromLatin1(t[0]), stat + u'_' + QString::fromLatin1(t[0]), 34)
                           .Summed(false)
                           .InGroup(group);
        columns << AmountCol(QStringLiteral("계"), stat + QStringLiteral("_SUM"), 40)
                       .Summed(false)
                       .InGroup(group);
    }
    columns << AmountCol(QStringLiteral("합계"), QStringLiteral("TOTAL"), 50).Summed(false);
    return columns;
}

// The dirty rooms of every business place per building, by room status and type, on
// the business date.
const InquiryPage kDBS250{.name = QStringLiteral("frmDBS250"),
                          .caption = QStringLiteral("당일 정비객실 총괄현황"),
                          .sql = dirtyRoomsSql(),
                          .columns = dirtyRoomsColumns()};

} // namespace

TfrmDBS250::TfrmDBS250(QWidget *parent) : TInquiryPage(kDBS250, parent)
{
    // the business date, shown and not chosen
    for (QWidget *w : {static_cast<QWidget *>(medDateFrom), static_cast<QWidget *>(medDateTo),
                       static_cast<QWidget *>(wlbDateTo)})
        w->setEnabled(false);
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        // The ROLLUP total row has an empty DONG_GUBUN; that row alone is painted yellow.
        if (!paint.selected && rgrGrid->cellValue(rgrGrid->columnOfField(u"DONG_GUBUN"), row).isEmpty())
            paint.color = clYellow;
    };
}

void TfrmDBS250::bbtSearchClick()
{
    // Both dates are reset to TaskDate before every search.
    medDateFrom->setValue(TaskDate);
    medDateTo->setValue(TaskDate);
    TInquiryPage::bbtSearchClick();
}

// ---- DBS063 ----

namespace {

// The village's rooms per date and room type.
InquiryPage villageRoomsPage(TfrmDBS063 &f)
{
    // DAYS crossed with TYPES gives every date a row for each type found in PLANNED, BLOCKS or
    // BOOKED, even one with no data. OPEN_ROOMS keeps the rooms of buildings listed under DB064,
    // leaving out rooms held exclusively by a paid, uncancelled M or F membership. BOOKED counts
    // reserved nights with no room checked in yet. For example, 10 general and 2 control rooms
    // against 6 blocks and 3 bookings give a total of 9 and 3 free.
    return {
        .name = QStringLiteral("frmDBS063"),
        .caption = QStringLiteral("누리마을 객실 현황"),
        .sql = QStringLiteral(
            "WITH DAYS AS (\n"
            "    SELECT TO_CHAR(D, 'YYYYMMDD') AS USE_DATE\n"
            "      FROM generate_series(TO_DATE(:ADATE_FROM, 'YYYYMMDD'), TO_DATE(:ADATE_TO, 'YYYYMMDD'), INTERVAL '1 day') D\n"
            "), OPEN_ROOMS AS (\n"
            "    SELECT R.ROOM_NO, R.ROOM_TYPE FROM DZ020MS R\n"
            "     WHERE SUBSTR(R.ROOM_NO, 1, 2) IN (SELECT DETAIL FROM ZX010MS WHERE HEAD = 'DB064' AND DETAIL <> ' ')\n"
            "       AND NOT EXISTS (SELECT 1 FROM AA010MS A\n"
            "                        WHERE A.EXCLUSIVE_ROOM_NO = R.ROOM_NO AND A.EXCLUSIVE_CODE IN ('M', 'F')\n"
            "                          AND A.PAY_COMPLETE_YN = 'Y' AND A.CANCEL_DATE IS NULL)\n"
            "), BLOCKS AS (\n"
            "    SELECT B.TASK_DATE AS USE_DATE, R.ROOM_TYPE,\n"
            "           COUNT(*) FILTER (WHERE B.BLOCK_STAT = 'F') AS STAY_CNT,\n"
            "           COUNT(*) FILTER (WHERE B.BLOCK_STAT = 'I') AS INVEN_CNT,\n"
            "           COUNT(*) FILTER (WHERE B.BLOCK_STAT = 'O') AS ORDER_CNT,\n"
            "           COUNT(*) FILTER (WHERE B.BLOCK_STAT = 'A') AS ASSIGN_CNT\n"
            "      FROM DA100MS B JOIN OPEN_ROOMS R ON R.ROOM_NO = B.ROOM_NO\n"
            "     WHERE B.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "     GROUP BY B.TASK_DATE, R.ROOM_TYPE\n"
            "), BOOKED AS (\n"
            "    SELECT D.USE_DATE, COALESCE(NULLIF(D.MENU_ITEM3, ''), A.ROOM_TYPE) AS ROOM_TYPE, COUNT(*) AS RSV_CNT\n"
            "      FROM CA010MS A JOIN CA011DT D ON D.RSV_NO = A.RSV_NO\n"
            "     WHERE A.NURI_YN = 'Y' AND A.STATUS_CODE IN ('R', 'U') AND A.CHECKIN_ROOM_CNT = 0\n"
            "       AND A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "       AND D.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
            "     GROUP BY D.USE_DATE, COALESCE(NULLIF(D.MENU_ITEM3, ''), A.ROOM_TYPE)\n"
            "), PLANNED AS (\n"
            "    SELECT DETAIL AS ROOM_TYPE, COALESCE(CAST(NULLIF(ITEM1, '') AS NUMERIC), 0) AS EXCLUSIVE_ROOMS,\n"
            "           COALESCE(CAST(NULLIF(ITEM2, '') AS NUMERIC), 0) AS GENERAL_ROOMS,\n"
            "           COALESCE(CAST(NULLIF(ITEM3, '') AS NUMERIC), 0) AS CONTROL_ROOMS\n"
            "      FROM ZX010MS WHERE HEAD = 'DB063' AND DETAIL <> ' '\n"
            "), TYPES AS (\n"
            "    SELECT ROOM_TYPE FROM PLANNED UNION SELECT ROOM_TYPE FROM BLOCKS UNION SELECT ROOM_TYPE FROM BOOKED\n"
            ")\n"
            "SELECT X.USE_DATE, T.ROOM_TYPE, COALESCE(P.EXCLUSIVE_ROOMS, 0) AS EXCLUSIVE_ROOMS,\n"
            "       COALESCE(P.GENERAL_ROOMS, 0) AS GENERAL_ROOMS, COALESCE(P.CONTROL_ROOMS, 0) AS CONTROL_ROOMS,\n"
            "       COALESCE(B.STAY_CNT, 0) AS STAY_CNT, COALESCE(B.INVEN_CNT, 0) AS INVEN_CNT,\n"
            "       COALESCE(B.ORDER_CNT, 0) AS ORDER_CNT, COALESCE(B.ASSIGN_CNT, 0) AS ASSIGN_CNT,\n"
            "       COALESCE(K.RSV_CNT, 0) AS RSV_CNT,\n"
            "       COALESCE(B.STAY_CNT + B.INVEN_CNT + B.ORDER_CNT + B.ASSIGN_CNT, 0) + COALESCE(K.RSV_CNT, 0) AS TOTAL_CNT,\n"
            "       COALESCE(P.GENERAL_ROOMS, 0) + COALESCE(P.CONTROL_ROOMS, 0)\n"
            "         - (COALESCE(B.STAY_CNT + B.INVEN_CNT + B.ORDER_CNT + B.ASSIGN_CNT, 0) + COALESCE(K.RSV_CNT, 0)) AS FREE_CNT\n"
            "  FROM DAYS X CROSS JOIN TYPES T\n"
            "  LEFT JOIN PLANNED P ON P.ROOM_TYPE = T.ROOM_TYPE\n"
            "  LEFT JOIN BLOCKS B ON B.USE_DATE = X.USE_DATE AND B.ROOM_TYPE = T.ROOM_TYPE\n"
            "  LEFT JOIN BOOKED K ON K.USE_DATE = X.USE_DATE AND K.ROOM_TYPE = T.ROOM_TYPE\n"
            " ORDER BY X.USE_DATE, COALESCE((SELECT CAST(NULLIF(Z.ITEM7, '') AS NUMERIC) FROM ZX010MS Z\n"
            "                                 WHERE Z.HEAD = 'DA009' AND Z.DETAIL = T.ROOM_TYPE), 997), T.ROOM_TYPE"),
        .columns = {DateCol(QStringLiteral("일자"), QStringLiteral("USE_DATE"), 86),
                    CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 60),
                    NumberCol(QStringLiteral("전용객실"), QStringLiteral("EXCLUSIVE_ROOMS"), 60),
                    NumberCol(QStringLiteral("일반객실"), QStringLiteral("GENERAL_ROOMS"), 60),
                    NumberCol(QStringLiteral("CONTROL"), QStringLiteral("CONTROL_ROOMS"), 60),
                    NumberCol(QStringLiteral("재실"), QStringLiteral("STAY_CNT"), 50),
                    NumberCol(QStringLiteral("INVEN"), QStringLiteral("INVEN_CNT"), 50),
                    NumberCol(QStringLiteral("ORDER"), QStringLiteral("ORDER_CNT"), 50),
                    NumberCol(QStringLiteral("ASS"), QStringLiteral("ASSIGN_CNT"), 50),
                    NumberCol(QStringLiteral("예약수량"), QStringLiteral("RSV_CNT"), 60),
                    NumberCol(QStringLiteral("합계수량"), QStringLiteral("TOTAL_CNT"), 60),
                    NumberCol(QStringLiteral("여유수량"), QStringLiteral("FREE_CNT"), 60)},
        .legends = {InquiryLegend{QStringLiteral("lblLegendTotal"),
                                  QStringLiteral("* 합계수량 = 재실 + INVEN + ORDER + ASS + 예약수량")}
                        .Into(f.lblLegendTotal),
                    InquiryLegend{QStringLiteral("lblLegendFree"),
                                  QStringLiteral("* 여유수량 = 일반객실 + CONTROL - 합계수량")}
                        .Into(f.lblLegendFree)}};
}

} // namespace

TfrmDBS063::TfrmDBS063(QWidget *parent) : TInquiryPage(parent)
{
    // Declare must come first so that ColumnOf can find FREE_CNT below.
    Declare(villageRoomsPage(*this));
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        // The last digit of USE_DATE decides the shade: even days are green, odd days keep the
        // default.
        if (!paint.selected &&
            rgrGrid->cellValue(rgrGrid->columnOfField(u"USE_DATE"), row).right(1).toInt() % 2 == 0)
            paint.color = clMoneyGreen;
    };
    rgrGrid->OnDrawCell = [this, free = ColumnOf(u"FREE_CNT")](int col, int row, CellPaint &paint) {
        if (col != free)
            return;
        // A negative free count shows red and a positive one blue; zero, or text that does not
        // parse, leaves the default colour.
        const int n = rgrGrid->cellValue(col, row).toInt();
        if (n < 0)
            paint.fontColor = clRed;
        else if (n > 0)
            paint.fontColor = clBlue;
    };
}
