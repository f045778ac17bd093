#include "orbit/sgp4_orbit_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "orbit/sgp4_constants.h"

namespace orbit {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDegreesPerRadian = 180.0 / kPi;
constexpr double kMinutesPerDay = 1440.0;
// Radians per minute to degrees per day.
constexpr double kRateToDegreesPerDay = kMinutesPerDay * kDegreesPerRadian;

constexpr double kKeplerTolerance = 1.0e-12;  // radians
constexpr int kKeplerSteps = 50;

// Eccentric anomaly of a mean anomaly (radians) by Newton's method, from a
// start that converges for every eccentricity below 1.
double eccentricAnomaly(double m, double e) {
  double big = e < 0.8 ? m : kPi;
  for (int step = 0; step < kKeplerSteps; ++step) {
    const double d = (big - e * std::sin(big) - m) / (1.0 - e * std::cos(big));
    big -= d;
    if (std::fabs(d) < kKeplerTolerance) break;
  }
  return big;
}

// Degrees 0..360 of an angle in radians.
double degrees0To360(double radians) {
  double d = std::fmod(radians * kDegreesPerRadian, 360.0);
  if (d < 0) d += 360.0;
  return d;
}

// The mean argument of latitude (perigee plus mean anomaly), counted on
// from the epoch without wrapping: the model's secular rates and drag
// terms give it to a small fraction of a turn, the mean elements of the
// moment give it exactly within the turn.
double unwrappedArgumentOfLatitude(const Sgp4Model& m, const Sgp4MeanElements& now, double t) {
  double rate = m.mdot + m.argpdot;
  if (m.deepSpace) rate += m.deep.dmdt + m.deep.domdt;
  const double t2 = t * t;
  const double drag = m.t2cof * t2 + m.t3cof * t2 * t + t2 * t2 * (m.t4cof + t * m.t5cof);
  const double estimate =
      m.epochMean.argPerigee + m.epochMean.meanAnomaly + rate * t + m.epochMean.meanMotion * drag;
  double d = now.argPerigee + now.meanAnomaly - estimate;
  d -= kTwoPi * std::nearbyint(d / kTwoPi);
  return estimate + d;
}

}  // namespace

Sgp4Satellite Sgp4SatelliteOf(const TwoLineElementSet& set) {
  Sgp4Satellite s;
  s.model = Sgp4Init(ToSgp4Elements(set));
  s.epochRevolution = set.Revolution;
  // The day of the year counts on from January 1 as the day of the month.
  s.epochDayNumber = ComputeDayNumber(set.EpochYear - 1900, 1, set.EpochDay);
  return s;
}

Topocentre Sgp4Observer(const Observer& observer) {
  return TopocentreOf({observer.ObserverLatitude, observer.ObserverLongitude, 0.0});
}

Sgp4Error ComputeSgp4Position(const Sgp4Satellite& s, const KeplerElementSet& el,
                              const Observer& obs, const Topocentre& station,
                              const WorkingDate& date, double utcHours, OrbitState& o) {
  const double dayNumber =
      ComputeDayNumber(date.YearSince1900, date.Month, date.Day + utcHours / 24.0);
  const double minutes = (dayNumber - s.epochDayNumber) * kMinutesPerDay;
  const Sgp4State state = Sgp4Propagate(s.model, minutes);
  if (state.error != Sgp4Error::kNone) return state.error;
  const double julianDate = kDayNumberZeroJulianDate + dayNumber;
  const SatelliteLook seen = LookAtSatellite(station, state.position, state.velocity, julianDate);
  const Sgp4MeanElements& mean = state.mean;
  const Sgp4Model& m = s.model;

  o.DayNumber = dayNumber;
  o.SiderealTime = GreenwichMeanSiderealTime(julianDate) * kDegreesPerRadian;
  o.MeanMotion = mean.meanMotion * kMinutesPerDay / kTwoPi;
  o.Period = kMinutesPerDay / o.MeanMotion;
  o.SemiMajorAxis = std::pow(sgp4::kXke / mean.meanMotion, sgp4::kTwoThirds) * sgp4::kEarthRadius;
  o.RaanRate = (m.nodedot + (m.deepSpace ? m.deep.dnodt : 0.0)) * kRateToDegreesPerDay;
  o.ArgPerigeeRate = (m.argpdot + (m.deepSpace ? m.deep.domdt : 0.0)) * kRateToDegreesPerDay;
  o.RaanNow = degrees0To360(mean.raan);
  o.ArgPerigeeNow = degrees0To360(mean.argPerigee);

  const double turns = unwrappedArgumentOfLatitude(m, mean, minutes) / kTwoPi;
  const double epochTurns = (m.epochMean.argPerigee + m.epochMean.meanAnomaly) / kTwoPi;
  o.Revolutions = turns - epochTurns;
  o.OrbitNumber = s.epochRevolution + std::floor(turns) - std::floor(epochTurns);
  o.TimeSincePerigee = minutes / kMinutesPerDay;

  // Mean, eccentric and true anomaly of the mean orbit.
  o.MaDegrees = degrees0To360(mean.meanAnomaly);
  o.MaUnits = 256.0 * o.MaDegrees / 360.0;
  o.MinutesSincePerigee = o.Period * o.MaDegrees / 360.0;
  const double e = mean.eccentricity;
  const double big = eccentricAnomaly(mean.meanAnomaly, e);
  o.EccentricAnomaly = degrees0To360(big);
  o.TrueAnomaly =
      degrees0To360(std::atan2(std::sqrt(1.0 - e * e) * std::sin(big), std::cos(big) - e));
  o.ArgOfLatitude = std::fmod(o.ArgPerigeeNow + o.TrueAnomaly, 360.0);

  const Vec3& r = state.position;
  o.Radius = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  o.Height = seen.below.heightKm;
  o.FootprintRadius = seen.footprintRadiusKm;
  o.Velocity = 3600.0 * seen.speedKmPerS;
  o.SatLatitude = seen.below.latitudeDeg;
  o.SatLongitude = seen.below.longitudeDeg;

  // The surface distance on the sphere of the footprint's radius.
  const double latitude = seen.below.latitudeDeg / kDegreesPerRadian;
  const double dLon = (seen.below.longitudeDeg - station.station.longitudeDeg) / kDegreesPerRadian;
  const double cosArc =
      std::sin(latitude) * station.sinLat + std::cos(latitude) * station.cosLat * std::cos(dLon);
  const double gamma = std::acos(std::clamp(cosArc, -1.0, 1.0));
  o.CentralAngle = gamma * kDegreesPerRadian;
  o.GroundRange = kWgs84EquatorRadius * gamma;

  o.Elevation = seen.look.elevationDeg;
  o.Azimuth = seen.look.azimuthDeg;
  o.BridgeDistance = o.Elevation < 0 ? 0.0 : o.GroundRange + o.FootprintRadius;
  o.NadirAngle = 90.0 - (o.Elevation + o.CentralAngle);
  o.FromSgp4 = true;
  o.SlantRange = seen.look.rangeKm;
  o.RangeRate = seen.look.rangeRateKmPerS;
  ComputeAttitude(el, obs, o);
  return Sgp4Error::kNone;
}

}  // namespace orbit
