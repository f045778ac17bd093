#include "satellite/element_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/record_codec.h"
#include "satellite/element_files.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using fake::TextAt;

void UseDefaultColors(fake::FakeMachine& m) {
  m.program.ScreenForeground = 15;
  m.program.DisplayType = 3;
}

// `text` (UTF-8) centred on the row, with a blank cell on either side.
void ExpectCentered(const platform::TextScreen& s, int row, const std::string& text) {
  const int cells = static_cast<int>(platform::Cp(text).size());
  EXPECT_EQ(TextAt(s, 40 - cells / 2, row, cells + 2), " " + text + " ") << "row " << row;
}

// The sixteen values of an element file, record by record.
std::vector<double> FileValues(const std::string& bytes) {
  std::vector<double> values;
  for (std::size_t offset = 0; offset + 8 <= bytes.size(); offset += 8)
    values.push_back(platform::GetDouble(bytes, offset));
  return values;
}

// The worked elements as typed, the decay left empty.
const std::string kTypedSet = "126350.5\r51.64\r120.5\r0.0005\r90\r270\r15.5\r\r50000\r";

// Collects the row each time the program shows the screen.
struct RowWatch {
  explicit RowWatch(fake::FakeMachine& m, int row) {
    m.console.OnPresent([this, row](const platform::TextScreen& s) {
      const std::string text = fake::RowText(s, row);
      if (seen.empty() || seen.back() != text) seen.push_back(text);
    });
  }
  bool Saw(const std::string& text) const {
    for (const std::string& row : seen)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> seen;
};

TEST(EntryMenu, LayoutAndLeaving) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  m.console.Keys("1%" + fake::F(2) + "nx");  // no item: ignored
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 2, "* Dateneingaberoutine für Keplerelemente *");
  ExpectCentered(s, 6, "Amsat Oscar 10.................................(a)");
  ExpectCentered(s, 8, "Amsat Oscar 12.(JSAT)..........................(c)");
  ExpectCentered(s, 14, "AMSAT OSCAR 16 ( PACSAT).......................(i)");
  ExpectCentered(s, 18, "FUJI OSCAR 20..................................(m)");
  ExpectCentered(s, 19, "Zurück ins Satelliten Menü.....................(x)");
  ExpectCentered(s, 22, "Bitte Ihre Wahl ?");
  EXPECT_EQ(fake::AttrAt(s, 21, 2), 0x70);  // the title in inverse colours
  EXPECT_EQ(ctx.SatelliteCode, 0);          // nothing chosen
}

TEST(ElementEntry, StoresTheSixteenValuesAndReturnsToTheMenu) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  RowWatch row10(m, 10);
  m.console.Keys("a\r" + kTypedSet + "Jx");
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(row10.Saw("Datendatei angelegt mit Namen : OSCAR10.DAT"));

  const std::string bytes = fake::ReadFileBytes(m.dir.Path() / "OSCAR10.DAT");
  ASSERT_EQ(bytes.size(), 128u);
  const std::vector<double> expected = {126350.5, 51.64, 120.5, 0.0005, 90, 270, 15.5, 0,
                                        50000,    16,    12,    126,    1,  110, 145,  256};
  EXPECT_EQ(FileValues(bytes), expected);
  // The stored set is the one in memory.
  EXPECT_EQ(ctx.DataFileName, "OSCAR10.DAT");
  EXPECT_EQ(ctx.Elements.Epoch, 126350.5);
  EXPECT_EQ(ctx.Elements.MaModeJlEnd, 145);
  EXPECT_EQ(ctx.FileMeanMotion, 15.5);
  EXPECT_EQ(ctx.SatelliteCode, 2);

  // What the computing menu opens reads it back.
  SatelliteContext load;
  load.DataFileName = "OSCAR10.DAT";
  ASSERT_TRUE(LoadElementSet(m.program, load));
  EXPECT_EQ(load.ElementStatus, kStatusNormal);
  EXPECT_EQ(load.Elements.Inclination, 51.64);
  EXPECT_EQ(load.Elements.EpochRevolution, 50000);
  EXPECT_EQ(load.Elements.MaTransponderOff, 256);
  EXPECT_EQ(load.FileMeanMotion, 15.5);
}

