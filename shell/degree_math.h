// Trigonometry in degrees with the program's own conversion constant and
// guard values; the figures of the orbit, moon, locator and antenna
// computations depend on them exactly. Arguments are stored reals (double),
// as the callers pass them; the computation and the result are long double.
#pragma once

namespace shell {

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
