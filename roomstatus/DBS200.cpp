#include "DBS200.h"

#include "DBP200.h"

#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QLabel>

namespace {

using namespace col;

// Total rows yellow.
void paintStayTotals(TCustomRealGrid *grid, int row, CellPaint &paint)
{
    // Selected rows are skipped so the selection colour stays. TOTAL_YN is 'Y' only on the row
    // that ROLLUP adds, so each result gets one yellow row.
    if (!paint.selected && grid->cellValue(grid->columnOfField(u"TOTAL_YN"), row) == QLatin1String("Y"))
        paint.color = clYellow;
}

// The building codes are the program's own constants, never typed text.
QString quotedCodes(const QStringList &codes)
{
    // Each code is wrapped in single quotes and the codes are joined with ", ", so {"01","02"}
    // becomes "'01', '02'", ready for an SQL IN list.
    QStringList quoted;
    for (const QString &c : codes)
        quoted << u'\'' + c + u'\'';
    return quoted.join(QStringLiteral(", "));
}

// The facility group of a value of the group combo ("1" the first).
int groupIndex(const QString &value)
{
    // The combo stores 1-based numbers. Subtracting 1 and clamping means an empty or non-numeric
    // value ("" → 0 → -1 → 0) falls to the first group, and a number past the end falls to the
    // last.
    return qBound(0, value.toInt() - 1, int(StayGroups().size()) - 1);
}

// The group chosen on the screen's combo.
const TStayGroup &groupOf(const TfrmDBS200 &f)
{
    // The combo is read on every call, so callers always get the group selected right now.
    return StayGroups()[groupIndex(f.cboHotel->value())];
}

// One row per night of the month of :ATASK_DATE that the group's rooms were stayed in
// (the day close's in-house registrations, with the room they had that night) and the
// "Total" row; own use is not recorded, so "자체" is 0. The buildings' columns and the
// group's rows are drawn from the chosen group.
InquiryPage stayFacilityPage(TfrmDBS200 &f)
{
    // The page is built per form instead of as a constant because its criterion and run lambdas
    // capture f to fill its widgets and read its group. Each DA030SS night is joined to its
    // DA010MS stay. The building is the first two characters of the night's room, or the stay's
    // room when the night has none. Stays with OUT_YN 'C' are left out, and ROLLUP adds the Total
    // row, sorted last by GROUPING.
    return {
        .name = QStringLiteral("frmDBS200"),
        .caption = QStringLiteral("투숙현황(시설)"),
        .period = Period::OneDate,
        .sql = QStringLiteral(
            "SELECT CASE WHEN GROUPING(S.TASK_DATE) = 1 THEN 'Total'\n"
            "            ELSE TO_CHAR(TO_DATE(S.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') END AS TASK_DATE_TEXT,\n"
            "/*buildings*/"
            "       CASE WHEN GROUPING(S.TASK_DATE) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
            "  FROM (SELECT A.TASK_DATE, A.UPJANG_CODE, SUBSTR(COALESCE(A.ROOM_NO, D.ROOM_NO), 1, 2) AS DONG_GUBUN,\n"
            "               A.ROOMS\n"
            "          FROM DA030SS A\n"
            "          JOIN DA010MS D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.RSV_NO = A.RSV_NO\n"
            "                        AND D.MANAGE_NO = A.MANAGE_NO\n"
            // yyyymmdd texts: every day of the month lies between its 01 and 31
            "         WHERE A.TASK_DATE BETWEEN SUBSTR(:ATASK_DATE, 1, 6) || '01' AND SUBSTR(:ATASK_DATE, 1, 6) || '31'\n"
            "           AND D.OUT_YN <> 'C') S\n"
            "/*criteria*/\n"
            " GROUP BY ROLLUP (S.TASK_DATE)\n"
            // no night at all: no total row either
            "HAVING COUNT(*) > 0\n"
            " ORDER BY GROUPING(S.TASK_DATE), S.TASK_DATE"),
        // clang-format off
        .criteria =
            {Combo(QStringLiteral("호  텔  별"), QStringLiteral("cboHotel"),
                   [](TwCombo &c) {
                       // Hotel names are paired with the values "1", "2", …, the 1-based numbers
                       // groupIndex reads back. The first entry is selected so the first search
                       // already has a group.
                       QStringList hotels, values;
                       for (int g = 0; g < StayGroups().size(); ++g) {
                           hotels << StayGroups()[g].hotel;
                           values << QString::number(g + 1);
                       }
                       c.setEntries(hotels, values);
                       c.setCurrentIndex(0);
                   })
                 // the group's buildings, or every place but 가족호텔 where the group
                 // closes with them
                 .LineFor([](const QString &value) {
                     const TStayGroup &group = StayGroups()[groupIndex(value)];
                     return QStringLiteral(" WHERE S.DONG_GUBUN IN (%1)").arg(quotedCodes(group.buildings)) +
                            (group.buildingSum ? QString() : QStringLiteral(" OR S.UPJANG_CODE <> '1002'"));
                 })
                 .Width(130).Into(f.cboHotel)},
        // clang-format on
        .columns = {CenterCol(QStringLiteral("영업일자"), QStringLiteral("TASK_DATE_TEXT"), 96),
                    TextCol(QStringLiteral("TOTAL_YN"), QStringLiteral("TOTAL_YN")).Hidden().Printed(false)},
        .report = {QStringLiteral("DBP200")},
        // per building of the group and the closing "계": stayed and own use
        .runs =
            {{.after = QStringLiteral("TASK_DATE_TEXT"),
              .marker = QStringLiteral("/*buildings*/"),
              .columns =
                  [&f](const TInquiryPage &) {
                      // The group is read through f each time the runs are drawn. A building
                      // missing from the name table is titled with its own code.
                      const TStayGroup &group = groupOf(f);
                      const QHash<QString, QString> names = BuildingNames();
                      QList<InquiryRunColumn> columns;
                      // Each call adds two columns under a header group named after the building.
                      // The first is the rooms summed from S.ROOMS where the condition holds; the
                      // second, own use, is a constant 0 in the SQL.
                      const auto add = [&](const QString &code, const QString &name, const QString &stayed) {
                          columns
                              << InquiryRunColumn{AmountCol(QStringLiteral("투 숙"),
                                                            QStringLiteral("STAY_") + code, 50)
                                                      .Summed(false)
                                                      .InGroup(name),
                                                  QStringLiteral(
                                                      "       SUM(CASE WHEN %1 THEN S.ROOMS ELSE 0 END) AS STAY_%2")
                                                      .arg(stayed, code)}
                              << InquiryRunColumn{
                                     AmountCol(QStringLiteral("자 체"), QStringLiteral("OWN_") + code, 50)
                                         .Summed(false)
                                         .InGroup(name),
                                     QStringLiteral("       0 AS OWN_") + code};
                      };
                      // Each listed building gets its pair, with an exact match on its
                      // two-character code.
                      for (const QString &b : group.buildings)
                          add(b, names.value(b, b), QStringLiteral("S.DONG_GUBUN = '%1'").arg(b));
                      // The closing "계" pair uses the same condition as the criterion line. With
                      // buildingSum it covers the group's buildings together; otherwise it covers
                      // every place but '1002', which can include buildings outside the group's
                      // list.
                      add(QStringLiteral("SUM"), QStringLiteral("계"),
                          group.buildingSum
                              ? QStringLiteral("S.DONG_GUBUN IN (%1)").arg(quotedCodes(group.buildings))
                              : QStringLiteral("S.UPJANG_CODE <> '1002'"));
                      return columns;
                  }}},
        .legends = {InquiryLegend{
            QStringLiteral("lblLegend"),
            QStringLiteral("* 해당 영업일자에 투숙한 객실만 집계됩니다. (당일 입퇴실 자료는 집계되지 않음)")}
                        .Into(f.lblLegend)}};
}

// Check-ins, stays by guest type and defective room-days of the period per building.
const InquiryPage kDBS210{
    .name = QStringLiteral("frmDBS210"),
    .caption = QStringLiteral("투숙현황 집계표(시설)"),
    .period = Period::MonthStart,
    .sql = QStringLiteral(
        "WITH KINDS (SEQ, GUBUN_NAME) AS (\n"
        "    VALUES (1, 'C/I'), (2, '재실'), (3, 'COMP'), (4, 'H/U'), (5, '수리요망')\n"
        "), FACTS AS (\n"
        "    SELECT 1 AS SEQ, SUBSTR(D.ROOM_NO, 1, 2) AS DONG_GUBUN, 1 AS CNT\n"
        "      FROM DA010MS D\n"
        "     WHERE D.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO AND D.OUT_YN IN ('Y', 'N')\n"
        "    UNION ALL\n"
        "    SELECT CASE E.GUEST_TYPE WHEN '900' THEN 3 WHEN '910' THEN 4 ELSE 2 END, E.DONG_GUBUN, E.ROOMS\n"
        "      FROM DE030MS E\n"
        "     WHERE E.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "    UNION ALL\n"
        // a defective room counts once a day, from its first day to its last, whatever
        // its records overlap
        "    SELECT 5, SUBSTR(X.ROOM_NO, 1, 2), 1\n"
        "      FROM (SELECT DISTINCT G.ROOM_NO, C.CALN_DATE\n"
        "              FROM DG030MS G\n"
        "              JOIN DZ020MS R ON R.ROOM_NO = G.ROOM_NO\n"
        "              JOIN ZX020MS C ON C.CALN_DATE >= G.DATE_FROM AND C.CALN_DATE <= G.DATE_TO\n"
        "             WHERE C.CALN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO) X\n"
        ")\n"
        "SELECT CASE WHEN GROUPING(K.SEQ) = 1 THEN '계' ELSE MAX(K.GUBUN_NAME) END AS GUBUN_NAME,\n"
        "/*buildings*/"
        "       COALESCE(SUM(F.CNT), 0) AS TOTAL,\n"
        "       CASE WHEN GROUPING(K.SEQ) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
        "  FROM KINDS K\n"
        "  LEFT JOIN FACTS F ON F.SEQ = K.SEQ\n"
        " GROUP BY ROLLUP (K.SEQ)\n"
        " ORDER BY GROUPING(K.SEQ), K.SEQ"),
    .columns = {CenterCol(QStringLiteral("구 분"), QStringLiteral("GUBUN_NAME"), 70),
                AmountCol(QStringLiteral("계"), QStringLiteral("TOTAL"), 56).Summed(false),
                TextCol(QStringLiteral("TOTAL_YN"), QStringLiteral("TOTAL_YN")).Hidden().Printed(false)},
    // a column per building, titled with its short name
    .runs = {{.after = QStringLiteral("GUBUN_NAME"),
              .marker = QStringLiteral("/*buildings*/"),
              .columns = [](const TInquiryPage &) {
                  // There is one column per code of Buildings(), titled with its short name or
                  // else the code. TOTAL sums F.CNT whatever the building, so facts of an unlisted
                  // building appear only in "계".
                  const QHash<QString, QString> names = BuildingNames(true);
                  QList<InquiryRunColumn> columns;
                  for (const QString &b : TfrmDBS210::Buildings())
                      columns << InquiryRunColumn{
                          AmountCol(names.value(b, b), QStringLiteral("D_") + b, 46).Summed(false),
                          QStringLiteral(
                              "       SUM(CASE WHEN F.DONG_GUBUN = '%1' THEN F.CNT ELSE 0 END) AS D_%1")
                              .arg(b)};
                  return columns;
              }}}};

} // namespace

