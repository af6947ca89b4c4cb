#pragma once

#include "app/forms/ZZH010.h"
#include "common/SearchOnActivation.h"

class QToolButton;
class TwEdit;
class TwLabel;
class TwNumEdit;

// "Package 매출등록": a food-and-beverage sale of a package guest at another outlet,
// posted to the room as a room-deferred line of the stay's own business place. The
// popup shows the guest, the night's room rate and the package allowance of the day.
class TfrmDCH022 : public TfrmZZH010
{
    Q_OBJECT

public:
    TfrmDCH022(QWidget *owner, const QString &roomNo);

    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    TwLabel *wlbMemberNo = nullptr;
    TwLabel *wlbMemberName = nullptr;
    TwLabel *wlbGuestType = nullptr;
    TwLabel *wlbGuestTypeName = nullptr;
    TwLabel *wlbTaxYn = nullptr;
    TwLabel *wlbTaxYnName = nullptr;
    TwLabel *wlbRoomRate = nullptr;
    TwLabel *wlbPakageAmt = nullptr;
    TwEdit *edtUpjangCode = nullptr;
    QToolButton *sbtUpjangCode = nullptr;
    TwLabel *wlbUpjangName = nullptr;
    TwNumEdit *nedFNBAmount = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtOKClick() override;
    void edtExit(QWidget *sender) override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;
    bool event(QEvent *e) override;

private:
    void clearStay();
    void pickUpjang();
    SearchOnActivation m_activation;
    QString m_upjang, m_rsvNo, m_manageNo, m_taskDate;
};

// The popup for a room; true on OK, with the room the sale went to in `roomShown`.
bool ShowPackageSale(const QString &roomNo, QString &roomShown);
