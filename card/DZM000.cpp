/*
 * Sends card and cash-receipt approvals to the card module with this workstation's context, checks
 * each card approval and cancels one that cannot stand, and records approved sales through stored
 * procedures. ApproveCardAt asks the terminal, then checks the approval number and the granted
 * amount; a failed check runs an immediate cancellation through the same station. TApprovalHold
 * keeps a finished approval as a ready-made cancellation request until the caller settles it,
 * keeps it or cancels it. SaveCardApproval writes a cash-receipt record and, when the answer to
 * its COMMIT is lost, uses ResolveUnansweredCommit to find out whether the record was stored.
 */
#include "card/DZM000.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "platform/Decimal.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "app/base/LookupQuery.h"
#include "platform/Connection.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

constexpr int kCardVanKind = 3;
const QString kPosNo = QStringLiteral("01");

// Whole won from an amount; a fraction is refused as the conversion's error, never
// rounded away.
qint64 wholeWon(const Decimal &value)
{
    // Rounding down to zero places leaves a whole amount unchanged, so any difference means a
    // fraction. For example, 1500.5 becomes 1500, differs, and throws; 1500 passes and is
    // returned.
    if (!(value.rounded(0, Decimal::Rounding::Down) == value))
        throw EAppError(QStringLiteral("'%1'은(는) 올바른 정수가 아닙니다.").arg(value.toString()));
    return value.toInt64();
}

