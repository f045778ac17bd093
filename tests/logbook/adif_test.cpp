/*
 * Checks the reading and writing of ADIF text, independent of what the fields mean. ParseDocument
 * takes a whole text and yields preamble, header and records; Reader pulls one record at a time
 * from a Source and must give the same records however the bytes arrive. Field values are
 * delimited by their declared byte count, which is why tags and line ends inside them do no harm.
 * Malformed input is pinned down by exact position and message, and the writer's output is read
 * back as a counter-check.
 */
#include "logbook/adif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace logbook::adif {
namespace {

Document Parsed(std::string_view text) {
  Document d;
  ParseError e;
  EXPECT_TRUE(ParseDocument(text, d, e)) << DescribeError(e);
  return d;
}

// Field names are stored in capitals and Find ignores case, so Time_On is found as time_on. The
// optional type letter after the length is kept, while text between fields is dropped.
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

// The leniency is for application tags: a standard name without a length, such as <CALL>, is an
// error, as the malformed cases show.
TEST(AdifReader, ApplicationTagWithoutLengthIsSkipped) {
  // LoTW closes its downloads this way.
  const Document d = Parsed("LoTW\n<EOH>\n<CALL:3>ABC<EOR>\n<APP_LoTW_EOF>\n");
  EXPECT_EQ(d.records.size(), 1u);
}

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

TEST(AdifWriter, FieldsHeaderAndRecord) {
  std::string out;
  AppendField(out, "NAME", "Müller");  // 7 bytes
  EXPECT_EQ(out, "<NAME:7>Müller");
  // A preamble without a line end gets one, so that the first tag starts its own line; one that
  // has it, as in the next test, gets no second.
  EXPECT_EQ(FormatHeader("Kopf", {{"ADIF_VER", "3.1.4", ""}}), "Kopf\n<ADIF_VER:5>3.1.4\n<EOH>\n");
  EXPECT_EQ(FormatRecord(Record{{{"CALL", "QQ1AB", ""}, {"QSL_VIA", "", ""}}}),
            "<CALL:5>QQ1AB <QSL_VIA:0> <EOR>\n");
}

TEST(AdifWriter, WhatIsWrittenReadsBack) {
  // The first value after the call looks like an end of record. Its length of 12 covers it, so the
  // reader must not stop there.
  const Record r{{{"CALL", "QQ1AB/P", ""}, {"COMMENT", "<EOR> inside", ""}, {"NAME", "", ""}}};
  const std::string text = FormatHeader("Wellwerk\n", {{"PROGRAMID", "WELLWERK", ""}}) +
                           FormatRecord(r) + FormatRecord(r);
  const Document d = Parsed(text);
  EXPECT_EQ(d.preamble, "Wellwerk\n");
  ASSERT_EQ(d.records.size(), 2u);
  EXPECT_EQ(d.records[0], r);
  EXPECT_EQ(d.records[1], r);
}

// A source that gives its text a few bytes at a time and does not know
// how much is left, as a pipe does.
class Trickle : public Source {
 public:
  // Keeps only a view, so the text has to outlive the source. The step must be above 0, or no read
  // would ever make progress.
  Trickle(std::string_view text, std::size_t step) : text_(text), step_(step) {}
  // The result is 0 at the end of the text as well; the end shows only in that nothing was
  // appended to out.
  int Read(std::string& out, std::size_t capacity) override {
    const std::size_t n = std::min({capacity, step_, text_.size() - at_});
    out.append(text_.substr(at_, n));
    at_ += n;
    return 0;
  }
  // With no size known, a reader cannot hold a declared length against the rest of the input and
  // has to fall back on other limits.
  std::optional<uint64_t> Remaining() const override { return std::nullopt; }

