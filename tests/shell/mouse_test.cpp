/*
 * Exercises mouse operation of the menus and the tracking screen with scripted mouse states and a
 * simulated clock. Cells are mapped to menu items or key codes by functions tested with plain
 * tables; the picks and polls on top of them read states queued with MouseAt and held by Pause.
 * MouseEnabled and MousePollCounter carry state between calls. A click on "Maus aus" or a missing
 * driver clears the first, which hands the menus back to the keyboard, and a counter of 0 makes
 * the next poll set up the driver.
 */
#include "shell/mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/wellwerk/wellwerk.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

using fake::CharAt;
using fake::RowText;
using fake::TextAt;

// Button values are bits and add up: left 1 and right 2 give 3 for both, and the middle button is
// 4.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kBoth = 3;
// Long enough for the waiting pick to poll a scripted state several times.
constexpr int kHold = 50;

struct MouseTest : ::testing::Test {
  MouseTest() {
    m.console.SetMouseSupport(true);
    p.ScreenForeground = 15;
    p.DisplayType = 3;
  }
  // Simulated time since the fixture was built. The tests use it to tell whether a scripted pause
  // or the three-second message was run through.
  int64_t elapsedMs() const { return m.clock.SystemMillis() - start; }
  fake::FakeMachine m;
  Program& p = m.program;
  // Reads the clock inside `m`, so it must be declared after `m`. Members are initialised before
  // the constructor body runs.
  int64_t start = m.clock.SystemMillis();
};

// ---- the menus' layouts ----

TEST(MenuItemAt, RowsOfEveryKind) {
  // `kind` selects the menu's layout, and row gaps differ by kind. In kind 4, items 1 to 5 lie on
  // rows 7, 9, 11, 13 and 15, so row 13 gives 4 and row 12 would give kNoItem. Item 0 is a real
  // choice and must stay distinct from kNoItem. Numbers can jump: kind 7 goes from 13 on row 18 to
  // 24 on row 19.
  const struct {
    int kind, column, row, item;
  } cases[] = {
      // Logbook menu.
      {1, 40, 7, kNoItem},
      {1, 40, 8, 1},
      {1, 40, 15, 8},
      {1, 40, 16, 0},
      {1, 40, 17, kNoItem},
      // Antenna and card-file menus.
      {2, 40, 7, kNoItem},
      {2, 40, 8, 1},
      {2, 40, 16, 9},
      {2, 40, 17, 0},
      // QTH menu: every second row.
      {4, 40, 7, 1},
      {4, 40, 8, kNoItem},
      {4, 40, 9, 2},
      {4, 40, 13, 4},
      {4, 40, 15, 5},
      {4, 40, 16, kNoItem},
      {4, 40, 17, 0},
      {4, 40, 6, kNoItem},
      // EME menu: the same rows.
      {5, 40, 11, 3},
      {5, 40, 12, kNoItem},
      {5, 40, 17, 0},
      // Main menu; "Maus aus" only around the centre of row 19.
      {6, 40, 7, 1},
      {6, 40, 12, 6},
      {6, 40, 15, 9},
      {6, 40, 16, 0},
      {6, 40, 17, 40},
      {6, 40, 18, kNoItem},
      {6, 40, 19, kMouseOff},
      {6, 35, 19, kMouseOff},
      {6, 45, 19, kMouseOff},
      {6, 34, 19, kNoItem},
      {6, 46, 19, kNoItem},
      {6, 20, 19, kNoItem},
      {6, 40, 6, kNoItem},
      // Satellite menus.
      {7, 40, 5, kNoItem},
      {7, 40, 6, 1},
      {7, 40, 18, 13},
      {7, 40, 19, 24},
      {7, 40, 20, kNoItem},
      {8, 40, 4, kNoItem},
      {8, 40, 5, 1},
      {8, 40, 19, 15},
      {8, 40, 20, 24},
      {9, 40, 8, 1},
      {9, 40, 9, kNoItem},
      {9, 40, 14, 4},
      {9, 40, 15, kNoItem},
      {9, 40, 16, 0},
      {11, 40, 6, 1},
      {11, 40, 7, kNoItem},
      {11, 40, 16, 6},
      {11, 40, 17, kNoItem},
      {11, 40, 18, 0},
      // Only the main menu knows "Maus aus".
      {1, 40, 19, kNoItem},
      {2, 40, 19, kNoItem},
      {4, 40, 19, kNoItem},
      // A kind without a table.
      {3, 40, 8, kNoItem},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MenuItemAt(c.kind, c.column, c.row), c.item)
        << "kind " << c.kind << " at " << c.column << "," << c.row;
}

