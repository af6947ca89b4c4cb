#pragma once

#include "DZP91Dialog.h"

namespace Ui {
class TfrmDZP911;
}

// Error dialog of the room-management screens (ShowErrorDialog).
class TfrmDZP911 : public TMessageDialog
{
    Q_OBJECT

public:
    explicit TfrmDZP911(const QString &text);
    ~TfrmDZP911() override;

    // Esc presses OK, the cancel button.
    void reject() override { accept(); }

private:
    QScopedPointer<Ui::TfrmDZP911> m_ui;
};
