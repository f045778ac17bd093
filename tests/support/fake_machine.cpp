/*
 * Lets a program run unattended on a simulated clock: a speaker that logs timed tones, a console
 * fed from a script, a temporary working directory, and helpers that read the screen and files.
 * The script is a queue of keys, pauses and mouse states, and advance() clears due pauses and
 * mouse steps from its front before keys or the mouse are queried. Waiting moves the clock, which
 * is what ends a pause. A read with nothing left to give, or too many idle polls, prints the last
 * screen and throws.
 */
#include "tests/support/fake_machine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/key_translation.h"

namespace fake {

std::string Ext(uint8_t scan) {
  // Built from a character list because a C string would end at the leading zero.
  return std::string{'\0', static_cast<char>(scan)};
}

std::string F(int n) {
  if (n == 11) return Ext(platform::scan::kF11);
  if (n == 12) return Ext(platform::scan::kF12);
  // F1 to F10 have consecutive scan codes, so F(10) is kF1 + 9; F11 and F12 lie elsewhere and are
  // handled above.
  return Ext(static_cast<uint8_t>(platform::scan::kF1 + n - 1));
}

const std::string kHome = Ext(platform::scan::kHome);
const std::string kUp = Ext(platform::scan::kUp);
const std::string kPgUp = Ext(platform::scan::kPageUp);
const std::string kLeft = Ext(platform::scan::kLeft);
const std::string kRight = Ext(platform::scan::kRight);
const std::string kEnd = Ext(platform::scan::kEnd);
const std::string kDown = Ext(platform::scan::kDown);
const std::string kPgDn = Ext(platform::scan::kPageDown);
const std::string kIns = Ext(platform::scan::kInsert);
const std::string kDel = Ext(platform::scan::kDelete);

// ---- RecordingSpeaker ----

void RecordingSpeaker::Sound(int hertz) {
  // A change of pitch ends the running tone first: 440 Hz at 0 ms and 880 Hz at 100 ms record 440
  // with a length of 100. A tone is listed only once it has ended.
  if (onHertz_ != 0) NoSound();
  onHertz_ = hertz;
  onSince_ = clock_.SystemMillis();
}

void RecordingSpeaker::NoSound() {
  if (onHertz_ == 0) return;
  tones_.push_back(Tone{onHertz_, onSince_, clock_.SystemMillis() - onSince_});
  onHertz_ = 0;
}

// ---- ScriptedConsole ----

void ScriptedConsole::Keys(std::string_view bytes) {
  for (char c : bytes) script_.push_back(Step{Step::kKey, static_cast<uint8_t>(c)});
}

void ScriptedConsole::KeysNext(std::string_view bytes) {
  // Pushed back to front, so that "ab" is still read as a, then b.
  for (auto c = bytes.rbegin(); c != bytes.rend(); ++c)
    script_.push_front(Step{Step::kKey, static_cast<uint8_t>(*c)});
}

void ScriptedConsole::Pause(int milliseconds) {
  Step s{Step::kPause};
  s.untilMs = milliseconds;
  script_.push_back(s);
}

void ScriptedConsole::MouseAt(int column, int row, int buttons) {
  Step s{Step::kMouse};
  s.mouse = platform::MouseReport{buttons, column, row};
  script_.push_back(s);
}

// On return the script is empty or its front is a key or a pause still running; the callers rely
// on this.
void ScriptedConsole::advance() {
  while (!script_.empty()) {
    Step& s = script_.front();
    if (s.kind == Step::kMouse) {
      mouseState_ = s.mouse;
      idlePolls_ = 0;
      script_.pop_front();
      continue;
    }
    if (s.kind == Step::kPause) {
      // The end is fixed once, when the pause reaches the front, and -1 means none is running. A
      // pause of 500 reached at 1000 ms ends at 1500, however often it is polled before.
      if (pauseEndsMs_ < 0) pauseEndsMs_ = clock_.SystemMillis() + s.untilMs;
      if (clock_.SystemMillis() < pauseEndsMs_) return;
      pauseEndsMs_ = -1;
      script_.pop_front();
      continue;
    }
    return;
  }
}

void ScriptedConsole::fail(const std::string& why) {
  std::string dump = screen_ ? ScreenDump(*screen_) : std::string("(no screen shown)\n");
  std::fprintf(stderr, "%s; the screen:\n%s", why.c_str(), dump.c_str());
  throw OutOfKeys(why);
}

void ScriptedConsole::Present(const platform::TextScreen& screen) {
  // Only the address is kept, so a later dump shows the screen's content at that moment, and the
  // screen must still exist then.
  screen_ = &screen;
  ++presents_;
  if (onPresent_) onPresent_(screen);
}

// A key at hand costs no time. Otherwise the full wait passes, even when a pause ends partway
// through it, and the script is looked at once more.
bool ScriptedConsole::KeyAvailable(int waitMs) {
  advance();
  if (answer_ && script_.empty()) return true;
  if (!script_.empty() && script_.front().kind == Step::kKey) {
    idlePolls_ = 0;
    return true;
  }
  // Nothing yet: the wait passes on the clock.
  clock_.Sleep(waitMs);
  advance();
  if (!script_.empty() && script_.front().kind == Step::kKey) {
    idlePolls_ = 0;
    return true;
  }
  // Polls count as idle here only with an empty script, since a pending pause can still lead to a
  // key.
  if (script_.empty() && ++idlePolls_ > idleLimit_)
    fail("the program keeps polling for keys the script does not have");
  return false;
}

uint8_t ScriptedConsole::ReadKey() {
  for (;;) {
    advance();
    if (script_.empty() && answer_) {
      ++keysRead_;
      return *answer_;
    }
    if (script_.empty()) fail("the program waits for a key the script does not have");
    // Past this line the front is a pause that advance() has already started, so pauseEndsMs_ is
    // valid and the sleep reaches exactly to its end.
    if (script_.front().kind == Step::kKey) break;
    // A pause: the key waits until the clock has run that far.
    clock_.Sleep(static_cast<int>(pauseEndsMs_ - clock_.SystemMillis()));
  }
  uint8_t key = script_.front().key;
  script_.pop_front();
  idlePolls_ = 0;
  ++keysRead_;
  advance();  // mouse steps right after the key take effect with it
  return key;
}

platform::MouseReport ScriptedConsole::Mouse() {
  advance();
  // Counted with keys still scripted too: a mouse loop does not read them.
  if (++idlePolls_ > idleLimit_)
    fail("the program keeps polling a mouse the script no longer moves");
  return mouseState_;
}

// ---- ScratchDirectory ----

ScratchDirectory::ScratchDirectory(std::string_view prefix, const std::filesystem::path& base) {
  previous_ = std::filesystem::current_path();
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's, hence the writable string.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ec;
  // The directory is left before it is removed, and the error_code forms keep the destructor from
  // throwing.
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

FakeMachine::FakeMachine() {
  // What LoadColors makes of a new color.dat: white on black, display type 3.
  program.ScreenBackground = 0;
  program.ScreenForeground = 15;
  program.DisplayType = 3;
  machine.Screen().TextColor(program.ScreenForeground);
  machine.Screen().TextBackground(program.ScreenBackground);
  // The two lines are declared after machine and do not exist yet when it is built, so they are
  // attached here in the body.
  machine.AttachStationLines(rotatorLine, rigLine);
}

// ---- screen helpers ----

std::string TextAt(const platform::TextScreen& s, int column, int row, int length) {
  std::string out;
  // Cells past the right edge are dropped: column 78 with length 10 reads three. The length counts
  // cells, and the UTF-8 result may have more bytes.
  for (int c = column; c < column + length && c <= platform::kColumns; ++c)
    platform::AppendUtf8(out, platform::Cp437ToUnicode(s.GetCell(c, row).ch));
  return out;
}

std::string RowText(const platform::TextScreen& s, int row) {
  return TextAt(s, 1, row, platform::kColumns);
}

uint8_t AttrAt(const platform::TextScreen& s, int column, int row) {
  return s.GetCell(column, row).attr;
}

uint8_t CharAt(const platform::TextScreen& s, int column, int row) {
  return s.GetCell(column, row).ch;
}

std::string ScreenDump(const platform::TextScreen& s) {
  std::ostringstream out;
  for (int row = 1; row <= platform::kRows; ++row) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d|", row);
    out << label << RowText(s, row) << "|\n";
  }
  return out.str();
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  // Binary mode keeps CR and LF as given, and the stream closes on return, so the program can read
  // the file right away.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fake
