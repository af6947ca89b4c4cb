/*
 * Fills the program factory by calling each subsystem library's registration on the same registry,
 * one after another, frontdesk first and admin last.
 */
#include "Programs.h"

#include "admin/Admin.h"
#include "cashier/Cashier.h"
#include "frontdesk/Frontdesk.h"
#include "housekeeping/Housekeeping.h"
#include "nightaudit/NightAudit.h"
#include "roomstatus/RoomStatus.h"
#include "telephone/Telephone.h"

void RegisterAllScreens(ScreenRegistry &registry)
{
    registerFrontdeskScreens(registry);
    registerCashierScreens(registry);
    registerNightAuditScreens(registry);
    registerRoomStatusScreens(registry);
    registerHousekeepingScreens(registry);
    registerTelephoneScreens(registry);
    registerAdminScreens(registry);
}
