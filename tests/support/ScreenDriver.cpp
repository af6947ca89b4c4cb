#include "ScreenDriver.h"

#include "platform/RealGrid.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

void showActive(QWidget *w)
{
    w->resize(1008, 670);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void activate(QWidget *w)
{
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
    }
}

void press(QWidget *screen, Qt::Key key, Qt::KeyboardModifiers mods)
{
    activate(screen);
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && screen->isAncestorOf(target) ? target : screen, key, mods);
}

void typeKeys(const QString &text, QWidget *into)
{
    for (QChar ch : text) {
        QWidget *w = into ? into : QApplication::focusWidget();
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void typeInto(QWidget *field, const QString &text)
{
    activate(field);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeKeys(text, field);
}

void typeCells(const QStringList &cells)
{
    for (const QString &text : cells) {
        typeKeys(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

void clickCell(TRealGrid *grid, int col, int row)
{
    activate(grid);
    QTableView *view = grid->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(grid->model()->index(row, col)).center());
}

QStringList gridRows(const TRealGrid *grid, const QList<int> &columns)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        if (columns.isEmpty())
            for (int c = 0; c < grid->colCount(); ++c)
                cells << grid->cellValue(c, r);
        for (int c : columns)
            cells << grid->cellValue(c, r);
        out << cells.join(u'|');
    }
    return out;
}

void shoot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
