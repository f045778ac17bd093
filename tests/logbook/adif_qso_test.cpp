/*
 * Checks how a whole QSO travels between the logbook record and an ADIF record, in both
 * directions. ExportQso writes standard fields, adds application fields where these would lose
 * what was typed, and notes what it could not read. ImportQso prefers the application fields, fits
 * values into the short fields of the record, and returns either a QSO or a refusal, along with
 * reports of what was shortened and the original values it kept. Those kept values feed a later
 * export and IdentityOf, so information the record has no room for survives. Most expectations
 * compare complete texts, so field order and wording are part of what is checked.
 */
#include "logbook/adif_qso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace logbook::adif {
namespace {

// The baseline QSO that many tests alter. Its date and time are readable but not in standard form,
// and its name and QTH hold umlauts, so an export needs an application field for each of the four.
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

// Gives the first record of the text. A parse error is recorded as a failure but does not stop the
// test, hence the empty record when there is none to index.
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
  // In the escape, '=' is followed by the two hex digits of a CP437 byte, so the six bytes of
  // MÜLLER become the eight characters M=9ALLER. The empty qslReceived leaves no QSL_RCVD field
  // behind. Umlauts count as exactly transliterated, which is why there is no note.
  EXPECT_EQ(FormatRecord(e.record),
            "<CALL:8>QQ1ABC/P <QSO_DATE:8>20260201 <TIME_ON:4>0905 <BAND:3>20m <FREQ:4>14.2 "
            "<MODE:3>SSB <SUBMODE:3>USB <RST_SENT:2>59 <RST_RCVD:2>57 <NAME:7>MUELLER "
            "<QTH:5>KOELN <QSL_SENT:1>Y <STATION_CALLSIGN:5>QQ0QQ <MY_GRIDSQUARE:6>JO40AA "
            // The exact text beside the transliterated one (Ü is 9A in CP437, Ö 99).
            "<APP_WELLWERK_NAME:8>M=9ALLER <APP_WELLWERK_QTH:6>K=99LN "
            // And the time and date as typed, where the standard form differs.
            "<APP_WELLWERK_TIME:4>9:05 <APP_WELLWERK_DATE:6>1.2.26 <EOR>\n");
  // Without station data the QSO stands alone.
  EXPECT_EQ(ExportQso(Typed(), nullptr).record.Find("STATION_CALLSIGN"), nullptr);
}

// An unreadable date or time gets no standard field: the typed text goes into the application
// field alone, and a note names it. The satellite typed as a frequency expands to SAT_NAME,
// PROP_MODE and both bands. A blank name is left out without a note.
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
            "<CALL:8>QQ1ABC/P <SAT_NAME:5>AO-10 <PROP_MODE:3>SAT <BAND:4>70cm <BAND_RX:2>2m "
            "<MODE:2>FM <RST_SENT:2>59 <RST_RCVD:2>57 <QTH:5>KOELN <QSL_SENT:1>Y "
            "<APP_WELLWERK_DATE:8>32.13.26 <APP_WELLWERK_TIME:5>25:00 <APP_WELLWERK_QTH:6>K=99LN "
            "<APP_WELLWERK_QSL_RCVD:1>X <EOR>\n");
  ASSERT_EQ(e.notes.size(), 3u);
  EXPECT_EQ(e.notes[0], "Datum „32.13.26“ nicht lesbar");
  EXPECT_EQ(e.notes[1], "Uhrzeit „25:00“ nicht lesbar");
  EXPECT_EQ(e.notes[2], "QSL eingegangen „X“ ist weder J noch N");
}

