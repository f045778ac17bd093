/*
 * Turns the numbers of a propagation step, and the faults of a model, into the fixed texts of
 * screens and lists. Clock texts all pass through formatClockInto, which splits decimal hours into
 * parts, carries rounded seconds upward and then writes the characters in one of two ways.
 * SetStepTexts writes into the caller's OrbitTexts and reuses its strings from step to step, while
 * the Format functions return new strings. Nothing is remembered here between calls.
 */
#include "satellite/orbit_texts.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "orbit/time.h"
#include "orbit/whole_number.h"
#include "platform/cp437.h"
#include "shell/number_format.h"

namespace satellite {
namespace {

using orbit::RoundEven;
using orbit::WholeNumber;

// Keeps the sign of x: frac(-1.25) is -0.25, which is why FormatSignedDms takes absolute values of
// its parts.
double frac(double x) {
  return x - std::trunc(x);
}

// Two digits of a whole number below 100 at out; more digits as they come.
char* putTwoDigits(char* out, double value) {
  const long long n = WholeNumber<long long>(value);
  if (n >= 0 && n < 100) {
    *out++ = static_cast<char>('0' + n / 10);
    *out++ = static_cast<char>('0' + n % 10);
    return out;
  }
  // At most 20 characters with the sign, so three parts and their separators stay within the
  // callers' 72 bytes. No terminating zero is written; callers use the returned end.
  const std::string digits = std::to_string(n);
  for (char c : digits) *out++ = c;
  return out;
}

// The range packClock's digit arithmetic needs. NaN fails both comparisons and so takes the slower
// path too.
bool isTwoDigits(double x) {
  return x >= 0 && x < 100;
}

// "HH:MM:SS" of parts below 100 as the eight bytes in memory order. The step
// writes two clocks and a copy every minute; one store of a word each does
// not read back characters just written one by one.
std::uint64_t packClock(double hours, double minutes, double seconds) {
  const int parts[3] = {static_cast<int>(hours), static_cast<int>(minutes),
                        static_cast<int>(seconds)};
  const char chars[8] = {
      static_cast<char>('0' + parts[0] / 10), static_cast<char>('0' + parts[0] % 10), ':',
      static_cast<char>('0' + parts[1] / 10), static_cast<char>('0' + parts[1] % 10), ':',
      static_cast<char>('0' + parts[2] / 10), static_cast<char>('0' + parts[2] % 10)};
  std::uint64_t word = 0;
  for (int i = 0; i < 8; ++i) {
    // Places chars[0] at the lowest address on either byte order: shift 0 on a little-endian
    // machine, 56 on a big-endian one.
    const int shift = std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i;
    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(chars[i])) << shift;
  }
  return word;
}

void storeClock(std::string& text, std::uint64_t word) {
  // The string must own eight characters before memcpy writes over them; from the second step on
  // its size already fits.
  if (text.size() != 8) text.assign(8, ' ');
  std::memcpy(text.data(), &word, 8);
}

// FormatClock's text into text, reusing its storage (and into copy as well
// when one is given).
void formatClockInto(std::string& text, double h, bool withSeconds, std::string* copy = nullptr) {
  double hours = std::trunc(h);
  const double m = 60.0 * frac(h);
  // Rounding can give 60, so the carry must follow before anything is written. 23.9999 h splits
  // into 23, 59 and 59.64 s, rounded to 60; carried, that is 24:00:00, and the line after the
  // carry makes it 00:00:00.
  double seconds = RoundEven(60.0 * frac(m));
  double minutes = std::trunc(m);
  shell::CarrySixties(hours, minutes, seconds);
  // Takes off a single day: 25.5 becomes 01:30:00.
  if (hours >= 24) hours -= 24;
  if (withSeconds && isTwoDigits(hours) && isTwoDigits(minutes) && isTwoDigits(seconds)) {
    const std::uint64_t word = packClock(hours, minutes, seconds);
    storeClock(text, word);
    if (copy != nullptr) storeClock(*copy, word);
    return;
  }
  // Room for the widest parts a nonsense hour can give.
  char buffer[72];
  // Reached for "HH:MM" and for parts outside 0 to 99. Without seconds the minutes are cut, not
  // rounded, except where the seconds carried into them.
  char* end = putTwoDigits(buffer, hours);
  *end++ = ':';
  end = putTwoDigits(end, minutes);
  if (withSeconds) {
    *end++ = ':';
    end = putTwoDigits(end, seconds);
  }
  text.assign(buffer, end);
  if (copy != nullptr) copy->assign(text);
}

// Monday first, to match WeekdayNumber, which counts from 1; weekdayOf subtracts 1 for the index.
constexpr std::string_view kWeekdays[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                          "Freitag", "Samstag",  "Sonntag"};

std::string_view weekdayOf(double dayNumber) {
  return kWeekdays[orbit::WeekdayNumber(dayNumber) - 1];
}

}  // namespace

std::string WeekdayName(double dayNumber) {
  return std::string(weekdayOf(dayNumber));
}

void SetDateTexts(const orbit::WorkingDate& date, OrbitTexts& texts) {
  texts.WeekdayText =
      WeekdayName(orbit::ComputeDayNumber(date.YearSince1900, date.Month, date.Day));
}

