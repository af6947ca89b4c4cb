#pragma once

class ScreenRegistry;

// The front desk's screens in the program factory.
void registerFrontdeskScreens(ScreenRegistry &registry);
