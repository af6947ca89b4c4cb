/*
 * Fills the shared message dialog's button strip with an OK button that accepts, then lets the
 * dialog place the filled strip.
 */
#include "DZP910.h"

#include "ui_DZP910.h"

TfrmDZP910::TfrmDZP910(const QString &text)
    : TMessageDialog(Kind::Information, text), m_ui(new Ui::TfrmDZP910)
{
    setObjectName(QStringLiteral("frmDZP910"));
    m_ui->setupUi(buttonStrip());
    connect(m_ui->bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    placeButtons();
}

TfrmDZP910::~TfrmDZP910() = default;
