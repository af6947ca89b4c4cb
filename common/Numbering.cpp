#include "Numbering.h"

#include "app/base/LookupQuery.h"

#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"

#include <QStringList>

namespace {

// Runs a numbering procedure of the shared module with the checked call and reads one
// output; empty when the call fails or the procedure refuses. A failed call must not
// end the caller's transaction, so it runs under a savepoint.
QString drawNumber(StoredProc &proc, const char *output, bool withUpjang)
{
    QString number;
    RequireConnection();
    try {
        frmZZD000->dbsDB.tolerate([&] {
            proc.close();
            proc.clearParams();
            if (withUpjang)
                proc.bind(u"AUPJANG_CODE", CurUpjangCode);
            try {
                proc.execChecked(OperatorAuthor());
                number = proc.paramByName(QString::fromLatin1(output)).asString();
            } catch (const EProcRefusal &) {
                // a refusal wrote nothing: no number
            }
            proc.close();
        });
    } catch (const EDatabaseError &e) {
        proc.close();
        if (e.connectionLost())
            throw; // the save ends as a lost session, not as a missing number
    } catch (const EAppError &) {
        // the procedure could not even be called (missing on the server)
        proc.close();
    }
    return number;
}

} // namespace

QString GetNewRsvNo()
{
    return drawNumber(frmDZD000->prcGetNextRsvNo, "ARSV_NO", false);
}

QString GetNewMasterNo()
{
    return drawNumber(frmDZD000->prcGetMasterNo, "AMASTER_NO", false);
}

QString GetNextPaySeq()
{
    return drawNumber(frmDZD000->prcNextPaySeq, "APAY_SEQ", true);
}

bool GetNextPaySeqByPayCode(const QString &payCode, const QString &saleDate, const QString &key, QString &seq)
{
    // The server draws it: the card codes from the place's card-payment counter, the
    // others under a lock on their key that lasts to the end of the save. An unknown
    // pay code is an error raised there.
    LookupQuery q(
        QStringLiteral("SELECT APAY_SEQ FROM PR_DZM000_94(:APAY_CODE, :ASALE_DATE, :AUPJANG_CODE, :APOSNO,"
                       " :AKEY, :AU_EMP_NO, :AU_IP)"));
    q.bind(u"APAY_CODE", payCode)
        .bind(u"ASALE_DATE", saleDate)
        .bind(u"AUPJANG_CODE", CurUpjangCode)
        .bind(u"APOSNO", QStringLiteral("01"))
        .bind(u"AKEY", key)
        .bind(u"AU_EMP_NO", OperatorAuthor().empNo)
        .bind(u"AU_IP", ClientIP);
    q.open();
    const QString value = q.isEmpty() ? QString() : q.query().fields(0).asString();
    bool ok = value.isEmpty();
    if (!ok)
        value.toLongLong(&ok);
    seq = ok ? value : QStringLiteral("-1");
    return ok;
}

bool GetCardCompanyInfo(const QString &cardNo, QString &companyCode, QString &companyName, QString &issueCode,
                        QString &issueName, QString &joinNo)
{
    if (cardNo.isEmpty())
        return false;
    RequireConnection();
    StoredProc &proc = frmDZD000->prcGetCardInfo;
    proc.clearParams();
    // Only the issuer's part of the number leaves the workstation: its first six digits.
    QString prefix;
    for (const QChar c : cardNo) {
        if (c.isDigit())
            prefix += c;
        if (prefix.size() == 6)
            break;
    }
    proc.bind(u"ACARD_NO", prefix);
    proc.execProc();
    companyCode = proc.paramByName(u"ACARD_COMPANY_CODE").asString();
    companyName = proc.paramByName(u"ACARD_COMPANY_NAME").asString();
    issueCode = proc.paramByName(u"AISSUE_COMPANY_CODE").asString();
    issueName = proc.paramByName(u"AISSUE_COMPANY_NAME").asString();
    joinNo = proc.paramByName(u"ACARD_JOIN_NO").asString();
    proc.close();
    return true;
}

qint64 GetCashPaidAmount(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                         const QString & /*posNo*/, const QString &billNo)
{
    // as the server caps an approval: the reservation's deposits declared once across its bills,
    // a cancellation's record opening again the cash its approval covered, the receipts of every
    // terminal of the place counted (the terminal asking changes nothing)
    LookupQuery q(QStringLiteral(
        "SELECT FN_DZM000_CASH_OPEN(:AUPJANG_CODE, :ARSV_NO, CAST(CAST(:AMANAGE_NO AS TEXT) AS NUMERIC), :ABILL_NO) AS SALE_AMT"));
    q.bind(u"AUPJANG_CODE", upjang).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo);
    q.bind(u"ABILL_NO", billNo).open();
    const Decimal sum = q.field(u"SALE_AMT").asDecimal();
    return sum < Decimal::fromInt(1) ? 0 : sum.toInt64();
}
