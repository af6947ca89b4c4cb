/*
 * Writes the visible columns and all rows of a grid into one laid-out sheet of a new xlsx workbook
 * through libxlsxwriter. ExportGridToExcel opens a Workbook on ExcelFileName, writeSheet lays out
 * the title lines, headers, cells, widths and page setup, and save writes the file. Every failing
 * library status becomes an exception through check. A single catch turns any std::exception into
 * the error box and a false result.
 */
#include "ExcelExport.h"

#include "app/base/CommonFuncs.h"
#include "app/base/MessageBoxes.h"
#include "platform/RealGrid.h"

#include <QDateTime>
#include <QFile>
#include <QProgressBar>

#include <xlsxwriter.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

QString ExcelFileName;

namespace {

const QString Caption = QStringLiteral("엑셀");
const char *const SheetFont = "굴림체";
// The spreadsheet palette's colours the sheet is painted with.
constexpr lxw_color_t White = 0xFFFFFF;
constexpr lxw_color_t Grey25 = 0xC0C0C0;      // colour index 15: header fill, cell borders
constexpr lxw_color_t LightYellow = 0xFFFF99; // colour index 36: first column, title box

// These rows count from 0. Row 0 is the thin top line, so the title box lands on the sheet's
// second row and the first header row on its fifth.
constexpr int TitleRow = 1, PrintedRow = 2, ConditionRow = 3, FirstHeaderRow = 4; // 0-based

void check(lxw_error e)
{
    // A failing status becomes a std::runtime_error that carries the library's message;
    // ExportGridToExcel catches it.
    if (e != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(e));
}

// The workbook being built; nothing is written unless it is closed.
class Workbook
{
public:
    // encodeName converts the path to the local file-system encoding. A null result means no
    // workbook could be started, and construction throws.
    explicit Workbook(const QString &fileName) : m_wb(workbook_new(QFile::encodeName(fileName).constData()))
    {
        if (!m_wb)
            throw std::runtime_error("workbook_new");
    }
    ~Workbook()
    {
        if (m_wb)
            lxw_workbook_free(m_wb);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_wb; }
    void save()
    {
        lxw_workbook *wb = std::exchange(m_wb, nullptr); // closing frees it, whatever the outcome
        check(workbook_close(wb));
    }

