/*
 * Builds a search panel's controls from a list of criteria and then answers the screen's questions
 * about them. The constructor runs build() to create and register the controls, then follow() to
 * wire combos to their leaders, then hands each criterion its handles. After that, open() and
 * openDates() fill the controls. Before a search, check() raises refusals, statement() puts the
 * SQL lines into the text and bind() sets the parameters, all read through value(). The m_codes
 * and m_periods registries, keyed by criterion name, are filled in build() and read by every later
 * step.
 */
#include "CriteriaPanel.h"

#include "CodeField.h"
#include "DateEdit.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Dispatch.h"
#include "app/base/FieldNames.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/RefuseField.h"
#include "app/base/Session.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/WControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Kind = InquiryCriterion::Kind;

// Returns the value paired with the checked button's index, falling back to the button's caption
// when `values` is shorter. This relies on findChildren returning the buttons in the order build()
// created them. With no button checked it returns an empty string.
QString radioValue(const QWidget *box, const InquiryCriterion &c)
{
    const auto buttons = box->findChildren<QRadioButton *>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return c.values.value(i, c.items.value(i));
    return {};
}

// The refusals' subject of a code or date criterion.
QString subjectOf(const InquiryCriterion &c)
{
    // With no explicit subject, the caption is used with every '*' and space removed, so a caption
    // "Room No *" gives "RoomNo".
    return c.subject.isEmpty() ? QString(c.caption).remove(u'*').remove(u' ') : c.subject;
}

} // namespace

// Returns a copy whose fill and fillFrom first run the original filler and then disable the combo
// when it holds two entries or fewer. With three entries it stays enabled. A criterion without
// fillers is copied unchanged.
Criterion Criterion::LockedWhenSingle() const
{
    Criterion c = *this;
    const auto lock = [](TwCombo &combo) { combo.setEnabled(combo.count() > 2); };
    if (fill)
        c.InquiryCriterion::fill = [f = fill, lock](TwCombo &combo) {
            f(combo);
            lock(combo);
        };
    if (fillFrom)
        c.InquiryCriterion::fillFrom = [f = fillFrom, lock](TwCombo &combo, const QString &v) {
            f(combo, v);
            lock(combo);
        };
    return c;
}

// The order matters: `take` looks controls up by name, so build() must have created them first. A
// `take` that returns false aborts construction with EAppError naming the criterion.
TCriteriaPanel::TCriteriaPanel(const QList<InquiryCriterion> &criteria, QWidget *parent,
                               const QList<Legend> &legends)
    : QWidget(parent), m_criteria(criteria), m_legends(legends)
{
    setObjectName(QStringLiteral("panCriteria"));
    build();
    follow();
    // the handles the declaration asked for (`into`), now that the controls exist
    for (const InquiryCriterion &c : std::as_const(m_criteria))
        if (c.take && !c.take(*this))
            throw EAppError(QStringLiteral("조회조건 %1의 컨트롤이 없습니다.").arg(c.name));
}

