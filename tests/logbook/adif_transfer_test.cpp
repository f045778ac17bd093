/*
 * Runs the export of the logbook to ADIF text and the import of such text against real files, then
 * checks both the reports and the bytes left on disk. A test fills logfile.dat and log.idx through
 * the helpers, calls the export or import, and reads the files back with separate streams or a new
 * Files object. The file names are relative, so a ScratchDirectory must exist before the first
 * helper runs. The wrappers Exported and Imported expect success; tests of a failure call
 * ExportLog or ImportLog directly and read the failure text.
 */
#include "logbook/adif_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logbook/kept_values.h"
#include "logbook/qso_batch.h"
#include "logbook/qso_record.h"
#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "tests/support/fake_machine.h"

namespace logbook::adif {
namespace {

namespace fs = std::filesystem;

// A fixed creation time lets whole exports be compared as text. Its 15 characters (8 + blank + 6)
// are the length given in the CREATED_TIMESTAMP field of the expected header.
constexpr char kStamp[] = "20261222 110000";

QsoRecord Qso(std::string call, std::string date, std::string time, std::string frequency,
              std::string mode = "SSB") {
  QsoRecord q;
  q.call = std::move(call);
  q.date = std::move(date);
  q.utcTime = std::move(time);
  q.frequency = std::move(frequency);
  q.mode = std::move(mode);
  q.rstGiven = "59";
  q.rstReceived = "57";
  // A single blank, not an empty string. The export writes no field for it, yet the round trip
  // compares packed records byte for byte, so the import has to put the blank back.
  q.opName = " ";
  q.qth = " ";
  return q;
}

// A log with every form the fields come in.
std::vector<QsoRecord> VariedLog() {
  std::vector<QsoRecord> log;
  log.push_back(Qso("QQ1ABC/P", "1.2.26", "9:05", "14.2", "USB"));
  log.back().opName = "MÜLLER"_cp;
  log.back().qth = "KÖLN"_cp;
  log.back().qslSent = "J";
  log.back().qslReceived = "N";
  log.push_back(Qso("QQ2XY", "221226", "2359", "2M", "FM"));
  log.push_back(Qso("QQ3Z", "22/12/26", "0000", "AO10", "CW"));
  log.back().rstGiven = "599";
  log.push_back(Qso("QQ4AA", "20261222", "12.30", "3,65", "LSB"));
  // This record and the next put the two-digit years 49 and 50 side by side. Whatever century each
  // gets in the export, the round trip must return the digits as typed here.
  log.push_back(Qso("QQ5B", "31.12.49", "930", "432", "FT4"));
  log.push_back(Qso("QQ6C", "01.01.50", "1111", "70CM", "RTT"));
  log.push_back(Qso("QQ7D", "32.13.26", "25:00", "1296"));  // unreadable date and time
  // Neither J nor N, so this adds a third complaint to QSO 7, after its date and time. All three
  // end up in one message, since messages are grouped by QSO.
  log.back().qslSent = "X";
  // Unlike an unreadable date, a frequency outside the bands does not make a QSO incomplete: the
  // export of this log counts one incomplete QSO, number 7.
  log.push_back(Qso("QQ8E", "22.12.2026", "0001", "10"));  // a number in no band
  return log;
}

void WriteLog(const std::vector<QsoRecord>& qsos) {
  platform::Files files;
  ASSERT_EQ(AppendQsos(files, 0, qsos), 0);
}

// With this file present, an export adds the own call and locator to the QSOs, which an import
// then reports as fields without a place in the record. The stream is a temporary, so the file is
// closed when the statement ends.
void WriteStations() {
  StationData s;
  s.ownCall = "QQ0QQ";
  s.stationLocator = "JO40AA";
  std::ofstream("stations.dat", std::ios::binary) << PackStationData(s);
}

std::vector<std::string> Keys() {
  std::ifstream in("log.idx", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> keys;
  // The bound drops an incomplete key at the end: with nine-byte keys, 20 bytes give the keys at 0
  // and 9, and the last two bytes are ignored. A missing file gives an empty list.
  for (std::size_t i = 0; i + kCallKeySize <= bytes.size(); i += kCallKeySize)
    keys.push_back(UnpackCallKey(std::string_view(bytes).substr(i, kCallKeySize)));
  return keys;
}

std::vector<QsoRecord> Qsos() {
  platform::Files files;
  QsoLog log;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
  // functions returning void.
  EXPECT_EQ(ReadQsoLog(files, log), 0);
  return log.qsos;
}

ExportReport Exported(ExportRequest request = {}) {
  // The request is a copy, so the caller's range stays as it was and its timestamp, if set, is
  // replaced. A default request covers the whole log.
  request.createdTimestamp = kStamp;
  platform::Files files;
  ExportReport report;
  EXPECT_TRUE(ExportLog(files, request, report)) << report.failure;
  return report;
}

ImportReport Imported(const std::string& adi) {
  platform::Files files;
  ImportReport report;
  // True means that the import ran to its end, not that it stored something: a file full of
  // duplicates or refused QSOs passes here too, so tests check the counts themselves.
  EXPECT_TRUE(ImportLog(files, adi, report)) << report.failure;
  return report;
}

TEST(AdifTransfer, ExportWritesHeaderAndRecords) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1AB", "22.12.26", "1130", "144"), Qso("QQ2CD", "3.12.26", "17:45", "AO10")});
  const ExportReport r = Exported();
  // The first QSO needs no APP_WELLWERK fields, as 22.12.26 and 1130 follow from the standard
  // fields. The second does: 20261203 and 1745 would lose the missing zero of 3.12.26 and the
  // colon of 17:45. Comparing the whole text also fixes the order of the fields.
  EXPECT_EQ(r.text,
            "Wellwerk-Logbuch im ADIF-Format\n"
            "<ADIF_VER:5>3.1.4\n"
            "<CREATED_TIMESTAMP:15>20261222 110000\n"
            "<PROGRAMID:8>WELLWERK\n"
            "<PROGRAMVERSION:3>5.6\n"
            "<EOH>\n"
            "<CALL:5>QQ1AB <QSO_DATE:8>20261222 <TIME_ON:4>1130 <BAND:2>2m <FREQ:3>144 "
            "<MODE:3>SSB <RST_SENT:2>59 <RST_RCVD:2>57 <EOR>\n"
            "<CALL:5>QQ2CD <QSO_DATE:8>20261203 <TIME_ON:4>1745 <SAT_NAME:5>AO-10 "
            "<PROP_MODE:3>SAT <BAND:4>70cm <BAND_RX:2>2m <MODE:3>SSB <RST_SENT:2>59 "
            "<RST_RCVD:2>57 <APP_WELLWERK_TIME:5>17:45 <APP_WELLWERK_DATE:7>3.12.26 <EOR>\n");
  EXPECT_EQ(r.written, 2);
  EXPECT_EQ(r.summary, "2 QSOs geschrieben, davon 0 unvollständig.");
  EXPECT_TRUE(r.messages.empty());
}

TEST(AdifTransfer, ExportListsIncompleteQsosByNumber) {
  fake::ScratchDirectory dir;
  WriteLog(VariedLog());
  const ExportReport r = Exported();
  // An incomplete QSO is still written and counted here; the incomplete count is a part of the
  // eight, not an addition to them.
  EXPECT_EQ(r.written, 8);
  EXPECT_EQ(r.incomplete, 1);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0],
            "QSO 7 unvollständig: Datum „32.13.26“ nicht lesbar; Uhrzeit „25:00“ nicht lesbar; "
            "QSL abgeschickt „X“ ist weder J noch N (Text in APP_WELLWERK-Feldern)");
  EXPECT_EQ(r.summary, "8 QSOs geschrieben, davon 1 unvollständig.");
}

