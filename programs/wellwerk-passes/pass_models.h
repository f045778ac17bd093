// Which model computes a satellite, and the look from the station that it
// gives, for the pass finder. The rule is the screens' own
// (satellite::ChooseOrbitModel): an own satellite whose NAME.TLE beside
// NAME.DAT still holds the element file's set is computed with SGP4 from
// it; every other satellite, and every one under WELLWERK_MODEL=simple,
// with the program's own model from the element file, the built-in
// satellites always so.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orbit/kepler_elements.h"
#include "orbit/look_angles.h"
#include "orbit/observer.h"
#include "orbit/pass_finder.h"
#include "orbit/propagation.h"
#include "orbit/sgp4.h"
#include "platform/files.h"

namespace passes {

enum class ModelKind { kSgp4, kOwn };

struct ModelChoice {
  ModelKind kind = ModelKind::kOwn;
  orbit::Sgp4Model sgp4;  // with kSgp4: the model of NAME.TLE's set
  std::string note;       // a NAME.TLE that is there and not used: why (UTF-8)
};

// The choice for the satellite `name` (CP437) whose element file
// `elementFile` is already read into `elements`.
ModelChoice ChooseModel(platform::Files& files, std::string_view name, std::string_view elementFile,
                        const orbit::KeplerElementSet& elements, bool builtIn, bool simpleModel);

// One satellite as a model computes it for one station: a look at any
// moment, and the bounds the pass finder steps by.
class PassModel {
 public:
  PassModel(const ModelChoice& choice, const orbit::KeplerElementSet& elements,
            std::string_view name, std::string_view locator);

  ModelKind Kind() const { return kind_; }
  // Seconds since 1970 UTC -> azimuth, elevation and range; not valid where
  // the model gives no position.
  orbit::PassLook LookAt(double unixSeconds);
  const orbit::PassOrbit& Bounds() const { return bounds_; }
  // The epoch of the element set, seconds since 1970 UTC.
  double EpochUnix() const { return epochUnix_; }
  // The station as the look angles of SGP4 place it (WGS-84, the centre of
  // the locator square), for the sun and the shadow.
  const orbit::Topocentre& Station() const { return station_; }

 private:
  orbit::PassLook ownLook(double unixSeconds);
  orbit::PassLook sgp4Look(double unixSeconds);

  ModelKind kind_;
  orbit::KeplerElementSet elements_;
  std::string name_;
  orbit::Observer observer_;  // the own model's spherical earth
  orbit::Topocentre station_;
  orbit::Sgp4Model sgp4_;
  orbit::sgp4::ResonanceState resonance_;  // the search asks moment after moment
  double epochUnix_ = 0;
  // The own model is prepared per UTC day, as the screens prepare it for
  // their working date.
  int64_t preparedDay_ = 0;
  bool prepared_ = false;
  orbit::OrbitState orbit_;
  orbit::PassOrbit bounds_;
};

}  // namespace passes
