// All or nothing for an ADIF import. Before the import appends anything it
// notes the lengths of logfile.dat, log.idx and logfile.ext in a small
// marker file, logfile.imp (written beside and renamed, flushed); once the
// records, keys and kept values are flushed, the marker goes. A failed
// write cuts the three files back at once; a kill leaves the marker, and
// the next start of wellwerk or the next import cuts them back and says
// so. The marker holds one line per file, "<name> <length>", "-" for a
// file that was not there (it is removed again).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "shell/program.h"

namespace logbook {

inline constexpr char kImportMarkerFile[] = "logfile.imp";

struct LogLengths {
  int64_t log = -1;  // bytes; -1: the file did not exist
  int64_t index = -1;
  int64_t kept = -1;
  bool operator==(const LogLengths&) const = default;
};

std::string FormatImportMarker(const LogLengths& lengths);
bool ParseImportMarker(std::string_view text, LogLengths& lengths);

// The lengths as they are now.
int MeasureLogLengths(platform::Files& files, LogLengths& lengths);

// Writes the marker with these lengths.
int BeginImport(platform::Files& files, const LogLengths& lengths);
// Removes the marker: the import stands.
int CommitImport(platform::Files& files);
// Cuts the files back to `lengths` (removes those that were not there),
// then removes the marker. The code of the first failure; the marker then
// stays for the next try.
int RollBackImport(platform::Files& files, const LogLengths& lengths);

enum class Recovery {
  kNone,        // no marker
  kRolledBack,  // an interrupted import was undone
  kFailed,      // it could not be undone; `code` says why, the marker stays
  kUnreadable,  // a marker that is not one of ours: left alone
};
// What the start of wellwerk and every import do first. `removed` counts
// the QSOs the undone import had appended.
Recovery RecoverInterruptedImport(platform::Files& files, int& code, int64_t& removed);

// The start-up step of wellwerk: the recovery, and a screen saying so
// when there was something to undo.
void RecoverInterruptedImport(shell::Program& p);

}  // namespace logbook
