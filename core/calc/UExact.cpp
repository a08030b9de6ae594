/*
 * Reads typed terms as GMP rationals and rounds them to Extended only when a figure is shown. A
 * term goes from Normalise through ReadTerm into a visitor with an operand stack; if the visitor
 * ends inexact, ReadTypedValue takes the evaluator's value and its rounding bound instead. The
 * operators carry q and bound side by side, and a bound of 0 marks an exact value throughout. The
 * Shown functions share one scheme: estimate the decimal place p, round to a whole n of Digits
 * digits by exact arithmetic, shift p if n leaves its range, then convert n·10^p.
 */
#include "UExact.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "MathFault.h"
#include "UCalc.h"
#include "USignScan.h"
#include "Umath.h"

namespace {

// No result the program shows needs more: an exponent beyond it, or a value of more bits,
// leaves the term to the evaluator (which faults, or reads 0 where it underflows).
constexpr long kMaxDecimalExponent = 6000;
constexpr std::size_t kMaxBits = 1 << 16;

// Counts numerator and denominator together, so a tiny fraction with a huge denominator is refused
// as well as a huge whole number.
bool TooLarge(const mpq_class& q) {
  return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2) > kMaxBits;
}

mpz_class PowerOfTen(unsigned long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
}

// digits [. digits] [E [sign] digits], as the evaluator's reader hands it over.
bool NumberRational(std::string_view text, mpq_class& q) {
  std::string digits;
  long scale = 0;  // the value is digits * 10^scale
  std::size_t i = 0;
  bool point = false;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      if (point) --scale;
    } else {
      return false;
    }
  }
  if (digits.empty()) return false;
  if (i < text.size()) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return false;
    long e = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      e = e * 10 + (text[i] - '0');
      // Tested after each digit, so e is at most 6000 before the next multiplication and cannot
      // overflow however many digits follow.
      if (e > kMaxDecimalExponent) return false;
    }
    // The fraction digits have already lowered scale: 2.5E-3 gives digits 25 and scale -1, then
    // -4, hence 25/10000.
    scale += negative ? -e : e;
  }
  // Leading zeros must not count towards the size below. With no other digit the value is 0,
  // whatever the accepted exponent.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    q = 0;
    return true;
  }
  // The value lies in [10^(magnitude-1), 10^magnitude): 0.1E-3 has digits 01 and scale -4, so
  // magnitude is -3. As at least one digit remains, a positive scale is limited by this test too.
  const long magnitude = scale + static_cast<long>(digits.size() - first);
  if (magnitude > kMaxDecimalExponent || magnitude < -kMaxDecimalExponent) return false;
  mpz_class n(digits.substr(first), 10);
  if (scale >= 0) {
    q = mpq_class(n * PowerOfTen(static_cast<unsigned long>(scale)));
  } else {
    q = mpq_class(n, PowerOfTen(static_cast<unsigned long>(-scale)));
    // GMP's rational arithmetic and comparisons expect lowest terms with a positive denominator;
    // 25/10000 becomes 1/400 here.
    q.canonicalize();
  }
  return true;
}

// Computes what the reader reports in rationals; any name, or an operation whose result is no
// rational of bounded size, makes the term inexact.
class ExactVisitor : public TermVisitor {
 public:
  // Only ever changes from true to false; once it is false the stack's values mean nothing and
  // TypedRational discards them.
  bool exact = true;
  std::vector<mpq_class> stack;

  void Number(std::string_view text) override {
    mpq_class q;
    if (!NumberRational(text, q)) exact = false;
    // Pushed even when the number was refused, so that the operators that follow still find their
    // operands.
    stack.push_back(q);
  }
  void Operator(char op) override {
    if (stack.size() < 2) {
      exact = false;
      return;
    }
    // The right operand is on top: 7/2 pushes 7, then 2. b is a copy because its slot is popped,
    // while a refers to the new top, so the result replaces the left operand in place.
    mpq_class b = stack.back();
    stack.pop_back();
    mpq_class& a = stack.back();
    // Comes after the pop, so the stack keeps its proper depth while no more arithmetic is spent
    // on an inexact term.
    if (!exact) return;
    switch (op) {
      case '+': a += b; break;
      case '-': a -= b; break;
      case '*': a *= b; break;
      case '/':
        // GMP raises a division fault of its own on a zero divisor, so this has to be caught
        // before the division.
        if (b == 0) {
          exact = false;
          return;
        }
        a /= b;
        break;
      case '^': Power(a, b); break;
      default: exact = false; return;
    }
    if (exact && TooLarge(a)) exact = false;
  }
  void Negation() override {
    if (!stack.empty()) stack.back() = -stack.back();
  }
  void Name(std::string_view) override { exact = false; }

