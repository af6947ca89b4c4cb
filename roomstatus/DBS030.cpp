/*
 * Builds three inquiry screens from declarative InquiryPage descriptions. DBS030 is the daily
 * forecast per room type, with a ROLLUP total row per date, a side grid of corporate allotments
 * and an F5 recount. DBS031 shows the rooms left per room type over fourteen days; its day columns
 * are generated at search time and spliced into the SQL at a marker. DBS032 counts the rooms per
 * room type by status group and clean state. The screens share typeOrder for ordering ROLLUP rows,
 * the row and cell painters, and the criterion builders. Each constructor must call Declare before
 * it looks up columns or hooks the grid's paint callbacks.
 */
#include "DBS030.h"

#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI000.h"
#include "common/CodeLookup.h"
#include "common/PopupWrappers.h"
#include "platform/Colors.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace col;

// The order of the rows of a ROLLUP over `typeColumn`: the room types in their display
// order (head DA009, ITEM7; a type without one after them), the total row last.
QString typeOrder(const QString &typeColumn)
{
    // Gives every ROLLUP total row 998, so it sorts after all types. A type whose ITEM7 is empty
    // or missing gets 997. For example, ITEM7 '3' sorts as 3, while an empty ITEM7 becomes NULL
    // through NULLIF and then 997. The scalar subquery fails if DA009 holds two rows for one
    // DETAIL.
    return QStringLiteral("CASE WHEN GROUPING(%1) = 1 THEN 998 ELSE COALESCE(\n"
                          "          (SELECT CAST(NULLIF(Z.ITEM7, '') AS NUMERIC) FROM ZX010MS Z\n"
                          "            WHERE Z.HEAD = 'DA009' AND Z.DETAIL = %1), 997) END")
        .arg(typeColumn);
}

// Even dates take the money-green rows; total rows yellow.
void paintForecastRow(TCustomRealGrid *grid, int row, CellPaint &paint)
{
    // A selected row keeps the grid's selection colour.
    if (paint.selected)
        return;
    const int dateCol = grid->columnOfField(u"USE_DATE");
    const int totalCol = grid->columnOfField(u"TOTAL_YN");
    // The total check comes first, so a total row is yellow whatever its date. Parity is read from
    // the last digit of USE_DATE (YYYYMMDD). A date ending in 2 is green; one ending in 3 keeps
    // the default colour.
    if (grid->cellValue(totalCol, row) == QLatin1String("Y"))
        paint.color = clYellow;
    else if (grid->cellValue(dateCol, row).right(1).toInt() % 2 == 0)
        paint.color = clMoneyGreen;
}

void paintRemaining(TCustomRealGrid *grid, int col, int row, CellPaint &paint)
{
    // Thousands separators are removed before parsing. Text that does not parse gives 0 and leaves
    // the font colour unchanged.
    const int n = grid->cellValue(col, row).remove(u',').toInt();
    if (n < 0)
        paint.fontColor = clRed;
    else if (n > 0)
        paint.fontColor = clBlue;
}

void paintTotalRow(TCustomRealGrid *grid, int row, CellPaint &paint)
{
    // Total rows carry 'Y' in the hidden TOTAL_YN column; selected rows are left alone.
    if (!paint.selected && grid->cellValue(grid->columnOfField(u"TOTAL_YN"), row) == QLatin1String("Y"))
        paint.color = clYellow;
}

void fillExclusiveCombo(TwCombo &combo)
{
    FillCodeCombo(QStringLiteral("C0014"), combo, true, true);
    // "01" is the default choice. The combo can be changed only when MembershipHotel is set.
    combo.setValue(QStringLiteral("01"));
    combo.setEnabled(MembershipHotel);
}

// The forecast's criteria: room type and exclusive code bound whether chosen or not
// (empty: every one), the view only named.
Criterion roomTypeCriterion()
{
    return Combo(QStringLiteral("객실유형"), QStringLiteral("cboRoomType"),
                 [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), c); })
        .Bound(QStringLiteral("AROOM_TYPE"));
}

