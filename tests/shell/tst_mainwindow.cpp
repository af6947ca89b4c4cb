// The main window: the employee's menu, program tabs and their close protocol, the
// caption with the business date, the business-place switch, the jumps, and the
// session lookups behind them.
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "TestDb.h"
#include "ScreenDriver.h"
#include "ServerGone.h"
#include <QAbstractButton>
#include <QMessageBox>

#include "shell/D0Main.h"
#include "cashier/DCH030.h"
#include "cashier/DCI010.h"
#include "cashier/DZM000Form.h"
#include "cashier/DZP010.h"
#include "common/PopupWrappers.h"
#include "frontdesk/CouponPopup.h"
#include "frontdesk/DAH110.h"
#include "frontdesk/DAH140.h"
#include "app/forms/GridFields.h"
#include "app/forms/InquiryPage.h"
#include "platform/RealGrid.h"
#include "app/base/DZD000.h"
#include "app/base/Dispatch.h"
#include "app/forms/Jumps.h"
#include "shell/Launcher.h"
#include "shell/Programs.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/WindowMessages.h"
#include "app/base/ZZD000.h"
#include "app/forms/ZZI000.h"
#include "app/base/Lookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QFile>
#include <QIODevice>
#include <QKeySequence>
#include <QLatin1String>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QAbstractEventDispatcher>
#include <QTest>

namespace {

// Drives the main window TfrmD0Main on a test workstation. Covered: menus built from the
// employee's rights, tabs and their close protocol, the dated caption, place switches, jumps
// between programs, outage messages of real screens and popups, the messaging connection, and
// session lookups. Station writes the settings file, fills a ScreenRegistry (by default TstScreen
// per known program id) and builds the window from it. ModalScript answers the boxes and dialogs a
// step raises and records their text and class. Globals such as TerminateRequested,
// JumpDAI010Param and the current place are reset in setUp or set by the case.
const QString Dirty = QStringLiteral("변경된 자료가 있습니다. 종료하시겠습니까?");

// A small screen on the embedded-screen base: one field, an optional export hot key,
// and a close question while it holds unsaved input.
class TstScreen : public TfrmZZI000
{
public:
    // Names itself "frm" plus the program id and puts one field on panMain. It copies
    // JumpDAI010Param at construction, which is how jump cases see the value the window hands a
    // new screen. It also notes whether the main window's progress panel was visible at that
    // moment, which the place switch checks. created keeps the construction order across all
    // instances.
    explicit TstScreen(const QString &programId)
    {
        setObjectName(QStringLiteral("frm") + programId);
        auto *layout = new QVBoxLayout(panMain);
        edtField = new QLineEdit(panMain);
        edtField->setObjectName(QStringLiteral("edtField"));
        layout->addWidget(edtField);
        jumpSeen = JumpDAI010Param;
        progressShown =
            MainWindow() && MainWindow()->findChild<QWidget *>(QStringLiteral("panProgress"))->isVisible();
        created << programId;
    }
    // A clean screen closes without asking. A dirty one closes only when the clerk answers yes to
    // Dirty, so a scripted bbtNo keeps the screen and its tab.
    bool CloseQuery() override { return !dirty || AskDialog(Dirty); }

    QLineEdit *edtField = nullptr;
    bool dirty = false;
    QString jumpSeen;
    bool progressShown = false;
    // Static, so it spans every stub screen. setUp clears it, and the switch case clears it again
    // just before switching.
    static QStringList created;
};
QStringList TstScreen::created;

// The suite launcher: takes the notices the client sends.
class LauncherStub : public QObject
{
public:
    // A leftover server of the same name is removed first, since listen can fail while it exists.
    // Each connection is read on readyRead, on disconnect and once at once, so lines sent before
    // the handlers were connected or just before closing are still read. Each line is stored
    // trimmed.
    LauncherStub()
    {
        QLocalServer::removeServer(LauncherName);
        server.listen(LauncherName);
        connect(&server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *s = server.nextPendingConnection()) {
                const auto read = [this, s] {
                    while (s->canReadLine())
                        lines << QString::fromLatin1(s->readLine()).trimmed();
                };
                connect(s, &QLocalSocket::readyRead, this, read);
                connect(s, &QLocalSocket::disconnected, this, read);
                read();
            }
        });
    }
    QLocalServer server;
    QStringList lines;
};

