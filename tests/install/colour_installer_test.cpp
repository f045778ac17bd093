#include "programs/install/colour_installer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_result.h"
#include "platform/files.h"
#include "tests/support/fake_machine.h"

namespace {

using fake::AttrAt;
using fake::RowText;
using fake::TextAt;

// Row text without the blanks at its end.
std::string Trimmed(const platform::TextScreen& s, int row) {
  std::string text = RowText(s, row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

struct InstallerTest : ::testing::Test {
  InstallerTest() {
    m.console.OnPresent([this](const platform::TextScreen& s) { shots.push_back(s); });
  }
  int Run(const std::string& keys) {
    m.console.Keys(keys);
    int code = install::RunInstaller(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    return code;
  }
  // How many of the shown screens have the text on the row, and the last.
  int Shown(int row, const std::string& text, platform::TextScreen* last = nullptr) {
    int n = 0;
    for (const auto& s : shots)
      if (RowText(s, row).find(text) != std::string::npos) {
        ++n;
        if (last) *last = s;
      }
    return n;
  }
  fake::FakeMachine m;
  // Every screen shown, one before each key read.
  std::vector<platform::TextScreen> shots;
};

const char* const kClosing[] = {
    " Daten sind in Datei \"Color.dat\" eingetragen, zum Ändern Install aufrufen.",
    "",
    "Bei einem monochromen Monitor oder einem LCD Display sind für Bildschirmfarbe",
    "0 (schwarz) und Textfarbe 15 (weiß) gesetzt. Änderungen sind nicht möglich.",
    "Bei Wahl des inversen Modus für monochrom, sind der Bildschirm hell und der",
    "Text schwarz",
    "Die Datei COLOR.DAT muß beim Start des Programms auf der Programmdiskette sein.",
};

// ---- the main paths ----

struct PathCase {
  const char* keys;
  std::string bytes;  // background, text colour, display type
  uint8_t messageAttr;
};

class InstallerPaths : public InstallerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(InstallerPaths, WritesTheBytesAndShowsTheClosingMessage) {
  const PathCase& c = GetParam();
  ASSERT_FALSE(std::filesystem::exists("color.dat"));
  EXPECT_EQ(Run(c.keys), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), c.bytes);
  const platform::TextScreen& s = m.Screen();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Trimmed(s, 4 + i), kClosing[i]) << "row " << 4 + i;
  EXPECT_EQ(Trimmed(s, 3), "");
  EXPECT_EQ(Trimmed(s, 11), "");
  // The message was written in these colours, and the screen cleared in them.
  EXPECT_EQ(AttrAt(s, 2, 4), c.messageAttr);
  EXPECT_EQ(AttrAt(s, 80, 25), c.messageAttr);
}

INSTANTIATE_TEST_SUITE_P(DisplayTypes, InstallerPaths,
                         ::testing::Values(
                             // No color.dat yet: created; the message yellow on red.
                             PathCase{"1\r4\r14\rj", Bytes({4, 14, 1}), 0x4E},
                             // Yellow on blue.
                             PathCase{"2\r1\r14\rJ", Bytes({1, 14, 2}), 0x1E},
                             // Black on black is taken as well, if the operator says so.
                             PathCase{"2\r0\r0\rj", Bytes({0, 0, 2}), 0x00},
                             // Monochrome, inverse: light screen, black text later in wellwerk;
                             // the installer itself stays white on black.
                             PathCase{"3\r0\r", Bytes({15, 0, 3}), 0x0F},
                             PathCase{"3\r1\r", Bytes({0, 15, 3}), 0x0F},
                             // LCD, normal; and inverse.
                             PathCase{"4\r1\r", Bytes({0, 15, 4}), 0x0F},
                             PathCase{"4\r0\r", Bytes({15, 0, 4}), 0x0F},
                             // The highest background and text colour.
                             PathCase{"1\r7\r15\rj", Bytes({7, 15, 1}), 0x7F}));

// ---- the screens ----

TEST_F(InstallerTest, DisplayTypeScreen) {
  EXPECT_THROW(Run(""), fake::OutOfKeys);
  ASSERT_FALSE(shots.empty());
  const platform::TextScreen& s = shots.front();
  EXPECT_EQ(TextAt(s, 12, 4, 41), "Installierung für WELLWERK-Programm QQ0QQ");
  EXPECT_EQ(Trimmed(s, 4), std::string(11, ' ') + "Installierung für WELLWERK-Programm QQ0QQ");
  const char* const rows[] = {
      "Mit diesem File setzen Sie Farbe für Text und Bildschirmhintergrund.",
      "Und Sie zeigen Ihren Bildschirm an",
      "",
      "Welche Grafikkarte/Bildschirm haben Sie.......?",
      "",
      "CGA....................(1)",
      "EGA oder VGA...........(2)",
      "Hercules MONO..........(3)",
      "LCD Bildschirm.........(4)",
      "",
      "",
  };
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Trimmed(s, 6 + i), rows[i]) << "row " << 6 + i;
  EXPECT_EQ(Trimmed(s, 17), "   Bitte Ihre Wahl als Zahl");
  // The answer is typed right after the prompt's blank.
  EXPECT_EQ(s.WhereX(), 29);
  EXPECT_EQ(s.WhereY(), 17);
  EXPECT_EQ(AttrAt(s, 1, 17), 0x0F);
  EXPECT_EQ(AttrAt(s, 12, 4), 0x0F);
}

TEST_F(InstallerTest, ColourScreens) {
  EXPECT_EQ(Run("1\r2\r11\rj"), 0);
  platform::TextScreen bg, fg;
  ASSERT_EQ(Shown(19, "Bitte Ihre Wahl als Zahl eingeben..:", &bg), 2);  // before "2", "\r"
  EXPECT_EQ(Trimmed(bg, 4), " Farbeinstellungen (nur CGA,EGA,VGA nicht Mono und LCD)");
  EXPECT_EQ(Trimmed(bg, 6), "Mögliche Farben sind ...........:");
  EXPECT_EQ(Trimmed(bg, 8), "1. Für den Bildschirmhintergrund:");
  EXPECT_EQ(RowText(bg, 10).substr(0, 17), "   0   schwarz   ");
  EXPECT_EQ(RowText(bg, 14).substr(0, 14), "   4   rot    ");
  EXPECT_EQ(Trimmed(bg, 15), "   5   fuchsinrot (magenta)");
  EXPECT_EQ(Trimmed(bg, 17), "   7   hellgrau");
  EXPECT_EQ(Trimmed(bg, 18), "");
  EXPECT_EQ(Trimmed(bg, 19), "        Bitte Ihre Wahl als Zahl eingeben..:2");
  EXPECT_EQ(AttrAt(bg, 1, 10), 0x0F);

  ASSERT_EQ(Shown(25, "Bitte Ihre Wahl als Zahl eingeben ", &fg), 3);  // "1", "1", "\r"
  EXPECT_EQ(Trimmed(fg, 4), "2. Für die Textfarbe......:");
  const char* const lines[] = {
      "   0   schwarz",    "   1   blau",
      "   2   gruen",      "   3   türkis",
      "   4   rot",        "   5   fuchsinrot (magenta)",
      "   6   braun",      "   7   hellgrau",
      "   8   Dunkelgrau", "   9   hellblau",
      "   10  hellgrün",   "   11  helles türkis",
      "   12  hellrot",    "   13  helles fuchsinrot",
      "   14  gelb",       "   15  weiß",
  };
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Trimmed(fg, 5 + i), lines[i]) << "row " << 5 + i;
  EXPECT_EQ(Trimmed(fg, 21), "");
  EXPECT_EQ(Trimmed(fg, 25), "         Bitte Ihre Wahl als Zahl eingeben 11");
}