Criterion roomViewCriterion(bool printed)
{
    // No parameter is bound for the view, so the queries do not filter on it. It only appears
    // among the printed conditions, and only when `printed` is true.
    return Combo(QStringLiteral("객실전망"), QStringLiteral("cboRoomView"),
                 [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("V"), c); })
        .NotPrinted(!printed);
}

Criterion exclusiveCriterion()
{
    return Combo(QStringLiteral("전용구분"), QStringLiteral("cboExclusiveCode"), fillExclusiveCombo)
        .Bound(QStringLiteral("AEXCLUSIVE_CODE"));
}

InquiryPage forecastPage(TfrmDBS030 &f)
{
    // SBL is USE + OUT_PLAN − (DEFECT + INVENTORY + STAY + PLAN_STAY + IN_PLAN). SO_RATE is (USE −
    // SBL) × 100 / USE, rounded to two places, and 0 when USE is 0. For example, USE 100 and SBL
    // 25 give 75.00. TYPE_TEXT appends the type's USE total, as in "TTL (120)". The count columns
    // are not summed again because ROLLUP already supplies the total rows.
    return {
        .name = QStringLiteral("frmDBS030"),
        .caption = QStringLiteral("Current Room Status"),
        .sql =
            QStringLiteral(
                "SELECT TO_CHAR(TO_DATE(C1.USE_DATE, 'YYYYMMDD'), 'YYYY-MM-DD (DY)') AS DATE_TEXT,\n"
                "       CASE WHEN GROUPING(C1.ROOM_TYPE) = 1 THEN 'TTL' ELSE C1.ROOM_TYPE END\n"
                "         || ' (' || SUM(C1.USE_CNT) || ')' AS TYPE_TEXT,\n"
                "       SUM(C1.DEFECT_CNT) AS OOO, SUM(C1.INVENTORY_CNT) AS OOI,\n"
                "       SUM(C1.USE_CNT - C1.DEFECT_CNT - C1.INVENTORY_CNT) AS AVL,\n"
                "       SUM(C1.STAY_CNT + C1.PLAN_STAY_CNT) AS OCC, SUM(C1.IN_PLAN_CNT) AS EAR, SUM(C1.OUT_PLAN_CNT) AS EDP,\n"
                "       SUM(C1.USE_CNT + C1.OUT_PLAN_CNT - (C1.DEFECT_CNT + C1.INVENTORY_CNT + C1.STAY_CNT\n"
                "           + C1.PLAN_STAY_CNT + C1.IN_PLAN_CNT)) AS SBL,\n"
                "       CASE WHEN SUM(C1.USE_CNT) = 0 THEN 0\n"
                "            ELSE ROUND((SUM(C1.USE_CNT) - SUM(C1.USE_CNT + C1.OUT_PLAN_CNT - (C1.DEFECT_CNT\n"
                "                 + C1.INVENTORY_CNT + C1.STAY_CNT + C1.PLAN_STAY_CNT + C1.IN_PLAN_CNT)))\n"
                "                 * 100.0 / SUM(C1.USE_CNT), 2) END AS SO_RATE,\n"
                "       SUM(C1.TODAY_IN_CNT) AS ARR, SUM(C1.TODAY_OUT_CNT) AS DEP,\n"
                "       SUM(C1.STAY_CNT + C1.PLAN_STAY_CNT + C1.IN_PLAN_CNT - C1.OUT_PLAN_CNT) AS E_OCC,\n"
                "       C1.USE_DATE, CASE WHEN GROUPING(C1.ROOM_TYPE) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
                "  FROM CX020MS C1\n"
                " WHERE C1.UPJANG_CODE = :AUPJANG_CODE\n"
                "   AND C1.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
                "   AND (C1.ROOM_TYPE = :AROOM_TYPE OR CAST(:AROOM_TYPE AS VARCHAR) IS NULL)\n"
                "   AND (C1.EXCLUSIVE_CODE = :AEXCLUSIVE_CODE OR CAST(:AEXCLUSIVE_CODE AS VARCHAR) IS NULL)\n"
                " GROUP BY C1.USE_DATE, ROLLUP (C1.ROOM_TYPE)\n"
                " ORDER BY C1.USE_DATE, ") +
            typeOrder(QStringLiteral("C1.ROOM_TYPE")),
        .criteria = {roomTypeCriterion().Into(f.cboRoomType),
                     roomViewCriterion(true).Into(f.cboRoomView).CaptionInto(f.lblRoomView),
                     exclusiveCriterion().Into(f.cboExclusiveCode)},
        // on paper the counts take one width
        // clang-format off
        .columns =
            {CenterCol(QStringLiteral("DATE"), QStringLiteral("DATE_TEXT"), 120).PaperWidth(110),
             TextCol(QStringLiteral("TYPE"), QStringLiteral("TYPE_TEXT"), 90).PaperWidth(80),
             AmountCol(QStringLiteral("OOO"), QStringLiteral("OOO"), 50).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("OOI"), QStringLiteral("OOI"), 50).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("AVL"), QStringLiteral("AVL"), 55).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("OCC"), QStringLiteral("OCC"), 55).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("EAR"), QStringLiteral("EAR"), 50).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("EDP"), QStringLiteral("EDP"), 50).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("SBL"), QStringLiteral("SBL"), 55).Summed(false).PaperWidth(62),
             NumberCol(QStringLiteral("SO %"), QStringLiteral("SO_RATE"), 60)
                 .Formatted(QStringLiteral("0.00")).PaperWidth(62),
             AmountCol(QStringLiteral("ARR"), QStringLiteral("ARR"), 50).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("DEP"), QStringLiteral("DEP"), 50).Summed(false).PaperWidth(62),
             AmountCol(QStringLiteral("E.OCC"), QStringLiteral("E_OCC"), 55).Summed(false).PaperWidth(62),
             TextCol(QStringLiteral("USE_DATE"), QStringLiteral("USE_DATE")).Hidden().Printed(false),
             TextCol(QStringLiteral("TOTAL_YN"), QStringLiteral("TOTAL_YN")).Hidden().Printed(false)},
        // clang-format on
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DBP030"), QStringLiteral("일자별 Forecasting 1")}};
}

