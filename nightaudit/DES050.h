#pragma once

#include "app/forms/InquiryPage.h"

// "Room Sales Income Report": the day close's room sales income (DE040MS) of a date range
// by sales group, weekday and weekend; printed with the same range a year earlier.
// DES051 counts the service charge into every sale amount.
class TfrmDES050 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDES050(QWidget *parent = nullptr);

protected:
    TfrmDES050(const InquiryPage &page, QWidget *parent);
    void FormCreate() override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};

class TfrmDES051 : public TfrmDES050
{
    Q_OBJECT

public:
    explicit TfrmDES051(QWidget *parent = nullptr);
};
