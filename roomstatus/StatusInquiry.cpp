/*
 * Base of the room-status inquiries on the common search form: it adds a row of label and combo
 * criteria to the search panel, hides the sort and date controls a screen does not use, and prints
 * a list report after writing its three header lines and copying the screen's query into it.
 */
#include "StatusInquiry.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/forms/DZI000.h"
#include "app/forms/DZP002.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>

TStatusInquiry::TStatusInquiry(QWidget *parent) : TfrmDZS010(parent)
{
    m_criteria = new QWidget;
    m_criteriaRow = new QHBoxLayout(m_criteria);
    m_criteriaRow->setContentsMargins(0, 0, 0, 0);
    PlaceOnSearchPanel(m_criteria);
}

TwCombo *TStatusInquiry::addCriteriaCombo(const QString &label, const QString &name, int width)
{
    auto *l = new QLabel(label, m_criteria);
    // The label's name is "lbl" plus the combo's name after its first three characters: "cboType"
    // gives "lblType".
    l->setObjectName(QStringLiteral("lbl") + name.mid(3));
    m_criteriaRow->addWidget(l);
    auto *combo = new TwCombo(m_criteria);
    combo->setObjectName(name);
    combo->setMinimumWidth(width);
    m_criteriaRow->addWidget(combo);
    return combo;
}

void TStatusInquiry::hideSortCombos()
{
    for (QWidget *w : {static_cast<QWidget *>(lblOrder), static_cast<QWidget *>(cboSort1),
                       static_cast<QWidget *>(cboSort2)}) {
        // Disabled as well as hidden, unlike the date controls, which are only hidden.
        w->hide();
        w->setEnabled(false);
    }
}

void TStatusInquiry::hideDates()
{
    for (QWidget *w : {static_cast<QWidget *>(lblTerm), static_cast<QWidget *>(medDateFrom),
                       static_cast<QWidget *>(wlbDateFrom), static_cast<QWidget *>(medDateTo),
                       static_cast<QWidget *>(wlbDateTo)})
        w->hide();
    // The "~" between the two dates has no member, so it is found by its text among the labels
    // beside lblTerm; each such label there is hidden.
    for (QLabel *l : lblTerm->parentWidget()->findChildren<QLabel *>())
        if (l->text() == QLatin1String("~"))
            l->hide();
}

void TStatusInquiry::hideDateTo()
{
    medDateTo->hide();
    wlbDateTo->hide();
    for (QLabel *l : lblTerm->parentWidget()->findChildren<QLabel *>())
        if (l->text() == QLatin1String("~"))
            l->hide();
}

void TStatusInquiry::printList(TfrmDZP002 &report, const QString &condition, const QString &period,
                               const QString &sortLine)
{
    printWith(report, QStringLiteral("조회조건 : ") + condition,
              period.isNull() ? QStringLiteral("조회기간 : ") + StatusDateWithDay(medDateFrom->value()) +
                                    QStringLiteral(" ~ ") + StatusDateWithDay(medDateTo->value())
                              : period,
              sortLine);
}

void TStatusInquiry::printWith(TfrmDZP002 &report, const QString &conditionLine, const QString &periodLine,
                               const QString &sortLine)
{
    report.qrlCondition->setCaption(conditionLine);
    report.qrlSearchDuration->setCaption(periodLine);
    report.qrlSearchSort->setCaption(sortLine);
    report.CopyQuery(qryQuery);
    {
        // The wait cursor covers only the opening of the report's query; a preview runs without
        // it.
        WaitCursor wait;
        report.cdsQuery.open();
    }
    if (IsPreview()) {
        report.Preview();
        return;
    }
    WaitCursor wait;
    // Set only on a print, so a preview leaves the previous file name in place.
    LastPrintFile = report.Print();
}

QString StatusDateWithDay(const QString &date)
{
    // The date as FormatDate8 writes it, then the weekday text from GetDayOfWeekText with its
    // second argument true, in brackets.
    return FormatDate8(date) + u'[' + GetDayOfWeekText(date, true) + u']';
}
