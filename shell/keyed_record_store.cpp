/*
 * Keeps a data file, its key index and the in-memory key table in step. At opening,
 * CountKeyedRecords supplies the counts that LoadKeys needs, and LoadKeys reports whether the
 * index agrees or RebuildKeys has to derive it again. Changes go to the data file first and to the
 * index second, since keys can be recomputed from records but not the reverse. Functions return 0
 * or the code of a failed step.
 */
#include "shell/keyed_record_store.h"

#include <algorithm>

#include "platform/dos_result.h"
#include "platform/record_codec.h"
#include "shell/file_error.h"

namespace shell {
namespace {

using platform::RecordFile;

// Only a missing file is created. Any other failure is returned as it is, because Rewrite would
// empty a file that exists but could not be opened.
int openOrCreate(RecordFile& file) {
  int code = file.Reset();
  if (code == platform::kFileNotFound) code = file.Rewrite();
  return code;
}

// Writes the given packed records at position `count` on, flushes and
// closes; the first failure, else the close's code.
template <typename Pack>
int appendTo(RecordFile& file, int64_t count, const std::vector<std::string>& records, Pack pack) {
  // Each step runs only while the code is still 0, so the first failure skips the remaining writes
  // and the flush but not the close.
  int code = openOrCreate(file);
  if (code == 0) code = file.Seek(count);
  for (std::size_t i = 0; code == 0 && i < records.size(); ++i) code = file.Write(pack(records[i]));
  if (code == 0) code = file.Flush();
  const int closed = file.IsOpen() ? file.Close() : 0;
  return code != 0 ? code : closed;
}

// Takes an append back: the file cut to its first `count` records, and
// that on the device.
void cutBack(RecordFile& file, int64_t count) {
  // The append has closed the file by now, so it is opened again for the cut. Results are dropped
  // here because the caller reports the failure that led to the cut.
  if (file.Reset() == 0) {
    if (file.Truncate(count) == 0) file.Flush();
    file.Close();
  }
}

// Blocks of this many records are read at a time, so that a long file
// never stands in memory whole.
constexpr int64_t kBlock = 256;

}  // namespace

// With a keySize of 11, byte 0 holds the length and bytes 1 to 10 the text. The string always has
// keySize bytes, which keeps key n at a fixed position in the index.
std::string PackKey(const KeyedRecordLayout& layout, std::string_view key) {
  std::string bytes(layout.keySize, '\0');
  platform::PutShortString(bytes, 0, layout.keySize - 1, key);
  return bytes;
}

std::string UnpackKey(const KeyedRecordLayout& layout, std::string_view bytes) {
  return platform::GetShortString(bytes, 0, layout.keySize - 1);
}

// The Files object is held by reference and must outlive the store. The layout is copied, but its
// file names remain pointers into the caller's strings.
KeyedRecordStore::KeyedRecordStore(platform::Files& files, const KeyedRecordLayout& layout)
    : files_(files),
      layout_(layout),
      data_(files, layout.dataFile, layout.recordSize),
      index_(files, layout.indexFile, layout.keySize) {}

// When the data file fails to open, the index stays open; CloseStore checks each file separately
// and handles that state.
int KeyedRecordStore::Open() {
  if (int code = index_.Reset()) return code;
  return data_.Reset();
}

int KeyedRecordStore::Read(int64_t n, std::string& record) {
  if (int code = data_.Seek(n - 1)) return code;
  return data_.Read(record);
}

// A failed seek or write returns at once, with the table and index untouched. From the flush on,
// any failure falls through to the rebuild at the end, which takes the keys from what the data
// file then holds.
StoreResult KeyedRecordStore::Store(int64_t n, std::string_view record, std::string_view key,
                                    KeyTable& keys) {
  StoreResult result;
  if ((result.code = data_.Seek(n - 1)) != 0) return result;
  if ((result.code = data_.Write(record)) != 0) return result;
  result.code = data_.Flush();
  if (result.code == 0) {
    result.recordStored = true;
    // The record holds the key now, whatever becomes of the index.
    SetKeySlot(keys, n, std::string(key));
    result.code = index_.Seek(n - 1);
    if (result.code == 0) result.code = index_.Write(PackKey(layout_, key));
    if (result.code == 0) result.code = index_.Flush();
    if (result.code == 0) return result;
  }
  // RebuildKeys replaces the index file as a whole, so this handle on the old one is closed first
  // and opened again afterwards.
  index_.Close();
  result.rebuilt = true;
  result.rebuildCode = RebuildKeys(files_, layout_, keys);
  index_.Reset();
  return result;
}

bool OpenStore(Program& p, KeyedRecordStore& store) {
  return CheckIo(p, store.Open());
}

void CloseStore(Program& p, KeyedRecordStore& store) {
  if (store.Data().IsOpen()) CheckIo(p, store.Data().Close());
  if (store.Index().IsOpen()) CheckIo(p, store.Index().Close());
}

int CountKeyedRecords(platform::Files& files, const KeyedRecordLayout& layout,
                      KeyedRecordCounts& counts) {
  RecordFile data(files, layout.dataFile, layout.recordSize);
  RecordFile index(files, layout.indexFile, layout.keySize);
  if (int code = openOrCreate(data)) return code;
  if (int code = data.Size(counts.records)) return code;
  if (counts.records > kMaxStoreRecords) {
    if (int code = data.Length(counts.dataBytes)) return code;
    return platform::kTooLarge;
  }
  if (int code = openOrCreate(index)) return code;
  if (int code = index.Size(counts.keys)) return code;
  if (int code = index.Close()) return code;
  return data.Close();
}

int CountAndShow(Program& p, const KeyedRecordLayout& layout, KeyedRecordCounts& counts) {
  const int code = CountKeyedRecords(p.machine.Disk(), layout, counts);
  if (code != platform::kTooLarge) {
    CheckIo(p, code);
    return code;
  }
  // The too-large window does not store the code, unlike CheckIo, so it is stored here.
  p.LastIoResult = static_cast<int16_t>(code);
  ShowTooManyRecords(p, layout.dataFile, counts.dataBytes);
  return code;
}

// The counts must come from CountKeyedRecords with both files unchanged since, as they decide how
// much is read. Different counts are not an error: the result is 0 with agrees false, and the
// caller must rebuild.
int LoadKeys(platform::Files& files, const KeyedRecordLayout& layout,
             const KeyedRecordCounts& counts, KeyTable& keys, bool& agrees) {
  agrees = true;
  if (counts.keys != counts.records) {
    agrees = false;
    keys.clear();
    return 0;
  }
  RecordFile index(files, layout.indexFile, layout.keySize);
  RecordFile data(files, layout.dataFile, layout.recordSize);
  if (int code = index.Reset(platform::Access::Read)) return code;
  if (int code = data.Reset(platform::Access::Read)) return code;
  // Filled aside and moved into the caller's table only after both files have closed without
  // error, so a failure halfway leaves that table intact.
  KeyTable loaded;
  loaded.reserve(static_cast<std::size_t>(counts.keys));
  bool same = true;
  std::string keyBytes;
  std::string recordBytes;
  // Each key built in its slot, as UnpackKey reads it: the opening does
  // this for every record.
  const std::size_t capacity = layout.keySize - 1;
  for (int64_t done = 0; done < counts.keys;) {
    // 600 keys are read as blocks of 256, 256 and 88.
    const int64_t count = std::min(kBlock, counts.keys - done);
    if (int code = index.ReadRecords(count, keyBytes)) return code;
    if (int code = data.ReadRecords(count, recordBytes)) return code;
    const std::string_view records(recordBytes);
    for (int64_t i = 0; i < count; ++i) {
      const std::size_t at = static_cast<std::size_t>(i) * layout.keySize;
      // A length byte larger than the slot is cut to the capacity: with a keySize of 11, a stored
      // 200 counts as 10, so the key does not run into the next slot. The cast matters because 200
      // may be negative as a char.
      const std::size_t length =
          std::min<std::size_t>(static_cast<uint8_t>(keyBytes[at]), capacity);
      loaded.emplace_back(keyBytes, at + 1, length);
      // After the first mismatch no further record keys are extracted, but the index keys are
      // still loaded, so the table is complete even when agrees is false.
      same = same && loaded.back() ==
                         layout.keyOfRecord(records.substr(
                             static_cast<std::size_t>(i) * layout.recordSize, layout.recordSize));
    }
    done += count;
  }
  if (int code = data.Close()) return code;
  if (int code = index.Close()) return code;
  keys = std::move(loaded);
  agrees = same;
  return 0;
}

// The table is emptied before anything can fail, so a caller cannot go on with keys from before
// the rebuild.
int RebuildKeys(platform::Files& files, const KeyedRecordLayout& layout, KeyTable& keys) {
  keys.clear();
  RecordFile data(files, layout.dataFile, layout.recordSize);
  if (int code = data.Reset(platform::Access::Read)) return code;
  int64_t records = 0;
  if (int code = data.Size(records)) return code;
  if (records > kMaxStoreRecords) return platform::kTooLarge;
  keys.reserve(static_cast<std::size_t>(records));
  std::string index;
  index.reserve(static_cast<std::size_t>(records) * layout.keySize);
  std::string bytes;
  for (int64_t done = 0; done < records;) {
    const int64_t count = std::min(kBlock, records - done);
    if (int code = data.ReadRecords(count, bytes)) return code;
    const std::string_view block(bytes);
    for (std::size_t at = 0; at < block.size(); at += layout.recordSize) {
      std::string key = layout.keyOfRecord(block.substr(at, layout.recordSize));
      // Packed before the move below, which leaves key without its text.
      index += PackKey(layout, key);
      keys.push_back(std::move(key));
    }
    done += count;
  }
  if (int code = data.Close()) return code;
  // The new index is complete in memory before the old file is touched; with the record limit and
  // a keySize of 11 that is at most 360,437 bytes. An empty data file gives an empty index.
  return platform::ReplaceFile(files, layout.indexFile, index);
}

// Both files should hold exactly count entries beforehand: writing starts at that position, and
// undoing cuts there. If the data step fails, the index has not been opened and only the data file
// is cut; if the index step fails, both are.
int AppendRecords(platform::Files& files, const KeyedRecordLayout& layout, int64_t count,
                  const std::vector<std::string>& records) {
  RecordFile data(files, layout.dataFile, layout.recordSize);
  RecordFile index(files, layout.indexFile, layout.keySize);
  // The explicit return type hands each record on by reference; without it the lambda would copy
  // every one.
  int code =
      appendTo(data, count, records, [](const std::string& r) -> const std::string& { return r; });
  if (code == 0) {
    code = appendTo(index, count, records, [&layout](const std::string& r) {
      return PackKey(layout, layout.keyOfRecord(r));
    });
    if (code != 0) cutBack(index, count);
  }
  if (code != 0) cutBack(data, count);
  return code;
}

int LockStore(platform::FileLock& lock, platform::Files& files, const KeyedRecordLayout& layout) {
  return lock.TryLock(files, layout.dataFile);
}

void SetKeySlot(KeyTable& keys, int64_t n, std::string key) {
  // Slots count from 1, and a lower number would wrap around in the unsigned index below. Setting
  // slot 5 in a table of 3 grows it to 5 and leaves slot 4 empty.
  if (n < 1) return;
  const auto slot = static_cast<std::size_t>(n);
  if (keys.size() < slot) keys.resize(slot);
  keys[slot - 1] = std::move(key);
}

}  // namespace shell
