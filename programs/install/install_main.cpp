// install: the real terminal behind the colour installer. It needs neither
// sound, printer nor command interpreter: the machine's silent stand-ins.
#include <optional>
#include <string>
#include <vector>

#include "platform/curses_terminal.h"
#include "platform/machine.h"
#include "programs/common/program_info.h"
#include "programs/install/colour_installer.h"

namespace {

constexpr char kHelp[] =
    "Aufruf: wellwerk-install\n"
    "        wellwerk-install --help | --version\n"
    "\n"
    "Fragt nach dem Bildschirmtyp (CGA, EGA/VGA, Hercules, LCD) und bei Farbe\n"
    "nach Hinter- und Vordergrundfarbe, zeigt sie zur Bestätigung und schreibt\n"
    "color.dat im aktuellen Verzeichnis, das wellwerk beim nächsten Start liest.\n"
    "Im Datenverzeichnis der Station aufrufen; braucht ein Terminal.\n"
    "\n"
    "  --help     diese Hilfe\n"
    "  --version  Name, Version und Git-Stand\n"
    "\n"
    "Ende mit 0; mit dem DOS-Fehlercode, wenn color.dat nicht geschrieben\n"
    "werden kann; 2: kein Terminal oder unbekannte Option.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const std::optional<int> status =
          programs::AnswerBeforeScreens("wellwerk-install", kHelp, args))
    return *status;
  platform::CursesTerminal terminal;
  platform::Machine machine(terminal);
  shell::Program program(machine);
  int code = install::RunInstaller(program);
  // The closing message, or what went wrong, stays readable after the end.
  terminal.LeaveScreenShowing(machine.Screen());
  return code;
}
