// The calculators' texts in English.
#include "UText.h"

std::span<const TextEntry> CalcTextsEn() { return {}; }
