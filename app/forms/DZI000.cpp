/*
 * Shared base of the input screens. Key presses and composed input that reach an input control
 * inside the form go through the form's eventFilter, first to field navigation and then to the
 * tag's key filter, run as a user action. The form reads the business date at creation and again
 * at each search, closes prcDProc on close, and asks for the operator password after the base save
 * check. The static helpers carry values between bound controls and strings: SetBoundValue when
 * loading, and WritesValue with BoundInputValue when saving.
 */
#include "DZI000.h"

#include "app/base/AppStyle.h"
#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

bool RouteFieldKey(QWidget *form, QObject *watched, QEvent *event,
                   const std::function<bool(QWidget *, QKeyEvent *)> &handler)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    // Only controls inside form are handled here; an input of another window gets false and passes
    // on unhandled.
    if (!w || !FormKit::isInputControl(w) || !form->isAncestorOf(w))
        return false;
    bool taken = true; // stays so when the handler ends the key by a refusal
    RunAction([&] { taken = handler(w, static_cast<QKeyEvent *>(event)); });
    return taken;
}

void CheckSearchFields(Query &query, int gridColumns)
{
    const int fields = query.fieldCount();
    if (fields == gridColumns)
        return;
    // The query is closed before the refusal, so a refused search leaves no result open. For
    // example, 5 fields against 4 columns closes it and throws with both counts.
    query.close();
    throw EAppError(QStringLiteral("검색 결과의 필드 수(%1)와 그리드의 컬럼 수(%2)가 다릅니다.")
                        .arg(fields)
                        .arg(gridColumns));
}

bool RouteFieldInput(QWidget *form, QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::InputMethod)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !FormKit::isInputControl(w) || !form->isAncestorOf(w))
        return false;
    return FilterFieldInput(w, static_cast<QInputMethodEvent *>(event));
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so each WaitCursor's cursor is undone by its own destructor, and
    // nested ones unwind in order.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

TfrmDZI000::TfrmDZI000(QWidget *parent)
    : TfrmZZI010(parent), prcDProc(frmZZD000 ? &frmZZD000->dbsDB : nullptr)
{}

void TfrmDZI000::FormCreate()
{
    TfrmZZI010::FormCreate();
    for (QWidget *w : FormKit::formControls(this)) {
        const int tag = FormKit::tagOf(w);
        // Only input controls whose tag IsAlphaInputTag accepts get the Latin hints; the hints
        // already set on them are kept.
        if (FormKit::isInputControl(w) && IsAlphaInputTag(tag)) // Latin input, no Hangul composition
            w->setInputMethodHints(w->inputMethodHints() | Qt::ImhLatinOnly | Qt::ImhPreferLatin);
    }
    // The date is read after the base creation has run.
    TaskDate = GetTaskDate();
    // The style is applied last, once every control exists.
    ApplyFormStyle(this);
}

void TfrmDZI000::FormClose()
{
    prcDProc.close();
    TfrmZZI010::FormClose();
}

void TfrmDZI000::edtEnter(QWidget *sender)
{
    SetFocusColor(sender, true);
    // LastActiveControl is a QPointer, so it becomes null if the control is destroyed.
    LastActiveControl = sender;
}

void TfrmDZI000::edtExit(QWidget *sender)
{
    SetFocusColor(sender, false);
}

bool TfrmDZI000::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    // The search button goes with the navigation.
    return FormKit::navigateFields(this, sender, e, bbtSearch);
}

bool TfrmDZI000::edtKeyPress(QWidget *sender, QKeyEvent *e)
{
    return FilterFieldKey(sender, e);
}

bool TfrmDZI000::eventFilter(QObject *watched, QEvent *e)
{
    // Because of the short-circuit, the tag filter runs only when navigation did not use the key.
    // Anything neither route takes falls through to the base filter.
    if (RouteFieldKey(
            this, watched, e,
            [this](QWidget *w, QKeyEvent *key) { return edtKeyDown(w, key) || edtKeyPress(w, key); }) ||
        RouteFieldInput(this, watched, e))
        return true;
    return TfrmZZI010::eventFilter(watched, e);
}

