#pragma once

#include "app/base/WindowMessages.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

// Stands in for the main window while it lives: records the screens that ask to close
// their tab.
class FakeMainWindow : public QWidget
{
public:
    FakeMainWindow()
    {
        new QVBoxLayout(this);
        SetMainWindow(this);
    }
    ~FakeMainWindow() override { SetMainWindow(nullptr); }

    QList<QPointer<QWidget>> closeRequests;

protected:
    bool event(QEvent *e) override
    {
        if (int(e->type()) == WindowMessage::CloseTab) {
            closeRequests << static_cast<CloseTabEvent *>(e)->screen();
            return true;
        }
        return QWidget::event(e);
    }
};
