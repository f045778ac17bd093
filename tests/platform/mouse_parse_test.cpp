#include "platform/mouse_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::MouseEvent;
using platform::SgrStatus;

TEST(SgrMouse, CompleteReports) {
  const struct {
    std::string text;
    MouseEvent event;
  } cases[] = {
      {"\x1b[<0;40;12M", {MouseEvent::Press, platform::kLeftButton, 40, 12}},
      {"\x1b[<0;40;12m", {MouseEvent::Release, platform::kLeftButton, 40, 12}},
      {"\x1b[<2;1;1M", {MouseEvent::Press, platform::kRightButton, 1, 1}},
      {"\x1b[<1;80;25M", {MouseEvent::Press, platform::kMiddleButton, 80, 25}},
      {"\x1b[<2;7;9m", {MouseEvent::Release, platform::kRightButton, 7, 9}},
      // Shift, Meta and Control bits do not change the button.
      {"\x1b[<16;3;4M", {MouseEvent::Press, platform::kLeftButton, 3, 4}},
      {"\x1b[<6;3;4M", {MouseEvent::Press, platform::kRightButton, 3, 4}},
      // Motion without a button, with a button held, and the wheel move only.
      {"\x1b[<35;50;10M", {MouseEvent::Move, 0, 50, 10}},
      {"\x1b[<32;30;11M", {MouseEvent::Move, 0, 30, 11}},
      {"\x1b[<64;5;6M", {MouseEvent::Move, 0, 5, 6}},
      {"\x1b[<65;5;6M", {MouseEvent::Move, 0, 5, 6}},
      // A release of "no button" releases all of them.
      {"\x1b[<3;8;8M", {MouseEvent::Release, 0, 8, 8}},
      // Wider terminals than the PC screen.
      {"\x1b[<0;212;61M", {MouseEvent::Press, platform::kLeftButton, 212, 61}},
  };
  for (const auto& c : cases) {
    platform::SgrResult r = platform::ParseSgrMouse(c.text);
    EXPECT_EQ(r.status, SgrStatus::Complete) << c.text.substr(1);
    EXPECT_EQ(r.event, c.event) << c.text.substr(1);
  }
}

TEST(SgrMouse, BeginningsAndOtherInput) {
  const struct {
    std::string text;
    SgrStatus status;
  } cases[] = {
      {"\x1b", SgrStatus::Incomplete},
      {"\x1b[", SgrStatus::Incomplete},
      {"\x1b[<", SgrStatus::Incomplete},
      {"\x1b[<0", SgrStatus::Incomplete},
      {"\x1b[<0;", SgrStatus::Incomplete},
      {"\x1b[<0;40;12", SgrStatus::Incomplete},
      {"\x1b[<12345;1;1", SgrStatus::Incomplete},
      // Keys that begin with ESC, and ESC typed before other keys.
      {"\x1b[A", SgrStatus::NotMouse},
      {"\x1bx", SgrStatus::NotMouse},
      {"\x1b\x1b", SgrStatus::NotMouse},
      {"x", SgrStatus::NotMouse},
      // Malformed reports.
      {"\x1b[<;40;12M", SgrStatus::NotMouse},
      {"\x1b[<0;;12M", SgrStatus::NotMouse},
      {"\x1b[<0;40M", SgrStatus::NotMouse},
      {"\x1b[<0;40;12;1M", SgrStatus::NotMouse},
      {"\x1b[<0;40;12X", SgrStatus::NotMouse},
      {"\x1b[<0;40;12Mx", SgrStatus::NotMouse},
      {"\x1b[<123456;1;1M", SgrStatus::NotMouse},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::ParseSgrMouse(c.text).status, c.status) << c.text.substr(1);
}

MouseEvent press(int button, int column = 40, int row = 12) {
  return {MouseEvent::Press, button, column, row};
}
MouseEvent release(int button, int column = 40, int row = 12) {
  return {MouseEvent::Release, button, column, row};
}

TEST(MouseTracker, HeldButtonsAndPosition) {
  platform::MouseTracker t;
  platform::MouseReport r = t.Take();
  EXPECT_EQ(r.buttons, 0);
  EXPECT_EQ(r.column, 41);  // the middle of the screen before any report
  EXPECT_EQ(r.row, 13);
  t.Apply(press(platform::kLeftButton, 10, 5));
  t.Apply(press(platform::kRightButton, 11, 5));
  r = t.Take();
  EXPECT_EQ(r.buttons, 3);
  EXPECT_EQ(r.column, 11);
  EXPECT_EQ(t.Take().buttons, 3);  // still held
  t.Apply(release(platform::kRightButton));
  t.Apply({MouseEvent::Move, 0, 70, 20});
  r = t.Take();
  EXPECT_EQ(r.buttons, platform::kLeftButton);
  EXPECT_EQ(r.column, 70);
  EXPECT_EQ(r.row, 20);
  t.Apply(release(0));
  EXPECT_EQ(t.Take().buttons, 0);
}

TEST(MouseTracker, AQuickClickIsReportedOnce) {
  platform::MouseTracker t;
  t.Apply(press(platform::kLeftButton));
  t.Apply(release(platform::kLeftButton));
  EXPECT_EQ(t.Take().buttons, platform::kLeftButton);
  EXPECT_EQ(t.Take().buttons, 0);
}

TEST(MouseTracker, AButtonHeldOverAResetCountsAfterItsRelease) {
  platform::MouseTracker t;
  t.Apply(press(platform::kLeftButton));
  EXPECT_EQ(t.Take().buttons, platform::kLeftButton);
  t.Reset();
  EXPECT_EQ(t.Take().buttons, 0);  // the click that picked in the last menu
  t.Apply(press(platform::kRightButton));
  EXPECT_EQ(t.Take().buttons, platform::kRightButton);  // a new button counts
  t.Apply(release(platform::kLeftButton));
  t.Apply(press(platform::kLeftButton));
  EXPECT_EQ(t.Take().buttons, 3);

  // A click whose release came before the reset is forgotten by it.
  platform::MouseTracker u;
  u.Apply(press(platform::kLeftButton));
  u.Apply(release(platform::kLeftButton));
  u.Reset();
  EXPECT_EQ(u.Take().buttons, 0);
}

}  // namespace
