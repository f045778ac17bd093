// The radio's doppler correction against computations apart from the
// program: an ISS pass by python3-sgp4 (doppler_reference.py), the moon's
// echo by the Swiss Ephemeris (swetest).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "moon/moon_distance.h"
#include "moon/moon_station.h"
#include "orbit/look_angles.h"
#include "orbit/sgp4.h"
#include "station/protocol.h"
#include "station/station.h"
#include "tests/orbit/sgp4_reference.h"
#include "tests/support/fake_machine.h"

namespace {

constexpr char kIssLine1[] =
    "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996";
constexpr char kIssLine2[] =
    "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382";

struct Expected {
  double az, el, rate;
  int64_t down, up;
};

// The frequency of a "F hz" or "I hz" line.
int64_t hertzOf(const std::string& line) {
  return static_cast<int64_t>(*station::ParseNumber(line.substr(2)));
}

TEST(DopplerSequence, IssPassAgainstPythonSgp4) {
  const auto out = orbit_test::CommandOutput(std::string(orbit_test::kReferencePython) +
                                             " " WELLWERK_SOURCE_DIR
                                             "/tests/station/doppler_reference.py 437.8 145.99 "
                                             "52.5 13.4");
  ASSERT_TRUE(out) << "doppler_reference.py failed";
  std::map<int64_t, Expected> reference;
  std::istringstream lines(*out);
  std::string tag;
  int64_t t;
  Expected e;
  while (lines >> tag >> t >> e.az >> e.el >> e.rate >> e.down >> e.up) reference[t] = e;
  ASSERT_GT(reference.size(), 300u);  // a pass of several minutes

  fake::FakeMachine m;
  fake::WriteFileBytes("transponder.txt", "ISS 437.800 145.990 FM\n");
  station::StationSettings settings;
  settings.rig.endpoint = station::Endpoint{"127.0.0.1", 4532};
  station::Station s(m.machine, settings, "ISS");
  const orbit::Sgp4Model model = orbit::Sgp4Init(orbit_test::ElementsFromTle(kIssLine1, kIssLine2));
  const orbit::Topocentre here = orbit::TopocentreOf({52.5, 13.4, 0});

  std::optional<int64_t> lastDown, lastUp;
  int downs = 0, ups = 0;
  for (const auto& [second, want] : reference) {
    const double jd = orbit::JulianDateFromUnix(static_cast<double>(second));
    const orbit::Sgp4State state =
        orbit::Sgp4Propagate(model, (jd - model.epochJulianDate) * 1440.0);
    const orbit::SatelliteLook look =
        orbit::LookAtSatellite(here, state.position, state.velocity, jd);
    EXPECT_NEAR(look.look.elevationDeg, want.el, 0.01) << second;
    m.clock.SetSystemMicros(second * 1'000'000);
    const std::size_t before = m.rigLine.sent.size();
    s.Follow({look.look.azimuthDeg, look.look.elevationDeg, look.look.rangeRateKmPerS},
             [](double) { return std::nullopt; });
    std::optional<int64_t> down, up;
    for (std::size_t i = before; i < m.rigLine.sent.size(); ++i) {
      const std::string& line = m.rigLine.sent[i];
      if (line[0] == 'F') down = hertzOf(line);
      if (line[0] == 'I') up = hertzOf(line);
    }
    // Sent when the reference has moved by more than 10 Hz (give or take
    // the 1 Hz the two computations may differ), never when it has not.
    auto check = [&](const std::optional<int64_t>& got, std::optional<int64_t>& last,
                     int64_t wanted, int& count, const char* which) {
      if (got) {
        EXPECT_NEAR(static_cast<double>(*got), static_cast<double>(wanted), 1.0)
            << which << " at " << second;
        if (last) {
          EXPECT_GT(std::llabs(wanted - *last), 9) << which << " at " << second;
        }
        last = got;
        ++count;
      } else {
        ASSERT_TRUE(last) << which << " not sent at the start, " << second;
        EXPECT_LE(std::llabs(wanted - *last), 11) << which << " at " << second;
      }
    };
    check(down, lastDown, want.down, downs, "downlink");
    check(up, lastUp, want.up, ups, "uplink");
  }
  // Near the top the shift changes by up to 100 Hz a second, at the ends by
  // a few: most seconds but not all send the downlink; the uplink, a third
  // of the frequency, less often.
  EXPECT_GT(downs, 200);
  EXPECT_LT(ups, downs);
  EXPECT_GT(ups, 100);
}

// Distance rate of the moon (m/s) by swetest for a station at a UTC moment.
std::optional<double> swissRangeRate(double lat, double lon, int64_t unix) {
  const int64_t days = unix / 86400;
  const platform::DosDate d = platform::CivilFromDays(days);
  const int64_t s = unix % 86400;
  char command[300];
  std::snprintf(command, sizeof command,
                "swetest -b%d.%d.%d -utc%d:%d:%d -p1 -fQ -true -topo%.9f,%.9f,0 -eswe -head "
                "-speed 2>/dev/null",
                d.day, d.month, d.year, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                static_cast<int>(s % 60), lon, lat);
  const auto out = orbit_test::CommandOutput(command);
  if (!out) return std::nullopt;
  std::istringstream words(out->substr(0, out->find('\n')));
  std::string word, lastWord;
  while (words >> word) lastWord = word;
  // The last figure of Q: the distance's speed in AU a day.
  return std::stod(lastWord) * 149597870.7 * 1000 / 86400;
}

TEST(DopplerSequence, MoonEchoAgainstTheSwissEphemeris) {
  struct Case {
    const char* locator;
    int64_t unix;
    double mhz;
    double toleranceHz;  // the lunar theory's 0.5 m/s, twice over the path, and rounding
  } cases[] = {
      {"JO62QM", 1'794'340'805, 144.0, 1.0},
      {"JO62QM", 1'794'340'805, 1296.0, 5.0},
      {"FN42KL", 1'830'000'017, 1296.0, 5.0},
      {"QF56OD", 1'810'000'033, 144.0, 1.0},
  };
  for (const Case& c : cases) {
    fake::FakeMachine m;
    char line[80];
    std::snprintf(line, sizeof line, "moon %.3f -\n", c.mhz);
    fake::WriteFileBytes("transponder.txt", line);
    m.program.OwnLocator = c.locator;
    station::StationSettings settings;
    settings.rig.endpoint = station::Endpoint{"127.0.0.1", 4532};
    station::Station s(m.machine, settings, station::kMoonName);
    const orbit::GroundStation site = moon::LocatorStation(c.locator);
    m.clock.SetSystemMicros(c.unix * 1'000'000);
    s.Follow(moon::MoonTarget(site, static_cast<double>(c.unix)),
             [](double) { return std::nullopt; });
    ASSERT_EQ(m.rigLine.sent.size(), 2u) << c.locator;  // f, then F; no uplink for "-"
    const std::optional<double> rate = swissRangeRate(site.latitudeDeg, site.longitudeDeg, c.unix);
    ASSERT_TRUE(rate) << "swetest failed";
    const double want = c.mhz * 1e6 * (1 - 2 * *rate / 299792458.0);
    EXPECT_NEAR(static_cast<double>(hertzOf(m.rigLine.sent[1])), want, c.toleranceHz)
        << c.locator << " " << c.mhz << " MHz";
    // The echo shift is not small: the test would notice a missing factor 2.
    EXPECT_GT(std::fabs(want - c.mhz * 1e6), 2 * c.toleranceHz);
  }
}

}  // namespace
