/*
 * Runs the satellite menus and the entry of own satellites on a fake machine: a test queues its
 * keys or clicks, calls a menu function to its end, then checks the screens that went by and the
 * files left on the fake disk. The script is queued first because the calls return when the
 * dialogue is over. ScreenWatch gathers the passing screens, while FileValues and Registry read
 * back the element files and satname.dat. An own satellite consists of an element file and a
 * registry record, so several tests look at both.
 */
#include "satellite/satellite_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/record_codec.h"
#include "satellite/element_files.h"
#include "satellite/own_satellites.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using fake::TextAt;

// The worked elements as typed into the entry screen, the decay left empty;
// RETURN starts the entry, J confirms it.
const std::string kTypedSet = "\r126350.5\r51.64\r120.5\r0.0005\r90\r270\r15.5\r\r50000\rJ";

// Keeps the text of presented screens, a run of equal ones once, so a message overwritten before
// the call returns can still be found. The callback holds `this`: the watch must outlive the calls
// that present and must not be copied or moved.
struct ScreenWatch {
  explicit ScreenWatch(fake::FakeMachine& m) {
    m.console.OnPresent([this](const platform::TextScreen& s) {
      const std::string text = fake::ScreenDump(s);
      if (seen.empty() || seen.back() != text) seen.push_back(text);
    });
  }
  bool Saw(const std::string& text) const {
    for (const std::string& screen : seen)
      if (screen.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> seen;
};

// Element files are plain runs of eight-byte doubles, 16 of them in 128 bytes. The bound offset +
// 8 <= size keeps the last read inside the file; a tail shorter than eight bytes gives no value.
std::vector<double> FileValues(const std::filesystem::path& path) {
  const std::string bytes = fake::ReadFileBytes(path);
  std::vector<double> values;
  for (std::size_t offset = 0; offset + 8 <= bytes.size(); offset += 8)
    values.push_back(platform::GetDouble(bytes, offset));
  return values;
}

std::string Registry(const fake::FakeMachine& m) {
  return fake::ReadFileBytes(m.dir.Path() / "satname.dat");
}

std::string Records(std::initializer_list<const char*> names) {
  std::string bytes;
  for (const char* name : names) bytes += PackSatelliteName(name);
  return bytes;
}

// The worked set with a decay of its own, as an own satellite's file.
void StoreWorkedSet(fake::FakeMachine& m, const std::string& file) {
  // A decay other than zero can be recognised in the element display, where 0.000123 comes out as
  // 0.0001230000. A failed ASSERT ends just this void helper; the calling test goes on.
  orbit::KeplerElementSet e = WorkedElements();
  e.Decay = 0.000123;
  ASSERT_EQ(StoreElementSetFile(m.machine.Disk(), file, e), 0);
}

// Refused characters vanish without ending the input, so the field echoes oscar13. Upper case is
// applied to the file name and the registry record, not to the echo.
TEST(CreateOwnSatellite, NameTypedLowerCaseIsStoredUpperCaseThenRegistered) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  ScreenWatch watch(m);
  // '-', '.', '/' and an umlaut are refused by the name field.
  m.console.Keys("os-car.1/3\x84\r" + kTypedSet);
  CreateOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(watch.Saw("* Satelliten selbst programmieren und Daten eingeben *"));
  EXPECT_TRUE(watch.Saw("Gewünschten Satelliten-Namen eingeben.........: ?  oscar13"));
  EXPECT_TRUE(watch.Saw("Datei OSCAR13.DAT wird angelegt"));
  // Created through option 1 the schedule is not asked: the defaults.
  EXPECT_FALSE(watch.Saw("Zusatzdaten für OSCAR 13 eingeben"));
  // Sixteen values in file order: the nine typed ones, with 0 for the empty decay, then the epoch
  // as day, month and year since 1900, then the four schedule defaults. Epoch 126350.5 is day 350
  // of 2026; less the 334 days up to the end of November that is 16 December, hence 16, 12, 126.
  const std::vector<double> expected = {126350.5, 51.64, 120.5, 0.0005, 90, 270, 15.5, 0,
                                        50000,    16,    12,    126,    1,  110, 145,  256};
  EXPECT_EQ(FileValues(m.dir.Path() / "OSCAR13.DAT"), expected);
  EXPECT_EQ(Registry(m), Records({"OSCAR13"}));
}

TEST(CreateOwnSatellite, ExistingFileIsReportedAndNotRegisteredAgain) {
  fake::FakeMachine m;
  StoreWorkedSet(m, "SAT1.DAT");
  SatelliteContext ctx;
  ScreenWatch watch(m);
  m.console.Keys("sat1\r sat1\r" + fake::kEsc);  // asked again once, then ESC
  CreateOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(watch.Saw("Für SAT1 ist ein Datfile schon vorhanden !!!"));
  EXPECT_TRUE(watch.Saw("Noch einmal mit Return, Ende mit ESC"));
  // The file itself must be absent, not just empty: listing creates an empty satname.dat when
  // there is none, but a refused creation leaves the registry untouched.
  EXPECT_FALSE(std::filesystem::exists(m.dir.Path() / "satname.dat"));
}

// ESC takes the place of the RETURN that would start the element entry, after the name was
// accepted. Neither of the two files may exist then.
TEST(CreateOwnSatellite, EntryLeftWithEscRegistersNothing) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  m.console.Keys("sat2\r" + fake::kEsc);
  CreateOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_FALSE(std::filesystem::exists(m.dir.Path() / "SAT2.DAT"));
  EXPECT_FALSE(std::filesystem::exists(m.dir.Path() / "satname.dat"));
}

