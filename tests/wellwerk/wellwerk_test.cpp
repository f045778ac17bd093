#include "programs/wellwerk/wellwerk.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "shell/screen.h"
#include "shell/signals.h"
#include "tests/support/fake_machine.h"
#include "tests/support/screen_expect.h"

namespace {

using fake::AttrAt;
using fake::CharAt;
using fake::RowText;
using fake::TextAt;
using fake::Tone;

// ---- Morse signals ----

struct SignalTest : ::testing::Test {
  fake::FakeMachine m;
  shell::Program& p = m.program;
  // Tones relative to the first one's start.
  std::vector<Tone> tones() {
    std::vector<Tone> out = m.speaker.Tones();
    for (auto& t : out) t.startMs -= m.speaker.Tones().front().startMs;
    return out;
  }
};

TEST_F(SignalTest, ArKAndSkTimings) {
  p.SoundEnabled = true;
  shell::BeepAR(p);
  EXPECT_EQ(tones(),
            (std::vector<Tone>{
                {800, 0, 80}, {800, 160, 240}, {800, 640, 80}, {800, 800, 240}, {800, 1120, 80}}));
  EXPECT_FALSE(m.speaker.On());
  int64_t arEnd = m.clock.SystemMillis();
  EXPECT_EQ(arEnd - m.speaker.Tones().front().startMs, 1200);

  fake::FakeMachine k;
  k.program.SoundEnabled = true;
  shell::BeepK(k.program);
  std::vector<Tone> kTones = k.speaker.Tones();
  ASSERT_EQ(kTones.size(), 3u);
  int64_t t0 = kTones[0].startMs;
  EXPECT_EQ(kTones[0], (Tone{800, t0, 240}));
  EXPECT_EQ(kTones[1], (Tone{800, t0 + 320, 80}));
  EXPECT_EQ(kTones[2], (Tone{800, t0 + 480, 240}));
}

TEST_F(SignalTest, SkIsThreeDotsAPauseAndK) {
  p.SoundEnabled = true;
  shell::BeepSK(p);
  EXPECT_EQ(tones(), (std::vector<Tone>{{800, 0, 80},
                                        {800, 160, 80},
                                        {800, 320, 80},
                                        // gap 80 after the third dot, then 160
                                        {800, 640, 240},
                                        {800, 960, 80},
                                        {800, 1120, 240}}));
  EXPECT_FALSE(m.speaker.On());
}

TEST_F(SignalTest, SilentWithoutSound) {
  p.SoundEnabled = false;
  int64_t before = m.clock.SystemMillis();
  shell::BeepAR(p);
  shell::BeepK(p);
  shell::BeepSK(p);
  EXPECT_TRUE(m.speaker.Tones().empty());
  EXPECT_EQ(m.clock.SystemMillis(), before);  // returns at once
}

// ---- command-line letters ----

TEST(Parameters, FirstLettersWithDefaults) {
  const struct {
    std::vector<std::string> args;
    char letter1, letter2;
    bool sound;
  } cases[] = {
      {{}, 'M', '0', true},          {{"x"}, 'X', '0', true},
      {{"S"}, 'S', '0', false},      {{"M", "S"}, 'M', 'S', false},
      {{"S", "X"}, 'S', 'X', false}, {{"xs"}, 'X', '0', true},  // only the first letter counts
      {{"", "s"}, 'M', 'S', false},  {{"Xylophon", "Sound"}, 'X', 'S', false},
  };
  for (const auto& c : cases) {
    fake::FakeMachine m;  // a machine without a mouse
    bool mouseMessage = false;
    m.console.OnPresent([&](const platform::TextScreen& s) {
      mouseMessage = mouseMessage || TextAt(s, 6, 8, 27) == "Maus nicht installiert !!!!";
    });
    m.console.Keys("X");
    int64_t start = m.clock.SystemMillis();
    EXPECT_EQ(wellwerk::RunWellwerk(m.program, c.args), 0);
    EXPECT_EQ(m.program.ParamLetter1, c.letter1);
    EXPECT_EQ(m.program.ParamLetter2, c.letter2);
    EXPECT_EQ(m.program.SoundEnabled, c.sound);
    // Mouse detection runs unless the first letter is X: without a mouse
    // its message stands for 3 s.
    bool detection = c.letter1 != 'X';
    EXPECT_EQ(mouseMessage, detection) << c.letter1 << c.letter2;
    // Program end sounds SK (1360 ms) only with sound on.
    EXPECT_EQ(m.speaker.Tones().size(), c.sound ? 6u : 0u);
    EXPECT_EQ(m.clock.SystemMillis() - start, (detection ? 3000 : 0) + 2500 + (c.sound ? 1360 : 0));
  }
}

// ---- start screen ----

TEST(StartScreen, BigLettersAndVersionLine) {
  fake::FakeMachine m;
  shell::LoadColors(m.program);
  wellwerk::ShowSplash(m.program, wellwerk::SplashMode::StartScreen);
  const platform::TextScreen& s = m.Screen();
  auto blocks = [&](int fromRow, int toRow) {
    int n = 0;
    for (int row = fromRow; row <= toRow; ++row)
      for (int col = 1; col <= 80; ++col) n += CharAt(s, col, row) == 219;
    return n;
  };
  EXPECT_GT(blocks(2, 9), 0);
  EXPECT_GT(blocks(15, 22), 0);
  EXPECT_EQ(blocks(1, 1) + blocks(10, 11) + blocks(13, 14) + blocks(23, 25), 0);
  // "Wellwerk" from column 12: eight glyphs, nothing left of it.
  for (int row = 2; row <= 9; ++row)
    for (int col = 1; col < 12; ++col) EXPECT_NE(CharAt(s, col, row), 219);
  std::string version = RowText(s, 12);
  EXPECT_NE(version.find("5.6"), std::string::npos);
  EXPECT_NE(version.find("MS-DOS"), std::string::npos);
  int first = static_cast<int>(version.find_first_not_of(' '));
  EXPECT_EQ(AttrAt(s, first + 1, 12) & 0x7F, 0x70);  // inverse colours
  EXPECT_EQ(s.Cursor(), platform::CursorShape::Block);
}

// ---- start-up and main menu ----

struct MainMenuTest : ::testing::Test {
  // Runs until the main menu waits for a key the script does not have.
  void startToMenu(const std::vector<std::string>& args = {"X"}) {
    EXPECT_THROW(wellwerk::RunWellwerk(m.program, args), fake::OutOfKeys);
  }
  fake::FakeMachine m;
  platform::TextScreen& s = m.Screen();
};

TEST_F(MainMenuTest, StartUpShowsMouseStatusWaitsAndCreatesColors) {
  m.console.Keys("X");
  std::string statusLine;
  platform::CursorShape cursorThen = platform::CursorShape::Block;
  bool splashWithStatus = false;
  m.console.OnPresent([&](const platform::TextScreen& shownScreen) {
    if (statusLine.empty() && CharAt(shownScreen, 12, 2) != ' ' &&
        shownScreen.GetCell(40, 24).ch != ' ') {
      statusLine = RowText(shownScreen, 24);
      cursorThen = shownScreen.Cursor();
      splashWithStatus = RowText(shownScreen, 12).find("5.6") != std::string::npos;
    }
  });
  int64_t start = m.clock.SystemMillis();
  EXPECT_EQ(wellwerk::RunWellwerk(m.program, {"X", "S"}), 0);
  EXPECT_EQ(m.clock.SystemMillis() - start, 2500);
  // The status line stands centred on row 24 of the start screen.
  EXPECT_EQ(statusLine.substr(27, 27), " Maussteuerung nicht aktiv ");
  EXPECT_TRUE(splashWithStatus);
  EXPECT_EQ(cursorThen, platform::CursorShape::Hidden);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), std::string("\x00\x0F\x03", 3));
  // Program end: cleared, yellow on black.
  EXPECT_EQ(s.Attribute() & 0x7F, 0x0E);
  EXPECT_EQ(RowText(s, 12), std::string(80, ' '));
  EXPECT_EQ(AttrAt(s, 40, 12), 0x0E);
}