void TCriteriaPanel::build()
{
    // one line of criteria, or lines under each other when a criterion begins one
    const bool lines = std::any_of(m_criteria.begin(), m_criteria.end(),
                                   [](const InquiryCriterion &c) { return c.newLine; });
    // lineBox exists only when some criterion has newLine set. That is the only case in which the
    // loop below adds rows to it, so it is never used while null.
    QVBoxLayout *lineBox = nullptr;
    QHBoxLayout *row = nullptr;
    if (lines) {
        lineBox = new QVBoxLayout(this);
        lineBox->setContentsMargins(0, 0, 0, 0);
        row = new QHBoxLayout;
        lineBox->addLayout(row);
    } else {
        row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
    }
    for (const InquiryCriterion &c : std::as_const(m_criteria)) {
        // The finished row gets a trailing stretch so its controls stay packed to the left.
        // m_lines starts at 1 and counts each extra row.
        if (c.newLine) {
            row->addStretch(1);
            row = new QHBoxLayout;
            lineBox->addLayout(row);
            ++m_lines;
        }
        // Check and Button criteria show their caption on the control itself, and SearchKey shows
        // its keys' captions, so none of them gets a separate label.
        if (!c.caption.isEmpty() && c.kind != Kind::SearchKey && c.kind != Kind::Button &&
            c.kind != Kind::Check) {
            auto *l = new QLabel(c.caption, this);
            // The label's name swaps the first three characters of the criterion's name for "lbl",
            // so "cmbRoom" gives "lblRoom". showForHotel() finds the label by the same rule.
            l->setObjectName(QStringLiteral("lbl") + c.name.mid(3));
            row->addWidget(l);
        }
        switch (c.kind) {
        case Kind::Combo: {
            auto *combo = new TwCombo(this);
            combo->setObjectName(c.name);
            combo->setMinimumWidth(c.width);
            combo->setMaxVisibleItems(15);
            row->addWidget(combo);
            break;
        }
        case Kind::Edit: {
            auto *edit = new TwEdit(this);
            edit->setObjectName(c.name);
            if (c.maxLength > 0)
                edit->setMaxLength(c.maxLength);
            edit->setTag(c.tag);
            edit->setFixedWidth(c.width);
            row->addWidget(edit);
            break;
        }
        // A key combo listing the keys' captions, then a word edit named after the criterion plus
        // "Word". value(), sqlLines() and bind() read the chosen key and the word from these two
        // controls.
        case Kind::SearchKey: {
            auto *key = new TwCombo(this);
            key->setObjectName(c.name);
            QStringList items;
            for (const InquiryKey &k : c.keys)
                items << k.caption;
            key->setEntries(items, items);
            key->setCurrentIndex(0);
            row->addWidget(key);
            auto *word = new TwEdit(this);
            word->setObjectName(c.name + QStringLiteral("Word"));
            word->setFixedWidth(c.width);
            if (c.maxLength > 0)
                word->setMaxLength(c.maxLength);
            row->addWidget(word);
            break;
        }
        // The radio buttons sit in one box named after the criterion. Each button's group id is
        // its index, and the first one starts checked.
        case Kind::Radio: {
            auto *box = new QWidget(this);
            box->setObjectName(c.name);
            auto *line = new QHBoxLayout(box);
            line->setContentsMargins(0, 0, 0, 0);
            auto *group = new QButtonGroup(box);
            for (int i = 0; i < c.items.size(); ++i) {
                auto *b = new QRadioButton(c.items[i], box);
                b->setObjectName(c.name + QString::number(i));
                b->setChecked(i == 0);
                group->addButton(b, i);
                line->addWidget(b);
            }
            row->addWidget(box);
            break;
        }
        case Kind::Code: {
            auto *edit = new TwEdit(this);
            edit->setObjectName(c.name);
            edit->setMaxLength(c.maxLength);
            if (c.freeText) {
                edit->setTag(c.tag);
            } else {
                edit->setTag(c.letters ? 15 : 11); // Latin input: digits, or letters and digits
                if (c.letters)
                    edit->setCharCase(TwEdit::UpperCase);
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(c.letters ? QStringLiteral("[0-9A-Za-z]*") : QStringLiteral("[0-9]*")),
                    edit));
            }
            // The edit is sized to its code length, so a maxLength of 6 gives 14 + 54 = 68 pixels.
            edit->setFixedWidth(14 + 9 * c.maxLength);
            auto *button = new QToolButton(this);
            button->setObjectName(FieldNames::pickerOf(c.name));
            button->setText(QStringLiteral("..."));
            TwLabel *name = nullptr;
            if (!c.unnamed) {
                name = new TwLabel(this);
                name->setObjectName(c.nameLabel.isEmpty() ? FieldNames::labelOf(c.name) : c.nameLabel);
                name->setMinimumWidth(c.width);
            }
            // The name label is null for an `unnamed` criterion, and a null entry is skipped.
            for (QWidget *w :
                 {static_cast<QWidget *>(edit), static_cast<QWidget *>(button), static_cast<QWidget *>(name)})
                if (w)
                    row->addWidget(w);
            Q_ASSERT(c.source);
            // The CodeField gets the edit, the picker button, the optional name label and the
            // source built for this panel. It is registered in m_codes, which value(), check(),
            // follow() and open() use.
            auto *field = new CodeField(edit, button, name, c.source(*this),
                                        {subjectOf(c), c.onlyUsed, c.required}, this);
            // A pick in this field starts the screen's search through OnSearch, if the screen has
            // set it.
            if (c.searchOnPick)
                field->OnPick = [this] {
                    if (OnSearch)
                        OnSearch();
                };
            field->setObjectName(c.name); // its handle finds it by the criterion's name
            m_codes.insert(c.name, field);
            break;
        }
        case Kind::Dates: {
            const SearchPeriod period = SearchPeriod::Range(this, c.name);
            for (QWidget *w : period.Widgets())
                row->addWidget(w);
            m_periods.insert(c.name, period);
            break;
        }
        case Kind::Check: {
            auto *box = new QCheckBox(c.caption, this);
            box->setObjectName(c.name);
            row->addWidget(box);
            break;
        }
        // A button's press is run inside RunAction with the panel as its argument.
        case Kind::Button: {
            auto *button = new QPushButton(c.caption, this);
            button->setObjectName(c.name);
            row->addWidget(button);
            Q_ASSERT(c.press);
            connect(button, &QPushButton::clicked, this,
                    [this, press = c.press] { RunAction([&] { press(*this); }); });
            break;
        }
        }
        // There are 8 pixels after every criterion. Legends follow the last criterion on the last
        // row, 12 pixels apart, and a final stretch packs that row to the left.
        row->addSpacing(8);
    }
    for (const auto &[name, text] : std::as_const(m_legends)) {
        auto *legend = new QLabel(text, this);
        legend->setObjectName(name);
        row->addWidget(legend);
        row->addSpacing(12);
    }
    row->addStretch(1);
}

