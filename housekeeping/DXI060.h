#pragma once

#include "app/forms/DZI020.h"

class TwEdit;

class TwNumEdit;

class TwNumLabel;

// "세탁서비스 항목관리": the guests' laundry prices of a business place, per laundry kind
// (DZ002) and item (DZ004), for the general customer kind; the cashier's laundry
// details price their lines from them (DZ060MS, PR_DXI060_01).
class TfrmDXI060 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI060(QWidget *parent = nullptr);
    ~TfrmDXI060() override;

    TwNumLabel *nlbSVC = nullptr;
    TwNumEdit *nedSaleAmt = nullptr;
    TwNumLabel *nlbNet = nullptr;
    TwNumLabel *nlbVat = nullptr;
    TwEdit *edtLaunSvcGubun = nullptr;
    TwEdit *edtUseYN = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;
};
