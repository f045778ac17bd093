/*
 * Runs the orbit list and the day list on the worked satellite and compares what they write with
 * figures from a reference script. `WorkedCase` sets name, start day and hour, the queued keys
 * answer the dialog in its order, and the result is read from ORBIT.LST, printer.out or screens
 * copied while they are shown. Keys and screen callbacks have to be set before the call, since
 * dialog, computation and output all run inside it.
 */
#include "satellite/orbit_lists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "satellite/tracking_screen.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using fake::TextAt;

// The golden lists come from tests/satellite/orbit_list_reference.py.
std::string Golden(const std::string& name) {
  return fake::ReadFileBytes(std::string(WELLWERK_SOURCE_DIR) + "/tests/satellite/golden/" + name);
}

// The worked satellite under a name, the start moment in the program and
// the context.
SatelliteContext WorkedCase(fake::FakeMachine& m, const std::string& name, int day, int month,
                            double utcHours) {
  // The elements are those of the worked satellite whatever the name; the name affects the mode
  // text. An orbit list starts at the date and hour set here, while `DayList` asks for its own.
  SatelliteContext ctx;
  UseWorkedSatellite(m, ctx);
  ctx.SatelliteName = name;
  m.program.CurrentDay = day;
  m.program.CurrentMonth = month;
  m.program.CurrentYearSince1900 = 126;
  ctx.UtcHours = utcHours;
  ctx.TrackingMode = kOrbitListMode;
  return ctx;
}

// Collects every different text of a row while the program shows the screen.
struct RowWatch {
  // The callback holds a pointer to this object, so a watch must stay in place, uncopied, while
  // the machine shows screens. Only neighbouring repeats are dropped: A, B, A gives three entries.
  RowWatch(fake::FakeMachine& m, int row) {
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

// In the first case the keys mean a step of 30 minutes, 17 as last day, N for the whole list
// instead of the audible part, and J for a file instead of the printer.
struct FileCase {
  const char* golden;
  const char* name;
  int day;
  int month;
  double utc;
  const char* keys;  // step, last day, audible, to file
};

class OrbitListFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(OrbitListFile, MatchesTheReferenceByteForByte) {
  const FileCase& c = GetParam();
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, c.name, c.day, c.month, c.utc);
  RowWatch row10(m, 10);
  // The name is typed in small letters, yet file and closing message carry it in capitals.
  m.console.Keys(std::string(c.keys) + "orbit.lst\r");
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "ORBIT.LST"), Golden(c.golden));
  EXPECT_TRUE(row10.Saw("Druckausgabe in File ORBIT.LST geschrieben"));
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OrbitListFile,
    ::testing::Values(
        // One day at 30 minutes: the last step lands on 24.0 and shows 00:00.
        FileCase{"orbit_list_day.txt", "OSCAR10", 17, 12, 0.0, "30\r17\rNJ"},
        // Only the audible part; far below the horizon three steps at once.
        FileCase{"orbit_list_audible.txt", "OSCAR10", 17, 12, 0.0, "3\r17\rjj"},
        // Day 31 of November: listed as the first of December under its own
        // header date.
        FileCase{"orbit_list_month_end.txt", "RS12_13", 30, 11, 22.0, "60\r31\rnj"}));

// The accepted answers lie on the limits: 120 is still a valid step, and 17, the start day itself,
// is the earliest last day.
TEST(OrbitListFile, DialogAsksAgainForStepAndDay) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR10", 17, 12, 23.5);
  // Step 0 and 121 refused, day 16 (before today) and 32 refused; keys
  // other than J and N ignored.
  m.console.Keys("0\r121\r120\r16\r32\r17\rxNqJORBIT.LST\r");
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  const std::string golden = Golden("orbit_list_day.txt");
  const std::string bytes = fake::ReadFileBytes(m.dir.Path() / "ORBIT.LST");
  // 120 minutes: 23:30, then 25:30 ends the day with two line ends.
  const std::size_t header = golden.find("00:00");
  // The 30-minute golden list contains the same moment, so its 23:30 line can be borrowed for the
  // 120-minute run. The + 2 below takes in the CR LF.
  const std::size_t line = golden.find("23:30");
  const std::string line2330 = golden.substr(line, golden.find("\r\n", line) + 2 - line);
  EXPECT_EQ(bytes, golden.substr(0, header) + line2330 + "\r\n\r\n");
}