// With the application fields the typed forms come back unchanged, 9:05 and umlauts included.
// Without them the import has to choose forms of its own: 0905, and 01.02.26 with leading zeros.
TEST(AdifQso, ImportGivesTheEntryScreensForms) {
  // The export imports back to the very record, from its application fields.
  const Record exported = ExportQso(Typed(), nullptr).record;
  const ImportedQso in = ImportQso(exported);
  ASSERT_TRUE(in.qso) << in.refusal;
  EXPECT_EQ(*in.qso, Typed());
  EXPECT_TRUE(in.kept.empty());
  EXPECT_TRUE(in.shortened.empty());
  // The standard fields alone give the entry screen's forms.
  Record standard;
  // Searching backwards from position 0 can match only at the start, so this drops names that
  // begin with APP_ and no others.
  for (const Field& f : exported.fields)
    if (f.name.rfind("APP_", 0) != 0) standard.fields.push_back(f);
  const ImportedQso plain = ImportQso(standard);
  ASSERT_TRUE(plain.qso) << plain.refusal;
  QsoRecord expected = Typed();
  expected.utcTime = "0905";
  expected.date = "01.02.26";
  expected.opName = "MUELLER";  // ASCII stays ASCII
  expected.qth = "KOELN";
  EXPECT_EQ(*plain.qso, expected);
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
  // The '=' in the typed text is itself escaped, as 3D, since a plain one would read as the start
  // of an escape. Unlike an umlaut, é has no exact ASCII spelling, so the export also adds a note.
  EXPECT_EQ(e.record.Find("APP_WELLWERK_QTH")->value, "Jos=82=3D1");
  EXPECT_EQ(e.record.Find("QTH")->value, "Jose=1");
  EXPECT_NE(std::find(e.notes.begin(), e.notes.end(), "QTH „José=1“ als „Jose=1“"), e.notes.end());
  const ImportedQso in = ImportQso(e.record);
  ASSERT_TRUE(in.qso) << in.refusal;
  EXPECT_EQ(in.qso->date, "32.13.26");
  EXPECT_EQ(in.qso->utcTime, "25:00");
  EXPECT_EQ(in.qso->qslReceived, "X");
  EXPECT_EQ(in.qso->frequency, "AO10");
  EXPECT_EQ(in.qso->opName, " ");
  EXPECT_EQ(in.qso->qth, "José=1"_cp);
}

// An application field may be empty in a file from elsewhere: the name and
// QTH still become one blank, as the entry screen stores them, so an export
// and a new import give back the same QSO. Found by fuzz/adif_import_fuzz.cpp.
TEST(AdifQso, EmptyApplicationFieldsGiveABlankNameAndQth) {
  const ImportedQso in =
      ImportQso(Parsed("<CALL:4>1QAQ<QSO_DATE:8>20261222<TIME_ON:4>1130<APP_WELLWERK_NAME:0>"
                       "<APP_WELLWERK_QTH:0><EOR>"));
  ASSERT_TRUE(in.qso) << in.refusal;
  EXPECT_EQ(in.qso->opName, " ");
  EXPECT_EQ(in.qso->qth, " ");
  // The export writes nothing for a blank name, and the import makes a blank of the missing field,
  // so the second pass must end at the same record.
  const ImportedQso again = ImportQso(ExportQso(*in.qso, nullptr).record);
  ASSERT_TRUE(again.qso) << again.refusal;
  EXPECT_EQ(*again.qso, *in.qso);
}

// A call of blanks only in an application field is no call, as an empty
// CALL is not. Found by fuzz/adif_import_fuzz.cpp.
TEST(AdifQso, BlankCallInAnApplicationFieldIsRefused) {
  const ImportedQso in = ImportQso(
      Parsed("<APP_WELLWERK_CALL:2>  <QSO_DATE:8>20261222<TIME_ON:4>1130<MODE:3>SSB<EOR>"));
  EXPECT_FALSE(in.qso);
  EXPECT_EQ(in.refusal, "kein Rufzeichen (CALL)");
}

// Foreign files are brought to the entry screen's habits: tag names in any case, call, name and
// QTH in capitals, seconds dropped, the year cut to two digits. The capitals must cover umlauts
// too, as in JÜRGEN. A report missing from the file stays empty and gets no default.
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

// Makes one text of a list, so a single comparison covers the number, order and wording of the
// entries, and "" stands for an empty list.
std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " | ") + p;
  return out;
}

