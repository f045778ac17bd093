/*
 * Shows the logbook menu and runs the chosen option until 0 is entered. Each round draws the
 * screen with the current p.QsoCount, reads one choice and hands it to that option's function,
 * which works to its end before the menu appears again. The LogbookState is made inside the loop,
 * so a range, record or search text from one option does not reach the next.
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
#include "shell/mouse.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::Program;

// Has to match the largest number in drawMenu's list and the last case in LogbookMenu.
constexpr int kHighestItem = 8;

void drawMenu(Program& p) {
  shell::OpenTitledScreen(p, "* Wellwerk Logbuchführung *"_cp, 2);
  shell::WriteCentered(p, "Bisher gespeicherte QSO`s.......................: ", 7);
  shell::Write(p, std::to_string(p.QsoCount));
  const char* const items[] = {
      "QSO Daten eintragen und speichern..............(1)",
      "Logbuch auf Bildschirm auflisten...............(2)",
      "Logbuch über Drucker ausgeben..................(3)",
      "QSO nach CALL suchen / listen / editieren......(4)",
      "Einen bestimmten Datensatz suchen/editieren....(5)",
      "Aufkleber mit QSO Daten für QSL drucken........(6)",
      "Alle QSO Daten löschen.........................(7)",
      "Stammdaten der eigenen Station eingeben........(8)",
      "Zurück ins Hauptmenü...........................(0)",
  };
  // The nine items fill rows 8 to 16. The same two numbers go to ReadMenuChoice, so an added item
  // concerns that call too.
  int row = 8;
  for (const char* item : items) shell::WriteCentered(p, platform::Cp(item), row++);
  shell::WriteCentered(p, "Bitte Ihre Wahl ? ", 22);
  // The warning first shows at 9501 QSOs, 499 short of the limit.
  if (p.QsoCount > 9500)
    shell::WriteCentered(p, "Achtung !! Maximale QSO Anzahl von 10.000 beachten", 25);
}

}  // namespace

void LogbookMenu(Program& p) {
  shell::ClearScreen(p);
  int choice = 0;
  do {
    LogbookState state;
    shell::RestoreCursor(p);
    drawMenu(p);
    choice = shell::ReadMenuChoice(p, kHighestItem, shell::kLogbookMenu, 64, 8, 16);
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
