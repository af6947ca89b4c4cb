/*
 * Builds an inquiry screen on top of TfrmZZS010: a read-only grid over cdsQuery, which reads
 * through qryQuery, with a hidden splitter and info panel beside it. After each search the column
 * menu is rebuilt from the grid's columns, and ticking an item shows or hides that column. The
 * arrow buttons move cdsQuery's cursor while it is active. The Excel button and Ctrl+F11 both call
 * bbtExcelClick, which exports the visible columns in display order through ExportToXls and then
 * offers to open the file.
 */
#include "ZZS020.h"

#include "DZI000.h"
#include "app/base/CommonFuncs.h"
#include "app/base/MessageBoxes.h"
#include "platform/XlsWriter.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

namespace {

// Auto-raised arrow button with Qt::NoFocus, so clicking it does not take keyboard focus.
QToolButton *createSpeedButton(QWidget *parent, const QString &name, Qt::ArrowType arrow, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A field's text as the export writes it: numbers in their plain form ("-15" for a
// numeric(15,2) that reads back "-15.00").
QString fieldText(const TClientDataSet &ds, int row, int field)
{
    const QString &v = ds.value(row, field);
    switch (ds.fields()[size_t(field)].type) {
    case FieldType::Integer:
    case FieldType::Numeric:
    case FieldType::Float:
        // Empty values pass through unparsed; the plain form is what lets a numeric "12.00" pass
        // the whole-number test in ExportToXls as "12".
        return v.isEmpty() ? v : Decimal::fromString(v).toString();
    default:
        return v;
    }
}

} // namespace

TfrmZZS020::TfrmZZS020(QWidget *parent) : TfrmZZS010(parent)
{
    cdsQuery.setObjectName(QStringLiteral("cdsQuery"));
    cdsQuery.setQuery(&qryQuery);

    auto *row = new QHBoxLayout(panMain);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The grid gets stretch 1, so it takes all spare width while the splitter and info panel stay
    // hidden.
    rgrGrid = new TRealDBGrid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setReadOnly(true);
    rgrGrid->setOptions(wgoArrowMove | wgoColMoving | wgoColSizing | wgoEnterToTab | wgoFocusRect |
                        wgoRowSelect);
    rgrGrid->setDataSet(&cdsQuery);
    splSplitter = new QFrame(panMain);
    splSplitter->setObjectName(QStringLiteral("splSplitter"));
    splSplitter->setFrameShape(QFrame::VLine);
    splSplitter->setFixedWidth(3);
    splSplitter->hide();
    panInfo = new QFrame(panMain);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->hide();
    row->addWidget(rgrGrid, 1);
    row->addWidget(splSplitter);
    row->addWidget(panInfo);

    popGrid = new QMenu(this);
    popGrid->setObjectName(QStringLiteral("popGrid"));
    rgrGrid->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-clicks reach popGridPopup through RunAction with pos in the view's own coordinates,
    // which popGridPopup maps to global.
    connect(rgrGrid->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { RunAction([&] { popGridPopup(pos); }); });
    connect(popGrid, &QMenu::triggered, this,
            [this](QAction *item) { RunAction([&] { popGridClick(item); }); });

    bbtExcel = FormKit::createButton(panButtons, QStringLiteral("bbtExcel"), QStringLiteral("Excel"));
    // The Excel button goes directly before Print, and Tab moves from it to Print.
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtPrint), bbtExcel);
    setTabOrder(bbtExcel, bbtPrint);
    sbtFirst =
        createSpeedButton(panButtons, QStringLiteral("sbtFirst"), Qt::UpArrow, QStringLiteral("처음 자료"));
    sbtPrior =
        createSpeedButton(panButtons, QStringLiteral("sbtPrior"), Qt::LeftArrow, QStringLiteral("앞 자료"));
    sbtNext =
        createSpeedButton(panButtons, QStringLiteral("sbtNext"), Qt::RightArrow, QStringLiteral("다음 자료"));
    sbtLast = createSpeedButton(panButtons, QStringLiteral("sbtLast"), Qt::DownArrow,
                                QStringLiteral("마지막 자료"));
    // Each insert goes at the next index, so the four arrows lead the button row in First, Prior,
    // Next, Last order.
    int at = 0;
    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast})
        buttonRow()->insertWidget(at++, b);

    popHotkeyExcel = FormKit::addHotkey(this, QStringLiteral("popHotkeyExcel"), QStringLiteral("Excel"),
                                        QKeySequence(Qt::CTRL | Qt::Key_F11));
    FormKit::bind(bbtExcel, &QPushButton::clicked, this, &TfrmZZS020::bbtExcelClick);
    FormKit::bind(popHotkeyExcel, &QAction::triggered, this, &TfrmZZS020::bbtExcelClick);
    FormKit::bind(sbtFirst, &QToolButton::clicked, this, &TfrmZZS020::sbtFirstClick);
    FormKit::bind(sbtPrior, &QToolButton::clicked, this, &TfrmZZS020::sbtPriorClick);
    FormKit::bind(sbtNext, &QToolButton::clicked, this, &TfrmZZS020::sbtNextClick);
    FormKit::bind(sbtLast, &QToolButton::clicked, this, &TfrmZZS020::sbtLastClick);
}

