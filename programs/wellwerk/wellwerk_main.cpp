// wellwerk: the real machine behind the program.
#include <cstdio>
#include <cstdlib>
#include <optional>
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
#include "platform/tcp_line_connection.h"
#include "programs/common/program_info.h"
#include "programs/wellwerk/wellwerk.h"
#include "satellite/orbit_model.h"

namespace {

constexpr char kHelp[] =
    "Aufruf: wellwerk [P1 [P2]]\n"
    "        wellwerk --help | --version\n"
    "\n"
    "Satelliten, Logbuch, QTH-Kenner, Antennen, EME, Kartei und Uhr für\n"
    "Funkamateure, in Menüs auf einem Terminal mit mindestens 80x25 Zeichen.\n"
    "Im Datenverzeichnis der Station aufrufen: dort liegen alle Dateien.\n"
    "\n"
    "Nur der erste Buchstabe eines Parameters zählt, groß oder klein:\n"
    "  X          als P1: ohne Maus (Strg-A im Hauptmenü schaltet sie nicht ein)\n"
    "  S          als P1 oder P2: ohne Ton\n"
    "  --help     diese Hilfe\n"
    "  --version  Name, Version und Git-Stand\n"
    "\n"
    "Ende mit 0; 1: das Logbuch ist schon geöffnet; 2: kein Terminal oder\n"
    "unbekannte Option; 3: das Logbuch lässt sich nicht öffnen oder laden.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help, version, a wrong option and a missing terminal are answered
  // before anything is created in the directory or sent to a terminal.
  if (const std::optional<int> status = programs::AnswerBeforeScreens("wellwerk", kHelp, args))
    return *status;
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
  platform::TcpLineConnection rotatorLine;
  platform::TcpLineConnection rigLine;
  machine.AttachStationLines(rotatorLine, rigLine);
  shell::Program program(machine);
  program.SimpleOrbitModel = satellite::SimpleModelRequested(std::getenv(satellite::kModelSetting));
  int code = wellwerk::RunWellwerk(program, args);
  if (program.QuitRequested) terminal.LeaveScreenInAttribute(machine.Screen().Attribute());
  return code;
}
