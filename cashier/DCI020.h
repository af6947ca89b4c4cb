#pragma once

#include "app/base/Session.h"
#include "app/forms/DZI020.h"

#include <QDialog>
#include <QList>
#include <vector>

class QLabel;
class QToolButton;
class TwEdit;
class TwLabel;

// The details behind the one pending minibar, laundry and damage line of the other-charges
// screen; its save writes one detail row per entry.
extern QList<TMiniBar> MiniBarList;
extern QList<TLaundry> LaundryList;
extern QList<TBroken> BrokenList;

// "기타요금등록": the charges already posted to an in-house stay's folio (upper grid) and the
// new lines one save posts together (lower grid), each under the next sequence number of
// the stay and business date, drawn in the save's transaction. A posted line of the
// business date can be deleted, with a reason, through the procedure of its own table.
class TfrmDCI020 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDCI020(QWidget *parent = nullptr);

    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    TRealGrid *rgrNewData = nullptr;
    QLabel *stbStatus = nullptr;
    QPushButton *bbtMiniBar = nullptr;
    QPushButton *bbtLaundry = nullptr;
    QPushButton *bbtBroken = nullptr;
    QPushButton *bbtDeleteMaechul = nullptr;
    QPushButton *bbtPKGFNBUpjang = nullptr;
    QPushButton *bbtAutoTrans = nullptr;

    // The status text the columns show when entered.
    QString StatusText() const;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    bool CloseQuery() override;
    void bbtDeleteMaechulClick();
    void bbtPKGFNBUpjangClick();
    void bbtAutoTransClick();
    // The menu lookup for the item code of the current new line.
    void pickMenuForLine();
    bool offerMenu(int row);
    // The cursor into the unit price of the current line.
    void toUnitPrice();
    void bbtSubItemClick(int kind); // 0 minibar, 1 laundry, 2 damage
    // The program id the password confirmation checks.
    virtual QString SaveProgramId() const { return QStringLiteral("DCI020"); }

    // True when the search found no menu (the screen said so).
    bool m_noMenu = false;
    // The popup variant closes after a save instead of listing the room again.
    bool m_popupVariant = false;
    // The last save committed (the popup variant closes then).
    bool m_saved = false;

private:
    void buildRoomCriteria();
    void buildGrids();
    void buildButtons();
    struct MenuRow
    {
        QString code, item[5], name, setMenu;
        Decimal unit, net, vat, tip;
        QString itemCode; // last two characters of the menu code + MENU_ITEM2
    };
    struct Stay
    {
        QString rsvNo, manageNo, roomNo, guestName, masterNo, mainYn, checkinDate, checkoutDate, taxYn;
    };
    void LoadMenuTable();
    void ClearWork();
    void ClearNewLine(int row);
    // The line recomputed on leaving the cell of `field` (the item code fills it afresh).
    void RecomputeLine(const QString &field);
    bool ValidateNewLine();
    void fillFromMenu(int row, const MenuRow &m);
    int findMenu(const QString &itemCode) const;
    void newDataKeyDown(int &key, Qt::KeyboardModifiers modifiers);
    void newDataKeyPress(QChar &key);
    void newDataCellEnter(int col, int row);
    // The new lines' cells by field, and the field of the cursor's column.
    QString newCell(QStringView field, int row) const;
    void setNewCell(QStringView field, int row, const QString &text);
    QString newField(int col) const;
    // The four amounts of a new line.
    void setLineAmounts(int row, const Decimal &sale, const Decimal &net, const Decimal &vat,
                        const Decimal &svc);
    void researchSameRoom();

    std::vector<MenuRow> m_menu;
    int m_menuIndex = -1;
    QString m_lastCode;
    bool m_removing = false;
    bool m_recomputing = false;
    bool m_placing = false; // a sub-item line being placed: its empty code offers nothing
    Stay m_stay;
};

// "기타요금등록(PopUp)": the screen for one room, shown modally (OpenOtherCharges). It lists
// the room when first shown and closes with OK once a save is committed; a save refused or
// rolled back keeps it open with what the clerk typed.
class TfrmDCI021 : public TfrmDCI020
{
    Q_OBJECT

public:
    TfrmDCI021(QWidget *parent, const QString &roomNo);
    // The first listing, when the popup comes up with a room.
    void SearchOnce();

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;

private:
    bool m_searched = false;
};

// The modal frame of the popup variant.
class TfrmDCI021Popup : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDCI021Popup(const QString &roomNo);
    TfrmDCI021 *screen = nullptr;

protected:
    bool event(QEvent *e) override;
};

// Shows the popup variant for a room; true when a save was committed.
bool ShowOtherCharges(const QString &roomNo);
