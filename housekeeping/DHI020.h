#pragma once

#include "GoodsInput.h"

class CodeField;
class QToolButton;
class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;

// "저장품 파손/분실/폐기 등록": stock items damaged, lost or disposed of per building, with
// the employee responsible (DH020MS, PR_DHI020_01), edited in the data panel.
class TfrmDHI020 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDHI020(QWidget *parent = nullptr);
    ~TfrmDHI020() override;

    TwEdit *edtUpjang = nullptr;
    TwLabel *wlbUpjangName = nullptr;
    TwMaskEdit *medSDateFrom = nullptr;
    TwMaskEdit *medSDateTo = nullptr;
    TwLabel *wlbSDateFrom = nullptr;
    TwLabel *wlbSDateTo = nullptr;
    TwCombo *cboSDong = nullptr;
    TwEdit *edtSLossGubun = nullptr;
    TwLabel *wlbSLossGubun = nullptr;
    TwEdit *edtSFixtureGubun = nullptr;
    TwLabel *wlbSFixtureGubun = nullptr;
    TwEdit *edtSFixtureCode = nullptr;
    TwLabel *wlbSFixtureCode = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    static InputPage page(TfrmDHI020 *self);
    void fillDongs();

    CodeField *m_upjang = nullptr;
    CodeField *m_sLoss = nullptr;
    CodeField *m_sGubun = nullptr;
    CodeField *m_sFixture = nullptr;
};
