#pragma once

// The program's services every window relies on, installed once at start-up before
// any screen opens: the grids' user actions run through RunAction (their errors reach
// the error box) and their delete key asks its question through AskYesNo. main() calls
// this, and so does the test support: a test never runs on a service the program lacks.
void StartApplicationServices();
