/*
 * Checks that SameFile judges by what two paths lead to, not by how they are spelled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "tests/support/fake_machine.h"

namespace platform {
namespace {

TEST(SameFile, SpellingsLinksAndPaths) {
  fake::ScratchDirectory dir;
  Files files;
  fake::WriteFileBytes("logfile.dat", "x");
  // The same content as logfile.dat, so a comparison by content would fail the test below.
  fake::WriteFileBytes("other.dat", "x");
  std::filesystem::create_symlink("logfile.dat", "link");
  std::filesystem::create_directory("sub");
  EXPECT_TRUE(files.SameFile("LOGFILE.DAT", "logfile.dat"));
  EXPECT_TRUE(files.SameFile("./logfile.dat", "logfile.dat"));
  EXPECT_TRUE(files.SameFile("link", "logfile.dat"));
  EXPECT_TRUE(files.SameFile("sub/..", "."));
  EXPECT_FALSE(files.SameFile("other.dat", "logfile.dat"));
  EXPECT_FALSE(files.SameFile("sub", "."));
  // Equal spelling is not enough: a path that leads nowhere matches nothing, not even itself.
  EXPECT_FALSE(files.SameFile("missing.dat", "missing.dat"));
}

}  // namespace
}  // namespace platform
