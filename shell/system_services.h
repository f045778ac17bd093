// The station computer's services of the main menu: DOS date and time in
// UTC, the own locator in QTH.dat, the big clock and a command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/program.h"

namespace shell {

// What makes an entered text a world locator. The rule belongs to the
// locator subsystem, which sits above the shell, so the caller hands it in.
using LocatorRule = bool (*)(std::string_view text);

// QTH.dat: one record, the locator as a length byte and six characters.
inline constexpr char kOwnQthFile[] = "QTH.dat";
inline constexpr std::size_t kOwnQthLength = 6;
inline constexpr std::size_t kOwnQthRecordSize = 1 + kOwnQthLength;

std::string PackOwnQth(std::string_view locator);
// The locator a record holds; a length byte beyond six counts as six.
std::string UnpackOwnQth(std::string_view record);

void SetDosDateTime(Program& p);
void EnterOwnQth(Program& p, LocatorRule isValidLocator);
void BigClock(Program& p);
void DosShell(Program& p);

}  // namespace shell
