// From what a terminal delivers to the key codes of the PC keyboard:
// ordinary keys as their CP437 code, extended keys as 0 then the scan code.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/key_codes.h"

namespace platform {

// The named keys a terminal can report.
enum class TerminalKey {
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Home,
  Up,
  PageUp,
  Left,
  Right,
  End,
  Down,
  PageDown,
  Insert,
  Delete,
  Backspace,
  Enter,
  Unknown,
};

// Key codes for a named key; empty when the PC keyboard has no such key.
std::vector<uint8_t> TranslateTerminalKey(TerminalKey key);

// Key codes for a typed character (Unicode): control characters and ASCII as
// themselves (DEL as Backspace, LF as Enter, NUL as the extended key 0 3),
// letters of CP437 as their code;
// empty when the PC keyboard could not type it.
std::vector<uint8_t> TranslateCharacter(char32_t ch);

}  // namespace platform
