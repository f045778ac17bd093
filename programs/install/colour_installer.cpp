#include "programs/install/colour_installer.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <string>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/color_file.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace install {
namespace {

using platform::key::kBackspace;
using platform::key::kEnter;
using platform::key::kEsc;

constexpr int kWhite = 15;
constexpr int kBlack = 0;

constexpr uint8_t kCga = 1;
constexpr uint8_t kEgaVga = 2;
constexpr uint8_t kLcd = 4;

const std::array<std::string, 16>& colourLines() {
  // The index of a line is its colour number: askColours lists the first 8 for the background and
  // all 16 for the text, so the order must stay.
  static const std::array<std::string, 16> kLines = {
      "   0   schwarz  "_cp,  "   1   blau     "_cp,
      "   2   gruen   "_cp,   "   3   türkis "_cp,
      "   4   rot   "_cp,     "   5   fuchsinrot (magenta) "_cp,
      "   6   braun "_cp,     "   7   hellgrau"_cp,
      "   8   Dunkelgrau"_cp, "   9   hellblau "_cp,
      "   10  hellgrün "_cp,  "   11  helles türkis "_cp,
      "   12  hellrot"_cp,    "   13  helles fuchsinrot "_cp,
      "   14  gelb "_cp,      "   15  weiß"_cp,
  };
  return kLines;
}

void setColours(shell::Program& p, int foreground, int background) {
  p.Screen().TextColor(foreground);
  p.Screen().TextBackground(background);
}

// From the given row on, one text per row.
void writeLines(shell::Program& p, int row, std::initializer_list<std::string> lines) {
  shell::GotoXY(p, 1, row);
  for (const std::string& line : lines) p.Screen().WriteLine(line);
}

// One line typed with echo, up to Enter: Backspace takes back a character,
// ESC the whole line; the line ends at the right edge, so it never wraps.
std::string readLine(shell::Program& p) {
  platform::TextScreen& s = p.Screen();
  std::string line;
  // The last column stays free for the cursor: starting at column 30 there is room for 50
  // characters, in columns 30 to 79, and the cursor stops at 80.
  const int room = platform::kColumns - s.WhereX();
  for (;;) {
    shell::WholeKey key = shell::ReadWholeKey(p);
    if (key.Extended()) continue;
    if (key.code == kEnter) break;
    if (key.code == kBackspace || key.code == kEsc) {
      // The length to shrink to: Backspace on "12" keeps 1, ESC keeps 0, and an empty line stays
      // at 0, so that the loop below does not run.
      const std::size_t keep = key.code == kBackspace && !line.empty() ? line.size() - 1 : 0;
      while (line.size() > keep) {
        line.pop_back();
        // Back one, blank the cell, and back again, because writing the blank moves the cursor on.
        s.GotoXY(s.WhereX() - 1, s.WhereY());
        s.WriteChar(' ');
        s.GotoXY(s.WhereX() - 1, s.WhereY());
      }
      continue;
    }
    // What is refused here is not echoed either, so the line and its text on the screen stay
    // equally long; the erasing above relies on that.
    if (key.code < 32 || static_cast<int>(line.size()) >= room) continue;
    line.push_back(static_cast<char>(key.code));
    s.WriteChar(key.code);
  }
  // The cursor goes to the next row, but the last row does not scroll: a
  // question asked again there finds its screen as it was.
  if (s.WhereY() < platform::kRows) s.GotoXY(1, s.WhereY() + 1);
  return line;
}

// Writes the prompt at column 1 of the row, blanks what an earlier answer
// left after it, and reads lines until one holds a whole number.
int32_t askNumber(shell::Program& p, int row, std::string_view prompt) {
  platform::TextScreen& s = p.Screen();
  for (;;) {
    shell::WriteAt(p, 1, row, prompt);
    // SetCell does not move the cursor, so the answer is typed right after the prompt.
    for (int column = s.WhereX(); column <= platform::kColumns; ++column)
      s.SetCell(column, row, platform::Cell{' ', s.Attribute()});
    if (std::optional<int32_t> number = ParseWholeNumber(readLine(p))) return *number;
  }
}

// The answer is kept in a byte, as it always was: 257 is 1.
uint8_t askByte(shell::Program& p, int row, std::string_view prompt) {
  // The cast wraps at 256, so -1 becomes 255, which the range checks of the callers turn away.
  return static_cast<uint8_t>(askNumber(p, row, prompt));
}

uint8_t askDisplayType(shell::Program& p) {
  shell::WriteAt(p, 12, 4, "Installierung für WELLWERK-Programm QQ0QQ"_cp);
  writeLines(
      p, 6,
      {"Mit diesem File setzen Sie Farbe für Text und Bildschirmhintergrund."_cp,
       "Und Sie zeigen Ihren Bildschirm an ", "", "Welche Grafikkarte/Bildschirm haben Sie.......?",
       "", "CGA....................(1)", "EGA oder VGA...........(2)", "Hercules MONO..........(3)",
       "LCD Bildschirm.........(4)", ""});
  for (;;) {
    // A number out of range repeats just this row; the rest of the screen stays.
    uint8_t type = askByte(p, 17, "   Bitte Ihre Wahl als Zahl ");
    if (type >= kCga && type <= kLcd) return type;
  }
}

struct Colours {
  uint8_t background = kBlack;
  uint8_t foreground = kWhite;
};

// Background, then text colour, then the whole screen in them until the
// operator takes them; afterwards the screen stays in the chosen colours.
Colours askColours(shell::Program& p) {
  const auto& lines = colourLines();
  for (;;) {
    Colours chosen;
    shell::ClearScreen(p);
    writeLines(
        p, 4,
        {" Farbeinstellungen (nur CGA,EGA,VGA nicht Mono und LCD) ", "",
         "Mögliche Farben sind ...........: "_cp, "", "1. Für den Bildschirmhintergrund:"_cp, ""});
    for (std::size_t colour = 0; colour < 8; ++colour) p.Screen().WriteLine(lines[colour]);
    p.Screen().WriteLine();
    do {
      chosen.background = askByte(p, 19, "        Bitte Ihre Wahl als Zahl eingeben..:");
    } while (chosen.background > 7);

    shell::ClearScreen(p);
    writeLines(p, 4, {"2. Für die Textfarbe......: "_cp});
    for (const std::string& line : lines) p.Screen().WriteLine(line);
    p.Screen().WriteLine();
    p.Screen().WriteLine();
    do {
      chosen.foreground = askByte(p, 25, "         Bitte Ihre Wahl als Zahl eingeben ");
    } while (chosen.foreground > 15);

    setColours(p, chosen.foreground, chosen.background);
    shell::ClearScreen(p);
    shell::GotoXY(p, 10, 15);
    p.Screen().WriteLine("      Ist diese Farbe in Ordnung J/N ???? ");
    if (shell::ReadYesNo(p)) return chosen;
    setColours(p, kWhite, kBlack);
  }
}

// Normal (1) or inverse (0), kept in 16 bits as it always was.
bool askNormal(shell::Program& p) {
  for (;;) {
    shell::ClearScreen(p);
    // 65537 therefore counts as 1, while -1 becomes 65535 and is asked again.
    uint16_t answer =
        static_cast<uint16_t>(askNumber(p, 4, "Bildschirm normal (1) oder invers schalten (0) "));
    if (answer <= 1) return answer == 1;
  }
}

void showStored(shell::Program& p) {
  shell::ClearScreen(p);
  writeLines(
      p, 4,
      {" Daten sind in Datei \"Color.dat\" eingetragen, zum Ändern Install aufrufen. "_cp, "",
       "Bei einem monochromen Monitor oder einem LCD Display sind für Bildschirmfarbe "_cp,
       "0 (schwarz) und Textfarbe 15 (weiß) gesetzt. Änderungen sind nicht möglich."_cp,
       "Bei Wahl des inversen Modus für monochrom, sind der Bildschirm hell und der"_cp,
       "Text schwarz ",
       "Die Datei COLOR.DAT muß beim Start des Programms auf der Programmdiskette sein."_cp, ""});
}

// The installer ends here, so the message stays on the terminal after it.
void showNotStored(shell::Program& p, int code) {
  shell::ClearScreen(p);
  // Named first: GCC 12 (-O3) takes " " + a temporary for an overlapping
  // copy (-Wrestrict).
  const std::string why = shell::FileErrorText(code);
  writeLines(
      p, 4,
      {" Fehler beim Schreiben der Datei \"Color.dat\", Fehlercode " + std::to_string(code) + " ",
       " " + why, "", " Die Farbeinstellung ist nicht gespeichert. ", ""});
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  // With no digit from here on, as in "-" or "abc", i stays put and the line holds no number.
  const std::size_t firstDigit = i;
  int64_t value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    value = value * 10 + (line[i] - '0');
    // One more than the int32 maximum may pass for now, since -2147483648 needs it. Testing after
    // each digit also keeps value from overflowing, however long the line is.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (i == firstDigit) return std::nullopt;
  // "12 x" gives 12, "12x" gives nothing.
  if (i < line.size() && line[i] != ' ' && line[i] != '\t') return std::nullopt;
  if (negative) value = -value;
  // Catches 2147483648 without a minus, which the digit loop let through.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

int RunInstaller(shell::Program& p) {
  shell::ClearScreen(p);
  setColours(p, kWhite, kBlack);
  shell::ColorSettings settings;
  settings.displayType = askDisplayType(p);
  if (settings.displayType == kCga || settings.displayType == kEgaVga) {
    Colours chosen = askColours(p);
    settings.background = chosen.background;
    settings.foreground = chosen.foreground;
  } else {
    const bool normal = askNormal(p);
    // Monochrome and LCD get no colour questions: normal is text 15 on 0, inverse swaps the two.
    settings.background = normal ? kBlack : kWhite;
    settings.foreground = normal ? kWhite : kBlack;
  }
  // Any code but 0 is a failure; it is shown on the screen and becomes the exit code.
  if (int code = shell::StoreColorFile(p.machine.Disk(), settings)) {
    showNotStored(p, code);
    return code;
  }
  showStored(p);
  return 0;
}

}  // namespace install
