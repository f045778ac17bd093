// The logbook on screen: a range of QSOs as list pages (option 2).
#pragma once

#include "logbook/logbook_state.h"
#include "shell/program.h"

namespace logbook {

// Option 2: asks for the range, lowers it to the last QSO and lists it.
void ListQsos(shell::Program& p, LogbookState& state);

}  // namespace logbook
