/*
 * Runs the satellite menus as a loop of passes over one context. A pass reads a letter, settles
 * which satellite is meant, loads the own locator and the element set, builds the observer from
 * them, and then asks for a program option and runs it. Any step that fails or is given up ends
 * the pass early, and the loop shows the main menu again. MenuChoice is the loop's only exit
 * condition: it stays 0 when the operator leaves.
 */
#include "satellite/satellite_menu.h"

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "satellite/built_in_satellites.h"
#include "satellite/element_entry.h"
#include "satellite/element_files.h"
#include "satellite/orbit_lists.h"
#include "satellite/own_satellites.h"
#include "satellite/sun_angle.h"
#include "satellite/tracking_screen.h"
#include "shell/input_fields.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/number_format.h"
#include "shell/screen.h"

namespace satellite {
namespace {

using shell::Program;

constexpr int kElementEntryChoice = 14;
constexpr int kOwnSatellitesChoice = 15;
constexpr int kLeaveChoice = 24;  // 'X' - 64

void drawMainMenu(Program& p) {
  shell::DrawMenuScreen(p, "* Wellwerk Satellitenberechnung *",
                        shell::LayoutOf(shell::Menu::kSatellite), "Bitte Ihre Wahl ?");
}

// Program options 1-6 for the satellite now loaded.
void runProgramOption(Program& p, SatelliteContext& ctx) {
  // Option 0 matches no action and simply falls through to the reset of TrackingMode, which every
  // option shares.
  switch (ctx.ProgramOption) {
    case 1:
      RunTracking(p, ctx);
      break;
    case 2:
      // The single-moment screen hands back the mode it ended with; the orbit list follows only if
      // that was the list choice.
      if (RunSingleMoment(p, ctx) == kOrbitListMode) PrintOrbitList(p, ctx);
      break;
    case 3:
      SunAngleScreen(p, ctx);
      break;
    case 4:
      ShowElementSet(p, ctx);
      break;
    case 5:
      shell::DrawFrame(p);
      // EnterDate sets the time to 0h, so the time is asked after it, and the orbit is prepared
      // once the date is known.
      EnterDate(p, ctx);
      EnterTime(p, ctx);
      PrepareOrbit(p, ctx);
      PrintOrbitList(p, ctx);
      break;
    case 6:
      DayList(p, ctx);
      break;
    default:
      break;
  }
  ctx.TrackingMode = kLeaveTracking;
}

}  // namespace

void SatelliteMenuPass(Program& p, SatelliteContext& ctx) {
  // Set before the choice is read, so that the early return for 'x' leaves the 0 that ends
  // SatelliteMenu's loop.
  ctx.MenuChoice = 0;
  ctx.LastKey = '9';
  ctx.BackToMainMenu = false;
  ctx.RefreshCount = 0;
  drawMainMenu(p);
  const int choice =
      ReadLetterChoice(p, kOwnSatellitesChoice, shell::LayoutOf(shell::Menu::kSatellite));
  if (choice == kLeaveChoice) return;
  ctx.MenuChoice = static_cast<int16_t>(choice);
  if (choice == kElementEntryChoice) {
    // MenuChoice is 14 here, not 0, so the main menu comes back after the entry.
    EnterElementSet(p, ctx, false);
    return;
  }
  if (choice == kOwnSatellitesChoice) {
    OwnSatelliteMenu(p, ctx);
    if (ctx.BackToMainMenu) return;
  } else {
    // Choices count from 1 and the table from 0: choice 13 takes element 12.
    const BuiltInSatellite& satellite = kBuiltInSatellites[static_cast<std::size_t>(choice - 1)];
    ctx.DataFileName = satellite.computeFile;
    ctx.SatelliteName = satellite.name;
    ctx.SatelliteCode = satellite.code;
  }
  // The context outlives a pass, so a status left by an earlier failed load must not stop this
  // one.
  ctx.ElementStatus = kStatusNormal;
  LoadOwnLocator(p, ctx);
  if (ctx.ElementStatus != kStatusNormal) return;
  if (!LoadElementSet(p, ctx)) return;
  // The observer is built from the active locator and the eccentricity factor from the element
  // set, hence the place after both loads.
  SetObserver(ctx);
  ProgramOptionsMenu(p, ctx);
  runProgramOption(p, ctx);
}

void SatelliteMenu(Program& p) {
  SatelliteContext ctx;
  do {
    shell::SetDisplayIntensity(p);
    ctx.Site.ZoneCorrection = 0;
    ctx.InfoPageOpen = false;
    ctx.KeyPollCount = 0;
    ctx.TrackingMode = kLeaveTracking;
    SatelliteMenuPass(p, ctx);
  } while (ctx.MenuChoice != 0);
}

int16_t ProgramOptionsMenu(Program& p, SatelliteContext& ctx) {
  shell::OpenTitledScreen(
      p, "* " + ctx.SatelliteName + " Satellitenbahnberechnung Programmoptionen *", 2);
  const shell::MenuLayout& menu = shell::LayoutOf(shell::Menu::kProgramOptions);
  shell::DrawMenuEntries(p, menu);
  if (!p.MouseEnabled) shell::WriteCentered(p, "Bitte Ihre Wahl ?", 22);
  const int choice = shell::ReadMenuChoice(p, menu);
  shell::ClearScreen(p);
  // Any answer outside 0 to 6 counts as 0, which runs no option.
  ctx.ProgramOption = static_cast<int16_t>(choice >= 0 && choice <= 6 ? choice : 0);
  return ctx.ProgramOption;
}

void ShowElementSet(Program& p, SatelliteContext& ctx) {
  const orbit::KeplerElementSet& e = ctx.Elements;
  shell::HideCursor(p);
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p,
                       "* Keplersche Elemente für "_cp + ctx.SatelliteName + " vom " +
                           DateText(e.EpochDay, e.EpochMonth, e.EpochYear) + " *",
                       3);
  shell::NormalColors(p);
  // The mean motion comes from FileMeanMotion because the field in Elements is overwritten with
  // the decayed value by PrepareOrbit.
  const struct {
    const char* label;
    double value;
    int decimals;
  } lines[] = {
      {"Epochzeit (epochtime).....................: ", e.Epoch, 8},
      {"Inklination (inclination).................: ", e.Inclination, 4},
      {"RAAN (right ascension of node)............: ", e.Raan, 4},
      {"Exzentrizität (eccentricity)..............: ", e.Eccentricity, 8},
      {"Argument des Perigäums (arg of perigee)...: ", e.ArgPerigee, 4},
      {"Mittlere Anomalie (mean anomaly)..........: ", e.MeanAnomaly, 4},
      {"Mittlere Bewegung (mean motion)...........: ", ctx.FileMeanMotion, 8},
      {"Decay Rate................................: ", e.Decay, 10},
      {"Umlaufnummer (epoch revolution)...........: ", e.EpochRevolution, 0},
  };
  // Nine lines at every second row fill rows 6 to 22 and leave row 24 for the prompt.
  int row = 6;
  for (const auto& line : lines) {
    shell::WriteAt(p, 12, row,
                   platform::Cp(line.label) + shell::FormatFixed(line.value, 0, line.decimals));
    row += 2;
  }
  shell::WriteCentered(p, "Ins Satelliten Menü mit Return"_cp, 24);
  while (shell::ReadWholeKey(p).code != platform::key::kEnter) {
  }
  shell::RestoreCursor(p);
}

}  // namespace satellite
