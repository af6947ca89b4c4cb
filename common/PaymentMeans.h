#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The payment means as the server keeps them (DZM000_MEANS, one row per pay code of
// Z0016): what a line of a code is written as and what the server holds it to. The
// payment form, the deposit popup's deletion and the payment adjustment take their codes
// and rules from here; none spells a kind of its own.
// What stands behind a line of a means: the record written beside it and the payment
// sequence it carries (DZM000_MEANS.BACKING, parsed once as the row is read). Unknown: a
// backing this program does not know, which writes nothing beside its line.
enum class Backing { None, Card, Deposit, Credit, Event, Voucher, Locker, Prepaid, Request, Refund, Unknown };

struct TPaymentMeans
{
    QString payCode;
    QString lineCode;       // the code the form's page of this code writes its line with
    QStringList raiseKinds; // the raise kinds (DC003) a line of it may stand under
    int sign = 1;           // -1: money handed back
    Backing backing = Backing::Unknown;
    bool cash = false;         // cash at the desk, declared by cash receipts
    bool adjustable = false;   // the payment adjustment may move a settlement line to or from it
    QString adjustName;        // the name the adjustment's refusal lists an adjustable code by
    bool noteRequired = false; // the adjustment moving a line to it asks for its note
    bool reversible = false;   // the deposit popup may delete a line of it
    bool offered = false;      // the site offers its page: its code's flag in Z0016 (ITEM1 'Y')
};

// Every row, by pay code; read from the server at each call.
std::vector<TPaymentMeans> GetPaymentMeans();
// The row of one pay code in `means`, or null.
const TPaymentMeans *FindPaymentMeans(const std::vector<TPaymentMeans> &means, const QString &payCode);
// The row of one pay code as the server holds it now; a code without a row: a means of
// nothing (Backing::Unknown, no raise kind).
TPaymentMeans GetPaymentMeansOf(const QString &payCode);
