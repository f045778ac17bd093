// The model choice from the element file's set and the two-line file, the
// screen figures SGP4 gives against look_reference.py (python3-sgp4 with a
// topocentric step of its own), and the fall-back to the own model at a
// moment SGP4 has no result for.
#include "orbit/satellite_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "orbit/sgp4_orbit_state.h"
#include "orbit/two_line_elements.h"
#include "tests/orbit/published_sets.h"
#include "tests/orbit/sgp4_reference.h"

namespace orbit_test {
namespace {

using orbit::KeplerElementSet;
using orbit::ModelChoice;
using orbit::TwoLineFile;
using orbit::TwoLineFileState;

// EXPECT, not ASSERT, because gtest's fatal macros need a function returning void. The test
// therefore runs on after a failure, and the default set is returned so that front() is not called
// on an empty vector.
orbit::TwoLineElementSet parsedSet(const std::string& text) {
  const orbit::TleReadResult read = orbit::ReadTwoLineElements(text);
  EXPECT_EQ(read.Sets.size(), 1u) << text;
  return read.Sets.empty() ? orbit::TwoLineElementSet{} : read.Sets.front();
}

// The element file wellwerk-tle writes for a set.
KeplerElementSet elementFileOf(const std::string& text) {
  KeplerElementSet e;
  orbit::TleRefusal refusal;
  EXPECT_TRUE(orbit::ToKeplerElementSet(parsedSet(text), e, refusal));
  return e;
}

TwoLineFile readFile(const std::string& text) {
  return {TwoLineFileState::kRead, text};
}

TEST(TwoLineElements, LinesAndSgp4FieldsOfASet) {
  const orbit::TwoLineElementSet set = parsedSet(published::kIss);
  EXPECT_EQ(orbit::TwoLineText(set), published::kIss1 + "\n" + published::kIss2 + "\n");
  // The fields as the test's own column reader gives them.
  const orbit::Sgp4Elements got = orbit::ToSgp4Elements(set);
  // ElementsFromTle cuts the columns without orbit's line parser, so a wrong column in either
  // reading shows up here. The epoch conversion is not independent in this way: ElementsFromTle
  // calls orbit::TleEpochJulianDate.
  const orbit::Sgp4Elements want = ElementsFromTle(published::kIss1, published::kIss2);
  EXPECT_DOUBLE_EQ(got.epochJulianDate, want.epochJulianDate);
  EXPECT_DOUBLE_EQ(got.bstar, want.bstar);
  EXPECT_DOUBLE_EQ(got.meanMotionDotHalf, want.meanMotionDotHalf);
  EXPECT_DOUBLE_EQ(got.inclinationDeg, want.inclinationDeg);
  EXPECT_DOUBLE_EQ(got.raanDeg, want.raanDeg);
  EXPECT_DOUBLE_EQ(got.eccentricity, want.eccentricity);
  EXPECT_DOUBLE_EQ(got.argPerigeeDeg, want.argPerigeeDeg);
  EXPECT_DOUBLE_EQ(got.meanAnomalyDeg, want.meanAnomalyDeg);
  EXPECT_DOUBLE_EQ(got.meanMotionRevPerDay, want.meanMotionRevPerDay);
}

TEST(ChooseSatelliteModel, EpochValuesFileAndSetting) {
  const std::string lines = published::kIss1 + "\n" + published::kIss2 + "\n";
  const KeplerElementSet imported = elementFileOf(lines);
  // Works on a copy, so each case departs from the imported set by its own change alone.
  auto changed = [&imported](auto change) {
    KeplerElementSet e = imported;
    change(e);
    return e;
  };
  struct Case {
    const char* what;
    KeplerElementSet fileSet;
    TwoLineFile twoLines;
    bool simple;
    ModelChoice want;
  };
  // Set and file are compared exactly: near 126314.5 neighbouring doubles lie 2^-36 apart, about
  // 1.5e-11 of a day, and one such step down already gives kSetChanged. A missing file, the
  // default TwoLineFile, has a different answer from one that is present but empty or unusable.
  // The request for the simple model wins over a good file and over none. The garbage string is
  // given its length of 9 bytes, newlines included.
  const Case cases[] = {
      {"the imported set", imported, readFile(lines), false, ModelChoice::kSgp4},
      {"with its name line and CR LF", imported,
       readFile("ISS (ZARYA)\r\n" + published::kIss1 + "\r\n" + published::kIss2 + "\r\n"), false,
       ModelChoice::kSgp4},
      {"another schedule (not part of the orbit)",
       changed([](KeplerElementSet& e) { e.MaModeJlStart = 100; }), readFile(lines), false,
       ModelChoice::kSgp4},
      {"the epoch typed anew", changed([](KeplerElementSet& e) { e.Epoch = 126314.5; }),
       readFile(lines), false, ModelChoice::kSetChanged},
      {"the epoch in its last digit",
       changed([](KeplerElementSet& e) { e.Epoch = std::nextafter(e.Epoch, 0.0); }),
       readFile(lines), false, ModelChoice::kSetChanged},
      {"the mean motion corrected", changed([](KeplerElementSet& e) { e.MeanMotion = 15.5; }),
       readFile(lines), false, ModelChoice::kSetChanged},
      {"the revolution number corrected",
       changed([](KeplerElementSet& e) { e.EpochRevolution = 1; }), readFile(lines), false,
       ModelChoice::kSetChanged},
      {"no two-line file", imported, {}, false, ModelChoice::kNoTwoLines},
      {"a file that cannot be read",
       imported,
       {TwoLineFileState::kUnreadable, ""},
       false,
       ModelChoice::kTwoLinesUnreadable},
      {"an empty file", imported, readFile(""), false, ModelChoice::kTwoLinesUnreadable},
      {"garbage", imported, readFile(std::string("\x01\xff\n1 2 3\n", 9)), false,
       ModelChoice::kTwoLinesUnreadable},
      {"a wrong checksum", imported, readFile(published::kIss1 + "\n" + published::kIss2 + "3\n"),
       false, ModelChoice::kTwoLinesUnreadable},
      {"two sets", imported, readFile(published::kIss + published::kCss), false,
       ModelChoice::kTwoLinesUnreadable},
      {"the simple model asked for", imported, readFile(lines), true,
       ModelChoice::kSimpleRequested},
      {"the simple model, no file", imported, {}, true, ModelChoice::kSimpleRequested},
  };
  for (const Case& c : cases) {
    const orbit::SatelliteModel m =
        orbit::ChooseSatelliteModel(c.fileSet, "ISSZARYA", c.twoLines, c.simple);
    EXPECT_EQ(m.choice, c.want) << c.what;
    EXPECT_EQ(m.UsesSgp4(), c.want == ModelChoice::kSgp4) << c.what;
    // Of the choices listed here only the unreadable file is a fault; a changed set, no file and
    // the simple setting lead to the own model as ordinary outcomes.
    EXPECT_EQ(orbit::IsModelFault(m.choice), c.want == ModelChoice::kTwoLinesUnreadable) << c.what;
    EXPECT_EQ(m.name, "ISSZARYA");
  }
  const orbit::SatelliteModel sgp4 =
      orbit::ChooseSatelliteModel(imported, "ISSZARYA", readFile(lines), false);
  EXPECT_EQ(sgp4.sgp4.epochRevolution, 59438);
  EXPECT_EQ(sgp4.sgp4.model.error, orbit::Sgp4Error::kNone);
}

TEST(ChooseSatelliteModel, ASetSgp4CannotCarryIsTheOwnModelsAndAFault) {
  // Element file and two-line text come from one source, so they match and the refusal comes from
  // preparing SGP4. The set itself parses and converts without complaint; kDecayed is kept in
  // refusal while the choice says kSgp4Refused.
  const orbit::SatelliteModel m =
      orbit::ChooseSatelliteModel(elementFileOf(published::kInsideTheEarth), "INSIDE",
                                  readFile(published::kInsideTheEarth), false);
  EXPECT_EQ(m.choice, ModelChoice::kSgp4Refused);
  EXPECT_EQ(m.refusal, orbit::Sgp4Error::kDecayed);
  EXPECT_TRUE(orbit::IsModelFault(m.choice));
  EXPECT_FALSE(m.UsesSgp4());
}

// The own model's figures for the same moment, prepared afresh.
orbit::OrbitState ownModelState(const orbit::SatelliteModel& m, const orbit::Observer& observer,
                                const orbit::WorkingDate& date, double utcHours) {
  // PrepareOrbit has to run first, as ComputePosition fills in the state it made. Starting from a
  // new state keeps anything SGP4 wrote out of the expected figures.
  orbit::OrbitState o = orbit::PrepareOrbit(m.elements, m.elements.MeanMotion, m.name, date);
  orbit::ComputePosition(m.elements, observer, date, utcHours, o);
  return o;
}

TEST(ComputeModelPosition, DecayedMomentsAreTheOwnModels) {
  const KeplerElementSet set = elementFileOf(published::kDecayingIss);
  const orbit::SatelliteModel m =
      orbit::ChooseSatelliteModel(set, "ISSZARYA", readFile(published::kDecayingIss), false);
  ASSERT_TRUE(m.UsesSgp4());
  const orbit::Observer observer = orbit::ObserverAt(50.5, 9.0);
  const orbit::Topocentre station = orbit::Sgp4Observer(observer);
  // 2026-11-11 and 2026-11-20, 13:27:45 UTC: a day after the epoch SGP4
  // has the satellite, ten days after it decayed. Each moment is computed
  // after one of the other model, so the state SGP4 leaves behind is tried.
  const double hours = 13 + 27 / 60.0 + 45 / 3600.0;
  const orbit::WorkingDate alive{11, 11, 126};
  const orbit::WorkingDate decayed{20, 11, 126};
  orbit::OrbitState o = orbit::PrepareOrbit(set, set.MeanMotion, "ISSZARYA", alive);
  // In the first round SGP4 meets a state fresh from PrepareOrbit; only in the second does it
  // follow the own model, so both changes of model are run.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(orbit::ComputeModelPosition(m, observer, station, alive, hours, o),
              orbit::Sgp4Error::kNone);
    EXPECT_TRUE(o.FromSgp4);
    const orbit::OrbitState sgp4 = o;
    // The error tells why SGP4 gave nothing, while o still holds usable figures from the own
    // model; FromSgp4 says which model they come from.
    EXPECT_EQ(orbit::ComputeModelPosition(m, observer, station, decayed, hours, o),
              orbit::Sgp4Error::kDecayed);
    const orbit::OrbitState own = ownModelState(m, observer, decayed, hours);
    EXPECT_FALSE(o.FromSgp4);
    // Equality to the bit is fair here, since both sides run the same own-model steps on the same
    // input. Period, SemiMajorAxis and RaanRate are in the list so that orbit values left over
    // from SGP4 would show as well.
    for (double orbit::OrbitState::*figure :
         {&orbit::OrbitState::Azimuth, &orbit::OrbitState::Elevation,
          &orbit::OrbitState::SatLatitude, &orbit::OrbitState::SatLongitude,
          &orbit::OrbitState::Height, &orbit::OrbitState::OrbitNumber, &orbit::OrbitState::MaUnits,
          &orbit::OrbitState::Squint, &orbit::OrbitState::Period, &orbit::OrbitState::SemiMajorAxis,
          &orbit::OrbitState::RaanRate}) {
      EXPECT_EQ(o.*figure, own.*figure);
      // Two equal infinities would pass the comparison above, so finiteness is asked for
      // separately.
      EXPECT_TRUE(std::isfinite(o.*figure));
    }
    // The own model's figures differ from SGP4's of another day, so the
    // comparison above cannot pass by a state left unchanged.
    EXPECT_NE(sgp4.Azimuth, o.Azimuth);
  }
}

