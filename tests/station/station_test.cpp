// The rotator and the radio controllers on the fake machine, with the fake
// daemons behind them: what is sent each clock second, the faults, the
// state line and the log.
#include "station/station.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "station/next_pass.h"
#include "station/protocol.h"
#include "station/station_log.h"
#include "tests/support/fake_machine.h"

namespace {

using station::LinkState;
using station::Target;

// 2026-11-10 20:00:00 UTC.
constexpr int64_t kStart = 1'794'340'800;

// The radio's endpoint stays unset, so a station with these settings drives the rotator alone.
station::StationSettings rotatorOnly(double step = 1, double azMax = 360, double minEl = 0) {
  station::StationSettings s;
  s.rotator.endpoint = station::Endpoint{"127.0.0.1", 4533};
  s.rotator.stepDeg = step;
  s.rotator.azimuthMaxDeg = azMax;
  s.rotator.minElevationDeg = minEl;
  return s;
}

station::StationSettings both() {
  station::StationSettings s = rotatorOnly();
  s.rig.endpoint = station::Endpoint{"127.0.0.1", 4532};
  return s;
}

// GoogleTest builds a new fixture for each TEST_F, so every test starts with its own machine,
// clock and record of sent lines.
struct StationTest : ::testing::Test {
  fake::FakeMachine m;
  station::NextAosAzimuth noPass = [](double) { return std::nullopt; };

