#pragma once

#include "app/forms/DZP001.h"

#include <QScopedPointer>

class TwLabel;

namespace Ui {
class TfrmDZH031;
}

// "식음료 매출현황": the menu lines of one outlet bill charged to a stay. It only closes.
class TfrmDZH031 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDZH031(QWidget *owner, const QString &taskDate, const QString &upjang, const QString &posNo,
               const QString &billNo, const QString &amount);
    ~TfrmDZH031() override;

    TwLabel *wlbTaskDate = nullptr;
    TwLabel *wlbUpjangName = nullptr;
    TwLabel *wlbPosNo = nullptr;
    TwLabel *wlbBillNo = nullptr;

protected:
    void bbtSearchClick() override;

private:
    QScopedPointer<Ui::TfrmDZH031> m_ui;
    QString m_taskDate, m_upjang, m_posNo, m_billNo, m_amount;
};
