/*
 * Holds the base every screen is built on. TStatusBar is a row of fixed-width label panels, and
 * FormKit holds the helpers for frames, search panels, hotkeys, focus walks and focus colours that
 * screens and popups share. A TfrmZZI000 runs either embedded or inside a ModalScreenHost dialog
 * through ShowModal. At its first Polish it is named and its status panels are filled with program
 * id, user and role, then sized by FormResize. A completion message from ShowDoneMessage is
 * guarded by a StatusHold that watches input across the whole application and drops the message at
 * the clerk's next action.
 */
#include "ZZI000.h"

#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "app/base/FieldKeys.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "platform/Colors.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>
#include <QScopeGuard>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

// ---- TStatusBar ----

TStatusBar::TStatusBar(int panels, QWidget *parent) : QFrame(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(2);
    // There is one label per panel, named panel0, panel1 and so on, each 50 wide until
    // setPanelWidth changes it.
    for (int i = 0; i < panels; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panel->setFixedWidth(50);
        m_panels << panel;
        row->addWidget(panel);
    }
    // The trailing stretch takes whatever width the panels leave.
    row->addStretch(1);
    setFixedHeight(fontMetrics().height() + 10);
    // The panels' widths add up to the screen's width (the message panel takes what the
    // others leave), so with the gaps between them the bar's own minimum is a few pixels
    // wider than the screen: it must not count, or every new layout widened the screen.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QString TStatusBar::panelText(int i) const
{
    // QList::value gives nullptr for an index out of range, so a missing panel reads as empty
    // text.
    return m_panels.value(i) ? m_panels[i]->text() : QString();
}

void TStatusBar::setPanelText(int i, const QString &text)
{
    QLabel *panel = m_panels.value(i);
    // An unchanged text costs no repaint, and a missing panel is ignored.
    if (!panel || panel->text() == text)
        return;
    panel->setText(text);
    // A visible panel is repainted at once instead of waiting for the next pass of the event loop.
    if (panel->isVisible())
        panel->repaint();
}

int TStatusBar::panelWidth(int i) const
{
    // The fixed width is both the minimum and the maximum, so reading the maximum gives it back; a
    // missing panel gives 0.
    return m_panels.value(i) ? m_panels[i]->maximumWidth() : 0;
}

void TStatusBar::setPanelWidth(int i, int width)
{
    if (QLabel *panel = m_panels.value(i)) {
        // A width of zero or less hides the panel. FormResize passes 0 for an empty role panel,
        // and can pass a negative rest for panel 1 when the screen is narrower than the other
        // panels.
        panel->setFixedWidth(qMax(0, width));
        panel->setVisible(width > 0);
    }
}

void TStatusBar::setPanelAlignment(int i, Qt::Alignment alignment)
{
    // Vertical centring is always kept, whatever horizontal alignment is asked for.
    if (QLabel *panel = m_panels.value(i))
        panel->setAlignment(alignment | Qt::AlignVCenter);
}

// ---- FormKit ----

namespace FormKit {

void applyFormFont(QWidget *form)
{
    QFont f = form->font();
    // The families are tried in order, so a system without the first falls back to the next.
    f.setFamilies({QStringLiteral("굴림"), QStringLiteral("Gulim"), QStringLiteral("NanumGothic")});
    f.setPixelSize(12);
    form->setFont(f);
}

QPushButton *createButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, a focused button does not become the dialog's default and take Enter.
    b->setAutoDefault(false);
    return b;
}

void buildFrame(QWidget *form, const QSize &size, QVBoxLayout *&layout, QFrame *&panMain, QFrame *&panButtons,
                QFrame *&bvlButtons, QHBoxLayout *&buttonRow)
{
    applyFormFont(form);
    form->resize(size);
    // The form is split top to bottom into panMain, which takes the spare height, and panButtons,
    // a 40-pixel strip with a sunken line above the button row.
    layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panMain = new QFrame(form);
    panMain->setObjectName(QStringLiteral("panMain"));
    panButtons = new QFrame(form);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    panButtons->setFixedHeight(40);
    auto *column = new QVBoxLayout(panButtons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bvlButtons = new QFrame(panButtons);
    bvlButtons->setObjectName(QStringLiteral("bvlButtons"));
    bvlButtons->setFrameShape(QFrame::HLine);
    bvlButtons->setFrameShadow(QFrame::Sunken);
    column->addWidget(bvlButtons);
    buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(6, 4, 6, 4);
    // The stretch comes first, so buttons added afterwards line up on the right.
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    layout->addWidget(panMain, 1);
    layout->addWidget(panButtons);
}

QFrame *createSearchPanel(QWidget *form, QPushButton **search)
{
    auto *panel = new QFrame(form);
    panel->setObjectName(QStringLiteral("panSearch"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setMinimumHeight(40);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    row->addStretch(1);
    *search = createButton(panel, QStringLiteral("bbtSearch"), QStringLiteral("조회(F3)"));
    // The row now holds the stretch followed by bbtSearch.
    row->addWidget(*search);
    return panel;
}

void placeOnSearchPanel(QFrame *panSearch, QWidget *criteria)
{
    auto *row = static_cast<QHBoxLayout *>(panSearch->layout());
    criteria->setParent(panSearch);
    // count()-2 is the stretch's index. With [stretch, bbtSearch] the first criterion goes to 0;
    // then [c1, stretch, bbtSearch] puts the second at 1, after the first. Each criterion gets
    // stretch factor 1.
    row->insertWidget(row->count() - 2, criteria, 1); // before the stretch and bbtSearch
    criteria->show();
    // bbtSearch follows the last criterion in the tab order: Enter there searches.
    QWidget *last = nullptr;
    // Walks the focus chain once round from the criterion, keeping the last tab-stop descendant
    // that has no focus proxy.
    for (QWidget *w = criteria->nextInFocusChain(); w != criteria; w = w->nextInFocusChain())
        if (criteria->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            last = w;
    auto *search =
        panSearch->findChild<QPushButton *>(QStringLiteral("bbtSearch"), Qt::FindDirectChildrenOnly);
    // A criterion with no tab stop inside leaves the tab order unchanged.
    if (last && search)
        QWidget::setTabOrder(last, search);
}

void requireUsable(const QWidget *button)
{
    // A button that is null, disabled or hidden anywhere up to its window stops the handler with
    // EAbort, so its hotkeys do nothing either.
    if (!button || !button->isVisibleTo(button->window()) || !button->isEnabled())
        throw EAbort();
}

QAction *addHotkey(QWidget *form, const QString &name, const QString &text, const QKeySequence &key)
{
    auto *action = new QAction(text, form);
    action->setObjectName(name);
    action->setShortcut(key);
    // The shortcut fires only while the focus is inside the form, so each open screen keeps its
    // own F-keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    form->addAction(action);
    return action;
}

namespace {

// Controls that own inner widgets of their own; the walk does not enter them.
bool isComposite(const QWidget *w)
{
    // Spin boxes, combos, scroll areas, buttons, line edits and tab bars are listed, but their
    // inner children are not.
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTabBar *>(w);
}

void collect(QWidget *parent, QList<QWidget *> &out)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Labels, status bars and separate windows are left out, together with everything under
        // them.
        if (!w || w->isWindow() || qobject_cast<QLabel *>(w) || qobject_cast<TStatusBar *>(w))
            continue;
        // A parent is listed before its children, which follow in children() order.
        out << w;
        if (!isComposite(w))
            collect(w, out);
    }
}

bool isReadOnly(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w))
        return e->isReadOnly();
    if (auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return e->isReadOnly();
    return false;
}

// The disabled look stays the style's own.
void setBase(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    // Only the Active and Inactive groups change.
    p.setColor(QPalette::Active, QPalette::Base, c);
    p.setColor(QPalette::Inactive, QPalette::Base, c);
    w->setPalette(p);
}

} // namespace

QList<QWidget *> formControls(QWidget *form)
{
    QList<QWidget *> out;
    collect(form, out);
    return out;
}

void applySearchMode(QWidget *form, QWidget *panMain, QWidget *panButtons, QWidget *bbtClose,
                     QWidget *panSearch, bool search)
{
    for (QWidget *w : formControls(form)) {
        // A control counts as work if it is a direct child of panButtons or has panMain among its
        // first six ancestors.
        bool work = w->parentWidget() == panButtons;
        QWidget *p = w->parentWidget();
        for (int level = 0; level < 6 && p && !work; ++level, p = p->parentWidget())
            work = p == panMain;
        // In search mode the work controls are disabled and all others, such as the search
        // panel's, are enabled; outside search mode it is the reverse.
        w->setEnabled(work ? !search : search);
    }
    // The three containers stay enabled, since a disabled parent would disable every child
    // whatever the child's own state.
    for (QWidget *w : {panMain, panButtons, bbtClose})
        if (w)
            w->setEnabled(true);
    // The focus is moved only on a shown form.
    if (search && form->isVisible())
        focusSearchPanel(form, panSearch);
}

bool isTabStop(const QWidget *w)
{
    // Windows never count, so a walk never stops on a popup.
    return w && !w->isWindow() && IsTabStop(w);
}

QWidget *nextTabStop(QWidget *form, QWidget *from, bool forward)
{
    QWidget *w = from;
    // The guard bounds the walk in case the chain never leads back to the start.
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // Coming back to the start means there is no other tab stop in the form.
        if (!w || w == from)
            return nullptr;
        if (form->isAncestorOf(w) && isTabStop(w))
            return w;
    }
    return nullptr;
}

QWidget *firstTabStopIn(QWidget *form, QWidget *container)
{
    // Starting at the form finds the first stop inside the container in chain order, wherever the
    // container sits.
    QWidget *w = form;
    for (int guard = 0; guard < 100000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == form)
            return nullptr;
        if (container->isAncestorOf(w) && isTabStop(w))
            return w;
    }
    return nullptr;
}

