#include "D0Main.h"

#include "ui_D0Main.h"

#include "DZP999.h"
#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/WindowMessages.h"
#include "app/base/ZZD000.h"
#include "app/base/Lookup.h"
#include "card/DWCard.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>

TfrmD0Main *frmD0Main = nullptr;

namespace {

struct UpjangItem
{
    const char *name;
    const char *caption;
    QKeyCombination key;
    const char *upjang; // empty: chosen in the settings dialog
    const char *dong;
};

const UpjangItem UpjangItems[] = {
    {"mmuApen", "아펜호텔", Qt::CTRL | Qt::Key_F9, "1001", "60"},
    {"mmuFamily", "가족호텔", Qt::CTRL | Qt::Key_F10, "1002", "00"},
    {"mmuHanbit", "한빛호텔", Qt::CTRL | Qt::Key_F11, "1003", "00"},
    {"mmuYouth", "유스호스텔", Qt::CTRL | Qt::Key_F8, "1004", "00"},
    {"mmuSelectUpjang", "선택변경", Qt::CTRL | Qt::Key_F12, "", ""},
};

const QString UpjangLoadFailed = QStringLiteral("영업장의 초기정보인출에 실패하였습니다.");

} // namespace

TfrmD0Main::TfrmD0Main(const ScreenRegistry &registry, QWidget *parent)
    : TfrmZZMain(parent), m_registry(registry), m_progressUi(new Ui::TfrmD0MainProgress)
{
    setObjectName(QStringLiteral("frmD0Main"));
    setWindowTitle(AppTitle);
    setMinimumHeight(732);
    m_panProgress = new QFrame(this);
    m_progressUi->setupUi(m_panProgress);
    m_panProgress->hide();
    frmD0Main = this;
    SetMainWindow(this);
    SetProgramHost(this);
    try {
        FormCreate();
    } catch (...) {
        frmD0Main = nullptr;
        throw;
    }
}

TfrmD0Main::~TfrmD0Main()
{
    if (m_captionRefreshBlocked)
        qApp->removeEventFilter(this);
    if (frmD0Main == this)
        frmD0Main = nullptr;
}

