// Entry operations of subsystems that are not built yet. Each returns at
// once; its subsystem replaces it.
#pragma once

#include "shell/program.h"

namespace wellwerk {

void SatelliteMenu(shell::Program& p);
void LogbookMenu(shell::Program& p);
void CardFileMenu(shell::Program& p);
// Opens the logbook files and builds the call index; false when the
// logbook cannot be opened (the program then ends).
bool PrepareCallIndex(shell::Program& p);

}  // namespace wellwerk
