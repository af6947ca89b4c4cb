#pragma once

#include "app/forms/DZS010.h"

class QHBoxLayout;
class TfrmDZP002;
class TwCombo;

// What the room-status inquiries share: a row of criteria (label and combo pairs), the
// sort combos hidden where a screen keeps its query's order, and the print of a list
// report with the period written with its weekdays.
class TStatusInquiry : public TfrmDZS010
{
    Q_OBJECT

public:
    explicit TStatusInquiry(QWidget *parent = nullptr);

    // The file the last print wrote (a PDF printer).
    QString LastPrintFile;

protected:
    TwCombo *addCriteriaCombo(const QString &label, const QString &name, int width = 110);
    void hideSortCombos();
    // Screens of the live rooms: no period to ask for.
    void hideDates();
    // Screens of one date: the end of the period hidden.
    void hideDateTo();
    // "조회조건 : " + condition, the period "조회기간 : yyyy-mm-dd[DAY] ~ ..." (or `period`
    // when given), the sort line, the screen's statement; preview or print.
    void printList(TfrmDZP002 &report, const QString &condition, const QString &period = {},
                   const QString &sortLine = QStringLiteral("정렬순서 : "));
    // The same with the three header lines as given.
    void printWith(TfrmDZP002 &report, const QString &conditionLine, const QString &periodLine,
                   const QString &sortLine);

    QWidget *m_criteria = nullptr;
    QHBoxLayout *m_criteriaRow = nullptr;
};

// "yyyy-mm-dd[DAY]"
QString StatusDateWithDay(const QString &date);