// Wires each criterion that has `follows` to its leader. The follower must be a combo with
// fillFrom.
void TCriteriaPanel::follow()
{
    QHash<QString, QList<std::pair<TwCombo *, std::function<void(TwCombo &, const QString &)>>>> followers;
    for (const InquiryCriterion &c : std::as_const(m_criteria)) {
        if (c.follows.isEmpty())
            continue;
        auto *follower = findChild<TwCombo *>(c.name);
        Q_ASSERT(follower && c.fillFrom);
        // Followers of a code field are collected first because a CodeField has a single OnChange
        // callback. Assigning one callback per follower would keep only the last, so one callback
        // refills them all.
        if (m_codes.contains(c.follows)) {
            followers[c.follows] << std::pair{follower, c.fillFrom};
            continue;
        }
        auto *leader = findChild<TwCombo *>(c.follows);
        Q_ASSERT(leader);
        // Followers of a combo are refilled from the leader's current value each time its index
        // changes, inside RunAction.
        connect(leader, &QComboBox::currentIndexChanged, this, [leader, follower, fill = c.fillFrom] {
            RunAction([&] { fill(*follower, leader->value()); });
        });
    }
    // a combo following a code field is refilled when a pick or leaving the edit changes it
    for (auto it = followers.cbegin(); it != followers.cend(); ++it)
        m_codes[it.key()]->OnChange = [field = m_codes[it.key()], list = it.value()] {
            for (const auto &[combo, fill] : list)
                fill(*combo, field->code());
        };
}

QWidget *TCriteriaPanel::owner() const
{
    return m_host.screen ? m_host.screen : window();
}

QString TCriteriaPanel::taskDate() const
{
    return m_host.taskDate ? *m_host.taskDate : GetTaskDate();
}

QString TCriteriaPanel::periodFrom() const
{
    return m_host.periodFrom ? m_host.periodFrom->value() : QString();
}

QString TCriteriaPanel::periodTo() const
{
    return m_host.periodTo ? m_host.periodTo->value() : QString();
}

