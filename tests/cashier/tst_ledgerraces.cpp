// The ledgers of the payment means spent by two workstations at once, and used by a line
// no longer there. The cases come from the table of payment means (DZM000_MEANS): every
// means whose backing keeps a balance (a prepaid account, a voucher's face, the deposit a
// reservation paid in, what a stay paid that its refunds hand back) is spent by two
// cashiers at once, each within the balance alone and beyond it together: the first is
// stored, the second waits for it and is refused in the system's words, and the books
// agree after (test_books_audit of tests/db). Every means whose use is written beside its
// line is used after its line was deleted in the same transaction, and is refused. A
// backing the table names that is in neither list below fails.
#include "ClientCalls.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/Errors.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// a payment line of a stay of 1001: stay, pay code, amount, the rest of the call, the room
// of the reservation
QString pay(const QString &rsv, const QString &code, const QString &amt, const QString &more,
            const QString &manage = QStringLiteral("1"))
{
    return QStringLiteral(
               "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=%1 AMANAGE_NO=%5 ATASK_DATE={T} ADONG_GUBUN=60"
               " AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=%2 APAY_AMT=%3 %4")
        .arg(rsv, code, amt, more, manage);
}

// Two cashiers spending one balance: what each calls (in its own transaction, on its own
// stay or the same one), the first's stored, the second's refusal, and a ledger's sum
// after ("SQL" "value") besides the audit naming nothing.
struct Race
{
    QString fixture; // written by the administrator before, committed
    QStringList first;
    QStringList second;
    QString refusal;
    QString ledger;
    QString ledgerAfter;
};

