#include "Modal.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>

namespace {
ModalHook &hook()
{
    static ModalHook h;
    return h;
}
} // namespace

int RunModal(QDialog &dialog)
{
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
