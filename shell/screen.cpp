/*
 * Draws through the machine's text screen, on a grid of 80 columns counted from 1. LoadColors
 * fills the colour fields of Program that the frame, inverse and normal colours read, so it has to
 * run before them. OpenTitledScreen builds a page in layers, where later steps overwrite cells of
 * earlier ones. Big letters are made of blocks, one screen cell for each glyph pixel.
 */
#include "shell/screen.h"

#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "platform/glyphs_8x8.h"
#include "shell/color_file.h"
#include "shell/file_error.h"
#include "shell/number_format.h"

namespace shell {
namespace {

constexpr uint8_t kBoxHorizontal = 205;  // '═'
constexpr uint8_t kBoxVertical = 186;    // '║'
constexpr uint8_t kBlockChar = 219;      // '█', a set pixel of the big letters
constexpr uint8_t kLcdDisplay = 4;

platform::TextScreen& screen(Program& p) {
  return p.Screen();
}

void frameColors(Program& p) {
  screen(p).TextColor(p.ScreenForeground);
  screen(p).TextBackground(p.ScreenBackground);
  screen(p).LowVideo();
}

}  // namespace

// After a missing file, code holds the result of the store, so CheckIo judges that and not the
// failed read. The colour fields are set even when the check fails; only the screen's current
// colours are then left alone.
void LoadColors(Program& p) {
  ColorSettings settings;
  int code = LoadColorFile(p.machine.Disk(), settings);
  // Only a missing file is created with the defaults; any other failure
  // leaves an existing color.dat alone rather than overwriting the
  // operator's settings.
  if (code == platform::kFileNotFound) code = StoreColorFile(p.machine.Disk(), settings);
  p.ScreenBackground = settings.background;
  p.ScreenForeground = settings.foreground;
  p.DisplayType = settings.displayType;
  if (!CheckIo(p, code)) return;
  screen(p).TextColor(p.ScreenForeground);
  screen(p).TextBackground(p.ScreenBackground);
}

void InverseColors(Program& p) {
  screen(p).TextColor(p.ScreenBackground);
  screen(p).TextBackground(p.ScreenForeground);
}

void NormalColors(Program& p) {
  screen(p).TextColor(p.ScreenForeground);
  screen(p).TextBackground(p.ScreenBackground);
  SetDisplayIntensity(p);
}

void SetDisplayIntensity(Program& p) {
  if (p.DisplayType == kLcdDisplay) {
    screen(p).LowVideo();
  } else {
    screen(p).HighVideo();
  }
}

void LowVideo(Program& p) {
  screen(p).LowVideo();
}

void GotoXY(Program& p, int column, int row) {
  screen(p).GotoXY(column, row);
}
void Write(Program& p, std::string_view cp437) {
  screen(p).Write(cp437);
}
void WriteAt(Program& p, int column, int row, std::string_view cp437) {
  screen(p).GotoXY(column, row);
  screen(p).Write(cp437);
}
void ClearScreen(Program& p) {
  screen(p).Clear();
}

// Takes the row before the column, the reverse of GotoXY and WriteAt.
void PutCharAt(Program& p, int row, int column, uint8_t ch) {
  screen(p).GotoXY(column, row);
  screen(p).WriteChar(ch);
}

void DrawFrame(Program& p) {
  frameColors(p);
  for (int col = 1; col <= 80; ++col) PutCharAt(p, 1, col, kBoxHorizontal);
  for (int row = 2; row <= 24; ++row) PutCharAt(p, row, 1, kBoxVertical);
  PutCharAt(p, 1, 1, 201);
  PutCharAt(p, 1, 80, 187);
  for (int row = 2; row <= 24; ++row) PutCharAt(p, row, 80, kBoxVertical);
  // Follows the sides because their loops run down into row 24; the corners then replace both ends
  // of this line.
  for (int col = 1; col <= 80; ++col) PutCharAt(p, 24, col, kBoxHorizontal);
  PutCharAt(p, 24, 1, 200);
  PutCharAt(p, 24, 80, 188);
  WriteAt(p, 30, 24, " WELLWERK-PROGRAMM QQ0QQ ");
  screen(p).LowVideo();
}

// Puts joining characters into the side borders, so DrawFrame has to come first or its plain
// verticals would cover them.
void DrawDivider(Program& p, int row) {
  for (int col = 2; col <= 79; ++col) PutCharAt(p, row, col, kBoxHorizontal);
  PutCharAt(p, row, 1, 204);
  PutCharAt(p, row, 80, 185);
}

void DrawHeaderDividers(Program& p) {
  frameColors(p);
  DrawDivider(p, 4);
  DrawDivider(p, 21);
  screen(p).LowVideo();
}

// The leading space goes to column 40 - n/2: for 10 characters it stands at 35, the text at 36 to
// 45 and the closing space at 46. The length is counted in bytes, so the text must be CP437. Up to
// 78 characters stay within the row.
void WriteCentered(Program& p, std::string_view text, int row) {
  int column = 40 - static_cast<int>(text.size() / 2);
  screen(p).GotoXY(column, row);
  screen(p).WriteChar(' ');
  screen(p).Write(text);
  screen(p).WriteChar(' ');
}

std::string FormatDotted(double a, double b, double c) {
  std::string out;
  for (double value : {a, b, c}) {
    std::string part = FormatFixed(value, 0, 0);
    if (part.size() == 1) part.insert(part.begin(), '0');
    // Keeps the first two digits, so 2026 would become 20; ShowDateTimeHeader therefore passes the
    // year modulo 100.
    if (part.size() > 2) part.resize(2);
    if (!out.empty()) out += '.';
    out += part;
  }
  return out;
}

void ShowDateTimeHeader(Program& p) {
  platform::DosTime t = p.machine.DosClock().GetTime();
  platform::DosDate d = p.machine.DosClock().GetDate();
  // Two-digit years: 2026 shows as 26, as the header always had two places.
  std::string date = FormatDotted(d.day, d.month, d.year % 100);
  std::string time = FormatDotted(t.hour, t.minute, t.second);
  screen(p).LowVideo();
  WriteAt(p, 3, 3, date);
  WriteAt(p, 71, 3, time);
  screen(p).LowVideo();
  screen(p).TextColor(p.ScreenForeground);
  screen(p).TextBackground(p.ScreenBackground);
}

void OpenTitledScreen(Program& p, std::string_view title, int row) {
  ClearScreen(p);
  DrawFrame(p);
  DrawHeaderDividers(p);
  ShowDateTimeHeader(p);
  InverseColors(p);
  WriteCentered(p, title, row);
  NormalColors(p);
}

void HideCursor(Program& p) {
  screen(p).SetCursor(platform::CursorShape::Hidden);
}

// The program's own cursor is the full block of a colour screen.
void RestoreCursor(Program& p) {
  screen(p).SetCursor(platform::CursorShape::Block);
}

void InitBigFont(Program& p) {
  for (int code = 0; code < 256; ++code) {
    platform::Glyph8x8 glyph = platform::GlyphFor(static_cast<uint8_t>(code));
    for (std::size_t r = 0; r < 8; ++r)
      p.BigFont[static_cast<std::size_t>(code) * 8 + r] = glyph[r];
  }
  p.BigFontFilled = true;
}

void DrawBigText(Program& p, int x, int y, std::string_view text, bool opaque) {
  if (text.size() > 10) text = text.substr(0, 10);
  if (!p.BigFontFilled) InitBigFont(p);
  if (x == 0) x = screen(p).WhereX();
  if (y == 0) y = screen(p).WhereY();
  for (std::size_t i = 0; i < text.size(); ++i) {
    int gx = x + 8 * static_cast<int>(i);
    // A letter that would cross the right or bottom edge is left out whole. From x = 8 the ninth
    // letter covers columns 72 to 79 and the tenth, at 80, is skipped; y = 18 still fits, down to
    // row 25.
    if (gx >= 74 || y >= 19) continue;
    // Goes through uint8_t so that codes above 127 give no negative index where char is signed.
    auto code = static_cast<uint8_t>(text[i]);
    for (int r = 0; r < 8; ++r) {
      uint8_t bits = p.BigFont[static_cast<std::size_t>(code * 8 + r)];
      for (int c = 0; c < 8; ++c) {
        if (bits & (0x80 >> c)) {
          PutCharAt(p, y + r, gx + c, kBlockChar);
        } else if (opaque) {
          // Blanks what an earlier text left here, which lets BigClock draw each new time over the
          // old one.
          PutCharAt(p, y + r, gx + c, ' ');
        }
      }
    }
  }
}

}  // namespace shell
