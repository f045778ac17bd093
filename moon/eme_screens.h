// The screens and printed lines of the EME menu, its data entry and the
// clock reading of the clock-synchronous display. They work on the record
// of one visit of the menu.
#pragma once

#include <cstdint>
#include <string>

#include "moon/moon_formulas.h"
#include "shell/program.h"

namespace moon {

// The menu choices.
enum EmeMode : int16_t {
  kBackToMainMenu = 0,
  kScreenList = 1,
  kPrinterList = 2,
  kClockDisplay = 3,
  kOneMoment = 4,
  kMoonPhases = 5,
};

// Working record of one visit of the EME menu; nothing of it is stored.
struct EmeState {
  int16_t mode = kScreenList;  // EmeMode
  double ut = 0;               // loop time, decimal hours
  double interval = 60;        // list step, whole minutes 1..120
  std::string timeText;        // FormatHours of the last computed time
  // The entered date of the lists, day, month and year - 1900.
  int16_t listDay = 0, listMonth = 0, listYear = 0;
  double phaseHours = 0;    // the time of the phase computation, without seconds
  int16_t pageLine = 0;     // lines on the current list page
  int16_t firstOutput = 0;  // outputs since the menu was drawn
  uint8_t lastKey = '1';

  // The date the loop computes for (four-digit year) and the entered time.
  double day = 0, month = 0, year = 0;
  double hour = 0, minute = 0;
  double phaseTime = 0;  // hour + minute/100, as the phase screen shows it

  double latitude = 0, longitude = 0;  // observer, degrees north and east
  MoonPosition position;
  MoonPhase phase;
};

// Date, start time and (lists) interval for modes 1, 2 and 4.
void ReadEmeInput(shell::Program& p, EmeState& s);
// Date and time of the phase screen.
void ReadPhaseInput(shell::Program& p, EmeState& s);
// The DOS time and date as loop time, phase hours and working date.
void ReadClockTime(shell::Program& p, EmeState& s);

void WriteScreenListHeader(shell::Program& p, const EmeState& s);
// One list line; pages of 16 lines, waiting for Enter between them in mode 1.
void WriteScreenListLine(shell::Program& p, EmeState& s);
// One printed line, the header before the first; the result code goes to
// LastIoResult.
void WritePrinterListLine(shell::Program& p, EmeState& s);
// Position and phase for the working date; values are rewritten in place.
void ShowMoonScreen(shell::Program& p, EmeState& s);
// The phase of s.phase for the entered moment; waits for Enter.
void ShowPhaseScreen(shell::Program& p, const EmeState& s);

// Waits for Enter; other keys, extended ones whole, are ignored.
void WaitForEnter(shell::Program& p);

}  // namespace moon