  // The fake clock at the second, then one Follow; what the rotator was sent then.
  std::vector<std::string> followAt(station::Station& s, int64_t second, const Target& t,
                                    const station::NextAosAzimuth& aos) {
    m.clock.SetSystemMicros(second * 1'000'000);
    // The record of sent lines grows over the whole test; its length before Follow marks where
    // this second's lines begin. In a second that connects, the result also holds the "p"
    // question.
    const std::size_t before = m.rotatorLine.sent.size();
    s.Follow(t, aos);
    return {m.rotatorLine.sent.begin() + static_cast<std::ptrdiff_t>(before),
            m.rotatorLine.sent.end()};
  }
  std::vector<std::string> positionsSent() const {
    std::vector<std::string> p;
    // The capital letter and the blank pick the set commands and leave out the "p" that asks for
    // the position.
    for (const std::string& line : m.rotatorLine.sent)
      if (line.rfind("P ", 0) == 0) p.push_back(line);
    return p;
  }
};

// Azimuth and elevation of a "P az el" line.
std::pair<double, double> parsePosition(const std::string& line) {
  // The search starts behind the first blank. In "P 123.46 10.00" it finds index 8, so the azimuth
  // is the six characters from index 2 and the elevation starts at 9. Both parts must be numbers,
  // since the results are dereferenced unchecked.
  const std::size_t blank = line.find(' ', 2);
  return {*station::ParseNumber(line.substr(2, blank - 2)),
          *station::ParseNumber(line.substr(blank + 1))};
}

// The azimuth is first brought into one turn: -5 becomes 355 and 370 becomes 10. A 450-degree
// rotator reaches bearings up to 90 in two places, and the one nearer to the last position wins:
// from 350, bearing 10 is 20 degrees away as 370 but 340 away as 10. Without a last position the
// lower place is taken.
TEST(RotatorAzimuth, NearerWayWithinTheRange) {
  struct Case {
    double azimuth, max;
    std::optional<double> last;
    double want;
  } cases[] = {
      {10, 360, 350.0, 10},  // a 360-degree rotator turns back the long way
      {10, 450, 350.0, 370},        {10, 450, 100.0, 10},     {10, 450, std::nullopt, 10},
      {80, 450, 400.0, 440},        {91, 450, 400.0, 91},  // 451 is past the end
      {90, 450, 445.0, 450},        {359.5, 450, 5.0, 359.5}, {-5, 360, std::nullopt, 355},
      {370, 360, std::nullopt, 10},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(station::RotatorAzimuth(c.azimuth, c.max, c.last), c.want)
        << c.azimuth << " last " << c.last.value_or(-1) << " max " << c.max;
}

// A made-up pass of ten minutes: rising at second 6, setting at 594, the
// azimuth turning faster near the top.
Target madeUpPass(int t) {
  // The elevation is -2 degrees at both ends and peaks at 62 - 2 = 60 at second 300, so the pass
  // crosses the horizon twice.
  const double x = t / 600.0;
  return {std::fmod(120 + 140 * x + 25 * std::sin(6.283 * x), 360.0),
          62 * std::sin(3.14159265 * x) - 2, 0};
}

TEST_F(StationTest, APassSendsEachMovedStepAndNothingBetween) {
  station::Station s(m.machine, rotatorOnly(1.0), "ISS");
  // The position last sent, not the last target. Small moves add up against it: two seconds of 0.6
  // degrees each make 1.2 and call for a command.
  std::optional<std::pair<double, double>> last;
  int sent = 0;
  for (int t = 0; t <= 620; ++t) {
    const Target target = madeUpPass(t);
    const std::vector<std::string> lines = followAt(s, kStart + t, target, noPass);
    std::vector<std::string> moves;
    for (const std::string& line : lines)
      if (line.rfind("P ", 0) == 0) moves.push_back(line);
    ASSERT_LE(moves.size(), 1u) << "second " << t;
    // With noPass there is no azimuth to wait at, so below the horizon no position may be sent.
    if (target.elevationDeg < 0) {
      EXPECT_TRUE(moves.empty()) << "below the horizon, second " << t;
      continue;
    }
    const bool moved = !last || std::fabs(target.azimuthDeg - last->first) > 1.0 ||
                       std::fabs(target.elevationDeg - last->second) > 1.0;
    ASSERT_EQ(moves.size(), moved ? 1u : 0u) << "second " << t;
    if (!moved) continue;
    const auto [az, el] = parsePosition(moves[0]);
    // Half of the last decimal sent, the most that rounding to hundredths can add.
    EXPECT_NEAR(az, target.azimuthDeg, 0.005) << "second " << t;
    EXPECT_NEAR(el, target.elevationDeg, 0.005) << "second " << t;
    last = {az, el};
    ++sent;
  }
  // The pass covers about 165 degrees of azimuth and 62 up and down again:
  // well over a hundred steps, far fewer than its 588 seconds.
  EXPECT_GT(sent, 120);
  EXPECT_LT(sent, 300);
  // The connection is made at second 0, while the target is still below the horizon, so the
  // question comes ahead of any position.
  EXPECT_EQ(m.rotatorLine.sent.front(), "p");  // where it stood, asked once on connecting
  EXPECT_EQ(m.rotatorLine.connects, 1);
}

TEST_F(StationTest, WaitsAtTheNextAosOnceWhileBelow) {
  station::Station s(m.machine, rotatorOnly(1, 360, 10), "ISS");
  int asked = 0;
  const station::NextAosAzimuth aos = [&asked](double minEl) -> std::optional<double> {
    EXPECT_EQ(minEl, 10);
    ++asked;
    return 123.456;
  };
  // Below the lowest elevation (5 < 10) for a minute: one command.
  for (int t = 0; t < 60; ++t) followAt(s, kStart + t, {200, 5, 0}, aos);
  // The waiting position has elevation 0, not the lowest elevation of 10, and its azimuth is
  // rounded to hundredths like any other.
  EXPECT_EQ(positionsSent(), std::vector<std::string>{"P 123.46 0.00"});
  EXPECT_EQ(asked, 1);
  // Up: tracked; down again: the next AOS is asked again and sent once.
  followAt(s, kStart + 60, {125, 10, 0}, aos);
  // An elevation equal to the limit counts as up, as 10 did a second ago; 9.99 counts as below.
  // Having tracked in between is what makes the station ask for the next AOS anew.
  for (int t = 61; t < 70; ++t) followAt(s, kStart + t, {300, 9.99, 0}, aos);
  EXPECT_EQ(positionsSent(),
            (std::vector<std::string>{"P 123.46 0.00", "P 125.00 10.00", "P 123.46 0.00"}));
  EXPECT_EQ(asked, 2);
}

TEST_F(StationTest, NoPassWithinADayMeansNothingSent) {
  station::Station s(m.machine, rotatorOnly(), "ISS");
  for (int t = 0; t < 30; ++t) followAt(s, kStart + t, {200, -30, 0}, noPass);
  EXPECT_TRUE(positionsSent().empty());
}

// A pass through north: 340 degrees to 20 in 40 seconds.
TEST_F(StationTest, Rotator450TurnsOnThroughNorth) {
  for (double azMax : {450.0, 360.0}) {
    // Each range gets its own machine, so that the second run does not read the first one's
    // commands.
    fake::FakeMachine fresh;
    station::Station s(fresh.machine, rotatorOnly(1.5, azMax), "ISS");
    std::vector<double> azimuths;
    for (int t = 0; t <= 40; ++t) {
      fresh.clock.SetSystemMicros((kStart + t) * 1'000'000);
      s.Follow({std::fmod(340.0 + t, 360.0), 40, 0}, noPass);
    }
    for (const std::string& line : fresh.rotatorLine.sent)
      if (line.rfind("P ", 0) == 0) azimuths.push_back(parsePosition(line).first);
    ASSERT_GE(azimuths.size(), 10u);
    EXPECT_EQ(azimuths.front(), 340);
    if (azMax == 450) {
      // Beyond north the commands go on counting, with bearing 2 sent as 362, so each must be
      // larger than the one before.
      for (std::size_t i = 1; i < azimuths.size(); ++i)
        EXPECT_GT(azimuths[i], azimuths[i - 1]) << "450: step " << i;
      EXPECT_NEAR(azimuths.back(), 380, 1.5);
    } else {
      // The 360-degree rotator has to turn all the way back once.
      int jumps = 0;
      // A drop of more than 300 degrees marks the turn back, from just under 360 to just above 0.
      // The ordinary steps of this pass go upwards and are not counted.
      for (std::size_t i = 1; i < azimuths.size(); ++i)
        if (azimuths[i] < azimuths[i - 1] - 300) ++jumps;
      EXPECT_EQ(jumps, 1);
      EXPECT_NEAR(azimuths.back(), 20, 1.5);
    }
  }
}

TEST_F(StationTest, RefusedIsTriedAgainEveryTenSeconds) {
  m.rotatorLine.listening = false;
  station::Station s(m.machine, rotatorOnly(), "ISS");
  std::vector<int> attempts;
  for (int t = 0; t < 35; ++t) {
    const int before = m.rotatorLine.connects;
    // The daemon comes up between two attempts. The wait is not cut short: the next attempt is
    // still the one at 30.
    if (t == 25) m.rotatorLine.listening = true;
    followAt(s, kStart + t, {100, 20, 0}, noPass);
    if (m.rotatorLine.connects != before) attempts.push_back(t);
    if (t < 30) {
      EXPECT_EQ(s.RotatorStatus().state, LinkState::kRefused) << t;
    }
  }
  EXPECT_EQ(attempts, (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kConnected);
  // Targets from the refused seconds are not saved up; the first position sent is the current one.
  EXPECT_EQ(positionsSent(), std::vector<std::string>{"P 100.00 20.00"});
  EXPECT_EQ(m.rotatorLine.host, "127.0.0.1");
  EXPECT_EQ(m.rotatorLine.port, 4533);
}

// However the daemons fail, a second costs at most 100 ms of waiting.
TEST_F(StationTest, FaultsNeverTakeMoreThanTheBudget) {
  struct Case {
    const char* what;
    int connectDelay, replyDelay;
    bool silent;
  } cases[] = {
      {"slow to connect", 400, 0, false},
      {"slow to answer", 0, 400, false},
      {"silent", 0, 0, true},
  };
  for (const Case& c : cases) {
    fake::FakeMachine f;
    for (fake::FakeLineConnection* line : {&f.rotatorLine, &f.rigLine}) {
      line->connectDelayMs = c.connectDelay;
      line->replyDelayMs = c.replyDelay;
      line->silent = c.silent;
    }
    // Without a line for the ISS the radio would have no frequency and would not connect, so its
    // share of the waiting would go unmeasured.
    fake::WriteFileBytes("transponder.txt", "ISS 437.8 145.99\n");
    station::Station s(f.machine, both(), "ISS");
    for (int t = 0; t < 40; ++t) {
      f.clock.SetSystemMicros((kStart + t) * 1'000'000);
      // Both devices get something new each second: the azimuth moves 2 degrees against a step of
      // 1, and 0.1 km/s shifts 437.8 MHz by about 146 Hz against a step of 10.
      s.Follow({100 + t * 2.0, 20, 5.0 - t * 0.1}, noPass);
      // The clock stood on the full second before Follow, so the difference is the time spent
      // waiting. The 100 ms hold for both devices together, not for each.
      EXPECT_LE(f.clock.SystemMillis() - (kStart + t) * 1000, 100) << c.what << " second " << t;
    }
  }
}

TEST_F(StationTest, ASilentDaemonIsDroppedAndTriedAgain) {
  station::Station s(m.machine, rotatorOnly(), "ISS");
  followAt(s, kStart, {100, 20, 0}, noPass);
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kConnected);
  m.rotatorLine.silent = true;
  std::vector<LinkState> states;
  for (int t = 1; t <= 16; ++t) {
    followAt(s, kStart + t, {100 + 2.0 * t, 20, 0}, noPass);
    // Entry i belongs to second i + 1, so states[3] below is second 4 and states[13] is second 14.
    states.push_back(s.RotatorStatus().state);
  }
  // Sent at 1, owed since; dropped at 4 (three seconds later), tried again
  // at 14, where the new connection's first question stays unanswered too.
  EXPECT_EQ(states[2], LinkState::kConnected);
  EXPECT_EQ(states[3], LinkState::kSilent);
  EXPECT_EQ(states[12], LinkState::kSilent);
  EXPECT_EQ(states[13], LinkState::kConnected);
  EXPECT_EQ(m.rotatorLine.connects, 2);
  // While a reply is owed nothing more is sent, so the targets 104 and 106 of seconds 2 and 3 do
  // not appear.
  EXPECT_EQ(m.rotatorLine.sent,
            (std::vector<std::string>{"p", "P 100.00 20.00", "P 102.00 20.00", "p"}));
}

TEST_F(StationTest, AHangUpIsNoticedAndTheNewDaemonGetsThePositionAgain) {
  station::Station s(m.machine, rotatorOnly(), "ISS");
  followAt(s, kStart, {100, 20, 0}, noPass);
  m.rotatorLine.HangUp();
  followAt(s, kStart + 1, {100.5, 20, 0}, noPass);  // not moved: only the check for the end
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kDropped);
  // Dropped at second 1, the line is tried again ten seconds later, at 11.
  for (int t = 2; t <= 11; ++t) followAt(s, kStart + t, {100.5, 20, 0}, noPass);
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kConnected);
  // 100.5 lies within the step of the last position sent, yet it goes out: a new connection does
  // not count what the old one was told.
  EXPECT_EQ(positionsSent(), (std::vector<std::string>{"P 100.00 20.00", "P 100.50 20.00"}));
}

