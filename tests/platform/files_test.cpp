#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/dos_result.h"
#include "tests/support/fake_machine.h"

namespace {

using platform::FileOp;
using platform::RecordFile;

TEST(RecordFile, WritesReadsAndSeeksFixedRecords) {
  fake::ScratchDirectory dir;
  platform::Files files;
  RecordFile f(files, "test.dat", 4);
  ASSERT_EQ(f.Rewrite(), 0);
  EXPECT_EQ(f.Write("abcd"), 0);
  EXPECT_EQ(f.Write("xy"), 0);  // padded with zero bytes
  int64_t n = 0;
  EXPECT_EQ(f.Size(n), 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(f.Seek(1), 0);
  std::string rec;
  EXPECT_EQ(f.Read(rec), 0);
  EXPECT_EQ(rec, std::string("xy\0\0", 4));
  EXPECT_EQ(f.Read(rec), platform::kDiskReadError);  // past the end
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(fake::ReadFileBytes("test.dat"), std::string("abcdxy\0\0", 8));
}

TEST(RecordFile, PartialRecordReadsAsError) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes("short.dat", "abc");
  platform::Files files;
  RecordFile f(files, "short.dat", 4);
  ASSERT_EQ(f.Reset(), 0);
  std::string rec;
  EXPECT_EQ(f.Read(rec), 100);
}

TEST(RecordFile, ReadsSeveralRecordsInOneGo) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes("many.dat", "aaaabbbbccccdd");
  platform::Files files;
  RecordFile f(files, "many.dat", 4);
  files.Faults().Arm("many.dat", FileOp::Read, 4, 161);
  ASSERT_EQ(f.Reset(), 0);
  std::string recs;
  EXPECT_EQ(f.ReadRecords(2, recs), 0);
  EXPECT_EQ(recs, "aaaabbbb");
  EXPECT_EQ(f.ReadRecords(0, recs), 0);
  EXPECT_EQ(recs, "");
  EXPECT_EQ(f.ReadRecords(2, recs), 100) << "one whole record and a torn one remain";
  EXPECT_EQ(f.Seek(0), 0);
  EXPECT_EQ(f.ReadRecords(1, recs), 161) << "counted as one read";
}

TEST(RecordFile, NamesMatchWithoutRegardToCase) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes("Color.dat", "\x01\x02\x03");
  platform::Files files;
  RecordFile f(files, "color.dat", 1);
  EXPECT_EQ(f.Reset(platform::Access::Read), 0);
  std::string rec;
  EXPECT_EQ(f.Read(rec), 0);
  EXPECT_EQ(rec, "\x01");
  // A new file gets the spelling it was asked for.
  RecordFile g(files, "QTH.dat", 7);
  EXPECT_EQ(g.Rewrite(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "QTH.dat"));
}

TEST(RecordFile, ResultCodesOfCommonFailures) {
  fake::ScratchDirectory dir;
  platform::Files files;
  RecordFile missing(files, "missing.dat", 1);
  EXPECT_EQ(missing.Reset(), platform::kFileNotFound);
  std::string rec;
  EXPECT_EQ(missing.Read(rec), platform::kFileNotOpen);
  EXPECT_EQ(missing.Close(), platform::kFileNotOpen);
  RecordFile inMissingDir(files, "nodir/x.dat", 1);
  EXPECT_EQ(inMissingDir.Rewrite(), platform::kPathNotFound);
  fake::WriteFileBytes("ro.dat", "a");
  RecordFile readOnly(files, "ro.dat", 1);
  ASSERT_EQ(readOnly.Reset(platform::Access::Read), 0);
  EXPECT_EQ(readOnly.Write("b"), platform::kAccessDenied);
}

TEST(FaultSwitch, FailsTheNthOperationOfANamedFileOnly) {
  fake::ScratchDirectory dir;
  platform::Files files;
  files.Faults().Arm("LOG.DAT", FileOp::Write, 2, 101);
  files.Faults().Arm("log.dat", FileOp::Close, 1, 162);
  RecordFile f(files, "log.dat", 1);
  RecordFile other(files, "other.dat", 1);
  ASSERT_EQ(f.Rewrite(), 0);
  ASSERT_EQ(other.Rewrite(), 0);
  EXPECT_EQ(f.Write("a"), 0);
  EXPECT_EQ(other.Write("a"), 0);
  EXPECT_EQ(f.Write("b"), 101);  // not written
  EXPECT_EQ(f.Write("c"), 0);
  EXPECT_EQ(f.Close(), 162);
  EXPECT_EQ(other.Close(), 0);
  EXPECT_EQ(f.Close(), 0);  // the failed close left it open
  EXPECT_EQ(fake::ReadFileBytes("log.dat"), "ac");
}

TEST(TextFile, LinesWithCrLf) {
  fake::ScratchDirectory dir;
  platform::Files files;
  platform::TextFile out(files, "liste.txt");
  ASSERT_EQ(out.Rewrite(), 0);
  EXPECT_EQ(out.WriteLine("Zeile 1"), 0);
  EXPECT_EQ(out.Write("Zeile 2"), 0);
  EXPECT_EQ(out.Close(), 0);
  EXPECT_EQ(fake::ReadFileBytes("liste.txt"), "Zeile 1\r\nZeile 2");
  platform::TextFile in(files, "LISTE.TXT");
  ASSERT_EQ(in.Reset(), 0);
  std::string line;
  EXPECT_EQ(in.ReadLine(line), 0);
  EXPECT_EQ(line, "Zeile 1");
  EXPECT_EQ(in.ReadLine(line), 0);
  EXPECT_EQ(line, "Zeile 2");
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(in.ReadLine(line), 100);
}

}  // namespace
