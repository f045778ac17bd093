// The card file on disk and in memory: datei.dat (the records), datei.idx
// (their keys), maske.dat (the twelve labels of the input mask), and the key
// table and record count that live while the card-file menu runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "shell/keyed_record_store.h"
#include "shell/program.h"

namespace cardfile {

inline constexpr char kCardDataFile[] = "datei.dat";
inline constexpr char kCardIndexFile[] = "datei.idx";
inline constexpr char kCardMaskFile[] = "maske.dat";

inline constexpr int kCardFields = 12;
// The field whose first characters are the record's key.
inline constexpr int kIndexField = 2;

// CardRecord: twelve ShortStrings of capacity 52, back to back.
inline constexpr std::size_t kCardFieldCapacity = 52;
inline constexpr std::size_t kCardFieldSize = 1 + kCardFieldCapacity;
inline constexpr std::size_t kCardRecordSize = kCardFields * kCardFieldSize;  // 636
// Field k (1-12) starts here.
inline constexpr std::size_t CardFieldOffset(int k) {
  return kCardFieldSize * static_cast<std::size_t>(k - 1);
}

// datei.idx: the key, a ShortString of capacity 16.
inline constexpr std::size_t kCardKeyLength = 16;
inline constexpr std::size_t kCardKeySize = 1 + kCardKeyLength;  // 17

// CardMask: twelve ShortStrings of capacity 26, back to back.
inline constexpr std::size_t kMaskLabelCapacity = 26;
inline constexpr std::size_t kMaskLabelSize = 1 + kMaskLabelCapacity;
inline constexpr std::size_t kCardMaskSize = kCardFields * kMaskLabelSize;  // 324
inline constexpr std::size_t MaskLabelOffset(int k) {
  return kMaskLabelSize * static_cast<std::size_t>(k - 1);
}
// Length of a label after NormalizeMaskLabels.
inline constexpr std::size_t kNormalLabelLength = 25;

struct CardRecord {
  std::array<std::string, kCardFields> fields;  // field k at fields[k - 1], CP437
  std::string& Field(int k) { return fields[static_cast<std::size_t>(k - 1)]; }
  const std::string& Field(int k) const { return fields[static_cast<std::size_t>(k - 1)]; }
};

struct CardMask {
  std::array<std::string, kCardFields> labels;  // label k at labels[k - 1], CP437
  std::string& Label(int k) { return labels[static_cast<std::size_t>(k - 1)]; }
  const std::string& Label(int k) const { return labels[static_cast<std::size_t>(k - 1)]; }
};

std::string PackCardRecord(const CardRecord& record);
CardRecord UnpackCardRecord(std::string_view bytes);
// The key of a record: the first 16 characters of its index field.
std::string CardKeyOf(const CardRecord& record);
// The same, from a packed record.
std::string CardKeyOfRecord(std::string_view record);
std::string PackCardKey(std::string_view key);
std::string UnpackCardKey(std::string_view bytes);

// The card file as a keyed-record store: records keyed by their index field.
inline constexpr shell::KeyedRecordLayout kCardStore{kCardDataFile, kCardRecordSize, kCardIndexFile,
                                                     kCardKeySize, CardKeyOfRecord};

std::string PackCardMask(const CardMask& mask);
CardMask UnpackCardMask(std::string_view bytes);
// The mask maske.dat is created with.
CardMask DefaultCardMask();
// Pads every label shorter than 25 characters to 24 with dots (stars for the
// index field) and appends a colon.
void NormalizeMaskLabels(CardMask& mask);

// The card file while its menu runs.
struct CardFile {
  // Slot n (from 1) holds the key of record n; it grows as records come.
  shell::KeyTable CardIndex;
  // Records in datei.dat; numbers run from 1 to CardCount.
  int32_t CardCount = 0;
  CardMask mask;
  CardRecord current;
  std::string currentKey;
  int currentNumber = 0;
  // Set while a search shows a hit: ShowCard then asks nothing itself.
  bool noPrompt = false;

  // The key in slot n; empty for a slot never filled.
  const std::string& Slot(int n) const;
  void SetSlot(int n, std::string key);
};

// Opens or creates datei.dat and datei.idx and fills the key table, from
// datei.idx when it holds the key of every record, else by a rebuild
// (LoadCardIndex says which: false when the two disagree). False when
// datei.dat holds more cards than CardCount can number: the window has
// been shown, and the card file must not be used.
bool PrepareCardIndex(shell::Program& p, CardFile& c);
bool LoadCardIndex(shell::Program& p, CardFile& c, const shell::KeyedRecordCounts& counts);
void RebuildCardIndex(shell::Program& p, CardFile& c);
// Reads maske.dat into the mask, creating it with the default mask when it
// is missing; all labels empty when it cannot be read.
void LoadCardMask(shell::Program& p, CardFile& c);
// Replaces maske.dat whole with the mask.
bool StoreCardMask(shell::Program& p, const CardMask& mask);

// Record n from an open datei.dat into `record`.
bool ReadCard(shell::Program& p, platform::RecordFile& data, int n, CardRecord& record);
enum class Stored { Nothing, RecordOnly, Both };
// Record n and its key into the open files of the store, in that order,
// each on the device before the next step; slot n of the key table follows
// the record. When a step after the record's write fails, datei.idx and the
// key table are rebuilt from datei.dat. Failures are shown.
Stored WriteCard(shell::Program& p, CardFile& c, shell::KeyedRecordStore& store, int n,
                 const CardRecord& record, std::string_view key);
// The same, opening datei.idx and datei.dat around it and closing them.
Stored StoreCard(shell::Program& p, CardFile& c, int n, const CardRecord& record,
                 std::string_view key);

}  // namespace cardfile
