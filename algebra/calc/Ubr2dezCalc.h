// A fraction z/n of whole numbers as a decimal number by long division, with the start and
// length of its period: the computation of the fraction-to-decimal worksheet. Numerator and
// denominator go up to 10^15; the remainders seen are kept in the division's own table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The most decimal digits a division writes before it gives up the search for a period.
inline constexpr int Br2DezMaxDigits = 100000;

struct TLongDivision {
  std::string digits;  // the integer part, "." and the decimal digits
  std::string marks;   // blanks, then an underscore over each digit of the period
  int start = 0;       // the decimal place where the period begins (1 = first decimal)
  int length = 0;      // its length; 0 for a terminating decimal, -1 when none was found
};

// z / n for n >= 1; n = 0 throws MathFault(22).
TLongDivision LongDivision(std::uint64_t z, std::uint64_t n);

struct TBr2DezTexts {
  std::string periodFrom, periodFromEnd;  // "Periodisch ab der ", ". Stelle nach dem Komma."
  std::string lengthIs, lengthEnd;        // "Die Periode ist", "Ziffern lang."
  std::string terminating, noPeriod;      // "abbrechender Dezimalbruch", "nach ... periodisch."
};

// The key "z/n" of a conversion (the numbers as the worksheet writes them).
std::string Br2DezKey(std::uint64_t z, std::uint64_t n);

// The memo block of z/n: the marks line, the digits line (both cut to 70 characters), and the
// period lines or the text of a terminating decimal or of no period found. n = 0 throws
// MathFault(22).
std::vector<std::string> Br2DezLines(std::uint64_t z, std::uint64_t n, const TBr2DezTexts& texts);
