// The money writers as a modified workstation calls them: the client's role with a
// cashier's real rights, over TCP, calling the procedures with arguments the screens never
// send. One table, one row per attempt: another stay's or another place's line, a departed
// or cancelled stay, an amount of nought or below, parts that do not add up, a ledger moved
// without its folio line, the same call twice. Each row is refused in the system's words,
// and the folios, the ledgers and the sales they feed are as they were. This table is the
// place to read what the server refuses.
//
// A case whose calls all run in a transaction it rolls back leaves the database as it
// found it, so those cases share one copy and each clerk's session on it, the operator
// confirmed once: a session and its confirmation cost the server far more than the calls.
// A case that commits (rows the house already holds, a payment another workstation
// commits) takes a copy of its own, and the next case a new shared one.
#include "ClientCalls.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace {

// Every table a money writer touches, each as its rows in a fixed order (the card
// approvals without the columns the workstation may not read): the folios (charges and
// their details, outlet postings, payments), the refund requests, and the ledgers of the
// payment means (vouchers and their uses, prepaid accounts and their lines, golf payments
// and lockers, group-event payments, card approvals). The sales lists count the folio
// lines, so an unchanged folio is an unchanged list.
const QStringList kMoneyTables{
    "DC020MS",
    "DC021MS",
    "DC022MS",
    "DC040MS",
    "DC030MS",
    "DC031MS",
    "KD010MS",
    "KD030MS",
    "VG090MS",
    "VG090DT",
    "HA030MS",
    "HA090MS",
    "FA050MS",
    "IA030MS:SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_YN, SALE_AMT, AGREE_NO, ORG_AGREE_NO",
    "IA035MS:SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, AGREE_YN, AGREE_NO"};

QString primary(const EDatabaseError &e)
{
    return ClientCalls::primary(e);
}

QString firstValue(Connection &c, const QString &sql, const std::vector<QString> &params = {})
{
    return ClientCalls::firstValue(c, sql, params);
}

// A refund kind a site adds: its code and its row of payment means, drawing on the cash
// and the carried cash deposit as the desk's refund does.
const char *const kAddedRefundCode = "950";
QString addedRefundKind()
{
    return QStringLiteral(
               "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0016', '%1', '환불3', 'N');"
               " INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING, DRAWS_ON,"
               " REVERSE_YN, REMARKS) VALUES ('%1', '%1', '{30}', -1, 'REFUND', '{110,115}', 'Y', '환불3')")
        .arg(QLatin1String(kAddedRefundCode));
}

} // namespace

class TestHostileWorkstation : public QObject
{
    Q_OBJECT

    QString m_service;
    bool m_committed = false;                                  // a case committed on m_service
    std::map<QString, std::unique_ptr<Connection>> m_sessions; // each clerk's, on m_service
    Connection *m_c = nullptr;                                 // the session calling
    QStringList m_untouched; // the money state of m_service as it was copied, once read
    ClientCalls m_calls{[this]() -> Connection & { return *m_c; }};

    using RollsBack = ClientCalls::RollsBack;

    void takeCopy(bool commits)
    {
        m_c = nullptr;
        m_sessions.clear();
        m_untouched.clear();
        m_service = TestDb::freshDatabase();
        m_calls.forgetDates();
        m_committed = commits;
    }
    // The copy of a case that rolls back whatever it calls: the shared one, new when a
    // case committed on it.
    void sharedCopy()
    {
        if (m_service.isEmpty() || m_committed)
            takeCopy(false);
    }
    // The copy of a case that commits: its own.
    void ownCopy() { takeCopy(true); }
    // The clerk's session on the case's copy, his password confirmed when it opened; the
    // calls that follow go through it.
    Connection &as(const QString &clerk)
    {
        std::unique_ptr<Connection> &s = m_sessions[clerk];
        if (!s)
            s = TestDb::clientConnection(TestDb::tcpService(m_service), clerk);
        m_c = s.get();
        return *s;
    }

    // Each money table's rows as the workstation's session sees them now, as a digest.
    QStringList moneyState()
    {
        static const QString sql = [] {
            QStringList parts;
            for (const QString &entry : kMoneyTables) {
                const QString table = entry.section(u':', 0, 0);
                const QString columns = entry.contains(u':') ? entry.section(u':', 1) : QStringLiteral("T.*");
                parts
                    << QStringLiteral(
                           "SELECT %1 AS N, '%2 ' || COUNT(*) || ' ' || COALESCE(md5(string_agg(R, '|' ORDER BY R)), '')"
                           " FROM (SELECT ROW(%3)::TEXT AS R FROM %2 T) X")
                           .arg(parts.size())
                           .arg(table, columns);
            }
            return parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1");
        }();
        DataSet ds;
        m_c->exec(sql, {}, &ds);
        QStringList out;
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.value(r, 1);
        return out;
    }
    // The money state of the shared copy before any call: every case on it rolls back.
    QStringList untouchedState()
    {
        if (m_untouched.isEmpty())
            m_untouched = moneyState();
        return m_untouched;
    }

    // "{T}" the business date of place 1001, "{T1004}" of 1004, each optionally "-N" days;
    // "{DC020MS:1001:R100000001:1:+1}" the next line number of that stay's folio of the
    // place's business date ("+0" the last), "{DC030MS.SEQ_NO1:1001:R100000001:1:+0}" the
    // last line's payment sequence; "{PARTNER}" the partner coupon issued last.
    QString resolve(QString value)
    {
        static const QRegularExpression seq(
            QStringLiteral("\\{(DC0[234]0MS)(\\.SEQ_NO1)?:(\\d{4}):(\\w+):(\\d+):\\+(\\d)\\}"));
        for (auto m = seq.match(value); m.hasMatch(); m = seq.match(value)) {
            const QString last =
                QStringLiteral("SELECT COALESCE(MAX(SEQ_NO), 0) + $4 FROM %1 WHERE UPJANG_CODE = $2"
                               " AND RSV_NO = $3 AND MANAGE_NO = CAST($5 AS NUMERIC) AND TASK_DATE ="
                               " (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = $1)")
                    .arg(m.captured(1));
            value.replace(
                m.capturedStart(), m.capturedLength(),
                firstValue(*m_c,
                           m.captured(2).isEmpty()
                               ? last
                               : QStringLiteral("SELECT SEQ_NO1 FROM %1 L WHERE L.UPJANG_CODE = $2"
                                                " AND L.RSV_NO = $3 AND L.MANAGE_NO = CAST($5 AS NUMERIC)"
                                                " AND L.TASK_DATE = (SELECT TASK_DATE FROM DZ010MS"
                                                " WHERE UPJANG_CODE = $1) AND L.SEQ_NO = (%2)")
                                     .arg(m.captured(1), last),
                           {m.captured(3), m.captured(3), m.captured(4), m.captured(6), m.captured(5)}));
        }
        value.replace(
            QStringLiteral("{PARTNER}"),
            value.contains(QStringLiteral("{PARTNER}"))
                ? firstValue(*m_c, QStringLiteral(
                                       "SELECT MAX(MEMBER_NO) FROM BA040MS WHERE COMPANY_NAME IS NOT NULL"))
                : QString());
        return m_calls.resolve(value);
    }

