// The files of the satellite subsystem: element files (one per satellite,
// the 128-byte layout of kepler_elements.h), the register of own satellites
// satname.dat (256-byte records, one ShortString of capacity 255 each), and
// the own locator as the satellite computations read it from QTH.dat.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "satellite/kepler_elements.h"
#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

// Reads the element file named in ctx.DataFileName into ctx.Elements and
// FileMeanMotion. A missing file shows its message and sets ElementStatus
// to kNoElementFile; any other failure (a short file included) shows the
// file-error window and sets kUnreadableElementFile, leaving the set as it
// was. True when the set was read.
bool LoadElementSet(shell::Program& p, SatelliteContext& ctx);

// Replaces the element file whole (written beside it, flushed, renamed):
// a failure leaves the old set. The DOS result code.
int StoreElementSetFile(platform::Files& files, std::string_view name,
                        const KeplerElementSet& elements);

// satname.dat.
inline constexpr char kSatelliteNameFile[] = "satname.dat";
inline constexpr std::size_t kRegisteredNameCapacity = 255;
inline constexpr std::size_t kSatelliteNameRecordSize = 256;
inline constexpr std::size_t kSatelliteNameOffset = 0;

std::string PackSatelliteName(std::string_view name);
std::string UnpackSatelliteName(std::string_view record);

// Appends one name after the last record, creating the file when it is
// missing; flushed before it returns. The DOS result code.
int AppendSatelliteName(platform::Files& files, std::string_view name);
// The names in file order; 2 when the file is missing.
int ReadSatelliteNames(platform::Files& files, std::vector<std::string>& names);

// Reads QTH.dat into Site.ActiveLocator and the program's OwnLocator. A
// missing file is created with the default locator, after a message, and
// sets ElementStatus to kNoLocatorFile; any other failure shows the
// file-error window and sets it too, so that nothing is computed for an
// unknown place.
void LoadOwnLocator(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
