#include "Modal.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace {
ModalHook &hook()
{
    static ModalHook h;
    return h;
}

// One per window the clerk works in: the main window first, then each modal dialog open
// above it. `depth` counts the actions of the window running now, `told` whether the
// running try told an outage.
struct TryLevel
{
    int depth = 0;
    bool told = false;
};
std::vector<TryLevel> &levels()
{
    static std::vector<TryLevel> l(1);
    return l;
}

struct ModalLevel
{
    ModalLevel() { levels().emplace_back(); }
    ~ModalLevel() { levels().pop_back(); }
};
} // namespace

TryScope::TryScope()
{
    TryLevel &level = levels().back();
    if (level.depth++ == 0)
        level.told = false; // a new try
}

TryScope::~TryScope()
{
    --levels().back().depth;
}

bool FirstOutageOfTry()
{
    TryLevel &level = levels().back();
    if (level.depth == 0)
        return true;
    return !std::exchange(level.told, true);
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
