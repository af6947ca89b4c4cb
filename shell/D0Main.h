#pragma once

#include "ZZMain.h"

#include "platform/Connection.h"

#include <QScopedPointer>
#include <QStringList>

class QAction;
class QFrame;
class ScreenRegistry;

namespace Ui {
class TfrmD0MainProgress;
}

// The room-management main window. Its creation checks the workstation settings, builds
// the program menu, loads the business place and shows the business date in the
// caption; when any of this fails it asks the program to end (RequestTerminate) and
// stops there. The program factory is the registry the subsystem libraries filled.
class TfrmD0Main : public TfrmZZMain
{
    Q_OBJECT

public:
    explicit TfrmD0Main(const ScreenRegistry &registry, QWidget *parent = nullptr);
    ~TfrmD0Main() override;

    QWidget *CreateProgramForm(const QString &programId) override;

    // The business-place menu "업장변경": four fixed places and the settings dialog.
    void AddUpjangMenu();
    // Closes the open programs (each asks its own question; a refusal stops the switch),
    // stores the new place, reloads it and reopens the same programs in menu order.
    void mmuMenuChangeUpjangClick(QAction *item);
    const QStringList &rememberedProgramIds() const { return m_rememberedIds; }

    // The messaging database (SMS) on a connection of its own, opened on first use.
    // Account and password come from [TAVOUMS] of Main.ini. Throws EDatabaseError, or
    // EAppError without trying when the installation gives no password.
    Connection &TAVOUMSConn();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormCreate();
    void refreshCaptionOnActivation();
    void blockCaptionRefresh();
    void placeProgress();

    const ScreenRegistry &m_registry;
    QScopedPointer<Ui::TfrmD0MainProgress> m_progressUi;
    QFrame *m_panProgress = nullptr;
    QAction *m_selectUpjang = nullptr;
    QStringList m_rememberedIds;
    Connection m_umsConn;
    bool m_umsReady = false;
    bool m_created = false;
    bool m_captionRefreshBlocked = false;
};

extern TfrmD0Main *frmD0Main;
