/*
 * Checks how cards, keys and masks are laid out in bytes, and how opening the card file reads,
 * creates or rebuilds its files. The tests on files make a fake machine first, since it brings the
 * scratch directory, and then write datei.dat, datei.idx or maske.dat byte for byte. Where a
 * failure is wanted they arm a disk fault and script a key for the error window. After
 * PrepareCardIndex or LoadCardMask they compare the CardFile, LastIoResult, the files and, for a
 * rebuild, the message on the screen.
 */
#include "cardfile/card_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/cp437.h"
#include "tests/cardfile/card_bytes.h"
#include "tests/support/fake_machine.h"

namespace cardfile {
namespace {

using test::RecordBytes;
using test::Short;

// The literal as a std::string: GCC 12 (-O3) takes a literal + a temporary
// for an overlapping copy (-Wrestrict).
std::vector<std::string> Fields(const std::string& index) {
  // Each field has a text of its own, F1 to F12, so a key taken from the wrong field would show.
  // The argument replaces F2, because f[1] is field 2, the index field.
  std::vector<std::string> f(12);
  for (int k = 1; k <= 12; ++k)
    f[static_cast<std::size_t>(k - 1)] = std::string("F") + std::to_string(k);
  f[1] = index;
  return f;
}

void UseDefaultColors(fake::FakeMachine& m) {
  m.program.ScreenForeground = 15;
  m.program.DisplayType = 3;
}

// Shown on row 10 while the index is rebuilt. The tests use it to tell a rebuild from an index
// that was merely read.
const std::string kRebuildMessage = "Index Datei wird angelegt. Bitte Geduld !";

bool RowShows(const platform::TextScreen& s, int row, const std::string& text) {
  return fake::RowText(s, row).find(text) != std::string::npos;
}

TEST(CardRecordTest, FieldsLieAt53ByteStepsWithZerosBehindTheText) {
  CardRecord r;
  // The texts differ in letter and length, "b" in field 1, "cc" in field 2 up to twelve times "m"
  // in field 12, so swapped or shifted fields cannot pass.
  for (int k = 1; k <= 12; ++k)
    r.Field(k) = std::string(static_cast<std::size_t>(k), static_cast<char>('a' + k));
  r.Field(5) = std::string(60, 'X');  // longer than the capacity: cut to 52
  const std::string bytes = PackCardRecord(r);
  ASSERT_EQ(bytes.size(), 636u);
  // Field k starts at (k - 1) * 53, a length byte and 52 characters each; field 12 starts at 583
  // and ends with the record at 636.
  const std::size_t offsets[] = {0, 53, 106, 159, 212, 265, 318, 371, 424, 477, 530, 583};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const std::string expected =
        k == 5 ? Short(std::string(52, 'X'), 52)
               : Short(std::string(static_cast<std::size_t>(k), static_cast<char>('a' + k)), 52);
    EXPECT_EQ(bytes.substr(offsets[k - 1], 53), expected);
  }
  // What was cut on packing stays cut: field 5 comes back with 52 characters, not 60.
  CardRecord back = UnpackCardRecord(bytes);
  EXPECT_EQ(back.Field(5), std::string(52, 'X'));
  EXPECT_EQ(back.Field(12), std::string(12, 'a' + 12));
}

TEST(CardRecordTest, TheKeyIsTheFirst16CharactersOfField2) {
  CardRecord r;
  r.Field(2) = "MUELLER-LUEDENSCHEIDT HANS PETER AM TOR";  // 39 characters
  EXPECT_EQ(CardKeyOf(r), "MUELLER-LUEDENSC");
  r.Field(2) = "DL1ABC";
  EXPECT_EQ(CardKeyOf(r), "DL1ABC");
  EXPECT_EQ(PackCardKey("DL1ABC"), Short("DL1ABC", 16));
  // A full key has no zero behind it, so its end is known only from the length byte.
  EXPECT_EQ(UnpackCardKey(Short("0123456789ABCDEF", 16)), "0123456789ABCDEF");
}

TEST(CardMaskTest, DefaultMaskBytes) {
  std::string expected;
  for (int k = 1; k <= 12; ++k) {
    expected += Short(k == 2 ? "*I*...................." + std::string(":")
                             : "......................." + std::string(":"),
                      26);
  }
  // 12 labels of 27 bytes, a length byte and room for 26 characters.
  ASSERT_EQ(expected.size(), 324u);
  EXPECT_EQ(PackCardMask(DefaultCardMask()), expected);
  EXPECT_EQ(DefaultCardMask().Label(1).size(), 24u);
  EXPECT_EQ(DefaultCardMask().Label(2).size(), 24u);
}

TEST(CardMaskTest, NormalizeMaskLabels) {
  struct Case {
    int label;
    std::string typed, saved;
  };
  // The rule behind the rows: a label shorter than 24 is filled up to 24, with stars for label 2
  // and dots for the others, and then gets a colon. "NAME" takes 20 dots and ends at 25
  // characters. With exactly 24 only the colon is added, even behind a colon already there; with
  // 25 nothing changes.
  const Case cases[] = {
      {1, "NAME", "NAME" + std::string(20, '.') + ":"},
      {2, "RUFZEICHEN", "RUFZEICHEN" + std::string(14, '*') + ":"},
      {3, "", std::string(24, '.') + ":"},
      {2, "", std::string(24, '*') + ":"},
      {4, std::string(24, 'S'), std::string(24, 'S') + ":"},
      {5, std::string(25, 'T'), std::string(25, 'T')},
      {6, std::string(23, '.') + ":", std::string(23, '.') + "::"},
      {2, "*I*" + std::string(20, '.') + ":", "*I*" + std::string(20, '.') + "::"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Every case has its own mask, so a label filled in one case cannot reach the next.
    CardMask mask;
    mask.Label(c.label) = c.typed;
    NormalizeMaskLabels(mask);
    EXPECT_EQ(mask.Label(c.label), c.saved);
  }
}

// The default labels have 24 characters with their colon, so each of the twelve grows to 25.
// Another pass would leave them alone, since 25 is already the full length.
TEST(CardMaskTest, SavingTheUnchangedDefaultDoublesEveryColon) {
  CardMask mask = DefaultCardMask();
  NormalizeMaskLabels(mask);
  for (int k = 1; k <= 12; ++k) {
    const std::string expected =
        k == 2 ? "*I*" + std::string(20, '.') + "::" : std::string(23, '.') + "::";
    EXPECT_EQ(mask.Label(k), expected) << k;
  }
}

TEST(PrepareCardIndexTest, FirstUseCreatesEmptyFilesAndTheDefaultMask) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  CardFile c;
  c.CardCount = 5;  // left over from nothing: the opening sets it
  PrepareCardIndex(m.program, c);
  LoadCardMask(m.program, c);
  EXPECT_EQ(c.CardCount, 0);
  EXPECT_TRUE(c.CardIndex.empty());
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), "");
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), "");
  // The missing mask is written as the default itself, with single colons: creating it does not
  // normalize the labels.
  EXPECT_EQ(fake::ReadFileBytes("maske.dat"), PackCardMask(DefaultCardMask()));
  EXPECT_EQ(c.mask.Label(2), "*I*" + std::string(20, '.') + ":");
  // Two empty files agree with each other, so there is nothing to rebuild.
  EXPECT_FALSE(RowShows(m.Screen(), 10, kRebuildMessage));
  EXPECT_EQ(m.program.LastIoResult, 0);
}

