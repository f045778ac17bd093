// The screen of the satellite menu's program option 3: the sun angle to the
// satellite's Z axis for a date at 0h UT (the computation is orbit/sun.h).
#pragma once

#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

// Program option 3: date, Z-axis entry, the result table; again or back.
// Returns with a clear screen and TrackingMode 0.
void SunAngleScreen(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
