#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

// The panel a screen shows over itself while a long step runs (the night audit's steps,
// several reports printed as one job): a caption line over a progress bar, centred on
// the screen. An empty text hides it; any other text
// shows it and paints it at once, since the step that follows holds the event loop.
class TTaskPanel : public QFrame
{
public:
    TTaskPanel(const QString &designText, QWidget *screen);

    QLabel *lblTask = nullptr;
    QProgressBar *pgbTask = nullptr;

    void ShowTaskMessage(const QString &text);
    void Centre();
    void SetRange(int maximum); // position 0 of at least one step
    void Step();                // the position advances by one
};
