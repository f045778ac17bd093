// Printed log sheets (option 3): every page headed with the own station
// data, 56 QSOs to a page, to the printer or into a DOS text file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "logbook/logbook_state.h"
#include "logbook/qso_record.h"
#include "platform/files.h"
#include "shell/program.h"

namespace logbook {

// Where the sheets go and what heads them.
struct LogSheetOutput {
  std::unique_ptr<platform::TextFile> file;  // set: into this file, else the printer
  std::string fileName;
  StationData station;
  std::array<std::string, 4> header;
  int sheetLine = 0;
};

// The text followed by width - length + 1 blanks when it is not longer than
// the width; else the text unchanged.
std::string PadRight(std::string_view text, int width);

// The sheet line of QSO `number`, 79 characters for fields as the entry and
// edit screens store them.
std::string LogSheetLine(int32_t number, const QsoRecord& qso);

// The range, the target (a new text file on "J") and the station data;
// false when the sheets cannot be printed.
bool ReadPrintSetup(shell::Program& p, LogbookState& state, LogSheetOutput& out);
// The page header; false after a write error (shown).
bool WriteLogSheetHeader(shell::Program& p, LogSheetOutput& out);

// Option 3.
void PrintLogSheets(shell::Program& p, LogbookState& state);

}  // namespace logbook