bool focusFirstIn(QWidget *form, QWidget *container)
{
    QWidget *first = firstTabStopIn(form, container);
    if (first)
        first->setFocus(Qt::TabFocusReason);
    return first != nullptr;
}

void focusSearchPanel(QWidget *form, QWidget *panSearch)
{
    // The first criterion the clerk types into, wherever the focus chain put the search
    // button; a panel without one gets its first tab stop.
    for (QWidget *w = firstTabStopIn(form, panSearch); w; w = nextTabStop(form, w, true)) {
        if (!panSearch->isAncestorOf(w))
            break;
        // Stops that are disabled or not input controls, such as the search button, are passed
        // over until the walk leaves the panel.
        if (isInputControl(w) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // With no input control, the focus goes to the panel's first tab stop; with no tab stop at
    // all, to the panel itself.
    if (!focusFirstIn(form, panSearch))
        panSearch->setFocus(Qt::OtherFocusReason);
}

bool isInputControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

void setFocusColour(QWidget *control, bool entering)
{
    if (!isInputControl(control))
        return;
    const bool combo = qobject_cast<QComboBox *>(control) != nullptr;
    // Read-only controls other than combos are grey both in and out of focus. Combos and editable
    // fields turn the info background on entry and white on exit.
    const TColor colour = !combo && isReadOnly(control) ? clGray : entering ? clInfoBk : clWhite;
    setBase(control, ToQColor(colour));
}

int tagOf(const QObject *control)
{
    return ControlTag(control);
}

bool navigateFields(QWidget *, QWidget *sender, QKeyEvent *event, QAbstractButton *)
{
    try {
        // The form and button arguments are not used here.
        return NavigateField(sender, event->key(), event->modifiers());
    } catch (const EAbort &) {
        return true; // wrapped round the group: the key is used up
    }
}

} // namespace FormKit

// ---- TfrmZZI000 ----

namespace {

// The dialog a screen runs in when it is shown modally. The screen fills it; closing the
// dialog from its title bar asks the screen, as the screen's close button does, and Esc
// closes nothing (a screen has no cancel key).
class ModalScreenHost final : public QDialog
{
public:
    // Parented to the active window so it opens over it.
    explicit ModalScreenHost(TfrmZZI000 *screen) : QDialog(QApplication::activeWindow()), m_screen(screen)
    {
        setObjectName(screen->objectName());
        setWindowTitle(screen->windowTitle());
        // The size is read before the screen moves into the layout.
        const QSize size = screen->size();
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(screen);
        // Reparenting hides a widget, so the screen is shown again.
        screen->show();
        resize(size);
    }

    void reject() override
    {
        // the screen's close event ends the dialog when the screen agrees
        if (m_screen->isVisible())
            m_screen->close();
        else
            QDialog::reject();
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // A plain Esc is swallowed; Esc with modifiers, and every other key, go on to QDialog.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
            return;
        QDialog::keyPressEvent(e);
    }

private:
    TfrmZZI000 *m_screen;
};

} // namespace

// The query sits on frmZZD000's connection, or on none when frmZZD000 does not exist.
TfrmZZI000::TfrmZZI000(QWidget *parent) : QWidget(parent), qryQuery(frmZZD000 ? &frmZZD000->dbsDB : nullptr)
{
    FormKit::buildFrame(this, QSize(1008, 670), m_frame, panMain, panButtons, bvlButtons, m_buttonRow);
    bbtClose = FormKit::createButton(panButtons, QStringLiteral("bbtClose"), QStringLiteral("종료(F12)"));
    m_buttonRow->addWidget(bbtClose);

    // Four panels: program id, messages, user and role.
    stbMessage = new TStatusBar(4, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    for (int i : {0, 2, 3})
        stbMessage->setPanelAlignment(i, Qt::AlignHCenter);

    m_frame->addWidget(stbMessage);
    // an outage told anywhere: no completion of a screen stands beside its box
    static const bool outageDropsCompletions = [] {
        // The function-local static installs the hook once per process, when the first screen is
        // built.
        SetOutageToldHook(&TfrmZZI000::DropCompletions);
        return true;
    }();
    (void)outageDropsCompletions;

    popHotkeyClose = FormKit::addHotkey(this, QStringLiteral("popHotkeyClose"), QStringLiteral("종료"),
                                        QKeySequence(Qt::Key_F12));
    FormKit::bind(bbtClose, &QPushButton::clicked, this, &TfrmZZI000::bbtCloseClick);
    FormKit::bind(popHotkeyClose, &QAction::triggered, this, &TfrmZZI000::bbtCloseClick);
    // The hotkey's state is set here and again on each parent change.
    updateCloseHotkey();
}

TfrmZZI000::~TfrmZZI000() = default;

QString TfrmZZI000::programId() const
{
    return objectName().mid(3);
}

int TfrmZZI000::ShowModal()
{
    ensurePolished(); // the creation step names the screen, and the dialog after it
    // The host lives on this stack frame only for the modal run.
    ModalScreenHost host(this);
    const auto release = qScopeGuard([this] {
        // Declared after the host, the guard runs before the host's destructor. The screen is
        // hidden and unparented first, so the dialog's destruction does not delete it along with
        // its children.
        m_modalHost = nullptr;
        hide();
        setParent(nullptr);
        updateCloseHotkey();
    });
    // The host is recorded before the hotkey update and before the run, so closeEvent can end it.
    m_modalHost = &host;
    updateCloseHotkey();
    return RunModal(host);
}

namespace {

// Ends the hold of a completion message at the clerk's next key or click inside the
// screen; what the program does on its own (a reload, a key it sends itself, a popup's
// keys in a window of its own) leaves the message standing. The message itself goes
// when the clerk's next action begins: a key that is no typing (a function key, a
// shortcut), a click on a button, or a dialog opened after his input (the password box of
// a payment begun by Enter). Typing and moving between fields are no action yet.
class StatusHold : public QObject
{
public:
    StatusHold(QWidget *screen, std::function<void(StatusHold *)> ended)
        : QObject(screen), m_screen(screen), m_ended(std::move(ended))
    {
        // Filtering for the whole application lets the hold see keys, clicks and dialogs shown
        // anywhere.
        qApp->installEventFilter(this);
    }
    bool held() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Once the hold has ended, any event still delivered to it passes untouched.
        if (m_done)
            return false;
        if (e->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            // A modal dialog ends the message only after the clerk has released the hold; one
            // shown before his first input leaves the message standing.
            if (!m_held && dialog && dialog->isModal())
                end();
            return false;
        }
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        // Keys and clicks the program sends itself are ignored, except ShortcutOverride, which
        // counts whether spontaneous or not.
        if (!e->spontaneous() && e->type() != QEvent::ShortcutOverride)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        // Input outside the screen, in another window or tab, does not count.
        if (!w || (w != m_screen && !m_screen->isAncestorOf(w)))
            return false;
        // Any clerk input inside the screen releases the hold, so from then on ShowStatusMessage
        // may write over the message.
        m_held = false;
        if (isAction(e, w))
            end();
        return false;
    }

private:
    static bool isAction(QEvent *e, QWidget *w)
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return qobject_cast<QAbstractButton *>(w) != nullptr;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return true;
        // Plain typing, Enter, Tab and the arrows give false here: they release the hold without
        // ending it.
        return (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35) || k->key() == Qt::Key_Escape;
    }
    void end()
    {
        // m_done is set first, so events that arrive during the callback are passed over.
        m_done = true;
        qApp->removeEventFilter(this);
        m_ended(this);
    }

    QWidget *m_screen;
    std::function<void(StatusHold *)> m_ended;
    bool m_held = true;
    bool m_done = false;
};

} // namespace

