#include "WControls.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

QString FormatNumber(const Decimal &value, const QString &displayFormat)
{
    if (displayFormat.isEmpty())
        return value.toString();
    int decimals = 0;
    const qsizetype point = displayFormat.indexOf(u'.');
    if (point >= 0)
        for (qsizetype i = point + 1; i < displayFormat.size(); ++i)
            if (displayFormat[i] == u'0' || displayFormat[i] == u'#')
                ++decimals;
    return displayFormat.contains(u',') ? value.toGrouped(decimals) : value.toFixed(decimals);
}

// ---- TwEdit ----

TwEdit::TwEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TwEdit::applyCase);
}

void TwEdit::setCharCase(CharCase c)
{
    m_charCase = c;
    applyCase();
}

void TwEdit::applyCase()
{
    if (m_charCase == NormalCase)
        return;
    const QString t = m_charCase == UpperCase ? text().toUpper() : text().toLower();
    if (t == text())
        return;
    const int pos = cursorPosition();
    setText(t);
    setCursorPosition(pos);
}

// ---- TwNumEdit ----

namespace {

// The number as typed (sign, digits, point and fraction as they stand, "-" and "12." as
// well) with its whole digits grouped by thousands.
QString groupTypedNumber(const QString &plain)
{
    QString digits = plain;
    QString sign, fraction;
    if (digits.startsWith(u'-')) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    if (const qsizetype point = digits.indexOf(u'.'); point >= 0) {
        fraction = digits.mid(point);
        digits.truncate(point);
    }
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return sign + digits + fraction;
}

// Accepts what the number pattern accepts once the separators are taken out, so a
// grouped text, typed or pasted, passes as its digits.
class NumberTextValidator : public QValidator
{
public:
    NumberTextValidator(const QString &pattern, QObject *parent)
        : QValidator(parent), m_pattern(QRegularExpression::anchoredPattern(pattern))
    {}
    State validate(QString &input, int &) const override
    {
        return m_pattern.match(QString(input).remove(u',')).hasMatch() ? Acceptable : Invalid;
    }

private:
    QRegularExpression m_pattern;
};

// Whether the display groups thousands, and so the typing too.
bool groupsThousands(const TwNumEdit *e)
{
    return e->displayFormat().contains(u',');
}

// Backspace and Delete next to a separator take the digit beyond it.
class SeparatorKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *e = static_cast<TwNumEdit *>(watched);
        if (event->type() != QEvent::KeyPress || !groupsThousands(e) || e->hasSelectedText())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier)
            return false;
        const QString t = e->text();
        const int at = e->cursorPosition();
        if (key->key() == Qt::Key_Backspace && at > 0 && t[at - 1] == u',')
            e->setCursorPosition(at - 1);
        else if (key->key() == Qt::Key_Delete && at < t.size() && t[at] == u',')
            e->setCursorPosition(at + 1);
        return false;
    }
};

} // namespace

TwNumEdit::TwNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    installEventFilter(new SeparatorKeys(this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString plain = QString(t).remove(u',');
        if (groupsThousands(this)) {
            // the separators follow the digits as they are typed; the cursor keeps its
            // place among the digits
            const QString shown = groupTypedNumber(plain);
            if (shown != t) {
                const int cursor = cursorPosition();
                int before = 0;
                for (int i = 0; i < cursor && i < t.size(); ++i)
                    before += t[i] != u',' ? 1 : 0;
                setText(shown);
                int at = 0;
                for (int seen = 0; at < shown.size() && seen < before; ++at)
                    seen += shown[at] != u',' ? 1 : 0;
                setCursorPosition(at);
            }
        }
        m_value = Decimal::fromString(plain);
        emit valueChanged();
    });
    render();
}

void TwNumEdit::setValue(const Decimal &value)
{
    const bool changed = !(value == m_value) || value.scale() != m_value.scale();
    m_value = value;
    render();
    if (changed)
        emit valueChanged();
}

void TwNumEdit::setDisplayFormat(const QString &format)
{
    m_format = format;
    render();
}

void TwNumEdit::setMaxDigits(int digits)
{
    m_maxDigits = qMax(0, digits);
    updateValidator();
}

void TwNumEdit::setAllowFraction(bool allow)
{
    m_allowFraction = allow;
    updateValidator();
}

QString TwNumEdit::formattedText() const
{
    return FormatNumber(m_value, m_format);
}

void TwNumEdit::focusInEvent(QFocusEvent *event)
{
    render(); // the exact number first, so that the base selects the new text
    QLineEdit::focusInEvent(event);
}

void TwNumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    render();
}

void TwNumEdit::render()
{
    // While editing, the exact number (grouped as the display groups it, not rounded to
    // its decimals); a zero shows as nothing, so that typing does not extend it.
    if (hasFocus() && !isReadOnly()) {
        const QString exact = m_value.isZero() ? QString() : m_value.toString();
        setText(groupsThousands(this) ? groupTypedNumber(exact) : exact);
    } else {
        setText(formattedText());
    }
}

