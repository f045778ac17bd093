// From what a terminal delivers to the key codes of the PC keyboard:
// ordinary keys as their CP437 code, extended keys as 0 then the scan code.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The named keys a terminal can report.
enum class TerminalKey {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
  Backspace, Enter, Unknown,
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr uint8_t kF1 = 59, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77;
inline constexpr uint8_t kEnd = 79, kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

// Key codes for a named key; empty when the PC keyboard has no such key.
std::vector<uint8_t> TranslateTerminalKey(TerminalKey key);

// Key codes for a typed character (Unicode): control characters and ASCII as
// themselves (DEL as Backspace, LF as Enter), letters of CP437 as their code;
// empty when the PC keyboard could not type it.
std::vector<uint8_t> TranslateCharacter(char32_t ch);

}  // namespace platform