// For each membershipOnly criterion, shows or hides the control, its "lbl" label, and for a code
// field its picker and name label, according to MembershipHotel. Any part that does not exist is
// skipped.
void TCriteriaPanel::showForHotel()
{
    for (const InquiryCriterion &c : std::as_const(m_criteria)) {
        if (!c.membershipOnly)
            continue;
        QList<QWidget *> shown{findChild<QWidget *>(c.name),
                               findChild<QWidget *>(QStringLiteral("lbl") + c.name.mid(3))};
        if (const CodeField *field = m_codes.value(c.name))
            shown << findChild<QWidget *>(FieldNames::pickerOf(c.name)) << field->nameLabel();
        for (QWidget *w : shown)
            if (w)
                w->setVisible(MembershipHotel);
    }
}

void TCriteriaPanel::open()
{
    // The place code is set before the combos are filled, so a combo following the place field
    // reads the place in the second loop.
    for (const InquiryCriterion &c : std::as_const(m_criteria))
        if (c.place)
            m_codes.value(c.name)->setCode(CurUpjangCode);
    // Combos are filled in panel order. A follower takes its leader's value as it stands at that
    // moment, so a combo leader must come before its follower to be filled already.
    for (const InquiryCriterion &c : std::as_const(m_criteria)) {
        if (c.kind == Kind::Combo && c.fill)
            c.fill(*findChild<TwCombo *>(c.name));
        else if (c.kind == Kind::Combo && c.fillFrom)
            c.fillFrom(*findChild<TwCombo *>(c.name), value(c.follows));
    }
}

// Each date range takes the host's period, or empty text when the host has no period edits.
void TCriteriaPanel::openDates()
{
    for (const InquiryCriterion &c : std::as_const(m_criteria))
        if (c.kind == Kind::Dates) {
            m_periods.value(c.name).from->setValue(periodFrom());
            m_periods.value(c.name).to->setValue(periodTo());
        }
}

// Looks the criterion up by name. An unknown name, like a Button, gives an empty string.
QString TCriteriaPanel::value(const QString &name) const
{
    for (const InquiryCriterion &c : m_criteria) {
        if (c.name != name)
            continue;
        switch (c.kind) {
        case Kind::Combo:
            return findChild<TwCombo *>(name)->value();
        case Kind::Edit:
            return findChild<TwEdit *>(name)->text().trimmed();
        case Kind::SearchKey:
            return findChild<TwEdit *>(name + QStringLiteral("Word"))->text().trimmed();
        case Kind::Radio:
            return radioValue(findChild<QWidget *>(name), c);
        case Kind::Code:
            return m_codes.value(name)->code();
        case Kind::Dates:
            // A range reads as both ends joined by '~'. An empty end leaves its side blank.
            return m_periods.value(name).from->value() + u'~' + m_periods.value(name).to->value();
        case Kind::Check:
            return findChild<QCheckBox *>(name)->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
        case Kind::Button:
            return {};
        }
    }
    return {};
}

// Only the first place criterion counts. With none, the workstation's place from CurUpjangCode is
// used.
QString TCriteriaPanel::place() const
{
    for (const InquiryCriterion &c : m_criteria)
        if (c.place)
            return value(c.name);
    return CurUpjangCode;
}

// Throws EAbort at the first refusal, so only one field is refused per search attempt. Date ranges
// of membershipOnly criteria are checked only for a membership hotel. A range may stay open unless
// required, and its ends must be in order unless `unordered` is set.
void TCriteriaPanel::check()
{
    // the place, then the dates, then the other criteria
    checkCodes(true);
    for (const InquiryCriterion &c : std::as_const(m_criteria))
        if (c.kind == Kind::Dates && (!c.membershipOnly || MembershipHotel))
            m_periods.value(c.name).Check(
                {.subject = subjectOf(c), .open = !c.required, .ordered = !c.unordered});
    checkCodes(false);
}

