/*
 * Formats one event with its UTC time and appends it to the log, opening and closing the file for
 * each line.
 */
#include "station/station_log.h"

#include <cstdio>

#include "platform/clock.h"

namespace station {

std::string StationLogLine(int64_t unixMicros, std::string_view text) {
  int64_t seconds = unixMicros / 1'000'000;
  // Division rounds toward zero, so times before 1970 need both corrections: -1 microsecond
  // becomes second -1, then day -1 with 86399 seconds, 1969-12-31 23:59:59.
  if (unixMicros % 1'000'000 < 0) --seconds;  // before 1970: the second it falls in
  int64_t days = seconds / 86400;
  int64_t ofDay = seconds % 86400;
  if (ofDay < 0) {
    ofDay += 86400;
    --days;
  }
  const platform::DosDate d = platform::CivilFromDays(days);
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d UTC  ", d.year, d.month, d.day,
                static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                static_cast<int>(ofDay % 60));
  return stamp + std::string(text);
}

void AppendStationLog(platform::Files& files, int64_t unixMicros, std::string_view text) {
  platform::TextFile log(files, kStationLogFile);
  if (log.Append() != 0) return;
  log.Write(StationLogLine(unixMicros, text) + "\n");
  log.Close();
}

}  // namespace station