// ---- DBS200 ----

TfrmDBS200::TfrmDBS200(QWidget *parent) : TInquiryPage(parent)
{
    // cboHotel starts null and gets its widget through Into while the page is declared, so the
    // connect below has to follow Declare.
    Declare(stayFacilityPage(*this));
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintStayTotals(rgrGrid, row, paint); };
    // A group change goes through RunAction, which runs cboHotelChange.
    connect(cboHotel, &QComboBox::currentIndexChanged, this,
            [this] { RunAction([this] { cboHotelChange(); }); });
}

void TfrmDBS200::cboHotelChange()
{
    // The open result holds the previous group's building columns. Closing it before the runs are
    // redrawn keeps stale data out of the new column layout.
    cdsQuery.close();
    // The building columns are rebuilt from the group now selected, so the next search's SQL and
    // grid agree.
    drawRuns();
    ShowStatusMessage({});
}

// medDateFrom holds yyyymmdd text: the first four characters give the year and the next two the
// month. The day is dropped because the page covers the whole month.
QString TfrmDBS200::PeriodLine() const
{
    const QString date = medDateFrom->value();
    return QStringLiteral("영업일자 : ") + date.left(4) + QStringLiteral("년 ") + date.mid(4, 2) +
           QStringLiteral("월");
}

