/*
 * Keeps typed, pasted and input-method text within what a field's integer "tag" property allows,
 * and moves focus between the tab stops that share a field's parent with Enter, the arrow keys and
 * F1. InstallFieldKeys walks a form and attaches one FieldKeyFilter to its editable controls. The
 * filter's eventFilter tries navigation first and the character filter second, and it also filters
 * input-method commits and can recolour controls on focus. Wrapping round a group ends with
 * EAbort, which eventFilter turns into a consumed key. The filter functions return a null QChar
 * for a refused key, and the key or its upper-case form for an accepted one.
 */
#include "FieldKeys.h"

#include "AppStyle.h"
#include "FieldNames.h"
#include "platform/Errors.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Backspace, carriage return and line feed pass every filter, so editing and Enter navigation keep
// working in any tagged field.
bool passesAlways(QChar key)
{
    return key == u'\b' || key == u'\r' || key == u'\n';
}

// ASCII digits only, so full-width and other-script digits are refused.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Returns the key when the class test, the always-passing keys or the extra list accept it,
// otherwise a null QChar, the refusal marker callers test with isNull().
QChar filtered(QChar key, bool allowed, QStringView extra)
{
    return allowed || passesAlways(key) || extra.contains(key) ? key : QChar();
}

// A text-edit memo keeps Enter for new lines unless its wantReturns property exists and is false;
// a missing property counts as true.
bool isMemoTakingReturns(const QWidget *w)
{
    if (!qobject_cast<const QPlainTextEdit *>(w) && !qobject_cast<const QTextEdit *>(w))
        return false;
    const QVariant wants = w->property("wantReturns");
    return !wants.isValid() || wants.toBool();
}

// Siblings of `control` that are tab stops, in tab order.
QList<QWidget *> groupTabStops(const QWidget *control)
{
    QList<QWidget *> stops;
    QWidget *parent = control->parentWidget();
    if (!parent)
        return stops;
    // Walks the focus chain once round from the parent, so the list follows tab order and stops
    // when the chain returns to the parent or ends.
    for (QWidget *w = parent->nextInFocusChain(); w && w != parent; w = w->nextInFocusChain())
        if (w->parentWidget() == parent && IsTabStop(w))
            stops << w;
    return stops;
}

