/*
 * Builds the daily make-up summaries of a place's rooms: per day, the rooms sold, the stays, and
 * the departure and stay-over cleanings overall and per room type. SummarySql writes one SQL for
 * both screens. `full` adds type P and a final total row, and summaryColumns lays out the matching
 * grid columns. TfrmDGS200 is TfrmDGS210 given the shorter page, and both open on the day before
 * the business date.
 */
#include "DGS200.h"

#include "app/base/Helpers.h"
#include "platform/WControls.h"

#include <QDate>

using namespace col;

QString TfrmDGS210::MakeUpKindSql(const QString &roomStat)
{
    // Room status 'F' counts as a stay-over cleaning and every other status, NULL included, as a
    // departure cleaning.
    return QStringLiteral("CASE WHEN %1 = 'F' THEN '재실청소' ELSE '퇴실청소' END").arg(roomStat);
}

QString TfrmDGS210::SummarySql(bool full)
{
    // The type list must match summaryColumns' list in order and content, since the grid finds
    // each count by its field name.
    QStringList types{QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("G"), QStringLiteral("R"),
                      QStringLiteral("D")};
    if (full)
        types << QStringLiteral("P");
    QString perType;
    // Each type adds two counted columns; for "H" they are H_OUT_CLEAN and H_IN_CLEAN.
    for (const QString &t : types)
        perType +=
            QStringLiteral(
                ",\n       COUNT(KIND) FILTER (WHERE KIND = '퇴실청소' AND ROOM_TYPE = '%1') AS %1_OUT_CLEAN,"
                "\n       COUNT(KIND) FILTER (WHERE KIND = '재실청소' AND ROOM_TYPE = '%1') AS %1_IN_CLEAN")
                .arg(t);
    // D joins four sources on one row shape, each filling only its own part. Make-up records are
    // classed by room status, and the history rows carry their own clean type unless it is empty
    // or '해당없음'. Sales give the rooms sold per day. Nights after the check-in day give distinct
    // stays. With `full`, GROUPING SETS adds a total row labelled 'total' and sorted last by
    // GROUPING. HAVING drops the total row an empty period would otherwise yield.
    return QStringLiteral(
               "WITH D AS (\n"
               "  SELECT A.TASK_DATE, 0 AS ROOMS, 0 AS STAYS, R.ROOM_TYPE, %1 AS KIND\n"
               "    FROM DG020MS A JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO\n"
               "   WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "  UNION ALL\n"
               "  SELECT H.TASK_DATE, 0, 0, H.ROOM_TYPE, H.CLEAN_TYPE\n"
               "    FROM DZ020MH H\n"
               "   WHERE H.UPJANG_CODE = :AUPJANG_CODE AND H.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "     AND COALESCE(NULLIF(H.CLEAN_TYPE, ''), '해당없음') <> '해당없음'\n"
               "  UNION ALL\n"
               "  SELECT E.TASK_DATE, SUM(E.ROOMS), 0, NULL, NULL\n"
               "    FROM DE030MS E\n"
               "   WHERE E.UPJANG_CODE = :AUPJANG_CODE AND E.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "   GROUP BY E.TASK_DATE\n"
               "  UNION ALL\n"
               "  SELECT N.USE_DATE, 0, COUNT(DISTINCT (N.RSV_NO, N.MANAGE_NO)), NULL, NULL\n"
               "    FROM DA030MS N JOIN DA010MS S ON S.UPJANG_CODE = N.UPJANG_CODE AND S.RSV_NO = N.RSV_NO\n"
               "                                 AND S.MANAGE_NO = N.MANAGE_NO\n"
               "   WHERE N.UPJANG_CODE = :AUPJANG_CODE AND N.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "     AND N.USE_DATE <> S.CHECKIN_DATE\n"
               "   GROUP BY N.USE_DATE)\n"
               "SELECT %2 AS TASK_DATE, SUM(ROOMS) AS ROOM_CNT, SUM(STAYS) AS ROOM_IN_CNT,\n"
               "       COUNT(KIND) FILTER (WHERE KIND = '퇴실청소') AS OUT_CLEAN,\n"
               "       COUNT(KIND) FILTER (WHERE KIND = '재실청소') AS IN_CLEAN%3\n"
               "  FROM D\n"
               " GROUP BY %4\n"
               "HAVING COUNT(*) > 0\n"
               " ORDER BY %5")
        .arg(MakeUpKindSql(QStringLiteral("A.ROOM_STAT")),
             full ? QStringLiteral("COALESCE(TASK_DATE, 'total')") : QStringLiteral("TASK_DATE"), perType,
             full ? QStringLiteral("GROUPING SETS ((TASK_DATE), ())") : QStringLiteral("TASK_DATE"),
             full ? QStringLiteral("GROUPING(TASK_DATE), TASK_DATE") : QStringLiteral("TASK_DATE"));
}

