/*
 * Builds a frame, hidden at first, that a screen shows over itself with a caption above a progress
 * bar. The panel is shown and filled by calling ShowTaskMessage with a text, SetRange and then
 * Step once per item, and an empty text hides it again.
 */
#include "TaskPanel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

TTaskPanel::TTaskPanel(const QString &designText, QWidget *screen) : QFrame(screen)
{
    setObjectName(QStringLiteral("panTask"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    resize(360, 64);
    auto *box = new QVBoxLayout(this);
    lblTask = new QLabel(designText, this);
    lblTask->setObjectName(QStringLiteral("lblTask"));
    lblTask->setAlignment(Qt::AlignCenter);
    pgbTask = new QProgressBar(this);
    pgbTask->setObjectName(QStringLiteral("pgbTask"));
    pgbTask->setTextVisible(false);
    box->addWidget(lblTask);
    box->addWidget(pgbTask);
    hide();
}

void TTaskPanel::Centre()
{
    // Integer halves centre the panel: a 1008-wide screen and the 360-wide panel give x = 324.
    if (QWidget *screen = parentWidget())
        move((screen->width() - width()) / 2, (screen->height() - height()) / 2);
}

void TTaskPanel::ShowTaskMessage(const QString &text)
{
    if (text.isEmpty()) {
        hide();
        return;
    }
    lblTask->setText(text);
    Centre();
    show();
    raise();
    repaint();
    // The repaint and this one event pass, which leaves user input out, make the panel appear
    // before the long step holds the loop, and no click is acted on meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TTaskPanel::SetRange(int maximum)
{
    // A maximum of 0 would give a 0..0 range, which QProgressBar draws as a busy indicator; a
    // floor of 1 keeps it an empty bar.
    pgbTask->setMaximum(std::max(1, maximum));
    pgbTask->setValue(0);
}

void TTaskPanel::Step()
{
    pgbTask->setValue(pgbTask->value() + 1);
}
