#pragma once

#include "app/forms/InquiryPage.h"

// "객실 청소상태 집계 현황조회": departure and stay-over cleanings of the workstation's place
// per day and room type, beside the rooms sold and the stay-over rooms; nothing printed.
// DGS210 adds room type P and a "total" row.
class TfrmDGS210 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDGS210(QWidget *parent = nullptr);

    // The statement of the summary, with or without type P and the total row.
    static QString SummarySql(bool full);
    // How a make-up record counts: a room left in house was a stay-over cleaning.
    static QString MakeUpKindSql(const QString &roomStat);

protected:
    void FormCreate() override;
    explicit TfrmDGS210(const InquiryPage &page, QWidget *parent);
};

class TfrmDGS200 : public TfrmDGS210
{
    Q_OBJECT

public:
    explicit TfrmDGS200(QWidget *parent = nullptr);
};
