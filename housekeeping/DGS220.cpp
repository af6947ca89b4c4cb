/*
 * Counts one day's departure and stay-over cleanings per room type for the building group chosen
 * in the combo. Each of the group's buildings gets a pair of count columns, and a pair of totals
 * follows. The group's DG014 code row supplies the villages, the whole-place rule and the totals'
 * title: applyGroup reads them and redraws the place and building columns through the page's runs,
 * and BindCriteria passes them to the statement. The report copies the grid's visible columns and
 * their group titles.
 */
#include "DGS220.h"

#include "DGS200.h"

#include "app/base/LookupQuery.h"
#include "app/base/Session.h"
#include "common/CodeLookup.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// The buildings of the chosen group, two columns each, where "/*buildings*/" stands.
QString statement()
{
    // B holds the group's buildings with rooms and P their places. D gathers the day's cleanings
    // from the make-up records, whose kind comes from the room's status, and from DZ020MH rows
    // whose clean type is set and not '해당없음'. S keeps those of P's places whose building, the room
    // number's first two characters, is in B, or all of them when :AWHOLE_PLACE is 'Y'. With one
    // place the types get a rank prefix, H becoming '1_H', so they sort H, S, G, R, P, D. The
    // empty grouping set adds the 'total' row, sorted last, and HAVING drops it when nothing was
    // counted.
    return QStringLiteral(
               "WITH B AS (SELECT UPJANG_CODE, DONG_GUBUN FROM DZ021MS\n"
               "            WHERE EXIST_ROOM = 'Y' AND VILLAGE_GUBUN = ANY (string_to_array(:AVILLAGES, ','))),\n"
               "     P AS (SELECT DISTINCT UPJANG_CODE FROM B),\n"
               "     D AS (SELECT A.UPJANG_CODE, A.ROOM_NO, R.ROOM_TYPE, %1 AS KIND\n"
               "             FROM DG020MS A JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO\n"
               "            WHERE A.TASK_DATE = :ATASK_DATE\n"
               "           UNION ALL\n"
               "           SELECT H.UPJANG_CODE, H.ROOM_NO, H.ROOM_TYPE, H.CLEAN_TYPE\n"
               "             FROM DZ020MH H\n"
               "            WHERE H.TASK_DATE = :ATASK_DATE\n"
               "              AND COALESCE(NULLIF(H.CLEAN_TYPE, ''), '해당없음') <> '해당없음'),\n"
               "     S AS (SELECT D.*, SUBSTR(D.ROOM_NO, 1, 2) AS DONG FROM D\n"
               "             JOIN P ON P.UPJANG_CODE = D.UPJANG_CODE\n"
               "             LEFT JOIN B ON B.UPJANG_CODE = D.UPJANG_CODE AND B.DONG_GUBUN = SUBSTR(D.ROOM_NO, 1, 2)\n"
               "            WHERE B.DONG_GUBUN IS NOT NULL OR :AWHOLE_PLACE = 'Y'),\n"
               "     ONE AS (SELECT COUNT(*) = 1 AS YN FROM P)\n"
               "SELECT /*place*/\n"
               "       CASE WHEN GROUPING(S.ROOM_TYPE) = 1 THEN 'total'\n"
               "            WHEN (SELECT YN FROM ONE) THEN\n"
               "                 CASE S.ROOM_TYPE WHEN 'H' THEN '1_H' WHEN 'S' THEN '2_S' WHEN 'G' THEN '3_G'\n"
               "                      WHEN 'R' THEN '4_R' WHEN 'P' THEN '5_P' WHEN 'D' THEN '6_D' ELSE S.ROOM_TYPE END\n"
               "            ELSE S.ROOM_TYPE END AS ROOM_TYPE,\n"
               "       /*buildings*/\n"
               "       COUNT(KIND) FILTER (WHERE KIND = '퇴실청소') AS OUT_CLEAN_TOTAL,\n"
               "       COUNT(KIND) FILTER (WHERE KIND = '재실청소') AS IN_CLEAN_TOTAL\n"
               "  FROM S\n"
               " GROUP BY GROUPING SETS ((S.UPJANG_CODE, S.ROOM_TYPE), ())\n"
               "HAVING COUNT(*) > 0\n"
               " ORDER BY GROUPING(S.ROOM_TYPE), 1, 2")
        .arg(TfrmDGS210::MakeUpKindSql(QStringLiteral("A.ROOM_STAT")));
}

// The villages the group `group` (DG014) covers, comma-separated.
QString villagesOf(const QString &group)
{
    // Reads ITEM2 of the group's DG014 code row, a comma-separated list the statements split with
    // string_to_array.
    return LookupText(QStringLiteral("SELECT ITEM2 FROM ZX010MS WHERE HEAD = 'DG014' AND DETAIL = :ADETAIL"),
                      {{u"ADETAIL", group}});
}

