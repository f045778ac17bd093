// The real clock: the system's UTC time and real sleeping.
#pragma once

#include "platform/clock.h"

namespace platform {

class SystemClock : public Clock {
 public:
  void Sleep(int milliseconds) override;

 protected:
  int64_t SystemMicros() const override;
};

}  // namespace platform
