#pragma once

#include "app/forms/InquiryPage.h"

class TwEdit;

// What the members of a corporate representative used: their stays of the period with
// the sales and room charges of each. Printed as DBP230.
class TfrmDBS230 : public TInquiryPage
{
    Q_OBJECT
public:
    explicit TfrmDBS230(QWidget *parent = nullptr);
    TwEdit *edtMemberNo = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;
};
