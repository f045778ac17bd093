/*
 * Draws a modal message box over whatever the screen shows, waits for one key and restores the
 * covered cells, the cursor shape and its position. The callers only compose lines for
 * ShowErrorWindow, which does all the drawing and saving. CheckIo is the usual way in for a result
 * code: it records the code, shows it and returns whether the caller may go on.
 */
#include "shell/file_error.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "shell/input_fields.h"
#include "shell/keyed_record_store.h"
#include "shell/screen.h"

namespace shell {
namespace {

// The window covers rows 8-14, columns 19-60.
constexpr int kTop = 8;
constexpr int kBottom = 14;
constexpr int kLeft = 19;
// The frame strings are 42 cells wide, an edge, 40 cells and an edge, and are written to literal
// rows, so changing these constants alone would separate the saved area from the drawn one.
constexpr int kWidth = 42;

}  // namespace

void ShowFileError(Program& p, int code) {
  if (code == 0) return;
  ShowErrorWindow(p, {"Fehlercode: " + std::to_string(code), FileErrorText(code)});
}

void ShowTooManyRecords(Program& p, std::string_view fileName, int64_t bytes) {
  ShowErrorWindow(p, {std::string(fileName) + ": " + std::to_string(bytes) + " Bytes,",
                      "mehr als " + std::to_string(kMaxStoreRecords) + " Datensätze!\a"_cp,
                      "Die Datei wird nicht geladen."});
}

void ShowErrorWindow(Program& p, std::initializer_list<std::string> lines) {
  platform::TextScreen& s = p.Screen();

  // Save the cursor, hide it, and save what lies under the window.
  const int savedColumn = s.WhereX();
  const int savedRow = s.WhereY();
  const platform::CursorShape savedShape = s.Cursor();
  s.SetCursor(platform::CursorShape::Hidden);
  // Seven rows of 42 cells, row by row: column 20 of row 9 is element (9 - 8) * 42 + 1 = 43.
  std::array<platform::Cell, (kBottom - kTop + 1) * kWidth> saved;
  for (int row = kTop; row <= kBottom; ++row)
    for (int i = 0; i < kWidth; ++i)
      saved[static_cast<std::size_t>((row - kTop) * kWidth + i)] = s.GetCell(kLeft + i, row);

  SetDisplayIntensity(p);
  const std::string blankLine = "║"_cp + std::string(40, ' ') + "║"_cp;
  WriteAt(p, kLeft, 8, "╔════════════ Fehlermeldung ═════════════╗"_cp);
  for (int row = 9; row <= 12; ++row) WriteAt(p, kLeft, row, blankLine);
  WriteAt(p, kLeft, 13, "║      Weiter mit beliebiger Taste       ║"_cp);
  WriteAt(p, kLeft, 14, "╚"_cp + std::string(40, static_cast<char>(205)) + "╝"_cp);
  // Three lines fill rows 10 to 12; a fourth would overwrite the prompt in row 13. From column 22
  // a line has 38 cells before the right edge at column 60.
  int lineRow = 10;
  for (const std::string& line : lines) WriteAt(p, 22, lineRow++, line);  // a bell rings there

  // Any key; an extended key is taken whole, so its second code does not
  // reach whatever reads the keyboard next.
  ReadWholeKey(p);

  for (int row = kTop; row <= kBottom; ++row)
    for (int i = 0; i < kWidth; ++i)
      s.SetCell(kLeft + i, row, saved[static_cast<std::size_t>((row - kTop) * kWidth + i)]);
  s.SetCursor(savedShape);
  s.GotoXY(savedColumn, savedRow);
  s.LowVideo();
}

bool CheckIo(Program& p, int code) {
  // Stored on success too, so a 0 replaces the code of an earlier failure.
  p.LastIoResult = static_cast<int16_t>(code);
  ShowFileError(p, code);
  return code == 0;
}

}  // namespace shell
