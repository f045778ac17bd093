// The program-wide state of wellwerk and the machine it runs on. Every
// operation takes the Program first; nothing else is global.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace shell {

struct Program {
  explicit Program(platform::Machine& m) : machine(m) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Machine& machine;

  // Command line: first letters of the two parameters, upper-cased.
  char ParamLetter1 = 'M';
  char ParamLetter2 = '0';

  bool MouseEnabled = false;
  bool SoundEnabled = false;
  // WELLWERK_MODEL=simple: every satellite with the own orbit model.
  bool SimpleOrbitModel = false;
  bool QuitRequested = false;

  // Colours from color.dat.
  uint8_t ScreenBackground = 0;
  uint8_t ScreenForeground = 0;
  uint8_t DisplayType = 0;

  // Result code of the last file operation.
  int16_t LastIoResult = 0;

  std::string OwnLocator;  // CP437, upper case

  // Working date of the satellite and EME computations.
  int CurrentDay = 0;
  int CurrentMonth = 0;
  int CurrentYearSince1900 = 0;

  // Glyphs of the big letters, 8 bytes per code; filled on first use.
  std::array<uint8_t, 2048> BigFont{};
  bool BigFontFilled = false;

  // Mouse: polls of the tracking grid since its last reset.
  uint16_t MousePollCounter = 0;

  // The logbook: the number of QSOs in logfile.dat, and the call of QSO n
  // in CallIndex[n - 1]. Both grow with the logbook, past 10,000 too.
  int32_t QsoCount = 0;
  std::vector<std::string> CallIndex;

  // Shorthands for the platform.
  platform::TextScreen& Screen() { return machine.Screen(); }
};

}  // namespace shell