TEST_F(InstallerTest, ConfirmationShowsTheWholeScreenInTheChoice) {
  EXPECT_EQ(Run("2\r3\r13\rJ"), 0);
  platform::TextScreen s;
  ASSERT_EQ(Shown(15, "Ist diese Farbe in Ordnung", &s), 1);
  EXPECT_EQ(TextAt(s, 10, 15, 42), "      Ist diese Farbe in Ordnung J/N ???? ");
  EXPECT_EQ(Trimmed(s, 14), "");
  // Light magenta on cyan, from the first cell to the last.
  EXPECT_EQ(AttrAt(s, 1, 1), 0x3D);
  EXPECT_EQ(AttrAt(s, 16, 15), 0x3D);
  EXPECT_EQ(AttrAt(s, 80, 25), 0x3D);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({3, 13, 2}));
}

TEST_F(InstallerTest, NoGoesBackToTheBackgroundQuestionInWhiteOnBlack) {
  EXPECT_EQ(Run("2\r3\r5\rn"
                "1\r14\rN"
                "6\r2\rj"),
            0);
  EXPECT_EQ(Shown(15, "Ist diese Farbe in Ordnung"), 3);
  platform::TextScreen s;
  // The background question came three times, the first key of each.
  ASSERT_EQ(Shown(4, " Farbeinstellungen (nur CGA,EGA,VGA nicht Mono und LCD) ", &s), 6);
  EXPECT_EQ(AttrAt(s, 2, 4), 0x0F);
  EXPECT_EQ(AttrAt(s, 80, 25), 0x0F);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({6, 2, 2}));
  EXPECT_EQ(AttrAt(m.Screen(), 2, 4), 0x62);
}

