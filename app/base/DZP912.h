#pragma once

#include "DZP91Dialog.h"

namespace Ui {
class TfrmDZP912;
}

// Question of the room-management screens (AskDialog): Yes accepts, No and Esc reject.
class TfrmDZP912 : public TMessageDialog
{
    Q_OBJECT

public:
    explicit TfrmDZP912(const QString &text);
    ~TfrmDZP912() override;

private:
    QScopedPointer<Ui::TfrmDZP912> m_ui;
};
