#pragma once

#include "app/forms/DZI020.h"
#include "app/forms/DateEdit.h"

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

    // The item kinds; the grid shows the items of the chosen one.
    TRealGrid *rgrFixtureGubun = nullptr;
    TwEdit *edtRoomNo = nullptr;
    CodeField *maid = nullptr; // the criteria's maid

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
    QString room() const;
    void checkRoom();
    void loadKinds();
    void loadItems();
    void kindRowChange();
    void showKind(const QString &kind);

    SearchPeriod m_day;
    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbRoomType = nullptr;
    QString m_loadedKind;
    bool m_loadingKinds = false;
};
