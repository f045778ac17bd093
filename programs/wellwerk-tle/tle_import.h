// wellwerk-tle: two-line element files become own satellites of wellwerk
// in the current directory (NAME.TLE, NAME.DAT and satname.dat), and
// --list shows how old the element sets of the own satellites are and
// which model computes them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tle {

inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeRefused = 1;
inline constexpr int kExitNothingDone = 2;

// Runs the program on its arguments (without the program's own name):
// "-" reads `in`, reports go to `out`, messages to `err`. nowSeconds is the
// present as seconds since 1970 UTC, for the age of element sets and the
// model --list names; simpleModel: WELLWERK_MODEL=simple. The exit status.
int RunTleProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, platform::Files& files, int64_t nowSeconds,
                  bool simpleModel = false);

// Seconds since 1970 UTC of an Epoch (YYDDD.dddddddd, YY from 1900).
double EpochUnixSeconds(double epoch);
// "10.11.2026 04:12:03" of seconds since 1970 UTC, rounded to the second.
std::string FormatUtc(double unixSeconds);

}  // namespace tle
