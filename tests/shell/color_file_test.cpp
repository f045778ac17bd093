#include "shell/color_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/dos_result.h"
#include "tests/support/fake_machine.h"

namespace {

using namespace std::string_literals;

TEST(ColorFile, LoadTakesTheFirstThreeBytes) {
  fake::ScratchDirectory dir;
  platform::Files files;
  // The upper-case name is found as well, so the lookup does not depend on case.
  fake::WriteFileBytes("COLOR.DAT", "\x01\x0E\x04\x99\x98"s);
  shell::ColorSettings s;
  EXPECT_EQ(shell::LoadColorFile(files, s), 0);
  EXPECT_EQ(s.background, 1);
  EXPECT_EQ(s.foreground, 14);
  EXPECT_EQ(s.displayType, 4);
}

TEST(ColorFile, LoadOfMissingEmptyAndShortFiles) {
  fake::ScratchDirectory dir;
  platform::Files files;
  shell::ColorSettings s;
  EXPECT_EQ(shell::LoadColorFile(files, s), platform::kFileNotFound);
  fake::WriteFileBytes("color.dat", "");
  EXPECT_EQ(shell::LoadColorFile(files, s), platform::kDiskReadError);
  // With nothing read, the defaults 0 and 15 stand.
  EXPECT_EQ(s.background, 0);
  EXPECT_EQ(s.foreground, 15);
  fake::WriteFileBytes("color.dat", "\x07\x01"s);
  EXPECT_EQ(shell::LoadColorFile(files, s), platform::kDiskReadError);
  EXPECT_EQ(s.background, 7);  // what the file has is taken
  EXPECT_EQ(s.foreground, 1);
  // The third byte is missing, so the earlier value 3 stays.
  EXPECT_EQ(s.displayType, 3);
}

TEST(ColorFile, StoreCreatesAMissingFile) {
  fake::ScratchDirectory dir;
  platform::Files files;
  EXPECT_EQ(shell::StoreColorFile(files, {2, 11, 1}), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), "\x02\x0B\x01"s);
}

TEST(ColorFile, StoreKeepsTheBytesBeyondTheThird) {
  fake::ScratchDirectory dir;
  platform::Files files;
  fake::WriteFileBytes("Color.Dat", "\x01\x0E\x04\x99\x00\x42"s);
  EXPECT_EQ(shell::StoreColorFile(files, {0, 15, 3}), 0);
  EXPECT_EQ(fake::ReadFileBytes("Color.Dat"), "\x00\x0F\x03\x99\x00\x42"s);
  fake::WriteFileBytes("Color.Dat", "\x05"s);  // a short file is filled up
  EXPECT_EQ(shell::StoreColorFile(files, {4, 1, 2}), 0);
  EXPECT_EQ(fake::ReadFileBytes("Color.Dat"), "\x04\x01\x02"s);
  // As many bytes as are kept are kept; one more and the file is no colour
  // file: left alone, not read whole.
  std::string longest(shell::kColorFileKept, 'x');
  fake::WriteFileBytes("Color.Dat", longest);
  EXPECT_EQ(shell::StoreColorFile(files, {4, 1, 2}), 0);
  EXPECT_EQ(fake::ReadFileBytes("Color.Dat"), "\x04\x01\x02"s + longest.substr(3));
  fake::WriteFileBytes("Color.Dat", longest + "y");
  EXPECT_EQ(shell::StoreColorFile(files, {4, 1, 2}), platform::kTooLarge);
  EXPECT_EQ(fake::ReadFileBytes("Color.Dat"), longest + "y");
}

TEST(ColorFile, FailedStoreKeepsTheOldFile) {
  // The store reads the file first (one open, read and close), then
  // replaces it: the second open and close and the first write are the
  // replacement's.
  const std::pair<platform::FileOp, int> faults[] = {
      {platform::FileOp::Open, 2}, {platform::FileOp::Write, 1}, {platform::FileOp::Close, 2}};
  for (auto [op, nth] : faults) {
    // A fresh directory and Files in each round, so neither an armed fault nor a changed file
    // carries over.
    fake::ScratchDirectory dir;
    platform::Files files;
    fake::WriteFileBytes("color.dat", "\x01\x0E\x04"s);
    files.Faults().Arm("color.dat", op, nth, platform::kDiskWriteError);
    EXPECT_EQ(shell::StoreColorFile(files, {0, 15, 3}), platform::kDiskWriteError);
    EXPECT_EQ(fake::ReadFileBytes("color.dat"), "\x01\x0E\x04"s);
  }
}

}  // namespace
