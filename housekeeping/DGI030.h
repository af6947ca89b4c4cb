#pragma once

#include "app/forms/DZI020.h"

class QPlainTextEdit;
class TwEdit;
class TwMaskEdit;

// "하자객실관리": rooms out of order, from which day to which day, by which department,
// what defect and how far its repair is. A new defect may name a range of rooms; each
// room gets its record (PR_DGI030_01). A record in state '3' is done and stays as it is.
class TfrmDGI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI030(QWidget *parent = nullptr);
    ~TfrmDGI030() override;

    TwEdit *edtFromRoom = nullptr;
    TwEdit *edtToRoom = nullptr;
    TwMaskEdit *medBrokenFrom = nullptr;
    TwMaskEdit *medBrokenTo = nullptr;
    TwEdit *edtDeptCode = nullptr;
    TwEdit *edtBrokenGubun = nullptr;
    TwEdit *edtBrokenState = nullptr;
    QPlainTextEdit *memBrokenRemarks = nullptr;
    QPlainTextEdit *memRepaireRemarks = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
    void rgrGridRowEnter() override;

private:
    InputPage page();
    void applyEditRules();

    CodeField *m_fromRoom = nullptr, *m_toRoom = nullptr;
    CodeField *m_searchKind = nullptr, *m_searchState = nullptr; // the criteria's defect kind and state
};
