/*
 * Runs published and broken two-line element text through the reader and the conversion behind it.
 * ReadTwoLineElements splits text into sets and errors, with line numbers counted from 1, and
 * ToKeplerElementSet turns one set into the program's own elements or fills in a refusal. A fault
 * in the text shows up as a read error, while a set that reads well may still be refused by the
 * conversion. The last two tests cover short satellite names, derived from a name line or typed by
 * hand.
 */
#include "orbit/two_line_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orbit/broken_sets.h"
#include "tests/orbit/published_sets.h"

namespace orbit {
namespace {

// Published sets (tests/orbit/published_sets.h), and more: OSCAR 16 and
// TDRS 5 of 1999 December 7 (signs written out, zero-padded angles); two
// reference sets of the SGP4 verification file (year 00, and 1980 with
// blank fields, in broken_sets.h). Checksums re-computed with an independent script.
using published::kCss1;
using published::kCss2;
using published::kGoes;
using published::kIss1;
using published::kIss2;
using published::kIss2008;
using published::kSsot;
const std::string kOscar16 =
    "OSCAR 16 (PACSAT)\n"
    "1 20439U 90005D   99341.14501399 +.00000343 +00000-0 +14841-3 0 02859\n"
    "2 20439 098.4690 055.0032 0012163 066.4615 293.7842 14.30320285515297\n";
const std::string kTdrs5 =
    "TDRS 5\n"
    "1 21639U 91054B   99341.34471854  .00000095  00000-0  10000-3 0  4928\n"
    "2 21639   1.5957  88.4884 0003028 161.6582 135.4323  1.00277774 30562\n";
const std::string kVanguard =
    "1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753\n"
    "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667\n";

// The sum runs over the first 68 columns modulo 10, and the 69th holds the expected digit. The
// first OSCAR 16 line adds up to 139, which gives 9; counting its own check digit as well would
// give 148 and a wrong 8.
TEST(TleChecksum, PublishedLines) {
  for (const std::string& line :
       {kIss1, kIss2, kCss1, kCss2,
        std::string("1 20439U 90005D   99341.14501399 +.00000343 +00000-0 +14841-3 0 02859"),
        std::string("2 20439 098.4690 055.0032 0012163 066.4615 293.7842 14.30320285515297")}) {
    EXPECT_EQ(TleChecksum(line), line[68] - '0') << line;
  }
  // Minus signs count one, plus signs and letters nothing.
  EXPECT_EQ(TleChecksum("1-+A9"), 1);
  // Fourteen minus signs add up to 14, so this also checks the reduction modulo 10 on a line
  // without digits.
  EXPECT_EQ(TleChecksum("--------------"), 4);
}

TEST(ReadTwoLineElements, FieldsOfPublishedSets) {
  const TleReadResult r = ReadTwoLineElements(kIss2008 + kOscar16);
  // The message is built only when the check fails, so Errors[0] is not touched while the list is
  // empty.
  ASSERT_TRUE(r.Errors.empty()) << r.Errors[0].Line;
  ASSERT_EQ(r.Sets.size(), 2u);

  const TwoLineElementSet& iss = r.Sets[0];
  EXPECT_EQ(iss.Name, "ISS (ZARYA)");
  EXPECT_EQ(iss.NameLine, 1);
  EXPECT_EQ(iss.FirstLine, 2);
  EXPECT_EQ(iss.CatalogNumber, "25544");
  EXPECT_EQ(iss.EpochYear, 2008);
  // The day is kept as text as well as a number, so its digits can be checked exactly as they were
  // written.
  EXPECT_EQ(iss.EpochDayText, "264.51782528");
  EXPECT_DOUBLE_EQ(iss.EpochDay, 264.51782528);
  EXPECT_DOUBLE_EQ(iss.MeanMotionDot, -0.00002182);
  EXPECT_EQ(iss.MeanMotionDdot, 0.0);
  EXPECT_DOUBLE_EQ(iss.Bstar, -0.11606e-4);
  EXPECT_DOUBLE_EQ(iss.Inclination, 51.6416);
  EXPECT_DOUBLE_EQ(iss.Raan, 247.4627);
  EXPECT_DOUBLE_EQ(iss.Eccentricity, 0.0006703);
  EXPECT_DOUBLE_EQ(iss.ArgPerigee, 130.5360);
  EXPECT_DOUBLE_EQ(iss.MeanAnomaly, 325.0288);
  EXPECT_DOUBLE_EQ(iss.MeanMotion, 15.72125391);
  EXPECT_EQ(iss.Revolution, 56353);

  const TwoLineElementSet& ao16 = r.Sets[1];
  EXPECT_EQ(ao16.Name, "OSCAR 16 (PACSAT)");
  EXPECT_EQ(ao16.NameLine, 4);
  // The two-digit year 99 becomes 1999, while 08 in the set above becomes 2008.
  EXPECT_EQ(ao16.EpochYear, 1999);
  EXPECT_DOUBLE_EQ(ao16.MeanMotionDot, 0.00000343);
  EXPECT_DOUBLE_EQ(ao16.Bstar, 0.14841e-3);
  EXPECT_DOUBLE_EQ(ao16.Inclination, 98.4690);
  EXPECT_DOUBLE_EQ(ao16.Raan, 55.0032);
  EXPECT_DOUBLE_EQ(ao16.ArgPerigee, 66.4615);
  EXPECT_EQ(ao16.Revolution, 51529);
}

// An exponent field has an implied decimal point in front of its digits and a signed power of ten
// at its end: 26967-3 is 0.26967e-3 and 10000-3 is 0.1e-3.
TEST(ReadTwoLineElements, ExponentFields) {
  // The second derivative field carries an exponent other than zero here.
  const TleReadResult r = ReadTwoLineElements(
      "1 23333U 94071A   94305.49999999 -.00172956  26967-3  10000-3 0    15\n"
      "2 23333  28.7490   2.3720 9728298  30.4360   1.3500  0.07309491    70\n");
  ASSERT_EQ(r.Sets.size(), 1u);
  EXPECT_DOUBLE_EQ(r.Sets[0].MeanMotionDdot, 0.26967e-3);
  EXPECT_DOUBLE_EQ(r.Sets[0].Bstar, 0.1e-3);
  // The eccentricity is written as bare digits with the point implied in front, so 9728298 reads
  // as 0.9728298.
  EXPECT_DOUBLE_EQ(r.Sets[0].Eccentricity, 0.9728298);
  EXPECT_EQ(r.Sets[0].Name, "");  // no name line
  // The field is padded with blanks; the line ends in "70", which is revolution 7 followed by
  // check digit 0.
  EXPECT_EQ(r.Sets[0].Revolution, 7);
}

TEST(ReadTwoLineElements, NameLineFormsAndLineEnds) {
  // Three-line form with "0 ", CR LF, trailing blanks and blank lines.
  const TleReadResult r = ReadTwoLineElements("\r\n0 ISS (ZARYA)   \r\n" + kIss1 + "  \r\n" +
                                              kIss2 + "\r\n\r\n" + kCss1 + "\n" + kCss2);
  ASSERT_TRUE(r.Errors.empty()) << r.Errors[0].Line;
  ASSERT_EQ(r.Sets.size(), 2u);
  EXPECT_EQ(r.Sets[0].Name, "ISS (ZARYA)");
  EXPECT_EQ(r.Sets[0].NameLine, 2);
  EXPECT_EQ(r.Sets[0].FirstLine, 3);
  EXPECT_EQ(r.Sets[1].Name, "");
  EXPECT_EQ(r.Sets[1].FirstLine, 6);
  EXPECT_EQ(r.Sets[1].CatalogNumber, "48274");
}

// The good set that follows carries a name line, so a reader that resumes one line too late after
// a fault would lose "SSOT" even if it still found the set.
TEST(ReadTwoLineElements, BrokenSetsAreSkippedAndTheRestRead) {
  for (const broken::BrokenSet& c : broken::kBrokenSets) {
    // A good set after the broken one is read all the same.
    const TleReadResult r = ReadTwoLineElements(c.text + kSsot);
    // One broken set must give one error, not a second one for the line left over from it.
    ASSERT_EQ(r.Errors.size(), 1u) << c.what;
    const TleReadError& e = r.Errors[0];
    EXPECT_EQ(e.Line, c.fault.Line) << c.what;
    EXPECT_EQ(e.Fault, c.fault.Fault) << c.what;
    EXPECT_EQ(e.Field, c.fault.Field) << c.what;
    EXPECT_EQ(e.FirstColumn, c.fault.FirstColumn) << c.what;
    EXPECT_EQ(e.LastColumn, c.fault.LastColumn) << c.what;
    EXPECT_EQ(e.Text, c.fault.Text) << c.what;
    EXPECT_EQ(e.FirstLineCatalogNumber, c.fault.FirstLineCatalogNumber) << c.what;
    EXPECT_EQ(e.Length, c.fault.Length) << c.what;
    EXPECT_EQ(e.Sum, c.fault.Sum) << c.what;
    EXPECT_EQ(e.Year, c.fault.Year) << c.what;
    ASSERT_EQ(r.Sets.size(), 1u) << c.what;
    EXPECT_EQ(r.Sets[0].Name, "SSOT") << c.what;
  }
}

// Expected figures from an independent script: Epoch = (year - 1900) * 1000
// + day, Decay = the first-derivative field (n-dot/2) as written, calendar
// date of the epoch.
struct ConversionCase {
  std::string text;
  // For example, day 264.51782528 of 2008 gives 108 * 1000 + 264.51782528 = 108264.51782528.
  double epoch;
  double decay;
  double day;
  double month;
  // Counted from 1900, so 108 stands for 2008 and 126 for 2026.
  double year;
};

// The dates need the leap day: day 264 of 2008 is 20 September because 244 days end with August in
// a leap year. Day 341 of 1999 is 7 December, 334 days after the end of November's count in a
// common year.
TEST(ToKeplerElementSet, EpochDecayAndDate) {
  const std::vector<ConversionCase> cases = {
      {kIss2008, 108264.51782528, -2.182e-05, 20, 9, 108},
      {kIss1 + "\n" + kIss2, 126314.17503267, 9.346e-05, 10, 11, 126},
      {kOscar16, 99341.14501399, 3.43e-06, 7, 12, 99},
      {kGoes, 126314.28750544, -2.39e-06, 10, 11, 126},
      {kVanguard, 100179.78495062, 2.3e-07, 27, 6, 100},
  };
  for (const ConversionCase& c : cases) {
    const TleReadResult r = ReadTwoLineElements(c.text);
    ASSERT_EQ(r.Sets.size(), 1u) << c.text;
    KeplerElementSet e;
    TleRefusal refusal;
    ASSERT_TRUE(ToKeplerElementSet(r.Sets[0], e, refusal)) << refusal.Field;
    EXPECT_DOUBLE_EQ(e.Epoch, c.epoch) << c.text;
    EXPECT_DOUBLE_EQ(e.Decay, c.decay) << c.text;
    EXPECT_EQ(e.EpochDay, c.day) << c.text;
    EXPECT_EQ(e.EpochMonth, c.month) << c.text;
    EXPECT_EQ(e.EpochYear, c.year) << c.text;
    // The angles, the eccentricity and the mean motion pass through unchanged, hence the exact
    // comparison.
    EXPECT_EQ(e.Inclination, r.Sets[0].Inclination);
    EXPECT_EQ(e.Raan, r.Sets[0].Raan);
    EXPECT_EQ(e.Eccentricity, r.Sets[0].Eccentricity);
    EXPECT_EQ(e.ArgPerigee, r.Sets[0].ArgPerigee);
    EXPECT_EQ(e.MeanAnomaly, r.Sets[0].MeanAnomaly);
    EXPECT_EQ(e.MeanMotion, r.Sets[0].MeanMotion);
    EXPECT_EQ(e.EpochRevolution, r.Sets[0].Revolution);
    // Two-line elements carry no transponder or mode schedule, so the conversion fills in the same
    // four values for any of these sets.
    EXPECT_EQ(e.MaTransponderOn, 1);
    EXPECT_EQ(e.MaModeJlStart, 110);
    EXPECT_EQ(e.MaModeJlEnd, 145);
    EXPECT_EQ(e.MaTransponderOff, 256);
  }
  // The epoch as typed on the entry screen.
  EXPECT_EQ(EpochText(ReadTwoLineElements(kOscar16).Sets[0]), "99341.14501399");
  // The year 2000 is written as 100, with three digits, so the epoch stays larger than one of 1999
  // instead of falling back to 0.
  EXPECT_EQ(EpochText(ReadTwoLineElements(kVanguard).Sets[0]), "100179.78495062");
}

// These sets are well formed and read without trouble; it is the conversion that turns them down
// and names the field and the value.
TEST(ToKeplerElementSet, RefusesWhatTheEntryScreenRefuses) {
  for (const broken::RefusedSet& c : broken::kRefusedSets) {
    const TleReadResult r = ReadTwoLineElements(c.text);
    ASSERT_EQ(r.Sets.size(), 1u) << c.what;
    KeplerElementSet e;
    // A mark in the output, so a conversion that writes part of its result before refusing would
    // be noticed.
    e.Epoch = 1;
    TleRefusal refusal;
    EXPECT_FALSE(ToKeplerElementSet(r.Sets[0], e, refusal)) << c.what;
    EXPECT_EQ(refusal.Field, c.refusal.Field) << c.what;
    EXPECT_DOUBLE_EQ(refusal.Value, c.refusal.Value) << c.what;
    EXPECT_EQ(e.Epoch, 1);  // untouched
  }
}

TEST(OwnSatelliteName, FromNameLines) {
  // Letters and digits are kept and put in upper case, the rest is dropped, and the result is cut
  // to eight characters: "CSS (TIANHE)" becomes CSSTIANHE and then CSSTIANH. The two bytes of a
  // non-ASCII letter are dropped too, and a line without letters or digits gives an empty name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ISS (ZARYA)", "ISSZARYA"},   {"SO-50", "SO50"}, {"CSS (TIANHE)", "CSSTIANH"},
      {"GOES 19", "GOES19"},         {"ao-7", "AO7"},   {"OSCAR 16 (PACSAT)", "OSCAR16P"},
      {"RS-44 \xc3\xa4x", "RS44X"},  {"(-) ", ""},      {"", ""},
      {"../etc/passwd", "ETCPASSW"}, {"A_B", "AB"},
  };
  for (const auto& [line, name] : cases) EXPECT_EQ(OwnSatelliteNameFrom(line), name) << line;
}

TEST(OwnSatelliteName, GivenByTheOperator) {
  // One to eight letters, digits or underscores are accepted, in either case. The underscore is
  // allowed here although the derivation from a name line drops it.
  for (const char* good : {"A", "ISS", "RS10_11", "oscar13", "12345678"})
    EXPECT_TRUE(IsOwnSatelliteName(good)) << good;
  // Covers both wrong lengths, zero and nine, and the characters that are refused: dot, slash,
  // blank and non-ASCII bytes.
  for (const char* bad : {"", "123456789", "../X", "A.B", "A B", "/tmp", "X\xc3\xa4"})
    EXPECT_FALSE(IsOwnSatelliteName(bad)) << bad;
}

}  // namespace
}  // namespace orbit