void TfrmD0Main::FormCreate()
{
    // A cancelled settings dialog or a failed step ends the program; the steps after it
    // would only fail again with boxes of their own.
    if (!CheckWorkstationSettings()) {
        RequestTerminate();
        return;
    }
    // The card module keeps its signature files here.
    QDir().mkpath(AppDir + QStringLiteral("Kicc/KiccDSC"));

    ReadMaxTabs();
    BuildProgramMenu();
    if (TerminateRequested)
        return;
    setWindowTitle(windowTitle() + u'(' + SiteName + u')');

    AddUpjangMenu();
    if (!LoadUpjangInfo()) {
        ShowError(UpjangLoadFailed + QStringLiteral("\r\r전산실로 문의하십시요."));
        RequestTerminate();
        return;
    }
    GetTaskDate();
    placeProgress();

    // The messaging account is the installation's: its password is never part of the
    // program. Without one the connection is not attempted.
    const QString mainIniPath = AppDir + QStringLiteral("Main.ini");
    const IniFile mainIni(mainIniPath);
    const QString ums = QStringLiteral("TAVOUMS");
    const QString umsPassword = mainIni.readString(ums, QStringLiteral("PASSWORD"));
    m_umsReady = !umsPassword.isEmpty();
    if (m_umsReady &&
        (QFileInfo(mainIniPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
        qWarning().noquote() << "messaging:" << mainIniPath
                             << "holds the messaging password and is readable by others; it should be 0600";
    if (m_umsReady)
        m_umsConn.setParams(mainIni.readString(ums, QStringLiteral("DATABASE"), QStringLiteral("TAVOUMS")),
                            mainIni.readString(ums, QStringLiteral("USER_NAME"), QStringLiteral("sms_tavo")),
                            umsPassword);
    else
        qWarning("messaging: Main.ini has no [TAVOUMS] PASSWORD; the messaging database is not connected");

    // The card-terminal program is started now, so it is ready before the first payment.
    WarmUpCardModule(AppDir, 3);
    m_created = true;
}

void TfrmD0Main::placeProgress()
{
    m_panProgress->move((width() - m_panProgress->width()) / 2,
                        (height() - m_panProgress->height()) / 2 - 50);
}

QWidget *TfrmD0Main::CreateProgramForm(const QString &programId)
{
    if (!ScreenRegistry::IsKnownProgramId(programId))
        return nullptr;
    QWidget *form = m_registry.create(programId);
    return form ? EmbedForm(form) : nullptr;
}

void TfrmD0Main::AddUpjangMenu()
{
    QMenu *menu = insertTopMenu(QStringLiteral("업장변경"));
    menu->setObjectName(QStringLiteral("mmuChangeUpjang"));
    for (const UpjangItem &entry : UpjangItems) {
        QAction *item = menu->addAction(QString::fromUtf8(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.name));
        item->setProperty("upjang", QString::fromLatin1(entry.upjang));
        item->setProperty("dong", QString::fromLatin1(entry.dong));
        addWindowKey(item, QKeySequence(entry.key));
        connect(item, &QAction::triggered, this,
                [this, item] { RunAction([&] { mmuMenuChangeUpjangClick(item); }); });
        if (!*entry.upjang)
            m_selectUpjang = item;
    }
}

void TfrmD0Main::mmuMenuChangeUpjangClick(QAction *item)
{
    // Each screen answers its own close question first: one that keeps its input stops
    // the switch, and the programs closed before it stay closed.
    m_rememberedIds.clear();
    while (tabCount() > 0) {
        const int last = tabCount() - 1;
        const QString programId = tabProgramId(last);
        if (!CloseTab(last))
            throw EAbort();
        m_rememberedIds.prepend(programId);
    }

    if (item != m_selectUpjang) {
        if (!ChangeDongAllowed) {
            ShowInfo(QStringLiteral("영업장/동의 변경이 불가능하도록 설정되어 있습니다."));
            return;
        }
        WriteIniString(QStringLiteral("ENV"), QStringLiteral("UPJANG"), item->property("upjang").toString());
        WriteIniString(QStringLiteral("ENV"), QStringLiteral("DONG"), item->property("dong").toString());
    } else {
        TfrmDZP999 dialog;
        RunModal(dialog);
    }
    ReadWorkstationSettings();

    if (!LoadUpjangInfo()) {
        ShowError(UpjangLoadFailed);
        RequestTerminate();
        return;
    }
    GetTaskDate();

    QProgressBar *bar = m_progressUi->ProgressBar1;
    bar->setRange(0, int(m_rememberedIds.size()));
    bar->setValue(0);
    if (!m_rememberedIds.isEmpty()) {
        m_progressUi->panInfo->setText(CurUpjangName + QStringLiteral("로 이동중입니다."));
        placeProgress();
        m_panProgress->raise();
        m_panProgress->show();
        m_panProgress->repaint();
    }
    const auto finish = [this] {
        m_panProgress->hide();
        repaint();
        ShowInfo(QStringLiteral("업장 : ") + CurUpjangName + QStringLiteral(" / 동 : ") + CurDongName);
    };
    try {
        // Menu order, and only programs still on the menu.
        for (QMenu *menu : programMenus()) {
            for (QAction *program : menu->actions()) {
                if (!m_rememberedIds.contains(ProgramIdOf(program)))
                    continue;
                bar->setValue(bar->value() + 1);
                MenuProgramClick(program);
            }
            if (tabCount() > 0)
                setActiveTab(0);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

Connection &TfrmD0Main::TAVOUMSConn()
{
    if (!m_umsReady) {
        qWarning("messaging: not connected, Main.ini has no [TAVOUMS] PASSWORD");
        throw EAppError(
            QStringLiteral("메시지 데이터베이스의 접속 정보가 없습니다.\r\r전산실로 문의하십시요."));
    }
    if (!m_umsConn.connected())
        m_umsConn.open();
    return m_umsConn;
}

bool TfrmD0Main::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        refreshCaptionOnActivation();
    return TfrmZZMain::event(e);
}

void TfrmD0Main::refreshCaptionOnActivation()
{
    // Not while a screen holds the shared query or its own transaction (the window is
    // activated again when a box of theirs closes), and not again after a failure
    // until the user acts: a dead server must not turn every activation into a box.
    if (!m_created || m_captionRefreshBlocked || !frmZZD000 || frmZZD000->qryQuery.active() ||
        frmZZD000->dbsDB.inTransaction())
        return;
    // The window comes back after a box: an outage it meets belongs to the try that box
    // told it in, and is told as any outage is (the dispatcher, once per try).
    RunAction([this] {
        if (!ConnectDB()) {
            blockCaptionRefresh();
            return;
        }
        try {
            GetTaskDate();
        } catch (const EDatabaseError &e) {
            blockCaptionRefresh();
            if (e.outage())
                throw;
            ShowError(e.message());
        } catch (const EAppError &e) {
            blockCaptionRefresh();
            ShowError(e.message());
        }
    });
}

void TfrmD0Main::blockCaptionRefresh()
{
    if (!m_captionRefreshBlocked)
        qApp->installEventFilter(this);
    m_captionRefreshBlocked = true;
}

bool TfrmD0Main::eventFilter(QObject *watched, QEvent *e)
{
    if (m_captionRefreshBlocked && (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)) {
        // Only input in this window counts: the press that closes the failure box does not.
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this) {
            m_captionRefreshBlocked = false;
            qApp->removeEventFilter(this);
        }
    }
    return TfrmZZMain::eventFilter(watched, e);
}
