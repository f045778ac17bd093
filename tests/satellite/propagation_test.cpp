/*
 * Checks the orbit arithmetic and its text output against fixed figures, from the whole chain down
 * to single functions. The chain starts with an observer and an element set: PrepareOrbit turns
 * the set and a date into an OrbitState, and ComputePosition then fills in that same state for a
 * UTC hour, so the two must run in this order. The context form does the same on a
 * SatelliteContext, taking the date from the program's working date and the site from an earlier
 * SetObserver. The remaining tests use simple orbits whose answers are known by geometry, schedule
 * boundaries, rounding cases of the formatters and element values that are not numbers at all.
 */
#include "satellite/propagation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "satellite/satellite_context.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

// The worked case (tests/satellite/worked_case.h) seen on 17 December 2026
// at 05:18 UTC. Expected figures come from tests/satellite/propagation_reference.py.
constexpr WorkingDate kWorkedDate{17, 12, 126};
constexpr double kWorkedUtc = 5.0 + 18.0 / 60.0;

// Builds the worked case anew for each test, so a test may alter its copy. Members are initialised
// in the order they are declared: elements must stay above orbit, whose initialiser reads it, and
// the constructor body runs last, when all three exist.
struct Worked {
  Observer observer = ObserverAt("JO40AA");
  KeplerElementSet elements = WorkedElements();
  OrbitState orbit = PrepareOrbit(elements, elements.MeanMotion, "ISS", kWorkedDate);
  Worked() { ComputePosition(elements, observer, kWorkedDate, kWorkedUtc, orbit); }
};

TEST(WorkedCase, FiguresToTheDigitsTheScreensShow) {
  const Worked w;
  const OrbitState& o = w.orbit;
  // As the screens round them.
  EXPECT_NEAR(o.DayNumber, 17882.2208, 0.00005);
  // Orbit number and mean anomaly come from one figure, the 11.922917 revolutions since the
  // perigee. The whole part added to the epoch's 50000 gives 50011; the fraction gives 0.922917 *
  // 256 = 236.27 units or 0.922917 * 360 = 332.25 degrees.
  EXPECT_EQ(o.OrbitNumber, 50011);
  EXPECT_NEAR(o.MaUnits, 236.27, 0.005);
  EXPECT_NEAR(o.MaDegrees, 332.25, 0.005);
  EXPECT_NEAR(o.Height, 414.35, 0.005);
  EXPECT_NEAR(o.Velocity, 27577.7, 0.05);
  EXPECT_NEAR(o.SatLatitude, 45.504, 0.0005);
  EXPECT_NEAR(o.SatLongitude, 4.576, 0.0005);
  EXPECT_NEAR(o.GroundRange, 564.98, 0.005);
  EXPECT_NEAR(o.Elevation, 32.80, 0.005);
  EXPECT_NEAR(o.Azimuth, 208.58, 0.005);
}

