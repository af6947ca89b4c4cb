/*
 * Serves the front desk's room rates and checks its communication servers. The constructor points
 * the stored procedures and queries at the main connection and fills the two rate statements,
 * which share their night generator and columns. GetRoomRateQuery copies one of those statements
 * into qryGetRoomAmt and binds its parameters. loadEndpoints reads the servers from ZX010MS into
 * parallel lists, which CheckCommServer uses for an ENQ/ACK exchange; until DataModuleCreate has
 * filled them, no server number is found.
 */
#include "DZD000.h"

#include "Helpers.h"
#include "MessageBoxes.h"
#include "ZZD000.h"

#include "app/base/Lookup.h"
#include "platform/Errors.h"

#include <QElapsedTimer>

// The most recently constructed instance, cleared by its destructor; IsCommServerUp answers false
// while it is null.
TfrmDZD000 *frmDZD000 = nullptr;

namespace {

// Every parameter is cast where it is used: the statements take it untyped, and one
// parameter meets text columns, functions and numbers.
QString p(const char *name)
{
    // Example: p("ARSV_NO") gives CAST(:ARSV_NO AS TEXT).
    return QStringLiteral("CAST(:%1 AS TEXT)").arg(QLatin1String(name));
}

// The price items of the room menu, shared by both statements.
QString itemsMatch(const char *alias)
{
    const QString a = QLatin1String(alias);
    // Compares MENU_ITEM2 to MENU_ITEM5 of the given alias with the four bound items. nightsFrom
    // uses it to match list prices, and beforeCheckinSql to match the reservation's night.
    return a + QStringLiteral(".MENU_ITEM2 = ") + p("AMENU_ITEM2") + QStringLiteral(" AND ") + a +
           QStringLiteral(".MENU_ITEM3 = ") + p("AMENU_ITEM3") + QStringLiteral(" AND ") + a +
           QStringLiteral(".MENU_ITEM4 = ") + p("AMENU_ITEM4") + QStringLiteral(" AND ") + a +
           QStringLiteral(".MENU_ITEM5 = ") + p("AMENU_ITEM5");
}

QString itemArgs()
{
    // The same four items as arguments, in the order FN_DA030MS_07 and FN_DA030MS_08 take them
    // after the season.
    return QStringList{p("AMENU_ITEM2"), p("AMENU_ITEM3"), p("AMENU_ITEM4"), p("AMENU_ITEM5")}.join(u", ");
}

// The nights from `first` to the day before ACHECKOUT_DATE with their season, list
// price and food-and-beverage part. A complimentary (900) or house-use (910) night is
// free: without a price of its own in the list it is priced at nought, not left unpriced.
QString nightsFrom(const QString &first)
{
    // generate_series numbers the nights from 0 to checkout - first - 1. With first at day D and
    // checkout at D+3 it yields D, D+1 and D+2; with checkout equal to first it yields none. This
    // is why GetRoomRateQuery moves a same-day checkout on by one day. Each night's season comes
    // from CX011MS, and a night without a season matches no list price and no food-and-beverage
    // row.
    return QStringLiteral(
               "  FROM (SELECT TO_DATE(%1, 'YYYYMMDD') + G AS NIGHT"
               "          FROM generate_series(0, TO_DATE(%2, 'YYYYMMDD') - TO_DATE(%1, 'YYYYMMDD') - 1) G) N"
               "  LEFT JOIN CX011MS C ON C.UPJANG_CODE = %3 AND C.USE_DATE = TO_CHAR(N.NIGHT, 'YYYYMMDD')"
               "  LEFT JOIN JB010MS L ON L.UPJANG_CODE = %3 AND L.MENU_CODE = %4"
               "        AND L.MENU_ITEM1 = C.HOTEL_SEASON_CODE AND %5"
               "  CROSS JOIN LATERAL (SELECT COALESCE(L.UNIT_AMT,"
               "                                      CASE WHEN %6 IN ('900', '910') THEN 0 END) AS UNIT_AMT) P"
               "  LEFT JOIN DZ080MS F ON F.UPJANG_CODE = %3 AND F.SEASON_CODE = C.HOTEL_SEASON_CODE"
               "        AND F.GUEST_TYPE = %6")
        .arg(first, p("ACHECKOUT_DATE"), p("AUPJANG_CODE"), p("AMENU_CODE_ROOM"), itemsMatch("L"),
             p("AMENU_ITEM2"));
}

// HALIN_RATE is the discount from list price to rate in percent, rounded to one decimal, and 0
// when the list price is 0. A list price of 100000 and a rate of 85000 give 15.0; a NULL rate
// gives a NULL HALIN_RATE.
const QString kRateColumns = QStringLiteral(
    "SELECT USE_DATE, YOIL, SEASON_CODE, HOTEL_SEASON_NAME, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4,"
    "       MENU_ITEM5, MOM_OVER, STANDARD_AMT,"
    "       CASE WHEN STANDARD_AMT = 0 THEN 0"
    "            ELSE ROUND((STANDARD_AMT - UNIT_AMT) / STANDARD_AMT * 100, 1) END AS HALIN_RATE,"
    "       UNIT_AMT, FNB_AMT, CONFIRM, MOM_OVER_YN, MOM_HALIN_RATE");

// YOIL is the weekday as the desk reads it (일 ... 토), whatever the server's locale.
QString nightColumns()
{
    // The array is indexed from 1 and EXTRACT(DOW) gives 0 for Sunday, hence the + 1. STANDARD_AMT
    // is the list price, or 0 when there is none.
    return QStringLiteral(
               "TO_CHAR(N.NIGHT, 'YYYYMMDD') AS USE_DATE, "
               " (ARRAY['일','월','화','수','목','금','토'])[CAST(EXTRACT(DOW FROM N.NIGHT) AS INT) + 1] AS YOIL,"
               " FN_GET_CODE_NAME(%1, C.HOTEL_SEASON_CODE) AS HOTEL_SEASON_NAME,"
               " %2 AS MENU_CODE, C.HOTEL_SEASON_CODE AS MENU_ITEM1, %3 AS MENU_ITEM2,"
               " %4 AS MENU_ITEM3, %5 AS MENU_ITEM4, %6 AS MENU_ITEM5,"
               " COALESCE(P.UNIT_AMT, 0) AS STANDARD_AMT,"
               " COALESCE(C.MOM_OVER_YN, 'N') AS MOM_OVER_YN,"
               " COALESCE(C.MOM_HALIN_RATE, 0) AS MOM_HALIN_RATE")
        .arg(p("AHOTEL_SEASON_CODE"), p("AMENU_CODE_ROOM"), p("AMENU_ITEM2"), p("AMENU_ITEM3"),
             p("AMENU_ITEM4"), p("AMENU_ITEM5"));
}

// Before check-in: the reservation's agreed price of the night, else the list price,
// without the food-and-beverage part (FN_DA030MS_10: out of the price, never more than
// it). A night without either price has no rate (NULL): the clerk gives it one.
QString beforeCheckinSql()
{
    // FN_DA030MS_07 gets '-1' as its management number. A night is '예약확정' only when the
    // reservation's own row for that night has the same season and the same four items.
    return kRateColumns +
           QStringLiteral(
               " FROM (SELECT Y.*, PRICE - FN_DA030MS_10(PRICE, MEAL) AS UNIT_AMT,"
               "              FN_DA030MS_10(PRICE, MEAL) AS FNB_AMT"
               "         FROM (SELECT %1, C.HOTEL_SEASON_CODE AS SEASON_CODE,"
               "                      COALESCE(R.MOM_OVER_YN, 'N') AS MOM_OVER,"
               "                      COALESCE(FN_DA030MS_07(%2, %3, '-1', TO_CHAR(N.NIGHT, 'YYYYMMDD'),"
               "                                             C.HOTEL_SEASON_CODE, %4), P.UNIT_AMT) AS PRICE,"
               "                      F.FNB_AMT AS MEAL,"
               "                      CASE WHEN R.MENU_ITEM1 = C.HOTEL_SEASON_CODE AND %5"
               "                           THEN '예약확정' ELSE '미확정' END AS CONFIRM"
               "               %6"
               "                 LEFT JOIN CA011DT R ON R.RSV_NO = %3 AND R.USE_DATE = TO_CHAR(N.NIGHT, 'YYYYMMDD')) Y) X"
               " ORDER BY USE_DATE")
               .arg(nightColumns(), p("AUPJANG_CODE"), p("ARSV_NO"), itemArgs(), itemsMatch("R"),
                    nightsFrom(p("ACHECKIN_DATE")));
}

// After check-in: the stay's posted nights before the business date, then its nights
// from the business date on. A night the stay holds at these items is its rate as stored
// (its meal part and over-quota reduction came off when it was stored); another is priced
// anew from the list, less its meal part and, over the quota, the reduction, never below
// nought; without a list price it has no rate (NULL). The reduction is rounded to whole
// won: the night's rate lands in DA030MS.UNIT_AMT, NUMERIC(15).
QString afterCheckinSql()
{
    // The stay's key, used both to read its posted nights and to join its night rows from the
    // business date on.
    const QString stayKey =
        QStringLiteral("S.UPJANG_CODE = %1 AND S.RSV_NO = %2 AND S.MANAGE_NO = CAST(%3 AS NUMERIC)")
            .arg(p("AUPJANG_CODE"), p("ARSV_NO"), p("AMANAGE_NO"));
    // Both branches deliver the same columns so that UNION ALL can combine them, and the single
    // ORDER BY sorts the whole result. A night that is neither confirmed nor has a rate of its own
    // is priced anew. Example: a list price of 100000, a meal part of 20000 from FN_DA030MS_10 and
    // a 10 percent reduction over the quota give 100000 - 20000 - 10000 = 70000.
    return kRateColumns +
           QStringLiteral(
               " FROM (SELECT S.USE_DATE,"
               "              (ARRAY['일','월','화','수','목','금','토'])"
               "                [CAST(EXTRACT(DOW FROM TO_DATE(S.USE_DATE, 'YYYYMMDD')) AS INT) + 1] AS YOIL,"
               "              S.MENU_ITEM1 AS SEASON_CODE, FN_GET_CODE_NAME(%1, S.MENU_ITEM1) AS HOTEL_SEASON_NAME,"
               "              S.MENU_CODE, S.MENU_ITEM1, S.MENU_ITEM2, S.MENU_ITEM3, S.MENU_ITEM4, S.MENU_ITEM5,"
               "              S.MOM_OVER, S.STANDARD_AMT, S.UNIT_AMT, S.FNB_AMT, '입실확정' AS CONFIRM,"
               "              'N' AS MOM_OVER_YN, 0 AS MOM_HALIN_RATE"
               "         FROM DA030MS S"
               "        WHERE %2 AND S.USE_DATE < %3"
               "       UNION ALL"
               "       SELECT USE_DATE, YOIL, SEASON_CODE, HOTEL_SEASON_NAME, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
               "              MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MOM_OVER, STANDARD_AMT,"
               "              CASE WHEN CONFIRMED OR OWN IS NOT NULL THEN COALESCE(OWN, LIST)"
               "                   WHEN LIST IS NOT NULL THEN GREATEST(LIST - FN_DA030MS_10(LIST, MEAL)"
               "                                 - CASE WHEN MOM_OVER = 'Y' THEN ROUND(LIST * MOM_HALIN_RATE / 100)"
               "                                        ELSE 0 END, 0)"
               "              END AS UNIT_AMT,"
               "              CASE WHEN CONFIRMED OR OWN IS NOT NULL THEN MEAL"
               "                   ELSE FN_DA030MS_10(LIST, MEAL) END AS FNB_AMT,"
               "              CASE WHEN CONFIRMED THEN '입실확정' ELSE '미확정' END AS CONFIRM,"
               "              MOM_OVER_YN, MOM_HALIN_RATE"
               "         FROM (SELECT %4, C.HOTEL_SEASON_CODE AS SEASON_CODE,"
               "                      COALESCE(S.MOM_OVER, 'N') AS MOM_OVER,"
               "                      COALESCE(S.CONFIRM_YN = 'Y', FALSE) AS CONFIRMED,"
               "                      FN_DA030MS_07(%5, %6, %7, TO_CHAR(N.NIGHT, 'YYYYMMDD'),"
               "                                    C.HOTEL_SEASON_CODE, %8) AS OWN,"
               "                      P.UNIT_AMT AS LIST,"
               "                      FN_DA030MS_08(%5, %6, %7, TO_CHAR(N.NIGHT, 'YYYYMMDD'),"
               "                                    C.HOTEL_SEASON_CODE, %8) AS MEAL"
               "               %9"
               "                 LEFT JOIN DA030MS S ON %2 AND S.USE_DATE = TO_CHAR(N.NIGHT, 'YYYYMMDD')) Y) X"
               " ORDER BY USE_DATE")
               .arg(p("AHOTEL_SEASON_CODE"), stayKey, p("ATASK_DATE"), nightColumns(), p("AUPJANG_CODE"),
                    p("ARSV_NO"), p("AMANAGE_NO"), itemArgs(), nightsFrom(p("ATASK_DATE")));
}

} // namespace

