// The time scales of the orbit computations: the day number (days since
// 1978 January 1, 0h UT) of a working date, the Julian date of one, the
// weekday and the sidereal time of a day number.
#pragma once

namespace orbit {

// The working date: day of the month, month, year - 1900.
struct WorkingDate {
  int Day = 1;
  int Month = 1;
  int YearSince1900 = 78;
};

// Days since 1978 January 1, 0h UT of a day (with fraction) of the month
// and year given.
double ComputeDayNumber(int yearSince1900, int month, double day);

// The Julian date of 0h UT of a working date, extended.
long double JulianDateAt0h(const WorkingDate& date);

// 1 = Monday ... 7 = Sunday of the day a day number falls on.
int WeekdayNumber(double dayNumber);

// Greenwich sidereal time in degrees, 0-360, at a day number.
double SiderealTime(double dayNumber);

// x - 24 * Int(x / 24); negative values stay negative.
double Normalize24(double x);

}  // namespace orbit
