// The EME clock display with the station set up: the rotator follows the
// moon, the radio listens for the own echo, and leaving ends both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "moon/eme_menu.h"
#include "moon/moon_distance.h"
#include "moon/moon_station.h"
#include "station/protocol.h"
#include "tests/support/fake_machine.h"

namespace moon {
namespace {

// The display from the moment on for three seconds; what the daemons got.
struct EmeRun {
  fake::FakeMachine m;
  fake::ScopedSetting rotator{"WELLWERK_ROTATOR", "127.0.0.1:4533"};
  fake::ScopedSetting rig{"WELLWERK_RIG", "127.0.0.1:4532"};
  std::string shownAzimuth;  // the screen's own figure of the first second

  explicit EmeRun(int64_t unixSeconds) {
    fake::WriteFileBytes("QTH.dat", std::string("\x06") + "JO40AA");
    fake::WriteFileBytes("transponder.txt", "# EME on 2 m\nMOON 144.100 -\n");
    m.clock.SetSystemMicros(unixSeconds * 1'000'000);
    m.console.OnPresent([this](const platform::TextScreen& s) {
      if (shownAzimuth.empty() && fake::TextAt(s, 66, 9, 3) != "   ")
        shownAzimuth = fake::TextAt(s, 66, 9, 8);
    });
    m.console.Keys("3");
    m.console.Pause(2500);
    m.console.Keys(fake::kEsc + "0");
    EmeMenu(m.program);
  }
};

// 22.12.2026 11:00:00 UTC, the fake clock's start: the moon below the
// horizon of JO40AA; the first hour after it when it stands above 20 degrees.
constexpr int64_t kBelow = fake::kDefaultStartMicros / 1'000'000;
int64_t firstMomentUp(const orbit::GroundStation& site) {
  int64_t t = kBelow;
  while (MoonTarget(site, static_cast<double>(t)).elevationDeg < 20) t += 3600;
  return t;
}

TEST(EmeStation, ClockDisplayTurnsToTheMoonAndTunesTheEcho) {
  const orbit::GroundStation site = LocatorStation("JO40AA");
  const int64_t up = firstMomentUp(site);
  ASSERT_LT(up - kBelow, 86'400);
  EmeRun run(up);
  const station::Target moon = MoonTarget(site, static_cast<double>(up));
  const std::vector<std::string>& rotator = run.m.rotatorLine.sent;
  ASSERT_EQ(rotator.size(), 2u);  // the moon moves slowly: one position in three seconds
  EXPECT_EQ(rotator[0], "p");
  EXPECT_EQ(rotator[1], station::SetPositionCommand(moon.azimuthDeg, moon.elevationDeg));
  // The screen's older theory points the same way within a degree.
  EXPECT_NEAR(std::stod(run.shownAzimuth), moon.azimuthDeg, 1.0);

  const std::vector<std::string>& radio = run.m.rigLine.sent;
  ASSERT_GE(radio.size(), 2u);
  EXPECT_EQ(radio[0], "f");
  const double f = *station::ParseNumber(radio[1].substr(2));
  EXPECT_NEAR(f, 144.1e6 * (1 - 2 * moon.rangeRateKmPerS / 299792.458), 0.5);
  EXPECT_GT(std::fabs(f - 144.1e6), 10);
  for (const std::string& line : radio) EXPECT_NE(line[0], 'I');  // no uplink given
  EXPECT_FALSE(run.m.rotatorLine.IsOpen());
  EXPECT_FALSE(run.m.rigLine.IsOpen());
}

TEST(EmeStation, BelowTheHorizonTheRotatorWaitsAtMoonrise) {
  const orbit::GroundStation site = LocatorStation("JO40AA");
  EmeRun run(kBelow);
  ASSERT_LT(MoonTarget(site, static_cast<double>(kBelow)).elevationDeg, 0);
  // Moonrise by a scan of its own, minute by minute.
  int64_t rise = kBelow;
  while (MoonTarget(site, static_cast<double>(rise)).elevationDeg < 0) rise += 60;
  const std::vector<std::string>& rotator = run.m.rotatorLine.sent;
  ASSERT_EQ(rotator.size(), 2u);
  const std::string p = rotator[1];
  ASSERT_EQ(p.substr(p.size() - 5), " 0.00");
  EXPECT_NEAR(*station::ParseNumber(p.substr(2, p.find(' ', 2) - 2)),
              MoonTarget(site, static_cast<double>(rise)).azimuthDeg, 0.5);
}

}  // namespace
}  // namespace moon