TfrmDZD000::TfrmDZD000(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmDZD000"));
    frmDZD000 = this;
    Connection *db = frmZZD000 ? &frmZZD000->dbsDB : nullptr;
    const std::pair<StoredProc *, const char *> procs[] = {
        {&prcCheckExclusiveRoomMember, "PR_DAI010_11"},
        {&prcUseDate, "PR_CAI010_20"},
        {&prcGetMasterNo, "PR_ZX040MS_D"},
        {&prcGetNextRsvNo, "PR_CAI010_99"},
        {&prcGetCardInfo, "PR_DZM000_92"},
        {&prcGetUdae, "PR_DC_MAIN"},
        {&prcNextPaySeq, "PR_DZM000_93"},
    };
    for (const auto &[proc, name] : procs) {
        proc->setConnection(db);
        proc->setProcName(QLatin1String(name));
    }
    for (Query *q : {&qryBeferCIRoomRate, &qryAfterCIRoomRate, &qryGetRoomAmt, &qryPayTrustCnt})
        q->setConnection(db);
    // The rate statements are built once; GetRoomRateQuery copies their text and never opens these
    // two queries.
    qryBeferCIRoomRate.setSql(beforeCheckinSql());
    qryAfterCIRoomRate.setSql(afterCheckinSql());
    // Counts the stay's DC030MS rows with pay code 150 or 170 and ITEM_STAT 'N', one result row
    // per pay code. A code without such rows is missing from the result rather than counted as 0.
    qryPayTrustCnt.setSql(QStringLiteral(
        "SELECT PAY_CODE, COUNT(*) AS TRUST_CNT FROM DC030MS"
        " WHERE UPJANG_CODE = :AUPJANG_CODE AND RSV_NO = :ARSV_NO AND MANAGE_NO = CAST(CAST(:AMANAGE_NO AS TEXT) AS NUMERIC)"
        "   AND PAY_CODE IN ('150', '170') AND ITEM_STAT = 'N'"
        " GROUP BY PAY_CODE"));
}

