/*
 * Asks in a modal form for the reason behind a piece of work. OK trims the text and refuses an
 * empty one, and InputWorkReason returns the trimmed reason only on OK.
 */
#include "DZP050.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/RefuseField.h"
#include "platform/Errors.h"
#include "platform/WControls.h"
#include "ui_DZP050.h"

TfrmDZP050::TfrmDZP050(QWidget *owner) : TfrmZZH000(owner), m_ui(new Ui::TfrmDZP050)
{
    m_ui->setupUi(panMain);
    edtReason = m_ui->edtReason;
    setWindowTitle(QStringLiteral("작업사유 입력"));
}

TfrmDZP050::~TfrmDZP050() = default;

void TfrmDZP050::bbtOKClick()
{
    TfrmZZH000::bbtOKClick();
    // The trimmed text is written back into the field, so "  x " is returned as "x" and a field of
    // blanks counts as empty.
    edtReason->setText(edtReason->text().trimmed());
    if (edtReason->text().isEmpty()) {
        RefuseField(edtReason, QStringLiteral("작업사유을(를) 입력하여 주십시요."));
        throw EAbort();
    }
}

bool InputWorkReason(const QString &caption, QString &reason, const QString &proposed)
{
    TfrmDZP050 popup(nullptr);
    popup.setWindowTitle(caption);
    popup.edtReason->setText(proposed);
    if (RunModal(popup) != QDialog::Accepted)
        return false;
    reason = popup.edtReason->text();
    return true;
}
