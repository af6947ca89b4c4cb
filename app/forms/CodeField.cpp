/*
 * Binds a code edit, its optional picker button and its name label. The edit's event filter
 * refreshes the label when the focus leaves the edit. A pick or a changed code runs OnChange.
 * m_lastCode holds the code last reported, and setCode, Pick and Exit all keep it, so each change
 * is reported once.
 */
#include "CodeField.h"

#include "ZZI000.h"

#include "app/base/Dispatch.h"
#include "app/base/FieldNames.h"
#include "app/base/RefuseField.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

CodeField::CodeField(QLineEdit *edit, QAbstractButton *button, QLabel *nameLabel, CodeSource source,
                     Options options, QObject *parent)
    : QObject(parent ? parent : edit), m_edit(edit), m_button(button), m_label(nameLabel),
      m_source(std::move(source)), m_options(std::move(options))
{
    Q_ASSERT(m_edit && m_source.name);
    // F1 on the edit presses the button of the same name ("edtRoomType" -> "sbtSearchRoomType")
    if (m_button && m_button->objectName().isEmpty())
        m_button->setObjectName(FieldNames::pickerOf(m_edit->objectName()));
    if (m_button) {
        // the mouse's (and F1's): Enter after the code goes on to the next field
        m_button->setFocusPolicy(Qt::NoFocus);
        connect(m_button, &QAbstractButton::clicked, this, [this] { RunAction([this] { Pick(); }); });
    }
    m_edit->installEventFilter(this);
}

QString CodeField::code() const
{
    return m_edit->text().trimmed();
}

QString CodeField::name() const
{
    return m_label ? m_label->text() : QString();
}

void CodeField::setCode(const QString &code)
{
    m_edit->setText(code);
    // Recording the code set here means the next focus-out sees no change, so a code the program
    // sets does not run OnChange.
    m_lastCode = code;
    if (m_label)
        m_label->setText(code.isEmpty() ? QString() : m_source.name(code, m_options.onlyUsed));
}

void CodeField::clear()
{
    setCode({});
}

bool CodeField::Pick()
{
    if (!m_source.pick)
        return false;
    // The picker gets the current code and name and overwrites both only when it returns true; on
    // cancel nothing here changes.
    QString c = code(), n = name();
    if (!m_source.pick(c, n, m_options.onlyUsed))
        return false;
    m_edit->setText(c);
    // Matching m_lastCode to the chosen code keeps the focus-out after the pick from running
    // OnChange a second time.
    m_lastCode = c;
    if (m_label)
        m_label->setText(n);
    m_edit->setFocus();
    if (OnChange)
        OnChange();
    if (OnPick)
        OnPick();
    return true;
}

void CodeField::Exit()
{
    const QString c = code();
    if (m_label)
        m_label->setText(c.isEmpty() ? QString() : m_source.name(c, m_options.onlyUsed));
    // Only a code that differs from the last one reported runs OnChange: leaving the edit twice
    // with "A1" runs it once.
    if (c != m_lastCode) {
        m_lastCode = c;
        if (OnChange)
            OnChange();
    }
}

void CodeField::Check()
{
    const QString c = code();
    QString refusal;
    // An empty code that is not required passes without a lookup.
    if (c.isEmpty()) {
        if (m_options.required)
            refusal = m_options.caption + QStringLiteral("을(를) 입력하여 주십시요.");
    } else if (m_source.name(c, m_options.onlyUsed).isEmpty()) {
        refusal = m_options.caption + QStringLiteral("이(가) 잘못 입력되었습니다.");
    }
    if (refusal.isEmpty())
        return;
    RefuseField(m_edit, refusal);
    throw EAbort();
}

void CodeField::PickOnDoubleClick(QWidget *field)
{
    m_doubleClick.append(field);
    if (field != m_edit)
        field->installEventFilter(this);
}

bool CodeField::eventFilter(QObject *watched, QEvent *event)
{
    // The focus-out still goes on to the edit, since this case falls through to the base filter.
    if (watched == m_edit && event->type() == QEvent::FocusOut)
        RunAction([this] { Exit(); });
    if (event->type() == QEvent::MouseButtonDblClick &&
        std::any_of(m_doubleClick.cbegin(), m_doubleClick.cend(),
                    [watched](const QPointer<QWidget> &w) { return w == watched; })) {
        RunAction([this] {
            if (m_button)
                FormKit::requireUsable(m_button);
            FormKit::requireUsable(m_edit);
            // A read-only edit ends the action without opening the picker.
            if (m_edit->isReadOnly())
                throw EAbort();
            Pick();
        });
        // The double click is consumed, so the watched field does not handle it too.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
