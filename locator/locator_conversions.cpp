#include "locator/locator_conversions.h"

#include <array>
#include <cmath>

#include "platform/cp437.h"
#include "shell/number_format.h"

namespace locator {

namespace {

constexpr std::size_t kLocatorLength = 6;

// Position i (0-based) of the locator; a shorter text reads as 'A' there.
long double letterOffset(std::string_view locator, std::size_t i) {
  const unsigned char c = i < locator.size() ? static_cast<unsigned char>(locator[i]) : 'A';
  return static_cast<long double>(static_cast<int>(c) - 65);
}

long double digitValue(std::string_view locator, std::size_t i) {
  if (i >= locator.size() || locator[i] < '0' || locator[i] > '9') return 0.0L;
  return static_cast<long double>(locator[i] - '0');
}

// Western edge of the subsquare, in degrees.
long double subsquareWestEdge(std::string_view locator) {
  return 20.0L * letterOffset(locator, 0) - 180.0L + 2.0L * digitValue(locator, 2) +
         letterOffset(locator, 4) / 12.0L;
}

// Southern edge of the subsquare, in degrees.
long double subsquareSouthEdge(std::string_view locator) {
  return 10.0L * letterOffset(locator, 1) - 90.0L + digitValue(locator, 3) +
         letterOffset(locator, 5) / 24.0L;
}

char offset(char base, long double count) {
  return static_cast<char>(base + static_cast<int>(std::trunc(count)));
}

// Sub-subsquare cells of the old system on a 0-6 scale, latitude from the
// northern edge and longitude from the western edge: H A B / G J C / F E D.
// Entry 'I' lies outside the scale and never matches.
struct CellCentre {
  int latitude;
  int longitude;
};
constexpr std::array<CellCentre, 10> kCellCentres = {{
    {1, 3},
    {1, 5},
    {3, 5},
    {5, 5},
    {5, 3},
    {5, 1},
    {3, 1},
    {1, 1},
    {7, 7},
    {3, 3},
}};

constexpr int kOldBandsPerRegion = 26;

}  // namespace

long double LocatorToLongitude(std::string_view locator) {
  // Two halves of the 5' subsquare width: the point is the eastern edge.
  return subsquareWestEdge(locator) + 1.0L / 24.0L + 1.0L / 24.0L;
}

long double LocatorToLatitude(std::string_view locator) {
  return subsquareSouthEdge(locator) + 1.0L / 48.0L - 43.0L / 3600.0L;
}

long double LocatorLongitude(std::string_view locator) {
  return subsquareWestEdge(locator) + 1.0L / 24.0L;
}

long double LocatorLatitude(std::string_view locator) {
  return subsquareSouthEdge(locator) + 1.0L / 48.0L;
}

std::string CoordinatesToLocator(long double lonDeg, long double lonMin, long double lonSec,
                                 long double latDeg, long double latMin, long double latSec) {
  std::string result(kLocatorLength, ' ');

  // A negated zero must count as not negative below; the plain comparisons
  // m >= 0 and m < 0 already treat -0 so, which is why no sign bit is read.
  long double m = lonMin + lonSec / 60.0L;
  const long double lon = lonDeg + 180.0L + m / 60.0L;
  const long double field = std::trunc(lon / 20.0L);
  result[0] = offset('A', field);
  result[2] = offset('0', (lon - 20.0L * field) / 2.0L);
  const bool even = 2.0L * std::fabs(std::trunc(lon / 2.0L)) == std::fabs(std::trunc(lon));
  // Minutes east of the western edge of the 2-degree square.
  if (m >= 0.0L && !even) m += 60.0L;
  if (m < 0.0L) {
    m += 120.0L;
    if (even) m -= 60.0L;
  }
  result[4] = static_cast<char>(static_cast<int>(std::trunc(65.0L + m / 5.0L)));

  long double n = latMin + latSec / 60.0L;
  const long double lat = latDeg + 90.0L + n / 60.0L;
  const long double band = std::trunc(lat / 10.0L);
  result[1] = offset('A', band);
  result[3] = offset('0', lat - 10.0L * band);
  if (n < 0.0L) n += 60.0L;
  result[5] = offset('A', n / 2.5L);
  return result;
}

std::string OldSystemLocator(long double lon, long double lat) {
  if (lon < -52.0L || lon >= 52.0L || lat < 14.0L || lat > 66.0L) return "Nicht def.";

  const bool west = lon < 0.0L;
  const bool north = lat > 40.0L;
  const int region = north ? (west ? 1 : 2) : (west ? 3 : 4);
  const long double dLon = lon - (west ? -52.0L : 0.0L);
  const long double dLat = lat - (north ? 40.0L : 14.0L);

  const long double a = dLon * 0.5L;
  const long double k1 = std::trunc(a);
  const long double b = 2.0L * (a - k1) * 5.0L;
  int column = static_cast<int>(std::trunc(b)) + 1;
  const long double u = 6.0L * (b - std::trunc(b));

  long double k2 = std::trunc(dLat);
  const long double e = (1.0L - (dLat - k2)) * 8.0L;
  int row = static_cast<int>(std::trunc(e));
  long double v = 6.0L * (e - row);
  if (row == 8) {
    // A whole-degree latitude is the southern edge of its band; the region's
    // northern edge itself is the northern edge of the last band.
    if (k2 == kOldBandsPerRegion) {
      k2 = kOldBandsPerRegion - 1;
      row = 0;
      v = 0.0L;
    } else {
      row = 7;
      v = 6.0L;
    }
  }

  if (column == 10) {
    column = 0;
    row += 1;
  }

  // On a cell border the later entry of the table wins.
  char letter = ' ';
  for (std::size_t k = 0; k < kCellCentres.size(); ++k) {
    if (std::fabs(kCellCentres[k].latitude - v) <= 1.0L &&
        std::fabs(kCellCentres[k].longitude - u) <= 1.0L) {
      letter = static_cast<char>('A' + k);
    }
  }

  std::string result;
  result += offset('A', k1);
  result += offset('A', k2);
  result += static_cast<char>('0' + row);
  result += static_cast<char>('0' + column);
  result += letter;
  result += '/';
  result += static_cast<char>('0' + region);
  return result;
}

std::string FormatDms(long double x, int hemisphereKind) {
  long long degrees = static_cast<long long>(std::trunc(x));
  const long double m = (x - std::trunc(x)) * 60.0L;
  long long minutes = static_cast<long long>(std::fabs(std::trunc(m)));
  const long double s = (m - std::trunc(m)) * 60.0L;
  long long seconds = static_cast<long long>(std::fabs(std::nearbyint(s)));
  // Rounding the seconds must never show 60 seconds or 60 minutes.
  shell::CarrySixties(degrees, minutes, seconds, x < 0.0L ? -1LL : 1LL);

  std::string word;
  if (hemisphereKind == kLatitudeKind) {
    word = x < 0.0L ? "Süd"_cp : "Nord";
  } else {
    word = x < 0.0L ? "West" : "Ost";
  }
  return std::to_string(degrees) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds) +
         " " + word;
}

}  // namespace locator
