#include "cardfile/card_menu.h"

#include <string>

#include "cardfile/card_entry.h"
#include "cardfile/card_files.h"
#include "cardfile/card_print.h"
#include "cardfile/card_search.h"
#include "platform/cp437.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace cardfile {
namespace {

using shell::Program;

void drawCardFileMenu(Program& p, const CardFile& c) {
  shell::DrawMenuScreen(p, "* Wellwerk Dateiverwaltung *", shell::LayoutOf(shell::Menu::kCardFile),
                        "Bitte Ihre Wahl ? ");
  shell::WriteCentered(p, "Bisher gespeicherte Datensätze.................: "_cp, 7);
  shell::Write(p, std::to_string(c.CardCount));
}

}  // namespace

void DeleteAllCards(Program& p, CardFile& c) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, " Wollen Sie wirklich alles löschen ???? J/N "_cp, 10);
  const bool sure = shell::ReadYesNo(p);
  shell::NormalColors(p);
  if (!sure) return;

  platform::Files& files = p.machine.Disk();
  platform::RecordFile index(files, kCardIndexFile, kCardKeySize);
  if (!shell::CheckIo(p, index.Rewrite())) return;
  platform::RecordFile data(files, kCardDataFile, kCardRecordSize);
  if (!shell::CheckIo(p, data.Rewrite())) return;
  // datei.dat is empty from here on, whatever the closes say: a count left
  // at the old number would put the next card past a gap of zeros.
  c.CardCount = 0;
  c.CardIndex.clear();
  c.CardIndex.shrink_to_fit();
  if (shell::CheckIo(p, data.Close())) shell::CheckIo(p, index.Close());
}

void CardFileMenu(Program& p) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::DrawHeaderDividers(p);
  shell::ShowDateTimeHeader(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, "Index wird in den Speicher gelesen", 10);
  shell::NormalColors(p);

  CardFile c;
  // A datei.dat too large to count stays as it is: no menu that could
  // write over it or empty it.
  if (!PrepareCardIndex(p, c)) {
    shell::ClearScreen(p);
    return;
  }
  LoadCardMask(p, c);

  bool leave = false;
  while (!leave) {
    c.currentNumber = 0;
    drawCardFileMenu(p, c);
    const int choice = shell::ReadMenuChoice(p, shell::LayoutOf(shell::Menu::kCardFile));
    switch (choice) {
      case 0:
        leave = true;
        break;
      case 1:
        EnterCards(p, c);
        break;
      case 2:
        QuickSearchCards(p, c);
        break;
      case 3:
        SearchCards(p, c);
        break;
      case 4:
        ListCards(p, c);
        break;
      case 5:
        PrintCards(p, c);
        break;
      case 6:
        ShowCardByNumber(p, c);
        break;
      case 7:
        PrintAddressLabels(p, c);
        break;
      case 8:
        DeleteAllCards(p, c);
        break;
      case 9:
        shell::ClearScreen(p);
        EditMask(p, c);
        break;
      default:
        break;  // nothing chosen (the mouse was switched off): draw again
    }
  }
  shell::ClearScreen(p);
}

}  // namespace cardfile