TEST(AdifQso, FrequencyFieldOnImport) {
  struct Case {
    const char* fields;
    const char* frequency;
    const char* shortened;  // the report, parts joined by " | "
    const char* notes;
  };
  // The field has four characters. A satellite name goes first; otherwise the shortest form of the
  // frequency is stored if it fits, then the band, then the whole megahertz. 144.3 has five
  // characters and becomes 2M; 222.1 would become 1.25M, also five, so 222 is stored. An
  // unreadable FREQ, or one that contradicts BAND, gives way to BAND with a note.
  const Case cases[] = {
      {"<FREQ:7>144.300", "2M", "Frequenz „144.3“ als „2M“", ""},
      {"<FREQ:6>14.200<BAND:3>20m", "14.2", "", ""},
      {"<FREQ:4>3.65", "3.65", "", ""},
      {"<FREQ:6>1296.2", "23CM", "Frequenz „1296.2“ als „23CM“", ""},
      {"<FREQ:7>10.1234", "30M", "Frequenz „10.1234“ als „30M“", ""},
      {"<BAND:2>2m", "2M", "", ""},
      {"<SAT_NAME:4>AO-7<PROP_MODE:3>SAT<FREQ:6>145.95", "AO7", "", ""},
      {"<SAT_NAME:6>QO-100<BAND:4>13cm<FREQ:7>2400.25", "Q100", "", ""},
      {"<SAT_NAME:7>TEVEL-3", "TEVE", "Satellit „TEVEL-3“ als „TEVE“", ""},
      {"<FREQ:3>abc<BAND:3>20m", "20M", "", "FREQ „abc“ ist keine Frequenz in MHz"},
      {"", "", "", ""},
      // 1.25M does not fit; 222 MHz lies in the same band.
      {"<FREQ:5>222.1", "222", "Frequenz „222.1“ als „222“", ""},
      {"<FREQ:5>100.5", "100", "Frequenz „100.5“ als „100“", ""},
      {"<FREQ:3>abc", "", "", "FREQ „abc“ ist keine Frequenz in MHz"},
      {"<BAND:2>3m", "3M", "", "BAND „3m“ ist unbekannt"},
      // kHz as MHz: the band stands.
      {"<FREQ:5>14200<BAND:3>20m", "20M", "",
       "FREQ „14200“ passt nicht zu BAND „20m“ (kHz statt MHz?), BAND übernommen"},
  };
  for (const Case& c : cases) {
    // Call, date and time are supplied for each row, because an import without any of them is
    // refused and would never reach the frequency.
    const std::string text =
        std::string("<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>1130") + c.fields + "<EOR>";
    const ImportedQso in = ImportQso(Parsed(text));
    ASSERT_TRUE(in.qso) << c.fields << ": " << in.refusal;
    EXPECT_EQ(in.qso->frequency, c.frequency) << c.fields;
    EXPECT_EQ(Joined(in.shortened), c.shortened) << c.fields;
    EXPECT_EQ(Joined(in.notes), c.notes) << c.fields;
  }
}

