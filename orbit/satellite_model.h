// Which of the two models computes a satellite: SGP4 for a set imported
// with its two lines (kept beside the element file) while the element file
// still holds that very set; the program's own model for every other set,
// typed or corrected ones among them, and for every satellite when the
// operator asks for the simple model. The choice is a value function of
// what the files hold; reading them is the caller's.
#pragma once

#include <string>
#include <string_view>

#include "orbit/kepler_elements.h"
#include "orbit/look_angles.h"
#include "orbit/observer.h"
#include "orbit/propagation.h"
#include "orbit/sgp4.h"
#include "orbit/sgp4_orbit_state.h"
#include "orbit/time.h"

namespace orbit {

enum class ModelChoice {
  kSgp4,                // the two lines hold the element file's set
  kNoTwoLines,          // no two-line file: the own model
  kSimpleRequested,     // the operator asked for the own model
  kSetChanged,          // epoch or values differ from the two lines (typed or corrected)
  kTwoLinesUnreadable,  // the two-line file cannot be read or holds no one readable set
  kSgp4Refused,         // SGP4 cannot carry the set (its error at the epoch)
};

// The own model where SGP4 was meant: the operator is told.
bool IsModelFault(ModelChoice choice);

// The two-line file as found beside the element file.
enum class TwoLineFileState { kMissing, kUnreadable, kRead };
struct TwoLineFile {
  TwoLineFileState state = TwoLineFileState::kMissing;
  std::string text;  // kRead: the file's bytes
};

// A satellite with the model chosen for it.
struct SatelliteModel {
  ModelChoice choice = ModelChoice::kNoTwoLines;
  Sgp4Error refusal = Sgp4Error::kNone;  // kSgp4Refused: SGP4's error at the epoch
  KeplerElementSet elements;             // as the element file holds it
  std::string name;                      // "OSCAR13" turns on its attitude
  Sgp4Satellite sgp4;                    // kSgp4 only
  bool UsesSgp4() const { return choice == ModelChoice::kSgp4; }
};

// The choice for an element file's set under a satellite's name.
SatelliteModel ChooseSatelliteModel(const KeplerElementSet& fileSet, std::string_view name,
                                    const TwoLineFile& twoLines, bool simpleRequested);

// The per-moment stage of the chosen model, on the state PrepareOrbit gave
// for the date (from model.elements, model.elements.MeanMotion and
// model.name): SGP4 with the WGS-84 station, or the own model with the
// observer. When SGP4 has no result at this moment (a decayed satellite)
// the own model computes it, after a fresh PrepareOrbit. SGP4's error of
// the moment; kNone when SGP4 gave the figures or was not asked.
Sgp4Error ComputeModelPosition(const SatelliteModel& model, const Observer& observer,
                               const Topocentre& station, const WorkingDate& date, double utcHours,
                               OrbitState& orbit);

}  // namespace orbit
