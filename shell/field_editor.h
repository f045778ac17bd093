// The one-line field editor of the edit screens (QSO editor, card-file
// record and mask editors): WordStar keys, one key per call, typing always
// inserts. The caller keeps the cursor and the length counter between the
// keys of one field and resets both to 0 whenever it enters a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/program.h"

namespace shell {

// Where a field stands and how long it may grow.
struct EditField {
  int column = 1;  // of the field's first character
  int row = 1;
  int maxLength = 8;         // characters the editor lets the operator reach
  std::size_t capacity = 8;  // of the string behind the field: more is dropped
  int blankWidth = 8;        // cells blanked before the field is redrawn
};

// The editor's position inside a field. `length` is the editor's own count,
// not the field's size: it starts at 0 even when the field holds text.
struct FieldCursor {
  int position = 0;  // characters before the cursor
  int length = 0;
};

// Applies one key (already mapped with MapEditKey) to the field, redraws it
// where the key changed it and leaves the screen cursor at the position.
void FieldEditor(Program& p, uint8_t key, const EditField& layout, FieldCursor& cursor,
                 std::string& field);

// Enters the field at its first character and edits it key by key until an
// end key, which it returns; the end key itself has gone through the editor
// too (Enter and the cursor keys up and down do nothing to the field).
uint8_t EditFieldUntil(Program& p, const EditField& layout, std::string& field,
                       bool (*isEnd)(uint8_t key));

}  // namespace shell