TEST(AdifQso, ImportShortensWhatDoesNotFit) {
  struct Case {
    const char* fields;
    std::string QsoRecord::*member;
    std::string stored;
    const char* shortened;
  };
  const std::string base = "<QSO_DATE:8>20261222<TIME_ON:4>1130";
  // The limits are eight characters for call, name and QTH, four for the mode and three for a
  // report. The cut counts CP437 characters, not UTF-8 bytes: HANS-JÜR is eight in the record but
  // nine bytes in UTF-8. An unknown QSL code is stored as nothing and reported in the same list.
  const Case cases[] = {
      {"<CALL:11>DL/QQ1ABC/P", &QsoRecord::call, "DL/QQ1AB",
       "Rufzeichen „DL/QQ1ABC/P“ als „DL/QQ1AB“"},
      {"<CALL:4>QQ1A<MODE:6>OLIVIA", &QsoRecord::mode, "OLIV", "Betriebsart „OLIVIA“ als „OLIV“"},
      {"<CALL:4>QQ1A<MODE:3>PSK<SUBMODE:5>PSK31", &QsoRecord::mode, "PSK3",
       "Betriebsart „PSK31“ als „PSK3“"},
      {"<CALL:4>QQ1A<NAME:12>Hans-Jürgen", &QsoRecord::opName, "HANS-JÜR"_cp,
       "Name „Hans-Jürgen“ als „HANS-JÜR“"},
      {"<CALL:4>QQ1A<QTH:11>Nürnberg-L", &QsoRecord::qth, "NÜRNBERG"_cp,
       "QTH „Nürnberg-L“ als „NÜRNBERG“"},
      {"<CALL:4>QQ1A<RST_SENT:5>59+20", &QsoRecord::rstGiven, "59+",
       "Rapport gegeben „59+20“ als „59+“"},
      {"<CALL:4>QQ1A<NAME:15>Łukasz Wójcik", &QsoRecord::opName, "LUKASZ W", ""},
      {"<CALL:4>QQ1A<QSL_SENT:1>Z", &QsoRecord::qslSent, "", "QSL abgeschickt „Z“ als „“"},
  };
  for (const Case& c : cases) {
    const ImportedQso in = ImportQso(Parsed(base + c.fields + "<EOR>"));
    ASSERT_TRUE(in.qso) << c.fields << in.refusal;
    EXPECT_EQ((*in.qso).*c.member, c.stored) << c.fields;
    // An empty column skips this check and does not demand an empty report: the Polish name is
    // shortened too, and its report is compared below.
    if (*c.shortened) {
      EXPECT_EQ(Joined(in.shortened), c.shortened) << c.fields;
    }
  }
  // The name cut and a letter replaced: both said.
  const ImportedQso polish = ImportQso(Parsed(base + "<CALL:4>QQ1A<NAME:15>Łukasz Wójcik<EOR>"));
  EXPECT_EQ(Joined(polish.shortened), "Name „Łukasz Wójcik“ als „LUKASZ W“");
  EXPECT_EQ(Joined(polish.notes),
            "Zeichen ohne Gegenstück im Zeichensatz des Logbuchs ersetzt in NAME");

  // Call, date and time are looked at in this order, so a record lacking all three is refused for
  // its call. A refusal leaves no kept values or shortenings behind that could be taken for part
  // of a QSO.
  const std::pair<const char*, const char*> refused[] = {
      {"<NAME:4>HANS", "kein Rufzeichen (CALL)"},
      {"<CALL:4>QQ1A<TIME_ON:4>1130", "kein Datum (QSO_DATE)"},
      {"<CALL:4>QQ1A<QSO_DATE:8>20261322<TIME_ON:4>1130", "QSO_DATE „20261322“ ist kein Datum"},
      {"<CALL:4>QQ1A<QSO_DATE:8>20261222", "keine Uhrzeit (TIME_ON)"},
      {"<CALL:4>QQ1A<QSO_DATE:8>20261222<TIME_ON:4>2460", "TIME_ON „2460“ ist keine Uhrzeit"},
  };
  for (const auto& [fields, refusal] : refused) {
    const ImportedQso in = ImportQso(Parsed(std::string(fields) + "<EOR>"));
    EXPECT_FALSE(in.qso) << fields;
    EXPECT_EQ(in.refusal, refusal) << fields;
    EXPECT_TRUE(in.kept.empty() && in.shortened.empty()) << fields;
  }
}

// Cleaning has to follow unescaping: =0D and =1F are harmless ASCII in the file and turn into
// control characters only when decoded. NAME loses the blank its last character became, while the
// QTH from the application field keeps its own. The literal is split after \x01 because the digits
// 1A would otherwise join the hex escape.
TEST(AdifQso, ControlCharactersAreNeverStored) {
  const ImportedQso in =
      ImportQso(Parsed("<CALL:5>QQ\x01"
                       "1A<QSO_DATE:8>20261222<TIME_ON:4>1130<NAME:4>A\tB\x7F"
                       "<APP_WELLWERK_QTH:8>X=0DY=1F<COMMENT:6>a\r\nb\x1b!<EOR>"));
  ASSERT_TRUE(in.qso) << in.refusal;
  EXPECT_EQ(in.qso->call, "QQ 1A");
  EXPECT_EQ(in.qso->opName, "A B");
  EXPECT_EQ(in.qso->qth, "X Y ");
  // The cast matters where char is signed: UTF-8 bytes from 80 up would be negative there and pass
  // for control characters.
  for (const Field& f : in.kept)
    for (char c : f.value) EXPECT_FALSE(static_cast<uint8_t>(c) < 0x20 || c == 0x7F) << f.name;
  const Field* comment = nullptr;
  for (const Field& f : in.kept)
    if (f.name == "COMMENT") comment = &f;
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->value, "a  b !");
  EXPECT_EQ(Joined(in.notes),
            "Steuerzeichen durch Leerzeichen ersetzt in CALL, NAME, APP_WELLWERK_QTH");
}