void SetStepTexts(const orbit::OrbitState& orbit, double utcHours, double westLongitude,
                  int zoneCorrection, OrbitTexts& texts) {
  // The day changes once in 1440 steps; the text is written only then.
  const std::string_view weekday = weekdayOf(orbit.DayNumber);
  if (texts.WeekdayText != weekday) texts.WeekdayText.assign(weekday);
  formatClockInto(texts.UtcText, utcHours, true, &texts.LastUtcText);
  // West longitude becomes hours to add to UTC, kept positive. 75 degrees west gives 24 - 5 = 19,
  // and 12 h UTC becomes 31, normalized to 7 h local. 345 degrees west, which is 15 east, gives 1.
  double h0 = 24.0 - RoundEven(westLongitude / 15.0) + zoneCorrection;
  // A negative correction can push a zone near Greenwich below zero: 1 - 2 = -1 becomes 23.
  if (h0 < 0) h0 += 24.0;
  formatClockInto(texts.LocalText, orbit::Normalize24(h0 + utcHours), true);
}

std::string FormatClock(double h, bool withSeconds) {
  std::string text;
  formatClockInto(text, h, withSeconds);
  return text;
}

std::string FormatSignedDms(double x) {
  // Each part loses its sign here, and the sign is written once in front. -12.505 gives 12, 30 and
  // 18, so "-12:30:18" and two blanks.
  double degrees = std::fabs(std::trunc(x));
  const double m = 60.0 * frac(x);
  double minutes = std::fabs(std::trunc(m));
  double seconds = std::fabs(RoundEven(60.0 * frac(m)));
  shell::CarrySixties(degrees, minutes, seconds);
  char buffer[72];
  char* end = buffer;
  // Taken from x itself, because the degrees may be zero: -0.5 must still read "-00:30:00".
  if (x < 0) *end++ = '-';
  end = putTwoDigits(end, degrees);
  *end++ = ':';
  end = putTwoDigits(end, minutes);
  *end++ = ':';
  end = putTwoDigits(end, seconds);
  *end++ = ' ';
  *end++ = ' ';
  return std::string(buffer, end);
}

std::string FormatPadded(double x, int width, bool zeroBelowHorizon, double elevation) {
  // A hidden value is filled to width as well: at width 3 it reads "000".
  const bool hidden = zeroBelowHorizon && elevation < -1.0;
  std::string text =
      hidden ? std::string(1, '0') : std::to_string(WholeNumber<long long>(RoundEven(x)));
  const int missing = width - static_cast<int>(text.size());
  // A figure as long as width or longer is returned uncut; 41.6 at width 3 is filled to "042".
  if (missing <= 0) return text;
  return std::string(static_cast<std::size_t>(missing), '0') + text;
}

// The moment and the limits are rounded alike, then compared as half-open ranges, so a limit
// belongs to the mode that begins there. With on 0, L/J from 100 to 120 and off 200, 99.6 rounds
// to 100 and gives L/J, 120 gives B and 200 gives Aus. All texts are four characters wide.
std::string Oscar13Mode(double maUnits, const orbit::KeplerElementSet& el) {
  const double m = RoundEven(maUnits);
  const double on = RoundEven(el.MaTransponderOn);
  const double js = RoundEven(el.MaModeJlStart);
  const double je = RoundEven(el.MaModeJlEnd);
  const double off = RoundEven(el.MaTransponderOff);
  if ((on <= m && m < js) || (je <= m && m < off)) return "B   ";
  if (js <= m && m < je) return "L/J ";
  return "Aus ";
}

namespace {

constexpr char kOwnModel[] = "eigenes Bahnmodell";

std::string errorNumber(orbit::Sgp4Error error) {
  return std::to_string(static_cast<int>(error));
}

}  // namespace

std::string Sgp4FaultText(std::string_view name, orbit::Sgp4Error error, std::string_view dateText,
                          std::string_view clockText) {
  const std::string moment = std::string(dateText) + " " + std::string(clockText) + " UTC: ";
  // Decay gets its own wording without a number; other errors show theirs. Both end with the note
  // that the own model computes.
  if (error == orbit::Sgp4Error::kDecayed)
    return "SGP4: "_cp + std::string(name) + " verglüht am "_cp + moment + kOwnModel;
  return "SGP4-Fehler " + errorNumber(error) + " für "_cp + std::string(name) + " am " + moment +
         kOwnModel;
}

std::string ModelFaultMessage(const orbit::SatelliteModel& model, std::string_view twoLineFile) {
  // Only a refusal carries an SGP4 error number. Any other choice is reported as an unreadable
  // file, so call this only for a model fault.
  if (model.choice == orbit::ModelChoice::kSgp4Refused)
    return "SGP4 rechnet " + std::string(twoLineFile) + " nicht (Fehler " +
           errorNumber(model.refusal) + "): " + kOwnModel;
  return std::string(twoLineFile) + " nicht lesbar: Berechnung mit dem eigenen Bahnmodell";
}

// The hours pass through FormatClock, so seconds are shown and a result rounded up to 24 h reads
// 00:00:00.
std::string MaToClock(double ma, double dayNumber, double meanMotion) {
  return FormatClock(orbit::MaToHours(ma, dayNumber, meanMotion));
}

}  // namespace satellite
