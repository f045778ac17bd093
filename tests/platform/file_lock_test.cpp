#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/dos_result.h"
#include "tests/support/fake_machine.h"

namespace platform {
namespace {

TEST(FileLock, SecondLockIsRefusedUntilTheFirstEnds) {
  fake::ScratchDirectory dir;
  Files files;
  FileLock first, second;
  EXPECT_EQ(first.TryLock(files, "logfile.dat"), kOk);
  EXPECT_TRUE(first.Held());
  EXPECT_TRUE(std::filesystem::exists("logfile.dat"));  // created empty
  EXPECT_EQ(std::filesystem::file_size("logfile.dat"), 0u);
  EXPECT_EQ(second.TryLock(files, "logfile.dat"), kLockViolation);
  EXPECT_FALSE(second.Held());
  first.Unlock();
  EXPECT_EQ(second.TryLock(files, "logfile.dat"), kOk);
}

// A writer that comes while another holds the lock waits its turn, up to
// the time it is given; a FIFO under the name does not hold it in open.
TEST(FileLock, LockWaitsForTheHolderUpToItsTime) {
  fake::ScratchDirectory dir;
  Files files;
  FileLock first, second;
  ASSERT_EQ(first.TryLock(files, "logfile.dat"), kOk);
  const auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(second.Lock(files, "logfile.dat", 200), kLockViolation);
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    first.Unlock();
  });
  EXPECT_EQ(second.Lock(files, "logfile.dat", 5000), kOk);
  release.join();
  EXPECT_TRUE(second.Held());
  ASSERT_EQ(::mkfifo("fifo.dat", 0644), 0);
  FileLock onFifo;
  EXPECT_EQ(onFifo.Lock(files, "fifo.dat", 0), kOk);
}

// POSIX fcntl locks would fail this test, because closing any descriptor of the file drops them
// for the whole process.
TEST(FileLock, OtherOpensAndClosesOfTheFileKeepIt) {
  fake::ScratchDirectory dir;
  Files files;
  FileLock held;
  ASSERT_EQ(held.TryLock(files, "logfile.dat"), kOk);
  {
    // What the logbook does while wellwerk runs: open, write, close.
    RecordFile log(files, "logfile.dat", 73);
    ASSERT_EQ(log.Reset(), kOk);
    ASSERT_EQ(log.Write(std::string(73, 'x')), kOk);
    ASSERT_EQ(log.Close(), kOk);
  }
  FileLock other;
  EXPECT_EQ(other.TryLock(files, "logfile.dat"), kLockViolation);
  // Another process sees it as well (flock(1) from util-linux).
  EXPECT_NE(std::system("flock -n logfile.dat true"), 0);
  held.Unlock();
  EXPECT_EQ(std::system("flock -n logfile.dat true"), 0);
}

TEST(FileLock, NameIsResolvedWithoutRegardToCase) {
  fake::ScratchDirectory dir;
  std::ofstream("LOGFILE.DAT") << "old";
  Files files;
  FileLock lock;
  ASSERT_EQ(lock.TryLock(files, "logfile.dat"), kOk);
  // On a case-insensitive file system both names exist but are one file, which is allowed; a
  // second file is not.
  EXPECT_FALSE(std::filesystem::exists("logfile.dat") &&
               !std::filesystem::equivalent("logfile.dat", "LOGFILE.DAT"));
  EXPECT_NE(std::system("flock -n LOGFILE.DAT true"), 0);
  EXPECT_EQ(std::filesystem::file_size("LOGFILE.DAT"), 3u);  // content untouched
}

// A failed open leaves the lock not held.
TEST(FileLock, MissingDirectoryGivesTheOpenCode) {
  fake::ScratchDirectory dir;
  Files files;
  FileLock lock;
  EXPECT_EQ(lock.TryLock(files, "no/such/logfile.dat"), kFileNotFound);
  EXPECT_FALSE(lock.Held());
}

}  // namespace
}  // namespace platform
