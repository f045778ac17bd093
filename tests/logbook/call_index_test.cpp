#include "logbook/call_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logbook/import_journal.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "programs/wellwerk/wellwerk.h"
#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using platform::FileOp;
using testing::KeyBytes;
using testing::SampleQso;
using testing::WriteLogbook;

const char kRebuildMessage[] = "Log-Index Datei wird angelegt. Bitte Geduld !";

// Looks at the screen as it stands after the call, not at the history that Shown searches, so the
// message has to be there still.
struct PrepareTest : testing::LogbookTest {
  bool MessageOnScreen() { return Row(10).find(kRebuildMessage) != std::string::npos; }
};

// Two missing files agree at 0 QSOs, so they are created empty without the rebuild message.
TEST_F(PrepareTest, NoFilesCreatesBothEmpty) {
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_EQ(p.QsoCount, 0);
  EXPECT_TRUE(p.CallIndex.empty());
  EXPECT_FALSE(MessageOnScreen());
  ASSERT_TRUE(std::filesystem::exists("logfile.dat"));
  ASSERT_TRUE(std::filesystem::exists("log.idx"));
  EXPECT_EQ(std::filesystem::file_size("logfile.dat"), 0u);
  EXPECT_EQ(std::filesystem::file_size("log.idx"), 0u);
}

TEST_F(PrepareTest, BothAgreeLoadsTheIndexWithoutMessage) {
  WriteLogbook({"QQ1AB", "QQ2XYZ/P", "DL0ABC"});
  // Bytes after a key's length are not part of it: kept, they show that
  // log.idx was read, not rebuilt.
  std::string index = fake::ReadFileBytes("log.idx");
  index[8] = 'x';
  fake::WriteFileBytes("log.idx", index);
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_EQ(p.QsoCount, 3);
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB", "QQ2XYZ/P", "DL0ABC"}));
  EXPECT_FALSE(MessageOnScreen());
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), index);
}

// A key that is not its record's call (a crash between an edit's record
// and its key, or any damage) makes the start rebuild, with the message
// of a missing index, although both files hold as many; the QSO is found
// by its new call again.
TEST_F(PrepareTest, AKeyThatDiffersFromItsRecordIsRebuilt) {
  for (std::size_t changed : {0u, 1u, 2u}) {
    fake::FakeMachine fresh;
    WriteLogbook({"QQ1AB", "QQ2XYZ/P", "DL0ABC"});
    std::string index = fake::ReadFileBytes("log.idx");
    const std::string expected = index;
    index.replace(changed * 9, 9, KeyBytes("ZZ9ZZ"));
    fake::WriteFileBytes("log.idx", index);
    ASSERT_TRUE(PrepareCallIndex(fresh.program));
    EXPECT_EQ(fresh.program.CallIndex, (std::vector<std::string>{"QQ1AB", "QQ2XYZ/P", "DL0ABC"}));
    EXPECT_NE(fake::RowText(fresh.Screen(), 10).find(kRebuildMessage), std::string::npos);
    EXPECT_EQ(fake::ReadFileBytes("log.idx"), expected) << changed;
  }
}

// More QSOs than QsoCount can number: a window names the file and its
// length, nothing is written (log.idx not even created) and the program
// ends with a status that is not 0.
TEST_F(PrepareTest, ALogbookBeyondTheCountIsNotLoaded) {
  fake::WriteFileBytes("logfile.dat", "");
  const auto bytes = static_cast<std::uintmax_t>(73 * (shell::kMaxStoreRecords + 1));
  std::filesystem::resize_file("logfile.dat", bytes);
  std::vector<std::string> seen;
  m.console.OnPresent([&](const platform::TextScreen& s) { seen.push_back(fake::ScreenDump(s)); });
  m.console.Keys(" ");
  EXPECT_EQ(wellwerk::RunWellwerk(p, {"X"}), wellwerk::kExitLogbookUnusable);
  EXPECT_TRUE(m.console.ScriptDone());
  ASSERT_EQ(seen.size(), 1u);
  for (const std::string text :
       {"logfile.dat: 2392064 Bytes,", "mehr als 32767 Datens", "Die Datei wird nicht geladen."})
    EXPECT_NE(seen[0].find(text), std::string::npos) << text << "\n" << seen[0];
  EXPECT_FALSE(std::filesystem::exists("log.idx"));
  EXPECT_EQ(std::filesystem::file_size("logfile.dat"), bytes);
}