 private:
  std::string_view text_;
  std::size_t step_;
  std::size_t at_ = 0;
};

// Record by record and chunk by chunk: the same records and errors as from
// the whole text, whatever the chunks, with each record's text as it stood.
TEST(AdifReader, StreamingGivesTheSameRecordsWhateverTheChunks) {
  const std::string text =
      "Kopf\n<ADIF_VER:5>3.1.4<EOH>\n"
      "<CALL:5>QQ1AB <COMMENT:9>a<b>\nc<d!<EOR>\n  between  \n"
      "<call:6>QQ2XYZ<NAME:7>Müller<eor>\n";
  // A step of 1 splits each tag and the two bytes of ü, while the largest hands over the whole
  // text in one read.
  for (std::size_t step : {1u, 2u, 3u, 7u, 64u, 100000u}) {
    Trickle source(text, step);
    Reader reader(source);
    Record r;
    std::string raw;
    // The raw text runs from the record's first '<' through its <EOR>, in the file's own spelling.
    // Header and text between records belong to neither record.
    ASSERT_EQ(reader.Next(r, &raw), Reader::Step::kRecord) << step;
    EXPECT_EQ(r.Find("COMMENT")->value, "a<b>\nc<d!") << step;
    EXPECT_EQ(raw, "<CALL:5>QQ1AB <COMMENT:9>a<b>\nc<d!<EOR>") << step;
    EXPECT_EQ(reader.Preamble(), "Kopf\n") << step;
    ASSERT_EQ(reader.Next(r, &raw), Reader::Step::kRecord) << step;
    EXPECT_EQ(raw, "<call:6>QQ2XYZ<NAME:7>Müller<eor>") << step;
    EXPECT_EQ(reader.Next(r, &raw), Reader::Step::kEnd) << step;
  }
  using namespace std::string_literals;
  // The text is a std::string built from an s literal, because a const char* would end at the
  // first NUL byte.
  struct Binary {
    std::string text;
    std::size_t offset, line, column;
    const char* message;
  };
  const Binary bad[] = {
      {"<CALL:5>QQ1AB<EOR>\n<NAME:4>ab\0d<EOR>"s, 29, 2, 11,
       "NUL-Byte an Byte 29 (Binärdatei oder UTF-16?)"},
      {"\xFF\xFE<\0C\0"s, 0, 1, 1, "UTF-16-Text; ADIF-Dateien sind ASCII oder UTF-8"},
  };
  for (const Binary& c : bad) {
    for (std::size_t step : {1u, 5u, 100000u}) {
      Trickle source(c.text, step);
      Reader reader(source);
      Record r;
      // The first text has a good record ahead of the NUL byte, so its error comes with the second
      // call; the UTF-16 mark already fails the first.
      Reader::Step s = reader.Next(r);
      if (s == Reader::Step::kRecord) s = reader.Next(r);
      ASSERT_EQ(s, Reader::Step::kError) << step;
      EXPECT_TRUE(reader.Error().binary);
      EXPECT_EQ(reader.Error().offset, c.offset) << step;
      EXPECT_EQ(reader.Error().line, c.line) << step;
      EXPECT_EQ(reader.Error().column, c.column) << step;
      EXPECT_EQ(reader.Error().message, c.message) << step;
    }
  }
}

// A declared length that no record comes near is refused before its bytes
// are read, where the source cannot say what is left.
TEST(AdifReader, LengthsBeyondARecordAreRefusedUnread) {
  const std::string huge = "<CALL:5>QQ1AB<COMMENT:999999999>" + std::string(100, 'x');
  // Trickle does not tell what is left, so the refusal has to come from the 1 MiB limit on a
  // record and not from the end of the input.
  Trickle source(huge, 64);
  Reader reader(source);
  Record r;
  EXPECT_EQ(reader.Next(r), Reader::Step::kError);
  EXPECT_EQ(reader.Error().message,
            "Feld COMMENT: Länge 999999999, der Datensatz wäre länger als 1 MiB (kein QSO ist so "
            "lang)");
  EXPECT_LT(reader.BytesRead(), 200u);
  // Many fields that are each small but together too much.
  std::string many;
  // Each field takes 259 bytes with its tag, so 5000 of them make 1,295,000 bytes, above the
  // 1,048,576 of 1 MiB. The limit thus has to hold for the sum, not just for a single length.
  for (int i = 0; i < 5000; ++i) many += "<X_F:250>" + std::string(250, 'y');
  many += "<EOR>";
  TextSource text(many);
  Reader again(text);
  EXPECT_EQ(again.Next(r), Reader::Step::kError);
  EXPECT_NE(again.Error().message.find("länger als 1 MiB"), std::string::npos);
}

}  // namespace
}  // namespace logbook::adif
