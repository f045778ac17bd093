#include "orbit/two_line_elements.h"

#include <cmath>
#include <span>

#include "platform/number_conversion.h"

namespace orbit {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}

// Columns first..last (1-based, inclusive) of a line of full length.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
  return line.substr(first - 1, last - first + 1);
}

// The number as the entry screen converts typed text, so that an imported
// value and the same digits typed in are the same double.
double toReal(std::string_view text) {
  return static_cast<double>(platform::ParseDosReal(text));
}

// Leading blanks, an optional sign when allowed, digits with at most one
// point, at least one digit, nothing after.
bool isDecimalField(std::string_view text, bool signAllowed) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (signAllowed && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = 0;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    if (isDigit(text[pos])) {
      ++digits;
    } else if (text[pos] == '.' && !point) {
      point = true;
    } else {
      // A blank behind the first digit ends here too, so "51.6 " is refused rather than cut short.
      return false;
    }
  }
  // Blanks alone, a lone sign or a lone point get this far without a digit.
  return digits > 0;
}

// Leading blanks and digits only (revolution number); all blanks is 0.
bool isCountField(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  for (; pos < text.size(); ++pos)
    if (!isDigit(text[pos])) return false;
  return true;
}

// The 8-column exponent form " 12345-3" = +0.12345e-3: sign, five digits
// after an implied point, the exponent's sign and digit.
bool readExponentField(std::string_view text, double& value) {
  // Both callers pass exactly 8 columns, so the fixed indexes 0 to 7 are in range.
  const char sign = text[0];
  if (sign != ' ' && sign != '+' && sign != '-') return false;
  for (std::size_t k = 1; k <= 5; ++k)
    if (!isDigit(text[k])) return false;
  if ((text[6] != '+' && text[6] != '-') || !isDigit(text[7])) return false;
  // Rebuilt as ordinary text so that it takes the same conversion as the other fields: " 12345-3"
  // becomes "0.12345e-3".
  std::string decimal = sign == '-' ? "-0." : "0.";
  decimal.append(text.substr(1, 5));
  decimal += 'e';
  decimal += text[6];
  decimal += text[7];
  value = toReal(decimal);
  return true;
}

