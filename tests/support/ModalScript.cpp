/*
 * Scripted answers to modal dialogs. The constructor installs handle through SetModalHook, expect
 * queues an Answer, and each Answer's builder methods only queue steps that run later against the
 * dialog. handle takes the answers strictly in queue order, checks the dialog's class or object
 * name, shows the dialog, runs the steps with event processing between them, and hands the
 * dialog's result back to the hook. The destructor removes the hook and reports any answer left
 * unused.
 */
#include "ModalScript.h"

#include "app/base/Modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMessageBox>
#include <QHash>
#include <QTest>

namespace {

// "&" marks a mnemonic in a Qt caption, so "&Save" and "Save" compare equal.
QString plainCaption(QString s)
{
    return s.remove(u'&');
}

// Each way of finding the button is tried in order, and the first hit wins: object name, then a
// message box's standard buttons, then the standard buttons of any QDialogButtonBox, then the
// caption. A button whose object name is "Ok" therefore wins over the standard Ok.
QAbstractButton *findButton(QDialog &d, const QString &name)
{
    if (auto *b = d.findChild<QAbstractButton *>(name))
        return b;
    if (auto *box = qobject_cast<QMessageBox *>(&d)) {
        static const QHash<QString, QMessageBox::StandardButton> std{{"Ok", QMessageBox::Ok},
                                                                     {"Yes", QMessageBox::Yes},
                                                                     {"No", QMessageBox::No},
                                                                     {"Cancel", QMessageBox::Cancel}};
        if (std.contains(name))
            return box->button(std.value(name));
    }
    // Qt's own dialogs (the file dialog) by their standard buttons, in whatever language
    // Qt's words are
    static const QHash<QString, QDialogButtonBox::StandardButton> boxButtons{
        {"Ok", QDialogButtonBox::Ok},
        {"Cancel", QDialogButtonBox::Cancel},
        {"Save", QDialogButtonBox::Save},
        {"Open", QDialogButtonBox::Open}};
    if (boxButtons.contains(name))
        for (auto *bb : d.findChildren<QDialogButtonBox *>())
            if (QAbstractButton *b = bb->button(boxButtons.value(name)))
                return b;
    // Captions must match exactly once mnemonics are removed; among equal captions the first in
    // findChildren order is taken.
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        if (plainCaption(b->text()) == plainCaption(name))
            return b;
    return nullptr;
}

} // namespace

ModalScript::Answer &ModalScript::Answer::type(const QString &field, const QString &text)
{
    steps.push_back([field, text](QDialog &d) {
        QWidget *w = d.findChild<QWidget *>(field);
        if (!w) {
            QTest::qFail(
                qPrintable(QStringLiteral("no field %1 in %2").arg(field, d.metaObject()->className())),
                __FILE__, __LINE__);
            return;
        }
        // Focus goes first so that the typed keys reach this widget. Only a line edit is cleared,
        // so the text replaces its content; other widgets receive the keys on top of what they
        // hold.
        w->setFocus();
        if (auto *le = qobject_cast<QLineEdit *>(w))
            le->clear();
        QTest::keyClicks(w, text);
    });
    return *this;
}

ModalScript::Answer &ModalScript::Answer::press(const QString &button)
{
    steps.push_back([button](QDialog &d) {
        QAbstractButton *b = findButton(d, button);
        if (!b) {
            QTest::qFail(
                qPrintable(QStringLiteral("no button %1 in %2").arg(button, d.metaObject()->className())),
                __FILE__, __LINE__);
            return;
        }
        b->click();
    });
    return *this;
}

ModalScript::Answer &ModalScript::Answer::key(int k, Qt::KeyboardModifiers mods)
{
    steps.push_back([k, mods](QDialog &d) {
        // Keys go to the focused widget (for example the field a type step just filled), or else
        // to the dialog itself.
        QWidget *target = d.focusWidget() ? d.focusWidget() : &d;
        QTest::keyClick(target, Qt::Key(k), mods);
    });
    return *this;
}

ModalScript::Answer &ModalScript::Answer::pick(const QString &view, int row)
{
    steps.push_back([view, row](QDialog &d) {
        auto *v = d.findChild<QAbstractItemView *>(view);
        if (!v || !v->model() || row >= v->model()->rowCount()) {
            QTest::qFail(qPrintable(QStringLiteral("cannot pick row %1 of %2").arg(row).arg(view)), __FILE__,
                         __LINE__);
            return;
        }
        // Only the current index is set, at column 0 of the row; nothing is clicked or activated.
        v->setCurrentIndex(v->model()->index(row, 0));
    });
    return *this;
}

ModalScript::Answer &ModalScript::Answer::run(std::function<void(QDialog &)> step)
{
    steps.push_back(std::move(step));
    return *this;
}

ModalScript::ModalScript()
{
    // The hook captures this, so it has to be removed before the object goes, which the destructor
    // does first.
    SetModalHook([this](QDialog &d) { return handle(d); });
}

ModalScript::~ModalScript()
{
    SetModalHook({});
    // An answer nobody asked for means the dialog the test relies on never came: a popup
    // that returned early would otherwise pass every check written inside its answer.
    // After an earlier failure the leftovers are only its consequence.
    if (!m_answers.empty() && QTest::currentTestFunction() && !QTest::currentTestFailed()) {
        const Answer &a = m_answers.front();
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted dialog(s) never shown, the first %2")
                                    .arg(m_answers.size())
                                    .arg(a.dialog.isEmpty() ? QStringLiteral("(any)") : a.dialog)),
                     __FILE__, __LINE__);
    }
}

ModalScript::Answer &ModalScript::expect(const QString &dialog)
{
    m_answers.push_back(Answer{dialog, {}});
    return m_answers.back();
}

int ModalScript::handle(QDialog &dialog)
{
    const QString cls = QString::fromLatin1(dialog.metaObject()->className());
    m_dialogs << cls;
    // Recorded before any check, so an unexpected or mismatched dialog still shows up in shown()
    // and dialogs().
    m_shown << DialogText(dialog);
    if (m_answers.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog %1: %2").arg(cls, DialogText(dialog))),
                     __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    // The answer is used up even when it does not match, so each later dialog still meets the
    // answer queued for it.
    Answer a = std::move(m_answers.front());
    m_answers.pop_front();
    // Either the class name or the object name matches. For example, expect("TfrmDZP040") accepts
    // a dialog of that class.
    if (!a.dialog.isEmpty() && a.dialog != cls && a.dialog != dialog.objectName()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("expected dialog %1, got %2: %3").arg(a.dialog, cls, DialogText(dialog))),
            __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    // Shown for real (offscreen) so that show and activation handlers run as in use.
    dialog.setResult(0);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    for (auto &step : a.steps) {
        step(dialog);
        QCoreApplication::processEvents();
        // The steps after the one that closed the dialog are skipped without any failure.
        if (!dialog.isVisible())
            break;
    }
    if (dialog.isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("dialog %1 still open after its answer").arg(cls)), __FILE__,
                     __LINE__);
        // Rejecting the dialog here closes it, so the program's modal call never waits on it.
        dialog.reject();
        return QDialog::Rejected;
    }
    return dialog.result();
}

void expectOperatorPassword(ModalScript &script, const QString &password)
{
    script.expect(QStringLiteral("TfrmDZP040"))
        .type(QStringLiteral("edtPassWord"), password)
        .press(QStringLiteral("bbtOK"));
}
