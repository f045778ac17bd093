#include "shell/system_services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/files.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/locator_entry.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"

namespace shell {
namespace {

using namespace platform::key;

constexpr std::size_t kCommandLineLength = 127;

struct NumberPrompt {
  int row;
  const char* text;
  int maxLength;
  double lowest;
  double highest;
};

// An infinite upper limit turns the check off at that end. readInRange then caps the value at 9999
// before the cast, since converting a double beyond int's range is undefined.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Asks until the whole part of the entry lies in the range.
int readInRange(Program& p, const NumberPrompt& prompt) {
  const double whole =
      std::trunc(ReadAcceptedNumber(p, prompt.text, prompt.row, prompt.maxLength, [&](double v) {
        return WholePartIn(v, prompt.lowest, prompt.highest);
      }));
  // Only the year has no upper limit; no clock takes one beyond 9999.
  return static_cast<int>(std::min(whole, 9999.0));
}

// Pads 7 to "07", so each new clock time has the same width and covers the old one.
std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

std::string ReadConsoleLine(Program& p, std::size_t maxLength) {
  platform::TextScreen& screen = p.Screen();
  std::string line;
  for (;;) {
    WholeKey whole = ReadWholeKey(p);
    if (whole.Extended()) continue;  // an extended key is dropped whole
    uint8_t key = whole.code;
    if (key == kEnter) {
      screen.WriteLine();
      return line;
    }
    if (key == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // The line may have wrapped: step back over the row boundary too.
      int column = screen.WhereX();
      int row = screen.WhereY();
      if (column > 1) {
        --column;
      } else if (row > 1) {
        // From column 1 of row 5 the step goes to the last column of row 4; at the top left cell
        // the cursor stays put.
        column = platform::kColumns;
        --row;
      }
      screen.GotoXY(column, row);
      screen.WriteChar(' ');
      // Writing the blank moved the cursor on, so it is set back a second time.
      screen.GotoXY(column, row);
      continue;
    }
    // A full line ignores further characters, but Enter and Backspace are handled above and still
    // work.
    if (key < ' ' || key == kDel || line.size() >= maxLength) continue;
    line += static_cast<char>(key);
    screen.WriteChar(key);
  }
}

void SetDosDateTime(Program& p) {
  static constexpr NumberPrompt kDate[] = {
      {6, "Bitte das aktuelle Datum eingeben    1.Tag   (TT)   ", 2, 1, 31},
      {8, "                                     2.Monat (MM)   ", 2, 1, 12},
      {10, "                                     3.Jahr  (JJJJ) ", 4, 1989, kNoLimit},
  };
  static constexpr NumberPrompt kTime[] = {
      {13, "Die aktuelle Uhrzeit (UTC) eingeben  1. Std   (HH)  ", 2, 0, 23},
      {15, "                                     2. Min   (MM)  ", 2, 0, 59},
      {17, "                                     3. Sek   (SS)  ", 2, 0, 59},
  };
  OpenTitledScreen(p, " MS DOS Systemuhrzeit in UTC stellen. ", 2);
  platform::Clock& clock = p.machine.DosClock();

  // Each number is checked by itself, so 31, 2 and 2026 pass all three prompts and reach SetDate
  // together.
  int day = readInRange(p, kDate[0]);
  int month = readInRange(p, kDate[1]);
  int year = readInRange(p, kDate[2]);
  // A date that does not exist is refused by the clock and silently kept.
  clock.SetDate(year, month, day);

  int hour = readInRange(p, kTime[0]);
  int minute = readInRange(p, kTime[1]);
  int second = readInRange(p, kTime[2]);
  clock.SetTime(hour, minute, second, 0);
}

void EnterOwnQth(Program& p) {
  // The Program takes the new locator before the write, so a failed write does not bring the
  // previous one back.
  p.OwnLocator = EnterWorldLocator(p, "QTH-Kenner eingeben und auf Diskette speichern",
                                   "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !");

  CheckIo(p, StoreOwnQthFile(p.machine.Disk(), p.OwnLocator));
}

void BigClock(Program& p) {
  ClearScreen(p);
  platform::Clock& clock = p.machine.DosClock();
  uint32_t passes = 0;
  platform::DosTime shown;
  uint8_t lastKey = '0';
  do {
    ++passes;
    platform::DosTime now = clock.GetTime();
    bool firstPass = passes == 1;
    if (firstPass || now.hour != shown.hour || now.minute != shown.minute ||
        now.second != shown.second) {
      shown = now;
      std::string time =
          twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second);
      // Shortly after midnight the sum is small: the new day gets drawn.
      if (firstPass || now.hour + now.minute + now.second < 10) {
        platform::DosDate today = clock.GetDate();
        // Two-digit years, as in the date header.
        std::string date =
            twoDigits(today.day) + "." + twoDigits(today.month) + "." + twoDigits(today.year % 100);
        SetDisplayIntensity(p);
        DrawBigText(p, 9, 2, date, true);
      }
      DrawBigText(p, 8, 14, time, true);
    }
    // Nothing changes on the screen before the next second: the terminal
    // waits for a key until then, so ESC still ends the clock at once.
    if (p.machine.KeyPressedWithin(clock.MillisecondsToNextSecond()))
      lastKey = ReadWholeKey(p).code;
    LowVideo(p);
    WriteCentered(p, " Ende der Uhr mit ESC ", 25);
    SetDisplayIntensity(p);
  } while (lastKey != kEsc);
}

void DosShell(Program& p) {
  std::string line;
  do {
    // WriteCentered leaves the cursor behind its closing blank, so the typed line is echoed right
    // after the prompt.
    WriteCentered(p, "DOS Kommando eingeben oder Ende mit Return ", 24);
    line = ReadConsoleLine(p, kCommandLineLength);
    if (!line.empty() && p.machine.Interpreter().Run(line) < 0)
      WriteCentered(p, "      Command.com nicht gefunden !!      ", 24);
    p.Screen().WriteLine();
    p.Screen().WriteLine();
  } while (!line.empty());
}

}  // namespace shell
