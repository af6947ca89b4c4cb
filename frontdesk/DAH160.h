#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TRdviewer40;

// "입실등록카드": the registration card a guest signs, shown in the report viewer for
// the reservation in RegCardRsvNo (set by the caller before creating it). Printing is
// the viewer's own (its tool bar).
class TfrmDAH160 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDAH160(QWidget *owner = nullptr);

    // Asks for the card of the reservation shown again ("조회").
    void BitBtn1Click();

    QLineEdit *Edt_RsvNo = nullptr;
    QPushButton *BitBtn1 = nullptr; // 조회
    QPushButton *BitBtn3 = nullptr; // 종료
    TRdviewer40 *Rdviewer401 = nullptr;
};

// The card's layout for the report viewer ("GuestCard.mrd"); registered with the front
// desk's screens.
void RegisterGuestCardReport();

// Shows the card of the reservation (RegCardRsvNo := rsvNo) modally.
void OpenRegistrationCard(const QString &rsvNo);
