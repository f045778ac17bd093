/*
 * Plays one session of the sun angle screen: a date and the length of the Z axis are typed, the
 * result table appears, and a menu offers another run or the way out. The keys for two runs are
 * queued first, the screens are collected while SunAngleScreen works, and the checks then pick the
 * entry screen and the two tables out of them. The state left in the context is checked at the
 * end.
 */
#include "satellite/sun_angle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "satellite/tracking_screen.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using fake::TextAt;

struct SunAngleScreenTest : ::testing::Test {
  fake::FakeMachine m;
  SatelliteContext ctx;
  SunAngleScreenTest() { UseWorkedSatellite(m, ctx); }
};

TEST_F(SunAngleScreenTest, ResultTableAndAgain) {
  // Both runs use the same date. Typing 170 gives 180 - 170 = 10.0 on row 11, while 0 stands for
  // the normal 180 and gives 0.0.
  m.console.Keys("17\r12\r2026\r170\r");
  m.console.Keys("5");  // no choice
  m.console.Keys("1");
  m.console.Keys("17\r12\r2026\r0\r");
  m.console.Keys("0");
  std::vector<platform::TextScreen> screens;
  m.console.OnPresent([&](const platform::TextScreen& s) { screens.push_back(s); });
  SunAngleScreen(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());

  const platform::TextScreen* entry = nullptr;
  const platform::TextScreen* first = nullptr;
  const platform::TextScreen* second = nullptr;
  // The first table goes to `first`; later ones overwrite `second`, which ends on the last. The
  // pointers hold because `screens` has stopped growing.
  for (const platform::TextScreen& s : screens) {
    const std::string dump = fake::ScreenDump(s);
    if (dump.find("Länge der Z Achse") != std::string::npos && !entry) entry = &s;
    if (dump.find("Sonnenwinkelberechnung") != std::string::npos) (first ? second : first) = &s;
  }
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const std::string title = " * ISS Sonnenwinkel zur Z-Achse berechnen * ";
  EXPECT_NE(fake::RowText(*entry, 3).find(title), std::string::npos);
  EXPECT_NE(fake::RowText(*entry, 19).find(" Länge der Z Achse eingeben in Grad  (normal 180).: "),
            std::string::npos);

  const platform::TextScreen& s = *first;
  EXPECT_NE(fake::RowText(s, 2).find(" * ISS Sonnenwinkelberechnung für den 17.12.26 * "),
            std::string::npos);
  EXPECT_EQ(TextAt(s, 67, 5, 3), "84 ");
  EXPECT_EQ(TextAt(s, 67, 7, 7), "99.4 % ");
  EXPECT_EQ(TextAt(s, 67, 9, 4), "-40 ");
  EXPECT_EQ(TextAt(s, 67, 11, 5), "10.0 ");
  EXPECT_EQ(TextAt(s, 67, 13, 5), "3574 ");
  EXPECT_EQ(TextAt(s, 67, 15, 12), "264.6/-23.4 ");
  EXPECT_EQ(TextAt(s, 67, 17, 6), "92.03 ");
  EXPECT_EQ(TextAt(s, 67, 19, 7), "117.83 ");
  EXPECT_EQ(TextAt(s, 67, 21, 6), "85.64 ");
  const std::string row5 = fake::RowText(s, 5);
  EXPECT_NE(row5.find(" Winkel der Sonne zur Z-Achse (Absolutwert) in Grad......:"),
            std::string::npos);
  EXPECT_NE(fake::RowText(s, 24).find(" Zurück mit 0 / Neue Berechnung mit 1 "), std::string::npos);

  // Again with 0 for the Z axis: the normal position.
  EXPECT_EQ(TextAt(*second, 67, 5, 3), "88 ");
  EXPECT_EQ(TextAt(*second, 67, 7, 8), "100.0 % ");
  EXPECT_EQ(TextAt(*second, 67, 11, 4), "0.0 ");

  EXPECT_EQ(fake::RowText(m.Screen(), 5), std::string(80, ' '));  // cleared on the way out
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
  // Rounded to two decimals this is the 85.64 on row 21 of the first table; the second run has the
  // same date.
  EXPECT_NEAR(ctx.Orbit.SiderealTime, 85.6383843, 1e-6);
}

}  // namespace
}  // namespace satellite
