// Real-valued routines shared by several calculators: powers with negative bases, rounding to
// a fraction 1/N, the normal distribution, trigonometry in the program's angle unit and the
// conversions between cartesian, spherical and cylindrical coordinates.
#pragma once

#include <string>

#include "ZfTypes.h"

// The sign of (-1)^y when y is a whole number or a fraction p/q in lowest terms with an odd q
// (q up to a million; y may differ from p/q by the rounding of a computed term, as 1/3 does):
// 1 for an even p, -1 for an odd p. 0 when y is no such number, so that a negative base has no
// real power y.
int NegativeBaseSign(Extended y);

// x^y. y = 0 gives 1 (also for x = 0); x = 0 gives 0; a negative x takes |x|^y with the sign
// of NegativeBaseSign(y): (-8)^(1/3) = -2, (-2)^2 = 4. A negative x under an exponent with no
// real power ((-4)^0.5) and a result beyond the range throw MathFault.
Extended SignedPower(Extended x, Extended y);

// round(x·n)/n, halves to the even neighbour: RoundToNth(0.25, 2) = 0.
Extended RoundToNth(Extended x, int n);

// -1, 0 or 1 by the sign of x.
Extended SignReal(Extended x);

// The density of the normal distribution N(mu, sigma²) at x; sigma = 0 throws MathFault.
Extended NormalDensity(Extended x, Extended mu, Extended sigma);

// The error function by its series 2/√π·e^(-x²)·Σ (2x²)^k·x/(1·3·…·(2k+1)), summed to the
// precision of Extended; meant for moderate |x| (up to about 20).
Extended ErfSeries(Extended x);

// y := erf(x) and ok := 1; for |x| < 1e-20 ok := 0 and y is not written.
void Erf(Extended x, Extended& y, int& ok);

// p := the distribution function of N(mu, sigma²) at x, ok := 1; x = mu gives 0.5. Where erf's
// argument (x - mu)/(sigma·√2) is below 1e-20 in magnitude but x ≠ mu, ok := 0 and p is not
// written. sigma = 0 (with x ≠ mu) throws MathFault.
void NormalCdf(Extended x, Extended mu, Extended sigma, Extended& p, int& ok);

// ---- The angle unit of AngleMode: 0 degrees, 2 gon, any other value radians ----

// Sine and cosine of x read in the angle unit.
Extended AngleSin(Extended x);
Extended AngleCos(Extended x);
// arctan x given in the angle unit.
Extended AngleArcTan(Extended x);
// The full circle in the angle unit: 360, 400 or 2π.
Extended FullAngle();
// s := the unit's name: "°", "gon" or "rad".
void AngleUnitText(std::string& s);

// ---- Coordinates in space; angles in the unit of AngleMode, reduced into [0, FullAngle) ----

// r the distance from the origin, phi the angle of the projection onto the x-y plane from the
// x-axis, theta the elevation above that plane (a point below it gets three quarters to a full
// circle). On the z-axis theta is a quarter circle up or three quarters down; the origin gives 0.
void CartToSpherical(Extended x, Extended y, Extended z, Extended& r, Extended& phi,
                     Extended& theta);
// r the distance from the z-axis, phi as in CartToSpherical, z2 := z.
void CartToCylindrical(Extended x, Extended y, Extended z, Extended& r, Extended& phi,
                       Extended& z2);
void SphericalToCart(Extended r, Extended phi, Extended theta, Extended& x, Extended& y,
                     Extended& z);
void CylindricalToCart(Extended r, Extended phi, Extended z, Extended& x, Extended& y,
                       Extended& z2);
