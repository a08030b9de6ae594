/*
 * Does schoolbook arithmetic on 32-bit limbs, with 64-bit intermediates holding the carries and
 * borrows. The signed operators pick a magnitude helper, set the sign and then call Trim, because
 * the helpers may leave leading zero limbs and zero must not be negative. IsZero, CompareMagnitude
 * and the defaulted equality rely on that trimmed form. DivMod carries / and %, and through % also
 * Gcd, while decimal text comes from repeated small divisions.
 */
#include "UBigInt.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"

namespace {
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint64_t Base = 1ull << 32;

// Divides the magnitude by d (> 0) in place and returns the remainder.
std::uint32_t DivSmall(Limbs& a, std::uint32_t d) {
  std::uint64_t r = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    // r stays below d, so cur fits in 64 bits and its quotient in one limb.
    const std::uint64_t cur = (r << 32) | a[i];
    a[i] = static_cast<std::uint32_t>(cur / d);
    r = cur % d;
  }
  while (!a.empty() && a.back() == 0) a.pop_back();
  return static_cast<std::uint32_t>(r);
}

// Relies on a nonzero top limb: the limbs {0, 5} give 32 + 3 = 35 bits.
int BitLength(const Limbs& a) {
  if (a.empty()) return 0;
  int n = 32 * static_cast<int>(a.size() - 1);
  for (std::uint32_t top = a.back(); top; top >>= 1) ++n;
  return n;
}
}  // namespace

TBigInt::TBigInt(std::int64_t v) {
  negative_ = v < 0;
  // Negating as unsigned keeps the smallest value valid: -2^63 has the magnitude 2^63, which
  // int64_t cannot hold.
  std::uint64_t m = negative_ ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  while (m) {
    limbs_.push_back(static_cast<std::uint32_t>(m));
    m >>= 32;
  }
}

bool TBigInt::FromDigits(std::string_view digits, TBigInt& out) {
  if (digits.empty()) return false;
  TBigInt r;
  // Each digit multiplies the number so far by ten and enters as the first carry. Leading zeros
  // create no limb, and out stays untouched when a character is refused.
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return false;
    std::uint64_t carry = static_cast<std::uint64_t>(ch - '0');
    for (auto& limb : r.limbs_) {
      const std::uint64_t cur = std::uint64_t(limb) * 10 + carry;
      limb = static_cast<std::uint32_t>(cur);
      carry = cur >> 32;
    }
    if (carry) r.limbs_.push_back(static_cast<std::uint32_t>(carry));
  }
  r.Trim();
  out = r;
  return true;
}

TBigInt TBigInt::Power10(int k) {
  TBigInt r = 1;
  const TBigInt ten = 10;
  for (int i = 0; i < k; ++i) r = r * ten;
  return r;
}

void TBigInt::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  if (limbs_.empty()) negative_ = false;
}

TBigInt TBigInt::Abs() const {
  TBigInt r = *this;
  r.negative_ = false;
  return r;
}

TBigInt TBigInt::operator-() const {
  TBigInt r = *this;
  if (!r.IsZero()) r.negative_ = !r.negative_;
  return r;
}

int TBigInt::CompareMagnitude(const TBigInt& a, const TBigInt& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  // With equal limb counts the highest differing limb decides, hence the walk from the top.
  for (std::size_t i = a.limbs_.size(); i-- > 0;)
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  return 0;
}

Limbs TBigInt::AddMagnitude(const Limbs& a, const Limbs& b) {
  // One limb more than the longer operand takes the final carry; it is often zero, so callers must
  // trim.
  Limbs r(std::max(a.size(), b.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i + 1 < r.size(); ++i) {
    const std::uint64_t cur = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
    r[i] = static_cast<std::uint32_t>(cur);
    carry = cur >> 32;
  }
  r.back() = static_cast<std::uint32_t>(carry);
  return r;
}

Limbs TBigInt::SubMagnitude(const Limbs& a, const Limbs& b) {
  Limbs r(a.size(), 0);
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // cur is at least -2^32, so adding Base once brings it back into limb range. The last borrow
    // is dropped, which is right only while |a| >= |b|.
    std::int64_t cur = std::int64_t(a[i]) - borrow - (i < b.size() ? std::int64_t(b[i]) : 0);
    borrow = cur < 0;
    if (cur < 0) cur += static_cast<std::int64_t>(Base);
    r[i] = static_cast<std::uint32_t>(cur);
  }
  return r;
}

TBigInt operator+(const TBigInt& a, const TBigInt& b) {
  TBigInt r;
  // Equal signs add the magnitudes. Otherwise the smaller is taken from the larger, whose sign
  // wins: 3 + (-5) computes 5 - 3 and becomes -2.
  if (a.negative_ == b.negative_) {
    r.limbs_ = TBigInt::AddMagnitude(a.limbs_, b.limbs_);
    r.negative_ = a.negative_;
  } else if (TBigInt::CompareMagnitude(a, b) >= 0) {
    r.limbs_ = TBigInt::SubMagnitude(a.limbs_, b.limbs_);
    r.negative_ = a.negative_;
  } else {
    r.limbs_ = TBigInt::SubMagnitude(b.limbs_, a.limbs_);
    r.negative_ = b.negative_;
  }
  r.Trim();
  return r;
}

TBigInt operator-(const TBigInt& a, const TBigInt& b) { return a + (-b); }

