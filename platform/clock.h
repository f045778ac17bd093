// The DOS clock: date and time in UTC, read from a time source plus an
// offset that setting the date or time changes for this run only. The
// system clock itself is never touched.
#pragma once

#include <cstdint>

namespace platform {

struct DosDate {
  int year = 1980;
  int month = 1;
  int day = 1;
  int dayOfWeek = 2;  // 0 = Sunday
};

struct DosTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// Days since 1970-01-01 of a civil date, and back.
int64_t DaysFromCivil(int year, int month, int day);
DosDate CivilFromDays(int64_t days);
bool IsValidDate(int year, int month, int day);

class Clock {
 public:
  virtual ~Clock() = default;

  DosDate GetDate() const;
  DosTime GetTime() const;
  // Like the DOS call: a date that does not exist, or outside 1980-2099, is
  // refused (false) and nothing changes.
  bool SetDate(int year, int month, int day);
  // Out-of-range parts are refused (false).
  bool SetTime(int hour, int minute, int second, int hundredths);

  // Microseconds since 1970-01-01 UTC on the DOS clock (offset applied).
  int64_t NowMicros() const { return SystemMicros() + offsetMicros_; }

  // Milliseconds until the clock turns to its next second, at least 1: what
  // a display of the seconds waits for a key.
  int MillisecondsToNextSecond() const;

  // Waits; never spins.
  virtual void Sleep(int milliseconds) = 0;

 protected:
  // UTC microseconds since 1970-01-01 of the underlying clock.
  virtual int64_t SystemMicros() const = 0;

 private:
  int64_t offsetMicros_ = 0;
};

}  // namespace platform
