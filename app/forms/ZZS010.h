#pragma once

#include "ZZI000.h"

class QPushButton;

// Base of the read-only screens: a search panel with bbtSearch, and print and preview
// on the button panel. Inquiry screens do not switch modes: criteria and results are
// usable at all times. Descendants put their criteria on panSearch (PlaceOnSearchPanel)
// and extend the three handlers by calling the base handler first: its silent abort
// (button hidden or disabled) then stops the override too.
class TfrmZZS010 : public TfrmZZI000
{
    Q_OBJECT

public:
    explicit TfrmZZS010(QWidget *parent = nullptr);

    void PlaceOnSearchPanel(QWidget *criteria);

    QFrame *panSearch = nullptr;
    QPushButton *bbtSearch = nullptr;
    QPushButton *bbtPrint = nullptr;
    QPushButton *bbtPreview = nullptr;
    QAction *popHotkeySearch = nullptr;
    QAction *popHotkeyPrint = nullptr;
    QAction *popHotkeyPreview = nullptr;

protected:
    virtual void bbtSearchClick();
    virtual void bbtPrintClick();
    virtual void bbtPreviewClick();

    void showEvent(QShowEvent *e) override;

private:
    bool m_shown = false;
};
