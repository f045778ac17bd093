/*
 * Picks SGP4 or the program's own model for a satellite and then computes its position with that
 * pick. ChooseSatelliteModel runs first and packs the element set, the name and, once the two
 * lines prove to match, the SGP4 model into a SatelliteModel. ComputeModelPosition takes the
 * result for a moment, with an orbit state prepared for the date, and falls back to the own model
 * when SGP4 reports an error.
 */
#include "orbit/satellite_model.h"

#include "orbit/two_line_elements.h"

namespace orbit {
namespace {

// The entry screen's nine fields of both sets, bit for bit: the import
// writes the element file from the two lines by the same conversion, so
// any difference is the operator's.
bool sameSet(KeplerElementSet a, KeplerElementSet b) {
  for (int field = kFirstElementField; field <= kLastElementField; ++field)
    if (!(ElementField(a, field) == ElementField(b, field))) return false;
  return true;
}

}  // namespace

bool IsModelFault(ModelChoice choice) {
  return choice == ModelChoice::kTwoLinesUnreadable || choice == ModelChoice::kSgp4Refused;
}

SatelliteModel ChooseSatelliteModel(const KeplerElementSet& fileSet, std::string_view name,
                                    const TwoLineFile& twoLines, bool simpleRequested) {
  SatelliteModel m;
  m.elements = fileSet;
  m.name = std::string(name);
  // The request is tested first, so a broken two-line file counts as no fault when the operator
  // wants the simple model.
  if (simpleRequested) {
    m.choice = ModelChoice::kSimpleRequested;
    return m;
  }
  if (twoLines.state != TwoLineFileState::kRead) {
    m.choice = twoLines.state == TwoLineFileState::kMissing ? ModelChoice::kNoTwoLines
                                                            : ModelChoice::kTwoLinesUnreadable;
    return m;
  }
  const TleReadResult read = ReadTwoLineElements(twoLines.text);
  KeplerElementSet fromLines;
  TleRefusal refusal;
  // The size test stands before front(), which is undefined on an empty container; two sets are
  // refused as well as none.
  if (!read.Errors.empty() || read.Sets.size() != 1 ||
      !ToKeplerElementSet(read.Sets.front(), fromLines, refusal)) {
    m.choice = ModelChoice::kTwoLinesUnreadable;
    return m;
  }
  if (!sameSet(fileSet, fromLines)) {
    m.choice = ModelChoice::kSetChanged;
    return m;
  }
  const TwoLineElementSet& set = read.Sets.front();
  m.sgp4 = Sgp4SatelliteOf(set);
  m.refusal = m.sgp4.model.error;
  m.choice = m.refusal == Sgp4Error::kNone ? ModelChoice::kSgp4 : ModelChoice::kSgp4Refused;
  return m;
}

Sgp4Error ComputeModelPosition(const SatelliteModel& model, const Observer& observer,
                               const Topocentre& station, const WorkingDate& date, double utcHours,
                               OrbitState& orbit) {
  Sgp4Error error = Sgp4Error::kNone;
  if (model.UsesSgp4()) {
    error =
        ComputeSgp4Position(model.sgp4, model.elements, observer, station, date, utcHours, orbit);
    if (error == Sgp4Error::kNone) return error;
    // SGP4's step may have left its own per-date figures in the state.
    orbit = PrepareOrbit(model.elements, model.elements.MeanMotion, model.name, date);
  }
  // After a failed SGP4 step the error is still returned, though orbit now holds the own model's
  // figures.
  ComputePosition(model.elements, observer, date, utcHours, orbit);
  return error;
}

}  // namespace orbit
