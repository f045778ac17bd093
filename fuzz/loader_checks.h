// The properties every file the program reads must keep, whatever its
// bytes: each check writes the file (or pair of files) into the current
// directory, loads it through the program's own code on a machine with no
// one at it, and compares what was loaded with what the bytes say, decoded
// here on their own. Shared by the fuzz targets and the deterministic
// tests; a check gives the first property that failed, empty when all hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/machine.h"
#include "tests/support/fake_machine.h"

namespace fuzz {

// The one machine of the process the checks load on, with no one at it:
// every read is answered by Enter and counted, so a check knows how many
// error windows were shown. The checks build a fresh Program on it for
// each load.
class QuietMachine {
 public:
  static QuietMachine& Shared();
  QuietMachine(const QuietMachine&) = delete;
  QuietMachine& operator=(const QuietMachine&) = delete;
  platform::Machine& Machine() { return quiet_.machine; }
  int KeysRead() const { return quiet_.console.KeysRead(); }
  void CountKeysAgain() { quiet_.console.CountKeysAgain(); }

 private:
  QuietMachine() { quiet_.console.AnswerAfterScript('\r'); }
  fake::QuietMachine quiet_;
};

// One input for a pair of files: a little-endian 16-bit length, that many
// bytes of the first file (fewer when the input ends), the rest the second.
std::pair<std::string_view, std::string_view> SplitPair(std::string_view input);
// The input SplitPair splits into these two files.
std::string JoinPair(std::string_view first, std::string_view second);

// The name of the element file the element check loads.
inline constexpr char kElementFileName[] = "AO13.DAT";

std::string CheckColorFile(std::string_view bytes);
std::string CheckOwnQthFile(std::string_view bytes);
std::string CheckElementFile(std::string_view bytes);
// The orbit and a position computed from whatever set the file holds.
std::string CheckElementOrbit(std::string_view bytes);
std::string CheckSatelliteNames(std::string_view bytes);
std::string CheckStationData(std::string_view bytes);
std::string CheckLogbook(std::string_view log, std::string_view index);
std::string CheckCardFile(std::string_view data, std::string_view index);
std::string CheckCardMask(std::string_view bytes);
// An .adi text as the ADIF import reads it, and imported into an empty
// logbook.
std::string CheckAdifImport(std::string_view text);
// logfile.ext of any content beside three QSOs: read without a failure,
// only whole and unchanged lines taken, the export never stopped by it.
std::string CheckKeptValues(std::string_view bytes);
// Element sets in the text form wellwerk-tle imports.
std::string CheckTwoLineElements(std::string_view text);
// The two-line file beside an imported element file (the ISS set of
// 2026 November 10), as the satellite menu loads it and the screens
// compute with the model it chooses.
inline constexpr char kTwoLineElementFileName[] = "ISS.DAT";
std::string CheckTwoLineFile(std::string_view text);

}  // namespace fuzz
