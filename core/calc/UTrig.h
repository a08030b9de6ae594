// Sine and cosine in Extended precision for the term evaluator. For |x| up to 2^20 the argument
// is reduced by a multiple of pi/2 carried to about 200 bits, and a polynomial gives the value
// within one unit in the last place; larger arguments, infinities and NaN go to the C library.
#pragma once

#include "ZfTypes.h"

// Sine and cosine of x in radians.
Extended SinRad(Extended x);
Extended CosRad(Extended x);

// Sine and cosine of x in an angle unit of `quarter` units to the quarter turn (90 for degrees,
// 100 for gon). Whole quarter turns are taken off exactly before the rest is turned into
// radians, so a multiple of a quarter turn gives exactly 0, 1 or -1 (0 never with a sign), and
// an angle of at most half a quarter turn gives what SinRad and CosRad give for it in radians.
Extended SinQuarters(Extended x, Extended quarter);
Extended CosQuarters(Extended x, Extended quarter);
