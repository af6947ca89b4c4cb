#pragma once

#include "app/forms/DZP001.h"

// "메뉴코드 조회": the other-charge items of a business place on a business date (items
// with sub-items are posted through their own buttons and are not offered). After OK
// the caller reads the current row.
class TfrmDCH021 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDCH021(QWidget *owner, const QString &upjang, const QString &taskDate);

    // Field of the current row.
    QString result(QStringView field) const;

protected:
    void bbtSearchClick() override;

private:
    QString m_upjang, m_taskDate;
};

// One picked item, as the charge line takes it.
struct TPickedMenu
{
    QString code, item[5], name, unit, net, vat, tip;
};

// Shows the lookup; true on OK with the row chosen.
bool PickOtherChargeMenu(const QString &upjang, const QString &taskDate, TPickedMenu &picked);
