#pragma once

#include "app/forms/InquiryPage.h"

class TwCombo;
class TwEdit;

// "저장품 현황": a 31-day matrix of the quantities of every item of one kind (used or
// not), either put into rooms (DH010MS) or damaged, lost and disposed of (DH020MS); the
// print (DHP050) carries the first fifteen days. A declaration on the inquiry family
// (the days a run of its columns); the screen adds the 16th it starts from and the
// printed period of the fifteen days printed.
class TfrmDHS050 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDHS050(QWidget *parent = nullptr);
    ~TfrmDHS050() override;

    TwEdit *edtUpjang = nullptr;
    TwCombo *cboDong = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwCombo *cboGubun = nullptr;

    QString PeriodLine() const override;

    static constexpr int kDays = 31;
    static constexpr int kPrintedDays = 15;

protected:
    void FormCreate() override;
};
