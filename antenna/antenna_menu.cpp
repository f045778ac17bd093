/*
 * Runs the antenna menu as a loop: draw the screen, read a choice, run the matching calculator,
 * then start over. Drawing and reading use the same layout, whose choice numbers have to agree
 * with the case labels in the switch.
 */
#include "antenna/antenna_menu.h"

#include <string>

#include "antenna/calculator_screens.h"
#include "platform/cp437.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace antenna {
namespace {

using shell::Program;

void drawAntennaMenu(Program& p) {
  shell::DrawMenuScreen(p, "* Wellwerk Antennenberechnung *",
                        shell::LayoutOf(shell::Menu::kAntenna), "Bitte Ihre Wahl ? ");
}

}  // namespace

void AntennaMenu(Program& p) {
  bool leave = false;
  while (!leave) {
    // Drawn anew on every pass, because a calculator leaves its own screen behind.
    drawAntennaMenu(p);
    const int choice = shell::ReadMenuChoice(p, shell::LayoutOf(shell::Menu::kAntenna));
    switch (choice) {
      // Only this choice ends the loop and returns to the caller.
      case 0:
        leave = true;
        break;
      case 1:
        CoaxTransformerLength(p);
        break;
      case 2:
        QuarterWaveImpedance(p);
        break;
      case 3:
        MechanicalQuarterWave(p);
        break;
      case 4:
        StackingLines(p);
        break;
      case 5:
        CircularPhasingLines(p);
        break;
      case 6:
        CrossYagiPhaseCompensation(p);
        break;
      case 7:
        YagiGain(p);
        break;
      case 8:
        StackingDistances(p);
        break;
      case 9:
        HelixAntenna(p);
        break;
      default:
        break;  // nothing chosen (the mouse was switched off): draw again
    }
  }
}

}  // namespace antenna