 private:
  void Power(mpq_class& a, const mpq_class& p) {
    // p is in lowest terms, so a denominator of 1 is the exact test for a whole exponent; 4/2 has
    // already become 2.
    if (p.get_den() != 1 || !mpz_fits_slong_p(p.get_num_mpz_t())) {
      exact = false;
      return;
    }
    const long n = p.get_num().get_si();
    if (n == 0) {
      // 0^0 is the evaluator's to decide.
      if (a == 0) exact = false;
      a = 1;
      return;
    }
    if (a == 0) {
      // A positive power of 0 leaves a as it is; a negative one would put 0 in the denominator.
      if (n < 0) exact = false;
      return;
    }
    // Negating in unsigned arithmetic also works for the smallest long, whose negation does not
    // fit in a long.
    const unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    const std::size_t bits =
        mpz_sizeinbase(a.get_num_mpz_t(), 2) + mpz_sizeinbase(a.get_den_mpz_t(), 2);
    // Estimates the size before any power is computed; m is tested first, which keeps bits * m
    // small. The estimate can be well above the true size, hence the doubled limit: 2^40000 counts
    // 3 bits · 40000 = 120000 and passes, though the result has about 40002. Operator then applies
    // TooLarge to the real result.
    if (m > kMaxBits || bits * m > 2 * kMaxBits) {
      exact = false;
      return;
    }
    mpz_class num, den;
    mpz_pow_ui(num.get_mpz_t(), a.get_num_mpz_t(), m);
    mpz_pow_ui(den.get_mpz_t(), a.get_den_mpz_t(), m);
    // For a negative n the fraction is turned over, which may leave the minus sign below:
    // (-2/3)^-1 gives 3/-2, and canonicalize makes it -3/2.
    a = n > 0 ? mpq_class(num, den) : mpq_class(den, num);
    a.canonicalize();
  }
};

}  // namespace

// The code from Normalise is dropped, since nullopt only says that there is no exact reading;
// ReadTypedValue gets its code from EvaluateBounded. Exactly one value must be left on the stack.
std::optional<mpq_class> TypedRational(const std::string& Term) {
  std::string w;
  int code = 0;
  if (!Normalise(Term, w, code)) return std::nullopt;
  ExactVisitor v;
  if (!ReadTerm(w, v) || !v.exact || v.stack.size() != 1) return std::nullopt;
  return v.stack.back();
}

// Out is written only on success. A value that is not finite but came without a code gets code 1,
// so that false never goes with code 0.
bool ReadTypedValue(const std::string& Term, TTypedValue& Out, int& Code) {
  Code = 0;
  if (auto q = TypedRational(Term)) {
    Out.q = std::move(*q);
    Out.bound = 0;
    return true;
  }
  Extended value = 0, bound = 0;
  EvaluateBounded(Term, value, bound, Code, 0);
  if (Code != 0 || !std::isfinite(value)) {
    if (Code == 0) Code = 1;
    return false;
  }
  Out.q = ExtendedRational(value);
  Out.bound = bound;
  return true;
}

// Takes the 64-bit mantissa as a whole number and puts the power of 2 back: 0.75 gives 3·2^62 with
// e = -64, reduced to 3/4. A value that is not finite yields 0, so callers that care must test
// first.
mpq_class ExtendedRational(Extended x) {
  if (x == 0 || !std::isfinite(x)) return 0;
  int e = 0;
  const Extended m = frexpl(fabsl(x), &e);  // m in [0.5, 1): m * 2^64 is a whole number
  const auto mantissa = static_cast<unsigned long long>(ldexpl(m, 64));
  mpz_class num;
  mpz_import(num.get_mpz_t(), 1, 1, sizeof mantissa, 0, 0, &mantissa);
  e -= 64;
  mpq_class q;
  if (e >= 0) {
    q = mpq_class(num << static_cast<unsigned long>(e));
  } else {
    q = mpq_class(num, mpz_class(1) << static_cast<unsigned long>(-e));
    q.canonicalize();
  }
  return x < 0 ? mpq_class(-q) : q;
}

