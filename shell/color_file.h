// color.dat: background colour, text colour and display type, one byte
// each. Shared by wellwerk, which reads it at start, and install, which
// writes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

namespace shell {

inline constexpr char kColorFile[] = "color.dat";

// The most of an existing color.dat a store carries over.
inline constexpr std::size_t kColorFileKept = 64 * 1024;

struct ColorSettings {
  uint8_t background = 0;
  uint8_t foreground = 15;
  uint8_t displayType = 3;
};

// Reads the three bytes: 0, 2 when the file is missing, 100 when it is
// shorter (the bytes it has are taken), or another DOS code.
int LoadColorFile(platform::Files& files, ColorSettings& settings);
// Replaces the first three bytes; bytes of an existing file beyond them
// stay as they are. The file is replaced whole, never truncated in place.
// One longer than kColorFileKept is no colour file: it is left alone
// (platform::kTooLarge).
int StoreColorFile(platform::Files& files, const ColorSettings& settings);

}  // namespace shell
