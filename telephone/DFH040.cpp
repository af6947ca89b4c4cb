/*
 * A carrier lookup popup: the constructor gives the base list dialog six columns and a fixed query
 * over SMDRCORP for site '01', sorted by code. PickCarrier runs it modally and copies CODE and
 * NAME of the current record when the dialog is accepted.
 */
#include "DFH040.h"

#include "app/base/Modal.h"
#include "platform/RealGrid.h"

TfrmDFH040::TfrmDFH040(QWidget *owner) : TfrmDZP001(owner)
{
    setObjectName(QStringLiteral("frmDFH040"));
    setWindowTitle(QStringLiteral("업체조회"));
    resize(520, 360);
    rgrGrid->setColumnSpecs({QStringLiteral("업체코드;field=CODE;width=70;align=center"),
                             QStringLiteral("업체명;field=NAME;width=150"),
                             QStringLiteral("Call Type;field=GUBUN;width=60;align=center"),
                             QStringLiteral("Call Type명;field=DETAIL_NAME;width=90"),
                             QStringLiteral("TAX (%);field=TAX;width=60;align=right"),
                             QStringLiteral("기본구역;field=ZONE;width=60;align=right")});
    qryQuery.setSql(
        QStringLiteral("SELECT CODE, NAME, GUBUN, FN_GET_CODE_NAME('DF001', GUBUN) AS DETAIL_NAME, TAX, ZONE"
                       "  FROM SMDRCORP WHERE SAUPJANGCD = '01' ORDER BY CODE"));
}

bool PickCarrier(QString &code, QString &name)
{
    TfrmDFH040 popup;
    // A confirmed dialog with an empty result still returns false, leaving code and name
    // untouched.
    if (RunModal(popup) != QDialog::Accepted || popup.cdsQuery.recordCount() == 0)
        return false;
    code = popup.cdsQuery.fieldByName(u"CODE").asString();
    name = popup.cdsQuery.fieldByName(u"NAME").asString();
    return true;
}
