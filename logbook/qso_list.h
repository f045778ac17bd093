// The QSO list page of the search, the display by number and the listing:
// a header and up to 19 lines, then a wait for Enter before the next page.
#pragma once

#include "logbook/logbook_state.h"
#include "shell/program.h"

namespace logbook {

void WriteQsoListHeader(shell::Program& p);

// Writes the current QSO as the next line of the page (the header first on
// a new page). With highlight the search text is marked inside the call
// and, outside list mode, a tone sounds.
void WriteQsoListLine(shell::Program& p, LogbookState& state, bool highlight);

}  // namespace logbook
