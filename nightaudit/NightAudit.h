#pragma once

class ScreenRegistry;

// The night audit's screens in the program factory.
void registerNightAuditScreens(ScreenRegistry &registry);
