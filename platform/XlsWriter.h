#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

// Saves a grid's rows as a spreadsheet file in the classic record format (BIFF), which
// spreadsheet programs read without any automation: the title in row 0, the column
// titles in row 2, the rows from row 3. A column's kind and display format come from
// the model's header data (platform/GridRoles.h).
//
// Writes the sheet to `fileName` as it is given. Returns the path written, or an error
// text starting with "^". Shows no box.
QString WriteGridXls(const QAbstractItemModel &model, const QString &title, const QString &fileName);

// The pieces WriteGridXls is made of, for exports that choose each cell's kind
// themselves.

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
