#pragma once

#include "app/forms/DZI020.h"

#include <QDialog>

class TwEdit;
class TwLabel;

// "매출이체": whole posted lines of one in-house stay, ticked one by one, moved to another
// stay of the same business place in one transaction; a room-deferred line of another
// outlet goes through the procedure for other raising outlets and keeps its outlet.
class TfrmDCI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDCI030(QWidget *parent = nullptr);

    TwEdit *edtFromRoom = nullptr;
    TwEdit *edtToRoom = nullptr;
    TwLabel *wlbFromGuestName = nullptr;
    TwLabel *wlbToGuestName = nullptr;
    TRealGrid *rgrFromRoom = nullptr;
    TRealGrid *rgrToRoom = nullptr;

    bool HasTickedLine() const;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void setTicks(int mode);
    void bbtTransByAmtClick();

    bool m_popupVariant = false;
    // The last save committed (the popup variant closes then).
    bool m_saved = false;

private:
    struct Stay
    {
        QString rsvNo, manageNo, guestName;
    };
    Stay findStay(TwEdit *field);
    Stay m_from, m_to;
    Query qryFromRoom, qryToRoom;
};

// "매출이체(PopUp)": the item transfer for two rooms, shown modally (OpenChargeTransfer). It
// lists when both rooms are given and closes with OK once a transfer is committed.
class TfrmDCI031 : public TfrmDCI030
{
    Q_OBJECT

public:
    TfrmDCI031(QWidget *parent, const QString &fromRoom, const QString &toRoom);
    void SearchOnce();

protected:
    void FormCreate() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;

private:
    bool m_searched = false;
};

// The modal frame of the popup variant.
class TfrmDCI031Popup : public QDialog
{
    Q_OBJECT

public:
    TfrmDCI031Popup(const QString &fromRoom, const QString &toRoom);
    TfrmDCI031 *screen = nullptr;

protected:
    bool event(QEvent *e) override;
};

bool ShowChargeTransfer(const QString &fromRoom, const QString &toRoom);
