/*
 * Holds the frame of the charge-routing popups: the constructor replaces add and delete with
 * select-all, unselect-all and invert buttons and F5-F7 hotkeys, and setUpGrids shapes the
 * descendant's two check grids. fill loads the grids from hotelSql or upjangSql. OK settles the
 * operator, then saves by clearing the stay's routing and inserting each ticked row through
 * callProc.
 */
#include "ChargeRouting.h"

#include "PopupSave.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "app/forms/GridFields.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/Transaction.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

TChargeRoutingPopup::TChargeRoutingPopup(QWidget *owner, const QString &empNo)
    : TfrmDZP000(owner), prcProc(&frmZZD000->dbsDB), m_empNo(empNo)
{
    // Rows are never added or removed here: setUpGrids also turns off inserting and deleting in
    // both grids.
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    bbtSelectAll =
        FormKit::createButton(panButtons, QStringLiteral("bbtSelectAll"), QStringLiteral("전체선택(F5)"));
    bbtUnselectAll =
        FormKit::createButton(panButtons, QStringLiteral("bbtUnselectAll"), QStringLiteral("전체해제(F6)"));
    bbtInvert =
        FormKit::createButton(panButtons, QStringLiteral("bbtInvert"), QStringLiteral("선택반전(F7)"));
    // The init-statement counter inserts the three buttons at positions 0, 1 and 2, so they lead
    // the button row in that order.
    for (int i = 0; QPushButton * b : {bbtSelectAll, bbtUnselectAll, bbtInvert})
        buttonRow()->insertWidget(i++, b);
    const auto hotkey = [this](const char *name, const char *text, int key) {
        return FormKit::addHotkey(this, QString::fromLatin1(name), QString::fromUtf8(text),
                                  QKeySequence(key));
    };
    bindHandler(bbtSelectAll, &QPushButton::clicked, &TChargeRoutingPopup::bbtSelectAllClick);
    bindHandler(hotkey("popHotkeySelectAll", "전체선택", Qt::Key_F5), &QAction::triggered,
                &TChargeRoutingPopup::bbtSelectAllClick);
    bindHandler(bbtUnselectAll, &QPushButton::clicked, &TChargeRoutingPopup::bbtUnselectAllClick);
    bindHandler(hotkey("popHotkeyUnselectAll", "전체해제", Qt::Key_F6), &QAction::triggered,
                &TChargeRoutingPopup::bbtUnselectAllClick);
    bindHandler(bbtInvert, &QPushButton::clicked, &TChargeRoutingPopup::bbtInvertClick);
    bindHandler(hotkey("popHotkeyInvert", "선택반전", Qt::Key_F7), &QAction::triggered,
                &TChargeRoutingPopup::bbtInvertClick);
}

void TChargeRoutingPopup::setUpGrids(TRealGrid *hotel, TRealGrid *upjang, bool withMode)
{
    rgrHotel = hotel;
    rgrUpjang = upjang;
    // Both grids share the TRANS_YN check column, and the save reads the hidden code column. The
    // TRANS_MODE column is added only with withMode, which must match the flag given to hotelSql
    // and upjangSql.
    const QString check = QStringLiteral(" 이체  여부;field=TRANS_YN;width=70;check=Y/N;align=center");
    const QString mode = QStringLiteral("상태;field=TRANS_MODE;width=40;readonly;display;align=center");
    QStringList hotelCols{QStringLiteral("메뉴명;field=MENU_SHORT_NAME;width=150;readonly;display"), check,
                          QStringLiteral("메뉴코드;field=MENU_CODE;hidden;readonly")};
    QStringList upjangCols{QStringLiteral("업장명;field=UPJANG_NAME;width=150;readonly;display"), check,
                           QStringLiteral("메뉴코드;field=UPJANG_CODE;hidden;readonly")};
    if (withMode) {
        hotelCols << mode;
        upjangCols << mode;
    }
    hotel->setColumnSpecs(hotelCols);
    upjang->setColumnSpecs(upjangCols);
    for (TRealGrid *g : {hotel, upjang}) {
        g->setOptions(g->options() | TCustomRealGrid::wgoEditing | TCustomRealGrid::wgoAlwaysShowSelection);
        g->setOption(TCustomRealGrid::wgoInserting, false);
        g->setOption(TCustomRealGrid::wgoDeleting, false);
    }
    // The handlers read rgrHotel and rgrUpjang through this, so focus passes from the menu grid to
    // the business-place grid and back.
    hotel->OnKeyDown = [this](int &key, Qt::KeyboardModifiers) { gridKeyDown(rgrHotel, rgrUpjang, key); };
    upjang->OnKeyDown = [this](int &key, Qt::KeyboardModifiers) { gridKeyDown(rgrUpjang, rgrHotel, key); };
}

// Enter or Down on the last row goes on in the other grid.
void TChargeRoutingPopup::gridKeyDown(TRealGrid *from, TRealGrid *to, int &key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Down)
        return;
    const int row = from->row();
    // Only the last row of a grid with at least two rows hands over: with 5 rows, row 4 moves on;
    // a one-row grid's row 0 never does.
    if (row <= 0 || row != from->rowCount() - 1)
        return;
    if (!to->isVisible() || !to->isEnabled() || to->rowCount() == 0)
        return;
    // Zeroing the key keeps the grid from acting on it too, and post commits the pending edit
    // before focus leaves.
    key = 0;
    from->post();
    to->setFocus(Qt::OtherFocusReason);
    to->setRow(0);
}

