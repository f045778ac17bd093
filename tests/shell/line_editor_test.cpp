/*
 * Checks the keyboard loops that the shell's input screens are built on. An extended key arrives
 * as 0 and a second code, which MapEditKey turns into a control code, so that cursor keys and
 * their Ctrl equivalents take the same path. EnterLine hands each key to a callback for typing,
 * deleting or clearing, and EditFieldUntil passes keys to the field editor; both run until the
 * caller's predicate accepts a key as the end and then return that key. ReadYesNo waits for J or N
 * instead.
 */
#include "shell/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "shell/field_editor.h"
#include "shell/input_fields.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

using fake::TextAt;

TEST(MapEditKey, TranslatesTheSecondCode) {
  struct Case {
    uint8_t second;
    uint8_t expected;
  };
  // Several keys share a code: 72 and 73 both give 5, 80 and 81 give 24, 59 and 79 give 17. A
  // second code with no translation is kept as it is, which is why F7, sending 65, comes out as
  // 'A'.
  const Case cases[] = {
      {59, 17}, {71, 1},  {72, 5}, {73, 5},   {75, 19},  {77, 4},   {79, 17}, {80, 24},
      {81, 24}, {82, 22}, {83, 7}, {60, '<'}, {65, 'A'}, {68, 'D'}, {30, 30}, {133, 133},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.second));
    fake::FakeMachine m;
    m.console.Keys(fake::Ext(c.second).substr(1));
    uint8_t key = 0;
    MapEditKey(m.program, key);
    EXPECT_EQ(key, c.expected);
    EXPECT_TRUE(m.console.ScriptDone());
  }
}

// Upper-case letters are refused, so the D and C that Heard writes for delete and clear cannot be
// mistaken for typed letters.
bool isLetter(uint8_t key) {
  return key >= 'a' && key <= 'z';
}
bool endsOnEnterOrEsc(uint8_t key) {
  return key == edit::kEnter || key == edit::kEsc;
}

// What the line heard, one letter per call: the typed key, D for delete
// left, C for clear; then the end key's code.
std::string Heard(const std::string& keys, bool rightDeletes) {
  fake::FakeMachine m;
  m.console.Keys(keys);
  std::string heard;
  const LineKeys lineKeys{isLetter, endsOnEnterOrEsc, rightDeletes};
  // EnterLine holds no text of its own: what a key does to the line is left to the three
  // callbacks, and the end key reaches none of them but comes back as the result.
  const uint8_t end = EnterLine(
      m.program, lineKeys, [&](uint8_t key) { heard.push_back(static_cast<char>(key)); },
      [&] { heard += 'D'; }, [&] { heard += 'C'; });
  EXPECT_TRUE(m.console.ScriptDone());
  return heard + " " + std::to_string(end);
}

