#include "programs/common/program_info.h"

#include <cstdio>

#include "platform/standard_streams.h"
#include "wellwerk_build_info.h"

namespace programs {

std::string VersionLine(std::string_view program) {
  std::string line = std::string(program) + " " + WELLWERK_VERSION;
  const std::string_view commit = WELLWERK_COMMIT;
  if (!commit.empty()) line += " (git " + std::string(commit) + ")";
  return line;
}

ScreenStart CheckScreenStart(std::string_view program, std::string_view help,
                             const std::vector<std::string>& args, bool inputIsTerminal,
                             bool outputIsTerminal) {
  ScreenStart start;
  const std::string name(program);
  if (!args.empty() && args[0] == "--help") {
    start.out = std::string(help) + "\n" + VersionLine(program) + "\n";
    return start;
  }
  if (!args.empty() && args[0] == "--version") {
    start.out = VersionLine(program) + "\n";
    return start;
  }
  start.status = kStatusUsage;
  for (const std::string& arg : args) {
    if (arg.rfind("--", 0) == 0) {
      start.err = name + ": unbekannte Option " + arg + " (Hilfe: " + name + " --help)\n";
      return start;
    }
  }
  if (!inputIsTerminal || !outputIsTerminal) {
    const char* what = !inputIsTerminal && !outputIsTerminal
                           ? "Standardeingabe und Standardausgabe sind"
                       : !inputIsTerminal ? "die Standardeingabe ist"
                                          : "die Standardausgabe ist";
    start.err = name + ": " + what + " kein Terminal; " + name +
                " braucht ein Terminal mit mindestens 80x25 Zeichen.\n";
    return start;
  }
  start.run = true;
  start.status = 0;
  return start;
}

std::optional<int> AnswerBeforeScreens(std::string_view program, std::string_view help,
                                       const std::vector<std::string>& args) {
  const ScreenStart start =
      CheckScreenStart(program, help, args, platform::StandardInputIsTerminal(),
                       platform::StandardOutputIsTerminal());
  if (start.run) return std::nullopt;
  std::fputs(start.out.c_str(), stdout);
  std::fputs(start.err.c_str(), stderr);
  return start.status;
}

int LockDataDirectory(platform::FileLock& lock, platform::Files& files, int waitMilliseconds) {
  return lock.Lock(files, kDataDirectoryLockFile, waitMilliseconds);
}

}  // namespace programs
