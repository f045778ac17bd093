// What each program says about itself on its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lock.h"
#include "platform/files.h"

namespace programs {

// "wellwerk-tle 1.0.0 (git 1a2b3c4d5e6f)": the project's version, and the
// commit when the program was built from a git checkout.
std::string VersionLine(std::string_view program);

// A screen program's decision before it touches a file or the terminal.
struct ScreenStart {
  bool run = false;  // go on with the screens; else end with `status`
  int status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

inline constexpr int kStatusUsage = 2;

// --help or --version as the first argument: the text and 0. Another
// argument beginning with "--" cannot be a letter parameter: a message and
// 2. Standard input or output not a terminal: one line saying so and 2, as
// the screens cannot be shown. Otherwise `run`, the letters untouched.
ScreenStart CheckScreenStart(std::string_view program, std::string_view help,
                             const std::vector<std::string>& args, bool inputIsTerminal,
                             bool outputIsTerminal);

// CheckScreenStart on this process's standard input and output, with its
// texts written out: the exit status when the program ends here.
std::optional<int> AnswerBeforeScreens(std::string_view program, std::string_view help,
                                       const std::vector<std::string>& args);

// The lock of the data directory, on its logfile.dat: wellwerk holds it
// while it runs, and every program that writes the directory's files takes
// it before it writes, so that no two write at once. Waits up to
// `waitMilliseconds` for one at work; kLockViolation when it is still held.
inline constexpr char kDataDirectoryLockFile[] = "logfile.dat";
inline constexpr int kLockWaitMilliseconds = 10000;
int LockDataDirectory(platform::FileLock& lock, platform::Files& files,
                      int waitMilliseconds = kLockWaitMilliseconds);

}  // namespace programs