TEST(WorkedCase, IntermediateFiguresAgreeWithTheReference) {
  const Worked w;
  const OrbitState& o = w.orbit;
  struct Figure {
    const char* what;
    double value;
    double expected;
    double tolerance;
  };
  // The figures depend on each other, which helps to find the first wrong step when several fail.
  // Perigee day: 126350.5 - 108469 - 0.75 / 15.5 = 17881.4516, the 0.75 being the mean anomaly of
  // 270 degrees. RAAN now: 120.5 - 4.87184 * 0.76922 days = 116.7525. Height is the radius less
  // 6378.16, and central angle, nadir angle and elevation add up to 90. A tolerance of 0 demands
  // the exact value.
  const std::vector<Figure> figures = {
      {"observer longitude", w.observer.ObserverLongitude, 8.0416666667, 1e-9},
      {"observer latitude", w.observer.ObserverLatitude, 50.0208333333, 1e-9},
      {"west longitude", w.observer.WestLongitude, 351.9583333333, 1e-9},
      {"epoch day offset", o.EpochDayOffset, 108469, 0},
      {"perigee day", o.PerigeeDay, 17881.451612903, 1e-8},
      {"mean motion", o.MeanMotion, 15.5, 0},
      {"period", o.Period, 92.903225806, 1e-8},
      {"semi-major axis", o.SemiMajorAxis, 6795.5209496, 1e-6},
      {"raan rate", o.RaanRate, -4.8718365360, 1e-8},
      {"perigee rate", o.ArgPerigeeRate, 3.7077161570, 1e-8},
      {"day number", o.DayNumber, 17882.220833333, 1e-8},
      {"sidereal time", o.SiderealTime, 165.350317711, 1e-6},
      {"revolutions", o.Revolutions, 11.922916667, 1e-8},
      {"minutes since perigee", o.MinutesSincePerigee, 85.741935481, 1e-6},
      {"raan now", o.RaanNow, 116.752483804, 1e-7},
      {"perigee now", o.ArgPerigeeNow, 92.852051017, 1e-7},
      {"eccentric anomaly", o.EccentricAnomaly, 332.236655211, 1e-6},
      {"radius", o.Radius, 6792.514342124, 1e-6},
      {"true anomaly", o.TrueAnomaly, 332.223307480, 1e-6},
      {"footprint radius", o.FootprintRadius, 2236.896647158, 1e-5},
      {"argument of latitude", o.ArgOfLatitude, 65.075358497, 1e-6},
      {"central angle", o.CentralAngle, 5.080715396, 1e-7},
      {"nadir angle", o.NadirAngle, 52.119223340, 1e-6},
      {"bridge distance", o.BridgeDistance, 564.975551997 + 2236.896647158, 1e-5},
      {"height", o.Height, 414.354342124, 1e-6},
      {"velocity", o.Velocity, 27577.659401275, 1e-5},
      {"sat latitude", o.SatLatitude, 45.504086832, 1e-6},
      {"sat longitude", o.SatLongitude, 4.576194495, 1e-6},
      {"ground range", o.GroundRange, 564.975551997, 1e-5},
      {"elevation", o.Elevation, 32.800061264, 1e-6},
      {"azimuth", o.Azimuth, 208.579599779, 1e-6},
  };
  for (const Figure& f : figures) EXPECT_NEAR(f.value, f.expected, f.tolerance) << f.what;
  EXPECT_EQ(o.UtcText, "05:18:00");
  EXPECT_EQ(o.LastUtcText, "05:18:00");
  // West longitude 351.96 is zone 23, so local time runs one hour ahead.
  EXPECT_EQ(o.LocalText, "06:18:00");
  EXPECT_EQ(o.WeekdayText, "Donnerstag");
  EXPECT_EQ(o.MaRounded, 236);
  EXPECT_EQ(o.JlMiddle, 128);  // (110 + 145) / 2 = 127.5, to the even 128
  // The set is prepared under the name "ISS"; an attitude offset belongs to OSCAR13 alone, as the
  // squint test shows.
  EXPECT_EQ(o.AttitudeOffset, 0);
}

TEST(WorkedCase, DopplerAndPathLoss) {
  const Worked w;
  const DopplerAndLoss d = DopplerAndPathLoss(w.orbit, w.observer);
  EXPECT_NEAR(d.SlantRange, 715.635134523, 1e-5);
  EXPECT_EQ(d.Doppler2m, "2851");
  EXPECT_EQ(d.Doppler70cm, "8518");
  EXPECT_EQ(d.Loss2m, "132");
  EXPECT_EQ(d.Loss70cm, "142");

  // Only the elevation of the copy changes, so the zeros below can come from nothing else. They
  // keep the width of the normal texts, four digits for the Doppler shift and three for the loss.
  OrbitState below = w.orbit;
  below.Elevation = -1.5;
  const DopplerAndLoss hidden = DopplerAndPathLoss(below, w.observer);
  EXPECT_EQ(hidden.Doppler2m, "0000");
  EXPECT_EQ(hidden.Doppler70cm, "0000");
  EXPECT_EQ(hidden.Loss2m, "000");
  EXPECT_EQ(hidden.Loss70cm, "000");
}

