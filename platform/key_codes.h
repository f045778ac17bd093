// The key codes of the PC keyboard the program reads: ordinary keys as their
// code, extended keys as 0 followed by a scan code.
#pragma once

#include <cstdint>

namespace platform {

namespace key {
inline constexpr uint8_t kExtended = 0;  // the first code of an extended key
inline constexpr uint8_t kCtrlA = 1;
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kCtrlX = 24;
inline constexpr uint8_t kEsc = 27;
inline constexpr uint8_t kDel = 127;  // the ASCII delete character
}  // namespace key

// Scan codes of the extended keys.
namespace scan {
inline constexpr uint8_t kNul = 3;  // Ctrl-2 (Ctrl-@): the PC's "character" NUL
inline constexpr uint8_t kF1 = 59, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77;
inline constexpr uint8_t kEnd = 79, kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

}  // namespace platform
