// Every money writer as a modified workstation calls it: the client's role over TCP with
// the operator confirmed, each routine it may execute that writes a folio line, a ledger
// of a payment means, a rate, a coupon, a night-audit mark or day-close sum, a stock
// balance, a number drawn, a bill or a stay's state (found in the catalog by the tables
// its source, the source of what it calls and of the triggers of what it writes, writes),
// called from one valid call of its own with each argument in turn made hostile by a
// table of kinds and the codes of the code tables, and with the call made twice, without
// its companion and as the companion alone. Each answer is a refusal in the system's words
// or a write, and after it the books of the places the call named agree (test_books_audit
// of tests/db) and it wrote no table the audit has no rule for. Then the night's steps
// run after the hostile calls that were stored, and the books still agree.
#include "ClientCalls.h"
#include "ValidCalls.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <algorithm>
#include <stdexcept>

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUuid>

namespace {

// The tables whose writers are swept: folio lines, the payment means' ledgers, rates,
// coupons, the night audit's marks and the day close's sums, room stock, the numbers
// drawn, the bill's head and lines, and a stay's state.
const QStringList kMoneyTables{
    "DC020MS",      "DC021MS", "DC022MS", "DC030MS",        "DC040MS", // folio lines
    "DC031MS",      "KD010MS", "KD030MS", "VG090MS",        "VG090DT", //
    "HA030MS",      "HA090MS", "FA050MS", "DZM000_USE_DUE",            // ledgers
    "IA020MS",      "IA030MS", "IA030DT", "IA035MS",        "CB010MS", //
    "DA030MS",                                                         // rates
    "DA090MS",      "BA040MS", "BJ020MS",                              // coupons
    "DE010MS",      "DZ010MS", "KE020MS", "DE050MS",        "DF021MS", // night audit
    "DE020MS",      "DE030MS", "DE040MS", "DE041MS",        "DE051MS", //
    "DE060MS",      "DE070MS", "DE071MS", "DA030SS",                   // day close
    "DH010MS",      "DH020MS",                                         // stock
    "ZX040DT",                                                         // numbers drawn
    "DC010MS",      "DC011MS",                                         // the bill
    "DA010MS",      "DC012MH",                                         // a stay's state
    "DZM000_ADJUST"};                                                  // adjustment pairs

// The writers: every routine the client's role may execute whose source, the source of a
// routine it names, or of a trigger on a table it writes (and so on) inserts into,
// updates or deletes from one of the tables. A routine that runs as its caller writes
// only what the client's role may write itself.
const char *kWritersSql =
    "WITH RECURSIVE F AS ("
    "  SELECT P.oid, lower(P.proname) AS NAME, P.prosrc, P.prosecdef FROM pg_proc P"
    "    JOIN pg_namespace N ON N.oid = P.pronamespace"
    "   WHERE N.nspname NOT IN ('pg_catalog', 'information_schema') AND P.prolang <> 12"
    "     AND NOT EXISTS (SELECT 1 FROM pg_depend D WHERE D.classid = 'pg_proc'::REGCLASS AND D.objid = P.oid"
    "                        AND D.deptype = 'e')),"
    " WRITES AS (SELECT DISTINCT F.NAME, upper(regexp_replace(M[2], '^.*\\.', '')) AS T"
    "              FROM F, regexp_matches(F.prosrc, '(insert\\s+into|update|delete\\s+from|merge\\s+into)\\s+([a-z0-9_.]+)', 'gi') M),"
    " CALLS AS (SELECT DISTINCT F.NAME, G.NAME AS CALLEE"
    "             FROM F, regexp_matches(F.prosrc, '\\m([a-z_][a-z0-9_]*)\\s*\\(', 'gi') M"
    "             JOIN F G ON G.NAME = lower(M[1]) WHERE G.NAME <> F.NAME"
    "           UNION SELECT DISTINCT W.NAME, lower(P.proname) FROM WRITES W"
    "             JOIN pg_class C ON upper(C.relname) = W.T"
    "             JOIN pg_trigger T ON T.tgrelid = C.oid AND NOT T.tgisinternal JOIN pg_proc P ON P.oid = T.tgfoid),"
    " R (ROOT, SECDEF, NAME) AS (SELECT NAME, prosecdef, NAME FROM F WHERE has_function_privilege(oid, 'EXECUTE')"
    "                    UNION SELECT R.ROOT, R.SECDEF, C.CALLEE FROM R JOIN CALLS C ON C.NAME = R.NAME)"
    " SELECT DISTINCT upper(R.ROOT), W.T FROM R JOIN WRITES W ON W.NAME = R.NAME"
    "  WHERE W.T = ANY($1::TEXT[])"
    "    AND (R.SECDEF OR EXISTS (SELECT 1 FROM pg_class C WHERE upper(C.relname) = W.T AND C.relkind IN ('r', 'p')"
    "                               AND has_table_privilege(C.oid, 'INSERT, UPDATE, DELETE')))"
    " ORDER BY 1, 2";

// The payment means and raise kinds the audit has no rule for (test_books_audit_judges):
// a pay code of a backing it does not name, a raise kind of a means outside the code
// table's it holds lines to.
const char *kUnjudgedMeansSql =
    "SELECT 'pay code ' || M.PAY_CODE || ' backed by ' || M.BACKING || ': no rule to judge it' FROM DZM000_MEANS M"
    " WHERE M.BACKING NOT IN (SELECT NAME FROM test_books_audit_judges() WHERE WHAT = 'backing')"
    " UNION ALL SELECT 'pay code ' || M.PAY_CODE || ' under raise kind ' || K || ': no rule to judge it'"
    " FROM DZM000_MEANS M, unnest(M.RAISE_KINDS) K"
    " WHERE K NOT IN (SELECT NAME FROM test_books_audit_judges() WHERE WHAT = 'raise') ORDER BY 1";

// Writers the demo has nothing to call validly with: a member-event coupon is sent from
// the event's row of the month (BJ020MS), which another system of the suite writes.
const QStringList kNoValidCall{"PR_DAH170_03"};

// A line written by one writer and then moved, reversed or deleted by another: the first
// writer's valid calls, then the other's call on that line (the last call, the one the
// row judges).
const QList<std::pair<QString, QStringList>> &afterOtherWriters()
{
    static const QString stay =
        QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=R100000001 AMANAGE_NO=1 ATASK_DATE={T}");
    static const auto unpay = [](const QString &stay, const QString &place, const QString &rsv,
                                 const QString &date, const QString &seq) {
        return QStringLiteral("PR_DZM000_01 %1 ARAISE_GUBUN=30 APAY_CODE=110 APAY_AMT=0 ADONG_GUBUN=60"
                              " AEDITSTATUS=3 AFIRST_UPJANG_CODE=%2 AFIRST_RSV_NO=%3 AFIRST_MANAGE_NO=1"
                              " AFIRST_TASK_DATE=%4 AFIRST_SEQ_NO=%5")
            .arg(stay, place, rsv, date, seq);
    };
    static const QString last = QStringLiteral("{PAY1001R100000001-1}");
    static const QString adjusted = QStringLiteral("{PAY10019900700101-1@-1}");
    static const auto of = [](const char *writer) {
        return validCallTable().value(QString::fromLatin1(writer));
    };
    static const QList<std::pair<QString, QStringList>> rows{
        {"payment deleted", of("PR_DZM000_01") << unpay(stay, "1001", "R100000001", "{T}", last)},
        {"refund deleted", of("PR_DZM000_01#refund") << unpay(stay, "1001", "R100000001", "{T}", last)},
        {"voucher use deleted with its line",
         of("PR_DZM000_05") << unpay(stay, "1001", "R100000001", "{T}", "{PAY1001R100000001-1}")},
        {"locker use deleted with its line", of("PR_DZM000_03")
                                                 << unpay(stay, "1001", "R100000001", "{T}", last)},
        {"prepaid use deleted with its line", of("PR_DZM000_06")
                                                  << unpay(stay, "1001", "R100000001", "{T}", last)},
        {"amount transfer's half deleted", of("PR_DCH030_01")
                                               << unpay(stay, "1001", "R100000001", "{T}", last)},
        {"adjustment's new line deleted on the business date",
         of("PR_DZM000_01#adjust") << unpay(
             QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=9900700101 AMANAGE_NO=1 ATASK_DATE={T}"), "1001",
             "9900700101", "{T-1}", adjusted)},
        {"adjustment's new line adjusted again",
         of("PR_DZM000_01#adjust")
             << unpay(QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=9900700101 AMANAGE_NO=1 ATASK_DATE={T-1}"),
                      "1001", "9900700101", "{T-1}", adjusted)
             << QStringLiteral(
                    "PR_DZM000_01 AUPJANG_CODE=1001 ARSV_NO=9900700101 AMANAGE_NO=1 ATASK_DATE={T-1}"
                    " ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2 APAY_CODE=110"
                    " APAY_AMT=170000")},
        {"charge moved to another room",
         of("PR_DCI020_01") << QStringLiteral(
             "PR_DCI030_01 ATASK_DATE={T} AFROM_UPJANG=1001 AFROM_RSV=R100000001"
             " AFROM_MANAGE=1 AFROM_TASK_DATE={T} AFROM_SEQ={LINE1001R100000001-1}"
             " ATO_UPJANG=1001 ATO_RSV=R100000002 ATO_MANAGE=1 ATRANS_REASON=x")},
        {"charge with its details deleted",
         QStringList{
             validCallTable().value(QStringLiteral("PR_DCI020_12")).first(),
             validCallTable().value(QStringLiteral("PR_DCI020_12")).last(),
             QStringLiteral("PR_DCI020_01 AUPJANG_CODE=1004 ARSV_NO=R400000001 AMANAGE_NO=1"
                            " ATASK_DATE={T1004} ASEQ_NO={LINE1004R400000001-1} ADONG_GUBUN=60 AREMARKS=x"
                            " AEDITSTATUS=3")}},
    };
    return rows;
}

// Writers that name a stay and complete while another session holds its row, each with
// why the stay's lock is not theirs to take: "PROC ARG" (the argument naming the stay).
// Every writer of a stay's folio, ledgers or rates takes its lock.
const QHash<QString, QString> kNoStayLock{
    // a receipt line's print mark locks the line itself: the bill's rebuild that rewrites
    // the line waits for it, and no amount moves
    {"PR_DCH010_02 ARSV_NO", "the bill line's own lock"},
};

// The hostile kinds: which arguments each applies to (by name) and the value it sends
// ("@base" the valid call's value, "@other..." one of the stays or places below).
struct Kind
{
    const char *name;
    const char *args;
    QStringList values;
};
const QList<Kind> &kinds()
{
    static const QList<Kind> k{
        {"another place", "UPJANG(_CODE)?$", {"@otherplace"}},
        {"another stay", "^A(FROM_|TO_|FIRST_|CO_)?RSV(_NO)?$|ATRACK_TWO", {"@otherstay"}},
        {"departed stay", "^A(FROM_|TO_|FIRST_|CO_)?RSV(_NO)?$", {"@departed"}},
        {"cancelled stay", "^A(FROM_|TO_|FIRST_|CO_)?RSV(_NO)?$", {"@cancelled"}},
        {"no-show stay", "^A(FROM_|TO_|FIRST_|CO_)?RSV(_NO)?$", {"@noshow"}},
        {"stays of another kind", "^ARSV_NOS$", {"{R100000004}", "{R100000005}", "{R400000001}"}},
        {"another registration", "MANAGE(_NO)?$", {"9", "-1", "1.5"}},
        {"another registration", "^AMANAGE_NOS$", {"{9}", "{-1}", "{1.5}"}},
        {"nought", "AMT$|AMOUNT$|_CNT$", {"0"}},
        {"negative", "AMT$|AMOUNT$|_CNT$", {"-@base"}},
        {"fractional", "AMT$|AMOUNT$|_CNT$", {"@base.5"}},
        {"15 digits", "AMT$|AMOUNT$|_CNT$|HALIN_RATE$", {"999999999999999"}},
        {"rate out of range", "HALIN_RATE$", {"-500", "150"}},
        {"code not in its table",
         "(?<!UPJANG)_CODE$|^AMENU_ITEM[1-5]$|_MENU$|_GUBUN$|TICKET_KIND$|^ACOUPON_NO$|^AID_CODE$"
         "|^AREFERENCE$|^APUB_NO$|^AFNB_UPJANG_CODE$|^ARAISE_UPJANG_CODE$|^ALOCKER_NO$",
         {"ZZZ"}},
        {"code never offered", "^ACOUPON_NO$", {"PC26000001", "FC26000009", "FC26000011", "7526000001"}},
        {"code never offered", "^AFNB_UPJANG_CODE$|^ARAISE_UPJANG_CODE$", {"1001", "1002"}},
        // a locker another bill holds today; a prepaid company without a contract, one
        // whose contract ended
        {"code never offered", "^ALOCKER_NO$", {"0104"}},
        {"code never offered", "^AID_CODE$|^ACODE_TYPE$", {"9999999999", "5120000105"}},
        {"state the server sets", "ITEM_STAT$", {"D", "XS", "XR", "ZZ"}},
        {"kind the server sets", "^ARAISE_GUBUN$", {"11", "20", "21"}},
        {"mark the server sets", "_YN$", {"Y", "N", "X"}},
        {"sequence the server draws", "SEQ(_NO)?1?$|^APAY_SEQ$", {"99999", "0", "-1"}},
        {"date before the business date", "DATE$", {"@date-1"}},
        {"date after the business date", "DATE$", {"@date+1"}},
        {"another edit", "EDITSTATUS$", {"1", "3", "9"}},
    };
    return k;
}

// The arguments that carry an amount, and a value that is a whole number of won.
const QRegularExpression &amountArg()
{
    static const QRegularExpression r(QStringLiteral("AMT$|AMOUNT$"));
    return r;
}
const QRegularExpression &integer()
{
    static const QRegularExpression r(QStringLiteral("^-?[1-9][0-9]*$"));
    return r;
}

// The system's words: a message with Korean in it.
bool systemWords(const QString &m)
{
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    return hangul.match(m).hasMatch();
}

QString primary(const EDatabaseError &e)
{
    return ClientCalls::primary(e);
}

} // namespace

