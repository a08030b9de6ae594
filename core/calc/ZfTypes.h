// Shared value types of the calculators.
#pragma once

#include <array>

// 80-bit extended precision (x87) on x86-64: the type of every real quantity.
using Extended = long double;

// A point or vector in the plane.
struct TVec2 {
  Extended x = 0, y = 0;
};

// A point or vector in space.
struct TVec3 {
  Extended x = 0, y = 0, z = 0;
};

// The plane x*X + y*Y + z*Z = t; (x, y, z) is its normal.
struct TVec4 {
  Extended x = 0, y = 0, z = 0, t = 0;
};

// A fraction: numerator z over denominator n.
struct TBruch {
  Extended z = 0, n = 1;
};

struct TComplex {
  Extended re = 0, im = 0;
};

// Three quantities of a triangle (sides, angles, heights, ...); for a circle a, b is the
// centre and c the radius; for area and perimeter a and b.
struct TDrei {
  Extended a = 0, b = 0, c = 0;
};

// Vectors and matrices are indexed from 1 to MaxDim (index 0 is unused), as the calculators
// count rows and columns; every matrix calculator works on the top-left block of its size.
constexpr int MaxDim = 30;
using Vektor = std::array<Extended, MaxDim + 1>;
using Matrix = std::array<Vektor, MaxDim + 1>;  // m[row][col]

// Polynomial coefficients indexed by the degree 0..30.
using Tkoeff = std::array<Extended, 31>;
