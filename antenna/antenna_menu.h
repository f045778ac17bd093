// The antenna menu and its nine calculators.
#pragma once

#include "shell/program.h"

namespace antenna {

void AntennaMenu(shell::Program& p);

}  // namespace antenna
