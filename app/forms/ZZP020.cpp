/*
 * Turns the base report landscape and shrinks the footer fonts, then lays the bands out again for
 * the new width and fonts.
 */
#include "ZZP020.h"

TfrmZZP020::TfrmZZP020(const QString &formName, QObject *parent) : TfrmZZP010(formName, parent)
{
    qrpReport->setOrientation(QPageLayout::Landscape);
    for (TQRLabel *l : {qrlDateLabel, qrlDate, qrlPageCurrent, qrlPageSlash, qrlPageTotal, qrlProgramID})
        l->setFontPoints(8);
    qrlCompany->setFontPoints(10);
    qrlCompanyEng->setFontPoints(7);
    ArrangeBands();
}
