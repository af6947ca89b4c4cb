#pragma once

#include "app/forms/DZI020.h"

class QToolButton;
class TwEdit;
class TwLabel;
class TwNumEdit;
class TwNumLabel;

// "Meal Coupon 단가 설정": the meal-coupon price of a business place per season and guest
// type, with the outlet where the coupon is spent and the sale split into net, VAT and
// service. The split is the server's, in whole won.
class TfrmDXI080 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI080(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    TwEdit *edtSSeason = nullptr;
    QToolButton *sbtSSeason = nullptr;
    TwLabel *wlbSSeason = nullptr;
    TwEdit *edtSGuestType = nullptr;
    QToolButton *sbtSGuestType = nullptr;
    TwLabel *wlbSGuestType = nullptr;

    TwEdit *edtSeason = nullptr;
    QToolButton *sbtSeason = nullptr;
    TwLabel *wlbSeason = nullptr;
    TwEdit *edtGuestType = nullptr;
    QToolButton *sbtGuestType = nullptr;
    TwLabel *wlbGuestType = nullptr;
    TwEdit *edtFNBUpjang = nullptr;
    QToolButton *sbtFNBUpjang = nullptr;
    TwLabel *wlbFNBUpjang = nullptr;
    TwNumEdit *nedSaleAmt = nullptr;
    TwNumLabel *nlbNet = nullptr;
    TwNumLabel *nlbVat = nullptr;
    TwNumLabel *nlbSVC = nullptr;
    TwEdit *edtUseYN = nullptr;

    // How often the tax split was asked of the server (an unchanged amount does not ask).
    int TaxSplits = 0;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;

private:
    void sbtSearchUpjangClick();
    void sbtSSeasonClick();
    void sbtSGuestTypeClick();
    void sbtSeasonClick();
    void sbtGuestTypeClick();
    void sbtFNBUpjangClick();
    void pickCode(const QString &head, TwEdit *edit, TwLabel *label);
    void pickUpjang(TwEdit *edit, TwLabel *label);
};
