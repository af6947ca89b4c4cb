#pragma once

#include "app/forms/DZI020.h"

class CodeField;
class QToolButton;
class TRealGrid;
class TwEdit;
class TwLabel;
class TwMaskEdit;

// "저장품 일괄투입": the quantities of every item of one kind put into one room on one day
// by one maid, typed in the grid at once; each positive quantity becomes a DH010MS record
// through PR_DHI010_01, as the single entry writes them.
class TfrmDHI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDHI030(QWidget *parent = nullptr);
    ~TfrmDHI030() override;

    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbTaskDate = nullptr;
    TwEdit *edtUpjang = nullptr;
    TwLabel *wlbUpjangName = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwEdit *edtMaid = nullptr;
    TwLabel *wlbMaid = nullptr;
    TRealGrid *rgrFixtureGubun = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    // rows are the kind's items: none added or deleted here
    void bbtAddClick() override {}
    void bbtDeleteClick() override {}
    bool CheckData() override;
    void SaveChanges() override;
    void rgrGridAfterPost(int row) override;

private:
    QString currentKind() const;
    void loadItems();
    void kindRowChange();
    // Rows whose quantity is above 0: marked new, the others plain; their count.
    int markRowsToWrite();

    CodeField *m_upjang = nullptr;
    CodeField *m_maid = nullptr;
    QString m_loadedKind;
    bool m_loadingKinds = false;
};
