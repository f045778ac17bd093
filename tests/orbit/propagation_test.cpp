/*
 * Checks the orbit model's figures by running PrepareOrbit once for an element set and date, then
 * ComputePosition for a time of day, which fills in the same OrbitState. The order matters, since
 * the second step works from the perigee day and rates the first one leaves there. One worked case
 * serves the screen digits, the intermediate figures, Doppler and path loss, and the overhead
 * observer. Other tests alter its elements to reach perigee, apogee, the squint geometry or
 * nonsense input, and a few call the day number, Kepler solver and hour helpers directly.
 */
#include "orbit/propagation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbit/doppler.h"
#include "orbit/time.h"
#include "tests/orbit/worked_case.h"

namespace orbit {
namespace {

// The worked case (tests/orbit/worked_case.h) seen on 17 December 2026
// at 05:18 UTC. Expected figures come from tests/satellite/propagation_reference.py.
constexpr WorkingDate kWorkedDate{17, 12, 126};
// Hours as a decimal fraction: 5.3 h is 0.220833 of a day, which gives the expected day number
// 17882.220833.
constexpr double kWorkedUtc = 5.0 + 18.0 / 60.0;

// Members are initialised in the order they are declared, and orbit is prepared from elements, so
// elements has to stay above it. The constructor body runs last and completes orbit with the
// position; before that it holds only what PrepareOrbit sets.
struct Worked {
  Observer observer = Jo40aa();
  KeplerElementSet elements = WorkedElements();
  OrbitState orbit = PrepareOrbit(elements, elements.MeanMotion, "ISS", kWorkedDate);
  Worked() { ComputePosition(elements, observer, kWorkedDate, kWorkedUtc, orbit); }
};

TEST(WorkedCase, FiguresToTheDigitsTheScreensShow) {
  const Worked w;
  const OrbitState& o = w.orbit;
  // As the screens round them.
  EXPECT_NEAR(o.DayNumber, 17882.2208, 0.00005);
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
  EXPECT_EQ(o.MaRounded, 236);
  EXPECT_EQ(o.JlMiddle, 128);  // (110 + 145) / 2 = 127.5, to the even 128
  EXPECT_EQ(o.AttitudeOffset, 0);
}

// Slant range is the side opposite the central angle of 5.08 degrees in the triangle of earth's
// centre, observer and satellite. The satellite is northbound towards the observer here, so
// approach gives positive Doppler. The whole numbers are compared exactly, so rounding instead of
// cutting could shift them by one.
TEST(WorkedCase, DopplerAndPathLoss) {
  const Worked w;
  const DopplerAndLoss d = DopplerAndPathLoss(w.orbit, w.observer);
  EXPECT_NEAR(d.SlantRange, 715.635134523, 1e-5);
  // Cut toward zero to whole hertz and decibels.
  EXPECT_EQ(d.DopplerHz2m, 2851);
  EXPECT_EQ(d.DopplerHz70cm, 8518);
  EXPECT_EQ(d.LossDb2m, 132);
  EXPECT_EQ(d.LossDb70cm, 142);
}

// Years count from 1900, so 100 is 2000 and its 29 February checks the leap day of a century year.
// In these cases the weekday is the whole day number modulo 7, with 0 standing for Sunday as 7:
// 17882 leaves 4, a Thursday, and the added 0.75 day does not change it.
TEST(DayNumber, DaysSince1978AndTheirWeekdays) {
  struct Case {
    int year;
    int month;
    double day;
    double dayNumber;
    int weekday;  // 1 = Monday
  };
  const std::vector<Case> cases = {
      {78, 1, 1, 0, 7},     {89, 1, 1, 4018, 7},     {100, 2, 29, 8094, 2},
      {100, 3, 1, 8095, 3}, {126, 12, 17, 17882, 4}, {126, 12, 17.75, 17882.75, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const long double dn = ComputeDayNumber(c.year, c.month, c.day);
    EXPECT_NEAR(static_cast<double>(dn), c.dayNumber, 1e-9);
    EXPECT_EQ(WeekdayNumber(static_cast<double>(dn)), c.weekday);
  }
}

// The offset is subtracted from the epoch written as year and day of year: 89001 - 84983 = 4018,
// the day number of 1 January 1989. With a mean anomaly of 0 the satellite is at perigee at the
// epoch, so PerigeeDay must equal that number with nothing taken off.
TEST(DayNumber, EpochOffsetPutsTheEpochOnTheSameScale) {
  KeplerElementSet e = WorkedElements();
  e.Epoch = 89001.0;
  e.MeanAnomaly = 0;
  const OrbitState o = PrepareOrbit(e, e.MeanMotion, "", {1, 1, 89});
  EXPECT_EQ(o.EpochDayOffset, 84983);
  EXPECT_EQ(o.PerigeeDay, 4018);
}

// An orbit of two revolutions a day with eccentricity 0.6, its epoch at a
// perigee (mean anomaly 0) or an apogee (180) on 17 December 2026, 0h.
OrbitState AtEpoch(double meanAnomaly) {
  KeplerElementSet e = WorkedElements();
  // Day 351 of 2026 is 17 December, and the position is computed for 0.0 h that day, so no time
  // passes and the mean anomaly comes back as given.
  e.Epoch = 126351.0;
  e.Eccentricity = 0.6;
  e.MeanMotion = 2.0;
  e.MeanAnomaly = meanAnomaly;
  OrbitState o = PrepareOrbit(e, e.MeanMotion, "", {17, 12, 126});
  ComputePosition(e, Jo40aa(), {17, 12, 126}, 0.0, o);
  return o;
}

// Heights follow from the semi-major axis a less the earth's radius of 6378.16 km: a(1 - e) =
// 10645.12 km gives 4266.96 at perigee, a(1 + e) = 42580.48 km gives 36202.32 at apogee. The
// anomalies are looser than the MA units because they pass through the iterative solver.
TEST(Anomalies, PerigeeAndApogee) {
  const OrbitState perigee = AtEpoch(0);
  EXPECT_NEAR(perigee.MaUnits, 0, 1e-9);
  EXPECT_NEAR(perigee.TrueAnomaly, 0, 0.002);
  EXPECT_NEAR(perigee.SemiMajorAxis, 26612.799214, 1e-5);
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
    for (double t : {1.0, 100.0, 359.0, 700.0}) {
      SCOPED_TRACE(testing::Message() << "e " << e << " t " << t);
      const long double E = SolveKepler(t, 720.0, e);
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
  OrbitState o = PrepareOrbit(e, e.MeanMotion, "OSCAR13", {17, 12, 126});
  ComputePosition(e, Jo40aa(), {17, 12, 126}, 0.0, o);
  EXPECT_NEAR(o.MaUnits, 127.5, 1e-6);
  EXPECT_NEAR(o.TrueAnomaly + o.AttitudeOffset, 180, 0.01);
  EXPECT_NEAR(o.Squint, std::fabs(o.NadirAngle), 0.01);
  EXPECT_NEAR(o.LobePowerB, 100 * std::cos(o.Squint / 57.2957795130823), 1e-9);

  // Anything but OSCAR 13 keeps its antenna pointing along the radius.
  const OrbitState plain = PrepareOrbit(e, e.MeanMotion, "OSCAR10", {17, 12, 126});
  EXPECT_EQ(plain.AttitudeOffset, 0);
}

// With a central angle of 0 no direction is defined, and SatelliteAzimuth answers 0.
TEST(Overhead, ObserverAtTheSubSatellitePoint) {
  const Worked w;
  OrbitState o = w.orbit;
  EXPECT_EQ(SatelliteAzimuth(o, w.observer, 0), 0);
  Observer below = w.observer;
  below.ObserverLatitude = o.SatLatitude;
  below.ObserverLongitude = o.SatLongitude;
  // The observer carries the sine and cosine of its latitude as separate fields, so moving it
  // means updating these too, or the position would mix two latitudes.
  below.SinObserverLatitude = std::sin(o.SatLatitude / 57.2957795130823);
  below.CosObserverLatitude = std::cos(o.SatLatitude / 57.2957795130823);
  ComputePosition(w.elements, below, kWorkedDate, kWorkedUtc, o);
  EXPECT_NEAR(o.Elevation, 90, 1e-3);
  // Rounding decides the azimuth this close to overhead, so only its being a number is required.
  EXPECT_FALSE(std::isnan(o.Azimuth));
  EXPECT_NEAR(o.GroundRange, 0, 1e-3);
}

// Whole days are dropped and the sign is kept, so -1 stays -1 instead of becoming 23.
TEST(Time, Normalize24) {
  EXPECT_DOUBLE_EQ(static_cast<double>(Normalize24(25.5)), 1.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(Normalize24(24)), 0);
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
    int16_t maRounded, jlMiddle;
  } const cases[] = {
      {std::nan(""), 110, 145, 0, 128},  // NaN: no minutes into the orbit
      {15.5, 1e10, 1e10, 236, 32767},    // 236.27 MA units, the schedule past int16
      {15.5, -1e10, -3e10, 236, -32768},
      {15.5, std::nan(""), 145, 236, 0},
  };
  // Bad values stay confined to the figure they feed: a nonsense schedule leaves the rounded MA at
  // 236, and a NaN mean motion leaves the schedule middle at 128.
  for (const Case& c : cases) {
    KeplerElementSet e = WorkedElements();
    e.MeanMotion = c.meanMotion;
    e.MaModeJlStart = c.jlStart;
    e.MaModeJlEnd = c.jlEnd;
    const Observer observer = Jo40aa();
    OrbitState o = PrepareOrbit(e, e.MeanMotion, "ISS", kWorkedDate);
    ComputePosition(e, observer, kWorkedDate, kWorkedUtc, o);
    EXPECT_EQ(o.MaRounded, c.maRounded) << c.meanMotion << " " << c.jlStart;
    EXPECT_EQ(o.JlMiddle, c.jlMiddle) << c.meanMotion << " " << c.jlStart;
  }
}

}  // namespace
}  // namespace orbit
