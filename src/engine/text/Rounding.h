#pragma once

// Rounding to whole numbers or to decimals for rules, not for display (display formats round half away from
// zero by themselves, see NumberFormat.h). The game's rules say which midpoint rule they use: "halves to the
// even neighbour" (2.5 -> 2, 3.5 -> 4, -2.5 -> -2) is RoundHalfToEven, the platform's default rounding.
// NaN and infinities come back unchanged; the sign of zero is kept.

namespace engine {

double RoundHalfToEven(double value);
float RoundHalfToEven(float value);
double RoundHalfAwayFromZero(double value);
float RoundHalfAwayFromZero(float value);

// To `decimals` places (clamped to 0..15), as the platform does it: the value is scaled by 10^decimals,
// rounded and scaled back, so a binary value just below a written midpoint (1.005 is 1.00499999...) rounds
// down. Values of 1e16 and more have no fraction and come back unchanged.
double RoundHalfToEven(double value, int decimals);
double RoundHalfAwayFromZero(double value, int decimals);

}  // namespace engine
