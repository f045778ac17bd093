/*
 * Checks the reader and writer for the ADIF text format itself, without any knowledge of what the
 * fields mean. The reader splits a text into preamble, header fields and records, or fails with a
 * message and the position of the offending tag. The declared length decides where a value ends,
 * so data may contain anything, even tags. The writer is tested for its exact output and then by
 * reading that output back.
 */
#include "logbook/adif.h"

#include <gtest/gtest.h>

#include <string>

namespace logbook::adif {
namespace {

// Returns the document even after a failed parse; the failure is recorded and the calling test
// goes on with whatever was read.
Document Parsed(std::string_view text) {
  Document d;
  ParseError e;
  EXPECT_TRUE(ParseDocument(text, d, e)) << DescribeError(e);
  return d;
}

// Field names are stored in capitals whatever their spelling, and Find ignores case too. The type
// letter after the length is kept, but text between fields is dropped.
TEST(AdifReader, HeaderWithCommentsFieldsAndRecords) {
  const std::string text =
      "Exported by some logger\n"
      "  comment line with : and text\n"
      "<ADIF_VER:5>3.1.4 <programid:6>OTHERS\n"
      "<EOH>\n"
      "<CALL:5>QQ1AB <qso_date:8:D>20261222 text between fields <Time_On:4>1130 <EOR>\n"
      "<CALL:6>QQ2XYZ<EOR>\n";
  const Document d = Parsed(text);
  EXPECT_EQ(d.preamble, "Exported by some logger\n  comment line with : and text\n");
  ASSERT_EQ(d.header.size(), 2u);
  EXPECT_EQ(d.header[0], (Field{"ADIF_VER", "3.1.4", ""}));
  EXPECT_EQ(d.header[1], (Field{"PROGRAMID", "OTHERS", ""}));
  ASSERT_EQ(d.records.size(), 2u);
  const Record& r = d.records[0];
  ASSERT_EQ(r.fields.size(), 3u);
  EXPECT_EQ(r.fields[1], (Field{"QSO_DATE", "20261222", "D"}));
  ASSERT_NE(r.Find("time_on"), nullptr);
  EXPECT_EQ(r.Find("time_on")->value, "1130");
  EXPECT_EQ(r.Find("NAME"), nullptr);
  EXPECT_EQ(d.records[1].Find("Call")->value, "QQ2XYZ");
}

// A text that opens with a field has no header, so its first fields belong to a record. The end
// tag is recognised in any mix of case.
TEST(AdifReader, NoHeaderWhenTheFileStartsWithAField) {
  const Document d = Parsed("<CALL:3>ABC<eor><CALL:3>DEF<EoR>");
  EXPECT_TRUE(d.header.empty());
  EXPECT_EQ(d.preamble, "");
  ASSERT_EQ(d.records.size(), 2u);
  EXPECT_EQ(d.records[1].fields[0].value, "DEF");
}

TEST(AdifReader, LengthsCountBytes) {
  // "Müller" is 7 bytes in UTF-8 (ü takes two).
  EXPECT_EQ(Parsed("<NAME:7>Müller<EOR>").records[0].fields[0].value, "Müller");
  // Six bytes end before the "r", which is text between fields.
  EXPECT_EQ(Parsed("<NAME:6>Müller<EOR>").records[0].fields[0].value, "Mülle");
  // The data may hold '<' and '>' and line ends; an empty field is a field.
  const Record r = Parsed("<COMMENT:8>a<b>\nc<d <QSL_VIA:0><EOR>").records[0];
  EXPECT_EQ(r.fields[0].value, "a<b>\nc<d");
  EXPECT_EQ(r.fields[1], (Field{"QSL_VIA", "", ""}));
}

TEST(AdifReader, UnknownFieldsAreKeptInOrder) {
  const Record r =
      Parsed("<CALL:4>QQ1A<MY_RIG:7>IC-9700<X_FOO:3:S>bar<APP_OTHER_ID:2>17<EOR>").records[0];
  ASSERT_EQ(r.fields.size(), 4u);
  EXPECT_EQ(r.fields[1], (Field{"MY_RIG", "IC-9700", ""}));
  EXPECT_EQ(r.fields[2], (Field{"X_FOO", "bar", "S"}));
  EXPECT_EQ(r.fields[3], (Field{"APP_OTHER_ID", "17", ""}));
}

// The exception covers application tags; an ordinary field such as CALL without a length is an
// error, as the malformed cases below show.
TEST(AdifReader, ApplicationTagWithoutLengthIsSkipped) {
  // LoTW closes its downloads this way.
  const Document d = Parsed("LoTW\n<EOH>\n<CALL:3>ABC<EOR>\n<APP_LoTW_EOF>\n");
  EXPECT_EQ(d.records.size(), 1u);
}

// The offset counts bytes from 0, line and column count from 1.
struct BadCase {
  const char* text;
  std::size_t offset, line, column;
  const char* message;
};

TEST(AdifReader, MalformedInputGivesThePosition) {
  const BadCase cases[] = {
      // A length beyond the end: the field's '<' is named.
      {"<CALL:5>QQ1", 0, 1, 1, "Feld CALL: Länge 5 reicht über das Dateiende hinaus"},
      {"h\n<EOH>\n<CALL:3>ABC<EOR>\n<NAME:40>short<EOR>\n", 25, 4, 1,
       "Feld NAME: Länge 40 reicht über das Dateiende hinaus"},
      // Fields after the last <EOR>: the first of them is named.
      {"<CALL:5>QQ1AB<EOR>\n<CALL:3>ABC <NAME:2>HI\n", 19, 2, 1,
       "Datensatz ohne <EOR> am Dateiende"},
      {"<CALL:5>QQ1AB<EOR>\n  <CALL:3", 21, 2, 3, "„<“ ohne schließendes „>“"},
      {"<CALL:5>QQ1AB<EOR>\n  <CALL:3 <NAME:2>HI<EOR>", 21, 2, 3, "„<“ ohne schließendes „>“"},
      {"<CALL:x>ABC<EOR>", 0, 1, 1, "ungültige Längenangabe „x“ im Feld CALL"},
      {"<CALL:-1>ABC<EOR>", 0, 1, 1, "ungültige Längenangabe „-1“ im Feld CALL"},
      {"<CALL:>ABC<EOR>", 0, 1, 1, "ungültige Längenangabe „“ im Feld CALL"},
      {"<CALL>ABC<EOR>", 0, 1, 1, "Feld CALL ohne Längenangabe"},
      {"x <:3>ABC<EOR>", 2, 1, 3, "Feld ohne Namen"},
      {"<CALL:3>ABC<EOR><EOH>", 16, 1, 17, "<EOH> nach dem ersten Datensatz"},
      {"a<EOH>b<EOH>", 7, 1, 8, "zweites <EOH>"},
      // A length too large for any number still reads as beyond the end.
      {"<CALL:99999999999999999999999>A<EOR>", 0, 1, 1,
       "Feld CALL: Länge 99999999999999999999999 reicht über das Dateiende hinaus"},
  };
  for (const BadCase& c : cases) {
    // Document and error are new for each row, so no position or message carries over.
    Document d;
    ParseError e;
    EXPECT_FALSE(ParseDocument(c.text, d, e)) << c.text;
    EXPECT_EQ(e.offset, c.offset) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text;
    EXPECT_EQ(e.column, c.column) << c.text;
    EXPECT_EQ(e.message, c.message) << c.text;
  }
}

TEST(AdifReader, ErrorText) {
  ParseError e;
  e.offset = 19;
  e.line = 2;
  e.column = 1;
  e.message = "Datensatz ohne <EOR> am Dateiende";
  EXPECT_EQ(DescribeError(e), "Zeile 2, Spalte 1 (Byte 19): Datensatz ohne <EOR> am Dateiende");
}

// AppendField adds no separator of its own; the blank after each field, even an empty one, comes
// from FormatRecord.
TEST(AdifWriter, FieldsHeaderAndRecord) {
  std::string out;
  AppendField(out, "NAME", "Müller");  // 7 bytes
  EXPECT_EQ(out, "<NAME:7>Müller");
  // The preamble here has no line end and gets one. The next test passes one that already ends its
  // line and reads it back unchanged, so no second line end is added.
  EXPECT_EQ(FormatHeader("Kopf", {{"ADIF_VER", "3.1.4", ""}}), "Kopf\n<ADIF_VER:5>3.1.4\n<EOH>\n");
  EXPECT_EQ(FormatRecord(Record{{{"CALL", "QQ1AB", ""}, {"QSL_VIA", "", ""}}}),
            "<CALL:5>QQ1AB <QSL_VIA:0> <EOR>\n");
}

TEST(AdifWriter, WhatIsWrittenReadsBack) {
  // The comment holds an end tag as data; the reader must skip over it by length, or the record
  // would be split there.
  const Record r{{{"CALL", "QQ1AB/P", ""}, {"COMMENT", "<EOR> inside", ""}, {"NAME", "", ""}}};
  // The record is written twice to show that reading resumes at the right byte after the first end
  // tag.
  const std::string text = FormatHeader("Wellwerk\n", {{"PROGRAMID", "WELLWERK", ""}}) +
                           FormatRecord(r) + FormatRecord(r);
  const Document d = Parsed(text);
  EXPECT_EQ(d.preamble, "Wellwerk\n");
  ASSERT_EQ(d.records.size(), 2u);
  EXPECT_EQ(d.records[0], r);
  EXPECT_EQ(d.records[1], r);
}

}  // namespace
}  // namespace logbook::adif