// Catalogue numbers: five digits (leading blanks allowed), or the letter
// form of numbers above 99999 (a letter and four digits).
bool isCatalogNumber(std::string_view text) {
  // Only the first column may hold a letter: "A0001" passes, while "1A001" goes on to the digit
  // test and fails.
  if (isUpper(text[0])) {
    for (std::size_t k = 1; k < 5; ++k)
      if (!isDigit(text[k])) return false;
    return true;
  }
  // isCountField accepts five blanks, which are no catalogue number.
  return isCountField(text) && text != "     ";
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// One column range of a line and the field it holds.
struct Field {
  std::size_t first;
  std::size_t last;
  TleField id;
};

// Line stays 0 here; ReadTwoLineElements fills it in, since the readers see a line's text but not
// its place.
TleReadError fault(TleFault kind) {
  TleReadError e;
  e.Fault = kind;
  return e;
}

// Text becomes an owned copy, so the error can outlive the text that was read.
TleReadError fieldFault(const Field& f, std::string_view line) {
  TleReadError e = fault(TleFault::FieldUnreadable);
  e.Field = f.id;
  e.FirstColumn = f.first;
  e.LastColumn = f.last;
  e.Text = std::string(columns(line, f.first, f.last));
  return e;
}

// Separator columns that must be blank, for each line.
constexpr std::size_t kBlanks1[] = {2, 9, 18, 33, 44, 53, 62, 64};
// The mean motion ends at column 63 and the revolution number starts at 64, so no separator
// follows column 52.
constexpr std::size_t kBlanks2[] = {2, 8, 17, 26, 34, 43, 52};

// Length, checksum and blank separators of one element line; the fault
// when it fails.
bool checkLineFrame(std::string_view line, std::span<const std::size_t> blanks, TleReadError& why) {
  // Must come first, as the steps below index up to column 69. splitLines has already cut trailing
  // blanks, so a line with a blank last column counts as short.
  if (line.size() != kTleLineLength) {
    why = fault(TleFault::LineLength);
    why.Length = line.size();
    return false;
  }
  const int sum = TleChecksum(line);
  if (!isDigit(line[68]) || line[68] - '0' != sum) {
    why = fault(TleFault::Checksum);
    why.Text = std::string(1, line[68]);
    why.Sum = sum;
    return false;
  }
  // Letters, points and plus signs count 0 in the checksum, so one in a separator column can pass
  // it and is found only here.
  for (std::size_t column : blanks) {
    if (line[column - 1] != ' ') {
      why = fault(TleFault::ColumnNotBlank);
      why.FirstColumn = column;
      why.LastColumn = column;
      return false;
    }
  }
  return true;
}

// Reads line 1's fields into set; the fault when a field is unreadable.
bool readFirstLine(std::string_view line, TwoLineElementSet& set, TleReadError& why) {
  // A false return can leave set partly filled; the caller keeps it only when both lines have been
  // read.
  if (!checkLineFrame(line, kBlanks1, why)) return false;
  const Field catalog{3, 7, TleField::CatalogNumber};
  if (!isCatalogNumber(columns(line, 3, 7))) {
    why = fieldFault(catalog, line);
    return false;
  }
  set.CatalogNumber = std::string(columns(line, 3, 7));

  const Field year{19, 20, TleField::EpochYear};
  const std::string_view yy = columns(line, 19, 20);
  if (!isDigit(yy[0]) || !isDigit(yy[1])) {
    why = fieldFault(year, line);
    return false;
  }
  const int twoDigits = (yy[0] - '0') * 10 + (yy[1] - '0');
  set.EpochYear = twoDigits >= 57 ? 1900 + twoDigits : 2000 + twoDigits;

  const Field day{21, 32, TleField::EpochDay};
  const std::string_view dayText = columns(line, 21, 32);
  // The point must stand in the fourth column, leaving three places for the day: "  5.50000000"
  // and "005.50000000" both pass.
  if (dayText[3] != '.' || !isDecimalField(dayText, false)) {
    why = fieldFault(day, line);
    return false;
  }
  set.EpochDayText = std::string(dayText);
  // EpochText puts the year directly in front of this text, so the day must keep three digits: "
  // 5.50000000" of 2026 has to give "126005.50000000".
  for (char& c : set.EpochDayText)
    if (c == ' ') c = '0';
  set.EpochDay = toReal(set.EpochDayText);
  const double daysInYear = isLeapYear(set.EpochYear) ? 366 : 365;
  // The upper limit is exclusive: in a year of 365 days, 365.99 is still December 31, but 366.0 is
  // already the next January 1.
  if (set.EpochDay < 1 || set.EpochDay >= daysInYear + 1) {
    why = fault(TleFault::EpochDayOutsideYear);
    why.Text = std::string(dayText);
    why.Year = set.EpochYear;
    return false;
  }

  const Field dot{34, 43, TleField::MeanMotionDot};
  // The only plain decimal field that may carry a sign; "-.00001234" passes without a digit before
  // the point.
  if (!isDecimalField(columns(line, 34, 43), true)) {
    why = fieldFault(dot, line);
    return false;
  }
  set.MeanMotionDot = toReal(columns(line, 34, 43));
  const Field ddot{45, 52, TleField::MeanMotionDdot};
  if (!readExponentField(columns(line, 45, 52), set.MeanMotionDdot)) {
    why = fieldFault(ddot, line);
    return false;
  }
  const Field bstar{54, 61, TleField::Bstar};
  if (!readExponentField(columns(line, 54, 61), set.Bstar)) {
    why = fieldFault(bstar, line);
    return false;
  }
  return true;
}

struct AngleField {
  Field field;
  double TwoLineElementSet::*value;
};

bool readSecondLine(std::string_view line, TwoLineElementSet& set, TleReadError& why) {
  if (!checkLineFrame(line, kBlanks2, why)) return false;
  const std::string_view catalog = columns(line, 3, 7);
  // Compared as text, so both lines must write the number alike: " 1234" does not match "01234".
  if (catalog != set.CatalogNumber) {
    why = fault(TleFault::CatalogMismatch);
    why.Text = std::string(catalog);
    why.FirstLineCatalogNumber = set.CatalogNumber;
    return false;
  }
  static const AngleField kDecimals[] = {
      {{9, 16, TleField::Inclination}, &TwoLineElementSet::Inclination},
      {{18, 25, TleField::Raan}, &TwoLineElementSet::Raan},
      {{35, 42, TleField::ArgPerigee}, &TwoLineElementSet::ArgPerigee},
      {{44, 51, TleField::MeanAnomaly}, &TwoLineElementSet::MeanAnomaly},
      {{53, 63, TleField::MeanMotion}, &TwoLineElementSet::MeanMotion},
  };
  for (const AngleField& a : kDecimals) {
    const std::string_view text = columns(line, a.field.first, a.field.last);
    if (!isDecimalField(text, false)) {
      why = fieldFault(a.field, line);
      return false;
    }
    set.*a.value = toReal(text);
  }
  // The eccentricity's decimal point is implied before its seven digits.
  const Field eccentricity{27, 33, TleField::Eccentricity};
  const std::string_view digits = columns(line, 27, 33);
  for (char c : digits) {
    if (!isDigit(c)) {
      why = fieldFault(eccentricity, line);
      return false;
    }
  }
  // "0006703" becomes 0.0006703. With seven digits and nothing else allowed, the value stays below
  // 1.
  set.Eccentricity = toReal("0." + std::string(digits));
  const Field revolution{64, 68, TleField::Revolution};
  if (!isCountField(columns(line, 64, 68))) {
    why = fieldFault(revolution, line);
    return false;
  }
  const std::string_view rev = columns(line, 64, 68);
  // Blanks pass isCountField but hold no digits to convert, so they get their 0 here.
  set.Revolution = rev == "     " ? 0 : toReal(rev);
  return true;
}

enum class LineKind { Name, First, Second };

// The text is a view into the caller's string and must not outlive it. The number counts blank
// lines as well, so it matches the line's place in the text.
struct Line {
  int number;
  std::string_view text;
};

// Looks at two characters only, so a damaged element line is still reported as one and not taken
// for a name. A name line must therefore not begin with "1 " or "2 ".
LineKind kindOf(std::string_view text) {
  if (text.size() >= 2 && text[1] == ' ' && (text[0] == '1' || text[0] == '2'))
    return text[0] == '1' ? LineKind::First : LineKind::Second;
  return LineKind::Name;
}

// The lines that are not blank, without CR and trailing blanks.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Without a final line feed the last line runs to the end of the text; start then lands one
    // past it and the loop ends.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    if (!line.empty()) lines.push_back({number, line});
    start = end + 1;
  }
  return lines;
}

