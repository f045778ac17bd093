/*
 * Turns a satellite's files into a model, and a model, a station and a moment into figures.
 * LoadOwnSatellite reads and unpacks the element set, then passes it to ChooseOrbitModel, which
 * adds the two-line file and leaves the decision to orbit::ChooseSatelliteModel. ViewAt works on
 * the finished model and keeps nothing between calls, so moments can be asked for in any order.
 */
#include "satellite/orbit_model.h"

#include <cmath>
#include <string_view>

#include "orbit/doppler.h"
#include "platform/clock.h"
#include "platform/dos_result.h"

namespace satellite {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// The own model's slant range at utcHours of the date, on a state
// prepared for it.
double ownSlantRange(const orbit::SatelliteModel& m, const orbit::Observer& observer,
                     const orbit::WorkingDate& date, double utcHours, orbit::OrbitState o) {
  // The state comes by value, so the caller's prepared state stays unchanged for its next call.
  orbit::ComputePosition(m.elements, observer, date, utcHours, o);
  return orbit::DopplerAndPathLoss(o, observer).SlantRange;
}

}  // namespace

bool SimpleModelRequested(const char* setting) {
  return setting != nullptr && std::string_view(setting) == kSimpleModel;
}

std::string TwoLineFileName(std::string_view elementFileName) {
  // Without a dot rfind gives npos and substr takes the whole name: "ISS" also becomes "ISS.TLE".
  const std::size_t dot = elementFileName.rfind('.');
  return std::string(elementFileName.substr(0, dot)) + ".TLE";
}

orbit::TwoLineFile ReadTwoLineFile(platform::Files& files, std::string_view elementFileName) {
  orbit::TwoLineFile found;
  platform::RecordFile file(files, TwoLineFileName(elementFileName), 1);
  const int opened = file.Reset(platform::Access::Read);
  // File not found is no fault: the result keeps its default state, the same one ChooseOrbitModel
  // passes on for the simple model.
  if (opened == 2) return found;
  // Set before anything else can fail, so that each exit below reports unreadable unless the whole
  // read succeeds.
  found.state = orbit::TwoLineFileState::kUnreadable;
  if (opened) return found;
  std::int64_t size = 0;
  std::string text;
  int code = file.Size(size);
  // 1024 bytes still fit, 1025 do not. An empty file skips the read and counts as read, with empty
  // text.
  const bool fits = size <= kTwoLineFileLimit;
  if (code == 0 && fits && size > 0) code = file.ReadRecords(size, text);
  const int closed = file.Close();
  if (code == 0 && fits && closed == 0) {
    found.state = orbit::TwoLineFileState::kRead;
    found.text = std::move(text);
  }
  return found;
}

orbit::SatelliteModel ChooseOrbitModel(platform::Files& files, std::string_view elementFileName,
                                       const orbit::KeplerElementSet& fileSet,
                                       std::string_view satelliteName, bool simpleRequested) {
  // With the simple model asked for, no two-line file is even looked at.
  const orbit::TwoLineFile twoLines =
      simpleRequested ? orbit::TwoLineFile{} : ReadTwoLineFile(files, elementFileName);
  return orbit::ChooseSatelliteModel(fileSet, satelliteName, twoLines, simpleRequested);
}

int LoadOwnSatellite(platform::Files& files, std::string_view name, bool simpleRequested,
                     orbit::SatelliteModel& model) {
  const std::string fileName = std::string(name) + ".DAT";
  std::string bytes;
  if (int code = platform::ReadWholeFile(files, fileName, bytes)) return code;
  orbit::KeplerElementSet set;
  // A set that cannot be unpacked is reported like a failed read; model is assigned only after
  // both steps succeed.
  if (!orbit::UnpackElementSet(bytes, set)) return platform::kDiskReadError;
  model = ChooseOrbitModel(files, fileName, set, name, simpleRequested);
  return 0;
}

SatelliteView ViewAt(const orbit::SatelliteModel& model, double latitudeDeg, double longitudeDeg,
                     double unixSeconds) {
  // floor, not truncation, keeps the time of day positive before 1970: -1 s is day -1 and 86399 s.
  // 90000 s gives day 1 and 1.0 h.
  const double day = std::floor(unixSeconds / kSecondsPerDay);
  const platform::DosDate civil = platform::CivilFromDays(static_cast<std::int64_t>(day));
  const orbit::WorkingDate date{civil.day, civil.month, civil.year - 1900};
  const double utcHours = (unixSeconds - day * kSecondsPerDay) / 3600.0;
  const orbit::Observer observer = orbit::ObserverAt(latitudeDeg, longitudeDeg);
  // Kept const beside the working copy o, because the range rate below needs the untouched state
  // twice more.
  const orbit::OrbitState prepared =
      orbit::PrepareOrbit(model.elements, model.elements.MeanMotion, model.name, date);
  orbit::OrbitState o = prepared;
  SatelliteView v;
  v.sgp4Error = orbit::ComputeModelPosition(model, observer, orbit::Sgp4Observer(observer), date,
                                            utcHours, o);
  v.fromSgp4 = o.FromSgp4;
  v.azimuthDeg = o.Azimuth;
  v.elevationDeg = o.Elevation;
  // Tests the result, not the model's choice, since an SGP4 model can fall back for a single
  // moment.
  if (v.fromSgp4) {
    v.rangeKm = o.SlantRange;
    v.rangeRateKmPerS = o.RangeRate;
  } else {
    // Half a second in hours. The two ranges lie one second apart, so their difference is already
    // km/s. At midnight the earlier hour is slightly negative, but the date stays that of the
    // prepared state.
    constexpr double kHalfSecond = 0.5 / 3600.0;
    v.rangeKm = orbit::DopplerAndPathLoss(o, observer).SlantRange;
    v.rangeRateKmPerS = ownSlantRange(model, observer, date, utcHours + kHalfSecond, prepared) -
                        ownSlantRange(model, observer, date, utcHours - kHalfSecond, prepared);
  }
  v.latitudeDeg = o.SatLatitude;
  v.longitudeDeg = o.SatLongitude;
  v.heightKm = o.Height;
  // Velocity is per hour: 27000 gives 7.5 km/s.
  v.speedKmPerS = o.Velocity / 3600.0;
  v.footprintRadiusKm = o.FootprintRadius;
  v.orbitNumber = o.OrbitNumber;
  v.meanAnomalyDeg = o.MaDegrees;
  return v;
}

}  // namespace satellite