// The business place of a row, shown when the group chosen in `hotel` covers more than one.
QList<InquiryRunColumn> placeColumn(const TwCombo &hotel)
{
    // Counts the distinct places among the group's buildings with rooms. More than one flags the
    // column Print, otherwise Hidden; toInt reads an unparsable count as 0, which hides it.
    const QString places =
        LookupText(QStringLiteral("SELECT COUNT(DISTINCT UPJANG_CODE) FROM DZ021MS"
                                  " WHERE EXIST_ROOM = 'Y'"
                                  " AND VILLAGE_GUBUN = ANY (string_to_array(:AVILLAGES, ','))"),
                   {{u"AVILLAGES", villagesOf(hotel.value())}});
    return {{{.title = QStringLiteral("영업장"),
              .field = QStringLiteral("UPJANG_CODE"),
              .width = 55,
              .align = Center,
              .flags = places.toInt() > 1 ? unsigned(Print) : unsigned(Hidden),
              .group = QStringLiteral("영업일자")},
             QStringLiteral(
                 "CASE WHEN GROUPING(S.ROOM_TYPE) = 1 THEN NULL ELSE S.UPJANG_CODE END AS UPJANG_CODE")}};
}

// A departure and a stay-over column for every building with rooms of the group chosen in
// `hotel`, in place and building order, under the building's name; its place and code
// bound, the fields numbered by its position.
QList<InquiryRunColumn> buildingColumns(const TwCombo &hotel)
{
    QList<InquiryRunColumn> out;
    const QString villages = villagesOf(hotel.value());
    // One row per building with rooms in the group's villages, ordered by place and building; that
    // order numbers the columns.
    LookupQuery q(
        QStringLiteral("SELECT UPJANG_CODE, DONG_GUBUN, DONG_NAME FROM DZ021MS"
                       " WHERE EXIST_ROOM = 'Y' AND VILLAGE_GUBUN = ANY (string_to_array(:AVILLAGES, ','))"
                       " ORDER BY UPJANG_CODE, DONG_GUBUN"));
    q.bind(u"AVILLAGES", villages).open();
    // n counts the buildings from 1 and advances with the cursor. The third building yields
    // OUT_CLEAN_3 and IN_CLEAN_3, both filtered on :APLACE_3 and :ADONG_3.
    for (int n = 1; !q.query().eof(); ++n, q.query().next()) {
        const QString place = QStringLiteral("APLACE_%1").arg(n), dong = QStringLiteral("ADONG_%1").arg(n);
        const QString group = q.text(u"DONG_NAME").trimmed();
        const QString which = QStringLiteral("S.UPJANG_CODE = :%1 AND S.DONG = :%2").arg(place, dong);
        // Only the departure column carries the two bound values, and the stay-over expression
        // names the same parameters. These counts cover B's buildings only, so when the whole
        // place counts, the totals can exceed the building columns added together.
        out << InquiryRunColumn{AmountCol(QStringLiteral("퇴실청소"), QStringLiteral("OUT_CLEAN_%1").arg(n),
                                          60)
                                    .Summed(false)
                                    .InGroup(group),
                                QStringLiteral(
                                    "COUNT(KIND) FILTER (WHERE KIND = '퇴실청소' AND %1) AS OUT_CLEAN_%2")
                                    .arg(which)
                                    .arg(n),
                                {{place, q.text(u"UPJANG_CODE")}, {dong, q.text(u"DONG_GUBUN")}}}
            << InquiryRunColumn{
                   AmountCol(QStringLiteral("재실청소"), QStringLiteral("IN_CLEAN_%1").arg(n), 60)
                       .Summed(false)
                       .InGroup(group),
                   QStringLiteral("COUNT(KIND) FILTER (WHERE KIND = '재실청소' AND %1) AS IN_CLEAN_%2")
                       .arg(which)
                       .arg(n)};
    }
    return out;
}

QList<InquiryColumn> columns()
{
    QList<InquiryColumn> cols{CenterCol(QStringLiteral("객실타입"), QStringLiteral("ROOM_TYPE"), 65)
                                  .InGroup(QStringLiteral("영업일자"))};
    for (const auto &[title, field] :
         {std::pair{QStringLiteral("퇴실청소"), QStringLiteral("OUT_CLEAN_TOTAL")},
          std::pair{QStringLiteral("재실청소"), QStringLiteral("IN_CLEAN_TOTAL")}})
        cols << AmountCol(title, field, 60).Summed(false).InGroup(QStringLiteral("계"));
    return cols;
}

