#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {
namespace chr = std::chrono;

constexpr int64_t kMicrosPerDay = 86'400'000'000LL;
// The calendar repeats every 400 years, weekdays included; dates are
// moved into the years 0-399 for the library and back, so that every year
// an int holds is counted, not only those std::chrono::year takes.
constexpr int64_t kYearsPerCycle = 400;
constexpr int64_t kDaysPerCycle = 146'097;

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

chr::year_month_day civil(int64_t yearInCycle, int month, int day) {
  return chr::year{static_cast<int>(yearInCycle)} / chr::month{static_cast<unsigned>(month)} /
         chr::day{static_cast<unsigned>(day)};
}

}  // namespace

int64_t DaysFromCivil(int year, int month, int day) {
  const int64_t cycle = floorDiv(year, kYearsPerCycle);
  // Counted on from the first of the month, so a day past the month's end
  // lands in the next one.
  const chr::sys_days first{civil(year - cycle * kYearsPerCycle, month, 1)};
  return cycle * kDaysPerCycle + first.time_since_epoch().count() + (day - 1);
}

DosDate CivilFromDays(int64_t days) {
  const int64_t yearZero = chr::sys_days{civil(0, 1, 1)}.time_since_epoch().count();
  const int64_t cycle = floorDiv(days - yearZero, kDaysPerCycle);
  const chr::sys_days inCycle{chr::days{days - cycle * kDaysPerCycle}};
  const chr::year_month_day date{inCycle};
  DosDate d;
  d.year = static_cast<int>(int{date.year()} + cycle * kYearsPerCycle);
  d.month = static_cast<int>(unsigned{date.month()});
  d.day = static_cast<int>(unsigned{date.day()});
  d.dayOfWeek = static_cast<int>(chr::weekday{inCycle}.c_encoding());  // 0 = Sunday
  return d;
}

bool IsValidDate(int year, int month, int day) {
  // chrono keeps month and day in a byte: 257 would pass as 1.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  return civil(year - floorDiv(year, kYearsPerCycle) * kYearsPerCycle, month, day).ok();
}

DosDate Clock::GetDate() const {
  return CivilFromDays(floorDiv(NowMicros(), kMicrosPerDay));
}

DosTime Clock::GetTime() const {
  int64_t now = NowMicros();
  int64_t inDay = now - floorDiv(now, kMicrosPerDay) * kMicrosPerDay;
  DosTime t;
  t.hour = static_cast<int>(inDay / 3'600'000'000LL);
  t.minute = static_cast<int>(inDay / 60'000'000LL % 60);
  t.second = static_cast<int>(inDay / 1'000'000LL % 60);
  t.hundredths = static_cast<int>(inDay / 10'000LL % 100);
  return t;
}

int Clock::MillisecondsToNextSecond() const {
  const int64_t now = NowMicros();
  const int64_t intoSecond = now - floorDiv(now, 1'000'000) * 1'000'000;
  // Whole milliseconds into the second, so the wait ends at or after the turn.
  return static_cast<int>(1000 - intoSecond / 1000);
}

bool Clock::SetDate(int year, int month, int day) {
  if (year < 1980 || year > 2099 || !IsValidDate(year, month, day)) return false;
  int64_t now = NowMicros();
  int64_t inDay = now - floorDiv(now, kMicrosPerDay) * kMicrosPerDay;
  int64_t wanted = DaysFromCivil(year, month, day) * kMicrosPerDay + inDay;
  // Added, not assigned, because now already contains the earlier offset.
  offsetMicros_ += wanted - now;
  return true;
}

bool Clock::SetTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99)
    return false;
  int64_t now = NowMicros();
  int64_t dayStart = floorDiv(now, kMicrosPerDay) * kMicrosPerDay;
  // The date is kept; the LL factors prevent overflow, as a day's microseconds exceed 32 bits.
  int64_t wanted =
      dayStart + ((hour * 60LL + minute) * 60LL + second) * 1'000'000LL + hundredths * 10'000LL;
  offsetMicros_ += wanted - now;
  return true;
}

}  // namespace platform
