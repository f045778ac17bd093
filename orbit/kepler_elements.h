// The Kepler element set of one satellite, its element file (sixteen
// little-endian doubles, one 8-byte record each, 128 bytes, no header), and
// the rules the entry screen applies to the elements: accepted ranges,
// default decay, epoch date, schedule defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbit {

// Classical elements plus the OSCAR 13 transponder schedule, in file order.
struct KeplerElementSet {
  double Epoch = 0;            // YYDDD.dddddddd, YY = year - 1900
  double Inclination = 0;      // degrees
  double Raan = 0;             // degrees, at epoch
  double Eccentricity = 0;     //
  double ArgPerigee = 0;       // degrees, at epoch
  double MeanAnomaly = 0;      // degrees, at epoch
  double MeanMotion = 0;       // revolutions per day
  double Decay = 0;            // revolutions per day squared
  double EpochRevolution = 0;  // orbit number at epoch
  double EpochDay = 0;         // 1-31, derived from Epoch
  double EpochMonth = 0;       // 1-12, derived from Epoch
  double EpochYear = 0;        // YY, derived from Epoch
  double MaTransponderOn = 0;  // MA units, 256 to the orbit from perigee
  double MaModeJlStart = 0;
  double MaModeJlEnd = 0;
  double MaTransponderOff = 0;
};

// The element file: record n (1-based) holds one value at (n - 1) * 8.
inline constexpr std::size_t kElementRecordSize = 8;
inline constexpr std::size_t kElementCount = 16;
inline constexpr std::size_t kElementFileSize = kElementRecordSize * kElementCount;

inline constexpr std::size_t kEpochOffset = 0;
inline constexpr std::size_t kInclinationOffset = 8;
inline constexpr std::size_t kRaanOffset = 16;
inline constexpr std::size_t kEccentricityOffset = 24;
inline constexpr std::size_t kArgPerigeeOffset = 32;
inline constexpr std::size_t kMeanAnomalyOffset = 40;
inline constexpr std::size_t kMeanMotionOffset = 48;
inline constexpr std::size_t kDecayOffset = 56;
inline constexpr std::size_t kEpochRevolutionOffset = 64;
inline constexpr std::size_t kEpochDayOffset = 72;
inline constexpr std::size_t kEpochMonthOffset = 80;
inline constexpr std::size_t kEpochYearOffset = 88;
inline constexpr std::size_t kMaTransponderOnOffset = 96;
inline constexpr std::size_t kMaModeJlStartOffset = 104;
inline constexpr std::size_t kMaModeJlEndOffset = 112;
inline constexpr std::size_t kMaTransponderOffOffset = 120;

// The 128 bytes of the element file.
std::string PackElementSet(const KeplerElementSet& elements);
// The set the first 128 bytes hold; false (and the set untouched) when
// there are fewer.
bool UnpackElementSet(std::string_view bytes, KeplerElementSet& elements);

// Decay-limit codes of the satellite groups.
inline constexpr int16_t kOscar13Code = 5;
inline constexpr int16_t kOwnSatelliteCode = 15;

// The entry screen's nine fields, 1-9 in the order of the file.
inline constexpr int kFirstElementField = 1;
inline constexpr int kLastElementField = 9;
double& ElementField(KeplerElementSet& elements, int field);

// Whether the entry screen takes value for field 1-9. A correction also
// caps the inclination below 180 and tests the epoch on its whole part.
bool AcceptsElementValue(int field, double value, bool correcting);

// Replaces a Decay outside its satellite group's range by the group's
// default; codes of no group (own satellites) keep any value.
void DefaultDecay(KeplerElementSet& elements, int16_t satelliteCode);

// Zero schedule values become 1, 110, 145 and 256.
void ApplyScheduleDefaults(KeplerElementSet& elements);

// EpochDay, EpochMonth and EpochYear from Epoch.
void DecodeEpochDate(KeplerElementSet& elements);

}  // namespace orbit