// What the record cannot give back is kept as the file had it, and the
// export puts it back in place.
TEST(AdifQso, KeptValuesAndTheirWayBack) {
  // Nearly each field here loses something in the record: seconds, digits of the frequency, the
  // submode, part of the call, the spelling of the name. These are the values to keep, whereas
  // BAND, MODE and the two reports can be rebuilt.
  const Record source = Parsed(
      "<CALL:11>DL/QQ1ABC/P <QSO_DATE:8>20261222 <TIME_ON:6>113045 <FREQ:8>14.07412 "
      "<BAND:3>20m <MODE:4>MFSK <SUBMODE:6>MFSK16 <RST_SENT:3>599 <RST_RCVD:3>579 "
      "<NAME:5>Jörg <QTH:9>LÜNEBURG <GRIDSQUARE:6>JO53AF <COMMENT:7>tnx fer "
      "<STATION_CALLSIGN:8>QQ0NOM/P <MY_GRIDSQUARE:6>JN58TD <QSL_VIA:0> <EOR>");
  const ImportedQso in = ImportQso(source);
  ASSERT_TRUE(in.qso) << in.refusal;
  EXPECT_EQ(in.qso->call, "DL/QQ1AB");
  EXPECT_EQ(in.qso->frequency, "20M");
  EXPECT_EQ(in.qso->mode, "MFSK");
  EXPECT_EQ(in.qso->opName, "JÖRG"_cp);
  EXPECT_EQ(in.qso->qth, "LÜNEBURG"_cp);
  std::vector<std::string> names;
  for (const Field& f : in.kept) names.push_back(f.name + "=" + f.value);
  // BAND, MODE and the reports as the record gives them back need no
  // keeping; an empty field has no value to keep. First what the export
  // of the record has, in its order, then the own station, then the rest
  // in the file's order.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "CALL=DL/QQ1ABC/P", "TIME_ON=113045", "NAME=Jörg", "QTH=LÜNEBURG",
                       "STATION_CALLSIGN=QQ0NOM/P", "MY_GRIDSQUARE=JN58TD", "FREQ=14.07412",
                       "SUBMODE=MFSK16", "GRIDSQUARE=JO53AF", "COMMENT=tnx fer"}));
  const StationData home = Station();
  // Kept values take precedence over both the record and the station passed in: the file's own
  // STATION_CALLSIGN goes out, not the home call.
  const ExportedQso out = ExportQso(*in.qso, &home, &in.kept);
  for (const Field& f : source.fields) {
    if (f.value.empty()) continue;
    const Field* back = out.record.Find(f.name);
    ASSERT_NE(back, nullptr) << f.name;
    EXPECT_EQ(back->value, f.value) << f.name;
  }
  // Without kept values the home station's data stands in.
  EXPECT_EQ(ExportQso(*in.qso, &home).record.Find("STATION_CALLSIGN")->value, "QQ0QQ");
}

TEST(AdifQso, ImportKeepsTheCenturyOutsideTwoDigits) {
  const ImportedQso in = ImportQso(Parsed("<CALL:4>QQ1A<QSO_DATE:8>20500101<TIME_ON:4>0000<EOR>"));
  ASSERT_TRUE(in.qso);
  EXPECT_EQ(in.qso->date, "20500101");
}

