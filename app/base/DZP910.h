#pragma once

#include "DZP91Dialog.h"

namespace Ui {
class TfrmDZP910;
}

// Information dialog of the room-management screens (ShowInfoDialog).
class TfrmDZP910 : public TMessageDialog
{
    Q_OBJECT

public:
    explicit TfrmDZP910(const QString &text);
    ~TfrmDZP910() override;

    // Esc presses OK, the cancel button.
    void reject() override { accept(); }

private:
    QScopedPointer<Ui::TfrmDZP910> m_ui;
};