TEST_F(StationTest, DaemonErrorsAndGarbage) {
  station::Station s(m.machine, rotatorOnly(), "ISS");
  // The opening question needs two proper values, or the connection would fail before a position
  // could be refused.
  m.rotatorLine.answer = [](const std::string& command) -> std::vector<std::string> {
    if (command == "p") return {"0.00", "0.00"};
    return {"RPRT -1"};
  };
  followAt(s, kStart, {100, 20, 0}, noPass);
  EXPECT_EQ(s.RotatorStatus(), (station::LinkStatus{LinkState::kDaemonError, -1}));
  EXPECT_EQ(fake::TextAt(m.Screen(), 1, 25, 40), "Rotor: Fehler RPRT -1" + std::string(19, ' '));
  // The daemon lives: no new connection for a refused command.
  followAt(s, kStart + 1, {105, 20, 0}, noPass);
  EXPECT_EQ(m.rotatorLine.connects, 1);
  m.rotatorLine.answer = [](const std::string&) { return std::vector<std::string>{"what?"}; };
  followAt(s, kStart + 2, {110, 20, 0}, noPass);
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kGarbage);
  // Unlike a refusal with RPRT, a reply that cannot be read closes the connection.
  EXPECT_FALSE(m.rotatorLine.IsOpen());
}