// The race of each backing that keeps a balance, for a pay code of it under a raise kind.
// 60201 홍길동 (R100000001) has 50,000 of cash deposits; 60405 김영희 (R100000002) is in
// house too; R100000003 is a group of three rooms in house.
std::optional<Race> raceOf(const QString &backing, const QString &code, const QString &raise)
{
    const QString kind = QStringLiteral("ARAISE_GUBUN=") + raise;
    if (backing == u"PREPAID") {
        // a balance-checked account holding 800,000: two stays of 600,000 each
        const auto spend = [&](const QString &rsv) {
            return QStringList{
                pay(rsv, code, "600000", kind + " AREFERENCE=5120000103 ASEQ_NO1=0"),
                "PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T} ASEQ_NO=0"
                " AIPGUM_AMT=600000 AEDITSTATUS=2 AUPJANG_CODE=1001"};
        };
        return Race{{},
                    spend("R100000001"),
                    spend("R100000002"),
                    QStringLiteral("입금금액이 선수금잔액보다 큽니다."),
                    "SELECT SUM(BAL_AMOUNT) FROM VG090MS WHERE ID_CODE = '5120000103'",
                    "200000"};
    }
    if (backing == u"VOUCHER") {
        // a voucher of 50,000 the resort sold, nothing used: two stays of 30,000 each
        const auto spend = [&](const QString &rsv, const QString &room) {
            return QStringList{
                pay(rsv, code, "30000", kind + " AREFERENCE=5000000001"),
                "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=" + room +
                    " ASALE_YN=Y APAY_SEQ={PAYSEQ1001" + rsv + "-1}" +
                    " APUB_NO=5000000001 ATICKET_KIND=01 APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2"};
        };
        return Race{{},
                    spend("R100000001", "60201"),
                    spend("R100000002", "60405"),
                    QStringLiteral("상품권 입금금액이(가) 잘못 입력되었습니다."),
                    "SELECT USE_AMT FROM KD010MS WHERE PUB_NO = '5000000001'",
                    "30000"};
    }
    if (backing == u"DEPOSIT") {
        // the group's reservation paid 100,000 in: two of its rooms carry 60,000 each
        const auto carry = [&](const QString &manage) {
            return QStringList{pay("R100000003", code, "60000", kind + " ASEQ_NO1=0", manage)};
        };
        return Race{
            QStringLiteral("INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN) VALUES"
                           " ('R100000003', 90, '%1', 100000, 'Y')")
                .arg(code),
            carry("1"),
            carry("2"),
            QStringLiteral("예약금이(가) 잘못 입력되었습니다."),
            QStringLiteral("SELECT SUM(PAY_AMT) FROM DC030MS WHERE RSV_NO = 'R100000003' AND PAY_CODE = '%1'"
                           " AND ITEM_STAT = 'N'")
                .arg(code),
            "60000"};
    }
    if (backing == u"REFUND") {
        // the 50,000 the stay paid: two refunds of 30,000
        const QStringList give{pay("R100000001", code, "-30000", kind + " ASEQ_NO1=0")};
        return Race{
            {},
            give,
            give,
            QStringLiteral("환불금액이 입금금액보다 큽니다."),
            QStringLiteral("SELECT SUM(PAY_AMT) FROM DC030MS WHERE RSV_NO = 'R100000001' AND PAY_CODE = '%1'"
                           " AND ITEM_STAT = 'N'")
                .arg(code),
            "-30000"};
    }
    if (backing == u"REQUEST") {
        // the 50,000 of deposits: two requests to the finance team of 30,000
        const QStringList ask{pay("R100000001", code, "-30000", kind + " ASEQ_NO1=0"),
                              "PR_DZM000_07 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                              " AREFUND_AMT=30000 ASEQ_NO1=0 AEDITSTATUS=2"};
        return Race{{},
                    ask,
                    ask,
                    QStringLiteral("환불금액이 입금금액보다 큽니다."),
                    "SELECT SUM(REFUND_AMT) FROM DC031MS WHERE RSV_NO = 'R100000001' AND CANCEL_YN = 'N'",
                    "30000"};
    }
    return std::nullopt;
}

// The backings that keep no balance two workstations could overspend, and why.
const QMap<QString, QString> kNoBalance{
    {"NONE", "cash stands on nothing"},
    {"CARD", "one sale record per line: its borrowing is refused at the commit (cardSaleOfAnotherRoom)"},
    {"CREDIT", "credit is allowed or not: no limit is kept"},
    {"EVENT", "a group is billed afterwards: no balance"},
    {"LOCKER", "a locker is charged once a day: the second charge finds it taken"},
};

// The use written beside a line of each backing that has one, for a line of 60201 of
// the pay code, amount and reference the use names: the line's call and the use's.
std::optional<QStringList> useOf(const QString &backing, const QString &code, const QString &raise)
{
    const QString kind = QStringLiteral("ARAISE_GUBUN=") + raise;
    if (backing == u"VOUCHER")
        return QStringList{pay("R100000001", code, "30000", kind + " AREFERENCE=5000000001"),
                           "PR_DZM000_05 ASALE_DATE={T} AUPJANG_CODE=1001 ABILL_NO=60201 ASALE_YN=Y"
                           " APAY_SEQ={PAYSEQ1001R100000001-1}"
                           " APUB_NO=5000000001 ATICKET_KIND=01 APUB_AMT=50000 AUSE_AMT=30000 AEDITSTATUS=2"};
    if (backing == u"PREPAID")
        return QStringList{pay("R100000001", code, "300000", kind + " AREFERENCE=5120000103 ASEQ_NO1=0"),
                           "PR_DZM000_06 ACODE_TYPE=5120000103 AID_CODE=5120000103 AIPGUM_DATE={T} ASEQ_NO=0"
                           " AIPGUM_AMT=300000 AEDITSTATUS=2 AUPJANG_CODE=1001"};
    if (backing == u"LOCKER")
        return QStringList{
            pay("R100000001", code, "35000", kind + " AREFERENCE=0101-01 ASEQ_NO1=1"),
            "PR_DZM000_03 ASALE_DATE={T} AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ASEQ_NO=2"
            " ASEQ_NO1=1 ALOCKER_NO=0101 ALOCKER_SEQ=01 ABILL_NO=60201 ASALE_YN=Y ASALE_AMT=35000"};
    if (backing == u"REQUEST")
        return QStringList{pay("R100000001", code, "-30000", kind + " ASEQ_NO1=0"),
                           "PR_DZM000_07 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}"
                           " AREFUND_AMT=30000 ASEQ_NO1=0 AEDITSTATUS=2"};
    return std::nullopt;
}

struct Means
{
    QString code, backing, raise;
    bool useWritten;
};

} // namespace

class TestLedgerRaces : public QObject
{
    Q_OBJECT

    QList<Means> m_means; // the payment means that write a line of their own

