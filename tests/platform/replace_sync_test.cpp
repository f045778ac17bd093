// A whole-file replacement waits for two syncs: the new content before the
// rename and the directory after it. Either failing is reported, and the
// directory is left as it was before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos_result.h"
#include "platform/files.h"
#include "tests/support/fake_machine.h"

namespace {

using platform::FileOp;

// Bare names in sorted order, since a directory iterator promises no order. Comparing the whole
// list also catches a temporary file left behind.
std::vector<std::string> Entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFileSync, BothSyncsAreCountedOnEveryReplacement) {
  fake::ScratchDirectory dir;
  platform::Files files;
  // No file here has this name, so the armed entry fails nothing in this test.
  files.Faults().Arm("(counting)", FileOp::Open, 1, 0);
  ASSERT_EQ(platform::ReplaceFile(files, "color.dat", "\x01\x0f\x02"), 0);
  EXPECT_EQ(files.Faults().Seen("color.dat", FileOp::Sync), 2);
  // The length is given because the content starts with a zero byte; built from the bare literal,
  // the string would end there and be empty.
  ASSERT_EQ(platform::ReplaceFile(files, "COLOR.DAT", std::string("\x00\x0f\x03", 3)), 0);
  // The count runs on over both replacements, two syncs each, and the upper-case name is counted
  // with the lower-case one.
  EXPECT_EQ(files.Faults().Seen("color.dat", FileOp::Sync), 4);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), std::string("\x00\x0f\x03", 3));
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"color.dat"});
}

TEST(ReplaceFileSync, AFailedSyncIsReportedAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    int nth;                         // 1: the file's sync, 2: the directory's
    std::optional<std::string> old;  // the file before, if any
  };
  const Case cases[] = {
      {"file sync, old file", 1, std::string("\x06JO40AA")},
      {"directory sync, old file", 2, std::string("\x06JO40AA")},
      {"file sync, no file yet", 1, std::nullopt},
      {"directory sync, no file yet", 2, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::ScratchDirectory dir;
    // A new Files for each case starts the sync count afresh, so nth 1 or 2 refers to this one
    // replacement.
    platform::Files files;
    if (c.old) fake::WriteFileBytes("QTH.dat", *c.old);
    files.Faults().Arm("qth.dat", FileOp::Sync, c.nth, platform::kDiskWriteError);
    EXPECT_EQ(platform::ReplaceFile(files, "QTH.dat", "\x06JN58TD"), platform::kDiskWriteError);
    if (c.old) {
      // With nth 2 the rename has already happened when the sync fails, so finding the old bytes
      // here means that the replacement was undone.
      EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), *c.old);
      EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"QTH.dat"});
    } else {
      // With no earlier file, undoing means an empty directory: neither the new file nor a
      // temporary one may stay.
      EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{});
    }
  }
}

}  // namespace
