/*
 * Moves many QSOs at once between memory and the logbook's files. ReadQsoLog unpacks the whole
 * log, AppendQsos passes packed records to the record store, and QsoAppender gathers an import in
 * three buffers that go out in blocks. All or nothing rests on the order of its steps: the marker
 * is written before a file is opened for appending and removed only after the files are flushed
 * and closed. begun_ and finished_ tell whether there is something to undo.
 */
#include "logbook/qso_batch.h"

#include <string>

#include "logbook/kept_values.h"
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
  // The division drops a partial record: 150 bytes at 73 a record are 2 QSOs, and the last 4 bytes
  // are cut off below so that `bytes` and `qsos` agree.
  const std::size_t count = content.size() / kQsoRecordSize;
  if (count > static_cast<std::size_t>(shell::kMaxStoreRecords)) return platform::kTooLarge;
  log.qsos.reserve(count);
  const std::string_view bytes(content);
  for (std::size_t i = 0; i < count; ++i)
    log.qsos.push_back(UnpackQsoRecord(bytes.substr(i * kQsoRecordSize, kQsoRecordSize)));
  content.resize(count * kQsoRecordSize);
  log.bytes = std::move(content);

  platform::RecordFile index(files, kLogIndexFile, kCallKeySize);
  code = index.Reset(platform::Access::Read);
  if (code == platform::kFileNotFound) return 0;
  if (code == 0) code = index.Size(log.keyCount);
  // Closed even when Size failed; the earlier code then goes before that of the close.
  const int closed = index.IsOpen() ? index.Close() : 0;
  return code != 0 ? code : closed;
}

int AppendQsos(platform::Files& files, int64_t count, const std::vector<QsoRecord>& qsos) {
  std::vector<std::string> records;
  records.reserve(qsos.size());
  for (const QsoRecord& qso : qsos) records.push_back(PackQsoRecord(qso));
  return shell::AppendRecords(files, kQsoStore, count, records);
}

namespace {
// Records a block: a few thousand bytes of records and keys, and the kept
// values up to about a megabyte, whatever a single QSO brings.
constexpr std::size_t kBlockQsos = 256;
constexpr std::size_t kBlockKeptBytes = std::size_t{1} << 20;
}  // namespace

QsoAppender::QsoAppender(platform::Files& files, int64_t count, int64_t keptBytes, bool keptTorn)
    : files_(files),
      count_(count),
      keptBytes_(keptBytes),
      keptTorn_(keptTorn),
      log_(files, kLogFile),
      index_(files, kLogIndexFile),
      kept_(files, kKeptFile) {}

QsoAppender::~QsoAppender() {
  // Undoes an import left by an early return. The code is lost here, so a caller that wants to
  // report it calls RollBack itself.
  if (begun_ && !finished_) RollBack();
}

int QsoAppender::begin() {
  if (int code = MeasureLogLengths(files_, lengths_)) return fail(kLogFile, code);
  if (int code = BeginImport(files_, lengths_)) return fail(kImportMarkerFile, code);
  // Set once the marker is written but before the files are opened, so that a failed open is
  // rolled back too.
  begun_ = true;
  const auto records = static_cast<int64_t>(kQsoRecordSize) * count_;
  const auto keys = static_cast<int64_t>(kCallKeySize) * count_;
  if (int code = log_.Open(records)) return fail(kLogFile, code);
  if (int code = index_.Open(keys)) return fail(kLogIndexFile, code);
  return 0;
}

int QsoAppender::Add(std::string_view record, std::string_view keptLines) {
  if (!begun_)
    if (int code = begin()) return code;
  // One key for each record, added in the same order, keeps key n with QSO n.
  records_ += record;
  keys_ += PackCallKey(CallOfRecord(record));
  if (!keptLines.empty()) {
    // A line cut short stays apart from the first new one.
    if (keptTorn_) keptLines_ += '\n';
    keptTorn_ = false;
    keptLines_ += keptLines;
  }
  ++pending_;
  // Tested after the QSO is added: its lines are never split between blocks, and the kept values
  // may pass the limit by those of the last QSO.
  if (pending_ >= kBlockQsos || keptLines_.size() >= kBlockKeptBytes) return writeBlocks();
  return 0;
}

int QsoAppender::writeBlocks() {
  if (!records_.empty())
    if (int code = log_.Write(records_)) return fail(kLogFile, code);
  if (!keys_.empty())
    if (int code = index_.Write(keys_)) return fail(kLogIndexFile, code);
  if (!keptLines_.empty()) {
    // Opened with the first values to keep: an import without any leaves
    // no companion file behind.
    if (!kept_.IsOpen())
      if (int code = kept_.Open(keptBytes_)) return fail(kKeptFile, code);
    if (int code = kept_.Write(keptLines_)) return fail(kKeptFile, code);
  }
  // Emptied only when all the writes went well. After a failure part of the block may already be
  // in the files, so the caller must roll back and not add more.
  records_.clear();
  keys_.clear();
  keptLines_.clear();
  pending_ = 0;
  return 0;
}

int QsoAppender::Finish() {
  if (!begun_) return 0;
  if (int code = writeBlocks()) return code;
  if (int code = log_.Flush()) return fail(kLogFile, code);
  if (int code = index_.Flush()) return fail(kLogIndexFile, code);
  if (kept_.IsOpen())
    if (int code = kept_.Flush()) return fail(kKeptFile, code);
  if (int code = log_.Close()) return fail(kLogFile, code);
  if (int code = index_.Close()) return fail(kLogIndexFile, code);
  if (kept_.IsOpen())
    if (int code = kept_.Close()) return fail(kKeptFile, code);
  // Without its marker the import stands, whatever a kill does next.
  if (int code = CommitImport(files_)) return fail(kImportMarkerFile, code);
  // Set last, so that a failure in any step above still leaves the import to RollBack.
  finished_ = true;
  return 0;
}

int QsoAppender::RollBack() {
  if (!begun_ || finished_) return 0;
  // Closed before they are cut back; the codes do not matter, as the appended bytes are dropped
  // anyway.
  for (platform::AppendFile* f : {&log_, &index_, &kept_})
    if (f->IsOpen()) f->Close();
  // Set before the result is known, so the destructor does not try a second time after a failure.
  finished_ = true;
  return RollBackImport(files_, lengths_);
}

}  // namespace logbook
