// The key-card dispatcher: its list of in-house rooms, the RF lock server path against
// the lock-server simulator (split, coalesced and delayed replies, bad frames, replies for
// another room, late duplicates, a reply while a box is open, the reply timeout, error
// codes, further cards, unknown replies, a log write that fails), the desktop encoder
// path with its stand-in (the log row, the linked reservation, the failures, the time
// rule) and the rooms of building "00".
#include "ModalScript.h"
#include "OtherZone.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "common/PopupWrappers.h"
#include "platform/IniFile.h"
#include "platform/RealGrid.h"
#include "roomstatus/DBP041.h"
#include "roomstatus/DBP041RF.h"
#include "roomstatus/DBP042.h"
#include "roomstatus/KeyCards.h"
#include "roomstatus/RoomStatus.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTcpSocket>
#include <QTableView>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QIODevice>
#include <QPointer>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTime>
#include <QTest>

#include <functional>
#include <memory>

#include <sys/ioctl.h>

namespace {

const QString kRsv = QStringLiteral("9900000421");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kBox = QStringLiteral("QMessageBox");
const QString kFurther = QStringLiteral("객실키 발급이 완료되었습니다. / 추가 발급 하시겠습니까?");
const QString kInterfaceCode = QStringLiteral("IFC-TEST-7");
const QString kWrong = QStringLiteral("Message received is wrong");

QString today(int days = 0)
{
    return QDate::currentDate().addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

// The lock-server simulator on a free port of this machine; stopped with the object.
class LockServer
{
public:
    explicit LockServer(const QStringList &options)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LOCKSIM_INTERFACE_CODE"), kInterfaceCode);
        m_proc.setProcessEnvironment(env);
        m_proc.start(qEnvironmentVariable("ROOM_BIN") + QStringLiteral("/lockserver-sim"),
                     QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--lifetime"),
                                 QStringLiteral("120")} +
                         options);
        if (m_proc.waitForReadyRead(-1)) {
            const QByteArray line = m_proc.readLine().trimmed();
            if (line.startsWith("listening "))
                m_port = line.mid(10).toInt();
        }
    }
    ~LockServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(-1);
    }
    int port() const { return m_port; }
    // Every line the server printed about the messages it read.
    QStringList received() { return printed().filter(QRegularExpression(QStringLiteral("^recv "))); }
    // Every line it printed: also "sent TYPE" once a reply was written whole.
    // Never blocks: a caller waiting for a line polls through QTRY_*, whose event loop also
    // lets the workstation answer the simulator meanwhile (a blocking wait here held both
    // up to 300 ms a look). A line printed before a reply the workstation has handled is
    // in the pipe already.
    QStringList printed()
    {
        m_proc.waitForReadyRead(0);
        m_out += QString::fromLocal8Bit(m_proc.readAllStandardOutput());
        return m_out.split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_proc;
    int m_port = 0;
    QString m_out;
};

// The warnings written while it lives, passed on as before.
class WarningLog
{
public:
    WarningLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    bool contains(const QString &text) const { return m_lines.contains(text); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && s_current)
            s_current->m_lines << text;
        if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    static inline WarningLog *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

// Runs the events, but no timer, until `done` holds (false after 15 s): what the peer
// sends meanwhile is read and handled before a timeout of the screen can end its wait.
bool untilWithoutTimers(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 15000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
        QThread::msleep(2);
    }
    return true;
}

// What came on the socket and was not read yet, by the socket or by its reader.
qint64 unreadBytes(QTcpSocket &socket)
{
    int waiting = 0;
    if (::ioctl(int(socket.socketDescriptor()), FIONREAD, &waiting) != 0)
        waiting = -1;
    return waiting + socket.bytesAvailable();
}

void writeSettings(const QList<std::pair<QString, QString>> &rf,
                   const QList<std::pair<QString, QString>> &vision)
{
    QFile::remove(KeyCardSettingsPath());
    IniFile ini(KeyCardSettingsPath());
    ini.setOwnerOnly(true);
    for (const auto &[k, v] : rf)
        QVERIFY(ini.writeString(QStringLiteral("RF"), k, v));
    for (const auto &[k, v] : vision)
        QVERIFY(ini.writeString(QStringLiteral("VISION"), k, v));
}

void pointAtServer(int port)
{
    writeSettings(
        {{"HOST", "127.0.0.1"}, {"PORT", QString::number(port)}, {"INTERFACE_CODE", kInterfaceCode}},
        {{"LOGIN_CODE", "4321"}, {"ENCODER", "simulator"}});
}

TRealGrid *grid(QDialog &d)
{
    return d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
}

void dblClickCell(TRealGrid *g, int col, int row)
{
    clickCell(g, col, row);
    QTableView *view = g->view();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->visualRect(g->model()->index(row, col)).center());
}

