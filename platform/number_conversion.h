// The decimal conversion behind the number fields: the typed text becomes a
// number only when the whole of it is one; anything else is 0.
#pragma once

#include <string_view>

namespace platform {

// Accepts: leading blanks, an optional '+' or '-', a mantissa of digits with
// an optional '.' and fraction, and an optional exponent of 'E' (or 'e'), an
// optional sign and at least one digit. The mantissa needs a digit on at least
// one side of the point, so "12." is 12 and ".5" is 0.5 — what a typist means — while
// "." alone, "-", "E", "1E", "1-2", hex, "inf", "nan" and any trailing
// character give 0. A magnitude that a stored real (double) cannot hold gives
// 0 as well.
long double ParseDosReal(std::string_view text);

}  // namespace platform