// The criterion line of the group combo is empty, since ConditionLine writes the group instead.
// Both runs read f.cboGubun when they are drawn, so they follow the group selected at that time.
InquiryPage cleaningsPage(TfrmDGS220 &f)
{
    return {
        .name = QStringLiteral("frmDGS220"),
        .caption = QStringLiteral("동별 청소입력 현황 조회(당일)"),
        .period = Period::OneDate,
        .periodTitle = QStringLiteral("영업일자"),
        .sql = statement(),
        // clang-format off
        .criteria = {Combo(QStringLiteral("* 호  텔  별"), QStringLiteral("cboGubun"),
                           [](TwCombo &c) { FillCodeCombo(QStringLiteral("DG014"), c, false, true); })
                         .LineFor([](const QString &) { return QString(); }).Width(130).Into(f.cboGubun)},
        // clang-format on
        .columns = columns(),
        .level = [](const InquiryRow &r) { return r[u"ROOM_TYPE"] == u"total" ? 2 : 0; },
        .report = {QStringLiteral("DGP220"), QStringLiteral("동별 청소입력 현황")},
        .runs = {{.after = QString(),
                  .marker = QStringLiteral("/*place*/"),
                  .columns = [&f](const TInquiryPage &) { return placeColumn(*f.cboGubun); }},
                 {.after = QStringLiteral("ROOM_TYPE"),
                  .marker = QStringLiteral("/*buildings*/"),
                  .columns = [&f](const TInquiryPage &) { return buildingColumns(*f.cboGubun); }}},
        .legends = {{QStringLiteral("lblLegend"),
                     QStringLiteral(
                         "* 해당 영업일자에 투숙한 객실만 집계됩니다. (당일 입퇴실 자료는 집계되지 않음)")}}};
}

} // namespace

TfrmDGS220::TfrmDGS220(QWidget *parent) : TInquiryPage(parent)
{
    Declare(cleaningsPage(*this));
}

void TfrmDGS220::FormCreate()
{
    TInquiryPage::FormCreate();
    bbtExcel->setEnabled(false);
    applyGroup();
    // The result on screen belonged to the old group's columns, so it is closed before they are
    // redrawn.
    connect(cboGubun, &QComboBox::currentIndexChanged, this, [this] {
        cdsQuery.close();
        applyGroup();
    });
}

void TfrmDGS220::applyGroup()
{
    const QString group = cboGubun->value();
    const auto item = [&group](const char *column) {
        return LookupText(QStringLiteral("SELECT %1 FROM ZX010MS WHERE HEAD = 'DG014' AND DETAIL = :ADETAIL")
                              .arg(QLatin1String(column)),
                          {{u"ADETAIL", group}});
    };
    m_villages = item("ITEM2");
    // Anything but 'Y', an empty item included, binds 'N', so only the group's own buildings
    // count.
    m_wholePlace = item("ITEM3") == u"Y" ? QStringLiteral("Y") : QStringLiteral("N");
    const QString totalTitle = item("ITEM4");
    // the group's buildings, however many it has, and its places when it has several
    drawRuns();
    // The totals' heading comes from ITEM4, or '계' when the group gives none.
    for (const QString &f : {QStringLiteral("OUT_CLEAN_TOTAL"), QStringLiteral("IN_CLEAN_TOTAL")})
        rgrGrid->column(ColumnOf(f)).setGroup(totalTitle.isEmpty() ? QStringLiteral("계") : totalTitle);
}

void TfrmDGS220::bbtSearchClick()
{
    // The group is read again so that the villages, the rule and the columns match the code table
    // at the moment of the search.
    applyGroup();
    TInquiryPage::bbtSearchClick();
}

void TfrmDGS220::BindCriteria(Query &query)
{
    query.bind(u"AVILLAGES", m_villages).bind(u"AWHOLE_PLACE", m_wholePlace);
}

std::unique_ptr<TfrmDZP002> TfrmDGS220::CreateReport()
{
    // The copy is kept in a member, so it outlives this call. The runs are cleared, and the
    // columns are taken as Columns() gives them now.
    m_printed = Page();
    m_printed.columns = Columns();
    m_printed.runs.clear();
    int printed = 0;
    // Each column prints only if it is visible in the grid and takes the grid's group title, so
    // the building names and the totals' heading reach the report.
    for (InquiryColumn &c : m_printed.columns) {
        const TRealGridColumn &shown = rgrGrid->column(ColumnOf(c.field));
        c.flags = shown.visible() ? unsigned(Print) : unsigned(Hidden);
        c.group = shown.group();
        printed += shown.visible() ? 1 : 0;
    }
    // the columns share the page's width: a group of many buildings prints narrower
    const double page = TListReport(m_printed).qrpReport->contentRect().width();
    // Each column gets the content width divided by the printed count, capped at 52; qMax avoids
    // dividing by zero. On a 780-wide page, 20 columns get 39 each and 6 columns get 52.
    const int width = qMin(52, int(page / qMax(1, printed)));
    for (InquiryColumn &c : m_printed.columns)
        c.printWidth = width;
    return std::make_unique<TListReport>(m_printed);
}

QString TfrmDGS220::ConditionLine() const
{
    return QStringLiteral("영 업 장 : ") + cboGubun->currentText();
}

QString TfrmDGS220::PeriodLine() const
{
    // The first four characters are taken as the year and the next two as the month.
    const QString d = medDateFrom->value();
    return QStringLiteral("영업일자 : %1년 %2월").arg(d.left(4), d.mid(4, 2));
}
