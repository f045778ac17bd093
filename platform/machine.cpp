/*
 * Brings the terminal up to date before each wait for a key, the mouse or the clock, so the user
 * sees the current screen whenever the program pauses.
 */
#include "platform/machine.h"

namespace platform {

Machine::Machine(Console& console, Clock& clock, Speaker& speaker, Printer& printer,
                 CommandInterpreter& interpreter)
    : console_(console),
      clock_(clock),
      speaker_(speaker),
      printer_(printer),
      interpreter_(interpreter) {
  screen_.SetBellHandler([this] { console_.Bell(); });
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
  // A negative time counts as zero, which makes this a plain poll.
  return console_.KeyAvailable(milliseconds > 0 ? milliseconds : 0);
}

void Machine::WaitForMouse() {
  Present();
  // The clock sleeps when the console's wait answers false, so polling loops still pause.
  if (!console_.WaitForMouse(kMousePollMilliseconds)) clock_.Sleep(kMousePollMilliseconds);
}

void Machine::Delay(int milliseconds) {
  Present();
  if (milliseconds > 0) clock_.Sleep(milliseconds);
}

}  // namespace platform