TfrmDZD000::~TfrmDZD000()
{
    // abort drops any connection at once, without waiting for pending data.
    tcpSendCommand.abort();
    // Only the registered instance clears the global, so a newer instance stays reachable.
    if (frmDZD000 == this)
        frmDZD000 = nullptr;
}

void TfrmDZD000::DataModuleCreate()
{
    try {
        loadEndpoints();
    } catch (const EAppError &e) {
        // An empty message shows no box, but the program is asked to end either way.
        if (!e.message().isEmpty())
            ShowErrorDialog(QStringLiteral("통신모듈관련 초기값 미설정 에러 ZX010MS[DZ001]") + e.message());
        RequestTerminate();
    }
}

void TfrmDZD000::loadEndpoints()
{
    // All four lists are emptied first and then filled row by row together, so one index names the
    // same server in each list.
    m_numbers.clear();
    m_hosts.clear();
    m_ports.clear();
    m_timeouts.clear();
    if (!ConnectDB())
        throw EAppError(QStringLiteral("데이터베이스와 연결할 수 없습니다."));
    Query &q = frmZZD000->qryQuery;
    q.close();
    // DETAIL > ' ' leaves out rows without a server number, and ORDER BY fixes the order of the
    // lists.
    q.setSql(QStringLiteral("SELECT DETAIL, ITEM1, ITEM2, ITEM3 FROM ZX010MS"
                            " WHERE HEAD = :AHEAD AND DETAIL > ' ' ORDER BY DETAIL"));
    q.bind(u"AHEAD", QStringLiteral("DZ001"));
    q.open();
    const struct
    {
        const char *field;
        QStringList *list;
        const char *what;
    } items[] = {{"ITEM1", &m_hosts, "' HOST(IP) :: ITEM1"},
                 {"ITEM2", &m_ports, "' PORT :: ITEM2"},
                 {"ITEM3", &m_timeouts, "' TIMEOUT :: ITEM3"}};
    for (q.first(); !q.eof(); q.next()) {
        m_numbers << q.fieldByName(u"DETAIL").asString();
        for (const auto &item : items) {
            const Field f = q.fieldByName(QString::fromLatin1(item.field));
            // an empty text is a missing value, as the server's NULL
            if (f.asString().isEmpty()) {
                q.close();
                throw EAppError(u'\'' + f.asString() + QLatin1String(item.what));
            }
            *item.list << f.asString();
        }
    }
    q.close();
}

