// The astronomy of the EME menu, apart from its screens: where the Moon
// stands for a station at a UT moment, how much of it is lit, and the time
// texts of the lists. Two independent theories with their own epochs; each
// keeps its coefficients exactly, since the screens show both side by side.
// Results are stored reals (double); each step is computed in long double.
#pragma once

#include <string>
#include <string_view>

namespace moon {

// Degrees; azimuth from north through east, elevation parallax-corrected.
struct MoonPosition {
  double HourAngle = 0;  // Greenwich, 0 to below 360
  double Declination = 0;
  double Azimuth = 0;    // 0 to below 360
  double Elevation = 0;  // negative below the horizon
};

struct MoonPhase {
  double SunLongitude = 0;   // degrees, 0 to below 360
  double MoonLongitude = 0;  // degrees, 0 to below 360
  double Elongation = 0;     // degrees, 0 to below 360
  double PhasePercent = 0;   // whole number 0..100
};

// Days from 1900 January 0.5 to 0h UT of the date (four-digit year).
double DayNumber1900(double day, double month, double year);

// The angle in [0, 2pi) of a = arctan(y/x), given the denominator x.
double FullCircleAngle(double a, double x);

MoonPosition ComputeMoonPosition(double dayNumber, double utHours, double latitude,
                                 double eastLongitude);
MoonPhase ComputeMoonPhase(double day, double month, double year, double utHours);

// Waxing while the Moon is less than 180 degrees east of the Sun.
bool IsWaxing(const MoonPhase& phase);

// hh + mm/100 to decimal hours.
double HhMmToHours(double hhmm);
// "hh:mm:ss" in mode 3, else "hh.mm"; seconds are rounded and carried.
std::string FormatHours(double hours, int mode);
// Blanks in front up to 5 characters, then width - 4 blanks behind.
std::string PadColumn(std::string_view text, int width);

}  // namespace moon
