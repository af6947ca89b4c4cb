#pragma once

#include "CodeField.h"
#include "app/base/FieldNames.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class TCriteriaPanel;
class TwCombo;

// The criteria of a search: what a criteria panel (TCriteriaPanel) builds, checks, binds
// and prints. A declaration names each with a builder for its kind and changes the rest
// with modifiers, as the columns are named:
//
//     Place(),
//     Combo("객실유형", "cboRoomType", fillTypes).Equals("A.ROOM_TYPE").Width(90),
//     CodeCriterion("메이드", "edtMaidNo", maids).Equals("A.MAID_NO").MaxLength(4).NewLine(),
//     Prefix("투숙객명", "edtGuestName", "A.GUEST_NAME"),

// One key of a search key + word criterion: the word's SQL line and how it is bound
// (the bind may rewrite the word, which is written back to the edit).
struct InquiryKey
{
    QString caption;
    QString sql;
    std::function<QString(QString &word)> bind;
};

struct InquiryCriterion
{
    enum class Kind {
        Combo,     // entries from `fill`; "[전 체]" has the empty code
        Edit,      // a typed text
        SearchKey, // a key combo and a word edit; the chosen key's line and bind
        Radio,     // radio buttons: `items` shown, `values` bound
        Code,      // a code field: an edit of `maxLength` digits (or `letters`), its picker and its name
        Dates,     // a second date range: edits `name` + "From" and + "To", each with its weekday label
        Button,    // a button on the criteria row: `caption` its text, `press` what it does; no value
        Check      // a check box of text `caption`: "Y" when checked, else "N" (`lineFor` picks a line)
    };
    Kind kind = Kind::Combo;
    QString caption; // the panel's label and the condition line's
    QString name;    // the control's objectName (the word edit: name + "Word")
    // SQL line added when the value is not empty; without it `param` is always bound.
    QString sql;
    QString param;
    // The line chosen by the value (empty: none); `param` is bound where it takes it.
    std::function<QString(const QString &value)> lineFor;
    std::function<QString(const QString &value)> bind; // empty: the value as it is
    std::function<void(TwCombo &)> fill;
    // A combo refilled from another criterion's value when that one changes (floor by
    // building): the other's name, and the filler taking its value.
    QString follows;
    std::function<void(TwCombo &, const QString &)> fillFrom;
    QList<InquiryKey> keys;    // SearchKey
    QStringList items, values; // Radio
    int width = 110;
    int maxLength = 0;
    int tag = 0;
    bool printed = true;  // named in the condition line
    QString printCaption; // the condition line's caption when it differs
    bool membershipOnly = false;
    // Code: the picker "sbtSearch" + name.mid(3) beside the edit, then the name label
    // ("wlb" + name.mid(3) unless `nameLabel` names it, `width` wide). The codes come from
    // `source`, given the panel so that they can follow its place or another criterion.
    // At search the field is left (its name looked up afresh) and refused, the focus on it
    // and nothing searched: an empty `required` code with "<subject>을(를) 입력하여
    // 주십시요.", a code without a name with "<subject>이(가) 잘못 입력되었습니다." (or,
    // `unknownAsMissing`, with the first text). The condition line prints the code's name.
    std::function<CodeSource(const TCriteriaPanel &)> source;
    QString nameLabel;
    QString subject; // the refusals' subject; empty: the caption without "*" and blanks
    bool onlyUsed = false;
    bool required = false;
    bool unknownAsMissing = false;
    // Code: a code without a name is not refused but searched as typed (a number the
    // list may not hold: nothing is found).
    bool unknownSearched = false;
    bool unnamed = false;      // Code: no name label beside the picker (a number nothing names)
    bool letters = false;      // Code: letters too, typed in upper case (room types, states)
    bool freeText = false;     // Code: any text (a name the picker looks for), no rule on the keys
    bool searchOnPick = false; // Code: a code chosen in the picker is searched at once
    bool printsCode = false;   // Code: the condition line prints the code, not its name
    // The business place searched: bound as :AUPJANG_CODE in place of the workstation's
    // place, which it shows when the screen opens (a Code criterion of places).
    bool place = false;
    bool newLine = false; // this criterion begins a second line of the panel
    int printOrder = 0;   // the condition line's order when it differs from the panel's
    // Dates: the range opens on the period's dates and is checked as every searched
    // period is (SearchPeriod, DateEdit.h), after the place and before the other
    // criteria, as `subject`: an end left blank is open, bound as `param` + "_FROM"
    // (11111111) and `param` + "_TO" (99991231), unless the range is `required`; an end
    // before the start is refused unless the range is `unordered`.
    bool unordered = false;
    // Button: pressed on the panel.
    std::function<void(TCriteriaPanel &)> press;
    // The screen's handle on the criterion's control, set once the panel is built (false:
    // no control of the handle's class).
    std::function<bool(const QObject &panel)> take;
};