TEST(MouseMenuPick, MainMenuClicks) {
  const struct {
    int column, row, value;
  } cases[] = {{40, 12, 6}, {40, 17, 40}, {40, 19, kMouseOff}, {60, 7, 1}};
  for (const auto& c : cases) {
    fake::FakeMachine f;
    f.console.SetMouseSupport(true);
    f.console.MouseAt(c.column, c.row, kLeft);
    // The arguments after the program are the highest item accepted and then the menu's kind. The
    // limit is 40 here because row 17 of the main menu yields item 40.
    EXPECT_EQ(MouseMenuPick(f.program, 40, 6), c.value) << c.row;
    // The mouse remains enabled after an ordinary choice, while "Maus aus" both ends the pick and
    // disables it.
    EXPECT_EQ(f.program.MouseEnabled, c.value != kMouseOff) << c.row;
    // The pick must clean up before it returns: pointer hidden and text cursor visible again,
    // whichever item was clicked.
    EXPECT_FALSE(f.machine.Mouse().Pointer().visible);
    EXPECT_EQ(f.Screen().Cursor(), platform::CursorShape::Block);
  }
}

TEST_F(MouseTest, ClicksOnNoItemAreIgnored) {
  // Row 19 left of "Maus aus", the empty row 18, then item 0.
  m.console.MouseAt(20, 19, kLeft);
  m.console.Pause(kHold);
  m.console.MouseAt(40, 18, kLeft);
  m.console.Pause(kHold);
  m.console.MouseAt(40, 16, kLeft);
  EXPECT_EQ(MouseMenuPick(p, 40, 6), 0);
  EXPECT_TRUE(p.MouseEnabled);
  // Two pauses of 50 ms must have passed. This shows that the pick really saw both clicks and kept
  // waiting, instead of passing straight to the last state.
  EXPECT_GE(elapsedMs(), 2 * kHold);
}

TEST_F(MouseTest, QthMenuIgnoresTheRowsBetweenItems) {
  for (int row : {8, 10, 12, 14, 16}) {
    m.console.MouseAt(40, row, kLeft);
    m.console.Pause(kHold);
  }
  m.console.MouseAt(40, 17, kLeft);
  EXPECT_EQ(MouseMenuPick(p, 5, 4), 0);
  EXPECT_GE(elapsedMs(), 5 * kHold);
}

TEST_F(MouseTest, OnlyTheLeftButtonAlonePicks) {
  m.console.MouseAt(40, 12, kRight);
  m.console.Pause(kHold);
  m.console.MouseAt(40, 12, kBoth);
  m.console.Pause(kHold);
  m.console.MouseAt(40, 12, 4);  // middle
  m.console.Pause(kHold);
  // This click is on a different row from the rejected ones so that the result tells them apart:
  // row 13 gives 7, whereas a wrongly accepted click on row 12 would have given 6.
  m.console.MouseAt(40, 13, kLeft);
  EXPECT_EQ(MouseMenuPick(p, 40, 6), 7);
  EXPECT_GE(elapsedMs(), 3 * kHold);
}

TEST_F(MouseTest, ItemsAboveHighestAreIgnored) {
  m.console.MouseAt(40, 15, kLeft);  // item 5 of a menu with items up to 4
  m.console.Pause(kHold);
  // Row 9 is item 2 of kind 4 and within the limit, so this click ends the wait.
  m.console.MouseAt(40, 9, kLeft);
  EXPECT_EQ(MouseMenuPick(p, 4, 4), 2);
}

