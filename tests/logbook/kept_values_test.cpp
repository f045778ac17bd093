/*
 * Checks two things that belong to an import: the text lines that keep field values for QSOs, and
 * the marker from which an interrupted import is undone. The kept-value tests build lines with
 * FormatKeptEntry, alter or select from them, put them on disk with Write() and load them through
 * Read(). The journal tests first turn lengths into marker text and back, then cut log files back
 * to the marked lengths. File names are relative, so a test that touches the disk creates its
 * ScratchDirectory before anything else.
 */
#include "logbook/kept_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "logbook/import_journal.h"
#include "logbook/qso_record.h"
#include "platform/dos_result.h"
#include "tests/support/fake_machine.h"

namespace logbook {
namespace {

using adif::Field;

std::string Record(char fill) {
  return std::string(kQsoRecordSize, fill);
}

void Write(const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed when the statement ends and a
  // following Read() sees the whole text. Opening it this way also discards what an earlier case
  // wrote.
  std::ofstream(kKeptFile, std::ios::binary) << text;
}

KeptValues Read(KeptSelection selection = {}) {
  platform::Files files;
  KeptValues kept;
  // EXPECT_EQ, because ASSERT_EQ cannot be used in a function that returns a value. After a failed
  // read the test therefore goes on with whatever kept holds.
  EXPECT_EQ(ReadKeptValues(files, selection, kept), 0);
  return kept;
}

TEST(KeptValues, LinesOfAnEntryAndBack) {
  fake::ScratchDirectory dir;
  const std::vector<Field> fields{{"CALL", "DL/QQ1ABC/P", ""},
                                  {"COMMENT", "tnx 100% & 73\n", ""},
                                  {"NAME", "Jörg", ""},
                                  {"QSL_VIA", "", ""}};
  const std::string lines = FormatKeptEntry(12, Record('\x01'), fields);
  // Blanks, '%', line ends and bytes beyond ASCII are escaped; the rest
  // stands as it is, and every line has its CRC.
  EXPECT_EQ(lines.substr(0, 5), "Q 12 ");
  EXPECT_NE(lines.find("F 12 CALL DL/QQ1ABC/P "), std::string::npos);
  EXPECT_NE(lines.find("F 12 COMMENT tnx%20100%25%20&%2073%0A "), std::string::npos);
  EXPECT_NE(lines.find("F 12 NAME J%C3%B6rg "), std::string::npos);
  EXPECT_NE(lines.find("F 12 QSL_VIA  "), std::string::npos);
  Write(lines);
  const KeptValues kept = Read();
  ASSERT_EQ(kept.qsos.size(), 1u);
  EXPECT_EQ(kept.qsos.at(12).record, Record('\x01'));
  EXPECT_EQ(kept.qsos.at(12).fields, fields);
  EXPECT_EQ(kept.damagedLines, 0);
  EXPECT_TRUE(kept.wholeLines);
  EXPECT_EQ(kept.bytes, static_cast<int64_t>(lines.size()));
}

// What cannot be trusted is passed over line by line; the rest counts.
TEST(KeptValues, DamagedTornAndStrayLines) {
  fake::ScratchDirectory dir;
  const std::string one = FormatKeptEntry(1, Record('a'), {{"CALL", "QQ1ABCDEF", ""}});
  std::string two = FormatKeptEntry(2, Record('b'), {{"CALL", "QQ2ABCDEF", ""}, {"NAME", "X", ""}});
  std::string three = FormatKeptEntry(3, Record('c'), {{"COMMENT", "tnx", ""}});
  struct Case {
    std::string text;
    std::size_t qsos;
    int64_t damaged, stray;
    bool whole;
  };
  std::string changedCall = two;
  changedCall[changedCall.find("QQ2")] = 'X';  // the CRC no longer fits
  std::string changedRecord = two;
  // "Q 2 " takes indexes 0 to 3, so index 6 lies in the text of the record. With the Q line lost,
  // CALL and NAME of QSO 2 become the two stray fields.
  changedRecord[6] = 'F';  // in the Q line: its fields are no one's
  // Cutting four characters off the third entry takes its line end and the three characters before
  // it: the Q line still counts, the COMMENT line is damaged. After "no line of ours" comes an
  // empty line, which counts as damaged too, hence two.
  const Case cases[] = {
      {one + two + three, 3, 0, 0, true},
      {one + changedCall + three, 3, 1, 0, true},
      {one + changedRecord + three, 2, 1, 2, true},
      {one + two + three.substr(0, three.size() - 4), 3, 1, 0, false},  // torn at the end
      {one + "F 1 EXTRA value 00000000\n" + two, 2, 1, 0, true},
      {one + "no line of ours\n\n" + two, 2, 2, 0, true},
      {"", 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    Write(c.text);
    const KeptValues kept = Read();
    EXPECT_EQ(kept.qsos.size(), c.qsos) << c.text;
    EXPECT_EQ(kept.damagedLines, c.damaged) << c.text;
    EXPECT_EQ(kept.strayFields, c.stray) << c.text;
    EXPECT_EQ(kept.wholeLines, c.whole) << c.text;
  }
  // A later entry of a number replaces the earlier one.
  Write(one + FormatKeptEntry(1, Record('z'), {{"NAME", "Y", ""}}));
  const KeptValues later = Read();
  EXPECT_EQ(later.qsos.at(1).record, Record('z'));
  EXPECT_EQ(later.qsos.at(1).fields, (std::vector<Field>{{"NAME", "Y", ""}}));
}

TEST(KeptValues, OnlyTheSelectionIsKeptInMemory) {
  fake::ScratchDirectory dir;
  std::string text;
  for (int n = 1; n <= 5; ++n)
    text += FormatKeptEntry(n, Record(static_cast<char>('0' + n)),
                            {{"CALL", "QQ" + std::to_string(n), ""}, {"COMMENT", "c", ""}});
  Write(text);
  KeptSelection selection;
  selection.from = 2;
  selection.to = 3;
  selection.names = {"CALL"};
  const KeptValues kept = Read(selection);
  ASSERT_EQ(kept.qsos.size(), 2u);
  EXPECT_EQ(kept.qsos.at(2).fields, (std::vector<Field>{{"CALL", "QQ2", ""}}));
  // Entry 3 was written with a record of '3' characters, and the lookup must be given those same
  // bytes. COMMENT was not among the selected names, so one field is left.
  EXPECT_EQ(KeptFieldsOf(kept, 3, Record('3'))->size(), 1u);
  // A record changed since: its values do not count.
  EXPECT_EQ(KeptFieldsOf(kept, 3, Record('x')), nullptr);
  // The file does hold QSO 4 with this very record, but the selection ended at 3.
  EXPECT_EQ(KeptFieldsOf(kept, 4, Record('4')), nullptr);
}

TEST(KeptValues, MissingFileIsAnEmptyOne) {
  fake::ScratchDirectory dir;
  const KeptValues kept = Read();
  EXPECT_TRUE(kept.qsos.empty());
  EXPECT_EQ(kept.bytes, 0);
}

TEST(ImportJournal, MarkerFormat) {
  // Ten records of 73 bytes and ten keys of 9. The length -1 stands for a file that was not there
  // and is written as "-".
  const LogLengths lengths{730, 90, -1};
  EXPECT_EQ(FormatImportMarker(lengths), "logfile.dat 730\nlog.idx 90\nlogfile.ext -\n");
  LogLengths back;
  EXPECT_TRUE(ParseImportMarker(FormatImportMarker(lengths), back));
  EXPECT_EQ(back, lengths);
  // In turn: no text, a line missing, a length that is no number, lines out of order, text after
  // the last line.
  for (const char* bad :
       {"", "logfile.dat 730\nlog.idx 90\n", "logfile.dat x\nlog.idx 90\nlogfile.ext -\n",
        "log.idx 90\nlogfile.dat 730\nlogfile.ext -\n",
        "logfile.dat 730\nlog.idx 90\nlogfile.ext -\nmore\n"})
    EXPECT_FALSE(ParseImportMarker(bad, back)) << bad;
}

// An import cut off: the next one, or the next start, puts back the
// lengths of the marker and removes what was not there.
TEST(ImportJournal, RecoveryCutsBackToTheMarkedLengths) {
  fake::ScratchDirectory dir;
  std::ofstream("logfile.dat", std::ios::binary) << Record('a') << Record('b') << Record('c');
  std::ofstream("log.idx", std::ios::binary) << std::string(3 * kCallKeySize, 'k');
  std::ofstream("logfile.ext", std::ios::binary) << "appended";
  // The marker allows one record and one key where three of each are on disk, so two QSOs are
  // removed. The -1 makes recovery delete logfile.ext instead of shortening it.
  std::ofstream(kImportMarkerFile, std::ios::binary) << FormatImportMarker(
      {static_cast<int64_t>(kQsoRecordSize), static_cast<int64_t>(kCallKeySize), -1});
  platform::Files files;
  int code = -1;
  int64_t removed = -1;
  EXPECT_EQ(RecoverInterruptedImport(files, code, removed), Recovery::kRolledBack);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(std::filesystem::file_size("logfile.dat"), kQsoRecordSize);
  EXPECT_EQ(std::filesystem::file_size("log.idx"), kCallKeySize);
  EXPECT_FALSE(std::filesystem::exists("logfile.ext"));
  EXPECT_FALSE(std::filesystem::exists(kImportMarkerFile));
  EXPECT_EQ(RecoverInterruptedImport(files, code, removed), Recovery::kNone);
  // Not ours: left alone.
  std::ofstream(kImportMarkerFile, std::ios::binary) << "something else\n";
  EXPECT_EQ(RecoverInterruptedImport(files, code, removed), Recovery::kUnreadable);
  EXPECT_TRUE(std::filesystem::exists(kImportMarkerFile));
  EXPECT_EQ(std::filesystem::file_size("logfile.dat"), kQsoRecordSize);
}

}  // namespace
}  // namespace logbook