TEST(PrepareCardIndexTest, AgreeingFilesAreReadFromTheIndex) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  fake::WriteFileBytes("datei.dat", RecordBytes(Fields("EINS")) + RecordBytes(Fields("ZWEI")));
  // Bytes after a key's length are no part of it: kept, they show that the
  // index was read, not rebuilt.
  std::string index = Short("EINS", 16) + Short("ZWEI", 16);
  // Byte 16 is the last of the first key's 17 bytes. EINS uses only bytes 0 to 4, so the key still
  // reads the same, while a rebuild would put a zero here.
  index[16] = 'x';
  fake::WriteFileBytes("DATEI.IDX", index);
  CardFile c;
  EXPECT_TRUE(PrepareCardIndex(m.program, c));
  EXPECT_EQ(c.CardCount, 2);
  ASSERT_EQ(c.CardIndex.size(), 2u);
  EXPECT_EQ(c.Slot(1), "EINS");
  EXPECT_EQ(c.Slot(2), "ZWEI");
  EXPECT_FALSE(RowShows(m.Screen(), 10, kRebuildMessage));
  EXPECT_EQ(fake::ReadFileBytes("DATEI.IDX"), index);
  EXPECT_FALSE(std::filesystem::exists("datei.idx")) << "the existing spelling is used";

  // A key unlike its card's field 2 (a crash between an edit's two
  // writes): rebuilt with the message, although the counts agree.
  fake::FakeMachine again;  // a scratch directory of its own
  UseDefaultColors(again);
  fake::WriteFileBytes("datei.dat", RecordBytes(Fields("EINS")) + RecordBytes(Fields("ZWEI")));
  fake::WriteFileBytes("DATEI.IDX", Short("EINS", 16) + Short("IDX-B", 16));
  CardFile d;
  // The result is true after a rebuild as well as after a plain read.
  EXPECT_TRUE(PrepareCardIndex(again.program, d));
  EXPECT_EQ(d.Slot(2), "ZWEI");
  EXPECT_TRUE(RowShows(again.Screen(), 10, kRebuildMessage));
  EXPECT_EQ(fake::ReadFileBytes("DATEI.IDX"), Short("EINS", 16) + Short("ZWEI", 16));
}

