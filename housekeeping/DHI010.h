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

    TwEdit *edtUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwLabel *wlbUpjangName = nullptr;
    TwMaskEdit *medDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwLabel *wlbDateFrom = nullptr;
    TwLabel *wlbDateTo = nullptr;

    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbTaskDate = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwLabel *wlbFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwLabel *wlbFixtureCode = nullptr;
    TwNumEdit *nedFixtureCnt = nullptr;
    TwEdit *edtMaid = nullptr;
    TwLabel *wlbMaid = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    CodeField *m_upjang = nullptr;
    CodeField *m_gubun = nullptr;
    CodeField *m_fixture = nullptr;
    CodeField *m_maid = nullptr;
};