namespace {

QList<InquiryColumn> summaryColumns(bool full)
{
    // Only ROOM_CNT of the short summary and S_OUT_CLEAN of the full one are summed; every column
    // is kept off the print.
    QList<InquiryColumn> cols{
        DateCol(QStringLiteral("발생일자"), QStringLiteral("TASK_DATE"), 85).Printed(false),
        AmountCol(QStringLiteral("판매객실수"), QStringLiteral("ROOM_CNT"), 75).Printed(false).Summed(!full),
        AmountCol(QStringLiteral("재실객실수"), QStringLiteral("ROOM_IN_CNT"), 75)
            .Hidden()
            .Printed(false)
            .Summed(false),
        AmountCol(QStringLiteral("퇴실청소합계"), QStringLiteral("OUT_CLEAN")).Printed(false).Summed(false),
        AmountCol(QStringLiteral("재실청소합계"), QStringLiteral("IN_CLEAN")).Printed(false).Summed(false)};
    QStringList types{QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("G"), QStringLiteral("R"),
                      QStringLiteral("D")};
    if (full)
        types << QStringLiteral("P");
    // Captions join the type and the Korean kind, e.g. "H_퇴실청소", over the field "H_OUT_CLEAN".
    for (const QString &t : types)
        for (const auto &[kind, field] : {std::pair{QStringLiteral("퇴실청소"), QStringLiteral("OUT_CLEAN")},
                                          std::pair{QStringLiteral("재실청소"), QStringLiteral("IN_CLEAN")}})
            cols << AmountCol(t + u'_' + kind, t + u'_' + field, 75)
                        .Printed(false)
                        .Summed(full && t == u"S" && field == u"OUT_CLEAN");
    return cols;
}

// The full summary, with type P and the total row.
const InquiryPage kDGS210{.name = QStringLiteral("frmDGS210"),
                          .caption = QStringLiteral("객실 청소상태 집계 현황조회"),
                          .sql = TfrmDGS210::SummarySql(true),
                          .columns = summaryColumns(true),
                          // the total row is shaded as a total and stays out of the sums
                          .level = [](const InquiryRow &r) { return r[u"TASK_DATE"] == u"total" ? 2 : 0; }};

// The short summary: no type P and no total row.
const InquiryPage kDGS200{.name = QStringLiteral("frmDGS200"),
                          .caption = QStringLiteral("객실 청소상태 집계 현황조회"),
                          .sql = TfrmDGS210::SummarySql(false),
                          .columns = summaryColumns(false)};

} // namespace

TfrmDGS210::TfrmDGS210(QWidget *parent) : TInquiryPage(kDGS210, parent) {}

// Lets TfrmDGS200 reuse this form with its own page.
TfrmDGS210::TfrmDGS210(const InquiryPage &page, QWidget *parent) : TInquiryPage(page, parent) {}

TfrmDGS200::TfrmDGS200(QWidget *parent) : TfrmDGS210(kDGS200, parent) {}

void TfrmDGS210::FormCreate()
{
    TInquiryPage::FormCreate();
    // the summaries look at yesterday, the last day the board and the night audit closed
    const QString yesterday = QDate::fromString(TaskDate, QStringLiteral("yyyyMMdd"))
                                  .addDays(-1)
                                  .toString(QStringLiteral("yyyyMMdd"));
    // A TaskDate that fails to parse as yyyyMMdd gives an invalid date and an empty string. The
    // period is then left as the base set it.
    if (yesterday.size() == 8) {
        medDateFrom->setValue(yesterday);
        medDateTo->setValue(yesterday);
    }
}
