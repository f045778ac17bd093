/*
 * Makes an import reversible by noting file lengths, since appended data can be cut off again. The
 * order is MeasureLogLengths, BeginImport, the appends, then CommitImport or RollBackImport. Both
 * endings remove the marker as their last step, so an interruption before that leaves
 * RecoverInterruptedImport what it needs to do the cutting again. One table of files drives
 * formatting, parsing, measuring and cutting.
 */
#include "logbook/import_journal.h"

#include <vector>

#include "logbook/kept_values.h"
#include "logbook/qso_record.h"
#include "platform/byte_files.h"
#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "shell/file_error.h"
#include "shell/screen.h"

namespace logbook {
namespace {

struct Entry {
  const char* file;
  int64_t LogLengths::*length;
};
// The order is part of the marker format: ParseImportMarker expects the lines in this order and
// refuses a marker that has them in another.
constexpr Entry kEntries[] = {
    {kLogFile, &LogLengths::log},
    {kLogIndexFile, &LogLengths::index},
    {kKeptFile, &LogLengths::kept},
};

bool parseLength(std::string_view text, int64_t& n) {
  if (text == "-") {
    n = -1;
    return true;
  }
  // Fifteen digits stay far below the limit of int64_t, so the sum below cannot overflow.
  if (text.empty() || text.size() > 15) return false;
  n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string FormatImportMarker(const LogLengths& lengths) {
  std::string out;
  for (const Entry& e : kEntries) {
    const int64_t n = lengths.*e.length;
    out += std::string(e.file) + " " + (n < 0 ? std::string("-") : std::to_string(n)) + "\n";
  }
  return out;
}

bool ParseImportMarker(std::string_view text, LogLengths& lengths) {
  for (const Entry& e : kEntries) {
    const std::size_t end = text.find('\n');
    // The newline is required, so a marker cut short within a number, say 51 left of 5120, is
    // refused rather than taken as a smaller length.
    if (end == std::string_view::npos) return false;
    const std::string_view line = text.substr(0, end);
    const std::string prefix = std::string(e.file) + " ";
    if (line.substr(0, prefix.size()) != prefix) return false;
    if (!parseLength(line.substr(prefix.size()), lengths.*e.length)) return false;
    text.remove_prefix(end + 1);
  }
  return text.empty();
}

int MeasureLogLengths(platform::Files& files, LogLengths& lengths) {
  for (const Entry& e : kEntries) {
    int64_t bytes = 0;
    const int code = platform::FileLength(files, e.file, bytes);
    // A missing file is a state to note, not a failure; it becomes -1 and is written as "-".
    if (code != 0 && code != platform::kFileNotFound) return code;
    lengths.*e.length = code == 0 ? bytes : -1;
  }
  return 0;
}

int BeginImport(platform::Files& files, const LogLengths& lengths) {
  return platform::ReplaceFile(files, kImportMarkerFile, FormatImportMarker(lengths));
}

int CommitImport(platform::Files& files) {
  return platform::RemoveFile(files, kImportMarkerFile);
}

int RollBackImport(platform::Files& files, const LogLengths& lengths) {
  for (const Entry& e : kEntries) {
    const int64_t old = lengths.*e.length;
    int64_t now = 0;
    const int measured = platform::FileLength(files, e.file, now);
    // Nothing to cut here. This also lets a repeated rollback pass over a file that an earlier try
    // has already removed.
    if (measured == platform::kFileNotFound) continue;
    if (measured != 0) return measured;
    int code = 0;
    if (old < 0) {
      // A file at or below its old length is left alone, so running the rollback twice changes
      // nothing the second time.
      code = platform::RemoveFile(files, e.file);
    } else if (now > old) {
      code = platform::TruncateFile(files, e.file, old);
    }
    if (code != 0) return code;
  }
  // Reached only when all files are back; an earlier return leaves the marker in place.
  return CommitImport(files);
}

Recovery RecoverInterruptedImport(platform::Files& files, int& code, int64_t& removed) {
  code = 0;
  removed = 0;
  std::string text;
  code = platform::ReadWholeFile(files, kImportMarkerFile, text);
  if (code == platform::kFileNotFound) {
    code = 0;
    return Recovery::kNone;
  }
  if (code != 0) return Recovery::kFailed;
  LogLengths lengths;
  if (!ParseImportMarker(text, lengths)) return Recovery::kUnreadable;
  // Counted before the rollback, because the surplus is gone afterwards. The division drops a
  // partly written record: two and a half records count as 2.
  int64_t now = 0;
  if (platform::FileLength(files, kLogFile, now) == 0 && lengths.log >= 0 && now > lengths.log)
    removed = (now - lengths.log) / static_cast<int64_t>(kQsoRecordSize);
  code = RollBackImport(files, lengths);
  return code == 0 ? Recovery::kRolledBack : Recovery::kFailed;
}

void RecoverInterruptedImport(shell::Program& p) {
  int code = 0;
  int64_t removed = 0;
  const Recovery r = RecoverInterruptedImport(p.machine.Disk(), code, removed);
  // An unreadable marker passes without a screen here, just like none at all.
  if (r == Recovery::kNone || r == Recovery::kUnreadable) return;
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  if (r == Recovery::kRolledBack) {
    shell::WriteCentered(p, "Ein abgebrochener ADIF-Import wurde zurückgenommen:"_cp, 10);
    shell::WriteCentered(
        p,
        platform::Cp("das Logbuch ist wieder wie vor dem Import (" + std::to_string(removed) +
                     (removed == 1 ? " QSO entfernt)." : " QSOs entfernt).")),
        12);
    p.machine.Delay(2000);
    return;
  }
  shell::WriteCentered(p, "Ein abgebrochener ADIF-Import ließ sich nicht zurücknehmen."_cp, 10);
  shell::CheckIo(p, code);
}

}  // namespace logbook