    // A cashier's session on the case's copy and the calls through it.
    struct Clerk
    {
        std::unique_ptr<Connection> c;
        ClientCalls calls{[this]() -> Connection & { return *c; }};
        explicit Clerk(const QString &db) : c(TestDb::clientConnection(TestDb::tcpService(db), "cash03")) {}
        // each call in turn, up to the first that does not write: its answer ("" when all wrote)
        QString run(const QStringList &steps)
        {
            try {
                for (const QString &s : steps) {
                    const QString answer =
                        calls.call(s, [this](const QString &v) { return calls.resolve(v); });
                    if (!answer.isEmpty())
                        return answer;
                }
            } catch (const EDatabaseError &e) {
                return ClientCalls::primary(e);
            }
            return QString();
        }
    };

    // The audit of 1001 from the first date the calls named ("{T-N}" in an argument named
    // ...DATE), or from its business date: every date a call wrote is judged.
    QString audit(const QString &db, const QStringList &calls = {})
    {
        static const QRegularExpression named(QStringLiteral("DATE=\\{T(-\\d+)?\\}"));
        int back = 0;
        for (const QString &c : calls)
            for (auto it = named.globalMatch(c); it.hasNext();)
                back = std::min(back, it.next().captured(1).toInt());
        return TestDb::adminExec(
            QStringLiteral(
                "SELECT string_agg(KIND || ' ' || KEY || ': ' || DETAIL, '; ')"
                " FROM DZ010MS D,"
                " test_books_audit(D.UPJANG_CODE, to_char(to_date(D.TASK_DATE, 'YYYYMMDD') + %1, 'YYYYMMDD'))"
                " WHERE D.UPJANG_CODE = '1001'")
                .arg(back),
            db);
    }

private slots:
    void initTestCase()
    {
        TestDb::freshDatabase();
        const QStringList rows = TestDb::adminRows(
            QStringLiteral("SELECT PAY_CODE, BACKING, CASE WHEN '30' = ANY (RAISE_KINDS) THEN '30'"
                           " ELSE RAISE_KINDS[1] END, FN_DZM000_USE_WRITTEN(BACKING)"
                           " FROM DZM000_MEANS WHERE cardinality(RAISE_KINDS) > 0 ORDER BY PAY_CODE"));
        for (const QString &r : rows) {
            const QStringList f = r.split(u'|');
            m_means << Means{f[0], f[1], f[2], f[3] == u"t"};
        }
        QVERIFY(m_means.size() >= 10);
    }
    void cleanupTestCase() { TestDb::dropAll(); }

    // Every backing of the table has its race here or is known to keep no balance, and
    // every means whose use is written beside its line has that use here.
    void everyMeansHasItsCase()
    {
        for (const Means &m : m_means) {
            QVERIFY2(raceOf(m.backing, m.code, m.raise) || kNoBalance.contains(m.backing),
                     qPrintable(m.code + QStringLiteral(": no race for the backing ") + m.backing));
            QVERIFY2(!raceOf(m.backing, m.code, m.raise) || !kNoBalance.contains(m.backing),
                     qPrintable(m.code));
            QVERIFY2(!m.useWritten || useOf(m.backing, m.code, m.raise),
                     qPrintable(m.code + QStringLiteral(": no use for the backing ") + m.backing));
        }
    }

