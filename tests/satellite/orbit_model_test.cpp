// The model a satellite is computed with, from its files: the two-line
// file beside the element file, WELLWERK_MODEL=simple, the message when
// the two-line file does not give SGP4, the report of the first moment
// SGP4 has no result for (once, below the frame), and ViewAt against the
// figures the screens compute.
#include "satellite/orbit_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orbit/doppler.h"
#include "orbit/two_line_elements.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "satellite/element_files.h"
#include "satellite/orbit_lists.h"
#include "satellite/tracking_screen.h"
#include "tests/orbit/published_sets.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"
#include "tests/support/screen_expect.h"

namespace satellite {
namespace {

orbit::KeplerElementSet elementFileOf(const std::string& text) {
  const orbit::TleReadResult read = orbit::ReadTwoLineElements(text);
  orbit::KeplerElementSet e;
  orbit::TleRefusal refusal;
  EXPECT_TRUE(read.Sets.size() == 1 && orbit::ToKeplerElementSet(read.Sets[0], e, refusal));
  return e;
}

// What wellwerk-tle leaves for a set: NAME.TLE, then NAME.DAT.
void importAs(const std::string& name, const std::string& tle) {
  platform::Files files;
  ASSERT_EQ(StoreTwoLineFile(files, name + ".DAT", tle), 0);
  ASSERT_EQ(StoreElementSetFile(files, name + ".DAT", elementFileOf(tle)), 0);
}

TEST(OrbitModelSetting, OnlySimpleAsksForTheOwnModel) {
  EXPECT_TRUE(SimpleModelRequested("simple"));
  for (const char* other : {"", "SIMPLE", "simple ", "sgp4", "1"})
    EXPECT_FALSE(SimpleModelRequested(other)) << other;
  EXPECT_FALSE(SimpleModelRequested(nullptr));
}

TEST(TwoLineFile, NameBesideTheElementFile) {
  EXPECT_EQ(TwoLineFileName("ISSZARYA.DAT"), "ISSZARYA.TLE");
  EXPECT_EQ(TwoLineFileName("Oscar13.dat"), "Oscar13.TLE");
  EXPECT_EQ(TwoLineFileName("N.DAT"), "N.TLE");
  EXPECT_EQ(TwoLineFileName("NODOT"), "NODOT.TLE");
}

TEST(TwoLineFile, ReadBoundedAndInAnySpelling) {
  fake::ScratchDirectory dir;
  platform::Files files;
  EXPECT_EQ(ReadTwoLineFile(files, "ISS.DAT").state, orbit::TwoLineFileState::kMissing);
  fake::WriteFileBytes(dir.Path() / "oscar13.tle", published::kIss);
  const orbit::TwoLineFile found = ReadTwoLineFile(files, "Oscar13.dat");
  EXPECT_EQ(found.state, orbit::TwoLineFileState::kRead);
  EXPECT_EQ(found.text, published::kIss);
  // Up to the limit a file is read; one byte more and it is not.
  fake::WriteFileBytes(dir.Path() / "EDGE.TLE", std::string(kTwoLineFileLimit, ' '));
  EXPECT_EQ(ReadTwoLineFile(files, "EDGE.DAT").state, orbit::TwoLineFileState::kRead);
  fake::WriteFileBytes(dir.Path() / "EDGE.TLE", std::string(kTwoLineFileLimit + 1, ' '));
  EXPECT_EQ(ReadTwoLineFile(files, "EDGE.DAT").state, orbit::TwoLineFileState::kUnreadable);
  fake::WriteFileBytes(dir.Path() / "EMPTY.TLE", "");
  EXPECT_EQ(ReadTwoLineFile(files, "EMPTY.DAT").state, orbit::TwoLineFileState::kRead);
  for (platform::FileOp op : {platform::FileOp::Open, platform::FileOp::Read}) {
    files.Faults().Clear();
    files.Faults().Arm("Oscar13.TLE", op, 1, 5);
    EXPECT_EQ(ReadTwoLineFile(files, "Oscar13.dat").state, orbit::TwoLineFileState::kUnreadable);
  }
}

struct ModelLoad : ::testing::Test {
  fake::FakeMachine m;
  SatelliteContext ctx;
  ModelLoad() {
    UseWorkedSatellite(m, ctx);
    ctx.SatelliteName = "ISSZARYA";
    ctx.DataFileName = "ISSZARYA.DAT";
  }
};

TEST_F(ModelLoad, TheImportedSetIsSgp4sTheTypedOneTheOwnModels) {
  importAs("ISSZARYA", published::kIss);
  const int64_t before = m.clock.SystemMillis();
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.Model.choice, orbit::ModelChoice::kSgp4);
  EXPECT_EQ(m.clock.SystemMillis(), before);  // no message
  // The set typed anew at another epoch (the entry screen's file).
  orbit::KeplerElementSet typed = elementFileOf(published::kIss);
  typed.Epoch = 126314.5;
  platform::Files files;
  ASSERT_EQ(StoreElementSetFile(files, "ISSZARYA.DAT", typed), 0);
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.Model.choice, orbit::ModelChoice::kSetChanged);
  EXPECT_EQ(ctx.Elements.Epoch, 126314.5);
  // The simple model asked for.
  importAs("ISSZARYA", published::kIss);
  m.program.SimpleOrbitModel = true;
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.Model.choice, orbit::ModelChoice::kSimpleRequested);
}