// The rooms left per room type and day; the planned counts are kept per room type on
// every exclusive code of 아펜호텔 and whenever one exclusive code is chosen: the
// largest (:ALARGEST 'Y'), else the sum over the codes.
InquiryPage daysLeftPage(TfrmDBS031 &f)
{
    // The inner query yields one remainder per date and room type: USE − DEFECT − INVENTORY − STAY
    // + OUT_PLAN − PLAN_STAY − IN_PLAN, taken over the exclusive-code rows. With :ALARGEST 'Y',
    // the three planned counts take MAX instead of SUM; two rows with OUT_PLAN 3 and 5 give 5
    // rather than 8. The outer ROLLUP turns each date into a column; the TTL row adds the
    // remainders of all types for that date.
    return {
        .name = QStringLiteral("frmDBS031"),
        .caption = QStringLiteral("일자별 Forecasting 2"),
        .period = Period::OneDate,
        .sql =
            QStringLiteral(
                "SELECT CASE WHEN GROUPING(R.ROOM_TYPE) = 1 THEN 'TTL' ELSE R.ROOM_TYPE END AS ROOM_TYPE_TEXT,\n"
                "/*days*/"
                "       CASE WHEN GROUPING(R.ROOM_TYPE) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
                "  FROM (SELECT C1.USE_DATE, C1.ROOM_TYPE,\n"
                "               SUM(C1.USE_CNT) - SUM(C1.DEFECT_CNT) - SUM(C1.INVENTORY_CNT) - SUM(C1.STAY_CNT)\n"
                "               + CASE WHEN :ALARGEST = 'Y' THEN MAX(C1.OUT_PLAN_CNT) ELSE SUM(C1.OUT_PLAN_CNT) END\n"
                "               - CASE WHEN :ALARGEST = 'Y' THEN MAX(C1.PLAN_STAY_CNT) ELSE SUM(C1.PLAN_STAY_CNT) END\n"
                "               - CASE WHEN :ALARGEST = 'Y' THEN MAX(C1.IN_PLAN_CNT) ELSE SUM(C1.IN_PLAN_CNT) END AS REMAIN_CNT\n"
                "          FROM CX020MS C1\n"
                "         WHERE C1.UPJANG_CODE = :AUPJANG_CODE\n"
                "           AND C1.USE_DATE BETWEEN :ADATE_FROM AND :ADATE_LAST\n"
                "           AND (C1.ROOM_TYPE = :AROOM_TYPE OR CAST(:AROOM_TYPE AS VARCHAR) IS NULL)\n"
                "           AND (C1.EXCLUSIVE_CODE = :AEXCLUSIVE_CODE OR CAST(:AEXCLUSIVE_CODE AS VARCHAR) IS NULL)\n"
                "         GROUP BY C1.USE_DATE, C1.ROOM_TYPE) R\n"
                " GROUP BY ROLLUP (R.ROOM_TYPE)\n"
                " ORDER BY ") +
            typeOrder(QStringLiteral("R.ROOM_TYPE")) + QStringLiteral(", R.ROOM_TYPE"),
        .criteria = {roomTypeCriterion().Into(f.cboRoomType), roomViewCriterion(false).Into(f.cboRoomView),
                     exclusiveCriterion().Into(f.cboExclusiveCode)},
        .columns = {CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE_TEXT")).PaperWidth(70),
                    TextCol(QStringLiteral("TOTAL_YN"), QStringLiteral("TOTAL_YN")).Hidden().Printed(false)},
        .conditionSeparator = QStringLiteral(", "),
        .report = {QStringLiteral("DBP031")},
        // one column per day from the start date, titled with its day
        .runs = {{.after = QStringLiteral("ROOM_TYPE_TEXT"),
                  .marker = QStringLiteral("/*days*/"),
                  .columns =
                      [](const TInquiryPage &page) {
                          // The columns are built from the start date as it stands when the search
                          // is prepared.
                          const QString start = page.medDateFrom->value();
                          QList<InquiryRunColumn> days;
                          // Creates fields DAY_0 through DAY_13. Each day's date is bound as a
                          // parameter named after its field.
                          for (int d = 0; d < TfrmDBS031::Days; ++d) {
                              const QString field = QStringLiteral("DAY_%1").arg(d);
                              // a start that is no date keeps the titles shown
                              QString title = field;
                              // When the start is not a valid date, the existing grid column keeps
                              // its title. A field not yet in the grid is titled with its own
                              // name.
                              if (IsValidDate8(start))
                                  title = TfrmDBS031::DayTitle(start, d);
                              else if (const int c = page.rgrGrid->columnOfField(field); c >= 0)
                                  title = page.Columns().value(c).title;
                              // For d = 3 the SQL line is "SUM(CASE WHEN R.USE_DATE = :DAY_3 THEN
                              // R.REMAIN_CNT END) AS DAY_3", with :DAY_3 bound to the start plus
                              // three days. A day that has no CX020MS rows stays NULL.
                              days << InquiryRunColumn{
                                  AmountCol(title, field, 74).Summed(false).PaperWidth(66),
                                  QStringLiteral(
                                      "       SUM(CASE WHEN R.USE_DATE = :%1 THEN R.REMAIN_CNT END) AS %1")
                                      .arg(field),
                                  {{field, AddDays(start, d)}}};
                          }
                          return days;
                      }}},
        .periodCaption = QStringLiteral("* 시 작 일 자")};
}

