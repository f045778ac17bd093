// The fake PC the tests run the program on: scripted keys and mouse, a fixed
// clock that delays advance at once, a speaker that records its tones, a
// printer file and a scratch directory as the current directory. The fuzz
// targets and the benchmarks run on its quiet form, QuietMachine.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "shell/program.h"
#include "tests/support/fake_connection.h"

namespace fake {

// Thrown when the program asks for a key the script does not have; the
// test fails at once instead of hanging.
struct OutOfKeys : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Key strings for scripts: plain keys are their bytes ("59\r"), extended keys
// are 0 followed by the scan code.
std::string Ext(uint8_t scan);
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
std::string F(int n);  // F1..F12
extern const std::string kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel;

// UTC 2026-12-22 11:00:00 unless a test sets another start.
inline constexpr int64_t kDefaultStartMicros = 1'797'937'200'000'000LL;

class FakeClock : public platform::Clock {
 public:
  explicit FakeClock(int64_t startMicros = kDefaultStartMicros) : now_(startMicros) {}
  void Sleep(int milliseconds) override { now_ += int64_t{milliseconds} * 1000; }
  void Advance(int64_t micros) { now_ += micros; }
  void SetSystemMicros(int64_t micros) { now_ = micros; }
  // Milliseconds since the start of the fake clock's epoch (system time).
  int64_t SystemMillis() const { return now_ / 1000; }

 protected:
  int64_t SystemMicros() const override { return now_; }

 private:
  int64_t now_;
};

struct Tone {
  int hertz;
  int64_t startMs;
  int64_t lengthMs;
  bool operator==(const Tone&) const = default;
};

class RecordingSpeaker : public platform::Speaker {
 public:
  explicit RecordingSpeaker(const FakeClock& clock) : clock_(clock) {}
  void Sound(int hertz) override;
  void NoSound() override;
  bool On() const { return onHertz_ != 0; }
  const std::vector<Tone>& Tones() const { return tones_; }

 private:
  const FakeClock& clock_;
  int onHertz_ = 0;
  int64_t onSince_ = 0;
  std::vector<Tone> tones_;
};

class ScriptedConsole : public platform::Console {
 public:
  explicit ScriptedConsole(FakeClock& clock) : clock_(clock) {}

  // Script: keys in order; a pause holds later keys back until the clock
  // has run that long; a mouse state takes effect when the script reaches it.
  void Keys(std::string_view bytes);
  // Keys that come before the rest of the script: a test's answer to a
  // window the script could not foresee.
  void KeysNext(std::string_view bytes);
  void Pause(int milliseconds);
  void MouseAt(int column, int row, int buttons);
  void SetMouseSupport(bool on) { mouse_ = on; }
  // Once the script has run out, a key is always there and every read gives
  // this one: for loaders run with no one at the keyboard.
  void AnswerAfterScript(uint8_t key) { answer_ = key; }

  void Present(const platform::TextScreen& screen) override;
  bool KeyAvailable(int waitMs) override;
  uint8_t ReadKey() override;
  void Bell() override { ++bells_; }
  bool HasMouse() override { return mouse_; }
  platform::MouseReport Mouse() override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

  int Bells() const { return bells_; }
  int Presents() const { return presents_; }
  int Suspends() const { return suspends_; }
  int Resumes() const { return resumes_; }
  bool ScriptDone() const { return script_.empty(); }
  // Keys read since the start or since CountKeysAgain.
  int KeysRead() const { return keysRead_; }
  void CountKeysAgain() { keysRead_ = 0; }
  // Called with the screen each time the program shows it (when it waits).
  void OnPresent(std::function<void(const platform::TextScreen&)> f) { onPresent_ = std::move(f); }
  // Polls without a key before a test counts as hung.
  void SetIdlePollLimit(int limit) { idleLimit_ = limit; }

 private:
  struct Step {
    enum Kind { kKey, kPause, kMouse } kind;
    uint8_t key = 0;
    int64_t untilMs = 0;  // pause: relative length until it starts
    platform::MouseReport mouse{};
  };
  // Runs pauses and mouse steps at the front of the script.
  void advance();
  [[noreturn]] void fail(const std::string& why);

  FakeClock& clock_;
  std::deque<Step> script_;
  int64_t pauseEndsMs_ = -1;
  platform::MouseReport mouseState_{};
  bool mouse_ = false;
  std::optional<uint8_t> answer_;
  int keysRead_ = 0;
  const platform::TextScreen* screen_ = nullptr;
  std::function<void(const platform::TextScreen&)> onPresent_;
  int bells_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
  int idlePolls_ = 0;
  int idleLimit_ = 200'000;
};

// Records the command lines it is asked to run.
class RecordingInterpreter : public platform::CommandInterpreter {
 public:
  int Run(const std::string& line) override {
    lines.push_back(line);
    return result;
  }
  std::vector<std::string> lines;
  int result = 0;
};

// A fresh directory that is the current directory while it lives: in base,
// its name the prefix and six random characters.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(
      std::string_view prefix = "wellwerk-test",
      const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// A machine with no one at it: the scripted keys (then, when set, one
// answer to every read), a clock that stands but for the waits, and the
// machine's own silent speaker, missing printer and missing interpreter.
// No directory of its own and no Program: the fuzz targets keep one for
// the process, the benchmarks build their files beside it.
struct QuietMachine {
  explicit QuietMachine(int64_t startMicros = kDefaultStartMicros) : clock(startMicros) {}
  QuietMachine(const QuietMachine&) = delete;
  QuietMachine& operator=(const QuietMachine&) = delete;
  FakeClock clock;
  ScriptedConsole console{clock};
  platform::Machine machine{console, {.clock = &clock}};
};

// Everything together; build one per test. The program starts with the
// colours of a new color.dat applied, as LoadColors leaves them.
struct FakeMachine {
  FakeMachine();
  ScratchDirectory dir;
  FakeClock clock;
  RecordingSpeaker speaker{clock};
  ScriptedConsole console{clock};
  platform::Printer printer{"printer.out"};
  RecordingInterpreter interpreter;
  platform::Machine machine{
      console,
      {.clock = &clock, .speaker = &speaker, .printer = &printer, .interpreter = &interpreter}};
  // The station's daemons, refusing nothing until a test says so.
  FakeLineConnection rotatorLine{clock};
  FakeLineConnection rigLine{clock};
  shell::Program program{machine};

  platform::TextScreen& Screen() { return machine.Screen(); }
};

// Screen helpers. Rows and columns are 1-based.
std::string RowText(const platform::TextScreen& s, int row);  // 80 cells, UTF-8
std::string TextAt(const platform::TextScreen& s, int column, int row, int length);  // UTF-8
uint8_t AttrAt(const platform::TextScreen& s, int column, int row);
uint8_t CharAt(const platform::TextScreen& s, int column, int row);
std::string ScreenDump(const platform::TextScreen& s);  // all 25 rows, UTF-8

// File helpers (scratch directory).
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fake