TEST(OrbitListFile, RefusedNamesAreAskedAgainWithAMessage) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR10", 17, 12, 23.5);
  // These files exist beforehand so that overwriting would change their content. satname.dat and
  // datei.idx do not, so for them the test is that none is created.
  fake::WriteFileBytes(m.dir.Path() / "log.idx", "key");
  fake::WriteFileBytes(m.dir.Path() / "OSCAR10.DAT", "elements");
  fake::WriteFileBytes(m.dir.Path() / "logfile.dat", "qsos");
  std::filesystem::create_symlink("logfile.dat", m.dir.Path() / "LINK.LST");
  RowWatch row12(m, 12);
  // Eight names are refused, each followed by the question again; the ninth has blanks at both
  // ends and is stored without them. The start at 23:30 keeps the list short.
  m.console.Keys(
      "30\r17\rNJ"
      "ORBIT\r"        // no dot
      ".LST\r"         // dot first
      "oscar10.dat\r"  // an element file
      "Log.Idx\r"      // the call index, another spelling
      "datei.idx\r"    // the card index
      "satname.dat\r"  // the own-satellite register
      "list.datx\r"    // .DAT inside
      "link.lst\r"     // a link to the logbook
      "  orbit.lst  \r");
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(row12.Saw("Bitte den Namen mit Endung eingeben, z.B. ORBIT.LST"));
  EXPECT_TRUE(row12.Saw("Datendateien des Programms werden nicht überschrieben !"));
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "log.idx"), "key");
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "OSCAR10.DAT"), "elements");
  EXPECT_FALSE(std::filesystem::exists(m.dir.Path() / "satname.dat"));
  EXPECT_FALSE(std::filesystem::exists(m.dir.Path() / "datei.idx"));
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "logfile.dat"), "qsos");
  EXPECT_TRUE(std::filesystem::exists(m.dir.Path() / "ORBIT.LST"));
}

TEST(RefusedListFileName, Rules) {
  fake::FakeMachine m;
  fake::WriteFileBytes(m.dir.Path() / "logfile.dat", "qsos");
  std::filesystem::create_symlink("logfile.dat", m.dir.Path() / "LINK.LST");
  // LINK.LST breaks no rule of spelling, so its refusal has to come from the file it points to.
  EXPECT_TRUE(m.machine.Disk().SameFile("LINK.LST", "logfile.dat"));
  EXPECT_FALSE(RefusedListFileName(m.machine.Disk(), "LINK.LST").empty());
  // An empty answer means the name may be used. .DAT is refused even inside a longer ending, as
  // X.DATEN shows, while index files count as whole names, so LOG.IDX2 passes. LOG.IDX is refused
  // although it does not exist here; ./LOG.IDX is the same file, SUB/LOG.IDX another one.
  const struct {
    const char* name;
    bool refused;
  } cases[] = {
      {"ORBIT.LST", false}, {"A.B", false},      {"ORBIT.TXT", false},   {"ORBIT", true},
      {".LST", true},       {"", true},          {"X.DAT", true},        {"QTH.DAT", true},
      {"COLOR.DAT", true},  {"MASKE.DAT", true}, {"LOG.IDX", true},      {"DATEI.IDX", true},
      {"LOG.IDX2", false},  {"X.DATEN", true},   {"SUB/LOG.IDX", false}, {"./LOG.IDX", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!RefusedListFileName(m.machine.Disk(), c.name).empty(), c.refused) << c.name;
}

TEST(OrbitListPrinter, HeaderLinesAndDayEnd) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR10", 17, 12, 23.0);
  RowWatch row24(m, 24);
  // The second N chooses the printer, and the RETURN after it answers the prompt that the printer
  // is ready.
  m.console.Keys("30\r17\rNN\r");
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(row24.Saw("Wenn Drucker fertig RETURN"));
  const std::string golden = Golden("orbit_list_day.txt");
  // A start at 23:00 gives three lines: 23:00, 23:30 and 24.0 shown as 00:00. They equal the end
  // of the golden list and are cut from it; its last four bytes are two CR LF pairs.
  std::string lines = golden.substr(golden.find("23:00"));  // 23:00 to 00:00
  lines.resize(lines.size() - 4);                           // without the day's end
  // On the printer the byte 0x0E stands before the title and the date line, and a note on negative
  // elevation with blank lines follows instead of the file's two line ends.
  const std::string expected =
      std::string("\x0e") + "       OSCAR10 ORBIT-Tracking \r\n" + "\r\n" + "\x0e" +
      "   Donnerstag den 17.12.26  QTH: JO40AA\r\n" + "\r\n" + kOrbitListColumns + "\r\n" + lines +
      "    Negative Elevation = Satellit unter dem Horizont.\r\n\r\n\r\n\r\n";
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "printer.out"), expected);
  // The running screen of a printer list.
  EXPECT_TRUE(fake::ScreenDump(m.Screen()).find("Druckroutine läuft. Bitte Geduld") !=
              std::string::npos);
}