TEST_F(StationTest, ALateReplyIsTakenTheNextSecond) {
  station::Station s(m.machine, rotatorOnly(), "ISS");
  // Longer than the 100 ms a second may wait, but short enough for each reply to be there when the
  // next second begins.
  m.rotatorLine.replyDelayMs = 700;
  followAt(s, kStart, {100, 20, 0}, noPass);      // the p: owed
  followAt(s, kStart + 1, {110, 20, 0}, noPass);  // its reply; P sent, owed again
  followAt(s, kStart + 2, {120, 20, 0}, noPass);  // P's reply, then P 120
  // The target of second 0 is missing: it was held back while the answer to "p" was owed, and by
  // second 1 it had been replaced by 110.
  EXPECT_EQ(m.rotatorLine.sent,
            (std::vector<std::string>{"p", "P 110.00 20.00", "P 120.00 20.00"}));
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kConnected);
}

TEST_F(StationTest, StateLineAndLog) {
  // The unreadable first line is skipped and named in the log by its number; the ISS entry after
  // it still counts.
  fake::WriteFileBytes("transponder.txt", "bad line\nISS 437.8 145.99 FM\n");
  m.rigLine.listening = false;
  {
    station::Station s(m.machine, both(), "ISS");
    followAt(s, kStart + 5, {100, 20, 0}, noPass);
    // Each device has its half of the row: 16 characters and 24 blanks bring the radio to column
    // 41, and its 21 and 18 more end at column 79.
    const std::string line =
        "Rotor: verbunden" + std::string(24, ' ') + "Funkgerät: abgewiesen" + std::string(18, ' ');
    EXPECT_EQ(fake::TextAt(m.Screen(), 1, 25, 79), line);
    EXPECT_EQ(fake::CharAt(m.Screen(), 80, 25), ' ');  // the screen's last cell stays untouched
    // A cleared screen gets the line again at the next second.
    m.Screen().Clear();
    followAt(s, kStart + 6, {100, 20, 0}, noPass);
    EXPECT_EQ(fake::TextAt(m.Screen(), 1, 25, 79), line);
    s.Stop();
    EXPECT_EQ(fake::TextAt(m.Screen(), 1, 25, 79), std::string(79, ' '));
    const std::size_t sent = m.rotatorLine.sent.size();
    EXPECT_FALSE(m.rotatorLine.IsOpen());
    EXPECT_EQ(m.rotatorLine.sent.size(), sent);
  }
  const std::string log = fake::ReadFileBytes("station.log");
  // The opening lines carry the time of the first Follow, although the station was made before the
  // clock was set. Second 6 adds nothing of its own, since no state changed and the radio's next
  // attempt is not yet due; the last line comes from Stop.
  EXPECT_EQ(log,
            "2026-11-10 20:00:05 UTC  Verfolgung von ISS\n"
            "2026-11-10 20:00:05 UTC  transponder.txt: Zeile 1 übergangen\n"
            "2026-11-10 20:00:05 UTC  Funkgerät 127.0.0.1:4532: ISS 437.800000 MHz, Sender "
            "145.990000 MHz\n"
            "2026-11-10 20:00:05 UTC  Rotor 127.0.0.1:4533: verbunden\n"
            "2026-11-10 20:00:05 UTC  Rotor 127.0.0.1:4533: steht auf Azimut 0.00, Elevation "
            "0.00\n"
            "2026-11-10 20:00:05 UTC  Funkgerät 127.0.0.1:4532: abgewiesen\n"
            "2026-11-10 20:00:06 UTC  Bildschirm verlassen, nichts wird mehr gesendet\n");
}

