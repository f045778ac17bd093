/*
 * Checks a store that keeps fixed-length records in a data file, their keys in an index file and
 * the same keys in a table in memory. The data file leads: a record goes out before its key, and
 * where the two disagree the index is rebuilt from the records. Opening a store starts with
 * counting both files, goes on to loading the keys and comparing them with the records, and
 * rebuilds if they are stale. The fixture lays down two agreeing files, and a fault switch makes
 * the nth operation on a named file fail, so that each step can be interrupted in turn.
 */
#include "shell/keyed_record_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_result.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

using platform::FileOp;

// Eight-byte records keyed by their first three bytes, keys as
// ShortStrings of capacity 3.
std::string firstThree(std::string_view record) {
  return std::string(record.substr(0, 3));
}
// A key record has 4 bytes, a length byte and 3 characters. Records are numbered from 1, so record
// n starts at byte (n - 1) * 8 of the data file and its key at (n - 1) * 4 of the index.
constexpr KeyedRecordLayout kLayout{"data.dat", 8, "data.idx", 4, firstThree};

std::string key(std::string_view text) {
  return PackKey(kLayout, text);
}

// `files` and `faults` refer into `m`, so `m` has to stay declared before them. `table` starts
// with the keys that SetUp writes to the index.
struct Store : ::testing::Test {
  fake::FakeMachine m;
  platform::Files& files = m.machine.Disk();
  platform::FaultSwitch& faults = files.Faults();
  KeyTable table{"AAA", "BBB"};

  // Some tests call this again between cases to get the two files back. It resets neither `table`
  // nor the armed faults; those tests do that themselves.
  void SetUp() override {
    fake::WriteFileBytes("data.dat", "AAA-one-BBB-two-");
    fake::WriteFileBytes("data.idx", key("AAA") + key("BBB"));
  }
  static std::string data() { return fake::ReadFileBytes("data.dat"); }
  static std::string index() { return fake::ReadFileBytes("data.idx"); }
};

TEST_F(Store, KeysStandAsShortStringsFillingTheirRecord) {
  // The literal is split because A and B are hex digits and would be read into the \x02 escape.
  // The length 4 is given because the padding byte is a NUL, which would end the string early.
  EXPECT_EQ(key("AB"), std::string("\x02"
                                   "AB\0",
                                   4));
  EXPECT_EQ(key("ABCD"),
            "\x03"
            "ABC");
  EXPECT_EQ(UnpackKey(kLayout, std::string("\x07XYZ", 4)), "XYZ") << "length cut to the capacity";
}

TEST_F(Store, AppendAndChangeWriteRecordAndKeyEachFlushed) {
  KeyedRecordStore store(files, kLayout);
  ASSERT_EQ(store.Open(), 0);
  // Arms a name that neither store file has, with code 0: nothing fails, but what follows is
  // counted for Seen.
  faults.Arm("(counting)", FileOp::Open, 1, 0);
  // The file holds two records, so number 3 appends; number 1 further down overwrites in place.
  // Both go through the same call and also set the key in `table`.
  StoreResult r = store.Store(3, "CCC-new-", "CCC", table);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.recordStored);
  EXPECT_FALSE(r.rebuilt);
  // One write and one flush (counted as a write) on each file.
  EXPECT_EQ(faults.Seen("data.dat", FileOp::Write), 2);
  EXPECT_EQ(faults.Seen("data.idx", FileOp::Write), 2);
  r = store.Store(1, "XYZ-chg-", "XYZ", table);
  EXPECT_EQ(r.code, 0);
  CloseStore(m.program, store);
  EXPECT_EQ(data(), "XYZ-chg-BBB-two-CCC-new-");
  EXPECT_EQ(index(), key("XYZ") + key("BBB") + key("CCC"));
  EXPECT_EQ(table, (KeyTable{"XYZ", "BBB", "CCC"}));
}

