#pragma once

#include "platform/Decimal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <vector>

// The edit controls of the screens. Every one carries two values the screens work
// with: `hint` names the bound query field (or a grid column number on a data
// panel) and `tag` selects the key filter of the input bases. Both are plain
// properties so that .ui files set them and generic code reads them with
// property("hint") / property("tag").
class WControlProps
{
public:
    QString hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    QString m_hint;
    int m_tag = 0;
};

// Text edit.
class TwEdit : public QLineEdit, public WControlProps
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(CharCase charCase READ charCase WRITE setCharCase)

public:
    enum CharCase { NormalCase, UpperCase, LowerCase };
    Q_ENUM(CharCase)

    explicit TwEdit(QWidget *parent = nullptr);

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase c);

private:
    void applyCase();

    CharCase m_charCase = NormalCase;
};

// Number edit: shows its value with the display format (",0" groups thousands and
// shows no fraction) and edits the plain number while it has the focus. The value is
// exact; a fraction typed in stays in the value even when the format hides it.
class TwNumEdit : public QLineEdit, public WControlProps
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(int maxDigits READ maxDigits WRITE setMaxDigits)
    Q_PROPERTY(bool allowFraction READ allowFraction WRITE setAllowFraction)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText NOTIFY valueChanged)

public:
    explicit TwNumEdit(QWidget *parent = nullptr);

    Decimal value() const { return m_value; }
    void setValue(const Decimal &value);
    void setValue(qint64 value) { setValue(Decimal::fromInt(value)); }
    QString valueText() const { return m_value.toString(); }
    void setValueText(const QString &text) { setValue(Decimal::fromString(text)); }

    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);
    // Digits before the point the user may type (0: no limit).
    int maxDigits() const { return m_maxDigits; }
    void setMaxDigits(int digits);
    bool allowFraction() const { return m_allowFraction; }
    void setAllowFraction(bool allow);

    // The value as the display format shows it.
    QString formattedText() const;

signals:
    void valueChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void render();
    void updateValidator();

    Decimal m_value;
    QString m_format = QStringLiteral(",0");
    int m_maxDigits = 0;
    bool m_allowFraction = true;
};

// Drop-down list: `items` are the texts shown, `values` the codes stored at the same
// positions. value() is the code of the selected entry; a list without codes (a pick
// list) stores its texts.
class TwCombo : public QComboBox, public WControlProps
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QStringList values READ values WRITE setValues)
    Q_PROPERTY(QString value READ value WRITE setValue)

public:
    explicit TwCombo(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);
    QStringList values() const { return m_values; }
    void setValues(const QStringList &values) { m_values = values; }
    // Both lists at once, replacing the entries.
    void setEntries(const QStringList &items, const QStringList &values);

    // Code of the selected entry; empty when none is selected or it has no code.
    QString value() const;
    // Selects the entry whose code equals `code`; none when no entry has it.
    void setValue(const QString &code);

private:
    QStringList m_values;
};

// Masked edit for the system's edit masks ("9999-99-99;0; ", "99:99;0; ",
// "999-999;0; "): the part before the first ';' is the mask, the second part says
// whether the literals are stored, the third is the blank character. value() is the
// text as stored: without the literals when the mask says so, blanks left out.
// QLineEdit::text() keeps Qt's own form (literals included) and is not the stored value.
class TwMaskEdit : public QLineEdit, public WControlProps
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
    Q_PROPERTY(QString value READ value WRITE setValue)

public:
    explicit TwMaskEdit(QWidget *parent = nullptr);

    QString editMask() const { return m_editMask; }
    void setEditMask(const QString &mask);
    bool savesLiterals() const { return m_saveLiterals; }

    QString value() const;
    void setValue(const QString &text);
    // True when no position holds a character.
    bool isBlank() const { return value().isEmpty(); }

private:
    QString m_editMask;
    std::vector<bool> m_literal; // per display position
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};

// Label of the screens. A label with the sunken border shows a value (and panel
// clearing empties it); captions use another border style.
class TwLabel : public QLabel, public WControlProps
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)

public:
    enum BorderStyle { NoBorder, Single, Raised, Sunken };
    Q_ENUM(BorderStyle)

    explicit TwLabel(QWidget *parent = nullptr);

    BorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(BorderStyle style);
    bool showsValue() const { return m_border == Sunken; }

private:
    BorderStyle m_border = Sunken;
};

// Label showing a number in a display format (",0" by default).
class TwNumLabel : public TwLabel
{
    Q_OBJECT
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText)

public:
    explicit TwNumLabel(QWidget *parent = nullptr);

    Decimal value() const { return m_value; }
    void setValue(const Decimal &value);
    QString valueText() const { return m_value.toString(); }
    void setValueText(const QString &text) { setValue(Decimal::fromString(text)); }
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

private:
    Decimal m_value;
    QString m_format = QStringLiteral(",0");
};

// A number shown in a display format of the screens: "," groups thousands, the
// zeros after "." give the fraction digits (",0" -> "1,234", "#,##0.00" -> "1,234.50").
QString FormatNumber(const Decimal &value, const QString &displayFormat);