bool TfrmZZI000::statusHeld() const
{
    // No hold, or a hold already released, reads as not held.
    return m_statusHold && static_cast<const StatusHold *>(m_statusHold)->held();
}

void TfrmZZI000::ShowStatusMessage(const QString &text)
{
    if (statusHeld())
        return; // a completion stands until the clerk acts
    stbMessage->setPanelText(1, text);
}

void TfrmZZI000::ShowDoneMessage(const QString &text)
{
    if (!statusHeld()) {
        // A released or ended hold is replaced by a new one; a hold still held is kept and only
        // the text changes.
        delete std::exchange(m_statusHold, nullptr);
        // the clerk's next action begins: the completion is no longer news (it stayed
        // under the next action's dialogs, the password box of a card payment)
        m_statusHold = new StatusHold(this, [this](StatusHold *hold) {
            // The hold is deleted later, since this runs inside its own eventFilter.
            hold->deleteLater();
            // A hold that has already been replaced only frees itself.
            if (m_statusHold != hold)
                return;
            m_statusHold = nullptr;
            clearDoneText();
            // completionEnded is emitted only after the text has gone.
            emit completionEnded();
        });
    }
    m_doneText = text;
    stbMessage->setPanelText(1, text);
}

void TfrmZZI000::dropCompletion()
{
    // The hold is deleted without its callback running, so completionEnded is not emitted.
    delete std::exchange(m_statusHold, nullptr);
    clearDoneText();
}

