// Entering an element set: the entry menu of the built-in satellites, the
// entry screen with its nine fields, the confirmation and correction loop,
// the OSCAR 13 schedule questions, and writing the element file.
#pragma once

#include "satellite/satellite_context.h"
#include "shell/menu_layout.h"
#include "shell/program.h"

namespace satellite {

// With fromOwnMenu false: the entry menu, then a set for the chosen
// satellite, back to the menu after each stored set, until its "x". With
// true: one set for the file named in ctx.SatelliteName (an own satellite,
// N.DAT), SatelliteCode set by the caller. ESC before the first field
// leaves without writing. The stored set stays in ctx.Elements. True when
// the one set of an own satellite was stored (the menu form returns false).
bool EnterElementSet(shell::Program& p, SatelliteContext& ctx, bool fromOwnMenu);

// The choice of a menu whose items are letters: 1..lastLetterItem for the
// letters from a, 24 for x; by mouse on the menu's layout when the mouse is
// on, else by key.
int ReadLetterChoice(shell::Program& p, int lastLetterItem, const shell::MenuLayout& menu);

// Re-reads field 1-9 on the entry screen with the correction's rules.
void CorrectElementField(shell::Program& p, SatelliteContext& ctx, int field);

}  // namespace satellite