TEST(PrepareCardIndexTest, AMissingIndexIsRebuiltWithOneKeyPerRecord) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  const std::string longField2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";  // 40 characters
  // Three kinds of field 2: one that fits the key, one of 40 characters that is cut to 16, and an
  // empty one, which still gets its slot so that later keys keep their numbers.
  fake::WriteFileBytes("datei.dat", RecordBytes(Fields("DL1ABC")) +
                                        RecordBytes(Fields(longField2)) + RecordBytes(Fields("")));
  CardFile c;
  PrepareCardIndex(m.program, c);
  EXPECT_TRUE(RowShows(m.Screen(), 10, kRebuildMessage));
  EXPECT_EQ(fake::CharAt(m.Screen(), 1, 1), 201) << "framed screen";
  EXPECT_EQ(c.CardCount, 3);
  EXPECT_EQ(c.Slot(1), "DL1ABC");
  EXPECT_EQ(c.Slot(2), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(c.Slot(3), "");
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"),
            Short("DL1ABC", 16) + Short("ABCDEFGHIJKLMNOP", 16) + Short("", 16));
}

TEST(PrepareCardIndexTest, AnIndexOfAnotherLengthIsRebuilt) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  fake::WriteFileBytes("datei.dat", RecordBytes(Fields("NEU")));
  // A key written before a crash whose record never reached the disk.
  fake::WriteFileBytes("datei.idx", Short("ALT", 16) + Short("WAISE", 16));
  CardFile c;
  PrepareCardIndex(m.program, c);
  EXPECT_TRUE(RowShows(m.Screen(), 10, kRebuildMessage));
  EXPECT_EQ(c.CardCount, 1);
  EXPECT_EQ(c.Slot(1), "NEU");
  // The rebuilt index is shorter than the old one, and nothing of the old second key may remain
  // behind it.
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("NEU", 16));
}

