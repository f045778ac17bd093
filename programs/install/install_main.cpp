// install: the real terminal behind the colour installer. It needs neither
// sound, printer nor command interpreter.
#include "platform/curses_terminal.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/system_clock.h"
#include "programs/install/colour_installer.h"

namespace {

class NoSpeaker : public platform::Speaker {
 public:
  void Sound(int) override {}
  void NoSound() override {}
};

class NoInterpreter : public platform::CommandInterpreter {
 public:
  int Run(const std::string&) override { return -1; }
};

}  // namespace

int main() {
  platform::SystemClock clock;
  NoSpeaker speaker;
  platform::Printer printer("");
  NoInterpreter interpreter;
  platform::CursesTerminal terminal;
  platform::Machine machine(terminal, clock, speaker, printer, interpreter);
  shell::Program program(machine);
  int code = install::RunInstaller(program);
  // The closing message, or what went wrong, stays readable after the end.
  terminal.LeaveScreenShowing(machine.Screen());
  return code;
}