// If the open fails, the failure is recorded and this helper returns without writing; the calling
// case goes on.
void writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// A workstation of the demo resort with valid settings, and its main window.
struct Station
{
    // emp and name pick the employee the workstation logs in as. The settings name place 1001 and
    // building 60 and allow a change of place.
    explicit Station(const QString &emp = QStringLiteral("90001"),
                     const QString &name = QStringLiteral("김관리"))
        : ws(emp, name)
    {
        setSettings(QStringLiteral("1001"), QStringLiteral("60"), true);
        // DAI060 gets no factory, so its menu entry exists but has no screen, which
        // programWithoutScreenOpensNothing relies on.
        for (const QString &id : ScreenRegistry::KnownProgramIds())
            if (id != QLatin1String("DAI060")) // on the menu, but no screen built
                registry.add(id, [id] { return new TstScreen(id); });
    }
    // The window is hidden and destroyed, then deferred deletes run. Screens freed with
    // deleteLater are thus gone before the next case builds its own.
    ~Station()
    {
        if (mw)
            mw->hide();
        mw.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Writes Tavo_D.ini with the place, the building and CHANGE_DONG as 1 or 0, and puts both
    // printers on the PDF printer. The multi-argument arg replaces both %4 marks.
    void setSettings(const QString &upjang, const QString &dong, bool changeDong)
    {
        writeFile(ws.folder() + QStringLiteral("Tavo_D.ini"),
                  QStringLiteral("[ENV]\nUPJANG=%1\nDONG=%2\nRFEncNo=01\nCHANGE_DONG=%3\n"
                                 "[PRT]\nTSP800=%4\nLASER=%4\n[PAD]\nSIGNPADPORT=1\n")
                      .arg(upjang, dong, changeDong ? "1" : "0", PdfPrinterName));
    }
    void sql(const QString &statement) { TestDb::adminExec(statement, ws.service); }
    // Builds the window from the registry without showing it, for cases that need no focus or
    // activation.
    TfrmD0Main *open()
    {
        mw = std::make_unique<TfrmD0Main>(registry);
        // the shared procedures, made after the main window as main() makes them (the
        // room rates of the registration screens read through them)
        procs = std::make_unique<TfrmDZD000>();
        return mw.get();
    }
    // Shows and activates the window. If activation does not come in time it only warns; cases
    // that rely on focus then fail on their own checks.
    TfrmD0Main *openShown()
    {
        open();
        mw->show();
        QApplication::setActiveWindow(mw.get());
        if (!QTest::qWaitForWindowActive(mw.get()))
            qWarning("main window not active");
        return mw.get();
    }
    QStringList tabIds() const
    {
        QStringList ids;
        for (int i = 0; i < mw->tabCount(); ++i)
            ids << mw->tabProgramId(i);
        return ids;
    }
    // The window menu's mirror items (after the hidden close item).
    QStringList mirrorCaptions() const
    {
        QStringList out;
        const QList<QAction *> items = mw->findChild<QMenu *>(QStringLiteral("mmuMenuWindow"))->actions();
        // Index 0 is the hidden close item, so each open tab's mirror starts at index 1.
        for (int i = 1; i < items.size(); ++i)
            out << items[i]->text();
        return out;
    }
    QStringList topMenus() const
    {
        QStringList out;
        for (QAction *a : mw->menuBar()->actions())
            out << a->text();
        return out;
    }
    // The cast holds only while the tabs come from the TstScreen factories that Station registers.
    TstScreen *screen(const QString &id) const
    {
        return static_cast<TstScreen *>(mw->tabScreen(mw->indexOfProgram(id)));
    }
    // Triggers each program's menu item as a click would. FindProgramItem's result is used
    // unchecked, so each id must be on the employee's menu.
    void openPrograms(const QStringList &ids)
    {
        for (const QString &id : ids)
            mw->FindProgramItem(id)->trigger();
    }
    // Reads the business date straight from DZ010MS, apart from the window's own read.
    QString taskDate(const QString &upjang)
    {
        return TestDb::adminExec(
            QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '%1'").arg(upjang), ws.service);
    }

    TestWorkstation ws;
    ScreenRegistry registry;
    std::unique_ptr<TfrmD0Main> mw;
    std::unique_ptr<TfrmDZD000> procs;
};

// Turns "20250303" into "2025-03-03", the form the caption uses.
QString dashed(const QString &d)
{
    return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

// Runs what the last step left waiting (posted events, due timers, and what those leave
// in turn) until a pass finds nothing more: what a screen defers on opening has run.
void settle()
{
    // processEvents returns true while it finds work, so the loop ends at the first idle pass. The
    // five-second bound stops a timer that keeps re-arming from holding the case forever.
    QElapsedTimer bound;
    bound.start();
    while (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents) &&
           bound.elapsed() < 5000) {
    }
}

void processDeletes()
{
    QCoreApplication::processEvents();
    // Sending DeferredDelete runs pending deleteLater calls that processEvents alone can leave, so
    // QPointer checks after this see the object gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The box gone, the window manager gives the main window back: it is activated again and
// its field takes the focus back, as when a clerk's box closes.
void windowComesBack(QWidget *mw)
{
    // Clearing the active window first makes the second call a real change, so the window gets a
    // fresh activation even if it was still marked active.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(mw);
    settle();
}

} // namespace

class TestMainWindow : public ScreenCase
{
    Q_OBJECT

public:
    // The base setup brings in nothing; each case makes its own workstation through Station or
    // TestWorkstation.
    TestMainWindow() : ScreenCase({.bring = CaseSetup::Nothing, .noPrinters = true}) {}

private:
    // The temporary directory lives as long as the test object, so the launcher's socket folder
    // exists for every case.
    QTemporaryDir m_tmp;

    void setUpClass() override
    {
        // Local sockets (the launcher) live in a folder of this run only.
        qputenv("TMPDIR", m_tmp.path().toUtf8());
        // Closing the main window in a case must not quit the application, which would end the
        // remaining cases.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void setUp() override
    {
        // These globals outlive a case, so the end request, the stub construction log and the jump
        // value are cleared before each one.
        TerminateRequested = false;
        TstScreen::created.clear();
        JumpDAI010Param.clear();
    }

private slots:
    void captionShowsPlaceAndBusinessDate()
    {
        ModalScript script;
        Station st;
        TfrmD0Main *mw = st.open();
        QVERIFY(!TerminateRequested);
        QVERIFY(mw->showAllowed());
        // The caption carries the site, the place, the building and the business date in dashed
        // form; the expected date is read from the database.
        QCOMPARE(mw->windowTitle(),
                 QStringLiteral("객실관리(데모리조트) [영업장 : 아펜호텔] [동 : 아펜호텔] [작업일자 : %1]")
                     .arg(dashed(st.taskDate("1001"))));
        QCOMPARE(SiteName, QStringLiteral("데모리조트"));
        QCOMPARE(CardTid, QStringLiteral("7001001001"));
        QVERIFY(script.shown().isEmpty());

        // the caption follows the business date at the next read
        st.sql("UPDATE DZ010MS SET TASK_DATE = '20301231' WHERE UPJANG_CODE = '1001'");
        // GetTaskDate reads the table again and returns the new date, and the caption, checked
        // after this read, must show it.
        QCOMPARE(GetTaskDate(), QStringLiteral("20301231"));
        QVERIFY(mw->windowTitle().endsWith(QStringLiteral("[작업일자 : 2030-12-31]")));
        // a place without its room-outlet row: no date, an empty date part
        CurUpjangCode = QStringLiteral("3001");
        QCOMPARE(GetTaskDate(), QString());
        QVERIFY(mw->windowTitle().endsWith(QStringLiteral("[작업일자 : ]")));
    }

    void placeThatCannotLoadEndsTheProgram()
    {
        ModalScript script;
        script.answer("Ok");
        Station st;
        // Removing place 1001's POS row makes the place's initial load fail. The box is answered
        // Ok and the program is asked to end.
        st.sql("DELETE FROM JA010DT WHERE UPJANG_CODE = '1001' AND POS_NO = '01'");
        st.open();
        QCOMPARE(script.shown(),
                 QStringList{"영업장의 초기정보인출에 실패하였습니다.\r\r전산실로 문의하십시요."});
        QVERIFY(TerminateRequested);
    }

    void cancelledSettingsDialogEndsTheProgram()
    {
        ModalScript script;
        script.answer("bbtClose", "TfrmDZP999");
        Station st;
        // An empty settings file brings up the settings dialog TfrmDZP999. Closing it ends the
        // program: the window may not show, and no other dialog follows.
        writeFile(st.ws.folder() + "Tavo_D.ini", "");
        TfrmD0Main *mw = st.open();
        QVERIFY(TerminateRequested);
        QVERIFY(!mw->showAllowed());
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP999"}); // and no failure box after it
    }

    void menuOfEmployee_data()
    {
        // emp is the employee, menu the title of one program menu, programs the ids expected in it
        // in order, and absentMenus the top menus that must be missing. The two level-40 rows
        // check two different menus of the same employee.
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("absentMenus");
        // the administrator's level holds everything; hidden menus and programs stay hidden
        QTest::newRow("level 10") << "90001"
                                  << "캐셔(&C)"
                                  << QStringList{"DCI010", "DCI020", "DCI030", "DCI050", "DCI090"}
                                  << QStringList{"팝업"};
        // front desk: the cashier menu appears only for the program added to him
        QTest::newRow("level 20 + DCI010")
            << "90002"
            << "캐셔(&C)" << QStringList{"DCI010"} << QStringList{"야간감사(&N)", "관리(&A)", "팝업"};
        // cashier: the reversal his level grants is taken from him
        QTest::newRow("level 30 - DCI050")
            << "90003"
            << "캐셔(&C)" << QStringList{"DCI010", "DCI020", "DCI030", "DCI090"}
            << QStringList{"프런트(&F)", "야간감사(&N)"};
        // night audit: what clears his own refusals (a guest due out still in house) is his
        // level's too, the check-out and the registration edit
        QTest::newRow("level 40, the check-out")
            << "90004"
            << "캐셔(&C)" << QStringList{"DCI010"} << QStringList{"관리(&A)", "팝업"};
        QTest::newRow("level 40, the registration edit")
            << "90004"
            << "프런트(&F)" << QStringList{"DAI020"} << QStringList{"관리(&A)", "팝업"};
        // no level, nothing added: no program menu at all
        QTest::newRow("no level") << "90009"
                                  << "" << QStringList{} << QStringList{"프런트(&F)", "캐셔(&C)"};
    }
    void menuOfEmployee()
    {
        QFETCH(QString, emp);
        QFETCH(QString, menu);
        QFETCH(QStringList, programs);
        QFETCH(QStringList, absentMenus);
        ModalScript script;
        Station st(emp, QStringLiteral("직원"));
        TfrmD0Main *mw = st.open();
        const QStringList top = st.topMenus();
        // Whatever the rights, the place switch and the window menu are the last two items of the
        // menu bar.
        QCOMPARE(top.mid(top.size() - 2), (QStringList{"업장변경", "창(&W)"}));
        for (const QString &absent : absentMenus)
            QVERIFY2(!top.contains(absent), qPrintable(absent));
        QStringList got;
        for (QMenu *m : mw->programMenus()) {
            // Every program menu the window builds must hold at least one entry.
            QVERIFY(!m->actions().isEmpty());
            // An empty title, as in the no-level row, matches no menu, so got stays empty.
            if (m->title() == menu)
                for (QAction *a : m->actions())
                    got << TfrmD0Main::ProgramIdOf(a);
        }
        QCOMPARE(got, programs);
    }

    void captionAcceleratorIsCutFromTab()
    {
        ModalScript script;
        Station st;
        // The accelerator mark in the stored name must be cut from the tab and the window menu:
        // '입실등록(&R)' shows as '입실등록'.
        st.sql(
            "UPDATE ZA050MS SET PROGRAM_NAME = '입실등록(&R)' WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID = 'DAI010'");
        st.open();
        st.openPrograms({"DAI010"});
        QCOMPARE(st.mw->tabCaption(0), QStringLiteral("입실등록"));
        QCOMPARE(st.mirrorCaptions(), QStringList{"입실등록"});
    }

    void tabLimit()
    {
        ModalScript script;
        Station st;
        // PROGRAM_COUNT in Main.ini caps the open tabs at two.
        writeFile(st.ws.folder() + "Main.ini", "[MAIN]\nPROGRAM_COUNT=2\n");
        st.open();
        st.openPrograms({"DAI010", "DAI020"});
        st.mw->setActiveTab(0);
        st.openPrograms({"DAI020"}); // already open: activated, no box
        QCOMPARE(st.mw->activeTab(), 1);
        QVERIFY(script.shown().isEmpty());
        script.answer("Ok");
        // A third program is refused with one box, and the tabs and window menu stay as they were.
        st.openPrograms({"DCI010"});
        QCOMPARE(script.shown(), QStringList{"최대 2개의 프로그램만 동시에 실행할 수 있습니다."});
        QCOMPARE(st.tabIds(), (QStringList{"DAI010", "DAI020"}));
        QCOMPARE(st.mirrorCaptions(), (QStringList{"입실등록", "등록수정"}));
    }

    // A menu entry whose program has no screen opens no tab and says so in one line.
    void programWithoutScreenOpensNothing()
    {
        ModalScript script;
        Station st;
        st.open();
        script.answer("Ok");
        // DAI060 is on the menu but has no factory. No tab opens, the tab widget stays hidden, and
        // one box is shown, built by ProgramNotReadyText from the item's text and the id.
        st.openPrograms({"DAI060"});
        QCOMPARE(st.mw->tabCount(), 0);
        QVERIFY(!st.mw->findChild<QTabWidget *>("pgcTabs")->isVisibleTo(st.mw.get()));
        QCOMPARE(script.shown(),
                 QStringList{ProgramNotReadyText(st.mw->FindProgramItem("DAI060")->text(), "DAI060")});
        // The message has no carriage return, so it stays on one line.
        QVERIFY(!script.shown().first().contains(u'\r'));
    }

    // Every entry of the seeded menus either opens its program's screen or says it is not
    // there yet; each screen the program registers can be created.
    void everyMenuEntryOpensOrSaysSo()
    {
        // The real registration decides which ids have a screen. The window gets stub screens
        // under those ids only, so opening every entry stays cheap.
        ScreenRegistry real;
        RegisterAllScreens(real);
        ModalScript script;
        Station st;
        st.registry = ScreenRegistry();
        for (const QString &id : real.programIds())
            st.registry.add(id, [id] { return new TstScreen(id); });
        st.open();
        int opened = 0, told = 0, entries = 0;
        for (QMenu *menu : st.mw->programMenus()) {
            for (QAction *item : menu->actions()) {
                const QString id = TfrmD0Main::ProgramIdOf(item);
                // Separators and items without a program id are not entries.
                if (item->isSeparator() || id.isEmpty())
                    continue;
                ++entries;
                script.clear();
                // An entry without a screen must raise one box, so an Ok answer is queued before
                // the trigger.
                if (!real.contains(id))
                    script.answer("Ok");
                item->trigger();
                if (real.contains(id)) {
                    QVERIFY2(st.tabIds() == QStringList{id}, qPrintable(id));
                    QVERIFY(script.shown().isEmpty());
                    // Each tab is closed and freed before the next entry, so tabIds holds exactly
                    // one id at each check.
                    QVERIFY(st.mw->CloseTab(0));
                    processDeletes();
                    ++opened;
                } else {
                    QCOMPARE(st.mw->tabCount(), 0);
                    QCOMPARE(script.shown(), QStringList{ProgramNotReadyText(item->text(), id)});
                    ++told;
                }
            }
        }
        // the administrator's menus are the seeded menus whole
        QCOMPARE(
            QString::number(entries),
            TestDb::adminExec(
                "SELECT COUNT(*) FROM ZA050MS M JOIN ZA040MS T ON T.PROJECT_ID = M.PROJECT_ID"
                " AND T.MENU_ID = M.MENU_ID WHERE M.PROJECT_ID = 'TAVO_D' AND M.DISPLAY_SEQ > 0 AND T.DISPLAY_SEQ > 0",
                st.ws.service));
        // At least one entry must reach a screen, so a registry that matches nothing cannot pass.
        QVERIFY(opened > 0);
        qInfo("menu entries: %d open a screen, %d say they are not ready", opened, told);
        // the registered screens themselves are made on the workstation's session
        for (const QString &id : real.programIds()) {
            // The unique_ptr deletes each screen at the end of its iteration, before the next one
            // is made.
            std::unique_ptr<QWidget> screen(real.create(id));
            QVERIFY2(screen, qPrintable(id));
        }
        processDeletes();
        // script is cleared per entry, so it holds only the last entry's boxes, and those may only
        // be not-ready boxes.
        QVERIFY(script.shown().isEmpty() || told > 0);
    }

    // The server goes away under every real screen, opened from the menu: each F2 (once a
    // search or a new row made the save usable) and each F3 is one try. A try tells the
    // outage in one box at most (none when the screen's own checks stop it before the
    // server: its one refusal), a popup it opens included, and where it tells it the
    // completion of the save before is gone from every bar, under the box and after it.
    void everyScreenTellsAnOutageOncePerTry()
    {
        const QString done = QStringLiteral("자료를 저장했습니다.");
        const QString outage = QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r");
        // Only dialogs of these classes count as something said; other dialogs, such as popups,
        // are answered but not counted.
        const QStringList boxes{QStringLiteral("TfrmDZP910"), QStringLiteral("TfrmDZP911"),
                                QStringLiteral("TfrmDZP912"), QStringLiteral("QMessageBox")};
        ModalScript script;
        QPointer<TfrmZZI000> bar;
        QStringList under; // the bar while each box is up
        // a box is read and closed, a question answered yes, a popup closed
        const auto answerAll = [&] {
            // Drops handlers the last step left unused and queues eight new ones. Each handler
            // first records the bar's second status panel while its dialog is up. It then answers
            // yes where a Yes or bbtYes button exists, and otherwise rejects.
            script.dropUnused();
            for (int i = 0; i < 8; ++i)
                script.expect().run([&](QDialog &d) {
                    // Where the tab holds no screen of that base, bar is null and an empty text is
                    // recorded.
                    under << (bar ? bar->stbMessage->panelText(1) : QString());
                    if (auto *box = qobject_cast<QMessageBox *>(&d); box && box->button(QMessageBox::Yes))
                        box->button(QMessageBox::Yes)->click();
                    else if (auto *yes = d.findChild<QAbstractButton *>(QStringLiteral("bbtYes")))
                        yes->click();
                    else
                        d.reject();
                });
        };
        Station st;
        st.registry = ScreenRegistry();
        // The window gets the real screens here, not the stubs.
        RegisterAllScreens(st.registry);
        st.openShown();
        QStringList wrong, saves;
        int told = 0;
        for (QMenu *menu : st.mw->programMenus()) {
            for (QAction *item : menu->actions()) {
                const QString id = TfrmD0Main::ProgramIdOf(item);
                // Only entries whose program has a real screen are walked.
                if (item->isSeparator() || id.isEmpty() || !st.registry.contains(id))
                    continue;
                answerAll();
                item->trigger();
                // settle runs what the screen defers on opening before its buttons are checked.
                settle();
                QCOMPARE(st.mw->tabCount(), 1);
                QWidget *screen = st.mw->tabScreen(0);
                bar = qobject_cast<TfrmZZI000 *>(screen);
                // A button is usable when it exists, is enabled and is visible within the screen.
                const auto usable = [screen](const char *name) {
                    auto *b = screen->findChild<QAbstractButton *>(QString::fromLatin1(name));
                    return b && b->isEnabled() && b->isVisibleTo(screen);
                };
                // the clerk's key; a box it brought up gone, the main window comes back
                const auto key = [screen](Qt::Key k) {
                    // The key goes to the focused widget when it lies inside the screen, otherwise
                    // to the screen itself. If a box took the activation, the window is handed
                    // back as it is after a clerk's box.
                    QApplication::setActiveWindow(screen->window());
                    QWidget *target = QApplication::focusWidget();
                    QTest::keyClick(target && screen->isAncestorOf(target) ? target : screen, k);
                    settle();
                    if (QApplication::activeWindow() != screen->window())
                        windowComesBack(screen->window());
                };
                // a list to save, or a new row where the list is empty
                if (usable("bbtSearch"))
                    key(Qt::Key_F3);
                // After F3 has loaded a list, F4 adds a row only where the save is still unusable
                // but an add button is usable, so the save has something to save.
                if (!usable("bbtSave") && usable("bbtAdd"))
                    key(Qt::Key_F4);
                QList<std::pair<Qt::Key, QString>> tries;
                // The comma expression keeps the list of saved ids in step with the F2 tries.
                if (usable("bbtSave"))
                    tries.append({Qt::Key_F2, QStringLiteral("F2")}), saves << id;
                if (usable("bbtSearch"))
                    tries.append({Qt::Key_F3, QStringLiteral("F3")});
                for (const auto &[k, name] : std::as_const(tries)) {
                    // The completion text is put on the bar before each try, so a try that leaves
                    // it there, under or after its outage box, ends up in wrong.
                    if (bar)
                        bar->ShowSaveStatus(done);
                    ServerGone gone;
                    // Two attempts per try check that the outage is told again on the next key,
                    // not only once per screen.
                    for (int attempt = 1; attempt <= 2; ++attempt) {
                        answerAll();
                        script.clear();
                        under.clear();
                        key(k);
                        const QString where = QStringLiteral("%1 %2 #%3: ").arg(id, name).arg(attempt);
                        QStringList said;
                        bool outageTold = false;
                        // shown() and dialogs() are read at the same index, pairing each box's
                        // text with its class; under.value gives an empty string where nothing was
                        // recorded.
                        for (int i = 0; i < script.dialogs().size(); ++i) {
                            if (!boxes.contains(script.dialogs()[i]))
                                continue;
                            said << script.shown()[i];
                            if (script.shown()[i].startsWith(outage)) {
                                outageTold = true;
                                if (under.value(i) == done)
                                    wrong << where + QStringLiteral("under the box: ") + done;
                            }
                        }
                        // More than one counted box from one key is listed whatever its words,
                        // with carriage returns turned into spaces for the log.
                        if (said.size() > 1)
                            wrong << where + said.join(QStringLiteral(" / ")).replace(u'\r', u' ');
                        // A try that told the outage is counted, and its bar must no longer show
                        // the completion once the box is gone.
                        if (outageTold) {
                            ++told;
                            if (bar && bar->stbMessage->panelText(1) == done)
                                wrong << where + QStringLiteral("after the box: ") + done;
                        }
                    }
                }
                // Handlers are renewed before closing, so any question raised on close is
                // answered.
                answerAll();
                st.mw->CloseTab(0);
                processDeletes();
                QCOMPARE(st.mw->tabCount(), 0);
            }
        }
        script.dropUnused();
        for (const QString &w : std::as_const(wrong))
            qWarning().noquote() << w;
        // Every collected fault is printed first, then a single failure gives their count.
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 tries (listed above)").arg(wrong.size())));
        // The lower bounds keep the walk from passing when too few screens or saves were reached.
        QVERIFY(told > 100);
        QVERIFY(saves.size() > 10);
        qInfo("outage: told in %d tries; saves tried on %s", told, qPrintable(saves.join(u' ')));
    }

    // The server goes away while a popup of each kind that saves is open over a screen
    // whose save before stands on its bar (the clerk's key on the screen opened the popup):
    // each try of the popup's save tells the outage in one box, the confirmations on the
    // way answered, and the screen under it shows no completion under the box or after it.
    void everyPopupKindTellsAnOutageOncePerTry_data()
    {
        // Each row is the class or object name the popup's dialog is expected under.
        QTest::addColumn<QString>("popup");
        QTest::newRow("payment form popup") << "frmDZP010";
        QTest::newRow("input popup") << "TfrmDAH110";
        QTest::newRow("plain popup") << "TfrmDCH030";
        QTest::newRow("grid editor popup") << "frmDAH140";
    }
    void everyPopupKindTellsAnOutageOncePerTry()
    {
        QFETCH(QString, popup);
        const QString done = QStringLiteral("자료를 저장했습니다.");
        const QString outage = QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r");
        // Receipts go to the PDF printer, so a save that prints needs no device.
        ReceiptPrinterName = PdfPrinterName;
        ModalScript script;
        Station st;
        st.registry = ScreenRegistry();
        RegisterAllScreens(st.registry);
        st.openShown();
        // The settlement screen DCI010 is the screen under every popup.
        st.mw->FindProgramItem(QStringLiteral("DCI010"))->trigger();
        settle();
        auto *screen = qobject_cast<TfrmZZI000 *>(st.mw->tabScreen(0));
        QVERIFY(screen);
        // The completion is put on the screen's bar before the popup opens, and it must be gone
        // whenever an outage box is up, and after it.
        screen->ShowSaveStatus(done);
        QApplication::setActiveWindow(screen->window());
        QTest::keyClick(screen,
                        Qt::Key_Shift); // the clerk's key on the screen, as the one that opens a popup
        QCOMPARE(screen->stbMessage->panelText(1), done);

        // For the coupon editor, three things are inserted: a coupon valid from five days before
        // to 25 days after the business date, a stay of two nights from the business date in room
        // 60401, and one charge row per night (N = 0 and 1).
        if (popup == u"frmDAH140") {
            // a night of a stay to put a free coupon on
            st.sql(QStringLiteral(
                "INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, POST_NAME)"
                " SELECT 'FC00000001', 'FC00000001', '무료숙박권', TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 5, 'YYYYMMDD'),"
                " TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + 25, 'YYYYMMDD'), '1001' FROM DZ010MS WHERE UPJANG_CODE = '1001';"
                " INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE,"
                " MASTER_NO) SELECT '1001', '9900098801', 1, '60401', '김쿠폰', TASK_DATE,"
                " TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + 2, 'YYYYMMDD'), '9900098801-1' FROM DZ010MS"
                " WHERE UPJANG_CODE = '1001';"
                " INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM2, STANDARD_AMT, UNIT_AMT)"
                " SELECT '1001', '9900098801', 1, TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + N, 'YYYYMMDD'), '402',"
                " 150000, 150000 FROM DZ010MS, generate_series(0, 1) AS N WHERE UPJANG_CODE = '1001'"));
        }
        QStringList said, under, after;
        // The first dialog expected is the popup itself. Its handler fills in a value the save
        // needs, then tries the save twice while the server is gone, and the popup is closed with
        // bbtClose afterwards.
        script.expect(popup)
            .run([&](QDialog &d) {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                QWidget *amount = nullptr;
                auto *editor = d.findChild<TfrmDAH140 *>();
                if (editor) {
                    // Row 1's coupon cell is reached by clicking the cell to its left first. After
                    // Return, the coupon's name must be looked up into COUPON_NAME.
                    const int coupon = GridColumn(*editor->rgrGrid, u"COUPON_NO");
                    clickCell(editor->rgrGrid, coupon - 1, 1);
                    clickCell(editor->rgrGrid, coupon, 1);
                    press(editor, Qt::Key_A, Qt::ControlModifier);
                    typeKeys(QStringLiteral("FC00000001"));
                    press(editor, Qt::Key_Return);
                    QCOMPARE(editor->rgrGrid->cellValue(GridColumn(*editor->rgrGrid, u"COUPON_NAME"), 1),
                             QStringLiteral("무료숙박권"));
                } else if (auto *p = qobject_cast<TfrmDZP010 *>(&d))
                    typeInto(amount = p->payment->nedCash, QStringLiteral("30000"));
                else if (auto *p = qobject_cast<TfrmDCH030 *>(&d))
                    typeInto(amount = p->nedTransAmount, QStringLiteral("30000"));
                else
                    d.findChild<QPlainTextEdit *>(QStringLiteral("mmoRsvRemarks"))
                        ->setPlainText(QStringLiteral("늦은 도착"));
                ServerGone gone;
                for (int attempt = 1; attempt <= 2; ++attempt) {
                    // before marks where this attempt's boxes start in the script's lists.
                    const int before = script.dialogs().size();
                    if (editor) {
                        // Each kind saves its own way: F2 in the editor, Enter on the amount in
                        // the payment form, and the OK button elsewhere.
                        press(editor, Qt::Key_F2);
                    } else if (qobject_cast<TfrmDZP010 *>(&d)) {
                        amount->setFocus();
                        QTest::keyClick(amount, Qt::Key_Return);
                    } else {
                        QTest::mouseClick(d.findChild<QAbstractButton *>(QStringLiteral("bbtOK")),
                                          Qt::LeftButton);
                    }
                    settle();
                    QStringList boxes;
                    for (int i = before; i < script.shown().size(); ++i)
                        if (script.dialogs()[i] == u"TfrmDZP911" || script.dialogs()[i] == u"QMessageBox")
                            boxes << script.shown()[i];
                    // An attempt is summed up as the number of counted boxes and the start of the
                    // first one, so a single outage box gives "1:" followed by the outage prefix.
                    said << QString::number(boxes.size()) + u':' + boxes.value(0).left(outage.size());
                    after << screen->stbMessage->panelText(1);
                }
            })
            .press(QStringLiteral("bbtClose"));
        // the clerk's answers: his password, a reason, and the box once per try
        for (int i = 0; i < 8; ++i)
            script.expect().run([&](QDialog &d) {
                // Answers the dialogs the save raises on its way. The password form is filled,
                // then closed because it cannot be checked either. A reason form gets a reason.
                // TfrmDZP912 and boxes with Yes are answered yes. Any other box has the bar's text
                // noted and is rejected.
                const QLatin1String cls(d.metaObject()->className());
                if (cls == "TfrmDZP040") {
                    // the password cannot be checked either: the clerk closes the popup
                    typeInto(d.findChild<QWidget *>(QStringLiteral("edtPassWord")),
                             QStringLiteral("admin01"));
                    d.findChild<QAbstractButton *>(QStringLiteral("bbtOK"))->click();
                    if (d.isVisible())
                        d.reject();
                } else if (auto *reason = d.findChild<QWidget *>(QStringLiteral("edtReason"))) {
                    typeInto(reason, QStringLiteral("합산 정산"));
                    d.findChild<QAbstractButton *>(QStringLiteral("bbtOK"))->click();
                } else if (cls == "TfrmDZP912") {
                    d.findChild<QAbstractButton *>(QStringLiteral("bbtYes"))->click();
                } else if (auto *box = qobject_cast<QMessageBox *>(&d);
                           box && box->button(QMessageBox::Yes)) {
                    box->button(QMessageBox::Yes)->click();
                } else {
                    if (cls == "TfrmDZP911" || cls == "QMessageBox")
                        under << screen->stbMessage->panelText(1);
                    d.reject();
                }
            });
        // Each kind is opened through its own entry call for a room or reservation of the demo
        // data.
        if (popup == u"frmDZP010")
            QVERIFY(OpenDepositDelete(QStringLiteral("60201"), QStringLiteral("90001"), {}, {}, {}));
        else if (popup == u"TfrmDCH030")
            ShowAmountTransfer(QStringLiteral("60201"), QStringLiteral("홍길동"), QStringLiteral("60302"),
                               QString());
        else if (popup == u"frmDAH140")
            ShowFreeCoupons(QStringLiteral("9900098801"));
        else
            OpenRsvRemarks(QStringLiteral("80001"));
        script.dropUnused();
        // Each attempt must give exactly one box that starts with the outage text, and the bar
        // must be empty while each box is up and after each attempt.
        QCOMPARE(said, QStringList(2, QStringLiteral("1:") + outage));
        QCOMPARE(under, QStringList(2, QString()));
        QCOMPARE(after, QStringList(2, QString()));
    }

    // The server goes away during a save on a screen of the main window: each try (the
    // clerk's key) tells the outage in one box, and the main window activated again when
    // the box closes (its reconnect, the field taking the focus back) says nothing more
    // until the clerk's next try.
    void outageToldOnceAfterTheBox_data()
    {
        // Programs whose save can be made ready from the keyboard, each with its own key for the
        // try.
        QTest::addColumn<QString>("program");
        QTest::newRow("settlement, Enter on a cash amount") << "DCI010";
        QTest::newRow("Room Inventory, F2 on a new row") << "DAI050";
        QTest::newRow("registration edit, F2") << "DAI020";
    }
    void outageToldOnceAfterTheBox()
    {
        QFETCH(QString, program);
        ModalScript script;
        Station st;
        st.registry = ScreenRegistry();
        RegisterAllScreens(st.registry);
        TfrmD0Main *mw = st.openShown();
        mw->FindProgramItem(program)->trigger();
        settle();
        auto *screen = qobject_cast<TfrmZZI000 *>(mw->tabScreen(0));
        QVERIFY(screen);
        // Keys go to the focused widget inside the screen, or to the screen itself, after the main
        // window is made active.
        const auto key = [&](Qt::Key k) {
            QApplication::setActiveWindow(mw);
            QWidget *target = QApplication::focusWidget();
            QTest::keyClick(target && screen->isAncestorOf(target) ? target : screen, k);
            settle();
        };
        // the save made ready as the clerk makes it: the one key left is the try
        Qt::Key save = Qt::Key_F2;
        // Settlement: a room is searched, F9 must put the focus on the cash amount, and Enter on
        // the typed amount is the try.
        if (program == u"DCI010") {
            typeInto(screen->findChild<QWidget *>(QStringLiteral("edtRoomNo")), QStringLiteral("60201"));
            key(Qt::Key_F3);
            key(Qt::Key_F9);
            auto *cash = qobject_cast<TfrmDCI010 *>(screen)->frmDZM000->nedCash;
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cash));
            typeKeys(QStringLiteral("30000"));
            save = Qt::Key_Return;
        } else if (program == u"DAI050") {
            key(Qt::Key_F3);
            key(Qt::Key_F4);
            typeCells({QStringLiteral("60203"), GetTaskDate(), GetTaskDate(), QStringLiteral("도배")});
        } else {
            // the demo's family in house, every registration field filled in
            typeInto(screen->findChild<QWidget *>(QStringLiteral("edtSRoomNo")), QStringLiteral("60309"));
            key(Qt::Key_Return);
            auto *name = screen->findChild<QLineEdit *>(QStringLiteral("edtGuestName"));
            QVERIFY(name && !name->text().isEmpty());
            // Appending a character to the guest name gives the edit something to save.
            typeInto(name, name->text() + QStringLiteral("님"));
            key(Qt::Key_Return);
        }
        // Readying the save must raise no box, or the counts below would start wrong.
        QCOMPARE(script.shown(), QStringList());
        ServerGone gone;
        QStringList said;
        for (int attempt = 1; attempt <= 2; ++attempt) {
            script.clear();
            // every box read and closed (a second one of the try would be counted, not
            // stop it)
            for (int i = 0; i < 4; ++i)
                script.expect().run([&, attempt](QDialog &d) {
                    if (attempt == 1)
                        shoot(d, program + QStringLiteral("-outage"));
                    d.reject();
                });
            key(save);
            // The window is activated again as when the box closes. That activation, with its
            // reconnect, must add no box of its own.
            windowComesBack(mw);
            shoot(*mw, program + QStringLiteral("-after-the-box"));
            script.dropUnused();
            said << script.shown().join(QStringLiteral(" / "));
        }
        // each try: one box, nothing before it (no question, no password) and nothing after
        // it; the connect ahead of the save is what meets the outage
        QCOMPARE(said, QStringList(2, OutageText(OutageStage::NoSave)));
    }

    // Every real screen, opened from the menu of a shown main window as a clerk opens
    // it, has the keyboard's focus in one of its own input fields (or, with no criteria
    // to type, on its search): the first keystroke goes where the hand goes, not to
    // another button or to nothing.
    void everyScreenStartsInAnInputField()
    {
        ModalScript script;
        Station st;
        st.registry = ScreenRegistry();
        RegisterAllScreens(st.registry);
        st.openShown();
        QStringList wrong;
        int walked = 0;
        for (QMenu *menu : st.mw->programMenus()) {
            for (QAction *item : menu->actions()) {
                const QString id = TfrmD0Main::ProgramIdOf(item);
                if (item->isSeparator() || id.isEmpty() || !st.registry.contains(id))
                    continue;
                item->trigger();
                // A program that does not open exactly one tab is listed and skipped.
                if (st.mw->tabCount() != 1) {
                    wrong << id + QStringLiteral(": no tab");
                    script.clear();
                    continue;
                }
                settle();
                QWidget *screen = st.mw->tabScreen(0);
                QWidget *focus = QApplication::focusWidget();
                // Text, number, list and item-view widgets count as input fields.
                const bool input =
                    qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus) ||
                    qobject_cast<QComboBox *>(focus) || qobject_cast<QPlainTextEdit *>(focus) ||
                    qobject_cast<QTextEdit *>(focus) || qobject_cast<QAbstractItemView *>(focus);
                // a screen without criteria starts on its search: Enter lists at once
                const auto hasInput = [](QWidget *panel) {
                    // Looks only at enabled inputs visible within the panel that holds the search
                    // button; any such input means the focus belonged on it instead.
                    for (QWidget *w : panel->findChildren<QWidget *>())
                        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QAbstractSpinBox *>(w)) &&
                            w->isEnabled() && w->isVisibleTo(panel))
                            return true;
                    return false;
                };
                const bool searchFirst = focus && focus->objectName() == QLatin1String("bbtSearch") &&
                                         !hasInput(focus->parentWidget());
                // The focus must exist, lie inside the screen, be enabled, and be either an input
                // or the allowed search button.
                if (!focus || !screen->isAncestorOf(focus) || (!input && !searchFirst) || !focus->isEnabled())
                    wrong << id + QStringLiteral(": ") +
                                 (focus ? QString::fromLatin1(focus->metaObject()->className()) + u' ' +
                                              focus->objectName()
                                        : QStringLiteral("nothing"));
                // A screen that says something on opening is listed too.
                if (!script.shown().isEmpty())
                    wrong << id + QStringLiteral(" said: ") + script.shown().join(u'/');
                script.clear();
                QVERIFY(st.mw->CloseTab(0));
                processDeletes();
                ++walked;
            }
        }
        // More than 20 screens must be walked, so a broken menu cannot pass with none.
        QVERIFY(walked > 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // A tab closed with F12: the screen brought to the front has the keyboard, so F3
    // searches there without a click (the keys went nowhere until the clerk clicked).
    void closedTabGivesTheKeyboardToTheFront()
    {
        ModalScript script;
        Station st;
        st.registry = ScreenRegistry();
        RegisterAllScreens(st.registry);
        st.openShown();
        // The second program opened is the active tab, so the focus starts in it.
        st.openPrograms({"DBS050", "DDS020"});
        settle();
        auto *front = qobject_cast<TInquiryPage *>(st.mw->tabScreen(0));
        QVERIFY(front);
        // The front screen has not searched yet, so rows after F3 prove the key reached it.
        QCOMPARE(front->rgrGrid->rowCount(), 0);
        QWidget *closing = QApplication::focusWidget();
        QVERIFY(closing && st.mw->tabScreen(1)->isAncestorOf(closing));
        // F12 goes to the focused widget of the closing screen.
        QTest::keyClick(closing, Qt::Key_F12);
        settle();
        QCOMPARE(st.tabIds(), QStringList{"DBS050"});
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && front->isAncestorOf(focus),
                 focus ? qPrintable(QString::fromLatin1(focus->metaObject()->className()) + u' ' +
                                    focus->objectName())
                       : "nothing");
        QTest::keyClick(focus, Qt::Key_F3);
        QVERIFY(front->rgrGrid->rowCount() > 0);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().join(u'/')));
    }

    void openRequestFromOutsideOnlyForMenuPrograms()
    {
        ModalScript script;
        Station st(QStringLiteral("90003"), QStringLiteral("박지훈"));
        st.open();
        // Open requests arrive as posted events, as from outside the window. Only ids on this
        // employee's menu open, so of the three only DCI010 gets a tab.
        QCoreApplication::postEvent(st.mw.get(), new OpenProgramEvent(QStringLiteral("DCI010")));
        QCoreApplication::postEvent(st.mw.get(),
                                    new OpenProgramEvent(QStringLiteral("DCI050"))); // taken from him
        QCoreApplication::postEvent(st.mw.get(),
                                    new OpenProgramEvent(QStringLiteral("DAI010"))); // not his level
        QCoreApplication::processEvents();
        QCOMPARE(st.tabIds(), QStringList{"DCI010"});
        QCOMPARE(st.mw->tabCaption(0), QStringLiteral("퇴실정산"));
    }

    void f12AsksTheScreen()
    {
        ModalScript script;
        Station st;
        st.openShown();
        st.openPrograms({"DAI010", "DAI020"});
        TstScreen *s = st.screen("DAI020");
        s->dirty = true;
        // The typed text shows the screen is left as it was when the close is refused.
        QTest::keyClicks(s->edtField, "abc");
        script.answer("bbtNo");
        QTest::keyClick(s->edtField, Qt::Key_F12);
        QCOMPARE(script.shown(), QStringList{Dirty});
        QCOMPARE(st.tabIds(), (QStringList{"DAI010", "DAI020"}));
        QCOMPARE(s->edtField->text(), QStringLiteral("abc"));

        script.answer("bbtYes");
        // The pointer turns null once the closed screen has been deleted.
        QPointer<QWidget> gone = s;
        QTest::keyClick(s->edtField, Qt::Key_F12);
        QCOMPARE(st.tabIds(), QStringList{"DAI010"});
        QCOMPARE(st.mirrorCaptions(), QStringList{"입실등록"});
        processDeletes();
        QVERIFY(gone.isNull());
    }

    void closeRequestFreesTheScreenThatAsked()
    {
        ModalScript script;
        Station st;
        st.openShown();
        st.openPrograms({"DAI010", "DAI020", "DBS030"});
        st.mw->setActiveTab(2);
        QPointer<QWidget> asking = st.screen("DAI020");
        // the close button of the active screen, and a request of a screen in the background
        st.screen("DBS030")->bbtClose->click();
        // The request for the background screen is posted, as a screen asking from its own handler
        // would post it.
        PostToMainWindow(new CloseTabEvent(asking));
        QCOMPARE(st.mw->tabCount(), 3); // nothing is freed while the screens are still in their handlers
        // Both closes run once events are processed, leaving only DAI010.
        QCoreApplication::processEvents();
        QCOMPARE(st.tabIds(), QStringList{"DAI010"});
        QCOMPARE(st.mirrorCaptions(), QStringList{"입실등록"});
        processDeletes();
        QVERIFY(asking.isNull());
    }

    void closingMainWindowStopsAtRefusingScreen()
    {
        ModalScript script;
        // The stub listens before the window is built, so it can receive the launcher notice.
        LauncherStub launcher;
        Station st;
        TfrmD0Main *mw = st.openShown();
        st.openPrograms({"DAI010", "DAI020", "DBS030"});
        st.screen("DAI020")->dirty = true;
        st.mw->setActiveTab(2);
        script.answer("bbtNo");
        // The window closes tabs starting from the active one. DBS030 goes, DAI020 refuses with
        // bbtNo, so close returns false and DAI010 stays.
        QVERIFY(!mw->close());
        QVERIFY(mw->isVisible());
        QCOMPARE(st.tabIds(), (QStringList{"DAI010", "DAI020"})); // the active one went first
        // A notice line is expected even for the refused close. QTRY_COMPARE waits for it to
        // arrive over the socket.
        QTRY_COMPARE(launcher.lines, QStringList{"1924 0 0"});

        script.answer("bbtYes");
        // Once the question is answered yes, every tab closes and a second, identical notice
        // follows.
        QVERIFY(mw->close());
        QCOMPARE(st.mw->tabCount(), 0);
        QTRY_COMPARE(launcher.lines, (QStringList{"1924 0 0", "1924 0 0"}));
    }

    // With no stub listening, the notice cannot be delivered and the call reports failure.
    void noLauncherListening() { QVERIFY(!NotifyLauncherClientClosed()); }

    void switchReopensProgramsInMenuOrder()
    {
        ModalScript script;
        script.answer("Ok");
        Station st;
        st.openShown();
        st.openPrograms({"DBS030", "DAI020", "DAI010"});
        // The log is cleared so that only the screens made again by the switch are recorded.
        TstScreen::created.clear();
        QTest::keyClick(st.screen("DAI010")->edtField, Qt::Key_F11, Qt::ControlModifier); // 한빛호텔
        // Ctrl+F11 on a stub with no hot key of its own goes to the window's switch. The switch
        // moves to place 1003 and building 00 and writes the place back to the settings file.
        QCOMPARE(CurUpjangCode, QStringLiteral("1003"));
        QCOMPARE(CurDongCode, QStringLiteral("00"));
        QCOMPARE(ReadIniString("ENV", "UPJANG"), QStringLiteral("1003"));
        // Tabs are made again in menu order, not in the order they were opened, and the first one
        // becomes active.
        QCOMPARE(TstScreen::created, (QStringList{"DAI010", "DAI020", "DBS030"}));
        QCOMPARE(st.tabIds(), (QStringList{"DAI010", "DAI020", "DBS030"}));
        QCOMPARE(st.mirrorCaptions(), (QStringList{"입실등록", "등록수정", "Current Room Status"}));
        QCOMPARE(st.mw->activeTab(), 0);
        // The progress panel was visible while the screens were made and is hidden once the switch
        // is done; the bar's value is left at 3, with three tabs reopened.
        QVERIFY(st.screen("DAI010")->progressShown);
        QCOMPARE(st.mw->findChild<QLabel *>("panInfo")->text(), QStringLiteral("한빛호텔로 이동중입니다."));
        QCOMPARE(st.mw->findChild<QProgressBar *>("ProgressBar1")->value(), 3);
        QVERIFY(!st.mw->findChild<QWidget *>("panProgress")->isVisible());
        QCOMPARE(script.shown(), QStringList{"업장 : 한빛호텔 / 동 : 전체"});
        QVERIFY(st.mw->windowTitle().contains(QStringLiteral("[영업장 : 한빛호텔] [동 : 전체]")));
    }

    void switchWithoutTabsShowsOnlyTheBox()
    {
        ModalScript script;
        script.answer("Ok");
        Station st;
        st.open();
        // Triggering the menu action switches directly; with no tabs open, only the result box
        // appears.
        st.mw->findChild<QAction *>("mmuYouth")->trigger();
        QCOMPARE(CurUpjangCode, QStringLiteral("1004"));
        QCOMPARE(script.shown(), QStringList{"업장 : 유스호스텔 / 동 : 전체"});
        QVERIFY(!st.mw->findChild<QWidget *>("panProgress")->isVisible());
        QCOMPARE(st.mw->tabCount(), 0);
    }

    void switchRefusedWhenChangeNotAllowed()
    {
        ModalScript script;
        script.answer("Ok");
        Station st;
        // CHANGE_DONG 0 forbids a change of place.
        st.setSettings("1001", "60", false);
        st.open();
        st.openPrograms({"DAI010", "DAI020"});
        st.mw->findChild<QAction *>("mmuFamily")->trigger();
        // The tabs are closed before the refusal and stay closed; the place and the settings file
        // keep 1001.
        QCOMPARE(script.shown(), QStringList{"영업장/동의 변경이 불가능하도록 설정되어 있습니다."});
        QCOMPARE(st.mw->tabCount(), 0); // closed, and left closed
        QCOMPARE(CurUpjangCode, QStringLiteral("1001"));
        QCOMPARE(ReadIniString("ENV", "UPJANG"), QStringLiteral("1001"));
    }

    void switchStopsAtScreenThatKeepsItsInput()
    {
        ModalScript script;
        script.answer("bbtNo");
        Station st;
        st.open();
        st.openPrograms({"DAI010", "DAI020", "DBS030"});
        // A dirty DAI010 answered bbtNo stops the switch. The other tabs are closed, the refusing
        // one stays, and the place is unchanged.
        st.screen("DAI010")->dirty = true;
        st.mw->findChild<QAction *>("mmuHanbit")->trigger();
        QCOMPARE(script.shown(), QStringList{Dirty});
        QCOMPARE(st.tabIds(), QStringList{"DAI010"});
        QCOMPARE(CurUpjangCode, QStringLiteral("1001"));
        QCOMPARE(ReadIniString("ENV", "UPJANG"), QStringLiteral("1001"));
    }

    void screenHotKeyComesBeforeTheSwitch()
    {
        ModalScript script;
        Station st;
        st.openShown();
        st.openPrograms({"DBS030"});
        TstScreen *s = st.screen("DBS030");
        int exports = 0;
        // The screen's own Ctrl+F11 action takes the key before the window's switch, so the export
        // runs once and the place stays 1001.
        QAction *exportKey =
            FormKit::addHotkey(s, "popHotkeyExcel", "엑셀", QKeySequence(Qt::CTRL | Qt::Key_F11));
        connect(exportKey, &QAction::triggered, [&] { ++exports; });
        s->edtField->setFocus();
        QTest::keyClick(s->edtField, Qt::Key_F11, Qt::ControlModifier);
        QCOMPARE(exports, 1);
        QCOMPARE(CurUpjangCode, QStringLiteral("1001"));
        QVERIFY(script.shown().isEmpty());
    }

    void jumpReplacesTheOpenTab()
    {
        ModalScript script;
        Station st;
        st.open();
        st.openPrograms({"DAI010", "DAI020"});
        QPointer<QWidget> old = st.screen("DAI010");
        // The jump closes the open DAI010 and opens a new one, active, at the end of the tabs. The
        // new screen read the reservation value when it was made, and the old one is deleted
        // afterwards.
        OpenDAI010With(QStringLiteral("9900001234"));
        QCOMPARE(st.tabIds(), (QStringList{"DAI020", "DAI010"}));
        QCOMPARE(st.mirrorCaptions(), (QStringList{"등록수정", "입실등록"}));
        QCOMPARE(st.screen("DAI010")->jumpSeen, QStringLiteral("9900001234"));
        QCOMPARE(st.mw->activeTab(), 1);
        processDeletes();
        QVERIFY(old.isNull());
    }

    void jumpRefused_data()
    {
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("param");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QStringList>("answers");
        // The refusals: an empty value, an employee whose menu lacks DAI010, and an open DAI010
        // that keeps its unsaved input with bbtNo.
        QTest::newRow("empty value") << "90001"
                                     << "" << false << QStringList{};
        QTest::newRow("not on his menu") << "90003"
                                         << "9900001234" << false << QStringList{};
        QTest::newRow("open screen keeps its input") << "90001"
                                                     << "9900001234" << true << QStringList{"bbtNo"};
    }
    void jumpRefused()
    {
        QFETCH(QString, emp);
        QFETCH(QString, param);
        QFETCH(bool, dirty);
        QFETCH(QStringList, answers);
        ModalScript script;
        for (const QString &a : answers)
            script.answer(a);
        Station st(emp, QStringLiteral("직원"));
        st.open();
        // Employee 90003 has no DAI010 item, so no tab is opened for that row.
        if (QAction *item = st.mw->FindProgramItem("DAI010")) {
            item->trigger();
            st.screen("DAI010")->dirty = dirty;
        }
        const QStringList before = st.tabIds();
        QPointer<QWidget> screen = st.mw->tabScreen(0);
        OpenDAI010With(param);
        QCOMPARE(st.tabIds(), before);
        QCOMPARE(st.mw->tabScreen(0), screen.data());
        // After any refusal, the jump value must not remain for a later screen to read.
        QVERIFY(JumpDAI010Param.isEmpty());
        // No queued answer is left unused, so in the dirty row the question was asked and
        // answered.
        QCOMPARE(script.pending(), 0);
    }

    void jumpThatCannotOpenLeavesNoValueBehind()
    {
        ModalScript script;
        script.answer("Ok");
        Station st;
        writeFile(st.ws.folder() + "Main.ini", "[MAIN]\nPROGRAM_COUNT=1\n");
        st.open();
        st.openPrograms({"DAI020"});
        // With one tab allowed and DAI020 open, the tab limit refuses the jump and the value is
        // cleared.
        OpenDAI010With(QStringLiteral("9900001234"));
        QCOMPARE(script.shown(), QStringList{"최대 1개의 프로그램만 동시에 실행할 수 있습니다."});
        QVERIFY(JumpDAI010Param.isEmpty());
    }

    void deadServerOnActivationShowsOneBox()
    {
        ModalScript script;
        Station st;
        TfrmD0Main *mw = st.openShown();
        Connection &db = frmZZD000->dbsDB;
        DataSet pid;
        // The session's server process id is read so that exactly that backend can be ended.
        db.exec("SELECT pg_backend_pid()", {}, &pid);
        pid.first();
        // The connection parameters now name a service that does not exist, so any reconnect fails
        // as well.
        db.setParams(QStringLiteral("NO_SUCH_SERVICE"), db.userName(), TestDb::clientPassword());
        TestDb::adminExec("SELECT pg_terminate_backend(" + pid.field(0).asString() + ")");

        const auto activate = [mw] {
            QEvent e(QEvent::WindowActivate);
            QCoreApplication::sendEvent(mw, &e);
            QCoreApplication::processEvents();
        };
        // the session gone under it: the outage in the clerk's words, not the client library's
        script.answer("bbtOk", "TfrmDZP911");
        // Three activations give only one box: repeated activations without the clerk acting say
        // nothing more.
        for (int i = 0; i < 3; ++i)
            activate();
        QCOMPARE(script.shown(), QStringList{OutageText(OutageStage::NoSave)});
        QCOMPARE(script.pending(), 0);

        // the user acts in the window: the next activation tries again (and reconnects)
        QTest::keyClick(mw, Qt::Key_A);
        // The key in the window counts as the clerk acting, so the next activation tries again. It
        // tells a connection failure in another text, and the activation after it adds nothing.
        script.answer("Ok");
        activate();
        activate();
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(script.shown()[1].startsWith(QStringLiteral("데이터베이스와 연결할 수 없습니다.")));
    }

    void messagingConnectionFromSettings()
    {
        ModalScript script;
        Station st;
        // The [TAVOUMS] section names the service, the user and the password, and the connection
        // must run as that user.
        writeFile(st.ws.folder() + "Main.ini",
                  QStringLiteral("[TAVOUMS]\nDATABASE=%1\nUSER_NAME=%2\nPASSWORD=%3\n")
                      .arg(st.ws.service, TestDb::clientUser(), TestDb::clientPassword()));
        st.open();
        DataSet ds;
        st.mw->TAVOUMSConn().exec("SELECT current_user", {}, &ds);
        ds.first();
        QCOMPARE(ds.field(0).asString(), TestDb::clientUser());
    }

    // Main.ini holds the messaging password: the log warns when others may read it, as
    // for the database password's file.
    void messagingSettingsReadableByOthers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("warned");
        QTest::newRow("owner only") << 0600 << false;
        QTest::newRow("group") << 0640 << true;
        QTest::newRow("everyone") << 0644 << true;
    }
    void messagingSettingsReadableByOthers()
    {
        QFETCH(int, mode);
        QFETCH(bool, warned);
        ModalScript script;
        Station st;
        const QString path = st.ws.folder() + "Main.ini";
        writeFile(path, QStringLiteral("[TAVOUMS]\nDATABASE=%1\nUSER_NAME=%2\nPASSWORD=%3\n")
                            .arg(st.ws.service, TestDb::clientUser(), TestDb::clientPassword()));
        // The octal mode maps onto Qt's flags: owner read and write when 0600 is set, group read
        // for 040, others read for 04. So 0640 gives owner read-write plus group read.
        QVERIFY(QFile::setPermissions(
            path,
            QFileDevice::Permissions(((mode & 0600) == 0600 ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            : QFileDevice::Permissions()) |
                                     ((mode & 040) ? QFileDevice::ReadGroup : QFileDevice::Permissions()) |
                                     ((mode & 04) ? QFileDevice::ReadOther : QFileDevice::Permissions()))));
        const QRegularExpression warning(
            QStringLiteral("^messaging: .*Main\\.ini holds the messaging password and is"
                           " readable by others; it should be 0600$"));
        // ignoreMessage makes the warning required and failOnWarning makes it a failure; the
        // anchored pattern matches the whole message.
        if (warned)
            QTest::ignoreMessage(QtWarningMsg, warning);
        else
            QTest::failOnWarning(warning);
        st.open();
    }

    // No password in the installation's Main.ini: nothing is tried, the log says why and
    // the screen that wants the connection gets a message.
    void messagingWithoutPasswordIsNotTried()
    {
        ModalScript script;
        Station st;
        writeFile(st.ws.folder() + "Main.ini", QStringLiteral("[TAVOUMS]\nDATABASE=%1\nUSER_NAME=%2\n")
                                                   .arg(st.ws.service, TestDb::clientUser()));
        // Opening the window logs that no password is set and that nothing is connected.
        QTest::ignoreMessage(
            QtWarningMsg,
            "messaging: Main.ini has no [TAVOUMS] PASSWORD; the messaging database is not connected");
        st.open();
        // Asking for the connection logs again, and the expected refusal is an application error
        // carrying the clerk's message.
        QTest::ignoreMessage(QtWarningMsg, "messaging: not connected, Main.ini has no [TAVOUMS] PASSWORD");
        QString refused;
        try {
            st.mw->TAVOUMSConn();
        } catch (const EDatabaseError &) {
            // A database error here would mean a connection was attempted.
            QFAIL("a connection was attempted");
        } catch (const EAppError &e) {
            refused = e.message();
        }
        QCOMPARE(refused,
                 QStringLiteral("메시지 데이터베이스의 접속 정보가 없습니다.\r\r전산실로 문의하십시요."));
    }

    void nightAuditLock_data()
    {
        QTest::addColumn<QString>("naStart");
        QTest::addColumn<bool>("locked");
        // Only an exact upper-case Y in NA_START locks the date; no row, 'y' or '1' leave it open.
        QTest::newRow("no audit row") << "" << false;
        QTest::newRow("Y") << "Y" << true;
        QTest::newRow("lower case y") << "y" << false;
        QTest::newRow("1") << "1" << false;
    }
    void nightAuditLock()
    {
        QFETCH(QString, naStart);
        QFETCH(bool, locked);
        ModalScript script;
        TestWorkstation ws;
        const QString date =
            TestDb::adminExec("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'", ws.service);
        if (!naStart.isEmpty())
            TestDb::adminExec(
                QStringLiteral(
                    "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1002', '%2')")
                    .arg(date, naStart),
                ws.service);
        QCOMPARE(IsNightAuditRunning("1002", date), locked);
        QVERIFY(!IsNightAuditRunning("3001", date)); // no room-outlet row
        if (locked)
            script.answer("bbtOk");
        // When locked, the check must stop the action with the kNightAudit box; otherwise the
        // action must finish without any box.
        QCOMPARE(RunAction([&] { CheckNightAuditLock("1002", date); }), !locked);
        QCOMPARE(script.shown(), locked ? QStringList{kNightAudit} : QStringList{});
    }

    void loadUpjangInfoNeedsTheBuildingOfThatPlace_data()
    {
        // 1003 is given building 60, which belongs to another place, and 3001 has no rooms; only
        // 1002 with building 00 loads.
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("dong");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("family hotel") << "1002"
                                      << "00" << true;
        QTest::newRow("building of another place") << "1003"
                                                   << "60" << false;
        QTest::newRow("outlet without rooms") << "3001"
                                              << "00" << false;
    }
    void loadUpjangInfoNeedsTheBuildingOfThatPlace()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, dong);
        QFETCH(bool, loaded);
        TestWorkstation ws;
        // These starting values show whether a failed load leaves the globals untouched.
        CurUpjangName = QStringLiteral("before");
        MembershipHotel = false;
        CurUpjangCode = upjang;
        CurDongCode = dong;
        QCOMPARE(LoadUpjangInfo(), loaded);
        QCOMPARE(CurUpjangName, loaded ? QStringLiteral("가족호텔") : QStringLiteral("before"));
        QCOMPARE(MembershipHotel, loaded);
        // A successful load also sets DepositWindowSw and names building 00 '전체'.
        if (loaded) {
            QVERIFY(DepositWindowSw);
            QCOMPARE(CurDongName, QStringLiteral("전체"));
        }
    }

    void currentPeriod()
    {
        TestWorkstation ws;
        CurUpjangCode = QStringLiteral("1001");
        const QString date =
            TestDb::adminExec("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'", ws.service);
        QLineEdit first, last;
        GetCurrentPeriod(&first, &last);
        // Two-digit months compare correctly as text, so months 01 to 06 fall in the first half. A
        // business date in March gives 0101 to 0630 of its year.
        const bool firstHalf = date.mid(4, 2) <= QLatin1String("06");
        QCOMPARE(first.text(), date.left(4) + (firstHalf ? "0101" : "0701"));
        QCOMPARE(last.text(), date.left(4) + (firstHalf ? "0630" : "1231"));
        // A business date in 1999 gives no period, and both fields are emptied.
        TestDb::adminExec("UPDATE DZ010MS SET TASK_DATE = '19990101' WHERE UPJANG_CODE = '1001'", ws.service);
        GetCurrentPeriod(&first, &last);
        QCOMPARE(first.text(), QString());
        QCOMPARE(last.text(), QString());
    }

    void placeAndBuildingNames()
    {
        TestWorkstation ws;
        // With the second argument false only room outlets are named. With true, other outlets
        // such as 2001 are named too, but not 3010.
        QCOMPARE(GetUpjangName("1003", false), QStringLiteral("한빛호텔"));
        QCOMPARE(GetUpjangName("2001", false), QString()); // not a room outlet
        QCOMPARE(GetUpjangName("2001", true), QStringLiteral("골프장"));
        QCOMPARE(GetUpjangName("3010", true), QString()); // out of use
        QCOMPARE(GetDongShortName("30"), QStringLiteral("한빛"));
        QCOMPARE(GetDongShortName("99"), QString());

        // The two flags change the list. (true, false) gives only the four room places with the
        // first selected; (false, true) gives all listed places after an empty value shown as [전
        // 체].
        TwCombo combo;
        FillUpjangCombo(combo, true, false);
        QCOMPARE(combo.values(), (QStringList{"1001", "1002", "1003", "1004"}));
        QCOMPARE(combo.currentIndex(), 0);
        FillUpjangCombo(combo, false, true);
        QCOMPARE(combo.values(),
                 (QStringList{"", "1001", "1002", "1003", "1004", "2001", "2002", "3001", "3002", "3016"}));
        QCOMPARE(combo.currentText(), QStringLiteral("[전 체]"));
        // For 1003, the flags (false, true) give the single name and (false, false) the values 00
        // and 30. For 3001, (true, false) lists only [전 체].
        FillDongCombo("1003", combo, false, true);
        QCOMPARE(combo.items(), QStringList{"한빛호텔"});
        FillDongCombo("1003", combo, false, false);
        QCOMPARE(combo.values(), (QStringList{"00", "30"}));
        FillDongCombo("3001", combo, true, false);
        QCOMPARE(combo.items(), QStringList{"[전 체]"});
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
