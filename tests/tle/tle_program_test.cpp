/*
 * Runs the whole import program in memory, with string streams for its input and output and a
 * scratch directory for its files, and checks exit status, messages and bytes on disk. An import
 * reads sets, settles name clashes, then writes the .TLE file, the .DAT file and the entry in
 * satname.dat, in that order; --list reads these back and judges age and model. Successive runs
 * share state only through the directory, so a test creates it before its first file access. Tests
 * that arm file faults call RunTleProgram directly, to keep hold of the Files object.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "orbit/kepler_elements.h"
#include "platform/files.h"
#include "platform/record_codec.h"
#include "programs/wellwerk-tle/tle_import.h"
#include "satellite/element_entry.h"
#include "satellite/element_files.h"
#include "tests/orbit/published_sets.h"
#include "tests/support/fake_machine.h"

namespace tle {
namespace {

const std::string kThree = published::kIss + published::kCss + published::kSsot;
using published::kGoes;
using published::kIss2008;

// 2026-11-20 00:00:00 UTC.
constexpr int64_t kNow = 1795132800;

struct Outcome {
  // Starts at -1 so that a result not yet filled in does not read as success.
  int status = -1;
  std::string out;
  std::string err;
};

// Each call gets its own Files object and the fixed present kNow, so ages and messages do not
// depend on the day the tests run. Text in input reaches the program when "-" stands among the
// arguments.
Outcome RunWith(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  platform::Files files;
  Outcome r;
  r.status = RunTleProgram(args, in, out, err, files, kNow);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Splits an element file into its 8-byte doubles; 128 bytes give 16 values. A tail shorter than 8
// bytes is dropped, so a check of the count alone does not prove the exact file length.
std::vector<double> FileValues(const std::string& bytes) {
  std::vector<double> values;
  for (std::size_t offset = 0; offset + 8 <= bytes.size(); offset += 8)
    values.push_back(platform::GetDouble(bytes, offset));
  return values;
}

void ExpectValues(const std::string& bytes, const std::vector<double>& expected) {
  const std::vector<double> got = FileValues(bytes);
  // The assertion leaves only this helper, not the calling test, but it keeps the loop from
  // indexing past the shorter vector.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k)
    EXPECT_DOUBLE_EQ(got[k], expected[k]) << "record " << k + 1;
}

// Returns the names in satname.dat in the order of their records, so comparisons also check the
// order of registration. A record is 256 bytes: one byte before the name, the name, then zeros.
// For "ISS" the zeros must start at offset 4.
std::vector<std::string> Registered(const fake::ScratchDirectory& dir) {
  const std::string bytes = fake::ReadFileBytes(dir.Path() / "satname.dat");
  EXPECT_EQ(bytes.size() % 256, 0u);
  std::vector<std::string> names;
  // A partial record at the end is not read as a name; the size check above reports it instead.
  for (std::size_t at = 0; at + 256 <= bytes.size(); at += 256) {
    const std::string record = bytes.substr(at, 256);
    names.push_back(satellite::UnpackSatelliteName(record));
    // Unused bytes are zeros.
    EXPECT_EQ(record.find_first_not_of('\0', 1 + names.back().size()), std::string::npos);
  }
  return names;
}

TEST(TleImport, ThreeSetsIntoAnEmptyDirectory) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes(dir.Path() / "amateur.txt", kThree);
  const Outcome r = RunWith({"amateur.txt"});
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "ISSZARYA.DAT <- ISS (ZARYA), Epoche 10.11.2026 04:12:03 UTC\n"
            "CSSTIANH.DAT <- CSS (TIANHE), Epoche 10.11.2026 00:34:30 UTC\n"
            "SSOT.DAT <- SSOT, Epoche 10.11.2026 07:57:12 UTC\n");
  // Figures from the published lines by an independent script.
  ExpectValues(fake::ReadFileBytes(dir.Path() / "ISSZARYA.DAT"),
               {126314.17503267, 51.6322, 297.6644, 0.0007292, 8.9462, 351.1656, 15.49289712,
                9.346e-05, 59438, 10, 11, 126, 1, 110, 145, 256});
  // Values 1 to 9 are the elements in the order of the entry screen. Values 10 to 12 match the
  // epoch's date, 10.11.2026 with the year counted from 1900, and not the run's day, the 20th.
  ExpectValues(fake::ReadFileBytes(dir.Path() / "CSSTIANH.DAT"),
               {126314.02396249, 41.4671, 155.8173, 0.0004612, 284.6802, 75.3526, 15.61635786,
                0.00022456, 31594, 10, 11, 126, 1, 110, 145, 256});
  ExpectValues(fake::ReadFileBytes(dir.Path() / "SSOT.DAT"),
               {126314.33139071, 97.7897, 11.1277, 0.0001573, 84.0255, 343.7714, 14.82749444,
                1.795e-05, 80603, 10, 11, 126, 1, 110, 145, 256});
  EXPECT_EQ(Registered(dir), (std::vector<std::string>{"ISSZARYA", "CSSTIANH", "SSOT"}));
}

// A satellite already registered keeps its place in the list, and a second run of the same import
// adds no further entries.
TEST(TleImport, ARefreshUpdatesRegistrationsInPlace) {
  fake::ScratchDirectory dir;
  platform::Files files;
  // Registered before, by the menus: one own satellite of the operator's,
  // and the station under a spelling of other case.
  ASSERT_EQ(satellite::AppendSatelliteName(files, "MYSAT"), 0);
  ASSERT_EQ(satellite::AppendSatelliteName(files, "isszarya"), 0);
  // Filler of an element file's size, so the check of the epoch at the end shows that the content
  // was really replaced.
  fake::WriteFileBytes(dir.Path() / "isszarya.dat", std::string(128, 'x'));
  fake::WriteFileBytes(dir.Path() / "amateur.txt", kThree);
  EXPECT_EQ(RunWith({"amateur.txt"}).status, kExitDone);
  EXPECT_EQ(RunWith({"amateur.txt"}).status, kExitDone);
  // MYSAT is untouched, and the second record now holds the name in capitals although the file on
  // disk keeps its lower-case name. Only the two new names are appended.
  EXPECT_EQ(Registered(dir), (std::vector<std::string>{"MYSAT", "ISSZARYA", "CSSTIANH", "SSOT"}));
  // The existing file of other case is the one replaced.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ISSZARYA.DAT"));
  EXPECT_DOUBLE_EQ(FileValues(fake::ReadFileBytes(dir.Path() / "isszarya.dat"))[0],
                   126314.17503267);
}

TEST(TleImport, BrokenSetsAreReportedWithFileAndLine) {
  fake::ScratchDirectory dir;
  std::string broken = kThree;
  broken[broken.find("9996")] = '8';  // a digit of line 1 changed, its checksum not
  fake::WriteFileBytes(dir.Path() / "a.txt", broken);
  // Line 3 of b.txt: eccentricity 0 (checksum re-computed).
  fake::WriteFileBytes(dir.Path() / "b.txt",
                       "GOES 19\n"
                       "1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  9994\n"
                       "2 60133   0.0034  70.9232 0000000 225.8123 141.0578  1.00272638  8427\n");
  // The unreadable file stands between two readable ones to show that it does not stop the run and
  // that messages follow the order of the arguments.
  const Outcome r = RunWith({"a.txt", "missing.txt", "b.txt"});
  EXPECT_EQ(r.status, kExitSomeRefused);
  EXPECT_EQ(r.err,
            "wellwerk-tle: a.txt:2: Prüfsumme falsch: Spalte 69 hat \"6\", die Zeile ergibt "
            "5; Satz übergangen\n"
            "wellwerk-tle: missing.txt: Datei nicht lesbar\n"
            "wellwerk-tle: b.txt:2: Exzentrizität 0 liegt außerhalb dessen, was die "
            "Eingabemaske annimmt; Satz übergangen\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ISSZARYA.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "GOES19.DAT"));
  // The two good sets of a.txt are imported although the first set of the same file was skipped.
  EXPECT_EQ(Registered(dir), (std::vector<std::string>{"CSSTIANH", "SSOT"}));
}

TEST(TleImport, NothingReadableWritesNothing) {
  fake::ScratchDirectory dir;
  const Outcome r = RunWith({"-"}, "ISS (ZARYA)\n1 25544U\n");
  EXPECT_EQ(r.status, kExitNothingDone);
  EXPECT_EQ(r.err,
            "wellwerk-tle: (Standardeingabe):2: Zeile 2 fehlt nach Zeile 1; Satz übergangen\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

  // An empty file, a directory, a page of other text.
  std::filesystem::create_directory(dir.Path() / "sub");
  fake::WriteFileBytes(dir.Path() / "empty.txt", "");
  fake::WriteFileBytes(dir.Path() / "page.html", "<html>\n");
  // Three different reasons for finding no set: no content, not a readable file, and text that is
  // taken for a satellite name with no lines after it.
  const Outcome none = RunWith({"empty.txt", "sub", "page.html"});
  EXPECT_EQ(none.status, kExitNothingDone);
  EXPECT_EQ(none.err,
            "wellwerk-tle: empty.txt: keine Zwei-Zeilen-Elemente darin\n"
            "wellwerk-tle: sub: Datei nicht lesbar\n"
            "wellwerk-tle: page.html:1: Name ohne Zeilen 1 und 2 danach; Satz übergangen\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "satname.dat"));
}

// Both orders are run, since a rule of "the last one read wins" would pass with one of them. The
// dropped set makes the status kExitSomeRefused even though a file is written.
TEST(TleImport, TheNewerEpochWinsAClash) {
  for (bool newerFirst : {true, false}) {
    fake::ScratchDirectory dir;
    const std::string newer = published::kIss;
    const Outcome r = RunWith({"-"}, newerFirst ? newer + kIss2008 : kIss2008 + newer);
    EXPECT_EQ(r.status, kExitSomeRefused);
    const std::string where = newerFirst ? "(Standardeingabe):2" : "(Standardeingabe):5";
    const std::string other = newerFirst ? "(Standardeingabe):5" : "(Standardeingabe):2";
    EXPECT_EQ(r.err, "wellwerk-tle: ISSZARYA: zwei Sätze für einen Namen (" +
                         std::string("(Standardeingabe):2 und (Standardeingabe):5); der von ") +
                         where + " mit der neueren Epoche 10.11.2026 04:12:03 gilt, " + other +
                         " wird übergangen\n");
    EXPECT_DOUBLE_EQ(FileValues(fake::ReadFileBytes(dir.Path() / "ISSZARYA.DAT"))[0],
                     126314.17503267);
    // The clash is settled before anything is registered twice: one name, one record.
    EXPECT_EQ(Registered(dir), std::vector<std::string>{"ISSZARYA"});
  }
}

TEST(TleImport, NamesGivenOnTheCommandLine) {
  fake::ScratchDirectory dir;
  // Covers both spellings of the option, with a blank and with "=". Catalogue numbers are compared
  // by value, so 0038011 names satellite 38011; CSS has no option and keeps the name made from its
  // title.
  const Outcome r =
      RunWith({"--name", "25544=iss", "--name=0038011=SSOT_1", "--name", "99999=X", "-"}, kThree);
  EXPECT_EQ(r.status, kExitSomeRefused);  // nothing for 99999
  EXPECT_EQ(r.err, "wellwerk-tle: --name 99999=X: kein Satz mit dieser Katalognummer gelesen\n");
  EXPECT_EQ(Registered(dir), (std::vector<std::string>{"ISS", "CSSTIANH", "SSOT_1"}));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "ISS.DAT"));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "SSOT_1.DAT"));
}

// The command line is checked as a whole before any set is imported: the input holds three good
// sets, yet the directory must stay empty.
TEST(TleImport, WrongCommandLinesDoNothing) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "keine Datei angegeben"},
      {{"--lists", "-"}, "unbekannte Option --lists"},
      {{"--name", "25544=../etc", "-"}, "--name 25544=../etc: der Name muss 1-8 Buchstaben"},
      {{"--name", "25544=ABCDEFGHI", "-"}, "der Name muss 1-8"},
      {{"--name", "25544=", "-"}, "der Name muss 1-8"},
      {{"--name", "ISS=X", "-"}, "--name ISS=X: keine Katalognummer vor dem \"=\""},
      {{"--name", "1=A", "--name", "00001=B", "-"}, "--name 00001 ist doppelt angegeben"},
      {{"--name", "100000=A", "-"}, "keine Katalognummer"},
      {{"--name", "A001=A", "-"}, "keine Katalognummer"},
      {{"--name"}, "--name braucht KATNR=NAME"},
  };
  // Only a part of each message is compared, which leaves the rest of its wording free. The cases
  // 1 and 00001 count as the same number, and 100000 is refused because of its value, not its
  // digits: seven digits with leading zeros are accepted elsewhere.
  for (const auto& [args, message] : cases) {
    fake::ScratchDirectory dir;
    const Outcome r = RunWith(args, kThree);
    EXPECT_EQ(r.status, kExitNothingDone) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Hilfe: wellwerk-tle --help"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << message;
  }
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.status, kExitDone);
  // A search from the back that may only match at position 0 tests whether the text begins with
  // this line.
  EXPECT_EQ(help.out.rfind("Aufruf: wellwerk-tle [--name KATNR=NAME]... [--list] DATEI...\n", 0),
            0u);
  EXPECT_EQ(help.err, "");
}

TEST(TleImport, ANameOnlyAfterItsElementFileIsWhole) {
  fake::ScratchDirectory dir;
  std::istringstream in(kThree);
  std::ostringstream out, err;
  platform::Files files;
  // The write of the station's file fails; its name stays out of satname.dat.
  files.Faults().Arm("ISSZARYA.DAT", platform::FileOp::Write, 1, 101);
  // The other two sets go through, so the status is kExitSomeRefused and not kExitNothingDone.
  EXPECT_EQ(RunTleProgram({"-"}, in, out, err, files, kNow), kExitSomeRefused);
  EXPECT_EQ(err.str(),
            "wellwerk-tle: ISSZARYA.DAT: nicht geschrieben: Disketten/Festplatten-Schreibfehler "
            "(Code 101)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ISSZARYA.DAT"));
  EXPECT_EQ(Registered(dir), (std::vector<std::string>{"CSSTIANH", "SSOT"}));

  // A register that cannot be written is reported; the element file stays.
  std::istringstream again(kGoes);
  std::ostringstream out2, err2;
  // The faults of the first half must go, or the earlier one could still be armed in this run.
  files.Faults().Clear();
  files.Faults().Arm("satname.dat", platform::FileOp::Open, 1, 150);
  // A set counts as done only once its name is registered: the status is kExitNothingDone although
  // GOES19.DAT is on disk.
  EXPECT_EQ(RunTleProgram({"-"}, again, out2, err2, files, kNow), kExitNothingDone);
  EXPECT_EQ(err2.str(),
            "wellwerk-tle: satname.dat: GOES19 nicht eingetragen: Diskette ist schreibgeschützt "
            "(Code 150)\n");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "GOES19.DAT"));
}

// Lists good entries next to three that cannot be read. Each of those gets its reason in place of
// the epoch, later rows still appear, and the status stays kExitDone.
TEST(TleList, EpochAgeAndOldSets) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes(dir.Path() / "sets.txt", kThree + kGoes);
  ASSERT_EQ(RunWith({"sets.txt"}).status, kExitDone);
  platform::Files files;
  ASSERT_EQ(satellite::AppendSatelliteName(files, "GONE"), 0);  // no element file
  ASSERT_EQ(satellite::AppendSatelliteName(files, "../X"), 0);  // never opened
  // 100 bytes are fewer than the 128 of an element file, so the file exists but cannot be
  // unpacked.
  fake::WriteFileBytes(dir.Path() / "SHORT.DAT", std::string(100, '\0'));
  ASSERT_EQ(satellite::AppendSatelliteName(files, "SHORT"), 0);
  // Ages from an independent script; the low orbits are old after 7 days,
  // the geostationary one after 30.
  const Outcome r = RunWith({"--list"});
  EXPECT_EQ(r.status, kExitDone);
  // Rows follow the order of registration. GOES19 is 9 days and 17.1 hours old, shown as 9.7, and
  // has no star because its mean motion of about 1 falls under the 30-day limit.
  EXPECT_EQ(r.out,
            "Name      Epoche (UTC)           Alter (Tage)    Modell\n"
            "ISSZARYA  10.11.2026 04:12:03             9.8 *  SGP4\n"
            "CSSTIANH  10.11.2026 00:34:30            10.0 *  SGP4\n"
            "SSOT      10.11.2026 07:57:12             9.7 *  SGP4\n"
            "GOES19    10.11.2026 06:54:00             9.7    SGP4\n"
            "GONE      (keine Elementdatei GONE.DAT)\n"
            "../X      (ungültiger Name, keine Datei gelesen)\n"
            "SHORT     (Elementdatei unlesbar)\n"
            "* veraltet: älter als 7 Tage (mittlere Bewegung über 11 Umläufe/Tag) bzw. 30 Tage\n");
}

TEST(TleImport, TheTwoLinesGoBesideAndBeforeTheElementFile) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes(dir.Path() / "iss.txt", published::kIss);
  ASSERT_EQ(RunWith({"iss.txt"}).status, kExitDone);
  // Only the two element lines are kept, each ended by a newline; the name line is left out.
  EXPECT_EQ(fake::ReadFileBytes(dir.Path() / "ISSZARYA.TLE"),
            published::kIss1 + "\n" + published::kIss2 + "\n");
  // The two lines cannot be written: neither is the element file, nor the
  // name registered; the old files stay.
  fake::WriteFileBytes(dir.Path() / "css.txt", published::kCss);
  platform::Files files;
  // The fault hits the first of the three writes, so the checks below show that the later two are
  // not attempted for this set.
  files.Faults().Arm("CSSTIANH.TLE", platform::FileOp::Write, 1, 150);
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(RunTleProgram({"css.txt"}, in, out, err, files, kNow), kExitNothingDone);
  EXPECT_EQ(err.str(),
            "wellwerk-tle: CSSTIANH.TLE: nicht geschrieben: Diskette ist schreibgeschützt "
            "(Code 150)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "CSSTIANH.TLE"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "CSSTIANH.DAT"));
  EXPECT_EQ(Registered(dir), std::vector<std::string>{"ISSZARYA"});
}

// Each satellite is put into a different state, so that every row but the first gives its own
// reason for not using SGP4.
TEST(TleList, TheModelOfEachOwnSatellite) {
  fake::ScratchDirectory dir;
  fake::WriteFileBytes(dir.Path() / "sets.txt", kThree + kGoes);
  ASSERT_EQ(RunWith({"sets.txt"}).status, kExitDone);
  fake::WriteFileBytes(dir.Path() / "more.txt", published::kInsideTheEarth);
  ASSERT_EQ(RunWith({"--name", "99002=INSIDE", "more.txt"}).status, kExitDone);
  fake::WriteFileBytes(dir.Path() / "decay.txt", published::kDecayingIss);
  // The same catalogue number as the station under another name: files and register go by name, so
  // ISSZARYA stays as it was.
  ASSERT_EQ(RunWith({"--name", "25544=DECAYS", "decay.txt"}).status, kExitDone);
  platform::Files files;
  // CSS: typed anew at another epoch; SSOT: its two lines broken; GOES:
  // no two lines (a set of the entry screen).
  orbit::KeplerElementSet css;
  ASSERT_TRUE(orbit::UnpackElementSet(fake::ReadFileBytes(dir.Path() / "CSSTIANH.DAT"), css));
  // Only the element file gets this epoch. The .TLE still holds the old one, and the mismatch is
  // what the list reports as changed elements.
  css.Epoch = 126314.5;
  ASSERT_EQ(satellite::StoreElementSetFile(files, "CSSTIANH.DAT", css), 0);
  fake::WriteFileBytes(dir.Path() / "SSOT.TLE", "1 38011U\n");
  std::filesystem::remove(dir.Path() / "GOES19.TLE");
  // The decaying set is decayed 10 days after its epoch, the test's now.
  const Outcome r = RunWith({"--list"});
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_EQ(r.out,
            "Name      Epoche (UTC)           Alter (Tage)    Modell\n"
            "ISSZARYA  10.11.2026 04:12:03             9.8 *  SGP4\n"
            "CSSTIANH  10.11.2026 12:00:00             9.5 *  eigenes (Elemente geändert)\n"
            "SSOT      10.11.2026 07:57:12             9.7 *  eigenes (.TLE unlesbar)\n"
            "GOES19    10.11.2026 06:54:00             9.7    eigenes (keine .TLE)\n"
            "INSIDE    10.11.2026 12:00:00             9.5 *  eigenes (SGP4-Fehler 6)\n"
            "DECAYS    10.11.2026 04:12:03             9.8 *  eigenes (SGP4: verglüht)\n"
            "* veraltet: älter als 7 Tage (mittlere Bewegung über 11 Umläufe/Tag) bzw. 30 Tage\n");
  // With the simple model asked for, every one is the own model's.
  std::istringstream in;
  std::ostringstream out, err;
  // The last argument asks for the simple model. It must override even ISSZARYA, whose two lines
  // still match its element file.
  EXPECT_EQ(RunTleProgram({"--list"}, in, out, err, files, kNow, true), kExitDone);
  EXPECT_EQ(out.str().find("SGP4"), std::string::npos);
  std::size_t simple = 0;
  // Counts the rows by the text at their end. The newline is part of the pattern, so the reason
  // must be the last thing on the row.
  for (std::size_t at = out.str().find("eigenes (WELLWERK_MODEL=simple)\n");
       at != std::string::npos; at = out.str().find("eigenes (WELLWERK_MODEL=simple)\n", at + 1))
    ++simple;
  EXPECT_EQ(simple, 6u);
}

// Both limits are strict. A set exactly 7 days old is not yet old, one second more makes it so,
// and a mean motion of exactly 11.0 still belongs to the 30-day group while 11.01 does not.
TEST(TleList, TheEdgeOfTheAgeLimits) {
  // Epoch 2026 day 324.0 is 2026-11-20 00:00:00 UTC, the test's present.
  struct Case {
    double meanMotion;
    int64_t secondsLater;
    bool old;
  };
  const std::vector<Case> cases = {
      {15.5, 7 * 86400, false},  {15.5, 7 * 86400 + 1, true},  {11.0, 7 * 86400 + 1, false},
      {11.0, 30 * 86400, false}, {11.0, 30 * 86400 + 1, true}, {11.01, 7 * 86400 + 1, true},
  };
  for (const Case& c : cases) {
    fake::ScratchDirectory dir;
    platform::Files files;
    orbit::KeplerElementSet e;
    e.Epoch = 126324.0;
    e.MeanMotion = c.meanMotion;
    ASSERT_EQ(satellite::StoreElementSetFile(files, "EDGE.DAT", e), 0);
    ASSERT_EQ(satellite::AppendSatelliteName(files, "EDGE"), 0);
    std::istringstream in;
    std::ostringstream out, err;
    // The epoch equals kNow, so secondsLater is the set's age to the second.
    RunTleProgram({"--list"}, in, out, err, files, kNow + c.secondsLater);
    // The star of a row has blanks on both sides; the footnote's star opens its line and does not
    // match this pattern.
    EXPECT_EQ(out.str().find(" *  ") != std::string::npos, c.old)
        << c.meanMotion << " " << c.secondsLater << "\n"
        << out.str();
  }
}

// A missing register is an ordinary state, not a failure: the notice goes to standard output with
// status kExitDone.
TEST(TleList, NoOwnSatellites) {
  fake::ScratchDirectory dir;
  const Outcome r = RunWith({"--list"});
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_EQ(r.out, "Noch keine eigenen Satelliten programmiert\n");
}

TEST(TleEpoch, UnixSecondsAndText) {
  // 2026 day 314.17503267 and 1999 day 341.14501399 (independent script).
  EXPECT_NEAR(EpochUnixSeconds(126314.17503267), 1794283922.822688, 1e-3);
  // Year digits 99 mean 1999, as 126 means 2026. The tolerance of a millisecond is about one step
  // of the last digit, since 0.00000001 day is 0.864 ms.
  EXPECT_NEAR(EpochUnixSeconds(99341.14501399), 944537329.208736, 1e-3);
  EXPECT_EQ(FormatUtc(944537329.208736), "07.12.1999 03:28:49");
  EXPECT_EQ(FormatUtc(1794355199.6), "11.11.2026 00:00:00");  // rounding carries into the day
}

// The same set imported and typed on the entry screen of an own satellite
// gives the same 128 bytes.
TEST(TleImport, ImportedAndTypedSetsAreByteIdentical) {
  // The machine brings its own scratch directory, so the import and the entry screen work on the
  // same files.
  fake::FakeMachine m;
  fake::WriteFileBytes(m.dir.Path() / "iss.txt", published::kIss);
  ASSERT_EQ(RunWith({"iss.txt"}).status, kExitDone);
  const std::string imported = fake::ReadFileBytes(m.dir.Path() / "ISSZARYA.DAT");

  // A separate file name keeps the typed set from replacing the imported one before the two are
  // compared.
  satellite::SatelliteContext ctx;
  ctx.SatelliteName = "TYPED.DAT";
  ctx.SatelliteCode = orbit::kOwnSatelliteCode;
  // The digits of the published lines, the decay field as printed.
  m.console.Keys(
      "\r126314.17503267\r51.6322\r297.6644\r0.0007292\r8.9462\r351.1656\r15.49289712\r"
      ".00009346\r59438\rJ");
  satellite::EnterElementSet(m.program, ctx, true);
  // Keys left over would mean that the screen asked for fewer values than were typed, so later
  // ones may have landed in the wrong field.
  EXPECT_TRUE(m.console.ScriptDone());
  const std::string typed = fake::ReadFileBytes(m.dir.Path() / "TYPED.DAT");
  ASSERT_EQ(typed.size(), 128u);
  // Bytes are compared, not values with a tolerance: both ways must turn the digits into the same
  // doubles and fill the values after the nine elements alike.
  EXPECT_EQ(typed, imported);
}

}  // namespace
}  // namespace tle
