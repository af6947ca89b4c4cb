#pragma once

#include "app/forms/DZI020.h"

// "세탁서비스 항목관리": the guests' laundry prices of a business place, per laundry kind
// (DZ002) and item (DZ004), for the general customer kind; the cashier's laundry
// details price their lines from them (DZ060MS, PR_DXI060_01).
class TfrmDXI060 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI060(QWidget *parent = nullptr);
    ~TfrmDXI060() override;

protected:
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;
};