TEST(AdifTransfer, ExportRange) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1A", "1.1.26", "1000", "14.2"), Qso("QQ2B", "1.1.26", "1001", "14.2"),
            Qso("QQ3C", "1.1.26", "1002", "14.2")});
  ExportRequest request;
  // Bounds count from 1 and include both ends: 2 to 9 on a log of three gives QSOs 2 and 3.
  request.from = 2;
  request.to = 9;  // cut to the log
  const ExportReport r = Exported(request);
  EXPECT_EQ(r.written, 2);
  EXPECT_EQ(r.text.find("QQ1A"), std::string::npos);
  EXPECT_NE(r.text.find("<CALL:4>QQ3C"), std::string::npos);

  platform::Files files;
  ExportReport none;
  request.from = 4;
  // The largest value stands for an open end and is shown as "Ende" in the message. Adding 1 to it
  // would overflow, so it has to be cut to the log's length before any such arithmetic.
  request.to = std::numeric_limits<int64_t>::max();
  EXPECT_FALSE(ExportLog(files, request, none));
  EXPECT_EQ(none.failure, "Keine QSOs im Bereich 4 bis Ende (das Logbuch hat 3 QSOs).");
}

TEST(AdifTransfer, ExportOfAnEmptyLogDoesNothing) {
  fake::ScratchDirectory dir;
  platform::Files files;
  ExportReport r;
  // No logfile.dat exists here, and that counts as an empty log. The export refuses it instead of
  // returning a header without records.
  EXPECT_FALSE(ExportLog(files, {}, r));
  EXPECT_EQ(r.failure, "Das Logbuch ist leer.");
}

