// Trigonometry in degrees with the program's own conversion constant and
// guard values; the figures of the orbit, moon, locator and antenna
// computations depend on them exactly. Computations run in long double.
#pragma once

namespace shell {

// Degrees per radian, as a decimal constant (not computed from pi).
inline constexpr long double kDegreesPerRadian = 57.2957795130823L;

long double SinDeg(long double x);
long double CosDeg(long double x);
long double TanDeg(long double x);
long double ArcSinDeg(long double x);
long double ArcCosDeg(long double x);
long double ArcTanDeg(long double x);
// base raised to exponent; note the exponent comes first.
long double Power(long double exponent, long double base);
long double Log10(long double x);
// x reduced to [0, 360).
long double Normalize360(long double x);

}  // namespace shell
