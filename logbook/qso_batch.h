// The logbook's files taken whole, for the companion programs that run
// without a screen: every QSO read at once, and many QSOs appended at once
// in the logbook's own order (records, then their keys).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/import_journal.h"
#include "logbook/qso_record.h"
#include "platform/byte_files.h"
#include "platform/files.h"

namespace logbook {

struct QsoLog {
  std::vector<QsoRecord> qsos;  // QSO n at index n - 1
  std::string bytes;            // the whole records as they stand in logfile.dat
  int64_t keyCount = 0;         // records in log.idx
  // The bytes of QSO n (from 1).
  std::string_view Record(int64_t n) const {
    return std::string_view(bytes).substr(static_cast<std::size_t>(n - 1) * kQsoRecordSize,
                                          kQsoRecordSize);
  }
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

// Appends QSOs for an import, all or nothing: the first Add writes the
// import marker with the files' lengths and opens logfile.dat, log.idx and
// logfile.ext at their ends; records, keys and kept values go out in
// blocks of one write each; Finish writes the rest, flushes the three
// files in that order and removes the marker. After a failure (or without
// Finish) RollBack cuts the files back.
class QsoAppender {
 public:
  // `count` QSOs (and keys) are in the log; logfile.ext is `keptBytes`
  // long and ends with a whole line unless `keptTorn`.
  QsoAppender(platform::Files& files, int64_t count, int64_t keptBytes, bool keptTorn);
  ~QsoAppender();
  QsoAppender(const QsoAppender&) = delete;
  QsoAppender& operator=(const QsoAppender&) = delete;

  // The QSO's record, and the lines of its kept values (or nothing).
  int Add(std::string_view record, std::string_view keptLines);
  int Finish();
  // Undoes what was appended; 0 when the files are as before (or nothing
  // was begun). A failure leaves the marker for the next start.
  int RollBack();
  bool Begun() const { return begun_; }
  // The file of the last failure, for a message.
  const char* FailedFile() const { return failedFile_; }

 private:
  int begin();
  int writeBlocks();
  int fail(const char* file, int code) {
    failedFile_ = file;
    return code;
  }

  platform::Files& files_;
  int64_t count_;
  int64_t keptBytes_;
  bool keptTorn_;
  bool begun_ = false;
  bool finished_ = false;
  LogLengths lengths_;
  platform::AppendFile log_;
  platform::AppendFile index_;
  platform::AppendFile kept_;
  std::string records_, keys_, keptLines_;
  std::size_t pending_ = 0;
  const char* failedFile_ = "";
};

}  // namespace logbook