// Writing the element file fails with the armed 101 after a complete and confirmed entry.
// Registration depends on that write, so no record appears, and the code stays in LastIoResult.
TEST(CreateOwnSatellite, ElementFileFaultRegistersNothing) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  m.machine.Disk().Faults().Arm("SAT3.DAT", platform::FileOp::Write, 1, 101);
  m.console.Keys("sat3\r" + kTypedSet + " ");  // the blank answers the error window
  CreateOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.LastIoResult, 101);
  EXPECT_FALSE(std::filesystem::exists(m.dir.Path() / "satname.dat"));
}

// What blocks a second creation is the element file, not the registry. With SAT1.DAT removed the
// name is accepted again and a second record is appended; the list prints both records as they
// stand.
TEST(OwnSatellites, RegistryListsANameTwiceWhenRegisteredTwice) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  m.console.Keys("sat1\r" + kTypedSet);
  CreateOwnSatellite(m.program, ctx);
  std::filesystem::remove(m.dir.Path() / "SAT1.DAT");
  m.console.Keys("sat1\r" + kTypedSet);
  CreateOwnSatellite(m.program, ctx);
  EXPECT_EQ(Registry(m), Records({"SAT1", "SAT1"}));

  m.console.Keys("\r");
  ListOwnSatellites(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  const platform::TextScreen& s = m.Screen();
  EXPECT_EQ(TextAt(s, 3, 5, 5), "SAT1 ");
  EXPECT_EQ(TextAt(s, 3, 6, 5), "SAT1 ");
  EXPECT_EQ(TextAt(s, 3, 7, 5), "     ");
  EXPECT_NE(fake::RowText(s, 2).find("* Liste der bereits von Ihnen programmierten Satelliten *"),
            std::string::npos);
  EXPECT_NE(fake::RowText(s, 24).find("Zurück ins Satellitenmenü mit Return"), std::string::npos);
}

