#pragma once

#include "app/forms/ZZI080.h"

#include <QScopedPointer>

class QLineEdit;

namespace Ui {
class TfrmDBI041;
}

// "연결사용 예약번호 조회": a later reservation of this business place, not yet arrived
// and not yet linked, whose check-out date the next key card carries (KeyCard()).
class TfrmDBI041 : public TfrmZZI080
{
    Q_OBJECT

public:
    explicit TfrmDBI041(QWidget *parent = nullptr);
    ~TfrmDBI041() override;

    QLineEdit *edtRsvNo = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void rgrGridValueChanged() override;
    virtual void rgrGridDblClick();

    void showEvent(QShowEvent *e) override;

private:
    QScopedPointer<Ui::TfrmDBI041> m_ui;
};

// Shows the picker modally; the choice, if any, is in KeyCard().
void OpenLinkedReservationPicker();
