#pragma once

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

// The window messages between the main window, its embedded screens and the launcher,
// kept under their original numbers (user base + n) as custom event types.
namespace WindowMessage {
enum Type : int {
    ResizeScreen = QEvent::User + 100, // main window -> embedded screen: fit the tab
    KeypadBeep = QEvent::User + 200,   // keypad beep request
    CloseTab = QEvent::User + 290,     // embedded screen -> main window: free my tab
    OpenProgram = QEvent::User + 300,  // open a program by id
    ClientClosed = QEvent::User + 900, // main window -> launcher: the client closes
};
}

// A close request names the screen that asked, so the main window frees that
// screen's tab (later, never "the active tab").
class CloseTabEvent : public QEvent
{
public:
    explicit CloseTabEvent(QWidget *screen) : QEvent(QEvent::Type(WindowMessage::CloseTab)), m_screen(screen)
    {}
    QWidget *screen() const { return m_screen.data(); }

private:
    QPointer<QWidget> m_screen;
};

class OpenProgramEvent : public QEvent
{
public:
    explicit OpenProgramEvent(QString programId)
        : QEvent(QEvent::Type(WindowMessage::OpenProgram)), m_programId(std::move(programId))
    {}
    const QString &programId() const { return m_programId; }

private:
    QString m_programId;
};

// The main window registers itself here; embedded screens post their requests to it.
// Without a main window (a screen shown stand-alone, or a test) posting returns false
// and deletes the event.
void SetMainWindow(QWidget *mainWindow);
QWidget *MainWindow();
bool PostToMainWindow(QEvent *event);
