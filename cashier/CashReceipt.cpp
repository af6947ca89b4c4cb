/*
 * Approves cash receipts, or cancels recorded ones, through the card module, then records and
 * prints them. ReadCashIdentification turns the field's text into what is sent, kept and shown,
 * and CashReceiptInputReady checks the amount and kind before any call.
 * ApproveAndRecordCashReceipt fills a TCash, asks ApproveCashReceipt, and places the approval in a
 * TApprovalHold. The hold is settled once SaveCardApproval succeeds; otherwise it is kept or
 * cancelled. ReadCashApproval finds a recorded approval, and CancelAndRecordCashReceipt deciphers
 * its identification, sends the reversal and records that as a row with approval false.
 * Identification text is wiped with WipeText on each exit once it has been used.
 */
#include "CashReceipt.h"

#include "Receipts.h"

#include "app/base/Helpers.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "card/DZM000.h"
#include "common/Numbering.h"
#include "common/TaxSplit.h"
#include "platform/Query.h"
#include "app/base/Lookup.h"

#include <QRegularExpression>

namespace {

// Resets the record before filling it. The bill key takes the room number and the pay sequence
// takes the POS number. INDIVIDUAL_YN is true for every kind except "N". The VAT is derived from
// the whole amount by VatOfTotal.
void fillCash(TCash &cash, const TCashReceiptContext &c, bool approve, qint64 amount, const QString &kind,
              const QString &send)
{
    InitCashRecord(cash);
    cash.AGREE_YN = approve;
    cash.SALE_DATE = GetTaskDate();
    cash.BILL_NO = c.roomNo;
    cash.PAY_SEQ = c.posNo;
    cash.INDIVIDUAL_YN = kind != QLatin1String("N");
    cash.CARD_NO = send;
    cash.AGREE_AMT = QString::number(amount);
    cash.VAT_AMT = QString::number(VatOfTotal(amount));
}

// The receipt as the card module is asked for it, approved or cancelled.
TCashReceiptRequest requestOf(const TCash &cash, const QString &saleDate, qint64 amount)
{
    // The amount goes as the whole number given, while the VAT is re-read from the record's text.
    // The sale date is passed in because both approval and cancellation use the task date here.
    TCashReceiptRequest r;
    r.billKey = cash.BILL_NO;
    r.paySeqKey = cash.PAY_SEQ;
    r.idNo = cash.CARD_NO;
    r.saleDate = saleDate;
    r.amount = Decimal::fromInt(amount);
    r.vat = Decimal::fromString(cash.VAT_AMT);
    r.approve = cash.AGREE_YN;
    r.individual = cash.INDIVIDUAL_YN;
    return r;
}

// The answer into the record; a refusal leaves the approval fields as they were.
void takeAnswer(TCash &cash, const TCashReceiptAnswer &a)
{
    // The response code and message are taken on refusal as well, so reportRefusal and the logs
    // can use them.
    cash.RESP_CODE = a.respCode;
    cash.RESP_MSG = a.message;
    if (!a.ok)
        return;
    cash.AGREE_NO = a.approvalNo;
    cash.AGREE_DATE = a.approvalDate;
    cash.VAN_CARD_NO = a.cardNo;
}

// The card module's refusal: its own dialog has shown the text; a failure of the module
// itself (code 9999) shows none, so its text is shown here. Either way one dialog.
void reportRefusal(const TCash &cash)
{
    if (cash.RESP_CODE == QLatin1String("9999"))
        ShowErrorDialog(cash.RESP_MSG);
}

// The identification is masked with MaskCashIdentification before it enters the log line.
QString logLine(const TCashReceiptContext &c, const QString &id, const QString &amount)
{
    return c.upjang + u' ' + c.rsvNo + u'-' + c.manageNo + QStringLiteral(" 객실 ") + c.roomNo +
           QStringLiteral(" 식별번호 ") + MaskCashIdentification(id) + QStringLiteral(" 금액 ") + amount;
}

// An approval obtained but not recorded is sent back at once, naming it as the
// original by its own number and date, with the values the approval was made with: no
// lookup that needs the server that has just failed.
void cancelUnrecordedApproval(TApprovalHold &hold, const TCash &cash, const TCashReceiptContext &c)
{
    ShowErrorDialog(QStringLiteral("현금영수증 승인후 데이타 저장시 오류가 발생되었습니다.\r\r"
                                   "데이타가 저장되지 못한 관계로 승인취소 요청을 합니다."));
    // Read before Cancel so that the failure log can still name the original approval.
    const QString original = hold.ApprovalNo();
    QString code, message;
    if (hold.Cancel(&code, &message)) {
        ShowInfoDialog(QStringLiteral("현금 영수증 승인이 취소되었습니다."));
        return;
    }
    // the approval stands at the tax office without a record: kept for reconciliation
    WriteCardModuleLog(QStringLiteral("현금영수증 승인취소 실패"),
                       logLine(c, cash.CARD_NO, cash.AGREE_AMT) + QStringLiteral(" 원승인번호 ") + original +
                           QStringLiteral(" 응답 ") + code + u' ' + message);
    // Code 9999 means the module showed no text of its own, so its message is shown before the
    // closing dialog.
    if (code == QLatin1String("9999"))
        ShowErrorDialog(message);
    ShowErrorDialog(
        QStringLiteral("현금영수증 취소 승인시 오류가 발생되었습니다.\r\r전산실로 문의하십시요."));
}

} // namespace