// A column holds 18 names from row 5 to 22, and columns start ten cells apart from column 3, so
// S19 opens the second one at 13. 128 = 7 * 18 + 2 puts S128 in the second row of the eighth, at 3
// + 70 = 73. Of the 130 names two are left for another page.
TEST(ListOwnSatellites, ColumnsOfEighteenAndPagesOf128) {
  fake::FakeMachine m;
  std::string bytes;
  for (int n = 1; n <= 130; ++n) {
    // Built by appending: GCC 12 (-O3) takes "S" + a temporary for an
    // overlapping copy (-Wrestrict).
    std::string name = "S";
    name += std::to_string(n);
    bytes += PackSatelliteName(name);
  }
  fake::WriteFileBytes(m.dir.Path() / "satname.dat", bytes);
  std::vector<platform::TextScreen> pages;
  // Keeps a screen when row 24 holds a prompt, which leaves out those without one. Two spellings
  // are looked for: RETURN on a page with a successor, Return on the last.
  m.console.OnPresent([&pages](const platform::TextScreen& s) {
    if (fake::RowText(s, 24).find("RETURN") != std::string::npos ||
        fake::RowText(s, 24).find("Return") != std::string::npos)
      pages.push_back(s);
  });
  m.console.Keys("\r\r");
  ListOwnSatellites(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  ASSERT_GE(pages.size(), 2u);
  const platform::TextScreen& first = pages.front();
  EXPECT_EQ(TextAt(first, 3, 5, 3), "S1 ");
  EXPECT_EQ(TextAt(first, 3, 22, 4), "S18 ");
  EXPECT_EQ(TextAt(first, 13, 5, 4), "S19 ");
  EXPECT_EQ(TextAt(first, 73, 6, 4), "S128");  // the 128th: column 8, row 2 of it
  EXPECT_EQ(TextAt(first, 73, 7, 4), "    ");  // no 129th name on this page
  EXPECT_NE(fake::RowText(first, 24).find("Nächste Seite mit RETURN"), std::string::npos);
  const platform::TextScreen& last = pages.back();
  EXPECT_EQ(TextAt(last, 3, 5, 5), "S129 ");
  EXPECT_EQ(TextAt(last, 3, 6, 5), "S130 ");
}

// Both starts have to end alike, with the message and an empty satname.dat. No key is scripted, so
// the message passes without an answer.
TEST(ListOwnSatellites, EmptyOrMissingRegistryGivesItsMessage) {
  for (bool present : {false, true}) {
    fake::FakeMachine m;
    if (present) fake::WriteFileBytes(m.dir.Path() / "satname.dat", "");
    ScreenWatch watch(m);
    ListOwnSatellites(m.program);
    EXPECT_TRUE(watch.Saw("Noch keine eigenen Satelliten programmiert ")) << present;
    ASSERT_TRUE(std::filesystem::exists(m.dir.Path() / "satname.dat"));
    EXPECT_EQ(std::filesystem::file_size(m.dir.Path() / "satname.dat"), 0u);
  }
}

// The four schedule values are asked after the J that confirms the elements. Oscar13 in mixed case
// reaches the same file, and as that file existed already, the registry still holds a single
// record.
TEST(ChangeOwnSatellite, Oscar13AsksItsScheduleAndKeepsTheRegistry) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  m.console.Keys("oscar13\r" + kTypedSet);
  CreateOwnSatellite(m.program, ctx);
  ScreenWatch watch(m);
  m.console.Keys("Oscar13\r" + kTypedSet + "10\r100\r150\r250\r");
  ChangeOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(watch.Saw("* Keplerdaten für programmierte Satelliten ändern *"));
  EXPECT_TRUE(watch.Saw("Zusatzdaten für OSCAR 13 eingeben"));
  const std::vector<double> values = FileValues(m.dir.Path() / "OSCAR13.DAT");
  ASSERT_EQ(values.size(), 16u);
  EXPECT_EQ(std::vector<double>(values.begin() + 12, values.end()),
            (std::vector<double>{10, 100, 150, 250}));
  EXPECT_EQ(Registry(m), Records({"OSCAR13"}));
}

TEST(ChangeOwnSatellite, MissingFileIsCreatedAndRegisteredAfterIt) {
  fake::FakeMachine m;
  SatelliteContext ctx;
  ScreenWatch watch(m);
  m.console.Keys("neu\r" + kTypedSet);
  ChangeOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(watch.Saw("Für NEU ist noch kein Datfile vorhanden. Wird angelegt !!!"));
  EXPECT_FALSE(watch.Saw("Zusatzdaten"));
  EXPECT_EQ(FileValues(m.dir.Path() / "NEU.DAT").size(), 16u);
  EXPECT_EQ(Registry(m), Records({"NEU"}));
  // Created again through option 1 after the file was lost: a second record.
  std::filesystem::remove(m.dir.Path() / "NEU.DAT");
  m.console.Keys("neu\r" + kTypedSet);
  CreateOwnSatellite(m.program, ctx);
  EXPECT_EQ(Registry(m), Records({"NEU", "NEU"}));
}

