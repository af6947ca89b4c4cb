#pragma once

#include "app/forms/DZI020.h"

class TwLabel;

class TwMaskEdit;

// "메이드관리": the maids of a business place (DZ040MS, PR_DXI040_01). Resident
// registration numbers reach the workstation masked, with the age the server counts; a
// number typed in goes to the server, which keeps it enciphered.
class TfrmDXI040 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI040(QWidget *parent = nullptr);
    ~TfrmDXI040() override;

    TwMaskEdit *medIDNo = nullptr;
    TwLabel *wlbAge = nullptr;

    // Age by the registration number's birth date on `today` (yyyyMMdd): -1 without one.
    static int AgeOf(const QString &idNo, const QString &today);
    // The age column's footer: the average of the ages shown, to one decimal.
    static QString AverageAge(const TRealGrid *grid);

protected:
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
};
