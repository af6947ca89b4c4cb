#pragma once

#include "app/forms/DZI020.h"

class CodeField;
class QToolButton;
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
    TwLabel *wlbSFixtureCode = nullptr;
    TwEdit *edtRoomType = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwLabel *wlbFixtureCode = nullptr;
    TwNumLabel *nlbSaleAmt = nullptr;
    TwNumEdit *nedCnt = nullptr;
    TwNumEdit *nedAmt = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;

private:
    // The amount follows the quantity at the unit price (a price of 0 leaves it as typed).
    void quantityChanged();
    void pickItem(TwEdit *kind, TwEdit *code, TwLabel *name, bool panel);
    // The name (and price) of an item of the place and kind; empty for none.
    QString itemName(const QString &kind, const QString &code, Decimal *price = nullptr) const;

    CodeField *m_upjang = nullptr;
    CodeField *m_sRoomType = nullptr;
    CodeField *m_sGubun = nullptr;
    CodeField *m_roomType = nullptr;
    CodeField *m_gubun = nullptr;
    QToolButton *m_sbtSCode = nullptr;
    QToolButton *m_sbtCode = nullptr;
    QString m_searchedUpjang;
};
