#pragma once

#include "TariffScreen.h"

// "업체등록": the carriers (SMDRCORP).
class TfrmDFI020 : public TfrmDFTariff
{
    Q_OBJECT

public:
    explicit TfrmDFI020(QWidget *parent = nullptr);
    TwEdit *edtCode, *edtName, *edtGubun, *edtTax, *edtZone;

protected:
    void bbtAddClick() override;
    bool CheckData() override;
};

// "지역등록": the dialled areas and countries (SMDRJIYUK), filtered by call type.
class TfrmDFI030 : public TfrmDFTariff
{
    Q_OBJECT

public:
    explicit TfrmDFI030(QWidget *parent = nullptr);
    TwEdit *edtCallType, *edtCode, *edtName, *edtGubun, *edtZone;

protected:
    void bbtSearchClick() override;
    void bbtAddClick() override;
    bool CheckData() override;
};

// "도수등록": the unit rates (SMDRDOSU) by carrier, zone and rate kind.
class TfrmDFI040 : public TfrmDFTariff
{
    Q_OBJECT

public:
    explicit TfrmDFI040(QWidget *parent = nullptr);
    TwEdit *edtSearchCorp, *edtSearchDc, *edtCorpCode, *edtZone, *edtDc, *edtSec, *edtAmt;

protected:
    void bbtSearchClick() override;
    bool CheckData() override;
};

// "요금구분등록": the rate kind of each starting hour by kind of day (SMDRTIME).
class TfrmDFI050 : public TfrmDFTariff
{
    Q_OBJECT

public:
    explicit TfrmDFI050(QWidget *parent = nullptr);
    TwEdit *edtCode, *edtNormal, *edtWeekend, *edtHoliday;

protected:
    bool CheckData() override;
};
