// wellwerk-tracking-probe: runs the satellite screens named on the command
// line, one after the other, on the real terminal:
//
//   clock          the DOS clock screen of the main menu (entry 7)
//   qth            the own-locator screen (entry 8)
//   enter          the element entry menu and screens
//   track NAME     the clock-synchronous tracking screen for NAME.DAT-style
//                  file FILE: "track OSCAR14 OSCAR14.dat"
//   moment NAME FILE, sun NAME FILE   a single moment / the sun angle
//
// Each of track, moment and sun reads QTH.dat and the element file first,
// as the satellite menu does.
#include <cstdio>
#include <string>
#include <vector>

#include "logbook/call_index.h"
#include "platform/alsa_speaker.h"
#include "platform/curses_terminal.h"
#include "platform/printer.h"
#include "platform/shell_interpreter.h"
#include "platform/system_clock.h"
#include "satellite/element_entry.h"
#include "satellite/element_files.h"
#include "satellite/sun_angle.h"
#include "satellite/tracking_screen.h"
#include "shell/screen.h"
#include "shell/system_services.h"

namespace {

// The satellite as the menu would choose it; false when it cannot be computed.
bool chooseSatellite(shell::Program& p, satellite::SatelliteContext& ctx, const std::string& name,
                     const std::string& file) {
  ctx = satellite::SatelliteContext{};
  ctx.SatelliteName = name;
  ctx.DataFileName = file;
  satellite::LoadOwnLocator(p, ctx);
  if (ctx.ElementStatus != satellite::kStatusNormal) return false;
  if (!satellite::LoadElementSet(p, ctx)) return false;
  satellite::SetObserver(ctx);
  return true;
}

int usage() {
  std::fputs(
      "usage: wellwerk-tracking-probe [clock] [qth] [enter] "
      "[track|moment|sun NAME FILE]...\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  platform::SystemClock clock;
  platform::AlsaSpeaker speaker;
  platform::Printer printer(platform::Printer::TargetFromEnvironment());
  platform::CursesTerminal terminal;
  platform::ShellInterpreter interpreter(terminal);
  platform::Machine machine(terminal, clock, speaker, printer, interpreter);
  shell::Program p(machine);
  shell::LoadColors(p);
  if (!logbook::PrepareCallIndex(p)) return 1;
  shell::SetDisplayIntensity(p);

  satellite::SatelliteContext ctx;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& step = args[i];
    if (step == "clock") {
      shell::SetDosDateTime(p);
    } else if (step == "qth") {
      shell::EnterOwnQth(p);
    } else if (step == "enter") {
      satellite::EnterElementSet(p, ctx, false);
    } else if ((step == "track" || step == "moment" || step == "sun") && i + 2 < args.size()) {
      if (!chooseSatellite(p, ctx, args[i + 1], args[i + 2])) return 1;
      i += 2;
      if (step == "track") {
        satellite::RunTracking(p, ctx);
      } else if (step == "moment") {
        satellite::RunSingleMoment(p, ctx);
      } else {
        satellite::SunAngleScreen(p, ctx);
      }
    } else {
      return usage();
    }
  }
  shell::ClearScreen(p);
  p.machine.Present();
  return 0;
}
