/*
 * Error variant of the message dialog: OK accepts, and placeButtons runs after setupUi so the
 * strip is sized with its button.
 */
#include "DZP911.h"

#include "ui_DZP911.h"

TfrmDZP911::TfrmDZP911(const QString &text) : TMessageDialog(Kind::Error, text), m_ui(new Ui::TfrmDZP911)
{
    setObjectName(QStringLiteral("frmDZP911"));
    m_ui->setupUi(buttonStrip());
    connect(m_ui->bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    placeButtons();
}

TfrmDZP911::~TfrmDZP911() = default;
