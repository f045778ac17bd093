// Entering new QSOs with the duplicate warning, and the QSO edit screen.
#pragma once

#include "logbook/logbook_state.h"
#include "logbook/qso_files.h"
#include "shell/program.h"

namespace logbook {

// Logbook option 1: one QSO after the other until Esc or End; each is on
// the device before the next prompt.
void EnterQsos(shell::Program& p, LogbookState& state);

// Appends the current QSO as number QsoCount, opening both files first when
// they are not open; they stay open for the next QSO. Errors are shown.
// False when logfile.dat did not take it; QsoCount is then what the file
// holds.
bool AppendQso(shell::Program& p, LogbookState& state, QsoFiles& files);

// Edits the current QSO on screen (the caller has set its number) and
// leaves it changed in state.record, with state.key its new call. The
// caller stores it.
void EditQso(shell::Program& p, LogbookState& state);

}  // namespace logbook