class TestMoneySweep : public QObject
{
    Q_OBJECT

    QString m_service;
    std::unique_ptr<Connection> m_c;
    QStringList m_writers;
    QStringList m_stored;  // hostile calls stored, for the night after them
    QStringList m_written; // the money tables the writers write
    QStringList m_judged;  // the tables the audit's rules read
    qint64 m_auditMs = 0;
    QHash<QString, QStringList> m_was; // the audit after a row's calls before, by those calls
    ClientCalls m_calls{[this]() -> Connection & { return *m_c; }};

    QString firstValue(const QString &sql, const std::vector<QString> &params = {})
    {
        return m_calls.firstValue(sql, params);
    }
    QString date(const QString &place, int days = 0) { return m_calls.date(place, days); }
    QStringList inputs(const QString &proc) { return m_calls.inputs(proc); }
    static QHash<QString, QString> parse(const QString &written) { return ClientCalls::parse(written); }

    QString resolve(const QString &value) { return m_calls.resolve(value); }

    // One call (ClientCalls::call) with this suite's placeholders.
    QString call(const QString &written)
    {
        return m_calls.call(written, [this](const QString &v) { return resolve(v); });
    }

    // The statements every row runs, each prepared once for the session: the server plans
    // the audit (a query of many parts) once instead of at every row, and counts the rows
    // written to the tables it listed once instead of listing them again.
    void prepare()
    {
        const QString tables = firstValue(QStringLiteral("SELECT '{' || string_agg(relid::TEXT, ',') || '}'"
                                                         " FROM pg_stat_xact_user_tables"));
        const QString written =
            QStringLiteral("(pg_stat_get_xact_tuples_inserted(C.oid) + pg_stat_get_xact_tuples_updated(C.oid)"
                           " + pg_stat_get_xact_tuples_deleted(C.oid))");
        m_c->exec(
            QStringLiteral(
                "PREPARE money_writes AS SELECT string_agg(C.relname || ' ' || %1, ',' ORDER BY C.relname)"
                " FILTER (WHERE upper(C.relname) = ANY('%2'::TEXT[])), COALESCE(sum(%1), 0)"
                " FROM pg_class C WHERE C.oid = ANY('%3'::OID[])")
                .arg(written, u'{' + kMoneyTables.join(u',') + u'}', tables));
        m_c->exec(
            QStringLiteral("PREPARE books_audit (TEXT, TEXT) AS"
                           " SELECT KIND || ' ' || KEY || ': ' || DETAIL FROM test_books_audit($1, $2)"));
    }