TEST_F(StationTest, NothingSetUpTouchesNothing) {
  // A mark in the row of the state line, which would be lost if the station drew or cleared that
  // row with no device set up.
  m.Screen().SetCell(10, 25, {'x', 0x1E});
  const platform::TextScreen before = m.Screen();
  station::Station s(m.machine, station::StationSettings{}, "ISS");
  followAt(s, kStart, {100, 20, 0}, noPass);
  s.Stop();
  EXPECT_EQ(m.Screen().Cells(), before.Cells());
  EXPECT_EQ(m.rotatorLine.connects + m.rigLine.connects, 0);
  EXPECT_FALSE(std::filesystem::exists("station.log"));
}

TEST_F(StationTest, AnUnwritableLogIsIgnored) {
  // A directory of that name keeps the log from being opened as a file.
  std::filesystem::create_directory("station.log");
  station::Station s(m.machine, rotatorOnly(), "ISS");
  followAt(s, kStart, {100, 20, 0}, noPass);
  EXPECT_EQ(positionsSent(), std::vector<std::string>{"P 100.00 20.00"});
  EXPECT_EQ(s.RotatorStatus().state, LinkState::kConnected);
}

TEST_F(StationTest, RadioWithoutAFrequencyStaysUntouched) {
  // The table names another satellite, so the lookup for "ISS" finds no frequency and the radio is
  // not even connected.
  fake::WriteFileBytes("transponder.txt", "AO7 145.95 432.15 USB\n");
  station::StationSettings settings;
  settings.rig.endpoint = station::Endpoint{"127.0.0.1", 4532};
  station::Station s(m.machine, settings, "ISS");
  followAt(s, kStart, {100, 20, 1}, noPass);
  EXPECT_EQ(s.RadioStatus().state, LinkState::kNoFrequency);
  EXPECT_EQ(m.rigLine.connects, 0);
  EXPECT_EQ(fake::TextAt(m.Screen(), 41, 25, 25), "Funkgerät: keine Frequenz");
}

