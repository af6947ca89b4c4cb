#pragma once

#include "ZZH020.h"

// The picker: searches at every activation with the statement and parameters the
// descendant set on qryQuery (in its bbtSearchClick, before calling this one), moves
// between its criteria with Enter and the arrows, and confirms a row from the grid. Esc
// goes from the criteria to the grid and back.
class TfrmDZP001 : public TfrmZZH020
{
    Q_OBJECT

public:
    explicit TfrmDZP001(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
    virtual void FormActivate();
    void bbtSearchClick() override;
    void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;

    bool event(QEvent *e) override;

private:
    bool focusGrid();

    bool m_searchFailed = false;
};
