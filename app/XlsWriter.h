#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;
class QWidget;

// Saves a grid's rows as a spreadsheet file in the classic record format (BIFF), which
// spreadsheet programs read without any automation: the title in row 0, the column
// titles in row 2, the rows from row 3. A column's kind and display format come from
// the model's header data (platform/GridRoles.h).
//
// With `ask` a save dialog (owned by `dialogParent`) chooses the name, `fileName`
// preset. Returns the path written, or an error text starting with "^". Shows no box.
QString SaveGridToXls(const QAbstractItemModel &model, const QString &title, bool ask,
                      const QString &fileName, QWidget *dialogParent = nullptr);

// The pieces SaveGridToXls is made of, for exports that choose each cell's kind
// themselves.

// The save dialog ("dlgSave", filter "Excel 파일(*.xls)"), `fileName` preset; empty when
// no name was chosen.
QString AskXlsFileName(const QString &fileName, QWidget *dialogParent = nullptr);
// The name with ".xls" in place of any other extension (compared in lower case).
QString WithXlsExtension(const QString &name);

// One sheet in the record format: beginning-of-file, text and number cells, end-of-file.
class XlsSheet
{
public:
    XlsSheet();
    void label(int row, int col, const QString &text);
    void number(int row, int col, double value);
    // Writes the file whole or not at all (an earlier file stays as it was on failure);
    // false when it could not be written or a cell lies beyond the format's rows.
    bool save(const QString &fileName);

private:
    void put16(quint16 v);
    void record(quint16 type, std::initializer_list<quint16> words, const QByteArray &tail = {});

    QByteArray m_bytes;
    bool m_overflow = false;
};