QString TChargeRoutingPopup::hotelSql(const QString &routingTable, const QString &extraJoin, bool withMode)
{
    // Lists every in-use menu valid on the task date, with TRANS_YN 'Y' where the stay has a
    // routing row. %1 adds TRANS_MODE, %2 names the routing table and %3 appends conditions inside
    // the ON clause, so they narrow the match without dropping menus.
    return QStringLiteral("SELECT A.MENU_SHORT_NAME,"
                          "       CASE WHEN B.UPJANG_CODE IS NULL THEN 'N' ELSE 'Y' END AS TRANS_YN,"
                          "       A.MENU_CODE%1"
                          "  FROM JB010MS A"
                          "  LEFT JOIN %2 B ON A.UPJANG_CODE = B.UPJANG_CODE AND A.MENU_CODE = B.MENU_CODE"
                          "       AND B.UPJANG_CODE = :AUPJANG_CODE AND B.RSV_NO = :ARSV_NO"
                          "       AND B.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)%3"
                          " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.USE_YN = 'Y'"
                          "   AND :ATASK_DATE BETWEEN A.DATE_FROM AND A.DATE_TO"
                          "   AND A.TYPE_CODE_1 = :ATYPE_CODE_ETC AND A.MENU_ITEM2 = '1'"
                          " ORDER BY A.MENU_CODE")
        .arg(withMode ? QStringLiteral(", B.TRANS_MODE") : QString(), routingTable, extraJoin);
}

QString TChargeRoutingPopup::upjangSql(const QString &routingTable, const QString &extraJoin, bool withMode)
{
    // Lists the other directly managed places in use. The routing row's MENU_CODE is matched
    // against the target place's code, so menu and place codes share that column.
    return QStringLiteral(
               "SELECT A.UPJANG_NAME,"
               "       CASE WHEN B.UPJANG_CODE IS NULL THEN 'N' ELSE 'Y' END AS TRANS_YN,"
               "       A.UPJANG_CODE%1"
               "  FROM JA010MS A"
               "  LEFT JOIN %2 B ON A.UPJANG_CODE = B.MENU_CODE"
               "       AND B.UPJANG_CODE = :AUPJANG_CODE AND B.RSV_NO = :ARSV_NO"
               "       AND B.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)%3"
               " WHERE A.UPJANG_CODE <> :AUPJANG_CODE AND A.DIRECT_MANAGE_YN = 'Y' AND A.USE_YN = 'Y'"
               " ORDER BY A.UPJANG_CODE")
        .arg(withMode ? QStringLiteral(", B.TRANS_MODE") : QString(), routingTable, extraJoin);
}

void TChargeRoutingPopup::fill(TRealGrid &grid, const QString &sql, const Binds &binds)
{
    Query query(&frmZZD000->dbsDB);
    query.setSql(sql);
    // Only parameters the statement declares are bound, so one bind list serves both statements
    // even when one lacks a parameter such as ATASK_DATE.
    for (const auto &[name, value] : binds)
        if (query.findParam(name))
            query.bind(name, value);
    FillGridByField(grid, query);
}

void TChargeRoutingPopup::execRouting(const QString &procName, const Binds &values, RowStatus editStatus)
{
    prcProc.setProcName(procName);
    // The procedure object is reused for every call, so its parameters are cleared before binding
    // this call's values.
    prcProc.clearParams();
    for (const auto &[name, value] : values)
        prcProc.bind(name, value);
    prcProc.setEditStatus(editStatus);
    prcProc.execChecked(OperatorAuthor());
}

QList<TRealGrid *> TChargeRoutingPopup::selectableGrids() const
{
    // When the menu grid is not selectable the selection keys touch only the business-place grid;
    // the save still reads both.
    if (hotelSelectable())
        return {rgrHotel, rgrUpjang};
    return {rgrUpjang};
}

void TChargeRoutingPopup::setAll(const std::function<QString(const QString &)> &value)
{
    for (TRealGrid *g : selectableGrids()) {
        // commitEditor lands a cell still being edited before its value is read and replaced;
        // invert turns Y into N and anything else, including empty, into Y.
        g->commitEditor();
        for (int r = 0; r < g->rowCount(); ++r)
            g->setCells(GridColumn(*g, u"TRANS_YN"), r, value(GridCell(*g, u"TRANS_YN", r)));
    }
}

void TChargeRoutingPopup::bbtSelectAllClick()
{
    setAll([](const QString &) { return QStringLiteral("Y"); });
}

void TChargeRoutingPopup::bbtUnselectAllClick()
{
    setAll([](const QString &) { return QStringLiteral("N"); });
}

void TChargeRoutingPopup::bbtInvertClick()
{
    setAll([](const QString &v) { return v == u"Y" ? QStringLiteral("N") : QStringLiteral("Y"); });
}

void TChargeRoutingPopup::bbtOKClick()
{
    TfrmDZP000::bbtOKClick();
    // With an employee number from the caller, it becomes the operator without a password;
    // otherwise a refused password confirmation throws EAbort and nothing is saved.
    if (!m_empNo.isEmpty())
        OperatorEmpNo = m_empNo;
    else if (!ConfirmOperatorPassword(programId(), true))
        throw EAbort();

    for (TRealGrid *g : {rgrHotel, rgrUpjang})
        g->post();
    // One Deleted call with an empty code clears the routing, then one Inserted call goes out per
    // ticked row; two menus and one place ticked make four calls.
    SavePopupChanges(this, [this] {
        callProc({}, false, RowStatus::Deleted);
        for (TRealGrid *g : {rgrHotel, rgrUpjang})
            for (int r = 0; r < g->rowCount(); ++r)
                if (GridCell(*g, u"TRANS_YN", r) == u"Y")
                    callProc(GridCell(*g, g == rgrUpjang ? u"UPJANG_CODE" : u"MENU_CODE", r), g == rgrUpjang,
                             RowStatus::Inserted);
    });
}