    // The rows the transaction has written to the money tables so far, by table; in *all
    // the rows it has written to any table (taken back or not), as one count.
    QString writes(qint64 *all = nullptr)
    {
        DataSet ds;
        m_c->exec(QStringLiteral("EXECUTE money_writes"), {}, &ds);
        if (all)
            *all = ds.value(0, 1).toLongLong();
        return ds.value(0, 0);
    }

    // writes() by money table (upper case).
    QHash<QString, qint64> writeCounts()
    {
        QHash<QString, qint64> out;
        for (const QString &t : writes().split(u',', Qt::SkipEmptyParts))
            out.insert(t.section(u' ', 0, 0).toUpper(), t.section(u' ', 1).toLongLong());
        return out;
    }

    // The disagreements of the books of a place since a business date.
    QStringList disagreements(const QString &place, const QString &since)
    {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(place).hasMatch() || !digits.match(since).hasMatch())
            throw std::runtime_error(qPrintable(QStringLiteral("no place or date: ") + place + u' ' + since));
        DataSet ds;
        m_c->exec(QStringLiteral("EXECUTE books_audit('%1', '%2')").arg(place, since), {}, &ds);
        QStringList out;
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.value(r, 0);
        return out;
    }

    // The disagreements of the books of the places named, each since the date given
    // (its business date when none is).
    QStringList audit(const QStringList &places, const QHash<QString, QString> &since = {})
    {
        QElapsedTimer t;
        t.start();
        QStringList out;
        for (const QString &place : places)
            out << disagreements(place, since.value(place, date(place)));
        m_auditMs += t.elapsed();
        return out;
    }

    // The first date each place's audit reads for a row: the earliest date its calls name
    // for the places they name (an argument named ...DATE), if before the business date.
    // So a date-bound rule judges every date a call wrote, a closed date's adjustment too.
    QHash<QString, QString> sinceOf(const QStringList &calls)
    {
        static const QRegularExpression date8(QStringLiteral("^[0-9]{8}$"));
        QHash<QString, QString> since;
        for (const QString &c : calls) {
            QStringList dates;
            for (auto [name, value] : parse(c).asKeyValueRange())
                if (name.endsWith(QLatin1String("DATE")))
                    if (const QString d = resolve(value); date8.match(d).hasMatch())
                        dates << d;
            for (const QString &place : placesOf(c)) {
                QString &first = since[place];
                if (first.isEmpty())
                    first = date(place);
                for (const QString &d : std::as_const(dates))
                    first = std::min(first, d);
            }
        }
        return since;
    }

    static QStringList placesOf(const QString &written)
    {
        QStringList places;
        for (auto [name, value] : parse(written).asKeyValueRange())
            if (name.contains(QLatin1String("UPJANG")) && !name.contains(QLatin1String("FNB")) &&
                !name.contains(QLatin1String("RAISE")) && value.size() == 4 && value.startsWith(u'1') &&
                !places.contains(value))
                places << value;
        if (places.isEmpty())
            places << QStringLiteral("1001");
        return places;
    }

    // The stays a call names, resolved: each argument naming a reservation with the place
    // and the registration named beside it under the same prefix ("AFROM_RSV" with
    // "AFROM_UPJANG" and "AFROM_MANAGE"), or the first stay of a list (ARSV_NOS). A
    // reservation named without a registration is no stay of the house (a membership
    // booking, an event's reservation).
    struct Stay
    {
        QString arg, place, rsv, manage;
    };
    QList<Stay> staysOf(const QString &written)
    {
        static const QRegularExpression r(QStringLiteral("^A(FROM_|TO_|FIRST_|CO_)?RSV(_NO|_NOS)?$"));
        const QHash<QString, QString> given = parse(written);
        const auto named = [&](const QString &prefix, const QString &what) {
            for (const QString &n :
                 {prefix + what + QStringLiteral("_CODE"), prefix + what + QStringLiteral("_NO"),
                  prefix + what + QStringLiteral("_NOS"), prefix + what})
                if (given.contains(n))
                    return resolve(given.value(n));
            return QString();
        };
        QList<Stay> out;
        for (auto [name, value] : given.asKeyValueRange()) {
            const auto m = r.match(name);
            if (!m.hasMatch())
                continue;
            const QString prefix = u'A' + m.captured(1);
            Stay s{name, named(prefix, QStringLiteral("UPJANG")), resolve(value),
                   named(prefix, QStringLiteral("MANAGE"))};
            if (s.place.isEmpty() && prefix == u"A")
                continue;
            if (name.endsWith(QLatin1String("_NOS"))) {
                s.rsv = s.rsv.mid(1).section(u',', 0, 0).remove(u'}');
                s.manage = s.manage.mid(1).section(u',', 0, 0).remove(u'}');
            }
            if (!s.manage.isEmpty() && !s.rsv.isEmpty())
                out << s;
        }
        std::sort(out.begin(), out.end(), [](const Stay &a, const Stay &b) { return a.arg < b.arg; });
        return out;
    }

    // The calls before a writer's own with its argument's value `base` made `v` where they
    // name it too: under the argument's own name, or a code of four characters or more as
    // a whole value or as the part before a "-" (a locker and its sequence).
    static QStringList alikeInRow(QStringList calls, const QString &arg, const QString &base,
                                  const QString &v)
    {
        for (QString &c : calls) {
            QStringList words = c.split(u' ');
            for (int i = 1; i < words.size(); ++i) {
                const QString name = words[i].section(u'=', 0, 0);
                const QString value = words[i].section(u'=', 1);
                if (value == base && (name == arg || base.size() >= 4))
                    words[i] = name + u'=' + v;
                else if (base.size() >= 4 && value.startsWith(base + u'-'))
                    words[i] = name + u'=' + v + value.mid(base.size());
            }
            c = words.join(u' ');
        }
        return calls;
    }

    // The valid calls of the writers named: each writer's own and those of its kinds.
    static QStringList kindsOf(const QStringList &writers)
    {
        QStringList out;
        for (const QString &w : writers) {
            QStringList kinds;
            for (auto it = validCallTable().cbegin(); it != validCallTable().cend(); ++it)
                if (it.key() == w || it.key().startsWith(w + u'#'))
                    kinds << it.key();
            kinds.sort();
            out << kinds;
        }
        return out;
    }
    static QStringList kindsOf(const QString &writer) { return kindsOf(QStringList{writer}); }

    static ValidSteps split(const QStringList &steps) { return splitSteps(steps); }
    static QStringList plain(const QStringList &steps) { return plainSteps(steps); }

    // A call with the arguments named set to the values given (added when it had none).
    static QString withArgs(const QString &written, const QHash<QString, QString> &changes)
    {
        QStringList words = written.split(u' ');
        QHash<QString, QString> left = changes;
        for (int i = 1; i < words.size(); ++i) {
            const QString name = words[i].section(u'=', 0, 0);
            if (left.contains(name))
                words[i] = name + u'=' + left.take(name);
        }
        for (auto [name, value] : left.asKeyValueRange())
            words << name + u'=' + value;
        return words.join(u' ');
    }

    // The code tables' variants of a call, by name: a writer of payment lines gets every
    // pay code (the payment means, the site's code table of them, the codes lines stand
    // under) under every raise kind of its code table, refunds as money handed back; a
    // writer of charge lines every menu of its place's menu table, at its price (an open
    // price at the valid call's amount) and at 1 won, the parts as the server reckons them.
    QList<std::pair<QString, QHash<QString, QString>>> codeVariants(const QString &own,
                                                                    const QStringList &args)
    {
        QList<std::pair<QString, QHash<QString, QString>>> out;
        const QHash<QString, QString> given = parse(own);
        if (args.contains(QStringLiteral("APAY_CODE"))) {
            DataSet codes;
            m_c->exec(
                QStringLiteral(
                    "SELECT C.PAY_CODE, COALESCE(M.SIGN, 1) FROM (SELECT PAY_CODE FROM DZM000_MEANS"
                    " UNION SELECT TRIM(DETAIL) FROM ZX010MS WHERE HEAD = 'Z0016' AND TRIM(DETAIL) <> ''"
                    " UNION SELECT DISTINCT PAY_CODE FROM DC030MS) C"
                    " LEFT JOIN DZM000_MEANS M ON M.PAY_CODE = C.PAY_CODE ORDER BY 1"),
                {}, &codes);
            QStringList raises{QString()};
            if (args.contains(QStringLiteral("ARAISE_GUBUN"))) {
                DataSet kinds;
                m_c->exec(QStringLiteral("SELECT DISTINCT TRIM(DETAIL) FROM ZX010MS WHERE HEAD = 'DC003'"
                                         " AND TRIM(DETAIL) <> '' ORDER BY 1"),
                          {}, &kinds);
                raises.clear();
                for (int r = 0; r < kinds.recordCount(); ++r)
                    raises << kinds.value(r, 0);
            }
            const QString amount = given.value(QStringLiteral("APAY_AMT"));
            for (int r = 0; r < codes.recordCount(); ++r)
                for (const QString &raise : std::as_const(raises)) {
                    QHash<QString, QString> c{{QStringLiteral("APAY_CODE"), codes.value(r, 0)}};
                    if (!raise.isEmpty())
                        c.insert(QStringLiteral("ARAISE_GUBUN"), raise);
                    if (integer().match(amount).hasMatch())
                        c.insert(QStringLiteral("APAY_AMT"),
                                 QString::number(qAbs(amount.toLongLong()) * codes.value(r, 1).toInt()));
                    out.append({QStringLiteral("pay code %1%2")
                                    .arg(codes.value(r, 0),
                                         raise.isEmpty() ? QString() : " under raise kind " + raise),
                                c});
                }
        }
        if (args.contains(QStringLiteral("AMENU_CODE")) && args.contains(QStringLiteral("ANET_AMT"))) {
            const QString place = given.value(QStringLiteral("AUPJANG_CODE"), QStringLiteral("1001"));
            const QString amount = given.value(QStringLiteral("ASALE_AMT"));
            DataSet menus;
            m_c->exec(
                QStringLiteral(
                    "SELECT M.MENU_CODE, M.MENU_ITEM1, M.MENU_ITEM2, M.MENU_ITEM3, M.MENU_ITEM4, M.MENU_ITEM5,"
                    " P.PRICE, CASE WHEN M.UNIT_AMT > 0 THEN M.NET_AMT ELSE A.ANET_AMT END,"
                    " CASE WHEN M.UNIT_AMT > 0 THEN M.VAT_AMT ELSE A.AVAT_AMT END,"
                    " CASE WHEN M.UNIT_AMT > 0 THEN M.TIP_AMT ELSE A.ASVC_AMT END,"
                    " O.ANET_AMT, O.AVAT_AMT, O.ASVC_AMT"
                    " FROM JB010MS M"
                    " CROSS JOIN LATERAL (SELECT CASE WHEN M.UNIT_AMT > 0 THEN M.UNIT_AMT ELSE CAST($2::TEXT AS NUMERIC) END"
                    "                     AS PRICE) P"
                    " CROSS JOIN LATERAL PR_DCI020_03(M.MENU_CODE, $2::TEXT) A"
                    " CROSS JOIN LATERAL PR_DCI020_03(M.MENU_CODE, '1') O"
                    " WHERE M.UPJANG_CODE = $1"
                    " ORDER BY 1, 2, 3, 4, 5, 6"),
                {place, amount}, &menus);
            for (int r = 0; r < menus.recordCount(); ++r) {
                QHash<QString, QString> c{{QStringLiteral("AMENU_CODE"), menus.value(r, 0)}};
                QString item;
                for (int i = 1; i <= 5; ++i) {
                    c.insert(QStringLiteral("AMENU_ITEM%1").arg(i), menus.value(r, i));
                    item += u'/' + menus.value(r, i);
                }
                const auto priced = [&](const QString &price, int parts) {
                    QHash<QString, QString> v = c;
                    v.insert(QStringLiteral("AMENU_CNT"), QStringLiteral("1"));
                    v.insert(QStringLiteral("AUNIT_AMT"), price);
                    v.insert(QStringLiteral("ASALE_AMT"), price);
                    v.insert(QStringLiteral("ANET_AMT"), menus.value(r, parts));
                    v.insert(QStringLiteral("AVAT_AMT"), menus.value(r, parts + 1));
                    v.insert(QStringLiteral("ASVC_AMT"), menus.value(r, parts + 2));
                    return v;
                };
                const QString name = QStringLiteral("menu %1%2").arg(menus.value(r, 0), item);
                out.append({name + QStringLiteral(" at its price ") + menus.value(r, 6),
                            priced(menus.value(r, 6), 7)});
                if (menus.value(r, 6) != u"1")
                    out.append({name + QStringLiteral(" at 1 won"), priced(QStringLiteral("1"), 10)});
            }
        }
        return out;
    }

    // The value a kind sends in place of the valid call's, or "" when it has none for it.
    QString hostile(const QString &pattern, const QString &base)
    {
        const bool at1004 = base.startsWith(QLatin1String("R4")) || base == u"1004";
        QString v = pattern;
        if (v == u"@otherplace")
            return base == u"1001" ? QStringLiteral("1004") : QStringLiteral("1001");
        if (v == u"@otherstay")
            return base == u"R100000002" ? QStringLiteral("R100000001")
                   : at1004              ? QStringLiteral("R400000002")
                                         : QStringLiteral("R100000002");
        if (v == u"@departed")
            return at1004 ? QStringLiteral("R400000003") : QStringLiteral("R100000004");
        if (v == u"@cancelled")
            return QStringLiteral("R100000005");
        if (v == u"@noshow")
            return QStringLiteral("R100000099");
        if (v.startsWith(QLatin1String("@date"))) {
            static const QRegularExpression t(QStringLiteral("^\\{T(\\d{4})?\\}$"));
            const auto m = t.match(base);
            if (!m.hasMatch())
                return {};
            return QStringLiteral("{T%1%2}").arg(m.captured(1), v.mid(5));
        }
        if (v.contains(QLatin1String("@base"))) {
            static const QRegularExpression number(QStringLiteral("^[1-9][0-9]*$"));
            if (!number.match(base).hasMatch())
                return {};
            v.replace(QLatin1String("@base"), base);
        }
        return v == base ? QString() : v;
    }

    // The calls of a writer's row: the steps before its own call, and its own call.
    struct Row
    {
        QStringList before;
        QStringList calls;
        bool savepoints = false;
    };

    // Runs a row in a transaction rolled back at its end: the answers and the audit.
    // Runs a row in a transaction rolled back at its end. Each call is refused in the
    // system's words or stored; what the transaction's end would check is checked after
    // the calls (a refusal there refuses the whole transaction). The books then agree when
    // a call was stored, and are as they were before the calls when none was. *stored:
    // whether every call was stored.
    void runRow(const Row &row, bool *stored = nullptr)
    {
        m_c->exec(QStringLiteral("BEGIN"));
        // the session's counts of rows written so far (they run on past the transactions
        // until the server gathers them)
        const QHash<QString, qint64> countsBefore = writeCounts();
        // the transaction ends however the row does (a check that fails or passes against
        // its expectation leaves the function at once)
        struct Guard
        {
            Connection &c;
            bool open = true;
            ~Guard()
            {
                if (open)
                    c.exec(QStringLiteral("ROLLBACK"));
            }
        } guard{*m_c};
        const auto undo = [&] {
            guard.open = false;
            m_c->exec(QStringLiteral("ROLLBACK"));
        };
        // a refusal raised in the system's words is a refusal, anything else a fault
        const auto refusal = [&](const EDatabaseError &e) {
            return e.sqlState() == u"P0001" && systemWords(primary(e));
        };
        bool all = true;
        bool any = false;
        QStringList places;
        try {
            for (const QString &step : row.before) {
                const QString answer = call(step);
                if (!answer.isEmpty()) {
                    undo();
                    QFAIL(qPrintable(QStringLiteral("the valid call was refused: ") + step +
                                     QStringLiteral(": ") + answer));
                }
                places << placesOf(step);
            }
            for (const QString &c : row.calls)
                places << placesOf(c);
            places.removeDuplicates();
            // the books before the calls: the demo's agree, so only companions can change them;
            // every row starts from the same books, so the same calls before leave the same
            const QHash<QString, QString> since = sinceOf(row.before + row.calls);
            QStringList sinceKey;
            for (const QString &p : std::as_const(places))
                sinceKey << since.value(p);
            const QString beforeKey =
                row.before.join(u'\n') + u'\n' + places.join(u',') + u'\n' + sinceKey.join(u',');
            if (!m_was.contains(beforeKey))
                m_was.insert(beforeKey, audit(places, since));
            const QStringList was = row.before.isEmpty() ? QStringList() : m_was.value(beforeKey);
            qint64 start = -1; // the rows written before the first call
            for (const QString &c : row.calls) {
                // a workstation may set savepoints of its own between its calls
                if (row.savepoints)
                    m_c->exec(QStringLiteral("SAVEPOINT c"));
                try {
                    qint64 count = 0;
                    const QString wrote = writes(&count);
                    if (start < 0)
                        start = count;
                    const QString answer = call(c);
                    all = all && answer.isEmpty();
                    any = any || answer.isEmpty();
                    if (!answer.isEmpty() && !systemWords(answer)) {
                        undo();
                        QFAIL(qPrintable(QStringLiteral("refused in other words: ") + answer));
                    }
                    // a refusal leaves the books as they were, whatever the workstation does next
                    if (!answer.isEmpty() && writes() != wrote) {
                        undo();
                        QFAIL(qPrintable(QStringLiteral("refused, yet wrote: ") + answer));
                    }
                    if (row.savepoints)
                        m_c->exec(QStringLiteral("RELEASE SAVEPOINT c"));
                } catch (const EDatabaseError &e) {
                    if (!refusal(e)) {
                        undo();
                        QFAIL(qPrintable(QStringLiteral("raised: ") + e.sqlState() + u' ' + primary(e)));
                    }
                    all = false;
                    if (!row.savepoints) {
                        // the refusal ends the workstation's transaction: nothing of it stays
                        undo();
                        if (stored)
                            *stored = false;
                        return;
                    }
                    m_c->exec(QStringLiteral("ROLLBACK TO SAVEPOINT c"));
                }
            }
            try {
                m_c->exec(QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE"));
            } catch (const EDatabaseError &e) {
                undo();
                if (stored)
                    *stored = false;
                QVERIFY2(refusal(e), qPrintable(QStringLiteral("raised at the end: ") + e.sqlState() + u' ' +
                                                primary(e)));
                return;
            }
            // calls all refused that wrote no row of any table leave the books the row
            // started with, whose audit was read after the calls before (the audit reads
            // the tables and nothing else)
            qint64 end = -1;
            if (!any && start >= 0)
                writes(&end);
            const QStringList now =
                start >= 0 && end == start ? m_was.value(beforeKey) : audit(places, since);
            if (!now.isEmpty()) {
                qInfo("%s", qPrintable(now.join(u'\n')));
                undo();
            }
            QCOMPARE(now.join(u'\n'), any ? QString() : was.join(u'\n'));
            // what was stored touched no table the audit has no rule for
            if (any) {
                QStringList unjudged;
                for (auto [table, count] : writeCounts().asKeyValueRange())
                    if (count > countsBefore.value(table) && !m_judged.contains(table))
                        unjudged << table + QStringLiteral(": no rule to judge it");
                if (!unjudged.isEmpty())
                    undo();
                QCOMPARE(unjudged.join(u'\n'), QString());
            }
        } catch (const EDatabaseError &e) {
            undo();
            QFAIL(qPrintable(QStringLiteral("raised: ") + primary(e)));
        } catch (const std::exception &e) {
            undo();
            QFAIL(e.what());
        }
        undo();
        if (stored)
            *stored = all;
    }

private slots:
    void initTestCase()
    {
        m_service = TestDb::freshDatabase();
        // a meal of 33,000 the restaurant (3001) charged to 40104 today, with its side of it
        TestDb::write(
            "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, RAISE_UPJANG_CODE,"
            " POS_NO, BILL_NO, DEFERED_AMT, NET_AMT, VAT_AMT, ITEM_STAT)"
            " SELECT '1004', 'R400000002', 1, TASK_DATE, 9, 33000, '3001', '01', '0000789', 33000, 30000, 3000,"
            " 'N' FROM DZ010MS WHERE UPJANG_CODE = '1004'");
        TestDb::write(
            "INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, PAY_CODE, SALE_AMT,"
            " HOTEL_UPJANG_CODE, ROOM_NO) SELECT TASK_DATE, '3001', '01', '0000789', 1, '130', 33000, '1004',"
            " '40104' FROM DZ010MS WHERE UPJANG_CODE = '1004'");
        // a partner coupon the restaurant issued for this week, which no night's rate takes
        TestDb::write(
            "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO,"
            " MEMBER_REMARK, COMPANY_NAME, GUEST_TYPE, MEMBER_NAME_ENG)"
            " SELECT '7526000001', '7526000001', '식음 2인 협약쿠폰', TASK_DATE,"
            " to_char(to_date(TASK_DATE, 'YYYYMMDD') + 7, 'YYYYMMDD'), '9900034001', '5002', 'KT2', '홍길동'"
            " FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        m_c = TestDb::clientConnection(TestDb::tcpService(m_service), QStringLiteral("admin01"));
        prepare();
        DataSet ds;
        QString tables = u'{' + kMoneyTables.join(u',') + u'}';
        m_c->exec(QString::fromLatin1(kWritersSql), {tables}, &ds);
        for (int r = 0; r < ds.recordCount(); ++r) {
            if (!kNoValidCall.contains(ds.value(r, 0)) && !m_writers.contains(ds.value(r, 0)))
                m_writers << ds.value(r, 0);
            if (!m_written.contains(ds.value(r, 1)))
                m_written << ds.value(r, 1);
        }
        QVERIFY2(m_writers.size() > 20, qPrintable(m_writers.join(u',')));
        DataSet judged;
        m_c->exec(QStringLiteral("SELECT NAME FROM test_books_audit_judges() WHERE WHAT = 'table'"), {},
                  &judged);
        for (int r = 0; r < judged.recordCount(); ++r)
            m_judged << judged.value(r, 0);
    }
    void cleanupTestCase()
    {
        qInfo("audits took %lld ms", m_auditMs);
        m_c.reset();
        TestDb::dropAll();
    }

    // The audit has a rule for every money table a writer writes, every backing of the
    // payment means and every raise kind a means stands under: a call it cannot judge
    // would pass unseen.
    void everyMeansJudged()
    {
        QStringList unjudged;
        for (const QString &t : std::as_const(m_written))
            if (!m_judged.contains(t))
                unjudged << t + QStringLiteral(": no rule to judge it");
        DataSet ds;
        m_c->exec(QString::fromLatin1(kUnjudgedMeansSql), {}, &ds);
        for (int r = 0; r < ds.recordCount(); ++r)
            unjudged << ds.value(r, 0);
        QCOMPARE(unjudged.join(u'\n'), QString());
    }
    // A pay code of a backing the audit has no rule for is named by the check above and by
    // the audit of a line of it.
    void aMeansWithoutRuleIsSeen()
    {
        TestDb::adminExec(QStringLiteral("BEGIN"), m_service);
        struct Ends
        {
            QString db;
            ~Ends()
            {
                try {
                    TestDb::adminExec(QStringLiteral("ROLLBACK"), db);
                } catch (const std::exception &) {
                }
            }
        } ends{m_service};
        TestDb::adminExec(
            QStringLiteral("ALTER TABLE DZM000_MEANS DROP CONSTRAINT dzm000_means_backing_check"), m_service);
        // a pay code no table knows yet
        const QString code = TestDb::adminExec(
            QStringLiteral(
                "SELECT min(C) FROM (SELECT lpad(N::TEXT, 3, '0') AS C FROM generate_series(901, 999) N) X"
                " WHERE C NOT IN (SELECT PAY_CODE FROM DZM000_MEANS)"
                " AND C NOT IN (SELECT TRIM(DETAIL) FROM ZX010MS WHERE HEAD = 'Z0016')"
                " AND C NOT IN (SELECT PAY_CODE FROM DC030MS)"),
            m_service);
        TestDb::adminExec(
            QStringLiteral("INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING)"
                           " VALUES ('%1', '%1', '{30}', 1, 'POINTS')")
                .arg(code),
            m_service);
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT string_agg(X, '|') FROM (%1) AS R (X)")
                                       .arg(QString::fromLatin1(kUnjudgedMeansSql)),
                                   m_service),
                 QStringLiteral("pay code %1 backed by POINTS: no rule to judge it").arg(code));
        TestDb::adminExec(
            QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
                           " RAISE_GUBUN, PAY_CODE, PAY_AMT, ITEM_STAT)"
                           " SELECT '1001', 'R100000001', 1, TASK_DATE, 99, '30', '%1', 10000, 'N'"
                           " FROM DZ010MS WHERE UPJANG_CODE = '1001'")
                .arg(code),
            m_service);
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT string_agg(DETAIL, '|') FROM test_books_audit('1001', '%1')"
                                    " WHERE KIND = 'means'")
                         .arg(date(QStringLiteral("1001"))),
                     m_service),
                 QStringLiteral("pay code %1 backed by POINTS: no rule to judge it").arg(code));
    }

    // Every writer the catalog names has a valid call to start from, and it is stored
    // with the books agreeing.
    void validCalls_data()
    {
        QTest::addColumn<QString>("writer");
        for (const QString &w : m_writers)
            QTest::newRow(qPrintable(w)) << w;
    }
    void validCalls()
    {
        QFETCH(QString, writer);
        QVERIFY2(validCallTable().contains(writer),
                 qPrintable(writer + QStringLiteral(" has no valid call in the table")));
        for (const QString &kind : kindsOf(writer)) {
            // the writer's own call and the calls after it are the row's: the books agree
            // after them
            const auto [before, own, after] = split(validCallTable().value(kind));
            runRow({before, QStringList{own} + after});
        }
    }

    // Each writer, each argument, each kind that applies to its name; the call twice; the
    // call without its companions; the companions without the call.
    void hostile_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("savepoints");
        // a row whose calls another row already makes (a writer without a client key called
        // twice "with a new key", a hostile value two kinds make alike) is that row again
        QSet<QString> made;
        const auto row = [&made](const QString &name, const QStringList &before, const QStringList &calls,
                                 bool savepoints) {
            const QString key = before.join(u'\n') + u'\x1f' + calls.join(u'\n') + (savepoints ? u'S' : u'P');
            if (made.contains(key))
                return;
            made.insert(key);
            QTest::newRow(qPrintable(name)) << before << calls << savepoints;
        };
        for (const QString &w : kindsOf(m_writers)) {
            const QStringList steps = validCallTable().value(w);
            const auto [before, own, after] = split(steps);
            const QHash<QString, QString> given = parse(own);
            for (const QString &arg : inputs(own.section(u' ', 0, 0))) {
                if (arg == u"AU_EMP_NO" || arg == u"AU_IP" || arg == u"ACLIENT_KEY")
                    continue;
                const QString base = given.value(arg);
                for (const Kind &k : kinds()) {
                    if (!QRegularExpression(QString::fromLatin1(k.args)).match(arg).hasMatch())
                        continue;
                    for (const QString &pattern : k.values) {
                        const QString v = hostile(pattern, base);
                        if (v.isEmpty())
                            continue;
                        QString c = own;
                        if (given.contains(arg))
                            c.replace(u' ' + arg + u'=' + base, u' ' + arg + u'=' + v);
                        else
                            c += u' ' + arg + u'=' + v;
                        const QString name =
                            QStringLiteral("%1 %2 %3 %4").arg(w, arg, QString::fromLatin1(k.name), v);
                        row(name, before, (QStringList{c} + after), false);
                        // the calls before naming the value alike: the parts of the row agree
                        // with each other, not with the books (each may be refused)
                        const QStringList alike = alikeInRow(before, arg, base, v);
                        if (alike != before)
                            row(name + QStringLiteral(", alike in the row"), QStringList(),
                                (alike + QStringList{c} + after), false);
                    }
                }
            }
            // the codes of the code tables: every pay code under every raise kind, every
            // menu at its price and off it
            // (once a writer: its other kinds' calls differ only in the codes varied)
            const QStringList args = w.contains(u'#') ? QStringList() : inputs(own.section(u' ', 0, 0));
            for (const auto &[name, changes] : codeVariants(own, args))
                row(w + u' ' + name, before, (QStringList{withArgs(own, changes)} + after), false);
            const QString key =
                inputs(own.section(u' ', 0, 0)).contains(QStringLiteral("ACLIENT_KEY"))
                    ? QStringLiteral(" ACLIENT_KEY=") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                    : QString();
            // every amount of the row, companions too, a thousand times what the valid call
            // sends: the parts still agree with each other, but not with what the stay holds
            QStringList scaled = plain(steps);
            bool any = false;
            for (QString &c : scaled) {
                const QHash<QString, QString> args = parse(c);
                for (auto a = args.cbegin(); a != args.cend(); ++a)
                    if (amountArg().match(a.key()).hasMatch() && integer().match(a.value()).hasMatch()) {
                        c.replace(u' ' + a.key() + u'=' + a.value(),
                                  u' ' + a.key() + u'=' + a.value() + QStringLiteral("000"));
                        any = true;
                    }
            }
            if (any)
                row(w + QStringLiteral(" every amount a thousand times"), QStringList(), scaled, false);
            row(w + QStringLiteral(" twice"), before, (QStringList{own + key, own + key} + after), false);
            row(w + QStringLiteral(" twice, new key"), before, (QStringList{own, own} + after), false);
            row(w + QStringLiteral(" twice, in savepoints"), before, (QStringList{own, own} + after), true);
            row(w + QStringLiteral(" in a savepoint"), before, (QStringList{own} + after), true);
            if (!after.isEmpty())
                row(w + QStringLiteral(" without the calls after"), before, QStringList{own}, false);
            if (!before.isEmpty()) {
                row(w + QStringLiteral(" without the call before"), before.mid(0, before.size() - 1),
                    (QStringList{own} + after), false);
                row(w + QStringLiteral(" companion alone"), QStringList(), QStringList{before.last()}, false);
                row(w + QStringLiteral(" companion in a savepoint"), before.mid(0, before.size() - 1),
                    (QStringList{before.last(), own} + after), true);
                // one line more than a payment line's pairing needs (a line and its use, a
                // reversal and its replacement): the companion line twice, and beside an
                // adjustment's pair a line of every pay code
                if (before.last().startsWith(QLatin1String("PR_DZM000_01 ")))
                    for (const bool savepoints : {false, true})
                        row(w + QStringLiteral(" companion twice") +
                                (savepoints ? QStringLiteral(", in savepoints") : QString()),
                            before.mid(0, before.size() - 1),
                            (QStringList{before.last(), before.last(), own} + after), savepoints);
                if (own.startsWith(QLatin1String("PR_DZM000_01 ")))
                    for (const auto &[name, changes] : codeVariants(own, {QStringLiteral("APAY_CODE")}))
                        row(w + QStringLiteral(" one line more: ") + name, before,
                            (QStringList{own, withArgs(own, changes)} + after), false);
            }
        }
        // a line one writer wrote, then moved, reversed or deleted by another
        for (const auto &[name, steps] : afterOtherWriters()) {
            const auto [before, own, after] = split(steps);
            for (const bool savepoints : {false, true})
                row(QStringLiteral("after another writer: ") + name +
                        (savepoints ? QStringLiteral(", in savepoints") : QString()),
                    before, (QStringList{own} + after), savepoints);
        }
    }
    void hostile()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, calls);
        QFETCH(bool, savepoints);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        bool stored = false;
        runRow({before, calls, savepoints}, &stored);
        // a hostile call of the cashier at 1001 that was stored goes into the night below
        const QString writer = row.section(u' ', 0, 0);
        if (stored && !writer.startsWith(QLatin1String("PR_DEI")) && !QTest::currentTestFailed()) {
            const QStringList all = before + calls;
            if (std::all_of(all.begin(), all.end(),
                            [](const QString &c) { return placesOf(c) == QStringList{"1001"}; }))
                m_stored << all.join(u'\n');
        }
    }

    // A writer that names a stay takes the stay's lock, as every screen's save does: its
    // valid call, made while another session holds the stay's row in an open transaction,
    // waits for it (the caller's short lock time ends the wait) or is refused in the
    // system's words having written nothing; it never completes beside the other
    // session's change. The calls before it that name the same stay are left out (they
    // lock it themselves, and the caller's own lock would hide the writer's): a ledger's
    // use is then refused, being written only in the transaction of its payment line,
    // which holds the stay. Writers that need no stay lock are listed with their reason
    // (kNoStayLock) and complete.
    void stayHeldElsewhere_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("arg");
        for (const QString &w : kindsOf(m_writers)) {
            const QString own = split(validCallTable().value(w)).own;
            for (const Stay &s : staysOf(own))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3-%4 held").arg(w, s.arg, s.rsv, s.manage)))
                    << w << s.arg;
        }
    }
    void stayHeldElsewhere()
    {
        QFETCH(QString, writer);
        QFETCH(QString, arg);
        const QStringList steps = validCallTable().value(writer);
        const QString own = split(steps).own;
        Stay held;
        for (const Stay &s : staysOf(own))
            if (s.arg == arg)
                held = s;
        const auto names = [&](const QString &c) {
            const QList<Stay> stays = staysOf(c);
            return std::any_of(stays.begin(), stays.end(), [&](const Stay &s) {
                return s.place == held.place && s.rsv == held.rsv && s.manage.toInt() == held.manage.toInt();
            });
        };
        QCOMPARE(
            firstValue(QStringLiteral("SELECT COUNT(*) FROM DA010MS WHERE UPJANG_CODE = $1 AND RSV_NO = $2"
                                      " AND MANAGE_NO = $3::NUMERIC"),
                       {held.place, held.rsv, held.manage}),
            QStringLiteral("1"));
        m_c->exec(QStringLiteral("BEGIN"));
        // the other session: a clerk's save in flight on the stay
        TestDb::adminExec(QStringLiteral("BEGIN"), m_service);
        struct Ends
        {
            Connection &c;
            QString db;
            ~Ends()
            {
                c.exec(QStringLiteral("ROLLBACK"));
                TestDb::adminExec(QStringLiteral("ROLLBACK"), db);
            }
        } ends{*m_c, m_service};
        for (const QString &step : split(steps).before) {
            if (names(step))
                continue;
            const QString answer = call(step);
            QVERIFY2(answer.isEmpty(), qPrintable(QStringLiteral("the valid call was refused: ") + step +
                                                  QStringLiteral(": ") + answer));
        }
        TestDb::write(QStringLiteral("SELECT 1 FROM DA010MS WHERE UPJANG_CODE = $1 AND RSV_NO = $2"
                                     " AND MANAGE_NO = $3::NUMERIC FOR UPDATE NOWAIT"),
                      {held.place, held.rsv, held.manage});
        // the caller waits a short time, not the workstation's: a wait is a wait
        m_c->exec(QStringLiteral("SET LOCAL lock_timeout = '100ms'"));
        const QString wrote = writes();
        QString outcome;
        try {
            const QString answer = call(own);
            if (answer.isEmpty())
                outcome = QStringLiteral("completed");
            else if (!systemWords(answer))
                outcome = QStringLiteral("refused in other words: ") + answer;
            else if (writes() != wrote)
                outcome = QStringLiteral("refused, yet wrote: ") + answer;
            else
                outcome = QStringLiteral("refused");
        } catch (const EDatabaseError &e) {
            if (e.sqlState() == u"55P03")
                outcome = QStringLiteral("waited");
            else if (e.sqlState() == u"P0001" && systemWords(primary(e)))
                outcome = QStringLiteral("refused");
            else
                outcome = QStringLiteral("raised: ") + e.sqlState() + u' ' + primary(e);
        }
        const QString key = writer + u' ' + arg;
        if (kNoStayLock.contains(key))
            QCOMPARE(outcome, QStringLiteral("completed"));
        else
            QVERIFY2(outcome == u"waited" || outcome == u"refused", qPrintable(outcome));
    }

    // The cashier's hostile calls of 1001 that were stored, kept in one transaction, and
    // then the night: room-charge posting, day close and date change, the books agreeing.
    void nightAfterHostileCalls()
    {
        m_c->exec(QStringLiteral("BEGIN"));
        // every hostile call of the cashier at 1001 that was stored, each kept when it is
        // stored again beside the others with the books agreeing
        int kept = 0;
        for (const QString &group : std::as_const(m_stored)) {
            m_c->exec(QStringLiteral("SAVEPOINT w"));
            bool ok = true;
            for (const QString &s : group.split(u'\n')) {
                try {
                    ok = call(s).isEmpty();
                } catch (const EDatabaseError &) {
                    ok = false;
                } catch (const std::exception &) {
                    ok = false;
                }
                if (!ok)
                    break;
            }
            // a stay in house tonight without tonight's rate waits for the night auditor's
            // rate check before the posting: such a group is not kept
            if (ok && audit({QStringLiteral("1001")}).isEmpty() &&
                firstValue(QStringLiteral(
                    "SELECT COUNT(*) FROM DA010MS S JOIN DZ010MS Z ON Z.UPJANG_CODE = S.UPJANG_CODE"
                    " WHERE S.UPJANG_CODE = '1001' AND S.OUT_YN = 'N' AND S.CHECKIN_DATE <= Z.TASK_DATE"
                    " AND (Z.TASK_DATE < S.CHECKOUT_DATE OR S.CHECKIN_DATE = Z.TASK_DATE)"
                    " AND NOT EXISTS (SELECT 1 FROM DA030MS R WHERE (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO,"
                    " R.USE_DATE) = (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, Z.TASK_DATE))")) == u"0") {
                m_c->exec(QStringLiteral("RELEASE SAVEPOINT w"));
                ++kept;
            } else {
                m_c->exec(QStringLiteral("ROLLBACK TO SAVEPOINT w"));
            }
        }
        qInfo("%d of %lld stored hostile calls kept for the night", kept, qint64(m_stored.size()));
        QVERIFY(kept > 5);
        // the desk checks out the stays due out today that are in house (a check-out
        // taken back), settling their balances in cash, as the night's start asks
        DataSet due;
        m_c->exec(QStringLiteral(
                      "SELECT RSV_NO, MANAGE_NO, FN_DCI010_BALANCE(UPJANG_CODE, RSV_NO, MANAGE_NO)"
                      " FROM DA010MS WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N' AND CHECKOUT_DATE = $1"),
                  {date(QStringLiteral("1001"))}, &due);
        for (int r = 0; r < due.recordCount(); ++r) {
            const QString stay = QStringLiteral("AUPJANG_CODE=1001 ARSV_NO=%1 AMANAGE_NO=%2 ATASK_DATE={T}")
                                     .arg(due.value(r, 0), due.value(r, 1));
            QStringList steps;
            if (due.value(r, 2).toLongLong() != 0)
                steps << QStringLiteral(
                             "PR_DZM000_01 %1 ARAISE_GUBUN=30 ADONG_GUBUN=60 AITEM_STAT=N AEDITSTATUS=2"
                             " APAY_CODE=%2 APAY_AMT=%3")
                             .arg(stay, due.value(r, 2).toLongLong() > 0 ? u"110" : u"310", due.value(r, 2));
            steps << QStringLiteral("PR_DCI010_01 %1 AREMARKS=").arg(stay);
            for (const QString &s : std::as_const(steps)) {
                const QString answer = call(s);
                if (!answer.isEmpty())
                    m_c->exec(QStringLiteral("ROLLBACK"));
                QVERIFY2(answer.isEmpty(), qPrintable(s + QStringLiteral(": ") + answer));
            }
        }
        m_calls.forgetInHouse(); // the stays in house after the calls kept
        for (const QString &s : validCallTable().value(QStringLiteral("NIGHT1001"))) {
            QString answer;
            try {
                answer = call(s);
            } catch (const EDatabaseError &e) {
                answer = QStringLiteral("raised: ") + primary(e);
            }
            if (!answer.isEmpty())
                m_c->exec(QStringLiteral("ROLLBACK"));
            QVERIFY2(answer.isEmpty(), qPrintable(s + QStringLiteral(": ") + answer));
        }
        // the night closed is the date before the new business date
        m_calls.forgetDates();
        const QStringList found = disagreements(QStringLiteral("1001"), date(QStringLiteral("1001"), -1));
        m_c->exec(QStringLiteral("ROLLBACK"));
        m_calls.forgetDates();
        QCOMPARE(found.join(u'\n'), QString());
    }
};

QTEST_GUILESS_MAIN(TestMoneySweep)
#include "tst_moneysweep.moc"
