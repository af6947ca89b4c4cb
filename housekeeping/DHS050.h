#pragma once

#include "DHS030.h"

// "저장품 현황": a 31-day matrix of the quantities of every item of one kind (used or
// not), either put into rooms (DH010MS) or damaged, lost and disposed of (DH020MS); the
// print (DHP050) carries the first fifteen days.
class TfrmDHS050 : public THkStockInquiry
{
    Q_OBJECT

public:
    explicit TfrmDHS050(QWidget *parent = nullptr);
    ~TfrmDHS050() override;

    TwEdit *edtFixtureGubun = nullptr;
    TwLabel *wlbFixtureGubun = nullptr;
    TwCombo *cboGubun = nullptr;

    QString PeriodLine() const override;
    QString ConditionLine() const override;

    static constexpr int kDays = 31;
    static constexpr int kPrintedDays = 15;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void BindCriteria(Query &query) override;
    QString CriteriaKey() const override;

private:
    CodeField *m_gubun = nullptr;
};
