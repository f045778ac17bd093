// The constants SGP4/SDP4 is fitted with: the WGS-72 earth of the element
// sets, in the model's own units (earth radii, minutes).
#pragma once

#include <cmath>
#include <numbers>

namespace orbit::sgp4 {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kTwoThirds = 2.0 / 3.0;
inline constexpr double kMinutesPerDay = 1440.0;

// WGS-72.
inline constexpr double kEarthRadius = 6378.135;  // km
inline constexpr double kMu = 398600.8;           // km^3/s^2
inline constexpr double kJ2 = 0.001082616;
inline constexpr double kJ3 = -0.00000253881;
inline constexpr double kJ4 = -0.00000165597;
inline constexpr double kJ3OverJ2 = kJ3 / kJ2;
// sqrt(mu) in earth radii^1.5 per minute.
inline const double kXke = 60.0 / std::sqrt(kEarthRadius * kEarthRadius * kEarthRadius / kMu);
// Earth radii per minute to km/s.
inline const double kVelocityUnit = kEarthRadius * kXke / 60.0;

// The atmosphere of the drag term: the density function's reference
// heights, km.
inline constexpr double kDragReferenceHeight = 78.0;
inline constexpr double kDragUpperHeight = 120.0;
// Below this perigee height the drag terms take the low-perigee forms, km.
inline constexpr double kLowPerigeeHeight = 156.0;
inline constexpr double kVeryLowPerigeeHeight = 98.0;
inline constexpr double kVeryLowPerigeeS = 20.0;
// Below this perigee height only the simplified drag terms are used, km.
inline constexpr double kSimplifiedPerigeeHeight = 220.0;
// Orbits of this period or longer take the deep-space terms, minutes.
inline constexpr double kDeepSpacePeriod = 225.0;

// Eccentricities below this leave out the drag terms that divide by e.
inline constexpr double kSmallEccentricity = 1.0e-4;
// The propagated eccentricity is kept at least this far from zero.
inline constexpr double kMinimumEccentricity = 1.0e-6;
// Eccentricities down to minus this count as rounding, not as failure.
inline constexpr double kEccentricityTolerance = 0.001;
// Stands in for 1 + cos i of an orbit within this of i = 180 degrees.
inline constexpr double kRetrogradeGuard = 1.5e-12;

// Kepler's equation: the Newton step's limit, tolerance and iterations.
inline constexpr double kKeplerMaxStep = 0.95;
inline constexpr double kKeplerTolerance = 1.0e-12;
inline constexpr int kKeplerIterations = 10;

}  // namespace orbit::sgp4
