#pragma once

#include <QObject>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

// Keyboard conventions of the input controls: key filters chosen by a control's
// Tag, and moving between the fields of a group (the controls of one parent panel)
// with Enter and the arrow keys; F1 presses the field's picker button.

// ---- Key filters ----
// Each returns the key to let through, or a null QChar to swallow it. Backspace and
// Enter always pass; a key the filter refuses still passes when it is one of `extra`.
QChar FilterDigitKey(QChar key, QStringView extra = {});
QChar FilterAlphaKey(QChar key, QStringView extra = {});
QChar FilterAlnumKey(QChar key, QStringView extra = {});
// Passes a key whose upper-case form is one of `extra`, upper-cased ("y" -> "Y"), so
// that a Y/N field never stores a lower-case answer.
QChar FilterUpperKey(QChar key, QStringView extra);

// The Tag table: 11 digits, 12 digits and "-", 13 letters, 14 "Y"/"N", 15 letters,
// digits and "-"; other tags pass every key.
namespace FieldTag {
constexpr int Latin = 10; // Latin input, any key
constexpr int Digits = 11;
constexpr int DigitsDash = 12;
constexpr int Letters = 13;
constexpr int YesNo = 14;
constexpr int Code = 15; // letters, digits and "-"
} // namespace FieldTag
QChar FilterKeyByTag(int tag, QChar key);
// The Tag's filter applied to a key event of the control: typed keys, and the paste
// key with the clipboard's text. True when the event was taken: refused, or replaced
// by what the filter gives (a "y" typed or pasted into a Tag-14 field arrives as "Y").
bool FilterFieldKey(QWidget *control, QKeyEvent *event);
// Likewise for composed (input-method) text.
bool FilterFieldInput(QWidget *control, QInputMethodEvent *event);
// The control's Tag: its "tag" property (0 when it has none).
int ControlTag(const QObject *control);
// Tags Latin to Code (10 to 15) take Latin input only.
bool IsAlphaInputTag(int tag);
// Switches the control's input method to Latin (alphanumeric) input.
void SetImeAlpha(QWidget *control);

// ---- Focus order ----
// A control the Tab key stops at: tab focus, enabled, visible, not a proxy.
bool IsTabStop(const QWidget *w);
void SetTabStop(QWidget *w, bool stop);
// Next (or previous) tab stop in the tab order of the control's window.
QWidget *NextTabStop(const QWidget *control, bool forward = true);
// Focus the first (last) tab stop among the control's siblings, in tab order, then
// end the event silently (throws EAbort).
[[noreturn]] void FocusFirstInGroup(QWidget *control);
[[noreturn]] void FocusLastInGroup(QWidget *control);

// The navigation of the input screens and popups for one key. Returns true when the
// key was used; a wrap to the group's first or last field ends with EAbort.
//   Enter  next field of the group (the search button when it comes next: pressed),
//          else the group's first field; not in a memo that takes line breaks
//   Down   likewise, without the search button; not in a combo or such a memo
//   Up     previous field of the group, else its last one; not in a combo or memo
//   Left   combos only, as Up;  Right  combos only, as Down
//   F1     presses the field's picker (FieldNames::pickerOf: edtRoomNo -> sbtSearchRoomNo),
//          when there is one
bool NavigateField(QWidget *control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The F1 step alone; true when a button was pressed.
bool PressSearchButton(QWidget *control);

// Event filter carrying these conventions into the controls it is installed on:
// navigation first, then the Tag's key filter (typed keys, keyboard paste and
// input-method text), and optionally the focus colours. A base form may derive and
// replace navigate() to add keys of its own.
class FieldKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit FieldKeyFilter(QObject *parent = nullptr, bool focusColors = true);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Installs on `control` and sets its input-method hints from its Tag.
    void watch(QWidget *control);

protected:
    virtual bool navigate(QWidget *control, QKeyEvent *event);

private:
    bool filterKey(QWidget *control, QKeyEvent *event);

    bool m_focusColors;
};

// Installs one filter (owned by `form`) on every input control under `form`: edits,
// combos, memos, check and radio buttons. Returns it.
FieldKeyFilter *InstallFieldKeys(QWidget *form, bool focusColors = true);
