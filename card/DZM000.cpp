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


namespace {

constexpr int kCardVanKind = 3;
const QString kPosNo = QStringLiteral("01");

// Whole won from an amount; a fraction is refused as the conversion's error, never
// rounded away.
qint64 wholeWon(const Decimal &value)
{
    if (!(value.rounded(0, Decimal::Rounding::Down) == value))
        throw EAppError(QStringLiteral("'%1'은(는) 올바른 정수가 아닙니다.").arg(value.toString()));
    return value.toInt64();
}

qint64 wholeOf(double value)
{
    return wholeWon(Decimal::fromDouble(value));
}

void removeSignFile(const QString &path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}

} // namespace

bool ApproveCard(const QString &paySeqKey, const QString &billKey, const QString &cardData,
                 const QString &orgApprovalNo, const QString &orgDate, const QString &date, double installment,
                 const Decimal &amount, bool approve, bool keyed, QString &companyCode, QString &companyName,
                 QString &issueCode, QString &issueName, QString &approvalNo, QString &joinNo, QString &approvalDate,
                 QString &respCode, QString &message, QString &approvedAmount, QString &signFile, QString &cardNo)
{
    QString data = cardData;
    QString sign;
    try {
        const qint64 whole = wholeWon(amount);
        // the VAT part of a total that includes it: total / 11, halves to even
        const qint64 vat = Decimal::fromInt(whole).divide(Decimal::fromInt(11), 0, Decimal::Rounding::HalfEven).toInt64();
        const int months = int(wholeOf(installment));
        qint64 granted = 0;
        const bool ok = CardApproval(approve, date, CurUpjangCode, kPosNo, billKey.trimmed(), paySeqKey.trimmed(),
                                     data, keyed, whole, vat, 0, months, orgDate.isEmpty() ? date : orgDate,
                                     orgApprovalNo, CardTid, QString(), true, SignPadPort, 0, QString(), 0, AppDir,
                                     kCardVanKind, approvalDate, approvalNo, companyCode, companyName, issueCode,
                                     issueName, granted, joinNo, respCode, message, sign, cardNo);
        WipeText(data);
        if (!ok)
            return false;
        approvedAmount = QString::number(granted);
        if (approve && approvalNo.trimmed().size() < 2) {
            // An approval nobody can record or cancel later: cancel it now, naming it
            // by its own number and date.
            removeSignFile(sign);
            QString cDate, cNo, cCo, cCoName, cIs, cIsName, cJoin, cCode, cMsg, cSign, cCard;
            qint64 cAmt = 0;
            QString again = cardData;
            const bool cancelled =
                CardApproval(false, date, CurUpjangCode, kPosNo, billKey.trimmed(), paySeqKey.trimmed(), again,
                             keyed, whole, vat, 0, months, approvalDate, approvalNo.trimmed(), CardTid, QString(),
                             true, SignPadPort, 0, QString(), 0, AppDir, kCardVanKind, cDate, cNo, cCo, cCoName, cIs,
                             cIsName, cAmt, cJoin, cCode, cMsg, cSign, cCard);
            WipeText(again);
            removeSignFile(cSign);
            ShowInfo(QStringLiteral("승인 오류가 발생하였습니다. 카드를 확인해 주세요."));
            if (!cancelled)
                ShowErrorDialog(QStringLiteral("승인번호 %1의 승인을 취소하지 못했습니다.\r"
                                               "카드사에 승인 여부를 확인하십시오.\r\r")
                                    .arg(approvalNo.trimmed()) +
                                cMsg);
            return false;
        }
        if (SignPadPort != 0)
            signFile = sign; // empty when the terminal left no image
        else
            removeSignFile(sign);
        return true;
    } catch (const std::exception &e) {
        WipeText(data);
        removeSignFile(sign);
        respCode = QStringLiteral("9999");
        message = QString::fromUtf8(e.what());
        return false;
    }
}

