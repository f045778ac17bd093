#include "cardfile/card_files.h"

#include <algorithm>
#include <limits>

#include "platform/dos_result.h"
#include "platform/record_codec.h"
#include "shell/file_error.h"
#include "shell/screen.h"

namespace cardfile {
namespace {

using platform::RecordFile;
using shell::CheckIo;
using shell::Program;

int32_t recordCount(int64_t records) {
  return static_cast<int32_t>(std::min<int64_t>(records, std::numeric_limits<int32_t>::max()));
}

// Records and masks are both twelve ShortStrings of one capacity.
using Twelve = std::array<std::string, kCardFields>;
using OffsetOf = std::size_t (*)(int k);

std::string packTwelve(const Twelve& strings, std::size_t capacity, OffsetOf offset) {
  std::string bytes(kCardFields * (1 + capacity), '\0');
  for (int k = 1; k <= kCardFields; ++k)
    platform::PutShortString(bytes, offset(k), capacity, strings[static_cast<std::size_t>(k - 1)]);
  return bytes;
}

Twelve unpackTwelve(std::string_view bytes, std::size_t capacity, OffsetOf offset) {
  Twelve strings;
  for (int k = 1; k <= kCardFields; ++k)
    strings[static_cast<std::size_t>(k - 1)] = platform::GetShortString(bytes, offset(k), capacity);
  return strings;
}

}  // namespace

std::string PackCardRecord(const CardRecord& record) {
  return packTwelve(record.fields, kCardFieldCapacity, CardFieldOffset);
}

CardRecord UnpackCardRecord(std::string_view bytes) {
  return CardRecord{unpackTwelve(bytes, kCardFieldCapacity, CardFieldOffset)};
}

std::string CardKeyOf(const CardRecord& record) {
  return record.Field(kIndexField).substr(0, kCardKeyLength);
}

std::string PackCardKey(std::string_view key) {
  std::string bytes(kCardKeySize, '\0');
  platform::PutShortString(bytes, 0, kCardKeyLength, key);
  return bytes;
}

std::string UnpackCardKey(std::string_view bytes) {
  return platform::GetShortString(bytes, 0, kCardKeyLength);
}

std::string PackCardMask(const CardMask& mask) {
  return packTwelve(mask.labels, kMaskLabelCapacity, MaskLabelOffset);
}

CardMask UnpackCardMask(std::string_view bytes) {
  return CardMask{unpackTwelve(bytes, kMaskLabelCapacity, MaskLabelOffset)};
}

CardMask DefaultCardMask() {
  CardMask mask;
  for (int k = 1; k <= kCardFields; ++k) mask.Label(k) = std::string(23, '.') + ':';
  mask.Label(kIndexField) = "*I*" + std::string(20, '.') + ':';
  return mask;
}

void NormalizeMaskLabels(CardMask& mask) {
  for (int k = 1; k <= kCardFields; ++k) {
    std::string& label = mask.Label(k);
    if (label.size() >= kNormalLabelLength) continue;
    label.resize(kNormalLabelLength - 1, k == kIndexField ? '*' : '.');
    label += ':';
  }
}

const std::string& CardFile::Slot(int n) const {
  static const std::string kNoKey;
  if (n < 1 || static_cast<std::size_t>(n) > CardIndex.size()) return kNoKey;
  return CardIndex[static_cast<std::size_t>(n - 1)];
}

void CardFile::SetSlot(int n, std::string key) {
  if (n < 1) return;
  const auto slot = static_cast<std::size_t>(n);
  if (CardIndex.size() < slot) CardIndex.resize(slot);
  CardIndex[slot - 1] = std::move(key);
}

int OpenOrCreate(RecordFile& file) {
  int code = file.Reset();
  if (code == platform::kFileNotFound) code = file.Rewrite();
  return code;
}

void PrepareCardIndex(Program& p, CardFile& c) {
  c.CardIndex.clear();
  c.CardCount = 0;
  platform::Files& files = p.machine.Disk();
  RecordFile data(files, kCardDataFile, kCardRecordSize);
  if (!CheckIo(p, OpenOrCreate(data))) return;
  RecordFile index(files, kCardIndexFile, kCardKeySize);
  if (!CheckIo(p, OpenOrCreate(index))) return;
  // A torn end (a record cut short by a crash) is not counted: the next
  // record written goes over it.
  int64_t records = 0;
  int64_t keys = 0;
  if (!CheckIo(p, data.Size(records)) || !CheckIo(p, index.Size(keys))) return;
  if (!CheckIo(p, index.Close()) || !CheckIo(p, data.Close())) return;
  c.CardCount = recordCount(records);
  if (keys == records) {
    LoadCardIndex(p, c);
    return;
  }
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::DrawHeaderDividers(p);
  shell::WriteCentered(p, "Index Datei wird angelegt. Bitte Geduld !", 10);
  RebuildCardIndex(p, c);
}

void LoadCardIndex(Program& p, CardFile& c) {
  RecordFile index(p.machine.Disk(), kCardIndexFile, kCardKeySize);
  if (!CheckIo(p, index.Reset(platform::Access::Read))) return;
  int64_t keys = 0;
  std::string bytes;
  // All keys in one read: the opening reads them every time.
  if (!CheckIo(p, index.Size(keys)) || !CheckIo(p, index.ReadRecords(keys, bytes))) return;
  c.CardIndex.clear();
  c.CardIndex.reserve(static_cast<std::size_t>(keys));
  for (int64_t i = 0; i < keys; ++i)
    c.CardIndex.push_back(UnpackCardKey(
        std::string_view(bytes).substr(static_cast<std::size_t>(i) * kCardKeySize, kCardKeySize)));
  CheckIo(p, index.Close());
}

void RebuildCardIndex(Program& p, CardFile& c) {
  RecordFile data(p.machine.Disk(), kCardDataFile, kCardRecordSize);
  if (!CheckIo(p, data.Reset(platform::Access::Read))) return;
  int64_t records = 0;
  if (!CheckIo(p, data.Size(records))) return;
  c.CardIndex.clear();
  c.CardIndex.reserve(static_cast<std::size_t>(records));
  std::string keys;
  keys.reserve(static_cast<std::size_t>(records) * kCardKeySize);
  // The records are read a block at a time; only their keys stay.
  constexpr int64_t kBlock = 256;
  std::string bytes;
  for (int64_t done = 0; done < records;) {
    const int64_t count = std::min(kBlock, records - done);
    if (!CheckIo(p, data.ReadRecords(count, bytes))) return;
    for (int64_t i = 0; i < count; ++i) {
      std::string key = CardKeyOf(UnpackCardRecord(std::string_view(bytes).substr(
          static_cast<std::size_t>(i) * kCardRecordSize, kCardRecordSize)));
      keys += PackCardKey(key);
      c.CardIndex.push_back(std::move(key));
    }
    done += count;
  }
  if (!CheckIo(p, data.Close())) return;
  // Written whole beside the old index: a rebuild cut short leaves the old
  // one, which still disagrees with datei.dat and is rebuilt next time.
  CheckIo(p, platform::ReplaceFile(p.machine.Disk(), kCardIndexFile, keys));
}

bool StoreCardMask(Program& p, const CardMask& mask) {
  return CheckIo(p, platform::ReplaceFile(p.machine.Disk(), kCardMaskFile, PackCardMask(mask)));
}

void LoadCardMask(Program& p, CardFile& c) {
  c.mask = CardMask{};
  RecordFile file(p.machine.Disk(), kCardMaskFile, kCardMaskSize);
  int code = file.Reset(platform::Access::Read);
  if (code == platform::kFileNotFound) {
    if (!StoreCardMask(p, DefaultCardMask())) return;
    code = file.Reset(platform::Access::Read);
  }
  if (!CheckIo(p, code)) return;
  std::string bytes;
  if (!CheckIo(p, file.Read(bytes))) return;
  c.mask = UnpackCardMask(bytes);
  CheckIo(p, file.Close());
}

bool ReadCard(Program& p, RecordFile& data, int n, CardRecord& record) {
  std::string bytes;
  if (!CheckIo(p, data.Seek(n - 1)) || !CheckIo(p, data.Read(bytes))) return false;
  record = UnpackCardRecord(bytes);
  return true;
}

Stored WriteCard(Program& p, CardFile& c, RecordFile& data, RecordFile& index, int n,
                 const CardRecord& record, std::string_view key) {
  if (!CheckIo(p, data.Seek(n - 1)) || !CheckIo(p, data.Write(PackCardRecord(record))))
    return Stored::Nothing;
  // A record that may not be on the device is not counted: the next card
  // goes over it.
  const bool flushed = CheckIo(p, data.Flush());
  if (flushed) {
    // The record holds the key now, whatever becomes of datei.idx.
    c.SetSlot(n, std::string(key));
    if (CheckIo(p, index.Seek(n - 1)) && CheckIo(p, index.Write(PackCardKey(key))) &&
        CheckIo(p, index.Flush()))
      return Stored::Both;
  }
  // datei.idx would keep a key that no longer fits its record unseen: an
  // edited card keeps its old key with both files still the same length,
  // and the next card's key leaves a gap of zeros. It is rebuilt from the
  // records now and opened again for what follows.
  index.Close();
  RebuildCardIndex(p, c);
  index.Reset();
  return flushed ? Stored::RecordOnly : Stored::Nothing;
}

Stored StoreCard(Program& p, CardFile& c, int n, const CardRecord& record, std::string_view key) {
  platform::Files& files = p.machine.Disk();
  RecordFile index(files, kCardIndexFile, kCardKeySize);
  if (!CheckIo(p, index.Reset())) return Stored::Nothing;
  RecordFile data(files, kCardDataFile, kCardRecordSize);
  if (!CheckIo(p, data.Reset())) return Stored::Nothing;
  const Stored stored = WriteCard(p, c, data, index, n, record, key);
  if (stored == Stored::Nothing) return stored;
  if (!CheckIo(p, index.Close())) return stored;
  CheckIo(p, data.Close());
  return stored;
}

}  // namespace cardfile
