#include "Numbering.h"

#include "app/base/LookupQuery.h"

#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"

#include <QStringList>

namespace {

// Runs a numbering procedure of the shared module and reads one output; empty when
// the call fails or the procedure refuses. A failed call must not end the caller's
// transaction, so it runs under a savepoint.
QString drawNumber(StoredProc &proc, const char *output, bool withUpjang)
{
    QString number;
    ConnectDB();
    try {
        frmZZD000->dbsDB.tolerate([&] {
            proc.close();
            proc.clearParams();
            if (withUpjang)
                proc.paramByName(u"AUPJANG_CODE").setValue(CurUpjangCode);
            proc.paramByName(u"AU_EMP_NO").setValue(LoginEmpNo);
            proc.paramByName(u"AU_IP").setValue(ClientIP);
            proc.execProc();
            if (proc.errorMsg().isEmpty())
                number = proc.paramByName(QString::fromLatin1(output)).asString();
            proc.close();
        });
    } catch (const EAppError &) {
        // the procedure could not even be called (missing on the server)
        proc.close();
    }
    return number;
}

// The tables whose rows a stay numbers per business date; only these names ever reach
// the statement text.
const QStringList kSeqTables{QStringLiteral("DC020MS"), QStringLiteral("DC030MS"), QStringLiteral("DC040MS")};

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

bool GetNextManageNo(const QString &upjang, const QString &rsvNo, QString &manageNo)
{
    QString next;
    ConnectDB();
    const bool ok = frmZZD000->dbsDB.tolerate([&] {
        next = LookupText(QStringLiteral("SELECT NVL(MAX(MANAGE_NO), 0) + 1 FROM DA010MS"
                                         " WHERE UPJANG_CODE = :AUPJANG_CODE AND RSV_NO = :ARSV_NO"),
                          {{u"AUPJANG_CODE", upjang}, {u"ARSV_NO", rsvNo}});
    });
    if (ok)
        manageNo = next;
    return ok;
}

qint64 GetNextSeqNo(const QString &tableName, const QString &upjang, const QString &rsvNo,
                    const QString &manageNo, const QString &taskDate)
{
    const QString table = tableName.trimmed().toUpper();
    if (!kSeqTables.contains(table))
        throw EAppError(QStringLiteral("순번을 만들 수 없는 테이블입니다. (%1)").arg(tableName));
    const QString next = LookupText(
        QStringLiteral("SELECT NVL(MAX(SEQ_NO), 0) + 1\nFROM ") + table +
            QStringLiteral(
                " WHERE UPJANG_CODE = :AUPJANG_CODE AND RSV_NO = :ARSV_NO"
                " AND MANAGE_NO = CAST(CAST(:AMANAGE_NO AS TEXT) AS NUMERIC) AND TASK_DATE = :ATASK_DATE"),
        {{u"AUPJANG_CODE", upjang},
         {u"ARSV_NO", rsvNo},
         {u"AMANAGE_NO", manageNo},
         {u"ATASK_DATE", taskDate}});
    bool ok = false;
    const qint64 n = next.toLongLong(&ok);
    return ok ? n : -1;
}

bool GetNextPaySeqByPayCode(const QString &payCode, const QString &saleDate, const QString &key, QString &seq)
{
    const QString where = QStringLiteral(" WHERE SALE_DATE = :ASALE_DATE AND UPJANG_CODE = :AUPJANG_CODE"
                                         " AND POS_NO = :APOSNO");
    QString sql;
    if (payCode == QLatin1String("120") || payCode == QLatin1String("125"))
        sql = QStringLiteral("SELECT FN_GET_NEXT_PAY_SEQ(:AUPJANG_CODE) FROM IA030MS") + where;
    else if (payCode == QLatin1String("140"))
        sql = QStringLiteral("SELECT NVL(MAX(SEQ_NO), 0) + 1 FROM HA030MS") + where;
    else if (payCode == QLatin1String("150"))
        sql =
            QStringLiteral("SELECT NVL(MAX(PAY_SEQ), 0) + 1 FROM FA050MS WHERE EVENT_NO = :AEVENT_NO"
                           " AND SALE_DATE = :ASALE_DATE AND UPJANG_CODE = :AUPJANG_CODE AND POS_NO = :APOSNO"
                           " AND PAY_CODE = :APAY_CODE");
    else if (payCode == QLatin1String("160"))
        sql = QStringLiteral("SELECT NVL(MAX(PAY_SEQ), 0) + 1 FROM KD030MS") + where;
    else if (payCode == QLatin1String("430"))
        sql = QStringLiteral("SELECT NVL(MAX(SEQ_NO), 0) + 1 FROM VG090DT WHERE DEAL_DATE = :ASALE_DATE"
                             " AND ID_CODE = :AMEMBER_NO");
    LookupQuery q(sql);
    if (payCode == QLatin1String("430")) {
        q.bind(u"ASALE_DATE", saleDate).bind(u"AMEMBER_NO", key);
    } else if (!sql.isEmpty()) {
        q.bind(u"ASALE_DATE", saleDate)
            .bind(u"AUPJANG_CODE", CurUpjangCode)
            .bind(u"APOSNO", QStringLiteral("01"));
        if (payCode == QLatin1String("150"))
            q.bind(u"AEVENT_NO", key).bind(u"APAY_CODE", QStringLiteral("150"));
    }
    q.open(); // an unknown pay code has no statement: opening it fails
    const QString value = q.isEmpty() ? QString() : q.query().fields(0).asString();
    bool ok = value.isEmpty();
    if (!ok)
        value.toLongLong(&ok);
    seq = ok ? value : QStringLiteral("-1");
    return ok;
}

bool CalcTaxAmounts(double &netAmt, double &taxAmt, double &svcAmt, double saleAmt)
{
    double net = 0, tax = 0, svc = 0;
    bool ok = ConnectDB();
    ok = ok && frmZZD000->dbsDB.tolerate([&] {
        StoredProc &proc = frmDZD000->prcGetTax;
        proc.clearParams();
        proc.paramByName(u"AMENU_CODE").setValue(QStringLiteral("D1008"));
        proc.paramByName(u"ASALE_AMT").setAsFloat(saleAmt);
        proc.execProc();
        net = proc.paramByName(u"ANET_AMT").asDecimal().toDouble();
        tax = proc.paramByName(u"AVAT_AMT").asDecimal().toDouble();
        svc = proc.paramByName(u"ASVC_AMT").asDecimal().toDouble();
        proc.close();
    });
    netAmt = ok ? net : 0;
    taxAmt = ok ? tax : 0;
    svcAmt = ok ? svc : 0;
    return ok;
}

bool GetCardCompanyInfo(const QString &cardNo, QString &companyCode, QString &companyName, QString &issueCode,
                        QString &issueName, QString &joinNo)
{
    if (cardNo.isEmpty())
        return false;
    ConnectDB();
    StoredProc &proc = frmDZD000->prcGetCardInfo;
    proc.clearParams();
    proc.paramByName(u"ACARD_NO").setValue(cardNo);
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
                         const QString &posNo, const QString &billNo)
{
    LookupQuery q(QStringLiteral(
        "SELECT NVL(SUM(SALE_AMT), 0) AS SALE_AMT FROM ("
        " SELECT NVL(SUM(PAY_AMT), 0) AS SALE_AMT FROM DC030MS WHERE PAY_CODE = '110'"
        "    AND UPJANG_CODE = :AUPJANG_CODE AND RSV_NO = :ARSV_NO"
        "    AND MANAGE_NO = CAST(CAST(:AMANAGE_NO AS TEXT) AS NUMERIC)"
        " UNION ALL"
        " SELECT NVL(SUM(RSV_AMT), 0) AS SALE_AMT FROM CB010MS WHERE RSV_NO = :ARSV_NO AND PAY_CODE = '115'"
        "    AND IPGUM_YN = 'Y'"
        " UNION ALL"
        " SELECT -1 * NVL(SUM(AGREE_AMT), 0) AS SALE_AMT FROM IA035MS WHERE TRACK_TWO = :ARSV_NO"
        "    AND UPJANG_CODE = :AUPJANG_CODE AND POS_NO = :APOS_NO AND BILL_NO = :ABILL_NO AND SALE_YN = "
        "'Y') X"));
    q.bind(u"AUPJANG_CODE", upjang).bind(u"ARSV_NO", rsvNo).bind(u"AMANAGE_NO", manageNo);
    q.bind(u"APOS_NO", posNo).bind(u"ABILL_NO", billNo).open();
    const Decimal sum = q.field(u"SALE_AMT").asDecimal();
    return sum < Decimal::fromInt(1) ? 0 : sum.toInt64();
}