TEST_F(ModelLoad, AnUnreadableTwoLineFileIsShownThenTheOwnModelComputes) {
  importAs("ISSZARYA", published::kIss);
  fake::WriteFileBytes(m.dir.Path() / "ISSZARYA.TLE", "kaputt\n");
  const int64_t before = m.clock.SystemMillis();
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.Model.choice, orbit::ModelChoice::kTwoLinesUnreadable);
  fake::ExpectCentered(m.Screen(), 10,
                       "ISSZARYA.TLE nicht lesbar: Berechnung mit dem eigenen Bahnmodell");
  EXPECT_EQ(m.clock.SystemMillis() - before, 2000);
  EXPECT_EQ(ctx.Elements.Epoch, 126314.17503267);
  // A set SGP4 cannot carry.
  importAs("ISSZARYA", published::kInsideTheEarth);
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.Model.choice, orbit::ModelChoice::kSgp4Refused);
  fake::ExpectCentered(m.Screen(), 10,
                       "SGP4 rechnet ISSZARYA.TLE nicht (Fehler 6): eigenes Bahnmodell");
  // With the simple model the file is not even looked at.
  fake::WriteFileBytes(m.dir.Path() / "ISSZARYA.TLE", "kaputt\n");
  m.program.SimpleOrbitModel = true;
  m.Screen().Clear();
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.Model.choice, orbit::ModelChoice::kSimpleRequested);
  EXPECT_EQ(fake::RowText(m.Screen(), 10), std::string(80, ' '));
}

// The tracking screen of one moment, as the single computation draws it.
platform::TextScreen singleMoment(fake::FakeMachine& m, SatelliteContext& ctx, int day,
                                  double hours) {
  m.program.CurrentDay = day;
  m.program.CurrentMonth = 11;
  m.program.CurrentYearSince1900 = 126;
  ctx.UtcHours = hours;
  ctx.TrackingMode = kNewDate;
  PrepareOrbit(m.program, ctx);
  TrackingStep(m.program, ctx);
  return m.Screen();
}

TEST_F(ModelLoad, TheFirstDecayedMomentIsReportedOnceBelowTheFrame) {
  importAs("ISSZARYA", published::kDecayingIss);
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  SetObserver(ctx);
  ASSERT_TRUE(ctx.Model.UsesSgp4());
  const double hours = 13 + 27 / 60.0 + 45 / 3600.0;
  // A day after the epoch: SGP4, nothing reported.
  platform::TextScreen s = singleMoment(m, ctx, 11, hours);
  EXPECT_TRUE(ctx.Orbit.FromSgp4);
  EXPECT_EQ(fake::RowText(s, 25), std::string(80, ' '));
  // Ten days after the decay: the own model's screen, and the report.
  s = singleMoment(m, ctx, 20, hours);
  EXPECT_FALSE(ctx.Orbit.FromSgp4);
  fake::ExpectCentered(s, 25,
                       "SGP4: ISSZARYA verglüht am 20.11.26 13:27:45 UTC: eigenes Bahnmodell");
  // The same satellite with the simple model shows the same figures.
  fake::FakeMachine own;
  SatelliteContext simple;
  UseWorkedSatellite(own, simple);
  simple.SatelliteName = "ISSZARYA";
  simple.DataFileName = "ISSZARYA.DAT";
  own.program.SimpleOrbitModel = true;
  importAs("ISSZARYA", published::kDecayingIss);
  ASSERT_TRUE(LoadElementSet(own.program, simple));
  SetObserver(simple);
  const platform::TextScreen expected = singleMoment(own, simple, 20, hours);
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(fake::RowText(s, row), fake::RowText(expected, row)) << "row " << row;
  // Reported once: the next moment's screen has no report.
  s = singleMoment(m, ctx, 20, hours + 0.25);
  EXPECT_FALSE(ctx.Orbit.FromSgp4);
  EXPECT_EQ(fake::RowText(s, 25), std::string(80, ' '));
}