TEST(ComputeModelPosition, TheOwnModelAloneIsTheOwnModelsStep) {
  const KeplerElementSet set = elementFileOf(published::kIss);
  const orbit::SatelliteModel m =
      orbit::ChooseSatelliteModel(set, "ISSZARYA", TwoLineFile{}, false);
  const orbit::Observer observer = orbit::ObserverAt(50.5, 9.0);
  const orbit::WorkingDate date{12, 11, 126};
  orbit::OrbitState o = orbit::PrepareOrbit(set, set.MeanMotion, "ISSZARYA", date);
  // kNone although the own model answered: the default TwoLineFile means no file, so SGP4 was not
  // chosen and there is no failure of it to report.
  EXPECT_EQ(orbit::ComputeModelPosition(m, observer, orbit::Sgp4Observer(observer), date, 7.25, o),
            orbit::Sgp4Error::kNone);
  const orbit::OrbitState own = ownModelState(m, observer, date, 7.25);
  EXPECT_FALSE(o.FromSgp4);
  EXPECT_EQ(o.Azimuth, own.Azimuth);
  EXPECT_EQ(o.OrbitNumber, own.OrbitNumber);
}

// Far closer than the screens show (a degree, a kilometre): the moment's
// Julian date, which turns the earth, carries only about 40 microseconds
// in a double, and the two computations round it at different places
// (centimetres at the satellite).
constexpr double kAngle = 1.0e-5;     // degrees
constexpr double kDistance = 1.0e-4;  // km
constexpr double kRate = 1.0e-7;      // km/s