TEST_F(InstallerTest, OtherKeysRepeatTheConfirmation) {
  // y, Enter, F1, and keypad minus, whose scan code is the letter J: had
  // any of them been taken, the j would be left over.
  EXPECT_EQ(Run("1\r4\r14\ry\r" + fake::F(1) + fake::Ext(74) + "j"), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({4, 14, 1}));
}

// ---- answers that are asked again ----

TEST_F(InstallerTest, AnswersOutOfRangeAreAskedAgain) {
  EXPECT_EQ(Run("5\r0\r1\r"
                "8\r4\r"
                "16\r14\rj"),
            0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({4, 14, 1}));
  // Each question came once per answer: two keys for each one-digit answer.
  EXPECT_EQ(Shown(17, "   Bitte Ihre Wahl als Zahl"), 6);
  EXPECT_EQ(Shown(19, "Bitte Ihre Wahl als Zahl eingeben..:"), 4);
  EXPECT_EQ(Shown(25, "Bitte Ihre Wahl als Zahl eingeben "), 6);
}

TEST_F(InstallerTest, NormalOrInverseOutOfRangeIsAskedAgain) {
  EXPECT_EQ(Run("4\r2\r-1\r1\r"), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({0, 15, 4}));
  // One screen before each of the seven keys.
  EXPECT_EQ(Shown(4, "Bildschirm normal (1) oder invers schalten (0) "), 7);
}

TEST_F(InstallerTest, NumbersAreKeptInEightBitsAndTheInverseAnswerInSixteen) {
  // 258 is 2, 260 is 4, 270 is 14; 65536 is 0 for the inverse question.
  EXPECT_EQ(Run("258\r260\r270\rj"), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({4, 14, 2}));
  fake::FakeMachine other;
  other.console.Keys("3\r65536\r");
  EXPECT_EQ(install::RunInstaller(other.program), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({15, 0, 3}));
}

TEST_F(InstallerTest, AQuestionAskedAgainShowsNoOldAnswerAndDoesNotScroll) {
  EXPECT_EQ(Run("55\r1\r"
                "0\r"
                "99\r7\rj"),
            0);
  // The display-type prompt again, before "1" was typed: the 55 is gone.
  bool saw55 = false, sawCleared = false;
  for (const auto& shot : shots) {
    if (Trimmed(shot, 17) == "   Bitte Ihre Wahl als Zahl 55") saw55 = true;
    if (saw55 && Trimmed(shot, 17) == "   Bitte Ihre Wahl als Zahl") {
      sawCleared = true;
      EXPECT_EQ(shot.WhereX(), 29);
      EXPECT_EQ(Trimmed(shot, 18), "");
    }
  }
  EXPECT_TRUE(saw55);
  EXPECT_TRUE(sawCleared);
  // The text-colour prompt on row 25 again: the list stays where it was.
  int again = 0;
  for (const auto& shot : shots)
    if (Trimmed(shot, 25) == "         Bitte Ihre Wahl als Zahl eingeben") {
      ++again;
      EXPECT_EQ(Trimmed(shot, 4), "2. Für die Textfarbe......:");
      EXPECT_EQ(Trimmed(shot, 20), "   15  weiß");
      EXPECT_EQ(Trimmed(shot, 24), "");
    }
  EXPECT_EQ(again, 2);  // the first time and after 99
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({0, 7, 1}));
}

TEST_F(InstallerTest, TypedLineIsEditedWithBackspaceAndEsc) {
  // 7, Backspace, 1: type 1. 55 ESC 4: background 4. An arrow key is ignored.
  EXPECT_EQ(Run("7\b1\r"
                "55\x1b"
                "4\r"
                "1" +
                fake::kLeft + "4\rj"),
            0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({4, 14, 1}));
}

