// install: the real terminal behind the colour installer. It needs neither
// sound, printer nor command interpreter: the machine's silent stand-ins.
#include "platform/curses_terminal.h"
#include "platform/machine.h"
#include "programs/install/colour_installer.h"

int main() {
  platform::CursesTerminal terminal;
  platform::Machine machine(terminal);
  shell::Program program(machine);
  int code = install::RunInstaller(program);
  // The closing message, or what went wrong, stays readable after the end.
  terminal.LeaveScreenShowing(machine.Screen());
  return code;
}
