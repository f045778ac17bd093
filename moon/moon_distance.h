// The moon's distance and range rate for EME planning: a lunar theory good
// to a few hundred metres (the main terms of ELP-2000/82), the station on
// the WGS-84 ellipsoid, and from them the echo's doppler shift and the path
// loss of the day. Value functions beside the EME screens' formulas, which
// keep their own theory for the figures they show.
#pragma once

#include <string_view>

#include "orbit/earth_frame.h"

namespace moon {

inline constexpr double kSpeedOfLight = 299792458.0;  // m/s
inline constexpr double kMoonRadiusKm = 1737.4;

// TT - UTC in seconds at a UTC moment (seconds since 1970): 32.184 s plus
// the leap seconds from 1972 on, a polynomial for the years before.
double TerrestrialMinusUtcSeconds(double unixSecondsUtc);

// The moon's geocentric place, mean ecliptic and equinox of date, at a
// moment in Julian centuries of TT from J2000.0.
struct EclipticMoon {
  double longitudeDeg = 0;  // 0 to below 360
  double latitudeDeg = 0;
  double distanceKm = 0;  // centre to centre
};
EclipticMoon GeocentricMoon(double julianCenturiesTt);

// The same place as a vector, km, mean equator and equinox of date: the
// frame that the mean sidereal time turns into the earth-fixed one.
orbit::Vec3 GeocentricMoonEquatorial(double unixSecondsUtc);

// A station at the centre of the locator's subsquare, height 0. The
// locator must be valid (shell::IsValidWorldLocator).
orbit::GroundStation LocatorStation(std::string_view locator);

// Distance from the station to the moon's centre, and its rate, positive
// while the moon recedes.
struct MoonRange {
  double distanceKm = 0;
  double rangeRateMs = 0;
};
MoonRange TopocentricMoonRange(const orbit::GroundStation& station, double unixSecondsUtc);

// Where the station sees the moon by this theory (geometric, no refraction).
orbit::LookAngles TopocentricMoonLook(const orbit::GroundStation& station, double unixSecondsUtc);

// The doppler shift in Hz of a signal sent by one station and heard by
// another over the moon: -(r1 + r2) f / c. The own echo has r1 = r2.
double MoonDopplerHz(double rangeRateSenderMs, double rangeRateReceiverMs, double frequencyMhz);

// Path loss in dB of the moon as a radar target, isotropic antennas:
// 10 log10((4 pi)^3 d^4 / (sigma lambda^2)), sigma = 0.065 pi R^2.
double MoonPathLossDb(double distanceKm, double frequencyMhz);

}  // namespace moon
