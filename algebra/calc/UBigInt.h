// Exact whole numbers of any length for the number worksheets, where the products of 15-digit
// numbers leave the range of Extended: the least common multiple, the Diophantine solution set
// and the fractions of periodic decimals. Sign and magnitude; the magnitude in 32-bit limbs,
// least significant first, without leading zero limbs (zero has none).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/ZfTypes.h"

class TBigInt {
 public:
  TBigInt() = default;
  TBigInt(std::int64_t v);  // NOLINT: whole numbers convert implicitly

  // The number written by the decimal digits (at least one, nothing else); false otherwise.
  static bool FromDigits(std::string_view digits, TBigInt& out);
  // 10^k.
  static TBigInt Power10(int k);

  bool IsZero() const { return limbs_.empty(); }
  int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
  TBigInt Abs() const;
  TBigInt operator-() const;

  friend TBigInt operator+(const TBigInt& a, const TBigInt& b);
  friend TBigInt operator-(const TBigInt& a, const TBigInt& b);
  friend TBigInt operator*(const TBigInt& a, const TBigInt& b);
  // Quotient truncated toward zero and the remainder with the sign of a (a = q·b + r); a zero
  // divisor throws MathFault.
  static void DivMod(const TBigInt& a, const TBigInt& b, TBigInt& q, TBigInt& r);
  friend TBigInt operator/(const TBigInt& a, const TBigInt& b);
  friend TBigInt operator%(const TBigInt& a, const TBigInt& b);

  friend bool operator==(const TBigInt& a, const TBigInt& b) = default;
  friend std::strong_ordering operator<=>(const TBigInt& a, const TBigInt& b);

  // The decimal digits, "-" before a negative number.
  std::string ToString() const;
  // The number of decimal digits of the magnitude (1 for 0).
  int DigitCount() const { return static_cast<int>(Abs().ToString().size()); }
  // The nearest Extended (inf beyond its range).
  Extended ToExtended() const;

 private:
  void Trim();
  static int CompareMagnitude(const TBigInt& a, const TBigInt& b);
  static std::vector<std::uint32_t> AddMagnitude(const std::vector<std::uint32_t>& a,
                                                 const std::vector<std::uint32_t>& b);
  // a - b for |a| >= |b|.
  static std::vector<std::uint32_t> SubMagnitude(const std::vector<std::uint32_t>& a,
                                                 const std::vector<std::uint32_t>& b);

  std::vector<std::uint32_t> limbs_;
  bool negative_ = false;
};

// The greatest common divisor of |a| and |b| (0 only when both are 0).
TBigInt Gcd(TBigInt a, TBigInt b);

// A whole number given by its decimal digits in the general format with 15 significant digits:
// up to 15 digits plainly, longer ones rounded half up to 15 digits in exponent form ("1E15",
// "5.57940830126699E26"); a leading "-" is kept.
std::string GeneralDigitText15(const std::string& digits);
inline std::string GeneralText15(const TBigInt& v) { return GeneralDigitText15(v.ToString()); }
