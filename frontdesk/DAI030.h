#pragma once

#include "app/forms/DZI020.h"

class QLabel;
class QToolButton;
class TwCombo;
class TwEdit;
class TwLabel;

// "관련객실관리": the in-house group of a room. In-house rooms move into the group and
// out of it between two lists; the save writes exactly the rows that sit on the other
// side of where they were loaded.
class TfrmDAI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDAI030(QWidget *parent = nullptr);

    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    TwCombo *cboUpjang = nullptr;
    TRealGrid *rgrSource = nullptr;
    TRealGrid *rgrDest = nullptr;
    QToolButton *sbtRemoveAll = nullptr, *sbtRemoveOne = nullptr, *sbtAddOne = nullptr, *sbtAddAll = nullptr;
    QPushButton *bbtAutoTrans = nullptr;
    QPushButton *bbtChangeMainRoom = nullptr;

    // true once a save was committed (the popup's answer)
    bool committed() const { return m_committed; }

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void FormClose() override;
    void rgrGridRowEnter() override;

    // the popup closes after a committed save
    virtual void afterCommit();
    bool m_popup = false;

private:
    void buildLists();
    void buildCommands();
    void loadSource();
    void move(bool in, bool all);
    void updateMoveState();
    bool moved() const;
    void clearLists();
    void paintRow(TRealGrid *grid, int row, int roomCol, int upjangCol, struct CellPaint &paint) const;
    void bbtAutoTransClick();
    void bbtChangeMainRoomClick();

    QString m_rsvNo, m_manageNo, m_guestName, m_masterNo;
    QStringList m_rooms; // the group list's rooms, quoted
    bool m_suppressLoad = false;
    bool m_committed = false;
};

// The related rooms of one room as a modal popup (opened by the settlement screen).
class TfrmDAI031 : public TfrmDAI030
{
    Q_OBJECT

public:
    TfrmDAI031(QWidget *owner, const QString &roomNo);

protected:
    void FormCreate() override;
    void showEvent(QShowEvent *e) override;
    void afterCommit() override;

private:
    bool m_activated = false;
};

// Installed as PopupOpeners().relatedRooms: true after a committed change.
bool ShowRelatedRooms(const QString &roomNo);
