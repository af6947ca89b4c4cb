#pragma once

#include "platform/Decimal.h"

#include <QString>

// The payment screens' way to the card module: approvals with the workstation's fixed
// context around them (business place, POS "01", terminal id, program folder, the
// card-terminal path), and the records of card sales and cash receipts.

// A card approval or cancellation. The keys are texts and stay texts (a building code
// with a letter is a key like any other). `orgDate` names the day of the approval a
// cancellation undoes (the terminal's answer date, or the stored approval date), `date`
// the sale date. The amount is whole won: a fraction is refused ("9999"), never
// rounded. False with `respCode` and `message` filled when refused; the caller shows
// them. An approval whose number is shorter than two characters is cancelled again at
// once and reported as failed.
bool ApproveCard(const QString &paySeqKey, const QString &billKey, const QString &cardData,
                 const QString &orgApprovalNo, const QString &orgDate, const QString &date, double installment,
                 const Decimal &amount, bool approve, bool keyed, QString &companyCode, QString &companyName,
                 QString &issueCode, QString &issueName, QString &approvalNo, QString &joinNo, QString &approvalDate,
                 QString &respCode, QString &message, QString &approvedAmount, QString &signFile, QString &cardNo);

// A cash-receipt approval or cancellation; a refusal shows its dialog and also fills
// `respCode` and `message`. Amounts are whole won; a fraction is refused.
bool ApproveCashReceipt(const QString &billKey, const QString &paySeqKey, const QString &idNo,
                        const QString &saleDate, const Decimal &amount, const Decimal &vat, bool approve,
                        bool individual, const QString &orgDate, const QString &orgApprovalNo, QString &approvalNo,
                        QString &approvalDate, QString &respCode, QString &message, QString &cardNo);

// An approval the terminal has given that no committed record has taken yet. However
// the save ends, the approval ends here: Settle() once its record is committed; Keep()
// when the save's outcome cannot be known (the approval is left for reconciliation);
// every other way out -- Cancel(), or the hold simply going out of scope -- sends the
// cancellation through the terminal alone, with the values held (no database is
// asked), naming the approval by its own number and date. Each end writes one masked
// line to the card module's log.
class TApprovalHold
{
public:
    TApprovalHold() = default;
    ~TApprovalHold();
    TApprovalHold(const TApprovalHold &) = delete;
    TApprovalHold &operator=(const TApprovalHold &) = delete;

    // A card approval (pay code 120) and a cash receipt, as their approval answered.
    void HoldCard(const QString &paySeqKey, const QString &billKey, const QString &cardData, bool keyed,
                  double installment, const Decimal &amount, const QString &saleDate, const QString &approvalNo,
                  const QString &approvalDate);
    void HoldCashReceipt(const QString &billKey, const QString &paySeqKey, const QString &idNo,
                         const QString &saleDate, const Decimal &amount, const Decimal &vat, bool individual,
                         const QString &approvalNo, const QString &approvalDate);

    bool IsHeld() const { return m_held; }
    QString ApprovalNo() const { return m_approvalNo; }
    void Settle();
    void Keep(const QString &why);
    // True when the terminal cancelled it; `respCode` and `message` of the cancellation.
    bool Cancel(QString *respCode = nullptr, QString *message = nullptr);

private:
    void forget();
    void log(const QString &what) const;
    bool m_held = false, m_cash = false, m_keyed = false, m_individual = false;
    QString m_paySeqKey, m_billKey, m_data, m_saleDate, m_approvalNo, m_approvalDate;
    double m_installment = 0;
    Decimal m_amount, m_vat;
};

// Records an approved card sale with its signature image (PR_DZM000_21) inside the
// caller's transaction, under a savepoint: a failure here leaves the caller's other
// writes standing. The card number is stored enciphered. The signature file is removed
// afterwards in every case. False when it could not be recorded.
bool SaveCardSale(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                  const QString &saleFlag, const QString &paySeq, const QString &saleAmt, const QString &cardNo,
                  const QString &approvalNo, const QString &signFile);

// Records a cash-receipt approval (PR_DZM000_20), in the caller's transaction or in one
// of its own; the server's refusal is shown in the error dialog. Returns the payment
// sequence drawn. A cancellation (approval flag "N") names the approval it undoes. A
// COMMIT whose answer was lost is asked of the server before anything is decided: stored
// is true; when the server cannot tell, false with `outcomeUnknown` set (the clerk was
// told), and the caller must neither cancel nor record it again.
bool SaveCardApproval(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                      const QString &saleFlag, const QString &approvalFlag, const QString &individualFlag,
                      const QString &cardNo, const QString &trackText, const QString &amount,
                      const QString &approvalNo, const QString &approvalDate, QString &paySeq,
                      const QString &orgApprovalNo = QString(), bool *outcomeUnknown = nullptr);

// How the transaction whose COMMIT went unanswered ended, asked of the server (reconnecting
// when needed): 1 stored, 0 not stored, -1 still unknown (the server cannot be reached).
int ResolveUnansweredCommit();
