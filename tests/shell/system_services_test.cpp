/*
 * Runs the clock setting, locator entry, big clock and DOS command services from start to end with
 * scripted keys, then checks what they leave behind. Each test queues its keys before the call,
 * because the service returns only after it has read what it needs; too few keys end the test with
 * an exception, and ScriptDone shows that none were left over. Results are read from the screen,
 * the fake DOS clock, the files in the scratch directory and the command lines the interpreter
 * recorded. Time moves only when the program sleeps on the fake clock, so exact times can be
 * compared.
 */
#include "shell/system_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "locator/locator_conversions.h"
#include "platform/cp437.h"
#include "platform/glyphs_8x8.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

using fake::kEnter;
using fake::kEsc;

constexpr int64_t kMicrosPerSecond = 1'000'000;

// Converts a UTC date and time into the microseconds the fake clock counts. For 2026-12-22
// 11:00:00 that is 20809 days * 86400 + 39600 = 1797937200 seconds, the clock's default start.
int64_t MicrosAt(int year, int month, int day, int hour, int minute, int second) {
  return (platform::DaysFromCivil(year, month, day) * 86'400 + hour * 3'600 + minute * 60 +
          second) *
         kMicrosPerSecond;
}

// ---- SetDosDateTime ----

// Fields start after the centred 52-character prompts and their blank.
constexpr int kDateFieldColumn = 68;

// One complete set of answers, valid as it stands, so a test changes only the field it is about.
struct DateTimeEntry {
  std::string day = "24", month = "12", year = "2027";
  std::string hour = "13", minute = "45", second = "30";

  // Joins the fields in the order in which the program asks for them, each closed by Enter. A
  // field may itself contain an Enter and then answers the same prompt twice.
  std::string Keys() const {
    std::string keys;
    for (const std::string* field : {&day, &month, &year, &hour, &minute, &second})
      keys += *field + kEnter;
    return keys;
  }
};

void ExpectClock(fake::FakeMachine& m, int year, int month, int day, int hour, int minute,
                 int second) {
  platform::DosDate d = m.machine.DosClock().GetDate();
  platform::DosTime t = m.machine.DosClock().GetTime();
  EXPECT_EQ(d.year, year);
  EXPECT_EQ(d.month, month);
  EXPECT_EQ(d.day, day);
  EXPECT_EQ(t.hour, hour);
  EXPECT_EQ(t.minute, minute);
  EXPECT_EQ(t.second, second);
  // Holds exactly because reading scripted keys without a pause takes no time on the fake clock.
  EXPECT_EQ(t.hundredths, 0);
}

