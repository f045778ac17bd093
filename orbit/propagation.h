// Orbit propagation: a two-body orbit with linear decay of the mean motion
// and the J2 drift of node and perigee, in degrees, seen from an observer
// on a spherical earth. Two stages, both plain value computations: the
// per-date PrepareOrbit and the per-moment ComputePosition. The tracking
// screen, the lists and the benchmarks all run these; the screens make
// their texts from the figures.
#pragma once

#include <cstdint>
#include <string_view>

#include "orbit/kepler_elements.h"
#include "orbit/observer.h"
#include "orbit/time.h"

namespace orbit {

// Fixed constants of the computation, each used exactly as written.
inline constexpr double kEarthRadius = 6378.16;           // km
inline constexpr double kKilometresPerDegree = 111.2;     // of arc on the surface
inline constexpr double kKeplerConstant = 6029.806;       // axis = (k * period)^(2/3)
inline constexpr double kCircularSpeedConstant = 631.35;  // km/s = k / sqrt(r)
inline constexpr double kNodeDrift = -9.8;
inline constexpr double kPerigeeDrift = 5.0;
inline constexpr double kLatitudeCorrection = 1222.4806666241457;  // 6378.16 * 11.5 / 60
inline constexpr double kKeplerTolerance = 0.001;                  // degrees
// OSCAR 13's schedule clock: orbit 426 at this day number, its anomalistic
// period and time origin, in days.
inline constexpr double kReferenceOrbit = 426.0;
inline constexpr double kReferenceDayNumber = 4020.394196736;
inline constexpr double kReferencePeriod = 0.476873148;
inline constexpr double kReferenceOrigin = 199.7550249;

// Everything one propagation step gives, and what the per-date stage keeps
// for the steps of that date.
struct OrbitState {
  // Per date (PrepareOrbit).
  double MeanMotion = 0;          // revolutions per day, decayed to the date
  double EccentricityFactor = 0;  // sqrt((1 + e) / (1 - e))
  double CosInclination = 0;
  double SinInclination = 0;
  double EpochDayOffset = 0;  // days between YYDDD and the day-number scale
  double PerigeeDay = 0;      // day number of the last perigee at or before epoch
  double Period = 0;          // minutes
  double SemiMajorAxis = 0;   // km
  double RaanRate = 0;        // degrees per day
  double ArgPerigeeRate = 0;  // degrees per day
  double ArgPerigeeAtEpoch = 0;
  double AttitudeOffset = 0;  // 180 - true anomaly at mid Mode JL (OSCAR 13), else 0

  // Per moment (ComputePosition).
  double DayNumber = 0;  // days since 1978 January 1, 0h UT
  double TimeSincePerigee = 0;
  double SiderealTime = 0;  // degrees
  double Revolutions = 0;
  double MinutesSincePerigee = 0;
  double RaanNow = 0;
  double ArgPerigeeNow = 0;
  double OrbitNumber = 0;
  double EccentricAnomaly = 0;  // degrees
  double TrueAnomaly = 0;
  double ArgOfLatitude = 0;
  double Radius = 0;           // km from the earth's centre
  double Height = 0;           // km above 6378.16
  double FootprintRadius = 0;  // km
  double Velocity = 0;         // km/h
  double SatLatitude = 0;      // sub-satellite point, degrees
  double SatLongitude = 0;     // east positive, -180..180
  double MaUnits = 0;          // 0-256 from perigee
  double MaDegrees = 0;        // 0-360
  double GroundRange = 0;      // km observer to sub-satellite point
  double CentralAngle = 0;     // degrees
  double Elevation = 0;
  double Azimuth = 0;         // from north through east
  double BridgeDistance = 0;  // GroundRange + FootprintRadius, 0 below the horizon
  double NadirAngle = 0;      // at the satellite, between nadir and the observer
  int16_t MaRounded = 0;
  int16_t JlMiddle = 0;
  double Squint = 0;       // antenna axis to the observer, degrees
  double LobePowerB = 0;   // percent
  double LobePowerJL = 0;  // percent
  // Set by SGP4's step (orbit/sgp4_orbit_state.h), with the slant range
  // in km and its rate in km/s, positive while the distance grows; a state
  // PrepareOrbit gives afresh is the own model's.
  bool FromSgp4 = false;
  double SlantRange = 0;
  double RangeRate = 0;
};

// Eccentric anomaly in degrees at t minutes after perigee.
double SolveKepler(double minutesSincePerigee, double period, double eccentricity);
// True anomaly in degrees, 0-360, of an eccentric anomaly.
double TrueAnomalyOf(double eccentricAnomaly, double eccentricityFactor);

// The per-date stage. satelliteName "OSCAR13" turns on the antenna
// attitude of that satellite.
OrbitState PrepareOrbit(const KeplerElementSet& elements, double fileMeanMotion,
                        std::string_view satelliteName, const WorkingDate& date);

// The per-moment stage on a prepared state; utcHours may run past 24.
void ComputePosition(const KeplerElementSet& elements, const Observer& observer,
                     const WorkingDate& date, double utcHours, OrbitState& orbit);

// The antenna axis against the observer and the power of both lobes, from
// TrueAnomaly, AttitudeOffset, MaUnits, NadirAngle and SatLongitude of the
// moment: MaRounded, JlMiddle, Squint, LobePowerB, LobePowerJL.
void ComputeAttitude(const KeplerElementSet& elements, const Observer& observer, OrbitState& orbit);

// Azimuth of the satellite for central angle gamma; 0 with the observer at
// the sub-satellite point.
double SatelliteAzimuth(const OrbitState& orbit, const Observer& observer, double gamma);

// Hours of the UTC day, 0 to below 24, at which the orbit current at
// dayNumber passes MA ma on OSCAR 13's schedule clock.
double MaToHours(double ma, double dayNumber, double meanMotion);

}  // namespace orbit