// The rooms of the business place per room type by status group, each split into
// clean and dirty.
struct CleanGroup
{
    // The status code after mapping, used as the alias prefix, or "T" for the totals group.
    const char *stat;
    // The heading shown over the group's two columns.
    const char *title;
};
// The order of the entries sets the order of the column groups. "T" is no status: it is the totals
// group.
const CleanGroup kCleanGroups[] = {
    {"F", "재실+선입실"}, {"V", "공실"}, {"E", "퇴실예정"}, {"O", "OOO/OOI"}, {"T", "합계"}};
// The clean-state code, used as the alias suffix, and its column title.
const std::pair<const char *, const char *> kCleanKinds[] = {{"C", "청소완료"}, {"D", "미정비"}};

QString cleanMatrixSql()
{
    QString counts;
    // T is skipped here because T_C and T_D are written below over every status. Group F, for
    // example, yields F_C and F_D.
    for (const CleanGroup &g : kCleanGroups)
        if (QLatin1String(g.stat) != QLatin1String("T"))
            for (const auto &[kind, title] : kCleanKinds)
                counts +=
                    QStringLiteral(
                        "       SUM(CASE WHEN R.STAT = '%1' AND R.CLEAN = '%2' THEN 1 ELSE 0 END) AS %1_%2,\n")
                        .arg(QString::fromLatin1(g.stat), QString::fromLatin1(kind));
    return QStringLiteral(
               "SELECT CASE WHEN GROUPING(R.ROOM_TYPE) = 1 THEN '합계' ELSE R.ROOM_TYPE END AS ROOM_TYPE_TEXT,\n") +
           counts +
           QStringLiteral(
               "       SUM(CASE WHEN R.CLEAN = 'C' THEN 1 ELSE 0 END) AS T_C,\n"
               "       SUM(CASE WHEN R.CLEAN = 'D' THEN 1 ELSE 0 END) AS T_D,\n"
               "       CASE WHEN GROUPING(R.ROOM_TYPE) = 1 THEN 'Y' ELSE 'N' END AS TOTAL_YN\n"
               "  FROM (SELECT ROOM_TYPE,\n"
               "               CASE ROOM_STAT WHEN 'P' THEN 'F' WHEN 'T' THEN 'V' WHEN 'I' THEN 'O'\n"
               "                    ELSE ROOM_STAT END AS STAT,\n"
               "               CASE CLEAN_STAT WHEN 'M' THEN 'C' ELSE CLEAN_STAT END AS CLEAN\n"
               "          FROM DZ020MS\n"
               "         WHERE UPJANG_CODE = :AUPJANG_CODE\n"
               "           AND EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE) R\n"
               " GROUP BY ROLLUP (R.ROOM_TYPE)\n"
               " ORDER BY ") +
           typeOrder(QStringLiteral("R.ROOM_TYPE")) + QStringLiteral(", R.ROOM_TYPE");
}