QString TfrmDBS200::ConditionLine() const
{
    // The printed place is the hotel name of the group now selected.
    return QStringLiteral("영 업 장 : ") + groupOf(*this).hotel;
}

QString TfrmDBS200::SortLine() const
{
    // The page has no sort choice, so the sort line prints empty.
    return {};
}

std::unique_ptr<TfrmDZP002> TfrmDBS200::CreateReport()
{
    // The index is clamped just as the combo's is. The first group prints with DBP200, the second
    // with DBP201, and every later group with DBP202.
    const int g = groupIndex(cboHotel->value());
    if (g == 0)
        return std::make_unique<TfrmDBP200>();
    if (g == 1)
        return std::make_unique<TfrmDBP201>();
    return std::make_unique<TfrmDBP202>();
}

// ---- DBS210 ----

const QStringList &TfrmDBS210::Buildings()
{
    // Sixteen codes, built once on the first call. Their order is the order of the page's building
    // columns.
    static const QStringList codes{
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"),
        QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
        QStringLiteral("13"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("60")};
    return codes;
}

TfrmDBS210::TfrmDBS210(QWidget *parent) : TInquiryPage(kDBS210, parent)
{
    // The same painter as DBS200's; here TOTAL_YN is 'Y' only on the "계" row.
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintStayTotals(rgrGrid, row, paint); };
}