TEST(ElementEntry, EntryScreenLayout) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  RowWatch row24(m, 24);
  m.console.Keys("b\r126350.5\r51.6");  // stops inside the inclination
  EXPECT_THROW(EnterElementSet(m.program, ctx, false), fake::OutOfKeys);
  EXPECT_TRUE(row24.Saw("Beginn mit RETURN. Ausstieg mit ESC"));
  const platform::TextScreen& s = m.Screen();
  // The title still stands above the redrawn frame.
  ExpectCentered(s, 2, "Datei OSCAR11.DAT wird angelegt. Bitte Diskette schreibbereit machen");
  EXPECT_EQ(TextAt(s, 13, 4, 46), "1 Epochzeit (epochtime)....................:  ");
  EXPECT_EQ(TextAt(s, 13, 18, 46), "8 Decay rate (Wenn unbekannt, dann RETURN).:  ");
  EXPECT_EQ(TextAt(s, 13, 20, 46), "9 Umlaufnummer (epoch revolution)..........:  ");
  EXPECT_EQ(TextAt(s, 59, 4, 19), "126350.5           ");
  EXPECT_EQ(TextAt(s, 59, 6, 6), "51.6  ");
  // RETURN drew the frame over the prompt.
  EXPECT_EQ(TextAt(s, 23, 24, 3), "═══");
}

TEST(ElementEntry, OutOfRangeValuesAreAskedAgainAndDecayDefaults) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  // Epoch 88000 and 200000 refused; inclination 200 taken; eccentricity 0
  // and 0.98 refused; raan 360 refused; mean motion 17 refused; decay
  // 0.01 refused, then 0.005 replaced by the OSCAR 10 default.
  m.console.Keys(
      "a\r88000\r200000\r88000.5\r200\r360\r120.5\r0\r0.98\r0.0005\r90\r270\r17\r15.5\r"
      "0.01\r0.005\r50000\rJx");
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  const std::vector<double> values = FileValues(fake::ReadFileBytes(m.dir.Path() / "OSCAR10.DAT"));
  ASSERT_EQ(values.size(), 16u);
  EXPECT_EQ(values[0], 88000.5);
  EXPECT_EQ(values[1], 200);
  EXPECT_EQ(values[2], 120.5);
  EXPECT_EQ(values[3], 0.0005);
  EXPECT_EQ(values[6], 15.5);
  EXPECT_EQ(values[7], 3e-07);
  EXPECT_EQ(values[9], 0);  // day 000 of 1988 stays day 0 of January
  EXPECT_EQ(values[10], 1);
  EXPECT_EQ(values[11], 88);
}

TEST(ElementEntry, CorrectionsUseTheirOwnRules) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  RowWatch row24(m, 24);
  // Field 2 corrected: 200 now refused, 45 taken. Field 1: 88000.5 refused
  // on its whole part. Field 8: 0.005 defaulted again. 0 corrects nothing;
  // any key but J or N asks again.
  m.console.Keys("m\r" + kTypedSet + "qN2200\r45\rN188000.5\r126351.25\rN80.005\rN0J");
  m.console.Keys("x");
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(row24.Saw("Sind alle Eingaben richtig ?? J/N"));
  EXPECT_TRUE(row24.Saw("Welche Eingabe ist falsch ? Bitte Nr"));
  const std::vector<double> values = FileValues(fake::ReadFileBytes(m.dir.Path() / "OSCAR20.DAT"));
  ASSERT_EQ(values.size(), 16u);
  EXPECT_EQ(values[0], 126351.25);
  EXPECT_EQ(values[1], 45);
  EXPECT_EQ(values[7], 0.0003);  // OSCAR 20's default
  EXPECT_EQ(values[9], 17);      // 17 December 2026
  EXPECT_EQ(values[10], 12);
}

