#include "locator/locator_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "tests/support/near.h"

namespace locator {
namespace {

TEST(IsValidWorldLocator, Rule) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"JO40AA", true},   {"jo40aa", true},  {"Jo40xX", true},  {"AA00AA", true},
      {"RR99XX", true},   {"SA00AA", false}, {"AZ00AA", false}, {"sa00aa", false},
      {"AA00YA", false},  {"AA00AZ", false}, {"aa00ay", false}, {"JO40A", false},
      {"JO40AAA", false}, {"", false},       {"J040AA", false}, {"JOA0AA", false},
      {"JO4OAA", false},  {"JO40A ", false}, {" JO40A", false}, {"JO40@A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsValidWorldLocator(c.text), c.valid);
  }
  // Umlauts are not letters of the plain ASCII rule.
  EXPECT_FALSE(IsValidWorldLocator("JO40A"_cp + "ä"_cp));
}

TEST(LocatorToCoordinates, ScreenConversionOffsets) {
  EXPECT_NEAR_L(LocatorToLongitude("AA00AA"), -180.0L + 1.0L / 12.0L, 1e-15L);
  EXPECT_NEAR_L(LocatorToLatitude("AA00AA"), -90.0L + 1.0L / 48.0L - 43.0L / 3600.0L, 1e-15L);
  EXPECT_NEAR_L(LocatorToLongitude("JO40AA"), 8.0L + 1.0L / 12.0L, 1e-15L);
  EXPECT_NEAR_L(LocatorToLatitude("RR99XX"), 90.0L - 1.0L / 48.0L - 43.0L / 3600.0L, 1e-15L);
}

TEST(LocatorToCoordinates, SubsquareCentre) {
  EXPECT_NEAR_L(LocatorLongitude("JO40AA"), 8.041667L, 5e-7L);
  EXPECT_NEAR_L(LocatorLatitude("JO40AA"), 50.020833L, 5e-7L);
  EXPECT_NEAR_L(LocatorLongitude("JO40AA"), 8.0L + 1.0L / 24.0L, 1e-15L);
  EXPECT_NEAR_L(LocatorLatitude("JO40AA"), 50.0L + 1.0L / 48.0L, 1e-15L);
  // A digit position without a digit counts as 0.
  EXPECT_EQ(LocatorLongitude("JO 0AA"), LocatorLongitude("JO00AA"));
  EXPECT_EQ(LocatorLatitude("JO4 AA"), LocatorLatitude("JO40AA"));
}

TEST(LocatorToCoordinates, FullPrecisionFigures) {
  // Decimal expansions of the exact positions (python3, 40 digits).
  struct Case {
    const char* locator;
    long double lon, lat, centreLon, centreLat;
  } cases[] = {
      {"JN58TD", 11.66666666666666666667L, 48.13388888888888888889L, 11.625L,
       48.14583333333333333333L},
      {"FN31PR", -72.66666666666666666667L, 41.71722222222222222222L, -72.70833333333333333333L,
       41.72916666666666666667L},
      {"KP20LE", 25.0L, 60.17555555555555555556L, 24.95833333333333333333L, 60.1875L},
      {"RR99XX", 180.0L, 89.96722222222222222222L, 179.9583333333333333333L,
       89.97916666666666666667L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locator);
    EXPECT_NEAR_L(LocatorToLongitude(c.locator), c.lon, 1e-15L);
    EXPECT_NEAR_L(LocatorToLatitude(c.locator), c.lat, 1e-15L);
    EXPECT_NEAR_L(LocatorLongitude(c.locator), c.centreLon, 1e-15L);
    EXPECT_NEAR_L(LocatorLatitude(c.locator), c.centreLat, 1e-15L);
  }
}

struct CoordinateCase {
  long double lonDeg, lonMin, lonSec, latDeg, latMin, latSec;
  std::string_view locator;
};

