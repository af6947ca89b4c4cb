#pragma once

#include "ZZI010.h"

#include "app/base/RefuseField.h"
#include "platform/Query.h"

#include <QPointer>

#include <functional>

class QKeyEvent;
class QLabel;

// The hourglass for the scope of a long step.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Routes a key pressed in an input control of `form` to the form's key handlers, as a
// user action: true when the key was taken (a refusal or a wrap also ends the key).
bool RouteFieldKey(QWidget *form, QObject *watched, QEvent *event,
                   const std::function<bool(QWidget *, QKeyEvent *)> &handler);
// Composed text typed into an input control of `form` obeys the control's Tag filter;
// true when the event was replaced.
bool RouteFieldInput(QWidget *form, QObject *watched, QEvent *event);

// Refuses a search whose field count differs from the grid's column count: a grid
// holds the search's fields in column order, and its save sends them by field name.
void CheckSearchFields(Query &query, int gridColumns);

// Base of the input screens: the business date, the shared procedure prcDProc, moving
// between fields with Enter and the arrows, key filters by tag, the operator password
// before a save, and clean-up on cancel and close.
class TfrmDZI000 : public TfrmZZI010
{
    Q_OBJECT

public:
    explicit TfrmDZI000(QWidget *parent = nullptr);

    // The procedure the save writes through; each descendant names it.
    StoredProc prcDProc;
    // The input control that last took the focus.
    QPointer<QWidget> LastActiveControl;
    // The business date as read at creation and at each search.
    QString TaskDate;

    // A control's Hint: the query field it is bound to.
    static QString HintOf(const QObject *control);
    // Shows a value in a bound control. A code combo whose codes lack the value
    // selects nothing, or keeps its entry when `keepComboOnMiss` is set.
    static void SetBoundValue(QWidget *control, const QString &value, bool keepComboOnMiss = false);
    // Inputs whose value a save writes: edits, mask edits, number edits and combos
    // (labels, check boxes and memos write nothing).
    static bool WritesValue(const QWidget *control);
    // The value such an input stands for: texts as typed, a mask edit without its
    // literals, a code combo its code, a number in full.
    static QString BoundInputValue(const QWidget *control);

protected:
    void FormCreate() override;
    void FormClose() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void edtEnter(QWidget *sender) override;
    void edtExit(QWidget *sender) override;
    // Field navigation; true when the key was used.
    virtual bool edtKeyDown(QWidget *sender, QKeyEvent *e);
    // The tag's key filter; true when the key is swallowed.
    virtual bool edtKeyPress(QWidget *sender, QKeyEvent *e);

    // Refuses the action with the night-audit text while the audit of the business
    // place runs for TaskDate.
    void CheckNightAudit();
    // The operator password, with the rights of the program shown in the status bar;
    // a refusal ends the action. The confirmed operator authors the writes.
    void ConfirmOperator();

    bool eventFilter(QObject *watched, QEvent *e) override;
};