QList<InquiryColumn> cleanMatrixColumns()
{
    // One column per group and clean state, including T. The field names match the SQL aliases, so
    // V_D sits under "공실".
    QList<InquiryColumn> columns{CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE_TEXT"), 90)};
    for (const CleanGroup &g : kCleanGroups)
        for (const auto &[kind, title] : kCleanKinds)
            columns << AmountCol(QString::fromUtf8(title),
                                 QString::fromLatin1(g.stat) + u'_' + QString::fromLatin1(kind), 70)
                           .Summed(false)
                           .InGroup(QString::fromUtf8(g.title));
    columns << TextCol(QStringLiteral("TOTAL_YN"), QStringLiteral("TOTAL_YN")).Hidden().Printed(false);
    return columns;
}

InquiryPage cleanMatrixPage(TfrmDBS032 &f)
{
    // This page has no period; its only criterion is the exclusive code, bound as a prefix.
    return {
        .name = QStringLiteral("frmDBS032"),
        .caption = QStringLiteral("객실상태별 정비현황"),
        .period = Period::None,
        .sql = cleanMatrixSql(),
        // clang-format off
        .criteria = {Combo(QStringLiteral("전용구분"), QStringLiteral("cboExclusiveCode"), fillExclusiveCombo)
                         .BoundAsPrefix(QStringLiteral("AEXCLUSIVE_CODE")).Into(f.cboExclusiveCode)},
        // clang-format on
        .columns = cleanMatrixColumns()};
}

} // namespace

// ---- DBS030 ----