QString field(QDialog &d, const char *name)
{
    if (auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(name)))
        return e->text();
    if (auto *l = d.findChild<QLabel *>(QString::fromLatin1(name)))
        return l->text();
    return QStringLiteral("<none>");
}

// The dispatcher, a double click on the room of `row`, then closed.
void expectIssueFromRow(ModalScript &script, int row)
{
    script.expect("frmDBP042")
        .run([row](QDialog &d) { dblClickCell(grid(d), GridColumn(*grid(d), u"ROOM_NO"), row); })
        .press("bbtClose");
}

QStringList logRows()
{
    return TestDb::rows(
        QStringLiteral("SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, PRINT_CODE1, PRINT_CODE2,"
                       "       PRINT_CNT, REMARKS, U_EMP_NO FROM DB040MS ORDER BY LOG_NO"));
}

} // namespace

class TestKeyCards : public ScreenCase
{
    Q_OBJECT

public:
    TestKeyCards() : ScreenCase(CaseSetup{.noDatabase = {"timeRule", "todayOrLater"}}) {}

private:
    void setUpClass() override
    {
        // the opener the program installs at start-up
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
    }
    void setUp() override
    {
        m_session->proveOperator();
        RfEncoderNo = QStringLiteral("01");
        KeyCard() = TKeyCardIssue();
        // four in-house rooms of one reservation, one of them left already; two cards
        // issued earlier for the first
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE,"
                "                     CHECKOUT_DATE, OUT_YN)"
                " VALUES ('1001', $1, 1, '1201', '홍길동', $2, $3, 'N'),"
                "        ('1001', $1, 2, '0305', '김영희', $2, $3, 'N'),"
                "        ('1001', $1, 3, '0010', '박철수', $2, $3, 'N'),"
                "        ('1001', $1, 4, '30512', '이민수', $2, $3, 'N'),"
                "        ('1001', $1, 5, '1202', '정퇴실', $2, $3, 'Y')"),
            {kRsv, today(), today(2)});
        TestDb::write(
            QStringLiteral("INSERT INTO DB040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, PRINT_CODE1,"
                           "                     PRINT_CODE2, PRINT_CNT, REMARKS)"
                           " VALUES ('1001', $1, 1, '1201', '신규', '추가발급', 2, $1)"),
            {kRsv});
    }

