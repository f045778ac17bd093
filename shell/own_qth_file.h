// QTH.dat, the own locator: one 7-byte record, a length byte and six
// characters. Written by the main menu's locator entry, read by the
// satellite and EME subsystems, which create it with the default when it
// is missing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace shell {

inline constexpr char kOwnQthFile[] = "QTH.dat";
inline constexpr std::size_t kOwnQthLength = 6;
inline constexpr std::size_t kOwnQthRecordSize = 1 + kOwnQthLength;
inline constexpr char kDefaultLocator[] = "JO40AA";

// Two letters A-R, two digits, two letters A-X, in either case.
bool IsValidWorldLocator(std::string_view text);

std::string PackOwnQth(std::string_view locator);
// The locator a record holds; a length byte beyond six counts as six.
std::string UnpackOwnQth(std::string_view record);

// Reads the locator: 0, 2 when the file is missing, 100 when it is shorter
// than one record, or another DOS code.
int LoadOwnQthFile(platform::Files& files, std::string& locator);
// Replaces QTH.dat whole with the locator's record.
int StoreOwnQthFile(platform::Files& files, std::string_view locator);

}  // namespace shell