// Divides in whole numbers to 65 bits and rounds once, with the sign kept apart. Results far below
// or beyond the range return early, before any huge shift is made.
Extended ToExtended(const mpq_class& q) {
  const int s = sgn(q);
  if (s == 0) return 0;
  const mpz_class a = abs(q.get_num());
  const mpz_class& b = q.get_den();
  // m = a / b scaled by 2^-e into [2^64, 2^65): 64 bits and one to round with.
  long e = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2)) - 65;
  constexpr long kMinExp = LDBL_MIN_EXP - 65 - 64;  // below every subnormal
  constexpr long kMaxExp = LDBL_MAX_EXP;
  if (e < kMinExp) return s * 0.0L;
  if (e > kMaxExp) return s * std::numeric_limits<Extended>::infinity();
  mpz_class num = a, den = b;
  // The bit lengths place a/b only within a factor of 4, so the first quotient has 65 or 66 bits;
  // in the second case e goes up by one and the division is repeated.
  for (;;) {
    if (e >= 0) {
      den = b << static_cast<unsigned long>(e);
      num = a;
    } else {
      num = a << static_cast<unsigned long>(-e);
      den = b;
    }
    mpz_class m, r;
    mpz_tdiv_qr(m.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    const std::size_t bits = mpz_sizeinbase(m.get_mpz_t(), 2);
    if (bits < 65) {
      --e;
      continue;
    }
    if (bits > 65) {
      ++e;
      continue;
    }
    // m has 65 bits: the last is the half unit; r tells whether anything lies below it.
    const bool half = mpz_tstbit(m.get_mpz_t(), 0) != 0;
    m >>= 1;
    ++e;
    // Above the half way point the value goes up; exactly on it (r is 0) it goes up only if m is
    // odd, which makes m even.
    if (half && (r != 0 || mpz_tstbit(m.get_mpz_t(), 0) != 0)) m += 1;
    // Rounding up 64 one bits carries to 2^64, which needs 65 bits; halving it loses nothing.
    if (mpz_sizeinbase(m.get_mpz_t(), 2) > 64) {
      m >>= 1;
      ++e;
    }
    unsigned long long u = 0;
    mpz_export(&u, nullptr, 1, sizeof u, 0, 0, m.get_mpz_t());
    // u is exact in Extended; ldexpl rounds again only below the normal range.
    return s * ldexpl(static_cast<Extended>(u), static_cast<int>(e));
  }
}

namespace {

// p with 10^(Digits-1) <= x / 10^p < 10^Digits roughly, from an approximation of log10 x.
long FirstPlace(Extended log10x, int Digits) { return static_cast<long>(floorl(log10x)) - (Digits - 1); }

mpq_class TimesPowerOfTen(const mpq_class& q, long p) {
  mpq_class r = q;
  if (p >= 0)
    r *= mpq_class(PowerOfTen(static_cast<unsigned long>(p)));
  else
    r /= mpq_class(PowerOfTen(static_cast<unsigned long>(-p)));
  return r;
}

}  // namespace

// For 2/3 with 3 digits, p starts at -3 and the scaled value is 2000/3; n = floor(4003/6) = 667,
// and 667/1000 is converted. The logarithm only proposes p, so its error cannot reach the result.
Extended ShownValue(const mpq_class& q, int Digits) {
  if (Digits < 1) Digits = 1;
  if (Digits > 18) Digits = 18;
  if (q == 0) return 0;
  const mpq_class a = abs(q);
  // p with 10^(Digits-1) <= a / 10^p < 10^Digits.
  const Extended approx = ToExtended(a);
  long p = std::isfinite(approx) && approx > 0 ? FirstPlace(log10l(approx), Digits) : 0;
  // Here a is beyond Extended, so p comes from the decimal lengths of numerator and denominator;
  // these may be off by a place or two, which the loop corrects.
  if (!std::isfinite(approx)) {
    p = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
        static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 10)) - (Digits - 1);
  }
  const mpz_class low = PowerOfTen(static_cast<unsigned long>(Digits - 1));
  const mpz_class high = low * 10;
  for (int guard = 0; guard < 8; ++guard) {
    const mpq_class scaled = TimesPowerOfTen(a, -p);
    // n = the scaled value rounded half away from zero.
    mpz_class twice = scaled.get_num() * 2 + scaled.get_den();
    mpz_class n;
    mpz_fdiv_q(n.get_mpz_t(), twice.get_mpz_t(), mpz_class(scaled.get_den() * 2).get_mpz_t());
    if (n < low) {
      --p;
      continue;
    }
    // n may equal high through rounding alone: 9.996 with 3 digits scales to 999.6 and gives 1000,
    // shown as 10. Only a scaled value that itself reaches high means that p is too small.
    if (n > high || (n == high && scaled >= mpq_class(high))) {
      ++p;
      continue;
    }
    mpq_class shown = TimesPowerOfTen(mpq_class(n), p);
    shown.canonicalize();
    const Extended v = ToExtended(shown);
    return sgn(q) < 0 ? -v : v;
  }
  // Reached when eight shifts do not suffice, as for a q so small that approx is 0 and p started
  // at 0.
  return ToExtended(q);
}

