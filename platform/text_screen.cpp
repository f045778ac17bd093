/*
 * Keeps the screen as an array of cells with a cursor, an attribute and a version count. Text goes
 * through WriteChar, which stores a cell or obeys a control code, and newLine scrolls when the
 * cursor is on the bottom row. GotoXY refuses positions outside and WriteChar wraps, so the cursor
 * stays on the screen and WriteChar can index without a check.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace platform {
namespace {
std::size_t index(int column, int row) {
  // Column 1 of row 2 is cell 80.
  return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
}
bool inside(int column, int row) {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}
}  // namespace

TextScreen::TextScreen() {
  cells_.fill(Cell{' ', kStartAttribute});
}

void TextScreen::GotoXY(int column, int row) {
  // Like the console, a position off the screen is ignored.
  if (!inside(column, row)) return;
  column_ = column;
  row_ = row;
  ++version_;
}

void TextScreen::scrollUp() {
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  // The freed bottom row takes the current attribute, not the start one.
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr_});
}

void TextScreen::newLine() {
  if (row_ < kRows) {
    ++row_;
  } else {
    scrollUp();
  }
}

void TextScreen::WriteChar(uint8_t ch) {
  ++version_;
  switch (ch) {
    case 7:
      if (bell_) bell_();
      return;
    case 8:
      if (column_ > 1) --column_;
      return;
    case 10:
      newLine();
      return;
    case 13:
      column_ = 1;
      return;
    default:
      break;
  }
  cells_[index(column_, row_)] = Cell{ch, attr_};
  // Column 80 wraps at once, so a character in the bottom right corner scrolls the screen.
  if (++column_ > kColumns) {
    column_ = 1;
    newLine();
  }
}

void TextScreen::Write(std::string_view cp437) {
  for (char c : cp437) WriteChar(static_cast<uint8_t>(c));
}

void TextScreen::WriteLine(std::string_view cp437) {
  Write(cp437);
  WriteChar(13);
  WriteChar(10);
}

void TextScreen::Clear() {
  cells_.fill(Cell{' ', attr_});
  column_ = 1;
  row_ = 1;
  ++version_;
}

Cell TextScreen::GetCell(int column, int row) const {
  if (!inside(column, row)) return Cell{};
  return cells_[index(column, row)];
}

void TextScreen::SetCell(int column, int row, Cell cell) {
  if (!inside(column, row)) return;
  cells_[index(column, row)] = cell;
  ++version_;
}

void TextScreen::SetAttribute(uint8_t attr) {
  // No version step: the attribute shows in cells written later.
  attr_ = attr;
}
void TextScreen::TextColor(int color) {
  attr_ = static_cast<uint8_t>((attr_ & 0xF0) | (color & 0x0F));
}
void TextScreen::TextBackground(int color) {
  // 0x8F keeps blink and foreground; colour 15 gives background 7.
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((color & 7) << 4));
}
void TextScreen::LowVideo() {
  attr_ = static_cast<uint8_t>(attr_ & ~0x08);
}
void TextScreen::HighVideo() {
  attr_ = static_cast<uint8_t>(attr_ | 0x08);
}

void TextScreen::SetCursor(CursorShape shape) {
  if (shape_ == shape) return;
  shape_ = shape;
  ++version_;
}

}  // namespace platform