TEST_F(MainMenuTest, MenuLayout) {
  startToMenu();
  EXPECT_EQ(TextAt(s, 31, 2, 20), " * Wellwerk QQ0QQ * ");
  fake::ExpectTitledFrame(s, "22.12.26");
  EXPECT_EQ(TextAt(s, 71, 3, 8), "11.00.02");  // 2.5 s of start screen
  const char* items[] = {
      "Satelliten berechnen..........................(1)",
      "Logbuch führen................................(2)",
      "QTH-Kenner berechnen/damit rechnen............(3)",
      "Antennen berechnen............................(4)",
      "EME Mondberechnungen..........................(5)",
      "Dateiverwaltung aufrufen......................(6)",
      "MS DOS Systemuhrzeit in UTC stellen...........(7)",
      "QTH-Kenner eingeben und auf Disk speichern....(8)",
      "Digitaluhr Daueranzeige.......................(9)",
      "Aufrufen von DOS/COMMAND.COM..................(0)",
      "Programmende..................................(X)",
  };
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(TextAt(s, 16, 7 + i, 51), std::string(" ") + items[i] + " ") << i;
    EXPECT_EQ(TextAt(s, 2, 7 + i, 14), std::string(14, ' '));
  }
  EXPECT_EQ(TextAt(s, 32, 22, 19), " Bitte Ihre Wahl ? ");
  EXPECT_EQ(RowText(s, 19).find("Maus aus"), std::string::npos);
}

