// The tracking screen with the station set up: the rotator and the radio
// follow the satellite as the own station sees it, the state is on row
// 25, and leaving the screen ends it all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "satellite/station_link.h"
#include "satellite/tracking_screen.h"
#include "shell/menu_layout.h"
#include "station/protocol.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

struct TrackingStationTest : ::testing::Test {
  fake::FakeMachine m;
  SatelliteContext ctx;
  fake::ScopedSetting rotator{"WELLWERK_ROTATOR", "127.0.0.1:4533"};
  fake::ScopedSetting rig{"WELLWERK_RIG", "127.0.0.1:4532"};
  fake::ScopedSetting noStep{"WELLWERK_ROTATOR_STEP", "0"};
  std::vector<std::string> rows25;

  TrackingStationTest() {
    UseWorkedSatellite(m, ctx);
    fake::WriteFileBytes("transponder.txt", "iss 437.800 145.990 FM\n");
    // The worked moment: the ISS at azimuth 209, elevation +33 from JO40AA.
    m.clock.SetSystemMicros(platform::DaysFromCivil(2026, 12, 17) * 86'400'000'000LL +
                            (5 * 3600 + 18 * 60) * 1'000'000LL);
    m.console.OnPresent([this](const platform::TextScreen& s) {
      const std::string row = fake::RowText(s, 25);
      if (rows25.empty() || rows25.back() != row) rows25.push_back(row);
    });
  }
  std::vector<std::pair<double, double>> positions() const {
    std::vector<std::pair<double, double>> p;
    for (const std::string& line : m.rotatorLine.sent) {
      if (line.rfind("P ", 0) != 0) continue;
      const std::size_t blank = line.find(' ', 2);
      p.emplace_back(*station::ParseNumber(line.substr(2, blank - 2)),
                     *station::ParseNumber(line.substr(blank + 1)));
    }
    return p;
  }
  std::vector<double> hertz(char command) const {
    std::vector<double> f;
    for (const std::string& line : m.rigLine.sent)
      if (line[0] == command) f.push_back(*station::ParseNumber(line.substr(2)));
    return f;
  }
};

TEST_F(TrackingStationTest, FollowsFromTheOwnStationWhateverPlaceIsShown) {
  m.console.Pause(2500);
  m.console.Keys("a");  // Hawaii's view on the screen; the antenna stays at home
  m.console.Pause(2000);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);

  const std::vector<std::pair<double, double>> p = positions();
  ASSERT_EQ(p.size(), 5u);  // step 0: every second 05:18:00 to 05:18:04
  EXPECT_NEAR(p.front().first, 209, 0.5);
  EXPECT_NEAR(p.front().second, 33, 0.5);
  for (std::size_t i = 1; i < p.size(); ++i) {
    EXPECT_LT(std::fabs(p[i].first - p[i - 1].first), 2) << i;
    EXPECT_LT(std::fabs(p[i].second - p[i - 1].second), 1) << i;
  }
  // The doppler of one range rate on both: opposite shifts in the ratio
  // of the frequencies, a few kHz on 70 cm for a low satellite.
  const std::vector<double> down = hertz('F'), up = hertz('I');
  ASSERT_FALSE(down.empty());
  ASSERT_FALSE(up.empty());
  const double downShift = down.front() - 437.8e6, upShift = up.front() - 145.99e6;
  EXPECT_GT(std::fabs(downShift), 500);
  EXPECT_LT(std::fabs(downShift), 11'000);
  EXPECT_NEAR(upShift, -downShift * 145.99 / 437.8, 2);

  // Both connected, shown on row 25 while the screen ran; gone after.
  bool shownConnected = false;
  for (const std::string& row : rows25)
    if (row.rfind("Rotor: verbunden", 0) == 0 && row.find("Funkgerät: verbunden") == 40)
      shownConnected = true;
  EXPECT_TRUE(shownConnected);
  EXPECT_FALSE(m.rotatorLine.IsOpen());
  EXPECT_FALSE(m.rigLine.IsOpen());
  EXPECT_EQ(fake::RowText(m.Screen(), 25), std::string(80, ' '));
}

TEST_F(TrackingStationTest, NothingIsSentInTheLogbook) {
  m.console.Pause(1500);
  m.console.Keys("1");  // the logbook, left at once
  m.console.Keys("0");
  m.console.Keys(fake::kEsc);
  std::size_t sentBeforeLogbook = 0;
  bool inLogbook = false;
  m.console.OnPresent([&](const platform::TextScreen& s) {
    const bool logbook = fake::ScreenDump(s).find("Orbit-Daten") == std::string::npos;
    if (logbook && !inLogbook) sentBeforeLogbook = m.rotatorLine.sent.size();
    if (logbook) {
      EXPECT_FALSE(m.rotatorLine.IsOpen());
      EXPECT_EQ(m.rotatorLine.sent.size(), sentBeforeLogbook);
      EXPECT_EQ(fake::TextAt(s, 1, 25, 6), "      ");
    }
    inLogbook = logbook;
  });
  RunTracking(m.program, ctx);
  EXPECT_GT(sentBeforeLogbook, 0u);
  // Back on the screen it connected again at once.
  EXPECT_EQ(m.rotatorLine.connects, 2);
}

// Row 25, where the state goes, is no place of any mouse entry of the
// screens that follow a target.
TEST(TrackingStationRow, NoMenuEntryOnRow25) {
  for (shell::Menu menu :
       {shell::Menu::kTrackingGrid, shell::Menu::kTrackingBottom, shell::Menu::kEme})
    EXPECT_FALSE(shell::HasEntryOnRow(shell::LayoutOf(menu), 25)) << static_cast<int>(menu);
}

}  // namespace
}  // namespace satellite

namespace satellite {
namespace {

// Wait at AOS: the rise the pass finder gives is the first one a plain
// second-by-second scan of the same look finds, at its azimuth.
TEST(TrackingStationAos, TheNextRiseIsTheFirstOneAScanFinds) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  UseWorkedSatellite(m, ctx);
  m.program.CurrentDay = 17;
  m.program.CurrentMonth = 12;
  m.program.CurrentYearSince1900 = 126;
  PrepareOrbit(m.program, ctx);
  for (const double hours : {5.45, 9.0, 13.25}) {
    SCOPED_TRACE(hours);
    ctx.UtcHours = hours;
    ASSERT_LT(OwnStationLook(m.program, ctx, 0).elevationDeg, 0);
    double rise = -1;
    for (double s = 1; s <= 86'400 && rise < 0; s += 1)
      if (OwnStationLook(m.program, ctx, s).elevationDeg >= 0) rise = s;
    ASSERT_GT(rise, 0);
    const std::optional<double> azimuth = NextAosAzimuth(m.program, ctx, 0);
    ASSERT_TRUE(azimuth.has_value());
    EXPECT_NEAR(*azimuth, OwnStationLook(m.program, ctx, rise).azimuthDeg, 0.2);
  }
  // Up now: no rise to wait for.
  ctx.UtcHours = 5.3;
  ASSERT_GT(OwnStationLook(m.program, ctx, 0).elevationDeg, 0);
  EXPECT_FALSE(NextAosAzimuth(m.program, ctx, 0).has_value());
}

}  // namespace
}  // namespace satellite