TEST(SetDosDateTimeTest, SetsTheClockThatTheHeaderThenShows) {
  fake::FakeMachine m;
  m.console.Keys(DateTimeEntry{}.Keys());
  SetDosDateTime(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectClock(m, 2027, 12, 24, 13, 45, 30);

  const platform::TextScreen& s = m.Screen();
  EXPECT_EQ(fake::TextAt(s, 21, 2, 40), "  MS DOS Systemuhrzeit in UTC stellen.  ");
  EXPECT_EQ(fake::AttrAt(s, 30, 2), 0x70) << "title in inverse colours";
  // Centring puts the 52 characters in columns 15-66 and a blank in 67, which leaves column 68 for
  // the entry.
  EXPECT_EQ(fake::TextAt(s, 15, 6, 52), "Bitte das aktuelle Datum eingeben    1.Tag   (TT)   ");
  // The shorter prompts also end in column 66 (52 + 15 - 1), so all six fields line up in column
  // 68.
  EXPECT_EQ(fake::TextAt(s, 52, 8, 15), "2.Monat (MM)   ");
  EXPECT_EQ(fake::TextAt(s, 52, 10, 15), "3.Jahr  (JJJJ) ");
  EXPECT_EQ(fake::TextAt(s, 15, 13, 52), "Die aktuelle Uhrzeit (UTC) eingeben  1. Std   (HH)  ");
  EXPECT_EQ(fake::TextAt(s, 52, 15, 15), "2. Min   (MM)  ");
  EXPECT_EQ(fake::TextAt(s, 52, 17, 15), "3. Sek   (SS)  ");
  EXPECT_EQ(fake::TextAt(s, kDateFieldColumn, 10, 4), "2027");
  EXPECT_EQ(fake::TextAt(s, kDateFieldColumn, 17, 2), "30");

  // The header is drawn only now, so it must take its values from the clock that was just set and
  // not from the typed entry.
  ShowDateTimeHeader(m.program);
  EXPECT_EQ(fake::TextAt(s, 3, 3, 8), "24.12.27");
  EXPECT_EQ(fake::TextAt(s, 71, 3, 8), "13.45.30");
}

// A value outside its range asks that field again; the entry after it
// counts, so the clock shows whether the wrong one slipped through.
TEST(SetDosDateTimeTest, OutOfRangeValuesAreAskedAgain) {
  struct Case {
    // A pointer to a member lets one loop change a different field in each case.
    std::string DateTimeEntry::*field;
    const char* wrong;
  };
  // 1E3 is a readable number, 1000, and is refused for its value; the next test enters 2E3 and
  // gets the year 2000.
  const Case cases[] = {
      {&DateTimeEntry::day, "0"},     {&DateTimeEntry::day, "32"},
      {&DateTimeEntry::day, "-1"},    {&DateTimeEntry::month, "0"},
      {&DateTimeEntry::month, "13"},  {&DateTimeEntry::year, "1988"},
      {&DateTimeEntry::year, "-1"},   {&DateTimeEntry::year, "1E3"},
      {&DateTimeEntry::hour, "24"},   {&DateTimeEntry::hour, "-1"},
      {&DateTimeEntry::minute, "60"}, {&DateTimeEntry::second, "60"},
      {&DateTimeEntry::second, "99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrong);
    fake::FakeMachine m;
    DateTimeEntry entry;
    // Puts the wrong value and an Enter before the valid one, so day becomes 0, Enter, 24. The
    // member access c.field binds tighter than .* and needs no brackets.
    entry.*c.field = std::string(c.wrong) + kEnter + entry.*c.field;
    m.console.Keys(entry.Keys());
    SetDosDateTime(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    ExpectClock(m, 2027, 12, 24, 13, 45, 30);
  }
}

TEST(SetDosDateTimeTest, TheWholePartOfTheEntryCounts) {
  // 5, and 5. are 5; 2E3 is the year 2000; ,5 is minute 0.
  fake::FakeMachine m;
  DateTimeEntry entry;
  entry.day = "5,";
  entry.month = "3.";
  entry.year = "2E3";
  entry.minute = ",5";
  m.console.Keys(entry.Keys());
  SetDosDateTime(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectClock(m, 2000, 3, 5, 13, 0, 30);
}

TEST(SetDosDateTimeTest, RepeatedFieldIsReadAtTheSamePlace) {
  fake::FakeMachine m;
  DateTimeEntry entry;
  // 24 is refused and 7 is typed over its first digit. The old 4 stays visible, so the screen
  // shows 74 while the hour that counts is 7.
  entry.hour = "24" + kEnter + "7";
  m.console.Keys(entry.Keys());
  SetDosDateTime(m.program);
  // The new entry overwrites the refused one from the field's first column.
  EXPECT_EQ(fake::TextAt(m.Screen(), kDateFieldColumn, 13, 2), "74");
  ExpectClock(m, 2027, 12, 24, 7, 45, 30);
}

// Each part of 31.2.2027 is within its own range, so no field is asked again. Only setting the
// date fails, and the time must be set all the same.
TEST(SetDosDateTimeTest, ADateThatDoesNotExistKeepsTheDateButSetsTheTime) {
  fake::FakeMachine m;
  DateTimeEntry entry;
  entry.day = "31";
  entry.month = "2";
  m.console.Keys(entry.Keys());
  SetDosDateTime(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectClock(m, 2026, 12, 22, 13, 45, 30);  // the fake clock's day
}

// ---- EnterOwnQth ----

void RunEnterOwnQth(fake::FakeMachine& m) {
  EnterOwnQth(m.program);
}

TEST(EnterOwnQthTest, StoresTheLocatorInUpperCase) {
  fake::FakeMachine m;
  m.console.Keys("jo40aa" + kEnter);
  RunEnterOwnQth(m);
  EXPECT_TRUE(m.console.ScriptDone());
  // The record is a length byte and six characters, 7 bytes in all. A hex escape in a literal runs
  // on over hex digits, so this spelling works only because J is not one.
  EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), std::string("\x06JO40AA", 7));
  EXPECT_EQ(m.program.OwnLocator, "JO40AA");
  EXPECT_EQ(m.program.LastIoResult, 0);

  const platform::TextScreen& s = m.Screen();
  EXPECT_EQ(fake::TextAt(s, 18, 3, 46), "QTH-Kenner eingeben und auf Diskette speichern");
  EXPECT_EQ(fake::AttrAt(s, 18, 3), 0x70) << "the first title is inverse";
  EXPECT_EQ(fake::TextAt(s, 15, 10, 52), "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !");
  EXPECT_EQ(fake::TextAt(s, 68, 10, 6), "jo40aa") << "the field echoes what was typed";
  EXPECT_EQ(fake::CharAt(s, 1, 1), 201) << "framed screen";
}

// The cases cover a wrong length, letters past R in the first pair, a letter in place of each
// digit, letters past X in the last pair and a digit in place of the last letter.
TEST(EnterOwnQthTest, RefusedLocatorsAreAskedAgain) {
  for (const char* wrong :
       {"JO40A", "", "SO40AA", "JZ40AA", "JOX0AA", "JO4AAA", "JO40YA", "JO40AZ", "JO40A1"}) {
    SCOPED_TRACE(wrong);
    fake::FakeMachine m;
    // Home takes the second entry back to the first column. With six characters it covers even the
    // longest refused text.
    m.console.Keys(wrong + kEnter + fake::kHome + "Jn58Td" + kEnter);
    RunEnterOwnQth(m);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), std::string("\x06JN58TD", 7));
    // From the second round on the title is written in normal colours.
    EXPECT_EQ(fake::AttrAt(m.Screen(), 18, 3), 0x0F);
  }
}

TEST(EnterOwnQthTest, OverwritesALongerFile) {
  fake::FakeMachine m;
  // These are 22 bytes: the 7-byte record and 15 more. Only 7 may remain afterwards, and the file
  // keeps its own spelling of the name.
  fake::WriteFileBytes("qth.DAT", std::string("\x06KP20AB and more bytes", 22));
  m.console.Keys("io91wm" + kEnter);
  RunEnterOwnQth(m);
  EXPECT_EQ(fake::ReadFileBytes("qth.DAT"), std::string("\x06IO91WM", 7));
}

// Each step of saving fails once, with and without an earlier file, since a late failure on
// closing must do no more harm than one on opening.
TEST(EnterOwnQthTest, AFileErrorShowsTheWindowAndKeepsTheOldFile) {
  const std::string old("\x06JN58TD", 7);
  struct Case {
    platform::FileOp op;
    int code;
  };
  const Case cases[] = {
      {platform::FileOp::Open, 150},
      {platform::FileOp::Write, 101},
      {platform::FileOp::Close, 162},
  };
  for (bool hadFile : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.code << (hadFile ? " over an old file" : " no file"));
      fake::FakeMachine m;
      // WriteFileBytes writes through its own stream and not through the machine's disk, so it
      // cannot set off the armed fault.
      if (hadFile) fake::WriteFileBytes("QTH.dat", old);
      m.machine.Disk().Faults().Arm("QTH.dat", c.op, 1, c.code);
      // One key for the one window: a second window would run out of keys.
      m.console.Keys("JO40AA" + kEnter + " ");
      RunEnterOwnQth(m);
      EXPECT_TRUE(m.console.ScriptDone());
      EXPECT_EQ(m.program.LastIoResult, c.code);
      EXPECT_EQ(m.console.Bells(), 1) << "the window's text rings the bell";
      EXPECT_EQ(fake::TextAt(m.Screen(), 19, 8, 10), "          ") << "window taken away again";
      // The file is replaced whole or not at all: never truncated, no
      // half-written file beside it.
      if (hadFile) {
        EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), old);
      } else {
        EXPECT_FALSE(std::filesystem::exists("QTH.dat"));
      }
      // The scratch directory starts out empty. With an old file the count must stay at 1, and a
      // leftover temporary file would make it 2.
      int files = 0;
      for (const auto& e : std::filesystem::directory_iterator(".")) files += e.is_regular_file();
      EXPECT_EQ(files, hadFile ? 1 : 0) << "nothing left beside QTH.dat";
    }
  }
}