int TfrmDZD000::CheckCommServer(int serverNo)
{
    // A connection left over from an earlier call is dropped before a new one is opened.
    tcpSendCommand.abort();
    const int at = m_numbers.indexOf(QString::number(serverNo));
    // A number without an endpoint is no server: asking the previous one instead would
    // report that server's state under the wrong number.
    if (at < 0)
        return 2;
    bool ok = false;
    const uint port = m_ports.at(at).toUInt(&ok);
    m_host = m_hosts.at(at);
    // A port that is not a number or exceeds 65535 becomes 0, which counts as no endpoint.
    m_port = ok && port <= 65535 ? quint16(port) : 0;
    m_timeout = m_timeouts.at(at).toInt();

    // Results: 0 for ACK, 9 for any other three characters, 1 when the server closed the
    // connection before answering. Everything else gives 2: no endpoint, no connection in time, or
    // no full answer in time while still connected.
    int result = 2;
    if (!m_host.isEmpty() && m_port != 0) {
        tcpSendCommand.connectToHost(m_host, m_port);
        if (tcpSendCommand.waitForConnected(m_timeout)) {
            tcpSendCommand.write("ENQ");
            QByteArray answer;
            QElapsedTimer clock;
            clock.start();
            bool failed = !tcpSendCommand.waitForBytesWritten(m_timeout);
            // Exactly three characters: whatever follows them is not read.
            while (!failed && answer.size() < 3) {
                if (tcpSendCommand.bytesAvailable() > 0) {
                    // Reads at most the bytes still missing, so "ACKX" still counts as ACK.
                    answer += tcpSendCommand.read(3 - answer.size());
                    continue;
                }
                // The write and the whole answer share one timeout measured from the clock's
                // start, however many pieces the answer comes in. With 3000 ms allowed and 2500 ms
                // gone, the next wait is 500 ms.
                const int left = m_timeout - int(clock.elapsed());
                failed = left <= 0 || !tcpSendCommand.waitForReadyRead(left);
            }
            if (!failed)
                result = answer == "ACK" ? 0 : 9;
            else if (tcpSendCommand.error() == QAbstractSocket::RemoteHostClosedError ||
                     tcpSendCommand.state() != QAbstractSocket::ConnectedState)
                result = 1; // the server hung up before answering
        }
    }
    // The connection is dropped after every check, so each call connects anew.
    tcpSendCommand.abort();
    return result;
}