// The key is built from parsed values, not typed text, and reduces a frequency to its band, so
// 14.2, 14.3 and 20M agree.
TEST(AdifQso, DuplicateKeyIgnoresHowItWasTyped) {
  QsoRecord a;
  a.call = "QQ1AB";
  a.date = "22.12.26";
  a.utcTime = "1130";
  a.frequency = "14.2";
  a.mode = "SSB";
  QsoRecord b = a;
  b.date = "221226";
  b.utcTime = "11:30";
  b.frequency = "20M";
  EXPECT_EQ(DuplicateKey(a), DuplicateKey(b));
  b.frequency = "14.3";  // same band
  EXPECT_EQ(DuplicateKey(a), DuplicateKey(b));
  // The unary plus turns each lambda into a plain function pointer; without it they would have
  // different types and could not share one list.
  for (auto change :
       {+[](QsoRecord& q) { q.call = "QQ1AC"; }, +[](QsoRecord& q) { q.date = "23.12.26"; },
        +[](QsoRecord& q) { q.utcTime = "1131"; }, +[](QsoRecord& q) { q.frequency = "7.05"; },
        +[](QsoRecord& q) { q.frequency = "AO10"; }, +[](QsoRecord& q) { q.mode = "CW"; }}) {
    QsoRecord c = a;
    change(c);
    EXPECT_NE(DuplicateKey(a), DuplicateKey(c)) << c.call << c.date << c.utcTime << c.frequency;
  }
}

// The kept values go into the key, so QSOs that look alike in the record stay apart: MFSK16 and
// MFSK8 are both stored as MFSK, and the two long calls share their first eight characters.
TEST(AdifQso, IdentityTakesTheFullValuesAndSeconds) {
  const auto identity = [](const std::string& fields) {
    const ImportedQso in =
        ImportQso(Parsed("<QSO_DATE:8>20261222<FREQ:6>14.072" + fields + "<EOR>"));
    EXPECT_TRUE(in.qso) << fields;
    return in.qso ? IdentityOf(*in.qso, in.kept) : QsoIdentity{};
  };
  const QsoIdentity ft4 = identity("<CALL:5>QQ1AB<TIME_ON:4>1130<MODE:4>MFSK<SUBMODE:3>FT4");
  const QsoIdentity mfsk16 = identity("<CALL:5>QQ1AB<TIME_ON:4>1130<MODE:4>MFSK<SUBMODE:6>MFSK16");
  const QsoIdentity mfsk8 = identity("<CALL:5>QQ1AB<TIME_ON:4>1130<MODE:4>MFSK<SUBMODE:5>MFSK8");
  EXPECT_NE(ft4.key, mfsk16.key);
  EXPECT_NE(mfsk16.key, mfsk8.key);  // both MFSK in the record
  // Calls alike in their first eight characters.
  EXPECT_NE(identity("<CALL:11>DL/QQ1ABC/P<TIME_ON:4>1130<MODE:2>CW").key,
            identity("<CALL:11>DL/QQ1ABD/P<TIME_ON:4>1130<MODE:2>CW").key);
  // Seconds stay out of the key and are returned beside it, with -1 when the file gave none. A
  // caller can so match 1130 with 113010 and still tell 113010 from 113040.
  const QsoIdentity s10 = identity("<CALL:5>QQ1AB<TIME_ON:6>113010<MODE:3>FT8");
  const QsoIdentity s40 = identity("<CALL:5>QQ1AB<TIME_ON:6>113040<MODE:3>FT8");
  const QsoIdentity none = identity("<CALL:5>QQ1AB<TIME_ON:4>1130<MODE:3>FT8");
  EXPECT_EQ(s10.key, s40.key);
  EXPECT_EQ(s10.second, 10);
  EXPECT_EQ(s40.second, 40);
  EXPECT_EQ(none.second, -1);
  EXPECT_EQ(none.key, s10.key);
}

// PROP_MODE depends on its value: SAT is implied by a satellite in the frequency field and is
// written again on export, while EME has no place in the record. Of the application fields,
// another program's are not taken.
TEST(AdifQso, FieldsTheImportTakes) {
  EXPECT_TRUE(IsFieldTaken({"call", "X", ""}));
  EXPECT_TRUE(IsFieldTaken({"APP_WELLWERK_DATE", "X", ""}));
  EXPECT_TRUE(IsFieldTaken({"PROP_MODE", "SAT", ""}));
  EXPECT_FALSE(IsFieldTaken({"PROP_MODE", "EME", ""}));
  EXPECT_FALSE(IsFieldTaken({"COMMENT", "X", ""}));
  EXPECT_FALSE(IsFieldTaken({"APP_OTHER_X", "X", ""}));
}

}  // namespace
}  // namespace logbook::adif
