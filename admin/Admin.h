#pragma once

class ScreenRegistry;

// The administration screens in the program factory: business-place properties, rooms,
// users, charge-transfer menus, coupon prices, messages, staff room requests, sales
// targets, the SQL console and the report windows.
void registerAdminScreens(ScreenRegistry &registry);
