#pragma once

#include "app/forms/DZP002.h"

// "전화료 부과내역": one line per rated call, the count and the total amount.
class TfrmDFP020 : public TfrmDZP002
{
    Q_OBJECT

public:
    TfrmDFP020();

    TQRLabel *qrlAmountTotal = nullptr;
    TQRExpr *qreAmountTotal = nullptr;
    // "영업일자 : ..." under the title, in place of the list's period line
    QString periodLine;

protected:
    void qrpReportBeforePrint() override;
};
