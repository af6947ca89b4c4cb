#pragma once

#include "GoodsInput.h"

class CodeField;
class QToolButton;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;

// "저장품 객실투입 (린넨/소모품 교체)": linen and consumables a maid put into a room on a
// day, one row per item (DH010MS, PR_DHI010_01), edited in the data panel.
class TfrmDHI010 : public TGoodsInput
{
    Q_OBJECT

public:
    explicit TfrmDHI010(QWidget *parent = nullptr);
    ~TfrmDHI010() override;

    TwEdit *edtRoomNo = nullptr;
    TwLabel *wlbRoomType = nullptr;

    TwMaskEdit *medDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;

protected:
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    InputPage page();

    CodeField *m_kind = nullptr; // the panel's item kind
};
