#include "logbook/call_index.h"

#include <string>

#include "logbook/qso_record.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "shell/file_error.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using platform::RecordFile;
using shell::CheckIo;
using shell::Program;

// Opens a logbook file at start, creating it empty when it is missing; the
// number of whole records it holds (a torn last record does not count).
bool openOrCreate(Program& p, RecordFile& file, int64_t& records) {
  int code = file.Reset();
  if (code == platform::kFileNotFound) code = file.Rewrite();
  if (code == 0) code = file.Size(records);
  return CheckIo(p, code);
}

}  // namespace

bool PrepareCallIndex(Program& p) {
  platform::Files& disk = p.machine.Disk();
  RecordFile log(disk, kLogFile, kQsoRecordSize);
  RecordFile index(disk, kLogIndexFile, kCallKeySize);
  int64_t qsos = 0;
  int64_t keys = 0;
  if (!openOrCreate(p, log, qsos)) return false;
  if (!openOrCreate(p, index, keys)) return false;
  p.QsoCount = static_cast<int32_t>(qsos);
  if (!CheckIo(p, log.Close())) return false;
  if (!CheckIo(p, index.Close())) return false;

  p.CallIndex.clear();
  if (p.QsoCount > 0) LoadCallIndex(p);
  if (keys != qsos) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::WriteCentered(p, "Log-Index Datei wird angelegt. Bitte Geduld !", 10);
    RebuildCallIndex(p);
  }
  // Slots a failed load or rebuild left unfilled stay empty.
  p.CallIndex.resize(static_cast<std::size_t>(p.QsoCount));
  return true;
}

// Both read their file whole: one read instead of one per QSO keeps the
// start quick with a full logbook. Bytes after the last whole record (a
// torn last write) are left out.
void LoadCallIndex(Program& p) {
  std::string bytes;
  if (!CheckIo(p, platform::ReadWholeFile(p.machine.Disk(), kLogIndexFile, bytes))) return;
  const std::size_t keys = bytes.size() / kCallKeySize;
  p.CallIndex.clear();
  p.CallIndex.reserve(keys);
  const std::string_view all(bytes);
  for (std::size_t i = 0; i < keys; ++i)
    p.CallIndex.push_back(UnpackCallKey(all.substr(i * kCallKeySize, kCallKeySize)));
}

void RebuildCallIndex(Program& p) {
  platform::Files& disk = p.machine.Disk();
  std::string bytes;
  p.CallIndex.clear();
  if (!CheckIo(p, platform::ReadWholeFile(disk, kLogFile, bytes))) return;
  const std::size_t qsos = bytes.size() / kQsoRecordSize;
  p.CallIndex.reserve(qsos);
  std::string index;
  index.reserve(qsos * kCallKeySize);
  const std::string_view all(bytes);
  for (std::size_t i = 0; i < qsos; ++i) {
    std::string call = UnpackQsoRecord(all.substr(i * kQsoRecordSize, kQsoRecordSize)).call;
    index += PackCallKey(call);
    p.CallIndex.push_back(std::move(call));
  }
  // The new index replaces the old one whole and is on the device before
  // the two files count as agreeing; a failure leaves the old one, which
  // still disagrees, so the next start rebuilds again.
  CheckIo(p, platform::ReplaceFile(disk, kLogIndexFile, index));
}

std::string_view CallIndexSlot(const Program& p, int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > p.CallIndex.size()) return {};
  return p.CallIndex[static_cast<std::size_t>(number - 1)];
}

void SetCallIndexSlot(Program& p, int32_t number, std::string_view call) {
  if (number < 1) return;
  const auto slot = static_cast<std::size_t>(number);
  if (p.CallIndex.size() < slot) p.CallIndex.resize(slot);
  p.CallIndex[slot - 1] = std::string(call);
}

int32_t LastWorkedQso(const Program& p, std::string_view call, int32_t below) {
  // From the top down: the highest hit is the one the warning names.
  const int32_t filled = static_cast<int32_t>(p.CallIndex.size());
  for (int32_t i = std::min(below - 1, filled); i >= 1; --i)
    if (p.CallIndex[static_cast<std::size_t>(i - 1)].find(call) != std::string::npos) return i;
  return 0;
}

}  // namespace logbook
