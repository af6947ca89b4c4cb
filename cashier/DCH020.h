#pragma once

#include "app/forms/ZZH010.h"
#include "common/SearchOnActivation.h"
#include "platform/Decimal.h"

class QTabWidget;
class TRealGrid;
class TStatusBar;
class TwLabel;

// The four totals of the items counted in the sub-item popup.
struct TSubItemTotals
{
    Decimal sale, net, vat, svc;
};

// "하위항목 입력": the minibar items, laundry services or damaged and lost items behind one
// itemised charge, counted in the grid of one tab (the tab is chosen by the caller). OK
// keeps the counted rows in the tab's list (MiniBarList, LaundryList, BrokenList);
// reopening shows the counts taken before.
class TfrmDCH020 : public TfrmZZH010
{
    Q_OBJECT

public:
    TfrmDCH020(QWidget *owner, const QString &roomNo, const QString &guestName, int tab);

    TSubItemTotals Totals() const;

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TRealGrid *rgrMiniBar = nullptr;
    TRealGrid *rgrLaundry = nullptr;
    TRealGrid *rgrBroken = nullptr;
    TStatusBar *stbMessage = nullptr;
    QPushButton *bbtExcel = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;

private:
    void buildRoomLine(const QString &roomNo, const QString &guestName);
    void buildTabs();
    void buildGrids();
    void buildStatus();
    void setQueries();
    TRealGrid *activeGrid() const;
    void recalcRow(int row);
    void bbtExcelClick();
    int m_tab = 0;
    SearchOnActivation m_activation;
    Query qryBroken, qryLaundry;
};

// Shows the popup on the tab of kind 0 minibar, 1 laundry, 2 damage; true on OK with the
// totals of the counted rows.
bool ShowSubItems(int kind, const QString &roomNo, const QString &guestName, TSubItemTotals &totals);
