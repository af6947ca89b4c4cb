#pragma once

#include "app/forms/ZZH000.h"

#include <QScopedPointer>

class TwEdit;

namespace Ui {
class TfrmDZP050;
}

// "작업사유 입력": the reason for the work being done; the caller sets the caption.
// OK needs a reason.
class TfrmDZP050 : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmDZP050(QWidget *owner);
    ~TfrmDZP050() override;

    TwEdit *edtReason = nullptr;

protected:
    void bbtOKClick() override;

private:
    QScopedPointer<Ui::TfrmDZP050> m_ui;
};

// Shows TfrmDZP050 with the caption (and a proposed reason in the field); true on OK, with
// the typed reason (never empty). On cancel the reason keeps its value.
bool InputWorkReason(const QString &caption, QString &reason, const QString &proposed = {});
