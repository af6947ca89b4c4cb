#pragma once

#include "GoodsInput.h"

class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;

// "저장품 파손/분실/폐기 등록": stock items damaged, lost or disposed of per building, with
// the employee responsible (DH020MS, PR_DHI020_01), edited in the data panel.
class TfrmDHI020 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDHI020(QWidget *parent = nullptr);
    ~TfrmDHI020() override;

    TwEdit *edtUpjang = nullptr;
    TwMaskEdit *medSDateFrom = nullptr;
    TwMaskEdit *medSDateTo = nullptr;
    TwCombo *cboSDong = nullptr;
    TwCombo *cboDong = nullptr;
    TwEdit *edtSFixtureGubun = nullptr;
    TwLabel *wlbSFixtureGubun = nullptr;
    TwEdit *edtSFixtureCode = nullptr;

protected:
    void bbtSearchClick() override;

private:
    InputPage page();

    CodeField *m_kind = nullptr;         // the panel's item kind
    CodeField *m_searchedLoss = nullptr; // the criteria's kinds and item
    CodeField *m_searchedKind = nullptr;
    CodeField *m_searchedItem = nullptr;
};
