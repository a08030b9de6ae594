// Exponential and natural logarithm in Extended precision for the term evaluator, within one
// unit in the last place. The exponential reduces its argument by multiples of ln 2 / 128 for
// |x| <= 11354 (results of the normal range); the logarithm takes every positive normal value.
// Other arguments (infinities, NaN, results beyond the range or below the normal range,
// subnormal or non-positive logarithm arguments) go to the C library, so that overflow,
// underflow and domain outcomes are the library's.
#pragma once

#include "ZfTypes.h"

// e^x.
Extended ExpExt(Extended x);
// ln x.
Extended LnExt(Extended x);
