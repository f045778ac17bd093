// The screen-facing loaders of the satellite subsystem: an element file into
// the context (the file code is element_store.h), and the own locator as the
// satellite computations read it from QTH.dat.
#pragma once

#include "satellite/element_store.h"
#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

// Reads the element file named in ctx.DataFileName into ctx.Elements and
// FileMeanMotion, and chooses the model it is computed with (ctx.Model;
// a two-line file that does not give SGP4 is shown in a message before
// the own model takes over). A missing file shows its message and sets ElementStatus
// to kNoElementFile; any other failure (a short file included) shows the
// file-error window and sets kUnreadableElementFile, leaving the set as it
// was. True when the set was read.
bool LoadElementSet(shell::Program& p, SatelliteContext& ctx);

// Reads QTH.dat into Site.ActiveLocator and the program's OwnLocator. A
// missing file is created with the default locator, after a message, and
// sets ElementStatus to kNoLocatorFile; any other failure shows the
// file-error window and sets it too, so that nothing is computed for an
// unknown place.
void LoadOwnLocator(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
