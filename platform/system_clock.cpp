/*
 * Gives microseconds from the POSIX realtime clock, and a sleep that signals do not cut short.
 */
#include "platform/system_clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

int64_t SystemClock::SystemMicros() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

void SystemClock::Sleep(int milliseconds) {
  timespec want{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  // nanosleep leaves the unslept rest in want.
  while (nanosleep(&want, &want) != 0 && errno == EINTR) {
  }
}

}  // namespace platform
