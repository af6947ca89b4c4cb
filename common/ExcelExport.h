#pragma once

#include <QString>

class QProgressBar;
class TCustomRealGrid;

// The file the next ExportGridToExcel saves under (an existing file is replaced; no folder
// is made). The caller sets it before the call.
extern QString ExcelFileName;

// Writes the shown columns and all rows of a grid into a laid-out workbook: the title in
// a box over the sheet (and as the sheet's name), "[출력일시]" and "[출력조건]" lines, the
// column titles in the header rows 5 to headerRow, the rows below it with borders, the
// first column tinted, panes frozen below the header and right of the first column,
// landscape A4 one page wide. Saves it as ExcelFileName and says so in a box captioned
// "엑셀"; any failure (a title no sheet may be named, a folder that does not exist) ends in
// the box "엑셀 저장 오류!" and goes no further. A gauge, when given, counts the cells.
// Returns whether the workbook was saved.
bool ExportGridToExcel(TCustomRealGrid *grid, QProgressBar *gauge, const QString &title,
                       const QString &condition, int headerRow);
