// The two lists that step the time through the orbit of the current
// satellite: the orbit list for the printer or a text file (from the start
// moment to the end of a chosen day of the month, optionally only the
// audible part), and the day list on the screen in two columns per page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

// The settings of one orbit-list run.
struct ListSettings {
  double StepMinutes = 0;                    // 0 < value < 121
  int16_t LastDay = 0;                       // CurrentDay <= value <= 31
  bool AudibleOnly = false;                  // only lines above -2 degrees elevation
  bool ToFile = false;                       // a text file (and the screen) instead of the printer
  std::string ListFileName;                  // CP437, capacity 12
  uint8_t ListKey = '0';                     // last key typed during the run; ESC ends it
  int16_t LinesThisDay = 0;                  // steps of the current day; 1: a header is due
  std::unique_ptr<platform::TextFile> File;  // open while a file run lasts
};

inline constexpr std::size_t kListFileNameCapacity = 12;

// The column header of the printed list.
inline constexpr char kOrbitListColumns[] =
    "UTC     Richtg  Elevt  Squint  Breite  Laenge   Range   MA   Mode   Orbit #";

// Why a list file name (upper-cased, cut to 12) is refused; empty when it
// is taken. A list never replaces a data file of the program, in any
// spelling or through a link.
std::string RefusedListFileName(const platform::Files& files, std::string_view name);

// The printed line of the last computed moment (at most 78 characters).
std::string OrbitListLine(const SatelliteContext& ctx);

// The mode text of the lists: OSCAR 13's schedule, "B   " for OSCAR 10,
// "ON  " for every other satellite.
std::string ListModeText(const SatelliteContext& ctx);

// Program option 5 and bottom-menu choice 5: expects the working date and
// ctx.UtcHours to hold the start moment and the orbit to be prepared.
void PrintOrbitList(shell::Program& p, SatelliteContext& ctx);

// The steps of the orbit list; each false after a file error (shown).
bool PrintDialog(shell::Program& p, SatelliteContext& ctx, ListSettings& list);
bool PrintHeader(shell::Program& p, SatelliteContext& ctx, ListSettings& list);
bool PrintLine(shell::Program& p, SatelliteContext& ctx, ListSettings& list);
bool PrintLoop(shell::Program& p, SatelliteContext& ctx, ListSettings& list);

// Program option 6: asks for date, time and step itself.
void DayList(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
