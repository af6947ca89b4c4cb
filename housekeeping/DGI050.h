#pragma once

#include "app/forms/DZI020.h"

#include "platform/Decimal.h"

class TwEdit;
class TwLabel;
class TwNumEdit;
class TwNumLabel;

// "객실비치품 관리": the standard set of items placed in a room of a type at a business
// place, with quantity and amount (DG050MS, PR_DGI050_01). One search shows one type.
class TfrmDGI050 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI050(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    TwEdit *edtSRoomType = nullptr;
    TwEdit *edtSFixtureGubun = nullptr;
    TwEdit *edtSFixtureCode = nullptr;
    TwEdit *edtRoomType = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwLabel *wlbFixtureCode = nullptr;
    TwNumLabel *nlbSaleAmt = nullptr;
    TwNumEdit *nedCnt = nullptr;
    TwNumEdit *nedAmt = nullptr;

protected:
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    InputPage page();
    // The amount follows the quantity at the unit price (a price of 0 leaves it as typed).
    void quantityChanged();

    Decimal m_price;                                // the sale price of the item last looked up on the panel
    CodeField *m_kind = nullptr, *m_item = nullptr; // the panel's item kind and item
    CodeField *m_searchedType = nullptr, *m_searchedKind = nullptr; // the criteria's room type and kind
};