TCashIdentification ReadCashIdentification(const QString &text)
{
    TCashIdentification id;
    const QString t = text.trimmed();
    // Text that IsShortTrack accepts is sent, kept and shown exactly as typed, with swiped left
    // false. Any other text is treated as a swipe: its track is sent, the track's card number is
    // kept, and the mask of that number is shown.
    if (IsShortTrack(t)) {
        id.send = id.keep = id.shown = t;
        return id;
    }
    const QString track = GetTrackData(t);
    id.send = track;
    id.keep = GetTrackCardNo(track);
    id.shown = MaskCashIdentification(id.keep);
    id.swiped = true;
    return id;
}

QString MaskCashIdentification(const QString &id)
{
    QString v = id;
    // Only digits count, so separators never reach the mask. The cases are tried in order: 14 or
    // more digits, then 10 or 11 digits starting "01", then 13 digits, then more than 4. For
    // example, 16 digits 1111222233334444 give 111122******4444, "01099998888" gives 010****8888,
    // and 12 digits give ten stars and the last 2.
    v.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const qsizetype n = v.size();
    if (n == 0)
        return QString();
    if (n >= 14)
        return v.left(6) + QString(n - 10, u'*') + v.right(4);
    if (v.startsWith(QLatin1String("01")) && (n == 10 || n == 11))
        return v.left(3) + QString(n - 7, u'*') + v.right(4);
    if (n == 13)
        return v.left(6) + QString(7, u'*');
    if (n > 4)
        return QString(n - 2, u'*') + v.right(2);
    // Four digits or fewer are all hidden, so "123" gives "***".
    return QString(n, u'*');
}

qint64 OpenCashOf(const TCashReceiptContext &c)
{
    return GetCashPaidAmount(c.upjang, c.rsvNo, c.manageNo, c.posNo, c.roomNo);
}

