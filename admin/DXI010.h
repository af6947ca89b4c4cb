#pragma once

#include "app/forms/DZI010.h"

class QLabel;
class QToolButton;
class TwEdit;
class TwLabel;

// "호텔별 특성관리": the three switches of a business place's control record. The
// workstation's place, or for an administrator any place he picks (the server holds
// the same rule for the operator who gave the password).
class TfrmDXI010 : public TfrmDZI010
{
    Q_OBJECT

public:
    explicit TfrmDXI010(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    QFrame *panTask = nullptr;
    TwLabel *wLabel7 = nullptr;
    TwEdit *edtDepositWindow = nullptr;
    TwEdit *edtRViewForcasingUseYN = nullptr;
    TwEdit *edtMemberShipHotel = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    bool CheckRecord() override;

private:
};
