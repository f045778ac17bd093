// The real terminal, through ncursesw: the 80x25 screen drawn at the top
// left in the 16 PC colours, keys translated to PC key codes, Ctrl-C and
// Ctrl-Break delivered as keys.
#pragma once

#include <cstdint>
#include <cwchar>
#include <deque>

#include "platform/console.h"
#include "platform/mouse_parse.h"

namespace platform {

class CursesTerminal : public Console {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const TextScreen& screen) override;
  bool KeyAvailable(int waitMs) override;
  uint8_t ReadKey() override;
  void Bell() override;
  void Suspend() override;
  void Resume() override;
  bool HasMouse() override { return mouse_; }
  MouseReport Mouse() override;
  void ResetMouse() override { tracker_.Reset(); }
  bool WaitForMouse(int waitMs) override;
  void SetPointer(const MousePointer& pointer) override;

  // At the normal end of the program: leave the terminal cleared in the
  // given attribute, as the program left its screen.
  void LeaveScreenInAttribute(uint8_t attr);
  // At the end of a program whose last screen must stay readable (the
  // alternate screen would take it away): the screen as it is now is written
  // to the terminal's own screen, down to its last row that is not blank.
  void LeaveScreenShowing(const TextScreen& screen);

 private:
  // Reads what the terminal sends within waitMs (-1: until something).
  bool poll(int waitMs);  // true when something was read
  int earlyTimeouts_ = 0;
  // What get_wch gave: a key, a resize or a mouse report.
  void take(int kind, wint_t ch);
  // After an ESC: an SGR mouse report that curses did not decode, or keys.
  void takeEscape();
  void takeCursesMouse();
  bool tooSmall() const;
  void waitUntilBigEnough();
  void draw(const TextScreen& screen);
  // One cell at its place, in its colours.
  void putCell(int column, int row, Cell cell) const;

  std::deque<uint8_t> keys_;
  const TextScreen* shown_ = nullptr;
  uint64_t shownVersion_ = 0;
  // What the terminal shows now; a screen rewritten with the same content
  // (a clock's pass) is not drawn again.
  TextScreen::CellArray shownCells_{};
  int shownColumn_ = 0;
  int shownRow_ = 0;
  CursorShape shownShape_ = CursorShape::Underline;
  bool shownValid_ = false;
  bool colors16_ = false;
  bool suspended_ = false;
  bool finished_ = false;
  uint8_t exitAttr_ = 0x07;
  bool leaveShown_ = false;
  TextScreen::CellArray leaveCells_{};
  bool mouse_ = false;
  MouseTracker tracker_;
  MousePointer pointer_;
  bool pointerMoved_ = false;
};

}  // namespace platform
