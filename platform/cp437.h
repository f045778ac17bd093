// Code page 437, the character set of every text the program shows, stores
// or prints. Strings inside the program are CP437 bytes in a std::string;
// source literals are written in UTF-8 and converted once with Cp() or _cp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point shown for a CP437 byte (0 shows as a blank).
char32_t Cp437ToUnicode(uint8_t code);

// CP437 byte for a Unicode code point, if the code page has it.
std::optional<uint8_t> UnicodeToCp437(char32_t cp);

// UTF-8 text to CP437 bytes; characters without a CP437 form become '?'.
std::string Cp(std::string_view utf8);

// CP437 bytes to UTF-8, for tests and for the terminal.
std::string CpToUtf8(std::string_view cp437);

// Appends the UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace platform

// "Grüße"_cp is the CP437 form of a UTF-8 literal.
inline std::string operator""_cp(const char* s, std::size_t n) {
  return platform::Cp(std::string_view(s, n));
}
