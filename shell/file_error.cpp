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

std::string_view baseText(int code) {
  static const std::pair<int, const char*> kTexts[] = {
      {2, "Datei nicht gefunden"},
      {3, "Suchweg nicht gefunden"},
      {4, "Zuviele Dateien geöffnet"},
      {5, "Handle nicht definiert"},
      {12, "Ungültiger Dateimodus"},
      {15, "Laufwerksnummer unzulässig"},
      {16, "Standarddirectory nicht löschbar"},
      {17, "Rename kann nicht kopieren"},
      {100, "Disketten/Festplatten-Lesefehler"},
      {101, "Disketten/Festplatten-Schreibfehler"},
      {102, "Dateivariable nicht zugeordnet"},
      {103, "Datei ist nicht offen"},
      {104, "Leseoperation nicht erlaubt"},
      {105, "Schreiboperation nicht erlaubt"},
      {106, "Ungültiges numerisches Format"},
      {150, "Diskette ist schreibgeschützt"},
      {151, "Peripheriegerät nicht bekannt"},
      {152, "Laufwerk nicht betriebsbereit"},
      {153, "Ungültiger DOS Funktionscode"},
      {154, "Prüfsummenfehler"},
      {155, "Ungültiger Disk-Parameterblock"},
      {156, "Kopf-Positionierungsfehler"},
      {157, "Unbekanntes Sektorformat"},
      {158, "Sektor nicht gefunden"},
      {159, "Drucker ohne Papier"},
      {160, "Schreibfehler"},
      {161, "Lesefehler"},
      {162, "Allgemeiner Hardwarefehler"},
  };
  for (const auto& [c, text] : kTexts)
    if (c == code) return text;
  return "Anderer Fehler";
}

}  // namespace

std::string FileErrorText(int code) {
  std::string text = platform::Cp(baseText(code));
  text += '!';
  text += '\a';
  return text;
}

std::string FileErrorLine(int code) {
  return platform::CpToUtf8(platform::Cp(baseText(code))) + " (Code " + std::to_string(code) + ")";
}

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
