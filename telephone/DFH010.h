#pragma once

#include "app/forms/DZP000.h"

#include <QScopedPointer>

class TRealGrid;
class TwEdit;
class TwLabel;

namespace Ui {
class TfrmDFH010;
}

// "모닝콜 등록": the wake-up calls of a room. In check-in mode (the stay does not exist
// yet) OK only hands the times to the check-in's shared records MorningCall and
// CIRoomList; in in-house mode it queues a call for every row given a time, for the
// stay and the in-house rooms of its related-room group.
class TfrmDFH010 : public TfrmDZP000
{
    Q_OBJECT

public:
    TfrmDFH010(QWidget *owner, const QString &roomNo, const QString &guestName, bool inHouse);
    ~TfrmDFH010() override;

    TwEdit *edtRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    TRealGrid *rgrGrid = nullptr;
    QPushButton *bbtSelectAll = nullptr;
    QPushButton *bbtSelectNone = nullptr;
    QPushButton *bbtSelectReverse = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;

private:
    void searchInHouse();
    void searchCheckIn();
    // The new call time of each row, trimmed; false (after the message, the cursor on
    // the cell) when one is not a valid hhmm.
    bool checkCallTimes(QStringList &times);
    void selectClick(QPushButton *button);

    QScopedPointer<Ui::TfrmDFH010> m_ui;
    bool m_inHouse = false;
    bool m_loaded = false;
};

// Shows TfrmDFH010 modally and frees it (the wake-up popup's opener).
void OpenMorningCallPopup(const QString &roomNo, const QString &guestName, bool inHouse);