TBigInt operator*(const TBigInt& a, const TBigInt& b) {
  TBigInt r;
  if (a.IsZero() || b.IsZero()) return r;
  r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // The largest case, (2^32 - 1)^2 + 2·(2^32 - 1) = 2^64 - 1, just fits, so the sum cannot
      // overflow.
      const std::uint64_t cur = std::uint64_t(a.limbs_[i]) * b.limbs_[j] + r.limbs_[i + j] + carry;
      r.limbs_[i + j] = static_cast<std::uint32_t>(cur);
      carry = cur >> 32;
    }
    // Earlier rows have not reached this limb yet, so the carry is stored rather than added.
    r.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  r.negative_ = a.negative_ != b.negative_;
  r.Trim();
  return r;
}

void TBigInt::DivMod(const TBigInt& a, const TBigInt& b, TBigInt& q, TBigInt& r) {
  if (b.IsZero()) throw MathFault(0, "division by zero");
  // Results are built in locals, so q or r may be the same object as a or b.
  TBigInt quot, rem;
  if (b.limbs_.size() == 1) {
    quot.limbs_ = a.limbs_;
    const std::uint32_t m = DivSmall(quot.limbs_, b.limbs_[0]);
    if (m) rem.limbs_.push_back(m);
  } else {
    // Shift and subtract, one bit of the dividend at a time (the numbers here are short).
    const TBigInt divisor = b.Abs();
    const int bits = BitLength(a.limbs_);
    quot.limbs_.assign(a.limbs_.size(), 0);
    // Before each step rem is below the divisor, so after doubling and taking in the next bit one
    // subtraction is enough. For 13 by 5 in binary, rem runs 1, 3, 6 - 5 = 1, 3, leaving quotient
    // 2 and remainder 3. The loop shows only the bit arithmetic; real divisors here have at least
    // two limbs.
    for (int i = bits - 1; i >= 0; --i) {
      rem = rem + rem;
      if ((a.limbs_[i / 32] >> (i % 32)) & 1u) rem = rem + TBigInt(1);
      if (CompareMagnitude(rem, divisor) >= 0) {
        rem = rem - divisor;
        quot.limbs_[i / 32] |= 1u << (i % 32);
      }
    }
  }
  quot.negative_ = a.negative_ != b.negative_;
  // The remainder follows the dividend: -7 by 2 gives -3 and -1. Trim afterwards clears the sign
  // of a zero result.
  rem.negative_ = a.negative_;
  quot.Trim();
  rem.Trim();
  q = quot;
  r = rem;
}

TBigInt operator/(const TBigInt& a, const TBigInt& b) {
  TBigInt q, r;
  TBigInt::DivMod(a, b, q, r);
  return q;
}

TBigInt operator%(const TBigInt& a, const TBigInt& b) {
  TBigInt q, r;
  TBigInt::DivMod(a, b, q, r);
  return r;
}

std::strong_ordering operator<=>(const TBigInt& a, const TBigInt& b) {
  if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
  const int m = TBigInt::CompareMagnitude(a, b);
  // Among negative numbers the larger magnitude is the smaller number, so the result is flipped.
  return (a.negative_ ? -m : m) <=> 0;
}

std::string TBigInt::ToString() const {
  if (IsZero()) return "0";
  Limbs m = limbs_;
  std::string s;
  while (!m.empty()) {
    std::uint32_t chunk = DivSmall(m, 1000000000u);
    // Digits are collected lowest first, nine per chunk. Inner chunks keep their zeros while the
    // top one stops at its last digit: 1000000005 yields the chunks 5 and 1, written as 5, eight
    // zeros, 1 and then reversed.
    for (int i = 0; i < 9 && (chunk || !m.empty()); ++i) {
      s += static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  }
  if (negative_) s += '-';
  std::reverse(s.begin(), s.end());
  return s;
}

Extended TBigInt::ToExtended() const {
  // The leading 128 bits decide the rounding to the 64 bits of the significand.
  const int bits = BitLength(limbs_);
  const int shift = std::max(0, bits - 128);
  Extended v = 0;
  for (int i = bits - 1; i >= shift; --i)
    v = 2 * v + ((limbs_[i / 32] >> (i % 32)) & 1u);
  v = ldexpl(v, shift);
  return negative_ ? -v : v;
}

TBigInt Gcd(TBigInt a, TBigInt b) {
  a = a.Abs();
  b = b.Abs();
  // Each step at least halves the smaller number every two steps.
  for (int guard = 0; !b.IsZero() && guard < 1000000; ++guard) {
    // If a is smaller than b, the first step merely swaps them: 12 and 18 go through (18, 12),
    // (12, 6) and (6, 0) to 6.
    TBigInt r = a % b;
    a = b;
    b = r;
  }
  return a;
}

std::string GeneralDigitText15(const std::string& digits) {
  if (!digits.empty() && digits[0] == '-') return "-" + GeneralDigitText15(digits.substr(1));
  const std::string& d = digits;
  if (d.size() <= 15) return d;
  int exponent = static_cast<int>(d.size()) - 1;
  std::string m = d.substr(0, 15);
  if (d[15] >= '5') {  // round the 15 digits half up
    int i = 14;
    while (i >= 0 && m[i] == '9') m[i--] = '0';
    if (i >= 0) {
      ++m[i];
    } else {
      // All 15 digits were nines, so the carry makes a new leading digit: 9999999999999995 becomes
      // 1E16, not 1E15.
      m = "1";
      ++exponent;
    }
  }
  while (m.size() > 1 && m.back() == '0') m.pop_back();
  std::string s = m.substr(0, 1);
  if (m.size() > 1) s += "." + m.substr(1);
  return s + "E" + std::to_string(exponent);
}
