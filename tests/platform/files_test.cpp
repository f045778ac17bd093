/*
 * Exercises record files, text files and whole-file operations against real files in a scratch
 * directory. Calls report through DOS-style result codes, 0 for success, which the tests compare
 * directly. A Files object resolves names without regard to case and carries a fault switch that
 * makes a chosen operation fail, so error paths can be run on demand. The later tests concern
 * replacement: old content survives a failure, links are followed, and temporary files are cleared
 * up.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/byte_files.h"
#include "platform/dos_result.h"
#include "platform/process_signals.h"
#include "tests/support/fake_machine.h"

namespace {

using platform::FileOp;
using platform::RecordFile;

TEST(RecordFile, WritesReadsAndSeeksFixedRecords) {
  fake::ScratchDirectory dir;
  platform::Files files;
  // The last argument is the record length in bytes; sizes and seek positions are counted in
  // records of that length.
  RecordFile f(files, "test.dat", 4);
  ASSERT_EQ(f.Rewrite(), 0);
  EXPECT_EQ(f.Write("abcd"), 0);
  EXPECT_EQ(f.Write("xy"), 0);  // padded with zero bytes
  int64_t n = 0;
  EXPECT_EQ(f.Size(n), 0);
  // Eight bytes make two records of four.
  EXPECT_EQ(n, 2);
  // Records are numbered from 0, so this goes to the second one.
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
  // Three bytes cannot fill a record of four, so the read fails instead of handing back a short or
  // padded record.
  EXPECT_EQ(f.Read(rec), 100);
}

TEST(RecordFile, ReadsSeveralRecordsInOneGo) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes("many.dat", "aaaabbbbccccdd");
  platform::Files files;
  RecordFile f(files, "many.dat", 4);
  // The fault waits for the fourth read of this file. The fourth ReadRecords call below meets it,
  // however many records the calls before it asked for.
  files.Faults().Arm("many.dat", FileOp::Read, 4, 161);
  ASSERT_EQ(f.Reset(), 0);
  std::string recs;
  EXPECT_EQ(f.ReadRecords(2, recs), 0);
  EXPECT_EQ(recs, "aaaabbbb");
  // Asking for no records succeeds and empties the output rather than leaving the earlier records
  // in it.
  EXPECT_EQ(f.ReadRecords(0, recs), 0);
  EXPECT_EQ(recs, "");
  // Of the 14 bytes, 8 have been read, which leaves "cccc" and "dd". Two records cannot be filled,
  // so the whole call fails.
  EXPECT_EQ(f.ReadRecords(2, recs), 100) << "one whole record and a torn one remain";
  EXPECT_EQ(f.Seek(0), 0);
  EXPECT_EQ(f.ReadRecords(1, recs), 161) << "counted as one read";
}

TEST(RecordFile, NamesMatchWithoutRegardToCase) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes("Color.dat", "\x01\x02\x03");
  platform::Files files;
  // The file on disk is Color.dat, and opening color.dat must find it instead of reporting a
  // missing file.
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
  // A failed Reset leaves the file closed, so reading and closing then report that it is not open.
  EXPECT_EQ(missing.Read(rec), platform::kFileNotOpen);
  EXPECT_EQ(missing.Close(), platform::kFileNotOpen);
  RecordFile inMissingDir(files, "nodir/x.dat", 1);
  // A missing directory has its own code, different from a missing file in a directory that
  // exists.
  EXPECT_EQ(inMissingDir.Rewrite(), platform::kPathNotFound);
  fake::WriteFileBytes("ro.dat", "a");
  RecordFile readOnly(files, "ro.dat", 1);
  ASSERT_EQ(readOnly.Reset(platform::Access::Read), 0);
  // The access chosen at the open decides this, even if the file's permissions would allow
  // writing.
  EXPECT_EQ(readOnly.Write("b"), platform::kAccessDenied);
}

// Armed names match without regard to case, and operations are counted per file: the write to
// other.dat does not bring log.dat nearer to its fault.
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
  // The fault strikes once. The failed "b" did not move the position either, so "c" follows
  // directly after "a".
  EXPECT_EQ(f.Write("c"), 0);
  EXPECT_EQ(f.Close(), 162);
  EXPECT_EQ(other.Close(), 0);
  EXPECT_EQ(f.Close(), 0);  // the failed close left it open
  EXPECT_EQ(fake::ReadFileBytes("log.dat"), "ac");
}

TEST(FaultSwitch, SeenCountsEachKindFromTheArming) {
  fake::ScratchDirectory dir;
  platform::Files files;
  RecordFile f(files, "log.dat", 1);
  ASSERT_EQ(f.Rewrite(), 0);  // nothing armed: not counted
  // Arming a fault for an unrelated file is enough to start the counting for log.dat.
  files.Faults().Arm("other.dat", FileOp::Open, 1, 5);
  EXPECT_EQ(f.Write("a"), 0);
  EXPECT_EQ(f.Flush(), 0);  // a flush counts as a write
  EXPECT_EQ(f.Close(), 0);
  // One write and one flush make two.
  EXPECT_EQ(files.Faults().Seen("LOG.DAT", FileOp::Write), 2);
  EXPECT_EQ(files.Faults().Seen("log.dat", FileOp::Close), 1);
  // The file was opened before the arming, so its open is not in the count.
  EXPECT_EQ(files.Faults().Seen("log.dat", FileOp::Open), 0);
  // Clearing drops the counts as well as the armed faults.
  files.Faults().Clear();
  EXPECT_EQ(files.Faults().Seen("log.dat", FileOp::Write), 0);
}

TEST(TextFile, LinesWithCrLf) {
  fake::ScratchDirectory dir;
  platform::Files files;
  platform::TextFile out(files, "liste.txt");
  ASSERT_EQ(out.Rewrite(), 0);
  EXPECT_EQ(out.WriteLine("Zeile 1"), 0);
  // Write adds no line end, so the file closes with an unfinished last line.
  EXPECT_EQ(out.Write("Zeile 2"), 0);
  EXPECT_EQ(out.Close(), 0);
  EXPECT_EQ(fake::ReadFileBytes("liste.txt"), "Zeile 1\r\nZeile 2");
  platform::TextFile in(files, "LISTE.TXT");
  ASSERT_EQ(in.Reset(), 0);
  std::string line;
  EXPECT_EQ(in.ReadLine(line), 0);
  EXPECT_EQ(line, "Zeile 1");
  EXPECT_EQ(in.ReadLine(line), 0);
  // The last line is returned whole although no CR LF follows it; only the next read reports the
  // end.
  EXPECT_EQ(line, "Zeile 2");
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(in.ReadLine(line), 100);
}

TEST(RecordFile, FailedOpenClosesWhatWasOpen) {
  // A simulated open failure must leave the file as a real one does: closed.
  fake::ScratchDirectory dir;
  platform::Files files;
  // Rewrite is the first open and Reset the second, so the fault meets a file that is already
  // open.
  files.Faults().Arm("log.dat", FileOp::Open, 2, platform::kAccessDenied);
  RecordFile f(files, "log.dat", 1);
  ASSERT_EQ(f.Rewrite(), 0);
  EXPECT_EQ(f.Reset(), platform::kAccessDenied);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.Write("a"), platform::kFileNotOpen);
  platform::TextFile t(files, "list.txt");
  // The same for a text file: Rewrite counts first, then Append fails.
  files.Faults().Arm("list.txt", FileOp::Open, 2, platform::kTooManyOpenFiles);
  ASSERT_EQ(t.Rewrite(), 0);
  EXPECT_EQ(t.Append(), platform::kTooManyOpenFiles);
  EXPECT_FALSE(t.IsOpen());
}

// A write that is cut off halfway must be undone, or the file would end in part of a record and
// its length would no longer be a multiple of the record length.
TEST(RecordFile, AFileSizeLimitGivesAWriteErrorAndNoTornRecord) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes("log.dat", "abcd");
  platform::Files files;
  RecordFile f(files, "log.dat", 4);
  ASSERT_EQ(f.Reset(), 0);
  // The limit lets two bytes of the second record through; SIGXFSZ
  // handled, the write fails with EFBIG instead of ending the process.
  platform::SurviveFileSizeLimit();
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Six bytes are the first record of four plus two bytes of the second.
  small.rlim_cur = 6;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_EQ(f.Seek(1), 0);
  // The results are stored and judged after the old limit is back, because the limit applies to
  // the whole process and to any other file written meanwhile.
  const int past = f.Write("efgh");
  // The comma expression seeks back to record 0 and keeps the code of the write, which stays
  // inside the four bytes already there.
  const int inside = (f.Seek(0), f.Write("ABCD"));
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(past, platform::kDiskWriteError);
  EXPECT_EQ(inside, 0) << "a record within the file is written";
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(fake::ReadFileBytes("log.dat"), "ABCD") << "the two bytes taken back";
}

// Whatever stands under the name that is not a regular file is refused at
// once, for reading, writing and creating: nothing waits for a FIFO's other
// end, nothing reads a device that never ends.
TEST(RecordFile, OnlyARegularFileIsOpened) {
  // The names cover a FIFO, a directory, links to two devices and a device named directly. The
  // links show that the check looks at what a name leads to, not at the link itself.
  fake::ScratchDirectory dir;
  ASSERT_EQ(::mkfifo("fifo.dat", 0644), 0);
  std::filesystem::create_directory("dir.dat");
  std::filesystem::create_symlink("/dev/zero", "zero.dat");
  std::filesystem::create_symlink("/dev/full", "full.dat");
  platform::Files files;
  for (const char* name : {"fifo.dat", "dir.dat", "zero.dat", "full.dat", "/dev/null"}) {
    SCOPED_TRACE(name);
    RecordFile f(files, name, 4);
    EXPECT_EQ(f.Reset(platform::Access::Read), platform::kNotARegularFile);
    EXPECT_EQ(f.Reset(), platform::kNotARegularFile);
    EXPECT_EQ(f.Rewrite(), platform::kNotARegularFile);
    EXPECT_FALSE(f.IsOpen());
    std::string content = "old";
    EXPECT_EQ(platform::ReadWholeFile(files, name, content), platform::kNotARegularFile);
    // A refused read leaves the caller's string alone.
    EXPECT_EQ(content, "old");
    EXPECT_EQ(platform::ReplaceFile(files, name, "new"), platform::kNotARegularFile);
    // The import's block appends and its cutting back take the same open.
    platform::AppendFile append(files, name);
    EXPECT_EQ(append.Open(0), platform::kNotARegularFile);
    EXPECT_FALSE(append.IsOpen());
    EXPECT_EQ(platform::TruncateFile(files, name, 0), platform::kNotARegularFile);
  }
  // The refused replacements must not have put a regular file in place of the FIFO or the links.
  EXPECT_TRUE(std::filesystem::is_fifo("fifo.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink("zero.dat"));
  // The four entries are the ones made above; /dev/null lies outside the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 4) << "no new file";
}

TEST(RecordFile, FlushReachesTheDeviceAndCountsAsAWrite) {
  fake::ScratchDirectory dir;
  platform::Files files;
  RecordFile f(files, "log.dat", 2);
  EXPECT_EQ(f.Flush(), platform::kFileNotOpen);
  ASSERT_EQ(f.Rewrite(), 0);
  ASSERT_EQ(f.Write("ab"), 0);
  EXPECT_EQ(f.Flush(), 0);
  EXPECT_EQ(fake::ReadFileBytes("log.dat"), "ab");  // seen before the close
  // Counting starts here, so the write below is the first and the flush the second, which fails.
  files.Faults().Arm("log.dat", FileOp::Write, 2, platform::kDiskWriteError);
  EXPECT_EQ(f.Write("cd"), 0);
  EXPECT_EQ(f.Flush(), platform::kDiskWriteError);
  // A failed flush leaves the file open, so it can still be closed normally.
  EXPECT_EQ(f.Close(), 0);
}

// With several spellings on disk, an exact match wins; otherwise the smallest in byte order is
// taken, so the answer does not depend on the order in which the directory is listed.
TEST(Files, ResolvePrefersTheExactSpellingThenTheSmallest) {
  fake::ScratchDirectory dir;
  platform::Files files;
  // Created in an order that readdir would likely repeat, so a loop taking
  // the first hit would pick the wrong one.
  for (const char* name : {"qth.DAT", "QTH.dat", "Qth.dat"}) fake::WriteFileBytes(name, name);
  EXPECT_EQ(files.Resolve("QTH.dat"), "QTH.dat");
  EXPECT_EQ(files.Resolve("qth.DAT"), "qth.DAT");
  EXPECT_EQ(files.Resolve("qth.dat"), "QTH.dat");  // byte order: 'Q' < 'q'
  // No file has this spelling. Among the three, QTH.dat sorts first because capital letters come
  // before small ones.
  EXPECT_EQ(files.Resolve("QTH.DAT"), "QTH.dat");
  // Without a match the name comes back as asked, ready for a new file.
  EXPECT_EQ(files.Resolve("new.dat"), "new.dat");
}

// ---- whole files ----

// The names in the scratch directory, so a left-over temporary shows.
std::vector<std::string> Entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename());
  // Directory order is unspecified, so the names are sorted to make the comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFile, CreatesAndReplacesWhole) {
  fake::ScratchDirectory dir;
  platform::Files files;
  // The explicit length is needed because a plain literal would end at the zero byte.
  EXPECT_EQ(platform::ReplaceFile(files, "stations.dat", std::string("a\0b", 3)), 0);
  EXPECT_EQ(fake::ReadFileBytes("stations.dat"), std::string("a\0b", 3));
  EXPECT_EQ(platform::ReplaceFile(files, "stations.dat", "x"), 0);
  EXPECT_EQ(fake::ReadFileBytes("stations.dat"), "x");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"stations.dat"});
  // The mode must be 0644. A replacement swapped in with a private mode such as 0600 would shut
  // out other users who could read the file before.
  EXPECT_EQ(std::filesystem::status("stations.dat").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

TEST(ReplaceFile, ReplacesTheExistingSpelling) {
  fake::ScratchDirectory dir;
  platform::Files files;
  fake::WriteFileBytes("COLOR.DAT", "old");
  // The new content goes to COLOR.DAT. Writing to the name as given would leave two files that
  // differ only in case.
  EXPECT_EQ(platform::ReplaceFile(files, "color.dat", "new"), 0);
  EXPECT_EQ(fake::ReadFileBytes("COLOR.DAT"), "new");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"COLOR.DAT"});
}

// The three rounds break the replacement at its open, its write and its close; in all of them the
// old file must stay complete and alone in the directory.
TEST(ReplaceFile, AnyFaultKeepsTheOldContentAndLeavesNoTemporary) {
  for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Close}) {
    fake::ScratchDirectory dir;
    platform::Files files;
    fake::WriteFileBytes("QTH.dat", "\x06JO40AA");
    // The fault is armed under the name of the file to be replaced, and it reaches the operations
    // of the replacement although the old content is not written over.
    files.Faults().Arm("qth.dat", op, 1, platform::kDiskWriteError);
    EXPECT_EQ(platform::ReplaceFile(files, "QTH.dat", "\x06JN58TD"), platform::kDiskWriteError);
    EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), "\x06JO40AA") << static_cast<int>(op);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"QTH.dat"}) << static_cast<int>(op);
  }
}

TEST(ReplaceFile, ReadOnlyDirectoryKeepsTheOldContent) {
  // A real failure, not a simulated one: the directory is read-only, so the
  // file beside the old one cannot be made.
  fake::ScratchDirectory dir;
  platform::Files files;
  std::filesystem::create_directory("ro");
  fake::WriteFileBytes("ro/x.dat", "old");
  // Read and execute let the directory be listed and entered, but no entry can be created or
  // renamed in it.
  std::filesystem::permissions(
      "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  int code = platform::ReplaceFile(files, "ro/x.dat", "new");
  // Write permission is returned before the checks, since without it the entries could not be
  // removed afterwards.
  std::filesystem::permissions("ro", std::filesystem::perms::owner_all);
  // Directory permissions do not hold root back, so the replacement would succeed and the checks
  // below would not apply.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  EXPECT_EQ(code, platform::kAccessDenied);
  EXPECT_EQ(fake::ReadFileBytes("ro/x.dat"), "old");
  EXPECT_EQ(Entries(dir.Path() / "ro"), std::vector<std::string>{"x.dat"});
}

TEST(ReadWholeFile, ReadsEveryByteOrReportsTheFailure) {
  fake::ScratchDirectory dir;
  platform::Files files;
  std::string big(10000, '\0');
  // Multiplying by 7 runs through all 256 byte values, so a read that stopped at a zero byte or
  // changed line ends would be noticed.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  fake::WriteFileBytes("Big.dat", big);
  std::string content = "unchanged";
  EXPECT_EQ(platform::ReadWholeFile(files, "BIG.DAT", content), 0);
  EXPECT_EQ(content, big);
  content = "unchanged";
  EXPECT_EQ(platform::ReadWholeFile(files, "missing.dat", content), platform::kFileNotFound);
  EXPECT_EQ(platform::ReadWholeFile(files, "nodir/x.dat", content), platform::kPathNotFound);
  files.Faults().Arm("big.dat", FileOp::Read, 1, platform::kDiskReadError);
  EXPECT_EQ(platform::ReadWholeFile(files, "big.dat", content), platform::kDiskReadError);
  // This covers the three failures above: missing file, missing directory and read fault. In none
  // of them may the output be partly filled.
  EXPECT_EQ(content, "unchanged");
  fake::WriteFileBytes("empty.dat", "");
  // An empty file is a success and clears the output, unlike a failure, which leaves it as it was.
  EXPECT_EQ(platform::ReadWholeFile(files, "empty.dat", content), 0);
  EXPECT_EQ(content, "");
  // A limit reads no more than it says, however long the file (a 1 GB
  // sparse one here).
  files.Faults().Clear();
  // Growing the file keeps its first 10000 bytes, so the prefixes compared below are still those
  // of the original content.
  std::filesystem::resize_file("Big.dat", uintmax_t{1} << 30);
  EXPECT_EQ(platform::ReadWholeFile(files, "big.dat", content, 3), 0);
  EXPECT_EQ(content, big.substr(0, 3));
  // One byte past 4096, so the limit must also hold when a read crosses a block of that size.
  EXPECT_EQ(platform::ReadWholeFile(files, "big.dat", content, 4097), 0);
  EXPECT_EQ(content, big.substr(0, 4097));
}

// A replacement through a link replaces the file the link leads to, in
// that file's directory, and the link stays: a QTH shared between two
// directories stays shared. Chains and relative links are followed; a
// dangling link gets its file; a loop is refused.
TEST(ReplaceFile, FollowsLinksToTheFileTheyLeadTo) {
  fake::ScratchDirectory dir;
  platform::Files files;
  std::filesystem::create_directories("shared/deeper");
  fake::WriteFileBytes("shared/deeper/QTH.dat", "old");
  std::filesystem::create_symlink("deeper/QTH.dat", "shared/hop");  // relative to its own directory
  // The chain runs from QTH.dat to shared/hop and on to shared/deeper/QTH.dat. The relative second
  // link must be resolved from shared, not from the current directory.
  std::filesystem::create_symlink(dir.Path() / "shared/hop", "QTH.dat");
  EXPECT_EQ(platform::ReplaceFile(files, "qth.dat", "new"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink("QTH.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink("shared/hop"));
  EXPECT_EQ(fake::ReadFileBytes("shared/deeper/QTH.dat"), "new");
  // Neither the target's directory nor the one with the link may hold a left-over temporary.
  EXPECT_EQ(Entries(dir.Path() / "shared/deeper"), std::vector<std::string>{"QTH.dat"});
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"QTH.dat", "shared"}));

  // The link leads to a file that does not exist yet; the replacement creates it there and keeps
  // the link.
  std::filesystem::create_symlink("shared/new.dat", "dangling.dat");
  EXPECT_EQ(platform::ReplaceFile(files, "dangling.dat", "made"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink("dangling.dat"));
  EXPECT_EQ(fake::ReadFileBytes("shared/new.dat"), "made");

  std::filesystem::create_symlink("loop2.dat", "loop1.dat");
  std::filesystem::create_symlink("loop1.dat", "loop2.dat");
  // The two links point at each other, so following them has to end in an error code rather than
  // run on.
  EXPECT_EQ(platform::ReplaceFile(files, "loop1.dat", "x"), platform::kPathNotFound);
  EXPECT_TRUE(std::filesystem::is_symlink("loop1.dat"));
}

// What a replacement cut short leaves: only regular files of the exact
// pattern NAME.new~XXXXXX whose NAME is one's own go.
TEST(RemoveReplacementLeftovers, RemovesExactlyTheOwnPattern) {
  fake::ScratchDirectory dir;
  // The suffix is exactly six letters or digits after ".new~", in either case.
  const std::vector<std::string> gone = {"QTH.dat.new~Ab3dE9", "qth.dat.new~000000"};
  // Each name misses the pattern in one way: no suffix, five or seven characters, a hyphen, a name
  // that is not one's own, an empty suffix, an empty name, and ".old" in place of ".new".
  const std::vector<std::string> kept = {
      "QTH.dat",          "QTH.dat.new~abc12", "QTH.dat.new~abc1234", "QTH.dat.new~ab-123",
      "notes.new~abcdef", "QTH.dat.new~",      ".new~abcdef",         "QTH.dat.old~abcdef"};
  for (const auto& name : gone) fake::WriteFileBytes(name, "x");
  for (const auto& name : kept) fake::WriteFileBytes(name, "x");
  // This directory and the link below fit the pattern and have names of one's own, so they stay
  // only because they are not regular files.
  std::filesystem::create_directory("color.dat.new~dir123");
  std::filesystem::create_symlink("QTH.dat", "link.dat.new~abcdef");
  // The test receives the part in front of ".new~", so the caller decides whose left-overs may go.
  auto own = [](std::string_view name) {
    return name == "QTH.dat" || name == "qth.dat" || name == "color.dat" || name == "link.dat";
  };
  // The return value is the number of files removed, here the two in the first list.
  EXPECT_EQ(platform::RemoveReplacementLeftovers(own), 2);
  std::vector<std::string> expected = kept;
  expected.push_back("color.dat.new~dir123");
  expected.push_back("link.dat.new~abcdef");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(dir.Path()), expected);
}

// An output the operator names: a device or a FIFO is written into and
// stays what it is; a link to a regular file replaces the file.
TEST(WriteOutputFile, WritesIntoDevicesAndFifosAndReplacesFiles) {
  fake::ScratchDirectory dir;
  platform::Files files;
  EXPECT_EQ(platform::WriteOutputFile(files, "/dev/null", "text"), 0);
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  std::string got;
  // Opening a FIFO for writing waits until someone opens it for reading, so the reader needs a
  // thread of its own, started before the write.
  std::thread reader([&] { got = fake::ReadFileBytes("pipe"); });
  EXPECT_EQ(platform::WriteOutputFile(files, "pipe", "through the pipe"), 0);
  // The join comes before the string is examined, since the reader thread fills it.
  reader.join();
  EXPECT_EQ(got, "through the pipe");
  EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
  fake::WriteFileBytes("target.adi", "old");
  std::filesystem::create_symlink("target.adi", "link.adi");
  // Here the link leads to a regular file, so that file gets the new content and the link remains.
  EXPECT_EQ(platform::WriteOutputFile(files, "link.adi", "new"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink("link.adi"));
  EXPECT_EQ(fake::ReadFileBytes("target.adi"), "new");
  // A name that does not exist yet is simply created.
  EXPECT_EQ(platform::WriteOutputFile(files, "fresh.adi", "made"), 0);
  EXPECT_EQ(fake::ReadFileBytes("fresh.adi"), "made");
  // Just the four expected names are left, so no temporary remains from either replacement.
  EXPECT_EQ(Entries(dir.Path()),
            (std::vector<std::string>{"fresh.adi", "link.adi", "pipe", "target.adi"}));
}

}  // namespace
