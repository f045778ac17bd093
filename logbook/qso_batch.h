// The logbook's files taken whole, for the companion programs that run
// without a screen: every QSO read at once, and many QSOs appended at once
// in the logbook's own order (records, then their keys).
#pragma once

#include <cstdint>
#include <vector>

#include "logbook/qso_record.h"
#include "platform/files.h"

namespace logbook {

struct QsoLog {
  std::vector<QsoRecord> qsos;  // QSO n at index n - 1
  int64_t keyCount = 0;         // records in log.idx
};

// Reads logfile.dat whole and counts the keys of log.idx; a missing file
// counts as empty, a partial record at the end of logfile.dat is left out.
// 0 or the DOS code of the failing step; platform::kTooLarge, read no
// further, when it holds more QSOs than the logbook counts.
int ReadQsoLog(platform::Files& files, QsoLog& log);

// Appends `qsos` behind the first `count` QSOs: every record to
// logfile.dat, flushed, then every key to log.idx, flushed; a missing file
// is created. On an error the code of the failing step, and both files are
// cut back to `count`: nothing of the batch stays.
int AppendQsos(platform::Files& files, int64_t count, const std::vector<QsoRecord>& qsos);

}  // namespace logbook
