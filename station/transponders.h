// transponder.txt in the data directory: per satellite the frequencies the
// radio is tuned to. One line a satellite, fields separated by blanks:
//   NAME  DOWNLINK-MHZ  UPLINK-MHZ|-  [MODE]
// the name as the satellite menus know it (any case), "#" starts a
// comment. The line MOON gives the operating frequency of EME.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace station {

inline constexpr char kTransponderFile[] = "transponder.txt";
// A line of more bytes than this is not one of the file's.
inline constexpr std::size_t kLongestTransponderLine = 200;
inline constexpr int kMostTransponderLines = 10000;
inline constexpr int64_t kLargestTransponderFile = 1 << 20;

struct Transponder {
  std::string name;  // as written
  double downlinkMhz = 0;
  std::optional<double> uplinkMhz;
  std::string mode;  // as written, may be empty
};

struct TransponderList {
  std::vector<Transponder> entries;
  std::vector<int> badLines;  // numbers of the lines that were skipped
};

// The lines of the file's text; a line that cannot be read is skipped.
TransponderList ParseTransponders(std::string_view text);
// The first entry for the name, without regard to case.
const Transponder* FindTransponder(const TransponderList& list, std::string_view name);

// The file, read whole when it is not far too large (then its line 1 is
// bad); no file gives no entries, result the DOS code (0, 2 when there is
// none).
TransponderList LoadTransponders(platform::Files& files, int& result);

}  // namespace station