std::string nameOf(std::string_view line) {
  if (line.size() >= 2 && line[0] == '0' && line[1] == ' ') line.remove_prefix(2);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return std::string(line);
}

}  // namespace

int TleChecksum(std::string_view line) {
  int sum = 0;
  // Column 69 is the checksum itself and stays out of the sum. A shorter text is summed as far as
  // it goes: "1 25-3" gives 1+2+5+1+3 = 12, so 2.
  const std::size_t n = line.size() < 68 ? line.size() : 68;
  for (std::size_t k = 0; k < n; ++k) {
    if (isDigit(line[k])) sum += line[k] - '0';
    if (line[k] == '-') sum += 1;
  }
  return sum % 10;
}

TleReadResult ReadTwoLineElements(std::string_view text) {
  TleReadResult result;
  const std::vector<Line> lines = splitLines(text);
  const std::size_t n = lines.size();
  auto kind = [&](std::size_t k) { return kindOf(lines[k].text); };
  auto fail = [&](int line, TleReadError e) {
    e.Line = line;
    result.Errors.push_back(std::move(e));
  };
  // A line 2 followed by its line 1 is a swapped pair; skip both.
  auto secondWithoutFirst = [&](std::size_t k) {
    if (k + 1 < n && kind(k + 1) == LineKind::First) {
      fail(lines[k].number, fault(TleFault::LinesSwapped));
      return k + 2;
    }
    fail(lines[k].number, fault(TleFault::SecondWithoutFirst));
    return k + 1;
  };

  std::size_t k = 0;
  // At each turn k stands on the first line not yet dealt with, and each branch moves it on by at
  // least one, so the loop ends on any text.
  while (k < n) {
    TwoLineElementSet set;
    if (kind(k) == LineKind::Second) {
      k = secondWithoutFirst(k);
      continue;
    }
    if (kind(k) == LineKind::Name) {
      // Of two names in a row only the first is reported; the second may still head a set.
      if (k + 1 >= n || kind(k + 1) == LineKind::Name) {
        fail(lines[k].number, fault(TleFault::NameWithoutLines));
        ++k;
        continue;
      }
      set.Name = nameOf(lines[k].text);
      set.NameLine = lines[k].number;
      ++k;
      // The name is dropped with the lines. As set is made anew each turn, it cannot pass to a
      // later set.
      if (kind(k) == LineKind::Second) {
        k = secondWithoutFirst(k);
        continue;
      }
    }
    // Line 1 at k.
    set.FirstLine = lines[k].number;
    if (k + 1 >= n || kind(k + 1) != LineKind::Second) {
      fail(lines[k].number, fault(TleFault::SecondMissing));
      ++k;
      continue;
    }
    TleReadError why;
    if (!readFirstLine(lines[k].text, set, why)) {
      fail(lines[k].number, why);
    } else if (!readSecondLine(lines[k + 1].text, set, why)) {
      fail(lines[k + 1].number, why);
    } else {
      set.Line1 = std::string(lines[k].text);
      set.Line2 = std::string(lines[k + 1].text);
      result.Sets.push_back(set);
    }
    k += 2;
  }
  return result;
}

