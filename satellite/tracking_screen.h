// The tracking screen: every quantity of one propagation step on one page,
// run clock-synchronously (with the DX places, the specialists' page and
// the jump into the logbook) or for one chosen moment (with the menu at the
// bottom), and the date and time questions the single computations, lists
// and the sun-angle screen ask first.
//
// The satellite menu drives these with the state in SatelliteContext
// (TrackingMode, ProgramOption, LastKey, KeyPollCount, RefreshCount,
// InfoPageOpen); it sets LastKey to '9' each time it shows its main menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "satellite/satellite_context.h"
#include "shell/program.h"

namespace satellite {

enum TrackingModeCode : int16_t {
  kLeaveTracking = 0,      // back to the satellite menu
  kFifteenMinutesOn = 1,   // the next moment, 0.25 hours later
  kNewDate = 2,            // date and time asked again
  kNewTime = 3,            // time asked again
  kClockSynchronous = 4,   // RunTracking
  kOrbitListMode = 5,      // the orbit list is printed (clock texts without seconds)
  kSatInfoFromMenu = 6,    // the specialists' page from the bottom menu
  kNoTrackingChoice = 99,  // no valid mouse choice yet
};

// ProgramOption of the day list: TrackingStep then neither counts key polls
// nor draws.
inline constexpr int16_t kDayListOption = 6;

// A DX place of the table under the values: key, text at its cell,
// locator and the hours its local time differs from the plain 15-degree zone.
struct DxPlace {
  char key;
  const char* text;  // CP437 (ASCII)
  int row;
  int column;
  const char* locator;  // nullptr: the own station (OwnLocator)
  int16_t zoneCorrection;
};
// The 25 places 'a'-'z' without 'x', then the own station 'x'.
extern const std::array<DxPlace, 26> kDxPlaces;
// The place of a key, nullptr for any other key.
const DxPlace* DxPlaceOf(uint8_t key);
// The text with "(X)" in place of the key letter.
std::string MarkedDxText(const DxPlace& place);

// The clock-synchronous screen: reads the program's clock, prepares the
// orbit once and shows a new moment whenever the clock second changes,
// until ESC or 0. Ends with a clear screen and TrackingMode 0.
void RunTracking(shell::Program& p, SatelliteContext& ctx);

// One step: in clock-synchronous mode keys (from the third step on) and the
// clock, then ComputePosition and ShowTrackingScreen. Single computations
// run it for ctx.UtcHours; the lists and the sun angle compute their steps
// with ComputePosition alone, drawing nothing.
void TrackingStep(shell::Program& p, SatelliteContext& ctx);

// Labels and values of the last ComputePosition.
void ShowTrackingScreen(shell::Program& p, SatelliteContext& ctx);

void DrawDxTable(shell::Program& p);
// The table with LastKey's place shown marked.
void MarkDxPlace(shell::Program& p, const SatelliteContext& ctx);
// Acts on a place key, Ctrl-A or Ctrl-X in LastKey.
void HandleTrackingKey(shell::Program& p, SatelliteContext& ctx);

// The specialists' page in rows 17-23: doppler, path loss, orbit figures
// and the OSCAR 13 schedule times.
void ShowSatInfo(shell::Program& p, SatelliteContext& ctx, bool fromBottomMenu);

// The menu under a single-moment result; returns the new TrackingMode
// (0-5), which it also stores in ctx.TrackingMode. Choice 6 shows the
// specialists' page until Ctrl-X and asks again.
int16_t BottomMenu(shell::Program& p, SatelliteContext& ctx);

// The date question (rows 7-11): working date of the program, UtcHours 0.
void EnterDate(shell::Program& p, SatelliteContext& ctx);
// The time question (rows 13-15): UtcHours.
void EnterTime(shell::Program& p, SatelliteContext& ctx);

// Double-line dividers on rows 16 and 22.
void DrawTrackingDividers(shell::Program& p);

// Program option 2 and what follows it: date and time, the result, the
// bottom menu, and its choices 1-4 (15 minutes on, new date, new time,
// clock-synchronous) until the operator leaves with 0 or asks for the orbit
// list. Returns the final TrackingMode: 0, or 5 with the date, time and
// prepared orbit for the list (the caller prints it).
int16_t RunSingleMoment(shell::Program& p, SatelliteContext& ctx);

// The working date as the titles show it: DD.MM.YY.
std::string DateText(double day, double month, double yearSince1900);

}  // namespace satellite
