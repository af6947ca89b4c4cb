#pragma once

#include "app/forms/DZI020.h"

class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;

// "객실정비관리": which maid made up which room on which day, from when to when, and the
// room state she left (DG020MS, PR_DGI020_01). Beside them, read only, the clean-status
// changes the board recorded with a cleaning kind (DZ020MH). A record can be copied to
// the colleagues who worked the room with her (DGH020).
class TfrmDGI020 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI020(QWidget *parent = nullptr);
    ~TfrmDGI020() override;

    TwMaskEdit *medSDateFrom = nullptr;
    TwMaskEdit *medSDateTo = nullptr;
    TwCombo *cboDong = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwLabel *wlbRoomTypeName = nullptr;

    TwMaskEdit *medTaskDate = nullptr;
    TwEdit *edtMaid = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwMaskEdit *medFromTime = nullptr;
    TwMaskEdit *medToTime = nullptr;
    TwLabel *nlbDuration = nullptr;
    TwEdit *edtRoomStat = nullptr;
    TwEdit *edtRemarks = nullptr;
    QPushButton *bbtCopy = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void ckbShowAllClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckFields() override;
    bool CheckData() override;
    void SaveChanges() override;
    void rgrGridRowEnter() override;

private:
    InputPage page();
    bool isHistoryRow(int row) const;
    void applyRowRules();
    void bbtCopyClick();

    CodeField *m_searchMaid = nullptr, *m_searchRoomStat = nullptr; // the criteria's maid and room state
};
