#include "Modal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <utility>
#include <vector>

namespace {
ModalHook &hook()
{
    static ModalHook h;
    return h;
}

// One per window the clerk works in: the main window first, then each modal dialog open
// above it. `depth` counts the actions of the window running now; `told` whether its try
// told an outage (until the clerk's next key or click), `toldHere` whether one was ever
// told while the window was open; `input` the key or click its try began with.
struct TryLevel
{
    int depth = 0;
    bool told = false;
    bool toldHere = false;
    const QEvent *input = nullptr; // the press that began the try, until its release
};
std::vector<TryLevel> &levels()
{
    static std::vector<TryLevel> l(1);
    return l;
}

struct ModalLevel
{
    ModalLevel() { levels().emplace_back(); }
    ~ModalLevel()
    {
        const bool told = levels().back().toldHere;
        levels().pop_back();
        // the clerk read it in the dialog: what the window under it sets off as it comes
        // back says nothing more
        if (told)
            levels().back().told = true;
    }
};

// The clerk's key or click in a window no action of which is running begins a new try
// there. One press is one try however far it travels: a field that ignores it hands the
// same event on to its parents, after the field's own action may have told the outage.
// Neither the release nor a key the program sends itself begins one.
class ClerkInputWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        TryLevel &level = levels().back();
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!e->spontaneous())
                break;
            [[fallthrough]];
        case QEvent::ShortcutOverride: // sent ahead of the clerk's key, never spontaneous
            if (level.depth == 0 && e != level.input) {
                level.told = false;
                level.input = e;
            }
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            level.input = nullptr;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }
};
} // namespace

TryScope::TryScope()
{
    static QPointer<ClerkInputWatch> watch;
    if (!watch && QCoreApplication::instance()) {
        watch = new ClerkInputWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    ++levels().back().depth;
}

TryScope::~TryScope()
{
    --levels().back().depth;
}

bool FirstOutageOfTry()
{
    TryLevel &level = levels().back();
    if (level.told)
        return false;
    // outside any action (start-up, a handler of the window's own) nothing is held
    if (level.depth > 0)
        level.told = level.toldHere = true;
    return true;
}

int RunModal(QDialog &dialog)
{
    const ModalLevel level;
    if (hook())
        return hook()(dialog);
    return dialog.exec();
}

void SetModalHook(ModalHook h)
{
    hook() = std::move(h);
    // a new script of answers (a test's) meets every outage afresh
    for (TryLevel &level : levels())
        level.told = level.toldHere = false;
}

bool HasModalHook()
{
    return bool(hook());
}

QString DialogText(const QDialog &dialog)
{
    const QVariant raw = dialog.property("messageText");
    if (raw.isValid())
        return raw.toString();
    if (auto *box = qobject_cast<const QMessageBox *>(&dialog))
        return box->text();
    if (auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblText")))
        return label->text();
    return {};
}
