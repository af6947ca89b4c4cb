#pragma once

// What the uniform and laundry suites share: a grid cell typed as the clerk does it, an
// inquiry's listed rows and a refused search.
#include "FieldRead.h"
#include "ModalScript.h"
#include "ScreenDriver.h"

#include "app/forms/InquiryPage.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QtTest>

// A cell's text replaced as the clerk does it: a click on the cell, the new text typed, Enter.
inline void editCell(TRealGrid *grid, int col, int row, const QString &text)
{
    clickCell(grid, col, row);
    QCoreApplication::processEvents();
    typeCells({text});
}

// The listed rows of an inquiry, the fields joined by "|".
inline QStringList listed(const TInquiryPage &s, const QStringList &fields)
{
    return fieldRows(s.cdsQuery, fields);
}

// A search field set as the clerk leaves it: a date's value, an emptied edit, or typed.
inline void setSearchField(QLineEdit *w, const QString &value)
{
    if (auto *mask = qobject_cast<TwMaskEdit *>(w))
        mask->setValue(value);
    else if (value.isEmpty())
        w->clear();
    else
        typeInto(w, value);
}

// A search refused for what the search field `field` holds: the one message shown, the
// focus back on the field and nothing to save.
template <class Screen>
void searchRefusedOn(const QString &field, const QString &value, const QString &message)
{
    ModalScript script;
    Screen s;
    showActive(&s);
    auto *w = s.template findChild<QLineEdit *>(field);
    QVERIFY(w);
    setSearchField(w, value);
    script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
    press(&s, Qt::Key_F3);
    QCOMPARE(script.shown(), QStringList{message});
    QCOMPARE(s.focusWidget(), w);
    QVERIFY(!s.bbtSave->isEnabled());
}
