/*
 * Checks how a whole logbook entry becomes an ADIF record and how a record becomes an entry again.
 * Export does not fail on unreadable values: it moves them into application fields and adds notes,
 * and import prefers those fields to restore the typed text. Import either yields an entry in the
 * forms of the entry screen or a refusal text in German. The last tests cover the key that finds
 * duplicates and the question which fields the import takes.
 */
#include "logbook/adif_qso.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace logbook::adif {
namespace {

// The entry the export tests start from and then change. Time and date are typed loosely on
// purpose, so that 9:05 must come out as 0905 and 1.2.26 as 20260201.
QsoRecord Typed() {
  QsoRecord q;
  q.call = "QQ1ABC/P";
  q.utcTime = "9:05";
  q.date = "1.2.26";
  q.rstGiven = "59";
  q.rstReceived = "57";
  q.opName = "MÜLLER"_cp;
  q.qth = "KÖLN"_cp;
  q.mode = "USB";
  q.frequency = "14.2";
  q.qslReceived = "";
  q.qslSent = "J";
  return q;
}

StationData Station() {
  StationData s;
  s.ownCall = "QQ0QQ";
  s.stationLocator = "JO40AA";
  return s;
}

// Reads one record for the import tests. EXPECT is used because the ASSERT macros need a function
// returning void; after a failed parse the empty record keeps the caller from indexing into an
// empty list.
Record Parsed(std::string_view text) {
  Document d;
  ParseError e;
  EXPECT_TRUE(ParseDocument(text, d, e)) << DescribeError(e);
  return d.records.empty() ? Record{} : d.records[0];
}

TEST(AdifQso, ExportOfACompleteQso) {
  const StationData s = Station();
  const ExportedQso e = ExportQso(Typed(), &s);
  EXPECT_TRUE(e.notes.empty());
  // Lengths are those of the converted text: MÜLLER has six characters, MUELLER counts 7. The
  // empty QSL answer for received cards leaves no field behind.
  EXPECT_EQ(FormatRecord(e.record),
            "<CALL:8>QQ1ABC/P <QSO_DATE:8>20260201 <TIME_ON:4>0905 <BAND:3>20m <FREQ:4>14.2 "
            "<MODE:3>SSB <SUBMODE:3>USB <RST_SENT:2>59 <RST_RCVD:2>57 <NAME:7>MUELLER "
            "<QTH:5>KOELN <QSL_SENT:1>Y <STATION_CALLSIGN:5>QQ0QQ <MY_GRIDSQUARE:6>JO40AA <EOR>\n");
  // Without station data the QSO stands alone.
  EXPECT_EQ(ExportQso(Typed(), nullptr).record.Find("STATION_CALLSIGN"), nullptr);
}

// An unreadable date or time is left out of its standard field, so other programs do not meet a
// bad value there. A satellite is written as SAT_NAME together with PROP_MODE, without BAND or
// FREQ.
TEST(AdifQso, ExportKeepsWhatCannotBeReadInApplicationFields) {
  QsoRecord q = Typed();
  q.date = "32.13.26";
  q.utcTime = "25:00";
  q.qslReceived = "X";
  q.frequency = "AO10";
  q.mode = "FM";
  q.opName = " ";
  const ExportedQso e = ExportQso(q, nullptr);
  EXPECT_EQ(FormatRecord(e.record),
            "<CALL:8>QQ1ABC/P <SAT_NAME:4>AO10 <PROP_MODE:3>SAT <MODE:2>FM <RST_SENT:2>59 "
            "<RST_RCVD:2>57 <QTH:5>KOELN <QSL_SENT:1>Y <APP_WELLWERK_DATE:8>32.13.26 "
            "<APP_WELLWERK_TIME:5>25:00 <APP_WELLWERK_QSL_RCVD:1>X <EOR>\n");
  ASSERT_EQ(e.notes.size(), 3u);
  EXPECT_EQ(e.notes[0], "Datum „32.13.26“ nicht lesbar");
  EXPECT_EQ(e.notes[1], "Uhrzeit „25:00“ nicht lesbar");
  EXPECT_EQ(e.notes[2], "QSL eingegangen „X“ ist weder J noch N");
}

// The round trip normalises instead of restoring: the date gains its leading zeros, the time loses
// its colon and the umlauts stay written out.
TEST(AdifQso, ImportGivesTheEntryScreensForms) {
  const ImportedQso in = ImportQso(ExportQso(Typed(), nullptr).record);
  ASSERT_TRUE(in.qso) << in.refusal;
  QsoRecord expected = Typed();
  expected.utcTime = "0905";
  expected.date = "01.02.26";
  expected.opName = "MUELLER";  // ASCII stays ASCII
  expected.qth = "KOELN";
  EXPECT_EQ(*in.qso, expected);
}

TEST(AdifQso, ImportReadsBackTheApplicationFields) {
  QsoRecord q = Typed();
  q.date = "32.13.26";
  q.utcTime = "25:00";
  q.qslReceived = "X";
  q.frequency = "AO10";
  q.opName = " ";
  q.qth = "José=1"_cp;
  const ExportedQso e = ExportQso(q, nullptr);
  // Every field stays ASCII: the typed text is escaped (é is 82 in CP437).
  ASSERT_NE(e.record.Find("APP_WELLWERK_QTH"), nullptr);
  // The equals sign starts an escape, so a typed one must be escaped as well (3D); otherwise
  // decoding could not tell the two apart.
  EXPECT_EQ(e.record.Find("APP_WELLWERK_QTH")->value, "Jos=82=3D1");
  EXPECT_EQ(e.record.Find("QTH")->value, "Jos?=1");
  const ImportedQso in = ImportQso(e.record);
  ASSERT_TRUE(in.qso) << in.refusal;
  EXPECT_EQ(in.qso->date, "32.13.26");
  EXPECT_EQ(in.qso->utcTime, "25:00");
  EXPECT_EQ(in.qso->qslReceived, "X");
  EXPECT_EQ(in.qso->frequency, "AO10");
  EXPECT_EQ(in.qso->opName, " ");
  // The application field wins over QTH, which would have given Jos?=1.
  EXPECT_EQ(in.qso->qth, "José=1"_cp);
}

// Field names may be in any case, seconds are cut off, and name and place are raised to capitals,
// including the ü. A report that is absent stays empty.
TEST(AdifQso, ImportFromAnotherLogger) {
  const ImportedQso in =
      ImportQso(Parsed("<call:6>qq2xyz <QSO_DATE:8>19851105 <TIME_ON:6>234559 <FREQ:7>432.100 "
                       "<BAND:4>70CM <MODE:3>SSB <SUBMODE:3>LSB <NAME:7>Jürgen <QTH:4>Graz "
                       "<QSL_SENT:1>R <QSL_RCVD:1>Y <COMMENT:5>hello <EOR>"));
  ASSERT_TRUE(in.qso) << in.refusal;
  const QsoRecord& q = *in.qso;
  EXPECT_EQ(q.call, "QQ2XYZ");
  EXPECT_EQ(q.date, "05.11.85");
  EXPECT_EQ(q.utcTime, "2345");
  EXPECT_EQ(q.frequency, "70CM");  // 432.1 needs five characters
  EXPECT_EQ(q.mode, "LSB");
  EXPECT_EQ(q.opName, "JÜRGEN"_cp);
  EXPECT_EQ(q.qth, "GRAZ");
  EXPECT_EQ(q.qslSent, "N");  // requested, not sent
  EXPECT_EQ(q.qslReceived, "J");
  EXPECT_EQ(q.rstGiven, "");
}

TEST(AdifQso, FrequencyFieldOnImport) {
  struct Case {
    const char* fields;
    const char* frequency;  // nullptr: refused with `refusal`
    const char* refusal;
  };
  // A satellite name goes first, then the shortened frequency if it fits four characters, then the
  // band: 144.300 shortens to 144.3, which is too long, so the band derived from it, 2M, is used.
  // An unreadable FREQ is passed over when BAND can stand in, and refused when it stands alone.
  const Case cases[] = {
      {"<FREQ:7>144.300", "2M", ""},
      {"<FREQ:6>14.200<BAND:3>20m", "14.2", ""},
      {"<FREQ:4>3.65", "3.65", ""},
      {"<FREQ:6>1296.2", "23CM", ""},
      {"<FREQ:7>10.1234", "30M", ""},
      {"<BAND:2>2m", "2M", ""},
      {"<SAT_NAME:4>AO-7<PROP_MODE:3>SAT<FREQ:6>145.95", "AO-7", ""},
      {"<FREQ:3>abc<BAND:3>20m", "20M", ""},
      {"", "", ""},
      {"<FREQ:5>222.1", nullptr, "Frequenz „222.1“ und Band „1.25m“ haben mehr als 4 Zeichen"},
      {"<FREQ:5>100.5", nullptr,
       "Frequenz „100.5“ hat mehr als 4 Zeichen und liegt in keinem Band"},
      {"<SAT_NAME:5>AO-91", nullptr, "Satellit „AO-91“ hat mehr als 4 Zeichen"},
      {"<FREQ:3>abc", nullptr, "FREQ „abc“ ist keine Frequenz in MHz"},
      {"<BAND:2>3m", nullptr, "BAND „3m“ ist unbekannt"},
  };
  for (const Case& c : cases) {
    const std::string text =
        std::string("<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130") + c.fields + "<EOR>";
    const ImportedQso in = ImportQso(Parsed(text));
    if (c.frequency) {
      ASSERT_TRUE(in.qso) << c.fields << ": " << in.refusal;
      EXPECT_EQ(in.qso->frequency, c.frequency) << c.fields;
    } else {
      EXPECT_FALSE(in.qso) << c.fields;
      EXPECT_EQ(in.refusal, c.refusal) << c.fields;
    }
  }
}

// Text that is too long is refused, not cut. The mode check looks at the value the record would
// hold, so PSK would fit but its submode PSK31 does not.
TEST(AdifQso, ImportRefusesWhatDoesNotFit) {
  struct Case {
    const char* fields;
    const char* refusal;
  };
  // Holds no call sign, because the rows bring their own and the last one tests its absence.
  const std::string base = "<QSO_DATE:8>20261222<TIME_ON:4>1130";
  const Case cases[] = {
      {"<CALL:9>QQ1ABCDEF", "Rufzeichen „QQ1ABCDEF“ hat mehr als 8 Zeichen"},
      {"<CALL:4>QQ1A<MODE:6>OLIVIA", "Betriebsart „OLIVIA“ hat mehr als 4 Zeichen"},
      {"<CALL:4>QQ1A<MODE:3>PSK<SUBMODE:5>PSK31", "Betriebsart „PSK31“ hat mehr als 4 Zeichen"},
      {"<CALL:4>QQ1A<NAME:12>Hans-Juergen", "Name „HANS-JUERGEN“ hat mehr als 8 Zeichen"},
      {"<CALL:4>QQ1A<RST_SENT:5>59+20", "Rapport gegeben „59+20“ hat mehr als 3 Zeichen"},
      {"<CALL:4>QQ1A<NAME:4>5€",
       "NAME: Zeichen „€“ (U+20AC) gibt es im Zeichensatz des "
       "Logbuchs nicht"},
      {"<CALL:4>QQ1A<QSL_SENT:1>Z", "QSL_SENT „Z“ ist unbekannt"},
      {"<NAME:4>HANS", "kein Rufzeichen (CALL)"},
  };
  for (const Case& c : cases) {
    const ImportedQso in = ImportQso(Parsed(base + c.fields + "<EOR>"));
    EXPECT_FALSE(in.qso) << c.fields;
    EXPECT_EQ(in.refusal, c.refusal) << c.fields;
  }
  // These rows cannot use the base text, which would supply the date and time they leave out.
  // Absent and unreadable values get different refusals.
  const std::pair<const char*, const char*> dates[] = {
      {"<CALL:4>QQ1A<TIME_ON:4>1130", "kein Datum (QSO_DATE)"},
      {"<CALL:4>QQ1A<QSO_DATE:8>20261322<TIME_ON:4>1130", "QSO_DATE „20261322“ ist kein Datum"},
      {"<CALL:4>QQ1A<QSO_DATE:8>20261222", "keine Uhrzeit (TIME_ON)"},
      {"<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>2460", "TIME_ON „2460“ ist keine Uhrzeit"},
  };
  for (const auto& [fields, refusal] : dates) {
    const ImportedQso in = ImportQso(Parsed(std::string(fields) + "<EOR>"));
    EXPECT_FALSE(in.qso) << fields;
    EXPECT_EQ(in.refusal, refusal) << fields;
  }
}

TEST(AdifQso, ImportKeepsTheCenturyOutsideTwoDigits) {
  const ImportedQso in = ImportQso(Parsed("<CALL:4>QQ1A<QSO_DATE:8>20500101<TIME_ON:4>0000<EOR>"));
  ASSERT_TRUE(in.qso);
  // Written with two digits, the year 50 would be read back as 1950.
  EXPECT_EQ(in.qso->date, "20500101");
}

// The key compares call, date, time and band after parsing, so 14.2 and 20M count as the same
// contact.
TEST(AdifQso, DuplicateKeyIgnoresHowItWasTyped) {
  QsoRecord a;
  a.call = "QQ1AB";
  a.date = "22.12.26";
  a.utcTime = "1130";
  a.frequency = "14.2";
  QsoRecord b = a;
  b.date = "221226";
  b.utcTime = "11:30";
  b.frequency = "20M";
  EXPECT_EQ(DuplicateKey(a), DuplicateKey(b));
  b.frequency = "14.3";  // same band
  EXPECT_EQ(DuplicateKey(a), DuplicateKey(b));
  // Each function changes one part of the key. The unary plus turns the lambdas into plain
  // function pointers; without it they would have different types and could not share one list.
  for (auto change :
       {+[](QsoRecord& q) { q.call = "QQ1AC"; }, +[](QsoRecord& q) { q.date = "23.12.26"; },
        +[](QsoRecord& q) { q.utcTime = "1131"; }, +[](QsoRecord& q) { q.frequency = "7.05"; },
        +[](QsoRecord& q) { q.frequency = "AO10"; }}) {
    QsoRecord c = a;
    change(c);
    EXPECT_NE(DuplicateKey(a), DuplicateKey(c)) << c.call << c.date << c.utcTime << c.frequency;
  }
}

TEST(AdifQso, FieldsTheImportTakes) {
  EXPECT_TRUE(IsFieldTaken({"call", "X", ""}));
  EXPECT_TRUE(IsFieldTaken({"APP_WELLWERK_DATE", "X", ""}));
  // PROP_MODE is judged by its value: SAT is what the export writes beside a satellite name, while
  // EME has no place in the record.
  EXPECT_TRUE(IsFieldTaken({"PROP_MODE", "SAT", ""}));
  EXPECT_FALSE(IsFieldTaken({"PROP_MODE", "EME", ""}));
  EXPECT_FALSE(IsFieldTaken({"COMMENT", "X", ""}));
  EXPECT_FALSE(IsFieldTaken({"APP_OTHER_X", "X", ""}));
}

}  // namespace
}  // namespace logbook::adif
