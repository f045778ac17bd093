// The mean elements of SGP4/SDP4 at a moment, as the model carries them.
#pragma once

namespace orbit {

// Angles in radians, the mean motion in radians per minute.
struct Sgp4MeanElements {
  double meanMotion = 0;
  double eccentricity = 0;
  double inclination = 0;
  double raan = 0;
  double argPerigee = 0;
  double meanAnomaly = 0;
};

}  // namespace orbit
