#pragma once

#include "SearchOnActivation.h"

#include "app/forms/DZP000.h"

#include <functional>

class TRealGrid;

// The frame both charge-routing popups share: a menu grid (rgrHotel) and a
// business-place grid (rgrUpjang) of check boxes, the selection keys F5 to F7 and the
// save that replaces the stay's routing with the ticked rows in one transaction.
class TChargeRoutingPopup : public TfrmDZP000
{
    Q_OBJECT

public:
    TRealGrid *rgrHotel = nullptr;
    TRealGrid *rgrUpjang = nullptr;
    QPushButton *bbtSelectAll = nullptr;
    QPushButton *bbtUnselectAll = nullptr;
    QPushButton *bbtInvert = nullptr;

protected:
    TChargeRoutingPopup(QWidget *owner, const QString &empNo);

    // Binds the grids built by the descendant's form.
    void setUpGrids(TRealGrid *hotel, TRealGrid *upjang, bool withMode);
    // The menu grid takes part in the selection keys (DZP021 leaves it alone when a room
    // routes to itself).
    virtual bool hotelSelectable() const { return true; }
    // One procedure call: the clear (empty menu code) or one ticked row.
    virtual void callProc(const QString &menuCode, bool upjangRow, const QString &editStatus) = 0;
    // Statement parts both searches share; the DZP021 form joins DA050DT instead.
    static QString hotelSql(const QString &routingTable, const QString &extraJoin, bool withMode);
    static QString upjangSql(const QString &routingTable, const QString &extraJoin, bool withMode);
    using Binds = QList<std::pair<QString, QString>>;
    // Calls the procedure with the values and the operator, workstation and edit status;
    // a refusal of the procedure ends the save with its text.
    void execRouting(const QString &procName, const Binds &values, const QString &editStatus);
    void fill(TRealGrid &grid, const QString &sql, const Binds &binds);
    void bbtOKClick() override;
    virtual void bbtSelectAllClick();
    virtual void bbtUnselectAllClick();
    virtual void bbtInvertClick();

    QString m_empNo;
    StoredProc prcProc;

private:
    void setAll(const std::function<QString(const QString &)> &value);
    void gridKeyDown(TRealGrid *from, TRealGrid *to, int &key);
    QList<TRealGrid *> selectableGrids() const;
};
