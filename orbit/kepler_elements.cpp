/*
 * Stores, checks and completes a satellite's Kepler elements. One table ties each field to its
 * byte offset, and packing, unpacking and access by field number all go through it. The checks
 * only judge a value, while the default and date functions change the set in place. The date
 * fields are not kept in step with the epoch, so DecodeEpochDate must run again after the epoch
 * changes.
 */
#include "orbit/kepler_elements.h"

#include <array>
#include <cmath>

#include "platform/record_codec.h"

namespace orbit {
namespace {

// Every field with its place in the file, in file order.
struct FieldPlace {
  double KeplerElementSet::*field;
  std::size_t offset;
};
// ElementField indexes this table by position, so the first nine rows must stay in the order of
// the entry screen's field numbers.
constexpr std::array<FieldPlace, kElementCount> kFieldPlaces = {{
    {&KeplerElementSet::Epoch, kEpochOffset},
    {&KeplerElementSet::Inclination, kInclinationOffset},
    {&KeplerElementSet::Raan, kRaanOffset},
    {&KeplerElementSet::Eccentricity, kEccentricityOffset},
    {&KeplerElementSet::ArgPerigee, kArgPerigeeOffset},
    {&KeplerElementSet::MeanAnomaly, kMeanAnomalyOffset},
    {&KeplerElementSet::MeanMotion, kMeanMotionOffset},
    {&KeplerElementSet::Decay, kDecayOffset},
    {&KeplerElementSet::EpochRevolution, kEpochRevolutionOffset},
    {&KeplerElementSet::EpochDay, kEpochDayOffset},
    {&KeplerElementSet::EpochMonth, kEpochMonthOffset},
    {&KeplerElementSet::EpochYear, kEpochYearOffset},
    {&KeplerElementSet::MaTransponderOn, kMaTransponderOnOffset},
    {&KeplerElementSet::MaModeJlStart, kMaModeJlStartOffset},
    {&KeplerElementSet::MaModeJlEnd, kMaModeJlEndOffset},
    {&KeplerElementSet::MaTransponderOff, kMaTransponderOffOffset},
}};

// Epochs are YYDDD with YY counted from 1900: 1988 up to the end of 2099.
constexpr double kLowestEpoch = 88000;
// Both limits are exclusive; the year 2000 is YY 100, so its epochs start at 100001.
constexpr double kEpochLimit = 200000;

struct DecayGroup {
  // Shorter lists are filled up with zeros, which DefaultDecay skips, so 0 cannot serve as a
  // satellite code.
  int16_t codes[7];
  double lowest;
  double highest;
  double fallback;
};
constexpr DecayGroup kDecayGroups[] = {
    {{2, 5}, -7e-06, 7e-06, 3e-07},       {{3, 8, 9, 10, 11, 12, 13}, -6.5e-05, 6.5e-05, 1.117e-05},
    {{1}, -0.0005, 0.0008, 0.0003},       {{4}, -5e-06, 5e-06, -2.5e-07},
    {{6, 7}, -5.5e-06, 5.5e-06, 7.1e-07},
};

}  // namespace

std::string PackElementSet(const KeplerElementSet& elements) {
  std::string bytes(kElementFileSize, '\0');
  for (const FieldPlace& place : kFieldPlaces)
    platform::PutDouble(bytes, place.offset, elements.*place.field);
  return bytes;
}

bool UnpackElementSet(std::string_view bytes, KeplerElementSet& elements) {
  // The size is tested before the first write, so a short input leaves the set as it was. Bytes
  // past the 128th are ignored.
  if (bytes.size() < kElementFileSize) return false;
  for (const FieldPlace& place : kFieldPlaces)
    elements.*place.field = platform::GetDouble(bytes, place.offset);
  return true;
}

// Numbers out of range are clamped rather than refused: 0 gives Epoch and 12 gives
// EpochRevolution. The reference points into the caller's set and lives no longer than it.
double& ElementField(KeplerElementSet& elements, int field) {
  const int index = field < kFirstElementField  ? 0
                    : field > kLastElementField ? kLastElementField - 1
                                                : field - 1;
  return elements.*kFieldPlaces[static_cast<std::size_t>(index)].field;
}

bool AcceptsElementValue(int field, double value, bool correcting) {
  switch (field) {
    case 1: {
      // With the fraction cut, 88000.5 fails as a correction, since 88000 is not above the limit,
      // but passes as a first entry.
      const double epoch = correcting ? std::trunc(value) : value;
      return epoch > kLowestEpoch && epoch < kEpochLimit;
    }
    case 2:
      return !correcting || value < 180;
    case 3:
    case 5:
    case 6:
      return value < 360;
    case 4:
      return value > 0 && value < 0.98;
    case 7:
      return value > 0 && value < 17;
    case 8:
      return std::fabs(value) < 0.01;
    default:
      return true;
  }
}

void DefaultDecay(KeplerElementSet& elements, int16_t satelliteCode) {
  for (const DecayGroup& group : kDecayGroups) {
    for (int16_t code : group.codes) {
      if (code == 0 || code != satelliteCode) continue;
      // The range ends themselves are kept. For code 5 a decay of 1e-05 lies above 7e-06 and
      // becomes 3e-07.
      if (elements.Decay < group.lowest || elements.Decay > group.highest)
        elements.Decay = group.fallback;
      // The first group holding the code decides, whether or not the value was replaced.
      return;
    }
  }
}

// Zero stands for not set, so a schedule value of exactly 0 cannot be kept. Calling it twice
// changes nothing more.
void ApplyScheduleDefaults(KeplerElementSet& elements) {
  if (elements.MaTransponderOn == 0) elements.MaTransponderOn = 1;
  if (elements.MaModeJlStart == 0) elements.MaModeJlStart = 110;
  if (elements.MaModeJlEnd == 0) elements.MaModeJlEnd = 145;
  if (elements.MaTransponderOff == 0) elements.MaTransponderOff = 256;
}

// Splits YYDDD and finds the month from the days that precede it. Epoch 88123.5 gives year 88 and
// day 123; in a leap year 121 days come before May, so the result is 2 May. The fraction of the
// day is dropped.
void DecodeEpochDate(KeplerElementSet& elements) {
  const double year = std::trunc(elements.Epoch / 1000);
  const double dayOfYear = std::fmod(std::trunc(elements.Epoch), 1000.0);
  // Every year divisible by four counts as a leap year, 2000 rightly so.
  const double february = std::trunc(year / 4) * 4 == year ? 29 : 28;
  // Days before the start of months 2..12.
  const double before[11] = {31,
                             31 + february,
                             62 + february,
                             92 + february,
                             123 + february,
                             153 + february,
                             184 + february,
                             215 + february,
                             245 + february,
                             276 + february,
                             306 + february};
  // January stands unless the loop finds a later month.
  double month = 1;
  double day = dayOfYear;
  // Runs from December down, so the first month whose preceding days are exceeded is the right
  // one.
  for (int k = 10; k >= 0; --k) {
    if (dayOfYear > before[k]) {
      month = k + 2;
      day = dayOfYear - before[k];
      break;
    }
  }
  elements.EpochDay = day;
  elements.EpochMonth = month;
  elements.EpochYear = year;
}

}  // namespace orbit
