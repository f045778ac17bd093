#include "logbook/qso_batch.h"

#include <string>

#include "logbook/qso_files.h"
#include "platform/dos_result.h"
#include "shell/keyed_record_store.h"

namespace logbook {

int ReadQsoLog(platform::Files& files, QsoLog& log) {
  log = QsoLog{};
  std::string content;
  // One record past what a store counts is enough to refuse the rest unread.
  constexpr auto kMost = static_cast<std::size_t>(shell::kMaxStoreRecords) * kQsoRecordSize;
  int code = platform::ReadWholeFile(files, kLogFile, content, kMost + kQsoRecordSize);
  if (code != 0 && code != platform::kFileNotFound) return code;
  const std::size_t count = content.size() / kQsoRecordSize;
  if (count > static_cast<std::size_t>(shell::kMaxStoreRecords)) return platform::kTooLarge;
  log.qsos.reserve(count);
  const std::string_view bytes(content);
  for (std::size_t i = 0; i < count; ++i)
    log.qsos.push_back(UnpackQsoRecord(bytes.substr(i * kQsoRecordSize, kQsoRecordSize)));

  platform::RecordFile index(files, kLogIndexFile, kCallKeySize);
  code = index.Reset(platform::Access::Read);
  if (code == platform::kFileNotFound) return 0;
  if (code == 0) code = index.Size(log.keyCount);
  const int closed = index.IsOpen() ? index.Close() : 0;
  return code != 0 ? code : closed;
}

int AppendQsos(platform::Files& files, int64_t count, const std::vector<QsoRecord>& qsos) {
  std::vector<std::string> records;
  records.reserve(qsos.size());
  for (const QsoRecord& qso : qsos) records.push_back(PackQsoRecord(qso));
  return shell::AppendRecords(files, kQsoStore, count, records);
}

}  // namespace logbook
