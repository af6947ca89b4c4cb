#pragma once

#include "app/forms/DZI020.h"

class TwNumEdit;

class TwNumLabel;

class CodeField;
class QLabel;
class TwEdit;

// "객실품목 항목관리": the room items of a business place per item kind (DG012): linen,
// consumables, uniforms, minibar and damage items with their prices, the prices of VAT
// kinds split into net amount and VAT (DZ050MS, PR_DXI050_01).
class TfrmDXI050 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI050(QWidget *parent = nullptr);
    ~TfrmDXI050() override;

    TwNumLabel *nlbNet = nullptr;
    TwNumLabel *nlbVat = nullptr;
    TwNumLabel *nlbSVC = nullptr;
    TwEdit *edtFixtureName = nullptr;
    TwEdit *edtPrioriry = nullptr;
    TwEdit *edtUseYN = nullptr;
    TwNumEdit *nedSaleAmt = nullptr;

    TwEdit *edtFixtureGubun = nullptr;
    CodeField *itemKind = nullptr; // the criteria's item kind
    CodeField *material = nullptr; // the panel's material
    QLabel *lblSaleAmt = nullptr;
    QLabel *lblNet = nullptr;
    QLabel *lblVat = nullptr;
    QLabel *lblSVC = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;

private:
    void applyPriceLayout();

    QList<QWidget *> m_splitWidgets;
    QString m_searchedGubun;
    bool m_vatKind = false;
};