private slots:
    void dispatcherListsInHouseRooms()
    {
        ModalScript script;
        QStringList shown;
        script.expect("frmDBP042")
            .run([&](QDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("객실카드 발급"));
                shown = gridRows(grid(d));
                shoot(d, QStringLiteral("keys-dispatcher"));
            })
            .press("bbtClose");
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(shown, (QStringList{kRsv + "|1|1201|" + today() + "|" + today(2) + "|2|추가요청",
                                     kRsv + "|2|305|" + today() + "|" + today(2) + "||추가요청",
                                     kRsv + "|3|010|" + today() + "|" + today(2) + "||추가요청",
                                     kRsv + "|4|512|" + today() + "|" + today(2) + "||추가요청"}));
        QCOMPARE(script.pending(), 0);
    }

    // Encode pressed at once (it waits for the connection), replies as the server sends
    // them: the card logged with the stored room, the count refreshed.
    void rfIssue_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("whole replies") << QStringList{};
        QTest::newRow("split replies") << QStringList{"--split"};
        QTest::newRow("coalesced replies") << QStringList{"--coalesce"};
        QTest::newRow("delayed replies") << QStringList{"--delay", "700"};
        QTest::newRow("split and delayed") << QStringList{"--split", "--coalesce", "--delay", "300"};
    }
    void rfIssue()
    {
        QFETCH(QStringList, options);
        LockServer server(options);
        QVERIFY(server.port() > 0);
        pointAtServer(server.port());
        ModalScript script;
        QStringList after;
        QString registered, connected;
        script.expect("frmDBP042")
            .run([&](QDialog &d) {
                dblClickCell(grid(d), GridColumn(*grid(d), u"ROOM_NO"), 0);
                after = gridRows(grid(d));
            })
            .press("bbtClose");
        script.expect("frmDBP041RF")
            .run([&](QDialog &d) {
                QCOMPARE(field(d, "REdit"), QStringLiteral("1201"));
                QCOMPARE(field(d, "FEdit"), QStringLiteral("홍길동"));
                QCOMPARE(field(d, "EndEdit"), today(2) + "1200");
                QCOMPARE(field(d, "StartEdit").left(8), today());
                shoot(d, QStringLiteral("keys-rf-dialog"));
            })
            .press("btnEncode")
            .run([&](QDialog &d) {
                QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 15000);
                registered = field(d, "RegEdit");
                connected = field(d, "ConnectedLbl");
            });
        script.answer("bbtNo", kAsk);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(2), QStringList{kFurther});
        QCOMPARE(registered, QStringLiteral("0"));
        QCOMPARE(connected, QStringLiteral("not connected"));
        QCOMPARE(logRows().last(),
                 QStringList({"1001", kRsv, "1", "1201", "신규", "추가발급", "1", kRsv, "90001"}).join(u'|'));
        QCOMPARE(after.first().section(u'|', 5, 5), QStringLiteral("3"));
        const QStringList got = server.received();
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0], QStringLiteral("recv 1 - - "));
        QVERIFY2(got[1].startsWith(QStringLiteral("recv 4 I 01 |R1201|TGUEST|F")), qPrintable(got[1]));
        QVERIFY2(got[1].contains(QStringLiteral("|P90|C1|UGUEST|D") + today()), qPrintable(got[1]));
        QVERIFY2(got[1].endsWith("|O" + today(2) + "1200"), qPrintable(got[1]));
    }

    // "발  급" pressed again before the server's reply (held back by the server), with
    // another count and kind typed meanwhile: the button is held while the encode is in
    // flight, one card goes out, and its log row records what was sent.
    void rfOneEncodeInFlight()
    {
        LockServer server({"--delay", "1500"});
        pointAtServer(server.port());
        ModalScript script;
        bool heldInFlight = false, freeAfter = false;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF").press("btnEncode").run([&](QDialog &d) {
            auto &rf = static_cast<TfrmDBP041RF &>(d);
            heldInFlight = !rf.btnEncode->isEnabled();
            shoot(d, QStringLiteral("keys-rf-in-flight"));
            rf.Edit2->setText(QStringLiteral("3"));
            rf.cboCmd->setCurrentIndex(rf.cboCmd->findText(QStringLiteral("분실")));
            rf.btnEncode->click();
            QTest::keyClick(rf.btnEncode, Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 15000);
            freeAfter = rf.btnEncode->isEnabled();
        });
        script.answer("bbtNo", kAsk);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(2), QStringList{kFurther});
        QVERIFY(heldInFlight);
        QVERIFY(freeAfter);
        QCOMPARE(server.received().filter(QStringLiteral("recv 4 ")).size(), 1);
        QCOMPARE(logRows().mid(1),
                 QStringList{"1001|" + kRsv + "|1|1201|신규|추가발급|1|" + kRsv + "|90001"});
    }

    // Each error code is shown, also the same one twice; a further card goes out with
    // "H" and is logged as "추가발급".
    void rfErrorsAndFurtherCard()
    {
        LockServer server({"--results", "5,5,0,0"});
        pointAtServer(server.port());
        ModalScript script;
        const QString err = QStringLiteral("객실키 발급 에러코드 : 5");
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .press("btnEncode")
            .run([&](QDialog &) { QTRY_COMPARE_WITH_TIMEOUT(script.shown().count(err), 1, 10000); })
            .press("btnEncode")
            .run([&](QDialog &) { QTRY_COMPARE_WITH_TIMEOUT(script.shown().count(err), 2, 10000); })
            .press("btnEncode")
            .run([&](QDialog &d) { QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 15000); });
        script.answer("Ok", kBox);
        script.answer("Ok", kBox);
        script.answer("bbtYes", kAsk);
        script.answer("bbtNo", kAsk);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(logRows().mid(1),
                 (QStringList{"1001|" + kRsv + "|1|1201|신규|추가발급|1|" + kRsv + "|90001",
                              "1001|" + kRsv + "|1|1201|추가발급|추가발급|1|" + kRsv + "|90001"}));
        const QStringList encodes = server.received().filter(QStringLiteral("recv 4 "));
        QCOMPARE(encodes.size(), 4);
        QVERIFY(encodes[2].startsWith(QStringLiteral("recv 4 I ")));
        QVERIFY(encodes[3].startsWith(QStringLiteral("recv 4 H ")));
    }

    // Bad frames around the replies cost only themselves: each bad stretch is reported
    // once, a reply for another room or a repeated one is never a card, and each card the
    // server encoded is logged once. The first card is encoded, the further one refused.
    void rfBadFrames_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("wrong");   // boxes before each reply
        QTest::addColumn<int>("replies"); // each reply of the first encode, before the question is answered
        QTest::newRow("oversized frame in the reply's read") << QStringList{"--noise", "oversized"} << 1 << 1;
        QTest::newRow("oversized frame, reads cut inside it")
            << QStringList{"--noise", "oversized", "--split"} << 1 << 1;
        QTest::newRow("junk without a header") << QStringList{"--noise", "junk", "--coalesce"} << 1 << 1;
        QTest::newRow("junk, split") << QStringList{"--noise", "junk", "--split"} << 1 << 1;
        QTest::newRow("a header of another version") << QStringList{"--noise", "version"} << 1 << 1;
        QTest::newRow("a success for another room") << QStringList{"--noise", "foreign"} << 0 << 1;
        QTest::newRow("another room, split and coalesced")
            << QStringList{"--noise", "foreign", "--split", "--coalesce"} << 0 << 1;
        QTest::newRow("late duplicate") << QStringList{"--duplicate"} << 0 << 2;
    }
    void rfBadFrames()
    {
        QFETCH(QStringList, options);
        QFETCH(int, wrong);
        QFETCH(int, replies);
        LockServer server(options + QStringList{"--results", "0,5"});
        QVERIFY(server.port() > 0);
        pointAtServer(server.port());
        ModalScript script;
        const QString err = QStringLiteral("객실키 발급 에러코드 : 5");
        // a repeated error answers no encode, and is shown all the same
        const int errors = replies;
        QTcpSocket *socket = nullptr;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .run([&](QDialog &d) { socket = static_cast<TfrmDBP041RF &>(d).ClientSocket1; })
            .press("btnEncode")
            .run([&](QDialog &) { QTRY_VERIFY_WITH_TIMEOUT(script.shown().count(err) == errors, 15000); })
            .press("Button5");
        QStringList expected;
        for (int i = 0; i < wrong; ++i) {
            script.answer("Ok", kBox);
            expected << kWrong;
        }
        script.expect(kAsk)
            .run([&](QDialog &) {
                const auto sent = [&] { return server.printed().count(QStringLiteral("sent 4")); };
                // what came meanwhile is read from the socket while the question is open
                QTRY_VERIFY_WITH_TIMEOUT(sent() >= replies && unreadBytes(*socket) == 0, 10000);
            })
            .press("bbtYes");
        expected << kFurther;
        for (int i = 0; i < wrong; ++i) {
            script.answer("Ok", kBox);
            expected << kWrong;
        }
        for (int i = 0; i < errors; ++i) {
            script.answer("Ok", kBox);
            expected << err;
        }
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(2), expected);
        QCOMPARE(logRows().mid(1),
                 QStringList{"1001|" + kRsv + "|1|1201|신규|추가발급|1|" + kRsv + "|90001"});
        QCOMPARE(server.received().filter(QStringLiteral("recv 4 ")).size(), 2);
    }

    // No reply of this encode comes: after its timeout the connection ends, the failure
    // is shown and nothing is logged; a frame that is not the reply never ends the wait.
    // Until the encode reached the server and its frame was handled no timer runs, so
    // the timeout can be short and still come only after them.
    void rfReplyTimeout_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("logged"); // what the frame left in the log
        const QString timedOut = QStringLiteral("Socket operation timed out");
        QTest::newRow("silence") << QStringList{"--no-reply"} << QStringList{timedOut} << QString();
        QTest::newRow("only a success for another room")
            << QStringList{"--no-reply", "--noise", "foreign"} << QStringList{timedOut}
            << QStringLiteral("RF lock server: a reply that answers no encode in flight, result 0 ignored");
        QTest::newRow("only a success of another version")
            << QStringList{"--no-reply", "--noise", "version"} << QStringList{kWrong, timedOut} << QString();
        QTest::newRow("only an oversized frame, split")
            << QStringList{"--no-reply", "--noise", "oversized", "--split"} << QStringList{kWrong, timedOut}
            << QString();
    }
    void rfReplyTimeout()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, shown);
        QFETCH(QString, logged);
        LockServer server(options);
        pointAtServer(server.port());
        WarningLog warnings;
        ModalScript script;
        QString connected;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .run([](QDialog &d) { static_cast<TfrmDBP041RF &>(d).replyTimeoutMs = 300; })
            .press("btnEncode")
            .run([&](QDialog &d) {
                const auto frameHandled = [&] {
                    if (server.received().filter(QStringLiteral("recv 4 ")).isEmpty())
                        return false;
                    return shown.size() > 1 ? script.shown().contains(shown.first())
                                            : logged.isEmpty() || warnings.contains(logged);
                };
                QVERIFY(untilWithoutTimers(frameHandled));
                QTRY_VERIFY_WITH_TIMEOUT(script.shown().contains(shown.last()), 15000);
                connected = field(d, "ConnectedLbl");
            })
            .press("Button5");
        for (const QString &text : shown.mid(0, shown.size() - 1)) {
            QCOMPARE(text, kWrong);
            script.answer("Ok", kBox);
        }
        script.answer("bbtOk", kError);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(2), shown);
        QCOMPARE(connected, QStringLiteral("not connected"));
        QCOMPARE(logRows().size(), 1);
    }

    // The reply comes while the clerk still has the "wrong message" box open: it is read
    // and handled once the box is answered.
    void rfReplyDuringTheBox()
    {
        LockServer server({"--noise", "unknown", "--noise-gap", "300"});
        pointAtServer(server.port());
        ModalScript script;
        QTcpSocket *socket = nullptr;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .run([&](QDialog &d) { socket = static_cast<TfrmDBP041RF &>(d).ClientSocket1; })
            .press("btnEncode")
            .run([&](QDialog &d) { QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 15000); });
        script.expect(kBox)
            .run([&](QDialog &) {
                // the reply is sent, and read from the socket while the box is open
                QTRY_VERIFY_WITH_TIMEOUT(
                    server.printed().contains(QStringLiteral("sent 4")) && unreadBytes(*socket) == 0, 10000);
            })
            .press("Ok");
        script.answer("bbtNo", kAsk);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(2), (QStringList{kWrong, kFurther}));
        QCOMPARE(logRows().size(), 2);
    }

    void rfUnknownReply()
    {
        LockServer server({"--unknown"});
        pointAtServer(server.port());
        ModalScript script;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .press("btnEncode")
            .run([&](QDialog &) {
                QTRY_VERIFY_WITH_TIMEOUT(script.shown().contains(QStringLiteral("Message received is wrong")),
                                         10000);
            })
            .press("Button5");
        script.answer("Ok", kBox);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(logRows().size(), 1);
    }

    // Encode pressed while the connection is still being made: it goes out once connected.
    void rfEncodeWaitsForTheConnection()
    {
        LockServer server({});
        pointAtServer(server.port());
        KeyCard().KeyRsvNo = kRsv;
        KeyCard().KeyManageNo = QStringLiteral("1");
        KeyCard().KeyRoomNo = QStringLiteral("1201");
        KeyCard().KeyCheckInDate = today();
        KeyCard().KeyCheckOutDate = today(2);
        ModalScript script;
        script.answer("bbtNo", kAsk);
        TfrmDBP041RF rf;
        rf.show();
        QVERIFY(rf.ClientSocket1->state() != QAbstractSocket::ConnectedState);
        rf.btnEncode->click();
        QTRY_COMPARE_WITH_TIMEOUT(script.pending(), 0, 10000);
        QCOMPARE(script.shown(), QStringList{kFurther});
        QCOMPARE(logRows().size(), 2);
        QVERIFY(!rf.isVisible());
    }

    // The installation has not named its lock server: nothing is sent or logged.
    void rfNotConfigured()
    {
        writeSettings({{"HOST", "127.0.0.1"}}, {});
        ModalScript script;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF").press("btnEncode").press("Button5");
        script.answer("bbtOk", kError);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), QStringLiteral("RF 잠금 서버 설정이 없습니다. (KeyCard.ini [RF])"));
        QCOMPARE(logRows().size(), 1);
    }

    // No server at the address: the encode reports the socket's failure and logs nothing.
    void rfNoServer()
    {
        int freePort = 0;
        {
            LockServer gone({});
            freePort = gone.port();
        }
        pointAtServer(freePort);
        ModalScript script;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .press("btnEncode")
            .run([&](QDialog &) { QTRY_COMPARE_WITH_TIMEOUT(script.dialogs().size(), 3, 15000); })
            .press("Button5");
        script.answer("bbtOk", kError);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        // the socket's own words, in Korean as Qt's catalog gives them ("Connection refused")
        QCOMPARE(script.shown().last(), QStringLiteral("연결이 거부됨"));
        QCOMPARE(logRows().size(), 1);
    }

    // The card is encoded but its log row cannot be written: the failure is shown and no
    // further card is offered.
    void rfLogFailureShown()
    {
        LockServer server({});
        pointAtServer(server.port());
        ModalScript script;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .run([&](QDialog &) {
                TestDb::write(
                    QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START)"
                                   " SELECT TASK_DATE, UPJANG_CODE, 'Y' FROM DZ010MS"
                                   " WHERE UPJANG_CODE = '1001'"
                                   " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'"));
            })
            .press("btnEncode")
            .run([&](QDialog &) { QTRY_COMPARE_WITH_TIMEOUT(script.dialogs().size(), 3, 10000); })
            .press("Button5");
        script.answer("bbtOk", kError);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDBP042", "TfrmDBP041RF", kError}));
        QVERIFY2(script.shown().last().contains(QStringLiteral("현재 마감작업중입니다.")),
                 qPrintable(script.shown().last()));
        QCOMPARE(logRows().size(), 1);
    }

    // Room 0305 is shown as 305, encoded by the desktop encoder and logged as stored.
    void desktopIssue()
    {
        writeSettings({}, {{"LOGIN_CODE", "4321"}, {"ENCODER", "simulator"}});
        ModalScript script;
        QStringList after;
        script.expect("frmDBP042")
            .run([&](QDialog &d) {
                dblClickCell(grid(d), GridColumn(*grid(d), u"ROOM_NO"), 1);
                after = gridRows(grid(d));
            })
            .press("bbtClose");
        script.expect("frmDBP041")
            .run([&](QDialog &d) {
                QCOMPARE(field(d, "roomNo1Edit"), QStringLiteral("305"));
                QCOMPARE(field(d, "checkOutDateEdit"),
                         QDate::currentDate().addDays(2).toString("yyyy-MM-dd"));
                QCOMPARE(field(d, "checkOutTimeEdit"), QStringLiteral("13:00"));
                shoot(d, QStringLiteral("keys-desktop-dialog"));
            })
            .press("IssueButton");
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(logRows().last(), "1001|" + kRsv + "|2|0305|신규|추가요청|1||90001");
        QCOMPARE(after[1].section(u'|', 5, 5), QStringLiteral("1"));
        QFile journal(AppDir + "VisionSim.log");
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(journal.readAll()).trimmed();
        // issued today by the hotel's calendar
        const QString hotelToday =
            QDate::fromString(OtherZone::hotelNow().left(8), "yyyyMMdd").toString("yyyy-MM-dd");
        QVERIFY2(line.startsWith("305|" + hotelToday + "|"), qPrintable(line));
        QVERIFY2(
            line.endsWith("|" + QDate::currentDate().addDays(2).toString("yyyy-MM-dd") + "|13:00|1|Make new"),
            qPrintable(line));
        QVERIFY(!line.contains("4321")); // the login code is no journal's business
    }

    // A linked reservation gives the card its check-out date and is logged once; the
    // next issue carries none. One of another business place is refused.
    void desktopLinkedReservation()
    {
        writeSettings({}, {{"LOGIN_CODE", "4321"}, {"ENCODER", "simulator"}});
        TestDb::write(QStringLiteral("INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, CHECKIN_DATE, CHECKOUT_DATE,"
                                     "                     STATUS_CODE, GUEST_NAME, REMARKS)"
                                     " VALUES ('9900000500', '1001', $1, $2, 'R', '연결손님', '연박'),"
                                     "        ('9900000501', '2001', $1, $2, 'R', '골프손님', NULL)"),
                      {today(3), today(5)});
        auto issueWithLink = [&](const QString &typed, bool refused) {
            ModalScript script;
            QString outDate;
            expectIssueFromRow(script, 1);
            script.expect("frmDBP041")
                .run([&](QDialog &d) {
                    auto *edit = d.findChild<QLineEdit *>("checkOutDateEdit");
                    QTest::mouseDClick(edit, Qt::LeftButton);
                    outDate = edit->text();
                })
                .press("IssueButton");
            auto &picker = script.expect("frmDBI041");
            picker.type("edtRsvNo", typed).press("bbtSearch").run([&](QDialog &d) {
                shoot(d, QStringLiteral("keys-linked-reservation"));
                dblClickCell(grid(d), 1, 0);
            });
            if (refused) {
                script.answer("Ok", kBox);
                picker.press("bbtClose");
            }
            OpenKeyCardDispatcher(kRsv);
            // every dialog expected came: nothing left unanswered
            return std::make_pair(script.pending() == 0 ? outDate : QStringLiteral("<pending>"),
                                  script.shown());
        };

        const auto [refusedDate, refusedShown] = issueWithLink("0000501", true);
        QVERIFY(refusedShown.contains(QStringLiteral("입력한 예약번호는 해당 영업장이 아닙니다.")));
        QCOMPARE(refusedDate, QDate::currentDate().addDays(2).toString("yyyy-MM-dd"));
        QCOMPARE(logRows().last(), "1001|" + kRsv + "|2|0305|신규|추가요청|1||90001");

        const auto [linkedDate, linkedShown] = issueWithLink("0000500", false);
        QCOMPARE(linkedDate, QDate::currentDate().addDays(5).toString("yyyy-MM-dd"));
        QCOMPARE(logRows().last(), "1001|" + kRsv + "|2|0305|신규|추가요청|1|9900000500|90001");
        QCOMPARE(KeyCard().KeyLinkedRsvNo, QString());

        // used once: the same reservation is refused now
        const auto [againDate, againShown] = issueWithLink("0000500", true);
        QVERIFY(againShown.contains(QStringLiteral("이미 연결사용한 예약번호 입니다.")));
        QCOMPARE(logRows().last(), "1001|" + kRsv + "|2|0305|신규|추가요청|1||90001");
    }

    // A linked reservation chosen on its own tab serves the next desktop issue whole: the
    // card takes its check-out date and the log row names it; the issue after carries none.
    void desktopLinkedFromTheTab()
    {
        writeSettings({}, {{"LOGIN_CODE", "4321"}, {"ENCODER", "simulator"}});
        TestDb::write(QStringLiteral("INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, CHECKIN_DATE, CHECKOUT_DATE,"
                                     "                     STATUS_CODE, GUEST_NAME, REMARKS)"
                                     " VALUES ('9900000500', '1001', $1, $2, 'R', '연결손님', '연박')"),
                      {today(3), today(5)});
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
        // the tab closes itself on the choice (freed later, as the main window frees a tab)
        QPointer<QWidget> tab(registry.create(QStringLiteral("DBI041")));
        QVERIFY(tab);
        const auto freeTab = qScopeGuard([&tab] { delete tab.data(); });
        showActive(tab.data());
        typeInto(tab->findChild<QLineEdit *>(QStringLiteral("edtRsvNo")), QStringLiteral("0000500"));
        press(tab.data(), Qt::Key_F3);
        dblClickCell(tab->findChild<TRealGrid *>(QStringLiteral("rgrGrid")), 1, 0);
        QCOMPARE(KeyCard().KeyLinkedRsvNo, QStringLiteral("9900000500"));

        const QString linkedOut = QDate::currentDate().addDays(5).toString("yyyy-MM-dd");
        const QString ownOut = QDate::currentDate().addDays(2).toString("yyyy-MM-dd");
        QStringList shownOut;
        for (int issue = 0; issue < 2; ++issue) {
            ModalScript script;
            expectIssueFromRow(script, 1);
            script.expect("frmDBP041")
                .run([&](QDialog &d) { shownOut << field(d, "checkOutDateEdit"); })
                .press("IssueButton");
            OpenKeyCardDispatcher(kRsv);
            QCOMPARE(script.pending(), 0);
        }
        QCOMPARE(shownOut, (QStringList{linkedOut, ownOut}));
        QCOMPARE(logRows().mid(1), (QStringList{"1001|" + kRsv + "|2|0305|신규|추가요청|1|9900000500|90001",
                                                "1001|" + kRsv + "|2|0305|신규|추가요청|1||90001"}));
        QFile journal(AppDir + "VisionSim.log");
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(journal.readAll()).trimmed().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("|" + linkedOut + "|13:00|"), qPrintable(lines[0]));
        QVERIFY2(lines[1].contains("|" + ownOut + "|13:00|"), qPrintable(lines[1]));
    }

    // A sequence that did not encode is a failure with its text and leaves no log row.
    void desktopFailures_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("error dialog") << "simulator"
                                      << "error"
                                      << "오류로 객실카드 발급을 하지 못했습니다.";
        QTest::newRow("no login window") << "simulator"
                                         << "nologin"
                                         << "Vision 프로그램을 다시 실행 하십시오.";
        QTest::newRow("no main menu") << "simulator"
                                      << "nomenu"
                                      << "Vision 프로그램을 다시 실행 하십시오.";
        QTest::newRow("no check-in form") << "simulator"
                                          << "nocheckin"
                                          << "체크인(Check-In) 화면을 띄울 수 없습니다.";
        QTest::newRow("not installed") << ""
                                       << ""
                                       << "Vision 프로그램이 설치되지 않았습니다.";
    }
    void desktopFailures()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, result);
        QFETCH(QString, text);
        writeSettings({}, {{"LOGIN_CODE", "4321"}, {"ENCODER", encoder}, {"SIM_RESULT", result}});
        ModalScript script;
        expectIssueFromRow(script, 3);
        script.expect("frmDBP041").press("IssueButton");
        script.answer("Ok", kBox);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), text);
        QCOMPARE(logRows().size(), 1);
        QCOMPARE(KeyCard().KeyIssueOk, 0);
    }

    void buildingZeroZero()
    {
        ModalScript script;
        expectIssueFromRow(script, 2);
        script.answer("Ok", kBox);
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().last(), QStringLiteral("해당 객실번호는 카바시스템입니다."));
    }

    // A workstation whose clock runs 19 hours behind the hotel's: the RF card starts at
    // the hotel's hour, the desktop encoder gets the hotel's date and hour, and both
    // issues are logged at the hotel's time.
    void keyTimesAreTheHotels()
    {
        const QString stayIn = today(); // the fixture's check-in date
        OtherZone zone;
        QCOMPARE(OtherZone::workstationOffset(), -10 * 3600);
        LockServer server({});
        QVERIFY(server.port() > 0);
        pointAtServer(server.port());
        const QString before = OtherZone::hotelNow().left(12);
        ModalScript script;
        QString start;
        expectIssueFromRow(script, 0);
        script.expect("frmDBP041RF")
            .run([&](QDialog &d) { start = field(d, "StartEdit"); })
            .press("btnEncode")
            .run([&](QDialog &d) { QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 15000); });
        script.answer("bbtNo", kAsk);
        OpenKeyCardDispatcher(kRsv);
        expectIssueFromRow(script, 1);
        script.expect("frmDBP041").press("IssueButton");
        OpenKeyCardDispatcher(kRsv);
        QCOMPARE(script.pending(), 0);
        const QString after = OtherZone::hotelNow().left(12);
        // a moment of the hotel's between the two readings ("yyyyMMddHHmm")
        const auto hotelMoment = [&](const QString &stamp) {
            return stamp.size() == 12 && stamp >= before && stamp <= after;
        };
        QCOMPARE(start.left(8), stayIn);
        QVERIFY2(hotelMoment(before.left(8) + start.mid(8)) || hotelMoment(after.left(8) + start.mid(8)),
                 qPrintable(start + " not within " + before + ".." + after));
        QVERIFY2(server.received().last().contains("|D" + start + "|"), qPrintable(server.received().last()));
        QFile journal(AppDir + "VisionSim.log");
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QStringList fields = QString::fromUtf8(journal.readAll()).trimmed().split(u'|');
        QVERIFY(fields.size() > 2);
        // the hotel's moment given to the encoder has passed when it is checked: five minutes on
        const QString issued = QString(fields[1]).remove(u'-') + QString(fields[2]).remove(u':');
        const QString given = QDateTime(QDate::fromString(issued.left(8), "yyyyMMdd"),
                                        QTime::fromString(issued.mid(8), "HHmm"), Qt::UTC)
                                  .addSecs(-5 * 60)
                                  .toString("yyyyMMddHHmm");
        QVERIFY2(hotelMoment(given), qPrintable(issued + " not five minutes after " + before + ".." + after));
        const QStringList logged =
            TestDb::rows("SELECT TO_CHAR(U_DATE, 'YYYYMMDDHH24MI') FROM DB040MS WHERE LOG_NO >"
                         " (SELECT MIN(LOG_NO) FROM DB040MS) ORDER BY LOG_NO");
        QCOMPARE(logged.size(), 2);
        for (const QString &t : logged)
            QVERIFY2(hotelMoment(t), qPrintable(t + " not within " + before + ".." + after));
    }

    // A moment already passed today becomes five minutes from now, its date with it.
    void timeRule_data()
    {
        QTest::addColumn<QTime>("now"); // on 2026-03-10
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("moment"); // "date time"; " " for refused
        QTest::newRow("passed today") << QTime(10, 30) << "2026-03-10"
                                      << "09:00"
                                      << "2026-03-10 10:35";
        QTest::newRow("later today") << QTime(10, 30) << "2026-03-10"
                                     << "11:00"
                                     << "2026-03-10 11:00";
        QTest::newRow("tomorrow") << QTime(10, 30) << "2026-03-11"
                                  << "09:00"
                                  << "2026-03-11 09:00";
        QTest::newRow("passed, five minutes before midnight") << QTime(23, 57) << "2026-03-10"
                                                              << "14:00"
                                                              << "2026-03-11 00:02";
        QTest::newRow("passed, the last minute") << QTime(23, 59, 59) << "2026-03-10"
                                                 << "23:59"
                                                 << "2026-03-11 00:04";
        QTest::newRow("this minute, its first second") << QTime(10, 30) << "2026-03-10"
                                                       << "10:30"
                                                       << "2026-03-10 10:35";
        QTest::newRow("no such hour") << QTime(10, 30) << "2026-03-11"
                                      << "25:00"
                                      << " ";
        QTest::newRow("date without dashes") << QTime(10, 30) << "20260311"
                                             << "09:00"
                                             << " ";
    }
    void timeRule()
    {
        QFETCH(QTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, moment);
        const KeyMoment m = AdjustPastTime(date, time, QDateTime(QDate(2026, 3, 10), now, Qt::UTC));
        QCOMPARE(m.date + u' ' + m.time, moment);
    }

    void todayOrLater()
    {
        const QDateTime now(QDate(2026, 3, 10), QTime(10, 30));
        QVERIFY(IsTodayOrLaterDate("2026-03-10", now.date()));
        QVERIFY(!IsTodayOrLaterDate("2026-03-09", now.date()));
        QVERIFY(!IsTodayOrLaterDate("2026/03/11", now.date()));
    }

    // Checked before any encoder is touched.
    void desktopValidation_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("outDays");
        QTest::addColumn<QString>("text");
        QTest::newRow("past check-out") << "305" << -1 << "퇴실날짜를  정확히 입력 하십시오.";
        QTest::newRow("short room") << "30" << 1 << "객실번호를  정확히 입력 하십시오.";
    }
    void desktopValidation()
    {
        QFETCH(QString, room);
        QFETCH(int, outDays);
        QFETCH(QString, text);
        writeSettings({}, {{"LOGIN_CODE", "4321"}, {"ENCODER", "simulator"}});
        ModalScript script;
        script.expect("frmDBP041").press("IssueButton");
        QString error;
        IssueVisionKeyCard(nullptr, "4321", {room}, QDate::currentDate().toString("yyyy-MM-dd"), "23:59",
                           QDate::currentDate().addDays(outDays).toString("yyyy-MM-dd"), "13:00", 1, true,
                           error);
        QCOMPARE(error, text);
        QVERIFY(!QFile::exists(AppDir + "VisionSim.log"));
    }

private:
};

QTEST_MAIN(TestKeyCards)
#include "tst_keycards.moc"