TEST(WorkedCase, ContextFormDecaysTheMeanMotionForTheDate) {
  fake::FakeMachine m;
  m.program.CurrentDay = kWorkedDate.Day;
  m.program.CurrentMonth = kWorkedDate.Month;
  m.program.CurrentYearSince1900 = kWorkedDate.YearSince1900;
  // The elements, the file's mean motion and the locator must be in the context before SetObserver
  // and PrepareOrbit read them.
  SatelliteContext ctx;
  ctx.Elements = WorkedElements();
  ctx.Elements.Decay = 1e-4;
  ctx.FileMeanMotion = ctx.Elements.MeanMotion;
  ctx.Site.ActiveLocator = "JO40AA";
  ctx.Site.ZoneCorrection = 2;
  SetObserver(ctx);
  // SetObserver works out the site from the locator but must leave the user's zone correction
  // alone.
  EXPECT_EQ(ctx.Site.ZoneCorrection, 2);
  EXPECT_NEAR(ctx.Site.ObserverLatitude, 50.0208333333, 1e-9);
  // The factor is sqrt((1 + e) / (1 - e)); for e = 0.0005 that is sqrt(1.0005 / 0.9995) =
  // 1.000500125.
  EXPECT_NEAR(ctx.Orbit.EccentricityFactor, 1.000500125, 1e-9);

  PrepareOrbit(m.program, ctx);
  // 0.548387 days from the perigee to 0h at 1e-4 revolutions per day squared.
  EXPECT_NEAR(ctx.Elements.MeanMotion, 15.5000548387, 1e-10);
  // The decayed value goes into Elements.MeanMotion while FileMeanMotion stays as loaded, which is
  // what makes a repeated preparation possible.
  EXPECT_EQ(ctx.FileMeanMotion, 15.5);
  // A second preparation starts again from the file's value.
  PrepareOrbit(m.program, ctx);
  // Decaying the already decayed value once more would give about 15.5001096774 and fail here.
  EXPECT_NEAR(ctx.Elements.MeanMotion, 15.5000548387, 1e-10);

  ctx.UtcHours = kWorkedUtc;
  ComputePosition(m.program, ctx);
  EXPECT_EQ(ctx.Orbit.OrbitNumber, 50011);
  EXPECT_EQ(ctx.Orbit.LocalText, "08:18:00");  // zone 1 plus the correction of 2
}

TEST(ReadClockUtc, WholeSecondsAndTheWorkingDateFromTheDosClock) {
  fake::FakeMachine m;
  m.clock.SetSystemMicros(1797484717800000);  // 2026-12-17 05:18:37.8 UTC
  SatelliteContext ctx;
  ReadClockUtc(m.program, ctx);
  // 5 + 18/60 + 37/3600: the 0.8 seconds are cut off. Rounding up to 38 seconds would give
  // 5.3105556.
  EXPECT_DOUBLE_EQ(ctx.UtcHours, 5.3102777777777777);
  EXPECT_EQ(m.program.CurrentDay, 17);
  EXPECT_EQ(m.program.CurrentMonth, 12);
  EXPECT_EQ(m.program.CurrentYearSince1900, 126);
}