TEST(ComputeSgp4Position, EveryScreenFigureAgainstTheIndependentComputation) {
  if (!Sgp4PackageDirectory()) GTEST_SKIP() << "python3-sgp4 is not installed (./test installs it)";
  const auto out = CommandOutput(std::string(kReferencePython) +
                                 " " WELLWERK_SOURCE_DIR "/tests/orbit/look_reference.py screen");
  ASSERT_TRUE(out) << "look_reference.py screen failed";
  std::istringstream lines(*out);
  std::string line;
  // Kept across lines: an S line sets the model for the moment lines after it, up to the next S
  // line.
  orbit::SatelliteModel model;
  int moments = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("S|", 0) == 0) {
      // The search starts at 2 to pass the bar of the S| prefix. With a first line of 69
      // characters bar is 71, so substr takes 69 characters and the second line starts at 72.
      const std::size_t bar = line.find('|', 2);
      const std::string text = line.substr(2, bar - 2) + "\n" + line.substr(bar + 1) + "\n";
      model = orbit::ChooseSatelliteModel(elementFileOf(text), "SAT", readFile(text), false);
      ASSERT_TRUE(model.UsesSgp4()) << line;
      continue;
    }
    SCOPED_TRACE(line);
    std::istringstream f(line.substr(2));
    double lat, lon;
    int year, month, day, hour, minute, second;
    // The local orbit does not hide the namespace: a name before :: is looked up among namespaces,
    // types and templates only, so orbit::Observer below still resolves.
    double az, el, range, rate, subLat, subLon, height, speed, footprint, ground, bridge, ma, orbit,
        squint;
    // The order is the script's column order. One missing or unreadable number puts the stream
    // into its failed state, which the ASSERT below catches before the figures are used.
    f >> lat >> lon >> year >> month >> day >> hour >> minute >> second >> az >> el >> range >>
        rate >> subLat >> subLon >> height >> speed >> footprint >> ground >> bridge >> ma >>
        orbit >> squint;
    ASSERT_TRUE(f);
    const orbit::Observer observer = orbit::ObserverAt(lat, lon);
    const orbit::WorkingDate date{day, month, year - 1900};
    const double hours = hour + minute / 60.0 + second / 3600.0;
    orbit::OrbitState o =
        orbit::PrepareOrbit(model.elements, model.elements.MeanMotion, model.name, date);
    // SGP4 is called directly, not through ComputeModelPosition, whose fall-back would answer with
    // own-model figures where SGP4 fails.
    ASSERT_EQ(orbit::ComputeSgp4Position(model.sgp4, model.elements, observer,
                                         orbit::Sgp4Observer(observer), date, hours, o),
              orbit::Sgp4Error::kNone);
    EXPECT_TRUE(o.FromSgp4);
    // The remainder brings the difference to within half a turn: 359.999999 against 0.000001 gives
    // -0.000002, not 359.999998.
    EXPECT_NEAR(std::remainder(o.Azimuth - az, 360.0), 0.0, kAngle);
    EXPECT_NEAR(o.Elevation, el, kAngle);
    EXPECT_NEAR(o.SlantRange, range, kDistance);
    EXPECT_NEAR(o.RangeRate, rate, kRate);
    EXPECT_NEAR(o.SatLatitude, subLat, kAngle);
    EXPECT_NEAR(o.SatLongitude, subLon, kAngle);
    EXPECT_NEAR(o.Height, height, kDistance);
    // Velocity is per hour, so the km/s tolerance is multiplied by 3600, giving 3.6e-4 km/h.
    EXPECT_NEAR(o.Velocity, speed, 3600.0 * kRate);
    EXPECT_NEAR(o.FootprintRadius, footprint, kDistance);
    EXPECT_NEAR(o.GroundRange, ground, kDistance);
    EXPECT_NEAR(o.BridgeDistance, bridge, kDistance);
    EXPECT_NEAR(std::remainder(o.MaDegrees - ma, 360.0), 0.0, kAngle);
    // Checked against the state's own MaDegrees instead of a script column: 256 units make a turn,
    // so 90 degrees are 64.
    EXPECT_NEAR(o.MaUnits, 256.0 * o.MaDegrees / 360.0, 1e-12);
    EXPECT_EQ(o.OrbitNumber, orbit);
    EXPECT_NEAR(o.Squint, squint, kAngle);
    ++moments;
  }
  // Guards against output that ends early, since a loop over too few lines would pass. A moment
  // added to the script changes this number.
  EXPECT_EQ(moments, 27);
}

}  // namespace
}  // namespace orbit_test
