/*
 * Shows the logbook menu and passes control to the chosen option until 0 is chosen. The menu is
 * drawn anew each round, so the number of QSOs and the warning near the limit follow what the last
 * option did to QsoCount.
 */
#include "logbook/logbook_menu.h"

#include <string>

#include "logbook/log_listing.h"
#include "logbook/log_sheets.h"
#include "logbook/logbook_state.h"
#include "logbook/qsl_labels.h"
#include "logbook/qso_entry.h"
#include "logbook/qso_search.h"
#include "logbook/station_data.h"
#include "platform/cp437.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::Program;

void drawMenu(Program& p) {
  shell::OpenTitledScreen(p, "* Wellwerk Logbuchführung *"_cp, 2);
  shell::WriteCentered(p, "Bisher gespeicherte QSO`s.......................: ", 7);
  shell::Write(p, std::to_string(p.QsoCount));
  shell::DrawMenuEntries(p, shell::LayoutOf(shell::Menu::kLogbook));
  shell::WriteCentered(p, "Bitte Ihre Wahl ? ", 22);
  // The warning starts at 9501 QSOs, when 499 more fit below the limit it names.
  if (p.QsoCount > 9500)
    shell::WriteCentered(p, "Achtung !! Maximale QSO Anzahl von 10.000 beachten", 25);
}

}  // namespace

void LogbookMenu(Program& p) {
  shell::ClearScreen(p);
  int choice = 0;
  do {
    // Made inside the loop, so no option sees the record, range or search text that another one
    // left. The choice is declared outside because the loop condition reads it.
    LogbookState state;
    shell::RestoreCursor(p);
    drawMenu(p);
    choice = shell::ReadMenuChoice(p, shell::LayoutOf(shell::Menu::kLogbook));
    switch (choice) {
      case 1:
        EnterQsos(p, state);
        break;
      case 2:
        ListQsos(p, state);
        break;
      case 3:
        PrintLogSheets(p, state);
        break;
      case 4:
        SearchQsosByCall(p, state);
        break;
      case 5:
        ShowQsoByNumber(p, state);
        break;
      case 6:
        PrintQslLabels(p, state);
        break;
      case 7:
        DeleteAllQsos(p, state);
        break;
      case 8:
        EnterStationData(p);
        break;
      default:
        break;
    }
  } while (choice != 0);
  shell::ClearScreen(p);
}

}  // namespace logbook
