// Orbit propagation: a two-body orbit with linear decay of the mean motion
// and the J2 drift of node and perigee, in degrees, seen from an observer
// on a spherical earth. Two stages, both plain value computations: the
// per-date PrepareOrbit and the per-moment ComputePosition. The tracking
// screen, the lists and the benchmarks all run these; the texts the screens
// write come from the formatters at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "satellite/kepler_elements.h"

namespace satellite {

// Fixed constants of the computation, each used exactly as written.
inline constexpr double kEarthRadius = 6378.16;           // km
inline constexpr double kKilometresPerDegree = 111.2;     // of arc on the surface
inline constexpr double kKeplerConstant = 6029.806;       // axis = (k * period)^(2/3)
inline constexpr double kCircularSpeedConstant = 631.35;  // km/s = k / sqrt(r)
inline constexpr double kSiderealAtDayZero = 100.293;     // degrees
inline constexpr double kSiderealRate = 360.985647;       // degrees per day
inline constexpr double kNodeDrift = -9.8;
inline constexpr double kPerigeeDrift = 5.0;
inline constexpr double kLatitudeCorrection = 1222.4806666241457;  // 6378.16 * 11.5 / 60
inline constexpr double kKeplerTolerance = 0.001;                  // degrees
inline constexpr double kEquatorSpeed = 0.46;                      // km/s
inline constexpr double kSpeedOfLight = 299.977;                   // thousand km/s
inline constexpr double kFrequency2m = 145.8;                      // MHz
inline constexpr double kFrequency70cm = 435.5;
inline constexpr double kWavelength2m = 2.0574554183813443;  // m
inline constexpr double kWavelength70cm = 0.6888105625717567;
inline constexpr double kFourPi = 12.566370614359172;
// OSCAR 13's schedule clock: orbit 426 at this day number, its anomalistic
// period and time origin, in days.
inline constexpr double kReferenceOrbit = 426.0;
inline constexpr double kReferenceDayNumber = 4020.394196736;
inline constexpr double kReferencePeriod = 0.476873148;
inline constexpr double kReferenceOrigin = 199.7550249;

// The working date: day of the month, month, year - 1900.
struct WorkingDate {
  int Day = 1;
  int Month = 1;
  int YearSince1900 = 78;
};

// Where the satellite is seen from: the centre of the locator's subsquare.
struct Observer {
  std::string ActiveLocator;     // CP437, capacity 6
  double ObserverLongitude = 0;  // degrees, east positive
  double ObserverLatitude = 0;   // degrees, north positive
  double SinObserverLatitude = 0;
  double CosObserverLatitude = 1;
  double WestLongitude = 360;  // 360 - ObserverLongitude
  int16_t ZoneCorrection = 0;  // hours added to the local time
};

// The observer at a locator, with no zone correction.
Observer ObserverAt(std::string_view locator);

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

  std::string UtcText;      // capacity 8
  std::string LastUtcText;  // capacity 10
  std::string LocalText;    // capacity 8
  std::string ModeText;     // capacity 4
  std::string WeekdayText;  // capacity 12
};

// Days since 1978 January 1, 0h UT of a day (with fraction) of the month
// and year given.
double ComputeDayNumber(int yearSince1900, int month, double day);
// "Montag" ... "Sonntag" of the day a day number falls on.
std::string WeekdayName(double dayNumber);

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

// East longitude of the sub-satellite point from ArgOfLatitude, RaanNow,
// SiderealTime and CosInclination.
double SubSatelliteLongitude(const OrbitState& orbit);
// Azimuth of the satellite for central angle gamma; 0 with the observer at
// the sub-satellite point.
double SatelliteAzimuth(const OrbitState& orbit, const Observer& observer, double gamma);

// "B   ", "L/J " or "Aus " for the MA units of a moment and the schedule.
std::string Oscar13Mode(double maUnits, const KeplerElementSet& elements);

// UTC time of day at which the orbit current at dayNumber passes MA ma.
std::string MaToClock(double ma, double dayNumber, double meanMotion);

struct DopplerAndLoss {
  double SlantRange = 0;  // km
  double DopplerHz2m = 0;
  double DopplerHz70cm = 0;
  double LossDb2m = 0;
  double LossDb70cm = 0;
  std::string Doppler2m;  // texts as the information page writes them
  std::string Doppler70cm;
  std::string Loss2m;
  std::string Loss70cm;
};
DopplerAndLoss DopplerAndPathLoss(const OrbitState& orbit, const Observer& observer);

// x - 24 * Int(x / 24); negative values stay negative.
double Normalize24(double x);

// "HH:MM:SS" (or "HH:MM" when withSeconds is false) of hours of the day.
std::string FormatClock(double hours, bool withSeconds = true);
// "[-]DD:MM:SS" and two blanks.
std::string FormatSignedDms(double x);
// Rounded to a whole number and zero-filled in front to width; "0" first
// when zeroBelowHorizon and the elevation lies below -1 degree.
std::string FormatPadded(double x, int width, bool zeroBelowHorizon, double elevation);

}  // namespace satellite
