/*
 * Prints log sheets from a scripted dialogue and compares the bytes with stored golden sheets, as
 * a file and through printer.out. The keys follow the order of the prompts: first QSO, last QSO, J
 * for a file or N for the printer, then the file name or Enter once the printer is ready.
 * UseGoldenLogbook supplies the log and the station data and has to run before Print.
 */
#include "logbook/log_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "logbook/call_index.h"
#include "platform/dos_result.h"
#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using testing::QsoBytes;

// Built from this source's own path, because the current directory holds the test's logbook.
std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(__FILE__).parent_path() / "golden" / name;
}

struct SheetTest : testing::LogbookTest {
  LogbookState state;
  // The 57 QSOs and the station data the golden sheets were made from.
  void UseGoldenLogbook() {
    std::filesystem::copy_file(Golden("log57.dat"), "logfile.dat");
    std::filesystem::copy_file(Golden("stations.dat"), "stations.dat");
  }
  void Print(const std::string& keys) {
    m.console.Keys(keys);
    PrintLogSheets(p, state);
    EXPECT_TRUE(m.console.ScriptDone());
  }
};

// Text is filled to the width plus one separating blank and is not cut to the width: 123456
// already has 5 + 1 characters and comes back unchanged.
TEST(PadRight, BlanksUpToOneBeyondTheWidth) {
  EXPECT_EQ(PadRight("QQ1AB", 8), "QQ1AB    ");
  EXPECT_EQ(PadRight("QQ1ABC/P", 8), "QQ1ABC/P ");
  EXPECT_EQ(PadRight("", 1), "  ");
  EXPECT_EQ(PadRight("123456", 5), "123456");
}

// The sheet's order is not the record's: the received report 579 stands before the given 59, and
// frequency before mode. The empty received QSL still takes its 2 blanks at the end.
TEST(LogSheetLine, ColumnsOfOneQso) {
  QsoRecord q = UnpackQsoRecord(
      QsoBytes("QQ1AB", "12345", "22.12.26", "59", "579", "HANS", "BERLIN", "SSB", "2M", "", "N"));
  // Number 5, call 8 + 2, time 6 + 2, date 8 + 2, received 3 + 1, given
  // 3 + 1, name 8 + 2, QTH 8 + 2, frequency 4 + 2, mode 4 + 2, sent 2 + 1,
  // received 2.
  const std::string expected =
      "12    QQ1AB     12345   22.12.26  579 59  HANS      BERLIN    2M    SSB   N    ";
  EXPECT_EQ(expected.size(), 79u);
  EXPECT_EQ(LogSheetLine(12, q), expected);
}

// A name typed without a dot is put in capitals and gets the ending .prt.
TEST_F(SheetTest, FiftySevenQsosIntoAFile) {
  UseGoldenLogbook();
  Print("1\r57\rjsheet\r");
  EXPECT_EQ(fake::ReadFileBytes("SHEET.prt"), fake::ReadFileBytes(Golden("sheet57_file.txt")));
  EXPECT_NE(Row(10).find(" Datei SHEET.prt wird angelegt "), std::string::npos);
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), "");
}

TEST_F(SheetTest, FiftySevenQsosOnThePrinter) {
  UseGoldenLogbook();
  Print("1\r57\rn\r");
  EXPECT_TRUE(Shown(" Wenn Drucker fertig RETURN "));
  EXPECT_NE(Row(10).find(" Druckroutine läuft ! "), std::string::npos);
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), fake::ReadFileBytes(Golden("sheet57_printer.bin")));
}

TEST_F(SheetTest, RangeBeyondTheLogIsLowered) {
  UseGoldenLogbook();
  // "x" is no answer to the J/N question, nor Enter for the printer.
  Print("57\r9999\rxnx\r");
  // The first form feed ends the page with QSOs 1 to 56; what follows it has to equal a sheet
  // printed for QSO 57 alone.
  const std::string golden = fake::ReadFileBytes(Golden("sheet57_printer.bin"));
  // The golden second page: the header and QSO 57 alone.
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), golden.substr(golden.find('\x0c') + 1));
}