// The completion's text goes while the bar still shows it (a later status stays).
void TfrmZZI000::clearDoneText()
{
    // A later status message in the panel stays, since only the matching text is cleared.
    if (!m_doneText.isEmpty() && stbMessage->panelText(1) == m_doneText)
        stbMessage->setPanelText(1, {});
    m_doneText.clear();
}

void TfrmZZI000::ShowSaveStatus(const QString &text)
{
    if (text.isEmpty()) {
        // Dropping the hold first lets the empty message through, which a held completion would
        // otherwise block.
        dropCompletion();
        ShowStatusMessage({});
    } else {
        ShowDoneMessage(text);
    }
}

void TfrmZZI000::DropCompletions()
{
    // Each screen of the application, embedded or modal, drops its completion.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *screen = qobject_cast<TfrmZZI000 *>(w))
            screen->dropCompletion();
}

bool TfrmZZI000::CloseQuery()
{
    // The default allows the close; descendants may ask the clerk instead.
    return true;
}

bool TfrmZZI000::CanClose()
{
    bool yes = false;
    // A CloseQuery that aborts or fails leaves yes false, so the close is refused.
    RunAction([&] { yes = CloseQuery(); });
    return yes;
}

void TfrmZZI000::FormCreate()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()).mid(1)); // TfrmX -> frmX
    stbMessage->setPanelText(0, programId());
    stbMessage->setPanelText(2, QStringLiteral("사용자 : ") + LoginUserName);
    readRole();
    for (QWidget *w : FormKit::formControls(this))
        if (FormKit::isInputControl(w))
            w->installEventFilter(this);
    // Sizing comes after panels 0, 2 and 3 have their texts, since their widths follow the texts.
    FormResize();
}

