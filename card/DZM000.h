#pragma once

#include "card/CardRequest.h"

#include <QString>

// The payment screens' way to the card module: approvals with the workstation's fixed
// context around them (business place, POS "01", terminal id, program folder, the
// card-terminal path), and the records of card sales and cash receipts.

// An approval whose number is shorter than two characters is cancelled again at once
// and reported as failed; so is one granting another amount than was asked ("eAMT",
// the message naming both amounts): a payment is the amount asked or nothing.
TCardAnswer ApproveCard(const TCardRequest &request);
// The same checks on an approval asked of the station given (its card network's path):
// ApproveCard is this with the workstation's own station.
TCardAnswer ApproveCardAt(const TCardRequest &request, const TCardStation &station);

// The answer into the payment screens' card record (the keys and the card data stay); the
// amount granted stays a value of the answer.
struct TCard;
void TakeCardAnswer(TCard &card, const TCardAnswer &answer);

// A refusal shows its dialog and is also answered in `respCode` and `message`.
TCashReceiptAnswer ApproveCashReceipt(const TCashReceiptRequest &request);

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

    // A card approval (pay code 120) and a cash receipt, as asked and as answered.
    void HoldCard(const TCardRequest &request, const TCardAnswer &answer);
    void HoldCashReceipt(const TCashReceiptRequest &request, const TCashReceiptAnswer &answer);

    bool IsHeld() const { return m_held; }
    QString ApprovalNo() const;
    void Settle();
    void Keep(const QString &why);
    // True when the terminal cancelled it; `respCode` and `message` of the cancellation.
    bool Cancel(QString *respCode = nullptr, QString *message = nullptr);

private:
    void forget();
    void log(const QString &what) const;
    bool m_held = false, m_cash = false;
    TCardRequest m_card; // as approved; the cancellation's request once held
    TCashReceiptRequest m_receipt;
};

// Records an approved card sale with its signature image (PR_DZM000_21) inside the
// caller's transaction, under a savepoint: a failure here leaves the caller's other
// writes standing. The card number is stored enciphered. The signature file is removed
// afterwards in every case. False when it could not be recorded.
bool SaveCardSale(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                  const QString &saleFlag, const QString &paySeq, const QString &saleAmt,
                  const QString &cardNo, const QString &approvalNo, const QString &signFile);

// The yes/no columns of a cash-receipt record.
struct TCashReceiptFlags
{
    bool sale = true;       // a sale's receipt
    bool approval = true;   // false: a cancellation, naming the approval it undoes
    bool individual = true; // income deduction; false: expense proof
};

// Records a cash-receipt approval (PR_DZM000_20), in the caller's transaction or in one
// of its own; the server's refusal is shown in the error dialog. Returns the payment
// sequence drawn. A cancellation (`flags.approval` false) names the approval it undoes. A
// COMMIT whose answer was lost is asked of the server before anything is decided: stored
// is true; when the server cannot tell, false with `outcomeUnknown` set (the clerk was
// told), and the caller must neither cancel nor record it again.
bool SaveCardApproval(const QString &saleDate, const QString &upjang, const QString &posNo,
                      const QString &billNo, TCashReceiptFlags flags, const QString &cardNo,
                      const QString &trackText, const QString &amount, const QString &approvalNo,
                      const QString &approvalDate, QString &paySeq, const QString &orgApprovalNo = QString(),
                      bool *outcomeUnknown = nullptr);

// How the transaction whose COMMIT went unanswered ended, asked of the server (reconnecting
// when needed): 1 stored, 0 not stored, -1 still unknown (the server cannot be reached).
int ResolveUnansweredCommit();