TEST_F(MouseTest, ThePointerStaysInTheMenusWindow) {
  // Below and beside the window the pointer rests on its last row and column.
  const struct {
    int kind, highest, column, row, value;
  } cases[] = {
      {4, 5, 40, 25, 0},           // QTH menu: row 17
      {6, 40, 40, 25, kMouseOff},  // main menu: row 19
      {6, 40, 1, 1, 1},            // main menu: row 7
      {7, 24, 40, 25, kNoItem},    // satellite menu: row 20 is no item ...
      {2, 9, 80, 25, 0},           // antenna menu: row 17
      {11, 6, 40, 1, 1},           // row 6
  };
  for (const auto& c : cases) {
    fake::FakeMachine f;
    f.console.SetMouseSupport(true);
    f.console.MouseAt(c.column, c.row, kLeft);
    // In this table kNoItem marks the case that needs a second click; it is not a value the pick
    // returns. Row 25 is limited to row 20, which has no item in kind 7, and the click on row 19
    // then gives 24.
    if (c.value == kNoItem) {
      // ... so the pick waits for the next click.
      f.console.Pause(kHold);
      f.console.MouseAt(40, 19, kLeft);
      EXPECT_EQ(MouseMenuPick(f.program, c.highest, c.kind), 24);
      continue;
    }
    EXPECT_EQ(MouseMenuPick(f.program, c.highest, c.kind), c.value) << c.kind;
  }
}

TEST_F(MouseTest, PointerWindowOfEachKind) {
  // After a pick the window of its kind holds: positions far outside read
  // as the window's corner cells.
  const struct {
    int kind, highest, itemRow;
    int firstColumn, lastColumn, firstRow, lastRow;
  } cases[] = {
      {1, 8, 8, 16, 64, 7, 17},  {2, 9, 8, 16, 64, 7, 17},  {4, 5, 7, 10, 70, 7, 17},
      {5, 5, 7, 16, 64, 7, 17},  {6, 40, 7, 16, 64, 7, 19}, {7, 24, 6, 15, 64, 5, 20},
      {8, 24, 5, 15, 64, 5, 20}, {9, 4, 8, 16, 64, 7, 17},  {11, 6, 6, 16, 64, 6, 18},
  };
  for (const auto& c : cases) {
    fake::FakeMachine f;
    f.console.SetMouseSupport(true);
    // The click on item 1 is there to make the pick set its window. `itemRow` need not be the
    // window's first row: for kind 7 the item is on row 6 and the window starts at row 5.
    f.console.MouseAt(40, c.itemRow, kLeft);
    // An assertion that stops the test, because the positions read below mean nothing unless the
    // pick has succeeded.
    ASSERT_EQ(MouseMenuPick(f.program, c.highest, c.kind), 1) << "kind " << c.kind;
    int column = 0, row = 0, buttons = 0;
    f.console.MouseAt(80, 25, 0);
    ReadMouseCell(f.program, column, row, buttons);
    EXPECT_EQ(column, c.lastColumn) << "kind " << c.kind;
    EXPECT_EQ(row, c.lastRow) << "kind " << c.kind;
    f.console.MouseAt(1, 1, 0);
    ReadMouseCell(f.program, column, row, buttons);
    EXPECT_EQ(column, c.firstColumn) << "kind " << c.kind;
    EXPECT_EQ(row, c.firstRow) << "kind " << c.kind;
  }
}

TEST_F(MouseTest, HintInDisplayIntensity) {
  p.ScreenForeground = 15;
  p.DisplayType = 3;
  // Starting from low intensity proves that the bright 0x0F in the hint comes from ShowMouseHint
  // itself and not from the attribute already in force.
  m.Screen().SetAttribute(0x07);
  ShowMouseHint(p);
  EXPECT_EQ(fake::TextAt(m.Screen(), 28, 22, 27), " Wahl mit linker Maustaste ");
  EXPECT_EQ(fake::AttrAt(m.Screen(), 30, 22), 0x0F);
  EXPECT_EQ(m.Screen().Attribute(), 0x07);  // low intensity afterwards
}

