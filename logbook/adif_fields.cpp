/*
 * Turns single QSO fields from the operator's or logbook's form into the ADIF form and back, for
 * the record-level export and import. Typed values have their outer blanks removed, are split and
 * digit-checked, and then pass a shared range check; an input that does not fit gives an empty
 * optional or an empty string, never an exception of its own. Frequencies become whole numbers of
 * 10^-9 MHz for the band search, while their written form is built from the digits themselves.
 * Bands, submodes and satellites come from constant tables searched from the top. Text goes byte
 * by byte from CP437 to ASCII, or character by character from UTF-8 (with Latin-1 as the fallback)
 * to CP437. No state outlives a call; what was lost on the way is reported through reference
 * parameters.
 */
#include "logbook/adif_fields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/clock.h"
#include "platform/cp437.h"

namespace logbook::adif {
namespace {

// The result is a view into the caller's text, so it must not outlive it. Tabs and other white
// space stay and make the later digit checks fail.
std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool allDigits(std::string_view text) {
  // Empty text is refused here, so the callers' checks of day, month, hour and so on need no
  // emptiness test of their own.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Neither checks its characters nor guards against overflow: callers test with allDigits first and
// pass at most four digits.
int number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// The last `width` digits of n, with leading zeros.
std::string digits(int n, int width) {
  std::string out(static_cast<std::size_t>(width), '0');
  // Fills from the right and stops when the width is used up, so higher digits fall away: 1987 in
  // width 2 gives "87", 5 gives "05".
  for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10)
    out[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
  return out;
}

std::string twoDigits(int n) {
  return digits(n, 2);
}

constexpr int kFirstAdifYear = 1930;

// Both date parsers end here. The upper limit keeps the year within the four digits that
// FormatAdifDate writes.
std::optional<Date> validDate(int year, int month, int day) {
  if (year < kFirstAdifYear || year > 9999 || !platform::IsValidDate(year, month, day))
    return std::nullopt;
  return Date{year, month, day};
}

int fullYear(std::string_view digits) {
  const int y = number(digits);
  // Four digits are taken literally, so "0049" is the year 49, which validDate then refuses, while
  // "49" becomes 2049 and "50" becomes 1950.
  if (digits.size() == 4) return y;
  return y < 50 ? 2000 + y : 1900 + y;
}

std::optional<Time> validTime(int hour, int minute) {
  // No test for negative values is needed, since both numbers come from plain digits. 24:00 is
  // refused.
  if (hour > 23 || minute > 59) return std::nullopt;
  return Time{hour, minute};
}

// A decimal number of MHz in units of 10^-9 MHz (so the band edges compare
// exactly); '.' or ',' as the decimal sign, digits beyond the ninth
// decimal dropped.
constexpr int kNanoDigits = 9;
std::optional<int64_t> nanoMegahertz(std::string_view text) {
  const std::size_t sign = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, sign);
  const std::string_view fraction =
      sign == std::string_view::npos ? std::string_view{} : text.substr(sign + 1);
  // A lone "." has no digits on either side and is refused; ".5" and "7." pass.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // A second decimal sign ends up in the fraction and fails here, as in "1.2.3". Signs, exponents
  // and inner blanks fail too.
  if ((!whole.empty() && !allDigits(whole)) || (!fraction.empty() && !allDigits(fraction)))
    return std::nullopt;
  // Also the overflow guard: eight whole digits and nine decimals stay below 10^17, which int64_t
  // holds. Leading zeros count towards the eight.
  if (whole.size() > 8) return std::nullopt;  // far beyond every band
  int64_t value = 0;
  for (char c : whole) value = value * 10 + (c - '0');
  // Missing decimals count as zeros: "14.2" becomes 14, then 142, and after nine rounds
  // 14200000000.
  for (int i = 0; i < kNanoDigits; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    value = value * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
  }
  return value;
}

// The number written the short way: no leading zeros but one before the
// point, no trailing zeros after it, '.' as the decimal sign.
std::optional<std::string> canonicalNumber(std::string_view text) {
  // The value serves only as the validity test. The result is built from the text, so decimals
  // beyond the ninth survive here although the band search ignores them.
  if (!nanoMegahertz(text)) return std::nullopt;
  const std::size_t sign = text.find_first_of(".,");
  std::string_view whole = text.substr(0, sign);
  std::string_view fraction =
      sign == std::string_view::npos ? std::string_view{} : text.substr(sign + 1);
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // Examples: "014,200" gives "14.2", "7.000" gives "7" and ".5" gives "0.5".
  std::string out = whole.empty() ? std::string("0") : std::string(whole);
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return out;
}

// Both edges belong to the band. Names are in lower case because NormalizeBand compares against
// them after lowering its input.
struct Band {
  const char* name;
  int64_t lowest;   // 10^-9 MHz
  int64_t highest;  // 10^-9 MHz
};

constexpr int64_t kNano = 1'000'000'000;
// The second argument counts 10^-9 MHz and is not the decimals as written: mhz(5, 60'000'000) is
// 5.06 MHz, not 5.6.
constexpr int64_t mhz(int64_t whole, int64_t nanos = 0) {
  return whole * kNano + nanos;
}

// The ADIF 3.1 bands with their edges.
constexpr std::array<Band, 33> kBands{{
    {"2190m", mhz(0, 135'700'000), mhz(0, 137'800'000)},
    {"630m", mhz(0, 472'000'000), mhz(0, 479'000'000)},
    {"560m", mhz(0, 501'000'000), mhz(0, 504'000'000)},
    {"160m", mhz(1, 800'000'000), mhz(2)},
    {"80m", mhz(3, 500'000'000), mhz(4)},
    {"60m", mhz(5, 60'000'000), mhz(5, 450'000'000)},
    {"40m", mhz(7), mhz(7, 300'000'000)},
    {"30m", mhz(10, 100'000'000), mhz(10, 150'000'000)},
    {"20m", mhz(14), mhz(14, 350'000'000)},
    {"17m", mhz(18, 68'000'000), mhz(18, 168'000'000)},
    {"15m", mhz(21), mhz(21, 450'000'000)},
    {"12m", mhz(24, 890'000'000), mhz(24, 990'000'000)},
    {"10m", mhz(28), mhz(29, 700'000'000)},
    {"8m", mhz(40), mhz(45)},
    {"6m", mhz(50), mhz(54)},
    {"5m", mhz(54, 1'000), mhz(69, 900'000'000)},
    {"4m", mhz(70), mhz(71)},
    {"2m", mhz(144), mhz(148)},
    {"1.25m", mhz(222), mhz(225)},
    {"70cm", mhz(420), mhz(450)},
    {"33cm", mhz(902), mhz(928)},
    {"23cm", mhz(1240), mhz(1300)},
    {"13cm", mhz(2300), mhz(2450)},
    {"9cm", mhz(3300), mhz(3500)},
    {"6cm", mhz(5650), mhz(5925)},
    {"3cm", mhz(10000), mhz(10500)},
    {"1.25cm", mhz(24000), mhz(24250)},
    {"6mm", mhz(47000), mhz(47200)},
    {"4mm", mhz(75500), mhz(81000)},
    {"2.5mm", mhz(119980), mhz(123000)},
    {"2mm", mhz(134000), mhz(149000)},
    {"1mm", mhz(241000), mhz(250000)},
    {"submm", mhz(300000), mhz(7500000)},
}};

// Searched by submode when exporting. The way back needs no table, since RecordModeOf simply
// prefers the submode.
struct Submode {
  const char* submode;
  const char* mode;
};

// Submodes that fit the logbook's mode field, under their ADIF mode.
constexpr std::array<Submode, 8> kSubmodes{{
    {"USB", "SSB"},
    {"LSB", "SSB"},
    {"FT4", "MFSK"},
    {"FST4", "MFSK"},
    {"JS8", "MFSK"},
    {"Q65", "MFSK"},
    {"C4FM", "DIGITALVOICE"},
    {"DMR", "DIGITALVOICE"},
}};

// CP437 codes, not Latin-1. They lie outside the ASCII letter runs, so the case tests below must
// name them one by one.
constexpr uint8_t kSmallAe = 0x84, kSmallOe = 0x94, kSmallUe = 0x81;
constexpr uint8_t kCapitalAe = 0x8E, kCapitalOe = 0x99, kCapitalUe = 0x9A;
constexpr uint8_t kSharpS = 0xE1;

// Other accented letters count as neither capital nor small, so they do not influence how AsciiOf
// writes a neighbouring umlaut or ß.
bool isCapital(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || c == kCapitalAe || c == kCapitalOe || c == kCapitalUe;
}
bool isSmall(uint8_t c) {
  return (c >= 'a' && c <= 'z') || c == kSmallAe || c == kSmallOe || c == kSmallUe || c == kSharpS;
}

// One UTF-8 sequence at text[i], strictly: no stray continuation bytes,
// no overlong forms, no surrogates. Advances i on success.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<uint8_t>(text[i]);
  int more = 0;
  char32_t cp = 0;
  // The smallest code point that needs a sequence of this length; anything below it was written in
  // an overlong form.
  char32_t least = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    more = 1, cp = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, cp = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, cp = lead & 0x07u, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // i + more is the index of the last byte needed, so a sequence cut off by the end of the text is
  // refused before any read beyond it.
  if (i + static_cast<std::size_t>(more) >= text.size()) return std::nullopt;
  for (int k = 1; k <= more; ++k) {
    const auto c = static_cast<uint8_t>(text[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3Fu);
  }
  // Catches what the lead byte alone does not show: E0 80 80 decodes to 0, below 0x800, and a lead
  // of F4 can reach past 0x10FFFF.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // i moves only on success; after a failure it still points at the lead byte.
  i += static_cast<std::size_t>(more) + 1;
  return cp;
}

// The closest ASCII letter of a Latin letter with a mark (Latin-1 and
// Latin Extended-A, U+00C0 to U+017F), of the typographic quotes and
// dashes, or 0.
char closestAscii(char32_t cp) {
  // Indexed by cp - 0xC0, so the position of each character matters. '?' marks a letter without a
  // close ASCII one and is turned into 0 below, leaving the substitute to the caller.
  static constexpr std::string_view kLatin1 =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUY?s"
      "aaaaaaaceeeeiiiidnooooo/ouuuuy?y";
  // One character for each of the 128 code points from U+0100, in order: U+0142 (ł) has index 66
  // and finds 'l'. A character added or dropped would shift all that follow.
  static constexpr std::string_view kExtendedA =
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSs"
      "SsSsSs"
      "TtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0xC0 && cp < 0x100) return kLatin1[cp - 0xC0] == '?' ? 0 : kLatin1[cp - 0xC0];
  if (cp >= 0x100 && cp < 0x180) return kExtendedA[cp - 0x100];
  switch (cp) {
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
      return '-';
    case 0x2018:
    case 0x2019:
    case 0x201A:
      return '\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
      return '"';
    default:
      return 0;
  }
}
}  // namespace

std::optional<Date> ParseTypedDate(std::string_view typed) {
  const std::string_view t = trimBlanks(typed);
  // The two forms run in opposite order, and the length decides: "050324" is read from the back as
  // 5 March 2024, "20240305" from the front as the same day.
  if (allDigits(t)) {
    if (t.size() == 6)
      return validDate(fullYear(t.substr(4, 2)), number(t.substr(2, 2)), number(t.substr(0, 2)));
    if (t.size() == 8)
      return validDate(number(t.substr(0, 4)), number(t.substr(4, 2)), number(t.substr(6, 2)));
    return std::nullopt;
  }
  const std::size_t first = t.find_first_of("./");
  if (first == std::string_view::npos) return std::nullopt;
  // The second separator must be the same character as the first, so "5.3/24" is refused.
  const char separator = t[first];
  const std::size_t second = t.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view day = t.substr(0, first);
  const std::string_view month = t.substr(first + 1, second - first - 1);
  const std::string_view year = t.substr(second + 1);
  // A third separator lands in the year and fails the digit test, as do blanks between the parts
  // and empty parts.
  if (!allDigits(day) || day.size() > 2 || !allDigits(month) || month.size() > 2 ||
      !allDigits(year) || (year.size() != 2 && year.size() != 4))
    return std::nullopt;
  return validDate(fullYear(year), number(month), number(day));
}

std::optional<Date> ParseAdifDate(std::string_view value) {
  // Unlike the typed form, blanks are not removed here; a padded value is refused by its length or
  // its digits.
  if (value.size() != 8 || !allDigits(value)) return std::nullopt;
  return validDate(number(value.substr(0, 4)), number(value.substr(4, 2)),
                   number(value.substr(6, 2)));
}

std::string FormatAdifDate(const Date& date) {
  return digits(date.year, 4) + twoDigits(date.month) + twoDigits(date.day);
}

std::string FormatRecordDate(const Date& date) {
  // The limits must match the window in fullYear: 2050 written as "50" would be read back as 1950.
  // ParseTypedDate reads both forms returned here.
  if (date.year < 1950 || date.year > 2049) return FormatAdifDate(date);
  return twoDigits(date.day) + "." + twoDigits(date.month) + "." + twoDigits(date.year);
}

std::optional<Time> ParseTypedTime(std::string_view typed) {
  const std::string_view t = trimBlanks(typed);
  const std::size_t separator = t.find_first_of(":.");
  if (separator != std::string_view::npos) {
    const std::string_view hour = t.substr(0, separator);
    const std::string_view minute = t.substr(separator + 1);
    // The minutes need both digits: "9:05" passes, while "9:5" is refused. A second separator
    // falls into the minutes and fails.
    if (!allDigits(hour) || hour.size() > 2 || !allDigits(minute) || minute.size() != 2)
      return std::nullopt;
    return validTime(number(hour), number(minute));
  }
  if (!allDigits(t) || (t.size() != 3 && t.size() != 4)) return std::nullopt;
  // The last two digits are the minutes, whatever is before them the hour: "905" is 9:05.
  return validTime(number(t.substr(0, t.size() - 2)), number(t.substr(t.size() - 2)));
}

std::optional<Time> ParseAdifTime(std::string_view value) {
  if ((value.size() != 4 && value.size() != 6) || !allDigits(value)) return std::nullopt;
  // The seconds are checked although they are dropped, so "120575" is no time. IdentityOf relies
  // on this before it takes the seconds from the same text.
  if (value.size() == 6 && number(value.substr(4, 2)) > 59) return std::nullopt;
  return validTime(number(value.substr(0, 2)), number(value.substr(2, 2)));
}

std::string FormatTime(const Time& time) {
  return twoDigits(time.hour) + twoDigits(time.minute);
}

std::string BandOfMegahertz(std::string_view megahertz) {
  const std::optional<int64_t> value = nanoMegahertz(megahertz);
  if (!value) return "";
  // Edges are inclusive, and the first match wins. 54 MHz is 6m, because 5m begins at 54.000001.
  for (const Band& b : kBands)
    if (*value >= b.lowest && *value <= b.highest) return b.name;
  return "";
}

std::string NormalizeBand(std::string_view name) {
  // Only the outer blanks go: "2M" becomes "2m" and is found, "2 M" is not.
  std::string lower(trimBlanks(name));
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const Band& b : kBands)
    if (lower == b.name) return lower;
  return "";
}

FrequencyField ParseFrequencyField(std::string_view typed) {
  FrequencyField f;
  const std::string_view t = trimBlanks(typed);
  if (t.empty()) return f;
  // The order of the attempts decides the kind: a number first, then a band, and what is neither
  // counts as a satellite. "2" is thus a frequency, "2m" a band.
  if (std::optional<std::string> number = canonicalNumber(t)) {
    f.kind = FrequencyField::Kind::kMegahertz;
    f.frequency = *number;
    // May stay empty: a number outside the bands, such as "13.5", is still kMegahertz, and the
    // export then writes FREQ without BAND.
    f.band = BandOfMegahertz(*number);
    return f;
  }
  f.band = NormalizeBand(t);
  if (!f.band.empty()) {
    f.kind = FrequencyField::Kind::kBand;
    return f;
  }
  // Nothing is refused here, so a band name not in the table, such as "21m", is also taken as a
  // satellite's name.
  f.kind = FrequencyField::Kind::kSatellite;
  f.satellite = std::string(t);
  return f;
}

std::optional<std::string> ShortestMegahertz(std::string_view value) {
  const std::string_view t = trimBlanks(value);
  if (t.find(',') != std::string_view::npos) return std::nullopt;  // ADIF uses '.'
  return canonicalNumber(t);
}

Mode AdifModeOf(std::string_view recordMode) {
  const std::string_view m = trimBlanks(recordMode);
  // The comparison is case-sensitive: "FT4" gives MFSK with FT4, but "ft4" comes back as a mode of
  // its own. IdentityOf therefore puts the mode in capitals first.
  for (const Submode& s : kSubmodes)
    if (m == s.submode) return Mode{s.mode, s.submode};
  return Mode{std::string(m), ""};
}

std::string RecordModeOf(const Mode& mode) {
  return mode.submode.empty() ? mode.mode : mode.submode;
}

std::optional<std::string> AdifQslOf(std::string_view recordQsl) {
  const std::string_view q = trimBlanks(recordQsl);
  // An empty string and nothing differ for the export: the first writes no field, the second keeps
  // the typed text in an application field and adds a note.
  if (q.empty()) return std::string();
  if (q == "J") return std::string("Y");
  if (q == "N") return std::string("N");
  return std::nullopt;
}

std::optional<std::string> RecordQslOf(std::string_view adifQsl) {
  std::string q(trimBlanks(adifQsl));
  for (char& c : q)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (q.empty() || q == "I") return std::string();
  if (q == "Y" || q == "V") return std::string("J");
  if (q == "N" || q == "R" || q == "Q") return std::string("N");
  // importQsl stores an empty answer for this and reports the original value.
  return std::nullopt;
}

std::string AsciiOf(std::string_view cp437, bool& exact) {
  exact = true;
  std::string out;
  out.reserve(cp437.size() + 4);
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const auto c = static_cast<uint8_t>(cp437[i]);
    // The neighbours decide the case of a two-letter replacement: "Ärger" gives "Aerger", "ÄRGER"
    // gives "AERGER". An Ä at the end of the text has no small letter after it and gives "AE".
    const bool smallNext = i + 1 < cp437.size() && isSmall(static_cast<uint8_t>(cp437[i + 1]));
    const bool capitalBefore = i > 0 && isCapital(static_cast<uint8_t>(cp437[i - 1]));
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c == kSmallAe) {
      out += "ae";
    } else if (c == kSmallOe) {
      out += "oe";
    } else if (c == kSmallUe) {
      out += "ue";
    } else if (c == kCapitalAe || c == kCapitalOe || c == kCapitalUe) {
      out += c == kCapitalAe ? 'A' : c == kCapitalOe ? 'O' : 'U';
      out += smallNext ? 'e' : 'E';
    } else if (c == kSharpS) {
      // "STRAßE" becomes "STRASSE" and "Straße" becomes "Strasse"; only the byte just before
      // counts.
      out += capitalBefore ? "SS" : "ss";
    } else {
      const char close = closestAscii(platform::Cp437ToUnicode(c));
      out += close ? close : '?';
      // Umlauts and ß leave exact true although the text changes. Exporter::Text therefore also
      // compares the result with the original to decide whether to keep the exact text.
      exact = false;
    }
  }
  return out;
}

