// Two-line element sets as the public element services publish them: an
// optional name line, then line 1 and line 2 of 69 fixed columns each, every
// line closed by its modulo-10 checksum. Reading is a pure function of the
// text; the conversion gives the program's own KeplerElementSet, refusing
// what the entry screen would refuse. Faults come back as values for the
// caller to word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orbit/kepler_elements.h"
#include "orbit/sgp4.h"

namespace orbit {

inline constexpr std::size_t kTleLineLength = 69;

// One set as read, the numbers converted from their columns.
struct TwoLineElementSet {
  std::string Name;           // the name line without its "0 " and outer blanks
  std::string CatalogNumber;  // columns 3-7, as written ("25544", "A0001")
  int EpochYear = 0;          // four digits: 57-99 are 19xx, 00-56 20xx
  std::string EpochDayText;   // columns 21-32, "DDD.DDDDDDDD", blanks as zeros
  double EpochDay = 0;        // day of the year, 1.0 = January 1, 0h UTC
  double MeanMotionDot = 0;   // first derivative of the mean motion / 2, rev/day^2
  double MeanMotionDdot = 0;  // second derivative / 6, rev/day^3
  double Bstar = 0;           // drag term, 1/earth radii
  double Inclination = 0;     // degrees
  double Raan = 0;            // degrees
  double Eccentricity = 0;
  double ArgPerigee = 0;   // degrees
  double MeanAnomaly = 0;  // degrees
  double MeanMotion = 0;   // revolutions per day
  double Revolution = 0;   // revolution number at epoch (wraps at 100000)
  int NameLine = 0;        // 1-based line numbers in the text; 0 without a name
  int FirstLine = 0;
  std::string Line1{};  // the two lines as read, 69 columns each
  std::string Line2{};
};

// The fields of the two lines, in the order they are read.
enum class TleField {
  CatalogNumber,   // line 1, columns 3-7
  EpochYear,       // 19-20
  EpochDay,        // 21-32
  MeanMotionDot,   // 34-43
  MeanMotionDdot,  // 45-52
  Bstar,           // 54-61
  Inclination,     // line 2, columns 9-16
  Raan,            // 18-25
  ArgPerigee,      // 35-42
  MeanAnomaly,     // 44-51
  MeanMotion,      // 53-63
  Eccentricity,    // 27-33
  Revolution,      // 64-68
};

// Why a set was skipped, and which members of TleReadError say more.
enum class TleFault {
  LineLength,           // Length
  Checksum,             // Text (column 69), Sum (what columns 1-68 give)
  ColumnNotBlank,       // FirstColumn (a separator column)
  FieldUnreadable,      // Field, FirstColumn-LastColumn, Text (those columns)
  EpochDayOutsideYear,  // Text (columns 21-32 as written), Year
  CatalogMismatch,      // Text (line 2's number), FirstLineCatalogNumber
  LinesSwapped,
  SecondWithoutFirst,
  NameWithoutLines,
  SecondMissing,
};

struct TleReadError {
  int Line = 0;  // 1-based
  TleFault Fault = TleFault::LineLength;
  TleField Field = TleField::CatalogNumber;
  std::size_t FirstColumn = 0;  // 1-based, inclusive
  std::size_t LastColumn = 0;
  std::string Text{};
  std::string FirstLineCatalogNumber{};
  std::size_t Length = 0;
  int Sum = 0;
  int Year = 0;
};

// Every set of a text, in order, and every reason a set was skipped, in
// the order of the lines. Blank lines are ignored; CR LF and trailing blanks
// are allowed.
struct TleReadResult {
  std::vector<TwoLineElementSet> Sets;
  std::vector<TleReadError> Errors;
};
TleReadResult ReadTwoLineElements(std::string_view text);

// The modulo-10 checksum of columns 1-68: each digit counts its value, each
// minus sign 1, everything else 0.
int TleChecksum(std::string_view line);

// The Epoch field's YYDDD value (YY counted from 1900) as text, e.g.
// "126351.50000000" for 2026 day 351.5.
std::string EpochText(const TwoLineElementSet& set);

// The element set the entry screen would store for this set under an own
// satellite's name: Epoch from EpochText, Decay the MeanMotionDot field as
// written (half the first derivative), the date records decoded and the schedule
// defaults. False, with the first refused field, when a value lies outside
// what the entry screen accepts.
struct TleRefusal {
  int Field = 0;  // the entry screen's field, kFirstElementField..kLastElementField
  double Value = 0;
};
bool ToKeplerElementSet(const TwoLineElementSet& set, KeplerElementSet& elements,
                        TleRefusal& refusal);

// The set's fields as SGP4 takes them: the epoch as a Julian date, the
// rest as written.
Sgp4Elements ToSgp4Elements(const TwoLineElementSet& set);

// The set's two lines as a file holds them: each closed by a line feed.
std::string TwoLineText(const TwoLineElementSet& set);

// An own satellite's name from a name line: upper-cased, ASCII letters and
// digits kept, cut to 8 ("ISS (ZARYA)" -> "ISSZARYA"); empty when nothing
// is left.
std::string OwnSatelliteNameFrom(std::string_view nameLine);

// Whether a name given by the operator is one: 1-8 of A-Z, a-z, 0-9 and "_",
// so it can only ever name a file in the current directory.
bool IsOwnSatelliteName(std::string_view name);

}  // namespace orbit