TEST_F(MouseTest, KeysWaitWhileTheMousePicks) {
  m.console.MouseAt(40, 14, kLeft);
  m.console.Keys("5");
  EXPECT_EQ(MouseMenuPick(p, 40, 6), 8);
  // The pick must leave the keyboard alone: the '5' is still queued and goes to the next ReadKey.
  EXPECT_FALSE(m.console.ScriptDone());
  EXPECT_EQ(m.machine.ReadKey(), '5');
}

TEST_F(MouseTest, WithoutADriverThePickReturnsToTheKeyboard) {
  fake::FakeMachine f;  // no mouse
  f.program.MouseEnabled = true;
  int64_t before = f.clock.SystemMillis();
  // A missing driver gives the same result as a click on "Maus aus", so a caller can treat both as
  // a return to the keyboard.
  EXPECT_EQ(MouseMenuPick(f.program, 40, 6), kMouseOff);
  EXPECT_FALSE(f.program.MouseEnabled);
  // The message stands for three seconds of simulated time, after which the pick returns without
  // needing a key.
  EXPECT_EQ(f.clock.SystemMillis() - before, 3000);
  EXPECT_EQ(TextAt(f.Screen(), 6, 8, 27), "Maus nicht installiert !!!!");
  EXPECT_EQ(CharAt(f.Screen(), 5, 8), ' ');
}

TEST_F(MouseTest, CtrlAWithoutADriverKeepsTheMainMenuOnTheKeyboard) {
  fake::FakeMachine f;  // no mouse
  f.program.ScreenForeground = 15;
  f.program.DisplayType = 3;
  f.console.Keys("\x01");
  int64_t before = f.clock.SystemMillis();
  // The exception is the expected end: it shows that the menu, after the message, asked for
  // another key instead of waiting for the mouse.
  EXPECT_THROW(wellwerk::MainMenu(f.program), fake::OutOfKeys);  // waits for a key
  EXPECT_FALSE(f.program.MouseEnabled);
  EXPECT_GE(f.clock.SystemMillis() - before, 3000);
  EXPECT_EQ(RowText(f.Screen(), 19).find("Maus aus"), std::string::npos);
  EXPECT_NE(RowText(f.Screen(), 22).find("Bitte Ihre Wahl ?"), std::string::npos);
}

TEST_F(MouseTest, CtrlAWithADriverOperatesTheMainMenuByMouse) {
  m.console.Keys("\x01");
  // The queued click ends mouse operation at once. The menu then reads the keyboard, finds the
  // script empty and throws OutOfKeys.
  m.console.MouseAt(40, 19, kLeft);  // straight back: "Maus aus"
  EXPECT_THROW(wellwerk::MainMenu(p), fake::OutOfKeys);
  EXPECT_FALSE(p.MouseEnabled);
  EXPECT_LT(elapsedMs(), 3000);  // no message
  EXPECT_EQ(RowText(m.Screen(), 19).find("Maus aus"), std::string::npos);
  EXPECT_NE(RowText(m.Screen(), 22).find("Bitte Ihre Wahl ?"), std::string::npos);
}

// ---- DetectMouse and the driver calls ----

TEST_F(MouseTest, DetectMouseWithADriver) {
  DetectMouse(p);
  EXPECT_TRUE(p.MouseEnabled);
  // No time passed and row 8 is blank, so the message for a missing driver was not shown.
  EXPECT_EQ(elapsedMs(), 0);
  EXPECT_EQ(RowText(m.Screen(), 8), std::string(80, ' '));
  const platform::MousePointer& pointer = m.machine.Mouse().Pointer();
  EXPECT_FALSE(pointer.visible);  // shown and hidden again
  EXPECT_EQ(pointer.screenMask, 0xF000);
  // A text pointer ANDs the cell with the screen mask and XORs the result with the cursor mask.
  // The low byte is first cleared and then becomes 0x3F, so a '?' appears whatever character lies
  // beneath.
  EXPECT_EQ(pointer.cursorMask, 0xF03F);  // '?'
}

