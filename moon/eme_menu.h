// The EME menu of the main menu: Moon lists on the screen and the printer,
// the clock-synchronous display, one moment, and the Moon phase.
#pragma once

#include "moon/eme_screens.h"
#include "shell/program.h"

namespace moon {

void EmeMenu(shell::Program& p);

// OwnLocator from QTH.dat; a missing file is created with the default
// locator, an unreadable one is reported and the default is used.
void LoadEmeLocator(shell::Program& p);

// Modes 1 to 4 of the menu.
void RunMoonLoop(shell::Program& p, EmeState& s);

}  // namespace moon
