#pragma once

#include "app/forms/DZP000.h"
#include "common/PaymentMeans.h"
#include "platform/ClientKey.h"

#include <vector>

class QGroupBox;
class QPlainTextEdit;
class QToolButton;
class TwEdit;
class TwLabel;
class TwNumLabel;

// "입금조정": the payment means of one settlement payment of a closed date replaced. The
// payment stays as it was paid; a reversal of it and a new line by the new means, both
// dated on the payment's own business date, are written in one transaction. Created
// with the payment's key; it looks the payment up when it first comes up.
class TfrmDEH110 : public TfrmDZP000
{
    Q_OBJECT

public:
    TfrmDEH110(QWidget *owner, const QString &upjang, const QString &rsvNo, const QString &manageNo,
               const QString &taskDate, const QString &seqNo);

    // 입 금 정 보
    TwLabel *wlbRoomNo = nullptr, *wlbGuestName = nullptr, *wlbCheckinDate = nullptr,
            *wlbCheckoutDate = nullptr, *wlbNights = nullptr, *wlbRaiseGubun = nullptr,
            *wlbRaiseGubunName = nullptr, *wlbPayCode = nullptr, *wlbPayName = nullptr,
            *wlbReference = nullptr, *wlbRemarks = nullptr;
    TwNumLabel *nlbPayAmt = nullptr;
    // 변 경 정 보
    TwNumLabel *nlbNewAmt = nullptr;
    TwLabel *wlbNewRaiseGubun = nullptr, *wlbNewRaiseGubunName = nullptr, *wlbNewPayName = nullptr,
            *lblMemberNo = nullptr, *wlbMemberName = nullptr;
    TwEdit *edtPayCode = nullptr;
    TwEdit *edtMemberNo = nullptr;
    QToolButton *sbtSearchPayCode = nullptr;
    QToolButton *sbtSearchMemberNo = nullptr;
    QPlainTextEdit *mmoDeleteRemarks = nullptr;
    QPlainTextEdit *mmoRemarks = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtOKClick() override;
    void edtExit(QWidget *sender) override;
    bool event(QEvent *e) override;

private:
    // The new means of payment and what it asks for; false after the refusal.
    bool adjustmentReady();
    void sbtSearchPayCodeClick();
    void sbtSearchMemberNoClick();
    // The member field as the new pay code wants it: the banquet number for '150', the
    // member number for '170', nothing for the others.
    void SetMemberField();
    bool ShowMemberName();
    void Adjust();
    // What the payment means say of a pay code; none for a code without a row.
    Backing backingOf(const QString &code) const;

    // the payment as read: the adjustment writes its reversal and replacement from it
    struct Line
    {
        QString raise, payCode, amount, dong;
    } m_line;
    std::vector<TPaymentMeans> m_means; // read with the payment

    QString m_upjang, m_rsvNo, m_manageNo, m_taskDate, m_seqNo;
    bool m_activated = false;
    ClientKey m_reversalKey, m_newKey;
};

// Shows TfrmDEH110 for a payment; true once an adjustment was committed.
bool ShowPaymentAdjustment(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                           const QString &taskDate, const QString &seqNo);