TEST_F(MouseTest, ReadMouseCellInTheWindow) {
  // With no window set yet, positions over the full 80 by 25 cells read back unchanged.
  DetectMouse(p);
  const struct {
    int column, row, buttons, wantColumn, wantRow;
  } unlimited[] = {{1, 1, 0, 1, 1}, {80, 25, 1, 80, 25}, {33, 9, 2, 33, 9}};
  for (const auto& c : unlimited) {
    m.console.MouseAt(c.column, c.row, c.buttons);
    // The starting values cannot occur as results, so an output that the call fails to write is
    // noticed.
    int column = 0, row = 0, buttons = -1;
    ReadMouseCell(p, column, row, buttons);
    EXPECT_EQ(column, c.wantColumn);
    EXPECT_EQ(row, c.wantRow);
    EXPECT_EQ(buttons, c.buttons);
  }
  // The order is first and last column, then first and last row. A position outside is moved to
  // the nearest cell inside: 1,1 reads as 16,7 and 80,25 as 64,19.
  SetMouseWindow(p, 16, 64, 7, 19);
  const struct {
    int column, row, wantColumn, wantRow;
  } limited[] = {{1, 1, 16, 7}, {80, 25, 64, 19}, {40, 12, 40, 12}, {16, 19, 16, 19}};
  for (const auto& c : limited) {
    m.console.MouseAt(c.column, c.row, 0);
    int column = 0, row = 0, buttons = -1;
    ReadMouseCell(p, column, row, buttons);
    EXPECT_EQ(column, c.wantColumn) << c.column;
    EXPECT_EQ(row, c.wantRow) << c.row;
  }
}

TEST_F(MouseTest, MarkMenuRowsAndHint) {
  MarkMenuRows(p, 64, 7, 17);
  for (int row = 1; row <= 25; ++row) {
    std::string text = RowText(m.Screen(), row);
    if (row >= 7 && row <= 17) {
      // The mark takes one cell in column 64, leaving 63 blanks before it and 16 after it.
      EXPECT_EQ(text, std::string(63, ' ') + "▓" + std::string(16, ' ')) << row;
      EXPECT_EQ(fake::AttrAt(m.Screen(), 64, row), 0x0F);
    } else {
      EXPECT_EQ(text, std::string(80, ' ')) << row;
    }
  }
  EXPECT_EQ(m.Screen().Attribute() & 0x08, 0);  // low intensity afterwards
  // The last row lies above the first, so the range is empty and nothing may be drawn.
  MarkMenuRows(p, 10, 5, 4);                    // none
  EXPECT_EQ(CharAt(m.Screen(), 10, 5), ' ');
  ShowMouseHint(p);
  EXPECT_EQ(TextAt(m.Screen(), 28, 22, 27), " Wahl mit linker Maustaste ");
}

TEST_F(MouseTest, ReadMenuChoiceByMouseAndByKeyboard) {
  p.MouseEnabled = true;
  m.console.MouseAt(40, 11, kLeft);
  // The arguments are the highest item, the kind, then the column and the first and last row of
  // the marks. Row 11 in kind 2 is item 4.
  EXPECT_EQ(ReadMenuChoice(p, 9, 2, 60, 8, 17), 4);
  // 178 is the shade character ▓ in CP437. Checking both end rows confirms that the whole range
  // was passed on.
  EXPECT_EQ(CharAt(m.Screen(), 60, 8), 178);
  EXPECT_EQ(CharAt(m.Screen(), 60, 17), 178);
  EXPECT_NE(RowText(m.Screen(), 22).find("Wahl mit linker Maustaste"), std::string::npos);

  fake::FakeMachine f;
  f.console.Keys("73");
  EXPECT_EQ(ReadMenuChoice(f.program, 5, 4, 60, 7, 17), 3);  // 7 is above highest
  // Keyboard operation draws no marks.
  EXPECT_EQ(CharAt(f.Screen(), 60, 7), ' ');

  // The mouse switched on without a driver: the keys choose after the message.
  fake::FakeMachine g;
  g.program.MouseEnabled = true;
  g.console.Keys("2");
  // The same call falls through from the failed pick to the keyboard, so the user still gets a
  // choice, and the mouse is disabled for later menus.
  EXPECT_EQ(ReadMenuChoice(g.program, 5, 4, 60, 7, 17), 2);
  EXPECT_FALSE(g.program.MouseEnabled);
}