TEST(ElementEntry, Oscar13AsksForItsScheduleAndKeepsOneFile) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  // An older set under the computing menu's spelling.
  orbit::KeplerElementSet old;
  old.Epoch = 125001;
  fake::WriteFileBytes(m.dir.Path() / "Oscar13.dat", orbit::PackElementSet(old));
  SatelliteContext ctx;
  RowWatch row4(m, 4);
  m.console.Keys("d\r126350.5\r57.4\r120.5\r0.7\r90\r270\r2.097\r\r5000\rJ");
  m.console.Keys("\r100\r\r250\rx");
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(row4.Saw("Zusatzdaten für OSCAR 13 eingeben"));

  // "Oscar13.dat" and "OSCAR13.DAT" are one file: replaced, not doubled.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m.dir.Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Oscar13.dat"});

  SatelliteContext load;
  load.DataFileName = "Oscar13.dat";
  ASSERT_TRUE(LoadElementSet(m.program, load));
  EXPECT_EQ(load.Elements.Epoch, 126350.5);
  EXPECT_EQ(load.Elements.Eccentricity, 0.7);
  EXPECT_EQ(load.Elements.MaTransponderOn, 1);  // RETURN: the default
  EXPECT_EQ(load.Elements.MaModeJlStart, 100);
  EXPECT_EQ(load.Elements.MaModeJlEnd, 145);
  EXPECT_EQ(load.Elements.MaTransponderOff, 250);
}

TEST(ElementEntry, EscapeLeavesWithoutWriting) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  orbit::KeplerElementSet old;
  old.Epoch = 125001;
  const std::string before = orbit::PackElementSet(old);
  fake::WriteFileBytes(m.dir.Path() / "RS12.DAT", before);
  SatelliteContext ctx;
  m.console.Keys("fa" + fake::kEsc);  // other keys wait for RETURN or ESC
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "RS12.DAT"), before);
}

TEST(ElementEntry, OwnSatelliteTakesItsFileNameAndReturnsAfterOneSet) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  ctx.SatelliteName = "MYSAT.DAT";
  ctx.SatelliteCode = orbit::kOwnSatelliteCode;
  // An own satellite keeps any decay the entry takes.
  m.console.Keys("\r126350.5\r51.64\r120.5\r0.0005\r90\r270\r15.5\r0.009\r50000\rJ");
  EnterElementSet(m.program, ctx, true);
  EXPECT_TRUE(m.console.ScriptDone());
  const std::vector<double> values = FileValues(fake::ReadFileBytes(m.dir.Path() / "MYSAT.DAT"));
  ASSERT_EQ(values.size(), 16u);
  EXPECT_EQ(values[7], 0.009);
  EXPECT_EQ(values[12], 1);
  EXPECT_EQ(values[15], 256);
}

TEST(ElementEntry, AWriteErrorShowsTheWindowAndKeepsTheOldSet) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  orbit::KeplerElementSet old;
  old.Epoch = 125001;
  const std::string before = orbit::PackElementSet(old);
  fake::WriteFileBytes(m.dir.Path() / "OSCAR11.DAT", before);
  m.machine.Disk().Faults().Arm("OSCAR11.DAT", platform::FileOp::Write, 1, 101);
  SatelliteContext ctx;
  RowWatch row11(m, 11);
  m.console.Keys("b\r" + kTypedSet + "J ");  // the space closes the window
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.LastIoResult, 101);
  EXPECT_TRUE(row11.Saw("Schreibfehler"));
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "OSCAR11.DAT"), before);
}

TEST(ElementEntry, MouseChoosesFromTheEntryMenu) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  SatelliteContext ctx;
  // Row 9 is OSCAR 13, ESC leaves its entry screen; then row 19 ends.
  m.console.MouseAt(40, 9, 1);
  m.console.Keys(fake::kEsc);
  EnterElementSet(m.program, ctx, false);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(ctx.SatelliteCode, orbit::kOscar13Code);

  fake::FakeMachine n;
  n.console.SetMouseSupport(true);
  n.program.MouseEnabled = true;
  n.console.MouseAt(40, 19, 1);
  SatelliteContext none;
  EnterElementSet(n.program, none, false);
  EXPECT_EQ(none.SatelliteCode, 0);
  for (int row = 6; row <= 19; ++row) EXPECT_EQ(fake::CharAt(n.Screen(), 64, row), 178) << row;
}

}  // namespace
}  // namespace satellite