// Years count from 1900, so 100 is 2000, whose 29 February must exist and push 1 March to the next
// number.
TEST(DayNumber, DaysSince1978AndTheirWeekdays) {
  struct Case {
    int year;
    int month;
    double day;
    double dayNumber;
    const char* weekday;
  };
  const std::vector<Case> cases = {
      {78, 1, 1, 0, "Sonntag"},           {89, 1, 1, 4018, "Sonntag"},
      {100, 2, 29, 8094, "Dienstag"},     {100, 3, 1, 8095, "Mittwoch"},
      {126, 12, 17, 17882, "Donnerstag"}, {126, 12, 17.75, 17882.75, "Donnerstag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const long double dn = ComputeDayNumber(c.year, c.month, c.day);
    EXPECT_NEAR(static_cast<double>(dn), c.dayNumber, 1e-9);
    // Day 0 was a Sunday, so the weekday follows from the whole day number modulo 7: 17882 leaves
    // 4, a Thursday. The fraction in 17882.75 must not move it to Friday.
    EXPECT_EQ(WeekdayName(static_cast<double>(dn)), c.weekday);
  }
}

TEST(DayNumber, EpochOffsetPutsTheEpochOnTheSameScale) {
  KeplerElementSet e = WorkedElements();
  e.Epoch = 89001.0;
  e.MeanAnomaly = 0;
  const OrbitState o = PrepareOrbit(e, e.MeanMotion, "", {1, 1, 89});
  // An epoch is written as year * 1000 + day of the year, so the offset differs for each year:
  // 89001 - 84983 = 4018, the number of 1 January 1989. With a mean anomaly of 0 the perigee falls
  // on the epoch itself.
  EXPECT_EQ(o.EpochDayOffset, 84983);
  EXPECT_EQ(o.PerigeeDay, 4018);
}

// An orbit of two revolutions a day with eccentricity 0.6, its epoch at a
// perigee (mean anomaly 0) or an apogee (180) on 17 December 2026, 0h.
OrbitState AtEpoch(double meanAnomaly) {
  // Day 351 of 2026 is 17 December, so at 0h no time has passed since the epoch and the mean
  // anomaly comes out as it was put in. For 180 degrees the perigee lies half a revolution back,
  // which at two revolutions a day is 0.25 days.
  KeplerElementSet e = WorkedElements();
  e.Epoch = 126351.0;
  e.Eccentricity = 0.6;
  e.MeanMotion = 2.0;
  e.MeanAnomaly = meanAnomaly;
  OrbitState o = PrepareOrbit(e, e.MeanMotion, "", {17, 12, 126});
  ComputePosition(e, ObserverAt("JO40AA"), {17, 12, 126}, 0.0, o);
  return o;
}

TEST(Anomalies, PerigeeAndApogee) {
  const OrbitState perigee = AtEpoch(0);
  EXPECT_NEAR(perigee.MaUnits, 0, 1e-9);
  EXPECT_NEAR(perigee.TrueAnomaly, 0, 0.002);
  EXPECT_NEAR(perigee.SemiMajorAxis, 26612.799214, 1e-5);
  // At the perigee the radius is a(1 - e): 26612.799 * 0.4 - 6378.16 = 4266.96. At the apogee it
  // is a(1 + e), and 26612.799 * 1.6 - 6378.16 = 36202.32.
  EXPECT_NEAR(perigee.Height, 4266.959686, 0.01);

  const OrbitState apogee = AtEpoch(180);
  EXPECT_NEAR(apogee.MaUnits, 128, 1e-6);
  EXPECT_NEAR(apogee.MaDegrees, 180, 1e-6);
  EXPECT_NEAR(apogee.TrueAnomaly, 180, 0.002);
  EXPECT_NEAR(apogee.Height, 36202.318742, 0.01);
}

TEST(Anomalies, KeplerSolverMeetsTheMeanAnomaly) {
  // M = E - e sin E in degrees, to the solver's tolerance.
  for (double e : {0.0005, 0.3, 0.7, 0.97}) {
    // Times within a period of 720, so the mean anomaly is half of t: 0.5, 50, 179.5 and 350
    // degrees. They lie just after the perigee, on the way up, just before the apogee and on the
    // way down, each tried from a nearly circular orbit to e = 0.97.
    for (double t : {1.0, 100.0, 359.0, 700.0}) {
      SCOPED_TRACE(testing::Message() << "e " << e << " t " << t);
      const long double E = SolveKepler(t, 720.0, e);
      // The solver returns degrees, so the sine takes E / 57.29578 and its product with e is
      // turned back into degrees. Putting the result into the equation checks it without a second
      // solver.
      const long double m = E - 57.2957795130823L * e * std::sin(E / 57.2957795130823L);
      EXPECT_NEAR(static_cast<double>(m), 360.0 * t / 720.0, 0.001);
    }
  }
}

TEST(Squint, ZeroRawSquintInTheMiddleOfModeJl) {
  KeplerElementSet e = WorkedElements();
  e.Epoch = 126351.0;
  e.Eccentricity = 0.6;
  e.MeanMotion = 2.0;
  e.MaModeJlStart = 110;
  e.MaModeJlEnd = 145;
  e.MeanAnomaly = 127.5 * 360.0 / 256.0;  // MA 127.5, the middle of Mode JL
  // The name passed here switches the attitude offset on; the elements hold no name.
  OrbitState o = PrepareOrbit(e, e.MeanMotion, "OSCAR13", {17, 12, 126});
  ComputePosition(e, ObserverAt("JO40AA"), {17, 12, 126}, 0.0, o);
  EXPECT_NEAR(o.MaUnits, 127.5, 1e-6);
  // The offset turns the antenna so that the sum is 180 in the middle of Mode JL. It has to use
  // the exact middle of 127.5: the true anomaly there is about 179.78, so the offset is about
  // 0.22. Taken from the rounded JlMiddle of 128, the apogee, it would be about 0 and miss the
  // tolerance.
  EXPECT_NEAR(o.TrueAnomaly + o.AttitudeOffset, 180, 0.01);
  EXPECT_NEAR(o.Squint, std::fabs(o.NadirAngle), 0.01);
  EXPECT_NEAR(o.LobePowerB, 100 * std::cos(o.Squint / 57.2957795130823), 1e-9);

  // Anything but OSCAR 13 keeps its antenna pointing along the radius.
  const OrbitState plain = PrepareOrbit(e, e.MeanMotion, "OSCAR10", {17, 12, 126});
  EXPECT_EQ(plain.AttitudeOffset, 0);
}

TEST(Overhead, ObserverAtTheSubSatellitePoint) {
  const Worked w;
  OrbitState o = w.orbit;
  EXPECT_EQ(SatelliteAzimuth(o, w.observer, 0), 0);
  // Latitude, sine and cosine are separate fields and do not follow one another, so a moved
  // observer needs all of them set together.
  Observer below = w.observer;
  below.ObserverLatitude = o.SatLatitude;
  below.ObserverLongitude = o.SatLongitude;
  below.SinObserverLatitude = std::sin(o.SatLatitude / 57.2957795130823);
  below.CosObserverLatitude = std::cos(o.SatLatitude / 57.2957795130823);
  ComputePosition(w.elements, below, kWorkedDate, kWorkedUtc, o);
  EXPECT_NEAR(o.Elevation, 90, 1e-3);
  // Straight below the satellite no direction is defined and the usual quotient tends to 0 / 0.
  // The test asks only for a number, not for a particular one.
  EXPECT_FALSE(std::isnan(o.Azimuth));
  EXPECT_NEAR(o.GroundRange, 0, 1e-3);
}

TEST(Oscar13Mode, ScheduleBoundariesAndHalfToEvenRounding) {
  KeplerElementSet e;
  ApplyScheduleDefaults(e);
  struct Case {
    double ma;
    const char* mode;
  };
  // The defaults are 1, 110, 145 and 256, and each limit belongs to the mode it starts. MA is
  // rounded to whole units first, halves to even: 0.5 becomes 0 and is still off, 109.5 becomes
  // 110 and starts Mode JL, 144.5 becomes 144 and stays in it, 255.5 becomes 256 and is off.
  const std::vector<Case> cases = {
      {0, "Aus "},     {0.5, "Aus "}, {1, "B   "},     {109, "B   "},
      {109.5, "L/J "}, {110, "L/J "}, {110.5, "L/J "}, {126.5, "L/J "},
      {127.5, "L/J "}, {144, "L/J "}, {144.5, "L/J "}, {145, "B   "},
      {145.5, "B   "}, {255, "B   "}, {255.5, "Aus "}, {256, "Aus "},
  };
  for (const Case& c : cases) EXPECT_EQ(Oscar13Mode(c.ma, e), c.mode) << "MA " << c.ma;

  // A schedule out of order never shows the modes it leaves out.
  e.MaTransponderOn = 120;
  // With the transponder start at 120, behind the Mode JL start at 110, no room is left for the
  // first stretch of Mode B. 112 already shows JL although it is below 120, and 50 lies before
  // both.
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
  // 23.99999 hours are 86399.96 seconds, which round to a full day; the text must wrap to midnight
  // and not read 24:00:00.
  EXPECT_EQ(FormatClock(23.99999), "00:00:00");
  EXPECT_EQ(FormatClock(9.5), "09:30:00");
  EXPECT_EQ(FormatClock(12.345678), "12:20:44");
  EXPECT_EQ(FormatClock(10 + 2.6 / 3600), "10:00:03");  // rounded, not cut
  // The short form cuts instead of rounding: 20.74 minutes stay 20.
  EXPECT_EQ(FormatClock(12.345678, false), "12:20");
  EXPECT_EQ(FormatClock(0), "00:00:00");
}

TEST(Formatters, SignedDms) {
  EXPECT_EQ(FormatSignedDms(-5.1191667), "-05:07:09  ");
  // The degrees are 0 here, so the sign has to come from the whole value and not from the degrees
  // part.
  EXPECT_EQ(FormatSignedDms(-0.5), "-00:30:00  ");
  // 0.999999 degrees round to 3600 seconds, which must carry through the minutes into the degrees.
  // The two trailing blanks belong to the text.
  EXPECT_EQ(FormatSignedDms(12.999999), "13:00:00  ");
  EXPECT_EQ(FormatSignedDms(123.5), "123:30:00  ");
  EXPECT_EQ(FormatSignedDms(0), "00:00:00  ");
}

TEST(Formatters, PaddedAndBelowTheHorizon) {
  EXPECT_EQ(FormatPadded(12.6, 4, false, 10), "0013");
  EXPECT_EQ(FormatPadded(2.5, 3, false, 10), "002");  // halves to even
  EXPECT_EQ(FormatPadded(3.5, 3, false, 10), "004");
  // Zeros are put in front of the finished number, sign included. The width is a minimum, so the
  // longer number in the next case is not cut.
  EXPECT_EQ(FormatPadded(-5, 4, false, 10), "00-5");
  EXPECT_EQ(FormatPadded(12345, 3, false, 10), "12345");
  EXPECT_EQ(FormatPadded(123, 3, true, -1.5), "000");
  EXPECT_EQ(FormatPadded(8518, 4, true, -1.0001), "0000");
  EXPECT_EQ(FormatPadded(123, 3, true, -1.0), "123");  // -1 itself still shows
  // The elevation counts only when the third argument is true; here even -30 leaves the value
  // visible.
  EXPECT_EQ(FormatPadded(123, 3, false, -30), "123");
}

TEST(Formatters, Normalize24) {
  EXPECT_DOUBLE_EQ(static_cast<double>(Normalize24(25.5)), 1.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(Normalize24(24)), 0);
  // Only values from 24 up are brought down, by as many days as it takes (49 gives 1). A negative
  // time comes back unchanged, so a caller that can produce one has to add the day itself.
  EXPECT_DOUBLE_EQ(static_cast<double>(Normalize24(-1)), -1);
  EXPECT_DOUBLE_EQ(static_cast<double>(Normalize24(49)), 1);
}

// An element file may hold any bits (the loader takes all 128 bytes): NaN
// or numbers far past an orbit's end as the type's nearest whole number, 0
// for NaN, instead of undefined behaviour in the conversion. Found by
// fuzz/element_file_fuzz.cpp.
TEST(NonsenseElements, ComputeWithoutUndefinedBehaviour) {
  struct Case {
    double meanMotion, jlStart, jlEnd;
    // The expected results are 16 bits wide like the range they are held to: a middle of 1e10 ends
    // at 32767, one of -2e10 at -32768.
    int16_t maRounded, jlMiddle;
  } const cases[] = {
      {std::nan(""), 110, 145, 0, 128},  // NaN: no minutes into the orbit
      {15.5, 1e10, 1e10, 236, 32767},    // 236.27 MA units, the schedule past int16
      {15.5, -1e10, -3e10, 236, -32768},
      {15.5, std::nan(""), 145, 236, 0},
  };
  for (const Case& c : cases) {
    KeplerElementSet e = WorkedElements();
    e.MeanMotion = c.meanMotion;
    e.MaModeJlStart = c.jlStart;
    e.MaModeJlEnd = c.jlEnd;
    const Observer observer = ObserverAt("JO40AA");
    OrbitState o = PrepareOrbit(e, e.MeanMotion, "ISS", kWorkedDate);
    ComputePosition(e, observer, kWorkedDate, kWorkedUtc, o);
    EXPECT_EQ(o.MaRounded, c.maRounded) << c.meanMotion << " " << c.jlStart;
    EXPECT_EQ(o.JlMiddle, c.jlMiddle) << c.meanMotion << " " << c.jlStart;
  }
  // The texts of such figures: the widest whole number, or 0 for NaN.
  EXPECT_EQ(FormatPadded(1e300, 4, false, 10), "9223372036854775807");
  // The limits of a 64-bit integer, printed in full because the width of 4 does not cut.
  EXPECT_EQ(FormatPadded(-1e300, 4, false, 10), "-9223372036854775808");
  EXPECT_EQ(FormatPadded(std::nan(""), 4, false, 10), "0000");
  EXPECT_EQ(FormatClock(std::nan("")), "00:00:00");
}

}  // namespace
}  // namespace satellite
