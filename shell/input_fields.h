// Keyboard entry: text and number fields drawn at the cursor, the menu-digit
// reader, the J/N question and German upper-casing. The edit keys and their
// translation from extended keys are in line_editor.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shell/line_editor.h"
#include "shell/program.h"

namespace shell {

// One key as the keyboard gives it: an ordinary key, or an extended key
// (code 0) with its scan code, read together so that the scan code never
// reaches the next reader as a key of its own.
struct WholeKey {
  uint8_t code = 0;
  uint8_t scan = 0;  // only for an extended key
  bool Extended() const { return code == 0; }
};
WholeKey ReadWholeKey(Program& p);

// Key 0: reads and drops the second code; the key becomes '0'.
void MapExtendedToZero(Program& p, uint8_t& key);

// Entered text (CP437, at most 80 characters) / number; fields start at the
// cursor and echo what is typed.
std::string ReadTextField(Program& p, int maxLength);
double ReadNumberField(Program& p, int maxLength);

// Writes the prompt (CP437) centred on the row and reads a number field of
// the given length after it, again on the same row until accept takes it.
double ReadAcceptedNumber(Program& p, std::string_view prompt, int row, int maxLength,
                          const std::function<bool(double)>& accept);
// The entry's whole part (Trunc) lies in lowest..highest.
bool WholePartIn(double value, double lowest, double highest);

// Waits for a digit key 0..highest and returns its value.
int ReadMenuDigit(Program& p, int highest);

// Whether each key the J/N question reads is shown (upper-cased) at the
// cursor, which stays where it was.
enum class YesNoEcho { Silent, AtCursor };
// Reads keys until one that upper-cases to J (true) or N (false); other
// keys, both codes of an extended key included, are passed over.
bool ReadYesNo(Program& p, YesNoEcho echo = YesNoEcho::Silent);

// Keeps the first 80 characters, the capacity of the texts it is meant for.
std::string UpperGerman(std::string_view text);

}  // namespace shell
