// SGP4's figures of a moment in the OrbitState the screens and lists read,
// so that a satellite computed with SGP4 fills every cell the own model
// fills: look angles from the WGS-84 observer, the geodetic sub-satellite
// point and height, speed, footprint, distances, the orbit number counted
// from the set's revolution number, mean anomaly from the model's mean
// elements and, from the same anomaly, the squint.
#pragma once

#include "orbit/kepler_elements.h"
#include "orbit/look_angles.h"
#include "orbit/observer.h"
#include "orbit/propagation.h"
#include "orbit/sgp4.h"
#include "orbit/time.h"
#include "orbit/two_line_elements.h"

namespace orbit {

// Julian date of day number 0 (1978 January 1, 0h UT) of ComputeDayNumber.
inline constexpr double kDayNumberZeroJulianDate = 2443509.5;

// A satellite SGP4 computes: the model of its set, the set's revolution
// number at epoch and the epoch on the day-number scale (from the set's
// year and day: closer than the Julian date, which a double carries to
// 40 microseconds only).
struct Sgp4Satellite {
  Sgp4Model model;
  double epochRevolution = 0;
  double epochDayNumber = 0;
};
Sgp4Satellite Sgp4SatelliteOf(const TwoLineElementSet& set);

// The observer of the own model (the centre of its locator square) on the
// WGS-84 ellipsoid, at height 0.
Topocentre Sgp4Observer(const Observer& observer);

// The per-moment stage by SGP4 at utcHours of the date. The state comes
// from the own model's PrepareOrbit for the date (it keeps the OSCAR 13
// attitude offset); this step sets every per-moment figure and puts SGP4's
// mean values of the moment into MeanMotion, Period, SemiMajorAxis,
// RaanRate and ArgPerigeeRate, so the own model's step needs a fresh
// PrepareOrbit after it. elements gives the transponder schedule, observer
// the side rule of the squint. With an error the state is left as it was.
Sgp4Error ComputeSgp4Position(const Sgp4Satellite& satellite, const KeplerElementSet& elements,
                              const Observer& observer, const Topocentre& station,
                              const WorkingDate& date, double utcHours, OrbitState& orbit);

}  // namespace orbit
