#pragma once

#include "common/PaymentMeans.h"
#include "platform/Decimal.h"

#include <QString>

struct TCard;
struct WriteAuthor;

// The card sale recorded beside a card line, or the cancellation recorded beside the
// reversal of one.
struct TPaymentCard
{
    QString cardNo;     // whole as read or typed (kept enciphered), or the masked one of the line
    QString months;     // instalment months
    QString agreeNo;    // the approval's number; of a reversal, the cancellation's
    QString orgAgreeNo; // the approval a cancellation undoes
    QString agreeDate;  // the approval's own date; empty: the line's date
    QString companyCode, companyName, issueCode, issueName, joinNo;
    bool viaTerminal = false; // approved (or cancelled) at the card terminal by the program
    QString signImage;        // the customer's signature, kept with the record
};

// The approval of a card record as the terminal answered it (its number, own date, card
// company, issuer, merchant and signature), approved at the terminal by the program.
TPaymentCard CardApprovalOf(const TCard &card);

// One payment line of a stay as it is written: a payment (or a refund) of a means, or the
// reversal of a line. What stands behind the line is its means' row (TPaymentMeans), which
// the writer reads by the pay code (of a reversal, by the code of the line it reversed).
struct TPayment
{
    QString upjang, rsvNo, manageNo;
    QString roomNo;   // the bill of card, locker and voucher records
    QString taskDate; // the business date (the adjustment: the closed date it adjusts)
    QString raise;    // the raise kind (DC003)
    QString payCode;  // of a reversal: the server reverses the line's own
    Decimal amount;   // signed as written; of a reversal, the amount of the line reversed
    QString reference, remarks;
    QString dong;
    QString clientKey; // one per payment the clerk makes: a retry after an unknown outcome sends it again
    // A reversal: the stay's line it reverses, by its date and sequence; the server writes
    // the reversal from that line (of `taskDate` only). An empty sequence: a new line.
    struct Line
    {
        QString taskDate, seqNo;
    } reverses;
    TPaymentCard card;   // CARD: the sale, or of a reversal the cancellation
    QString voucherKind; // VOUCHER: the voucher kind (K0006)
    Decimal voucherFace; // VOUCHER: the face of a voucher the resort issued (zero: the amount)
};

struct TPaymentWritten
{
    QString seqNo;         // the line's sequence, drawn by the server
    QString paySeq;        // the payment sequence the server drew with the line (its records carry it)
    bool already = false;  // an earlier try with the client key was stored: nothing was written again
    bool signLost = false; // the record stands but its signature could not be kept
};

// Writes the payment inside the caller's transaction as the author: the line (its
// sequence drawn by the server under a lock on the stay, its payment sequence under its
// means' ledger's), then what its means writes beside it (the card sale or its
// cancellation, the locker charge, the voucher use, the prepaid-account use, the refund
// request; a reversal's ledger moves back on the server).
// A refusal throws before anything is written where the value alone shows it (a card
// line without its approval number), else with the server's words; the caller rolls back.
TPaymentWritten WritePayment(const TPayment &payment, const WriteAuthor &author);
