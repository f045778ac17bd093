// The whole logbook to and from ADIF, on the files of the current
// directory: the work of wellwerk-adif without its command line. Messages
// are German lines in UTF-8 for standard error.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/adif.h"
#include "logbook/adif_fields.h"
#include "platform/files.h"

namespace logbook::adif {

struct ExportRequest {
  int64_t from = 1;  // QSO numbers, both included
  int64_t to = std::numeric_limits<int64_t>::max();
  std::optional<Date> since;     // only QSOs of this day and later (by QSO date)
  std::string createdTimestamp;  // UTC "YYYYMMDD HHMMSS" for the header
};

struct ExportReport {
  std::string text;  // the .adi file
  int64_t written = 0;
  int64_t incomplete = 0;
  int64_t withKeptValues = 0;         // QSOs that went out with values from logfile.ext
  std::vector<std::string> messages;  // one line per incomplete QSO, and notes
  std::string summary;
  std::string failure;  // why nothing was written
};

// Exports QSOs from..to (cut to the log), of `since` and later. Each QSO
// goes out with the values an import kept for it in logfile.ext while its
// record is still the one stored then; STATION_CALLSIGN and MY_GRIDSQUARE
// of stations.dat stand in where it has none. A logfile.ext that is
// missing, torn or does not match is passed over, QSO by QSO and line by
// line, with a message. False with `failure` set when the logbook cannot
// be read or the range holds no QSO.
bool ExportLog(platform::Files& files, const ExportRequest& request, ExportReport& report);

struct ImportOptions {
  bool dryRun = false;  // read, check and report everything, write nothing
};

// Where an import's findings go as they come, so that no file of any size
// makes them pile up in memory.
class ImportSink {
 public:
  virtual ~ImportSink() = default;
  // One German line in UTF-8, free of control characters.
  virtual void Message(std::string_view line) = 0;
  // A refused record, byte for byte as it stands in the file; 0 or the
  // DOS code of a failed write (which ends the import).
  virtual int Reject(std::string_view record) {
    (void)record;
    return 0;
  }
  // The refused records are where they go; called before the import is
  // made to stand, so that a failure here still undoes it.
  virtual int Flush() { return 0; }
};

struct ImportReport {
  int64_t imported = 0;  // stored, or with dryRun: would be stored
  int64_t duplicates = 0;
  int64_t refused = 0;                // all refused QSOs, those beyond the capacity included
  int64_t beyondCapacity = 0;         // refused because the logbook is full
  int64_t shortened = 0;              // QSOs stored with a shortened field
  int64_t firstNumber = 0;            // the logbook number of the first imported QSO
  bool rolledBack = false;            // an interrupted import was undone before this one
  std::vector<std::string> messages;  // the lines, when no sink was given
  std::string summary;
  std::string failure;  // why nothing was imported
};

// Appends the QSOs of an .adi input that are not yet in the logbook, all
// or nothing: records, keys and kept values are appended in blocks behind
// a marker (see import_journal.h) and flushed, and any failure, a
// malformed file, a NUL byte or a failed write, cuts the files back to
// what they were. An import that an earlier one left interrupted is
// undone first. The logbook takes QSOs up to its capacity of 10,000; the
// rest is refused with one message. False with `failure` set when nothing
// was imported: the input is malformed or holds no ADIF record, the
// logbook's index does not match its QSOs, or a file operation fails. The
// caller holds the logbook's lock.
bool ImportLog(platform::Files& files, Source& source, const ImportOptions& options,
               ImportSink& sink, ImportReport& report);
// The same on a text held whole, its messages into `report.messages`.
bool ImportLog(platform::Files& files, std::string_view adi, ImportReport& report);

}  // namespace logbook::adif