TEST(PrepareCardIndexTest, ATornRecordFileCountsItsWholeRecordsOnly) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  const std::string whole = RecordBytes(Fields("A")) + RecordBytes(Fields("B"));
  // 1272 + 300 bytes hold two whole records. The two keys agree with that count, so the torn rest
  // causes no rebuild.
  fake::WriteFileBytes("datei.dat", whole + RecordBytes(Fields("C")).substr(0, 300));
  fake::WriteFileBytes("datei.idx", Short("A", 16) + Short("B", 16));
  CardFile c;
  PrepareCardIndex(m.program, c);
  EXPECT_EQ(c.CardCount, 2);
  EXPECT_FALSE(RowShows(m.Screen(), 10, kRebuildMessage));
  EXPECT_EQ(c.Slot(2), "B");
}

TEST(PrepareCardIndexTest, AFileThatCannotBeOpenedLeavesAnEmptyCardFile) {
  // Both files must open: a fault in either one is enough to leave the card file empty.
  for (const char* name : {"datei.dat", "datei.idx"}) {
    SCOPED_TRACE(name);
    fake::FakeMachine m;
    UseDefaultColors(m);
    // The two files agree, so the empty result can come only from the fault.
    fake::WriteFileBytes("datei.dat", RecordBytes(Fields("A")));
    fake::WriteFileBytes("datei.idx", Short("A", 16));
    m.machine.Disk().Faults().Arm(name, platform::FileOp::Open, 1, 5);
    m.console.Keys(" ");  // the window's key
    CardFile c;
    PrepareCardIndex(m.program, c);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(m.program.LastIoResult, 5);
    EXPECT_EQ(c.CardCount, 0);
    EXPECT_TRUE(c.CardIndex.empty());
    EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("A", 16)) << "nothing rewritten";
  }
}

TEST(PrepareCardIndexTest, AReadErrorDuringTheRebuildKeepsTheOldIndex) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  fake::WriteFileBytes("datei.dat", RecordBytes(Fields("A")) + RecordBytes(Fields("B")));
  // One key for two records forces the rebuild, whose first read of datei.dat then fails.
  fake::WriteFileBytes("datei.idx", Short("ALT", 16));
  m.machine.Disk().Faults().Arm("datei.dat", platform::FileOp::Read, 1, 100);
  m.console.Keys(" ");
  CardFile c;
  PrepareCardIndex(m.program, c);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.LastIoResult, 100);
  // The count does not depend on the failed read: two records lie in the file, and two are
  // reported although no key could be taken from them.
  EXPECT_EQ(c.CardCount, 2) << "the records are there";
  EXPECT_EQ(c.Slot(1), "") << "an unread slot holds no key";
  // Still disagreeing with datei.dat: the next opening rebuilds again.
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("ALT", 16));
}

TEST(PrepareCardIndexTest, ARebuildAcrossSeveralBlocksOfRecords) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  std::string data;
  std::string keys;
  for (int n = 1; n <= 600; ++n) {
    // The number stands in front, so the keys stay distinct after the cut to 16: number 256 gives
    // "NR256-ABCDEFGHIJ", 6 + 10 characters. Even the shortest, for number 1, has 20 and is cut.
    const std::string key = "NR" + std::to_string(n) + "-ABCDEFGHIJKLMNOP";
    data += RecordBytes(Fields(key));
    keys += Short(key.substr(0, 16), 16);
  }
  fake::WriteFileBytes("datei.dat", data);
  CardFile c;
  PrepareCardIndex(m.program, c);
  EXPECT_EQ(c.CardCount, 600);
  EXPECT_EQ(c.Slot(256), "NR256-ABCDEFGHIJ");
  EXPECT_EQ(c.Slot(257), "NR257-ABCDEFGHIJ");
  EXPECT_EQ(c.Slot(600), "NR600-ABCDEFGHIJ");
  // Compares all 600 keys, 10200 bytes, so a record skipped or read twice anywhere in the run
  // shows up.
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), keys);
  CardFile again;
  PrepareCardIndex(m.program, again);
  EXPECT_EQ(again.CardIndex, c.CardIndex) << "read back from the index";
}

