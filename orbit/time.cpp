#include "orbit/time.h"

#include <cmath>

#include "orbit/whole_number.h"
#include "platform/degree_math.h"

namespace orbit {
namespace {

inline constexpr double kSiderealAtDayZero = 100.293;      // degrees
inline constexpr double kSiderealRate = 360.985647;        // degrees per day
inline constexpr long double kJulianDay1900 = 2415019.5L;  // 1899 December 31, 0h UT

// Days per month of the calendar count, written out in each precision.
template <typename T>
constexpr T kMonthLength = 30.600000001;
template <>
constexpr long double kMonthLength<long double> = 30.600000001L;

// The calendar count of both scales: January and February count as months
// 13 and 14 of the year before.
template <typename T>
T calendarDays(int yearSince1900, int month) {
  T y = yearSince1900;
  T m = month + 1;
  if (m < 4) {
    y -= 1;
    m += 12;
  }
  return std::trunc(T(365.25) * y) + std::trunc(kMonthLength<T> * m);
}

}  // namespace

double ComputeDayNumber(int yearSince1900, int month, double day) {
  return calendarDays<double>(yearSince1900, month) + day - 28553.0;
}

long double JulianDateAt0h(const WorkingDate& date) {
  return kJulianDay1900 + calendarDays<long double>(date.YearSince1900, date.Month) + date.Day -
         63.0L;
}

int WeekdayNumber(double dayNumber) {
  // Day 0 is a Sunday.
  const double sevenths = std::trunc(dayNumber) / 7.0;
  const int k = WholeNumber<int>(std::trunc(0.5 + 7.0 * (sevenths - std::trunc(sevenths))));
  int w = k + 7;
  if (w > 7) w -= 7;
  return w;
}

double SiderealTime(double dayNumber) {
  return platform::DegreeMath<double>::Normalize360(kSiderealAtDayZero + kSiderealRate * dayNumber);
}

double Normalize24(double x) {
  return x - 24.0 * std::trunc(x / 24.0);
}

}  // namespace orbit
