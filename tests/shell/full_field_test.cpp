// A field typed full stays as it is when the cursor goes back and a letter
// comes: typing inserts, and a full field has no room left.
#include <gtest/gtest.h>

#include <string>

#include "shell/field_editor.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

TEST(FullField, ALetterAfterTheCursorWentBackChangesNothing) {
  struct Case {
    const char* what;
    std::string keys;  // after Ctrl-S (19), Ctrl-A (1)
    std::string field;
    int cursorColumn;
  };
  const EditField layout{10, 5, 8, 8, 8};
  const Case cases[] = {
      {"full, Ctrl-S, letter", "DL1ABCDE\x13X", "DL1ABCDE", 17},
      {"full, Ctrl-S twice, letter", "DL1ABCDE\x13\x13X", "DL1ABCDE", 16},
      {"full, Ctrl-A, letter", "DL1ABCDE\x01X", "DL1ABCDE", 10},
      // One short of full: the letter goes in before the last one.
      {"seven, Ctrl-S, letter", "DL1ABCD\x13X", "DL1ABCXD", 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::FakeMachine m;
    GotoXY(m.program, layout.column, layout.row);
    FieldCursor cursor;
    std::string field;
    for (char key : c.keys)
      FieldEditor(m.program, static_cast<uint8_t>(key), layout, cursor, field);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(fake::TextAt(m.Screen(), layout.column, layout.row, 9), c.field + " ");
    EXPECT_EQ(m.Screen().WhereX(), c.cursorColumn);
  }
}

}  // namespace
}  // namespace shell
