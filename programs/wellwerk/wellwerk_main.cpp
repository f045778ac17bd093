// wellwerk: the real machine behind the program.
#include <string>
#include <vector>

#include "platform/alsa_speaker.h"
#include "platform/curses_terminal.h"
#include "platform/printer.h"
#include "platform/process_signals.h"
#include "platform/shell_interpreter.h"
#include "platform/system_clock.h"
#include "programs/wellwerk/wellwerk.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::SurviveBrokenPipes();  // a printer pipe whose reader ended fails with 160
  platform::SystemClock clock;
  platform::AlsaSpeaker speaker;
  platform::Printer printer(platform::Printer::TargetFromEnvironment());
  platform::CursesTerminal terminal;
  platform::ShellInterpreter interpreter(terminal);
  platform::Machine machine(terminal, clock, speaker, printer, interpreter);
  shell::Program program(machine);
  int code = wellwerk::RunWellwerk(program, args);
  if (program.QuitRequested) terminal.LeaveScreenInAttribute(machine.Screen().Attribute());
  return code;
}
