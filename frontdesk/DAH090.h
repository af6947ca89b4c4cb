#pragma once

#include "app/forms/DZP000.h"

#include <QScopedPointer>

class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;
class QToolButton;

namespace Ui {
class TfrmDAH090;
}

// "입실등록 복사": copies an in-house stay's registration to another vacant room of the same
// type for a further guest, from the business date to the stay's check-out date (one
// transaction after the operator's password, PR_DAI020_12).
class TfrmDAH090 : public TfrmDZP000
{
    Q_OBJECT

public:
    explicit TfrmDAH090(QWidget *owner = nullptr);
    ~TfrmDAH090() override;

    // The source room, before the popup is shown.
    void SetSourceRoom(const QString &roomNo);
    // The target room as typed: passes when it is a vacant room of the source's type.
    bool CheckTargetRoom();

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbSGuestName = nullptr;
    TwLabel *wlbOriRoomType = nullptr;
    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbRoomType = nullptr, *wlbRoomTypeName = nullptr, *wlbRoomView = nullptr,
            *wlbRoomViewName = nullptr, *wlbCleanStat = nullptr, *wlbCleanStatName = nullptr;
    TwMaskEdit *medCheckInDate = nullptr;
    TwNumEdit *nedNights = nullptr;
    TwMaskEdit *medCheckOutDate = nullptr;
    TwEdit *edtGuestName = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void sbtSearchRoomNoClick();
    void edtRoomNoExit();
    void clearTargetRoom();
    void showTargetRoom(const QString &type, const QString &view, const QString &clean);

    QScopedPointer<Ui::TfrmDAH090> m_ui;
    QString m_rsvNo, m_manageNo, m_guestName, m_taskDate;
    bool m_activated = false;
};

// Shows TfrmDAH090 for the source room; true after a committed copy.
bool ShowCheckInCopy(const QString &roomNo);