// A code source that does not depend on the panel.
inline std::function<CodeSource(const TCriteriaPanel &)> Codes(CodeSource source)
{
    return [source = std::move(source)](const TCriteriaPanel &) { return source; };
}

// Binding helpers.
inline QString BindPrefix(const QString &v)
{
    return v + u'%';
}

// A criterion as a declaration writes it: a builder below, then modifiers, each returning
// the criterion changed. (The modifiers take the names of what they set, spelt as the
// field table's and the columns' are.)
class Criterion : public InquiryCriterion
{
public:
    using Source = std::function<CodeSource(const TCriteriaPanel &)>;

    explicit Criterion(InquiryCriterion c) : InquiryCriterion(std::move(c)) {}

    // The SQL line added when the value is given, and the parameter it binds.
    Criterion Where(const QString &line, const QString &parameter) const
    {
        Criterion c = *this;
        c.InquiryCriterion::sql = line;
        c.InquiryCriterion::param = parameter;
        return c;
    }
    // "   AND <field> = :A<column>" when the value is given ("A.ROOM_TYPE": :AROOM_TYPE).
    Criterion Equals(const QString &field) const
    {
        return Where(QStringLiteral("   AND %1 = :%2").arg(field, paramOf(field)), paramOf(field));
    }
    // "   AND <field> LIKE :A<column>", the value bound followed by "%".
    Criterion StartsWith(const QString &field) const
    {
        return Where(QStringLiteral("   AND %1 LIKE :%2").arg(field, paramOf(field)), paramOf(field))
            .BindAs(BindPrefix);
    }
    // A parameter the statement always has, bound whatever the value.
    Criterion Bound(const QString &parameter) const { return with(&InquiryCriterion::param, parameter); }
    // The same bound as the value followed by "%" (empty: anything).
    Criterion BoundAsPrefix(const QString &parameter) const { return Bound(parameter).BindAs(BindPrefix); }
    Criterion BindAs(std::function<QString(const QString &)> f) const
    {
        return with(&InquiryCriterion::bind, f);
    }
    Criterion LineFor(std::function<QString(const QString &)> f) const
    {
        return with(&InquiryCriterion::lineFor, f);
    }
    // A combo refilled from `leader`'s value whenever that one changes.
    Criterion Follows(const QString &leader, std::function<void(TwCombo &, const QString &)> f) const
    {
        return with(&InquiryCriterion::follows, leader).with(&InquiryCriterion::fillFrom, f);
    }

    // A combo of one entry besides "[전 체]" is locked: there is nothing to choose.
    Criterion LockedWhenSingle() const;

    Criterion Width(int w) const { return with(&InquiryCriterion::width, w); }
    Criterion MaxLength(int n) const { return with(&InquiryCriterion::maxLength, n); }
    Criterion Tag(int t) const { return with(&InquiryCriterion::tag, t); }
    Criterion NewLine(bool on = true) const { return with(&InquiryCriterion::newLine, on); }
    Criterion MembershipOnly(bool on = true) const { return with(&InquiryCriterion::membershipOnly, on); }

