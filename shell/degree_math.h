// Trigonometry in degrees with the program's own conversion constant and
// guard values; the figures of the orbit, moon, locator and antenna
// computations depend on them exactly. Arguments are stored reals (double),
// as the callers pass them; the computation and the result are long double.
#pragma once

#include <limits>

namespace shell {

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

}  // namespace shell
