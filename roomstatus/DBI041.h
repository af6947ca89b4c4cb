#pragma once

#include "app/forms/ZZI080.h"

class QLineEdit;

// "연결사용 예약번호 조회": a later reservation of this business place, not yet arrived
// and not yet linked, whose check-out date the next key card carries (KeyCard()).
class TfrmDBI041 : public TfrmZZI080
{
    Q_OBJECT

public:
    enum Column { ColUpjang, ColRsvNo, ColCheckIn, ColCheckOut, ColGuest, ColRemarks };

    explicit TfrmDBI041(QWidget *parent = nullptr);

    QLineEdit *edtRsvNo = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void rgrGridValueChanged() override;
    virtual void rgrGridDblClick();

    void showEvent(QShowEvent *e) override;
};

// Shows the picker modally; the choice, if any, is in KeyCard().
void OpenLinkedReservationPicker();
