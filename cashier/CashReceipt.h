#pragma once

#include "app/base/Session.h"
#include "platform/Decimal.h"

#include <QString>

class QWidget;

// What the cash-receipt popup and the cash-receipt screen share: reading the
// identification the customer presents, masking it for the eye, approving a receipt (or
// cancelling one) at the card module, recording it and printing it.

// The identification as read from its field: a keyed number is sent as typed; a swiped
// text ("*" track "+") sends its track, shows and keeps the number before "=" only.
struct TCashIdentification
{
    QString send;  // what the card module receives
    QString keep;  // what the record keeps (enciphered by the server)
    QString shown; // what the field shows afterwards
    bool swiped = false;
};
TCashIdentification ReadCashIdentification(const QString &text);

// An identification as screens and paper show it: a telephone without its middle
// digits, a resident number with its first 6 only, a card with its first 6 and last 4.
QString MaskCashIdentification(const QString &id);

// The stay and bill a receipt is for.
struct TCashReceiptContext
{
    QString upjang, rsvNo, manageNo, saleDate, roomNo, posNo = QStringLiteral("01");
};

// The cash of the stay not yet covered by cash receipts (GetCashPaidAmount).
qint64 OpenCashOf(const TCashReceiptContext &c);

// The amount and the issue kind of a receipt about to be approved: not over the open cash,
// more than nothing, a kind that has its name. False after the refusal, on the field at fault.
bool CashReceiptInputReady(const TCashReceiptContext &c, QWidget *amountField, const Decimal &amount,
                           QWidget *kindField, const QString &kindName);

enum class TCashOutcome {
    Refused,     // the card module refused: one dialog with its text was shown
    Recorded,    // approved (or cancelled), recorded and printed
    NotRecorded, // obtained from the card module but not recorded; the clerk was told the state
};

// An approval of `amount` for the identification with the issue kind (a code of Z0017).
TCashOutcome ApproveAndRecordCashReceipt(TCash &cash, const TCashReceiptContext &c, const Decimal &amount,
                                         const QString &kind, const TCashIdentification &id);

// The cancellation of a recorded approval, with the approval's own amount, kind and
// identification (read from its record, deciphered for this call only).
struct TCashApprovalRecord
{
    QString saleDate, paySeq, agreeNo, agreeDate, kind, amount, identification;
    bool cancelled = false; // a cancellation of it is recorded already
    bool found = false;
};
TCashApprovalRecord ReadCashApproval(const TCashReceiptContext &c, const QString &saleDate,
                                     const QString &paySeq);
TCashOutcome CancelAndRecordCashReceipt(TCash &cash, const TCashReceiptContext &c,
                                        TCashApprovalRecord &record);
