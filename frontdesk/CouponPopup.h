#pragma once

#include "app/forms/ZZI080.h"

class QShowEvent;

// The coupon and package popups of a stay: small grid editors over the coupon rows of
// one reservation, searched when shown, each row written through the popup's procedure.
// The members that send coupons put every row into the save (one number for all) and
// read their rows again after it, or after the clerk declined it.
class TCouponPopup : public TfrmZZI080
{
    Q_OBJECT

public:
    QString RsvNo; // the reservation, set by the opener before showing

protected:
    TCouponPopup(const QString &caption, const QString &sql, const QString &procName, QWidget *parent);

    void showEvent(QShowEvent *e) override;
    void bbtSearchClick() override;
    void PrepareSave(SaveOptions &save) override;
    // Binds the search's parameters (the reservation by default).
    virtual void BindSearch();

    // Every row goes into the save: each takes `value` in `field` (the first row's
    // text of that field when `value` is null).
    void SendEveryRow(QStringView field, QString value = QString());
    // The base's save, then (committed or declined) the base's cancel and a new search,
    // `committed` running before them after a commit. A failed save keeps the rows.
    void SaveAndReload(const std::function<void()> &committed = {});
    // The typed coupon number in `field` passes the coupon checks (the number's
    // length first, the cell keeping it; the others empty the cell), then `more`.
    void CheckCouponCell(QStringView field, const std::function<QString(const QString &)> &more = {});

private:
    QString m_sql;
    bool m_searchedOnShow = false;
    bool m_reloadAfterSave = false;
};

// The columns of a package coupon row (DA090MS, DA091MS) to its number: reservation,
// sequence, business place, issue date, guest, guest type, rooms and nights.
QStringList PackageRowColumns();

// The popups as the check-in opens them: created for one use, shown modally, freed.
void ShowFreeCoupons(const QString &rsvNo);
void ShowPackageCoupons(const QString &rsvNo);
void ShowMobilePackageCoupons(const QString &rsvNo);
void ShowMemberEventCoupons(const QString &rsvNo, const QString &memberNo);
void ShowEventCoupons(const QString &rsvNo);
// The partner coupons of RegCardRsvNo (none: coupons without a stay).
void ShowPartnerCoupons();
