#pragma once

#include "ZZH000.h"

// A popup with a search panel: bbtSearch (F3) and a query on the shared connection.
class TfrmZZH010 : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmZZH010(QWidget *parent = nullptr);

    // Puts a criteria widget (laid out in the descendant's form) on panSearch, left of
    // bbtSearch.
    void PlaceOnSearchPanel(QWidget *criteria);

    QFrame *panSearch = nullptr;
    QPushButton *bbtSearch = nullptr;
    QAction *popHotkeySearch = nullptr;
    Query qryQuery;

protected:
    virtual void bbtSearchClick();
};