TEST(OwnQthRecordTest, PacksAndUnpacksTheLengthPrefixedLocator) {
  EXPECT_EQ(PackOwnQth("JO40AA"), std::string("\x06JO40AA", 7));
  EXPECT_EQ(PackOwnQth("JO40"), std::string("\x04JO40\0\0", 7)) << "unused bytes are zero";
  EXPECT_EQ(UnpackOwnQth(std::string("\x06JO40AA", 7)), "JO40AA");
  EXPECT_EQ(UnpackOwnQth(std::string("\x04JO40AA", 7)), "JO40");
  // A length byte of 255 is larger than the record can hold, so it is cut to the six characters
  // that are there.
  EXPECT_EQ(UnpackOwnQth(std::string("\xFFJO40AA", 7)), "JO40AA");
  EXPECT_EQ(UnpackOwnQth(""), "");
}

// ---- BigClock ----

// Reads big letters back from the screen: each 8x8 block of full blocks and
// blanks must be the glyph of exactly one printable character.
std::string BigTextAt(const platform::TextScreen& s, int column, int row, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    platform::Glyph8x8 seen{};
    bool clean = true;
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        uint8_t ch = fake::CharAt(s, column + 8 * i + c, row + r);
        if (ch == 219) {
          // The leftmost column is the highest bit of the row's byte: full blocks in the first two
          // columns give 0x80 | 0x40 = 0xC0.
          seen[static_cast<std::size_t>(r)] |= static_cast<uint8_t>(0x80 >> c);
        } else if (ch != ' ') {
          clean = false;
        }
      }
    }
    char found = '?';
    for (int code = 32; clean && code <= 126; ++code) {
      if (platform::GlyphFor(static_cast<uint8_t>(code)) == seen) {
        found = static_cast<char>(code);
        break;
      }
    }
    text += found;
  }
  return text;
}

