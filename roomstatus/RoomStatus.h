#pragma once

class ScreenRegistry;

// Room status and key cards in the program factory; installs the key-card dispatcher
// that the check-in and registration screens open.
void registerRoomStatusScreens(ScreenRegistry &registry);