bool CashReceiptInputReady(const TCashReceiptContext &c, QWidget *amountField, const Decimal &amount,
                           QWidget *kindField, const QString &kindName)
{
    // Checked in order: more than the open cash, then zero or less, then a missing kind. The first
    // failure moves to its field through RefuseField and returns its result.
    if (amount > Decimal::fromInt(OpenCashOf(c)))
        return RefuseField(amountField,
                           QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!"));
    if (amount <= Decimal::fromInt(0))
        return RefuseField(amountField, QStringLiteral("영수증 발행 금액을 입력해주세요!"));
    if (kindName.isEmpty())
        return RefuseField(kindField, QStringLiteral("발행구분을 지정해주세요!"));
    return true;
}

TCashOutcome ApproveAndRecordCashReceipt(TCash &cash, const TCashReceiptContext &c, const Decimal &amount,
                                         const QString &kind, const TCashIdentification &id)
{
    // Rounded half-even to whole units, so 1000.5 becomes 1000 and 1001.5 becomes 1002.
    const qint64 whole = amount.rounded(0, Decimal::Rounding::HalfEven).toInt64();
    fillCash(cash, c, true, whole, kind, id.send);
    const QString saleDate = GetTaskDate();
    TCashReceiptRequest request = requestOf(cash, saleDate, whole);
    const TCashReceiptAnswer answer = ApproveCashReceipt(request);
    takeAnswer(cash, answer);
    // On refusal no hold is made and nothing is recorded. Only the copy of the identification sent
    // in the request is wiped here.
    if (!answer.ok) {
        WipeText(request.idNo);
        reportRefusal(cash);
        return TCashOutcome::Refused;
    }
    // from here the approval ends in its record or in its cancellation
    TApprovalHold hold;
    // The hold gets the request and the answer. Every exit below ends it with Settle, Keep, or an
    // attempt to Cancel.
    hold.HoldCashReceipt(request, answer);
    WipeText(request.idNo);
    QString paySeq;
    bool unknown = false;
    // The record keeps id.keep, not the track that was sent. unknown is set when the save failed
    // in a way that leaves its outcome uncertain.
    if (!SaveCardApproval(c.saleDate, c.upjang, c.posNo, c.roomNo, {.individual = cash.INDIVIDUAL_YN},
                          id.keep, c.rsvNo, cash.AGREE_AMT, cash.AGREE_NO, cash.AGREE_DATE, paySeq, QString(),
                          &unknown)) {
        if (unknown) {
            // the record may stand: cancelling it would leave a stored receipt the tax office no longer holds
            hold.Keep(QStringLiteral("저장여부 확인불가"));
            ShowErrorDialog(
                QStringLiteral("현금영수증은 승인되었으나 저장 여부를 확인할 수 없습니다.\r\r승인번호 : ") +
                cash.AGREE_NO + QStringLiteral("\r\r전산실로 문의하십시요."));
        } else {
            cancelUnrecordedApproval(hold, cash, c);
        }
        WipeText(cash.CARD_NO);
        return TCashOutcome::NotRecorded;
    }
    hold.Settle();
    WipeText(cash.CARD_NO);
    // Printing happens only after the record is saved and the hold is settled.
    PrintCashReceipt(c.upjang, c.rsvNo, c.manageNo, c.saleDate, c.roomNo, paySeq);
    return TCashOutcome::Recorded;
}

TCashApprovalRecord ReadCashApproval(const TCashReceiptContext &c, const QString &saleDate,
                                     const QString &paySeq)
{
    TCashApprovalRecord r;
    // Finds the approval row for the key and adds CANCELLED 'Y' when a cancellation row of the
    // same bill and reservation names this approval's number as its original. BILL_NO holds the
    // room and TRACK_TWO holds the reservation number, matching what SaveCardApproval is given.
    LookupQuery q(QStringLiteral(
        "SELECT T1.SALE_DATE, T1.PAY_SEQ, T1.AGREE_NO, T1.AGREE_DATE, T1.INDIVIDUAL_YN, T1.AGREE_AMT,"

        "       CASE WHEN EXISTS (SELECT 1 FROM IA035MS T2 WHERE T2.UPJANG_CODE = T1.UPJANG_CODE"
        "                            AND T2.POS_NO = T1.POS_NO AND T2.BILL_NO = T1.BILL_NO"
        "                            AND T2.TRACK_TWO = T1.TRACK_TWO AND T2.AGREE_YN = 'N'"
        "                            AND T2.ORG_AGREE_NO = T1.AGREE_NO) THEN 'Y' ELSE 'N' END AS CANCELLED"
        "  FROM IA035MS T1"
        " WHERE T1.SALE_DATE = :ASALE_DATE AND T1.UPJANG_CODE = :AUPJANG_CODE AND T1.POS_NO = :APOS_NO"
        "   AND T1.BILL_NO = :ABILL_NO AND T1.PAY_SEQ = CAST(:APAY_SEQ AS NUMERIC)"
        "   AND T1.TRACK_TWO = :ARSV_NO AND T1.AGREE_YN = 'Y'"));
    q.bind(u"ASALE_DATE", saleDate).bind(u"AUPJANG_CODE", c.upjang).bind(u"APOS_NO", c.posNo);
    q.bind(u"ABILL_NO", c.roomNo).bind(u"APAY_SEQ", paySeq).bind(u"ARSV_NO", c.rsvNo).open();
    // With no row, found stays false and every other field stays empty.
    if (q.isEmpty())
        return r;
    r.found = true;
    r.saleDate = q.text(u"SALE_DATE");
    r.paySeq = q.text(u"PAY_SEQ");
    r.agreeNo = q.text(u"AGREE_NO");
    r.agreeDate = q.text(u"AGREE_DATE");
    r.kind = q.text(u"INDIVIDUAL_YN");
    r.amount = q.text(u"AGREE_AMT");
    r.cancelled = q.text(u"CANCELLED") == QLatin1String("Y");
    return r;
}

TCashOutcome CancelAndRecordCashReceipt(TCash &cash, const TCashReceiptContext &c,
                                        TCashApprovalRecord &record)
{
    // the identification in the clear, for this cancellation only; the server records who asked
    try {
        StoredProc read(&frmZZD000->dbsDB);
        read.setProcName(QStringLiteral("PR_DZM000_22"));
        read.bind(u"ASALE_DATE", record.saleDate);
        read.bind(u"AUPJANG_CODE", c.upjang);
        read.bind(u"APOS_NO", c.posNo);
        read.bind(u"ABILL_NO", c.roomNo);
        read.bind(u"APAY_SEQ", record.paySeq);
        // Any failure here, including the operator check, ends in the catch with nothing sent to
        // the card module.
        read.execChecked(OperatorAuthor());
        record.identification = read.paramByName(u"AIDENTIFICATION").asString();
    } catch (const std::exception &e) {
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + SaveErrorText(e));
        return TCashOutcome::Refused;
    }
    // The recorded amount is used as stored, without re-rounding.
    const qint64 whole = Decimal::fromString(record.amount).toInt64();
    fillCash(cash, c, false, whole, record.kind, record.identification);
    // Preset to the original, so a refusal leaves the record naming it. On success takeAnswer
    // overwrites both with the cancellation's own number and date.
    cash.AGREE_DATE = record.agreeDate;
    cash.AGREE_NO = record.agreeNo;
    TCashReceiptRequest request = requestOf(cash, GetTaskDate(), whole);
    // These name the approval being reversed, while the request's own sale date is the task date.
    request.orgDate = record.agreeDate;
    request.orgApprovalNo = record.agreeNo;
    const TCashReceiptAnswer answer = ApproveCashReceipt(request);
    WipeText(request.idNo);
    takeAnswer(cash, answer);
    const bool ok = answer.ok;
    if (!ok) {
        WipeText(cash.CARD_NO);
        WipeText(record.identification);
        reportRefusal(cash);
        return TCashOutcome::Refused;
    }
    QString paySeq;
    bool unknown = false;
    // Recorded as a row with approval false, with record.agreeNo as the original and the
    // deciphered identification.
    const bool recorded = SaveCardApproval(c.saleDate, c.upjang, c.posNo, c.roomNo,
                                           {.approval = false, .individual = cash.INDIVIDUAL_YN},
                                           record.identification, c.rsvNo, cash.AGREE_AMT, cash.AGREE_NO,
                                           cash.AGREE_DATE, paySeq, record.agreeNo, &unknown);
    WipeText(cash.CARD_NO);
    if (!recorded) {
        // The tax office holds the cancellation, the bill still shows the approval:
        // never reported as done, kept for reconciliation.
        WriteCardModuleLog(unknown ? QStringLiteral("현금영수증 취소후 저장여부 확인불가")
                                   : QStringLiteral("현금영수증 취소후 저장오류"),
                           logLine(c, record.identification, cash.AGREE_AMT) +
                               QStringLiteral(" 원승인번호 ") + record.agreeNo +
                               QStringLiteral(" 취소승인번호 ") + cash.AGREE_NO);
        WipeText(record.identification);
        ShowErrorDialog(
            QStringLiteral("현금영수증 승인취소 후 데이타 저장시 오류가 발생되었습니다.\r\r") +
            (unknown ? QStringLiteral(
                           "현금영수증은 승인취소되었으나 취소내역의 저장 여부를 확인할 수 없습니다.\r\r")
                     : QStringLiteral("현금영수증은 승인취소되었으나 취소내역이 저장되지 않았습니다.\r\r")) +
            QStringLiteral("취소 승인번호 : ") + cash.AGREE_NO +
            QStringLiteral("\r\r전산실로 문의하십시요."));
        return TCashOutcome::NotRecorded;
    }
    // The deciphered identification is wiped on this path as on every earlier exit after it was
    // read.
    WipeText(record.identification);
    PrintCashReceipt(c.upjang, c.rsvNo, c.manageNo, c.saleDate, c.roomNo, paySeq);
    return TCashOutcome::Recorded;
}
