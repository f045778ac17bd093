// The call index: the call of every QSO in memory (Program::CallIndex), so
// that the duplicate warning and the search by call never read the large
// records. At start it is loaded from log.idx, each key checked against its
// record, or rebuilt from logfile.dat when the two files disagree in length
// or in any key (a crash between a record's write and its key's).
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/keyed_record_store.h"
#include "shell/program.h"

namespace logbook {

// The start-up step: creates missing logbook files, sets QsoCount and fills
// CallIndex. False when the logbook cannot be opened or holds more QSOs
// than QsoCount can number; the window has been shown and the program ends.
bool PrepareCallIndex(shell::Program& p);

// Fill CallIndex from log.idx checked against logfile.dat (false when they
// disagree), or from logfile.dat writing log.idx anew.
bool LoadCallIndex(shell::Program& p, const shell::KeyedRecordCounts& counts);
void RebuildCallIndex(shell::Program& p);

// Slot n (from 1) of CallIndex; empty beyond what is filled.
std::string_view CallIndexSlot(const shell::Program& p, int32_t number);
// Sets slot n, growing the index as needed.
void SetCallIndexSlot(shell::Program& p, int32_t number, std::string_view call);

// The highest QSO number below `below` whose call contains `call`; 0 when
// there is none.
int32_t LastWorkedQso(const shell::Program& p, std::string_view call, int32_t below);

}  // namespace logbook
