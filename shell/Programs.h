#pragma once

class ScreenRegistry;

// The program factory of the client: each subsystem library registers its screens.
void RegisterAllScreens(ScreenRegistry &registry);
