#pragma once

#include "app/base/Dispatch.h"
#include "app/base/WindowMessages.h"
#include "platform/Query.h"

#include <QEvent>
#include <QFrame>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QAction;
class QDialog;
class QHBoxLayout;
class QKeyEvent;
class QKeySequence;
class QLabel;
#include <QPushButton>
class QVBoxLayout;

// ---- The frame kit every base form (embedded screens and popups) is built from ----

// Status bar of fixed-width panels, as the forms lay it out by hand.
class TStatusBar : public QFrame
{
    Q_OBJECT

public:
    explicit TStatusBar(int panels, QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int i) const;
    // Repaints at once when the text changes, so a message shows before a long step.
    void setPanelText(int i, const QString &text);
    int panelWidth(int i) const;
    void setPanelWidth(int i, int width);
    void setPanelAlignment(int i, Qt::Alignment alignment);

private:
    QList<QLabel *> m_panels;
};

// The main window's resize message to an embedded screen: the tab's new size.
class TabResizeEvent : public QEvent
{
public:
    TabResizeEvent(int width, int height)
        : QEvent(QEvent::Type(WindowMessage::ResizeScreen)), m_size(width, height)
    {}
    QSize size() const { return m_size; }

private:
    QSize m_size;
};

namespace FormKit {

// The forms' font: "굴림" 12 pixels (a Korean sans font where Gulim is missing).
void applyFormFont(QWidget *form);
QPushButton *createButton(QWidget *parent, const QString &name, const QString &caption);
// The frame of a base form, top to bottom: panMain (stretching), then panButtons (40
// high, the top line bvlButtons, buttonRow taking buttons right-aligned). Sets the
// form's font and size.
void buildFrame(QWidget *form, const QSize &size, QVBoxLayout *&layout, QFrame *&panMain, QFrame *&panButtons,
                QFrame *&bvlButtons, QHBoxLayout *&buttonRow);
// panSearch: raised, 40 high, with bbtSearch "조회(F3)" on the right.
QFrame *createSearchPanel(QWidget *form, QPushButton **search);
// Puts a criteria widget (laid out in the descendant's form) on panSearch, left of bbtSearch.
void placeOnSearchPanel(QFrame *panSearch, QWidget *criteria);

// Ends the user action silently unless the button is shown (within its form) and enabled:
// this is how a disabled button also disables its hot key.
void requireUsable(const QWidget *button);

// A hidden hot-key item: a shortcut of the form that runs while the focus is inside it.
QAction *addHotkey(QWidget *form, const QString &name, const QString &text, const QKeySequence &key);

// Binds a signal to a form handler entered through RunAction (a pointer to a virtual
// handler reaches the descendant's override).
template <class Sender, class Signal, class Form>
void bind(Sender *sender, Signal signal, Form *form, void (Form::*handler)())
{
    QObject::connect(sender, signal, form, [form, handler] { RunAction([&] { (form->*handler)(); }); });
}

// The controls the mode switch and the handlers walk: every widget of the form except
// labels (which the original painted, not windowed), the status bars and the inner
// parts of composite controls (a combo's edit, a grid's viewport).
QList<QWidget *> formControls(QWidget *form);

// Search mode: the criteria work and the work area is locked; edit mode the reverse.
// A control counts as inside panMain when panMain is at most six parents up; controls
// directly on panButtons follow the work area; everything else follows the criteria.
// panMain, panButtons and bbtClose stay enabled. Entering search mode on a shown form
// focuses the first criterion.
void applySearchMode(QWidget *form, QWidget *panMain, QWidget *panButtons, QWidget *bbtClose,
                     QWidget *panSearch, bool search);

// Focus order within the form; a tab stop is an enabled, shown control that takes Tab
// focus.
bool isTabStop(const QWidget *w);
QWidget *nextTabStop(QWidget *form, QWidget *from, bool forward);
QWidget *firstTabStopIn(QWidget *form, QWidget *container);
// Focuses the first tab stop inside `container`; false when it has none.
bool focusFirstIn(QWidget *form, QWidget *container);
// The first criterion takes the focus; without criteria the panel itself, so the form's
// hot keys work.
void focusSearchPanel(QWidget *form, QWidget *panSearch);

// The plain input colours of the root bases: entering clInfoBk, leaving white, grey for
// a read-only edit whatever the direction. (The input forms use SetFocusColor.)
void setFocusColour(QWidget *control, bool entering);
bool isInputControl(const QWidget *w);

// The field conventions of app/base/FieldKeys.h in the form the input bases call them.
int tagOf(const QObject *control);
// Enter, the arrows and F1 (NavigateField); true when the key was used.
bool navigateFields(QWidget *form, QWidget *sender, QKeyEvent *event, QAbstractButton *searchButton);

} // namespace FormKit