TEST(CoordinatesToLocator, DocumentedEntries) {
  const CoordinateCase cases[] = {
      // 0 30 0 W, 0 20 0 S, all entered numbers negated.
      {-0.0L, -30.0L, -0.0L, -0.0L, -20.0L, -0.0L, "II99SQ"},
      // 1 0 0 W: odd degree, the negated zero minutes count as 0 -> "M".
      {-1.0L, -0.0L, -0.0L, 0.0L, 0.0L, 0.0L, "IJ90MA"},
      // ... and 1 0 0 S: the negated zero minutes stay 0 -> "A", not "Y".
      {-1.0L, -0.0L, -0.0L, -1.0L, -0.0L, -0.0L, "II99MA"},
      {2.0L, 30.0L, 0.0L, 0.0L, 0.0L, 0.0L, "JJ10GA"},
      {1.0L, 30.0L, 0.0L, 0.0L, 0.0L, 0.0L, "JJ00SA"},
      // 1 30 0 W: even degree east of the square's edge.
      {-1.0L, -30.0L, -0.0L, 0.0L, 0.0L, 0.0L, "IJ90GA"},
      // A degree fraction moves field and square only; the subsquare comes
      // from the minutes and seconds.
      {10.5L, 0.0L, 0.0L, 50.5L, 0.0L, 0.0L, "JO50AA"},
      {10.0L, 30.0L, 0.0L, 50.0L, 30.0L, 0.0L, "JO50GM"},
      {-179.0L, -59.0L, -59.0L, -89.0L, -59.0L, -59.0L, "AA00AA"},
      {179.0L, 59.0L, 59.0L, 89.0L, 59.0L, 59.0L, "RR99XX"},
  };
  for (const CoordinateCase& c : cases) {
    SCOPED_TRACE(c.locator);
    EXPECT_EQ(CoordinatesToLocator(c.lonDeg, c.lonMin, c.lonSec, c.latDeg, c.latMin, c.latSec),
              c.locator);
  }
}

struct Dms {
  long double deg, min, sec;
};

// Whole seconds, as an operator types them; west and south negate all three
// numbers, so a zero becomes -0 exactly as the entry screen makes it.
Dms SplitAsEntered(long double x) {
  const long long total = std::llround(std::fabs(x) * 3600.0L);
  // Whole degrees, minutes and seconds: the integer divisions are meant.
  const long long degrees = total / 3600, minutes = total / 60 % 60;
  Dms d{static_cast<long double>(degrees), static_cast<long double>(minutes),
        static_cast<long double>(total % 60)};
  if (x < 0.0L) d = {-d.deg, -d.min, -d.sec};
  return d;
}

std::string LocatorOf(long double lon, long double lat) {
  const Dms o = SplitAsEntered(lon);
  const Dms a = SplitAsEntered(lat);
  return CoordinatesToLocator(o.deg, o.min, o.sec, a.deg, a.min, a.sec);
}

// The neighbouring subsquare to the east, carrying into square and field.
std::string EastNeighbour(std::string locator) {
  if (++locator[4] > 'X') {
    locator[4] = 'A';
    if (++locator[2] > '9') {
      locator[2] = '0';
      ++locator[0];
    }
  }
  return locator;
}

template <typename Check>
void ForLocatorGrid(Check check) {
  for (char f1 = 'A'; f1 <= 'R'; ++f1) {
    for (char f2 = 'A'; f2 <= 'R'; ++f2) {
      for (char s1 : {'0', '4', '9'}) {
        for (char s2 : {'0', '5', '9'}) {
          for (char u1 : {'A', 'F', 'L', 'S', 'X'}) {
            for (char u2 : {'A', 'G', 'M', 'W', 'X'}) {
              check(std::string{f1, f2, s1, s2, u1, u2});
            }
          }
        }
      }
    }
  }
}

TEST(CoordinatesToLocator, RoundTripOfTheSubsquareCentre) {
  int failures = 0;
  ForLocatorGrid([&](const std::string& locator) {
    const std::string back = LocatorOf(LocatorLongitude(locator), LocatorLatitude(locator));
    if (back != locator && ++failures <= 5) ADD_FAILURE() << locator << " -> " << back;
  });
  EXPECT_EQ(failures, 0);
}

// The screen conversion puts the longitude 5' east of the western edge, on
// the subsquare's eastern edge, which belongs to the next subsquare; the
// latitude (43" above the southern edge) stays inside.
TEST(CoordinatesToLocator, ScreenConversionLandsOnTheEasternEdge) {
  int failures = 0;
  ForLocatorGrid([&](const std::string& locator) {
    const std::string back = LocatorOf(LocatorToLongitude(locator), LocatorToLatitude(locator));
    if (back != EastNeighbour(locator) && ++failures <= 5) {
      ADD_FAILURE() << locator << " -> " << back;
    }
  });
  EXPECT_EQ(failures, 0);
}