TEST(AdifTransfer, RoundTripThroughAnEmptyDirectory) {
  fake::ScratchDirectory first;
  WriteLog(VariedLog());
  WriteStations();
  const ExportReport exported = Exported();
  {
    // From here on the relative names mean this second directory. The first one stays in place, as
    // stations.dat is still to be copied from it.
    fake::ScratchDirectory second;
    // Both exports need the same station data, since the texts are compared whole.
    fs::copy_file(first.Path() / "stations.dat", second.Path() / "stations.dat");
    const ImportReport imported = Imported(exported.text);
    EXPECT_EQ(imported.imported, 8);
    EXPECT_EQ(imported.refused, 0);
    EXPECT_EQ(imported.duplicates, 0);
    // The own station's call and locator belong to each QSO.
    EXPECT_EQ(imported.messages,
              std::vector<std::string>{"Felder ohne Platz im Datensatz, in logfile.ext "
                                       "aufbewahrt: MY_GRIDSQUARE (8×), STATION_CALLSIGN (8×)."});
    EXPECT_EQ(imported.summary,
              "8 QSOs übernommen (Nr. 1 bis 8), 0 schon vorhanden, 0 abgewiesen.");
    // Equal text shows that nothing was lost on the way, including values that have no place in
    // the record and came back from logfile.ext. The fixed timestamp keeps the headers alike.
    EXPECT_EQ(Exported().text, exported.text);
    // The index holds the calls in the same order, one per QSO.
    const std::vector<std::string> keys = Keys();
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys[0], "QQ1ABC/P");
    EXPECT_EQ(keys[7], "QQ8E");
    // The records as they were typed, byte for byte.
    EXPECT_TRUE(fs::exists("logfile.dat"));
    std::string typed;
    for (const QsoRecord& q : VariedLog()) typed += PackQsoRecord(q);
    std::ifstream in("logfile.dat", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              typed);
  }
}

