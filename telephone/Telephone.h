#pragma once

class ScreenRegistry;

// The telephone's screens in the program factory, and the wake-up popup the check-in
// and the registration edit open through OpenMorningCall.
void registerTelephoneScreens(ScreenRegistry &registry);