    // One call written "PROC NAME=value NAME=value ...": the inputs named, every other input
    // NULL, a new client key where the procedure takes one and the call names none. The
    // procedure's AERROR_MSG, empty when it wrote; throws what the server raised.
    // "COMMIT" runs the checks the transaction's commit makes (its deferred constraints),
    // under a savepoint: their refusal, the transaction going on as it was before them;
    // "SAVEPOINT x" and "RELEASE SAVEPOINT x" are sent as they are.
    QString call(const QString &written)
    {
        if (written.startsWith(u"SAVEPOINT ") || written.startsWith(u"RELEASE SAVEPOINT ")) {
            m_c->exec(written);
            return QString();
        }
        if (written == u"COMMIT") {
            m_c->exec(QStringLiteral("SAVEPOINT COMMIT_CHECKS"));
            try {
                m_c->exec(QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE"));
                m_c->exec(QStringLiteral("SET CONSTRAINTS ALL DEFERRED"));
                m_c->exec(QStringLiteral("RELEASE SAVEPOINT COMMIT_CHECKS"));
                return QString();
            } catch (const EDatabaseError &e) {
                m_c->exec(QStringLiteral("ROLLBACK TO SAVEPOINT COMMIT_CHECKS"));
                return primary(e);
            }
        }
        return m_calls.call(written, [this](const QString &v) { return resolve(v); });
    }

    // The case's own copy, the clerk's session on it (the calls' own) and a second
    // workstation's session as the same clerk.
    std::pair<Connection &, std::unique_ptr<Connection>> twoWorkstations()
    {
        ownCopy();
        Connection &first = as(QStringLiteral("cash03"));
        return {first, TestDb::clientConnection(TestDb::tcpService(m_service), QStringLiteral("cash03"))};
    }

private slots:
    void cleanupTestCase()
    {
        m_c = nullptr;
        m_sessions.clear();
        TestDb::dropAll();
    }

    // A row: the calls a workstation makes first (each stored), then the call the screens
    // never send, the refusal it must answer, and the money tables as they were before it.
    void refusedAndNothingMoves_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("refusal");
        const QString noLine = QStringLiteral("삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.");
        const QString noPayment = QStringLiteral("입금내역이 없습니다. 다시 조회하여 주십시요.");
        const QString notInHouse = QStringLiteral("재실중인 객실/단체가 아닙니다.");
        const QString badPayment = QStringLiteral("입금금액이 올바르지 않습니다.");
        const QString badSale = QStringLiteral("매출금액이(가) 잘못 입력되었습니다.");
        const QString badParts = QStringLiteral("공급가액, 부가세, 봉사료의 합계가 매출금액과 다릅니다.");
        const QString badFnb = QStringLiteral("식음료매출이(가) 잘못 입력되었습니다.");
        const QString badPrice =
            QStringLiteral("하위항목의 금액이 품목의 단가와 다릅니다. 다시 조회하여 주십시요.");
        // a payment line of 60201 홍길동 (1001), its deletion naming a line of the stay
        const auto pay = [](const QString &code, const QString &amt, const QString &more) {
            return QStringLiteral(
                       "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                       " ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=%1 APAY_AMT=%2 %3")
                .arg(code, amt, more);
        };
        const auto unpay = [](const QString &stay, const QString &first, const QString &more) {
            return QStringLiteral("PR_DZM000_01 %1 ARAISE_GUBUN=30 APAY_CODE=110 APAY_AMT=0 ADONG_GUBUN=60"
                                  " AEDITSTATUS=3 %2 %3")
                .arg(stay, first, more);
        };
        const QString stay1 =
            QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}");
        const QString stay4 =
            QStringLiteral("AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}");
        const QString gone4 =
            QStringLiteral("AUPJANG_CODE=1004 ARSV_NO=R400000003 AMANAGE_NO=1 ATASK_DATE={T1004}");
        const auto first = [](const QString &place, const QString &rsv, const QString &manage,
                              const QString &date, const QString &seq) {
            return QStringLiteral(
                       "AFIRST_UPJANG_CODE=%1 AFIRST_RSV_NO=%2 AFIRST_MANAGE_NO=%3 AFIRST_TASK_DATE=%4"
                       " AFIRST_SEQ_NO=%5")
                .arg(place, rsv, manage, date, seq);
        };
        // a charge of 60201 (or of the stay named) under sequence number 9
        const auto charge = [](const QString &stay, const QString &sale, const QString &parts) {
            return QStringLiteral(
                       "PR_DCI020_01 AUPJANG_CODE=1001 %1 ATASK_DATE={T} ASEQ_NO=9 AMENU_CODE=D3004"
                       " AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0 AMENU_ITEM4=0 AMENU_ITEM5=0"
                       " AUNIT_AMT=100000 AMENU_CNT=1 ASALE_AMT=%2 %3 ADONG_GUBUN=60 AEDITSTATUS=2")
                .arg(stay, sale, parts);
        };
        const QString in1 = QStringLiteral("ARSV_NO=R100000001 AMANAGE_NO=1");
        const auto prepaid = [](const QString &edit, const QString &amt) {
            return QStringLiteral(
                       "PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T} ASEQ_NO=0"
                       " AIPGUM_AMT=%1 AEDITSTATUS=%2 AUPJANG_CODE=1001")
                .arg(amt, edit);
        };
        const auto voucher = [](const QString &edit, const QString &pubNo, const QString &amt) {
            return QStringLiteral("PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                                  " APAY_SEQ={PAYSEQ1001R100000001-1} APUB_NO=%1 ATICKET_KIND=01"
                                  " APUB_AMT=50000 AUSE_AMT=%2 AEDITSTATUS=%3")
                .arg(pubNo, amt, edit);
        };
        const auto locker = [](const QString &saleYn, const QString &amt) {
            return QStringLiteral(
                       "PR_DZM000_03 ASALE_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1"
                       " ASEQ_NO=2 ASEQ_NO1={PAYSEQ1001R100000001-1} ALOCKER_NO=0101 ALOCKER_SEQ=01"
                       " ABILL_NO=60201 ASALE_YN=%1"
                       " ASALE_AMT=%2")
                .arg(saleYn, amt);
        };
        const auto refund = [](const QString &edit) {
            return QStringLiteral(
                       "PR_DZM000_07 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                       " AREFUND_AMT=10000 ASEQ_NO1=0 AEDITSTATUS=%1")
                .arg(edit);
        };
        const auto cardBack = [](const QString &paySeq, const QString &amt) {
            return QStringLiteral(
                       "PR_DZM000_02 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=N APAY_SEQ=%1"
                       " AAGREE_YN=N ASALE_AMT=%2 AAGREE_NO=87654321 AORG_AGREE_NO=12345678")
                .arg(paySeq, amt);
        };
        const auto fnb = [](const QString &amt) {
            return QStringLiteral(
                       "PR_DCH022_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                       " AFNB_UPJANG_CODE=3001 ASALE_AMT=%1 AEDITSTATUS=2")
                .arg(amt);
        };
        // clang-format off
        // payment deletions: the line deleted is the locked stay's own, in house, today's, once
        QTest::newRow("deletion naming another stay's line")
            << QStringList() << unpay(stay4, first("1004", "R400000003", "1", "{T1004}", "1"), "") << noLine;
        QTest::newRow("deletion naming another place's line")
            << QStringList() << unpay(stay1, first("1004", "R400000001", "3", "{T1004}", "1"), "") << noLine;
        QTest::newRow("deletion on a departed stay")
            << QStringList() << unpay(gone4, first("1004", "R400000003", "1", "{T1004}", "1"), "") << notInHouse;
        QTest::newRow("deletion of an earlier date's line")
            << QStringList() << unpay(stay4, first("1004", "R400000001", "1", "{T1004-2}", "1"), "")
            << QStringLiteral("전일자에 입금된 항목은 입금삭제가 불가능합니다.");
        QTest::newRow("deletion twice")
            << QStringList{unpay(stay1, first("1001", "R100000001", "1", "{T}", "1"), "")}
            << unpay(stay1, first("1001", "R100000001", "1", "{T}", "1"), "") << noLine;
        // a room-mate's line (another room of the same reservation) is no line of this room
        const QString roomMate = QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1 ATASK_DATE={T}");
        QTest::newRow("deletion of a room-mate's line")
            << QStringList{pay("110", "5000", "").replace("R100000001 AMANAGE_NO=1", "R100000003 AMANAGE_NO=2")}
            << unpay(roomMate, first("1001", "R100000003", "2", "{T}", "{DC030MS:1001:R100000003:2:+0}"), "")
            << noLine;
        // payments: an amount of the kind's sign, on a stay in house
        QTest::newRow("payment of nought") << QStringList() << pay("110", "0", "") << badPayment;
        QTest::newRow("cash payment below nought") << QStringList() << pay("110", "-50000", "") << badPayment;
        QTest::newRow("refund above nought") << QStringList() << pay("310", "50000", "") << badPayment;
        QTest::newRow("payment on a departed stay")
            << QStringList() << pay("110", "50000", "").replace("R100000001", "R100000004") << notInHouse;
        QTest::newRow("payment on a cancelled stay")
            << QStringList() << pay("110", "50000", "").replace("R100000001", "R100000005") << notInHouse;
        // ledgers move with their folio line only: a use beside its new line, once; a
        // reversal with the line's deletion, never alone
        QTest::newRow("prepaid account given back alone") << QStringList() << prepaid("3", "1000000") << noLine;
        QTest::newRow("prepaid account used without its line") << QStringList() << prepaid("2", "300000") << noPayment;
        QTest::newRow("prepaid account used twice for one line")
            << QStringList{pay("430", "350000", "AREFERENCE=5120000103 ASEQ_NO1=0"), prepaid("2", "350000")}
            << prepaid("2", "350000") << noPayment;
        QTest::newRow("prepaid account used for more than its line")
            << QStringList{pay("430", "350000", "AREFERENCE=5120000103 ASEQ_NO1=0")} << prepaid("2", "800000")
            << noPayment;
        QTest::newRow("voucher given back alone") << QStringList() << voucher("3", "5000000002", "20000") << noLine;
        QTest::newRow("voucher used without its line")
            << QStringList() << voucher("2", "5000000001", "30000") << noPayment;
        QTest::newRow("voucher used twice for one line")
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1"), voucher("2", "5000000001", "30000")}
            << voucher("2", "5000000001", "30000") << noPayment;
        QTest::newRow("voucher used for another voucher than its line")
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1")}
            << voucher("2", "5000000002", "30000") << noPayment;
        QTest::newRow("locker freed alone") << QStringList() << locker("N", "-35000") << noLine;
        QTest::newRow("locker charged without its line") << QStringList() << locker("Y", "35000") << noPayment;
        // a locker another bill holds today refuses its use whole: no golf payment without
        // the locker's charge, whatever the workstation does after the refusal
        QTest::newRow("locker another bill holds, with its line")
            << QStringList{pay("140", "35000", "AREFERENCE=0104-01 ASEQ_NO1=1")}
            << locker("Y", "35000").replace("ALOCKER_NO=0101", "ALOCKER_NO=0104")
            << QStringLiteral("선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요");
        QTest::newRow("refund request withdrawn alone")
            << QStringList{pay("211", "-10000", "ARAISE_GUBUN=20"), refund("2")} << refund("3") << noLine;
        QTest::newRow("refund request without its line") << QStringList() << refund("2") << noPayment;
        QTest::newRow("card cancellation with no card line deleted")
            << QStringList() << cardBack("77", "-30000") << noLine;
        QTest::newRow("card cancellation for another amount than the line deleted")
            << QStringList{pay("125", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77"),
                           unpay(stay1, first("1001", "R100000001", "1", "{T}", "2"), "ASEQ_NO1=78")}
            << cardBack("78", "-50000") << noLine;
        // charges: a sale above nought whose parts add up to it, on a stay in house
        QTest::newRow("charge below nought")
            << QStringList() << charge(in1, "-100000", "ANET_AMT=-90909 AVAT_AMT=-9091 ASVC_AMT=0") << badSale;
        QTest::newRow("charge of nought") << QStringList() << charge(in1, "0", "ANET_AMT=0 AVAT_AMT=0 ASVC_AMT=0") << badSale;
        QTest::newRow("charge whose parts do not add up")
            << QStringList() << charge(in1, "100000", "ANET_AMT=1 AVAT_AMT=1 ASVC_AMT=1") << badParts;
        QTest::newRow("charge whose parts go below nought")
            << QStringList() << charge(in1, "100000", "ANET_AMT=200000 AVAT_AMT=-50000 ASVC_AMT=-50000") << badParts;
        QTest::newRow("charge without parts")
            << QStringList() << charge(in1, "100000", "") << badParts;
        QTest::newRow("charge on a departed stay")
            << QStringList() << charge("ARSV_NO=R100000004 AMANAGE_NO=1", "100000", "ANET_AMT=90909 AVAT_AMT=9091")
            << notInHouse;
        QTest::newRow("charge on a cancelled stay")
            << QStringList() << charge("ARSV_NO=R100000005 AMANAGE_NO=1", "100000", "ANET_AMT=90909 AVAT_AMT=9091")
            << notInHouse;
        QTest::newRow("charge deleted twice")
            << QStringList{"PR_DCI020_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T} ASEQ_NO=1"
                           " ADONG_GUBUN=60 AREMARKS=x AEDITSTATUS=3"}
            << "PR_DCI020_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T} ASEQ_NO=1 ADONG_GUBUN=60"
               " AREMARKS=x AEDITSTATUS=3"
            << QStringLiteral("삭제할 매출이 존재하지 않습니다.");
        QTest::newRow("minibar item whose parts do not add up")
            << QStringList()
            << "PR_DCI020_11 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T} ASEQ_NO=1"
               " AFIXTURE_GUBUN=16 AFIXTURE_CODE=0002 AUNIT_AMT=5000 AMENU_CNT=1 ASALE_AMT=5000 ANET_AMT=1"
               " AVAT_AMT=1 ASVC_AMT=1"
            << badParts;
        // a charge line and its details agree when the save ends, the line written inside a
        // savepoint of its own too
        QTest::newRow("charge line written in a savepoint, its details short of it")
            << QStringList{"SAVEPOINT S1",
                           "PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
                           " ASEQ_NO={DC020MS:1004:R400000001:1:+1} AMENU_CODE=D3002 AMENU_ITEM1=0 AMENU_ITEM2=1"
                           " AMENU_ITEM3=0 AMENU_ITEM4=0 AMENU_ITEM5=0 AUNIT_AMT=6600 AMENU_CNT=2 ASALE_AMT=13200"
                           " ANET_AMT=12000 AVAT_AMT=1200 ASVC_AMT=0 ADONG_GUBUN=60 AEDITSTATUS=2",
                           "RELEASE SAVEPOINT S1",
                           "PR_DCI020_12 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
                           " ASEQ_NO={DC020MS:1004:R400000001:1:+0} ALAUN_SVC_GUBUN=01 ACUSTOMER_GUBUN=01"
                           " ALAUN_SVC_MENU=0001 AUNIT_AMT=6600 AMENU_CNT=1 ASALE_AMT=6600 ANET_AMT=6000 AVAT_AMT=600"
                           " ASVC_AMT=0"}
            << "COMMIT" << QStringLiteral("하위항목의 합계가 매출금액과 다릅니다.");
        QTest::newRow("laundry item whose parts do not add up")
            << QStringList{"PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
                           " ASEQ_NO={DC020MS:1004:R400000001:1:+1} AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0 AMENU_ITEM4=0"
                           " AMENU_ITEM5=0 AUNIT_AMT=5000 AMENU_CNT=1 ASALE_AMT=5000 ANET_AMT=4132 AVAT_AMT=455"
                           " ASVC_AMT=413 ADONG_GUBUN=60 AEDITSTATUS=2"}
            << "PR_DCI020_12 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
               " ASEQ_NO={DC020MS:1004:R400000001:1:+0}"
               " ALAUN_SVC_GUBUN=01 ACUSTOMER_GUBUN=01 ALAUN_SVC_MENU=0001 AUNIT_AMT=6600 AMENU_CNT=1"
               " ASALE_AMT=6600 ANET_AMT=6000 AVAT_AMT=0 ASVC_AMT=0"
            << badParts;
        // a detail is its item's price times its count, whatever figures the workstation sends
        QTest::newRow("minibar item at another price than its item")
            << QStringList()
            << "PR_DCI020_11 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T} ASEQ_NO=1"
               " AFIXTURE_GUBUN=16 AFIXTURE_CODE=0002 AUNIT_AMT=1 AMENU_CNT=1 ASALE_AMT=1 ANET_AMT=1"
               " AVAT_AMT=0 ASVC_AMT=0"
            << badPrice;
        QTest::newRow("laundry item at another price than its service")
            << QStringList{"PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
                           " ASEQ_NO={DC020MS:1004:R400000001:1:+1} AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0 AMENU_ITEM4=0"
                           " AMENU_ITEM5=0 AUNIT_AMT=5000 AMENU_CNT=1 ASALE_AMT=5000 ANET_AMT=4132 AVAT_AMT=455"
                           " ASVC_AMT=413 ADONG_GUBUN=60 AEDITSTATUS=2"}
            << "PR_DCI020_12 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
               " ASEQ_NO={DC020MS:1004:R400000001:1:+0}"
               " ALAUN_SVC_GUBUN=01 ACUSTOMER_GUBUN=01 ALAUN_SVC_MENU=0001 AUNIT_AMT=1 AMENU_CNT=1"
               " ASALE_AMT=1 ANET_AMT=1 AVAT_AMT=0 ASVC_AMT=0"
            << badPrice;
        QTest::newRow("charge moved off a departed stay")
            << QStringList()
            << "PR_DCI030_01 ATASK_DATE={T} AFROM_UPJANG=1001 AFROM_RSV=R100000004 AFROM_MANAGE=1"
               " AFROM_TASK_DATE={T-1} AFROM_SEQ=1 ATO_UPJANG=1001 ATO_RSV=R100000001 ATO_MANAGE=1"
            << notInHouse;
        QTest::newRow("package sale of nought") << QStringList() << fnb("0") << badFnb;
        QTest::newRow("package sale below nought") << QStringList() << fnb("-5000") << badFnb;
        // a line of a means with a ledger is written with its use, or not at all (the checks
        // of the transaction's end): none pays the folio with nothing taken from its ledger,
        // none claims another guest's use, none is deleted to give back what it never took
        const QString lastPay = QStringLiteral("{DC030MS:1001:R100000001:1:+0}");
        QTest::newRow("prepaid line without its use")
            << QStringList{pay("430", "350000", "AREFERENCE=5120000103 ASEQ_NO1=0")} << "COMMIT"
            << QStringLiteral("선수금 자료가 올바르지 않습니다.");
        QTest::newRow("voucher line without its use, deleted")
            << QStringList{pay("160", "20000", "AREFERENCE=5000000002 ASEQ_NO1=9"),
                           unpay(stay1, first("1001", "R100000001", "1", "{T}", lastPay), "")}
            << "COMMIT" << QStringLiteral("상품권 자료가 올바르지 않습니다.");
        QTest::newRow("locker line claiming another guest's locker, deleted")
            << QStringList{pay("140", "150000", "AREFERENCE=0202-01 ASEQ_NO1=5").replace("R100000001", "R100000002"),
                           locker("Y", "150000").replace("R100000001", "R100000002").replace("0101", "0202"),
                           pay("140", "150000", "AREFERENCE=0202-01 ASEQ_NO1=5"),
                           unpay(stay1, first("1001", "R100000001", "1", "{T}", lastPay), "")}
            << "COMMIT" << QStringLiteral("락카 후불 자료가 올바르지 않습니다.");
        QTest::newRow("deposit refund line without its request")
            << QStringList{pay("211", "-10000", "ARAISE_GUBUN=20")} << "COMMIT"
            << QStringLiteral("환불 자료가 올바르지 않습니다.");
        QTest::newRow("prepaid account used twice in savepoints")
            << QStringList{pay("430", "350000", "AREFERENCE=5120000103 ASEQ_NO1=0"), "SAVEPOINT S1",
                           prepaid("2", "350000"), "RELEASE SAVEPOINT S1", "SAVEPOINT S2"}
            << prepaid("2", "350000") << noPayment;
        const QString badMember = QStringLiteral("선수금대체 회원번호이(가) 잘못 입력되었습니다.");
        QTest::newRow("prepaid use of no prepaid company")
            << QStringList{pay("430", "350000", "AREFERENCE=9999999999 ASEQ_NO1=0")}
            << prepaid("2", "350000").replace("5120000103", "9999999999") << badMember;
        QTest::newRow("prepaid use of a company whose contract ended")
            << QStringList{pay("430", "350000", "AREFERENCE=5120000105 ASEQ_NO1=0")}
            << prepaid("2", "350000").replace("5120000103", "5120000105") << badMember;
        QTest::newRow("balance-checked prepaid account beyond its balance")
            << QStringList{pay("430", "5000000", "AREFERENCE=5120000103 ASEQ_NO1=0")} << prepaid("2", "5000000")
            << QStringLiteral("입금금액이 선수금잔액보다 큽니다.");
        // a refund gives back what was paid, no more
        const QString beyondPaid = QStringLiteral("환불금액이 입금금액보다 큽니다.");
        QTest::newRow("deposit refund request beyond the deposits")
            << QStringList() << pay("211", "-10000000", "ARAISE_GUBUN=20") << beyondPaid;
        QTest::newRow("refund at the desk beyond what was paid")
            << QStringList() << pay("310", "-50001", "") << beyondPaid;
        QTest::newRow("finance team's refund beyond what was paid")
            << QStringList() << pay("320", "-50001", "") << beyondPaid;
        // a refund is bounded by what the means that fund it paid: cash at the desk by the
        // cash, the finance team's by cash and cards; credit, vouchers and the like fund none
        QTest::newRow("Refund1 in cash after a credit line")
            << QStringList{pay("170", "1000000", "AREFERENCE=5120000101")} << pay("310", "-1000000", "") << beyondPaid;
        QTest::newRow("Refund2 after a credit line")
            << QStringList{pay("170", "1000000", "AREFERENCE=5120000101")} << pay("320", "-100000", "") << beyondPaid;
        QTest::newRow("Package refund after a voucher line")
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1"), voucher("2", "5000000001", "30000")}
            << pay("330", "-80000", "") << beyondPaid;
        QTest::newRow("CR refund beyond what was paid") << QStringList() << pay("340", "-50001", "") << beyondPaid;
        // a refund request, a deletion and a cash receipt never give one sum back twice
        const auto request = [](const QString &amt) {
            return QStringLiteral("PR_DZM000_07 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                                  " AREFUND_AMT=%1 ASEQ_NO1=0 AEDITSTATUS=2")
                .arg(amt);
        };
        const QStringList depositRequested{pay("110", "10000000", "ARAISE_GUBUN=21"),
                                           pay("211", "-10000000", "ARAISE_GUBUN=20"), request("10000000")};
        QTest::newRow("Refund1 of a deposit the finance team is asked to refund")
            << depositRequested << pay("310", "-10000000", "") << beyondPaid;
        // (beside 20,000,000 of other cash, so the cash left stays above what the deletion takes)
        QTest::newRow("deletion of a deposit the finance team is asked to refund")
            << QStringList{pay("110", "20000000", "")} + depositRequested
            << unpay(stay1, first("1001", "R100000001", "1", "{T}", "3"), "") << beyondPaid;
        const auto receipt = [](const QString &saleYn, const QString &amt) {
            return QStringLiteral("PR_DZM000_20 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01 ABILL_NO=60201 ASALE_YN=%1"
                                  " AAGREE_YN=Y AINDIVIDUAL_YN=Y ACARD_NO=01012345678 ATRACK_TWO=R100000001"
                                  " AAGREE_AMT=%2 AAGREE_NO=C0000001 AAGREE_DATE={T}")
                .arg(saleYn, amt);
        };
        QTest::newRow("Refund1 of cash a cash receipt declares")
            << QStringList{pay("110", "10000000", ""), receipt("Y", "10000000")} << pay("310", "-10000000", "")
            << QStringLiteral("입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0");
        QTest::newRow("cash receipt naming a room that is not the stay's")
            << QStringList{pay("110", "50000", "")} << receipt("Y", "10000").replace("ABILL_NO=60201", "ABILL_NO=60405")
            << notInHouse;
        QTest::newRow("cash receipt sent as no sale")
            << QStringList() << receipt("N", "50000") << QStringLiteral("승인구분이 올바르지 않습니다.");
        // the stay's cash is one whole across the place's terminals (1001 has 01 and 02)
        const QString onTerminal2 = receipt("Y", "10000000").replace("APOS_NO=01", "APOS_NO=02").replace("C0000001", "C0000002");
        QTest::newRow("cash receipt on the other terminal of cash one declares")
            << QStringList{pay("110", "10000000", ""), receipt("Y", "10000000")} << onTerminal2
            << QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!");
        QTest::newRow("Refund1 of cash a receipt on the other terminal declares")
            << QStringList{pay("110", "10000000", ""), onTerminal2} << pay("310", "-10000000", "")
            << QStringLiteral("입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0");
        // every means stands on what it names
        const QString noCredit = QStringLiteral("외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요");
        QTest::newRow("credit line naming nobody") << QStringList() << pay("170", "100000", "") << noCredit;
        QTest::newRow("credit line of a customer not allowed credit")
            << QStringList() << pay("170", "100000", "AREFERENCE=5120000102") << noCredit;
        QTest::newRow("credit line of a customer whose contract ended")
            << QStringList() << pay("170", "100000", "AREFERENCE=5120000105") << noCredit;
        const QString noEvent = QStringLiteral("해당 단체에 대한 정보가 정확하지 않습니다.");
        QTest::newRow("group billing naming no event")
            << QStringList() << pay("150", "50000", "AREFERENCE=5119999999 ASEQ_NO1=1") << noEvent;
        QTest::newRow("group billing on another place's event")
            << QStringList() << pay("150", "50000", "AREFERENCE=5110000001 ASEQ_NO1=1") << noEvent;
        QTest::newRow("group billing of an event without a payment kind")
            << QStringList() << pay("150", "50000", "AREFERENCE=5110000003 ASEQ_NO1=1") << noEvent;
        QTest::newRow("carried deposit the reservation never paid")
            << QStringList() << pay("115", "50000", "ARAISE_GUBUN=21")
            << QStringLiteral("예약금이(가) 잘못 입력되었습니다.");
        QTest::newRow("voucher number the resort never issued, as its own kind")
            << QStringList{pay("160", "30000", "AREFERENCE=5999999999 ASEQ_NO1=1")}
            << voucher("2", "5999999999", "30000") << QStringLiteral("자사에서 발행한 상품권이 아닙니다.");
        // a line's payment sequence is the server's: a use under the one the workstation sent
        // for the line is the use of no line
        QTest::newRow("voucher use under the payment sequence the workstation sent")
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=77")}
            << voucher("2", "5000000001", "30000").replace("APAY_SEQ={PAYSEQ1001R100000001-1}", "APAY_SEQ=77")
            << noPayment;
        const QString noCard = QStringLiteral("신용카드 승인내역이 없습니다.");
        QTest::newRow("card-deposit line without its card record")
            << QStringList{pay("125", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77")} << "COMMIT" << noCard;
        QTest::newRow("card line without its card record")
            << QStringList{pay("120", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77")} << "COMMIT" << noCard;
        const QString cardSale = QStringLiteral("PR_DZM000_02 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                                                " APAY_SEQ={PAYSEQ1001R100000001-1} AAGREE_YN=Y ASALE_AMT=30000"
                                                " AAGREE_NO=12345678 ANORMAL_AGREE_YN=N");
        QTest::newRow("second stay's card line on the first stay's card sale")
            << QStringList{pay("120", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77 AREMARKS=12345678"), cardSale,
                           "COMMIT",
                           pay("120", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77 AREMARKS=12345678")
                               .replace("R100000001", "R100000002")}
            << "COMMIT" << noCard;
        QTest::newRow("second card line of one stay on one card sale")
            << QStringList{pay("120", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77 AREMARKS=12345678"), cardSale,
                           "COMMIT", pay("120", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77 AREMARKS=12345678")}
            << "COMMIT" << noCard;
        // an item moves within its business place; a fixed-price item is its menu's price
        QTest::newRow("item transfer to another place's stay")
            << QStringList()
            << "PR_DCI030_01 ATASK_DATE={T} AFROM_UPJANG=1001 AFROM_RSV=R100000001 AFROM_MANAGE=1"
               " AFROM_TASK_DATE={T-1} AFROM_SEQ=1 ATO_UPJANG=1004 ATO_RSV=R400000001 ATO_MANAGE=1"
            << notInHouse;
        // a stay is its row, however its number is spelled
        QTest::newRow("item transfer to the sending stay spelled 01")
            << QStringList()
            << "PR_DCI030_01 ATASK_DATE={T} AFROM_UPJANG=1001 AFROM_RSV=R100000001 AFROM_MANAGE=1"
               " AFROM_TASK_DATE={T-1} AFROM_SEQ=1 ATO_UPJANG=1001 ATO_RSV=R100000001 ATO_MANAGE=01"
            << QStringLiteral("보낼 객실과 받을 객실이 같습니다.");
        QTest::newRow("fixed-price item posted at 1 won")
            << QStringList()
            << "PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
               " ASEQ_NO={DC020MS:1004:R400000001:1:+1} AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0"
               " AMENU_ITEM4=0 AMENU_ITEM5=0 AUNIT_AMT=1 AMENU_CNT=1 ASALE_AMT=1 ANET_AMT=1 AVAT_AMT=0 ASVC_AMT=0"
               " ADONG_GUBUN=60 AEDITSTATUS=2"
            << QStringLiteral("판매단가가 설정되어있는 항목은 단가를 변경할 수 없습니다.");
        QTest::newRow("fixed-price item posted at twice its count")
            << QStringList()
            << "PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
               " ASEQ_NO={DC020MS:1004:R400000001:1:+1} AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0"
               " AMENU_ITEM4=0 AMENU_ITEM5=0 AUNIT_AMT=5000 AMENU_CNT=1 ASALE_AMT=10000 ANET_AMT=8264 AVAT_AMT=910"
               " ASVC_AMT=826 ADONG_GUBUN=60 AEDITSTATUS=2"
            << QStringLiteral("판매단가가 설정되어있는 항목은 단가를 변경할 수 없습니다.");
        // a use settles a live line of its means only
        QTest::newRow("prepaid account used for a line already deleted")
            << QStringList{pay("430", "350000", "AREFERENCE=5120000103 ASEQ_NO1=0"),
                           unpay(stay1, first("1001", "R100000001", "1", "{T}", "2"), "")}
            << prepaid("2", "350000") << noPayment;
        // the pay code is one of the code table, the raise kind the one the code allows
        const QString badCode = QStringLiteral("입금구분이 올바르지 않습니다.");
        const QString badKind = QStringLiteral("발생구분이 올바르지 않습니다.");
        QTest::newRow("pay code not in the code table") << QStringList() << pay("999", "50000", "") << badCode;
        QTest::newRow("amount transfer's pay code")
            << QStringList() << pay("900", "50000", "ARAISE_GUBUN=11") << badCode;
        QTest::newRow("cash as an amount transfer") << QStringList() << pay("110", "50000", "ARAISE_GUBUN=11") << badKind;
        QTest::newRow("cash as a reservation deposit")
            << QStringList() << pay("110", "50000", "ARAISE_GUBUN=20") << badKind;
        QTest::newRow("voucher as a deposit") << QStringList() << pay("160", "50000", "ARAISE_GUBUN=21") << badKind;
        // a line number is the server's to draw
        QTest::newRow("charge under a number the server did not draw")
            << QStringList() << charge(in1, "100000", "ANET_AMT=90909 AVAT_AMT=9091").replace("ASEQ_NO=9", "ASEQ_NO=99999")
            << QStringLiteral("일련번호가 잘못 입력되었습니다.");
        // a voucher funds no refund in money
        QTest::newRow("Refund2 after a voucher line")
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1"), voucher("2", "5000000001", "30000")}
            << pay("320", "-80000", "") << beyondPaid;
        // a cash receipt declares the cash less every refund drawing on it, and a refund
        // from the cash leaves what the receipts declared
        const QString tooMuch = QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!");
        QTest::newRow("cash receipt of cash the finance team refunded")
            << QStringList{pay("110", "10000000", ""), pay("320", "-10000000", "")} << receipt("Y", "10000000")
            << tooMuch;
        QTest::newRow("cash receipt of a deposit the finance team is asked to refund")
            << depositRequested << receipt("Y", "10000000") << tooMuch;
        QTest::newRow("Refund2 of cash a cash receipt declares")
            << QStringList{pay("110", "10000000", ""), receipt("Y", "10000000")} << pay("320", "-10000000", "")
            << QStringLiteral("입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0");
        // a receipt is a sale of the place's open period, on a terminal of the place
        QTest::newRow("cash receipt dated after the business date")
            << QStringList{pay("110", "50000", "")} << receipt("Y", "10000").replace("ASALE_DATE={T}", "ASALE_DATE={T+1}")
            << QStringLiteral("영업일자가 올바르지 않습니다.");
        QTest::newRow("cash receipt on a terminal the place does not have")
            << QStringList{pay("110", "50000", "")} << receipt("Y", "10000").replace("APOS_NO=01", "APOS_NO=09")
            << QStringLiteral("영수증 번호가 올바르지 않습니다.");
        // another company's voucher pays once per number; a use is its line's amount
        const QString otherVoucher = pay("160", "30000", "AREFERENCE=7700000001 ASEQ_NO1=%1");
        QTest::newRow("another company's voucher spent twice")
            << QStringList{otherVoucher.arg(1), voucher("2", "7700000001", "30000").replace("ATICKET_KIND=01", "ATICKET_KIND=02"),
                           otherVoucher.arg(2)}
            << voucher("2", "7700000001", "30000").replace("ATICKET_KIND=01", "ATICKET_KIND=02")
            << QStringLiteral("사용할 수 없는 상품권입니다.");
        QTest::newRow("voucher use of minus its line")
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1")} << voucher("2", "5000000001", "-30000")
            << noPayment;
        // a charge is an item its menu holds, an amount of ten digits at most
        QTest::newRow("fixed-price item posted under items its menu does not hold")
            << QStringList()
            << "PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1 ATASK_DATE={T1004}"
               " ASEQ_NO={DC020MS:1004:R400000001:1:+1} AMENU_CODE=D3004 AMENU_ITEM1=9 AMENU_ITEM2=1 AMENU_ITEM3=0"
               " AMENU_ITEM4=0 AMENU_ITEM5=0 AUNIT_AMT=1 AMENU_CNT=1 ASALE_AMT=1 ANET_AMT=1 AVAT_AMT=0 ASVC_AMT=0"
               " ADONG_GUBUN=60 AEDITSTATUS=2"
            << QStringLiteral("메뉴코드가 잘못 입력되었습니다.");
        QTest::newRow("charge of fifteen digits")
            << QStringList()
            << charge(in1, "999999999999999", "ANET_AMT=909090909090909 AVAT_AMT=90909090909090")
                   .replace("ASEQ_NO=9", "ASEQ_NO={DC020MS:1001:R100000001:1:+1}")
            << QStringLiteral("금액이 잘못 입력되었습니다.");
        QTest::newRow("amount transfer of fifteen digits to another place")
            << QStringList()
            << "PR_DCH030_02 ATASK_DATE={T} ADONG_GUBUN=60 AFROM_UPJANG=1001 AFROM_RSV=R100000001 AFROM_MANAGE=1"
               " ATO_UPJANG=1004 ATO_RSV=R400000001 ATO_MANAGE=1 ATRANS_AMT=999999999999999 ATRANS_REASON=x"
            << QStringLiteral("이체할 금액이(가) 잘못 입력되었습니다.");
        // clang-format on
    }
    void refusedAndNothingMoves()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, call);
        QFETCH(QString, refusal);
        sharedCopy();
        Connection &c = as(QStringLiteral("cash03"));
        c.exec(QStringLiteral("BEGIN"));
        const RollsBack ends{c};
        // a procedure that raises where it should refuse fails its row, and the table goes on
        try {
            for (const QString &step : before) {
                const QString answer = this->call(step);
                QVERIFY2(answer.isEmpty(), qPrintable(step + QStringLiteral(": ") + answer));
            }
            const QStringList was = before.isEmpty() ? untouchedState() : moneyState();
            QCOMPARE(this->call(call), refusal);
            QCOMPARE(moneyState(), was);
        } catch (const EDatabaseError &e) {
            QFAIL(qPrintable(QStringLiteral("raised: ") + primary(e)));
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
    }

    // A row: the clerk whose password is confirmed, rows the house already holds (written
    // as the administrator, committed), the calls a workstation makes first, then the call
    // the screens never send and its answer (empty: stored), and what the server decided:
    // a query of the database after the call and its rows ("=": as they were before it).
    void decidedByTheServer_data()
    {
        QTest::addColumn<QString>("clerk");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        const QString cashier = QStringLiteral("cash03");
        const QString front = QStringLiteral("front02");
        const QString auditor = QStringLiteral("night04");
        const QString stay1 =
            QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}");
        const QString lastPay = QStringLiteral("{DC030MS:1001:R100000001:1:+0}");
        const auto pay = [&](const QString &code, const QString &amt, const QString &more) {
            return QStringLiteral("PR_DZM000_01 %1 ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2"
                                  " APAY_CODE=%2 APAY_AMT=%3 %4")
                .arg(stay1, code, amt, more);
        };
        const QString unpayLast =
            QStringLiteral(
                "PR_DZM000_01 %1 ARAISE_GUBUN=30 APAY_CODE=110 APAY_AMT=0 ADONG_GUBUN=60 AEDITSTATUS=3"
                " AFIRST_UPJANG_CODE=1001 AFIRST_RSV_NO=R100000001 AFIRST_MANAGE_NO=1 AFIRST_TASK_DATE={T}"
                " AFIRST_SEQ_NO=%2")
                .arg(stay1, lastPay);
        const QString lastLine =
            QStringLiteral("SELECT %1 FROM DC030MS WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000001'"
                           " AND MANAGE_NO = 1 AND TASK_DATE = '{T}' AND SEQ_NO = %2")
                .arg(QStringLiteral("ITEM_STAT"), lastPay);
        // a night's rate of 60201 (or of the stay named), the night the business date
        const auto rate = [](const QString &stay, const QString &night, const QString &unit,
                             const QString &discount) {
            return QStringLiteral(
                       "PR_DAI010_02 ATASK_DATE=%2 AUPJANG_CODE=1001 %1 ACHECKIN_TYPE=1 AMENU_CODE=D1001"
                       " AMENU_ITEM1=S1 AMENU_ITEM2=402 AMENU_ITEM3=ST AMENU_ITEM4=01 AMENU_ITEM5=1"
                       " AMOM_OVER_YN=N ASTANDARD_AMT=220000 AHALIN_RATE=%4 AUNIT_AMT=%3 AFNB_AMT=0")
                .arg(stay, night, unit, discount);
        };
        const QString in1 = QStringLiteral("ARSV_NO=R100000001 AMANAGE_NO=1");
        const auto nights = [](const QString &rsv) {
            return QStringLiteral(
                       "SELECT USE_DATE, UNIT_AMT, HALIN_RATE, COUPON_NO FROM DA030MS WHERE UPJANG_CODE = '1001'"
                       " AND RSV_NO = '%1' ORDER BY USE_DATE")
                .arg(rsv);
        };
        const QString start = QStringLiteral("PR_DEI010_11 AUPJANG_CODE=1001 ATASK_DATE={T} AEDITSTATUS=2");
        // clang-format off
        // a new payment line is a live one, whatever state it is sent in
        for (const char *state : {"D", "XS", "ZZ"})
            QTest::addRow("payment line sent in state %s", state)
                << cashier << QStringList() << QStringList()
                << pay("110", "30000", QStringLiteral("AITEM_STAT=") + QLatin1String(state)) << "" << lastLine << "N";
        // a deletion reverses only a means the table lets the desk reverse
        QTest::newRow("deletion of a means not reversed at the desk")
            << cashier << QStringList{"UPDATE DZM000_MEANS SET REVERSE_YN = 'N' WHERE PAY_CODE = '110'"}
            << QStringList{pay("110", "30000", "")} << unpayLast
            << QStringLiteral("프로그램에 반영되지 않은 입금수단입니다.") << lastLine << "N";
        // a departed room-mate's line stays, deleted through a room in house
        QTest::newRow("deletion of a departed room-mate's line")
            << cashier
            << QStringList{"INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                           " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN) SELECT '1001', 'R100000003', 4, '60305', '먼저감',"
                           " 'DX', TASK_DATE, TASK_DATE, 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1001'",
                           "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN,"
                           " PAY_CODE, PAY_AMT, ITEM_STAT) SELECT '1001', 'R100000003', 4, TASK_DATE, 1, '30',"
                           " '110', 5000, 'N' FROM DZ010MS WHERE UPJANG_CODE = '1001'"}
            << QStringList()
            << QStringLiteral("PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1 ATASK_DATE={T}"
                              " ARAISE_GUBUN=30 APAY_CODE=110 APAY_AMT=0 ADONG_GUBUN=60 AEDITSTATUS=3"
                              " AFIRST_UPJANG_CODE=1001 AFIRST_RSV_NO=R100000003 AFIRST_MANAGE_NO=4"
                              " AFIRST_TASK_DATE={T} AFIRST_SEQ_NO=1")
            << QStringLiteral("삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.")
            << "SELECT ITEM_STAT FROM DC030MS WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 4" << "N";
        // a deletion gives back only what the line's own use took
        QTest::newRow("voucher line without its use deleted")
            << cashier << QStringList() << QStringList{pay("160", "20000", "AREFERENCE=5000000002 ASEQ_NO1=9")}
            << unpayLast << "" << "SELECT USE_AMT FROM KD010MS WHERE PUB_NO = '5000000002'" << "=";
        QTest::newRow("prepaid line without its use deleted")
            << cashier << QStringList() << QStringList{pay("430", "350000", "AREFERENCE=5120000103 ASEQ_NO1=0")}
            << unpayLast << "" << "SELECT SEQ_NO, BAL_AMOUNT FROM VG090MS WHERE ID_CODE = '5120000103' ORDER BY 1" << "=";
        // a use is the line's whatever savepoints the workstation sets between them
        QTest::newRow("voucher line written in a savepoint, then its use")
            << cashier << QStringList()
            << QStringList{"SAVEPOINT S1", pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1"),
                           "RELEASE SAVEPOINT S1"}
            << "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
               " APAY_SEQ={PAYSEQ1001R100000001-1} APUB_NO=5000000001 ATICKET_KIND=01 APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2"
            << "" << "SELECT PAY_SEQ, PAY_AMT FROM KD030MS WHERE SALE_DATE = '{T}' AND UPJANG_CODE = '1001'"
            << "1|30000";
        // a card's cancellation stands beside the reversal its deletion drew the payment
        // sequence for, whatever savepoint the deletion ran in
        const QString reversalPaySeq = QStringLiteral("{DC030MS.SEQ_NO1:1001:R100000001:1:+0}");
        QTest::newRow("card cancellation after its line reversed in a savepoint")
            << cashier << QStringList()
            << QStringList{pay("125", "30000", "AREFERENCE=4012******0004 ASEQ_NO1=77"), "SAVEPOINT S1", unpayLast,
                           "RELEASE SAVEPOINT S1"}
            << "PR_DZM000_02 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=N APAY_SEQ=" + reversalPaySeq +
                   " AAGREE_YN=N ASALE_AMT=-30000 AAGREE_NO=87654321 AORG_AGREE_NO=12345678"
            << "" << "SELECT SALE_YN, SALE_AMT, ORG_AGREE_NO FROM IA030MS WHERE SALE_DATE = '{T}' AND UPJANG_CODE = '1001'"
                     " AND PAY_SEQ = " + reversalPaySeq
            << "N|-30000|12345678";
        // a voucher pays while the resort's record of it allows: not cancelled, not expired
        const QString voucherUse = QStringLiteral("PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201"
                                                  " ASALE_YN=Y APAY_SEQ={PAYSEQ1001R100000001-1} APUB_NO=5000000001 ATICKET_KIND=01"
                                                  " APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2");
        QTest::newRow("cancelled voucher paying")
            << cashier << QStringList{"UPDATE KD010MS SET CANCEL_YN = 'Y' WHERE PUB_NO = '5000000001'"}
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1")} << voucherUse
            << QStringLiteral("사용할 수 없는 상품권입니다.")
            << "SELECT USE_AMT FROM KD010MS WHERE PUB_NO = '5000000001'" << "=";
        QTest::newRow("voucher past its validity paying")
            << cashier << QStringList{"UPDATE KD010MS SET VALID_TO = TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD') FROM DZ010MS"
                           " WHERE UPJANG_CODE = '1001' AND PUB_NO = '5000000001'"}
            << QStringList{pay("160", "30000", "AREFERENCE=5000000001 ASEQ_NO1=1")} << voucherUse
            << QStringLiteral("유효기간이 지난 상품권입니다.")
            << "SELECT USE_AMT FROM KD010MS WHERE PUB_NO = '5000000001'" << "=";
        // a charge posted by a clerk is never the night audit's automatic one
        QTest::newRow("charge posted with the automatic mark")
            << cashier << QStringList() << QStringList()
            << "PR_DCI020_01 AUPJANG_CODE=1001 " + in1 + " ATASK_DATE={T} ASEQ_NO={DC020MS:1001:R100000001:1:+1}"
               " AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0 AMENU_ITEM4=0 AMENU_ITEM5=0"
               " AUNIT_AMT=1 AMENU_CNT=1 ASALE_AMT=1 ANET_AMT=1 AVAT_AMT=0 ASVC_AMT=0 AAUTO_RAISE_YN=Y ADONG_GUBUN=60"
               " AEDITSTATUS=2"
            << "" << "SELECT MENU_CODE, SALE_AMT, AUTO_RAISE_YN FROM DC020MS WHERE UPJANG_CODE = '1001'"
                     " AND RSV_NO = 'R100000001' AND TASK_DATE = '{T}' AND SEQ_NO = {DC020MS:1001:R100000001:1:+0}"
            << "D3004|1|N";
        QTest::newRow("room charge posted under a room type its menu does not hold")
            << cashier << QStringList() << QStringList()
            << "PR_DCI020_01 AUPJANG_CODE=1001 " + in1 + " ATASK_DATE={T} ASEQ_NO={DC020MS:1001:R100000001:1:+1}"
               " AMENU_CODE=D1001 AMENU_ITEM1=S1 AMENU_ITEM2=402 AMENU_ITEM3=ST AMENU_ITEM4=01 AMENU_ITEM5=1"
               " AUNIT_AMT=1 AMENU_CNT=1 ASALE_AMT=1 ANET_AMT=1 AVAT_AMT=0 ASVC_AMT=0 AAUTO_RAISE_YN=Y ADONG_GUBUN=60"
               " AEDITSTATUS=2"
            << QStringLiteral("메뉴코드가 잘못 입력되었습니다.")
            << "SELECT COUNT(*) FROM DC020MS WHERE RSV_NO = 'R100000001'" << "=";
        // the package sale's deletion takes back a package sale, never an outlet's posting
        QTest::newRow("package-sale deletion of an outlet's posting")
            << cashier
            << QStringList{"INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
                           " RAISE_UPJANG_CODE, POS_NO, BILL_NO, DEFERED_AMT) SELECT '1001', 'R100000001', 1, TASK_DATE,"
                           " 50, 'F0001', 33000, '3001', '01', '0000999', 33000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"}
            << QStringList()
            << "PR_DCH022_01 " + stay1 + " ASEQ_NO=50 AFNB_UPJANG_CODE=3001 ASALE_AMT=33000 AEDITSTATUS=3"
            << QStringLiteral("삭제할 매출이 존재하지 않습니다.")
            << "SELECT SEQ_NO, ITEM_STAT, DEFERED_AMT FROM DC040MS WHERE RSV_NO = 'R100000001' ORDER BY 1" << "=";
        // the room charges are recorded posted after the posting only; a line number past
        // the last refuses the posting in words, never overflows
        QTest::newRow("room charges recorded posted without the posting")
            << auditor << QStringList() << QStringList{start}
            << "PR_DEI010_11 AUPJANG_CODE=1001 ATASK_DATE={T} AEDITSTATUS=1"
            << QStringLiteral("객실료가 발생되지 않은 객실이 존재합니다.\r\r객실료를 발생할 수 없습니다.")
            << "SELECT NA_START, NA_1_SW FROM DE010MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '{T}'" << "Y|";
        QTest::newRow("room charge posted past the last line number")
            << auditor
            << QStringList{"INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
                           " NET_AMT, VAT_AMT) SELECT '1001', 'R100000001', 1, TASK_DATE, 99999, 'D3004', 1100, 1000, 100"
                           " FROM DZ010MS WHERE UPJANG_CODE = '1001'"}
            << QStringList{start}
            << "PR_DEI010_02 AUPJANG_CODE=1001 ATASK_DATE={T} ARSV_NOS={R100000001} AMANAGE_NOS={1}"
            << QStringLiteral("채번 범위 초과")
            << "SELECT COUNT(*) FROM DC020MS WHERE RSV_NO = 'R100000001' AND MENU_CODE = 'D1001'" << "=";
        // a night's rate is a stay in house's, of nought or more, its discount a share of
        // the list price, from the business date on
        QTest::newRow("nightly rate below nought")
            << front << QStringList() << QStringList() << rate(in1, "{T}", "-220000", "0")
            << QStringLiteral("금액을 확인하여 주십시요.\r60201호 {T shown} 객실요금 : -220,000") << nights("R100000001")
            << "=";
        QTest::newRow("discount of minus 500 per cent")
            << front << QStringList() << QStringList() << rate(in1, "{T}", "220000", "-500")
            << QStringLiteral("할인율이(가) 잘못 입력되었습니다.") << nights("R100000001") << "=";
        QTest::newRow("nightly rate of a departed stay")
            << front << QStringList() << QStringList() << rate("ARSV_NO=R100000004 AMANAGE_NO=1", "{T}", "1000", "0")
            << QStringLiteral("재실중인 객실/단체가 아닙니다.") << nights("R100000004") << "=";
        QTest::newRow("nightly rate of a cancelled stay")
            << front << QStringList() << QStringList() << rate("ARSV_NO=R100000005 AMANAGE_NO=1", "{T}", "1000", "0")
            << QStringLiteral("재실중인 객실/단체가 아닙니다.") << nights("R100000005") << "=";
        QTest::newRow("nightly rate of a past night")
            << front << QStringList() << QStringList() << rate(in1, "{T-1}", "1000", "0")
            << QStringLiteral("일자를 확인하여 주십시요.") << nights("R100000001") << "=";
        // a won amount of ten digits at most, whole won, on a night of the stay
        QTest::newRow("nightly rate of thirteen digits")
            << front << QStringList() << QStringList() << rate(in1, "{T}", "1234567890123", "0")
            << QStringLiteral("금액을 확인하여 주십시요.\r60201호 {T shown} 객실요금 : 1,234,567,890,123")
            << nights("R100000001") << "=";
        QTest::newRow("nightly rate with a fraction of a won")
            << front << QStringList() << QStringList() << rate(in1, "{T}", "220000.5", "0")
            << QStringLiteral("금액을 확인하여 주십시요.\r60201호 {T shown} 객실요금 : 220000.5") << nights("R100000001")
            << "=";
        QTest::newRow("nightly rate of a night after the stay")
            << front << QStringList() << QStringList() << rate(in1, "{T+30}", "220000", "0")
            << QStringLiteral("일자를 확인하여 주십시요.") << nights("R100000001") << "=";
        // only a free coupon replaces a night's rate
        const QString freeNight = QStringLiteral("PR_DAH140_01 ATASK_DATE={T} AUPJANG_CODE=1001 " ) + in1
                                  + QStringLiteral(" ACOUPON_NO=%1 AEDITSTATUS=1");
        QTest::newRow("partner coupon as a free night")
            << cashier << QStringList()
            << QStringList{"PR_DAH170_05 AUPJANG_CODE=5002 ACNT=2 AFROM_DATE={T} ATO_DATE={T} AGUEST_NAME=홍길동"
                           " AMOBILE_NO=010-2345-6789"}
            << freeNight.arg(QStringLiteral("{PARTNER}")) << QStringLiteral("무료쿠폰이 아닙니다. 확인 하십시오.")
            << nights("R100000001") << "=";
        QTest::newRow("package coupon as a free night")
            << cashier << QStringList() << QStringList() << freeNight.arg(QStringLiteral("PC26000002"))
            << QStringLiteral("무료쿠폰이 아닙니다. 확인 하십시오.") << nights("R100000001") << "=";
        // clang-format on
    }
    void decidedByTheServer()
    {
        QFETCH(QString, clerk);
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, before);
        QFETCH(QString, call);
        QFETCH(QString, answer);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        if (fixture.isEmpty()) {
            sharedCopy();
        } else {
            ownCopy();
            for (const QString &sql : fixture)
                TestDb::write(sql);
        }
        Connection &c = as(clerk);
        const auto read = [&] {
            DataSet ds;
            c.exec(resolve(check), {}, &ds);
            QStringList rows;
            for (int r = 0; r < ds.recordCount(); ++r) {
                QStringList row;
                for (int c = 0; c < ds.fieldCount(); ++c)
                    row << ds.value(r, c);
                rows << row.join(u'|');
            }
            return rows.join(u';');
        };
        c.exec(QStringLiteral("BEGIN"));
        const RollsBack ends{c};
        try {
            for (const QString &step : before) {
                const QString stepAnswer = this->call(step);
                QVERIFY2(stepAnswer.isEmpty(), qPrintable(step + QStringLiteral(": ") + stepAnswer));
            }
            const QString was = read();
            // "{T shown}" in an answer: the business date as the clerk reads it (yyyy-mm-dd)
            QCOMPARE(this->call(call), QString(answer).replace(QStringLiteral("{T shown}"),
                                                               FormatDate8(resolve(QStringLiteral("{T}")))));
            QCOMPARE(read(), expected == u"=" ? was : expected);
        } catch (const EDatabaseError &e) {
            QFAIL(qPrintable(QStringLiteral("raised: ") + primary(e)));
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
    }

    // The payment means walked from the server's own tables: every pay code of the code
    // table has its row of payment means, and every row is held to, on a stay in house
    // (60201, 50,000 of cash paid): its raise kinds, its sign, what must stand behind it
    // and, for a refund, a bound. A code without a row, or a kind of backing this walk
    // has no case for, fails. A kind a site adds is held to its row alike: a refund
    // kind is its code and its row, nothing else.
    void everyMeansHeldToItsRow_data()
    {
        QTest::addColumn<QString>("added"); // the site's own rows, as the administrator writes them
        QTest::newRow("as set up") << QString();
        QTest::newRow("a refund kind added") << addedRefundKind();
    }
    void everyMeansHeldToItsRow()
    {
        QFETCH(QString, added);
        if (added.isEmpty()) {
            sharedCopy();
        } else {
            ownCopy();
            TestDb::adminExec(added, m_service);
        }
        Connection &c = as(QStringLiteral("cash03"));
        const auto table = [&](const QString &sql) {
            DataSet ds;
            c.exec(sql, {}, &ds);
            QList<QStringList> rows;
            for (int r = 0; r < ds.recordCount(); ++r) {
                QStringList row;
                for (int f = 0; f < ds.fieldCount(); ++f)
                    row << ds.value(r, f);
                rows << row;
            }
            return rows;
        };
        for (const QStringList &code : table(QStringLiteral(
                 "SELECT Z.DETAIL FROM ZX010MS Z WHERE Z.HEAD = 'Z0016' AND Z.DETAIL > ' '"
                 " AND NOT EXISTS (SELECT 1 FROM DZM000_MEANS M WHERE M.PAY_CODE = Z.DETAIL)")))
            QFAIL(qPrintable(QStringLiteral("pay code %1 has no row of payment means").arg(code.value(0))));
        // what a line lacking each kind of backing is refused with, at once or at the commit
        const QHash<QString, QString> now{
            {"DEPOSIT", "예약금이(가) 잘못 입력되었습니다."},
            {"CREDIT", "외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요"},
            {"EVENT", "해당 단체에 대한 정보가 정확하지 않습니다."}};
        const QHash<QString, QString> atCommit{{"CARD", "신용카드 승인내역이 없습니다."},
                                               {"VOUCHER", "상품권 자료가 올바르지 않습니다."},
                                               {"LOCKER", "락카 후불 자료가 올바르지 않습니다."},
                                               {"PREPAID", "선수금 자료가 올바르지 않습니다."},
                                               {"REQUEST", "환불 자료가 올바르지 않습니다."}};
        const QStringList kinds{"11", "20", "21", "30"};
        const auto pay = [](const QString &code, const QString &raise, qint64 amount) {
            return QStringLiteral(
                       "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                       " ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=%1 ARAISE_GUBUN=%2 APAY_AMT=%3"
                       " AREFERENCE=9999999999 ASEQ_NO1=999")
                .arg(code, raise)
                .arg(amount);
        };
        const QList<QStringList> means = table(QStringLiteral(
            "SELECT PAY_CODE, array_to_string(RAISE_KINDS, ','), SIGN, BACKING,"
            "       (SELECT COUNT(*) FROM DZM000_MEANS F WHERE F.PAY_CODE = ANY (M.DRAWS_ON)),"
            "       EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'Z0016' AND Z.DETAIL = M.PAY_CODE)"
            "  FROM DZM000_MEANS M ORDER BY PAY_CODE"));
        QVERIFY(!means.isEmpty());
        for (const QStringList &row : means) {
            const QString code = row[0], backing = row[3];
            const QStringList raises = row[1].split(u',', Qt::SkipEmptyParts);
            const int sign = row[2].toInt();
            const QString where = QStringLiteral("pay code %1: ").arg(code);
            QVERIFY2(row[5] == u"t", qPrintable(where + QStringLiteral("not in the code table")));
            // a refund is bounded by the means that fund it: none is left without
            QVERIFY2(sign > 0 || row[4].toInt() > 0,
                     qPrintable(where + QStringLiteral("a refund nothing funds")));
            const auto attempt = [&](const QStringList &steps) {
                c.exec(QStringLiteral("BEGIN"));
                const RollsBack ends{c};
                QString answer;
                try {
                    for (const QString &step : steps) {
                        answer = call(step);
                        if (!answer.isEmpty())
                            break;
                    }
                } catch (const EDatabaseError &e) {
                    answer = QStringLiteral("raised: ") + primary(e);
                }
                return answer;
            };
            for (const QString &kind : kinds) {
                if (!raises.contains(kind))
                    QCOMPARE(attempt({pay(code, kind, sign * 1000)}),
                             QStringLiteral("발생구분이 올바르지 않습니다."));
            }
            if (raises.isEmpty())
                continue; // a page's code only: no line of its own
            const QString raise = raises.contains(u"30") ? QStringLiteral("30") : raises.first();
            QCOMPARE(attempt({pay(code, raise, -sign * 1000)}),
                     QStringLiteral("입금금액이 올바르지 않습니다."));
            if (sign < 0)
                QCOMPARE(attempt({pay(code, raise, -99999999)}),
                         QStringLiteral("환불금액이 입금금액보다 큽니다."));
            const QString small = pay(code, raise, sign * 1000);
            if (now.contains(backing)) {
                QCOMPARE(attempt({small}), now[backing]);
            } else if (atCommit.contains(backing)) {
                QCOMPARE(attempt({small, QStringLiteral("COMMIT")}), atCommit[backing]);
            } else if (backing == u"NONE" || backing == u"REFUND") {
                QCOMPARE(attempt({small, QStringLiteral("COMMIT")}), QString());
            } else {
                QFAIL(qPrintable(where + QStringLiteral("no case for the backing ") + backing));
            }
        }
    }

    // The books' audit judges the means from the same table: each row plants, as the
    // administrator, what a writer must never leave, and the audit of the place names it
    // (the lines written by the transaction reading it, the date read on).
    void auditNamesAMeansWithoutItsBacking_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("named");
        const auto line = [](const QString &raise, const QString &code, const QString &amount,
                             const QString &reference) {
            return QStringLiteral(
                       "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN,"
                       " PAY_CODE, PAY_AMT, REFERENCE) SELECT '1001', 'R100000001', 1, TASK_DATE, 50, '%1',"
                       " '%2', %3, %4 FROM DZ010MS WHERE UPJANG_CODE = '1001'")
                .arg(raise, code, amount, reference);
        };
        QTest::newRow("credit naming nobody")
            << line("30", "170", "100000", "NULL") << "means credit naming nobody, not allowed credit";
        QTest::newRow("credit of a customer not allowed credit")
            << line("30", "170", "100000", "'5120000102'")
            << "means credit naming 5120000102, not allowed credit";
        QTest::newRow("group billing naming no event")
            << line("30", "150", "100000", "'5119999999'")
            << "means group billing naming 5119999999, no open event";
        QTest::newRow("carried deposit the reservation never paid")
            << line("21", "115", "100000", "NULL")
            << "means carried deposit beyond the reservation's deposits";
        QTest::newRow("a raise kind its means does not stand under")
            << line("21", "170", "100000", "'5120000101'") << "state state N, raise kind 21, pay code 170";
        // "{beyond CODE by N}": every refund whose means take in all the refund CODE draws
        // on, as the payment means list them, each N beyond its means
        QTest::newRow("refund at the desk beyond the cash")
            << line("30", "310", "-60000", "NULL") << "{beyond 310 by 10000}";
        QTest::newRow("refund by the finance team after credit")
            << line("30", "170", "100000", "'5120000101'") + "; " +
                   line("30", "320", "-60000", "NULL").replace("50,", "51,")
            << "{beyond 320 by 10000}";
        QTest::newRow("a refund kind added, beyond the cash")
            << addedRefundKind() + "; " + line("30", kAddedRefundCode, "-60000", "NULL")
            << QStringLiteral("{beyond %1 by 10000}").arg(kAddedRefundCode);
        QTest::newRow("a pay code without a row of payment means")
            << "DELETE FROM DZM000_MEANS WHERE PAY_CODE = '170'; " +
                   line("30", "170", "100000", "'5120000101'")
            << "state state N, raise kind 30, pay code 170;state state N, raise kind 30, pay code 170";
        // a night's rate of a stay, N days from the business date
        const auto rate = [](const QString &rsv, int days) {
            return QStringLiteral(
                       "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT,"
                       " UNIT_AMT) SELECT '1001', '%1', 1, to_char(to_date(TASK_DATE, 'YYYYMMDD') + %2,"
                       " 'YYYYMMDD'), 'D1001', 100000, 100000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"
                       " ON CONFLICT DO NOTHING")
                .arg(rsv)
                .arg(days);
        };
        // 60201 홍길동 arrived yesterday; the night lies weeks before the week the audit reads
        QTest::newRow("a rate weeks before the arrival")
            << rate("R100000001", -30) << "rate rate before the arrival {T-1}";
        // 60506 정퇴실 left today without a check-out that left its night
        QTest::newRow("a rate after a departure no check-out explains")
            << rate("R100000004", 0) << "rate rate after the departure {T}";
        // 60405 김영희 (due out in two days) checked out today, its night after tomorrow's
        // departure it replaced named: the check-out explains tonight's and tomorrow's only
        QTest::newRow("a rate beyond the departure an early check-out replaced")
            << "UPDATE DA010MS SET OUT_YN = 'Y', CHECKOUT_DATE = (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001')"
               " WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000002' AND MANAGE_NO = 1;"
               " INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,"
               " BEFORE_CHECKOUT_DATE) SELECT '1001', 'R100000002', 1, 1, 'O', TASK_DATE, '60405',"
               " to_char(to_date(TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD') FROM DZ010MS WHERE UPJANG_CODE = '1001'"
               " ON CONFLICT DO NOTHING"
            << "rate rate after the departure {T}";
    }
    void auditNamesAMeansWithoutItsBacking()
    {
        QFETCH(QString, planted);
        QFETCH(QString, named);
        ownCopy();
        as(QStringLiteral("cash03"));
        // one implicit transaction: the audit reads the planted lines as its own
        const QString found = TestDb::adminExec(
            planted + QStringLiteral("; SELECT string_agg(KIND || ' ' || DETAIL, ';' ORDER BY KIND, DETAIL)"
                                     " FROM test_books_audit('1001', '%1')")
                          .arg(resolve(QStringLiteral("{T}"))),
            m_service);
        // (the planted rows committed with the audit's transaction)
        static const QRegularExpression beyond(QStringLiteral("^\\{beyond (\\d{3}) by (\\d+)\\}$"));
        if (const auto m = beyond.match(named); m.hasMatch())
            named = TestDb::adminExec(
                QStringLiteral("SELECT string_agg('bound refund ' || R.PAY_CODE || ' beyond its means by %2',"
                               " ';' ORDER BY R.PAY_CODE)"
                               "  FROM DZM000_MEANS R, DZM000_MEANS D"
                               " WHERE D.PAY_CODE = '%1' AND R.SIGN < 0 AND R.FUND_RAISE IS NULL"
                               "   AND D.DRAWS_ON <@ R.DRAWS_ON")
                    .arg(m.captured(1), m.captured(2)),
                m_service);
        QCOMPARE(found, resolve(named));
    }

    // What a sound check-out leaves, the audit of the place names nothing of: an early
    // check-out keeps the nights the guest no longer spends (its reversal gives them back),
    // and a stay in the house keeps the nights it spent weeks before the date read.
    void auditAcceptsAnEarlyCheckOut_data()
    {
        // each call "clerk: call", the clerk's session calling
        QTest::addColumn<QStringList>("calls");
        // 60405 김영희, due out in two days
        const QString out =
            QStringLiteral("cash03: PR_DCI010_01 ATASK_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000002"
                           " AMANAGE_NO=1");
        QTest::newRow("an early check-out") << QStringList{out};
        QTest::newRow("an early check-out and its reversal") << QStringList{
            out, QString(out).replace("cash03", "admin01").replace("PR_DCI010_01", "PR_DCI050_01")};
    }
    void auditAcceptsAnEarlyCheckOut()
    {
        QFETCH(QStringList, calls);
        ownCopy();
        // 60201 홍길동 came a month ago, every night of it at its rate, committed before
        TestDb::adminExec(
            QStringLiteral(
                "UPDATE DA010MS S SET CHECKIN_DATE = to_char(to_date(P.TASK_DATE, 'YYYYMMDD') - 30,"
                " 'YYYYMMDD') FROM DZ010MS P WHERE P.UPJANG_CODE = S.UPJANG_CODE"
                " AND S.UPJANG_CODE = '1001' AND S.RSV_NO = 'R100000001' AND S.MANAGE_NO = 1;"
                " INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE,"
                " STANDARD_AMT, UNIT_AMT) SELECT '1001', 'R100000001', 1,"
                " to_char(to_date(P.TASK_DATE, 'YYYYMMDD') - N, 'YYYYMMDD'), 'D1001', 100000,"
                " 100000 FROM DZ010MS P, generate_series(2, 30) N WHERE P.UPJANG_CODE = '1001'"
                " ON CONFLICT DO NOTHING"),
            m_service);
        as(QStringLiteral("cash03"));
        // the guest pays what the folio says in cash first
        const QString owed =
            firstValue(*m_c, QStringLiteral("SELECT FN_DCI010_BALANCE('1001', 'R100000002', 1)"));
        QVERIFY(owed.toLongLong() > 0);
        QCOMPARE(call(QStringLiteral(
                          "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000002 AMANAGE_NO=1 ATASK_DATE={T}"
                          " ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=110"
                          " APAY_AMT=%1")
                          .arg(owed)),
                 QString());
        for (const QString &c : calls) {
            as(c.section(u':', 0, 0));
            QCOMPARE(call(c.section(u':', 1).trimmed()), QString());
        }
        // the nights it gave up still stand
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT COUNT(*) FROM DA030MS R JOIN DZ010MS P USING (UPJANG_CODE)"
                                    " WHERE R.UPJANG_CODE = '1001' AND R.RSV_NO = 'R100000002'"
                                    "   AND R.USE_DATE >= P.TASK_DATE"),
                     m_service),
                 QStringLiteral("2"));
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral("SELECT string_agg(concat_ws(' ', KIND, KEY, DETAIL), ';' ORDER BY KIND, KEY)"
                               " FROM test_books_audit('1001', '%1')")
                    .arg(resolve(QStringLiteral("{T}"))),
                m_service),
            QString());
    }

    // `behind` run on the session `second` in a thread while `first` holds its transaction;
    // once it waits on a lock (or has ended; at most 20 s), `first` commits. Its answer (a
    // raised error's text), and in `waited` whether it had to wait.
    QString behindCommit(Connection &first, Connection &second, const std::function<QString()> &behind,
                         bool &waited)
    {
        return TestDb::commitBehind(
            first, second, m_service,
            [&]() -> QString {
                try {
                    return behind();
                } catch (const EDatabaseError &e) {
                    return primary(e);
                }
            },
            &waited);
    }

    // Two stays pay by the same ledger at once with different vouchers or lockers: the
    // ledger numbers its rows in one sequence, so the second line's payment sequence waits
    // for the first's save and comes after it, whatever each names.
    void ledgerNumberDrawnInTurns_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("firstReference");
        QTest::addColumn<QString>("use"); // the first line's use, under the sequence drawn
        QTest::addColumn<QString>("secondReference");
        QTest::newRow("vouchers") << "160"
                                  << "5000000001"
                                  << "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                                     " APAY_SEQ={PAYSEQ1001R100000001-1} APUB_NO=5000000001 ATICKET_KIND=01"
                                     " APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2"
                                  << "5000000002";
        QTest::newRow("lockers")
            << "140"
            << "0101-01"
            << "PR_DZM000_03 ASALE_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1"
               " ASEQ_NO=2 ASEQ_NO1={PAYSEQ1001R100000001-1} ALOCKER_NO=0101 ALOCKER_SEQ=01"
               " ABILL_NO=60201 ASALE_YN=Y ASALE_AMT=30000"
            << "0202-01";
    }
    void ledgerNumberDrawnInTurns()
    {
        QFETCH(QString, code);
        QFETCH(QString, firstReference);
        QFETCH(QString, use);
        QFETCH(QString, secondReference);
        auto [first, second] = twoWorkstations();
        const auto line = [&](const QString &rsv, const QString &reference) {
            return QStringLiteral(
                       "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=%1 AMANAGE_NO=1 ATASK_DATE={T} ARAISE_GUBUN=30"
                       " ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=%2 APAY_AMT=30000 AREFERENCE=%3")
                .arg(rsv, code, reference);
        };
        first.exec(QStringLiteral("BEGIN"));
        QCOMPARE(call(line(QStringLiteral("R100000001"), firstReference)), QString());
        QCOMPARE(call(use), QString());
        const QString firstSeq = resolve(QStringLiteral("{PAYSEQ1001R100000001-1}"));
        m_c = second.get();
        second->exec(QStringLiteral("BEGIN"));
        bool waited = false;
        const QString answer = behindCommit(
            first, *second, [&] { return call(line(QStringLiteral("R100000002"), secondReference)); },
            waited);
        QCOMPARE(answer, QString());
        QVERIFY(waited);
        QCOMPARE(resolve(QStringLiteral("{PAYSEQ1001R100000002-1}")), QString::number(firstSeq.toInt() + 1));
        second->exec(QStringLiteral("ROLLBACK"));
    }

    // Two stays spend one balance-checked prepaid account (800,000 left) at once, each
    // within the balance alone and beyond it together: the second waits for the first's
    // account rows and is refused; the account never goes below nought.
    void prepaidBalanceSpentOnceByTwoStays()
    {
        auto [first, second] = twoWorkstations();
        const auto line = [](const QString &rsv) {
            return QStringLiteral(
                       "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=%1 AMANAGE_NO=1 ATASK_DATE={T} ARAISE_GUBUN=30"
                       " ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=430 APAY_AMT=600000"
                       " AREFERENCE=5120000103 ASEQ_NO1=0")
                .arg(rsv);
        };
        const QString use =
            QStringLiteral("PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T}"
                           " ASEQ_NO=0 AIPGUM_AMT=600000 AEDITSTATUS=2 AUPJANG_CODE=1001");
        first.exec(QStringLiteral("BEGIN"));
        QCOMPARE(call(line(QStringLiteral("R100000001"))), QString());
        QCOMPARE(call(use), QString());
        m_c = second.get();
        second->exec(QStringLiteral("BEGIN"));
        bool waited = false;
        // the second stay's line takes the account's lock as it is written
        const QString answer = behindCommit(
            first, *second,
            [&] {
                const QString lineAnswer = call(line(QStringLiteral("R100000002")));
                return lineAnswer.isEmpty() ? call(use) : lineAnswer;
            },
            waited);
        second->exec(QStringLiteral("ROLLBACK"));
        QVERIFY(waited);
        QCOMPARE(answer, QStringLiteral("입금금액이 선수금잔액보다 큽니다."));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT SUM(BAL_AMOUNT) FROM VG090MS WHERE ID_CODE = '5120000103'"),
                     m_service),
                 QStringLiteral("200000"));
    }

    // Two workstations give back the cash of one stay (50,000 paid) at once, each within
    // it alone: the second waits for the first and is refused, whether it is a second
    // refund or the deletion of the cash line the first refund gives back.
    void cashGivenBackOnceByTwoWorkstations_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QString>("refusal");
        const QString beyondPaid = QStringLiteral("환불금액이 입금금액보다 큽니다.");
        const QString line = QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => 'R100000001', AMANAGE_NO => '1',"
            " ATASK_DATE => $1, ASEQ_NO => NULL, ARAISE_GUBUN => '30', APAY_CODE => '%1', APAY_AMT => '%2',"
            " AITEM_STAT => 'N', ADONG_GUBUN => '60', AREFERENCE => NULL, ASEQ_NO1 => '0', AREMARKS => NULL,"
            " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL,"
            " ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => %3, AFIRST_RSV_NO => 'R100000001', AFIRST_MANAGE_NO => '1',"
            " AFIRST_TASK_DATE => $1, AFIRST_SEQ_NO => '1', AU_EMP_NO => NULL, AU_IP => 'x', AEDITSTATUS => '%4',"
            " ACLIENT_KEY => gen_random_uuid()::TEXT)");
        const QString refund1 = line.arg(QStringLiteral("310"), QStringLiteral("-30000"),
                                         QStringLiteral("NULL"), QStringLiteral("2"));
        const QString refund2 = line.arg(QStringLiteral("320"), QStringLiteral("-30000"),
                                         QStringLiteral("NULL"), QStringLiteral("2"));
        const QString deletion = line.arg(QStringLiteral("110"), QStringLiteral("0"),
                                          QStringLiteral("'1001'"), QStringLiteral("3"));
        QTest::newRow("two refunds at the desk") << refund1 << refund1 << beyondPaid;
        QTest::newRow("a refund at the desk and one by the finance team") << refund1 << refund2 << beyondPaid;
        QTest::newRow("a refund and the deletion of its cash")
            << refund1 << deletion
            << QStringLiteral(
                   "입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0");
    }
    void cashGivenBackOnceByTwoWorkstations()
    {
        QFETCH(QString, held);
        QFETCH(QString, behind);
        QFETCH(QString, refusal);
        auto [first, second] = twoWorkstations();
        const QString date = resolve(QStringLiteral("{T}"));
        first.exec(QStringLiteral("BEGIN"));
        QCOMPARE(firstValue(first, held, {date}), QString());
        bool waited = false;
        const QString answer = behindCommit(
            first, *second, [&] { return firstValue(*second, behind, {date}); }, waited);
        QVERIFY(waited);
        QCOMPARE(answer, refusal);
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT SUM(PAY_AMT) FROM DC030MS WHERE RSV_NO = 'R100000001'"
                                             " AND ITEM_STAT = 'N'"),
                              m_service),
            QStringLiteral("20000"));
    }

    // A desk refund on one room of a reservation and a cash receipt on another room of it
    // take the reservation's cash in turn, whichever comes first: the deposit one room
    // carries is declared or handed back, not both. So do two receipts of its rooms on the
    // place's two terminals: the cash is declared once. The second waits and is refused.
    void cashReceiptAndRefundOfOneReservationTakeTurns_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("refusal");
        const QString overOpen =
            QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!");
        QTest::newRow("the refund first") << "refund"
                                          << "receipt" << overOpen;
        QTest::newRow("the receipt first")
            << "receipt"
            << "refund"
            << QStringLiteral(
                   "입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0");
        QTest::newRow("receipts on the two terminals") << "receipt"
                                                       << "receipt on 02" << overOpen;
    }
    void cashReceiptAndRefundOfOneReservationTakeTurns()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, refusal);
        ownCopy();
        // 10,000,000 of deposits paid in, carried on 60302 (R100000003-1); 60303 is its room-mate
        TestDb::adminExec(QStringLiteral("INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN)"
                                         " VALUES ('R100000003', 99, '115', 10000000, 'Y')"),
                          m_service);
        Connection &held = as(QStringLiteral("cash03"));
        const QString carried = QStringLiteral(
            "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1 ATASK_DATE={T} ARAISE_GUBUN=21"
            " ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=115 APAY_AMT=10000000");
        QCOMPARE(call(carried), QString());
        const QString open = TestDb::adminExec(
            QStringLiteral("SELECT FN_DZM000_CASH_OPEN('1001', 'R100000003', NULL::TEXT, '60303')"),
            m_service);
        QVERIFY2(open.toLongLong() >= 10000000, qPrintable(open));
        const QString receipt =
            QStringLiteral(
                "PR_DZM000_20 ASALE_DATE={T} AUPJANG_CODE=1001 APOS_NO=01 ABILL_NO=60303 ASALE_YN=Y"
                " AAGREE_YN=Y AINDIVIDUAL_YN=Y ACARD_NO=01012345678 ATRACK_TWO=R100000003"
                " AAGREE_AMT=%1 AAGREE_NO=C0000009 AAGREE_DATE={T}")
                .arg(open);
        const QHash<QString, QString> calls{
            {"refund", "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000003 AMANAGE_NO=1 ATASK_DATE={T}"
                       " ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=310"
                       " APAY_AMT=-10000000"},
            {"receipt", receipt},
            // the other terminal, on the room carrying the deposit
            {"receipt on 02", QString(receipt)
                                  .replace("APOS_NO=01", "APOS_NO=02")
                                  .replace("ABILL_NO=60303", "ABILL_NO=60302")
                                  .replace("C0000009", "C0000010")}};
        auto behind = TestDb::clientConnection(TestDb::tcpService(m_service), QStringLiteral("cash03"));
        held.exec(QStringLiteral("BEGIN"));
        QCOMPARE(call(calls.value(first)), QString());
        m_c = behind.get();
        behind->exec(QStringLiteral("BEGIN"));
        bool waited = false;
        const QString answer = behindCommit(
            held, *behind, [&] { return call(calls.value(second)); }, waited);
        behind->exec(QStringLiteral("ROLLBACK"));
        QVERIFY(waited);
        QCOMPARE(answer, refusal);
        // one of the two stored
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT (SELECT COUNT(*) FROM DC030MS WHERE RSV_NO = 'R100000003'"
                                    " AND PAY_CODE = '310' AND ITEM_STAT = 'N')"
                                    " + (SELECT COUNT(*) FROM IA035MS WHERE TRACK_TWO = 'R100000003')"),
                     m_service),
                 QStringLiteral("1"));
    }

    // A night's rate takes the stay's row as every money writer of the stay does: behind a
    // payment in flight on the stay it waits for it (a check-out would be seen, not crossed).
    void nightlyRateWaitsForTheStay()
    {
        ownCopy();
        Connection *front = &as(QStringLiteral("front02"));
        Connection *payer = &as(QStringLiteral("cash03"));
        const QString date = resolve(QStringLiteral("{T}"));
        DataSet pid;
        front->exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &pid);
        payer->exec(QStringLiteral("BEGIN"));
        const RollsBack ends{*payer};
        QCOMPARE(firstValue(*payer,
                            QStringLiteral(
                                "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001',"
                                " ARSV_NO => 'R100000001', AMANAGE_NO => '1', ATASK_DATE => $1,"
                                " ASEQ_NO => NULL, ARAISE_GUBUN => '30', APAY_CODE => '110',"
                                " APAY_AMT => '10000', AITEM_STAT => 'N', ADONG_GUBUN => '60',"
                                " AREFERENCE => NULL, ASEQ_NO1 => '0', AREMARKS => NULL,"
                                " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL,"
                                " ACO_TASK_DATE => NULL, ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => NULL,"
                                " AFIRST_RSV_NO => NULL, AFIRST_MANAGE_NO => NULL,"
                                " AFIRST_TASK_DATE => NULL, AFIRST_SEQ_NO => NULL, AU_EMP_NO => NULL,"
                                " AU_IP => 'x', AEDITSTATUS => '2', ACLIENT_KEY => gen_random_uuid()::TEXT)"),
                            {date}),
                 QString());
        std::atomic<bool> done = false;
        QString answer;
        std::thread rate([&] {
            try {
                answer = firstValue(
                    *front,
                    QStringLiteral(
                        "SELECT AERROR_MSG FROM PR_DAI010_02(ATASK_DATE => $1, AUPJANG_CODE => '1001',"
                        " ARSV_NO => 'R100000001', AMANAGE_NO => '1', ACHECKIN_TYPE => '1',"
                        " AMENU_CODE => 'D1001', AMENU_ITEM1 => 'S1', AMENU_ITEM2 => '402',"
                        " AMENU_ITEM3 => 'ST', AMENU_ITEM4 => '01', AMENU_ITEM5 => '1', AMOM_OVER_YN => 'N',"
                        " ASTANDARD_AMT => '220000', AHALIN_RATE => '0', AUNIT_AMT => '200000',"
                        " AFNB_AMT => '0', ACHANGE_RATE_REASON => NULL, AU_EMP_NO => NULL, AU_IP => 'x')"),
                    {date});
            } catch (const EDatabaseError &e) {
                answer = primary(e);
            }
            done = true;
        });
        bool waiting = false;
        QDeadlineTimer deadline(20000);
        while (!done && !waiting && !deadline.hasExpired()) {
            waiting = TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                                       " AND wait_event_type = 'Lock'")
                                            .arg(pid.value(0, 0)),
                                        m_service) == u"1";
            if (!waiting)
                QThread::msleep(20);
        }
        payer->exec(QStringLiteral("COMMIT"));
        rate.join();
        QVERIFY(waiting);
        QCOMPARE(answer, QString());
    }

    // The line-number draw inside a charge's save: past the last number of five digits it
    // refuses in words, where the next line would overflow its column.
    void drawPastTheLastNumberIsRefused()
    {
        ownCopy();
        as(QStringLiteral("cash03"));
        TestDb::write(QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
            " SALE_AMT, NET_AMT, VAT_AMT, ITEM_STAT) SELECT '1001', 'R100000001', 1, TASK_DATE,"
            " 99999, 'D3004', 1, 1, 0, 'D' FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        QString refusal;
        try {
            refusal = call(
                QStringLiteral("PR_DCI020_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                               " AMENU_CODE=D3004 AMENU_ITEM1=0 AMENU_ITEM2=1 AMENU_ITEM3=0 AMENU_ITEM4=0"
                               " AMENU_ITEM5=0 AUNIT_AMT=100000 AMENU_CNT=1 ASALE_AMT=100000 ANET_AMT=90909"
                               " AVAT_AMT=9091 ASVC_AMT=0 ADONG_GUBUN=60 AEDITSTATUS=2"));
        } catch (const EDatabaseError &e) {
            refusal = primary(e);
        }
        m_c->exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(refusal, QStringLiteral("채번 범위 초과"));
    }
};

QTEST_GUILESS_MAIN(TestHostileWorkstation)
#include "tst_hostileworkstation.moc"