void TfrmZZI000::readRole()
{
    const RoleInfo role = ReadRoleFile();
    QString prefix;
    // Only types 1, 2 and 3 set that role's globals and prefix; any other type returns and leaves
    // panel 3 empty.
    switch (role.type) {
    case 1:
        RoleBizCode = role.code;
        RoleBizName = role.name;
        prefix = QStringLiteral("사업장 - ");
        break;
    case 2:
        RoleTeamCode = role.code;
        RoleTeamName = role.name;
        prefix = QStringLiteral("팀 - ");
        break;
    case 3:
        RoleOutletCode = role.code;
        RoleOutletName = role.name;
        prefix = QStringLiteral("영업장 - ");
        break;
    default:
        return;
    }
    // An empty name leaves panel 3 empty, so FormResize hides it.
    if (!role.name.isEmpty())
        stbMessage->setPanelText(3, prefix + role.name);
}

void TfrmZZI000::FormResize()
{
    const QFontMetrics fm(font());
    // Each side panel is as wide as its text plus 20 pixels.
    auto fit = [&](int i) { return fm.horizontalAdvance(stbMessage->panelText(i)) + 20; };
    const int w0 = fit(0), w2 = fit(2);
    const int w3 = stbMessage->panelText(3).isEmpty() ? 0 : fit(3);
    stbMessage->setPanelWidth(0, w0);
    stbMessage->setPanelWidth(2, w2);
    stbMessage->setPanelWidth(3, w3);
    // Panel 1 takes the rest: a 1008-wide screen with panels 0 and 2 at 80 and 120 and no role
    // gives 808.
    stbMessage->setPanelWidth(1, width() - w0 - w2 - w3);
}

