// The satellite worked on during one visit of the satellite menu: its files,
// its element set, the observer and the last propagation step with its
// texts; and the program-level forms of the two propagation stages, which
// take the working date from the program and the moment from the context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "orbit/kepler_elements.h"
#include "orbit/look_angles.h"
#include "orbit/observer.h"
#include "orbit/propagation.h"
#include "orbit/satellite_model.h"
#include "satellite/orbit_texts.h"
#include "shell/program.h"

namespace satellite {

// The row below every satellite screen's frame.
inline constexpr int kModelFaultRow = 25;

// Where the satellite is seen from: the centre of the locator's subsquare.
struct TrackingSite : orbit::Observer {
  std::string ActiveLocator;   // CP437, capacity 6
  int16_t ZoneCorrection = 0;  // hours added to the local time
};

// The site at a locator, with no zone correction.
TrackingSite SiteAt(std::string_view locator);

// ElementStatus: 0 lets the menu compute; anything else sends it back to
// its main menu.
enum ElementStatusCode : int {
  kStatusNormal = 0,
  kNoLocatorFile = 10,
  kNoElementFile = 20,
  kUnreadableElementFile = 21,  // the error window has been shown
};

struct SatelliteContext {
  std::string DataFileName;          // the element file, CP437, up to 12 characters
  std::string SatelliteName;         // as the computations know it ("OSCAR13"), up to 12
  orbit::KeplerElementSet Elements;  // MeanMotion decayed to the date once prepared
  double FileMeanMotion = 0;         // the mean motion as the file holds it
  int16_t SatelliteCode = 0;         // decay group, orbit::kOscar13Code for the schedule
  int ElementStatus = kStatusNormal;
  // The model chosen when the element file was read (satellite/orbit_model.h).
  orbit::SatelliteModel Model;
  TrackingSite Site;          // ActiveLocator and its coordinates
  orbit::Topocentre Station;  // the same place on the WGS-84 ellipsoid, for SGP4
  // The first moment SGP4 had no result for (a decayed satellite): its
  // report for row 25, and whether it has been shown this visit.
  std::string ModelFaultText;
  bool ModelFaultShown = false;
  double UtcHours = 0;  // of the moment computed
  orbit::OrbitState Orbit;
  OrbitTexts Texts;  // of Orbit

  // The tracking screen and the menus that start it (tracking_screen.h).
  int16_t TrackingMode = 0;   // a TrackingModeCode
  int16_t ProgramOption = 0;  // 1-6 of the program-options menu, 0 back
  uint8_t LastKey = '9';      // last key or mouse substitute of the tracking loop
  int16_t KeyPollCount = 0;   // steps since the loop (re)started
  int16_t RefreshCount = 0;   // screens drawn since then
  bool InfoPageOpen = false;  // while the specialists' page is shown

  // The satellite menus (satellite_menu.h, own_satellites.h).
  int16_t MenuChoice = 0;       // 1-13 built-in, 14 element entry, 15 own satellites, 0 leave
  bool BackToMainMenu = false;  // the own-satellite menu was left with 0
  bool OwnMenuAgain = false;    // choosing an own satellite was given up with ESC
};

// The observer from Site.ActiveLocator, keeping the zone correction, and
// its Station; and the eccentricity factor of the element set in use.
void SetObserver(SatelliteContext& ctx);

// The working date of the program.
orbit::WorkingDate CurrentWorkingDate(const shell::Program& p);

// PrepareOrbit for the working date; Elements.MeanMotion becomes the
// decayed value, FileMeanMotion stays. The texts start afresh.
void PrepareOrbit(shell::Program& p, SatelliteContext& ctx);
// The per-moment stage of the satellite's model for the working date at
// ctx.UtcHours, and its texts. The first moment SGP4 has no result for
// is kept in ModelFaultText, for ReportModelFault.
void ComputePosition(shell::Program& p, SatelliteContext& ctx);

// Row 25, below every layout's frame: the report of the first moment SGP4
// had no result for, once a visit. asLine: as a line of its own at the
// cursor instead, for a screen that scrolls.
void ReportModelFault(shell::Program& p, SatelliteContext& ctx, bool asLine = false);

// UtcHours from the DOS time (whole seconds) and the working date from the
// DOS date.
void ReadClockUtc(shell::Program& p, SatelliteContext& ctx);

}  // namespace satellite