struct ClockShown {
  std::string date;
  std::string time;
};

// The screen is read after BigClock has returned, so this relies on the last picture staying
// there. Eight letters are 64 cells wide: the date covers columns 9-72, the time 8-71.
ClockShown RunBigClock(fake::FakeMachine& m) {
  BigClock(m.program);
  return {BigTextAt(m.Screen(), 9, 2, 8), BigTextAt(m.Screen(), 8, 14, 8)};
}

TEST(BigClockTest, ShowsDateAndTimeInBigLettersUntilEsc) {
  struct Case {
    int64_t start;
    const char* date;
    const char* time;
  };
  // The dates and times include single-digit parts, which must show a leading zero, and years on
  // both sides of 2000.
  const Case cases[] = {
      {fake::kDefaultStartMicros, "22.12.26", "11:00:00"},
      {MicrosAt(2005, 3, 7, 9, 5, 3), "07.03.05", "09:05:03"},
      {MicrosAt(1999, 10, 31, 23, 59, 9), "31.10.99", "23:59:09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    fake::FakeMachine m;
    m.clock.SetSystemMicros(c.start);
    // Esc is waiting from the start, so the clock must have drawn its picture at least once before
    // it ends.
    m.console.Keys(kEsc);
    ClockShown shown = RunBigClock(m);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(shown.date, c.date);
    EXPECT_EQ(shown.time, c.time);
    EXPECT_EQ(fake::TextAt(m.Screen(), 29, 25, 24), "  Ende der Uhr mit ESC  ");
  }
}

// The pauses end at 59.2, 60.2 and 63.2 seconds after 23:59, each 0.2 seconds into the second that
// is expected. A polling wait that overshoots the pause a little still shows the same second.
TEST(BigClockTest, FollowsTheClockAndRedrawsTheDateAtMidnight) {
  struct Case {
    int pauseMs;
    const char* date;
    const char* time;
  };
  // From 23:59:58.5 on New Year's Eve.
  const Case cases[] = {
      {700, "31.12.26", "23:59:59"},
      {1700, "01.01.27", "00:00:00"},
      {4700, "01.01.27", "00:00:03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    fake::FakeMachine m;
    m.clock.SetSystemMicros(MicrosAt(2026, 12, 31, 23, 59, 58) + kMicrosPerSecond / 2);
    m.console.Pause(c.pauseMs);
    m.console.Keys(kEsc);
    ClockShown shown = RunBigClock(m);
    EXPECT_EQ(shown.date, c.date);
    EXPECT_EQ(shown.time, c.time);
  }
}

TEST(BigClockTest, OtherKeysChangeNothing) {
  fake::FakeMachine plain;
  plain.console.Keys(kEsc);
  RunBigClock(plain);

  fake::FakeMachine keyed;
  // F1 and the down arrow arrive as two bytes each, a 0 and a scan code, and neither byte may end
  // the clock.
  keyed.console.Keys("a 0\r" + fake::F(1) + fake::kDown + kEsc);
  RunBigClock(keyed);
  EXPECT_TRUE(keyed.console.ScriptDone());
  // The dumps contain the time in big letters, so they agree only if the extra keys do not carry
  // the clock into another second. Colours are not part of a dump.
  EXPECT_EQ(fake::ScreenDump(keyed.Screen()), fake::ScreenDump(plain.Screen()));
}

// ---- DosShell ----

// After the centred 43-character prompt on row 24 and its blank.
constexpr int kCommandColumn = 64;
// Includes the blank on either side of the 43 characters: 45 cells in columns 19-63, with the
// command starting at 64.
const std::string kShellPrompt = " DOS Kommando eingeben oder Ende mit Return  ";
const std::string kNotFound = "      Command.com nicht gefunden !!      ";

// Gives the tests a frame to recognise, so that scrolling can be told from clearing.
void DrawSomething(fake::FakeMachine& m) {
  OpenTitledScreen(m.program, "* Wellwerk QQ0QQ *", 2);
}

// Rows whose text at the column starts with the given text.
std::vector<int> RowsWith(const platform::TextScreen& s, int column, const std::string& text) {
  std::vector<int> rows;
  // TextAt returns UTF-8, so the wanted text is converted before comparing. Its length is taken
  // before that, while one byte is still one cell.
  const std::string wanted = platform::CpToUtf8(text);
  for (int row = 1; row <= platform::kRows; ++row)
    if (fake::TextAt(s, column, row, static_cast<int>(text.size())) == wanted) rows.push_back(row);
  return rows;
}

TEST(DosShellTest, AnEmptyLineReturnsAtOnce) {
  fake::FakeMachine m;
  DrawSomething(m);
  m.console.Keys(kEnter);
  DosShell(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(m.interpreter.lines.empty());
  // Not cleared: the screen scrolled up by the line breaks only.
  EXPECT_EQ(RowsWith(m.Screen(), 19, kShellPrompt), std::vector<int>{22});
  EXPECT_EQ(fake::CharAt(m.Screen(), 1, 2), 204) << "the divider of row 4 is now on row 2";
}

TEST(DosShellTest, RunsEachLineUntilAnEmptyOne) {
  fake::FakeMachine m;
  DrawSomething(m);
  m.console.Keys("dir /w" + kEnter + "echo hallo" + kEnter + kEnter);
  DosShell(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.interpreter.lines, (std::vector<std::string>{"dir /w", "echo hallo"}));
  // Each command stays on the screen behind its prompt as the screen scrolls.
  const platform::TextScreen& s = m.Screen();
  // Every round moves the screen up by two rows, so the first of the three prompts has risen
  // furthest, to row 18.
  EXPECT_EQ(RowsWith(s, 19, kShellPrompt), (std::vector<int>{18, 20, 22}));
  EXPECT_EQ(fake::TextAt(s, kCommandColumn, 18, 6), "dir /w");
  EXPECT_EQ(fake::TextAt(s, kCommandColumn, 20, 11), "echo hallo ");
  EXPECT_TRUE(RowsWith(s, 21, kNotFound).empty());
}

TEST(DosShellTest, LineEditing) {
  struct Case {
    std::string keys;
    std::string line;
  };
  // Backspace on an empty line does nothing. Extended keys must be dropped with both bytes, as the
  // scan codes of Left and F7 would otherwise enter the line as K and A. A line holds 127
  // characters; further ones are ignored, but Backspace still makes room.
  const Case cases[] = {
      {"lss" + fake::kBackspace + " -l", "ls -l"},
      {fake::kBackspace + fake::kBackspace + "ls", "ls"},
      {"l" + fake::kLeft + fake::F(7) + "s", "ls"},
      {"l\x1b\ts\x01", "ls"},
      {"echo für Jürgen"_cp, "echo für Jürgen"_cp},
      {std::string(130, 'x'), std::string(127, 'x')},
      {std::string(127, 'x') + fake::kBackspace + "y", std::string(126, 'x') + "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fake::FakeMachine m;
    DrawSomething(m);
    // The first Enter runs the line, the second is the empty line that leaves the shell.
    m.console.Keys(c.keys + kEnter + kEnter);
    DosShell(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(m.interpreter.lines, std::vector<std::string>{c.line});
  }
}

TEST(DosShellTest, BackspaceEchoesOnTheScreen) {
  fake::FakeMachine m;
  DrawSomething(m);
  // 17 characters fill row 24, three more wrap to row 25; four Backspaces
  // go back over the row boundary, the Y lands in column 80 again.
  m.console.Keys(std::string(20, 'a') + std::string(4, '\b') + "Y" + kEnter + kEnter);
  DosShell(m.program);
  ASSERT_EQ(m.interpreter.lines, std::vector<std::string>{std::string(16, 'a') + "Y"});
  const platform::TextScreen& s = m.Screen();
  std::vector<int> rows = RowsWith(s, kCommandColumn, std::string(16, 'a') + "Y");
  // Stops the test here if the row is not found, because rows[0] is used next.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(fake::TextAt(s, 1, rows[0] + 1, 4), "    ") << "the wrapped part is erased";
}

TEST(DosShellTest, AnInterpreterThatCannotStartIsReported) {
  struct Case {
    int result;
    bool reported;
  };
  // Only -1 means that the interpreter did not start. 1 and 127 are results of a command that ran
  // and must not bring up the message.
  for (const Case& c : {Case{-1, true}, Case{1, false}, Case{127, false}}) {
    SCOPED_TRACE(c.result);
    fake::FakeMachine m;
    DrawSomething(m);
    m.interpreter.result = c.result;
    m.console.Keys("ver" + kEnter + kEnter);
    DosShell(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(m.interpreter.lines, std::vector<std::string>{"ver"});
    // Written on row 24 over the command, then scrolled up with it.
    std::vector<int> rows = RowsWith(m.Screen(), 20, " " + kNotFound + " ");
    EXPECT_EQ(rows, c.reported ? std::vector<int>{21} : std::vector<int>{});
  }
}

}  // namespace
}  // namespace shell
