// The daemons' command forms and the reading of their replies.
#include "station/protocol.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace {

using station::ReplyReader;
using State = ReplyReader::State;

TEST(DaemonCommands, FormsWithPointHundredthsAndWholeHertz) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {station::SetPositionCommand(123.456, 10.0), "P 123.46 10.00"},  // rounded, not cut
      {station::SetPositionCommand(359.994, 0.004), "P 359.99 0.00"},
      {station::SetPositionCommand(359.996, 89.999), "P 360.00 90.00"},
      {station::SetPositionCommand(405.5, 7.25), "P 405.50 7.25"},
      {station::SetPositionCommand(0.0, -0.004), "P 0.00 0.00"},  // no "-0.00"
      {station::SetPositionCommand(5.0, -0.006), "P 5.00 -0.01"},
      {station::GetPositionCommand(), "p"},
      {station::SetFrequencyCommand(437'800'000), "F 437800000"},
      {station::SetFrequencyCommand(1'296'000'001), "F 1296000001"},
      {station::GetFrequencyCommand(), "f"},
      {station::SetSplitFrequencyCommand(145'990'000), "I 145990000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Whatever locale the terminal's settings bring along, the daemons get a
// point: neither the C locale nor the C++ global one enters.
TEST(DaemonCommands, PointUnderACommaLocale) {
  // The locale made from this facet counts its references and deletes it with the last one, so the
  // bare new below needs no delete.
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  // The pointer from setlocale may be overwritten by the next call, so the name is copied into a
  // string before the locale is changed.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // Where the system has a German locale, it is used as well.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // Both calls run while the comma is in force, but their results are checked after both locales
  // are restored. A failing ASSERT returns at once and would otherwise leave the comma to the
  // tests that follow.
  const std::string command = station::SetPositionCommand(12.5, 3.25);
  const std::optional<double> parsed = station::ParseNumber("-0.02");
  std::setlocale(LC_NUMERIC, saved.c_str());
  std::locale::global(before);
  EXPECT_EQ(command, "P 12.50 3.25");
  ASSERT_TRUE(parsed);
  EXPECT_DOUBLE_EQ(*parsed, -0.02);
}

// A text counts as a number as a whole or not at all: a leading blank or plus sign, a comma or
// trailing letters give no value. 1e400 has a valid form but exceeds the range of a double, so it
// gives none either.
TEST(DaemonReplies, NumbersAsTheDaemonsWriteThem) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.79", 1.79},
      {"-0.02", -0.02},
      {"437800000", 437800000.0},
      {"0", 0.0},
      {"", std::nullopt},
      {"1,79", std::nullopt},
      {"12abc", std::nullopt},
      {" 1", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"+1", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(station::ParseNumber(c.text), c.value) << c.text;
}

// Each case: the values the command expects, the lines as they come, the
// state after each line, the code and values at the end.
TEST(DaemonReplies, ReadLineByLine) {
  // A command that expects no values ends with its RPRT line, one that expects values ends with
  // the last of them. The code stays 0 unless a negative RPRT was read, even after garbage, and
  // values read before the garbage are kept: "1.0" then "RPRT 0" leaves {1.0}.
  struct Case {
    const char* what;
    int expected;
    std::vector<std::string> lines;
    std::vector<State> states;
    int code;
    std::vector<double> values;
  } cases[] = {
      {"set: RPRT 0", 0, {"RPRT 0"}, {State::kOk}, 0, {}},
      {"set: RPRT -1", 0, {"RPRT -1"}, {State::kDaemonError}, -1, {}},
      {"set: RPRT -11", 0, {"RPRT -11"}, {State::kDaemonError}, -11, {}},
      {"set: extended echo first",
       0,
       {"set_pos: 10.00 20.00", "RPRT 0"},
       {State::kIncomplete, State::kOk},
       0,
       {}},
      {"set: blank line first", 0, {"", "RPRT 0"}, {State::kIncomplete, State::kOk}, 0, {}},
      {"set: garbage", 0, {"hello"}, {State::kGarbage}, 0, {}},
      {"set: a number where RPRT belongs", 0, {"12"}, {State::kGarbage}, 0, {}},
      {"set: RPRT without a number", 0, {"RPRT x"}, {State::kGarbage}, 0, {}},
      {"set: positive RPRT", 0, {"RPRT 3"}, {State::kGarbage}, 0, {}},
      {"p: two values", 2, {"1.79", "45.00"}, {State::kIncomplete, State::kOk}, 0, {1.79, 45.0}},
      {"p: refused", 2, {"RPRT -5"}, {State::kDaemonError}, -5, {}},
      {"p: extended lines only",
       2,
       {"get_pos:", "Azimuth: -0.02", "Elevation: 0.00", "RPRT 0"},
       {State::kIncomplete, State::kIncomplete, State::kIncomplete, State::kGarbage},
       0,
       {}},
      {"p: one value then RPRT",
       2,
       {"1.0", "RPRT 0"},
       {State::kIncomplete, State::kGarbage},
       0,
       {1.0}},
      {"f: one value", 1, {"437800123"}, {State::kOk}, 0, {437800123.0}},
      {"f: garbage value", 1, {"4378OOOOO"}, {State::kGarbage}, 0, {}},
      {"after the end nothing counts", 0, {"RPRT 0", "RPRT -1"}, {State::kOk, State::kOk}, 0, {}},
  };
  for (const Case& c : cases) {
    // Each case needs its own reader, because one that has reached its end keeps state and code:
    // after "RPRT 0" a further "RPRT -1" still gives kOk and code 0.
    ReplyReader reader(c.expected);
    ASSERT_EQ(c.lines.size(), c.states.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(reader.Feed(c.lines[i]), c.states[i]) << c.what << " line " << i;
    EXPECT_EQ(reader.Code(), c.code) << c.what;
    EXPECT_EQ(reader.Values(), c.values) << c.what;
  }
}

}  // namespace