TfrmDBS030::TfrmDBS030(QWidget *parent) : TInquiryPage(parent)
{
    // Declare must run first, because the column lookups and grid hooks below depend on the
    // declared columns.
    Declare(forecastPage(*this));
    // the view forecast is not shown on this screen
    cboRoomView->hide();
    lblRoomView->hide();
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintForecastRow(rgrGrid, row, paint); };
    // The SBL column index is looked up once, at construction, and compared on every cell.
    rgrGrid->OnDrawCell = [this, remaining = ColumnOf(u"SBL")](int col, int row, CellPaint &paint) {
        if (col == remaining)
            paintRemaining(rgrGrid, col, row, paint);
    };

    // The recount button goes first in the button row. The button and the F5 hotkey run the same
    // handler.
    bbtRecount = FormKit::createButton(panButtons, QStringLiteral("bbtRecount"),
                                       QStringLiteral("Current Room Status(F5)"));
    buttonRow()->insertWidget(0, bbtRecount);
    popHotkeyRecount = FormKit::addHotkey(this, QStringLiteral("popHotkeyRecount"), QStringLiteral("재집계"),
                                          QKeySequence(Qt::Key_F5));
    FormKit::bind(bbtRecount, &QPushButton::clicked, this, &TfrmDBS030::bbtRecountClick);
    FormKit::bind(popHotkeyRecount, &QAction::triggered, this, &TfrmDBS030::bbtRecountClick);

    auto *info = new QVBoxLayout(panInfo);
    info->setContentsMargins(0, 0, 0, 0);
    rgrAllotment = new TRealDBGrid(panInfo);
    rgrAllotment->setObjectName(QStringLiteral("rgrAllotment"));
    rgrAllotment->setReadOnly(true);
    rgrAllotment->setColumnSpecs(
        {QStringLiteral("DATE;field=USE_DATE;width=80;align=center;format=9999-99-99"),
         QStringLiteral("미지정객실 회사명;field=COMPANY_NAME;width=120"),
         QStringLiteral("실버;field=ROOM_S;width=42;align=right;type=int"),
         QStringLiteral("골드;field=ROOM_G;width=42;align=right;type=int"),
         QStringLiteral("로얄;field=ROOM_R;width=42;align=right;type=int"),
         QStringLiteral("디럭스;field=ROOM_D;width=42;align=right;type=int")});
    info->addWidget(rgrAllotment);
    // The allotment grid sits in a fixed 380-wide side panel.
    panInfo->setFixedWidth(380);
    // The chain runs query, then dataset, then grid. It must be connected before searchAllotments
    // opens the dataset.
    qryAllotment.setConnection(&frmZZD000->dbsDB);
    cdsAllotment.setQuery(&qryAllotment);
    rgrAllotment->setDataSet(&cdsAllotment);
}

void TfrmDBS030::FormCreate()
{
    // The base setup runs first; the code then overrides its default end date. The view combo's
    // enabled state follows RviewForecastingUse, although the combo stays hidden on this screen.
    TInquiryPage::FormCreate();
    cboRoomView->setEnabled(RviewForecastingUse);
    // a week ahead
    medDateTo->setValue(AddDays(TaskDate, 7));
}

void TfrmDBS030::bbtSearchClick()
{
    // The forecast search runs first; the allotments are then read over the same date range.
    TInquiryPage::bbtSearchClick();
    searchAllotments();
}

