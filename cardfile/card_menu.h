// The card file's entry point from the main menu and its menu.
#pragma once

#include "cardfile/card_files.h"
#include "shell/program.h"

namespace cardfile {

// Opens the card file (index and mask), runs its menu until the operator
// goes back, and returns to the main menu with a cleared screen.
void CardFileMenu(shell::Program& p);

// Option 8: empties datei.dat and datei.idx after a J; maske.dat stays.
void DeleteAllCards(shell::Program& p, CardFile& c);

}  // namespace cardfile
