// The own station data of stations.dat: entered on one screen (logbook
// option 8), read by the log-sheet printer.
#pragma once

#include "logbook/qso_record.h"
#include "platform/files.h"
#include "shell/program.h"

namespace logbook {

// Option 8: six answers, upper-cased; stations.dat is replaced whole.
void EnterStationData(shell::Program& p);

// Reads the six records from stations.dat opened as a file of 31-byte
// records, and closes it (no window shown).
int ReadStationData(platform::RecordFile& file, StationData& station);

}  // namespace logbook