void TfrmDBS030::searchAllotments()
{
    // Closing first keeps old rows from staying on screen when the panel is hidden or the new
    // query fails.
    cdsAllotment.close();
    Query customers(&frmZZD000->dbsDB);
    customers.setSql(QStringLiteral(
        "SELECT 1 FROM ZX010MS WHERE HEAD = 'DB030' AND DETAIL <> ' ' AND ITEM6 = :AUPJANG_CODE"));
    customers.bind(u"AUPJANG_CODE", CurUpjangCode);
    customers.open();
    const bool shown = !customers.eof();
    customers.close();
    splSplitter->setVisible(shown);
    panInfo->setVisible(shown);
    if (!shown)
        return;
    // Each customer's daily allotment, less one room of its type for every reserved
    // night of its contracts' reservations arriving in the range.
    qryAllotment.setSql(QStringLiteral(
        "WITH CUST AS (\n"
        "    SELECT DETAIL, DETAIL_NAME, string_to_array(REPLACE(ITEM1, ' ', ''), ',') AS PREFIXES,\n"
        "           COALESCE(CAST(NULLIF(ITEM2, '') AS NUMERIC), 0) AS ROOM_S,\n"
        "           COALESCE(CAST(NULLIF(ITEM3, '') AS NUMERIC), 0) AS ROOM_G,\n"
        "           COALESCE(CAST(NULLIF(ITEM4, '') AS NUMERIC), 0) AS ROOM_R,\n"
        "           COALESCE(CAST(NULLIF(ITEM5, '') AS NUMERIC), 0) AS ROOM_D\n"
        "      FROM ZX010MS WHERE HEAD = 'DB030' AND DETAIL <> ' ' AND ITEM6 = :AUPJANG_CODE\n"
        "), USED AS (\n"
        "    SELECT D.USE_DATE, C.DETAIL, COALESCE(NULLIF(D.MENU_ITEM3, ''), A.ROOM_TYPE) AS ROOM_TYPE, COUNT(*) AS N\n"
        "      FROM CA010MS A\n"
        "      JOIN CA011DT D ON D.RSV_NO = A.RSV_NO\n"
        "      JOIN CUST C ON SUBSTR(A.MEMBER_NO, 1, 8) = ANY (C.PREFIXES)\n"
        "     WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.STATUS_CODE IN ('R', 'U')\n"
        "       AND A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "       AND EXISTS (SELECT 1 FROM AA010MS X WHERE SUBSTR(X.MEMBER_NO, 1, 8) = SUBSTR(A.MEMBER_NO, 1, 8)\n"
        "                      AND X.BOND_CODE = '04' AND X.PAY_COMPLETE_YN = 'Y' AND X.CANCEL_DATE IS NULL)\n"
        "     GROUP BY D.USE_DATE, C.DETAIL, COALESCE(NULLIF(D.MENU_ITEM3, ''), A.ROOM_TYPE)\n"
        ")\n"
        "SELECT TO_CHAR(X, 'YYYYMMDD') AS USE_DATE, C.DETAIL_NAME AS COMPANY_NAME,\n"
        "       C.ROOM_S - COALESCE(SUM(U.N) FILTER (WHERE U.ROOM_TYPE = 'S'), 0) AS ROOM_S,\n"
        "       C.ROOM_G - COALESCE(SUM(U.N) FILTER (WHERE U.ROOM_TYPE = 'G'), 0) AS ROOM_G,\n"
        "       C.ROOM_R - COALESCE(SUM(U.N) FILTER (WHERE U.ROOM_TYPE = 'R'), 0) AS ROOM_R,\n"
        "       C.ROOM_D - COALESCE(SUM(U.N) FILTER (WHERE U.ROOM_TYPE = 'D'), 0) AS ROOM_D\n"
        "  FROM generate_series(TO_DATE(:ADATE_FROM, 'YYYYMMDD'), TO_DATE(:ADATE_TO, 'YYYYMMDD'), INTERVAL '1 day') X\n"
        " CROSS JOIN CUST C\n"
        "  LEFT JOIN USED U ON U.USE_DATE = TO_CHAR(X, 'YYYYMMDD') AND U.DETAIL = C.DETAIL\n"
        " GROUP BY X, C.DETAIL, C.DETAIL_NAME, C.ROOM_S, C.ROOM_G, C.ROOM_R, C.ROOM_D\n"
        " ORDER BY X, C.DETAIL"));
    // In the SQL, ITEM1 holds comma-separated member-number prefixes, with spaces removed, matched
    // against the first 8 characters of MEMBER_NO. ITEM2 to ITEM5 hold the allotments for types S,
    // G, R and D. Only members with an uncancelled, fully paid bond code 04 count. Every date and
    // customer gets a row, even with no reservations. A customer with 5 gold rooms and 2 reserved
    // gold nights on a date shows 3.
    qryAllotment.bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"ADATE_FROM", medDateFrom->value())
        .bind(u"ADATE_TO", medDateTo->value());
    // The wait cursor lasts until the function returns, covering the open.
    WaitCursor wait;
    cdsAllotment.open();
}