    void twoSpendOneBalance_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("backing");
        QTest::addColumn<QString>("raise");
        for (const Means &m : m_means)
            if (raceOf(m.backing, m.code, m.raise))
                QTest::newRow(qPrintable(m.code + u' ' + m.backing)) << m.code << m.backing << m.raise;
    }
    void twoSpendOneBalance()
    {
        QFETCH(QString, code);
        QFETCH(QString, backing);
        QFETCH(QString, raise);
        const Race race = *raceOf(backing, code, raise);
        const QString db = TestDb::freshDatabase();
        if (!race.fixture.isEmpty())
            TestDb::adminExec(race.fixture, db);
        Clerk first(db);
        Clerk second(db);
        first.c->exec(QStringLiteral("BEGIN"));
        const QString stored = first.run(race.first);
        if (!stored.isEmpty())
            first.c->exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(stored, QString());
        second.c->exec(QStringLiteral("BEGIN"));
        bool waited = false;
        QString answer = TestDb::commitBehind(
            *first.c, *second.c, db, [&] { return second.run(race.second); }, &waited);
        if (answer.isEmpty()) {
            // stored as well: what its commit says
            try {
                second.c->exec(QStringLiteral("COMMIT"));
            } catch (const EDatabaseError &e) {
                answer = ClientCalls::primary(e);
            }
        } else {
            second.c->exec(QStringLiteral("ROLLBACK"));
        }
        QCOMPARE(answer, race.refusal);
        QCOMPARE(TestDb::adminExec(race.ledger, db), race.ledgerAfter);
        QCOMPARE(audit(db, race.first + race.second), QString());
    }

    // A line written, deleted, then its use asked for, in one transaction: the use settles
    // no line, and the ledger does not move.
    void useOfADeletedLineRefused_data()
    {
        QTest::addColumn<QStringList>("steps");
        for (const Means &m : m_means)
            if (m.useWritten)
                QTest::newRow(qPrintable(m.code + u' ' + m.backing)) << *useOf(m.backing, m.code, m.raise);
    }
    void useOfADeletedLineRefused()
    {
        QFETCH(QStringList, steps);
        Clerk clerk(TestDb::freshDatabase());
        clerk.c->exec(QStringLiteral("BEGIN"));
        const ClientCalls::RollsBack ends{*clerk.c};
        const QString ledgers = QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM KD030MS) || ' ' || (SELECT SUM(USE_AMT) FROM KD010MS) || ' '"
            " || (SELECT COUNT(*) FROM VG090DT) || ' ' || (SELECT SUM(BAL_AMOUNT) FROM VG090MS) || ' '"
            " || (SELECT COUNT(*) FROM HA030MS) || ' ' || (SELECT COUNT(*) FROM HA090MS) || ' '"
            " || (SELECT COUNT(*) FROM DC031MS)");
        const QString before = ClientCalls::firstValue(*clerk.c, ledgers);
        QCOMPARE(clerk.run({steps.first()}), QString());
        const QString seq = ClientCalls::firstValue(
            *clerk.c,
            QStringLiteral("SELECT MAX(SEQ_NO) FROM DC030MS WHERE UPJANG_CODE = '1001'"
                           " AND RSV_NO = 'R100000001' AND TASK_DATE = (SELECT TASK_DATE FROM DZ010MS"
                           " WHERE UPJANG_CODE = '1001')"));
        QCOMPARE(clerk.run(
                     {QStringLiteral("PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1"
                                     " ATASK_DATE={T} ARAISE_GUBUN=30 APAY_CODE=110 APAY_AMT=0 ADONG_GUBUN=60"
                                     " AEDITSTATUS=3 AFIRST_UPJANG_CODE=1001 AFIRST_RSV_NO=R100000001"
                                     " AFIRST_MANAGE_NO=1 AFIRST_TASK_DATE={T} AFIRST_SEQ_NO=") +
                      seq}),
                 QString());
        QCOMPARE(clerk.run({steps.last()}), QStringLiteral("입금내역이 없습니다. 다시 조회하여 주십시요."));
        QCOMPARE(ClientCalls::firstValue(*clerk.c, ledgers), before);
    }

    // A card line stands on a sale of its own stay's room: a sale recorded for another room
    // under the line's pay sequence and amount does not carry it.
    void cardSaleOfAnotherRoom()
    {
        const QString db = TestDb::freshDatabase();
        // 60405 김영희's sale under pay sequence 77
        TestDb::adminExec(
            QStringLiteral("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO,"
                           " SALE_YN, SALE_AMT, AGREE_NO) SELECT TASK_DATE, '1001', '01', 77, '60405',"
                           " 'Y', 30000, '12345678' FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
            db);
        Clerk clerk(db);
        clerk.c->exec(QStringLiteral("BEGIN"));
        QCOMPARE(clerk.run({pay("R100000001", "120", "30000",
                                "ARAISE_GUBUN=30 AREFERENCE=4012******0004 ASEQ_NO1=77 AREMARKS=12345678")}),
                 QString());
        QString refusal;
        try {
            clerk.c->exec(QStringLiteral("COMMIT"));
        } catch (const EDatabaseError &e) {
            refusal = ClientCalls::primary(e);
        }
        QCOMPARE(refusal, QStringLiteral("신용카드 승인내역이 없습니다."));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral(
                         "SELECT COUNT(*) FROM DC030MS WHERE RSV_NO = 'R100000001' AND PAY_CODE = '120'"),
                     db),
                 QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestLedgerRaces)
#include "tst_ledgerraces.moc"
