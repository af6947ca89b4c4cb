#pragma once

#include "app/forms/DZI020.h"

class QLabel;
class QToolButton;
class TwEdit;
class TwLabel;

// "주차증 발급": the cars of one in-house stay, and their parking permits. A save writes
// the changed cars and, once it is committed, prints a permit for every car ticked
// "발급여부"; each printed permit is counted once with the car's write.
class TfrmDAI060 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDAI060(QWidget *parent = nullptr);

    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    // The PDF files the last save's permits went to (a PDF report printer only).
    QStringList PrintedFiles;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void bbtAddClick() override;
    bool CheckData() override;
    void SaveChanges() override;
    void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;

private:
    struct Stay
    {
        QString rsvNo, manageNo, roomNo, guestName, masterNo, mainYn, checkinDate, checkoutDate, taxYn;
    };
    void clearStay();
    void rgrGridKeyPress(QChar &key);
    void printPermits(const QList<QPair<QString, QString>> &cars);

    Stay m_stay;
};
