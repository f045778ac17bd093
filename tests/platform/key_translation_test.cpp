/*
 * Table tests for turning terminal input into the bytes of PC keyboard codes, with one function
 * for named keys and one for typed characters. Both return a byte sequence, which is empty when
 * the input types nothing.
 */
#include "platform/key_translation.h"

#include <gtest/gtest.h>

namespace {

using platform::TerminalKey;
using Codes = std::vector<uint8_t>;

// An extended key is a 0 followed by its code. F5 is 59 + 4 = 63 and F10 is 59 + 9 = 68, but F11
// goes on at 133, so the function keys are not one continuous range.
TEST(KeyTranslation, NamedKeysBecomeExtendedCodes) {
  const struct {
    TerminalKey key;
    Codes codes;
  } cases[] = {
      {TerminalKey::F1, {0, 59}},       {TerminalKey::F5, {0, 63}},
      {TerminalKey::F10, {0, 68}},      {TerminalKey::F11, {0, 133}},
      {TerminalKey::F12, {0, 134}},     {TerminalKey::Home, {0, 71}},
      {TerminalKey::Up, {0, 72}},       {TerminalKey::PageUp, {0, 73}},
      {TerminalKey::Left, {0, 75}},     {TerminalKey::Right, {0, 77}},
      {TerminalKey::End, {0, 79}},      {TerminalKey::Down, {0, 80}},
      {TerminalKey::PageDown, {0, 81}}, {TerminalKey::Insert, {0, 82}},
      {TerminalKey::Delete, {0, 83}},   {TerminalKey::Backspace, {8}},
      {TerminalKey::Enter, {13}},       {TerminalKey::Unknown, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::TranslateTerminalKey(c.key), c.codes) << static_cast<int>(c.key);
}

// 10 and 13 both end as 13, and 127 and 8 both as 8. A lone 0 would look like the first half of an
// extended key, hence the two bytes for it.
TEST(KeyTranslation, TypedCharacters) {
  const struct {
    char32_t ch;
    Codes codes;
  } cases[] = {
      {U'a', {'a'}},
      {U'Z', {'Z'}},
      {U'5', {'5'}},
      {U' ', {' '}},
      {1, {1}},
      {3, {3}},  // Ctrl-A, Ctrl-C are keys, not signals
      {26, {26}},
      {27, {27}},
      {9, {9}},
      {13, {13}},
      {10, {13}},
      {127, {8}},
      {8, {8}},
      {0, {0, 3}},  // Ctrl-Space: a whole extended key, as the PC's
                    // Ctrl-2
      {U'ä', {132}},
      {U'ö', {148}},
      {U'ü', {129}},
      {U'Ä', {142}},
      {U'Ö', {153}},
      {U'Ü', {154}},
      {U'ß', {225}},
      {U'€', {}},  // no CP437 form: nothing typed
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::TranslateCharacter(c.ch), c.codes) << static_cast<uint32_t>(c.ch);
}

}  // namespace
