#pragma once

#include "RemarkPopup.h"

#include <QScopedPointer>

namespace Ui {
class TfrmDAH110;
}

// "예약참고사항 변경": the remarks of a reservation (CA010MS).
class TfrmDAH110 : public TRemarkPopup
{
    Q_OBJECT

public:
    TfrmDAH110(QWidget *owner, const QString &rsvNo);
    ~TfrmDAH110() override;

    QPlainTextEdit *mmoRsvRemarks = nullptr;

protected:
    void saveRemarks(const QString &remarks) override;

private:
    QScopedPointer<Ui::TfrmDAH110> m_ui;
};

// Shows TfrmDAH110 for the reservation, given by its short number (the popup adds the
// "99" prefix); true when the remark was stored.
bool OpenRsvRemarks(const QString &rsvNo);
