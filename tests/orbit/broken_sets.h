// Broken element sets and how the parser reports them, and readable sets
// the entry screen would refuse: the orbit suite checks the values, the
// wellwerk-tle suite the messages made of them. Checksums of changed lines
// re-computed with an independent script.
#pragma once

#include <string>
#include <vector>

#include "orbit/two_line_elements.h"
#include "tests/orbit/published_sets.h"

namespace broken {

using orbit::TleFault;
using orbit::TleField;
using orbit::TleReadError;

// One input with the complete report expected for it. Each set is meant to carry a single fault,
// otherwise the result would depend on the order of the parser's checks.
struct BrokenSet {
  const char* what;
  std::string text;
  // Lines and columns count from 1, and both column ends are inclusive. Members not named in an
  // entry keep their defaults. For a checksum fault, Text is the digit found and Sum the one
  // computed.
  TleReadError fault;
};

// Cutting off the last digit leaves 68 characters, which is reported as a length fault and not as
// a checksum fault. In the shifted set the inclination starts one column early, so columns 9 to 16
// hold "51.6416 " and the trailing blank makes the field unreadable. Day 366.175 fails because
// 2026 has 365 days. The strings are put together at start-up from the published sets, so that
// header must stay included above.
inline const std::vector<BrokenSet> kBrokenSets = {
    {"checksum",
     "X\n" + published::kIss1.substr(0, 68) + "5\n" + published::kIss2 + "\n",
     {.Line = 2, .Fault = TleFault::Checksum, .Text = "5", .Sum = 6}},
    {"checksum of line 2",
     "X\n" + published::kIss1 + "\n" + published::kIss2.substr(0, 68) + "0\n",
     {.Line = 3, .Fault = TleFault::Checksum, .Text = "0", .Sum = 2}},
    {"short line",
     "X\n" + published::kIss1 + "\n" + published::kIss2.substr(0, 68) + "\n",
     {.Line = 3, .Fault = TleFault::LineLength, .Length = 68}},
    {"long line",
     "X\n" + published::kIss1 + "0\n" + published::kIss2 + "\n",
     {.Line = 2, .Fault = TleFault::LineLength, .Length = 70}},
    {"separator not blank",
     "1 25544U098067A   26314.17503267  .00009346  00000+0  17575-3 0  9996\n" + published::kIss2 +
         "\n",
     {.Line = 1, .Fault = TleFault::ColumnNotBlank, .FirstColumn = 9, .LastColumn = 9}},
    {"swapped",
     "X\n" + published::kIss2 + "\n" + published::kIss1 + "\n",
     {.Line = 2, .Fault = TleFault::LinesSwapped}},
    {"swapped without name",
     published::kIss2 + "\n" + published::kIss1 + "\n",
     {.Line = 1, .Fault = TleFault::LinesSwapped}},
    {"line 2 missing",
     "X\n" + published::kIss1 + "\n",
     {.Line = 2, .Fault = TleFault::SecondMissing}},
    {"line 2 alone",
     "X\n" + published::kIss2 + "\n",
     {.Line = 2, .Fault = TleFault::SecondWithoutFirst}},
    {"name alone", "X\n", {.Line = 1, .Fault = TleFault::NameWithoutLines}},
    {"other satellite's line 2",
     published::kIss1 + "\n" + published::kCss2 + "\n",
     {.Line = 2,
      .Fault = TleFault::CatalogMismatch,
      .Text = "48274",
      .FirstLineCatalogNumber = "25544"}},
    {"shifted columns",
     "2008\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
     "2 25544 51.6416  247.4627 0006703 130.5360 325.0288 15.72125391563537\n",
     {.Line = 3,
      .Fault = TleFault::FieldUnreadable,
      .Field = TleField::Inclination,
      .FirstColumn = 9,
      .LastColumn = 16,
      .Text = "51.6416 "}},
    {"letter in an exponent field",
     "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -1160A-4 0  2921\n"
     "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n",
     {.Line = 1,
      .Fault = TleFault::FieldUnreadable,
      .Field = TleField::Bstar,
      .FirstColumn = 54,
      .LastColumn = 61,
      .Text = "-1160A-4"}},
    {"exponent without sign",
     "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606 4 0  2926\n"
     "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n",
     {.Line = 1,
      .Fault = TleFault::FieldUnreadable,
      .Field = TleField::Bstar,
      .FirstColumn = 54,
      .LastColumn = 61,
      .Text = "-11606 4"}},
    {"day 366 in a common year",
     "1 25544U 98067A   26366.17503267  .00009346  00000+0  17575-3 0  9993\n" + published::kIss2 +
         "\n",
     {.Line = 1, .Fault = TleFault::EpochDayOutsideYear, .Text = "366.17503267", .Year = 2026}},
};

// Readable sets with a value outside what the entry screen takes.
struct RefusedSet {
  const char* what;
  std::string text;
  // The field number, counted as in AcceptsElementValue, followed by the value read: 1 epoch, 4
  // eccentricity, 7 mean motion, 8 decay.
  orbit::TleRefusal refusal;
};

// These sets parse without a fault; only the range check turns them down. The 1980 set breaks two
// limits, as its decay .01431103 is also beyond 0.01, but the refusal names the epoch, the lower
// field number. Eccentricity is written without its decimal point, so 0000000 reads as 0, and zero
// is outside the range. The mean motion of exactly 17 shows that this upper limit itself is
// refused.
inline const std::vector<RefusedSet> kRefusedSets = {
    // The SGP4 verification file's set of 1980, blank fields and all.
    {"epoch before the entry screen's first",
     "1 11801U          80230.29629788  .01431103  00000-0  14311-1      13\n"
     "2 11801  46.7916 230.4354 7318036  47.4722  10.4117  2.28537848    13\n",
     {1, 80230.29629788}},
    // A decaying satellite: .16154492 is far beyond 0.01.
    {"decay",
     "1 28350U 04020A   06167.21788666  .16154492  76267-5  18678-3 0  8894\n"
     "2 28350  64.9977 345.6130 0024870 260.7578  99.9590 16.47856722116490\n",
     {8, 0.16154492}},
    {"eccentricity 0",
     "1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  9994\n"
     "2 60133   0.0034  70.9232 0000000 225.8123 141.0578  1.00272638  8427\n",
     {4, 0}},
    {"mean motion",
     published::kIss1 + "\n2 25544  51.6322 297.6644 0007292   8.9462 351.1656 17.00000000594382\n",
     {7, 17}},
};

}  // namespace broken