void TwNumEdit::updateValidator()
{
    // The validator guards typing and pasting alike; setText (the formatted value)
    // does not pass through it.
    QString pattern = QStringLiteral("-?\\d") +
                      (m_maxDigits > 0 ? QStringLiteral("{0,%1}").arg(m_maxDigits) : QStringLiteral("*"));
    if (m_allowFraction)
        pattern += QStringLiteral("(\\.\\d*)?");
    delete validator();
    setValidator(new NumberTextValidator(pattern, this));
}

// ---- TwCombo ----

TwCombo::TwCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(15);
}

QStringList TwCombo::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void TwCombo::setItems(const QStringList &items)
{
    clear();
    addItems(items);
}

void TwCombo::setEntries(const QStringList &items, const QStringList &values)
{
    m_values = values;
    setItems(items);
}

QString TwCombo::value() const
{
    const int i = currentIndex();
    if (m_values.isEmpty())
        return i >= 0 ? itemText(i) : QString();
    return i >= 0 && i < m_values.size() ? m_values[i] : QString();
}

void TwCombo::setValue(const QString &code)
{
    setCurrentIndex(int(m_values.isEmpty() ? items().indexOf(code) : m_values.indexOf(code)));
}

// ---- TwMaskEdit ----

TwMaskEdit::TwMaskEdit(QWidget *parent) : QLineEdit(parent) {}

void TwMaskEdit::setEditMask(const QString &mask)
{
    m_editMask = mask;
    m_literal.clear();
    m_saveLiterals = true;
    m_blank = u'_';

    // Fields: mask ; store-literals ; blank character. A "\;" belongs to the mask.
    QStringList fields;
    QString cur;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'\\' && i + 1 < mask.size() && fields.isEmpty()) {
            cur += mask[i];
            cur += mask[++i];
        } else if (mask[i] == u';' && fields.size() < 2) {
            fields << cur;
            cur.clear();
        } else {
            cur += mask[i];
        }
    }
    fields << cur;
    if (fields.size() > 1)
        m_saveLiterals = fields[1].trimmed() != QLatin1String("0");
    if (fields.size() > 2 && !fields[2].isEmpty())
        m_blank = fields[2][0];

    // The system's mask characters differ from Qt's: its '0' is a required digit and
    // '9' an optional one, the reverse of Qt's; 'L'/'l' letters, 'A'/'a' letters or
    // digits, 'C'/'c' any character; '!' (blank trimming) has no Qt counterpart.
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString qt;
    const QString &m = fields[0];
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        QChar input;
        switch (c.unicode()) {
        case u'!':
            continue;
        case u'>':
        case u'<':
            qt += c;
            continue;
        case u'L':
            input = u'A';
            break;
        case u'l':
            input = u'a';
            break;
        case u'A':
            input = u'N';
            break;
        case u'a':
            input = u'n';
            break;
        case u'C':
            input = u'X';
            break;
        case u'c':
            input = u'x';
            break;
        case u'0':
            input = u'9';
            break;
        case u'9':
            input = u'0';
            break;
        case u'#':
            input = u'#';
            break;
        default:
            break;
        }
        if (!input.isNull()) {
            qt += input;
            m_literal.push_back(false);
            continue;
        }
        QChar lit = c;
        if (c == u'\\' && i + 1 < m.size())
            lit = m[++i];
        if (qtSpecial.contains(lit))
            qt += u'\\';
        qt += lit;
        m_literal.push_back(true);
    }
    setInputMask(qt.isEmpty() ? QString() : qt + u';' + m_blank);
}

QString TwMaskEdit::value() const
{
    if (m_literal.empty())
        return text();
    const QString shown = displayText();
    QString inputs;
    for (qsizetype i = 0; i < shown.size() && i < qsizetype(m_literal.size()); ++i)
        if (!m_literal[size_t(i)] && shown[i] != m_blank)
            inputs += shown[i];
    if (inputs.isEmpty())
        return {};
    return m_saveLiterals ? text() : inputs;
}

void TwMaskEdit::setValue(const QString &text)
{
    // Qt places the characters into the input positions and passes over literals.
    setText(text);
}

// ---- TwLabel ----

TwLabel::TwLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMargin(2);
    setBorderStyle(Sunken);
}

void TwLabel::setBorderStyle(BorderStyle style)
{
    m_border = style;
    switch (style) {
    case NoBorder:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
}

// ---- TwNumLabel ----

TwNumLabel::TwNumLabel(QWidget *parent) : TwLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(Decimal());
}

void TwNumLabel::setValue(const Decimal &value)
{
    m_value = value;
    setText(FormatNumber(m_value, m_format));
}

void TwNumLabel::setDisplayFormat(const QString &format)
{
    m_format = format;
    setValue(m_value);
}
