#include "card/PaymentWrite.h"

#include "app/base/LookupQuery.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "card/DZM000.h"
#include "platform/Errors.h"
#include "platform/Query.h"

namespace {

const QString kNoSequence = QStringLiteral("일련번호 인출 실패");

QString amountText(const Decimal &d)
{
    return d.toString().isEmpty() ? QStringLiteral("0") : d.toString();
}

// A procedure of the payment on the session's connection.
StoredProc call(const QString &name)
{
    StoredProc p(&frmZZD000->dbsDB);
    p.setProcName(name);
    return p;
}

// The card sale beside a new card line, or its cancellation beside the reversal of one.
void writeCardRecord(const TPayment &p, bool reversal, const QString &paySeq, const QString &amount,
                     const WriteAuthor &author)
{
    const TPaymentCard &c = p.card;
    StoredProc record = call(QStringLiteral("PR_DZM000_02"));
    record.bind(u"ASALE_DATE", p.taskDate)
        .bind(u"AUPJANG_CODE", p.upjang)
        .bind(u"ABILL_NO", p.roomNo)
        .bind(u"ASALE_YN", reversal ? QStringLiteral("N") : QStringLiteral("Y"))
        .bind(u"APAY_SEQ", paySeq)
        .bind(u"AAGREE_YN", reversal ? QStringLiteral("N") : QStringLiteral("Y"))
        .bind(u"ASALE_AMT", amount)
        .bind(u"ACARD_NO", c.cardNo)
        .bind(u"AHALBU_MONTH", c.months)
        .bind(u"AAGREE_NO", c.agreeNo)
        .bind(u"AORG_AGREE_NO", c.orgAgreeNo)
        .bind(u"ACARD_COMPANY_CODE", c.companyCode)
        .bind(u"ACARD_COMPANY_NAME", c.companyName)
        .bind(u"AISSUE_COMPANY_CODE", c.issueCode)
        .bind(u"AISSUE_COMPANY_NAME", c.issueName)
        .bind(u"ACARD_JOIN_NO", c.joinNo)
        .bind(u"AAGREE_DATE", c.agreeDate.isEmpty() ? p.taskDate : c.agreeDate)
        .bind(u"ANORMAL_AGREE_YN", c.viaTerminal ? QStringLiteral("Y") : QStringLiteral("N"))
        .execChecked(author);
}

// The use of the means' ledger beside a new line, owed by the line until the commit.
void writeUse(const TPayment &p, Backing backing, const TPaymentWritten &w, const WriteAuthor &author)
{
    const QString amount = amountText(p.amount.abs());
    if (backing == Backing::Locker) {
        // the reference is the locker and its golfer's sequence: "0101-01"
        const qsizetype dash = p.reference.indexOf(u'-');
        call(QStringLiteral("PR_DZM000_03"))
            .bind(u"ASALE_DATE", p.taskDate)
            .bind(u"AUPJANG_CODE", p.upjang)
            .bind(u"ARSV_NO", p.rsvNo)
            .bind(u"AMANAGE_NO", p.manageNo)
            .bind(u"ASEQ_NO", w.seqNo)
            .bind(u"ASEQ_NO1", w.paySeq)
            .bind(u"ALOCKER_NO", p.reference.left(dash))
            .bind(u"ALOCKER_SEQ", dash < 0 ? QString() : p.reference.mid(dash + 1))
            .bind(u"ABILL_NO", p.roomNo)
            .bind(u"ASALE_YN", QStringLiteral("Y"))
            .bind(u"ASALE_AMT", amount)
            .execChecked(author);
    } else if (backing == Backing::Voucher) {
        call(QStringLiteral("PR_DZM000_05"))
            .bind(u"ASALE_DATE", p.taskDate)
            .bind(u"AUPJANG_CODE", p.upjang)
            .bind(u"ABILL_NO", p.roomNo)
            .bind(u"ASALE_YN", QStringLiteral("Y"))
            .bind(u"APAY_SEQ", w.paySeq)
            .bind(u"APUB_NO", p.reference)
            .bind(u"ATICKET_KIND", p.voucherKind)
            .bind(u"APUB_AMT", p.voucherFace == Decimal() ? amount : amountText(p.voucherFace))
            .bind(u"AUSE_AMT", amount)
            .bind(u"AEDITSTATUS", QStringLiteral("2"))
            .execChecked(author);
    } else if (backing == Backing::Prepaid) {
        call(QStringLiteral("PR_DZM000_06"))
            .bind(u"ACODE_TYPE", p.reference)
            .bind(u"AID_CODE", p.reference)
            .bind(u"AIPGUM_DATE", p.taskDate)
            .bind(u"ASEQ_NO", QStringLiteral("0"))
            .bind(u"AIPGUM_AMT", amount)
            .bind(u"AEDITSTATUS", QStringLiteral("2"))
            .bind(u"AUPJANG_CODE", p.upjang)
            .execChecked(author);
    } else if (backing == Backing::Request) {
        call(QStringLiteral("PR_DZM000_07"))
            .bind(u"AUPJANG_CODE", p.upjang)
            .bind(u"ARSV_NO", p.rsvNo)
            .bind(u"AMANAGE_NO", p.manageNo)
            .bind(u"ATASK_DATE", p.taskDate)
            .bind(u"AREMARKS", p.remarks)
            .bind(u"AREFUND_AMT", amount)
            .bind(u"ASEQ_NO1", QStringLiteral("0"))
            .bind(u"AEDITSTATUS", QStringLiteral("2"))
            .execChecked(author);
    }
}

// The pay code and payment sequence of a line of the stay as the server holds it: of the
// line a reversal names, and of the line it wrote.
struct StoredLine
{
    QString payCode, paySeq;
};
StoredLine storedLine(const TPayment &p, const QString &taskDate, const QString &seqNo)
{
    LookupQuery q(QStringLiteral("SELECT PAY_CODE, SEQ_NO1 FROM DC030MS WHERE UPJANG_CODE = :AUPJANG_CODE"
                                 " AND RSV_NO = :ARSV_NO AND MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
                                 " AND TASK_DATE = :ATASK_DATE AND SEQ_NO = CAST(:ASEQ_NO AS NUMERIC)"));
    q.bind(u"AUPJANG_CODE", p.upjang)
        .bind(u"ARSV_NO", p.rsvNo)
        .bind(u"AMANAGE_NO", p.manageNo)
        .bind(u"ATASK_DATE", taskDate)
        .bind(u"ASEQ_NO", seqNo)
        .open();
    return {q.text(u"PAY_CODE"), q.text(u"SEQ_NO1")};
}

// a card line stands on its approval, a card line's reversal on its cancellation
void checkApproval(const TPayment &p, const TPaymentMeans &means)
{
    if (means.backing == Backing::Card && p.card.agreeNo.trimmed().size() < 2)
        throw EAppError(QStringLiteral("승인번호가 올바르지 않습니다."));
}

} // namespace

