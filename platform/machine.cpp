#include "platform/machine.h"

namespace platform {

Machine::Machine(Console& console, const Devices& devices)
    : console_(console),
      clock_(devices.clock ? *devices.clock : ownClock_),
      speaker_(devices.speaker ? *devices.speaker : ownSpeaker_),
      printer_(devices.printer ? *devices.printer : ownPrinter_),
      interpreter_(devices.interpreter ? *devices.interpreter : ownInterpreter_) {
  screen_.SetBellHandler([this] { console_.Bell(); });
  // A printer passed in by the caller gets this machine's switch too.
  printer_.SetFaults(&files_.Faults());
}

void Machine::Present() {
  console_.Present(screen_);
}

uint8_t Machine::ReadKey() {
  Present();
  return console_.ReadKey();
}

bool Machine::KeyPressed() {
  Present();
  return console_.KeyAvailable(kKeyPollMilliseconds);
}

bool Machine::KeyPressedWithin(int milliseconds) {
  Present();
  // A negative time, say -5, reaches the console as 0.
  return console_.KeyAvailable(milliseconds > 0 ? milliseconds : 0);
}

void Machine::WaitForMouse() {
  Present();
  // When the console's wait returns false, the clock sleeps instead.
  if (!console_.WaitForMouse(kMousePollMilliseconds)) clock_.Sleep(kMousePollMilliseconds);
}

void Machine::Delay(int milliseconds) {
  Present();
  if (milliseconds > 0) clock_.Sleep(milliseconds);
}

}  // namespace platform
