#include "shell/field_editor.h"

#include <algorithm>

#include "shell/line_editor.h"
#include "shell/screen.h"

namespace shell {
namespace {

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

// The key's work on one field; each step says whether the field needs
// redrawing.
struct FieldEdit {
  Program& p;
  const EditField& layout;
  int& pos;
  int& len;
  std::string& field;

  // Typing always inserts.
  bool type(uint8_t key) {
    if (pos >= layout.maxLength || len >= layout.maxLength) return false;
    // Text behind the cursor moves right and is redrawn. The counted
    // length alone would miss text the field held before it was entered,
    // and the screen would show something else than what is stored.
    const bool moved = pos < len || static_cast<std::size_t>(pos) < field.size();
    p.Screen().WriteChar(key);
    insertAt(field, static_cast<std::size_t>(pos), static_cast<char>(key), layout.capacity);
    ++pos;
    ++len;
    return moved;
  }

  // Past the counted length the cursor pushes a blank ahead of it.
  bool right() {
    if (pos >= layout.maxLength) return false;
    ++pos;
    if (pos <= len) return false;
    len = pos;
    if (field.size() < layout.capacity) field.push_back(' ');
    return true;
  }

  bool deleteAtCursor() {
    if (pos < len) {
      --len;
      eraseAt(field, static_cast<std::size_t>(pos));
    }
    return true;
  }

  bool backspace() {
    if (pos <= 0) return false;
    eraseAt(field, static_cast<std::size_t>(pos - 1));
    --pos;
    --len;
    return true;
  }

  bool clear() {
    pos = 0;
    len = 0;
    field.clear();
    return true;
  }

  bool insertBlank() {
    if (len < layout.maxLength) {
      ++len;
      insertAt(field, static_cast<std::size_t>(pos), ' ', layout.capacity);
    }
    return true;
  }

  bool apply(uint8_t key) {
    if (IsPrintableKey(key)) return type(key);
    switch (key) {
      case edit::kHome:
        pos = 0;
        return false;
      case edit::kRight:
      case edit::kRightF:
        return right();
      case edit::kDelete:
        return deleteAtCursor();
      case edit::kBackspace:
        return backspace();
      case edit::kLeft:
        if (pos > 0) --pos;
        return false;
      case edit::kClearT:
      case edit::kClearY:
        return clear();
      case edit::kInsert:
        return insertBlank();
      default:
        return false;
    }
  }
};

}  // namespace

void FieldEditor(Program& p, uint8_t key, const EditField& layout, FieldCursor& cursor,
                 std::string& field) {
  FieldEdit editing{p, layout, cursor.position, cursor.length, field};
  if (editing.apply(key)) redraw(p, layout, field);
  GotoXY(p, layout.column + cursor.position, layout.row);
}

uint8_t EditFieldUntil(Program& p, const EditField& layout, std::string& field,
                       bool (*isEnd)(uint8_t key)) {
  FieldCursor cursor;
  GotoXY(p, layout.column, layout.row);
  for (;;) {
    const uint8_t key = ReadEditKey(p);
    FieldEditor(p, key, layout, cursor, field);
    if (isEnd(key)) return key;
  }
}

}  // namespace shell
