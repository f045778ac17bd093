// The screens of the QTH menu: locator and coordinate entry, the four result
// screens, the contest line and the closing prompt. They work on the record
// of one visit of the menu.
#pragma once

#include <cstdint>
#include <string>

#include "shell/program.h"

namespace locator {

// Working record of one visit of the QTH menu; nothing of it is stored.
struct QthState {
  int16_t choice = 1;      // last menu choice, 0..5
  int16_t entryCount = 0;  // coordinate entries of this pass: 1 = own, 2 = DX
  int16_t answer = 0;      // west/south answer, and the contest's continue answer

  std::string ownLocator;  // CP437, upper case
  std::string dxLocator;
  std::string oldLocator;

  // The last coordinate entry, negated for west or south, and its decimal form.
  long double lonDeg = 0, lonMin = 0, lonSec = 0;
  long double latDeg = 0, latMin = 0, latSec = 0;
  long double lon = 0, lat = 0;

  // Working positions of the distance and bearing computation, and the copies
  // the reverse bearing swaps the ends with.
  long double ownLon = 0, ownLat = 0, dxLon = 0, dxLat = 0;
  long double ownLonCopy = 0, ownLatCopy = 0, dxLonCopy = 0, dxLatCopy = 0;

  long double angle = 0;                                      // central angle, degrees
  long double distance = 0, bearing = 0, reverseBearing = 0;  // km, degrees, degrees
  long double contestSum = 0;                                 // km
};

// Locator entry, repeated until the text is a valid world locator; sets the
// locator in capitals, the working position and its copy.
void EnterOwnLocator(shell::Program& p, QthState& s);
void EnterDxLocator(shell::Program& p, QthState& s);

// The own position on the first call of a pass, the DX position on the
// second; leaves the six numbers and lon/lat in the state.
void EnterCoordinates(shell::Program& p, QthState& s);

// Distance and both bearings between the working positions; the ends stay
// swapped afterwards.
void ComputeDistanceAndBearings(QthState& s);

// Menu choice 1: locator (world and old system) of the entered coordinates.
void ShowLocatorFromCoordinates(shell::Program& p, QthState& s);
// Menu choice 2: coordinates of the own locator.
void ShowCoordinatesFromLocator(shell::Program& p, QthState& s);
// Menu choice 3: distance and bearings between the own and the DX locator.
void ShowLocatorDistance(shell::Program& p, QthState& s);
// Menu choice 4: runs the DX coordinate entry after the own one, then shows
// distance and bearings.
void ShowCoordinateDistance(shell::Program& p, QthState& s);

// One contest line for the DX locator just entered; returns the digit of the
// key pressed (0 for any other key), 1 ending the contest.
int ContestStep(shell::Program& p, QthState& s);

// Closing prompt of every result screen: waits for any key.
void BackToQthMenu(shell::Program& p);

}  // namespace locator
