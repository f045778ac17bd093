/*
 * Turns a satellite's distance and speed into doppler shift and path loss. An SGP4 state brings
 * its range and range rate ready-made; for the other model they are first worked out from the
 * triangle of earth's centre, observer and satellite. Both ways end in the same final formulas.
 */
#include "orbit/doppler.h"

#include <cmath>

#include "platform/degree_math.h"

namespace orbit {

DopplerAndLoss DopplerAndPathLoss(const OrbitState& o, const Observer& obs) {
  if (o.FromSgp4) return DopplerAndPathLossAt(o.SlantRange, o.RangeRate);
  using D = platform::DegreeMath<double>;
  constexpr double kR = kEarthRadius;
  const double v = o.Velocity / 3600.0;
  const double r = o.Radius;
  // Law of cosines gives the slant range; eta is then the triangle's angle at the satellite.
  const double rho = std::sqrt(kR * kR + r * r - 2.0 * kR * r * D::Cos(o.CentralAngle));
  const double eta = D::ArcCos((r * r + rho * rho - kR * kR) / (2.0 * rho * r));
  const double w = v * D::Sin(eta);
  const double a = w * o.CosInclination - kEquatorSpeed * obs.CosObserverLatitude;
  const double b = w * o.SinInclination;
  return DopplerAndPathLossAt(rho, std::sqrt(a * a + b * b));
}

DopplerAndLoss DopplerAndPathLossAt(double rho, double speed) {
  DopplerAndLoss result;
  result.SlantRange = rho;
  const double s = std::fabs(speed);
  // MHz times km/s over thousand km/s leaves a factor of 1000 to reach hertz: 7 km/s on 2 m gives
  // 3402.
  result.DopplerHz2m = std::trunc(1000.0 * kFrequency2m * s / kSpeedOfLight);
  result.DopplerHz70cm = std::trunc(1000.0 * kFrequency70cm * s / kSpeedOfLight);
  result.LossDb2m = std::trunc(20.0 * std::log10(1000.0 * kFourPi * rho / kWavelength2m));
  result.LossDb70cm = std::trunc(20.0 * std::log10(1000.0 * kFourPi * rho / kWavelength70cm));
  return result;
}

}  // namespace orbit