// An ADIF import killed while it appended: the start puts the logbook
// back to its marked lengths and says so, before the index is counted.
TEST_F(PrepareTest, AnInterruptedImportIsUndoneFirst) {
  WriteLogbook({"QQ1AB", "QQ2XYZ/P", "DL0ABC"});
  fake::WriteFileBytes("logfile.ext", "F 3 CALL X 00000000\n");
  fake::WriteFileBytes("logfile.imp", "logfile.dat 73\nlog.idx 9\nlogfile.ext -\n");
  RecoverInterruptedImport(p);
  EXPECT_NE(Row(10).find("Ein abgebrochener ADIF-Import wurde zurückgenommen:"), std::string::npos);
  EXPECT_NE(Row(12).find("das Logbuch ist wieder wie vor dem Import (2 QSOs entfernt)."),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("logfile.imp"));
  EXPECT_FALSE(std::filesystem::exists("logfile.ext"));
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_EQ(p.QsoCount, 1);
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB"}));
  EXPECT_FALSE(MessageOnScreen());
}

TEST_F(PrepareTest, WithoutAMarkerTheStartShowsNothingOfIt) {
  WriteLogbook({"QQ1AB"});
  const std::string before = Row(10);
  RecoverInterruptedImport(p);
  EXPECT_EQ(Row(10), before);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat").size(), 73u);
}

// The rebuilt index is also written back, so that the next start finds the files in agreement.
TEST_F(PrepareTest, MissingIndexIsRebuiltWithMessage) {
  WriteLogbook({"QQ1AB", "QQ2XYZ/P"});
  std::filesystem::remove("log.idx");
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_TRUE(MessageOnScreen());
  EXPECT_EQ(p.QsoCount, 2);
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB", "QQ2XYZ/P"}));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), KeyBytes("QQ1AB") + KeyBytes("QQ2XYZ/P"));
}

// More keys than QSOs is a mismatch too: 3 keys for 1 QSO, and 1 key for an empty log. The rebuild
// has to shorten the file and not just overwrite its start, or old keys would remain behind the
// new ones.
TEST_F(PrepareTest, LongerIndexIsCutToTheLog) {
  const struct {
    std::vector<std::string> log;
    std::string index;
  } cases[] = {
      {{"QQ1AB"}, KeyBytes("QQ1AB") + KeyBytes("QQ2CD") + KeyBytes("QQ3EF")},
      {{}, KeyBytes("QQ1AB")},
  };
  for (const auto& c : cases) {
    // Each case gets its own machine, so that the message on screen does not carry over from the
    // one before.
    fake::FakeMachine fresh;
    WriteLogbook(c.log);
    fake::WriteFileBytes("log.idx", c.index);
    ASSERT_TRUE(PrepareCallIndex(fresh.program));
    EXPECT_EQ(fresh.program.QsoCount, static_cast<int32_t>(c.log.size()));
    EXPECT_EQ(fresh.program.CallIndex, c.log);
    std::string expected;
    for (const std::string& call : c.log) expected += KeyBytes(call);
    EXPECT_EQ(fake::ReadFileBytes("log.idx"), expected);
    EXPECT_NE(fake::RowText(fresh.Screen(), 10).find(kRebuildMessage), std::string::npos);
  }
}

TEST_F(PrepareTest, EightCharacterCallIsKeptWhole) {
  fake::WriteFileBytes("logfile.dat", SampleQso("QQ1ABC/P", 1));
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1ABC/P"}));
  // The length byte 8 and the 8 characters fill the key with no padding. The escape ends before Q
  // because Q is no hex digit; a call starting with A to F would be drawn into it.
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), std::string("\x08QQ1ABC/P", 9));
}

// Two records of 73 bytes and a torn 40 make 186 bytes, which hold 2 whole records. The two keys
// match that count, so nothing is rebuilt.
TEST_F(PrepareTest, TornLogCountsWholeRecordsOnly) {
  WriteLogbook({"QQ1AB", "QQ2CD"});
  const std::string whole = fake::ReadFileBytes("logfile.dat");
  fake::WriteFileBytes("logfile.dat", whole + SampleQso("QQ3EF", 3).substr(0, 40));
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_EQ(p.QsoCount, 2);
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB", "QQ2CD"}));
  EXPECT_FALSE(MessageOnScreen());
  // The whole records are untouched.
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat").substr(0, 146), whole);
}

TEST_F(PrepareTest, ReadErrorDuringRebuildShowsTheWindowAndGoesOn) {
  WriteLogbook({"QQ1AB", "QQ2CD", "QQ3EF"});
  std::filesystem::remove("log.idx");
  // Fails the first read of logfile.dat. The count of 3 must therefore be known without reading a
  // record.
  m.machine.Disk().Faults().Arm("logfile.dat", FileOp::Read, 1, platform::kDiskReadError);
  m.console.Keys(" ");  // leaves the error window
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_TRUE(Shown("Fehlercode: 100"));
  EXPECT_TRUE(m.console.ScriptDone());
  // The count stands; the calls are unknown until the next start rebuilds.
  EXPECT_EQ(p.QsoCount, 3);
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"", "", ""}));
  // No keys are written after the error: three empty ones would match the log in number and be
  // loaded at the next start as if they were right.
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), "");
}