TEST_F(ModelLoad, TheOrbitListIntoAFileGetsTheReportOnTheScreenOnly) {
  importAs("ISSZARYA", published::kDecayingIss);
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  SetObserver(ctx);
  int reports = 0;
  m.console.OnPresent([&reports](const platform::TextScreen& s) {
    if (fake::ScreenDump(s).find("verglüht") != std::string::npos) ++reports;
  });
  // From 17 November 12:00 to the end of the 18th at an hour: SGP4 until
  // the decay in the evening of the 17th, the own model after it.
  m.program.CurrentDay = 17;
  m.program.CurrentMonth = 11;
  m.program.CurrentYearSince1900 = 126;
  ctx.UtcHours = 12;
  m.console.Keys("60\r18\rNJORBIT.LST\r");
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_GT(reports, 0);
  EXPECT_TRUE(ctx.ModelFaultShown);
  EXPECT_EQ(ctx.ModelFaultText.rfind("SGP4: ISSZARYA verglüht am 17.11.26 "_cp, 0), 0u)
      << platform::CpToUtf8(ctx.ModelFaultText);
  const std::string list = fake::ReadFileBytes(m.dir.Path() / "ORBIT.LST");
  EXPECT_EQ(list.find("SGP4"), std::string::npos);
  EXPECT_EQ(list.find("nan"), std::string::npos);
  // 12:00 to 00:00 of the 17th and 00:00 to 00:00 of the 18th: every
  // day ends with its 00:00 line.
  std::size_t lines = 0;
  for (std::size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2))
    if (at + 2 < list.size() && list[at + 2] >= '0' && list[at + 2] <= '2') ++lines;
  EXPECT_EQ(lines, 13u + 25u);
}

TEST_F(ModelLoad, ViewAtGivesTheScreensFiguresOfEitherModel) {
  for (bool simple : {false, true}) {
    SCOPED_TRACE(simple ? "own model" : "SGP4");
    importAs("ISSZARYA", published::kIss);
    m.program.SimpleOrbitModel = simple;
    ASSERT_TRUE(LoadElementSet(m.program, ctx));
    SetObserver(ctx);
    // 2026-11-12 20:00:09 UTC from JO40AA, the ISS 44 degrees high.
    const double hours = 20 + 9 / 3600.0;
    singleMoment(m, ctx, 12, hours);
    const orbit::OrbitState& o = ctx.Orbit;
    const double unix =
        static_cast<double>(platform::DaysFromCivil(2026, 11, 12) * 86400) + hours * 3600.0;
    platform::Files files;
    orbit::SatelliteModel model;
    ASSERT_EQ(LoadOwnSatellite(files, "ISSZARYA", simple, model), 0);
    const SatelliteView v =
        ViewAt(model, ctx.Site.ObserverLatitude, ctx.Site.ObserverLongitude, unix);
    EXPECT_EQ(v.fromSgp4, !simple);
    EXPECT_NEAR(v.azimuthDeg, o.Azimuth, 1e-9);
    EXPECT_NEAR(v.elevationDeg, o.Elevation, 1e-9);
    EXPECT_NEAR(v.latitudeDeg, o.SatLatitude, 1e-9);
    EXPECT_NEAR(v.longitudeDeg, o.SatLongitude, 1e-9);
    EXPECT_NEAR(v.heightKm, o.Height, 1e-6);
    EXPECT_EQ(v.orbitNumber, o.OrbitNumber);
    EXPECT_NEAR(v.meanAnomalyDeg, o.MaDegrees, 1e-9);
    EXPECT_NEAR(v.rangeKm, orbit::DopplerAndPathLoss(o, ctx.Site).SlantRange, 1e-6);
    // The range rate: SGP4's, or the own model's slant range over a second.
    const SatelliteView before =
        ViewAt(model, ctx.Site.ObserverLatitude, ctx.Site.ObserverLongitude, unix - 1);
    const SatelliteView after =
        ViewAt(model, ctx.Site.ObserverLatitude, ctx.Site.ObserverLongitude, unix + 1);
    EXPECT_NEAR(v.rangeRateKmPerS, (after.rangeKm - before.rangeKm) / 2, 1e-3);
    EXPECT_GT(std::fabs(v.rangeRateKmPerS), 0.1);
  }
  platform::Files files;
  orbit::SatelliteModel model;
  EXPECT_EQ(LoadOwnSatellite(files, "NONE", false, model), 2);
}

TEST_F(ModelLoad, TheSpecialistsPageTakesSgp4sRangeAndRate) {
  importAs("ISSZARYA", published::kIss);
  ASSERT_TRUE(LoadElementSet(m.program, ctx));
  SetObserver(ctx);
  singleMoment(m, ctx, 12, 20 + 9 / 3600.0);  // 44 degrees high
  ASSERT_TRUE(ctx.Orbit.FromSgp4);
  ASSERT_GT(ctx.Orbit.Elevation, 40);
  ShowSatInfo(m.program, ctx, true);
  const double rate = std::fabs(ctx.Orbit.RangeRate);
  const double range = ctx.Orbit.SlantRange;
  auto padded = [](double x, int width) { return FormatPadded(std::trunc(x), width, false, 0); };
  fake::ExpectText(
      m.Screen(), 43, 18,
      "Aktueller Dopplereff 2m...: " + padded(1000 * 145.8 * rate / 299.977, 4) + " Hz");
  fake::ExpectText(
      m.Screen(), 43, 20,
      "Signaldämpfung dB 2m/70cm.: " +
          padded(20 * std::log10(1000 * 12.566370614359172 * range / 2.0574554183813443), 3) + "/" +
          padded(20 * std::log10(1000 * 12.566370614359172 * range / 0.6888105625717567), 3));
}

}  // namespace
}  // namespace satellite