namespace {
// The character at text[i], advancing i: UTF-8 where it is, else an old
// logger's Latin-1 (or Windows) byte as its letter, `notUtf8` then set.
char32_t characterAt(std::string_view text, std::size_t& i, bool& notUtf8) {
  const std::size_t start = i;
  if (std::optional<char32_t> cp = decodeUtf8(text, i)) return *cp;
  notUtf8 = true;
  // Only the one byte is consumed, so the next call starts afresh behind it and the callers' loops
  // always advance.
  i = start + 1;
  // Latin-1 byte values equal their code points: a lone 0xE4 is U+00E4, ä.
  return static_cast<uint8_t>(text[start]);
}
}  // namespace

std::string Cp437OfAdifText(std::string_view text, TextFate& fate) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = characterAt(text, i, fate.notUtf8);
    // Each control character becomes one blank, so a CR LF pair leaves two. The flags in fate are
    // only ever set here, so the caller passes a fresh one for each field.
    if (cp < 0x20 || cp == 0x7F) {
      out += ' ';
      fate.control = true;
      continue;
    }
    const std::optional<uint8_t> code = platform::UnicodeToCp437(cp);
    // The glyphs of CP437's control range would be control bytes in the record.
    if (code && *code >= 0x20 && *code != 0x7F) {
      out += static_cast<char>(*code);
      continue;
    }
    const char close = closestAscii(cp);
    out += close ? close : '?';
    fate.approximated = true;
  }
  return out;
}