Query &TfrmDZD000::GetRoomRateQuery(const QString &phase, const QString &checkinKind, const QString &upjang,
                                    const QString &rsvNo, const QString &manageNo, const QString &guestType,
                                    const QString &roomType, const QString &useCode,
                                    const QString &checkinDate, const QString &checkoutDate)
{
    const QString taskDate = GetTaskDate();
    Query &q = qryGetRoomAmt;
    q.close();
    const bool sameDay = checkinDate == checkoutDate;
    if (phase == QLatin1String("N")) {
        q.setSql(qryBeferCIRoomRate.sql());
        // Check-in kind "2" starts the nights one day before the check-in date and leaves the
        // checkout as given, so a same-day stay gets the night before. The other kinds move a
        // same-day checkout on by one day, so the series yields one night.
        if (checkinKind == QLatin1String("2")) {
            q.bind(u"ACHECKIN_DATE", AddDays(checkinDate, -1));
            q.bind(u"ACHECKOUT_DATE", checkoutDate);
        } else {
            q.bind(u"ACHECKIN_DATE", checkinDate);
            q.bind(u"ACHECKOUT_DATE", sameDay ? AddDays(checkoutDate, 1) : checkoutDate);
        }
    } else {
        // After check-in, the generated nights run from the business date (ATASK_DATE) and no
        // check-in date is bound. Only the stay's posted nights before that date come from
        // DA030MS.
        q.setSql(qryAfterCIRoomRate.sql());
        q.bind(u"AMANAGE_NO", manageNo);
        q.bind(u"ATASK_DATE", taskDate);
        q.bind(u"ACHECKOUT_DATE",
               checkinKind != QLatin1String("2") && sameDay ? AddDays(checkoutDate, 1) : checkoutDate);
    }
    // Fixed codes: C0012 goes to FN_GET_CODE_NAME together with the season code, D1001 is the room
    // menu, and item 5 is always "1".
    q.bind(u"AHOTEL_SEASON_CODE", QStringLiteral("C0012"));
    q.bind(u"ARSV_NO", rsvNo);
    q.bind(u"AUPJANG_CODE", upjang);
    q.bind(u"AMENU_CODE_ROOM", QStringLiteral("D1001"));
    q.bind(u"AMENU_ITEM2", guestType);
    q.bind(u"AMENU_ITEM3", roomType);
    q.bind(u"AMENU_ITEM4", useCode);
    q.bind(u"AMENU_ITEM5", QStringLiteral("1"));
    // The query is returned bound but not opened. The next call closes and rebinds this same
    // object.
    return q;
}

bool IsCommServerUp(int serverNo)
{
    // True only for an ACK; any other result, or no instance, gives false.
    return frmDZD000 && frmDZD000->CheckCommServer(serverNo) == 0;
}