// For q = 2 with 3 digits, p is -2 and r = 20000; isqrt(80000) = 282 and n = 283 / 2 = 141, shown
// as 1.41. Working on 4r gives the root in half units, so the rounding is decided in whole
// numbers.
Extended ShownSqrt(const mpq_class& q, int Digits) {
  if (Digits < 1) Digits = 1;
  if (Digits > 18) Digits = 18;
  if (sgn(q) <= 0) return 0;
  // p with 10^(Digits-1) <= sqrt(q) / 10^p < 10^Digits, from the decimal size of q.
  const Extended approx = ToExtended(q);
  long p = std::isfinite(approx) && approx > 0
               ? FirstPlace(log10l(approx) / 2, Digits)
               : (static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 10)) -
                  static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 10))) / 2 - (Digits - 1);
  const mpz_class low = PowerOfTen(static_cast<unsigned long>(Digits - 1));
  const mpz_class high = low * 10;
  for (int guard = 0; guard < 8; ++guard) {
    // n = sqrt(r) rounded half up, r = q / 10^(2p): n = floor((isqrt(floor(4r)) + 1) / 2).
    const mpq_class r4 = TimesPowerOfTen(q, -2 * p) * 4;
    mpz_class fl, root;
    mpz_fdiv_q(fl.get_mpz_t(), r4.get_num_mpz_t(), r4.get_den_mpz_t());
    mpz_sqrt(root.get_mpz_t(), fl.get_mpz_t());
    mpz_class n = (root + 1) / 2;
    if (n < low) {
      --p;
      continue;
    }
    // sqrt(r) >= 10^Digits: one place more (n = 10^Digits from rounding up stays).
    if (n > high || (n == high && r4 >= mpq_class(high * high * 4))) {
      ++p;
      continue;
    }
    mpq_class shown = TimesPowerOfTen(mpq_class(n), p);
    shown.canonicalize();
    return ToExtended(shown);
  }
  return sqrtl(approx);
}

namespace {

// The sign of a + b·sqrt(q), exactly (q > 0).
int RootSumSign(const mpq_class& a, const mpq_class& b, const mpq_class& q) {
  // With opposite signs the part of larger magnitude decides, and comparing squares avoids the
  // root: for 3 - 2·sqrt(2), 9 > 8, so the sum is positive.
  const int sa = sgn(a), sb = sgn(b);
  if (sb == 0) return sa;
  if (sa == 0 || sa == sb) return sb;
  const int c = cmp(a * a, b * b * q);
  return c > 0 ? sa : (c < 0 ? sb : 0);
}

}  // namespace

Extended ShownRootSum(const mpq_class& a, const mpq_class& b, const mpq_class& q, int Digits) {
  if (Digits < 1) Digits = 1;
  if (Digits > 18) Digits = 18;
  if (sgn(q) <= 0 || sgn(b) == 0) return ShownValue(a, Digits);
  const int s = RootSumSign(a, b, q);
  // A sum that is exactly 0, such as 2 - sqrt(4), has no leading digit, so the search for p below
  // could not handle it.
  if (s == 0) return 0;
  // v = A + B·sqrt(q) > 0. An approximation that cancels nothing: where A and B·sqrt(q) differ
  // in sign, v = (A² − B²q) / (A − B·sqrt(q)), whose denominator adds two magnitudes.
  const mpq_class A = s * a, B = s * b;
  constexpr mp_bitcnt_t kBits = 256;
  mpf_class root(q, kBits), approx(0, kBits);
  root = sqrt(root);
  if (sgn(A) >= 0)
    approx = mpf_class(A, kBits) + mpf_class(B, kBits) * root;
  else
    approx = mpf_class(A * A - B * B * q, kBits) / (mpf_class(A, kBits) - mpf_class(B, kBits) * root);
  // The approximation is m·2^e2 with m in [0.5, 1), so its logarithm is formed from the two parts
  // and no conversion to double can overflow.
  long e2 = 0;
  const double m = mpf_get_d_2exp(&e2, approx.get_mpf_t());
  long p = FirstPlace(static_cast<Extended>(std::log10(m)) + static_cast<Extended>(e2) * log10l(2), Digits);
  const mpz_class low = PowerOfTen(static_cast<unsigned long>(Digits - 1));
  const mpz_class high = low * 10;
  // Whether v < c, exactly.
  const auto below = [&](const mpq_class& c) { return RootSumSign(A - c, B, q) < 0; };
  for (int guard = 0; guard < 8; ++guard) {
    mpf_class ten(10, kBits), scaled(0, kBits);
    mpf_pow_ui(ten.get_mpf_t(), ten.get_mpf_t(), static_cast<unsigned long>(p < 0 ? -p : p));
    if (p >= 0)
      scaled = approx / ten;
    else
      scaled = approx * ten;
    scaled = floor(scaled + 0.5);
    mpz_class n(scaled);
    // n = v / 10^p rounded half away from zero: (n − ½)·10^p <= v < (n + ½)·10^p (the
    // approximation is off by a unit at most; where p is off, n leaves its range below).
    const mpq_class unit = TimesPowerOfTen(mpq_class(1), p);
    // Moves n by exact comparisons until v lies in its rounding interval. The numerators 2n - 1
    // and 2n + 1 are odd, so these fractions over 2 are already in lowest terms.
    for (int step = 0; step < 4 && n > 0 && below(mpq_class(mpz_class(2 * n - 1), mpz_class(2)) * unit); ++step) n -= 1;
    for (int step = 0; step < 4 && !below(mpq_class(mpz_class(2 * n + 1), mpz_class(2)) * unit); ++step) n += 1;
    if (n < low) {
      --p;
      continue;
    }
    if (n > high) {
      ++p;
      continue;
    }
    mpq_class shown = TimesPowerOfTen(mpq_class(n), p);
    shown.canonicalize();
    const Extended v = ToExtended(shown);
    return s < 0 ? -v : v;
  }
  const Extended v = static_cast<Extended>(approx.get_d());
  return s < 0 ? -v : v;
}

