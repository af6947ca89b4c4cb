#include "RoomCriteria.h"

#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

RoomCriteriaRow BuildRoomCriteriaRow(const QString &caption, int guestWidth)
{
    RoomCriteriaRow r;
    r.panel = new QWidget;
    r.row = new QHBoxLayout(r.panel);
    r.row->setContentsMargins(4, 0, 4, 0);
    auto *label = new QLabel(caption, r.panel);
    label->setObjectName(QStringLiteral("lblRoomNo"));
    r.row->addWidget(label);
    r.edtRoomNo = new TwEdit(r.panel);
    r.edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    r.edtRoomNo->setMaxLength(10);
    r.edtRoomNo->setTag(11); // digits
    r.edtRoomNo->setFixedWidth(90);
    r.row->addWidget(r.edtRoomNo);
    r.sbtSearchRoomNo = new QToolButton(r.panel);
    r.sbtSearchRoomNo->setObjectName(QStringLiteral("sbtSearchRoomNo"));
    r.sbtSearchRoomNo->setText(QStringLiteral("..."));
    r.sbtSearchRoomNo->setFocusPolicy(Qt::NoFocus);
    r.row->addWidget(r.sbtSearchRoomNo);
    r.wlbGuestName = new TwLabel(r.panel);
    r.wlbGuestName->setObjectName(QStringLiteral("wlbGuestName"));
    r.wlbGuestName->setMinimumWidth(guestWidth);
    r.wlbGuestName->setBorderStyle(TwLabel::Single);
    r.row->addWidget(r.wlbGuestName);
    r.row->addStretch(1);
    return r;
}
