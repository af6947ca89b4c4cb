#pragma once

#include "app/forms/ZZH000.h"

#include <QDate>
#include <QDateTime>
#include <QScopedPointer>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace Ui {
class TfrmDBP041;
}

// "객실카드 발급": what the desktop encoder will encode (rooms, from and until, cards, new
// or additional issue); "발급" checks it and runs the encode through the installed
// encoder (VisionEncoder.h).
class TfrmDBP041 : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmDBP041(QWidget *owner);
    ~TfrmDBP041() override;

    QLineEdit *roomNo1Edit = nullptr, *roomNo2Edit = nullptr, *roomNo3Edit = nullptr, *roomNo4Edit = nullptr,
              *roomNo5Edit = nullptr;
    QLineEdit *checkInDateEdit = nullptr, *checkInTimeEdit = nullptr;
    QLineEdit *checkOutDateEdit = nullptr, *checkOutTimeEdit = nullptr;
    QSpinBox *countEdit = nullptr; // with its up-down, 1 to 10
    QRadioButton *issueNewRadioButton = nullptr, *issueAddRadioButton = nullptr;
    QComboBox *printcode = nullptr;
    QPushButton *IssueButton = nullptr;

    QString LoginCode;
    QString ErrorText;

    // The error text of the encode; empty when the card was encoded.
    QString RunVisionEncode();

protected:
    void IssueButtonClick();
    void issueAddRadioButtonClick();
    void issueNewRadioButtonClick();
    void checkOutDateEditDblClick();

    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QScopedPointer<Ui::TfrmDBP041> m_ui;
};

// A "yyyy-mm-dd" text naming a day not before `today`.
bool IsTodayOrLaterDate(const QString &date, const QDate &today);
// A moment on the card: "yyyy-mm-dd" and "hh:nn".
struct KeyMoment
{
    QString date;
    QString time;
    bool operator==(const KeyMoment &) const = default;
};
// The moment for a valid date and time; on today's date a moment already passed becomes
// now plus 5 minutes, the date with it (past midnight: tomorrow). Both empty for any
// invalid input. `now` is the hotel's (GetServerNow): its date and time of day count,
// not its zone.
KeyMoment AdjustPastTime(const QString &date, const QString &time, const QDateTime &now);

// Fills and shows the dialog; `error` gets its error text (empty: encoded, or closed
// without issuing: KeyCard().KeyIssueOk tells the two apart).
void IssueVisionKeyCard(QWidget *owner, const QString &loginCode, const QStringList &rooms,
                        const QString &checkInDate, const QString &checkInTime, const QString &checkOutDate,
                        const QString &checkOutTime, int cardCount, bool newIssue, QString &error);
