// The properties every file the program reads must keep, whatever its
// bytes: each check writes the file (or pair of files) into the current
// directory, loads it through the program's own code on a machine with no
// one at it, and compares what was loaded with what the bytes say, decoded
// here on their own. Shared by the fuzz targets and the deterministic
// tests; a check gives the first property that failed, empty when all hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/speaker.h"

namespace fuzz {

// The keyboard answers every read with Enter and counts the reads, so a
// check knows how many error windows were shown; the clock stands still
// but for the waits, nothing sounds, nothing prints, no command runs. One
// for the process: the checks build a fresh Program on it for each load.
class QuietMachine {
 public:
  static QuietMachine& Shared();
  QuietMachine(const QuietMachine&) = delete;
  QuietMachine& operator=(const QuietMachine&) = delete;
  platform::Machine& Machine() { return machine_; }
  int KeysRead() const { return console_.keysRead; }
  void CountKeysAgain() { console_.keysRead = 0; }

 private:
  QuietMachine() = default;
  struct Console : platform::Console {
    void Present(const platform::TextScreen&) override {}
    bool KeyAvailable(int) override { return true; }
    uint8_t ReadKey() override {
      ++keysRead;
      return '\r';
    }
    void Bell() override {}
    int keysRead = 0;
  };
  struct Clock : platform::Clock {
    void Sleep(int milliseconds) override { micros += int64_t{milliseconds} * 1000; }
    int64_t SystemMicros() const override { return micros; }
    int64_t micros = 1'797'937'200'000'000LL;
  };
  struct Speaker : platform::Speaker {
    void Sound(int) override {}
    void NoSound() override {}
  };
  struct Interpreter : platform::CommandInterpreter {
    int Run(const std::string&) override { return -1; }
  };
  Console console_;
  Clock clock_;
  Speaker speaker_;
  platform::Printer printer_{""};
  Interpreter interpreter_;
  platform::Machine machine_{console_, clock_, speaker_, printer_, interpreter_};
};

// One input for a pair of files: a little-endian 16-bit length, that many
// bytes of the first file (fewer when the input ends), the rest the second.
std::pair<std::string_view, std::string_view> SplitPair(std::string_view input);
// The input SplitPair splits into these two files.
std::string JoinPair(std::string_view first, std::string_view second);

// The name of the element file the element check loads.
inline constexpr char kElementFileName[] = "AO13.DAT";

std::string CheckColorFile(std::string_view bytes);
std::string CheckOwnQthFile(std::string_view bytes);
std::string CheckElementFile(std::string_view bytes);
// The orbit and a position computed from whatever set the file holds.
std::string CheckElementOrbit(std::string_view bytes);
std::string CheckSatelliteNames(std::string_view bytes);
std::string CheckStationData(std::string_view bytes);
std::string CheckLogbook(std::string_view log, std::string_view index);
std::string CheckCardFile(std::string_view data, std::string_view index);
std::string CheckCardMask(std::string_view bytes);
// An .adi text as the ADIF import reads it, and imported into an empty
// logbook.
std::string CheckAdifImport(std::string_view text);
// logfile.ext of any content beside three QSOs: read without a failure,
// only whole and unchanged lines taken, the export never stopped by it.
std::string CheckKeptValues(std::string_view bytes);
// Element sets in the text form wellwerk-tle imports.
std::string CheckTwoLineElements(std::string_view text);

}  // namespace fuzz
