// The whole logbook to and from ADIF, on the files of the current
// directory: the work of wellwerk-adif without its command line. Messages
// are German lines in UTF-8 for standard error.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace logbook::adif {

struct ExportRequest {
  int64_t from = 1;  // QSO numbers, both included
  int64_t to = std::numeric_limits<int64_t>::max();
  std::string createdTimestamp;  // UTC "YYYYMMDD HHMMSS" for the header
};

struct ExportReport {
  std::string text;  // the .adi file
  int64_t written = 0;
  int64_t incomplete = 0;
  std::vector<std::string> messages;  // one line per incomplete QSO, and notes
  std::string summary;
  std::string failure;  // why nothing was written
};

// Exports QSOs from..to (cut to the log). False with `failure` set when
// the logbook cannot be read or the range holds no QSO.
bool ExportLog(platform::Files& files, const ExportRequest& request, ExportReport& report);

struct ImportReport {
  int64_t imported = 0;
  int64_t duplicates = 0;
  int64_t refused = 0;
  int64_t firstNumber = 0;            // the logbook number of the first imported QSO
  std::vector<std::string> messages;  // skipped and refused QSOs, fields not taken
  std::string summary;
  std::string failure;  // why nothing (or, after a write error, not all) was imported
};

// Appends the QSOs of an .adi text that are not yet in the logbook. False
// with `failure` set when the text is malformed, the logbook's index does
// not match its QSOs, or a file operation fails. The caller holds the
// logbook's lock.
bool ImportLog(platform::Files& files, std::string_view adi, ImportReport& report);

}  // namespace logbook::adif
