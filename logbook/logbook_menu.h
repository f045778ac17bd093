// The logbook menu: the entry point of the main menu's item 2 and of key 1
// of the satellite tracking screen.
#pragma once

#include "shell/program.h"

namespace logbook {

// Runs until the operator chooses 0; clears the screen and returns.
void LogbookMenu(shell::Program& p);

}  // namespace logbook