TEST(OldSystemLocator, CoveredArea) {
  struct Case {
    long double lon, lat;
    std::string_view expected;
  };
  const Case cases[] = {
      {52.0L, 50.0L, "Nicht def."},   {8.5L, 13.9L, "Nicht def."}, {-52.0001L, 50.0L, "Nicht def."},
      {8.5L, 66.0001L, "Nicht def."}, {-52.0L, 50.5L, "AK41H/1"},  {-52.0L, 30.5L, "AQ41H/3"},
      {8.5L, 50.3L, "EK53J/2"},       {51.9L, 14.5L, "ZA50A/4"},  // tenth column: the next ten
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lon << " " << c.lat);
    EXPECT_EQ(OldSystemLocator(c.lon, c.lat), c.expected);
  }
}

// Whole-degree latitudes: the southern edge of their band (row 7, southern
// cell row), and the region's northern edge is the top of band 25.
TEST(OldSystemLocator, WholeDegreeLatitudes) {
  struct Case {
    long double lon, lat;
    std::string_view expected;
  };
  const Case cases[] = {
      {8.5L, 50.0L, "EK73E/2"},   {8.5L, 14.0L, "EA73E/4"},   {-52.0L, 50.0L, "AK71F/1"},
      {9.9L, 50.0L, "EK80E/2"},  // tenth column carries into the tens digit
      {8.5L, 40.0L, "EZ03A/4"},   {-10.0L, 40.0L, "VZ01H/3"}, {8.5L, 66.0L, "EZ03A/2"},
      {-10.0L, 66.0L, "VZ01H/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lon << " " << c.lat);
    EXPECT_EQ(OldSystemLocator(c.lon, c.lat), c.expected);
  }
}

TEST(OldSystemLocator, EveryCoveredPositionHasAWellFormedLocator) {
  int failures = 0;
  for (int i = 0; i < 416; ++i) {
    const long double lon = -52.0L + i * 0.25L;
    for (int j = 0; j <= 416; ++j) {
      const long double lat = 14.0L + j * 0.125L;
      const std::string s = OldSystemLocator(lon, lat);
      const int number = (s[2] - '0') * 10 + (s[3] - '0');
      const char region = lon < 0 ? (lat > 40 ? '1' : '3') : (lat > 40 ? '2' : '4');
      const bool ok = s.size() == 7 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z' &&
                      s[2] >= '0' && s[2] <= '8' && s[3] >= '0' && s[3] <= '9' && number >= 1 &&
                      number <= 80 && std::string_view("ABCDEFGHJ").find(s[4]) != s.npos &&
                      s[5] == '/' && s[6] == region;
      if (!ok && ++failures <= 5) ADD_FAILURE() << lon << " " << lat << " -> " << s;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(FormatDms, Text) {
  struct Case {
    long double x;
    int kind;
    std::string expected;
  };
  const Case cases[] = {
      {7.5L, kLongitudeKind, "7:30:0 Ost"},
      {-7.5L, kLongitudeKind, "-7:30:0 West"},
      {-0.5L, kLatitudeKind, "0:30:0 Süd"_cp},
      {0.0L, kLatitudeKind, "0:0:0 Nord"},
      {6.9999999999L, kLongitudeKind, "7:0:0 Ost"},
      {-6.9999999999L, kLatitudeKind, "-7:0:0 Süd"_cp},
      {-0.9999999999L, kLongitudeKind, "-1:0:0 West"},
      {7.4999999999L, kLongitudeKind, "7:30:0 Ost"},  // seconds carry into minutes only
      {50.0L + 1.0L / 48.0L, kLatitudeKind, "50:1:15 Nord"},
      {-179.99L, kLongitudeKind, "-179:59:24 West"},  // the longest text, 15 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.x));
    EXPECT_EQ(FormatDms(c.x, c.kind), c.expected);
  }
}

}  // namespace
}  // namespace locator
