// The calculators' texts in French.
#include "UText.h"

std::span<const TextEntry> CalcTextsFr() { return {}; }
