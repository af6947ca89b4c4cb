#pragma once

#include "ZZP020.h"

#include <QHash>

// The list report: search period, condition and sort order under the title, a column
// header band, a detail band closed by a rule, and a summary band with the number of
// records printed.
class TfrmDZP002 : public TfrmZZP020
{
    Q_OBJECT

public:
    explicit TfrmDZP002(const QString &formName = QStringLiteral("frmDZP002"), QObject *parent = nullptr);

    // One column of the list: its title on the column header band and the field's text
    // on the detail band, both `width` wide from `left` (design pixels).
    TQRDBText *AddColumn(const QString &title, const QString &fieldName, double left, double width,
                         Qt::Alignment alignment = Qt::AlignLeft, const QString &format = {});
    // The heading label and the detail cell of the column AddColumn added for `fieldName`;
    // a field the list does not print is a fault of the screen (EAppError).
    TQRLabel *Heading(QStringView fieldName) const;
    TQRDBText *Cell(QStringView fieldName) const;
    // The font of the columns' titles and texts AddColumn adds.
    QFont ListFont;
    // The list between margins of `mm` left and right, the bands laid out again.
    void SetSideMargins(double mm);
    // Detail rows whose `fieldName` holds `totalValue` print on the button face, the
    // others on white.
    void ShadeTotalRows(const QString &fieldName, const QString &totalValue);

    // A list printed in the other orientation: the title block, the footer and the
    // list's own rules laid out again across the page's width.
    void SetOrientation(QPageLayout::Orientation orientation);

    TQRLabel *qrlSearchDuration = nullptr;
    TQRLabel *qrlSearchSort = nullptr;
    TQRBand *qrbColumnHeader = nullptr;
    TQRShape *qrsColumnHeader = nullptr;
    TQRBand *qrbDetail = nullptr;
    TQRShape *QRShape1 = nullptr;
    TQRBand *qrbSummary = nullptr;
    TQRShape *QRShape2 = nullptr;
    TQRLabel *qrlRecordCnt = nullptr;
    TQRExpr *QRExpr2 = nullptr;

private:
    void ArrangeList();
    struct Column
    {
        TQRLabel *heading = nullptr;
        TQRDBText *cell = nullptr;
    };
    const Column &column(QStringView fieldName) const;

    QHash<QString, Column> m_columns;
};