std::string DisplayOfAdifText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Required by characterAt but not used further: a message shows the text without saying how it
  // was read.
  bool notUtf8 = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = characterAt(text, i, notUtf8);
    // C1 controls as well: a terminal takes them for commands.
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) cp = U' ';
    platform::AppendUtf8(out, cp);
  }
  return out;
}

std::string WithoutControls(std::string_view text, bool& changed) {
  std::string out(text);
  for (char& c : out) {
    // Working on bytes is enough in UTF-8 too, since the bytes of a multi-byte sequence are all
    // 0x80 or above. The length stays the same, and changed is set but never cleared.
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) {
      c = ' ';
      changed = true;
    }
  }
  return out;
}

namespace {

// The satellites of the LoTW list an operator of this logbook meets, with
// their form in the logbook's 4-character field. Names of the pattern
// "AO-85" need no entry for the name alone (the dash goes, and comes back
// on export), only for their bands.
struct KnownSatellite {
  // In capitals, as is the record form, because both lookups compare them with names put through
  // upperAsciiText.
  const char* lotw;
  const char* record;
  const char* band;    // uplink
  const char* bandRx;  // downlink
};
constexpr KnownSatellite kSatellites[] = {
    {"QO-100", "Q100", "13cm", "3cm"},
    {"ARISS", "ISS", "2m", "2m"},
    {"SO-50", "SO50", "2m", "70cm"},
    {"RS-44", "RS44", "2m", "70cm"},
    {"FO-29", "FO29", "2m", "70cm"},
    {"FO-20", "FO20", "2m", "70cm"},
    {"UO-14", "UO14", "2m", "70cm"},
    {"AO-27", "AO27", "2m", "70cm"},
    // Two transponders, 2 m up and 10 m down or 70 cm up and 2 m down:
    // which one was used the name does not tell.
    {"AO-7", "AO7", "", ""},
    {"AO-10", "AO10", "70cm", "2m"},
    {"AO-13", "AO13", "70cm", "2m"},
    {"AO-73", "AO73", "70cm", "2m"},
    {"AO-85", "AO85", "70cm", "2m"},
    {"AO-91", "AO91", "70cm", "2m"},
    {"AO-92", "AO92", "70cm", "2m"},
    {"PO-101", "P101", "70cm", "2m"},
    {"CAS-4A", "CS4A", "70cm", "2m"},
    {"CAS-4B", "CS4B", "70cm", "2m"},
    {"TO-108", "T108", "", ""},
    {"HO-113", "H113", "", ""},
    {"SO-121", "S121", "", ""},
};

std::string upperAsciiText(std::string_view text) {
  std::string out(trimBlanks(text));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string withoutDashes(std::string_view name) {
  std::string out;
  // Blanks go as well, so "QO 100" and "QO-100" both become "QO100".
  for (char c : name)
    if (c != '-' && c != ' ') out += c;
  return out;
}

SatelliteName fromTable(const KnownSatellite& k) {
  return SatelliteName{k.record, k.lotw, k.band, k.bandRx};
}

bool isLetter(char c) {
  return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

SatelliteName SatelliteOfAdif(std::string_view satName) {
  const std::string name = upperAsciiText(satName);
  const std::string bare = withoutDashes(name);
  // The index ties this line to the table's order: the ARISS entry must stay second.
  if (name == "ISS") return fromTable(kSatellites[1]);
  // Three spellings lead to an entry: the list's own "QO-100", the one without its dash "QO100",
  // and the logbook's "Q100".
  for (const KnownSatellite& k : kSatellites)
    if (name == k.lotw || bare == withoutDashes(k.lotw) || name == k.record) return fromTable(k);
  // An unknown name keeps its dash for the list and loses it for the record: "XW-2A" is stored as
  // "XW2A". A record form that is too long is cut by the import, not here.
  return SatelliteName{bare, name, "", ""};
}

SatelliteName SatelliteOfRecord(std::string_view typed) {
  const std::string name = upperAsciiText(typed);
  for (const KnownSatellite& k : kSatellites)
    if (name == k.record || name == withoutDashes(k.lotw)) return fromTable(k);
  // "AO85" is AO-85 in the list, "XW2A" XW-2A.
  std::string lotw = name;
  // Restores the dash that SatelliteOfAdif removed, for two letters followed by a digit. The
  // length test comes first so that the three indexes exist; other names go out unchanged.
  if (name.size() >= 3 && isLetter(name[0]) && isLetter(name[1]) && isDigit(name[2]))
    lotw = name.substr(0, 2) + "-" + name.substr(2);
  return SatelliteName{name, lotw, "", ""};
}

}  // namespace logbook::adif
