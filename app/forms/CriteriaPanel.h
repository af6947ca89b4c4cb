#pragma once

#include "Criteria.h"
#include "DateEdit.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <utility>

class CodeField;
class Query;
class TwMaskEdit;

// The criteria of a search as one panel ("panCriteria"): the controls built from a list
// of criteria on one line, or on lines under each other where a criterion begins one; the
// combos that follow another criterion; the refusals at search; the SQL lines and the
// bindings; the condition line of a printed list. A screen puts it on its search panel
// and asks it, before it searches, to check() and for its lines and bindings.
class TCriteriaPanel : public QWidget
{
    Q_OBJECT

public:
    // A note after the last criterion: objectName, text.
    using Legend = std::pair<QString, QString>;

    // Hands each criterion's handles (`into`) their controls; a control missing or of
    // another class is a fault of the screen (EAppError).
    explicit TCriteriaPanel(const QList<InquiryCriterion> &criteria, QWidget *parent = nullptr,
                            const QList<Legend> &legends = {});

    const QList<InquiryCriterion> &criteria() const { return m_criteria; }
    bool isEmpty() const { return m_criteria.isEmpty() && m_legends.isEmpty(); }
    int lineCount() const { return m_lines; }

    // What the panel reads from the screen it serves: the screen (owning what a source or
    // a button opens), its business date, its period when it has one (a second range
    // opens on its dates).
    struct Host
    {
        QWidget *screen = nullptr;
        const QString *taskDate = nullptr;
        TwMaskEdit *periodFrom = nullptr;
        TwMaskEdit *periodTo = nullptr;
    };
    void setHost(const Host &host) { m_host = host; }
    QWidget *owner() const;   // the host's screen, else the panel's window
    QString taskDate() const; // the host's business date, else the session's
    QString periodFrom() const;
    QString periodTo() const;

    // Once the session is known: the criteria of a membership hotel shown or hidden.
    void showForHotel();
    // When the screen opens: the place criterion on the workstation's place, the combos
    // filled (a follower from its leader's value).
    void open();
    // The second ranges on the period's dates (after the screen set its period).
    void openDates();

    // The refusals before a search: the business place, then the dates, then the other
    // criteria in the panel's order; the message shown, the focus on the refused field,
    // then EAbort.
    void check();
    // The SQL lines of the criteria given, in the panel's order.
    QStringList sqlLines() const;
    // `sql` with the lines where "/*criteria*/" stands, else before a final ORDER BY
    // line, else at the end.
    QString statement(QString sql) const;
    // Binds the criteria's parameters (a combo still without entries: EAbort, nothing to
    // search yet). Run after `query` took statement()'s text.
    void bind(Query &query);

    // A criterion's value (a combo's code, an edit's text, a radio's value, a code; a
    // range "from~to").
    QString value(const QString &name) const;
    // The code field of a Code criterion (nullptr for another name).
    CodeField *codeField(const QString &name) const { return m_codes.value(name); }
    // The business place searched: the place criterion's code, else the workstation's.
    QString place() const;
    // "조회조건 : " and the printed criteria, by print order, joined by `separator`.
    QString conditionLine(const QString &separator = QStringLiteral("  ")) const;
    // The criteria's values as one text, to tell whether they changed.
    QString key() const;
    template <class W> W *control(const QString &name) const { return findChild<W *>(name); }

    // Runs when a code chosen in the picker of a `searchOnPick` criterion asks for a search.
    std::function<void()> OnSearch;

private:
    void build();
    void follow();
    // The code criteria of the place (`place`) or the others.
    void checkCodes(bool place);

    QList<InquiryCriterion> m_criteria;
    QList<Legend> m_legends;
    QHash<QString, CodeField *> m_codes;
    QHash<QString, SearchPeriod> m_periods;
    Host m_host;
    int m_lines = 1;
};
