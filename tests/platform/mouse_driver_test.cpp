/*
 * Checks the mouse driver on a fake machine: the tests place the mouse in cells through the
 * console and read it back from the driver in pixels. Limits, pointer masks and the balance of
 * shows and hides are state of the driver, so the order of calls within a test matters. The
 * pointer test calls ReadState before it looks at the pointer's cell.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include "tests/support/fake_machine.h"

namespace {

using platform::Cell;
using platform::MousePointer;
using platform::MouseState;

// Cells count from 1, pixels from 0: pixel 199 is in cell 199 / 8 + 1 = 25. The way back gives a
// cell's first pixel, (80 - 1) * 8 = 632, so 639 does not survive a round trip.
TEST(MousePixels, CellsAreEightPixels) {
  const struct {
    int pixel, cell;
  } cases[] = {{0, 1}, {7, 1}, {8, 2}, {192, 25}, {199, 25}, {632, 80}, {639, 80}};
  for (const auto& c : cases) EXPECT_EQ(platform::CellFromPixel(c.pixel), c.cell) << c.pixel;
  EXPECT_EQ(platform::PixelFromCell(1), 0);
  EXPECT_EQ(platform::PixelFromCell(80), 632);
  EXPECT_EQ(platform::PixelFromCell(25), 192);
}

// The word has the attribute in its high byte and the character in the low one. It is ANDed with
// the first mask, then XORed with the second: 0x1E41 & 0xF000 = 0x1000, and 0x1000 ^ 0xF03F =
// 0xE03F, a '?' with attribute 0xE0.
TEST(MousePointerCell, MasksOfTheWord) {
  const MousePointer question{true, 1, 1, 0xF000, 0xF03F};
  const struct {
    Cell under;
    MousePointer pointer;
    Cell shown;
  } cases[] = {
      // '?' in black on the inverted background; the blink bit is inverted too.
      {{' ', 0x07}, question, {'?', 0xF0}},
      {{'A', 0x1E}, question, {'?', 0xE0}},
      {{'A', 0x9F}, question, {'?', 0x60}},
      {{'A', 0x70}, question, {'?', 0x80}},
      // The drivers' default: the cell in inverse colours.
      {{'A', 0x07}, {true, 1, 1, 0x77FF, 0x7700}, {'A', 0x70}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::PointerCell(c.under, c.pointer), c.shown);
}

// m must stay declared before driver, whose initializer uses it. Mouse support is switched on
// after both exist.
struct MouseDriverTest : ::testing::Test {
  MouseDriverTest() { m.console.SetMouseSupport(true); }
  fake::FakeMachine m;
  platform::MouseDriver& driver = m.machine.Mouse();
};

TEST_F(MouseDriverTest, NoMouseNoDriver) {
  fake::FakeMachine none;
  platform::MouseDriver& d = none.machine.Mouse();
  none.console.MouseAt(40, 12, 1);
  EXPECT_EQ(d.Reset(), 0);
  d.ShowPointer();
  EXPECT_FALSE(d.Pointer().visible);
  EXPECT_EQ(d.ReadState(), MouseState{});
}

TEST_F(MouseDriverTest, ShowsAfterAsManyShowsAsHides) {
  EXPECT_EQ(driver.Reset(), platform::kMouseInstalled);
  EXPECT_FALSE(driver.Pointer().visible);
  driver.ShowPointer();
  EXPECT_TRUE(driver.Pointer().visible);
  driver.ShowPointer();  // never more than shown
  driver.HidePointer();
  EXPECT_FALSE(driver.Pointer().visible);
  driver.HidePointer();
  driver.ShowPointer();
  EXPECT_FALSE(driver.Pointer().visible);
  driver.ShowPointer();
  EXPECT_TRUE(driver.Pointer().visible);
  driver.Reset();
  EXPECT_FALSE(driver.Pointer().visible);
}

TEST_F(MouseDriverTest, PositionInPixelsWithinTheLimits) {
  driver.Reset();
  m.console.MouseAt(1, 1, 0);
  EXPECT_EQ(driver.ReadState(), (MouseState{0, 0, 0}));
  m.console.MouseAt(80, 25, 1);
  EXPECT_EQ(driver.ReadState(), (MouseState{1, 632, 192}));
  // Column 120 would be pixel 952; it is held at 639, the last pixel, not at 632, where the last
  // cell begins.
  m.console.MouseAt(120, 40, 2);  // a terminal larger than the PC screen
  EXPECT_EQ(driver.ReadState(), (MouseState{2, 639, 199}));

  driver.SetHorizontalLimits(120, 512);
  // The two values are put in order, so the rows run from pixel 48 to 144.
  driver.SetVerticalLimits(144, 48);  // given the wrong way round
  m.console.MouseAt(1, 1, 0);
  EXPECT_EQ(driver.ReadState(), (MouseState{0, 120, 48}));
  m.console.MouseAt(80, 25, 0);
  EXPECT_EQ(driver.ReadState(), (MouseState{0, 512, 144}));
  m.console.MouseAt(30, 10, 0);
  EXPECT_EQ(driver.ReadState(), (MouseState{0, 232, 72}));

  driver.Reset();  // the whole screen again
  m.console.MouseAt(80, 25, 0);
  EXPECT_EQ(driver.ReadState(), (MouseState{0, 632, 192}));
}

TEST_F(MouseDriverTest, PointerFollowsTheReadsAndStaysOffTheScreen) {
  driver.Reset();
  driver.SetTextPointer(0, 0xF000, 0xF03F);
  driver.SetTextPointer(1, 0x0000, 0x0000);  // a hardware cursor: not ours to draw
  driver.ShowPointer();
  m.console.MouseAt(70, 20, 0);
  // Pixel 72 lies in row 72 / 8 + 1 = 10, so the pointer stops there although the mouse is in row
  // 20.
  driver.SetVerticalLimits(0, 8 * 9);
  driver.ReadState();
  EXPECT_EQ(driver.Pointer(), (MousePointer{true, 70, 10, 0xF000, 0xF03F}));
  EXPECT_EQ(fake::CharAt(m.Screen(), 70, 10), ' ');
  // An equal version to that of a fresh screen shows that drawing the pointer did not count as a
  // change of the text.
  EXPECT_EQ(m.Screen().Version(), platform::TextScreen().Version());
}

}  // namespace
