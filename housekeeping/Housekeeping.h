#pragma once

class ScreenRegistry;

// Housekeeping's screens in the program factory: the cleaning-status board, the
// maintenance log, defective rooms, room history works and the housekeeping masters.
void registerHousekeepingScreens(ScreenRegistry &registry);