// Handles code criteria whose `place` flag equals the argument, skipping membershipOnly ones
// outside a membership hotel.
void TCriteriaPanel::checkCodes(bool place)
{
    for (const InquiryCriterion &c : std::as_const(m_criteria)) {
        if (c.kind != Kind::Code || c.place != place || (c.membershipOnly && !MembershipHotel))
            continue;
        CodeField *field = m_codes.value(c.name);
        // The edit is reset to the field's code, so text typed but not yet taken as a code does
        // not count.
        if (field->edit()->text() != field->code())
            field->edit()->setText(field->code());
        // the name looked up afresh, as leaving the field does
        field->Exit();
        QString refusal;
        // An empty code is refused only when required. A code with no name found is refused unless
        // unknownSearched allows it. unknownAsMissing chooses the same message as a missing code
        // over the other message.
        if (field->code().isEmpty()) {
            if (c.required)
                refusal = subjectOf(c) + QStringLiteral("을(를) 입력하여 주십시요.");
        } else if (field->name().isEmpty() && !c.unknownSearched) {
            refusal = subjectOf(c) + (c.unknownAsMissing ? QStringLiteral("을(를) 입력하여 주십시요.")
                                                         : QStringLiteral("이(가) 잘못 입력되었습니다."));
        }
        if (refusal.isEmpty())
            continue;
        // RefuseField shows the message and puts the focus on the edit. EAbort then ends the
        // search without another message.
        RefuseField(field->edit(), refusal);
        throw EAbort();
    }
}

// Each criterion adds at most one line. A SearchKey adds its chosen key's sql when the word is not
// empty. A lineFor builds its own line from the value and adds it unless empty. Otherwise the
// fixed sql is added when the value is not empty.
QStringList TCriteriaPanel::sqlLines() const
{
    QStringList lines;
    for (const InquiryCriterion &c : m_criteria) {
        if (c.kind == Kind::SearchKey) {
            const auto *key = findChild<TwCombo *>(c.name);
            const int k = key ? key->currentIndex() : -1;
            if (k >= 0 && k < c.keys.size() && !value(c.name).isEmpty())
                lines << c.keys[k].sql;
        } else if (c.lineFor) {
            if (const QString line = c.lineFor(value(c.name)); !line.isEmpty())
                lines << line;
        } else if (!c.sql.isEmpty() && !value(c.name).isEmpty()) {
            lines << c.sql;
        }
    }
    return lines;
}

// With the marker present it is replaced even when no lines were added, so it then simply
// vanishes. Otherwise, with no lines the text is returned unchanged.
QString TCriteriaPanel::statement(QString sql) const
{
    const QString marker = QStringLiteral("/*criteria*/");
    const QString added = sqlLines().join(u'\n');
    if (sql.contains(marker))
        return sql.replace(marker, added);
    if (added.isEmpty())
        return sql;
    QStringList all = sql.split(u'\n');
    // Only the last line is tested for ORDER BY, in any letter case. With "…\nWHERE 1=1\nORDER BY
    // X" the lines go between the WHERE and ORDER BY lines.
    const bool ordered = !all.isEmpty() && all.last().toUpper().contains(QLatin1String("ORDER BY"));
    all.insert(ordered ? all.size() - 1 : all.size(), added);
    return all.join(u'\n');
}