TEST(AdifTransfer, DuplicatesAreSkippedAndReported) {
  fake::ScratchDirectory dir;
  WriteLog(
      {Qso("QQ1AB", "22.12.26", "1130", "14.2"), Qso("QQ2CD", "22.12.26", "1200", "2M", "FM")});
  const std::string adi =
      "<EOH>\n"
      // The same contacts, written as another logger writes them.
      "<CALL:5>qq1ab<QSO_DATE:8>20261222<TIME_ON:6>113000<FREQ:6>14.250<MODE:3>SSB<EOR>\n"
      "<CALL:5>QQ3EF<QSO_DATE:8>20261222<TIME_ON:4>1300<BAND:3>40m<MODE:2>CW<EOR>\n"
      "<CALL:5>QQ2CD<QSO_DATE:8>20261222<TIME_ON:4>1200<FREQ:7>145.500<MODE:2>FM<EOR>\n"
      // Another band at the same time is another QSO.
      "<CALL:5>QQ2CD<QSO_DATE:8>20261222<TIME_ON:4>1200<BAND:4>70cm<MODE:2>FM<EOR>\n"
      // Twice in the file: the second is a duplicate of the first.
      "<CALL:5>QQ3EF<QSO_DATE:8>20261222<TIME_ON:4>1300<BAND:3>40M<MODE:2>CW<EOR>\n";
  // A duplicate agrees in call without regard to case, in date, time, band and mode. The band is
  // compared, not the frequency: 14.250 matches 14.2, and 145.500 matches the 2M typed in the log.
  // Where one side has no seconds, 113000 matches 1130.
  const ImportReport r = Imported(adi);
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.duplicates, 3);
  EXPECT_EQ(r.refused, 0);
  ASSERT_EQ(r.messages.size(), 3u);
  EXPECT_EQ(r.messages[0],
            "QSO 1 der Datei (qq1ab 20261222 113000) steht schon im Logbuch als QSO 1, "
            "übersprungen.");
  EXPECT_EQ(r.messages[1],
            "QSO 3 der Datei (QQ2CD 20261222 1200) steht schon im Logbuch als QSO 2, "
            "übersprungen.");
  // The number is the one given during this import: QSO 2 of the file became QSO 3 of the log, and
  // QSO 5 repeats it. The comparison therefore has to include QSOs accepted earlier in the same
  // run.
  EXPECT_EQ(r.messages[2],
            "QSO 5 der Datei (QQ3EF 20261222 1300) steht schon im Logbuch als QSO 3, "
            "übersprungen.");
  EXPECT_EQ(r.summary, "2 QSOs übernommen (Nr. 3 bis 4), 3 schon vorhanden, 0 abgewiesen.");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QQ1AB", "QQ2CD", "QQ3EF", "QQ2CD"}));
  const std::vector<QsoRecord> qsos = Qsos();
  ASSERT_EQ(qsos.size(), 4u);
  // A QSO that comes with a band but no frequency gets the band name in capitals as its frequency,
  // so 40m and 40M store alike.
  EXPECT_EQ(qsos[2].frequency, "40M");
  EXPECT_EQ(qsos[3].frequency, "70CM");
}

TEST(AdifTransfer, DuplicatesByModeAndBySecond) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1AB", "22.12.26", "1130", "14.2", "FT8")});
  const std::string adi =
      // The same minute, another mode: another QSO; FT4 and MFSK16 are two.
      "<CALL:5>QQ1AB<QSO_DATE:8>20261222<TIME_ON:6>113015<BAND:3>20m<MODE:4>MFSK<SUBMODE:3>FT4<EOR>"
      "\n"
      "<CALL:5>QQ1AB<QSO_DATE:8>20261222<TIME_ON:6>113045<BAND:3>20m<MODE:4>MFSK<SUBMODE:6>MFSK16<"
      "EOR>\n"
      // Seconds in both: by second.
      "<CALL:5>QQ1AB<QSO_DATE:8>20261222<TIME_ON:6>113050<BAND:3>20m<MODE:4>MFSK<SUBMODE:6>MFSK16<"
      "EOR>\n"
      "<CALL:5>QQ1AB<QSO_DATE:8>20261222<TIME_ON:6>113045<BAND:3>20m<MODE:4>MFSK<SUBMODE:6>MFSK16<"
      "EOR>\n"
      // No seconds in the log: the minute decides.
      "<CALL:5>QQ1AB<QSO_DATE:8>20261222<TIME_ON:6>113059<BAND:3>20m<MODE:3>FT8<EOR>\n"
      // Calls cut to the same eight characters are two.
      "<CALL:11>DL/QQ1ABC/P<QSO_DATE:8>20261222<TIME_ON:4>1200<BAND:3>20m<MODE:2>CW<EOR>\n"
      "<CALL:11>DL/QQ1ABD/P<QSO_DATE:8>20261222<TIME_ON:4>1200<BAND:3>20m<MODE:2>CW<EOR>\n"
      "<CALL:11>dl/qq1abd/p<QSO_DATE:8>20261222<TIME_ON:4>1200<BAND:3>20M<MODE:2>cw<EOR>\n";
  // New are QSOs 1, 2, 3, 6 and 7 of the file. QSO 4 repeats QSO 2 to the second, QSO 5 falls in
  // the minute of the logged FT8 contact, and QSO 8 is QSO 7 in small letters.
  const ImportReport r = Imported(adi);
  EXPECT_EQ(r.imported, 5);
  EXPECT_EQ(r.duplicates, 3);
  std::vector<std::string> skipped;
  // The messages also report shortened calls, so the duplicates are picked out by their wording.
  // Cutting at the bracket leaves the number in the file.
  for (const std::string& m : r.messages)
    if (m.find("steht schon") != std::string::npos) skipped.push_back(m.substr(0, m.find(" (")));
  EXPECT_EQ(skipped,
            (std::vector<std::string>{"QSO 4 der Datei", "QSO 5 der Datei", "QSO 8 der Datei"}));
  // Both long calls have the same key DL/QQ1AB, so the index alone cannot tell them apart; their
  // full forms are in logfile.ext.
  EXPECT_EQ(Keys(),
            (std::vector<std::string>{"QQ1AB", "QQ1AB", "QQ1AB", "QQ1AB", "DL/QQ1AB", "DL/QQ1AB"}));
  // A second import of the same file finds every one, by the values kept.
  const ImportReport again = Imported(adi);
  EXPECT_EQ(again.imported, 0);
  EXPECT_EQ(again.duplicates, 8);
}