    Criterion NotPrinted(bool on = true) const { return with(&InquiryCriterion::printed, !on); }
    Criterion PrintedAs(const QString &caption) const
    {
        return with(&InquiryCriterion::printCaption, caption);
    }
    Criterion PrintOrder(int order) const { return with(&InquiryCriterion::printOrder, order); }

    // Code criteria (and a date range both of whose ends must be given).
    Criterion Required(bool on = true) const { return with(&InquiryCriterion::required, on); }
    // A date range whose end may lie before its start (nothing is found then).
    Criterion Unordered(bool on = true) const { return with(&InquiryCriterion::unordered, on); }
    Criterion Subject(const QString &s) const { return with(&InquiryCriterion::subject, s); }
    Criterion NameLabel(const QString &name) const { return with(&InquiryCriterion::nameLabel, name); }
    Criterion OnlyUsed(bool on = true) const { return with(&InquiryCriterion::onlyUsed, on); }
    Criterion UnknownAsMissing(bool on = true) const { return with(&InquiryCriterion::unknownAsMissing, on); }
    Criterion UnknownSearched(bool on = true) const { return with(&InquiryCriterion::unknownSearched, on); }
    Criterion Unnamed(bool on = true) const { return with(&InquiryCriterion::unnamed, on); }
    Criterion Letters(bool on = true) const { return with(&InquiryCriterion::letters, on); }
    Criterion FreeText(bool on = true) const { return with(&InquiryCriterion::freeText, on); }
    Criterion SearchOnPick(bool on = true) const { return with(&InquiryCriterion::searchOnPick, on); }
    Criterion PrintsCode(bool on = true) const { return with(&InquiryCriterion::printsCode, on); }
    // The business place searched (see InquiryCriterion::place).
    Criterion SearchedPlace(bool on = true) const { return with(&InquiryCriterion::place, on); }

    // The criterion's control handed to the screen's member `slot` once the page is
    // declared: the combo of a combo, the edit of an edit or a code, the box of a radio,
    // the button of a button, the check box of a check; of a search key its combo or its word edit, as `slot`
    // is; a code's CodeField. Handles add up: a criterion may hand back several.
    template <class W> Criterion Into(W *&slot) const
    {
        const bool word = kind == Kind::SearchKey && !std::is_same_v<W, TwCombo>;
        return handing(word ? name + QStringLiteral("Word") : name, slot);
    }
    // A date range's two ends; a code's edit and its name label.
    template <class W1, class W2> Criterion Into(W1 *&first, W2 *&second) const
    {
        if (kind == Kind::Dates)
            return handing(name + QStringLiteral("From"), first).handing(name + QStringLiteral("To"), second);
        return handing(name, first)
            .handing(InquiryCriterion::nameLabel.isEmpty() ? FieldNames::labelOf(name)
                                                           : InquiryCriterion::nameLabel,
                     second);
    }
    // A date range's weekday labels.
    template <class L> Criterion WeekdaysInto(L *&from, L *&to) const
    {
        const QString day = FieldNames::labelOf(name);
        return handing(day + QStringLiteral("From"), from).handing(day + QStringLiteral("To"), to);
    }
    // A code's picker button.
    template <class B> Criterion PickerInto(B *&slot) const
    {
        return handing(FieldNames::pickerOf(name), slot);
    }
    // A radio's buttons, in their order.
    template <class B> Criterion ButtonsInto(QList<B *> &slot) const
    {
        Criterion c = *this;
        c.InquiryCriterion::take = [before = take, &slot, box = name](const QObject &panel) {
            const auto *radio = panel.findChild<QWidget *>(box);
            slot = radio ? radio->findChildren<B *>() : QList<B *>();
            return (!before || before(panel)) && !slot.isEmpty();
        };
        return c;
    }
    // The criterion's caption on the panel.
    Criterion CaptionInto(QLabel *&slot) const { return handing(QStringLiteral("lbl") + name.mid(3), slot); }

