// The call index: the call of every QSO in memory (Program::CallIndex), so
// that the duplicate warning and the search by call never read the large
// records. At start it is loaded from log.idx, or rebuilt from logfile.dat
// when the two files disagree.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/program.h"

namespace logbook {

// The start-up step: creates missing logbook files, sets QsoCount and fills
// CallIndex. False when the logbook cannot be opened; the error window has
// been shown and the program ends.
bool PrepareCallIndex(shell::Program& p);

// Fill CallIndex from log.idx, or from logfile.dat writing log.idx anew.
void LoadCallIndex(shell::Program& p);
void RebuildCallIndex(shell::Program& p);

// Slot n (from 1) of CallIndex; empty beyond what is filled.
std::string_view CallIndexSlot(const shell::Program& p, int32_t number);
// Sets slot n, growing the index as needed.
void SetCallIndexSlot(shell::Program& p, int32_t number, std::string_view call);

// The highest QSO number below `below` whose call contains `call`; 0 when
// there is none.
int32_t LastWorkedQso(const shell::Program& p, std::string_view call, int32_t below);

}  // namespace logbook
