#pragma once

#include "ZZI000.h"

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

// Root of the modal popups: OK and Close with their results and hot keys (F10, F12; Esc
// is the close button's). A popup is created by its caller, run through RunModal, read
// and freed. Creation (FormCreate) runs when the popup is first polished, before it
// shows, after the descendant's constructor has built its controls.
//
// Handlers set ModalResult the way the original forms did; the popup closes with it
// when the handler has run to its end, so a descendant that calls the base handler first
// can still refuse (a silent abort) and keep the popup open.
class TfrmZZH000 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmZZH000(QWidget *parent = nullptr);
    ~TfrmZZH000() override;

    // The form's name without "frm": the program id shown by the status bars.
    QString programId() const;

    QFrame *panMain = nullptr;
    QFrame *panButtons = nullptr;
    QFrame *bvlButtons = nullptr;
    QPushButton *bbtOK = nullptr;
    QPushButton *bbtClose = nullptr;
    QAction *popHotkeyOK = nullptr;
    QAction *popHotkeyClose = nullptr;

    // QDialog::Accepted or QDialog::Rejected once a handler decided; NoModalResult until then
    // (Rejected is 0, so 0 cannot mean "undecided").
    static constexpr int NoModalResult = -1;
    int ModalResult = NoModalResult;

    // Esc and the window's close box act as the close button.
    void reject() override;

protected:
    virtual void FormCreate();
    virtual void bbtOKClick();
    virtual void bbtCloseClick();
    virtual void edtEnter(QWidget *sender);
    virtual void edtExit(QWidget *sender);

    // The input popups (pickers and edit popups) move between fields with Enter and the
    // arrows, filter keys by Tag and take the house colours (app/base/FieldKeys.h).
    void enableFieldNavigation() { m_fieldNavigation = true; }
    // Navigation keys of an input control; true when the key was used. The base moves
    // between the fields (NavigateField).
    virtual bool edtKeyDown(QWidget *sender, QKeyEvent *e);

    // Runs a handler as a user action and closes the popup when it set ModalResult.
    // True when the handler ran to its end.
    bool runHandler(const std::function<void()> &handler);
    template <class Sender, class Signal, class Form>
    void bindHandler(Sender *sender, Signal signal, void (Form::*handler)())
    {
        auto *form = static_cast<Form *>(this);
        connect(sender, signal, this, [this, form, handler] { runHandler([&] { (form->*handler)(); }); });
    }

    QVBoxLayout *frameLayout() const { return m_frame; }
    // Left of bbtOK / bbtClose on panButtons.
    QHBoxLayout *buttonRow() const { return m_buttonRow; }
    bool created() const { return m_created; }

    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    // The first field takes the focus as the popup comes up, so the first keystroke is
    // the user's input, not a press of a button.
    void showEvent(QShowEvent *e) override;

private:
    friend class PopupFieldKeys;

    QVBoxLayout *m_frame = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    bool m_created = false;
    bool m_fieldNavigation = false;
};
