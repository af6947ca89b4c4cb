// Stand-in for the telephone-link server: answers "ACK" to each "ENQ" a client sends.
//   tellink-sim [--port N] [--mode ack|nak|silent|hangup|ackmore] [--db CONNINFO]
//   tellink-sim --db CONNINFO --fill-day YYYYMMDD
// Port 0 takes a free port. Prints "listening PORT" once it accepts connections.
// Modes for the tests: nak answers "NAK", silent never answers, hangup closes the
// connection on the request, ackmore answers "ACK" followed by more bytes.
// With --db it also plays the exchange's side of the queue DF910MS: before it answers a
// poke it hands every unsent wake-up call to the exchange and marks it sent. --fill-day
// writes a day of the exchange's traffic and ends: the raw lines (queue rows of kind
// '4') and the rated calls (DF020MS) of the in-house rooms.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>

namespace {

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

PgConn connectDb(const QString &conninfo)
{
    PgConn conn(PQconnectdb(conninfo.toUtf8().constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(conn.get()));
        return PgConn(nullptr, &PQfinish);
    }
    return conn;
}

bool runSql(PGconn *conn, const char *sql, const QByteArray &param = {})
{
    const char *values[1] = {param.constData()};
    PGresult *res = PQexecParams(conn, sql, param.isNull() ? 0 : 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
    if (!ok)
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
    PQclear(res);
    return ok;
}

// The exchange took the queued wake-up calls.
void markCallsSent(PGconn *conn)
{
    runSql(conn, "UPDATE DF910MS SET TRANS_STATUS = 'Y', U_DATE = LOCALTIMESTAMP(0)"
                 " WHERE TASK_GUBUN = '3' AND TRANS_STATUS = 'N'");
}

// A day of traffic: three calls of each in-house room of every business place, each
// rated by the site's tariffs in a simple way (one unit per started minute, the unit
// rate of carrier 001 for the area's zone and the hour's weekday kind, 1 won a second
// when none is set), and the exchange's raw line of each call.
bool fillDay(PGconn *conn, const QByteArray &date)
{
    return runSql(conn, R"SQL(
WITH ROOMS AS (
    SELECT ROOM_NO, ROW_NUMBER() OVER (ORDER BY UPJANG_CODE, ROOM_NO) AS N
      FROM DA010MS WHERE OUT_YN = 'N' AND LENGTH(ROOM_NO) = 5),
AREAS AS (
    SELECT CODE, GUBUN, NAME, ZONE, ROW_NUMBER() OVER (ORDER BY GUBUN, CODE) - 1 AS I,
           COUNT(*) OVER () AS CNT
      FROM SMDRJIYUK WHERE SAUPJANGCD = '01'),
CALLS AS (
    SELECT R.ROOM_NO, K,
           LPAD(CAST((8 + (R.N * 3 + K * 5) % 14) AS TEXT), 2, '0')
             || LPAD(CAST((R.N * 7 + K * 13) % 60 AS TEXT), 2, '0') || '00' AS STARTTIME,
           30 + (R.N * 37 + K * 71) % 600 AS SECS,
           A.CODE AS AREANO, A.GUBUN AS CALLTYPE, A.NAME AS AREANAME, A.ZONE
      FROM ROOMS R CROSS JOIN GENERATE_SERIES(1, 3) K
      LEFT JOIN AREAS A ON A.I = (R.N + K) % GREATEST(A.CNT, 1)),
RATED AS (
    SELECT C.*, CEIL(C.SECS / 60.0) AS UNITS,
           COALESCE((SELECT CEIL(C.SECS / NULLIF(D.SEC, 0)) * D.AMT FROM SMDRDOSU D, SMDRTIME T
                      WHERE D.SAUPJANGCD = '01' AND D.CORPCODE = '001' AND D.ZONE = C.ZONE
                        AND T.SAUPJANGCD = '01' AND CAST(T.CODE AS INTEGER) = CAST(SUBSTR(C.STARTTIME, 1, 2) AS INTEGER)
                        AND D.DC = T.NORMAL LIMIT 1), C.SECS) AS AMT
      FROM CALLS C),
INS AS (
    INSERT INTO DF020MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, CALLTYPE, AREANO, AREANAME,
                         DURTIME, DOSU, TRUNK, AMOUNT)
    SELECT '01', $1, '4' || ROOM_NO, STARTTIME,
           COALESCE(AREANO, '02') || LPAD(CAST(1000000 + (K * 7919 + CAST(ROOM_NO AS INTEGER)) % 9000000 AS TEXT), 7, '0'),
           COALESCE(CALLTYPE, '1'), COALESCE(AREANO, '02'), COALESCE(AREANAME, '서울'),
           TO_CHAR(MAKE_INTERVAL(secs => SECS), 'HH24MISS'), CAST(UNITS AS TEXT), '0' || K, ROUND(AMT)
      FROM RATED
    ON CONFLICT DO NOTHING
    RETURNING CALLER, STARTTIME, CALLNO, DURTIME, AMOUNT)
INSERT INTO DF910MS (TASK_DATE, TASK_GUBUN, SEQ, DATA, TRANS_STATUS, I_EMP_NO, I_DATE, U_DATE)
SELECT $1, '4',
       COALESCE((SELECT MAX(SEQ) FROM DF910MS WHERE TASK_DATE = $1 AND TASK_GUBUN = '4'), 0)
         + ROW_NUMBER() OVER (ORDER BY STARTTIME, CALLER),
       'SMDR ' || CALLER || ' ' || STARTTIME || ' ' || CALLNO || ' ' || DURTIME || ' ' || AMOUNT, 'Y', 'TEL',
       TO_TIMESTAMP($1 || STARTTIME, 'YYYYMMDDHH24MISS'), TO_TIMESTAMP($1 || STARTTIME, 'YYYYMMDDHH24MISS')
  FROM INS
)SQL",
                  date);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({QStringLiteral("port"), QStringLiteral("port to listen on (0: any free one)"),
                    QStringLiteral("port"), QStringLiteral("9101")});
    args.addOption({QStringLiteral("mode"), QStringLiteral("ack, nak, silent, hangup or ackmore"),
                    QStringLiteral("mode"), QStringLiteral("ack")});
    args.addOption({QStringLiteral("db"), QStringLiteral("libpq connection of the queue's database"),
                    QStringLiteral("conninfo")});
    args.addOption({QStringLiteral("fill-day"), QStringLiteral("write a day of calls (yyyymmdd) and end"),
                    QStringLiteral("date")});
    args.process(app);
    PgConn db(nullptr, &PQfinish);
    if (args.isSet(QStringLiteral("db"))) {
        db = connectDb(args.value(QStringLiteral("db")));
        if (!db)
            return 1;
    }
    if (args.isSet(QStringLiteral("fill-day"))) {
        const QByteArray date = args.value(QStringLiteral("fill-day")).toLatin1();
        if (!db || date.size() != 8) {
            std::fprintf(stderr, "--fill-day needs --db and a date yyyymmdd\n");
            return 2;
        }
        return fillDay(db.get(), date) ? 0 : 1;
    }
    PGconn *queue = db.get();
    const QString mode = args.value(QStringLiteral("mode"));
    const QStringList modes{"ack", "nak", "silent", "hangup", "ackmore"};
    if (!modes.contains(mode)) {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
        return 2;
    }

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(args.value(QStringLiteral("port")).toUInt()))) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, mode, queue] {
        while (QTcpSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            auto *request = new QByteArray;
            QObject::connect(client, &QObject::destroyed, [request] { delete request; });
            QObject::connect(client, &QTcpSocket::readyRead, client, [client, request, mode, queue] {
                *request += client->readAll();
                while (request->size() >= 3) {
                    const QByteArray command = request->left(3);
                    request->remove(0, 3);
                    if (command != "ENQ" || mode == QLatin1String("silent"))
                        continue;
                    if (queue && (mode == QLatin1String("ack") || mode == QLatin1String("ackmore")))
                        markCallsSent(queue);
                    if (mode == QLatin1String("hangup")) {
                        client->disconnectFromHost();
                        return;
                    }
                    client->write(mode == QLatin1String("nak")       ? "NAK"
                                  : mode == QLatin1String("ackmore") ? "ACK and more"
                                                                     : "ACK");
                }
            });
        }
    });
    std::printf("listening %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
