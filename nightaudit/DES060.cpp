/*
 * Defines a single-date inquiry of key rooms and occupied rooms and adjusts its printed report.
 * The page's statement counts each building's key rooms from the room master (DZ020MS) and the
 * date's occupied rooms from the stays. It puts a village on each building through DZ021MS, then
 * cubes village, building and room type, marking a rolled-up building with '99' and a rolled-up
 * room type with 'ZZ'. The form starts on the day before the business date, and its report breaks
 * pages on each village and turns off the summary band.
 */
#include "DES060.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/DZP002.h"
#include "platform/QuickReport.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// Key rooms from the room master and the rooms occupied on the date (in house, or in
// and out that day) by the member's kind, cubed over village, building and room type;
// a building's subtotal without its village is dropped.
const InquiryPage kDES060{
    .name = QStringLiteral("frmDES060"),
    .caption = QStringLiteral("Rididu Dodur Occupied Rooms Status"),
    .period = Period::OneDate,
    .periodTitle = QStringLiteral("Sale Date"),
    .sql = QStringLiteral(
        "WITH K AS (SELECT SUBSTR(R.ROOM_NO, 1, 2) AS DONG, R.ROOM_TYPE,"
        "           COUNT(*) FILTER (WHERE R.EXCLUSIVE_CODE = '02') AS KEY_FULL_MASTER,"
        "           COUNT(*) FILTER (WHERE R.EXCLUSIVE_CODE = '01') AS KEY_NON_FM,"
        "           COUNT(*) FILTER (WHERE R.EXCLUSIVE_CODE IN ('01', '02')) AS KEY_ROOMS, 0 AS SALE_FULL_MASTER,"
        "           0 AS SALE_NON_FM_NORMAL, 0 AS SALE_NON_FM_HU"
        "           FROM DZ020MS R WHERE R.UPJANG_CODE = :AUPJANG_CODE GROUP BY 1, 2),\n"
        "     O AS (SELECT SUBSTR(A.ROOM_NO, 1, 2) AS DONG, A.ROOM_TYPE, 0, 0, 0,"
        "           COUNT(*) FILTER (WHERE M.EXCLUSIVE_CODE IN ('F', 'M')),"
        "           COUNT(*) FILTER (WHERE NVL(M.EXCLUSIVE_CODE, ' ') NOT IN ('F', 'M') AND NVL(A.GUEST_TYPE, ' ') <> '910'),"
        "           COUNT(*) FILTER (WHERE NVL(M.EXCLUSIVE_CODE, ' ') NOT IN ('F', 'M') AND A.GUEST_TYPE = '910')"
        "           FROM DA010MS A LEFT JOIN BB010MS M ON M.MEMBER_NO = NVL(A.MEMBER_NO, '9900000001')"
        "           WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.OUT_YN IN ('Y', 'N') AND A.MANAGE_NO > 0"
        "           AND ((A.CHECKIN_DATE <= :ATASK_DATE AND A.CHECKOUT_DATE > :ATASK_DATE)"
        "             OR (A.CHECKIN_DATE = :ATASK_DATE AND A.CHECKOUT_DATE = :ATASK_DATE)) GROUP BY 1, 2),\n"
        "     U AS (SELECT B.VILLAGE_GUBUN AS VILLAGE, X.* FROM (SELECT * FROM K UNION ALL SELECT * FROM O) X"
        "           LEFT JOIN DZ021MS B ON B.UPJANG_CODE = :AUPJANG_CODE AND B.DONG_GUBUN = X.DONG),\n"
        "     C AS (SELECT NVL(VILLAGE, '99') AS VILLAGE, GROUPING(VILLAGE) AS GV,"
        "           CASE WHEN GROUPING(DONG) = 1 THEN '99' ELSE DONG END AS DONG, GROUPING(DONG) AS GD,"
        "           CASE WHEN GROUPING(ROOM_TYPE) = 1 THEN 'ZZ' ELSE ROOM_TYPE END AS ROOM_TYPE,"
        "           SUM(KEY_ROOMS) AS KEY_ROOMS, SUM(KEY_FULL_MASTER) AS KEY_FULL_MASTER,"
        "           SUM(SALE_FULL_MASTER) AS SALE_FULL_MASTER, SUM(KEY_NON_FM) AS KEY_NON_FM,"
        "           SUM(SALE_NON_FM_NORMAL) AS SALE_NON_FM_NORMAL, SUM(SALE_NON_FM_HU) AS SALE_NON_FM_HU"
        "           FROM U GROUP BY CUBE (VILLAGE, DONG, ROOM_TYPE))\n"
        "SELECT  C.VILLAGE, CASE WHEN C.GV = 1 THEN 'Grand Total' ELSE NVL(V.ITEM1, C.VILLAGE) END AS VILLAGE_NAME,"
        "        C.DONG, CASE WHEN C.GD = 1 THEN CASE WHEN C.GV = 1 THEN 'Grand Total' ELSE 'Sub Total' END"
        "                     ELSE NVL(B.DONG_ENG_NAME, C.DONG) END AS DONG_NAME,"
        "        C.ROOM_TYPE, CASE WHEN C.ROOM_TYPE = 'ZZ' THEN 'Total' ELSE NVL(T.DETAIL_NAME, C.ROOM_TYPE) END AS ROOM_TYPE_NAME,"
        "        C.KEY_ROOMS, C.KEY_FULL_MASTER, C.SALE_FULL_MASTER, C.KEY_NON_FM, C.SALE_NON_FM_NORMAL, C.SALE_NON_FM_HU,"
        "        C.SALE_FULL_MASTER + C.SALE_NON_FM_NORMAL + C.SALE_NON_FM_HU AS SALE_TTL\n"
        "FROM    C LEFT JOIN ZX010MS V ON V.HEAD = 'DZ000' AND V.DETAIL = C.VILLAGE"
        " LEFT JOIN DZ021MS B ON B.UPJANG_CODE = :AUPJANG_CODE AND B.DONG_GUBUN = C.DONG"
        " LEFT JOIN ZX010MS T ON T.HEAD = 'DA009' AND T.DETAIL = C.ROOM_TYPE\n"
        "WHERE   NOT (C.GV = 1 AND C.GD = 0)\n"
        "ORDER BY C.VILLAGE, C.DONG, CASE WHEN C.ROOM_TYPE = 'ZZ' THEN 1 ELSE 0 END,"
        " CAST(NULLIF(REGEXP_REPLACE(T.ITEM7, '[^0-9]', '', 'g'), '') AS NUMERIC), C.ROOM_TYPE"),
    // clang-format off
    .columns = {TextCol(QStringLiteral("Village"), QStringLiteral("VILLAGE_NAME"), 90).PaperWidth(80),
                TextCol(QStringLiteral("Building"), QStringLiteral("DONG_NAME"), 90).PaperWidth(80),
                TextCol(QStringLiteral("Type"), QStringLiteral("ROOM_TYPE_NAME")).PaperWidth(70),
                AmountCol(QStringLiteral("Key Rooms"), QStringLiteral("KEY_ROOMS")).Summed(false),
                AmountCol(QStringLiteral("F/Master Key Rooms"), QStringLiteral("KEY_FULL_MASTER"), 110)
                    .Summed(false),
                AmountCol(QStringLiteral("F/Master Occ/Rooms"), QStringLiteral("SALE_FULL_MASTER"), 110)
                    .Summed(false),
                AmountCol(QStringLiteral("Salealbe Key Rooms"), QStringLiteral("KEY_NON_FM"), 110)
                    .Summed(false).PrintedAs(QStringLiteral("Saleable Key Rooms")),
                AmountCol(QStringLiteral("Sold Rms"), QStringLiteral("SALE_NON_FM_NORMAL")).Summed(false),
                AmountCol(QStringLiteral("H/U"), QStringLiteral("SALE_NON_FM_HU"), 60).Summed(false),
                AmountCol(QStringLiteral("Occupied Rooms"), QStringLiteral("SALE_TTL"), 100)
                    .Summed(false).PrintedAs(QStringLiteral("Occupied Room")),
                HiddenCol(QStringLiteral("ROOM_TYPE"), QStringLiteral("ROOM_TYPE"))},
    // clang-format on
    // the room-type totals on yellow
    .level = [](const InquiryRow &r) { return r[u"ROOM_TYPE"] == QLatin1String("ZZ") ? 1 : 0; },
    .report = {QStringLiteral("DEP060"), QStringLiteral("Hotel Occupied Rooms Status")}};

} // namespace