// The lower limit keeps the bound of a tiny nonzero x from underflowing to 0, which would declare
// the value exact.
TTypedValue ComputedValue(Extended x) {
  TTypedValue v;
  v.q = ExtendedRational(x);
  if (x != 0)
    v.bound = std::max(Magnitude(v.q) * std::numeric_limits<Extended>::epsilon(),
                       std::numeric_limits<Extended>::denorm_min());
  return v;
}

TTypedValue TypedField(const std::string& Text) {
  TTypedValue v;
  if (Trim(Text).empty()) return v;
  int code = 0;
  if (!ReadTypedValue(Text, v, code)) throw MathFault(22, "unreadable field");
  return v;
}

// An exact value is 0 only if its rational is, however small it may be; the noise test applies
// only where there is a bound.
bool TypedZero(const TTypedValue& v) {
  if (sgn(v.q) == 0) return true;
  return v.bound != 0 && NoiseFreeSign(ToExtended(v.q), v.bound) == NoSign;
}

mpq_class DecidedValue(const TTypedValue& v) { return TypedZero(v) ? mpq_class(0) : v.q; }

Extended ShownValue(const TTypedValue& v, int Digits) { return TypedZero(v) ? 0 : ShownValue(v.q, Digits); }

Extended ShownSqrt(const TTypedValue& square, int Digits) {
  return TypedZero(square) ? 0 : ShownSqrt(square.q, Digits);
}

// ToExtended rounds to nearest and may fall below |q|; the factor lifts the result above it, so
// bounds built from it do not come out too small.
Extended Magnitude(const mpq_class& q) {
  const Extended m = fabsl(ToExtended(q));
  return m * (1 + 2 * std::numeric_limits<Extended>::epsilon());
}

Extended BoundSum(Extended a, Extended b) {
  return (a + b) * (1 + 2 * std::numeric_limits<Extended>::epsilon());
}

// Without the early return, 0 times an infinite bound would be NaN.
Extended BoundProduct(Extended a, Extended b) {
  if (a == 0 || b == 0) return 0;
  return a * b * (1 + 2 * std::numeric_limits<Extended>::epsilon());
}

TTypedValue operator+(const TTypedValue& a, const TTypedValue& b) {
  TTypedValue r;
  r.q = a.q + b.q;
  if (a.bound != 0 || b.bound != 0) r.bound = BoundSum(a.bound, b.bound);
  return r;
}

TTypedValue operator-(const TTypedValue& a) {
  TTypedValue r;
  r.q = -a.q;
  r.bound = a.bound;
  return r;
}

// Bounds add here as well: subtracting a value from itself gives q = 0 with about twice its bound.
TTypedValue operator-(const TTypedValue& a, const TTypedValue& b) { return a + (-b); }

TTypedValue operator*(const TTypedValue& a, const TTypedValue& b) {
  TTypedValue r;
  r.q = a.q * b.q;
  if (a.bound != 0 || b.bound != 0)
    r.bound = BoundSum(BoundSum(BoundProduct(Magnitude(a.q), b.bound), BoundProduct(Magnitude(b.q), a.bound)),
                       BoundProduct(a.bound, b.bound));
  return r;
}
