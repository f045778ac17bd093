// Looking up QSOs: by call or part of one, by number; and emptying the
// logbook.
#pragma once

#include "logbook/logbook_state.h"
#include "shell/program.h"

namespace logbook {

// Option 4: every QSO whose call contains the search text, as list lines;
// after each hit go on, switch to list mode, edit it or stop.
void SearchQsosByCall(shell::Program& p, LogbookState& state);

// Option 5: one QSO by its number (beyond the log: the last), to edit.
void ShowQsoByNumber(shell::Program& p, LogbookState& state);

// Option 7: empties logfile.dat and log.idx after a "J".
void DeleteAllQsos(shell::Program& p, LogbookState& state);

}  // namespace logbook
