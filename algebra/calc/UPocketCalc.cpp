/*
 * Gives the key pad its operator and state names, and lets it read or delete whole UTF-8
 * characters instead of single bytes.
 */
#include "UPocketCalc.h"

char OperatorChar(Toperator op) {
  switch (op) {
    case Toperator::plus: return '+';
    case Toperator::minus: return '-';
    case Toperator::mal: return '*';
    case Toperator::durch: return '/';
    case Toperator::hoch: return '^';
    default: return 0;
  }
}

const char* StatusName(TCalcStatus s) {
  switch (s) {
    case TCalcStatus::CS_FIRST: return "CS_FIRST";
    case TCalcStatus::CS_VALID: return "CS_VALID";
    case TCalcStatus::CS_ERROR: return "CS_ERROR";
    case TCalcStatus::CS_OVERFLOW: return "CS_OVERFLOW";
  }
  return "";
}

char32_t FirstChar(const std::string& s) {
  if (s.empty()) return 0;
  const auto b = static_cast<unsigned char>(s[0]);
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // The mask strips the length bits of the lead byte; each continuation byte then adds six bits.
  // For C2 B7, 2 shifted by six plus 0x37 gives 0xB7.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int i = 1; i <= extra && i < static_cast<int>(s.size()); ++i)
    c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return c;
}

void DropLastChar(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;  // continuation bytes
  s.erase(i);
}
