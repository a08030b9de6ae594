// The calculators' texts in German.
#include "UText.h"

std::span<const TextEntry> CalcTextsDe() { return {}; }
