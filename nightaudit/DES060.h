#pragma once

#include "app/forms/InquiryPage.h"

// "Rididu Dodur Occupied Rooms Status": key rooms and occupied rooms of a date by village,
// building and room type, with every subtotal; printed as "Hotel Occupied Rooms Status",
// a page per village.
class TfrmDES060 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDES060(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
    std::unique_ptr<TfrmDZP002> CreateReport() override;
};
