// What wellwerk and install answer before the screens: help, version, a
// wrong option and a missing terminal; the letter parameters go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logbook/qso_files.h"
#include "platform/dos_result.h"
#include "programs/common/program_info.h"
#include "tests/support/fake_machine.h"

namespace programs {
namespace {

TEST(ScreenStart, AnsweredBeforeTheScreensOrOnToThem) {
  const std::string version = VersionLine("wellwerk");
  struct Case {
    std::vector<std::string> args;
    bool input, output;  // terminals
    bool run;
    int status;
    std::string out, err;
  };
  const std::string noTerminal =
      " kein Terminal; wellwerk braucht ein Terminal mit mindestens 80x25 Zeichen.\n";
  const Case cases[] = {
      {{"--help"}, true, true, false, 0, "HILFE\n\n" + version + "\n", ""},
      {{"--help"}, false, false, false, 0, "HILFE\n\n" + version + "\n", ""},
      {{"--version", "X"}, false, true, false, 0, version + "\n", ""},
      // Only as the first argument; elsewhere a word with "--" is no letter.
      {{"X", "--help"},
       true,
       true,
       false,
       2,
       "",
       "wellwerk: unbekannte Option --help (Hilfe: wellwerk --help)\n"},
      {{"--hilfe"},
       true,
       true,
       false,
       2,
       "",
       "wellwerk: unbekannte Option --hilfe (Hilfe: wellwerk --help)\n"},
      {{"--"},
       true,
       true,
       false,
       2,
       "",
       "wellwerk: unbekannte Option -- (Hilfe: wellwerk --help)\n"},
      // A wrong option is named first, also without a terminal.
      {{"--hilfe"},
       false,
       false,
       false,
       2,
       "",
       "wellwerk: unbekannte Option --hilfe (Hilfe: wellwerk --help)\n"},
      {{}, false, true, false, 2, "", "wellwerk: die Standardeingabe ist" + noTerminal},
      {{}, true, false, false, 2, "", "wellwerk: die Standardausgabe ist" + noTerminal},
      {{"x", "s"},
       false,
       false,
       false,
       2,
       "",
       "wellwerk: Standardeingabe und Standardausgabe sind" + noTerminal},
      // The letters, whatever follows them, and a single dash go on.
      {{}, true, true, true, 0, "", ""},
      {{"Xenon", "Sound"}, true, true, true, 0, "", ""},
      {{"-x", "-help"}, true, true, true, 0, "", ""},
      {{"", "S"}, true, true, true, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + (c.input ? " in" : "") +
                 (c.output ? " out" : ""));
    const ScreenStart start = CheckScreenStart("wellwerk", "HILFE\n", c.args, c.input, c.output);
    EXPECT_EQ(start.run, c.run);
    EXPECT_EQ(start.status, c.status);
    EXPECT_EQ(start.out, c.out);
    EXPECT_EQ(start.err, c.err);
  }
}

// The version set in CMake, and the commit as a hexadecimal abbreviation.
// The version set in CMake, and the commit as a hexadecimal abbreviation.
// The companions lock the directory where wellwerk holds its logbook lock:
// while it runs, a companion that writes waits and then gives up.
TEST(DataDirectoryLock, IsTheLogbooksLock) {
  EXPECT_STREQ(programs::kDataDirectoryLockFile, logbook::kLogFile);
  fake::ScratchDirectory dir;
  platform::Files files;
  platform::FileLock wellwerk;
  ASSERT_EQ(wellwerk.TryLock(files, logbook::kLogFile), 0);
  platform::FileLock companion;
  EXPECT_EQ(programs::LockDataDirectory(companion, files, 50), platform::kLockViolation);
  wellwerk.Unlock();
  EXPECT_EQ(programs::LockDataDirectory(companion, files, 50), 0);
}

TEST(ScreenStart, VersionLineNamesTheProgramAndTheVersion) {
  const std::string line = VersionLine("wellwerk-tle");
  const std::string start = "wellwerk-tle " WELLWERK_PROJECT_VERSION;
  ASSERT_EQ(line.substr(0, start.size()), start);
  const std::string commit = line.substr(start.size());
  if (commit.empty()) return;  // not built from a checkout
  ASSERT_GE(commit.size(), 6 + 7 + 1u) << line;
  EXPECT_EQ(commit.substr(0, 6), " (git ");
  EXPECT_EQ(commit.back(), ')');
  EXPECT_EQ(commit.find_first_not_of("0123456789abcdef", 6), commit.size() - 1) << line;
}

}  // namespace
}  // namespace programs