    struct Style
    {
        double size = 9;
        bool bold = false;
        lxw_color_t fill = White;
        bool borders = false;
        lxw_color_t borderColour = Grey25;
        bool centred = false;
        const char *numFormat = nullptr;
    };
    // Each call adds a new format, which the workbook owns. Every format gets the sheet font,
    // vertical centring and an explicit fill, so the default Style gives white cells.
    lxw_format *format(const Style &s) const
    {
        lxw_format *f = workbook_add_format(m_wb);
        format_set_font_name(f, SheetFont);
        format_set_font_size(f, s.size);
        if (s.bold)
            format_set_bold(f);
        format_set_bg_color(f, s.fill);
        if (s.borders) {
            format_set_border(f, LXW_BORDER_THIN);
            format_set_border_color(f, s.borderColour);
        }
        if (s.centred)
            format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (s.numFormat)
            format_set_num_format(f, s.numFormat);
        return f;
    }

private:
    lxw_workbook *m_wb;
};

// Each UTF-16 unit is tested on its own, so a character outside the basic plane counts as two
// narrow units.
bool isWide(char16_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// Half-width character cells of a text: Hangul and other full-width characters take two.
int textCells(const QString &text)
{
    int n = 0;
    for (const QChar c : text)
        n += isWide(c.unicode()) ? 2 : 1;
    return n;
}

// The sheet's number format for a numeric column's display format.
const char *numberFormat(const QString &displayFormat)
{
    // "0.00" is checked before a comma. "#,##0.00" shows two decimals; a comma or "%.0n" gives
    // whole numbers with separators. Any other format gets no number format.
    if (displayFormat.contains(QLatin1String("0.00")))
        return "#,##0.00";
    if (displayFormat.contains(u',') || displayFormat == QLatin1String("%.0n"))
        return "#,##0";
    return nullptr;
}

void writeSheet(Workbook &book, TCustomRealGrid *grid, QProgressBar *gauge, const QString &title,
                const QString &condition, int headerRow)
{
    // With headerRow 6, lastHeader is 5 and data starts at row 6, so the headers fill sheet rows 5
    // and 6. A headerRow of 5 or less leaves one header row, sheet row 5.
    const int lastHeader = std::max(headerRow, FirstHeaderRow + 1) - 1; // 0-based
    const int firstData = lastHeader + 1;
    QList<int> columns;
    for (int c = 0; c < grid->colCount(); ++c)
        if (grid->column(c).visible())
            columns << c;
    // With no visible column, lastCol stays 0 and the title lines still go into the first column.
    const int lastCol = std::max<int>(int(columns.size()), 1) - 1;
    const int rows = grid->rowCount();

    const QByteArray sheetName = title.toUtf8();
    // An empty title is refused before the library's own check, which refuses names that are too
    // long, that use characters a sheet name may not hold, or that are already taken.
    if (title.isEmpty())
        throw std::runtime_error("empty sheet name");
    check(workbook_validate_sheet_name(book.get(), sheetName.constData()));
    lxw_worksheet *ws = workbook_add_worksheet(book.get(), sheetName.constData());
    if (!ws)
        throw std::runtime_error("workbook_add_worksheet");

    lxw_format *blank = book.format({});
    lxw_format *top = book.format({.bold = true});
    lxw_format *header =
        book.format({.size = 10, .bold = true, .fill = Grey25, .borders = true, .centred = true});
    lxw_format *box = book.format({.size = 14,
                                   .bold = true,
                                   .fill = LightYellow,
                                   .borders = true,
                                   .borderColour = 0x000000,
                                   .centred = true});

    auto merged = [&](int row, const QString &text, lxw_format *f) {
        const QByteArray bytes = text.toUtf8();
        // A single column has no range to merge, so the text goes into that one cell.
        if (lastCol > 0)
            check(worksheet_merge_range(ws, row, 0, row, lxw_col_t(lastCol), bytes.constData(), f));
        else
            check(worksheet_write_string(ws, row, 0, bytes.constData(), f));
    };

    // Rows 1 to 4: a thin line, the title box, when it was printed and for what.
    const std::pair<int, double> heights[] = {{0, 13}, {TitleRow, 30}, {PrintedRow, 13}, {ConditionRow, 13}};
    for (const auto &[row, height] : heights)
        check(worksheet_set_row(ws, lxw_row_t(row), height, nullptr));
    merged(TitleRow, title, box);
    merged(PrintedRow,
           QStringLiteral("[출력일시] ") + GetServerNow().toString(QStringLiteral("yyyy-MM-dd hh:mm")), top);
    merged(ConditionRow, QStringLiteral("[출력조건] ") + condition, top);

    // Every header row carries the column titles.
    std::vector<double> widths;
    for (int i = 0; i < columns.size(); ++i) {
        const QString name = grid->column(columns[i]).title();
        const QByteArray bytes = name.toUtf8();
        for (int r = FirstHeaderRow; r <= lastHeader; ++r)
            check(worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(i), bytes.constData(), header));
        // A title of two Hangul letters counts 4 cells, which gives a starting width of 3.8.
        widths.push_back(textCells(name) * 0.95); // bold 10 points is a little wider than the rows' 9
    }

    if (gauge) {
        // The gauge takes one step per cell written; the floor of 1 keeps its range non-empty when
        // the grid has no rows or columns.
        gauge->setRange(0, std::max(1, rows * int(columns.size())));
        gauge->setValue(0);
    }
    for (int i = 0; i < columns.size(); ++i) {
        const TRealGridColumn &col = grid->column(columns[i]);
        const bool numeric = col.isNumeric();
        // Each column gets one format. The first column is tinted, and numeric columns take the
        // number format that matches their display format.
        lxw_format *cell = book.format({.fill = i == 0 ? LightYellow : White,
                                        .borders = true,
                                        .numFormat = numeric ? numberFormat(col.displayFormat()) : nullptr});
        for (int r = 0; r < rows; ++r) {
            const QString text = grid->cells(columns[i], r);
            const auto row = lxw_row_t(firstData + r);
            const auto sheetCol = lxw_col_t(i);
            // Text in a numeric column that parses is written as a number. Any other text is
            // written as a blank cell when empty and as a string otherwise.
            const std::optional<Decimal> number = numeric ? Decimal::parse(text) : std::nullopt;
            if (number)
                check(worksheet_write_number(ws, row, sheetCol, number->toDouble(), cell));
            else if (text.isEmpty())
                check(worksheet_write_blank(ws, row, sheetCol, cell));
            else
                check(worksheet_write_string(ws, row, sheetCol, text.toUtf8().constData(), cell));
            // Widths follow the text as the grid shows it. "1,234" counts 5 cells, so 4.3, and the
            // column ends at max(4, 4.3 + 2) = 6.3 unless its title needs more.
            const QString shown = FormatGridText(text, col.displayFormat(), col.dataType());
            widths[size_t(i)] = std::max(widths[size_t(i)], textCells(shown) * 0.86);
            if (gauge)
                gauge->setValue(gauge->value() + 1);
        }
    }
    // What fitting the columns to their contents gives for the sheet's font.
    for (int i = 0; i < columns.size(); ++i)
        check(worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), std::max(4.0, widths[size_t(i)] + 2),
                                   blank));

    // The title, header rows and first column stay in view while scrolling.
    worksheet_freeze_panes(ws, lxw_row_t(firstData), 1);
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 9); // A4
    // The 0 leaves the number of pages down the sheet unlimited.
    worksheet_fit_to_pages(ws, 1, 0);
    // The sheet is painted white: no grid lines on screen or paper.
    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
}

} // namespace

bool ExportGridToExcel(TCustomRealGrid *grid, QProgressBar *gauge, const QString &title,
                       const QString &condition, int headerRow)
{
    try {
        // If anything throws before save, Workbook's destructor frees the workbook.
        Workbook book(ExcelFileName);
        writeSheet(book, grid, gauge, title, condition, headerRow);
        book.save();
    } catch (const std::exception &) {
        ShowError(QStringLiteral("엑셀 저장 오류!      "), Caption);
        return false;
    }
    ShowInfo(QStringLiteral("엑셀 저장 완료!      "), Caption);
    return true;
}
