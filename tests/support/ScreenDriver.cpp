/*
 * Drives Qt widgets the way a user does, for screen tests: the helpers make the screen's window
 * active, send key clicks to whatever holds the focus, type text, click grid cells and read grid
 * rows back. Controls are found by objectName, and a lookup that misses fails the running test.
 * LiveDialogs polls every 10 ms for the active modal dialog. It runs its action once in a dialog
 * of the wanted class and records and rejects any other dialog, so a real exec() never blocks the
 * test.
 */
#include "ScreenDriver.h"

#include "app/base/Modal.h"
#include "platform/RealGrid.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QTableView>
#include <QChar>
#include <QGuiApplication>
#include <QTest>

void showActive(QWidget *w)
{
    w->resize(1008, 670);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void activate(QWidget *w)
{
    // A key only reaches a window that is active, so this asks for activation and waits for it,
    // but only when another window holds it.
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
    }
}

void press(QWidget *screen, Qt::Key key, Qt::KeyboardModifiers mods)
{
    activate(screen);
    QWidget *target = QApplication::focusWidget();
    // With no focus widget, or with the focus outside the screen (for example, in a leftover
    // dialog), the key goes to the screen itself.
    QTest::keyClick(target && screen->isAncestorOf(target) ? target : screen, key, mods);
}

void typeKeys(const QString &text, QWidget *into)
{
    for (QChar ch : text) {
        QWidget *w = into ? into : QApplication::focusWidget();
        // ASCII goes as a plain key click; anything else, such as 가 (U+AC00), goes as a
        // Key_unknown event whose text carries the character.
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void typeInto(QWidget *field, const QString &text)
{
    activate(field);
    // The focus is given first so that Ctrl+A selects within this field, and the typed text then
    // replaces that selection.
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeKeys(text, field);
}

void typeCells(const QStringList &cells)
{
    for (const QString &text : cells) {
        typeKeys(text);
        // An empty text types nothing, so Return alone moves on to the next cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

void clickCell(TRealGrid *grid, int col, int row)
{
    activate(grid);
    QTableView *view = grid->view();
    // visualRect takes a model index of (row, col), while this function takes the column first.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(grid->model()->index(row, col)).center());
}

QStringList gridRows(const TCustomRealGrid *grid, const QList<int> &columns)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        if (columns.isEmpty())
            for (int c = 0; c < grid->colCount(); ++c)
                cells << grid->cellValue(c, r);
        // With columns given, only those cells appear, in the given order: columns {2, 0} yield
        // "c2|c0".
        for (int c : columns)
            cells << grid->cellValue(c, r);
        out << cells.join(u'|');
    }
    return out;
}

void failNamedControl(const QString &name)
{
    QTest::qFail(qPrintable(QStringLiteral("no control %1 of that class").arg(name)), __FILE__, __LINE__);
}

QWidget *namedControl(QWidget &screen, const QString &name)
{
    QWidget *w = screen.findChild<QWidget *>(name);
    // qFail records the failure and returns, so the caller receives null; named<T> checks for that
    // before casting.
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("%1 has no control %2").arg(screen.objectName(), name)),
                     __FILE__, __LINE__);
    return w;
}

void shoot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

struct LiveDialogs::State
{
    QString cls;
    std::function<void(QDialog &)> act;
    QTimer timer;
    bool acted = false;
    QStringList others;
    int ticks = 0;
};

LiveDialogs::LiveDialogs(const QString &cls, std::function<void(QDialog &)> act) : m_state(new State)
{
    m_state->cls = cls;
    m_state->act = std::move(act);
    m_state->timer.setInterval(10);
    // The lambda holds the raw State pointer. The timer lives inside State, so deleting State
    // stops the timer and ends the connection with it.
    QObject::connect(&m_state->timer, &QTimer::timeout, [s = m_state] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        const bool mine = QString::fromLatin1(d->metaObject()->className()) == s->cls;
        // Waiting until the dialog is active makes keys sent by act reach the dialog rather than
        // the screen behind it.
        if (mine && !s->acted && d->isActiveWindow()) {
            s->acted = true;
            s->act(*d);
        } else if (!mine) {
            // The dialog's text is read before reject() closes it.
            s->others << DialogText(*d);
            d->reject();
        } else if (++s->ticks > 1000) {
            d->reject(); // ten seconds without the answer closing it: give up, never hang
        }
    });
    m_state->timer.start();
}

LiveDialogs::~LiveDialogs()
{
    delete m_state;
}

bool LiveDialogs::acted() const
{
    return m_state->acted;
}

QStringList LiveDialogs::others() const
{
    return m_state->others;
}

void typeToActiveWindow(const QString &text)
{
    for (QChar ch : text) {
        QWindow *w = QGuiApplication::focusWindow();
        // Once no window has the focus, the rest of the text is dropped.
        if (!w)
            return;
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void pressInActiveWindow(Qt::Key key, Qt::KeyboardModifiers mods)
{
    if (QWindow *w = QGuiApplication::focusWindow())
        QTest::keyClick(w, key, mods);
}
