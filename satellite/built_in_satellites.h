// The thirteen satellites the menus offer by letter, with the file
// spellings the computing and the entry menus open.
#pragma once

#include <array>
#include <cstdint>

namespace satellite {

struct BuiltInSatellite {
  char key;                 // 'a'..'m' in the menus
  const char* name;         // the name the computations know it by
  const char* computeFile;  // spelling the satellite menu opens
  const char* entryFile;    // spelling of the entry list
  int16_t code;             // SatelliteCode
};
extern const std::array<BuiltInSatellite, 13> kBuiltInSatellites;

}  // namespace satellite