// ---- TfrmZZI000: the embedded screen ----

// Root of the program screens. Embedded, a screen lives in a tab of the main window and
// asks the main window to free it; stand-alone (a window of its own) it frees itself on
// close. Creation (FormCreate) runs when the screen is first polished, i.e. before it is
// first shown, after the descendant's constructor has built its controls; call
// ensurePolished() to create a screen without showing it.
class TfrmZZI000 : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmZZI000(QWidget *parent = nullptr);
    ~TfrmZZI000() override;

    // The form's name without "frm": "DAI010" for frmDAI010.
    QString programId() const;
    bool isEmbedded() const { return !isWindow() && !m_modalHost; }

    // Shows the screen stand-alone and modally, in a dialog of its own named after the
    // screen, and returns when it has closed (QDialog::Rejected unless the screen ends
    // the dialog otherwise). The caller frees the screen afterwards.
    int ShowModal();

    void ShowStatusMessage(const QString &text);
    // A completion ("자료를 저장했습니다."): shown where the clerk looks and kept there
    // through what the same action does after it (a reload clears the bar), until the
    // clerk's next key or click in the screen; it is cleared when his next action begins
    // (completionEnded), typing being none.
    void ShowDoneMessage(const QString &text);
    bool statusHeld() const;
    // The status of a save: its completion, held as above; empty: the bar is emptied, a
    // completion still standing included.
    void ShowSaveStatus(const QString &text);
    // A save failed: no screen goes on saying something was saved (the screens under a
    // popup included).
    static void DropCompletions();

    // The screen's close question: true when it may close. Every close asks it once: the
    // close button (which then posts a CloseTabEvent naming the screen, and the main
    // window frees the tab without asking again), and close() from the main window (F12,
    // its own close, the business-place switch, a jump replacing the tab), whose answer
    // close() returns. The base asks nothing.
    virtual bool CloseQuery();
    // CloseQuery entered as a user action: a refusal by exception counts as "stay open".
    bool CanClose();

signals:
    // The clerk's next action began after a completion: what else tells it goes too.
    void completionEnded();

public:
    QFrame *panMain = nullptr;
    QFrame *panButtons = nullptr;
    QFrame *bvlButtons = nullptr;
    QPushButton *bbtClose = nullptr;
    TStatusBar *stbMessage = nullptr;
    QAction *popHotkeyClose = nullptr; // F12 of a stand-alone screen (embedded: the main window's)
    Query qryQuery;

protected:
    virtual void FormCreate();
    virtual void FormResize();
    // The screen is closing for good: close the open queries.
    virtual void FormClose();
    virtual void bbtCloseClick();
    // Focus colours of the plain input controls.
    virtual void edtEnter(QWidget *sender);
    virtual void edtExit(QWidget *sender);

    QVBoxLayout *frameLayout() const { return m_frame; }
    // The button row of panButtons; descendants insert their buttons left of bbtClose.
    QHBoxLayout *buttonRow() const { return m_buttonRow; }
    bool created() const { return m_created; }

    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void readRole();
    void updateCloseHotkey();

    QVBoxLayout *m_frame = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    bool m_created = false;
    bool m_closeAnswered = false;   // the close question was asked and answered yes
    QDialog *m_modalHost = nullptr; // the dialog of ShowModal while it runs
    bool m_closeRequested = false;
    QObject *m_statusHold = nullptr; // watches for the clerk's next action while a completion shows
    QString m_doneText;              // the completion it holds
    void dropCompletion();
    void clearDoneText();
};
