// Entry operations of subsystems that are not built yet. Each returns at
// once; its subsystem replaces it.
#pragma once

#include "shell/program.h"

namespace wellwerk {

void SatelliteMenu(shell::Program& p);

}  // namespace wellwerk
