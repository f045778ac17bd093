/*
 * Keeps the state of a PC mouse driver in pixels and turns it into the pointer the terminal draws.
 * The state changes end in updatePointer, which calls the console only when the pointer differs
 * from the last one sent. Without a mouse, Reset answers 0 and the other calls change nothing.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace platform {

Cell PointerCell(Cell under, const MousePointer& pointer) {
  auto word = static_cast<uint16_t>(under.attr << 8 | under.ch);
  // The default masks swap grey on black for black on grey: 0x0741 & 0x77FF stays 0x0741, and ^
  // 0x7700 gives 0x7041.
  auto shown = static_cast<uint16_t>((word & pointer.screenMask) ^ pointer.cursorMask);
  return Cell{static_cast<uint8_t>(shown & 0xFF), static_cast<uint8_t>(shown >> 8)};
}

uint16_t MouseDriver::Reset() {
  if (!installed()) return 0;
  showCount_ = -1;
  minX_ = 0;
  maxX_ = kMaxX;
  minY_ = 0;
  maxY_ = kMaxY;
  screenMask_ = 0x77FF;
  cursorMask_ = 0x7700;
  console_.ResetMouse();
  updatePointer();
  return kMouseInstalled;
}

void MouseDriver::ShowPointer() {
  if (!installed()) return;
  // The count stops at 0, so surplus shows are not saved up, while each hide needs its own show.
  if (showCount_ < 0) ++showCount_;
  updatePointer();
}

void MouseDriver::HidePointer() {
  if (!installed()) return;
  --showCount_;
  updatePointer();
}

MouseState MouseDriver::ReadState() {
  if (!installed()) return {};
  MouseReport report = console_.Mouse();
  x_ = PixelFromCell(report.column);
  y_ = PixelFromCell(report.row);
  // The limits hold for the stored position only; the next read starts again from the terminal's
  // cell.
  clampPosition();
  updatePointer();
  return MouseState{report.buttons, x_, y_};
}

void MouseDriver::SetHorizontalLimits(int minimum, int maximum) {
  if (!installed()) return;
  if (minimum > maximum) std::swap(minimum, maximum);
  minX_ = minimum;
  maxX_ = maximum;
  clampPosition();
  updatePointer();
}

void MouseDriver::SetVerticalLimits(int minimum, int maximum) {
  if (!installed()) return;
  if (minimum > maximum) std::swap(minimum, maximum);
  minY_ = minimum;
  maxY_ = maximum;
  clampPosition();
  updatePointer();
}

void MouseDriver::SetTextPointer(int type, uint16_t screenMask, uint16_t cursorMask) {
  if (!installed() || type != 0) return;
  screenMask_ = screenMask;
  cursorMask_ = cursorMask;
  updatePointer();
}

void MouseDriver::clampPosition() {
  x_ = std::clamp(x_, minX_, maxX_);
  y_ = std::clamp(y_, minY_, maxY_);
}

void MouseDriver::updatePointer() {
  MousePointer now{showCount_ == 0, CellFromPixel(x_), CellFromPixel(y_), screenMask_, cursorMask_};
  if (now == pointer_) return;
  pointer_ = now;
  console_.SetPointer(pointer_);
}

}  // namespace platform
