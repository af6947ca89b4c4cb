#pragma once

#include "app/forms/DZI020.h"

class TwEdit;
class TwLabel;

// "자동매출이체": the menu codes and outlets whose charges a check-in at a business place
// routes automatically. The list of the place searched is shown, and saved under it.
class TfrmDXI070 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI070(QWidget *parent = nullptr);

    TwEdit *edtMenuCode = nullptr;
    TwLabel *wlbMenuCode = nullptr; // the menu's or the outlet's name

protected:
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;

private:
    QString menuName(const QString &code) const;
};
