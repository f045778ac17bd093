// The PC mouse driver over the terminal's mouse: reset and detect, show and
// hide the text pointer, read buttons and position, limit the position, and
// define the text pointer. Positions are pixels of a 640x200 grid of 8x8
// pixel cells, as drivers give them in text mode.
#pragma once

#include <cstdint>

#include "platform/console.h"
#include "platform/text_screen.h"

namespace platform {

inline constexpr int kCellPixels = 8;

// Pixel of a cell's top-left corner, and the cell a pixel lies in; 1-based cells.
constexpr int PixelFromCell(int cell) {
  return (cell - 1) * kCellPixels;
}
constexpr int CellFromPixel(int pixel) {
  return pixel / kCellPixels + 1;
}

// Reset's answer when a driver is installed.
inline constexpr uint16_t kMouseInstalled = 0xFFFF;

// The result of reading the driver: button state word (bit 0 left, bit 1
// right) and the position in pixels.
struct MouseState {
  int buttons = 0;
  int x = 0;
  int y = 0;
  bool operator==(const MouseState&) const = default;
};

// The cell as the pointer shows it.
Cell PointerCell(Cell under, const MousePointer& pointer);

class MouseDriver {
 public:
  explicit MouseDriver(Console& console) : console_(console) {}
  MouseDriver(const MouseDriver&) = delete;
  MouseDriver& operator=(const MouseDriver&) = delete;

  // Function 0: pointer hidden, whole screen, default pointer; kMouseInstalled
  // when the terminal has a mouse, else 0.
  uint16_t Reset();
  // Functions 1 and 2: the pointer shows when there were as many shows as
  // hides since the reset plus one.
  void ShowPointer();
  void HidePointer();
  // Function 3.
  MouseState ReadState();
  // Functions 7 and 8: the position stays within these pixels.
  void SetHorizontalLimits(int minimum, int maximum);
  void SetVerticalLimits(int minimum, int maximum);
  // Function 10; only the software pointer (type 0) is drawn, so a hardware
  // one (type 1) keeps the masks as they are.
  void SetTextPointer(int type, uint16_t screenMask, uint16_t cursorMask);

  // The pointer as the terminal was last told.
  const MousePointer& Pointer() const { return pointer_; }

 private:
  static constexpr int kMaxX = 639;
  static constexpr int kMaxY = 199;

  bool installed() { return console_.HasMouse(); }
  void clampPosition();
  // Tells the terminal where and how the pointer shows.
  void updatePointer();

  Console& console_;
  int showCount_ = -1;
  int minX_ = 0;
  int maxX_ = kMaxX;
  int minY_ = 0;
  int maxY_ = kMaxY;
  int x_ = PixelFromCell(kColumns / 2 + 1);
  int y_ = PixelFromCell(kRows / 2 + 1);
  uint16_t screenMask_ = 0x77FF;
  uint16_t cursorMask_ = 0x7700;
  MousePointer pointer_;
};

}  // namespace platform