TEST(OrbitListPrinter, EscEndsTheRunAfterTheCurrentStep) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR10", 17, 12, 0.0);
  // ESC has to stand behind the RETURN for the printer, or the dialog would receive it.
  m.console.Keys("30\r17\rNN\r" + fake::kEsc);
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  // The key came before the first line: only the header was printed.
  const std::string bytes = fake::ReadFileBytes(m.dir.Path() / "printer.out");
  // The output must end with the column titles, so neither a list line nor the closing note may
  // follow.
  EXPECT_EQ(bytes.substr(bytes.size() - std::string(kOrbitListColumns).size() - 2),
            std::string(kOrbitListColumns) + "\r\n");
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
}

TEST(OrbitListFile, WriteFaultShowsTheWindowAndEndsTheRun) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR10", 17, 12, 0.0);
  // The second line of the header: no line has polled the keyboard yet.
  m.machine.Disk().Faults().Arm("ORBIT.LST", platform::FileOp::Write, 2, 101);
  RowWatch row12(m, 12);
  m.console.Keys("30\r17\rNJORBIT.LST\r ");  // the blank answers the error window
  PrintOrbitList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.LastIoResult, 101);
  EXPECT_FALSE(row12.Saw("geschrieben"));
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
  // The title line stayed; nothing after the failed write.
  const std::string golden = Golden("orbit_list_day.txt");
  // What was written before the fault stays on disk: the run does not remove the file it could not
  // finish.
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "ORBIT.LST"),
            golden.substr(0, golden.find("\r\n") + 2));
}

// For OSCAR13 the mean anomaly decides: 120 gives L/J, 200 gives B. The texts are padded to four
// characters, so the columns after them keep their place.
TEST(ListModeText, BySatellite) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR13", 17, 12, 0.0);
  ctx.Orbit.MaUnits = 120;
  EXPECT_EQ(ListModeText(ctx), "L/J ");
  ctx.Orbit.MaUnits = 200;
  EXPECT_EQ(ListModeText(ctx), "B   ");
  ctx.SatelliteName = "OSCAR10";
  EXPECT_EQ(ListModeText(ctx), "B   ");
  ctx.SatelliteName = "MYSAT";
  EXPECT_EQ(ListModeText(ctx), "ON  ");
}

// Day list: entries as orbit_list_reference.py day prints them.
struct DayEntry {
  int column;
  int row;
  const char* text;  // time, MA, mode, azimuth, elevation, orbit at their offsets
};

// An entry is 36 cells wide: the left column fills 4 to 39, the mark stands at 40 and the right
// column begins at 42.
std::string EntryAt(const platform::TextScreen& s, int column, int row) {
  return TextAt(s, column, row, 36);
}

std::string Entry(const char* utc, const char* ma, const char* mode, const char* az, const char* el,
                  const char* orbit) {
  // Fields are laid over blanks at fixed offsets and start from the left, so "2" and "11" begin in
  // the same cell. Each replacement swaps equal numbers of characters, which keeps the length at
  // 36.
  std::string line(36, ' ');
  auto put = [&line](std::size_t at, const char* text) {
    line.replace(at, std::string(text).size(), text);
  };
  put(0, utc);
  put(7, ma);
  put(14, mode);
  put(19, az);
  put(25, el);
  put(30, orbit);
  return line;
}

