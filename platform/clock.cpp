#include "platform/clock.h"

namespace platform {
namespace {
constexpr int64_t kMicrosPerDay = 86'400'000'000LL;

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
}  // namespace

// Proleptic Gregorian calendar, counted in eras of 400 years.
int64_t DaysFromCivil(int year, int month, int day) {
  int64_t y = year - (month <= 2 ? 1 : 0);
  int64_t era = floorDiv(y, 400);
  int64_t yoe = y - era * 400;
  int64_t mp = (month + 9) % 12;
  int64_t doy = (153 * mp + 2) / 5 + day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

DosDate CivilFromDays(int64_t days) {
  int64_t z = days + 719468;
  int64_t era = floorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  DosDate d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  int64_t dow = (days + 4) % 7;  // 1970-01-01 was a Thursday
  d.dayOfWeek = static_cast<int>(dow < 0 ? dow + 7 : dow);
  return d;
}

bool IsValidDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int length = kLength[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= length;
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
  offsetMicros_ += wanted - now;
  return true;
}

bool Clock::SetTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99)
    return false;
  int64_t now = NowMicros();
  int64_t dayStart = floorDiv(now, kMicrosPerDay) * kMicrosPerDay;
  int64_t wanted =
      dayStart + ((hour * 60LL + minute) * 60LL + second) * 1'000'000LL + hundredths * 10'000LL;
  offsetMicros_ += wanted - now;
  return true;
}

}  // namespace platform