// ---- the tracking screen's grid ----

TEST(TrackingGridKey, BandsAndSpecialRows) {
  // Five column bands give five letters per row, from 'a' at row 17 to 'z' at row 21; row 21 skips
  // 'x', which belongs to the command row 23. The band edges differ in that row: column 13 is a
  // gap on row 17 but still part of the first command on row 23. A gap gives 0, while a row
  // outside the grid returns the key passed in, here 'q'.
  const struct {
    int column, row;
    uint8_t key;
  } cases[] = {
      {3, 17, 'a'},
      {12, 17, 'a'},
      {16, 17, 'b'},
      {29, 17, 'b'},
      {31, 17, 'c'},
      {48, 17, 'c'},
      {50, 17, 'd'},
      {64, 17, 'd'},
      {66, 17, 'e'},
      {78, 17, 'e'},
      {5, 18, 'f'},
      {20, 18, 'g'},
      {40, 18, 'h'},
      {55, 18, 'i'},
      {70, 18, 'j'},
      {5, 19, 'k'},
      {40, 19, 'm'},
      {70, 19, 'o'},
      {5, 20, 'p'},
      {55, 20, 's'},
      {5, 21, 'u'},
      {20, 21, 'v'},
      {40, 21, 'w'},
      {55, 21, 'y'},
      {70, 21, 'z'},
      // Between and beside the bands.
      {2, 17, 0},
      {13, 17, 0},
      {15, 19, 0},
      {30, 20, 0},
      {49, 21, 0},
      {65, 18, 0},
      {79, 17, 0},
      // The command row.
      {3, 23, 1},
      {13, 23, 1},
      {14, 23, 0},
      {16, 23, 24},
      {28, 23, 24},
      {29, 23, 0},
      {31, 23, 'x'},
      {48, 23, 'x'},
      {50, 23, '1'},
      {63, 23, '1'},
      {64, 23, 0},
      {66, 23, 27},
      {78, 23, 27},
      {31, 24, 24},
      {48, 24, 24},
      {30, 24, 0},
      {55, 24, 0},
      // Other rows leave the key alone.
      {40, 22, 'q'},
      {40, 16, 'q'},
      {40, 25, 'q'},
      {5, 1, 'q'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrackingGridKey(c.column, c.row, 'q'), c.key) << c.column << "," << c.row;
}

TEST_F(MouseTest, PollMouseKeySetsUpTheDriverOnItsFirstPoll) {
  uint8_t key = 0;
  // The counter starts at 0, so this poll sets up the driver and shows the pointer even though no
  // button is pressed.
  PollMouseKey(p, key);  // no button
  EXPECT_EQ(key, 0);
  EXPECT_EQ(p.MousePollCounter, 1);
  EXPECT_TRUE(p.MouseEnabled);
  EXPECT_TRUE(m.machine.Mouse().Pointer().visible);

  // The pointer window is rows 17 to 23, columns 3 to 78.
  m.console.MouseAt(40, 25, kLeft);
  PollMouseKey(p, key);
  // Row 25 is limited to row 23, where column 40 lies in the band for 'x'.
  EXPECT_EQ(key, 'x');
  m.console.MouseAt(1, 1, kLeft);
  PollMouseKey(p, key);
  EXPECT_EQ(key, 'a');
  m.console.MouseAt(80, 19, kLeft);
  PollMouseKey(p, key);
  // Column 80 is limited to 78, the last column of the fifth band.
  EXPECT_EQ(key, 'o');
  m.console.MouseAt(14, 22, kLeft);  // row 22 is none of the grid's
  PollMouseKey(p, key);
  // The 'o' is left over from the previous poll: a click on row 22 does not touch the key, whereas
  // the gap on row 21 below sets it to 0.
  EXPECT_EQ(key, 'o');
  m.console.MouseAt(14, 21, kLeft);  // between the bands
  PollMouseKey(p, key);
  EXPECT_EQ(key, 0);
  m.console.MouseAt(14, 21, 0);
  key = 'g';
  PollMouseKey(p, key);
  // Without a button the key passes through, so a key from the keyboard survives the poll.
  EXPECT_EQ(key, 'g');
  // Seven polls have been made, each adding one; clicks and gaps count alike.
  EXPECT_EQ(p.MousePollCounter, 7);
  EXPECT_TRUE(m.machine.Mouse().Pointer().visible);
}

TEST_F(MouseTest, PollMouseKeyEscAndOneResetTheCounter) {
  const struct {
    int column, row, buttons;
    uint8_t keyIn, keyOut;
  } cases[] = {
      {40, 19, kRight, 'a', 27},  // a right click is ESC anywhere
      {5, 23, kBoth, 0, 27},     {55, 23, kLeft, 0, '1'},
      {70, 23, kLeft, 0, 27},    {40, 19, 0, 27, 27},  // ESC from the keyboard
      {40, 19, 0, '1', '1'},
  };
  for (const auto& c : cases) {
    fake::FakeMachine f;
    f.console.SetMouseSupport(true);
    // A counter of 1 together with a reset driver and a visible pointer imitates a tracking screen
    // already in operation, so the poll under test does not set up the driver again.
    f.program.MousePollCounter = 1;
    f.machine.Mouse().Reset();
    f.machine.Mouse().ShowPointer();
    f.console.MouseAt(c.column, c.row, c.buttons);
    uint8_t key = c.keyIn;
    PollMouseKey(f.program, key);
    EXPECT_EQ(key, c.keyOut) << c.column << "," << c.row;
    // Both 27 and '1' end mouse operation, whether they come from a click or from the keyboard:
    // the counter returns to 0 and the pointer is hidden.
    EXPECT_EQ(f.program.MousePollCounter, 0);
    EXPECT_FALSE(f.machine.Mouse().Pointer().visible);
    // The next poll, with the key handled, sets the driver up again.
    f.console.MouseAt(c.column, c.row, 0);
    // The key has to be cleared first; with 27 or '1' still in it, this poll would reset the
    // counter again.
    key = 0;
    PollMouseKey(f.program, key);
    EXPECT_EQ(f.program.MousePollCounter, 1);
    EXPECT_TRUE(f.machine.Mouse().Pointer().visible);
  }
}

TEST_F(MouseTest, PollCounterWrapsPast60000ToTwo) {
  fake::FakeMachine f;  // no driver: a new set-up would show the message
  f.program.MousePollCounter = 60000;
  uint8_t key = 'k';
  PollMouseKey(f.program, key);
  // The counter restarts at 2 and not at 0, because 0 would trigger another driver set-up in the
  // middle of tracking.
  EXPECT_EQ(f.program.MousePollCounter, 2);
  EXPECT_EQ(key, 'k');
  EXPECT_EQ(RowText(f.Screen(), 8), std::string(80, ' '));
  // A new FakeClock gives the common starting time, so equality means that no message delay has
  // run.
  EXPECT_EQ(f.clock.SystemMillis(), fake::FakeClock().SystemMillis());

  f.program.MousePollCounter = 59999;
  PollMouseKey(f.program, key);
  // 60000 itself is still reached by plain counting; the restart comes on the poll after it.
  EXPECT_EQ(f.program.MousePollCounter, 60000);

  // From 0 the poll sets the driver up: here there is none.
  f.program.MousePollCounter = 0;
  PollMouseKey(f.program, key);
  // The counter advances even though the set-up failed, so the next poll does not show the message
  // again.
  EXPECT_EQ(f.program.MousePollCounter, 1);
  EXPECT_EQ(TextAt(f.Screen(), 6, 8, 27), "Maus nicht installiert !!!!");
  EXPECT_FALSE(f.program.MouseEnabled);
}

}  // namespace
}  // namespace shell
