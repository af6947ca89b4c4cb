#pragma once

#include "app/forms/DZI020.h"

class TwCombo;
class TwEdit;

// "객실정보관리": the room master of the workstation's business place (room number, type,
// view, exclusive code). Rooms whose type or view has no common code are listed too, with
// an empty name, so they can be corrected. A save writes the changed rooms and then the
// place's room summary, in one transaction.
class TfrmDXI020 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI020(QWidget *parent = nullptr);

    TwEdit *edtRoomNo = nullptr;
    TwEdit *edtRoomType = nullptr;
    TwEdit *edtRoomView = nullptr;
    TwCombo *cboDong = nullptr;
    TwCombo *cboFloor = nullptr;

protected:
    void FormCreate() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    bool CheckFields() override;
    void SaveChanges() override;

private:
    void lockCriteria();
};