// The key-room part counts rooms by exclusive code 02 and 01 with zero sale columns, and the
// occupied part has zero key columns, so the UNION ALL lines up column for column. A stay counts
// when it is in house over the night of the date, or arrives and leaves on the date itself.
// Members whose exclusive code is F or M go to F/Master; the others split on guest type 910 into
// H/U or sold rooms. A stay without a member number is matched against a fixed member number.
TfrmDES060::TfrmDES060(QWidget *parent) : TInquiryPage(kDES060, parent) {}

void TfrmDES060::FormCreate()
{
    TInquiryPage::FormCreate();
    // The date starts on the day before the business date.
    medDateFrom->setValue(AddDays(GetTaskDate(), -1));
}

std::unique_ptr<TfrmDZP002> TfrmDES060::CreateReport()
{
    // Starts from the page's own report and adds a zero-height group header band on VILLAGE.
    auto report = TInquiryPage::CreateReport();
    // each village on pages of its own
    if (auto *group =
            new TQRBand(report->qrpReport, QStringLiteral("qrbVillage"), TQRBand::Type::GroupHeader, 0)) {
        // Grouping works because the rows come ordered by VILLAGE first. For a village V with
        // building 01 and room type A, the cube keeps (V, 01, A), its room-type total (V, 01, ZZ),
        // and the village's (V, 99, A) and (V, 99, ZZ), plus the grand-total rows. The rows that
        // keep building 01 under the grand total are filtered out, so each building appears only
        // under its village.
        group->groupField = QStringLiteral("VILLAGE");
        // Village '99' is given both to a building with no DZ021MS village and to the grand total,
        // so those rows share one group; the GV flag only picks their names.
        group->newPageOnChange = true;
    }
    // a count of rows and total rows together tells nothing: no summary line
    report->qrbSummary->setEnabled(false);
    // an empty count prints nothing, so the rooms there are stand out
    for (QStringView field : {u"KEY_ROOMS", u"KEY_FULL_MASTER", u"SALE_FULL_MASTER", u"KEY_NON_FM",
                              u"SALE_NON_FM_NORMAL", u"SALE_NON_FM_HU", u"SALE_TTL"})
        if (TQRDBText *cell = report->Cell(field))
            cell->setBlankZero(true);
    // Ownership of the report passes to the caller.
    return report;
}