TEST(AdifTransfer, ShortenedRefusedAndKeptFields) {
  fake::ScratchDirectory dir;
  const std::string adi =
      "<CALL:10>QQ1ABCDEFG<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>\n"
      "<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130<COMMENT:2>hi<GRIDSQUARE:4>JO40<EOR>\n"
      "<CALL:4>QQ1B<QSO_DATE:8>20261222<TIME_ON:4>1130<COMMENT:2>ho<PROP_MODE:3>EME<EOR>\n"
      "<CALL:4>QQ1C<TIME_ON:4>1130<EOR>\n";
  const ImportReport r = Imported(adi);
  EXPECT_EQ(r.imported, 3);
  EXPECT_EQ(r.refused, 1);
  EXPECT_EQ(r.shortened, 1);
  // Messages about single QSOs come first, in file order, then one line adding up the kept fields.
  // The cut call is missing from that line although it is kept too, because its own message
  // already names it. The refused QSO adds nothing to the kept fields.
  EXPECT_EQ(r.messages,
            (std::vector<std::string>{
                "QSO 1 der Datei (QQ1ABCDEFG 20261222 1130): im Datensatz gekürzt: Rufzeichen "
                "„QQ1ABCDEFG“ als „QQ1ABCDE“; vollständig in logfile.ext.",
                "QSO 4 der Datei (QQ1C 1130) abgewiesen: kein Datum (QSO_DATE).",
                "Felder ohne Platz im Datensatz, in logfile.ext aufbewahrt: COMMENT (2×), "
                "GRIDSQUARE (1×), PROP_MODE (1×)."}));
  EXPECT_EQ(r.summary,
            "3 QSOs übernommen (Nr. 1 bis 3), 0 schon vorhanden, 1 abgewiesen; 1 QSO mit "
            "gekürzten Feldern.");
  platform::Files files;
  KeptValues kept;
  ASSERT_EQ(ReadKeptValues(files, {}, kept), 0);
  ASSERT_EQ(kept.qsos.size(), 3u);
  // Kept values are found by QSO number, counted from 1, while the vector from Qsos() counts from
  // 0: entry 1 here belongs to element 0 there.
  EXPECT_EQ(kept.qsos[1].fields, (std::vector<Field>{{"CALL", "QQ1ABCDEFG", ""}}));
  EXPECT_EQ(kept.qsos[1].record, PackQsoRecord(Qsos()[0]));
  EXPECT_EQ(kept.qsos[3].fields,
            (std::vector<Field>{{"COMMENT", "ho", ""}, {"PROP_MODE", "EME", ""}}));
  EXPECT_EQ(kept.damagedLines, 0);
}

TEST(AdifTransfer, MalformedFileImportsNothing) {
  fake::ScratchDirectory dir;
  platform::Files files;
  ImportReport r;
  // The second line announces nine bytes and has two. The byte position counts from 0: 12 for the
  // call, 20 for the date, 5 for EOR and 1 for the line break put the bad field at 38. Line and
  // column count from 1.
  EXPECT_FALSE(ImportLog(files, "<CALL:4>QQ1A<QSO_DATE:8>20261222<EOR>\n<CALL:9>QQ", r));
  EXPECT_EQ(r.failure,
            "Datei fehlerhaft, nichts übernommen: Zeile 2, Spalte 1 (Byte 38): Feld CALL: Länge 9 "
            "reicht über das Dateiende hinaus");
  // The first record is complete up to its EOR, yet the files are not even created: the whole text
  // is parsed before the logbook is touched.
  EXPECT_FALSE(fs::exists("logfile.dat"));
  EXPECT_FALSE(fs::exists("log.idx"));
}

