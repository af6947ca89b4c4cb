#include "MessageBoxes.h"

#include "DZP910.h"
#include "Dispatch.h"
#include "DZP911.h"
#include "DZP912.h"
#include "Modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>

QString DisplayText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

namespace {

std::function<void()> &outageToldHook()
{
    static std::function<void()> hook;
    return hook;
}

bool outageShowing = false;

// Shows the box `show` makes, unless it tells only an outage the clerk has been told of
// in this try, or while its box is up (what the box itself sets off, the field it takes
// the focus from running its exit and reading the server, meets the same outage). A text
// that says more than the outage (what became of a card approved before it) is always
// shown.
template <class Show> void tellOnce(const QString &text, Show &&show)
{
    if (!text.startsWith(OutageText(OutageStage::NoSave).section(u'\r', 0, 0))) {
        show();
        return;
    }
    const bool first = FirstOutageOfTry();
    const bool plain = text == OutageText(OutageStage::NoSave) ||
                       text == OutageText(OutageStage::NothingSaved) ||
                       text == OutageText(OutageStage::OutcomeUnknown);
    if (plain && (outageShowing || !first))
        return;
    if (outageToldHook())
        outageToldHook()();
    const QScopedValueRollback<bool> shown(outageShowing, true);
    show();
}

int standardBox(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                const QString &caption = AppTitle)
{
    QMessageBox box(icon, caption, DisplayText(text), buttons, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setProperty("messageText", text);
    return RunModal(box);
}

} // namespace

void ShowInfo(const QString &text)
{
    standardBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void ShowError(const QString &text)
{
    tellOnce(text, [&] { standardBox(QMessageBox::Critical, text, QMessageBox::Ok); });
}

void ShowInfo(const QString &text, const QString &caption)
{
    standardBox(QMessageBox::Information, text, QMessageBox::Ok, caption);
}

void ShowError(const QString &text, const QString &caption)
{
    tellOnce(text, [&] { standardBox(QMessageBox::Critical, text, QMessageBox::Ok, caption); });
}

void ShowErrorBox(const QString &text)
{
    ShowError(text);
}

bool AskYesNo(const QString &text)
{
    return standardBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool AskYesNoBox(const QString &text)
{
    return AskYesNo(text);
}

// Room-management family: the program's own dialogs.
void ShowInfoDialog(const QString &text)
{
    TfrmDZP910 dialog(text);
    RunModal(dialog);
}

void SetOutageToldHook(std::function<void()> hook)
{
    outageToldHook() = std::move(hook);
}

void ShowErrorDialog(const QString &text)
{
    tellOnce(text, [&] {
        TfrmDZP911 dialog(text);
        RunModal(dialog);
    });
}

bool AskDialog(const QString &text)
{
    TfrmDZP912 dialog(text);
    return RunModal(dialog) == QDialog::Accepted;
}

QString OutageText(OutageStage stage)
{
    const QString head = QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r");
    switch (stage) {
    case OutageStage::NothingSaved:
        return head + QStringLiteral("저장된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.");
    case OutageStage::OutcomeUnknown:
        return head + QStringLiteral("저장되었는지 확인할 수 없습니다.\r잠시 후 다시 시도하여 주십시요."
                                     "\r다시 저장하기 전에 직전 저장의 결과를 먼저 확인합니다.");
    case OutageStage::NoSave:
        break;
    }
    return head + QStringLiteral("처리된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.");
}
