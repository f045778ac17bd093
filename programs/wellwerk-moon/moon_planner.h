// wellwerk-moon: the EME planning table for the own station (locator from
// QTH.dat in the current directory): the moon's direction, distance, echo
// doppler and path loss per step, or with a DX station the common moon
// windows and the doppler of the other's signal.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/files.h"

namespace moon_planner {

inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeRefused = 1;
inline constexpr int kExitNothingDone = 2;

// Runs the program on its arguments (without the program's own name); the
// table goes to `out`, messages to `err`. nowSeconds (since 1970, UTC) is
// the start without --from. The exit status.
int RunMoonProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   platform::Files& files, double nowSeconds);

// A moment above both horizons: from `start` to `end`, seconds since 1970.
struct MoonWindow {
  double start = 0;
  double end = 0;
};

// The stretches of [from, to] in which both stations see the moon at least
// minElevation degrees high (by the moon theory of moon_distance.h), each
// edge found to the second. A stretch shorter than a minute may be missed.
std::vector<MoonWindow> CommonMoonWindows(const std::string& ownLocator,
                                          const std::string& dxLocator, double from, double to,
                                          double minElevation);

}  // namespace moon_planner