TEST(StationLogLine, UtcStamps) {
  // Fractions of a second are cut, not rounded: 999,999 microseconds past :05 still give :05.
  // Before 1970 they go down to the earlier second, so -1 gives 23:59:59 where plain integer
  // division would give midnight.
  EXPECT_EQ(station::StationLogLine(1'794'340'805'999'999, "x"), "2026-11-10 20:00:05 UTC  x");
  EXPECT_EQ(station::StationLogLine(0, "x"), "1970-01-01 00:00:00 UTC  x");
  EXPECT_EQ(station::StationLogLine(-1, "x"), "1969-12-31 23:59:59 UTC  x");
}

TEST(NextRise, FoundToTheSecondOrNotAtAll) {
  // Up from 1000.4 s to 1500 s, azimuth = time / 10.
  const station::PositionAt pass = [](double t) {
    return station::AzimuthElevation{t / 10, t >= 1000.4 && t < 1500 ? 5.0 : -5.0};
  };
  const std::optional<station::Rise> rise = station::FindNextRise(pass, 0);
  ASSERT_TRUE(rise);
  EXPECT_NEAR(rise->secondsFromNow, 1000.4, 1.0);
  // The time found must not lie before the rise itself, where the satellite would still be below
  // the limit; with the check above it lies at most one second after.
  EXPECT_GE(rise->secondsFromNow, 1000.4);
  EXPECT_NEAR(rise->azimuthDeg, 100.04, 0.1);
  EXPECT_FALSE(station::FindNextRise(pass, 6));  // never that high
  const station::PositionAt up = [](double) { return station::AzimuthElevation{0, 10}; };
  // A rise needs a moment below the limit first, so a satellite that stays up gives none.
  EXPECT_FALSE(station::FindNextRise(up, 0));  // up already
  // Up from 86,500 seconds on, just past the 86,400 of a day.
  const station::PositionAt late = [](double t) {
    return station::AzimuthElevation{0, t > 86'500 ? 10.0 : -1.0};
  };
  EXPECT_FALSE(station::FindNextRise(late, 0));  // beyond the day
}

}  // namespace
