#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The cells of the first worksheet of a spreadsheet file, as texts, row by row: .xlsx
// (the zip package read with libzip, its XML with Qt's reader) and .xls (libfreexl).
// Whole numbers read without a fraction; a date cell reads as yyyymmdd.
struct Sheet
{
    QString name;                  // the worksheet's name
    std::vector<QStringList> rows; // every row up to the last used one, empty rows included
};

// Reads the first worksheet; throws EAppError with the reason when the file cannot be read.
Sheet ReadFirstWorksheet(const QString &fileName);
