#include "AppStartup.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QThreadPool>
#include <QTranslator>

void StartApplicationServices()
{
    // The desk speaks Korean: Qt's own words (the buttons of its message boxes, the edit
    // menus, its file and print dialogs) from Qt's Korean catalog, loaded once.
    static QTranslator *qtKorean = nullptr;
    if (!qtKorean) {
        auto *t = new QTranslator(QCoreApplication::instance());
        if (t->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t);
            qtKorean = t;
        } else {
            qWarning("Qt's Korean catalog (qtbase_ko.qm) was not found: Qt's own texts stay English");
            delete t;
        }
    }
    // Qt hands parts of its own painting (scaled images, the style's scroll bars) to the
    // shared thread pool and waits for them. The pool of the Qt in use can hand a part to
    // a thread that is just ending after its idle time, and the window then waits on work
    // nobody runs: the pool's threads are kept instead (a few idle threads cost nothing).
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    TCustomRealGrid::setActionRunner([](const std::function<void()> &f) { return RunAction(f); });
    TCustomRealGrid::setConfirm([](const QString &text) { return AskYesNo(text); });
    // printed reports carry the hotel's date and time, not this workstation's
    TQRLabel::setClock([] { return GetServerNow(); });
    // A label reads the same on a locked panel (a work area in search mode, a read-only
    // panel nested deep in it): only the input controls show that they are locked.
    QPalette labels = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        labels.setColor(QPalette::Disabled, role, labels.color(QPalette::Active, role));
    QApplication::setPalette(labels, "QLabel");
}
