/*
 * Gives each modal popup its frame, OK and Close buttons with F10 and F12 hotkeys, and one rule
 * for closing. Buttons, hotkeys and Esc all run their handler through runHandler, which calls
 * QDialog::done only when the handler ran to its end and set ModalResult. At the first Polish,
 * FormCreate names the form and hooks each input control, either to the field-navigation filter or
 * to the popup's own focus-colour filter. When the popup shows, the focus moves off the buttons to
 * the first field of panMain.
 */
#include "ZZH000.h"

#include "app/base/FieldKeys.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// The field conventions of the input popups, with the popup's own navigation keys.
class PopupFieldKeys : public FieldKeyFilter
{
public:
    explicit PopupFieldKeys(TfrmZZH000 *popup) : FieldKeyFilter(popup), m_popup(popup) {}

protected:
    // Going through edtKeyDown lets a descendant's override see the key before the base field
    // navigation does.
    bool navigate(QWidget *control, QKeyEvent *event) override { return m_popup->edtKeyDown(control, event); }

private:
    TfrmZZH000 *m_popup;
};

TfrmZZH000::TfrmZZH000(QWidget *parent) : QDialog(parent)
{
    FormKit::buildFrame(this, QSize(414, 149), m_frame, panMain, panButtons, bvlButtons, m_buttonRow);
    bbtOK = FormKit::createButton(panButtons, QStringLiteral("bbtOK"), QStringLiteral("확인(F10)"));
    bbtOK->setDefault(true);
    // It is the default button for QDialog, but ClickFocus keeps it out of the tab chain.
    bbtOK->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    bbtClose = FormKit::createButton(panButtons, QStringLiteral("bbtClose"), QStringLiteral("종료(F12)"));
    m_buttonRow->addWidget(bbtOK);
    m_buttonRow->addWidget(bbtClose);

    popHotkeyOK = FormKit::addHotkey(this, QStringLiteral("popHotkeyOK"), QStringLiteral("확인"),
                                     QKeySequence(Qt::Key_F10));
    popHotkeyClose = FormKit::addHotkey(this, QStringLiteral("popHotkeyClose"), QStringLiteral("종료"),
                                        QKeySequence(Qt::Key_F12));
    bindHandler(bbtOK, &QPushButton::clicked, &TfrmZZH000::bbtOKClick);
    // The button and its hotkey share one handler, and both run it through runHandler.
    bindHandler(popHotkeyOK, &QAction::triggered, &TfrmZZH000::bbtOKClick);
    bindHandler(bbtClose, &QPushButton::clicked, &TfrmZZH000::bbtCloseClick);
    bindHandler(popHotkeyClose, &QAction::triggered, &TfrmZZH000::bbtCloseClick);
}

TfrmZZH000::~TfrmZZH000() = default;

QString TfrmZZH000::programId() const
{
    // "frmZZH050" gives "ZZH050".
    return objectName().mid(3);
}

void TfrmZZH000::FormCreate()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()).mid(1)); // TfrmX -> frmX
    // Each input control gets either the navigation filter or the popup's own eventFilter for the
    // focus colours, never both.
    FieldKeyFilter *keys = m_fieldNavigation ? new PopupFieldKeys(this) : nullptr;
    for (QWidget *w : FormKit::formControls(this)) {
        if (!FormKit::isInputControl(w))
            continue;
        if (keys)
            keys->watch(w);
        else
            w->installEventFilter(this); // edtEnter, edtExit
    }
}

void TfrmZZH000::bbtOKClick()
{
    // A hidden or disabled OK makes F10 a silent abort too, because the throw stops the handler
    // before ModalResult is set.
    FormKit::requireUsable(bbtOK);
    ModalResult = Accepted;
}

void TfrmZZH000::bbtCloseClick()
{
    FormKit::requireUsable(bbtClose);
    ModalResult = Rejected;
}

void TfrmZZH000::reject()
{
    // Esc and the close box get the same handling and the same refusals as the Close button.
    runHandler([this] { bbtCloseClick(); });
}

bool TfrmZZH000::runHandler(const std::function<void()> &handler)
{
    // Clearing it first means a result left over from an earlier handler cannot close the popup.
    ModalResult = NoModalResult;
    const bool done = RunAction(handler);
    const int result = ModalResult;
    // Cleared again so the next handler starts undecided. A nested runHandler, such as a handler
    // clicking a button, has already closed the popup and reset the value, so the outer call sees
    // nothing to act on.
    ModalResult = NoModalResult;
    // A refused or failed action keeps the popup open, whatever result it had set.
    if (done && (result == Accepted || result == Rejected))
        QDialog::done(result);
    return done;
}

void TfrmZZH000::edtEnter(QWidget *sender)
{
    FormKit::setFocusColour(sender, true);
}

void TfrmZZH000::edtExit(QWidget *sender)
{
    FormKit::setFocusColour(sender, false);
}

bool TfrmZZH000::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    return NavigateField(sender, e->key(), e->modifiers());
}

bool TfrmZZH000::event(QEvent *e)
{
    // The base handles the event first. Polish arrives before the first show, and m_created makes
    // creation run only once.
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::Polish && !m_created) {
        m_created = true;
        RunAction([this] { FormCreate(); });
    }
    return result;
}

void TfrmZZH000::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The buttons are built before the descendant's fields, so they lead the focus chain;
    // QDialog would give the focus to the default button and typed keys would be lost.
    QWidget *focused = focusWidget();
    // A focus already in a field stays where it is. No focus, the dialog itself or a button sends
    // it to the first tab stop of panMain.
    if (focused && focused != this && !panButtons->isAncestorOf(focused))
        return;
    if (QWidget *first = FormKit::firstTabStopIn(this, panMain))
        first->setFocus(Qt::ActiveWindowFocusReason);
}

bool TfrmZZH000::eventFilter(QObject *watched, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        RunAction([&] { e->type() == QEvent::FocusIn ? edtEnter(w) : edtExit(w); });
    return QDialog::eventFilter(watched, e);
}
