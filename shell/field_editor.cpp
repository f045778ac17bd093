#include "shell/field_editor.h"

#include <algorithm>

#include "shell/screen.h"

namespace shell {
namespace {

constexpr uint8_t kHome = 1;       // Ctrl-A
constexpr uint8_t kRight = 4;      // Ctrl-D
constexpr uint8_t kRightF = 6;     // Ctrl-F
constexpr uint8_t kDelete = 7;     // Ctrl-G
constexpr uint8_t kBackspace = 8;  // Ctrl-H
constexpr uint8_t kLeft = 19;      // Ctrl-S
constexpr uint8_t kClearT = 20;    // Ctrl-T
constexpr uint8_t kInsert = 22;    // Ctrl-V
constexpr uint8_t kClearY = 25;    // Ctrl-Y

bool isPrintable(uint8_t key) {
  return (key >= 32 && key <= 126) || (key >= 128 && key <= 254);
}

// Inserts at a 0-based index; past the end it appends, and whatever passes
// the capacity is dropped.
void insertAt(std::string& field, std::size_t index, char ch, std::size_t capacity) {
  field.insert(std::min(index, field.size()), 1, ch);
  if (field.size() > capacity) field.resize(capacity);
}

void eraseAt(std::string& field, std::size_t index) {
  if (index < field.size()) field.erase(index, 1);
}

void redraw(Program& p, const EditField& layout, const std::string& field) {
  GotoXY(p, layout.column, layout.row);
  Write(p, std::string(static_cast<std::size_t>(std::max(layout.blankWidth, 0)), ' '));
  GotoXY(p, layout.column, layout.row);
  Write(p, field);
}

}  // namespace

void FieldEditor(Program& p, uint8_t key, const EditField& layout, FieldCursor& cursor,
                 std::string& field) {
  int& pos = cursor.position;
  int& len = cursor.length;
  const int maxLength = layout.maxLength;
  bool changed = false;

  if (isPrintable(key)) {
    if (pos < maxLength && len < maxLength) {
      // Text behind the cursor moves right and is redrawn. The counted
      // length alone would miss text the field held before it was entered,
      // and the screen would show something else than what is stored.
      changed = pos < len || static_cast<std::size_t>(pos) < field.size();
      p.Screen().WriteChar(key);
      insertAt(field, static_cast<std::size_t>(pos), static_cast<char>(key), layout.capacity);
      ++pos;
      ++len;
    }
  } else {
    switch (key) {
      case kHome:
        pos = 0;
        break;
      case kRight:
      case kRightF:
        if (pos < maxLength) {
          ++pos;
          if (pos > len) {
            len = pos;
            if (field.size() < layout.capacity) field.push_back(' ');
            changed = true;
          }
        }
        break;
      case kDelete:
        if (pos < len) {
          --len;
          eraseAt(field, static_cast<std::size_t>(pos));
        }
        changed = true;
        break;
      case kBackspace:
        if (pos > 0) {
          eraseAt(field, static_cast<std::size_t>(pos - 1));
          --pos;
          --len;
          changed = true;
        }
        break;
      case kLeft:
        if (pos > 0) --pos;
        break;
      case kClearT:
      case kClearY:
        pos = 0;
        len = 0;
        field.clear();
        changed = true;
        break;
      case kInsert:
        if (len < maxLength) {
          ++len;
          insertAt(field, static_cast<std::size_t>(pos), ' ', layout.capacity);
        }
        changed = true;
        break;
      default:
        break;
    }
  }

  if (changed) redraw(p, layout, field);
  GotoXY(p, layout.column + pos, layout.row);
}

}  // namespace shell
