// The entry of the satellite subsystem from the main menu: the satellite
// main menu (thirteen built-in satellites, element entry, own satellites),
// the program-options menu after a satellite has been chosen, the dispatch
// to tracking, single moments, sun angle, element display and the lists.
#pragma once

#include <cstdint>

#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

// Runs until the operator chooses "x"; keeps nothing afterwards.
void SatelliteMenu(shell::Program& p);

// One pass of the satellite main menu: the choice and everything it starts.
// ctx.MenuChoice is 0 after "x".
void SatelliteMenuPass(shell::Program& p, SatelliteContext& ctx);

// 1-6, or 0 back; also stored in ctx.ProgramOption.
int16_t ProgramOptionsMenu(shell::Program& p, SatelliteContext& ctx);

// Program option 4: the element set as loaded, until RETURN.
void ShowElementSet(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