TEST_F(SheetTest, RangePromptsAskAgain) {
  UseGoldenLogbook();
  // from 0, 10001; to below from, above 10000.
  Print("0\r10001\r3.9\r2\r10001\r3\rjx\r");
  const std::string text = fake::ReadFileBytes("X.prt");
  EXPECT_NE(text.find("\r\n3     DL3XY"), std::string::npos);
  EXPECT_EQ(text.find("\r\n4     "), std::string::npos);
  EXPECT_EQ(text.find("\r\n2     "), std::string::npos);
}

// The dot keeps .prt from being added; the capitals still apply.
TEST_F(SheetTest, NamesWithADotKeepThem) {
  UseGoldenLogbook();
  Print("1\r1\rjlog.txt\r");
  EXPECT_TRUE(std::filesystem::exists("LOG.TXT"));
}

TEST_F(SheetTest, ProgramDataFilesAreRefusedInAnySpelling) {
  UseGoldenLogbook();
  std::filesystem::create_directory("SUB");
  // What counts is the file a name leads to, not its spelling: both links end at the program's own
  // logfile.dat.
  std::filesystem::create_symlink("logfile.dat", "link.txt");
  std::filesystem::create_directory_symlink(".", "here");
  const std::string log = fake::ReadFileBytes("logfile.dat");
  // Each is upper-cased as typed; each is refused and asked again.
  const char* const refused[] = {
      "logfile.dat", "Log.Idx",     "./STATIONS.DAT", "datei.dat",        "datei.idx",
      "maske.dat",   "color.dat",   "qth.dat",        "satname.dat",      "oscar13.dat",
      "rs10.dat",    "my_sat1.dat", "link.txt",       "here/logfile.dat",
  };
  // One script serves all names: each refusal asks again, and the one accepted name at the end
  // lets the printing finish.
  std::string keys = "1\r1\rj";
  for (const char* name : refused) keys += std::string(name) + "\r";
  // Another directory's LOGFILE.DAT is no file of this program.
  keys += "sub/logfile.dat\r";
  Print(keys);
  EXPECT_TRUE(Shown("Datei LOGFILE.DAT gehört zum Programm. Bitte anderen Namen !"));
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), log);
  EXPECT_EQ(fake::ReadFileBytes("stations.dat"), fake::ReadFileBytes(Golden("stations.dat")));
  for (const char* file : {"LOG.IDX", "DATEI.DAT", "MY_SAT1.DAT", "OSCAR13.DAT"})
    EXPECT_FALSE(std::filesystem::exists(file)) << file;
  const std::string sheet = fake::ReadFileBytes("SUB/LOGFILE.DAT");
  // The 56 characters are 25 blanks and the 31 of the title.
  EXPECT_EQ(sheet.substr(0, 56), std::string(25, ' ') + "Logbuch der Amateurfunkstation ");
}

TEST_F(SheetTest, MissingStationDataShowsTheWindowAndPauses) {
  std::filesystem::copy_file(Golden("log57.dat"), "logfile.dat");
  // The station data is read before the printer prompt, so no Enter follows n; the blank leaves
  // the error window.
  m.console.Keys("1\r2\rn ");
  const int64_t before = m.clock.SystemMillis();
  PrintLogSheets(p, state);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(Shown("Fehlercode: 2"));
  EXPECT_NE(Row(20).find(" Datei mit Stationsdaten nicht gefunden !. Bitte anlegen"),
            std::string::npos);
  // The wait is measured on the machine's clock, at least 2 seconds, so that the message can be
  // read.
  EXPECT_GE(m.clock.SystemMillis() - before, 2000);
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), "");
}

// The station data has to be present, as printing would otherwise stop before the log is read.
TEST_F(SheetTest, EmptyLogbookGivesItsMessage) {
  fake::WriteFileBytes("logfile.dat", "");
  std::filesystem::copy_file(Golden("stations.dat"), "stations.dat");
  Print("1\r2\rjempty\r");
  EXPECT_NE(Row(10).find("Logbuchdatei ist leer, bitte Daten eingeben !!"), std::string::npos);
  // The header is written before the log is looked at.
  EXPECT_EQ(fake::ReadFileBytes("EMPTY.prt").substr(0, 25), std::string(25, ' '));
}

TEST_F(SheetTest, PrinterThatCannotBeOpened) {
  UseGoldenLogbook();
  // A directory under the printer's name makes opening it as a file fail.
  std::filesystem::create_directory("printer.out");
  Print("1\r2\rn\r ");
  EXPECT_TRUE(Shown("Fehlercode: 160"));
}

}  // namespace
}  // namespace logbook