TEST_F(PrepareTest, FailedIndexWriteKeepsTheOldFileAndTheCallsInMemory) {
  WriteLogbook({"QQ1AB", "QQ2CD", "QQ3EF"});
  fake::WriteFileBytes("log.idx", KeyBytes("QQ1AB"));
  m.machine.Disk().Faults().Arm("log.idx", FileOp::Write, 1, platform::kDiskWriteError);
  m.console.Keys(" ");
  ASSERT_TRUE(PrepareCallIndex(p));
  EXPECT_TRUE(Shown("Fehlercode: 101"));
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB", "QQ2CD", "QQ3EF"}));
  // The single old key still disagrees with 3 QSOs, so the next start rebuilds again.
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), KeyBytes("QQ1AB"));
}

// A logbook that cannot be opened ends the program after the window,
// before the start screen.
TEST_F(PrepareTest, UnopenableLogbookEndsTheProgram) {
  const struct {
    const char* file;
    FileOp op;
    int code;
  } cases[] = {
      {"logfile.dat", FileOp::Open, platform::kAccessDenied},
      {"log.idx", FileOp::Open, platform::kTooManyOpenFiles},
      {"logfile.dat", FileOp::Close, platform::kDiskWriteError},
  };
  for (const auto& c : cases) {
    fake::FakeMachine fresh;
    std::vector<std::string> seen;
    fresh.console.OnPresent(
        [&](const platform::TextScreen& s) { seen.push_back(fake::ScreenDump(s)); });
    fresh.machine.Disk().Faults().Arm(c.file, c.op, 1, c.code);
    fresh.console.Keys(" ");  // leaves the error window
    EXPECT_EQ(wellwerk::RunWellwerk(fresh.program, {"X"}), wellwerk::kExitLogbookUnusable)
        << c.file;
    EXPECT_TRUE(fresh.console.ScriptDone()) << c.file;
    ASSERT_EQ(seen.size(), 1u) << c.file;  // the window, nothing after it
    EXPECT_NE(seen[0].find("Fehlercode: " + std::to_string(c.code)), std::string::npos);
    EXPECT_FALSE(fresh.program.QuitRequested);
  }
}

// The limit is exclusive, and 0 means not found. For QQ1AB below 8, slots 2, 3 and 7 contain the
// text and 7 wins; below 3 only slot 2 is left; below 2 there is just DL1XY, which gives 0. AB is
// found inside QQ1AB in slot 8.
TEST(LastWorkedQso, HighestContainingCallBelowTheNewOne) {
  fake::FakeMachine m;
  m.program.CallIndex = {"DL1XY", "QQ1AB/M", "QQ1ABC", "QQ2AB", "X", "Y", "QQ1AB/P", "QQ1AB"};
  const struct {
    const char* call;
    int32_t below;
    int32_t expected;
  } cases[] = {
      {"QQ1AB", 8, 7},                      // QQ1ABC at 3, QQ1AB/P at 7: the highest
      {"QQ1AB", 9, 8},                      // an exact match counts too
      {"QQ1AB", 3, 2},                      // only QSOs before the new one
      {"QQ1AB", 2, 0},   {"QQ1ABC", 9, 3},  // the stored call must contain the new one
      {"QQ1ABCD", 9, 0}, {"qq1ab", 9, 0},   // exact characters
      {"AB", 9, 8},      {"QQ1AB", 20, 8},  // beyond the filled slots
  };
  for (const auto& c : cases)
    EXPECT_EQ(LastWorkedQso(m.program, c.call, c.below), c.expected) << c.call << " " << c.below;
}

// Writing slot 10,001 grows the index to that size, with empty calls before it. Reading slot 0 or
// one past the end gives an empty call, the same as a slot not yet set.
TEST(CallIndexSlot, GrowsPastTenThousand) {
  fake::FakeMachine m;
  SetCallIndexSlot(m.program, 10'001, "QQ1AB");
  EXPECT_EQ(m.program.CallIndex.size(), 10'001u);
  EXPECT_EQ(CallIndexSlot(m.program, 10'001), "QQ1AB");
  EXPECT_EQ(CallIndexSlot(m.program, 10'000), "");
  EXPECT_EQ(CallIndexSlot(m.program, 10'002), "");
  EXPECT_EQ(CallIndexSlot(m.program, 0), "");
}

}  // namespace
}  // namespace logbook
