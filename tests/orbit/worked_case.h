// The worked element set of the orbit tests: a low orbit, epoch
// 16 December 2026 12:00 UTC, seen from JO40AA. Figures for it come from
// tests/satellite/propagation_reference.py and tracking_reference.py.
#pragma once

#include "orbit/kepler_elements.h"
#include "orbit/observer.h"

namespace orbit {

inline KeplerElementSet WorkedElements() {
  KeplerElementSet e;
  e.Epoch = 126350.5;
  e.Inclination = 51.64;
  e.Raan = 120.5;
  e.Eccentricity = 0.0005;
  e.ArgPerigee = 90.0;
  e.MeanAnomaly = 270.0;
  e.MeanMotion = 15.5;
  e.EpochRevolution = 50000;
  ApplyScheduleDefaults(e);
  DecodeEpochDate(e);
  return e;
}

// The observer at the centre of the "AA" subsquare whose south-west corner
// lies at the whole degrees given, as the locator's decoding places it
// (tests/satellite/orbit_texts_test.cpp holds the two side by side).
inline Observer ObserverAtSubsquare(int southEdge, int westEdge) {
  return ObserverAt(static_cast<double>(southEdge + 1.0L / 48.0L),
                    static_cast<double>(westEdge + 1.0L / 24.0L));
}

// JO40AA, IN50AA, BN00AA.
inline Observer Jo40aa() {
  return ObserverAtSubsquare(50, 8);
}
inline Observer In50aa() {
  return ObserverAtSubsquare(40, -10);
}
inline Observer Bn00aa() {
  return ObserverAtSubsquare(40, -160);
}

}  // namespace orbit
