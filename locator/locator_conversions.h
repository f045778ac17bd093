// Station positions as locators: the 6-character world locator, the old
// system with its region code, and degrees-minutes-seconds text. Coordinates
// are decimal degrees, east and north positive.
#pragma once

#include <string>
#include <string_view>

#include "shell/own_qth_file.h"

namespace locator {

// Which pair of hemisphere words FormatDms writes.
enum HemisphereKind : int {
  kLongitudeKind = 1,  // "Ost" / "West"
  kLatitudeKind = 2,   // "Nord" / "Süd"
};

// The rule every locator entry screen repeats its entry against: six
// characters, fields 'A'-'R', squares '0'-'9', subsquares 'A'-'X'; letters
// may be typed in lower case (plain ASCII upper-casing). It is the rule of
// what QTH.dat holds, so it lives with that file.
using shell::IsValidWorldLocator;

// Position of a valid upper-case locator as the QTH screens show it: 5' east
// of the subsquare's western edge and 1.25' - 43" north of its southern edge.
long double LocatorToLongitude(std::string_view locator);
long double LocatorToLatitude(std::string_view locator);

// Centre of the subsquare, the observer position of the satellite and moon
// computations. Letters count by their code without a check; a digit position
// without a digit counts as 0.
long double LocatorLongitude(std::string_view locator);
long double LocatorLatitude(std::string_view locator);

// World locator of an entered position; for west or south all three numbers
// of that coordinate are negative.
std::string CoordinatesToLocator(long double lonDeg, long double lonMin, long double lonSec,
                                 long double latDeg, long double latMin, long double latSec);

// Old-system locator with region code ("EK53J/2"), or "Nicht def." outside
// longitude -52 ... <52 and latitude 14 ... 66.
std::string OldSystemLocator(long double lon, long double lat);

// "deg:min:sec word" in CP437, for example "-7:30:0 West".
std::string FormatDms(long double x, int hemisphereKind);

}  // namespace locator