std::string EpochText(const TwoLineElementSet& set) {
  // Years from 2000 on give three digits, so the value keeps rising over the century: 1999 gives
  // 99 and 2000 gives 100.
  return std::to_string(set.EpochYear - 1900) + set.EpochDayText;
}

bool ToKeplerElementSet(const TwoLineElementSet& set, KeplerElementSet& elements,
                        TleRefusal& refusal) {
  // Filled locally and copied out at the end, so elements stays untouched when a value is refused.
  KeplerElementSet e;
  // Converted from the joined text, because year * 1000 + day could round differently from the
  // same digits typed in.
  e.Epoch = toReal(EpochText(set));
  e.Inclination = set.Inclination;
  e.Raan = set.Raan;
  e.Eccentricity = set.Eccentricity;
  e.ArgPerigee = set.ArgPerigee;
  e.MeanAnomaly = set.MeanAnomaly;
  e.MeanMotion = set.MeanMotion;
  // The field as written (what the bulletins call the decay rate): the
  // model takes the mean motion of the date, n0 + Decay*dt, for the whole
  // of dt, so its phase gains Decay*dt^2, as the set's own (n-dot/2)*dt^2.
  // Twice the field would run ahead twice as fast.
  e.Decay = set.MeanMotionDot;
  e.EpochRevolution = set.Revolution;
  // Stops at the first refused field and reports it with its value. The defaults and the date
  // decoding below run only once all fields are accepted.
  for (int field = kFirstElementField; field <= kLastElementField; ++field) {
    const double value = ElementField(e, field);
    if (!AcceptsElementValue(field, value, false)) {
      refusal = {field, value};
      return false;
    }
  }
  DefaultDecay(e, kOwnSatelliteCode);
  ApplyScheduleDefaults(e);
  DecodeEpochDate(e);
  elements = e;
  return true;
}

Sgp4Elements ToSgp4Elements(const TwoLineElementSet& set) {
  Sgp4Elements e;
  // Takes the four-digit year and the day of the year, not the packed value that EpochText builds.
  e.epochJulianDate = TleEpochJulianDate(set.EpochYear, set.EpochDay);
  e.bstar = set.Bstar;
  // No factor here or in the next line: the columns already hold the first derivative halved and
  // the second divided by 6.
  e.meanMotionDotHalf = set.MeanMotionDot;
  e.meanMotionDdotSixth = set.MeanMotionDdot;
  e.inclinationDeg = set.Inclination;
  e.raanDeg = set.Raan;
  e.eccentricity = set.Eccentricity;
  e.argPerigeeDeg = set.ArgPerigee;
  e.meanAnomalyDeg = set.MeanAnomaly;
  e.meanMotionRevPerDay = set.MeanMotion;
  return e;
}

std::string TwoLineText(const TwoLineElementSet& set) {
  // Gives back the lines character for character, so their checksums still hold. Both are empty in
  // a set that did not come from ReadTwoLineElements.
  return set.Line1 + "\n" + set.Line2 + "\n";
}

std::string OwnSatelliteNameFrom(std::string_view nameLine) {
  std::string name;
  for (char c : nameLine) {
    // Counts the characters kept, not those read, so blanks and brackets use up no places: "NOAA
    // 19 [+]" gives "NOAA19".
    if (name.size() == 8) break;
    // Plain ASCII arithmetic that does not depend on the locale; bytes outside ASCII match none of
    // the ranges and are dropped.
    if (isLower(c)) c = static_cast<char>(c - 'a' + 'A');
    if (isUpper(c) || isDigit(c)) name += c;
  }
  return name;
}

bool IsOwnSatelliteName(std::string_view name) {
  // The empty result OwnSatelliteNameFrom can give is refused here.
  if (name.empty() || name.size() > 8) return false;
  // Points, slashes and blanks fail, so a name can hold neither a path nor an extension.
  for (char c : name)
    if (!isUpper(c) && !isLower(c) && !isDigit(c) && c != '_') return false;
  return true;
}

}  // namespace orbit
