// station.log in the data directory: what became of the rotator and the
// radio, one line a change with its UTC time, appended. A log that cannot
// be written is left alone: the station works the same without it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace station {

inline constexpr char kStationLogFile[] = "station.log";

// "2026-12-31 16:21:06 UTC  text" (text UTF-8), without the newline.
std::string StationLogLine(int64_t unixMicros, std::string_view text);
// Appends the line and a newline; the result is not anybody's concern.
void AppendStationLog(platform::Files& files, int64_t unixMicros, std::string_view text);

}  // namespace station
