// The PC text screen: 80x25 cells of a CP437 character and an attribute
// byte (bits 0-3 foreground, bit 3 bright, bits 4-6 background, bit 7 blink),
// a cursor and the attribute that output uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// The attribute the console starts with: light grey on black.
inline constexpr uint8_t kStartAttribute = 0x07;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = kStartAttribute;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

class TextScreen {
 public:
  TextScreen();

  // Cursor, 1-based column and row.
  void GotoXY(int column, int row);
  int WhereX() const { return column_; }
  int WhereY() const { return row_; }

  // Output at the cursor in the current attribute; the cursor advances and
  // wraps to the next row; past the last cell the screen scrolls up. CR, LF,
  // BS and BEL act as controls (BEL rings the bell instead of being shown).
  void Write(std::string_view cp437);
  void WriteChar(uint8_t ch);
  void WriteLine(std::string_view cp437 = {});  // text, then CR LF

  // Whole screen in the current attribute, cursor home.
  void Clear();

  // Direct cell access, as video memory gives it; no cursor movement.
  Cell GetCell(int column, int row) const;
  void SetCell(int column, int row, Cell cell);

  // Attribute operations of the console.
  uint8_t Attribute() const { return attr_; }
  void SetAttribute(uint8_t attr);
  void TextColor(int color);       // foreground 0-15, blink bit kept
  void TextBackground(int color);  // background := color AND 7
  void LowVideo();                 // clear bit 3
  void HighVideo();                // set bit 3

  CursorShape Cursor() const { return shape_; }
  void SetCursor(CursorShape shape);

  // Called when a BEL is written.
  void SetBellHandler(std::function<void()> bell) { bell_ = std::move(bell); }

  // Grows on every change, so the terminal sends only changed screens.
  uint64_t Version() const { return version_; }

  // All cells, row by row.
  using CellArray = std::array<Cell, kColumns * kRows>;
  const CellArray& Cells() const { return cells_; }

 private:
  void scrollUp();
  void newLine();

  CellArray cells_{};
  int column_ = 1;
  int row_ = 1;
  uint8_t attr_ = kStartAttribute;
  CursorShape shape_ = CursorShape::Underline;
  std::function<void()> bell_;
  uint64_t version_ = 1;
};

}  // namespace platform
