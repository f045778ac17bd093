// Trigonometry in degrees with the program's own conversion constant and
// guard values; the figures of the orbit, moon, locator and antenna
// computations depend on them exactly. Arguments are stored reals (double),
// as the callers pass them; the computation and the result are long double.
#pragma once

#include <cmath>
#include <limits>

namespace platform {

// The extended computations count on the x87 format's 64-bit mantissa; a
// platform whose long double is a plain double would give other figures.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit mantissa (x87 extended)");

// Degrees per radian, as a decimal constant (not computed from pi).
inline constexpr long double kDegreesPerRadian = 57.2957795130823L;

long double SinDeg(double x);
long double CosDeg(double x);
long double TanDeg(double x);
long double ArcSinDeg(double x);
long double ArcCosDeg(double x);
long double ArcTanDeg(double x);
// base raised to exponent; note the exponent comes first.
long double Power(double exponent, double base);
long double Log10(double x);
// x reduced to [0, 360).
long double Normalize360(double x);

// The same helpers computed in a chosen precision: the functions above are
// DegreeMath<long double>; the orbit computations' inner loops run
// DegreeMath<double>, where the long double library costs many times more
// than the figures they show need.
template <typename T>
struct DegreeMath {
  static constexpr T kPerRadian = static_cast<T>(kDegreesPerRadian);

  static T Sin(T x) { return std::sin(radians(x)); }
  static T Cos(T x) { return std::cos(radians(x)); }
  static T Tan(T x) {
    // Only the two exact values are caught; everything near them is computed.
    if (x == T(90) || x == T(270)) return T(5729578);
    const T r = radians(x);
    return std::sin(r) / std::cos(r);
  }
  static T ArcSin(T x) {
    if (x >= T(1)) return T(90);
    if (x <= T(-1)) return T(-90);
    return arcSinForm(x);
  }
  static T ArcCos(T x) {
    // A cosine rounded slightly past +-1 must give exactly 0 or 180.
    if (x >= T(1)) return T(0);
    if (x <= T(-1)) return T(180);
    return T(90) - arcSinForm(x);
  }
  static T ArcTan(T x) { return kPerRadian * std::atan(x); }
  static T Normalize360(T x) {
    T r = x - T(360) * std::trunc(x / T(360));
    if (r < T(0)) r += T(360);
    return r;
  }

 private:
  // Extended precision divides by the constant as written; double
  // multiplies by its reciprocal, a division's cost saved for a last bit.
  static T radians(T x) {
    if constexpr (sizeof(T) > sizeof(double)) {
      return x / kPerRadian;
    } else {
      return x * (T(1) / kPerRadian);
    }
  }
  // arctan(x / sqrt(1 - x*x)) for |x| < 1, in degrees; the callers clamp the ends.
  static T arcSinForm(T x) { return kPerRadian * std::atan(x / std::sqrt(T(1) - x * x)); }
};

}  // namespace platform
