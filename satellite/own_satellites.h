// The operator's own satellites: the menu, creating an element file N.DAT
// and registering N in satname.dat, the list of the registry, choosing one
// to compute and entering its elements anew; and the name field, which
// takes only letters, digits and "_", so that a name is always a plain file
// name in the current directory.
#pragma once

#include <string>

#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

inline constexpr int kOwnNameLength = 8;

// The name typed at the cursor, at most maxLength characters (not yet
// upper-cased); ends with RETURN.
std::string ReadNameField(shell::Program& p, int maxLength);

// Until 0 (ctx.BackToMainMenu set) or a satellite chosen with 3 (its names
// in ctx.SatelliteName and ctx.DataFileName).
void OwnSatelliteMenu(shell::Program& p, SatelliteContext& ctx);

void CreateOwnSatellite(shell::Program& p, SatelliteContext& ctx);
void ListOwnSatellites(shell::Program& p);
void SelectOwnSatellite(shell::Program& p, SatelliteContext& ctx);
void ChangeOwnSatellite(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