TEST(LoadCardMaskTest, ReadsAnExistingMask) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  CardMask mask;
  for (int k = 1; k <= 12; ++k) mask.Label(k) = std::string("L") + std::to_string(k);  // -Wrestrict
  // Label 3 uses the full 26 characters, while the others are as short as "L1". All are taken as
  // they lie in the file, without filling or an added colon.
  mask.Label(3) = std::string(26, 'Z');
  std::string bytes;
  for (int k = 1; k <= 12; ++k) bytes += Short(mask.Label(k), 26);
  // The mixed case has to be found as the existing mask, not passed over in favour of a new
  // maske.dat.
  fake::WriteFileBytes("Maske.DAT", bytes);
  CardFile c;
  LoadCardMask(m.program, c);
  EXPECT_EQ(c.mask.labels, mask.labels);
  EXPECT_EQ(fake::ReadFileBytes("Maske.DAT"), bytes) << "left as it was";
}

TEST(LoadCardMaskTest, AnUnreadableMaskLeavesEmptyLabels) {
  struct Case {
    platform::FileOp op;
    int code;
    bool fileThere;
  };
  const Case cases[] = {
      {platform::FileOp::Open, 150, true},
      {platform::FileOp::Read, 100, true},
      {platform::FileOp::Write, 101, false},  // creating the missing file
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.code);
    fake::FakeMachine m;
    UseDefaultColors(m);
    if (t.fileThere) fake::WriteFileBytes("maske.dat", PackCardMask(DefaultCardMask()));
    m.machine.Disk().Faults().Arm("maske.dat", t.op, 1, t.code);
    m.console.Keys(" ");
    CardFile c;
    // Filled beforehand, so that empty labels afterwards prove the failed load cleared them.
    c.mask = DefaultCardMask();
    LoadCardMask(m.program, c);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(m.program.LastIoResult, t.code);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(c.mask.Label(k), "") << k;
    // In the last case the file was missing and its creation failed; no partial maske.dat may stay
    // behind.
    EXPECT_EQ(std::filesystem::exists("maske.dat"), t.fileThere);
  }
}

TEST(LoadCardMaskTest, AShortMaskFileIsAReadError) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  // 200 of 324 bytes: seven whole labels of 27 bytes and a part of the eighth.
  fake::WriteFileBytes("maske.dat", PackCardMask(DefaultCardMask()).substr(0, 200));
  m.console.Keys(" ");
  CardFile c;
  LoadCardMask(m.program, c);
  // No fault is armed here. The missing bytes alone give the same code 100 as the failed read in
  // the test above.
  EXPECT_EQ(m.program.LastIoResult, 100);
  // Label 1 lies completely within the 200 bytes and is empty all the same: a mask is taken whole
  // or not at all.
  EXPECT_EQ(c.mask.Label(1), "");
  EXPECT_EQ(fake::ReadFileBytes("maske.dat").size(), 200u) << "not overwritten";
}

TEST(CardFileTest, TheKeyTableGrowsBeyond10000Slots) {
  CardFile c;
  // Slots count from 1, so setting number 10001 on an empty table makes exactly 10001 entries,
  // those before it without a key.
  c.SetSlot(10'001, "NUMMER 10001");
  EXPECT_EQ(c.CardIndex.size(), 10'001u);
  EXPECT_EQ(c.Slot(10'001), "NUMMER 10001");
  EXPECT_EQ(c.Slot(10'000), "");
  // Numbers outside the table, one past its end as well as 0, read as an empty key and do not make
  // it grow.
  EXPECT_EQ(c.Slot(10'002), "");
  EXPECT_EQ(c.Slot(0), "");
}

}  // namespace
}  // namespace cardfile