// The same context goes into both calls. ESC leaves OwnMenuAgain true, and the second call has to
// reset it once SAT1 is found.
TEST(SelectOwnSatellite, MissingFileAsksAgainOrGivesUp) {
  fake::FakeMachine m;
  StoreWorkedSet(m, "SAT1.DAT");
  SatelliteContext ctx;
  ScreenWatch watch(m);
  m.console.Keys("xy\r" + fake::kEsc);
  SelectOwnSatellite(m.program, ctx);
  EXPECT_TRUE(watch.Saw("Für XY ist noch kein Datfile angelegt. Bitte erst eingeben"));
  EXPECT_TRUE(ctx.OwnMenuAgain);
  m.console.Keys("xy\r\rsat1\r");  // RETURN: asked again, then a known name
  SelectOwnSatellite(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_FALSE(ctx.OwnMenuAgain);
  EXPECT_EQ(ctx.SatelliteName, "SAT1");
  EXPECT_EQ(ctx.DataFileName, "SAT1.DAT");
}

TEST(ReadNameField, EditKeysAndLength) {
  fake::FakeMachine m;
  // Names come back as typed, without the change to upper case. Ctrl-Y is a string of its own
  // because a \x19 in the literal would take the c and d after it as further hex digits. Blank and
  // plus are refused, the underscore is accepted.
  const struct {
    std::string keys;
    std::string name;
  } cases[] = {
      {"abcdefghij\r", "abcdefgh"},                // at most 8
      {"ab\bc\r", "ac"},                           // delete left
      {"ab" + std::string(1, 25) + "cd\r", "cd"},  // Ctrl-Y clears
      {"\b\bx_1\r", "x_1"},                        // delete left at the start
      {"a" + fake::kLeft + "b\r", "b"},            // cursor left deletes too
      {"A b+Z\r", "AbZ"},
  };
  for (const auto& c : cases) {
    shell::GotoXY(m.program, 30, 8);
    m.console.Keys(c.keys);
    EXPECT_EQ(ReadNameField(m.program, kOwnNameLength), c.name) << c.keys;
    EXPECT_EQ(TextAt(m.Screen(), 30, 8, static_cast<int>(c.name.size())), c.name);
    shell::WriteAt(m.program, 30, 8, std::string(10, ' '));
  }
}

TEST(SatelliteMenu, OwnMenuBackAndElementEntryBack) {
  fake::FakeMachine m;
  ScreenWatch watch(m);
  // o opens the own menu and 0 leaves it, n opens the element entry and x leaves it, the last x
  // ends the main menu.
  m.console.Keys("o0nxx");
  SatelliteMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(watch.Saw("* Wellwerk Satellitenberechnung *"));
  EXPECT_TRUE(watch.Saw("Satelliten selbst programmieren und berechnen..(o)"));
  EXPECT_TRUE(watch.Saw("Zurück ins Dienstmenü..........................(x)"));
  EXPECT_TRUE(watch.Saw("* Selbst weitere Satelliten programmieren und berechnen *"));
  EXPECT_TRUE(watch.Saw("Zurück ins Satelliten-Hauptmenü...............(0)"));
  EXPECT_TRUE(watch.Saw("* Dateneingaberoutine für Keplerelemente *"));
  EXPECT_TRUE(std::filesystem::is_empty(m.dir.Path()));  // nothing written
}

TEST(SatelliteMenu, OwnSatelliteToProgramOptionsAndItsElements) {
  fake::FakeMachine m;
  ASSERT_EQ(shell::StoreOwnQthFile(m.machine.Disk(), "JO40AA"), 0);
  StoreWorkedSet(m, "SAT1.DAT");
  std::vector<platform::TextScreen> shown;
  m.console.OnPresent([&shown](const platform::TextScreen& s) { shown.push_back(s); });
  m.console.Keys("o3sat1\r4\rx");
  SatelliteMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  // The checks in the loop run for screens with the right title; the two flags fail the test if
  // such a screen did not come.
  bool options = false;
  bool elements = false;
  for (const platform::TextScreen& s : shown) {
    if (fake::RowText(s, 2).find("* SAT1 Satellitenbahnberechnung Programmoptionen *") !=
        std::string::npos) {
      options = true;
      EXPECT_NE(fake::RowText(s, 6).find("Zeitsynchron zur MSDOS Uhr berechnen...........(1)"),
                std::string::npos);
      EXPECT_NE(fake::RowText(s, 16).find("Satellitendaten als Tagesliste über Bildschirm.(6)"),
                std::string::npos);
      EXPECT_NE(fake::RowText(s, 18).find("Zurück ins Satelliten Menü.....................(0)"),
                std::string::npos);
    }
    if (fake::RowText(s, 3).find("* Keplersche Elemente für SAT1 vom 16.12.26 *") ==
        std::string::npos)
      continue;
    elements = true;
    const struct {
      int row;
      const char* text;
    } lines[] = {
        {6, "Epochzeit (epochtime).....................: 126350.50000000"},
        {8, "Inklination (inclination).................: 51.6400"},
        {10, "RAAN (right ascension of node)............: 120.5000"},
        {12, "Exzentrizität (eccentricity)..............: 0.00050000"},
        {14, "Argument des Perigäums (arg of perigee)...: 90.0000"},
        {16, "Mittlere Anomalie (mean anomaly)..........: 270.0000"},
        {18, "Mittlere Bewegung (mean motion)...........: 15.50000000"},
        {20, "Decay Rate................................: 0.0001230000"},
        {22, "Umlaufnummer (epoch revolution)...........: 50000"},
    };
    for (const auto& line : lines) {
      // Length is counted in cells after conversion to code page 437, where ä takes one cell but
      // two bytes in UTF-8. One cell more is compared, so surplus digits would show.
      const int length = static_cast<int>(platform::Cp(line.text).size());
      EXPECT_EQ(TextAt(s, 12, line.row, length + 1), std::string(line.text) + " ") << line.row;
    }
    EXPECT_NE(fake::RowText(s, 24).find("Ins Satelliten Menü mit Return"), std::string::npos);
  }
  EXPECT_TRUE(options);
  EXPECT_TRUE(elements);
}

// One click in each menu: its item rows marked, the row's item chosen.
TEST(SatelliteMenu, MouseChoosesInTheThreeMenus) {
  {
    fake::FakeMachine m;
    m.console.SetMouseSupport(true);
    m.program.MouseEnabled = true;
    m.console.MouseAt(40, 20, 1);  // x
    SatelliteContext ctx;
    // Starts at 7 so that the 0 found afterwards must come from the click on the x row.
    ctx.MenuChoice = 7;
    SatelliteMenuPass(m.program, ctx);
    EXPECT_EQ(ctx.MenuChoice, 0);
    // 178 is the shaded block ▓ of code page 437, which marks the rows that can be clicked.
    for (int row = 5; row <= 20; ++row) EXPECT_EQ(fake::CharAt(m.Screen(), 64, row), 178) << row;
    EXPECT_NE(fake::RowText(m.Screen(), 22).find("Wahl mit linker Maustaste"), std::string::npos);
  }
  {
    fake::FakeMachine m;
    m.console.SetMouseSupport(true);
    m.program.MouseEnabled = true;
    m.console.MouseAt(40, 16, 1);  // 0
    SatelliteContext ctx;
    OwnSatelliteMenu(m.program, ctx);
    EXPECT_TRUE(ctx.BackToMainMenu);
    for (int row = 8; row <= 16; ++row) EXPECT_EQ(fake::CharAt(m.Screen(), 64, row), 178) << row;
  }
  {
    fake::FakeMachine m;
    m.console.SetMouseSupport(true);
    m.program.MouseEnabled = true;
    m.console.MouseAt(40, 16, 1);  // 6
    SatelliteContext ctx;
    ctx.SatelliteName = "SAT1";
    EXPECT_EQ(ProgramOptionsMenu(m.program, ctx), 6);
    EXPECT_EQ(ctx.ProgramOption, 6);
  }
}

TEST(SatelliteMenu, MissingElementFileGoesBackToTheMenu) {
  fake::FakeMachine m;
  ASSERT_EQ(shell::StoreOwnQthFile(m.machine.Disk(), "JO40AA"), 0);
  ScreenWatch watch(m);
  // a picks a satellite whose element file is not on the disk. The message leads back to the main
  // menu, past the program options, and x ends it.
  m.console.Keys("ax");
  SatelliteMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(watch.Saw("Keine Daten für diesen Satelliten vorhanden . Bitte eingeben"));
  EXPECT_FALSE(watch.Saw("Programmoptionen"));
}

}  // namespace
}  // namespace satellite
