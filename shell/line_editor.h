// The line editor under every text entry: the WordStar key codes the entry
// loops see once MapEditKey has translated the extended keys, which of them
// delete or clear, and the loop of an entry line that only grows at its end.
// The cursor editor of the edit screens (field_editor.h) takes its keys from
// here as well.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"
#include "shell/program.h"

namespace shell {

// The edit keys, after MapEditKey; those the keyboard names already keep
// its code.
namespace edit {
inline constexpr uint8_t kHome = platform::key::kCtrlA;           // Ctrl-A, Home
inline constexpr uint8_t kRight = 4;                              // Ctrl-D, cursor right
inline constexpr uint8_t kUp = 5;                                 // Ctrl-E, cursor up, PgUp
inline constexpr uint8_t kRightF = 6;                             // Ctrl-F
inline constexpr uint8_t kDelete = 7;                             // Ctrl-G, Del
inline constexpr uint8_t kBackspace = platform::key::kBackspace;  // Ctrl-H
inline constexpr uint8_t kEnter = platform::key::kEnter;
inline constexpr uint8_t kEnd = 17;                      // Ctrl-Q, End, F1
inline constexpr uint8_t kLeft = 19;                     // Ctrl-S, cursor left
inline constexpr uint8_t kClearT = 20;                   // Ctrl-T
inline constexpr uint8_t kInsert = 22;                   // Ctrl-V, Ins
inline constexpr uint8_t kDown = platform::key::kCtrlX;  // Ctrl-X, cursor down, PgDn
inline constexpr uint8_t kClearY = 25;                   // Ctrl-Y
inline constexpr uint8_t kEsc = platform::key::kEsc;
}  // namespace edit

// Key 0: reads the second code and replaces the key by its edit key; a
// second code without one stands for itself (F7, 65, gives 'A').
void MapEditKey(Program& p, uint8_t& key);
// The next key, through MapEditKey.
uint8_t ReadEditKey(Program& p);

// Every character code the edit screens take: the CP437 graphics and
// letters above 127 too, but neither control codes nor 127 and 255.
bool IsPrintableKey(uint8_t key);
// In an entry line: Del, Backspace and cursor left take back the last
// character; Home, Ctrl-T and Ctrl-Y empty the line.
bool IsDeleteLeftKey(uint8_t key);
bool IsClearKey(uint8_t key);

// The keys of one kind of entry line.
struct LineKeys {
  bool (*isCharacter)(uint8_t key);
  bool (*isEnd)(uint8_t key);
  bool rightDeletes = false;  // cursor right deletes as well (number fields)
};

// Reads edit keys until an end key and returns it. A character key goes to
// type(key), a delete key to deleteLeft(), a clear key to clear(); the line
// keeps its own text and screen.
template <class Type, class DeleteLeft, class Clear>
uint8_t EnterLine(Program& p, const LineKeys& keys, Type type, DeleteLeft deleteLeft, Clear clear) {
  for (;;) {
    const uint8_t key = ReadEditKey(p);
    if (keys.isCharacter(key)) {
      type(key);
    } else if (IsDeleteLeftKey(key) || (keys.rightDeletes && key == edit::kRight)) {
      deleteLeft();
    } else if (IsClearKey(key)) {
      clear();
    }
    if (keys.isEnd(key)) return key;
  }
}

}  // namespace shell
