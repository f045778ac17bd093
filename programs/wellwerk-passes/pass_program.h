// wellwerk-passes: the next passes of the own and the built-in satellites
// over the station (locator from QTH.dat in the current directory, or
// --locator), one line per pass sorted by AOS, as a table or as CSV.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/files.h"

namespace passes {

inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeSkipped = 1;
inline constexpr int kExitNothingDone = 2;

// Runs the program on its arguments (without the program's own name): the
// table goes to `out`, messages to `err`. nowSeconds (since 1970, UTC) is
// the start without --from; modelSetting is WELLWERK_MODEL (null when
// unset). The exit status.
int RunPassesProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     platform::Files& files, double nowSeconds, const char* modelSetting);

}  // namespace passes