TEST_F(InstallerTest, NotAWholeNumberIsAskedAgainAndTheFileStaysUnchanged) {
  const std::string before = Bytes({1, 2, 3, 9, 9});
  fake::WriteFileBytes("color.dat", before);
  // Letters, an empty line, a fraction, and then the script runs out.
  EXPECT_THROW(Run("x\r\r1.5\r"), fake::OutOfKeys);
  // Before each of the seven keys, and before the one the script lacks.
  EXPECT_EQ(Shown(17, "   Bitte Ihre Wahl als Zahl"), 8);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), before);
}

struct ParseCase {
  const char* line;
  std::optional<int32_t> value;
};

TEST(ParseWholeNumber, Table) {
  const ParseCase cases[] = {
      {"4", 4},
      {"  14", 14},
      {"+7", 7},
      {"-1", -1},
      {"007", 7},
      {"2 rest of the line", 2},
      {"3\tx", 3},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"x", std::nullopt},
      {"1x", std::nullopt},
      {"1.5", std::nullopt},
      {"1,5", std::nullopt},
      {"-", std::nullopt},
      {"+ 1", std::nullopt},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(install::ParseWholeNumber(c.line), c.value) << "[" << c.line << "]";
}

// ---- the file ----

TEST_F(InstallerTest, ExistingFileOfAnotherCaseKeepsItsNameAndItsFurtherBytes) {
  fake::WriteFileBytes("COLOR.DAT", Bytes({0, 15, 3, 0x41, 0x00, 0xFF}));
  EXPECT_EQ(Run("2\r1\r14\rj"), 0);
  EXPECT_EQ(fake::ReadFileBytes("COLOR.DAT"), Bytes({1, 14, 2, 0x41, 0x00, 0xFF}));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(m.dir.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no color.dat beside it, nothing left over
}

TEST_F(InstallerTest, ShortExistingFileGetsItsThreeBytes) {
  fake::WriteFileBytes("color.dat", Bytes({7}));
  EXPECT_EQ(Run("3\r1\r"), 0);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), Bytes({0, 15, 3}));
}

struct FaultCase {
  bool existing;
  platform::FileOp op;
  int nth;
  int code;
  const char* text;
};

class InstallerFaults : public InstallerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(InstallerFaults, EndWithTheCodeAndSaySo) {
  const FaultCase& c = GetParam();
  const std::string before = Bytes({5, 6, 1});
  if (c.existing) fake::WriteFileBytes("color.dat", before);
  m.machine.Disk().Faults().Arm("color.dat", c.op, c.nth, c.code);
  EXPECT_EQ(Run("1\r4\r14\rj"), c.code);
  const platform::TextScreen& s = m.Screen();
  EXPECT_EQ(Trimmed(s, 4),
            " Fehler beim Schreiben der Datei \"Color.dat\", Fehlercode " + std::to_string(c.code));
  EXPECT_EQ(Trimmed(s, 5), std::string(" ") + c.text + "!");
  EXPECT_EQ(Trimmed(s, 7), " Die Farbeinstellung ist nicht gespeichert.");
  EXPECT_EQ(Trimmed(s, 8), "");
  EXPECT_EQ(m.console.Bells(), 1);
  if (c.existing) {
    EXPECT_EQ(fake::ReadFileBytes("color.dat"), before);
  } else {
    EXPECT_FALSE(std::filesystem::exists("color.dat"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    CreateWriteClose, InstallerFaults,
    ::testing::Values(
        // A new file: the look for an old one is the first open.
        FaultCase{false, platform::FileOp::Open, 2, 150, "Diskette ist schreibgeschützt"},
        FaultCase{false, platform::FileOp::Write, 1, 101, "Disketten/Festplatten-Schreibfehler"},
        FaultCase{false, platform::FileOp::Close, 1, 162, "Allgemeiner Hardwarefehler"},
        // An existing file is read first (open, read, close), then replaced.
        FaultCase{true, platform::FileOp::Open, 2, 5, "Handle nicht definiert"},
        FaultCase{true, platform::FileOp::Write, 1, 101, "Disketten/Festplatten-Schreibfehler"},
        FaultCase{true, platform::FileOp::Close, 2, 162, "Allgemeiner Hardwarefehler"},
        FaultCase{true, platform::FileOp::Read, 1, 100, "Disketten/Festplatten-Lesefehler"}));

}  // namespace
