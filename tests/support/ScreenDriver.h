#pragma once

// Drives a screen as the user does: the window active, keys to whatever has the focus,
// typed text (Hangul included), clicks on grid cells.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QDialog;

class QWidget;
void failNamedControl(const QString &name);
class TCustomRealGrid;
class TRealGrid;

// Shows the screen at the main window's client size and waits until it is active.
void showActive(QWidget *w);
// A scripted dialog does not hand the activation back the way exec() does: the screen
// takes it back before the user's next key or click.
void activate(QWidget *w);
// A key as the user presses it: to the focused widget when it is inside the screen,
// else to the screen.
void press(QWidget *screen, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Keys as a user types them (QTest's key clicks take Latin-1 only). Each key goes to the
// widget that has the focus then, or to `into`: a grid opens its cell editor on the first.
void typeKeys(const QString &text, QWidget *into = nullptr);
// Replaces a field's text as a user does: into it, select all, type.
void typeInto(QWidget *field, const QString &text);
// Types the cells from the current one on, Enter after each; an empty text skips a cell.
void typeCells(const QStringList &cells);
void clickCell(TRealGrid *grid, int col, int row);
// Every row of the grid, its stored cells (every column, or the given ones) joined by "|".
QStringList gridRows(const TCustomRealGrid *grid, const QList<int> &columns = {});
// The screen's control of that objectName, as the user finds it on the screen whoever
// built it; a screen without it fails the running test (and gives null).
QWidget *namedControl(QWidget &screen, const QString &name);
template <class T> T *named(QWidget &screen, const QString &name)
{
    QWidget *w = namedControl(screen, name);
    T *typed = qobject_cast<T *>(w);
    if (w && !typed)
        failNamedControl(name);
    return typed;
}
// A picture of the widget as a user sees it, written to ROOM_SHOT_DIR/<name>.png when that
// is set (to look at the screens; nothing is compared).
void shoot(QWidget &w, const QString &name);

// Meets the dialogs a test opens for real (exec(), no modal script installed) the way a
// user does: once a dialog of class `cls` is up and active, `act` runs in it; any other
// dialog that comes up is recorded and closed, so nothing blocks.
class LiveDialogs
{
public:
    LiveDialogs(const QString &cls, std::function<void(QDialog &)> act);
    ~LiveDialogs();
    bool acted() const;
    // The texts of the other dialogs that came up.
    QStringList others() const;

private:
    struct State;
    State *m_state;
};
// Keys as the window system delivers them: to the active window, which hands each to
// whatever has the focus there.
void typeToActiveWindow(const QString &text);
void pressInActiveWindow(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
