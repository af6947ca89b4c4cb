#pragma once

class ScreenRegistry;

// The cashier's screens in the program factory; installs the cashier popups that the
// front desk opens (deposits, other charges, charge transfers, receipts).
void registerCashierScreens(ScreenRegistry &registry);
