/*
 * Loops over one QthState: each pass redraws the menu, reads a choice and runs the entry screens
 * ahead of the result screen that uses what they left in the state. Choice 0 ends the loop, and
 * the state goes with it.
 */
#include "locator/qth_menu.h"

#include "locator/qth_screens.h"
#include "platform/cp437.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace locator {
namespace {

using shell::Program;

void drawQthMenu(Program& p) {
  shell::DrawMenuScreen(p, "* Wellwerk QTH-Kennerberechnung *", shell::LayoutOf(shell::Menu::kQth),
                        "Bitte wählen Sie ? "_cp);
}

// The own locator is entered once and serves each DX entry; the loop ends on key 1.
void runContest(Program& p, QthState& s) {
  EnterOwnLocator(p, s);
  do {
    EnterDxLocator(p, s);
    s.answer = static_cast<int16_t>(ContestStep(p, s));
  } while (s.answer != 1);
}

}  // namespace

void QthMenu(Program& p) {
  QthState s;
  s.choice = 1;
  while (s.choice != 0) {
    // Cleared on each pass, so that the next coordinate entry is the own position again.
    s.contestSum = 0;
    s.entryCount = 0;
    s.answer = 0;
    drawQthMenu(p);
    s.choice = static_cast<int16_t>(shell::ReadMenuChoice(p, shell::LayoutOf(shell::Menu::kQth)));
    switch (s.choice) {
      case 1:
        EnterCoordinates(p, s);
        ShowLocatorFromCoordinates(p, s);
        break;
      case 2:
        EnterOwnLocator(p, s);
        ShowCoordinatesFromLocator(p, s);
        break;
      case 3:
        EnterOwnLocator(p, s);
        EnterDxLocator(p, s);
        ShowLocatorDistance(p, s);
        break;
      case 4:
        EnterCoordinates(p, s);
        ShowCoordinateDistance(p, s);
        break;
      case 5:
        runContest(p, s);
        break;
      default:  // 0 ends the loop; a mouse switched off draws the menu again
        break;
    }
  }
}

}  // namespace locator
