#pragma once

#include "app/forms/DZP000.h"

#include <QScopedPointer>

class TRealGrid;
class TwLabel;

namespace Ui {
class TfrmDAH130;
}

// "발급 회원카드 입력": the member cards handed to the guests of an in-house stay
// (DA080MS), replaced as a whole on OK.
class TfrmDAH130 : public TfrmDZP000
{
    Q_OBJECT

public:
    // An empty operator makes OK ask for the operator's password.
    TfrmDAH130(QWidget *owner, const QString &roomNo, const QString &empNo);
    ~TfrmDAH130() override;

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    TRealGrid *rgrGrid = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void bbtOKClick() override;

    bool event(QEvent *e) override;

private:
    void rgrGridRowExit(int row);
    void execProc(const QString &cardNo, const QString &editStatus);

    QScopedPointer<Ui::TfrmDAH130> m_ui;
    QString m_empNo;
    QString m_upjang, m_rsvNo, m_manageNo;
    bool m_loaded = false;
};

// Shows TfrmDAH130 for the room; true when it closed with OK (after a save).
bool OpenMemberCardIssue(const QString &roomNo, const QString &empNo);
