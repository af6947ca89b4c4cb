#pragma once

#include "platform/Decimal.h"

#include <QString>

// The requests of the card module and its answers, as values: the payment screens fill a
// request, the approval layer (card/DZM000) checks it and passes it down to the terminal
// (card/DWCard) with the workstation's side of it, TCardStation.

// The workstation's side of every request: its business place and POS, the terminal id,
// the signature pad, the card network's route and the module folder.
struct TCardStation
{
    QString upjang, posNo;
    QString tid;
    int padPort = 0, padBaud = 0; // no pad: 0
    bool compactSignForm = true;
    QString bizNo;     // empty: the installation's (CardDrv.ini)
    QString relayHost; // empty: the installation's
    int relayPort = 0; // 0: the relay's own port
    QString folder;    // the module folder: its settings, logs and signature files
    int vanKind = 3;   // 1 NICE, 2 KSNET internet, 3 the card-terminal program
};

// A card approval or cancellation as the payment screens ask for it. The keys are texts
// and stay texts (a building code with a letter is a key like any other). The amount is
// whole won: a fraction is refused ("9999"), never rounded. A cancellation names the
// approval it undoes by its number and its own day (`orgDate`: the terminal's answer
// date, or the stored approval date; the sale date when empty).
struct TCardRequest
{
    QString paySeqKey, billKey;
    QString cardData; // the track read, or the number keyed in (`keyed`); never kept
    bool keyed = false;
    QString date;        // the sale date
    int installment = 0; // months; 0 pays at once
    Decimal amount;
    bool approve = true;
    QString orgApprovalNo, orgDate;
};

// What the terminal answered. `ok` false with `respCode` and `message` filled when
// refused; the caller shows them. `cardNo` is masked as the terminal gives it back;
// `signFile` is the signature image left by the pad (empty without one).
struct TCardAnswer
{
    bool ok = false;
    QString companyCode, companyName, issueCode, issueName;
    QString approvalNo, joinNo, approvalDate;
    QString respCode, message;
    Decimal approvedAmount;
    QString signFile, cardNo;
};

// A cash-receipt approval or cancellation. Amounts are whole won; a fraction is refused.
struct TCashReceiptRequest
{
    QString billKey, paySeqKey;
    QString idNo; // the identification in the clear; never kept
    QString saleDate;
    Decimal amount, vat;
    bool approve = true;
    bool individual = true; // income deduction; false: expense proof
    QString orgDate, orgApprovalNo;
};

struct TCashReceiptAnswer
{
    bool ok = false;
    QString approvalNo, approvalDate, respCode, message;
    QString cardNo; // masked
};
