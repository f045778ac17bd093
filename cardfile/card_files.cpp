/*
 * Converts cards and the mask between strings in memory and fixed-size records on disk, and keeps
 * the key table in step with the card data. PrepareCardIndex has to run first: it sets CardCount
 * from the data file and fills the table from the index file, or from the records when the two
 * disagree. After that WriteCard carries each change to record, key and table, and StoreCard wraps
 * it in opening and closing the files. Errors are shown through CheckIo where they occur, and
 * callers learn from the return value how far a step got.
 */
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
  // The cap at 2147483647 comes before the cast, so a larger count cannot wrap to a negative
  // number.
  return static_cast<int32_t>(std::min<int64_t>(records, std::numeric_limits<int32_t>::max()));
}

// Records and masks are both twelve ShortStrings of one capacity.
using Twelve = std::array<std::string, kCardFields>;
using OffsetOf = std::size_t (*)(int k);

// The capacity and the offset function must describe the same layout. Cards give 12 * 53 = 636
// bytes and masks 12 * 27 = 324, with string k placed at offset(k).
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

// A 20-character index field gives its first 16 characters, a shorter one is taken whole. Nothing
// here makes keys unique.
std::string CardKeyOf(const CardRecord& record) {
  return record.Field(kIndexField).substr(0, kCardKeyLength);
}

// Reads field 2 straight from byte 53 without unpacking the other fields. It must yield the same
// key as CardKeyOf, or keys taken from packed records would differ from those stored with the
// cards.
std::string CardKeyOfRecord(std::string_view record) {
  return platform::GetShortString(record, CardFieldOffset(kIndexField), kCardFieldCapacity)
      .substr(0, kCardKeyLength);
}

std::string PackCardKey(std::string_view key) {
  return shell::PackKey(kCardStore, key);
}

std::string UnpackCardKey(std::string_view bytes) {
  return shell::UnpackKey(kCardStore, bytes);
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
  // "*I*", 20 dots and the colon make 24 characters, as do 23 dots and the colon, so the colons
  // line up.
  mask.Label(kIndexField) = "*I*" + std::string(20, '.') + ':';
  return mask;
}

void NormalizeMaskLabels(CardMask& mask) {
  for (int k = 1; k <= kCardFields; ++k) {
    std::string& label = mask.Label(k);
    if (label.size() >= kNormalLabelLength) continue;
    // "NAME" is filled with 20 dots to 24 characters, and the colon makes 25. An empty label
    // becomes 24 dots and a colon; one of 25 or more is left as it is.
    label.resize(kNormalLabelLength - 1, k == kIndexField ? '*' : '.');
    label += ':';
  }
}

const std::string& CardFile::Slot(int n) const {
  // Static because a reference is returned: it must outlive the call when n is 0 or beyond the
  // table.
  static const std::string kNoKey;
  if (n < 1 || static_cast<std::size_t>(n) > CardIndex.size()) return kNoKey;
  return CardIndex[static_cast<std::size_t>(n - 1)];
}

void CardFile::SetSlot(int n, std::string key) {
  shell::SetKeySlot(CardIndex, n, std::move(key));
}

bool PrepareCardIndex(Program& p, CardFile& c) {
  // Emptied first, so that an early return cannot leave keys or a count from an earlier run.
  c.CardIndex.clear();
  c.CardCount = 0;
  // A torn end (a record cut short by a crash) is not counted: the next
  // record written goes over it.
  shell::KeyedRecordCounts counts;
  // Beyond the count the card file must not be used; another failure
  // leaves it empty.
  if (const int code = shell::CountAndShow(p, kCardStore, counts))
    return code != platform::kTooLarge;
  // The data file alone decides the count; the index file is only checked against it.
  c.CardCount = recordCount(counts.records);
  if (LoadCardIndex(p, c, counts)) return true;
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::DrawHeaderDividers(p);
  shell::WriteCentered(p, "Index Datei wird angelegt. Bitte Geduld !", 10);
  RebuildCardIndex(p, c);
  return true;
}

bool LoadCardIndex(Program& p, CardFile& c, const shell::KeyedRecordCounts& counts) {
  // Only LoadKeys setting this to false asks for a rebuild. An error code is shown here but not
  // passed on.
  bool agrees = true;
  CheckIo(p, shell::LoadKeys(p.machine.Disk(), kCardStore, counts, c.CardIndex, agrees));
  return agrees;
}

void RebuildCardIndex(Program& p, CardFile& c) {
  CheckIo(p, shell::RebuildKeys(p.machine.Disk(), kCardStore, c.CardIndex));
}

bool StoreCardMask(Program& p, const CardMask& mask) {
  return CheckIo(p, platform::ReplaceFile(p.machine.Disk(), kCardMaskFile, PackCardMask(mask)));
}

void LoadCardMask(Program& p, CardFile& c) {
  // Cleared before the file is touched, so each early return below leaves all labels empty.
  c.mask = CardMask{};
  RecordFile file(p.machine.Disk(), kCardMaskFile, kCardMaskSize);
  int code = file.Reset(platform::Access::Read);
  if (code == platform::kFileNotFound) {
    if (!StoreCardMask(p, DefaultCardMask())) return;
    // The first attempt opened nothing, so the newly created file needs a second Reset. The check
    // below covers the result of either attempt.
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
  // Cards count from 1 and file positions from 0: card 3 is at position 2. The read follows only a
  // successful seek, and on failure `record` keeps its old contents.
  if (!CheckIo(p, data.Seek(n - 1)) || !CheckIo(p, data.Read(bytes))) return false;
  record = UnpackCardRecord(bytes);
  return true;
}

Stored WriteCard(Program& p, CardFile& c, shell::KeyedRecordStore& store, int n,
                 const CardRecord& record, std::string_view key) {
  const shell::StoreResult stored = store.Store(n, PackCardRecord(record), key, c.CardIndex);
  CheckIo(p, stored.code);
  // The rebuild has its own result, shown in addition to the error that led to it.
  if (stored.rebuilt) CheckIo(p, stored.rebuildCode);
  // A record that may not be on the device is not counted: the next card
  // goes over it.
  if (stored.code == 0) return Stored::Both;
  return stored.recordStored ? Stored::RecordOnly : Stored::Nothing;
}

// Leaves CardCount alone; a caller that stores a new number must raise it, as EnterCards does.
Stored StoreCard(Program& p, CardFile& c, int n, const CardRecord& record, std::string_view key) {
  shell::KeyedRecordStore store(p.machine.Disk(), kCardStore);
  if (!shell::OpenStore(p, store)) return Stored::Nothing;
  const Stored stored = WriteCard(p, c, store, n, record, key);
  if (stored == Stored::Nothing) return stored;
  // A failed close is shown but does not alter the result, which tells what WriteCard achieved.
  if (!CheckIo(p, store.Index().Close())) return stored;
  CheckIo(p, store.Data().Close());
  return stored;
}

}  // namespace cardfile
