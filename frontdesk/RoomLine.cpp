/*
 * Builds the room search line as one widget: caption, edit, picker button and guest label in a
 * row, with a stretch at the end so they stay on the left. The picker's choice and follow-up are
 * handed to WirePicker, and the returned handles let the screen read the room and show the guest.
 */
#include "RoomLine.h"

#include "app/base/Dispatch.h"
#include "app/forms/PanelKit.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

RoomLine BuildRoomLine(PickerButton::Pick pick, std::function<void()> chosen, bool refocus)
{
    RoomLine r;
    r.line = new QWidget;
    auto *row = new QHBoxLayout(r.line);
    row->setContentsMargins(4, 0, 4, 0);
    auto *caption = new QLabel(QStringLiteral("* 객실/연회번호"), r.line);
    caption->setObjectName(QStringLiteral("lblRoomNo"));
    r.edit = PanelKit::Edit(r.line, {}, 10, true, 90);
    r.edit->setObjectName(QStringLiteral("edtRoomNo"));
    r.button = PanelKit::PickButton(r.line, QStringLiteral("sbtSearchRoomNo"));
    // The picker is reached by mouse only; Tab moves past it, so keyboard entry stays on the edit.
    r.button->setFocusPolicy(Qt::NoFocus);
    r.guest = PanelKit::ValueLabel(r.line, {}, 160);
    r.guest->setObjectName(QStringLiteral("wlbGuestName"));
    r.guest->setBorderStyle(TwLabel::Single);
    for (QWidget *w : std::initializer_list<QWidget *>{caption, r.edit, r.button, r.guest})
        row->addWidget(w);
    row->addStretch(1);
    // Each picker action runs through RunAction, as any other user action does.
    WirePicker({r.button, r.edit, r.guest, std::move(pick), std::move(chosen), refocus},
               [](const std::function<void()> &f) { RunAction(f); });
    return r;
}
