#pragma once

#include "ZZS010.h"

#include "platform/ClientDataSet.h"
#include "platform/RealGrid.h"

class QMenu;
class QToolButton;

// The inquiry screen with its result grid: rgrGrid over cdsQuery (which runs qryQuery),
// a column show/hide menu on the grid, record navigation and the spreadsheet export.
class TfrmZZS020 : public TfrmZZS010
{
    Q_OBJECT

public:
    explicit TfrmZZS020(QWidget *parent = nullptr);

    // Writes the shown columns of the loaded records as a spreadsheet file chosen in the
    // save dialog; the file's name, or empty when nothing was written.
    QString ExportToXls();

    TClientDataSet cdsQuery;
    TRealDBGrid *rgrGrid = nullptr;
    QFrame *splSplitter = nullptr;
    QFrame *panInfo = nullptr;
    QMenu *popGrid = nullptr;
    QPushButton *bbtExcel = nullptr;
    QToolButton *sbtFirst = nullptr;
    QToolButton *sbtPrior = nullptr;
    QToolButton *sbtNext = nullptr;
    QToolButton *sbtLast = nullptr;
    QAction *popHotkeyExcel = nullptr;

protected:
    void bbtSearchClick() override;
    virtual void bbtExcelClick();
    virtual void sbtFirstClick();
    virtual void sbtPriorClick();
    virtual void sbtNextClick();
    virtual void sbtLastClick();
    // Opens the column menu at a point of the grid.
    virtual void popGridPopup(const QPoint &pos);
    virtual void popGridClick(QAction *item);
    void FormClose() override;

    // Columns on display, in display order.
    QList<int> ShownColumns() const;
};
