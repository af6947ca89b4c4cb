#pragma once

#include "app/base/Session.h"
#include "app/forms/DZP000.h"

#include "platform/Decimal.h"

#include <QScopedPointer>

class TwMaskEdit;
class TRealGrid;
class TwLabel;

namespace Ui {
class TfrmDAH070;
}

// "일자별 객실요금": one row per night with season, standard, discounted and package
// food-and-beverage amounts. In list mode the rows come from and go back to
// RoomRateList; in direct-save mode they are read from the stay and written back
// through PR_DAI010_02 after the operator's password.
class TfrmDAH070 : public TfrmDZP000
{
    Q_OBJECT

public:
    TfrmDAH070(QWidget *owner, const QString &flag, const QString &checkinType, const QString &upjangCode,
               const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
               const QString &guestType, const QString &roomTypeOri, const QString &roomType,
               const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
               const QString &userCode, bool directSave);
    ~TfrmDAH070() override;

    // After OK: the business date's unit amount (left as given when no night has that
    // date), the total of the unit amounts, and whether a rate was changed.
    void GetRoomRate(Decimal &dayRate, Decimal &totalRate, bool &ratesChanged) const;
    // Opened by the night audit's posting screen (F4): the audit's own rate edit, which
    // the server lets through the audit's lock for an operator holding that program.
    void SetNightAuditEdit(bool on);

    TwLabel *wlbRoomType = nullptr;
    TwLabel *wlbGuestType = nullptr;
    TwMaskEdit *medDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwLabel *wlbDateFrom = nullptr;
    TwLabel *wlbDateTo = nullptr;
    TRealGrid *rgrGrid = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;

    virtual void FormActivate();
    virtual void rgrGridRowChange(int row);
    virtual void rgrGridKeyPress(QChar &key);
    virtual void rgrGridValueChanged(int col, int row);

private:
    bool isPastNight(int row) const;
    void saveRates();
    void keepRates();

    struct Impl;
    QScopedPointer<Ui::TfrmDAH070> m_ui;
    QScopedPointer<Impl> d;
};

// The refusal of nights without a rate (no price was found for them), naming their dates
// (yyyymmdd) as the clerk reads them; empty when every night has one. The screens of a
// stay add the room type and the guest type the nights were priced for.
QString UnpricedNightsRefusal(const QStringList &dates);
QString UnpricedNightsRefusal(const QList<TRoomRate> &rates, const QString &roomType,
                              const QString &guestType);

// Shows TfrmDAH070; true on OK, with the day rate, the total and the rates-changed flag
// (each left as it was on cancel).
bool ShowDailyRoomRates(const QString &flag, const QString &checkinType, const QString &upjangCode,
                        const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
                        const QString &guestType, const QString &roomTypeOri, const QString &roomType,
                        const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
                        const QString &userCode, Decimal &dayRate, Decimal &totalRate, bool &ratesChanged,
                        bool directSave, bool nightAudit = false);
