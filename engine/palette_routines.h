#pragma once

// The routines of the functions palette. Like the function keys' routines, each throws
// EngineError where it has no result: InvalidArgument for an argument outside its domain,
// which the keys pass over in silence, and Overflow for a result beyond the double range,
// which they report.
namespace zentavo::math {

// The inverse hyperbolic functions: the cosine's argument must be at least 1, the
// tangent's lie strictly between -1 and 1.
double Ahsin(double x);
double Ahcos(double x);
double Ahtan(double x);

// Bitwise operations on whole numbers of magnitude below 2^53, taken as 64-bit two's
// complement: NOT 0 is -1, 12 AND 10 is 8. The results need no rounding.
double BitNot(double x);
double BitAnd(double x, double y);
double BitOr(double x, double y);
double BitNand(double x, double y);
double BitNor(double x, double y);
double BitXor(double x, double y);

// The combinations and permutations of r = x things taken from n = y, whole numbers with
// 0 <= r <= n: exact where a double holds the result, else the nearest double.
double Combinations(double x, double y);
double Permutations(double x, double y);

// x! of a whole number, exact or the nearest double (171! is beyond the range); of any
// other number but a negative whole one, the gamma function's value at x + 1.
double Factorial(double x);

// x rounded toward zero to a whole number: 2.7 gives 2, -2.7 gives -2, -0.5 gives 0.
double TowardZero(double x);

// A number drawn by the engine from [0, 1), as it was drawn.
double AsDrawn(double draw);

}  // namespace zentavo::math
