#pragma once

#include "card/CardRequest.h"

#include <QByteArray>
#include <QString>

// The card module: one approval or cancellation of a credit card or a cash receipt
// through the card network, and the last approval, the card log and the application
// log it keeps. One request is one TPOSCard: created with the terminal and sale
// context, run once, read, destroyed. Failures are a response code and a message,
// never an exception: "0000" normal, "e..." the module's own codes.
//
// Card data never leaves the object in the clear: the settings file, the logs and the
// hand-off file hold the card number masked (first six and last four digits); track
// data, the expiry and signature data are written nowhere. The object wipes its copies
// of the card data when it is destroyed.
//
// Settings of the installation (CardDrv.ini in the module folder):
//   [Terminal] Program   the card-terminal program (a name in the module folder, or a
//                        full path); default "KSCAT.exe"
//              Port      its loopback port, default 27016
//              ConnectMs AnswerMs  how long to wait for the connection and the answer
//   [Van]      BizNo     the merchant's business registration number
//              NiceHost KsnetHost RelayHost  the card networks and the leased-line relay
//   [Log]      Trace     1: the card-terminal path writes its telegrams (masked) to the card log
//   [Approval]           the last approval (written by the module)

class TfrmSignBase;

class TPOSCard
{
public:
    // The request's context: the workstation's side and the keys of the sale (an empty
    // sale date: today).
    TPOSCard(const TCardStation &station, const QString &saleDate, const QString &billNo,
             const QString &paySeq);
    ~TPOSCard();
    TPOSCard(const TPOSCard &) = delete;
    TPOSCard &operator=(const TPOSCard &) = delete;

    // One request, its inputs taken from the value (whole won; a card's VAT is the part
    // its total includes, no service charge; an installment of one month pays at once).
    // Its keys are the constructor's.
    bool RequestCard(const TCardRequest &request);
    bool RequestCashReceipt(const TCashReceiptRequest &request);
    // Runs the request the inputs below describe, on the path of VanKind.
    bool Execute();

    // The kind-3 telegram of the current request (456 bytes of code page 949).
    QByteArray BuildCatRequest() const;
    // Reads a card-terminal answer into the result fields; true when approved. An answer
    // marked approved but too short for one (cut by a NUL or by the terminal) is "eRCV":
    // the card may have been charged.
    bool ParseCatAnswer(const QByteArray &answer);

    // The other two paths: the NICE library with the relay as fallback (kind 1), the relay
    // with the KSNET internet library as fallback (kind 2).
    QByteArray BuildNiceRequest();
    bool ParseNiceResponse(const QByteArray &answer);
    QByteArray BuildKsnetRequest() const;
    bool ParseKsnetResponse(const QByteArray &answer);
    // The relay line of the request (kind 1 or 2).
    QByteArray RelayLine(const QByteArray &request) const;
    void NotifyCardDemon();
    int PingVanHost(const QString &host);

    void WriteCardLog(bool isRequest, const QByteArray &text, bool asHex);
    static QString ToHex(const QByteArray &bytes);
    static bool IsProgramRunning(const QString &fileName);
    // `text` cut to at most `byteLength` bytes of code page 949 from the 1-based byte
    // `start`, never splitting a double-byte character.
    static QString CutToBytes(const QString &text, int start, int byteLength);

    // Inputs
    int VanKind = 3;
    QString Host;
    int Port = 0;
    QString Tid;
    int PadPort = 0, PadBaud = 0;
    int TranKind = 0; // 0 credit card, 1 cash receipt
    bool IsApproval = true;
    QString CardData;
    bool Keyed = false;
    qint64 Amount = 0, VatAmount = 0, SvcAmount = 0;
    int Installment = 0;
    QString OrgDate, OrgApprovalNo, BizNo;
    bool CompactSignForm = false;
    QString SignData;
    QString SaleDate, Upjang, PosNo;
    // Keys of the sale, kept as text: an event number of ten digits or a building code
    // with a letter is a key like any other.
    QString BillNo, PaySeq;
    QString RelayHost;
    int RelayPort = 0;
    QString ModuleFolder;

    // Results
    QString RespCode, CompanyCode, CompanyName, IssueCode, IssueName, ApprovalNo;
    qint64 ResultAmount = 0;
    QString Message, JoinNo, ApprovalDate, ApprovalTime, SignFileName, CardNo;

private:
    bool ApproveByCat();
    bool ApproveByNice();
    bool ApproveByKsnet();
    // One line to the relay and one line back; false on a connection or transfer error.
    bool RelayExchange(int port, const QByteArray &line, QByteArray &answer);
    // Reads a closed signature dialog's result; false (with the dialog's error) when cancelled.
    bool TakeSignResult(TfrmSignBase &dialog, int result);
    QByteArray MaskedRequest(const QByteArray &request, int cardFrom) const;
    QString m_stamp; // "mmddhhnnss" of the request being built
    void WriteLastApproval();
    QString TerminalProgramPath() const;
    QByteArray MaskedTelegram(const QByteArray &telegram) const;
    void WriteReconcileLine();
    // The inputs a card and a cash-receipt request share; a cancellation names its original.
    void takeRequest(bool approve, const QString &data, const QString &orgDate, const QString &orgApprovalNo);
    QString m_bizNo; // the station's; empty: the installation's
};

// Now as month, day, hour, minute, second and the first two digits of the
// milliseconds: the time stamp of the card telegrams.
QByteArray CardTimeStamp12();

// A card number shown or written where nobody needs it whole: the first six and the
// last four digits, stars between; anything after "=" (expiry, track rest) dropped.
QString MaskCardNo(const QString &cardData);

// Starts the card-terminal program when it is not running, so it is ready before the
// first payment. The main window calls it with the program folder and 3.
void WarmUpCardModule(const QString &folder, int vanKind);

// The application log: "Log/yyyymmdd.log" under the program folder. Never throws; the
// folder is created when missing; false when the line could not be written.
bool WriteCardModuleLog(const QString &title, const QString &text);

// One card request through the terminal of `station`, as it answers: `ok` when it
// approved (or cancelled); `respCode` and `message` in every case, the rest only then.
// The request's amount is whole won.
TCardAnswer CardApproval(const TCardRequest &request, const TCardStation &station);

// One cash-receipt request (no signature pad); the number comes back masked.
TCashReceiptAnswer CashReceiptApproval(const TCashReceiptRequest &request, const TCardStation &station);

// The private folder the signature images wait in between the approval and the save
// (readable by this user only, removed when the program ends).
QString CardSignFolder();
// Overwrites a text's characters before it is dropped (card data, track text).
void WipeText(QString &text);
