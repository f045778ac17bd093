// What the benchmarks run the program's code on: a machine that never waits
// and shows nothing, and a scratch directory as the current directory.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "platform/speaker.h"

namespace bench {

// No key ever comes; a read gives ESC.
struct QuietConsole : platform::Console {
  void Present(const platform::TextScreen&) override {}
  bool KeyAvailable(int) override { return false; }
  uint8_t ReadKey() override { return 27; }
  void Bell() override {}
};

// A clock standing at one moment; a delay passes at once.
struct StillClock : platform::Clock {
  explicit StillClock(int64_t micros = 0) : micros_(micros) {}
  void Sleep(int) override {}
  int64_t SystemMicros() const override { return micros_; }

 private:
  int64_t micros_;
};

struct QuietSpeaker : platform::Speaker {
  void Sound(int) override {}
  void NoSound() override {}
};

struct NoInterpreter : platform::CommandInterpreter {
  int Run(const std::string&) override { return 0; }
};

// A new directory under /tmp as the current directory, for as long as it
// lives; removed afterwards.
struct ScratchDirectory {
  explicit ScratchDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    dir = ::mkdtemp(pattern.data());
    std::filesystem::current_path(dir);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path dir;
};

}  // namespace bench
