/*
 * Reads the whole log into memory and appends batches to logfile.dat and log.idx, with no screen
 * output. AppendQsos runs the same template twice, first with packed records, then with packed
 * calls, from the same position, so that a record and its key share one number. Errors come back
 * as codes, and an earlier one is kept even when closing fails too.
 */
#include "logbook/qso_batch.h"

#include <string>

#include "platform/dos_result.h"

namespace logbook {
namespace {

// Opens an existing file for reading and writing, or creates it.
int openOrCreate(platform::RecordFile& file) {
  int code = file.Reset();
  // Only a missing file is created; Rewrite after any other error could empty an existing log.
  if (code == platform::kFileNotFound) code = file.Rewrite();
  return code;
}

// Writes the records at position `count` on, flushes and closes.
template <typename Pack>
int appendTo(platform::Files& files, const char* name, std::size_t recordSize, int64_t count,
             const std::vector<QsoRecord>& qsos, Pack pack) {
  platform::RecordFile file(files, name, recordSize);
  int code = openOrCreate(file);
  // Positions start at 0, so with 40 QSOs stored the new ones begin at position 40, as QSO 41.
  if (code == 0) code = file.Seek(count);
  for (std::size_t i = 0; code == 0 && i < qsos.size(); ++i) code = file.Write(pack(qsos[i]));
  if (code == 0) code = file.Flush();
  const int closed = file.IsOpen() ? file.Close() : 0;
  return code != 0 ? code : closed;
}

}  // namespace

int ReadQsoLog(platform::Files& files, QsoLog& log) {
  log = QsoLog{};
  std::string content;
  int code = platform::ReadWholeFile(files, kLogFile, content);
  if (code != 0 && code != platform::kFileNotFound) return code;
  const std::size_t count = content.size() / kQsoRecordSize;
  log.qsos.reserve(count);
  const std::string_view bytes(content);
  for (std::size_t i = 0; i < count; ++i)
    log.qsos.push_back(UnpackQsoRecord(bytes.substr(i * kQsoRecordSize, kQsoRecordSize)));

  platform::RecordFile index(files, kLogIndexFile, kCallKeySize);
  code = index.Reset(platform::Access::Read);
  // keyCount is still 0 from the reset at the top.
  if (code == platform::kFileNotFound) return 0;
  if (code == 0) code = index.Size(log.keyCount);
  const int closed = index.IsOpen() ? index.Close() : 0;
  return code != 0 ? code : closed;
}

int AppendQsos(platform::Files& files, int64_t count, const std::vector<QsoRecord>& qsos) {
  int code = appendTo(files, kLogFile, kQsoRecordSize, count, qsos, PackQsoRecord);
  if (code != 0) return code;
  return appendTo(files, kLogIndexFile, kCallKeySize, count, qsos,
                  [](const QsoRecord& q) { return PackCallKey(q.call); });
}

}  // namespace logbook
