/*
 * Builds the folio's query text and colours the folio's grid rows. kLines unions three sources,
 * tagged '1' for menu lines, '2' for deferred amounts and '3' for payments, with payment amounts
 * negated. Sql wraps these in the caller's select list, adds each kind's colours from ZX010MS, and
 * sorts by date, kind and sequence. BindStay binds the parameters that text names. RowColours
 * paints each row in its BACK_COLOR and FONT_COLOR values, and CheckColours refuses a grid where
 * any row lacks one.
 */
#include "Folio.h"

#include "app/base/MessageBoxes.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
// after the grid, whose row states it uses
#include "app/forms/GridFields.h"

namespace Folio {

namespace {

// One line per folio line, in the fields the callers select from.
const QString kLines = QStringLiteral(
    "SELECT '1' AS TASK_GUBUN, A.TASK_DATE, A.SEQ_NO,"
    // a line posted by the system itself (room charges, call charges) carries no menu
    // items: it takes its menu's name
    "       COALESCE(B.MENU_NAME, (SELECT MAX(M.MENU_NAME) FROM JB010MS M"
    "                               WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE))"
    "           AS ITEM_NAME, A.U_DATE AS LINE_DATE,"
    "       A.UNIT_AMT, A.MENU_CNT, A.SALE_AMT AS AMOUNT, A.ITEM_STAT, A.AUTO_RAISE_YN,"
    "       CAST(NULL AS VARCHAR) AS REFERENCE, A.REMARKS, A.MENU_CODE AS TASK_ITEM, A.U_EMP_NO"
    "  FROM DC020MS A"
    "       LEFT JOIN JB010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE"
    "                          AND B.MENU_ITEM1 = A.MENU_ITEM1 AND B.MENU_ITEM2 = A.MENU_ITEM2"
    "                          AND B.MENU_ITEM3 = A.MENU_ITEM3 AND B.MENU_ITEM4 = A.MENU_ITEM4"
    "                          AND B.MENU_ITEM5 = A.MENU_ITEM5"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
    " UNION ALL "
    "SELECT '2', A.TASK_DATE, A.SEQ_NO, B.UPJANG_NAME, A.U_DATE,"
    "       A.DEFERED_AMT, 1, A.DEFERED_AMT, A.ITEM_STAT, 'N',"
    "       NULL, A.REMARKS, A.RAISE_UPJANG_CODE, A.U_EMP_NO"
    "  FROM DC040MS A LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.RAISE_UPJANG_CODE"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
    " UNION ALL "
    "SELECT '3', A.TASK_DATE, A.SEQ_NO,"
    "       concat(FN_GET_CODE_NAME(:ARAISE_GUBUN, A.RAISE_GUBUN), ' - ', FN_GET_CODE_NAME(:APAY_CODE, A.PAY_CODE)),"
    "       A.U_DATE, -A.PAY_AMT, 1, -A.PAY_AMT, A.ITEM_STAT, 'N',"
    "       A.REFERENCE, A.REMARKS, A.PAY_CODE, A.U_EMP_NO"
    "  FROM DC030MS A"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)");

} // namespace

// selectList fills %1 and picks columns of F by alias, such as "F.TASK_DATE, F.AMOUNT". The
// two-argument arg fills both markers in one pass, so kLines is not scanned again for markers.
QString Sql(const QString &selectList)
{
    // TASK_TIME has the shape "MM/DD (MM/DD HH24:MI)": the business date, then the line's update
    // time in parentheses.
    return QStringLiteral(
               "SELECT %1 FROM ("
               "SELECT L.TASK_GUBUN, L.TASK_DATE, L.SEQ_NO, L.ITEM_NAME,"
               "       concat(TO_CHAR(TO_DATE(L.TASK_DATE, 'YYYYMMDD'), 'MM/DD'), ' (',"
               "              TO_CHAR(L.LINE_DATE, 'MM/DD HH24:MI'), ')') AS TASK_TIME,"
               "       L.UNIT_AMT, L.MENU_CNT, L.AMOUNT, L.ITEM_STAT, L.AUTO_RAISE_YN, L.REFERENCE, L.REMARKS,"
               "       Z.ITEM1 AS BACK_COLOR, Z.ITEM2 AS FONT_COLOR, L.TASK_ITEM,"
               "       FN_GET_EMP_NAME(L.U_EMP_NO) AS EMP_NAME"
               "  FROM (%2) L LEFT JOIN ZX010MS Z ON Z.HEAD = :ATASK_GUBUN AND Z.DETAIL = L.TASK_GUBUN"
               ") F ORDER BY F.TASK_DATE, F.TASK_GUBUN, F.SEQ_NO")
        .arg(selectList, kLines);
}

// The stay's three keys serve all three unions. The code groups feed FN_GET_CODE_NAME and the
// ZX010MS colour join.
void BindStay(Query &query, const QString &upjang, const QString &rsvNo, const QString &manageNo)
{
    query.bind(u"AUPJANG_CODE", upjang);
    query.bind(u"ARSV_NO", rsvNo);
    query.bind(u"AMANAGE_NO", manageNo);
    query.bind(u"ARAISE_GUBUN", QStringLiteral("DC003"));
    query.bind(u"APAY_CODE", QStringLiteral("Z0016"));
    query.bind(u"ATASK_GUBUN", QStringLiteral("DC001"));
}

namespace {

// toInt yields 0 on empty or non-numeric text, so colour then holds TColor(0) and the false return
// marks it unusable.
bool colourOf(const QString &text, TColor &colour)
{
    bool ok = false;
    colour = TColor(text.trimmed().toInt(&ok));
    return ok;
}

} // namespace

// Both column indexes are looked up once here, so the grid must already have these columns.
RowColours::RowColours(TRealGrid &grid)
    : m_grid(grid), m_back(GridColumn(grid, u"BACK_COLOR")), m_font(GridColumn(grid, u"FONT_COLOR"))
{
    // A row out of range, or one whose back or font cell fails to parse, keeps the grid's default
    // paint. The handler captures this, so the object must outlive the grid's drawing.
    m_grid.OnDrawRow = [this](int row, CellPaint &paint) {
        TColor back, font;
        if (row < 0 || row >= m_grid.rowCount() || !colourOf(m_grid.cellValue(m_back, row), back) ||
            !colourOf(m_grid.cellValue(m_font, row), font))
            return;
        paint.color = back;
        paint.fontColor = font;
    };
}

// Stops at the first row that lacks either colour and shows one error. An empty grid passes.
bool RowColours::CheckColours()
{
    TColor ignored;
    for (int r = 0; r < m_grid.rowCount(); ++r) {
        if (!colourOf(m_grid.cellValue(m_back, r), ignored) ||
            !colourOf(m_grid.cellValue(m_font, r), ignored)) {
            ShowErrorDialog(
                QStringLiteral("항목별 색상이 설정되어 있지 않습니다. [DC001.ITEM1, DC001.ITEM2]"));
            return false;
        }
    }
    return true;
}

} // namespace Folio
