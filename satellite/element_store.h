// The files of the satellite subsystem as records, without any screen: the
// element files (one per satellite, the 128-byte layout of
// orbit/kepler_elements.h) and the register of own satellites satname.dat
// (256-byte records, one ShortString of capacity 255 each). The menus and
// wellwerk-tle both write them through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orbit/kepler_elements.h"
#include "platform/files.h"

namespace satellite {

// Replaces the element file whole (written beside it, flushed, renamed):
// a failure leaves the old set. The DOS result code.
int StoreElementSetFile(platform::Files& files, std::string_view name,
                        const orbit::KeplerElementSet& elements);

// Replaces the two-line file beside the element file elementFileName
// (NAME.TLE beside NAME.DAT) whole with text, as StoreElementSetFile does.
int StoreTwoLineFile(platform::Files& files, std::string_view elementFileName,
                     std::string_view text);

// satname.dat.
inline constexpr char kSatelliteNameFile[] = "satname.dat";
inline constexpr std::size_t kRegisteredNameCapacity = 255;
inline constexpr std::size_t kSatelliteNameRecordSize = 256;
inline constexpr std::size_t kSatelliteNameOffset = 0;
// A register of more names than a 16-bit count numbers is not read (the
// readers below give platform::kTooLarge): it is no register.
inline constexpr int64_t kMaxSatelliteNames = 32767;

std::string PackSatelliteName(std::string_view name);
std::string UnpackSatelliteName(std::string_view record);

// Appends one name after the last record, creating the file when it is
// missing; flushed before it returns. The DOS result code.
int AppendSatelliteName(platform::Files& files, std::string_view name);
// The names in file order; 2 when the file is missing.
int ReadSatelliteNames(platform::Files& files, std::vector<std::string>& names);

}  // namespace satellite