bool ApproveCashReceipt(const QString &billKey, const QString &paySeqKey, const QString &idNo,
                        const QString &saleDate, const Decimal &amount, const Decimal &vat, bool approve,
                        bool individual, const QString &orgDate, const QString &orgApprovalNo, QString &approvalNo,
                        QString &approvalDate, QString &respCode, QString &message, QString &cardNo)
{
    try {
        const qint64 whole = wholeWon(amount);
        const qint64 vatWhole = wholeWon(vat);
        QString no, date, code, msg, card;
        const bool ok = CashReceiptApproval(approve, saleDate, CurUpjangCode, kPosNo, billKey.trimmed(),
                                            paySeqKey.trimmed(), idNo, whole, vatWhole, individual, orgDate,
                                            orgApprovalNo, CardTid, QString(), 0, AppDir, kCardVanKind, date, no,
                                            code, msg, card);
        respCode = code;
        message = msg;
        if (!ok) {
            ShowErrorDialog(QStringLiteral("현금영수증 승인 실패 하였습니다.\r") + msg);
            return false;
        }
        approvalNo = no;
        approvalDate = date;
        cardNo = card;
        return true;
    } catch (const std::exception &e) {
        respCode = QStringLiteral("9999");
        message = QString::fromUtf8(e.what());
        return false;
    }
}

// ---- an approval waiting for its record ----

TApprovalHold::~TApprovalHold()
{
    if (m_held)
        Cancel();
}

void TApprovalHold::HoldCard(const QString &paySeqKey, const QString &billKey, const QString &cardData, bool keyed,
                             double installment, const Decimal &amount, const QString &saleDate,
                             const QString &approvalNo, const QString &approvalDate)
{
    forget();
    m_held = true;
    m_cash = false;
    m_paySeqKey = paySeqKey;
    m_billKey = billKey;
    m_data = cardData;
    m_keyed = keyed;
    m_installment = installment;
    m_amount = amount;
    m_saleDate = saleDate;
    m_approvalNo = approvalNo.trimmed();
    m_approvalDate = approvalDate;
}

void TApprovalHold::HoldCashReceipt(const QString &billKey, const QString &paySeqKey, const QString &idNo,
                                    const QString &saleDate, const Decimal &amount, const Decimal &vat,
                                    bool individual, const QString &approvalNo, const QString &approvalDate)
{
    forget();
    m_held = true;
    m_cash = true;
    m_billKey = billKey;
    m_paySeqKey = paySeqKey;
    m_data = idNo;
    m_saleDate = saleDate;
    m_amount = amount;
    m_vat = vat;
    m_individual = individual;
    m_approvalNo = approvalNo.trimmed();
    m_approvalDate = approvalDate;
}

void TApprovalHold::forget()
{
    WipeText(m_data);
    m_held = false;
}

void TApprovalHold::log(const QString &what) const
{
    WriteCardModuleLog(m_cash ? QStringLiteral("현금영수증 승인 ") + what : QStringLiteral("카드 승인 ") + what,
                       QStringLiteral("%1 승인번호 %2 승인일자 %3 금액 %4 영업일자 %5")
                           .arg(MaskCardNo(m_data), m_approvalNo, m_approvalDate, m_amount.toString(), m_saleDate));
}

void TApprovalHold::Settle()
{
    forget();
}

void TApprovalHold::Keep(const QString &why)
{
    if (!m_held)
        return;
    log(QStringLiteral("유지(") + why + u')');
    forget();
}

bool TApprovalHold::Cancel(QString *respCode, QString *message)
{
    if (!m_held)
        return false;
    m_held = false;
    QString no, date, code, msg, card;
    bool ok = false;
    if (m_cash) {
        ok = ApproveCashReceipt(m_billKey, m_paySeqKey, m_data, m_saleDate, m_amount, m_vat, false, m_individual,
                                m_approvalDate, m_approvalNo, no, date, code, msg, card);
    } else {
        QString co, coName, is, isName, join, amt, sign;
        ok = ApproveCard(m_paySeqKey, m_billKey, m_data, m_approvalNo, m_approvalDate, m_saleDate, m_installment,
                         m_amount, false, m_keyed, co, coName, is, isName, no, join, date, code, msg, amt, sign, card);
        removeSignFile(sign); // a cancellation's signature is not kept
    }
    log(ok ? QStringLiteral("취소(취소승인번호 ") + no + u')'
           : QStringLiteral("취소실패(") + code + u' ' + QString(msg).replace(u'\r', u' ') + u')');
    WipeText(m_data);
    if (respCode)
        *respCode = code;
    if (message)
        *message = msg;
    return ok;
}

