// wellwerk: the real machine behind the program.
#include <cstdio>
#include <string>
#include <vector>

#include "logbook/qso_record.h"
#include "platform/alsa_speaker.h"
#include "platform/curses_terminal.h"
#include "platform/file_lock.h"
#include "platform/printer.h"
#include "platform/process_signals.h"
#include "platform/shell_interpreter.h"
#include "platform/system_clock.h"
#include "programs/wellwerk/wellwerk.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // One program at a time on the logbook of this directory; an ADIF import
  // takes the same lock. When the file cannot be opened at all, the logbook
  // start-up reports it in its error window.
  platform::Files lockFiles;
  platform::FileLock logbookLock;
  if (logbookLock.TryLock(lockFiles, logbook::kLogFile) == platform::kLockViolation) {
    std::fputs(
        "wellwerk: Das Logbuch in diesem Verzeichnis ist schon geöffnet "
        "(wellwerk oder wellwerk-adif import läuft).\n",
        stderr);
    return 1;
  }
  platform::SurviveBrokenPipes();  // a printer pipe whose reader ended fails with 160
  platform::SystemClock clock;
  platform::AlsaSpeaker speaker;
  platform::Printer printer(platform::Printer::TargetFromEnvironment());
  platform::CursesTerminal terminal;
  platform::ShellInterpreter interpreter(terminal);
  platform::Machine machine(
      terminal,
      {.clock = &clock, .speaker = &speaker, .printer = &printer, .interpreter = &interpreter});
  shell::Program program(machine);
  int code = wellwerk::RunWellwerk(program, args);
  if (program.QuitRequested) terminal.LeaveScreenInAttribute(machine.Screen().Attribute());
  return code;
}