    // ":A" + the column of "<alias>.<column>".
    static QString paramOf(const QString &field) { return u'A' + field.mid(field.indexOf(u'.') + 1); }

private:
    // The panel's object of class W named `control` into `slot`, after the handles before.
    template <class W> Criterion handing(const QString &control, W *&slot) const
    {
        Criterion c = *this;
        c.InquiryCriterion::take = [before = take, &slot, control](const QObject &panel) {
            slot = panel.findChild<W *>(control);
            return (!before || before(panel)) && slot != nullptr;
        };
        return c;
    }

    template <class T, class V> Criterion with(T InquiryCriterion::*member, const V &value) const
    {
        Criterion c = *this;
        c.*member = value;
        return c;
    }
};

// A combo of entries from `fill` ("[전 체]" first has the empty code), `width` wide.
inline Criterion Combo(const QString &caption, const QString &name, std::function<void(TwCombo &)> fill = {})
{
    return Criterion(
        {.kind = InquiryCriterion::Kind::Combo, .caption = caption, .name = name, .fill = std::move(fill)});
}

// A typed text (trimmed).
inline Criterion TextCriterion(const QString &caption, const QString &name)
{
    return Criterion({.kind = InquiryCriterion::Kind::Edit, .caption = caption, .name = name});
}

// A typed text searched as the beginning of `field` ("A.GUEST_NAME": :AGUEST_NAME, the
// text followed by "%").
inline Criterion Prefix(const QString &caption, const QString &name, const QString &field)
{
    return TextCriterion(caption, name).StartsWith(field);
}

// A code with its picker and its name, from `source` (a list that does not change, or
// one following the panel's place or another criterion).
inline Criterion CodeCriterion(const QString &caption, const QString &name, Criterion::Source source)
{
    return Criterion({.kind = InquiryCriterion::Kind::Code,
                      .caption = caption,
                      .name = name,
                      .source = std::move(source)});
}
inline Criterion CodeCriterion(const QString &caption, const QString &name, CodeSource source)
{
    return CodeCriterion(caption, name, Codes(std::move(source)));
}

// A second date range bound as `param` + "_FROM" and + "_TO".
inline Criterion Dates(const QString &caption, const QString &name, const QString &param)
{
    return Criterion(
        {.kind = InquiryCriterion::Kind::Dates, .caption = caption, .name = name, .param = param});
}

// Radio buttons showing `items`, binding `values` (the item itself where a value is missing).
inline Criterion Radio(const QString &caption, const QString &name, const QStringList &items,
                       const QStringList &values = {})
{
    return Criterion({.kind = InquiryCriterion::Kind::Radio,
                      .caption = caption,
                      .name = name,
                      .items = items,
                      .values = values});
}

// A key combo and a word edit (name + "Word"): the chosen key's line, the word bound as
// `param` (:AWORD when empty).
inline Criterion SearchKey(const QString &caption, const QString &name, const QList<InquiryKey> &keys,
                           const QString &param = {})
{
    return Criterion({.kind = InquiryCriterion::Kind::SearchKey,
                      .caption = caption,
                      .name = name,
                      .param = param,
                      .keys = keys});
}

// A check box on the criteria row, its text `caption`; its value "Y" or "N" (bound with
// `.Bound(param)`, or a line chosen by `.LineFor(f)`); printed, when checked, as its text.
inline Criterion CheckCriterion(const QString &caption, const QString &name)
{
    return Criterion({.kind = InquiryCriterion::Kind::Check, .caption = caption, .name = name});
}

// A button on the criteria row.
inline Criterion Button(const QString &caption, const QString &name,
                        std::function<void(TCriteriaPanel &)> press)
{
    return Criterion({.kind = InquiryCriterion::Kind::Button,
                      .caption = caption,
                      .name = name,
                      .press = std::move(press)});
}