TPaymentCard CardApprovalOf(const TCard &card)
{
    TPaymentCard c;
    c.agreeNo = card.AGREE_NO;
    c.agreeDate = card.AGREE_DATE;
    c.companyCode = card.CARD_COMPANY_CODE;
    c.companyName = card.CARD_COMPANY_NAME;
    c.issueCode = card.ISSUE_COMPANY_CODE;
    c.issueName = card.ISSUE_COMPANY_NAME;
    c.joinNo = card.CARD_JOIN_NO;
    c.viaTerminal = true;
    c.signImage = card.SIGN_IMAGE;
    return c;
}

TPaymentWritten WritePayment(const TPayment &p, const WriteAuthor &author)
{
    const bool reversal = !p.reverses.seqNo.isEmpty();
    // a new line's means is its pay code's, a reversal's the means of the line it names
    const TPaymentMeans means = GetPaymentMeansOf(
        reversal ? storedLine(p, p.reverses.taskDate, p.reverses.seqNo).payCode : p.payCode);
    checkApproval(p, means);

    TPaymentWritten w;
    StoredProc line = call(QStringLiteral("PR_DZM000_01"));
    line.bind(u"AUPJANG_CODE", p.upjang)
        .bind(u"ARSV_NO", p.rsvNo)
        .bind(u"AMANAGE_NO", p.manageNo)
        .bind(u"ATASK_DATE", p.taskDate)
        .bind(u"ARAISE_GUBUN", p.raise)
        .bind(u"APAY_CODE", p.payCode)
        .bind(u"APAY_AMT", amountText(p.amount))
        .bind(u"AITEM_STAT", reversal ? QString() : QStringLiteral("N"))
        .bind(u"ADONG_GUBUN", p.dong)
        .bind(u"AREFERENCE", p.reference)
        .bind(u"AREMARKS", p.remarks)
        .bind(u"AEDITSTATUS", reversal ? QStringLiteral("3") : QStringLiteral("2"))
        .bind(u"ACLIENT_KEY", p.clientKey);
    if (reversal)
        line.bind(u"AFIRST_UPJANG_CODE", p.upjang)
            .bind(u"AFIRST_RSV_NO", p.rsvNo)
            .bind(u"AFIRST_MANAGE_NO", p.manageNo)
            .bind(u"AFIRST_TASK_DATE", p.reverses.taskDate)
            .bind(u"AFIRST_SEQ_NO", p.reverses.seqNo);
    line.execChecked(author);
    if (line.paramByName(u"AALREADY_YN").asString() == QLatin1String("Y")) {
        w.already = true; // the earlier try's line and records stand
        return w;
    }
    w.seqNo = line.paramByName(u"ASEQ_NO").asString();
    if (w.seqNo.isEmpty())
        throw EAppError(kNoSequence);

    if (reversal && means.backing != Backing::Card)
        return w; // the ledger of the line's means moved back with it, on the server
    // the payment sequence the server drew with the line, which its records carry
    w.paySeq = storedLine(p, p.taskDate, w.seqNo).paySeq;
    if (!reversal && means.backing != Backing::Card) {
        writeUse(p, means.backing, w, author);
        return w;
    }
    // a card line's sale is its amount; a reversal's cancellation takes it back
    const QString amount = amountText(reversal ? -p.amount : p.amount);
    writeCardRecord(p, reversal, w.paySeq, amount, author);
    if (p.card.viaTerminal && !p.card.signImage.isEmpty())
        w.signLost = !SaveCardSale(p.taskDate, p.upjang, QStringLiteral("01"), p.roomNo,
                                   reversal ? QStringLiteral("N") : QStringLiteral("Y"), w.paySeq, amount,
                                   p.card.cardNo, p.card.agreeNo, p.card.signImage);
    return w;
}
