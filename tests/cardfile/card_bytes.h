// Card-file bytes as they lie on disk and screen helpers, written out by
// hand for the card-file tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "tests/support/fake_machine.h"

namespace cardfile::test {

// A length-prefixed string of the given capacity.
inline std::string Short(const std::string& text, std::size_t capacity) {
  std::string bytes(1, static_cast<char>(text.size()));
  bytes += text;
  bytes.resize(1 + capacity, '\0');
  return bytes;
}

// One datei.dat record: the given fields first, a single blank in the rest.
inline std::string RecordBytes(const std::vector<std::string>& given) {
  std::string bytes;
  for (const std::string& f : given) bytes += Short(f, 52);
  for (std::size_t k = given.size(); k < 12; ++k) bytes += Short(" ", 52);
  return bytes;
}

inline const std::string kDefaultLabel = std::string(23, '.') + ":";
inline const std::string kIndexLabel = "*I*" + std::string(20, '.') + ":";

// The cells where WriteCentered puts `text` (UTF-8), a blank either side.
inline std::string Centered(const platform::TextScreen& s, int row, const std::string& text) {
  const int cells = static_cast<int>(platform::Cp(text).size());
  return fake::TextAt(s, 40 - cells / 2, row, cells + 2);
}

}  // namespace cardfile::test
