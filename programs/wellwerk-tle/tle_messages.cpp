/*
 * Puts parser faults, refused values and the choice of orbit model into German phrases. Each
 * public function picks its sentence by an enumerator or field number and fills in the details the
 * caller's structure carries; the two helpers supply the field names, so a quantity is called the
 * same in both kinds of error. The functions keep no state and write nothing: the importer and the
 * listing add file, line and the rest of the message around the returned text.
 */
#include "programs/wellwerk-tle/tle_messages.h"

#include <algorithm>
#include <cstdio>

namespace tle {
namespace {

using orbit::TleFault;
using orbit::TleField;

// The switch has no default, which lets a compiler warn when an enumerator is added without a name
// here. A value outside the enumeration falls through to the empty string.
std::string fieldName(TleField field) {
  switch (field) {
    case TleField::CatalogNumber:
      return "Katalognummer";
    case TleField::EpochYear:
      return "Epochenjahr";
    case TleField::EpochDay:
      return "Epochentag";
    case TleField::MeanMotionDot:
      return "erste Ableitung der mittleren Bewegung";
    case TleField::MeanMotionDdot:
      return "zweite Ableitung der mittleren Bewegung";
    case TleField::Bstar:
      return "BSTAR";
    case TleField::Inclination:
      return "Inklination";
    case TleField::Raan:
      return "Knotenlänge";
    case TleField::ArgPerigee:
      return "Argument des Perigäums";
    case TleField::MeanAnomaly:
      return "mittlere Anomalie";
    case TleField::MeanMotion:
      return "mittlere Bewegung";
    case TleField::Eccentricity:
      return "Exzentrizität";
    case TleField::Revolution:
      return "Umlaufnummer";
  }
  return {};
}

// The entry screen's fields 1-9; numbers outside are the nearest, as
// orbit::ElementField takes them.
std::string elementFieldName(int field) {
  // Clamping comes first, so a field number below the range is named like the first field and one
  // above it like the last.
  switch (std::clamp(field, orbit::kFirstElementField, orbit::kLastElementField)) {
    case 1:
      return "Epoche";
    case 2:
      // Fields that also exist in the two lines borrow their name from fieldName; epoch and decay
      // are worded here because the screen's fields differ from the parser's.
      return fieldName(TleField::Inclination);
    case 3:
      return fieldName(TleField::Raan);
    case 4:
      return fieldName(TleField::Eccentricity);
    case 5:
      return fieldName(TleField::ArgPerigee);
    case 6:
      return fieldName(TleField::MeanAnomaly);
    case 7:
      return fieldName(TleField::MeanMotion);
    case 8:
      return "Decay (erste Ableitung / 2)";
    case 9:
      return fieldName(TleField::Revolution);
  }
  return {};
}

}  // namespace

// The fault decides which members of e go into the text, such as Length for a wrong line length or
// Text and Sum for a checksum. A new fault needs its own case, or the message is empty.
std::string ReadErrorText(const orbit::TleReadError& e) {
  switch (e.Fault) {
    case TleFault::LineLength:
      return "Zeile hat " + std::to_string(e.Length) + " statt 69 Zeichen";
    case TleFault::Checksum:
      return "Prüfsumme falsch: Spalte 69 hat \"" + e.Text + "\", die Zeile ergibt " +
             std::to_string(e.Sum);
    case TleFault::ColumnNotBlank:
      return "Spalte " + std::to_string(e.FirstColumn) + " ist nicht leer: Spalten verschoben?";
    case TleFault::FieldUnreadable:
      // Gives both the columns and the field's name, for example "Spalten 9-16 (Inklination)
      // unlesbar", followed by the text found there.
      return "Spalten " + std::to_string(e.FirstColumn) + "-" + std::to_string(e.LastColumn) +
             " (" + fieldName(e.Field) + ") unlesbar: \"" + e.Text + "\"";
    case TleFault::EpochDayOutsideYear:
      return "Epochentag " + e.Text + " liegt nicht im Jahr " + std::to_string(e.Year);
    case TleFault::CatalogMismatch:
      return "Katalognummer " + e.Text + " passt nicht zu " + e.FirstLineCatalogNumber +
             " in Zeile 1";
    case TleFault::LinesSwapped:
      return "Zeilen 1 und 2 vertauscht";
    case TleFault::SecondWithoutFirst:
      return "Zeile 2 ohne Zeile 1 davor";
    case TleFault::NameWithoutLines:
      return "Name ohne Zeilen 1 und 2 danach";
    case TleFault::SecondMissing:
      return "Zeile 2 fehlt nach Zeile 1";
  }
  return {};
}

std::string RefusalText(const orbit::TleRefusal& refusal) {
  char value[64];
  // 15 significant digits show a decimal value as it was entered: 0.1 prints as "0.1", where 17
  // digits would print 0.10000000000000001. The result fits the buffer for any double.
  std::snprintf(value, sizeof value, "%.15g", refusal.Value);
  return elementFieldName(refusal.Field) + " " + value +
         " liegt außerhalb dessen, was die Eingabemaske annimmt";
}

// The choice is looked at first; atNow matters only when SGP4 was chosen, and the other cases
// ignore it.
std::string ModelText(const orbit::SatelliteModel& model, orbit::Sgp4Error atNow) {
  using orbit::ModelChoice;
  const std::string sgp4Error = "SGP4-Fehler ";
  switch (model.choice) {
    case ModelChoice::kSgp4:
      // SGP4 is named alone only if it also works at the present moment. With an error now, the
      // text names the own model and gives the error as the reason.
      if (atNow == orbit::Sgp4Error::kNone) return "SGP4";
      if (atNow == orbit::Sgp4Error::kDecayed) return "eigenes (SGP4: verglüht)";
      // "jetzt" separates an error at this moment from the kSgp4Refused case below, which prints
      // the error stored in the model itself.
      return "eigenes (" + sgp4Error + std::to_string(static_cast<int>(atNow)) + " jetzt)";
    case ModelChoice::kNoTwoLines:
      return "eigenes (keine .TLE)";
    case ModelChoice::kSimpleRequested:
      return "eigenes (WELLWERK_MODEL=simple)";
    case ModelChoice::kSetChanged:
      return "eigenes (Elemente geändert)";
    case ModelChoice::kTwoLinesUnreadable:
      return "eigenes (.TLE unlesbar)";
    case ModelChoice::kSgp4Refused:
      return "eigenes (" + sgp4Error + std::to_string(static_cast<int>(model.refusal)) + ")";
  }
  // Reached by a choice without a case above: the own model is named without a reason.
  return "eigenes";
}

}  // namespace tle
