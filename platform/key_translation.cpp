#include "platform/key_translation.h"

#include "platform/cp437.h"

namespace platform {

std::vector<uint8_t> TranslateTerminalKey(TerminalKey key) {
  auto extended = [](uint8_t code) { return std::vector<uint8_t>{0, code}; };
  switch (key) {
    case TerminalKey::F11:
      return extended(scan::kF11);
    case TerminalKey::F12:
      return extended(scan::kF12);
    case TerminalKey::Home:
      return extended(scan::kHome);
    case TerminalKey::Up:
      return extended(scan::kUp);
    case TerminalKey::PageUp:
      return extended(scan::kPageUp);
    case TerminalKey::Left:
      return extended(scan::kLeft);
    case TerminalKey::Right:
      return extended(scan::kRight);
    case TerminalKey::End:
      return extended(scan::kEnd);
    case TerminalKey::Down:
      return extended(scan::kDown);
    case TerminalKey::PageDown:
      return extended(scan::kPageDown);
    case TerminalKey::Insert:
      return extended(scan::kInsert);
    case TerminalKey::Delete:
      return extended(scan::kDelete);
    case TerminalKey::Backspace:
      return {key::kBackspace};
    case TerminalKey::Enter:
      return {key::kEnter};
    case TerminalKey::Unknown:
      return {};
    default:
      break;
  }
  // F1-F10 are consecutive.
  int n = static_cast<int>(key) - static_cast<int>(TerminalKey::F1);
  if (n >= 0 && n <= scan::kF10 - scan::kF1) return extended(static_cast<uint8_t>(scan::kF1 + n));
  return {};
}

std::vector<uint8_t> TranslateCharacter(char32_t ch) {
  if (ch == key::kDel) return {key::kBackspace};  // most terminals send DEL for Backspace
  if (ch == '\n') return {key::kEnter};           // a terminal in newline mode sends LF
  // NUL (Ctrl-Space, Ctrl-2, Ctrl-@) alone would make the next key read as
  // a scan code; the PC gave 0 and 3 for Ctrl-2, which no screen uses.
  if (ch == 0) return {key::kExtended, scan::kNul};
  if (ch < 128) return {static_cast<uint8_t>(ch)};
  auto code = UnicodeToCp437(ch);
  if (!code || *code < 128) return {};
  return {*code};
}

}  // namespace platform
