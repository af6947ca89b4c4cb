/*
 * Lays out a list report on TfrmZZP020's page. Under the title shadow sit three left-aligned lines
 * for period, condition and sort order; below them come a grey column header band, a detail band
 * with a thin rule, and a summary band with a count label and a COUNT expression. Heights follow
 * the 8-point list font's line height plus 2. ArrangeList places the pieces that depend on the
 * page width; it runs at construction and again after each orientation or margin change, following
 * ArrangeBands. AddColumn creates a heading and a detail cell for each field and records them by
 * field name, so Heading and Cell can fetch them and throw EAppError for a field never added.
 */
#include "DZP002.h"

#include "platform/Colors.h"
#include "platform/Errors.h"

#include <QFontMetricsF>

TfrmDZP002::TfrmDZP002(const QString &formName, QObject *parent)
    : TfrmZZP020(formName, parent), ListFont(ReportFont(QStringLiteral("굴림"), 8))
{
    const QFont small = ListFont;
    // The bands take this line height plus their own padding: the column header 8 more, the detail
    // 5 and the summary 10.
    const double line = QFontMetricsF(small).height() + 2;
    qrlSearchDuration =
        new TQRLabel(qrbHeader, QStringLiteral("qrlSearchDuration"), QStringLiteral("조회기간 : "));
    qrlCondition->setCaption(QStringLiteral("조회조건 : "));
    qrlSearchSort = new TQRLabel(qrbHeader, QStringLiteral("qrlSearchSort"), QStringLiteral("정렬순서 : "));
    for (TQRLabel *l : {qrlSearchDuration, qrlCondition, qrlSearchSort}) {
        l->setFont(small);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft);
    }

    qrbColumnHeader =
        new TQRBand(qrpReport, QStringLiteral("qrbColumnHeader"), TQRBand::Type::ColumnHeader, line + 8);
    qrsColumnHeader =
        new TQRShape(qrbColumnHeader, QStringLiteral("qrsColumnHeader"), TQRShape::Shape::Rectangle);
    qrsColumnHeader->setBrush(QColor(0xE8, 0xE8, 0xE8));

    qrbDetail = new TQRBand(qrpReport, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, line + 5);
    QRShape1 = new TQRShape(qrbDetail, QStringLiteral("QRShape1"), TQRShape::Shape::HorzLine);
    QRShape1->setPen(QColor(0xB0, 0xB0, 0xB0), 0.5);

    qrbSummary = new TQRBand(qrpReport, QStringLiteral("qrbSummary"), TQRBand::Type::Summary, line + 10);
    QRShape2 = new TQRShape(qrbSummary, QStringLiteral("QRShape2"), TQRShape::Shape::HorzLine);
    qrlRecordCnt = new TQRLabel(qrbSummary, QStringLiteral("qrlRecordCnt"), QStringLiteral("건 수 : "));
    QRExpr2 = new TQRExpr(qrbSummary, QStringLiteral("QRExpr2"), QStringLiteral("COUNT"));
    for (TQRLabel *l : {static_cast<TQRLabel *>(qrlRecordCnt), static_cast<TQRLabel *>(QRExpr2)})
        l->setFont(small);
    qrlRecordCnt->setGeometry(4, 6, 0, line);
    // The count expression starts 4 pixels after the end of the label's caption as measured in the
    // list font; for a caption 40 wide it starts at 48.
    QRExpr2->setGeometry(4 + QFontMetricsF(small).horizontalAdvance(qrlRecordCnt->caption()) + 4, 6, 0, line);
    ArrangeList();
}

void TfrmDZP002::SetOrientation(QPageLayout::Orientation orientation)
{
    qrpReport->setOrientation(orientation);
    ArrangeBands();
    ArrangeList();
}

void TfrmDZP002::SetSideMargins(double mm)
{
    // Top and bottom margins stay at 10; only the sides take the given value.
    qrpReport->setMargins(mm, 10, mm, 10);
    ArrangeBands();
    ArrangeList();
}

void TfrmDZP002::ArrangeList()
{
    const double width = qrpReport->contentRect().width();
    const double line = QFontMetricsF(ReportFont(QStringLiteral("굴림"), 8)).height() + 2;
    // The three lines start 8 below the title shadow, and the header band ends 4 below the last
    // one; for a shadow bottom of 40 and a line of 14, the lines sit at 48, 62 and 76 and the band
    // is 94 high.
    const double top = qrsTitleShadow->geometry().bottom() + 8;
    int i = 0;
    for (TQRLabel *l : {qrlSearchDuration, qrlCondition, qrlSearchSort})
        l->setGeometry(0, top + line * i++, width, line);
    qrbHeader->setHeight(top + line * 3 + 4);
    qrsColumnHeader->setGeometry(0, 1, width, line + 5);
    QRShape1->setGeometry(0, line + 3, width, 2);
    QRShape2->setGeometry(0, 0, width, 2);
}

TQRDBText *TfrmDZP002::AddColumn(const QString &title, const QString &fieldName, double left, double width,
                                 Qt::Alignment alignment, const QString &format)
{
    const QFont &small = ListFont;
    const double line = QFontMetricsF(small).height();
    auto *head = new TQRLabel(qrbColumnHeader, QStringLiteral("qrlHead") + fieldName, title);
    head->setFont(small);
    head->setAutoSize(false);
    head->setAlignment(Qt::AlignHCenter);
    // The heading sits at y 4 over the full width, while the cell is inset 2 on each side; for
    // left 100 and width 60 the cell spans 102 to 160.
    head->setGeometry(left, 4, width, line);
    auto *cell = new TQRDBText(qrbDetail, QStringLiteral("qrdb") + fieldName, fieldName, format);
    cell->setFont(small);
    cell->setAutoSize(false);
    cell->setAlignment(alignment);
    cell->setGeometry(left + 2, 2, width - 4, line);
    // A second AddColumn for the same field replaces the map entry, so Heading and Cell then
    // return the newer pair; the older labels are not removed here.
    m_columns.insert(fieldName, {head, cell});
    return cell;
}

const TfrmDZP002::Column &TfrmDZP002::column(QStringView fieldName) const
{
    const auto c = m_columns.constFind(fieldName.toString());
    if (c == m_columns.cend())
        throw EAppError(
            QStringLiteral("%1: 인쇄 목록에 %2 열이 없습니다.").arg(objectName(), fieldName.toString()));
    return *c;
}

TQRLabel *TfrmDZP002::Heading(QStringView fieldName) const
{
    return column(fieldName).heading;
}

TQRDBText *TfrmDZP002::Cell(QStringView fieldName) const
{
    return column(fieldName).cell;
}

void TfrmDZP002::ShadeTotalRows(const QString &fieldName, const QString &totalValue)
{
    // Assigning the handler replaces any earlier shading rule. The value is read from cdsQuery at
    // the row being printed; a field that is missing or a record index out of range prints on
    // white.
    qrbDetail->OnBackground = [this, fieldName, totalValue](const TQRContext &ctx) {
        const int f = cdsQuery.fieldIndex(fieldName);
        const bool total = f >= 0 && ctx.record >= 0 && ctx.record < cdsQuery.recordCount() &&
                           cdsQuery.value(ctx.record, f) == totalValue;
        return ToQColor(total ? clBtnFace : clWhite);
    };
}