void TfrmZZI000::FormClose()
{
    qryQuery.close();
}

void TfrmZZI000::bbtCloseClick()
{
    FormKit::requireUsable(bbtClose);
    ShowStatusMessage({});
    // A second press after the close was requested, or a refusal from CloseQuery, is a silent
    // abort.
    if (m_closeRequested || !CloseQuery())
        throw EAbort();
    if (isEmbedded()) {
        // Only the main window frees an embedded screen (with its tab): nothing of the
        // screen is used after the request.
        m_closeRequested = true;
        // FormClose runs here because no closeEvent follows. If the main window cannot take the
        // event, the screen frees itself later.
        FormClose();
        if (!PostToMainWindow(new CloseTabEvent(this)))
            deleteLater();
        return;
    }
    // The question has been answered, so closeEvent does not ask CloseQuery again.
    m_closeAnswered = true;
    close();
}

void TfrmZZI000::edtEnter(QWidget *sender)
{
    FormKit::setFocusColour(sender, true);
}

void TfrmZZI000::edtExit(QWidget *sender)
{
    FormKit::setFocusColour(sender, false);
}

void TfrmZZI000::updateCloseHotkey()
{
    // Embedded, F12 belongs to the main window's close item.
    popHotkeyClose->setEnabled(!isEmbedded());
}

bool TfrmZZI000::event(QEvent *e)
{
    const int type = int(e->type());
    // A resize event from the main window sets the size, and after creation also runs FormResize.
    // The event is used up even when it has an unexpected class.
    if (type == WindowMessage::ResizeScreen) {
        if (auto *r = dynamic_cast<TabResizeEvent *>(e)) {
            resize(r->size());
            if (m_created)
                RunAction([this] { FormResize(); });
        }
        return true;
    }
    const bool result = QWidget::event(e);
    // Creation runs once, at the first Polish, after the base has handled the event.
    if (type == QEvent::Polish && !m_created) {
        m_created = true;
        RunAction([this] { FormCreate(); });
    } else if (type == QEvent::ParentChange) {
        // Moving between a tab, the modal host and no parent turns F12 on or off to match.
        updateCloseHotkey();
    }
    return result;
}

bool TfrmZZI000::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto *w = static_cast<QWidget *>(watched);
        // Both colour handlers run as user actions, just like the screen's other handlers.
        RunAction([&] { e->type() == QEvent::FocusIn ? edtEnter(w) : edtExit(w); });
    }
    return QWidget::eventFilter(watched, e);
}

void TfrmZZI000::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Resizes before creation do not size the panels.
    if (m_created)
        RunAction([this] { FormResize(); });
}

void TfrmZZI000::closeEvent(QCloseEvent *e)
{
    // A close not yet answered by the close button asks CloseQuery through CanClose, and a refusal
    // keeps the screen open.
    if (!m_closeAnswered && !CanClose()) {
        e->ignore();
        return;
    }
    // Reset so the next close asks again.
    m_closeAnswered = false;
    FormClose();
    // A top-level screen is deleted on close; one inside a tab or the modal host is not a window,
    // so it is kept.
    if (isWindow())
        setAttribute(Qt::WA_DeleteOnClose);
    e->accept();
    // The host ends with the result it already has, and the guard in ShowModal then releases the
    // screen.
    if (m_modalHost)
        m_modalHost->done(m_modalHost->result());
}
