#pragma once

#include "app/forms/DZI020.h"

class CodeField;
class QLabel;
class QToolButton;
class TwEdit;
class TwLabel;
class TwNumEdit;
class TwNumLabel;

// "객실품목 항목관리": the room items of a business place per item kind (DG012): linen,
// consumables, uniforms, minibar and damage items with their prices, the prices of VAT
// kinds split into net amount and VAT (DZ050MS, PR_DXI050_01).
class TfrmDXI050 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI050(QWidget *parent = nullptr);
    ~TfrmDXI050() override;

    TwEdit *edtUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwLabel *wlbFixtureGubun = nullptr;
    TwEdit *edtJajaeCode = nullptr;
    TwLabel *wlbJajaeCode = nullptr;
    TwLabel *wlbFixtureCode = nullptr;
    TwEdit *edtFixtureName = nullptr;
    QLabel *lblSaleAmt = nullptr;
    TwNumEdit *nedSaleAmt = nullptr;
    TwNumLabel *nlbNet = nullptr;
    TwNumLabel *nlbVat = nullptr;
    TwNumLabel *nlbSVC = nullptr;
    TwEdit *edtPrioriry = nullptr;
    TwEdit *edtUseYN = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void SaveChanges() override;

private:
    void applyPriceLayout();

    CodeField *m_upjang = nullptr;
    CodeField *m_gubun = nullptr;
    CodeField *m_jajae = nullptr;
    QList<QWidget *> m_splitWidgets;
    QString m_searchedUpjang;
    QString m_searchedGubun;
    bool m_vatKind = false;
};
