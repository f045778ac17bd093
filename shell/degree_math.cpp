#include "shell/degree_math.h"

#include <cmath>

namespace shell {

namespace {

long double ToRadians(double x) {
  return static_cast<long double>(x) / kDegreesPerRadian;
}

// arctan(x / sqrt(1 - x*x)) for |x| < 1, in degrees; the callers clamp the ends.
long double ArcSinForm(double x) {
  const long double v = x;
  return kDegreesPerRadian * std::atan(v / std::sqrt(1.0L - v * v));
}

}  // namespace

long double SinDeg(double x) {
  return std::sin(ToRadians(x));
}

long double CosDeg(double x) {
  return std::cos(ToRadians(x));
}

long double TanDeg(double x) {
  // Only the two exact values are caught; everything near them is computed.
  if (x == 90.0 || x == 270.0) return 5729578.0L;
  const long double r = ToRadians(x);
  return std::sin(r) / std::cos(r);
}

long double ArcSinDeg(double x) {
  if (x >= 1.0) return 90.0L;
  if (x <= -1.0) return -90.0L;
  return ArcSinForm(x);
}

long double ArcCosDeg(double x) {
  // A cosine rounded slightly past +-1 must give exactly 0 or 180.
  if (x >= 1.0) return 0.0L;
  if (x <= -1.0) return 180.0L;
  return 90.0L - ArcSinForm(x);
}

long double ArcTanDeg(double x) {
  return kDegreesPerRadian * std::atan(static_cast<long double>(x));
}

// Computes e^(exponent * ln(base)): Power(2, 3) is about 9. A negative base gives NaN even for a
// whole exponent.
long double Power(double exponent, double base) {
  return std::exp(std::log(static_cast<long double>(base)) * static_cast<long double>(exponent));
}

long double Log10(double x) {
  return std::log(static_cast<long double>(x)) / std::log(10.0L);
}

long double Normalize360(double x) {
  const long double v = x;
  long double r = v - 360.0L * std::trunc(v / 360.0L);
  if (r < 0.0L) r += 360.0L;
  return r;
}

}  // namespace shell
