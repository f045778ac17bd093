// The terminal as the program sees it: a place to show the text screen and
// a source of DOS key codes (extended keys as 0 followed by the scan code).
#pragma once

#include <cstdint>

#include "platform/text_screen.h"

namespace platform {

// Bits of the button state word.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// What the terminal last reported of its mouse, in text cells.
struct MouseReport {
  int buttons = 0;  // kLeftButton, kRightButton, kMiddleButton
  int column = 1;
  int row = 1;
};

// The text pointer: the cell under it is shown as (word AND screenMask) XOR
// cursorMask, word being its attribute (high byte) and character.
struct MousePointer {
  bool visible = false;
  int column = 1;
  int row = 1;
  uint16_t screenMask = 0xFFFF;
  uint16_t cursorMask = 0x7700;
  bool operator==(const MousePointer&) const = default;
};

class Console {
 public:
  virtual ~Console() = default;

  // Shows the screen if it changed since it was last shown.
  virtual void Present(const TextScreen& screen) = 0;
  // Waits at most waitMs for a key; true when one can be read.
  virtual bool KeyAvailable(int waitMs) = 0;
  // The next key code; waits for it.
  virtual uint8_t ReadKey() = 0;
  virtual void Bell() = 0;

  // Mouse events of the terminal, for the mouse driver.
  virtual bool HasMouse() { return false; }
  virtual MouseReport Mouse() { return {}; }
  // The driver was reset: buttons held now count once they were released.
  virtual void ResetMouse() {}
  // Waits at most waitMs for the mouse; false when the console cannot, and
  // the time should pass on the clock instead. Keys that come stay queued.
  virtual bool WaitForMouse(int waitMs) {
    (void)waitMs;
    return false;
  }
  // The pointer is drawn over the screen on output, never into it.
  virtual void SetPointer(const MousePointer& pointer) { (void)pointer; }

  // Hands the terminal to another program and takes it back.
  virtual void Suspend() {}
  virtual void Resume() {}
};

}  // namespace platform
