#pragma once

class ScreenRegistry;

// The front desk's screens in the program factory, and the hooks through which the
// libraries below reach its popups (the guest panel's remark popups).
void registerFrontdeskScreens(ScreenRegistry &registry);