QString yesNo(bool on)
{
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// The workstation's side of its requests.
TCardStation cardStation()
{
    // Built fresh on every request from the session's globals, so a changed terminal id or
    // sign-pad port applies to the next approval.
    TCardStation s;
    s.upjang = CurUpjangCode;
    s.posNo = kPosNo;
    s.tid = CardTid;
    s.padPort = SignPadPort;
    s.folder = AppDir;
    s.vanKind = kCardVanKind;
    return s;
}

void removeSignFile(const QString &path)
{
    // An empty path or a path that is not a regular file (missing, or a directory) is skipped
    // silently.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}

} // namespace

TCardAnswer ApproveCard(const TCardRequest &request)
{
    return ApproveCardAt(request, cardStation());
}

TCardAnswer ApproveCardAt(const TCardRequest &request, const TCardStation &station)
{
    // The copy is what is sent and wiped; the caller's request is never changed.
    TCardRequest ask = request; // its card data wiped once asked
    QString sign;
    try {
        // A fractional amount throws here, before the terminal is asked, and ends in the catch
        // below as response 9999.
        const qint64 whole = wholeWon(request.amount);
        ask.amount = Decimal::fromInt(whole);
        ask.billKey = request.billKey.trimmed();
        ask.paySeqKey = request.paySeqKey.trimmed();
        TCardAnswer r = CardApproval(ask, station);
        // Wiped whether the terminal approved or refused.
        WipeText(ask.cardData);
        if (!r.ok)
            return r;
        // the answer stands only when every check below passes
        r.ok = false;
        // The signature path leaves r here, so every early return below carries none; the local
        // copy is either handed back at the end or removed.
        sign = std::exchange(r.signFile, QString());
        const qint64 granted = r.approvedAmount.toInt64();
        // An approval that cannot stand is cancelled at once, named by its own number and
        // date; the text to show when the terminal would not cancel it, empty when it did.
        const auto cancelNow = [&]() -> QString {
            removeSignFile(sign);
            // Built from the original request but with the trimmed keys that were actually sent,
            // so the cancellation names the same bill and payment sequence.
            TCardRequest cancel = request;
            cancel.billKey = ask.billKey;
            cancel.paySeqKey = ask.paySeqKey;
            cancel.approve = false;
            // The amount granted, not the amount asked: if 10000 was asked and 9000 granted, the
            // cancellation is for 9000.
            cancel.amount = r.approvedAmount;
            cancel.orgDate = r.approvalDate;
            cancel.orgApprovalNo = r.approvalNo.trimmed();
            const TCardAnswer c = CardApproval(cancel, station);
            WipeText(cancel.cardData);
            // A cancellation's own signature image is never kept.
            removeSignFile(c.signFile);
            if (c.ok)
                return QString();
            return QStringLiteral(
                       "승인번호 %1의 승인을 취소하지 못했습니다.\r카드사에 승인 여부를 확인하십시오.\r\r")
                       .arg(r.approvalNo.trimmed()) +
                   c.message;
        };
        // Only approvals are checked; a cancellation request passes whatever number comes back.
        if (request.approve && r.approvalNo.trimmed().size() < 2) {
            // an approval nobody can record or cancel later
            const QString left = cancelNow();
            ShowInfo(QStringLiteral("승인 오류가 발생하였습니다. 카드를 확인해 주세요."));
            if (!left.isEmpty())
                ShowErrorDialog(left);
            // r.ok is still false here, so the caller sees a failure carrying the terminal's own
            // answer.
            return r;
        }
        // For example, whole 10000 and granted 9000: the approval is cancelled, respCode becomes
        // eAMT, and the message shows 9,000 and 10,000.
        if (request.approve && granted != whole) {
            // The card network granted another amount than was asked: the payment is the
            // amount asked or nothing, so the approval goes back at once and is refused
            // here with both amounts.
            const QString left = cancelNow();
            r.respCode = QStringLiteral("eAMT");
            r.message =
                QStringLiteral("승인금액(%1원)이 요청금액(%2원)과 다릅니다.\r")
                    .arg(Decimal::fromInt(granted).toGrouped(0), Decimal::fromInt(whole).toGrouped(0)) +
                (left.isEmpty() ? QStringLiteral("승인은 취소되었습니다. 다시 승인하여 주십시요.") : left);
            return r;
        }
        // With no sign pad configured (port 0), any image file is deleted and the answer names
        // none.
        if (SignPadPort != 0)
            r.signFile = sign; // empty when the terminal left no image
        else
            removeSignFile(sign);
        r.ok = true;
        return r;
    } catch (const std::exception &e) {
        WipeText(ask.cardData);
        removeSignFile(sign);
        TCardAnswer refused;
        refused.respCode = QStringLiteral("9999");
        refused.message = QString::fromUtf8(e.what());
        return refused;
    }
}

// Copies only the terminal's answer fields; approvedAmount and ok are not carried into the card
// record.
void TakeCardAnswer(TCard &card, const TCardAnswer &answer)
{
    card.CARD_COMPANY_CODE = answer.companyCode;
    card.CARD_COMPANY_NAME = answer.companyName;
    card.ISSUE_COMPANY_CODE = answer.issueCode;
    card.ISSUE_COMPANY_NAME = answer.issueName;
    card.AGREE_NO = answer.approvalNo;
    card.CARD_JOIN_NO = answer.joinNo;
    card.AGREE_DATE = answer.approvalDate;
    card.RESP_CODE = answer.respCode;
    card.RESP_MSG = answer.message;
    card.SIGN_IMAGE = answer.signFile;
    card.VAN_CARD_NO = answer.cardNo;
}

TCashReceiptAnswer ApproveCashReceipt(const TCashReceiptRequest &request)
{
    // On refusal the caller gets only respCode and message; on success it gets the terminal's
    // whole answer. An exception shows no dialog and yields response 9999.
    TCashReceiptAnswer r;
    try {
        TCashReceiptRequest ask = request;
        ask.amount = Decimal::fromInt(wholeWon(request.amount));
        ask.vat = Decimal::fromInt(wholeWon(request.vat));
        ask.billKey = request.billKey.trimmed();
        ask.paySeqKey = request.paySeqKey.trimmed();
        TCashReceiptAnswer got = CashReceiptApproval(ask, cardStation());
        r.respCode = got.respCode;
        r.message = got.message;
        if (!got.ok) {
            ShowErrorDialog(QStringLiteral("현금영수증 승인 실패 하였습니다.\r") + got.message);
            return r;
        }
        return got;
    } catch (const std::exception &e) {
        r.respCode = QStringLiteral("9999");
        r.message = QString::fromUtf8(e.what());
        return r;
    }
}

// ---- an approval waiting for its record ----

TApprovalHold::~TApprovalHold()
{
    // A hold that was neither settled nor kept is cancelled through the terminal when it goes out
    // of scope.
    if (m_held)
        Cancel();
}

void TApprovalHold::HoldCard(const TCardRequest &request, const TCardAnswer &answer)
{
    // Wipes the sensitive data of whatever was held before, then stores a cancellation request
    // ready to send.
    forget();
    m_held = true;
    // m_cash selects which stored request ApprovalNo, log and Cancel use.
    m_cash = false;
    // what the cancellation will ask: this approval, by its own number and day
    m_card = request;
    m_card.approve = false;
    m_card.orgApprovalNo = answer.approvalNo.trimmed();
    m_card.orgDate = answer.approvalDate;
}

void TApprovalHold::HoldCashReceipt(const TCashReceiptRequest &request, const TCashReceiptAnswer &answer)
{
    forget();
    m_held = true;
    m_cash = true;
    m_receipt = request;
    m_receipt.approve = false;
    m_receipt.orgApprovalNo = answer.approvalNo.trimmed();
    m_receipt.orgDate = answer.approvalDate;
}

QString TApprovalHold::ApprovalNo() const
{
    return m_cash ? m_receipt.orgApprovalNo : m_card.orgApprovalNo;
}

void TApprovalHold::forget()
{
    // Both kinds are wiped regardless of which one is held.
    WipeText(m_card.cardData);
    WipeText(m_receipt.idNo);
    m_held = false;
}

void TApprovalHold::log(const QString &what) const
{
    // The card data or id number appears in the log only through MaskCardNo; the date logged is
    // the approval date, next to the sale date.
    const QString data = m_cash ? m_receipt.idNo : m_card.cardData;
    const Decimal amount = m_cash ? m_receipt.amount : m_card.amount;
    const QString saleDate = m_cash ? m_receipt.saleDate : m_card.date;
    const QString date = m_cash ? m_receipt.orgDate : m_card.orgDate;
    WriteCardModuleLog(m_cash ? QStringLiteral("현금영수증 승인 ") + what
                              : QStringLiteral("카드 승인 ") + what,
                       QStringLiteral("%1 승인번호 %2 승인일자 %3 금액 %4 영업일자 %5")
                           .arg(MaskCardNo(data), ApprovalNo(), date, amount.toString(), saleDate));
}

void TApprovalHold::Settle()
{
    // Only wipes and releases the hold; nothing is sent and nothing is logged.
    forget();
}

void TApprovalHold::Keep(const QString &why)
{
    // Does nothing when no approval is held.
    if (!m_held)
        return;
    log(QStringLiteral("유지(") + why + u')');
    forget();
}

bool TApprovalHold::Cancel(QString *respCode, QString *message)
{
    if (!m_held)
        return false;
    // Cleared before the terminal call, so a hold is cancelled at most once, even by the
    // destructor.
    m_held = false;
    bool ok = false;
    QString no, code, msg;
    if (m_cash) {
        // Goes through the public approval functions, so the whole-won conversion applies; a
        // refused cash-receipt cancellation also shows its dialog there.
        const TCashReceiptAnswer a = ApproveCashReceipt(m_receipt);
        ok = a.ok, no = a.approvalNo, code = a.respCode, msg = a.message;
    } else {
        const TCardAnswer a = ApproveCard(m_card);
        removeSignFile(a.signFile); // a cancellation's signature is not kept
        ok = a.ok, no = a.approvalNo, code = a.respCode, msg = a.message;
    }
    // The failure text has its \r turned into spaces so the log entry stays on one line.
    log(ok ? QStringLiteral("취소(취소승인번호 ") + no + u')'
           : QStringLiteral("취소실패(") + code + u' ' + QString(msg).replace(u'\r', u' ') + u')');
    forget();
    if (respCode)
        *respCode = code;
    if (message)
        *message = msg;
    return ok;
}

bool SaveCardSale(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                  const QString &saleFlag, const QString &paySeq, const QString &saleAmt,
                  const QString &cardNo, const QString &approvalNo, const QString &signFile)
{
    bool ok = false;
    try {
        QByteArray image;
        // The image is sent only when the file exists and can be read; otherwise the procedure
        // gets no ASIGN_IMAGE parameter.
        if (!signFile.isEmpty() && QFileInfo(signFile).isFile()) {
            QFile f(signFile);
            if (f.open(QIODevice::ReadOnly))
                image = f.readAll();
        }
        Connection &db = frmZZD000->dbsDB;
        // The result of tolerate is the answer; an exception escaping it becomes false.
        ok = db.tolerate([&] {
            StoredProc proc(&db);
            proc.setProcName(QStringLiteral("PR_DZM000_21"));
            proc.paramByName(u"ASALE_DATE").setAsString(saleDate);
            proc.paramByName(u"AUPJANG_CODE").setAsString(upjang);
            proc.paramByName(u"APOS_NO").setAsString(posNo);
            proc.paramByName(u"ABILL_NO").setAsString(billNo);
            proc.paramByName(u"ASALE_YN").setAsString(saleFlag);
            proc.paramByName(u"APAY_SEQ").setAsString(paySeq);
            proc.paramByName(u"ASALE_AMT").setAsString(saleAmt);
            proc.paramByName(u"ACARD_NO").setAsString(cardNo);
            proc.paramByName(u"AAGREE_NO").setAsString(approvalNo);
            if (!image.isEmpty())
                proc.paramByName(u"ASIGN_IMAGE").setAsBytes(image);
            proc.execChecked(OperatorAuthor());
        });
    } catch (const std::exception &) {
        ok = false;
    }
    // Removed after success and failure alike, including when it could not be read.
    removeSignFile(signFile);
    return ok;
}

int ResolveUnansweredCommit()
{
    // The connection asks the server how the unanswered transaction ended when the next
    // one starts; an empty one answers the question here, quietly: a server still away
    // leaves the outcome unknown, told once by the caller.
    try {
        Connection &db = frmZZD000->dbsDB;
        // Reconnects first, because the question can only be asked on a live connection.
        if (!db.connected())
            db.open();
        const int token = 0;
        // Starting a transaction makes the connection settle the earlier unanswered one; the empty
        // transaction is rolled back at once, so nothing is written.
        db.startTransaction(&token);
        db.rollback(&token);
        return 0; // aborted: nothing was stored
    } catch (const EAppError &e) {
        // Only the connection's specific already-saved text means stored (1); any other error
        // leaves the outcome unknown (-1).
        return e.message() == EarlierSaveDoneText ? 1 : -1;
    } catch (const std::exception &) {
        return -1;
    }
}

bool SaveCardApproval(const QString &saleDate, const QString &upjang, const QString &posNo,
                      const QString &billNo, TCashReceiptFlags flags, const QString &cardNo,
                      const QString &trackText, const QString &amount, const QString &approvalNo,
                      const QString &approvalDate, QString &paySeq, const QString &orgApprovalNo,
                      bool *outcomeUnknown)
{
    // Reset so the caller sees true here only when the outcome is actually in doubt.
    if (outcomeUnknown)
        *outcomeUnknown = false;
    Connection &db = frmZZD000->dbsDB;
    const int owner = 0;
    try {
        // a transaction of its own (unless the caller has one): an answer lost before its
        // COMMIT means nothing was stored, one lost at the COMMIT is asked of the server
        Transaction tx(db, &owner);
        StoredProc &proc = frmZZD000->prcProc;
        proc.setProcName(QStringLiteral("PR_DZM000_20"));
        // prcProc is a shared procedure object, so parameters left from its previous use are
        // cleared before binding.
        proc.clearParams();
        proc.paramByName(u"ASALE_DATE").setAsString(saleDate);
        proc.paramByName(u"AUPJANG_CODE").setAsString(upjang);
        proc.paramByName(u"APOS_NO").setAsString(posNo);
        proc.paramByName(u"ABILL_NO").setAsString(billNo);
        proc.paramByName(u"ASALE_YN").setAsString(yesNo(flags.sale));
        proc.paramByName(u"AAGREE_YN").setAsString(yesNo(flags.approval));
        proc.paramByName(u"AINDIVIDUAL_YN").setAsString(yesNo(flags.individual));
        proc.paramByName(u"ACARD_NO").setAsString(cardNo);
        proc.paramByName(u"ATRACK_TWO").setAsString(trackText);
        proc.paramByName(u"AAGREE_AMT").setAsString(amount);
        proc.paramByName(u"AAGREE_NO").setAsString(approvalNo);
        proc.paramByName(u"AAGREE_DATE").setAsString(approvalDate);
        proc.paramByName(u"AORG_AGREE_NO").setAsString(orgApprovalNo);
        proc.execChecked(OperatorAuthor());
        // The output sequence is read before the commit; a lost COMMIT answer is handled below.
        paySeq = proc.paramByName(u"APAY_SEQ").asString();
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        // Only database errors marked as having an unknown outcome are sent to the server for
        // resolution; any other error goes to the ordinary failure path.
        const auto *lost = dynamic_cast<const EDatabaseError *>(&e);
        if (lost && lost->outcomeUnknown()) {
            const int outcome = ResolveUnansweredCommit();
            // Stored: the sequence is looked up again using the record's own keys and approval. If
            // that lookup fails, paySeq is left empty but the save still counts as done.
            if (outcome > 0) {
                // stored: its record names the approval, and its sequence is read back
                try {
                    LookupQuery q(QStringLiteral(
                        "SELECT MAX(PAY_SEQ) AS PAY_SEQ FROM IA035MS WHERE SALE_DATE = :ASALE_DATE"
                        "   AND UPJANG_CODE = :AUPJANG_CODE AND POS_NO = :APOS_NO AND BILL_NO = :ABILL_NO"
                        "   AND TRACK_TWO = :ATRACK_TWO AND AGREE_YN = :AAGREE_YN AND AGREE_NO = :AAGREE_NO"));
                    q.bind(u"ASALE_DATE", saleDate).bind(u"AUPJANG_CODE", upjang).bind(u"APOS_NO", posNo);
                    q.bind(u"ABILL_NO", billNo).bind(u"ATRACK_TWO", trackText);
                    q.bind(u"AAGREE_YN", yesNo(flags.approval));
                    q.bind(u"AAGREE_NO", approvalNo.trimmed()).open();
                    paySeq = q.text(u"PAY_SEQ");
                } catch (const std::exception &) {
                    paySeq.clear();
                }
                return true;
            }
            // Outcome 0 (not stored) falls through to the ordinary failure dialog below.
            if (outcome < 0) {
                // neither stored nor refused for sure: the caller keeps what the card module gave
                if (outcomeUnknown)
                    *outcomeUnknown = true;
                ShowErrorDialog(SaveErrorText(e));
                return false;
            }
        }
        // An error whose save text is empty ends in false without any dialog.
        if (!SaveErrorText(e).isEmpty())
            ShowErrorDialog(SaveFailureMessage(e, QStringLiteral("오류가 발생되었습니다.\r\r")));
        return false;
    }
}