void TfrmZZS020::bbtSearchClick()
{
    // The base search runs first so the menu reflects the columns it left; clearing drops the
    // previous search's items so repeated searches add no duplicates. Each item's data holds its
    // column index for popGridClick, and its tick mirrors the column's current visibility.
    TfrmZZS010::bbtSearchClick();
    popGrid->clear();
    for (int c = 0; c < rgrGrid->colCount(); ++c) {
        QAction *item = popGrid->addAction(rgrGrid->column(c).title());
        item->setObjectName(QStringLiteral("popGridColumn%1").arg(c));
        item->setData(c);
        item->setCheckable(true);
        item->setChecked(rgrGrid->column(c).visible());
    }
}

void TfrmZZS020::popGridPopup(const QPoint &pos)
{
    // The grid has no group mode: the menu always opens.
    popGrid->exec(rgrGrid->view()->viewport()->mapToGlobal(pos));
}

void TfrmZZS020::popGridClick(QAction *item)
{
    // Qt has already toggled a checkable item's tick.
    const int col = item->data().toInt();
    // An index outside the grid's current columns is ignored.
    if (col >= 0 && col < rgrGrid->colCount())
        rgrGrid->column(col).setVisible(item->isChecked());
}

void TfrmZZS020::sbtFirstClick()
{
    // Before the first search or after FormClose the buttons do nothing.
    if (cdsQuery.active())
        cdsQuery.first();
}

void TfrmZZS020::sbtPriorClick()
{
    if (cdsQuery.active())
        cdsQuery.prior();
}

void TfrmZZS020::sbtNextClick()
{
    if (cdsQuery.active())
        cdsQuery.next();
}

void TfrmZZS020::sbtLastClick()
{
    if (cdsQuery.active())
        cdsQuery.last();
}

void TfrmZZS020::bbtExcelClick()
{
    // Clears the status line so only this export's message remains.
    ShowStatusMessage({});
    FormKit::requireUsable(bbtExcel);
    QString file;
    {
        // The wait cursor is scoped so it ends before the Yes/No question.
        WaitCursor wait;
        file = ExportToXls();
    }
    // Empty means nothing was written: no data, no name, overwrite refused or save failed; any
    // message was already shown.
    if (file.isEmpty())
        return;
    if (AskYesNo(QStringLiteral("저장한 파일(") + QFileInfo(file).fileName() +
                 QStringLiteral(")을 Excel로 불러올까요?")))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

QList<int> TfrmZZS020::ShownColumns() const
{
    QList<int> shown;
    const QHeaderView *header = rgrGrid->view()->horizontalHeader();
    for (int visual = 0; visual < rgrGrid->colCount(); ++visual) {
        // logicalIndex follows columns the user dragged, e.g. column 2 moved to the front gives 2,
        // 0, 1; if the header's count differs from the grid's, plain order is used.
        const int col = header->count() == rgrGrid->colCount() ? header->logicalIndex(visual) : visual;
        if (col >= 0 && rgrGrid->column(col).visible())
            shown << col;
    }
    return shown;
}

QString TfrmZZS020::ExportToXls()
{
    if (!cdsQuery.active()) {
        ShowStatusMessage(QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
        return {};
    }
    // The save dialog is seeded with the text of the status bar's first panel.
    QString name = AskXlsFileName(stbMessage->panelText(0), this);
    if (name.isEmpty()) {
        ShowStatusMessage(QStringLiteral("저장할 파일 이름을 지정하지 않았습니다."));
        return {};
    }
    name = WithXlsExtension(name);
    // The existence check uses the name after WithXlsExtension, the same name that is saved.
    if (QFileInfo::exists(name) &&
        !AskYesNo(QStringLiteral("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?")))
        return {};

    // Only whole numbers of right-aligned fields become number cells: codes such as
    // "0012" and decimals written as text keep their look.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    // Sheet layout: title in row 0, row 1 empty, headings in row 2, record r in row r+3.
    const QList<int> shown = ShownColumns();
    XlsSheet sheet;
    sheet.label(0, 0, windowTitle());
    for (int i = 0; i < shown.size(); ++i)
        sheet.label(2, i, rgrGrid->column(shown[i]).title());
    for (int r = 0; r < cdsQuery.recordCount(); ++r) {
        for (int i = 0; i < shown.size(); ++i) {
            const TRealGridColumn &column = rgrGrid->column(shown[i]);
            const int f = cdsQuery.fieldIndex(column.fieldName());
            // A column whose field is not in cdsQuery gets an empty cell.
            const QString text = f < 0 ? QString() : fieldText(cdsQuery, r, f);
            // Example: a right-aligned "-15" is written as the number -15, while "12.5" fails the
            // pattern and stays text.
            if ((column.alignment() & Qt::AlignRight) && digits.match(text).hasMatch())
                sheet.number(r + 3, i, text.toDouble());
            else
                sheet.label(r + 3, i, text);
        }
    }
    // On failure the empty return stops bbtExcelClick from offering to open a file.
    if (!sheet.save(name)) {
        ShowError(QStringLiteral("Excel 파일로 저장할 수 없습니다."));
        return {};
    }
    return name;
}

void TfrmZZS020::FormClose()
{
    // The query is closed before the base class's close runs.
    cdsQuery.close();
    TfrmZZS010::FormClose();
}
