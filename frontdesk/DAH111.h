/*
 * Declares the stay-remarks popup; its generated UI is owned by m_ui and is freed with the form
 * through QScopedPointer.
 */
#pragma once

#include "RemarkPopup.h"

#include <QScopedPointer>

namespace Ui {
class TfrmDAH111;
}

// "등록참고사항 변경": the remarks of one stay (DA010MS).
class TfrmDAH111 : public TRemarkPopup
{
    Q_OBJECT

public:
    TfrmDAH111(QWidget *owner, const QString &rsvNo, const QString &manageNo);
    ~TfrmDAH111() override;

    QPlainTextEdit *mmoRemarks = nullptr;

protected:
    void saveRemarks(const QString &remarks) override;

private:
    QScopedPointer<Ui::TfrmDAH111> m_ui;
};