TEST(EnterLine, EveryEditKeyToItsPart) {
  const struct {
    const char* name;
    std::string keys;
    bool rightDeletes;
    std::string heard;
  } cases[] = {
      {"letters, Enter ends", "ab\r", false, "ab 13"},
      {"Esc ends as well", "a\x1b", false, "a 27"},
      {"Backspace, Ctrl-G, Ctrl-S", "a\b\x07\x13\x1b", false, "aDDD 27"},
      {"Del and cursor left, extended", "a" + fake::kDel + fake::kLeft + "\r", false, "aDD 13"},
      {"Ctrl-A, Ctrl-T, Ctrl-Y, Home", "\x01\x14\x19" + fake::kHome + "\r", false, "CCCC 13"},
      {"cursor right does nothing", "a" + fake::kRight + "\x04\r", false, "a 13"},
      {"unless it deletes", "a" + fake::kRight + "\x04\r", true, "aDD 13"},
      {"other keys do nothing", "A1 \t" + fake::kUp + fake::kIns + "\x16\r", false, " 13"},
      {"an unlisted second code is a key of its own", fake::Ext('q') + "\r", false, "q 13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Heard(c.keys, c.rightDeletes), c.heard);
  }
}

TEST(ReadYesNo, OnlyJOrNAnswers) {
  // An extended key has to be dropped together with its second code, or that code would be taken
  // as an answer. With the echo on, even a key that answers nothing is shown, until the next one
  // overwrites it.
  const struct {
    const char* name;
    std::string keys;
    YesNoEcho echo;
    bool answer;
    std::string shown;  // UTF-8, the cell at the cursor
  } cases[] = {
      {"J", "J", YesNoEcho::Silent, true, "-"},
      {"lower-case n", "xn", YesNoEcho::Silent, false, "-"},
      {"lower-case j, shown upper-cased", "j", YesNoEcho::AtCursor, true, "J"},
      {"the last key stays shown", "ä"_cp + "N", YesNoEcho::AtCursor, false, "N"},
      // The scan code 74 (keypad minus) is a 'J' by its value.
      {"no extended key answers", fake::Ext('J') + fake::Ext('N') + "n", YesNoEcho::Silent, false,
       "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    // Three dashes with the cursor on the middle one: the echo may change only that cell, and the
    // cursor stays there for the next key.
    WriteAt(m.program, 20, 7, "---");
    GotoXY(m.program, 21, 7);
    m.console.Keys(c.keys);
    EXPECT_EQ(ReadYesNo(m.program, c.echo), c.answer);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(TextAt(m.Screen(), 21, 7, 1), c.shown);
    EXPECT_EQ(TextAt(m.Screen(), 20, 7, 1) + TextAt(m.Screen(), 22, 7, 1), "--");
    EXPECT_EQ(m.Screen().WhereX(), 21);
    EXPECT_EQ(m.Screen().WhereY(), 7);
  }
}

// The edit screens' loop: the field is entered at its first character, and
// every key up to the end key has gone through the editor.
TEST(EditFieldUntil, EditsUntilAnEndKeyAndReturnsIt) {
  const EditField layout{40, 6, 8, 8, 17};
  // The second row in steps: each cursor right adds a blank, making "DL1ABC" 8 characters long
  // with the cursor at 42. Backspace then removes the L, which leaves "D1ABC" and two blanks, 7 in
  // all, and the cursor at 41.
  const struct {
    const char* name;
    std::string keys;
    uint8_t end;
    std::string field;
    int cursorColumn;
  } cases[] = {
      {"typing inserts at the start", "x\r", edit::kEnter, "xDL1ABC", 41},
      // Cursor right past the counted length pushes a blank onto the field.
      {"Esc ends", fake::kRight + fake::kRight + "\b\x1b", edit::kEsc, "D1ABC  ", 41},
      {"End (F1) is not an end key here", fake::F(1) + "\x11" + fake::kEnd + "y\r", edit::kEnter,
       "yDL1ABC", 41},
      {"the end key does nothing to the field", fake::kEnd + "\x19\x1b", edit::kEsc, "", 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    std::string field = "DL1ABC";
    WriteAt(m.program, layout.column, layout.row, field);
    // Puts the cursor away from the field, so that EditFieldUntil has to place it at the first
    // character itself.
    GotoXY(m.program, 1, 1);
    m.console.Keys(c.keys);
    EXPECT_EQ(EditFieldUntil(m.program, layout, field, endsOnEnterOrEsc), c.end);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(field, c.field);
    // The field is padded with blanks to 8 cells, so letters left on the screen after a delete or
    // clear would show up.
    EXPECT_EQ(TextAt(m.Screen(), layout.column, layout.row, 8),
              (c.field + std::string(8, ' ')).substr(0, 8));
    EXPECT_EQ(m.Screen().WhereX(), c.cursorColumn);
    EXPECT_EQ(m.Screen().WhereY(), layout.row);
  }
}

}  // namespace
}  // namespace shell