// bindIf binds only names the query reports. Those are parameters whose lines may have been left
// out of the statement.
void TCriteriaPanel::bind(Query &query)
{
    const QStringList present = query.paramNames();
    const auto bindIf = [&](const QString &name, const QString &value) {
        if (present.contains(name))
            query.bind(name, value);
    };
    for (const InquiryCriterion &c : std::as_const(m_criteria)) {
        QString v = value(c.name);
        if (c.kind == Kind::SearchKey) {
            const int k = findChild<TwCombo *>(c.name)->currentIndex();
            if (v.isEmpty() || k < 0 || k >= c.keys.size())
                continue;
            // The key's bind converts the word when it has one. The parameter is AWORD unless the
            // criterion names another. An empty word, or no valid key, binds nothing, matching
            // sqlLines().
            const QString bound = c.keys[k].bind ? c.keys[k].bind(v) : v;
            // the word as the key reads it (a member number widened)
            findChild<TwEdit *>(c.name + QStringLiteral("Word"))->setText(v);
            bindIf(c.param.isEmpty() ? QStringLiteral("AWORD") : c.param, bound);
            continue;
        }
        // A blank end of a range is bound as a fixed text, "11111111" for the start and "99991231"
        // for the end. Each bound name is the criterion's param with "_FROM" or "_TO" added.
        if (c.kind == Kind::Button)
            continue;
        if (c.kind == Kind::Dates) {
            // an end left blank is open
            const auto *from = m_periods.value(c.name).from;
            const auto *to = m_periods.value(c.name).to;
            bindIf(c.param + QStringLiteral("_FROM"),
                   from->isBlank() ? QStringLiteral("11111111") : from->value());
            bindIf(c.param + QStringLiteral("_TO"), to->isBlank() ? QStringLiteral("99991231") : to->value());
            continue;
        }
        if (c.kind == Kind::Combo) {
            // a combo still without entries: nothing to search yet
            const auto *combo = findChild<TwCombo *>(c.name);
            // Throws EAbort without any message, so the search silently does not run.
            if (combo->count() == 0 || combo->currentIndex() < 0)
                throw EAbort();
        }
        // A criterion with a fixed sql line and an empty value added no line, so its parameter is
        // not bound.
        if (c.param.isEmpty() || (!c.sql.isEmpty() && v.isEmpty()))
            continue;
        // A lineFor line may be missing from the statement, so its parameter is bound only if
        // present. Every other criterion with a param is bound unconditionally, so its parameter
        // must appear in the statement.
        if (c.lineFor)
            bindIf(c.param, c.bind ? c.bind(v) : v);
        else
            query.bind(c.param, c.bind ? c.bind(v) : v);
    }
}

// Builds one part per printed criterion, as caption (or printCaption) with " : " and its text. A
// checkbox appears only when checked, as its caption alone. A SearchKey with an empty word is left
// out.
QString TCriteriaPanel::conditionLine(const QString &separator) const
{
    QList<std::pair<int, QString>> parts; // by print order, else the panel's
    for (const InquiryCriterion &c : m_criteria) {
        if (!c.printed)
            continue;
        QString text;
        switch (c.kind) {
        case Kind::Combo:
            text = findChild<TwCombo *>(c.name)->currentText();
            break;
        case Kind::Edit:
            text = value(c.name);
            break;
        case Kind::SearchKey:
            if (value(c.name).isEmpty())
                continue;
            parts << std::pair{c.printOrder, findChild<TwCombo *>(c.name)->currentText() +
                                                 QStringLiteral(" : ") + value(c.name)};
            continue;
        case Kind::Radio:
            for (auto *b : findChild<QWidget *>(c.name)->findChildren<QRadioButton *>())
                if (b->isChecked())
                    text = b->text();
            break;
        // printsCode prints the code itself. An empty code still prints the caption with empty
        // text.
        case Kind::Code:
            // the chosen code's name
            if (const CodeField *field = m_codes.value(c.name); !field->code().isEmpty())
                text = c.printsCode ? field->code() : field->name();
            break;
        case Kind::Dates:
            text = FormatDate8(m_periods.value(c.name).from->value()) + QStringLiteral(" ~ ") +
                   FormatDate8(m_periods.value(c.name).to->value());
            break;
        case Kind::Check:
            if (value(c.name) == u"Y")
                parts << std::pair{c.printOrder, c.printCaption.isEmpty() ? c.caption : c.printCaption};
            continue;
        case Kind::Button:
            continue;
        }
        parts << std::pair{c.printOrder, (c.printCaption.isEmpty() ? c.caption : c.printCaption) +
                                             QStringLiteral(" : ") + text};
    }
    // stable_sort keeps panel order among equal printOrder values. Parts with printOrder 2, 1, 1
    // print as the second, the third, then the first.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList texts;
    for (const auto &part : std::as_const(parts))
        texts << part.second;
    return QStringLiteral("조회조건 : ") + texts.join(separator);
}

// A SearchKey adds its key index before its word, so changing only the key changes the result. The
// values are joined with the 0x1f control character, so ordinary text cannot join two values into
// one.
QString TCriteriaPanel::key() const
{
    QStringList parts;
    for (const InquiryCriterion &c : m_criteria) {
        if (c.kind == Kind::SearchKey)
            parts << QString::number(findChild<TwCombo *>(c.name)->currentIndex());
        parts << value(c.name);
    }
    return parts.join(u'\x1f');
}
