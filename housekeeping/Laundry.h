#pragma once

#include "GoodsInput.h"

#include "platform/Decimal.h"

class TwCombo;
class TwEdit;
class TwMaskEdit;
class TwNumEdit;
class TwNumLabel;

// "세탁물관리(린넨/유니폼)": linen and uniforms sent to the laundry ('1', with the laundry
// amount) and collected back ('2') per building, one row at a time in the data panel
// (DJ010MS, PR_DJI010_01).
class TfrmDJI010 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDJI010(QWidget *parent = nullptr);

    TwMaskEdit *medDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwEdit *edtSFixtureCode = nullptr;
    TwCombo *cboSDong = nullptr;
    TwCombo *cboDong = nullptr;
    TwEdit *edtAcceptGubun = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwNumLabel *nlbSaleAmt = nullptr;
    TwNumEdit *nedFixtueCnt = nullptr;
    TwNumEdit *nedAmt = nullptr;
    TwEdit *mmoRemarks = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void edtExit(QWidget *sender) override;

private:
    InputPage page();
    void quantityEdited();
    void showPrice();

    Decimal m_price;
    CodeField *m_kind = nullptr, *m_item = nullptr; // the panel's item kind and item
    CodeField *m_searchedKind = nullptr;            // the criteria's item kind
};

// "세탁물 일괄처리": the quantities and amounts of every item of one kind for one building,
// date and movement kind entered at once, beside what that day already holds; rows with
// a quantity or an amount are written through PR_DJI010_01.
class TfrmDJI020 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDJI020(QWidget *parent = nullptr);

    TwMaskEdit *medTaskDate = nullptr;
    TwCombo *cboDong = nullptr;
    TwEdit *edtAcceptGubun = nullptr;
    TRealGrid *rgrFixtureGubun = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    bool CheckData() override;
    void SaveChanges() override;
    void rgrGridValueChanged(int col, int row) override;

private:
    InputPage page();
    void buildKinds();
    QString kindOf(int row) const;
    QString currentKind() const;
    void searchItems();
    bool hasValues() const;
    // Price × quantity into the amount of a row whose price is above 0.
    void priceAmount(int row);

    int m_kindRow = -1;
    bool m_loadingKinds = false;
    CodeField *m_acceptKind = nullptr; // the criteria's movement kind
};

// The laundry movements of a place and period with the building and filters bound as
// prefixes (":ADONG_GUBUN", ":AACCEPT_GUBUN_CODE", ":AFIXTURE_GUBUN_CODE",
// ":AFIXTURE_CODE_CODE").
QString LaundryMovesSql();
