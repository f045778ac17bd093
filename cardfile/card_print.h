// The card-file printouts: records with their labels, and address labels
// from the first five fields.
#pragma once

#include "cardfile/card_files.h"
#include "shell/program.h"

namespace cardfile {

// Option 5: the records of a range with their labels, four to a page.
void PrintCards(shell::Program& p, CardFile& c);
// Option 7: fields 1 to 5 of the records of a range, seven lines a label.
void PrintAddressLabels(shell::Program& p, CardFile& c);

}  // namespace cardfile