void TfrmDZI000::bbtSearchClick()
{
    // The base search switches to edit mode; here the descendant decides that after
    // loading, so only its button check is taken.
    ShowStatusMessage({});
    FormKit::requireUsable(bbtSearch);
    // An empty statement ends the search silently, before the query is touched.
    if (qryQuery.sql().trimmed().isEmpty())
        throw EAbort();
    qryQuery.close();
    // The date is refreshed, so the checks and saves after this search use its date.
    TaskDate = GetTaskDate();
}

void TfrmDZI000::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    // The password is asked only after the base save check has passed; a refusal throws EAbort.
    ConfirmOperator();
}

void TfrmDZI000::CheckNightAudit()
{
    if (IsNightAuditRunning(CurUpjangCode, TaskDate)) {
        ShowErrorDialog(NightAuditLockText);
        throw EAbort();
    }
}

void TfrmDZI000::ConfirmOperator()
{
    if (!ConfirmOperatorPassword(stbMessage->panelText(0), true))
        throw EAbort();
}

void TfrmDZI000::bbtCancelClick()
{
    FormKit::requireUsable(bbtCancel);
    // The panel is cleared and the query closed before the base cancel runs.
    ClearPanel(panMain);
    qryQuery.close();
    TfrmZZI010::bbtCancelClick();
}

QString TfrmDZI000::HintOf(const QObject *control)
{
    // A null control, or one with no "hint" property, gives an empty string.
    return control ? control->property("hint").toString() : QString();
}

void TfrmDZI000::SetBoundValue(QWidget *control, const QString &value, bool keepComboOnMiss)
{
    if (auto *combo = qobject_cast<TwCombo *>(control)) {
        // A combo with no values list uses its items as its codes.
        const QStringList codes = combo->values().isEmpty() ? combo->items() : combo->values();
        // For example, with codes {"01","02"} and value "03": when keepComboOnMiss is set the
        // combo is left untouched; otherwise setValue("03") runs.
        if (!keepComboOnMiss || codes.contains(value))
            combo->setValue(value);
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        // Only "Y" or "y" checks the box; every other value, the empty one included, unchecks it.
        check->setChecked(value.toUpper() == QLatin1String("Y"));
    } else if (auto *num = qobject_cast<TwNumEdit *>(control)) {
        num->setValueText(value);
    } else if (auto *numLabel = qobject_cast<TwNumLabel *>(control)) {
        numLabel->setValueText(value);
    } else if (auto *mask = qobject_cast<TwMaskEdit *>(control)) {
        mask->setValue(value);
    } else if (auto *edit = qobject_cast<TwEdit *>(control)) {
        edit->setText(value);
    } else if (auto *label = qobject_cast<TwLabel *>(control)) {
        label->setText(value);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(value);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->setPlainText(value);
    }
}

bool TfrmDZI000::WritesValue(const QWidget *control)
{
    return qobject_cast<const TwNumEdit *>(control) || qobject_cast<const TwMaskEdit *>(control) ||
           qobject_cast<const TwEdit *>(control) || qobject_cast<const TwCombo *>(control);
}

QString TfrmDZI000::BoundInputValue(const QWidget *control)
{
    if (auto *num = qobject_cast<const TwNumEdit *>(control))
        return num->value().toString();
    if (auto *mask = qobject_cast<const TwMaskEdit *>(control))
        return mask->value();
    if (auto *edit = qobject_cast<const TwEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<const TwCombo *>(control))
        // the code the load selected by, so a load and a save keep the stored value
        return combo->values().isEmpty() ? combo->currentText() : combo->value();
    // Labels, check boxes, memos and any other control give an empty string.
    return QString();
}
