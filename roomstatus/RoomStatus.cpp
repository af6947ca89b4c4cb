#include "RoomStatus.h"

#include "DBP042.h"

#include "common/PopupWrappers.h"

void registerRoomStatusScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
    PopupOpeners().keyCardDispatcher = [](const QString &rsvNo) { ShowKeyCardDispatcher(rsvNo); };
}