TEST(DayList, SixtyMinutesFromAPassShowsOneEntry) {
  fake::FakeMachine m;
  // The date and hour given here do not reach the list: the answers 17, 12, 2026, 5 and 18 replace
  // them, as the heading shows.
  SatelliteContext ctx = WorkedCase(m, "MYSAT", 1, 1, 0.0);
  std::optional<platform::TextScreen> last;
  m.console.OnPresent([&last](const platform::TextScreen& s) { last = s; });
  m.console.Keys("17\r12\r2026\r5\r18\r60\r\r");
  DayList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  ASSERT_TRUE(last.has_value());
  const platform::TextScreen& s = *last;
  EXPECT_EQ(TextAt(s, 4, 2, 73),
            " UTC   MA   Mode  Richtg Elev Orbit *  UTC   MA   Mode  Richtg Elev Orbit");
  EXPECT_NE(
      fake::RowText(s, 1).find("Liste der Hörbarkeitszeiten bis 23.59 UTC für MYSAT am 17.12.26"),
      std::string::npos);
  // reference: 05:18 236 ON 209 33 50011
  EXPECT_EQ(EntryAt(s, 4, 3), Entry("05:18", "236", "ON", "209", "33", "50011"));
  EXPECT_EQ(fake::CharAt(s, 40, 3), 221);
  EXPECT_EQ(TextAt(s, 4, 4, 36), std::string(36, ' '));  // nothing else above -1 degree
  EXPECT_NE(fake::RowText(s, 24).find("Zurück ins Satellitenmenü mit RETURN"), std::string::npos);
}

TEST(DayList, OneMinuteFillsPagesOfTwoTimesTwenty) {
  fake::FakeMachine m;
  SatelliteContext ctx = WorkedCase(m, "OSCAR10", 1, 1, 0.0);
  std::vector<platform::TextScreen> pages;
  // A screen counts as a page once its bottom line asks for RETURN. The same page may be shown
  // more than once, so the test takes the first and the last copy and asks for at least two.
  m.console.OnPresent([&pages](const platform::TextScreen& s) {
    const std::string bottom = fake::RowText(s, 24);
    if (bottom.find("Nächste Seite bitte mit RETURN") != std::string::npos ||
        bottom.find("Zurück ins Satellitenmenü") != std::string::npos)
      pages.push_back(s);
  });
  // After the step of 1 minute come two more RETURNs, one to turn the page and one to leave the
  // list.
  m.console.Keys("17\r12\r2026\r0\r0\r1\r\r\r");
  DayList(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  ASSERT_GE(pages.size(), 2u);
  const platform::TextScreen& first = pages.front();
  const platform::TextScreen& second = pages.back();
  // reference entries 1, 20, 21, 40 of page 1 and 41, 60, 61 on page 2
  EXPECT_EQ(EntryAt(first, 4, 3), Entry("03:39", "219", "B", "188", "1", "50010"));
  EXPECT_EQ(EntryAt(first, 4, 22), Entry("05:24", "253", "B", "73", "2", "50011"));
  // Entry 20 stands in row 22 on the left, so entry 21 goes on in row 3 on the right.
  EXPECT_EQ(EntryAt(first, 42, 3), Entry("06:51", "237", "B", "267", "2", "50012"));
  EXPECT_EQ(EntryAt(first, 42, 22), Entry("08:36", "14", "B", "101", "11", "50014"));
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(fake::CharAt(first, 40, row), 221) << row;  // the left column's mark
    EXPECT_NE(fake::CharAt(first, 42, row), ' ') << row;
  }
  // The page break loses no minute within a pass: page 1 ends at 08:36 and page 2 goes on at
  // 08:37, both in orbit 50014.
  EXPECT_EQ(EntryAt(second, 4, 3), Entry("08:37", "17", "B", "102", "5", "50014"));
  EXPECT_EQ(EntryAt(second, 4, 22), Entry("11:48", "31", "B", "195", "2", "50016"));
  EXPECT_EQ(EntryAt(second, 42, 3), Entry("11:49", "34", "B", "186", "0", "50016"));
  // 40 + 20 + 1 = 61 entries, so the place below the last one stays blank.
  EXPECT_EQ(EntryAt(second, 42, 4), std::string(36, ' '));
  EXPECT_NE(fake::RowText(second, 24).find("Zurück ins Satellitenmenü"), std::string::npos);
}

}  // namespace
}  // namespace satellite
