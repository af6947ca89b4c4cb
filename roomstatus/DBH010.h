#pragma once

#include "app/forms/DZP001.h"

class QLabel;
class QToolButton;
class TwEdit;
class TwLabel;
class TwMaskEdit;

// "객실유형별 도착예정수" (mode 1, rooms still to arrive per check-in date) or
// "객실유형별 퇴실예정수" (mode 2, in-house rooms leaving per check-out date), one column
// per room type of the business place. The columns follow the place's rooms and the
// counted rows in the room types' display order, so a place or room type added later
// shows without a change here.
class TfrmDBH010 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDBH010(QWidget *owner, const QString &upjang, const QString &dateFrom, const QString &dateTo,
               int mode);

    TwEdit *edtUpjang = nullptr;
    TwLabel *wlbUpjang = nullptr;
    QToolButton *sbtSearchUpjang = nullptr;
    QLabel *lblTerm = nullptr;
    TwMaskEdit *medDateFrom = nullptr;
    TwLabel *wlbDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwLabel *wlbDateTo = nullptr;

    int mode() const { return m_mode; }

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    void medDateFromChange(TwMaskEdit *sender);
    void sbtSearchUpjangClick();

private:
    void showUpjangName();

    int m_mode = 1;
};

void ShowArrivalsByRoomType(const QString &upjang, const QString &dateFrom, const QString &dateTo, int mode);
