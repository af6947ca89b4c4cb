#pragma once

#include "app/forms/DZI020.h"

class QPlainTextEdit;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;

// "Room History": the works done on a room (repairs, refurbishing) by job kind, with
// their period and cost (DG060MS, PR_DGI060_01).
class TfrmDGI060 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDGI060(QWidget *parent = nullptr);
    ~TfrmDGI060() override;

    TwMaskEdit *medFromDate = nullptr;
    TwMaskEdit *medToDate = nullptr;
    TwMaskEdit *medTaskDate = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwLabel *wlbRoomType = nullptr;
    TwEdit *edtTaskGubun = nullptr;
    TwMaskEdit *medTaskFrom = nullptr;
    TwMaskEdit *medTaskTo = nullptr;
    TwNumEdit *nedAmount = nullptr;
    CodeField *searchedRoom = nullptr; // the criteria's room and job kind
    CodeField *searchedJob = nullptr;

protected:
    void FormCreate() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
};
