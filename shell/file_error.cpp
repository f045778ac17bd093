#include "shell/file_error.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace shell {
namespace {

// The window covers rows 8-14, columns 19-60.
constexpr int kTop = 8;
constexpr int kBottom = 14;
constexpr int kLeft = 19;
constexpr int kWidth = 42;

}  // namespace

void ShowFileError(Program& p, int code) {
  if (code == 0) return;
  platform::TextScreen& s = p.Screen();

  // Save the cursor, hide it, and save what lies under the window.
  const int savedColumn = s.WhereX();
  const int savedRow = s.WhereY();
  const platform::CursorShape savedShape = s.Cursor();
  s.SetCursor(platform::CursorShape::Hidden);
  std::array<platform::Cell, (kBottom - kTop + 1) * kWidth> saved;
  for (int row = kTop; row <= kBottom; ++row)
    for (int i = 0; i < kWidth; ++i)
      saved[static_cast<std::size_t>((row - kTop) * kWidth + i)] = s.GetCell(kLeft + i, row);

  std::string text = FileErrorText(code);
  SetDisplayIntensity(p);
  const std::string blankLine = "║"_cp + std::string(40, ' ') + "║"_cp;
  WriteAt(p, kLeft, 8, "╔════════════ Fehlermeldung ═════════════╗"_cp);
  for (int row = 9; row <= 12; ++row) WriteAt(p, kLeft, row, blankLine);
  WriteAt(p, kLeft, 13, "║      Weiter mit beliebiger Taste       ║"_cp);
  WriteAt(p, kLeft, 14, "╚"_cp + std::string(40, static_cast<char>(205)) + "╝"_cp);
  WriteAt(p, 22, 10, "Fehlercode: " + std::to_string(code));
  WriteAt(p, 22, 11, text);  // the bell character rings here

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
  p.LastIoResult = static_cast<int16_t>(code);
  ShowFileError(p, code);
  return code == 0;
}

}  // namespace shell
