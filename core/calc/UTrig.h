// Sine and cosine in Extended precision for the term evaluator. For |x| up to 2^20 the argument
// is reduced by a multiple of pi/2 carried to about 200 bits, and a polynomial gives the value
// within one unit in the last place; larger arguments, infinities and NaN go to the C library.
#pragma once

#include "ZfTypes.h"

// Sine and cosine of x in radians.
Extended SinRad(Extended x);
Extended CosRad(Extended x);
