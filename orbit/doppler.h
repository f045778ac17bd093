// The doppler shift and the free-space path loss of a satellite's signal on
// 2 m and 70 cm, from the slant range and the speed across the line of sight.
#pragma once

#include "orbit/observer.h"
#include "orbit/propagation.h"

namespace orbit {

inline constexpr double kEquatorSpeed = 0.46;     // km/s
inline constexpr double kSpeedOfLight = 299.977;  // thousand km/s
inline constexpr double kFrequency2m = 145.8;     // MHz
inline constexpr double kFrequency70cm = 435.5;
inline constexpr double kWavelength2m = 2.0574554183813443;  // m
inline constexpr double kWavelength70cm = 0.6888105625717567;
inline constexpr double kFourPi = 12.566370614359172;

// Whole hertz and whole decibels, cut toward zero.
struct DopplerAndLoss {
  double SlantRange = 0;  // km
  double DopplerHz2m = 0;
  double DopplerHz70cm = 0;
  double LossDb2m = 0;
  double LossDb70cm = 0;
};
// From the last step of either model: SGP4's slant range and range rate,
// or the own model's geometry.
DopplerAndLoss DopplerAndPathLoss(const OrbitState& orbit, const Observer& observer);

// The same figures for a slant range (km) and a speed along the line of
// sight (km/s, either sign: the shift is shown without one).
DopplerAndLoss DopplerAndPathLossAt(double slantRange, double lineOfSightSpeed);

}  // namespace orbit
