/*
 * Widens double arguments to long double and hands the trigonometry to the header's template,
 * while power and logarithm are built here from natural logarithms.
 */
#include "platform/degree_math.h"

#include <cmath>

namespace platform {

namespace {
using Extended = DegreeMath<long double>;
}  // namespace

long double SinDeg(double x) {
  return Extended::Sin(x);
}

long double CosDeg(double x) {
  return Extended::Cos(x);
}

long double TanDeg(double x) {
  return Extended::Tan(x);
}

long double ArcSinDeg(double x) {
  return Extended::ArcSin(x);
}

long double ArcCosDeg(double x) {
  return Extended::ArcCos(x);
}

long double ArcTanDeg(double x) {
  return Extended::ArcTan(x);
}

// Goes through exp(exponent * ln base), so a negative base gives NaN even for whole exponents, and
// 0 to the power 0 gives NaN, not 1.
long double Power(double exponent, double base) {
  return std::exp(std::log(static_cast<long double>(base)) * static_cast<long double>(exponent));
}

// Zero gives minus infinity, a negative x NaN.
long double Log10(double x) {
  return std::log(static_cast<long double>(x)) / std::log(10.0L);
}

// For -30 the truncated quotient is 0, so the remainder -30 is lifted to 330.
long double Normalize360(double x) {
  return Extended::Normalize360(x);
}

}  // namespace platform
