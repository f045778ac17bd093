/*
 * Checks the error window for file operations: the German text chosen for a code, the box as
 * drawn, the wait for a key and the repair of the screen beneath. The fixture fills the screen
 * with varied cells and keeps a copy in `before`, against which the tests compare. With no key
 * scripted, the fake console throws OutOfKeys at the wait, so the open window can be examined;
 * with a key scripted, the call returns and the state it leaves is checked.
 */
#include "shell/file_error.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/support/fake_machine.h"

namespace {

using fake::TextAt;

TEST(FileErrorText, TableTextsWithExclamationAndBell) {
  EXPECT_EQ(shell::FileErrorText(2), "Datei nicht gefunden!\a");
  EXPECT_EQ(shell::FileErrorText(154), "Prüfsummenfehler!\a"_cp);
  EXPECT_EQ(shell::FileErrorText(7), "Anderer Fehler!\a");
  EXPECT_EQ(shell::FileErrorText(-5), "Anderer Fehler!\a");
  // None of these codes may fall back to the general text that 7 and -5 get. The size limit
  // includes the trailing bell; 40 is the width between the borders at columns 19 and 60.
  for (int code : {2,   3,   4,   5,   12,  15,  16,  17,  100, 101, 102, 103, 104, 105,
                   106, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162}) {
    EXPECT_NE(shell::FileErrorText(code), "Anderer Fehler!\a") << code;
    EXPECT_LE(shell::FileErrorText(code).size(), 40u) << code;
  }
}

struct FileErrorWindow : ::testing::Test {
  void SetUp() override {
    // A busy screen: every cell a different character and attribute.
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col)
        s.SetCell(col, row,
                  platform::Cell{static_cast<uint8_t>('A' + (row * 7 + col) % 26),
                                 static_cast<uint8_t>((row + col) % 128)});
    // The copy is taken before the cursor and attribute are set, so it serves for comparing cells;
    // the tests check cursor position, shape and attribute against literal values.
    before = s;
    s.GotoXY(33, 17);
    s.SetCursor(platform::CursorShape::Block);
    p.ScreenForeground = 15;
    p.DisplayType = 3;
    s.SetAttribute(0x0F);
  }
  // `m` must stay the first member: `p` and `s` are references into it and are initialised in
  // declaration order.
  fake::FakeMachine m;
  shell::Program& p = m.program;
  platform::TextScreen& s = m.Screen();
  platform::TextScreen before;
};

TEST_F(FileErrorWindow, DrawsTheBoxWithCodeAndText) {
  EXPECT_THROW(shell::ShowFileError(p, 2), fake::OutOfKeys);  // stops inside, at the key
  EXPECT_EQ(TextAt(s, 19, 8, 42), "╔════════════ Fehlermeldung ═════════════╗");
  for (int row = 9; row <= 12; ++row) {
    EXPECT_EQ(TextAt(s, 19, row, 1), "║");
    EXPECT_EQ(TextAt(s, 60, row, 1), "║");
  }
  EXPECT_EQ(TextAt(s, 19, 13, 42), "║      Weiter mit beliebiger Taste       ║");
  std::string bottom = "╚";
  for (int i = 0; i < 40; ++i) bottom += "═";
  EXPECT_EQ(TextAt(s, 19, 14, 42), bottom + "╝");
  EXPECT_EQ(TextAt(s, 20, 10, 40), "  Fehlercode: 2                         ");
  EXPECT_EQ(TextAt(s, 20, 11, 40), "  Datei nicht gefunden!                 ");
  // The text's "\a" is sounded and not drawn: row 11 above shows a blank directly after the
  // exclamation mark.
  EXPECT_EQ(m.console.Bells(), 1);
  EXPECT_EQ(s.Cursor(), platform::CursorShape::Hidden);
  // Outside the window nothing changed.
  EXPECT_EQ(s.GetCell(18, 8), before.GetCell(18, 8));
  EXPECT_EQ(s.GetCell(61, 14), before.GetCell(61, 14));
  EXPECT_EQ(s.GetCell(19, 7), before.GetCell(19, 7));
  EXPECT_EQ(s.GetCell(19, 15), before.GetCell(19, 15));
}

TEST_F(FileErrorWindow, UnknownCodeShowsOtherError) {
  EXPECT_THROW(shell::ShowFileError(p, 7), fake::OutOfKeys);
  EXPECT_EQ(TextAt(s, 22, 10, 13), "Fehlercode: 7");
  EXPECT_EQ(TextAt(s, 22, 11, 16), "Anderer Fehler! ");
}

TEST_F(FileErrorWindow, KeyRestoresEveryCellAndTheCursor) {
  // If only the leading 0 of F3 were taken, its second code would stay queued and the ReadKey at
  // the end would return that instead of 'z'.
  m.console.Keys(fake::F(3) + "z");  // an extended key is taken whole
  shell::ShowFileError(p, 101);
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(s.GetCell(col, row), before.GetCell(col, row)) << col << "," << row;
  EXPECT_EQ(s.WhereX(), 33);
  EXPECT_EQ(s.WhereY(), 17);
  EXPECT_EQ(s.Cursor(), platform::CursorShape::Block);
  // Unlike the cells and the cursor, the attribute is not put back: SetUp left it at 0x0F.
  EXPECT_EQ(s.Attribute(), 0x07);  // low intensity afterwards
  EXPECT_EQ(m.machine.ReadKey(), 'z');
}

TEST_F(FileErrorWindow, CodeZeroDoesNothing) {
  shell::ShowFileError(p, 0);  // no key scripted: it must not wait
  EXPECT_EQ(s.GetCell(30, 10), before.GetCell(30, 10));
  EXPECT_EQ(m.console.Bells(), 0);
}

TEST_F(FileErrorWindow, CheckIoStoresTheCode) {
  EXPECT_TRUE(shell::CheckIo(p, 0));
  EXPECT_EQ(p.LastIoResult, 0);
  // The key is scripted ahead of the failing call, since a wait without one would throw OutOfKeys.
  m.console.Keys("\r");
  EXPECT_FALSE(shell::CheckIo(p, 103));
  EXPECT_EQ(p.LastIoResult, 103);
}

}  // namespace