TEST_F(MainMenuTest, IgnoredKeysThenProgramEnd) {
  m.console.Keys(fake::kUp + fake::kDown + fake::F(1) + fake::F(12) + fake::Ext(48) + "aQ\r\x1b" +
                 "x");
  EXPECT_EQ(wellwerk::RunWellwerk(m.program, {"X"}), 0);
  EXPECT_TRUE(m.program.QuitRequested);
  EXPECT_TRUE(m.console.ScriptDone());
}

TEST_F(MainMenuTest, CtrlADoesNothingWithMouseSwitchedOff) {
  m.console.Keys("\x01");
  wellwerk::ReadParameters(m.program, {"x"});
  m.program.ScreenForeground = 15;
  wellwerk::MainMenu(m.program);  // returns after Ctrl-A
  EXPECT_FALSE(m.program.MouseEnabled);
  EXPECT_FALSE(m.program.QuitRequested);
  EXPECT_TRUE(m.console.ScriptDone());
}

TEST_F(MainMenuTest, EachKeyReachesItsEntry) {
  std::vector<std::string> seen;  // rows 2, 3, 10, 24 and 25 of every screen shown
  m.console.OnPresent([&](const platform::TextScreen& shownScreen) {
    for (int row : {2, 3, 10, 24, 25}) seen.push_back(RowText(shownScreen, row));
  });
  auto shown = [&](const std::string& text) {
    for (const std::string& row : seen)
      if (row.find(text) != std::string::npos) return true;
    return false;
  };
  m.console.Keys("30");  // QTH menu, back
  m.console.Keys("40");  // antenna menu, back
  m.console.Keys("20");  // logbook menu, back
  m.console.Keys("50");  // EME menu, back
  m.console.Keys("60");  // card-file menu, back
  m.console.Keys("9");
  m.console.Pause(1500);
  m.console.Keys("\x1b");             // big clock, ESC
  m.console.Keys("0\r");              // command line, empty line
  m.console.Keys("8jo50ab\r");        // own locator
  m.console.Keys("724\r12\r2026\r");  // date ...
  m.console.Keys("18\r30\r00\r");     // ... and time
  m.console.Keys("X");
  EXPECT_EQ(wellwerk::RunWellwerk(m.program, {"X"}), 0);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(shown("* Wellwerk QTH-Kennerberechnung *"));
  EXPECT_TRUE(shown("* Wellwerk Antennenberechnung *"));
  EXPECT_TRUE(shown("* Wellwerk Logbuchführung *"));
  EXPECT_TRUE(shown("* Wellwerk EME Optionen *"));
  EXPECT_TRUE(shown("* Wellwerk Dateiverwaltung *"));
  EXPECT_TRUE(shown("Ende der Uhr mit ESC"));
  EXPECT_TRUE(shown("DOS Kommando eingeben oder Ende mit Return"));
  EXPECT_TRUE(shown("QTH-Kenner eingeben und auf Diskette speichern"));
  EXPECT_TRUE(shown("MS DOS Systemuhrzeit in UTC stellen."));
  EXPECT_TRUE(m.interpreter.lines.empty());
  EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), "JO50AB");
  EXPECT_EQ(m.clock.GetDate().day, 24);
}

TEST_F(MainMenuTest, EntriesReturnToTheMenu) {
  // Entries whose screens do not need keys return to the main loop, which
  // draws the menu again; the satellite menu is left with its x, the
  // card-file and EME menus with their 0.
  m.console.Keys("1x6050X");
  EXPECT_EQ(wellwerk::RunWellwerk(m.program, {"X"}), 0);
  EXPECT_TRUE(m.console.ScriptDone());
}

}  // namespace
