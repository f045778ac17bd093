// The model a satellite is computed with, from its files and without any
// screen: NAME.TLE beside the element file NAME.DAT (the two lines
// wellwerk-tle imported it from) chooses SGP4 while the element file
// still holds that set; WELLWERK_MODEL=simple chooses the own model for
// every satellite. The screens, the lists and the companion programs all
// take the model from here, and a satellite's figures at a moment from
// ViewAt or orbit::ComputeModelPosition.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "orbit/satellite_model.h"
#include "platform/files.h"

namespace satellite {

// The setting that asks for the own model, and its value.
inline constexpr char kModelSetting[] = "WELLWERK_MODEL";
inline constexpr char kSimpleModel[] = "simple";

// Whether a value of WELLWERK_MODEL (nullptr: not set) asks for the own
// model.
bool SimpleModelRequested(const char* setting);

// The two-line file beside an element file: its name with the extension
// ".TLE" in place of its own ("ISS.DAT" -> "ISS.TLE").
std::string TwoLineFileName(std::string_view elementFileName);

// The two-line file beside the element file. A file longer than two
// lines of a set could ever be counts as unreadable without being read
// whole.
inline constexpr std::int64_t kTwoLineFileLimit = 1024;  // bytes
orbit::TwoLineFile ReadTwoLineFile(platform::Files& files, std::string_view elementFileName);

// The model for the set read from elementFileName, under the satellite's
// name as the computations know it.
orbit::SatelliteModel ChooseOrbitModel(platform::Files& files, std::string_view elementFileName,
                                       const orbit::KeplerElementSet& fileSet,
                                       std::string_view satelliteName, bool simpleRequested);

// An own satellite by its name (1-8 of A-Z, a-z, 0-9, _): NAME.DAT read
// and the model chosen. The DOS result code of reading NAME.DAT (2: no
// such satellite; 100: the file is shorter than a set), 0 with the model.
int LoadOwnSatellite(platform::Files& files, std::string_view name, bool simpleRequested,
                     orbit::SatelliteModel& model);

// What a station sees of a satellite at a moment.
struct SatelliteView {
  bool fromSgp4 = false;  // false: the own model's figures
  // SGP4's error at this moment when the model is SGP4 and fell back to
  // the own model for it (a decayed satellite); else kNone.
  orbit::Sgp4Error sgp4Error = orbit::Sgp4Error::kNone;
  double azimuthDeg = 0;       // from north through east, 0..360
  double elevationDeg = 0;     // geometric, no refraction
  double rangeKm = 0;          // slant range
  double rangeRateKmPerS = 0;  // positive while the distance grows
  double latitudeDeg = 0;      // sub-satellite point, north positive
  double longitudeDeg = 0;     // east positive, -180..180
  double heightKm = 0;         // above the ellipsoid (SGP4) or the sphere (own model)
  double speedKmPerS = 0;
  double footprintRadiusKm = 0;
  double orbitNumber = 0;
  double meanAnomalyDeg = 0;  // 0..360
};

// The satellite seen from a station at a geodetic latitude and east
// longitude in degrees (the centre of its locator square, as the screens
// take it: locator::LocatorLatitude / LocatorLongitude), at unixSeconds
// (UTC since 1970): exactly the figures the screens show for that moment.
// The own model's range rate is the change of its slant range over one
// second around the moment.
SatelliteView ViewAt(const orbit::SatelliteModel& model, double latitudeDeg, double longitudeDeg,
                     double unixSeconds);

}  // namespace satellite
