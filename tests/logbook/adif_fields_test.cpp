/*
 * Checks the conversions between what an operator types, what the logbook record stores and what
 * an ADIF file holds. Many tests walk a table of inputs with their expected results and print the
 * input when a row fails. Depending on the function, unreadable input gives a missing result or an
 * empty string; the date and time loops turn the missing result into "" so that one column covers
 * both outcomes. Texts marked _cp are in CP437, the character set of the record. The tests share
 * no state.
 */
#include "logbook/adif_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace logbook::adif {
namespace {

// Two-digit years fall in 1950 to 2049: 49 gives 2049, 50 gives 1950. A year written out is
// refused before 1930. Both separators must be the same; without any, six digits read as day,
// month, year and eight as year, month, day, so 221226 and 20261222 are one date.
TEST(AdifFields, TypedDates) {
  struct Case {
    const char* typed;
    const char* adif;  // "" when it cannot be read
  };
  const Case cases[] = {
      {"1.2.26", "20260201"},
      {"22.12.26", "20261222"},
      {"22.12.2026", "20261222"},
      {"1.2.2026", "20260201"},
      {"221226", "20261222"},
      {"22/12/26", "20261222"},
      {"1/2/26", "20260201"},
      {"20261222", "20261222"},
      {" 5.6.85 ", "19850605"},
      {"31.12.49", "20491231"},
      {"01.01.50", "19500101"},
      {"010100", "20000101"},
      {"29.02.24", "20240229"},
      {"29.02.00", "20000229"},
      {"29.02.25", ""},
      {"31.04.26", ""},
      {"32.12.26", ""},
      {"22.13.26", ""},
      {"0.12.26", ""},
      {"22.12.1926", ""},
      {"01.01.1930", "19300101"},
      {"22.12", ""},
      {"22-12-26", ""},
      {"22.12/26", ""},
      {"22.12.206", ""},
      {"2212266", ""},
      {"123.1.26", ""},
      {"", ""},
      {"gestern", ""},
  };
  for (const Case& c : cases) {
    const std::optional<Date> d = ParseTypedDate(c.typed);
    EXPECT_EQ(d ? FormatAdifDate(*d) : "", c.adif) << "typed " << c.typed;
  }
}

TEST(AdifFields, AdifDatesAndTheRecordForm) {
  EXPECT_EQ(ParseAdifDate("20261222"), (Date{2026, 12, 22}));
  EXPECT_EQ(ParseAdifDate("19300101"), (Date{1930, 1, 1}));
  for (const char* bad : {"19291231", "2026122", "202612222", "20261322", "2026-12-", ""})
    EXPECT_FALSE(ParseAdifDate(bad)) << bad;

  // The record form uses two year digits only from 1950 to 2049, the span ParseTypedDate maps them
  // back into. Outside it the eight-digit form is stored: 01.01.50 written for 2050 would come
  // back as 1950.
  EXPECT_EQ(FormatRecordDate({2026, 12, 22}), "22.12.26");
  EXPECT_EQ(FormatRecordDate({1985, 6, 5}), "05.06.85");
  EXPECT_EQ(FormatRecordDate({1950, 1, 1}), "01.01.50");
  EXPECT_EQ(FormatRecordDate({2049, 12, 31}), "31.12.49");
  // Two digits would read these back in another century.
  EXPECT_EQ(FormatRecordDate({1949, 12, 31}), "19491231");
  EXPECT_EQ(FormatRecordDate({2050, 1, 1}), "20500101");
}

// Typed times need two minute digits, while the hour may have one, with ':' or '.' or nothing
// between. 930 is thus 09:30, but 12 and 12:5 are refused.
TEST(AdifFields, Times) {
  struct Case {
    const char* typed;
    const char* hhmm;
  };
  const Case typed[] = {
      {"1130", "1130"},  {"930", "0930"},    {"09:30", "0930"}, {"9:30", "0930"}, {"9.30", "0930"},
      {"23:59", "2359"}, {" 0000 ", "0000"}, {"000", "0000"},   {"2400", ""},     {"1260", ""},
      {"12:5", ""},      {"12:345", ""},     {"123:45", ""},    {"12345", ""},    {"12", ""},
      {"1:2:3", ""},     {"", ""},           {"12h30", ""},
  };
  for (const Case& c : typed) {
    const std::optional<Time> t = ParseTypedTime(c.typed);
    EXPECT_EQ(t ? FormatTime(*t) : "", c.hhmm) << "typed " << c.typed;
  }
  // TIME_ON takes four or six digits and no separator. Seconds are checked although FormatTime
  // drops them: 113059 gives 1130, but 113060 is no time.
  const Case adif[] = {{"1130", "1130"}, {"113059", "1130"}, {"000000", "0000"}, {"113060", ""},
                       {"2400", ""},     {"11300", ""},      {"930", ""},        {"11:30", ""}};
  for (const Case& c : adif) {
    const std::optional<Time> t = ParseAdifTime(c.typed);
    EXPECT_EQ(t ? FormatTime(*t) : "", c.hhmm) << "TIME_ON " << c.typed;
  }
}

// The ends of a band belong to it: 1.8 and 2 are 160m, 1.7999 and 2.0001 are nothing. Where two
// bands touch, the lower one wins, so 54 is 6m and 54.000001 is 5m. The row 148.000000001 rules
// out single-precision arithmetic, which would round it to 148 and so into the 2m band.
TEST(AdifFields, BandEdges) {
  struct Case {
    const char* megahertz;
    const char* band;
  };
  const Case cases[] = {
      {"0.1357", "2190m"},
      {"0.1356", ""},
      {"0.475", "630m"},
      {"1.8", "160m"},
      {"2", "160m"},
      {"2.0001", ""},
      {"1.7999", ""},
      {"3.65", "80m"},
      {"5.06", "60m"},
      {"7.3", "40m"},
      {"7.31", ""},
      {"10", ""},
      {"10.1", "30m"},
      {"14.35", "20m"},
      {"14.3501", ""},
      {"18.1", "17m"},
      {"21.45", "15m"},
      {"24.99", "12m"},
      {"29.7", "10m"},
      {"40", "8m"},
      {"50", "6m"},
      {"54", "6m"},
      {"54.000001", "5m"},
      {"70.5", "4m"},
      {"144", "2m"},
      {"145.9", "2m"},
      {"148.000000001", ""},
      {"222", "1.25m"},
      {"432.1", "70cm"},
      {"1296", "23cm"},
      {"2320", "13cm"},
      {"3400", "9cm"},
      {"5760", "6cm"},
      {"10368", "3cm"},
      {"24048", "1.25cm"},
      {"47088", "6mm"},
      {"76000", "4mm"},
      {"122250", "2.5mm"},
      {"134000", "2mm"},
      {"241000", "1mm"},
      {"300000", "submm"},
      {"abc", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BandOfMegahertz(c.megahertz), c.band) << c.megahertz;
  EXPECT_EQ(NormalizeBand("70CM"), "70cm");
  EXPECT_EQ(NormalizeBand("2m"), "2m");
  EXPECT_EQ(NormalizeBand("3M"), "");
}

// One typed field holds a frequency, a band or a satellite, and the text decides which. A number
// is a frequency even when it lies in no band; a known band name is a band; whatever else is not
// blank counts as a satellite, which is how 3M and 14.. get there.
TEST(AdifFields, FrequencyFieldForms) {
  using Kind = FrequencyField::Kind;
  struct Case {
    const char* typed;
    Kind kind;
    const char* frequency;
    const char* band;
    const char* satellite;
  };
  // Numbers are normalized on the way: a comma becomes a point, needless zeros go and a missing
  // leading zero is added, so 014.20 yields 14.2 and .475 yields 0.475.
  const Case cases[] = {
      {"144", Kind::kMegahertz, "144", "2m", ""},
      {"14.2", Kind::kMegahertz, "14.2", "20m", ""},
      {"3.65", Kind::kMegahertz, "3.65", "80m", ""},
      {"3,65", Kind::kMegahertz, "3.65", "80m", ""},
      {"014.20", Kind::kMegahertz, "14.2", "20m", ""},
      {".475", Kind::kMegahertz, "0.475", "630m", ""},
      {"10", Kind::kMegahertz, "10", "", ""},  // a number, but in no band
      {"2M", Kind::kBand, "", "2m", ""},
      {"70CM", Kind::kBand, "", "70cm", ""},
      {"20M ", Kind::kBand, "", "20m", ""},
      {"AO10", Kind::kSatellite, "", "", "AO10"},
      {"RS12", Kind::kSatellite, "", "", "RS12"},
      {"3M", Kind::kSatellite, "", "", "3M"},  // no such band
      {"14..", Kind::kSatellite, "", "", "14.."},
      {"", Kind::kEmpty, "", "", ""},
      {"   ", Kind::kEmpty, "", "", ""},
  };
  for (const Case& c : cases) {
    const FrequencyField f = ParseFrequencyField(c.typed);
    EXPECT_EQ(f.kind, c.kind) << c.typed;
    EXPECT_EQ(f.frequency, c.frequency) << c.typed;
    EXPECT_EQ(f.band, c.band) << c.typed;
    EXPECT_EQ(f.satellite, c.satellite) << c.typed;
  }
}

// Trailing zeros and a bare point are dropped, as in 1296.000 to 1296, and blanks around the
// number are ignored. A comma is refused here, although ParseFrequencyField accepts it from the
// keyboard.
TEST(AdifFields, ShortestMegahertz) {
  EXPECT_EQ(ShortestMegahertz("14.20000"), "14.2");
  EXPECT_EQ(ShortestMegahertz("144.300"), "144.3");
  EXPECT_EQ(ShortestMegahertz("0.4750"), "0.475");
  EXPECT_EQ(ShortestMegahertz("1296.000"), "1296");
  EXPECT_EQ(ShortestMegahertz(" 3.650 "), "3.65");
  EXPECT_EQ(ShortestMegahertz("7"), "7");
  EXPECT_FALSE(ShortestMegahertz("14,2"));
  EXPECT_FALSE(ShortestMegahertz("14.2 MHz"));
  EXPECT_FALSE(ShortestMegahertz(""));
}

TEST(AdifFields, ModesAndSubmodes) {
  EXPECT_EQ(AdifModeOf("USB"), (Mode{"SSB", "USB"}));
  EXPECT_EQ(AdifModeOf("LSB"), (Mode{"SSB", "LSB"}));
  EXPECT_EQ(AdifModeOf("FT4"), (Mode{"MFSK", "FT4"}));
  EXPECT_EQ(AdifModeOf("DMR"), (Mode{"DIGITALVOICE", "DMR"}));
  EXPECT_EQ(AdifModeOf("SSB"), (Mode{"SSB", ""}));
  EXPECT_EQ(AdifModeOf("CW "), (Mode{"CW", ""}));
  EXPECT_EQ(AdifModeOf(""), (Mode{"", ""}));
  // The record has one mode field for ADIF's two. On the way back the submode wins when there is
  // one, because the mode can be derived from it again.
  EXPECT_EQ(RecordModeOf({"SSB", "USB"}), "USB");
  EXPECT_EQ(RecordModeOf({"SSB", ""}), "SSB");
  EXPECT_EQ(RecordModeOf({"PSK", "PSK31"}), "PSK31");
}

// Blank and unreadable answers stay apart: a blank gives an empty string, X and JA give no value
// at all, so a caller can report them.
TEST(AdifFields, QslAnswers) {
  EXPECT_EQ(AdifQslOf("J"), "Y");
  EXPECT_EQ(AdifQslOf("N"), "N");
  EXPECT_EQ(AdifQslOf(""), "");
  EXPECT_EQ(AdifQslOf(" "), "");
  EXPECT_FALSE(AdifQslOf("X"));
  EXPECT_FALSE(AdifQslOf("JA"));
  // Several codes fall together here, so the step cannot be undone from the record alone: R is
  // stored as N, and N goes out as N.
  const std::pair<const char*, const char*> back[] = {
      {"Y", "J"}, {"y", "J"}, {"V", "J"}, {"N", "N"}, {"R", "N"}, {"Q", "N"}, {"I", ""}, {"", ""},
  };
  for (const auto& [adif, record] : back) EXPECT_EQ(RecordQslOf(adif), record) << adif;
  EXPECT_FALSE(RecordQslOf("Z"));
}

// Neighbouring letters decide the case: Ü gives Ue in Übach but UE in MÜLLER, and ß gives SS after
// the capitals of GROß but ss on its own. These spellings count as exact, unlike a letter that
// merely loses its accent.
TEST(AdifFields, UmlautsBecomeAsciiOnExport) {
  struct Case {
    std::string cp437;
    const char* ascii;
  };
  const Case cases[] = {
      {"MÜLLER"_cp, "MUELLER"}, {"Müller"_cp, "Mueller"},
      {"Übach"_cp, "Uebach"},   {"ÄÖÜ"_cp, "AEOEUE"},
      {"GROß"_cp, "GROSS"},     {"Straße"_cp, "Strasse"},
      {"ß"_cp, "ss"},           {"Köln-Dünnwald"_cp, "Koeln-Duennwald"},
      {"SAMUEL", "SAMUEL"},
  };
  for (const Case& c : cases) {
    // Starts at the opposite of the expected value, so the check below passes only if AsciiOf sets
    // the flag itself.
    bool exact = false;
    EXPECT_EQ(AsciiOf(c.cp437, exact), c.ascii) << c.ascii;
    EXPECT_TRUE(exact) << c.ascii;
  }
  // Other letters lose their marks, and the text is no longer exact.
  bool exact = true;
  EXPECT_EQ(AsciiOf("José"_cp, exact), "Jose");
  EXPECT_FALSE(exact);
  EXPECT_EQ(AsciiOf("½"_cp, exact), "?");
  EXPECT_FALSE(exact);
}

// Text that is not valid UTF-8 is read as Latin-1, so C0 AF becomes two characters, the first
// reduced to A and the second to '?'. Each control character turns into exactly one blank, which
// is why CR LF leaves two. The flags are independent, and a lone 80 byte counts as approximated,
// not as a control character.
TEST(AdifFields, Utf8BecomesCp437OnImport) {
  struct Case {
    std::string text;
    std::string cp437;
    bool control, approximated, notUtf8;
  };
  const Case cases[] = {
      // ASCII stays as it stands: no umlauts are made out of ue or ae.
      {"MUELLER", "MUELLER", false, false, false},
      {"SAMUEL", "SAMUEL", false, false, false},
      {"Müller", "Müller"_cp, false, false, false},
      {"ÄÖÜäöüß", "ÄÖÜäöüß"_cp, false, false, false},
      {"José", "José"_cp, false, false, false},  // CP437 has é
      // Letters CP437 lacks: the closest ASCII letter, else '?'.
      {"Łukasz Ślęczka", "Lukasz Sleczka", false, true, false},
      {"Tomáš Dvořák", "Tomás Dvorák"_cp, false, true, false},  // á is in CP437, š ř are not
      {"5€", "5?", false, true, false},
      {"„Hi“ – ok", "\"Hi\" - ok", false, true, false},
      // The glyphs of CP437's control range would be control bytes.
      {"☺", "?", false, true, false},
      // Control characters, also in a multi-line field: blanks.
      {"a\tb\r\nc\x7F", "a b  c ", true, false, false},
      // Bytes that are no UTF-8: an old logger's Latin-1.
      {"M\xFCller", "Müller"_cp, false, false, true},
      {"AB\xC3", "ABA", false, true, true},  // Ã, which CP437 lacks: A
      {"\xC0\xAF", "A?", false, true, true},
      {"\x80", "?", false, true, true},
  };
  for (const Case& c : cases) {
    TextFate fate;
    EXPECT_EQ(Cp437OfAdifText(c.text, fate), c.cp437) << c.text;
    EXPECT_EQ(fate.control, c.control) << c.text;
    EXPECT_EQ(fate.approximated, c.approximated) << c.text;
    EXPECT_EQ(fate.notUtf8, c.notUtf8) << c.text;
  }
}

// The record name has to fit four characters and still lead back to the full one: qo100 is stored
// as Q100, from which the export finds QO-100. Names in the table may be shortened freely, as
// CAS-4A to CS4A.
TEST(AdifFields, SatelliteNamesBetweenTheFieldAndLotw) {
  struct Case {
    const char* adif;    // SAT_NAME as some logger writes it
    const char* record;  // the logbook's field
    const char* lotw;    // what the export writes
    const char* band;
    const char* bandRx;
  };
  const Case cases[] = {
      {"QO-100", "Q100", "QO-100", "13cm", "3cm"},
      {"qo100", "Q100", "QO-100", "13cm", "3cm"},
      {"ARISS", "ISS", "ARISS", "2m", "2m"},
      {"ISS", "ISS", "ARISS", "2m", "2m"},
      {"SO-50", "SO50", "SO-50", "2m", "70cm"},
      {"RS-44", "RS44", "RS-44", "2m", "70cm"},
      {"FO-29", "FO29", "FO-29", "2m", "70cm"},
      {"AO-7", "AO7", "AO-7", "", ""},
      {"AO-91", "AO91", "AO-91", "70cm", "2m"},
      {"AO-10", "AO10", "AO-10", "70cm", "2m"},
      {"PO-101", "P101", "PO-101", "70cm", "2m"},
      {"CAS-4A", "CS4A", "CAS-4A", "70cm", "2m"},
      // Not in the table: the dash goes, and comes back after two letters.
      {"XW-2A", "XW2A", "XW-2A", "", ""},
      {"EO-88", "EO88", "EO-88", "", ""},
  };
  for (const Case& c : cases) {
    const SatelliteName in = SatelliteOfAdif(c.adif);
    EXPECT_EQ(in.record, c.record) << c.adif;
    // Fed with the name just stored, not the file's spelling, so the row proves that the record
    // alone is enough for the way back. Empty bands are a valid result, as for AO-7.
    const SatelliteName out = SatelliteOfRecord(in.record);
    EXPECT_EQ(out.lotw, c.lotw) << c.adif;
    EXPECT_EQ(out.band, c.band) << c.adif;
    EXPECT_EQ(out.bandRx, c.bandRx) << c.adif;
    EXPECT_LE(in.record.size(), 4u) << c.adif;
  }
  // A longer name the table lacks keeps its letters: the import cuts it.
  EXPECT_EQ(SatelliteOfAdif("TEVEL-3").record, "TEVEL3");
  // A name typed on the entry screen that is no list form goes out as typed.
  EXPECT_EQ(SatelliteOfRecord("OSCR").lotw, "OSCR");
}

}  // namespace
}  // namespace logbook::adif
