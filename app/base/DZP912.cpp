/*
 * Question variant: Yes accepts and No rejects, and placeButtons runs after setupUi so the strip
 * is measured with both buttons in it.
 */
#include "DZP912.h"

#include "ui_DZP912.h"

TfrmDZP912::TfrmDZP912(const QString &text) : TMessageDialog(Kind::Question, text), m_ui(new Ui::TfrmDZP912)
{
    setObjectName(QStringLiteral("frmDZP912"));
    m_ui->setupUi(buttonStrip());
    connect(m_ui->bbtYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->bbtNo, &QPushButton::clicked, this, &QDialog::reject);
    placeButtons();
}

TfrmDZP912::~TfrmDZP912() = default;
