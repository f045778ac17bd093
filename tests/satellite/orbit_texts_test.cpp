/*
 * Checks the texts shown beside an orbit: clocks, weekday, Doppler and path loss, Oscar 13 modes
 * and padded numbers. Most cases go straight to the formatters. The worked cases run the chain
 * that feeds them, preparing the orbit for a date, computing the position for an hour and only
 * then writing the step's texts from that state. The context form does the same through
 * SatelliteContext and the program's working date.
 */
#include "satellite/orbit_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbit/doppler.h"
#include "orbit/propagation.h"
#include "satellite/satellite_context.h"
#include "tests/orbit/worked_case.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using orbit::KeplerElementSet;
using orbit::OrbitState;
using orbit::WorkingDate;

// The worked case (tests/orbit/worked_case.h) seen on 17 December 2026
// at 05:18 UTC.
constexpr WorkingDate kWorkedDate{17, 12, 126};
// Times are decimal hours, so 05:18 is 5.3. Values of 24 and above run on into the next day.
constexpr double kWorkedUtc = 5.0 + 18.0 / 60.0;

// Members are initialised in the order they are declared, and orbit is built from elements, so
// elements must stay above it. The constructor then computes the position before SetStepTexts,
// which reads the orbit.
struct Worked {
  TrackingSite site = SiteAt("JO40AA");
  KeplerElementSet elements = WorkedElements();
  OrbitState orbit = orbit::PrepareOrbit(elements, elements.MeanMotion, "ISS", kWorkedDate);
  OrbitTexts texts;
  Worked() {
    SetDateTexts(kWorkedDate, texts);
    orbit::ComputePosition(elements, site, kWorkedDate, kWorkedUtc, orbit);
    SetStepTexts(orbit, kWorkedUtc, site.WestLongitude, site.ZoneCorrection, texts);
  }
};

// The orbit tests place their observers where the locators put them.
TEST(SiteAt, TheOrbitTestsObserversAreTheLocatorsCentres) {
  struct Case {
    const char* locator;
    orbit::Observer observer;
  };
  const Case cases[] = {
      {"JO40AA", orbit::Jo40aa()}, {"IN50AA", orbit::In50aa()}, {"BN00AA", orbit::Bn00aa()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locator);
    const TrackingSite site = SiteAt(c.locator);
    EXPECT_EQ(site.ActiveLocator, c.locator);
    EXPECT_EQ(site.ZoneCorrection, 0);
    // These are exact comparisons on purpose: results of the orbit tests carry over to a locator
    // only if both observers are the same to the last bit.
    EXPECT_EQ(site.ObserverLongitude, c.observer.ObserverLongitude);
    EXPECT_EQ(site.ObserverLatitude, c.observer.ObserverLatitude);
    EXPECT_EQ(site.SinObserverLatitude, c.observer.SinObserverLatitude);
    EXPECT_EQ(site.CosObserverLatitude, c.observer.CosObserverLatitude);
    EXPECT_EQ(site.WestLongitude, c.observer.WestLongitude);
  }
}

TEST(WorkedCase, ClockAndWeekdayTexts) {
  Worked w;
  EXPECT_EQ(w.texts.UtcText, "05:18:00");
  EXPECT_EQ(w.texts.LastUtcText, "05:18:00");
  // West longitude 351.96 is zone 23, so local time runs one hour ahead.
  EXPECT_EQ(w.texts.LocalText, "06:18:00");
  EXPECT_EQ(w.texts.WeekdayText, "Donnerstag");
  // Past midnight the step's own day names the weekday.
  orbit::ComputePosition(w.elements, w.site, kWorkedDate, 24.5, w.orbit);
  // The step is 00:30 on the 18th. SetDateTexts is not called again, so the new weekday can only
  // come from the step itself.
  SetStepTexts(w.orbit, 24.5, w.site.WestLongitude, 0, w.texts);
  EXPECT_EQ(w.texts.WeekdayText, "Freitag");
  EXPECT_EQ(w.texts.UtcText, "00:30:00");
  EXPECT_EQ(w.texts.LocalText, "01:30:00");
}

TEST(WorkedCase, DopplerAndPathLossTexts) {
  const Worked w;
  const orbit::DopplerAndLoss d = orbit::DopplerAndPathLoss(w.orbit, w.site);
  const double el = w.orbit.Elevation;
  // The bands' wavelengths differ by a factor of about 2.99. The Doppler shifts show it directly,
  // 8518 / 2851, and the losses as 20 log10(2.99), about 9.5 dB, which appears as 10 between the
  // rounded figures.
  EXPECT_EQ(FormatPadded(d.DopplerHz2m, 4, true, el), "2851");
  EXPECT_EQ(FormatPadded(d.DopplerHz70cm, 4, true, el), "8518");
  EXPECT_EQ(FormatPadded(d.LossDb2m, 3, true, el), "132");
  EXPECT_EQ(FormatPadded(d.LossDb70cm, 3, true, el), "142");

  // Below the horizon the page shows zeros.
  EXPECT_EQ(FormatPadded(d.DopplerHz2m, 4, true, -1.5), "0000");
  EXPECT_EQ(FormatPadded(d.DopplerHz70cm, 4, true, -1.5), "0000");
  EXPECT_EQ(FormatPadded(d.LossDb2m, 3, true, -1.5), "000");
  EXPECT_EQ(FormatPadded(d.LossDb70cm, 3, true, -1.5), "000");
}

