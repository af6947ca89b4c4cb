#pragma once

#include "ZZH010.h"

#include "platform/ClientDataSet.h"
#include "platform/RealGrid.h"

class QToolButton;

// A popup with a data grid over a client dataset fed by qryQuery (cdsQuery.open() runs
// it), record navigation and a status bar (panel 0 the program id, panel 1 messages).
// Double-click or Enter on a row confirms it.
class TfrmZZH020 : public TfrmZZH010
{
    Q_OBJECT

public:
    explicit TfrmZZH020(QWidget *parent = nullptr) : TfrmZZH020(2, parent) {}

    void ShowStatusMessage(const QString &text);

    TRealDBGrid *rgrGrid = nullptr;
    QToolButton *sbtFirst = nullptr;
    QToolButton *sbtPrior = nullptr;
    QToolButton *sbtNext = nullptr;
    QToolButton *sbtLast = nullptr;
    TStatusBar *stbMessage = nullptr;
    TClientDataSet cdsQuery;

protected:
    TfrmZZH020(int statusPanels, QWidget *parent);

    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    void bbtCloseClick() override;
    virtual void rgrGridDblClick();
    // Enter on the grid acts as a double-click. A handler swallows a key by zeroing it.
    virtual void rgrGridKeyPress(QChar &key);
    virtual void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers);
    virtual void sbtFirstClick();
    virtual void sbtPriorClick();
    virtual void sbtNextClick();
    virtual void sbtLastClick();
};
