/*
 * Describes the Daily Sauna Report as one constant InquiryPage description, which the constructor
 * hands to TInquiryPage. The query takes the single sale date as :ATASK_DATE and derives the spans
 * from it; for 20240315 that gives D 20240315, LD 20230315, MF 20240301 and LMF 20230301, and
 * FN_GET_YTD_DATE gives the starts of the two year-to-date spans. It reads DE060MS once, from the
 * earliest of those starts up to D, and filters the six sums per span. It then rolls them up by
 * division, subdivision and adult or child. The columns group the eighteen figures under TODAY,
 * M.T.D and Y.T.D through the col helper.
 */
#include "DES090.h"

#include "platform/WControls.h"

using namespace col;

namespace {

// Builds one figure column in the given header group; the paper width follows the field's suffix,
// e.g. T_GST gets 32 and T_REV or T_AVG gets 54.
InquiryColumn col(const QString &title, const QString &field, const QString &group)
{
    // a revenue and an average per guest are amounts of nine digits, guests a count
    const int print = field.endsWith(QLatin1String("_GST")) ? 32 : 54;
    // Every figure is shown 64 wide and not summed, because the rollup rows already carry each
    // total. An average is ROUND(revenue / guests) from the query, and 0 when there are no guests:
    // 1,250,000 over 25 guests gives 50,000, so a sum of averages would mean nothing. On paper
    // only the title's last word is printed, e.g. "REVENUE T.Y.M" prints as "T.Y.M" beneath its
    // M.T.D group.
    return AmountCol(title, field, 64)
        .Summed(false)
        .PrintedAs(title.section(u' ', -1))
        .PaperWidth(print)
        .InGroup(group);
}

// The rollup over division, subdivision and adult or child: the lines, each division's
// total (but division '20''s) and the grand total; a division's subdivision totals are
// dropped.
const InquiryPage kDES090{
    .name = QStringLiteral("frmDES090"),
    .caption = QStringLiteral("Daily Sauna Report"),
    .period = Period::OneDate,
    .periodTitle = QStringLiteral("Sale Date"),
    .sql = QStringLiteral(
        "WITH W AS (SELECT CAST(:ATASK_DATE AS TEXT) AS D,"
        " TO_CHAR(ADD_MONTHS(TO_DATE(:ATASK_DATE, 'YYYYMMDD'), -12), 'YYYYMMDD') AS LD,"
        " SUBSTR(:ATASK_DATE, 1, 6) || '01' AS MF,"
        " TO_CHAR(ADD_MONTHS(TO_DATE(:ATASK_DATE, 'YYYYMMDD'), -12), 'YYYYMM') || '01' AS LMF,"
        " FN_GET_YTD_DATE(:ATASK_DATE, 'F') AS YB,"
        " FN_GET_YTD_DATE(TO_CHAR(ADD_MONTHS(TO_DATE(:ATASK_DATE, 'YYYYMMDD'), -12), 'YYYYMMDD'), 'F') AS LYB),\n"
        " R AS (SELECT S.GUBUN1, S.GUBUN2, S.DAESO_CODE, GROUPING(S.GUBUN1) AS N1, GROUPING(S.GUBUN2) AS N2,"
        " GROUPING(S.DAESO_CODE) AS N3,"
        " SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE = W.D) AS T_GST, SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE = W.LD) AS LT_GST,"
        " SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE = W.D) AS T_REV, SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE = W.LD) AS LT_REV,"
        " SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_GST, SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE BETWEEN W.LMF AND W.LD) AS LM_GST,"
        " SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_REV, SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.LMF AND W.LD) AS LM_REV,"
        " SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE BETWEEN W.YB AND W.D) AS Y_GST, SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE BETWEEN W.LYB AND W.LD) AS LY_GST,"
        " SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.YB AND W.D) AS Y_REV, SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.LYB AND W.LD) AS LY_REV"
        " FROM DE060MS S, W WHERE S.TASK_DATE BETWEEN LEAST(W.LYB, W.LMF, W.LD) AND W.D"
        " GROUP BY ROLLUP (S.GUBUN1, S.GUBUN2, S.DAESO_CODE))\n"
        "SELECT  CASE WHEN R.N1 = 1 THEN '99' ELSE R.GUBUN1 END AS GUBUN1,"
        " CASE WHEN R.N2 = 1 THEN '99' ELSE R.GUBUN2 END AS GUBUN2,"
        " CASE WHEN R.N3 = 1 THEN 'Z' ELSE R.DAESO_CODE END AS DAESO_CODE,"
        " CASE WHEN R.N1 = 1 THEN 'GRAND TOTAL' ELSE NVL(FN_GET_CODE_NAME('DE003', R.GUBUN1), R.GUBUN1) END AS GUBUN1_NAME,"
        " CASE WHEN R.N1 = 1 THEN NULL WHEN R.N2 = 1 THEN 'Total'"
        "      ELSE NVL(FN_GET_CODE_NAME('DE004', R.GUBUN2), R.GUBUN2) END AS GUBUN2_NAME,"
        " CASE WHEN R.N1 = 1 THEN NULL WHEN R.N3 = 1 THEN 'Sub Tot'"
        "      ELSE NVL((SELECT ITEM1 FROM ZX010MS WHERE HEAD = 'J0006' AND DETAIL = R.DAESO_CODE), R.DAESO_CODE) END AS DAESO_NAME,"
        " NVL(R.T_GST, 0) AS T_GST, NVL(R.T_REV, 0) AS T_REV,"
        " CASE WHEN NVL(R.T_GST, 0) > 0 THEN ROUND(R.T_REV / R.T_GST) ELSE 0 END AS T_AVG,"
        " NVL(R.LT_GST, 0) AS LT_GST, NVL(R.LT_REV, 0) AS LT_REV,"
        " CASE WHEN NVL(R.LT_GST, 0) > 0 THEN ROUND(R.LT_REV / R.LT_GST) ELSE 0 END AS LT_AVG,"
        " NVL(R.M_GST, 0) AS M_GST, NVL(R.M_REV, 0) AS M_REV,"
        " CASE WHEN NVL(R.M_GST, 0) > 0 THEN ROUND(R.M_REV / R.M_GST) ELSE 0 END AS M_AVG,"
        " NVL(R.LM_GST, 0) AS LM_GST, NVL(R.LM_REV, 0) AS LM_REV,"
        " CASE WHEN NVL(R.LM_GST, 0) > 0 THEN ROUND(R.LM_REV / R.LM_GST) ELSE 0 END AS LM_AVG,"
        " NVL(R.Y_GST, 0) AS Y_GST, NVL(R.Y_REV, 0) AS Y_REV,"
        " CASE WHEN NVL(R.Y_GST, 0) > 0 THEN ROUND(R.Y_REV / R.Y_GST) ELSE 0 END AS Y_AVG,"
        " NVL(R.LY_GST, 0) AS LY_GST, NVL(R.LY_REV, 0) AS LY_REV,"
        " CASE WHEN NVL(R.LY_GST, 0) > 0 THEN ROUND(R.LY_REV / R.LY_GST) ELSE 0 END AS LY_AVG"
        "\nFROM    R\n"
        "WHERE   NOT (R.N1 = 0 AND R.N2 = 0 AND R.N3 = 1) AND NOT (R.N1 = 0 AND R.N2 = 1 AND R.GUBUN1 = '20')\n"
        "ORDER BY 1, 2, 3"),
    // clang-format off
    .columns = {TextCol(QStringLiteral("DIVISION"), QStringLiteral("GUBUN1_NAME"), 100)
                    .PaperWidth(56).InGroup(QStringLiteral("DIVISION")),
                TextCol(QString(), QStringLiteral("GUBUN2_NAME"), 90)
                    .PaperWidth(48).InGroup(QStringLiteral("DIVISION")),
                TextCol(QString(), QStringLiteral("DAESO_NAME"), 60)
                    .PaperWidth(46).InGroup(QStringLiteral("DIVISION")),
                col(QStringLiteral("GSTS TDY"), QStringLiteral("T_GST"), QStringLiteral("TODAY")),
                col(QStringLiteral("GSTS LTY"), QStringLiteral("LT_GST"), QStringLiteral("TODAY")),
                col(QStringLiteral("REVENUE TDY"), QStringLiteral("T_REV"), QStringLiteral("TODAY")),
                col(QStringLiteral("REVENUE LTY"), QStringLiteral("LT_REV"), QStringLiteral("TODAY")),
                col(QStringLiteral("AVG. TDY"), QStringLiteral("T_AVG"), QStringLiteral("TODAY")),
                col(QStringLiteral("AVG. LTY"), QStringLiteral("LT_AVG"), QStringLiteral("TODAY")),
                col(QStringLiteral("GSTS T.Y.M"), QStringLiteral("M_GST"), QStringLiteral("M.T.D")),
                col(QStringLiteral("GSTS L.Y.M"), QStringLiteral("LM_GST"), QStringLiteral("M.T.D")),
                col(QStringLiteral("REVENUE T.Y.M"), QStringLiteral("M_REV"), QStringLiteral("M.T.D")),
                col(QStringLiteral("REVENUE L.Y.M"), QStringLiteral("LM_REV"), QStringLiteral("M.T.D")),
                col(QStringLiteral("AVG. T.Y.M"), QStringLiteral("M_AVG"), QStringLiteral("M.T.D")),
                col(QStringLiteral("AVG. L.Y.M"), QStringLiteral("LM_AVG"), QStringLiteral("M.T.D")),
                col(QStringLiteral("GSTS T.Y"), QStringLiteral("Y_GST"), QStringLiteral("Y.T.D")),
                col(QStringLiteral("GSTS L.Y"), QStringLiteral("LY_GST"), QStringLiteral("Y.T.D")),
                col(QStringLiteral("REVENUE T.Y"), QStringLiteral("Y_REV"), QStringLiteral("Y.T.D")),
                col(QStringLiteral("REVENUE L.Y"), QStringLiteral("LY_REV"), QStringLiteral("Y.T.D")),
                col(QStringLiteral("AVG. T.Y"), QStringLiteral("Y_AVG"), QStringLiteral("Y.T.D")),
                col(QStringLiteral("AVG. L.Y"), QStringLiteral("LY_AVG"), QStringLiteral("Y.T.D")),
                HiddenCol(QStringLiteral("GUBUN1"), QStringLiteral("GUBUN1"))},
    // clang-format on
    .level =
        [](const InquiryRow &r) {
            // Picks the row's level from the codes the query puts in place of the rollup's null
            // keys. The grand total has GUBUN1 '99' and gets 2, a division total has DAESO_CODE
            // 'Z' and gets 1, and a detail line gets 0. Subdivision totals would also carry 'Z',
            // but they never arrive because the query's WHERE drops them, as it drops division
            // '20''s total. GUBUN1 is read from the hidden column kept in the row for this test.
            return r[u"GUBUN1"] == QLatin1String("99") ? 2 : r[u"DAESO_CODE"] == QLatin1String("Z") ? 1 : 0;
        },
    // eighteen figures across the page: printed small
    .report = {QStringLiteral("DEP090"), QStringLiteral("DAILY SAUNA REPORT"), QPageLayout::Landscape, 6}};

} // namespace

// The class adds no members of its own, so all it shows and prints comes from the kDES090
// description.
TfrmDES090::TfrmDES090(QWidget *parent) : TInquiryPage(kDES090, parent) {}