TEST(WorkedCase, ContextFormDecaysTheMeanMotionForTheDate) {
  fake::FakeMachine m;
  m.program.CurrentDay = kWorkedDate.Day;
  m.program.CurrentMonth = kWorkedDate.Month;
  m.program.CurrentYearSince1900 = kWorkedDate.YearSince1900;
  SatelliteContext ctx;
  ctx.Elements = WorkedElements();
  ctx.Elements.Decay = 1e-4;
  // PrepareOrbit derives the working mean motion from this value. No file is loaded here, so the
  // test has to set it itself.
  ctx.FileMeanMotion = ctx.Elements.MeanMotion;
  ctx.Site.ActiveLocator = "JO40AA";
  ctx.Site.ZoneCorrection = 2;
  SetObserver(ctx);
  EXPECT_EQ(ctx.Site.ZoneCorrection, 2);
  // The observer stands at the centre of the locator's field: JO40AA begins at 50 degrees north
  // and is 2.5 minutes high, so 1.25 minutes, or 0.0208333 degrees, are added.
  EXPECT_NEAR(ctx.Site.ObserverLatitude, 50.0208333333, 1e-9);
  EXPECT_NEAR(ctx.Orbit.EccentricityFactor, 1.000500125, 1e-9);

  PrepareOrbit(m.program, ctx);
  // 0.548387 days from the perigee to 0h at 1e-4 revolutions per day squared.
  EXPECT_NEAR(ctx.Elements.MeanMotion, 15.5000548387, 1e-10);
  EXPECT_EQ(ctx.FileMeanMotion, 15.5);
  // A second preparation starts again from the file's value.
  PrepareOrbit(m.program, ctx);
  EXPECT_NEAR(ctx.Elements.MeanMotion, 15.5000548387, 1e-10);

  ctx.UtcHours = kWorkedUtc;
  ComputePosition(m.program, ctx);
  // From the epoch to 05:18 on the 17th is 0.720833 days, or 11.17 revolutions at 15.5 a day. With
  // the 0.75 already flown at the epoch that makes 11.92, so eleven perigees have passed since
  // revolution 50000.
  EXPECT_EQ(ctx.Orbit.OrbitNumber, 50011);
  EXPECT_EQ(ctx.Texts.LocalText, "08:18:00");  // zone 1 plus the correction of 2
}

TEST(ReadClockUtc, WholeSecondsAndTheWorkingDateFromTheDosClock) {
  fake::FakeMachine m;
  m.clock.SetSystemMicros(1797484717800000);  // 2026-12-17 05:18:37.8 UTC
  SatelliteContext ctx;
  ReadClockUtc(m.program, ctx);
  // The fraction of a second is cut, not rounded: 5 + 18/60 + 37/3600 = 5.310278, where 38 seconds
  // would give 5.310556.
  EXPECT_DOUBLE_EQ(ctx.UtcHours, 5.3102777777777777);
  EXPECT_EQ(m.program.CurrentDay, 17);
  EXPECT_EQ(m.program.CurrentMonth, 12);
  EXPECT_EQ(m.program.CurrentYearSince1900, 126);
}

TEST(WeekdayName, DaysSince1978) {
  struct Case {
    double dayNumber;
    const char* weekday;
  };
  // Day 0 is 1 January 1978, a Sunday, so the remainder of the whole days by 7 gives the weekday:
  // 17882 leaves 4, Thursday. The .75 case shows that the time of day does not push it on.
  const std::vector<Case> cases = {
      {0, "Sonntag"},        {4018, "Sonntag"},        {8094, "Dienstag"}, {8095, "Mittwoch"},
      {17882, "Donnerstag"}, {17882.75, "Donnerstag"}, {17883, "Freitag"}, {17884, "Samstag"},
      {17885, "Sonntag"},    {17886, "Montag"},
  };
  for (const Case& c : cases) EXPECT_EQ(WeekdayName(c.dayNumber), c.weekday) << c.dayNumber;
}

