// A file of fixed-size records and its key index: record n at position
// n - 1 of the data file, its key at position n - 1 of the index, and the
// keys in memory as a table (slot n at [n - 1]) so that searches never read
// the large records. The logbook (logfile.dat, log.idx) and the card file
// (datei.dat, datei.idx) are kept this way.
//
// What the operator was told is stored is on the device: a record is
// flushed before its key is written, and the key before the store returns.
// A data file and an index of different lengths are mended by rebuilding
// the index from the data file, which counts its whole records only: bytes
// of a record cut short at the end are not one.
//
// Results are DOS codes; showing them is the caller's business, but for
// OpenStore and CloseStore, which show what fails in the file-error window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "shell/program.h"

namespace shell {

// Each key stands in the index as a ShortString that fills its record.
struct KeyedRecordLayout {
  const char* dataFile;
  std::size_t recordSize;
  const char* indexFile;
  std::size_t keySize;  // one length byte and the key's capacity
  // The key of a packed record, as the table holds it.
  std::string (*keyOfRecord)(std::string_view record);
};

// A key as it stands in the index, and back.
std::string PackKey(const KeyedRecordLayout& layout, std::string_view key);
std::string UnpackKey(const KeyedRecordLayout& layout, std::string_view bytes);

// Slot n (from 1) at [n - 1].
using KeyTable = std::vector<std::string>;

struct StoreResult {
  int code = 0;               // the first step that failed; 0 when record and key are stored
  bool recordStored = false;  // the record is on the device, whatever became of its key
  bool rebuilt = false;       // a step after the record's write failed: the index was rebuilt
  int rebuildCode = 0;        // and this is how the rebuild went
};

// Both files of one store, open while an operation works on them.
class KeyedRecordStore {
 public:
  KeyedRecordStore(platform::Files& files, const KeyedRecordLayout& layout);

  platform::RecordFile& Data() { return data_; }
  platform::RecordFile& Index() { return index_; }
  const KeyedRecordLayout& Layout() const { return layout_; }

  // Opens the index, then the data file, for reading and writing.
  int Open();

  // Record n (from 1) from the open data file.
  int Read(int64_t n, std::string& record);

  // Writes record n and flushes it; sets slot n of `keys` to `key`; writes
  // the key at n and flushes it. When a step after the record's write
  // fails, the index and `keys` are rebuilt from the data file at once, and
  // the index opened again for what follows: a changed record would else
  // keep its old key unseen with both files still of one length, and a key
  // that never came would leave a gap the next one fills with zeros.
  StoreResult Store(int64_t n, std::string_view record, std::string_view key, KeyTable& keys);

 private:
  platform::Files& files_;
  KeyedRecordLayout layout_;
  platform::RecordFile data_;
  platform::RecordFile index_;
};

// Open, with a failure shown; true when both files are open.
bool OpenStore(Program& p, KeyedRecordStore& store);
// Closes the data file, then the index, whichever is open, each failure
// shown.
void CloseStore(Program& p, KeyedRecordStore& store);

// The count of a store is a 16-bit number (the documented capacity is
// 10,000): a data file holding more records is not loaded.
inline constexpr int64_t kMaxStoreRecords = 32767;

struct KeyedRecordCounts {
  int64_t records = 0;    // whole records in the data file
  int64_t keys = 0;       // whole keys in the index
  int64_t dataBytes = 0;  // the data file's length, for the message when it holds too many
};

// The opening step: opens the data file, then the index, creating each
// empty when it is missing; counts both; closes the index, then the data
// file. Stops at the first failure. A data file of more than
// kMaxStoreRecords records gives platform::kTooLarge before the index is
// opened or created: nothing is written then.
int CountKeyedRecords(platform::Files& files, const KeyedRecordLayout& layout,
                      KeyedRecordCounts& counts);

// CountKeyedRecords for an opening on the screen: a failure is shown, in
// the file-error window or, for a data file beyond the count, in the window
// that names it and its size, and stored in LastIoResult. The code.
int CountAndShow(Program& p, const KeyedRecordLayout& layout, KeyedRecordCounts& counts);

// The opening's load, at every start: when the index holds one key per
// record, its keys go into `keys`, each compared by content with the key of
// its record, both files read a block at a time. `agrees` says whether
// every key matched; an index of another length is not read at all
// (`agrees` false, `keys` empty), so a stale one costs nothing however
// long it is. On a failure the table is left as it was and `agrees` true:
// the failure is what is reported.
int LoadKeys(platform::Files& files, const KeyedRecordLayout& layout,
             const KeyedRecordCounts& counts, KeyTable& keys, bool& agrees);

// Fills `keys` anew from the data file, read a block of records at a time
// (only their keys stay), and replaces the index whole with them: written
// beside the old one, so a rebuild cut short leaves the old index, which
// still disagrees and is rebuilt next time. On a read error the table holds
// the keys as far as they were read and the index is not touched.
int RebuildKeys(platform::Files& files, const KeyedRecordLayout& layout, KeyTable& keys);

// Appends packed records behind the first `count`: every record, flushed
// and closed, then every key, flushed and closed; a missing file is
// created. All or nothing: on an error both files are cut back to `count`
// (a kill between the two steps leaves records without keys, which the
// next opening mends).
int AppendRecords(platform::Files& files, const KeyedRecordLayout& layout, int64_t count,
                  const std::vector<std::string>& records);

// One program at a time on a store: the lock is held on its data file.
int LockStore(platform::FileLock& lock, platform::Files& files, const KeyedRecordLayout& layout);

// Slot n of the table, growing it as needed; slots before n a table never
// had stay empty.
void SetKeySlot(KeyTable& keys, int64_t n, std::string key);

}  // namespace shell
