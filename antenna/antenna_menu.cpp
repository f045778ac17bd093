/*
 * Draws the antenna menu, reads one choice and runs the matching calculator, again and again until
 * item 0 is chosen. A calculator runs to its end inside the loop and takes over the screen, which
 * is why the menu is drawn afresh on each pass. The only state carried between passes is the
 * Program reference handed on to each call.
 */
#include "antenna/antenna_menu.h"

#include <string>

#include "antenna/calculator_screens.h"
#include "platform/cp437.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace antenna {
namespace {

using shell::Program;

// The mouse layout of this menu: items 1-9 on rows 8-16, 0 on row 17, the
// key digits at column 64.
constexpr int kHighestItem = 9;
constexpr int kMarkColumn = 64;
constexpr int kFirstItemRow = 8;
// Ten rows for ten items. A new item needs a label, a case below and new values for this row and
// kHighestItem, or mouse clicks and labels no longer agree.
constexpr int kLastItemRow = 17;

// The order of the labels fixes their rows, so item n stands on row 7 + n and item 0 comes last.
void drawAntennaMenu(Program& p) {
  shell::DrawMenuScreen(p, "* Wellwerk Antennenberechnung *",
                        {
                            "Länge von Koaxkabeltransformatoren............(1)"_cp,
                            "Wellenwiderstand für Lambda/4 Transformatoren.(2)"_cp,
                            "Daten für mechanische Lambda/4 Transformatoren(3)"_cp,
                            "Koaxverbindungsleitungen für Ant Stockung.....(4)"_cp,
                            "Phasenleitungen für zirkulare Antennen........(5)"_cp,
                            "Phasenkompensation für Kreuzyagis mit Versatz.(6)"_cp,
                            "Gewinnberechnung für Yagi-Antennen............(7)"_cp,
                            "Stockungsabstände für Yagis berechnen.........(8)"_cp,
                            "Helixantennen berechnen.......................(9)"_cp,
                            "Zurück ins Menü...............................(0)"_cp,
                        },
                        kFirstItemRow, 1, "Bitte Ihre Wahl ? ");
}

}  // namespace

void AntennaMenu(Program& p) {
  bool leave = false;
  while (!leave) {
    drawAntennaMenu(p);
    const int choice = shell::ReadMenuChoice(p, kHighestItem, shell::kAntennaMenu, kMarkColumn,
                                             kFirstItemRow, kLastItemRow);
    // The case numbers must match the digits printed in the labels.
    switch (choice) {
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
