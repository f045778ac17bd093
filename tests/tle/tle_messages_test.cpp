/*
 * Pins the German wording for element sets that were skipped or refused. Broken texts go through
 * ReadTwoLineElements, and the error it reports is worded by ReadErrorText. Texts that read well
 * but hold values the entry screen does not take go on to ToKeplerElementSet, whose refusal is
 * worded by RefusalText. The expected messages are keyed by each sample's label, so samples and
 * tables must grow together.
 */
#include "programs/wellwerk-tle/tle_messages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/orbit/broken_sets.h"

namespace tle {
namespace {

// Every broken set of the parser's suite, read and worded.
TEST(TleMessages, WhyASetWasSkipped) {
  // The keys must equal the samples' labels letter for letter; their order is free, as the lookup
  // goes by key.
  const std::map<std::string, std::string> messages = {
      {"checksum", "Prüfsumme falsch: Spalte 69 hat \"5\", die Zeile ergibt 6"},
      {"checksum of line 2", "Prüfsumme falsch: Spalte 69 hat \"0\", die Zeile ergibt 2"},
      {"short line", "Zeile hat 68 statt 69 Zeichen"},
      {"long line", "Zeile hat 70 statt 69 Zeichen"},
      {"separator not blank", "Spalte 9 ist nicht leer: Spalten verschoben?"},
      {"swapped", "Zeilen 1 und 2 vertauscht"},
      {"swapped without name", "Zeilen 1 und 2 vertauscht"},
      {"line 2 missing", "Zeile 2 fehlt nach Zeile 1"},
      {"line 2 alone", "Zeile 2 ohne Zeile 1 davor"},
      {"name alone", "Name ohne Zeilen 1 und 2 danach"},
      {"other satellite's line 2", "Katalognummer 48274 passt nicht zu 25544 in Zeile 1"},
      {"shifted columns", "Spalten 9-16 (Inklination) unlesbar: \"51.6416 \""},
      {"letter in an exponent field", "Spalten 54-61 (BSTAR) unlesbar: \"-1160A-4\""},
      {"exponent without sign", "Spalten 54-61 (BSTAR) unlesbar: \"-11606 4\""},
      {"day 366 in a common year", "Epochentag 366.17503267 liegt nicht im Jahr 2026"},
  };
  // A sample added without a message fails here, before the loop looks up labels.
  ASSERT_EQ(messages.size(), broken::kBrokenSets.size());
  for (const broken::BrokenSet& c : broken::kBrokenSets) {
    const orbit::TleReadResult r = orbit::ReadTwoLineElements(c.text);
    // One fault must give exactly one error, without follow-up reports for the rest of the set.
    // The assertion also guards the access to Errors[0].
    ASSERT_EQ(r.Errors.size(), 1u) << c.what;
    ASSERT_EQ(messages.count(c.what), 1u) << c.what;
    EXPECT_EQ(ReadErrorText(r.Errors[0]), messages.at(c.what)) << c.what;
  }
}

// Every field by its name in the messages.
TEST(TleMessages, EveryFieldByName) {
  using orbit::TleField;
  const struct {
    TleField field;
    std::size_t first, last;
    const char* name;
  } fields[] = {
      {TleField::CatalogNumber, 3, 7, "Katalognummer"},
      {TleField::EpochYear, 19, 20, "Epochenjahr"},
      {TleField::EpochDay, 21, 32, "Epochentag"},
      {TleField::MeanMotionDot, 34, 43, "erste Ableitung der mittleren Bewegung"},
      {TleField::MeanMotionDdot, 45, 52, "zweite Ableitung der mittleren Bewegung"},
      {TleField::Bstar, 54, 61, "BSTAR"},
      {TleField::Inclination, 9, 16, "Inklination"},
      {TleField::Raan, 18, 25, "Knotenlänge"},
      {TleField::ArgPerigee, 35, 42, "Argument des Perigäums"},
      {TleField::MeanAnomaly, 44, 51, "mittlere Anomalie"},
      {TleField::MeanMotion, 53, 63, "mittlere Bewegung"},
      {TleField::Eccentricity, 27, 33, "Exzentrizität"},
      {TleField::Revolution, 64, 68, "Umlaufnummer"},
  };
  // The error is filled in by hand, so a failure here points to the wording and not to the parser.
  for (const auto& f : fields) {
    orbit::TleReadError e;
    e.Fault = orbit::TleFault::FieldUnreadable;
    e.Field = f.field;
    e.FirstColumn = f.first;
    e.LastColumn = f.last;
    e.Text = "x";
    EXPECT_EQ(ReadErrorText(e), "Spalten " + std::to_string(f.first) + "-" +
                                    std::to_string(f.last) + " (" + f.name + ") unlesbar: \"x\"");
  }
}

// These texts parse into one set each; it is the conversion that turns them down, and the message
// quotes the refused value.
TEST(TleMessages, WhatTheEntryScreenWouldRefuse) {
  const std::map<std::string, std::string> messages = {
      {"epoch before the entry screen's first",
       "Epoche 80230.29629788 liegt außerhalb dessen, was die Eingabemaske annimmt"},
      {"decay",
       "Decay (erste Ableitung / 2) 0.16154492 liegt außerhalb dessen, was die Eingabemaske "
       "annimmt"},
      {"eccentricity 0", "Exzentrizität 0 liegt außerhalb dessen, was die Eingabemaske annimmt"},
      {"mean motion", "mittlere Bewegung 17 liegt außerhalb dessen, was die Eingabemaske annimmt"},
  };
  ASSERT_EQ(messages.size(), broken::kRefusedSets.size());
  for (const broken::RefusedSet& c : broken::kRefusedSets) {
    const orbit::TleReadResult r = orbit::ReadTwoLineElements(c.text);
    ASSERT_EQ(r.Sets.size(), 1u) << c.what;
    orbit::KeplerElementSet e;
    orbit::TleRefusal refusal;
    // The conversion has to return false and leave the field and value in refusal, which the
    // wording below reads.
    ASSERT_FALSE(orbit::ToKeplerElementSet(r.Sets[0], e, refusal)) << c.what;
    ASSERT_EQ(messages.count(c.what), 1u) << c.what;
    EXPECT_EQ(RefusalText(refusal), messages.at(c.what)) << c.what;
  }
  // The remaining fields' names, with a value that needs all 15 digits.
  const std::pair<int, std::string> names[] = {
      {2, "Inklination"},       {3, "Knotenlänge"},  {5, "Argument des Perigäums"},
      {6, "mittlere Anomalie"}, {9, "Umlaufnummer"},
  };
  // The numbers match the places of the values in an element file, 2 for the inclination up to 9
  // for the revolution. At a stream's default precision of six digits the value would show as
  // 361.123.
  for (const auto& [field, name] : names)
    EXPECT_EQ(RefusalText({field, 361.123456789012}),
              name + " 361.123456789012 liegt außerhalb dessen, was die Eingabemaske annimmt");
}

}  // namespace
}  // namespace tle