TEST(AdifTransfer, IndexThatDoesNotMatchStopsTheImport) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1AB", "22.12.26", "1130", "14.2"), Qso("QQ2CD", "22.12.26", "1200", "2M")});
  // A key belongs to a QSO by its position. Appending now would make the new key number 2 while
  // its QSO is number 3, so the import has to compare the counts before it writes.
  fs::resize_file("log.idx", kCallKeySize);  // one key for two QSOs
  platform::Files files;
  ImportReport r;
  EXPECT_FALSE(ImportLog(files, "<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>", r));
  EXPECT_EQ(r.failure,
            "log.idx passt nicht zu logfile.dat (1 Schlüssel, 2 QSOs). Bitte zuerst wellwerk "
            "einmal starten und beenden; es legt den Index neu an.");
  EXPECT_EQ(fs::file_size("logfile.dat"), 2 * kQsoRecordSize);
}

TEST(AdifTransfer, PartialRecordAtTheEndIsOverwritten) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1AB", "22.12.26", "1130", "14.2")});
  // These ten bytes are no whole record, so the log still counts one QSO. With records of 73 bytes
  // the new one must start at 73, not at the file's end at 83, or reading by position would be off
  // by ten.
  std::ofstream("logfile.dat", std::ios::binary | std::ios::app) << "half a rec";
  Imported("<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>");
  EXPECT_EQ(fs::file_size("logfile.dat"), 2 * kQsoRecordSize);
  EXPECT_EQ(Qsos()[1].call, "QQ1A");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QQ1AB", "QQ1A"}));
}

TEST(AdifTransfer, WriteErrorOnTheIndexStoresNothing) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1AB", "22.12.26", "1130", "14.2")});
  platform::Files files;
  // The fault counts operations on this Files object, so the writes made by WriteLog do not use it
  // up. The first write to log.idx succeeds and the second fails, which leaves a half-done append
  // to take back.
  files.Faults().Arm("log.idx", platform::FileOp::Write, 2, platform::kDiskWriteError);
  ImportReport r;
  EXPECT_FALSE(ImportLog(files,
                         "<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>"
                         "<CALL:4>QQ1B<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>",
                         r));
  EXPECT_NE(r.failure.find("Schreibfehler, Import abgebrochen: log.idx:"), std::string::npos)
      << r.failure;
  EXPECT_NE(r.failure.find("(Code 101)"), std::string::npos) << r.failure;
  // The append is taken back whole: the log as it was.
  EXPECT_EQ(fs::file_size("logfile.dat"), 1 * kQsoRecordSize);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QQ1AB"}));
}

