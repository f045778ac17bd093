// The forms of single QSO fields between the logbook and ADIF: dates and
// times as the operator typed them, the "frequency or satellite" field,
// modes and submodes, QSL answers, and the text itself (the logbook stores
// CP437, ADIF data fields are ASCII).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace logbook::adif {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const Date&) const = default;
};

// A date as typed into the logbook: D.M.YY, DD.MM.YY, D.M.YYYY,
// DD.MM.YYYY, the same with '/', DDMMYY or YYYYMMDD; blanks around it are
// ignored. Two-digit years 00-49 are 20xx, 50-99 are 19xx. Dates that do
// not exist (or lie before 1930, where ADIF starts) give nothing.
std::optional<Date> ParseTypedDate(std::string_view typed);
// QSO_DATE: YYYYMMDD.
std::optional<Date> ParseAdifDate(std::string_view value);
std::string FormatAdifDate(const Date& date);
// The logbook's own form DD.MM.YY; a year outside 1950-2049, which two
// digits would read back as another century, is kept whole as YYYYMMDD.
std::string FormatRecordDate(const Date& date);

struct Time {
  int hour = 0;
  int minute = 0;
  bool operator==(const Time&) const = default;
};

// A time as typed: HHMM, HMM, HH:MM, H:MM, HH.MM or H.MM, hours 0-23.
std::optional<Time> ParseTypedTime(std::string_view typed);
// TIME_ON: HHMM or HHMMSS (the seconds are not kept).
std::optional<Time> ParseAdifTime(std::string_view value);
// HHMM, the form of TIME_ON and of the logbook.
std::string FormatTime(const Time& time);

// The ADIF band (lower case, "20m", "70cm") that holds a frequency given
// as a decimal number of MHz ("14.2"), band edges included; empty outside
// every band or for what is not such a number.
std::string BandOfMegahertz(std::string_view megahertz);
// The ADIF band for a band name in any case ("2M", "70cm"), or empty when
// it names no ADIF band.
std::string NormalizeBand(std::string_view name);

// What the logbook's "Frequenz oder Satellit" field holds.
struct FrequencyField {
  enum class Kind { kEmpty, kMegahertz, kBand, kSatellite };
  Kind kind = Kind::kEmpty;
  std::string frequency;  // kMegahertz: the number as ADIF writes it ("14.2")
  std::string band;       // kMegahertz (when in a band) and kBand: "20m"
  std::string satellite;  // kSatellite: the text as it stands
};
// A number in MHz ("144", "14.2", "3,65") gives FREQ and BAND; a band
// ("2M", "70CM") gives BAND; anything else is a satellite's name.
FrequencyField ParseFrequencyField(std::string_view typed);

// FREQ as another logger writes it ("14.20000") in its shortest form
// ("14.2"); nothing when it is not a plain decimal number.
std::optional<std::string> ShortestMegahertz(std::string_view value);

struct Mode {
  std::string mode;
  std::string submode;  // empty when none
  bool operator==(const Mode&) const = default;
};
// MODE and SUBMODE for the logbook's mode: a submode (USB, LSB, FT4, ...)
// is written under its mode (SSB, MFSK, ...).
Mode AdifModeOf(std::string_view recordMode);
// Back: the submode when there is one ("USB"), else the mode.
std::string RecordModeOf(const Mode& mode);

// QSL_SENT / QSL_RCVD for a "J/N" answer: J -> Y, N -> N, empty or blank
// -> "" (no field); nothing for any other answer.
std::optional<std::string> AdifQslOf(std::string_view recordQsl);
// Back: Y -> J; N, R (requested) and Q (queued) -> N, since no card has
// gone; I (ignore) or empty -> ""; V (verified, the old form) -> J.
std::optional<std::string> RecordQslOf(std::string_view adifQsl);

// CP437 text as ASCII: ä ö ü ß become ae oe ue ss (Ä Ö Ü become AE OE UE,
// or Ae Oe Ue before a small letter; ß becomes SS after a capital); other
// letters their closest ASCII letter (é e, Ñ N), anything else '?'.
// `exact` is cleared when a character was not written in full (é as e,
// a symbol as '?'), so the text cannot be had back from the ASCII form.
std::string AsciiOf(std::string_view cp437, bool& exact);

// What became of an ADIF text on its way into CP437.
struct TextFate {
  bool control = false;       // control characters (below 32, and 127) became blanks
  bool approximated = false;  // a letter CP437 lacks became its closest ASCII letter or '?'
  bool notUtf8 = false;       // bytes that are not UTF-8 were read as Latin-1
  bool Changed() const { return control || approximated || notUtf8; }
};

// ADIF text from another logger as CP437: ASCII stays as it stands, UTF-8
// letters become their CP437 form, a letter CP437 lacks its closest ASCII
// letter (ł l, Š S) or '?', a byte that is no UTF-8 its Latin-1 letter,
// and every control character a blank: the logbook never holds one.
std::string Cp437OfAdifText(std::string_view text, TextFate& fate);

// An ADIF text as a message shows it: UTF-8 as it stands, a byte that is
// no UTF-8 as its Latin-1 letter, every control character a blank.
std::string DisplayOfAdifText(std::string_view text);

// The same text with every control character a blank (for the values a
// companion file keeps as the ADIF file had them); `changed` when any was.
std::string WithoutControls(std::string_view text, bool& changed);

// Satellites: the form of the name in the logbook's 4-character field and
// the name in the LoTW satellite list, with the bands of the transponder
// most used (uplink BAND, downlink BAND_RX) where there is one.
struct SatelliteName {
  std::string record;  // "Q100"; may be longer than 4 for a name the table lacks
  std::string lotw;    // "QO-100"
  std::string band;    // "13cm", or empty when the table does not say
  std::string bandRx;  // "3cm"
};
// From SAT_NAME as any logger writes it ("QO-100", "qo100", "ARISS").
SatelliteName SatelliteOfAdif(std::string_view satName);
// From the logbook's field ("Q100", "AO10", "ISS").
SatelliteName SatelliteOfRecord(std::string_view typed);

}  // namespace logbook::adif