TEST(Oscar13Mode, ScheduleBoundariesAndHalfToEvenRounding) {
  KeplerElementSet e;
  ApplyScheduleDefaults(e);
  struct Case {
    double ma;
    const char* mode;
  };
  // The default limits are 1, 110, 145 and 256, and a mode begins on its limit. Ties go to the
  // even number: 0.5 becomes 0 and is still off, 109.5 becomes 110 and opens L/J, and 144.5
  // becomes 144 and stays in L/J, where rounding up would already give B.
  const std::vector<Case> cases = {
      {0, "Aus "},     {0.5, "Aus "}, {1, "B   "},     {109, "B   "},
      {109.5, "L/J "}, {110, "L/J "}, {110.5, "L/J "}, {126.5, "L/J "},
      {127.5, "L/J "}, {144, "L/J "}, {144.5, "L/J "}, {145, "B   "},
      {145.5, "B   "}, {255, "B   "}, {255.5, "Aus "}, {256, "Aus "},
  };
  for (const Case& c : cases) EXPECT_EQ(Oscar13Mode(c.ma, e), c.mode) << "MA " << c.ma;

  // A schedule out of order never shows the modes it leaves out.
  e.MaTransponderOn = 120;
  // With switch-on at 120, the first B stretch would run from 120 to 110 and is empty. The L/J
  // stretch from 110 to 145 still applies to 112, although that lies before switch-on.
  EXPECT_EQ(Oscar13Mode(112, e), "L/J ");
  EXPECT_EQ(Oscar13Mode(50, e), "Aus ");
}

TEST(MaToClock, ClockTimesOfTheSchedule) {
  EXPECT_EQ(MaToClock(0, 4020.394196736, 2.0), "09:25:50");
  EXPECT_EQ(MaToClock(128, 4020.5, 2.09708), "15:09:11");
  EXPECT_EQ(MaToClock(110, 17882.25, 2.0970), "08:18:58");
  // Before the reference orbit the time of day still counts from midnight.
  EXPECT_EQ(MaToClock(50, 0.0, 2.0), "10:13:23");
}

TEST(Formatters, Clock) {
  // 23.99999 hours is 86399.96 seconds, which rounds to a full day and must wrap to midnight
  // rather than show 24:00:00.
  EXPECT_EQ(FormatClock(23.99999), "00:00:00");
  EXPECT_EQ(FormatClock(9.5), "09:30:00");
  EXPECT_EQ(FormatClock(12.345678), "12:20:44");
  EXPECT_EQ(FormatClock(10 + 2.6 / 3600), "10:00:03");  // rounded, not cut
  EXPECT_EQ(FormatClock(12.345678, false), "12:20");
  EXPECT_EQ(FormatClock(0), "00:00:00");
}

TEST(Formatters, SignedDms) {
  EXPECT_EQ(FormatSignedDms(-5.1191667), "-05:07:09  ");
  // The degrees are zero here, so the sign has to come from the value itself and not from its
  // whole part.
  EXPECT_EQ(FormatSignedDms(-0.5), "-00:30:00  ");
  // The seconds, 59.996, round to 60 and carry through the minutes into the degrees.
  EXPECT_EQ(FormatSignedDms(12.999999), "13:00:00  ");
  EXPECT_EQ(FormatSignedDms(123.5), "123:30:00  ");
  EXPECT_EQ(FormatSignedDms(0), "00:00:00  ");
}

TEST(Formatters, PaddedAndBelowTheHorizon) {
  EXPECT_EQ(FormatPadded(12.6, 4, false, 10), "0013");
  EXPECT_EQ(FormatPadded(2.5, 3, false, 10), "002");  // halves to even
  EXPECT_EQ(FormatPadded(3.5, 3, false, 10), "004");
  // Zeros are put in front of the finished number, sign included, so a negative value has its
  // minus in the middle.
  EXPECT_EQ(FormatPadded(-5, 4, false, 10), "00-5");
  // The width is a minimum: longer numbers are not cut.
  EXPECT_EQ(FormatPadded(12345, 3, false, 10), "12345");
  EXPECT_EQ(FormatPadded(123, 3, true, -1.5), "000");
  EXPECT_EQ(FormatPadded(8518, 4, true, -1.0001), "0000");
  EXPECT_EQ(FormatPadded(123, 3, true, -1.0), "123");  // -1 itself still shows
  EXPECT_EQ(FormatPadded(123, 3, false, -30), "123");
}

TEST(NonsenseElements, TextsOfTheirFigures) {
  // The widest whole number, or 0 for NaN.
  EXPECT_EQ(FormatPadded(1e300, 4, false, 10), "9223372036854775807");
  EXPECT_EQ(FormatPadded(-1e300, 4, false, 10), "-9223372036854775808");
  EXPECT_EQ(FormatPadded(std::nan(""), 4, false, 10), "0000");
  EXPECT_EQ(FormatClock(std::nan("")), "00:00:00");
}

}  // namespace
}  // namespace satellite