// Reads in binary, so line ends are compared as stored. A missing file reads as an empty string,
// the same as an empty one.
std::string Bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every write, flush and close of the three files failing in turn: the
// import reports it, and the files are as before, the marker gone.
TEST(AdifTransfer, AnyFailedWriteUndoesTheWholeImport) {
  fake::ScratchDirectory dir;
  WriteLog({Qso("QQ1AB", "22.12.26", "1130", "14.2")});
  // An unfinished last line, without a line break. Undoing an import must bring back even this,
  // byte for byte, and not tidy it up.
  std::ofstream("logfile.ext", std::ios::binary) << "torn lin";
  const std::string log = Bytes("logfile.dat"), index = Bytes("log.idx"),
                    ext = Bytes("logfile.ext");
  std::string adi;
  for (int n = 0; n < 300; ++n) {  // more than a block
    // Each call has at least ten characters, as DL/QQ0AB/P does, and is cut to eight in the
    // record. The full call then goes to logfile.ext, so the import writes to that file as well.
    const std::string call = "DL/QQ" + std::to_string(n) + "AB/P";
    adi += "<CALL:" + std::to_string(call.size()) + ">" + call +
           "<QSO_DATE:8>20261222<TIME_ON:4>1130<BAND:3>40m<MODE:2>CW<EOR>\n";
  }
  int faults = 0;
  for (const char* file : {"logfile.dat", "log.idx", "logfile.ext", "logfile.imp"}) {
    for (platform::FileOp op : {platform::FileOp::Open, platform::FileOp::Write,
                                platform::FileOp::Close, platform::FileOp::Sync}) {
      // The count has no upper bound. If an operation happens three times, rounds 1 to 3 hit the
      // fault, and round 4 misses it and ends the loop. Failed rounds need no clean-up, since the
      // checks below show the files unchanged.
      for (int nth = 1;; ++nth) {
        // A new object each round starts the operation count at zero; otherwise nth would not mean
        // the nth operation of this import.
        platform::Files files;
        files.Faults().Arm(file, op, nth, platform::kDiskWriteError);
        ImportReport r;
        const bool done = ImportLog(files, adi, r);
        const bool hit = files.Faults().Seen(file, op) >= nth;
        if (!hit) {
          EXPECT_TRUE(done) << file << " " << nth << ": " << r.failure;
          break;
        }
        ++faults;
        // A fault in reading logfile.ext for the duplicate check or in
        // removing the marker's temporary leaves a whole import; any other
        // undoes it.
        if (done) {
          // The one QSO from the start plus the 300 imported.
          EXPECT_EQ(fs::file_size("logfile.dat"), 301 * kQsoRecordSize) << file << " " << nth;
          EXPECT_FALSE(fs::exists("logfile.imp")) << file << " " << nth;
          // The QSOs are in the log now, so another round would meet duplicates instead of new
          // contacts and take a different path.
          break;
        }
        EXPECT_NE(r.failure.find("(Code 101)"), std::string::npos) << r.failure;
        EXPECT_EQ(Bytes("logfile.dat"), log) << file << " " << nth;
        EXPECT_EQ(Bytes("log.idx"), index) << file << " " << nth;
        EXPECT_EQ(Bytes("logfile.ext"), ext) << file << " " << nth;
        EXPECT_FALSE(fs::exists("logfile.imp")) << file << " " << nth;
      }
      // The last round (or a done one) imported: back to the start.
      std::ofstream("logfile.dat", std::ios::binary) << log;
      std::ofstream("log.idx", std::ios::binary) << index;
      std::ofstream("logfile.ext", std::ios::binary) << ext;
      fs::remove("logfile.imp");
    }
  }
  // Guards the loops themselves: if the faults were never hit, for instance because a file name
  // had changed, each pair would end in its first round with a good import and prove nothing.
  EXPECT_GT(faults, 10);
}

TEST(AdifTransfer, TheCapacityOfTheLogbookIsKept) {
  fake::ScratchDirectory dir;
  std::vector<QsoRecord> full;
  full.reserve(9'999);
  // One short of the limit, so that the import crosses it in the middle of the file.
  for (int i = 0; i < 9'999; ++i)
    full.push_back(Qso("QQ" + std::to_string(i), "1.1.26", "1000", "14.2"));
  WriteLog(full);
  const std::string adi =
      "<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>\n"
      "<CALL:4>QQ1B<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>\n"
      "<CALL:5>QQ0XX<TIME_ON:4>1130<EOR>\n"
      "<CALL:4>QQ1C<QSO_DATE:8>20261222<TIME_ON:4>1130<EOR>\n";
  // What fits is taken; the rest of the file, whatever it holds, is
  // refused with one message.
  const ImportReport r = Imported(adi);
  EXPECT_EQ(r.imported, 1);
  // The QSO without a date is among these three, but gets no message of its own, because it lies
  // behind the point where the log became full. The count beyond capacity is contained in the
  // refused count.
  EXPECT_EQ(r.refused, 3);
  EXPECT_EQ(r.beyondCapacity, 3);
  EXPECT_EQ(r.messages,
            std::vector<std::string>{
                "Das Logbuch fasst 10.000 QSOs: 3 QSOs der Datei ab QSO 2 abgewiesen."});
  EXPECT_EQ(fs::file_size("logfile.dat"), 10'000 * kQsoRecordSize);
  EXPECT_EQ(Keys().back(), "QQ1A");
  // Full: nothing more goes in.
  const ImportReport more = Imported(adi);
  // QQ1A is in the log by now, yet it counts as beyond capacity and not as a duplicate: a full log
  // turns QSOs away before they are compared. The import still returns success.
  EXPECT_EQ(more.imported, 0);
  EXPECT_EQ(more.beyondCapacity, 4);
  EXPECT_EQ(more.messages.back(),
            "Das Logbuch fasst 10.000 QSOs: 4 QSOs der Datei ab QSO 1 abgewiesen.");
}

}  // namespace
}  // namespace logbook::adif