// Focuses the first or last tab stop of the group, then always throws EAbort so the key's handling
// ends; with no stops it only throws.
[[noreturn]] void focusGroupEdge(QWidget *control, bool first)
{
    const auto stops = groupTabStops(control);
    if (!stops.isEmpty())
        (first ? stops.first() : stops.last())->setFocus(first ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    throw EAbort();
}

// A null widget counts as another group, so a missing next stop never matches.
bool sameGroup(const QWidget *a, const QWidget *b)
{
    return a && b && a->parentWidget() == b->parentWidget();
}

// Moves focus only when the next stop shares the control's parent; false leaves focus unchanged so
// the caller can wrap.
bool moveInGroup(QWidget *control, bool forward)
{
    QWidget *to = NextTabStop(control, forward);
    if (!sameGroup(to, control))
        return false;
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace

// ---- Key filters ----

QChar FilterDigitKey(QChar key, QStringView extra)
{
    // FilterDigitKey('5') gives '5', FilterDigitKey('-', u"-") gives '-', and FilterDigitKey('a')
    // gives a null QChar.
    return filtered(key, isDigit(key), extra);
}

QChar FilterAlphaKey(QChar key, QStringView extra)
{
    return filtered(key, isLetter(key), extra);
}

QChar FilterAlnumKey(QChar key, QStringView extra)
{
    return filtered(key, isDigit(key) || isLetter(key), extra);
}

QChar FilterUpperKey(QChar key, QStringView extra)
{
    // Upper-cases before testing, so with extra "NY" a typed 'y' becomes 'Y' and 'x' is refused;
    // no letter outside extra passes.
    if (passesAlways(key))
        return key;
    const QChar upper = key.toUpper();
    return extra.contains(upper) ? upper : QChar();
}

QChar FilterKeyByTag(int tag, QChar key)
{
    // A zero or unknown tag lets every key through unchanged.
    switch (tag) {
    case FieldTag::Digits:
        return FilterDigitKey(key);
    case FieldTag::DigitsDash:
        return FilterDigitKey(key, u"-");
    case FieldTag::Letters:
        return FilterAlphaKey(key);
    case FieldTag::YesNo:
        return FilterUpperKey(key, u"NY");
    case FieldTag::Code:
        return FilterAlnumKey(key, u"-");
    default:
        return key;
    }
}

int ControlTag(const QObject *control)
{
    // A null control, or one without a tag property, reads as tag 0.
    return control ? control->property("tag").toInt() : 0;
}

bool IsAlphaInputTag(int tag)
{
    // Relies on the FieldTag values from Latin to Code forming one contiguous range.
    return tag >= FieldTag::Latin && tag <= FieldTag::Code;
}

void SetImeAlpha(QWidget *control)
{
    // Adds the Latin hints to the control's existing hints; the input method is asked to reread
    // them only when this control has the focus.
    control->setInputMethodHints(control->inputMethodHints() | Qt::ImhLatinOnly | Qt::ImhPreferLatin);
    if (control->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

// ---- Focus order ----

bool IsTabStop(const QWidget *w)
{
    // A tab stop takes Tab focus, is enabled, passes focus to no proxy, and is visible within its
    // window even while that window is hidden.
    return w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->focusProxy() &&
           w->isVisibleTo(w->window());
}

void SetTabStop(QWidget *w, bool stop)
{
    const int policy = w->focusPolicy();
    // Changes only the TabFocus bit, so click and wheel focus stay as they were.
    w->setFocusPolicy(Qt::FocusPolicy(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

QWidget *NextTabStop(const QWidget *control, bool forward)
{
    const QWidget *window = control->window();
    QWidget *w = const_cast<QWidget *>(control);
    // Follows the focus chain, skipping non-stops and widgets of other windows; a full circle back
    // to the control, or a broken chain, gives nullptr.
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == control)
            return nullptr;
        if (IsTabStop(w) && (w == window || window->isAncestorOf(w)))
            return w;
    }
}

void FocusFirstInGroup(QWidget *control)
{
    focusGroupEdge(control, true);
}

void FocusLastInGroup(QWidget *control)
{
    focusGroupEdge(control, false);
}

bool PressSearchButton(QWidget *control)
{
    // Clicks every enabled, visible button with the picker name FieldNames gives for the control;
    // false means none was pressed, so the F1 key stays unconsumed.
    const QString wanted = FieldNames::pickerOf(control->objectName());
    bool pressed = false;
    for (QAbstractButton *b : control->window()->findChildren<QAbstractButton *>())
        if (b->objectName() == wanted && b->isEnabled() && b->isVisibleTo(b->window())) {
            b->click();
            pressed = true;
        }
    return pressed;
}

bool NavigateField(QWidget *control, int key, Qt::KeyboardModifiers modifiers)
{
    // Keys with Ctrl or Alt are never navigation and stay with the control as shortcuts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool combo = qobject_cast<QComboBox *>(control);
    const bool memo = isMemoTakingReturns(control);
    // Next or previous field of the group; past its end, round to its other end.
    auto step = [control](bool forward) {
        if (!moveInGroup(control, forward))
            forward ? FocusFirstInGroup(control) : FocusLastInGroup(control);
        return true;
    };
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (memo)
            return false;
        // When the next stop is the button named bbtSearch, Enter clicks it instead of moving the
        // focus there.
        if (QWidget *next = NextTabStop(control); next && next->objectName() == QLatin1String("bbtSearch")) {
            if (auto *b = qobject_cast<QAbstractButton *>(next))
                b->click();
            return true;
        }
        return step(true);
    case Qt::Key_Down:
    case Qt::Key_Up:
        // Up and Down stay with combo lists and memos; elsewhere they step through the group,
        // wrapping at its ends.
        return !combo && !memo && step(key == Qt::Key_Down);
    case Qt::Key_Left:
        // In a combo, where Up and Down choose items, Left steps back; in other controls it stays
        // with the caret.
        return combo && step(false);
    case Qt::Key_Right:
        if (!combo)
            return false;
        // Past the group's end the focus enters the group again from its panel.
        if (!moveInGroup(control, true)) {
            const auto stops = groupTabStops(control);
            if (!stops.isEmpty())
                stops.first()->setFocus(Qt::TabFocusReason);
        }
        return true;
    case Qt::Key_F1:
        return PressSearchButton(control);
    default:
        return false;
    }
}

// ---- FieldKeyFilter ----

FieldKeyFilter::FieldKeyFilter(QObject *parent, bool focusColors)
    : QObject(parent), m_focusColors(focusColors)
{}

void FieldKeyFilter::watch(QWidget *control)
{
    control->installEventFilter(this);
    // Only tags read when the control is first watched get the Latin input hints; a tag set later
    // does not.
    if (IsAlphaInputTag(ControlTag(control)))
        SetImeAlpha(control);
}

bool FieldKeyFilter::navigate(QWidget *control, QKeyEvent *event)
{
    return NavigateField(control, event->key(), event->modifiers());
}

bool FieldKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        try {
            // Navigation goes first, so a key it uses, or one ending in a group wrap, never
            // reaches the character filter.
            if (navigate(control, key))
                return true;
        } catch (const EAbort &) {
            return true; // the wrap ended the key's handling
        }
        return filterKey(control, key);
    }
    case QEvent::InputMethod:
        return FilterFieldInput(control, static_cast<QInputMethodEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Focus events are never consumed; the colours change only when the filter was made with
        // focusColors.
        if (m_focusColors)
            SetFocusColor(control, event->type() == QEvent::FocusIn);
        return false;
    default:
        return false;
    }
}

namespace {

// Puts text where the user's paste would have gone; false for a control that takes no
// text this way.
bool insertText(QWidget *control, const QString &text)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    // A non-editable combo has no line edit, so it falls through every branch and gets false.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        edit = combo->lineEdit();
    if (edit) {
        edit->insert(text);
        return true;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->insertPlainText(text);
        return true;
    }
    if (auto *memo = qobject_cast<QTextEdit *>(control)) {
        memo->insertPlainText(text);
        return true;
    }
    return false;
}

} // namespace

bool FilterFieldKey(QWidget *control, QKeyEvent *event)
{
    const int tag = ControlTag(control);
    if (event->matches(QKeySequence::Paste)) {
        // Pasted text obeys the same filter as typed keys: refused when a character
        // is, otherwise pasted as the filter gives it (a Y/N field upper-cased).
        const QString pasted = QApplication::clipboard()->text();
        QString kept;
        for (QChar c : pasted) {
            const QChar pass = FilterKeyByTag(tag, c);
            // One refused character drops the whole paste: "12a" pasted into a Digits field
            // inserts nothing.
            if (pass.isNull())
                return true;
            kept += pass;
        }
        // Unchanged text is pasted by the control itself; otherwise the altered text, such as "yn"
        // becoming "YN" in a Y/N field, is inserted instead.
        if (kept == pasted)
            return false;
        insertText(control, kept);
        return true;
    }
    const QString text = event->text();
    if (text.size() != 1 || text[0].category() == QChar::Other_Control ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // Tab, Esc and the other keys that are no characters
    const QChar key = text[0];
    const QChar pass = FilterKeyByTag(tag, key);
    if (pass.isNull())
        return true;
    // A changed character is sent again as a new key event with the same key code and modifiers,
    // and the original is consumed; the resent event comes back through this filter and now passes
    // unchanged.
    if (pass != key) {
        QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(pass),
                           event->isAutoRepeat(), ushort(event->count()));
        QCoreApplication::sendEvent(control, &replaced);
        return true;
    }
    return false;
}

bool FilterFieldInput(QWidget *control, QInputMethodEvent *event)
{
    // Composed text (Hangul) obeys the filter too: what it refuses is left out of the
    // commit, the rest of the event goes on.
    const int tag = ControlTag(control);
    QString kept;
    // Refused characters are dropped one by one, so "1가2" in a Digits field commits "12".
    for (QChar c : event->commitString())
        if (const QChar pass = FilterKeyByTag(tag, c); !pass.isNull())
            kept += pass;
    if (kept == event->commitString())
        return false;
    // The rebuilt event keeps the preedit text, the attributes and the replacement range, and
    // changes only the commit string.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(control, &filtered);
    return true;
}

bool FieldKeyFilter::filterKey(QWidget *control, QKeyEvent *event)
{
    return FilterFieldKey(control, event);
}

FieldKeyFilter *InstallFieldKeys(QWidget *form, bool focusColors)
{
    auto *filter = new FieldKeyFilter(form, focusColors);
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // Editors inside combo and spin boxes are skipped because the outer control is watched, so
        // each key is filtered once.
        const bool inner = qobject_cast<QComboBox *>(w->parentWidget()) ||
                           qobject_cast<QAbstractSpinBox *>(w->parentWidget());
        if (inner)
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
            qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
            qobject_cast<QAbstractSpinBox *>(w))
            filter->watch(w);
    }
    // The form owns the filter and deletes it; the returned pointer lets controls added later be
    // passed to watch().
    return filter;
}