bool SaveCardSale(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                  const QString &saleFlag, const QString &paySeq, const QString &saleAmt, const QString &cardNo,
                  const QString &approvalNo, const QString &signFile)
{
    bool ok = false;
    try {
        QByteArray image;
        if (!signFile.isEmpty() && QFileInfo(signFile).isFile()) {
            QFile f(signFile);
            if (f.open(QIODevice::ReadOnly))
                image = f.readAll();
        }
        Connection &db = frmZZD000->dbsDB;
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
        if (!db.connected())
            db.open();
        const int token = 0;
        db.startTransaction(&token);
        db.rollback(&token);
        return 0; // aborted: nothing was stored
    } catch (const EAppError &e) {
        return e.message() == EarlierSaveDoneText ? 1 : -1;
    } catch (const std::exception &) {
        return -1;
    }
}

bool SaveCardApproval(const QString &saleDate, const QString &upjang, const QString &posNo, const QString &billNo,
                      const QString &saleFlag, const QString &approvalFlag, const QString &individualFlag,
                      const QString &cardNo, const QString &trackText, const QString &amount,
                      const QString &approvalNo, const QString &approvalDate, QString &paySeq,
                      const QString &orgApprovalNo, bool *outcomeUnknown)
{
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
        proc.clearParams();
        proc.paramByName(u"ASALE_DATE").setAsString(saleDate);
        proc.paramByName(u"AUPJANG_CODE").setAsString(upjang);
        proc.paramByName(u"APOS_NO").setAsString(posNo);
        proc.paramByName(u"ABILL_NO").setAsString(billNo);
        proc.paramByName(u"ASALE_YN").setAsString(saleFlag);
        proc.paramByName(u"AAGREE_YN").setAsString(approvalFlag);
        proc.paramByName(u"AINDIVIDUAL_YN").setAsString(individualFlag);
        proc.paramByName(u"ACARD_NO").setAsString(cardNo);
        proc.paramByName(u"ATRACK_TWO").setAsString(trackText);
        proc.paramByName(u"AAGREE_AMT").setAsString(amount);
        proc.paramByName(u"AAGREE_NO").setAsString(approvalNo);
        proc.paramByName(u"AAGREE_DATE").setAsString(approvalDate);
        proc.paramByName(u"AORG_AGREE_NO").setAsString(orgApprovalNo);
        proc.execChecked(OperatorAuthor());
        paySeq = proc.paramByName(u"APAY_SEQ").asString();
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        const auto *lost = dynamic_cast<const EDatabaseError *>(&e);
        if (lost && lost->outcomeUnknown()) {
            const int outcome = ResolveUnansweredCommit();
            if (outcome > 0) {
                // stored: its record names the approval, and its sequence is read back
                try {
                    LookupQuery q(QStringLiteral(
                        "SELECT MAX(PAY_SEQ) AS PAY_SEQ FROM IA035MS WHERE SALE_DATE = :ASALE_DATE"
                        "   AND UPJANG_CODE = :AUPJANG_CODE AND POS_NO = :APOS_NO AND BILL_NO = :ABILL_NO"
                        "   AND TRACK_TWO = :ATRACK_TWO AND AGREE_YN = :AAGREE_YN AND AGREE_NO = :AAGREE_NO"));
                    q.bind(u"ASALE_DATE", saleDate).bind(u"AUPJANG_CODE", upjang).bind(u"APOS_NO", posNo);
                    q.bind(u"ABILL_NO", billNo).bind(u"ATRACK_TWO", trackText);
                    q.bind(u"AAGREE_YN", approvalFlag.isEmpty() ? QStringLiteral("Y") : approvalFlag);
                    q.bind(u"AAGREE_NO", approvalNo.trimmed()).open();
                    paySeq = q.text(u"PAY_SEQ");
                } catch (const std::exception &) {
                    paySeq.clear();
                }
                return true;
            }
            if (outcome < 0) {
                // neither stored nor refused for sure: the caller keeps what the card module gave
                if (outcomeUnknown)
                    *outcomeUnknown = true;
                ShowErrorDialog(SaveErrorText(e));
                return false;
            }
        }
        if (!SaveErrorText(e).isEmpty())
            ShowErrorDialog(SaveFailureMessage(e, QStringLiteral("오류가 발생되었습니다.\r\r")));
        return false;
    }
}
