#pragma once

#include "app/forms/DZP001.h"

#include <QScopedPointer>

class TwLabel;
class TwMaskEdit;

namespace Ui {
class TfrmDAH080;
}

// "재입실": the check-ins of the business date that were cancelled and not yet restored;
// OK (never a double click or Enter) restores the chosen one after a question and the
// operator's password, in one transaction (PR_DAH080_01).
class TfrmDAH080 : public TfrmDZP001
{
    Q_OBJECT

public:
    explicit TfrmDAH080(QWidget *owner = nullptr);
    ~TfrmDAH080() override;

    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbTaskDate = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtOKClick() override;
    void rgrGridDblClick() override;
    void rgrGridKeyPress(QChar &key) override;

private:
    void medTaskDateChange();

    QScopedPointer<Ui::TfrmDAH080> m_ui;
};

// Shows TfrmDAH080; true after a committed re-check-in.
bool ShowReCheckIn(QWidget *owner);