// Each write (or flush) of a store failing in turn: the record before its
// key, nothing after a step that failed, and the index rebuilt as soon as
// the record may have gone out without its key.
TEST_F(Store, AFailedStepStopsTheStoreAndMendsTheIndex) {
  // `recordStored` is true only once the record's write and flush have both succeeded. `rebuilt`
  // is false only where the write itself failed, since then the data file is unchanged and the
  // index still fits.
  struct Case {
    const char* file;
    int nth;  // write 1 is the write, 2 the flush
    bool recordStored;
    bool rebuilt;
    const char* dataAfter;
    KeyTable tableAfter;
  };
  const Case cases[] = {
      {"data.dat", 1, false, false, "AAA-one-BBB-two-", {"AAA", "BBB"}},
      // The record reached the file, perhaps not the device: the rebuilt
      // index follows the file, and no key was written before.
      {"data.dat", 2, false, true, "AAA-one-CCC-new-", {"AAA", "CCC"}},
      {"data.idx", 1, true, true, "AAA-one-CCC-new-", {"AAA", "CCC"}},
      {"data.idx", 2, true, true, "AAA-one-CCC-new-", {"AAA", "CCC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " write " + std::to_string(c.nth));
    SetUp();
    table = {"AAA", "BBB"};
    KeyedRecordStore store(files, kLayout);
    ASSERT_EQ(store.Open(), 0);
    // Armed after Open. Only the nth write fails, so the rebuild's own write to the index gets
    // through: with the key's write as number 1, the replacement is a later one.
    faults.Arm(c.file, FileOp::Write, c.nth, platform::kDiskWriteError);
    const StoreResult r = store.Store(2, "CCC-new-", "CCC", table);
    // A successful rebuild does not hide the failure: `code` keeps the error of the step that
    // failed, and the outcome of the repair is in `rebuildCode`.
    EXPECT_EQ(r.code, platform::kDiskWriteError);
    EXPECT_EQ(r.recordStored, c.recordStored);
    EXPECT_EQ(r.rebuilt, c.rebuilt);
    EXPECT_EQ(r.rebuildCode, 0);
    if (std::string(c.file) == "data.dat" && c.nth == 2) {
      // Only the rebuild's replacement wrote to the index.
      EXPECT_EQ(faults.Seen("data.idx", FileOp::Write), 1);
    }
    EXPECT_TRUE(store.Index().IsOpen()) << "open again for what follows";
    faults.Clear();
    CloseStore(m.program, store);
    EXPECT_EQ(data(), c.dataAfter);
    EXPECT_EQ(index(), key(c.tableAfter[0]) + key(c.tableAfter[1]));
    EXPECT_EQ(table, c.tableAfter);
  }
}

TEST_F(Store, AFailedSeekOrAClosedFileStoresNothing) {
  KeyedRecordStore store(files, kLayout);
  // Not opened yet, so the store reports this before it touches a file, and there is nothing to
  // rebuild.
  StoreResult r = store.Store(3, "CCC-new-", "CCC", table);
  EXPECT_EQ(r.code, platform::kFileNotOpen);
  EXPECT_FALSE(r.rebuilt);
  ASSERT_EQ(store.Open(), 0);
  // Record 0 would start at byte (0 - 1) * 8 = -8, so the seek fails before anything is written.
  r = store.Store(0, "CCC-new-", "CCC", table);
  EXPECT_EQ(r.code, platform::kDiskReadError);
  EXPECT_FALSE(r.recordStored);
  CloseStore(m.program, store);
  EXPECT_EQ(data(), "AAA-one-BBB-two-");
  EXPECT_EQ(table, (KeyTable{"AAA", "BBB"}));
}

TEST_F(Store, ARebuildThatFailsTooIsReportedAndLeavesTheOldIndex) {
  KeyedRecordStore store(files, kLayout);
  ASSERT_EQ(store.Open(), 0);
  faults.Arm("data.idx", FileOp::Write, 1, platform::kDiskWriteError);
  // The store itself only writes here, so the first read of the data file is the rebuild's.
  faults.Arm("data.dat", FileOp::Read, 1, platform::kDiskReadError);
  const StoreResult r = store.Store(3, "CCC-new-", "CCC", table);
  EXPECT_EQ(r.code, platform::kDiskWriteError);
  EXPECT_TRUE(r.recordStored);
  // `rebuilt` says that a rebuild was tried, not that it worked; only a `rebuildCode` of 0 says
  // that.
  EXPECT_TRUE(r.rebuilt);
  EXPECT_EQ(r.rebuildCode, platform::kDiskReadError);
  faults.Clear();
  CloseStore(m.program, store);
  EXPECT_EQ(data(), "AAA-one-BBB-two-CCC-new-");
  EXPECT_EQ(index(), key("AAA") + key("BBB")) << "still disagrees: the next opening rebuilds";
  // The rebuild empties the table before it reads, and its first block failed, so no key is left,
  // not even the old ones.
  EXPECT_TRUE(table.empty());
}

TEST_F(Store, ReadGivesRecordNAndFailsPastTheEnd) {
  KeyedRecordStore store(files, kLayout);
  ASSERT_EQ(store.Open(), 0);
  std::string record;
  EXPECT_EQ(store.Read(2, record), 0);
  EXPECT_EQ(record, "BBB-two-");
  // The file has 16 bytes and record 3 would start at byte 16. The caller's string keeps the
  // record read before.
  EXPECT_EQ(store.Read(3, record), platform::kDiskReadError);
  EXPECT_EQ(record, "BBB-two-");
}

TEST_F(Store, OpenTakesTheIndexFirst) {
  std::filesystem::remove("data.idx");
  KeyedRecordStore store(files, kLayout);
  EXPECT_EQ(store.Open(), platform::kFileNotFound);
  EXPECT_FALSE(store.Data().IsOpen()) << "the data file is not opened after the index failed";
  // The space answers the error window that OpenStore shows; it has to be queued before the call.
  m.console.Keys(" ");
  EXPECT_FALSE(OpenStore(m.program, store));
  EXPECT_EQ(m.program.LastIoResult, platform::kFileNotFound);
  EXPECT_TRUE(m.console.ScriptDone()) << "the error window was shown";
}

TEST_F(Store, CloseStoreClosesBothAndShowsEachFailure) {
  KeyedRecordStore store(files, kLayout);
  ASSERT_EQ(store.Open(), 0);
  faults.Arm("data.dat", FileOp::Close, 1, platform::kDiskWriteError);
  faults.Arm("data.idx", FileOp::Close, 1, platform::kFileNotOpen);
  m.console.Keys("  ");
  CloseStore(m.program, store);
  EXPECT_TRUE(m.console.ScriptDone()) << "two windows";
  // The code left is the index's, so the index is closed second, and a failed close of the data
  // file does not keep it from being closed.
  EXPECT_EQ(m.program.LastIoResult, platform::kFileNotOpen);
  EXPECT_EQ(faults.Seen("data.idx", FileOp::Close), 1);
}

TEST_F(Store, CountingCreatesMissingFilesAndCountsWholeRecordsOnly) {
  struct Case {
    const char* name;
    std::string data, index;
    int64_t records, keys;
  };
  // Counts are file lengths divided by the record size, rounded down: 18 bytes of data are 2
  // records, 6 bytes of index are 1 key. The torn bytes stay in the file, as counting changes no
  // contents. An empty string in a row means that the file does not exist beforehand.
  const Case cases[] = {
      {"both missing", "", "", 0, 0},
      {"agreeing", "AAA-one-BBB-two-", key("AAA") + key("BBB"), 2, 2},
      {"torn record at the end", "AAA-one-BBB-two-CC", key("AAA") + key("BBB"), 2, 2},
      {"torn key at the end", "AAA-one-",
       key("AAA") + "\x03"
                    "B",
       1, 1},
      {"index shorter", "AAA-one-BBB-two-", key("AAA"), 2, 1},
      {"index longer", "AAA-one-", key("AAA") + key("BBB"), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("data.dat");
    std::filesystem::remove("data.idx");
    if (!c.data.empty()) fake::WriteFileBytes("data.dat", c.data);
    if (!c.index.empty()) fake::WriteFileBytes("data.idx", c.index);
    KeyedRecordCounts counts;
    EXPECT_EQ(CountKeyedRecords(files, kLayout, counts), 0);
    EXPECT_EQ(counts.records, c.records);
    EXPECT_EQ(counts.keys, c.keys);
    EXPECT_EQ(data(), c.data);
    EXPECT_EQ(index(), c.index);
  }
}

TEST_F(Store, CountingStopsAtTheFirstFailure) {
  // The rows stand in the order in which counting works: data file opened, index opened, index
  // closed, data file closed. A failure at one step keeps the later ones from being reached.
  const struct {
    const char* file;
    FileOp op;
  } cases[] = {
      {"data.dat", FileOp::Open},
      {"data.idx", FileOp::Open},
      {"data.idx", FileOp::Close},
      {"data.dat", FileOp::Close},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.op == FileOp::Open ? " open" : " close"));
    faults.Clear();
    faults.Arm(c.file, c.op, 1, platform::kAccessDenied);
    KeyedRecordCounts counts;
    EXPECT_EQ(CountKeyedRecords(files, kLayout, counts), platform::kAccessDenied);
    if (c.op == FileOp::Open && std::string(c.file) == "data.dat") {
      EXPECT_EQ(faults.Seen("data.idx", FileOp::Open), 0);
    }
    if (c.op == FileOp::Close && std::string(c.file) == "data.idx") {
      EXPECT_EQ(faults.Seen("data.dat", FileOp::Close), 0);
    }
  }
}

TEST_F(Store, RebuildFollowsTheDataFileWhateverTheIndexHeld) {
  struct Case {
    const char* name;
    std::string data, index;
  };
  const Case cases[] = {
      {"index missing", "AAA-one-BBB-two-", ""},
      {"index shorter", "AAA-one-BBB-two-", key("AAA")},
      {"index longer", "AAA-one-", key("AAA") + key("BBB") + key("CCC")},
      {"index with other keys", "AAA-one-BBB-two-", key("ZZZ") + key("YYY")},
      {"torn record", "AAA-one-BBB-two-CCC", key("AAA")},
      {"empty data file", "", key("AAA")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::WriteFileBytes("data.dat", c.data);
    std::filesystem::remove("data.idx");
    if (!c.index.empty()) fake::WriteFileBytes("data.idx", c.index);
    // The old entry shows that a rebuild replaces the table and does not add to it.
    KeyTable keys{"old"};
    EXPECT_EQ(RebuildKeys(files, kLayout, keys), 0);
    // Rounded down, so a torn record gets no key: 19 bytes give 2 records.
    const std::size_t whole = c.data.size() / 8;
    ASSERT_EQ(keys.size(), whole);
    std::string expected;
    for (std::size_t i = 0; i < whole; ++i) {
      EXPECT_EQ(keys[i], c.data.substr(i * 8, 3));
      expected += key(keys[i]);
    }
    EXPECT_EQ(index(), expected);
    EXPECT_EQ(data(), c.data) << "the data file is only read";
  }
}

// More records than one block: a read error in the second keeps the first
// block's keys in the table and the old index on disk.
TEST_F(Store, RebuildReadsBlocksAndStopsAtAReadError) {
  std::string records;
  // Adding 1000 and dropping the first digit pads the number to three digits: 7 gives "007", and
  // with "-rec-" the record has its 8 bytes.
  for (int n = 0; n < 600; ++n) records += std::to_string(1000 + n).substr(1) + "-rec-";
  fake::WriteFileBytes("data.dat", records);
  fake::WriteFileBytes("data.idx", key("OLD"));
  faults.Arm("data.dat", FileOp::Read, 2, platform::kDiskReadError);
  KeyTable keys;
  EXPECT_EQ(RebuildKeys(files, kLayout, keys), platform::kDiskReadError);
  // A block holds 256 records, so 600 are read as 256, 256 and 88. With the second read failing,
  // the keys 000 to 255 are in the table.
  ASSERT_EQ(keys.size(), 256u);
  EXPECT_EQ(keys[255], "255");
  EXPECT_EQ(index(), key("OLD"));
  faults.Clear();
  EXPECT_EQ(RebuildKeys(files, kLayout, keys), 0);
  ASSERT_EQ(keys.size(), 600u);
  EXPECT_EQ(keys[256], "256");
  EXPECT_EQ(keys[599], "599");
  EXPECT_EQ(index().size(), 600u * 4);
  EXPECT_EQ(index().substr(599 * 4), key("599"));
}

TEST_F(Store, RebuildThatCannotReplaceTheIndexKeepsTheOld) {
  faults.Arm("data.idx", FileOp::Write, 1, platform::kDiskWriteError);
  KeyTable keys;
  EXPECT_EQ(RebuildKeys(files, kLayout, keys), platform::kDiskWriteError);
  // The table is complete although the index was not replaced, so a caller has to go by the return
  // code and not by the table.
  EXPECT_EQ(keys, (KeyTable{"AAA", "BBB"})) << "the table holds what was read";
  EXPECT_EQ(index(), key("AAA") + key("BBB"));
  int others = 0;  // no half-written file left beside it
  // Counts the names that begin with "data.idx". The index itself is one of them, so 1 means
  // nothing was left beside it.
  for (const auto& entry : std::filesystem::directory_iterator("."))
    others += entry.path().filename().string().rfind("data.idx", 0) == 0 ? 1 : 0;
  EXPECT_EQ(others, 1);
}

TEST_F(Store, LoadReadsWholeKeysAndLeavesTheTableOnAFailure) {
  // A length byte past the capacity is cut to it; a short key stops at its
  // length; the torn key at the end is not counted. The third record's key
  // is another than the index's.
  fake::WriteFileBytes("data.dat", "AAA-one-XYZ-two-Q-a-thr-");
  // Fourteen bytes: three whole keys of 4 and a torn one of 2. The second has length byte 7 and is
  // read as "XYZ", the third as "Q", while the first three bytes of its record are "Q-a".
  fake::WriteFileBytes("data.idx", key("AAA") + std::string("\x07XYZ\x01Q\0\0", 8) +
                                       "\x03"
                                       "C");
  // Written by hand as counting would give them: as many keys as records, and the data file's
  // length of 3 * 8 = 24 bytes.
  const KeyedRecordCounts three{3, 3, 24};
  KeyTable keys{"old"};
  bool agrees = false;
  EXPECT_EQ(LoadKeys(files, kLayout, three, keys, agrees), 0);
  EXPECT_EQ(keys, (KeyTable{"AAA", "XYZ", "Q"}));
  EXPECT_FALSE(agrees);
  SetUp();
  const KeyedRecordCounts two{2, 2, 16};
  for (const auto& [file, op] : {std::pair{"data.idx", FileOp::Open},
                                 {"data.idx", FileOp::Read},
                                 {"data.dat", FileOp::Open},
                                 {"data.dat", FileOp::Read}}) {
    SCOPED_TRACE(file);
    faults.Clear();
    faults.Arm(file, op, 1, platform::kDiskReadError);
    KeyTable kept{"old"};
    // Starts at false, so that the true expected below must have been set by LoadKeys.
    agrees = false;
    EXPECT_EQ(LoadKeys(files, kLayout, two, kept, agrees), platform::kDiskReadError);
    EXPECT_EQ(kept, KeyTable{"old"});
    EXPECT_TRUE(agrees) << "a failure is not taken for a stale index";
  }
  for (const char* file : {"data.idx", "data.dat"}) {
    faults.Clear();
    faults.Arm(file, FileOp::Close, 1, platform::kDiskWriteError);
    // Even with everything read, a failed close keeps the old table: it is replaced only once both
    // files have been closed without error.
    KeyTable kept{"old"};
    EXPECT_EQ(LoadKeys(files, kLayout, two, kept, agrees), platform::kDiskWriteError) << file;
    EXPECT_EQ(kept, KeyTable{"old"}) << file;
  }
}

// Every key is compared with its record, over more than one block: a key
// that differs anywhere (a crash between a record's write and its key's)
// makes the index stale although both files hold as many.
TEST_F(Store, LoadComparesEveryKeyWithItsRecord) {
  std::string records;
  std::string keys;
  for (int n = 0; n < 600; ++n) {
    const std::string k = std::to_string(1000 + n).substr(1);
    records += k + "-rec-";
    keys += key(k);
  }
  const KeyedRecordCounts counts{600, 600, 600 * 8};
  fake::WriteFileBytes("data.dat", records);
  // The first and last key and the two on either side of the block boundary at 256. 600 stands for
  // an index in which nothing was changed.
  for (std::size_t changed :
       {std::size_t{0}, std::size_t{255}, std::size_t{256}, std::size_t{599}, std::size_t{600}}) {
    SCOPED_TRACE(changed);
    std::string index = keys;
    // The + 1 steps over the length byte, so only the characters change: key 256 is replaced from
    // byte 1025 on.
    if (changed < 600) index.replace(changed * 4 + 1, 3, "ZZZ");
    fake::WriteFileBytes("data.idx", index);
    KeyTable loaded;
    // Starts at the opposite of what is expected, so that a result LoadKeys failed to set would be
    // noticed.
    bool agrees = !(changed < 600);
    EXPECT_EQ(LoadKeys(files, kLayout, counts, loaded, agrees), 0);
    EXPECT_EQ(agrees, changed == 600);
    ASSERT_EQ(loaded.size(), 600u);
    // The table is filled from the index even when that is stale, so it must not be used while
    // `agrees` is false.
    EXPECT_EQ(loaded[changed < 600 ? changed : 0], changed < 600 ? "ZZZ" : "000");
  }
}

// An index of another length than the data file is stale without being
// read: a 1 GB one costs nothing.
TEST_F(Store, AnIndexOfAnotherLengthIsNotRead) {
  std::filesystem::resize_file("data.idx", int64_t{1} << 30);
  KeyedRecordCounts counts;
  ASSERT_EQ(CountKeyedRecords(files, kLayout, counts), 0);
  EXPECT_EQ(counts.keys, (int64_t{1} << 30) / 4);
  // Counting above has opened the index; arming here leaves that out, so that Seen shows only what
  // LoadKeys opens.
  faults.Arm("(counting)", FileOp::Open, 1, 0);
  KeyTable loaded{"old"};
  bool agrees = true;
  // A stale index is no error: the code is 0, `agrees` is false and the table is emptied.
  EXPECT_EQ(LoadKeys(files, kLayout, counts, loaded, agrees), 0);
  EXPECT_FALSE(agrees);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(faults.Seen("data.idx", FileOp::Open), 0);
  EXPECT_EQ(RebuildKeys(files, kLayout, loaded), 0);
  EXPECT_EQ(index(), key("AAA") + key("BBB"));
}

// More records than the 16-bit count: refused before the index is opened
// or created, nothing written; one record fewer is taken.
TEST_F(Store, ADataFileBeyondTheCountIsNotLoaded) {
  // The second count has 16 low bits of zero, so if it were narrowed before the check it would
  // pass for an empty file.
  for (int64_t records : {kMaxStoreRecords + 1, int64_t{1} << 27}) {
    SCOPED_TRACE(records);
    std::filesystem::remove("data.idx");
    fake::WriteFileBytes("data.dat", "");
    std::filesystem::resize_file("data.dat", static_cast<std::uintmax_t>(records * 8 + 5));
    KeyedRecordCounts counts;
    EXPECT_EQ(CountKeyedRecords(files, kLayout, counts), platform::kTooLarge);
    // The full length is reported even when the file is refused, including the 5 bytes of a torn
    // record.
    EXPECT_EQ(counts.dataBytes, records * 8 + 5);
    EXPECT_FALSE(std::filesystem::exists("data.idx"));
    KeyTable rebuilt;
    EXPECT_EQ(RebuildKeys(files, kLayout, rebuilt), platform::kTooLarge);
    EXPECT_FALSE(std::filesystem::exists("data.idx"));
    EXPECT_EQ(std::filesystem::file_size("data.dat"), static_cast<std::uintmax_t>(records * 8 + 5));
  }
  std::filesystem::resize_file("data.dat", static_cast<std::uintmax_t>(kMaxStoreRecords * 8));
  KeyedRecordCounts counts;
  EXPECT_EQ(CountKeyedRecords(files, kLayout, counts), 0);
  EXPECT_EQ(counts.records, kMaxStoreRecords);
}

TEST_F(Store, AppendWritesEveryRecordBeforeAnyKey) {
  const std::vector<std::string> records{"CCC-3rd-", "DDD-4th-"};
  faults.Arm("(counting)", FileOp::Open, 1, 0);
  // The 2 is the number of records already there, so the new ones become 3 and 4.
  EXPECT_EQ(AppendRecords(files, kLayout, 2, records), 0);
  EXPECT_EQ(data(), "AAA-one-BBB-two-CCC-3rd-DDD-4th-");
  EXPECT_EQ(index(), key("AAA") + key("BBB") + key("CCC") + key("DDD"));
  // Two records or keys and one flush on each.
  EXPECT_EQ(faults.Seen("data.dat", FileOp::Write), 3);
  EXPECT_EQ(faults.Seen("data.idx", FileOp::Write), 3);

  // Any step failing takes the whole append back: the data file's second
  // record or its flush (no key written then), a key or the index's flush.
  const struct {
    const char* file;
    int nth;
  } failures[] = {{"data.dat", 2}, {"data.dat", 3}, {"data.idx", 1}, {"data.idx", 3}};
  for (const auto& f : failures) {
    SCOPED_TRACE(std::string(f.file) + " " + std::to_string(f.nth));
    SetUp();
    faults.Clear();
    faults.Arm(f.file, FileOp::Write, f.nth, platform::kDiskWriteError);
    EXPECT_EQ(AppendRecords(files, kLayout, 2, records), platform::kDiskWriteError);
    if (std::string(f.file) == "data.dat") {
      // The index is opened only after all records are written and flushed, so a failure in the
      // data file has just that file to take back.
      EXPECT_EQ(faults.Seen("data.idx", FileOp::Open), 0);
    }
    EXPECT_EQ(data(), "AAA-one-BBB-two-");
    EXPECT_EQ(index(), key("AAA") + key("BBB"));
  }
}

TEST_F(Store, AppendCreatesMissingFilesAndGoesOverATornEnd) {
  std::filesystem::remove("data.dat");
  std::filesystem::remove("data.idx");
  EXPECT_EQ(AppendRecords(files, kLayout, 0, {"AAA-one-"}), 0);
  EXPECT_EQ(data(), "AAA-one-");
  EXPECT_EQ(index(), key("AAA"));
  fake::WriteFileBytes("data.dat", "AAA-one-BB");
  // The count of 1 sets the place, not the file's length: the new record starts at byte 8, over
  // the torn "BB".
  EXPECT_EQ(AppendRecords(files, kLayout, 1, {"CCC-two-"}), 0);
  EXPECT_EQ(data(), "AAA-one-CCC-two-");
}

TEST_F(Store, StoreGoesOverATornEnd) {
  fake::WriteFileBytes("data.dat", "AAA-one-BBB-two-CC");
  KeyedRecordCounts counts;
  ASSERT_EQ(CountKeyedRecords(files, kLayout, counts), 0);
  KeyedRecordStore store(files, kLayout);
  ASSERT_EQ(store.Open(), 0);
  // 18 bytes count as 2 records, so number 3 goes to byte 16, over the "CC". Written at the end of
  // the file, it would start at 18 and no longer line up with its number.
  EXPECT_EQ(store.Store(counts.records + 1, "CCC-new-", "CCC", table).code, 0);
  CloseStore(m.program, store);
  EXPECT_EQ(data(), "AAA-one-BBB-two-CCC-new-");
  EXPECT_EQ(index(), key("AAA") + key("BBB") + key("CCC"));
}

TEST_F(Store, TheLockIsHeldOnTheDataFile) {
  platform::FileLock first;
  ASSERT_EQ(LockStore(first, files, kLayout), 0);
  platform::FileLock second;
  // The name in capitals meets the same lock, so the case of a file name does not matter. The
  // holder also shuts out a second lock object in the same program.
  EXPECT_EQ(second.TryLock(files, "DATA.DAT"), platform::kLockViolation);
  EXPECT_EQ(LockStore(second, files, kLayout), platform::kLockViolation);
  first.Unlock();
  EXPECT_EQ(LockStore(second, files, kLayout), 0);
}

TEST(KeySlot, GrowsTheTableAndIgnoresSlotZero) {
  KeyTable keys{"AAA"};
  // Slots count from 1. Setting slot 3 in a table of one grows it to three and leaves slot 2 as an
  // empty key; 0 and negative slots change nothing.
  SetKeySlot(keys, 3, "CCC");
  EXPECT_EQ(keys, (KeyTable{"AAA", "", "CCC"}));
  SetKeySlot(keys, 1, "XXX");
  SetKeySlot(keys, 0, "ZZZ");
  SetKeySlot(keys, -1, "ZZZ");
  EXPECT_EQ(keys, (KeyTable{"XXX", "", "CCC"}));
}

}  // namespace
}  // namespace shell