// The printed list with a date's rows under one date and the total rows shaded.
std::unique_ptr<TfrmDZP002> TfrmDBS030::CreateReport()
{
    std::unique_ptr<TfrmDZP002> report = TInquiryPage::CreateReport();
    // A date prints once, at the first of its type rows.
    report->Cell(u"DATE_TEXT")->setSuppressRepeats(true);
    report->ShadeTotalRows(QStringLiteral("TOTAL_YN"), QStringLiteral("Y"));
    return report;
}

void TfrmDBS030::bbtRecountClick()
{
    // Clears the status line before asking.
    ShowStatusMessage({});
    if (!AskDialog(
            QStringLiteral("Forecasting을 재집계합니다. Check In/Out이 많은 시간은 권장하지 않습니다.\r\r"
                           "관리자만 가능합니다.\r\r재집계하시겠습니까?")))
        return;
    // The forecast is searched again only when the recount reports success.
    if (OpenRoomStatusRecount())
        bbtSearchClick();
}

// ---- DBS031 ----

TfrmDBS031::TfrmDBS031(QWidget *parent) : TInquiryPage(parent)
{
    // Day columns carry the prefix DAY_, so the cell painter colours only those by sign.
    Declare(daysLeftPage(*this));
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintTotalRow(rgrGrid, row, paint); };
    rgrGrid->OnDrawCell = [this](int col, int row, CellPaint &paint) {
        if (rgrGrid->column(col).fieldName().startsWith(QLatin1String("DAY_")))
            paintRemaining(rgrGrid, col, row, paint);
    };
}

QString TfrmDBS031::DayTitle(const QString &start, int day)
{
    static const QString weekdays[] = {QStringLiteral("일"), QStringLiteral("월"), QStringLiteral("화"),
                                       QStringLiteral("수"), QStringLiteral("목"), QStringLiteral("금"),
                                       QStringLiteral("토")};
    // Qt numbers the days Monday 1 to Sunday 7, so "% 7" maps Sunday to 0, "일". Saturday gives 6,
    // "토".
    const QDate d = QDate::fromString(start, QStringLiteral("yyyyMMdd")).addDays(day);
    return d.toString(QStringLiteral("MM/dd")) + QStringLiteral(" [") + weekdays[d.dayOfWeek() % 7] + u']';
}

void TfrmDBS031::BindCriteria(Query &query)
{
    const QString start = medDateFrom->value();
    // ADATE_LAST is the start plus 13 days, covering the 14 columns. ALARGEST is 'Y' when an
    // exclusive code is chosen or the business place code is 1001; otherwise it is 'N'.
    query.bind(u"ADATE_LAST", AddDays(start, Days - 1))
        .bind(u"ALARGEST", !cboExclusiveCode->value().isEmpty() || CurUpjangCode == QLatin1String("1001")
                               ? QStringLiteral("Y")
                               : QStringLiteral("N"));
}

QString TfrmDBS031::PeriodLine() const
{
    // The end date is the same start plus 13 days that the query uses.
    return QStringLiteral("조회기간 : ") + DateWithDay(medDateFrom->value()) + QStringLiteral(" ~ ") +
           DateWithDay(AddDays(medDateFrom->value(), Days - 1));
}

// The printed list, its days titled as the grid titles them, the total row shaded.
std::unique_ptr<TfrmDZP002> TfrmDBS031::CreateReport()
{
    std::unique_ptr<TfrmDZP002> report = TInquiryPage::CreateReport();
    // Total rows print shaded, as the grid paints them yellow.
    report->ShadeTotalRows(QStringLiteral("TOTAL_YN"), QStringLiteral("Y"));
    return report;
}

// ---- DBS032 ----

TfrmDBS032::TfrmDBS032(QWidget *parent) : TInquiryPage(parent)
{
    // Declare must run before the grid hook is set, as in the other constructors.
    Declare(cleanMatrixPage(*this));
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) { paintTotalRow(rgrGrid, row, paint); };
}

void TfrmDBS032::showEvent(QShowEvent *e)
{
    TInquiryPage::showEvent(e);
    // m_searched limits the automatic search to the first time the screen is shown.
    if (m_searched)
        return;
    m_searched = true;
    // The first entry is chosen before that first search.
    cboExclusiveCode->setCurrentIndex(0);
    RunAction([this] { bbtSearchClick(); });
}
