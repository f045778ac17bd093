/*
 * Settles whether a satellite is computed with SGP4 or with the program's own model, then gives
 * its place in the station's sky at a requested second. ChooseModel's result goes into the
 * PassModel constructor, which fixes station, epoch and step bounds; LookAt then branches by the
 * kind chosen. Both branches keep state between calls, so an object must not be used by two
 * threads at once. A moment the model cannot compute comes back as a look that is not valid.
 */
#include "programs/wellwerk-passes/pass_models.h"

#include <cmath>

#include "locator/locator_conversions.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "satellite/orbit_model.h"

namespace passes {
namespace {

constexpr double kSecondsPerDay = 86400.0;

ModelChoice ownModel(std::string note = {}) {
  ModelChoice choice;
  choice.note = std::move(note);
  return choice;
}

// Seconds since 1970 of an Epoch field (YYDDD.ddd, YY from 1900).
double epochUnixSeconds(double epoch) {
  // The thousands count years from 1900 and run on past 99: 127123.5 gives yy 127 and day 123.5,
  // noon of day 123 in 2027.
  const double yy = std::trunc(epoch / 1000);
  const double jd = orbit::TleEpochJulianDate(1900 + static_cast<int>(yy), epoch - yy * 1000);
  return (jd - orbit::kUnixEpochJulianDate) * kSecondsPerDay;
}

}  // namespace

ModelChoice ChooseModel(platform::Files& files, std::string_view name, std::string_view elementFile,
                        const orbit::KeplerElementSet& elements, bool builtIn, bool simpleModel) {
  // Built-in satellites leave here, before the two-line file is considered.
  if (builtIn) return ownModel();
  const orbit::SatelliteModel model =
      satellite::ChooseOrbitModel(files, elementFile, elements, name, simpleModel);
  const std::string shown = platform::CpToUtf8(satellite::TwoLineFileName(elementFile));
  switch (model.choice) {
    case orbit::ModelChoice::kSgp4: {
      ModelChoice choice;
      choice.kind = ModelKind::kSgp4;
      choice.sgp4 = model.sgp4.model;
      return choice;
    }
    case orbit::ModelChoice::kTwoLinesUnreadable:
      return ownModel(shown + " enthält keinen lesbaren Zwei-Zeilen-Satz");
    case orbit::ModelChoice::kSgp4Refused:
      return ownModel(shown + ": SGP4 kann diesen Satz nicht rechnen");
    // These three fall back without a note, so the caller prints no message for them.
    case orbit::ModelChoice::kNoTwoLines:
    case orbit::ModelChoice::kSimpleRequested:
    case orbit::ModelChoice::kSetChanged:
      break;
  }
  return ownModel();
}

PassModel::PassModel(const ModelChoice& choice, const orbit::KeplerElementSet& elements,
                     std::string_view name, std::string_view locator)
    : kind_(choice.kind), elements_(elements), name_(name) {
  const double latitude = static_cast<double>(locator::LocatorLatitude(locator));
  const double longitude = static_cast<double>(locator::LocatorLongitude(locator));
  observer_ = orbit::ObserverAt(latitude, longitude);
  station_ = orbit::TopocentreOf({latitude, longitude, 0.0});
  const double meanMotion = elements.MeanMotion;
  const double eccentricity = elements.Eccentricity;
  if (kind_ == ModelKind::kSgp4) {
    // The set is the element file's own, so its mean motion and
    // eccentricity bound the steps of either model.
    sgp4_ = choice.sgp4;
    epochUnix_ = (sgp4_.epochJulianDate - orbit::kUnixEpochJulianDate) * kSecondsPerDay;
  } else {
    epochUnix_ = epochUnixSeconds(elements.Epoch);
  }
  bounds_ = orbit::PassOrbitOf(meanMotion, eccentricity);
}

orbit::PassLook PassModel::LookAt(double unixSeconds) {
  return kind_ == ModelKind::kSgp4 ? sgp4Look(unixSeconds) : ownLook(unixSeconds);
}

orbit::PassLook PassModel::sgp4Look(double unixSeconds) {
  // The time is in minutes from the epoch, negative before it. resonance_ is handed over by
  // address and kept for the next call.
  const orbit::Sgp4State state =
      orbit::Sgp4Propagate(sgp4_, (unixSeconds - epochUnix_) / 60.0, &resonance_);
  if (state.error != orbit::Sgp4Error::kNone) return {false, 0, 0, 0};
  // The look angles of the tracking screen, without the figures of the
  // point below the satellite that a pass does not need.
  const orbit::Look look =
      orbit::LookFrom(station_, orbit::EarthFixedFromTeme(state.position, state.velocity,
                                                          orbit::JulianDateFromUnix(unixSeconds)));
  return {true, look.azimuthDeg, look.elevationDeg, look.rangeKm};
}

orbit::PassLook PassModel::ownLook(double unixSeconds) {
  // Floor, not truncation, keeps moments before 1970 in their own day: -1 s is day -1 at about
  // 23.9997 hours.
  const double dayFloor = std::floor(unixSeconds / kSecondsPerDay);
  // Converting NaN or infinity to an integer is undefined, so such a time must end here.
  if (!std::isfinite(dayFloor)) return {false, 0, 0, 0};
  const auto day = static_cast<int64_t>(dayFloor);
  const platform::DosDate civil = platform::CivilFromDays(day);
  const orbit::WorkingDate date{civil.day, civil.month, civil.year - 1900};
  // The flag is needed beside the day number, because 0 is a real day (1 January 1970).
  if (!prepared_ || day != preparedDay_) {
    orbit_ = orbit::PrepareOrbit(elements_, elements_.MeanMotion, name_, date);
    preparedDay_ = day;
    prepared_ = true;
  }
  // The day's mean motion goes into a copy. elements_ must stay as read, since the preparation for
  // another day starts from it again.
  orbit::KeplerElementSet decayed = elements_;
  decayed.MeanMotion = orbit_.MeanMotion;
  const double hours = (unixSeconds - dayFloor * kSecondsPerDay) / 3600.0;
  orbit::ComputePosition(decayed, observer_, date, hours, orbit_);
  // Slant range from the earth's centre angle between station and satellite.
  const double r = orbit_.Radius;
  // Law of cosines: with angle 0, the satellite straight overhead, the range is Radius less the
  // earth's radius.
  const double gamma = orbit_.CentralAngle * 3.14159265358979323846 / 180.0;
  const double range = std::sqrt(r * r + orbit::kEarthRadius * orbit::kEarthRadius -
                                 2 * r * orbit::kEarthRadius * std::cos(gamma));
  if (!std::isfinite(orbit_.Elevation) || !std::isfinite(orbit_.Azimuth) || !std::isfinite(range))
    return {false, 0, 0, 0};
  return {true, orbit_.Azimuth, orbit_.Elevation, range};
}

}  // namespace passes
