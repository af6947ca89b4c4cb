#pragma once

#include <QHash>

#include "app/base/Session.h"
#include "app/forms/DZP001.h"
#include "card/PaymentWrite.h"
#include "common/PaymentMeans.h"
#include "platform/Decimal.h"
#include "platform/ClientKey.h"

class QLabel;
class TfrmDZM000;
class TwLabel;
class TwNumEdit;

// "입금/삭제": deposits of an in-house room taken through the payment-means form (cash,
// card, EasyCheck) and the deletion of the day's deposit and payment lines. Opened through
// OpenDepositDelete, which writes the room into wlbRoomNo; it always closes with OK.
class TfrmDZP010 : public TfrmDZP001
{
    Q_OBJECT

public:
    TfrmDZP010(QWidget *owner, const QString &presetOperator, const Decimal &totalRoomRate,
               const Decimal &totalRate, const Decimal &todayRate);
    ~TfrmDZP010() override;

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    QLabel *lblRoomRate = nullptr;
    TwNumEdit *nedTotalRoomRate = nullptr, *nedTotalRate = nullptr, *nedTodayRate = nullptr;
    QLabel *lblInfo = nullptr;
    QWidget *panInfo = nullptr;
    QPushButton *bbtDeleteMoney = nullptr;
    TfrmDZM000 *payment = nullptr;

    // F5: deletes the selected line of the business date.
    void DeleteMoney();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void bbtSearchClick() override;
    void bbtCloseClick() override;
    bool event(QEvent *e) override;

private:
    void buildHeader(const Decimal &totalRoomRate, const Decimal &totalRate, const Decimal &todayRate);
    void buildButtons();
    void buildLines();
    void lineChanged();
    bool cancelCardAndDelete();
    void finishCardDeletion(const QString &seqNo, bool signLost);
    void tellCancelledNotStored(const QString &text);
    void deletePayment(const TPaymentMeans &means);
    TPayment reversalOf(const TPaymentMeans &means, bool programCard) const;
    QString line(QStringView field) const;

    QString m_presetOperator, m_taskDate, m_upjang, m_rsvNo, m_manageNo, m_reason, m_typedAgreeNo;
    TCard m_card;
    // Cancellations the terminal has made for lines whose deletion was not stored yet,
    // by the line's key: a retry of the deletion records them instead of cancelling the
    // card a second time.
    QHash<QString, TCard> m_doneCancels;
    QString lineKey() const;
    // the one card number read back for the cancellation being sent; wiped after it
    QString m_clearCardNo;
    bool readClearCardNo();
    ClientKey m_clientKey;
    QString m_clientKeyFor; // the line and amount the pending key was taken for
    bool m_placed = false;
    bool m_closing = false;
};
