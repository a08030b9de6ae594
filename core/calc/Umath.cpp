/*
 * Character-level routines for UTF-8 strings, followed by arithmetic on Extended values:
 * remainders, inverse trigonometry, divisors, powers, binomials, rounding and fractions. The text
 * half counts and cuts by character, never inside a multi-byte sequence, and its case conversion
 * touches ASCII letters only. The numeric half builds on itself: ggT runs on RealMod, and
 * BruchCalc combines ggT, PowerExt and RoundToInt64 to produce a reduced fraction. Values outside
 * a routine's domain either raise MathFault or give a fixed result, depending on the routine.
 */
#include "Umath.h"

#include <cmath>
#include <utility>

#include "UTrig.h"

namespace {

// True for the bytes that start a UTF-8 character (every byte but a continuation byte).
bool StartsChar(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte length of the character that starts at S[i].
std::size_t CharBytes(const std::string& S, std::size_t i) {
  std::size_t j = i + 1;
  while (j < S.size() && !StartsChar(S[j])) ++j;
  return j - i;
}

// Bytes of multi-byte characters lie outside both letter ranges and pass unchanged, so the text
// keeps its byte length; ReplaceAll depends on that.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool IsWhole(Extended X) { return truncl(X) == X; }

void ReplaceChar(const std::string& S, char From, char To, std::string& R) {
  R = S;
  for (char& c : R)
    if (c == From) c = To;
}

// The nearest 64-bit integer value of X, halves to the even one; outside that range MathFault.
Extended RoundToInt64(Extended X) {
  constexpr Extended Limit = 9223372036854775808.0L;  // 2^63
  // Written as a negated range test so that NaN, which fails both comparisons, also raises the
  // fault.
  if (!(X > -Limit && X < Limit)) throw MathFault(0, "value outside the 64-bit range");
  Extended r = floorl(X + 0.5L);
  // For 2.5 the floor gives 3, which is odd, so the result is 2; 3.5 gives 4 and stays.
  if (r - X == 0.5L && fmodl(r, 2) != 0) r -= 1;  // an exact half between two: the even one
  return r;
}

}  // namespace

// ---- Texts ----

int CharCount(const std::string& S) {
  int n = 0;
  for (char c : S)
    if (StartsChar(c)) ++n;
  return n;
}

void LeftChars(const std::string& S, unsigned Count, std::string& R) {
  std::size_t i = 0;
  for (unsigned k = 0; k < Count && i < S.size(); ++k) i += CharBytes(S, i);
  R = S.substr(0, i);
}

// Returns the 1-based position, in characters rather than bytes, of the first character of S that
// does not occur in Chars; 0 when every one occurs or S is empty.
int PosNotIn(const std::string& S, const std::string& Chars) {
  int pos = 0;
  for (std::size_t i = 0; i < S.size();) {
    const std::size_t len = CharBytes(S, i);
    ++pos;
    // A character occurs in Chars when its whole byte sequence does, starting a character there.
    bool found = false;
    for (std::size_t j = Chars.find(S.data() + i, 0, len); j != std::string::npos;
         j = Chars.find(S.data() + i, j + 1, len)) {
      // A byte match counts only if it begins on a character start and ends where the next
      // character starts or Chars ends; otherwise the search resumes one byte further on.
      if (StartsChar(Chars[j]) && (j + len == Chars.size() || StartsChar(Chars[j + len]))) {
        found = true;
        break;
      }
    }
    if (!found) return pos;
    i += len;
  }
  return 0;
}

void AsciiUpper(const std::string& S, std::string& R) {
  R = S;
  for (char& c : R) c = UpperAscii(c);
}

void AsciiLower(const std::string& S, std::string& R) {
  R = S;
  for (char& c : R) c = LowerAscii(c);
}

// Searches an upper-case copy, so matching ignores ASCII case, while the kept pieces come from S
// itself. Offsets found in the copy are valid in S because both have the same length. Inserted
// text is not searched again, so New may contain Old.
void ReplaceAll(std::string& S, const std::string& Old, const std::string& New) {
  if (Old.empty()) return;
  std::string upperS, upperOld;
  AsciiUpper(S, upperS);
  AsciiUpper(Old, upperOld);
  std::string result;
  std::size_t from = 0;
  for (std::size_t hit = upperS.find(upperOld); hit != std::string::npos;
       hit = upperS.find(upperOld, from)) {
    result.append(S, from, hit - from);
    result += New;
    from = hit + Old.size();
  }
  result.append(S, from, std::string::npos);
  S = std::move(result);
}

void CommaToPoint(const std::string& S, std::string& R) { ReplaceChar(S, ',', '.', R); }
void PointToComma(const std::string& S, std::string& R) { ReplaceChar(S, '.', ',', R); }

void ApplyTermAliases(std::string& S) {
  ReplaceAll(S, "atn", "atan");
  ReplaceAll(S, "arctan", "atan");
  ReplaceAll(S, "arcsin", "asin");
  ReplaceAll(S, "arccos", "acos");
  // The parenthesis belongs to the pattern: without it an existing "sqrt(" would match as well and
  // become "sqrtt(".
  ReplaceAll(S, "sqr(", "sqrt(");
  ReplaceAll(S, "fac", "fak");
}

// A trailing line break adds no empty last line, but two breaks in a row do give an empty line
// between them; empty text gives no lines.
std::vector<std::string> SplitTextLines(std::string_view Text) {
  std::vector<std::string> lines;
  std::size_t p = 0;
  while (p < Text.size()) {
    const std::size_t e = Text.find_first_of("\r\n", p);
    if (e == std::string_view::npos) {
      lines.emplace_back(Text.substr(p));
      break;
    }
    lines.emplace_back(Text.substr(p, e - p));
    p = e + 1;
    // Takes "\r\n" as one break; a lone "\r" or "\n" also ends a line.
    if (Text[e] == '\r' && p < Text.size() && Text[p] == '\n') ++p;
  }
  return lines;
}

std::string Trim(const std::string& S) {
  constexpr const char* blank = " \t\r\n";
  const std::size_t a = S.find_first_not_of(blank);
  if (a == std::string::npos) return "";
  return S.substr(a, S.find_last_not_of(blank) - a + 1);
}

// ---- Extended helpers ----

int Sgn(Extended X) { return X > 0 ? 1 : (X < 0 ? -1 : 0); }
Extended ToRadians(Extended X) { return X * Pi / 180; }
Extended ToDegrees(Extended X) { return X * 180 / Pi; }

Extended RealMod(Extended X, Extended Y) {
  if (Y > X) return X;
  if (Y == X) return 0;
  return X - Y * truncl(CheckedDiv(X, Y));
}

// The quotient is cut toward zero, so the remainder takes the sign of X: -7 by 2 gives Q = -3 and
// R = -1.
void RealDivMod(Extended& Q, Extended& R, Extended X, Extended Y) {
  Q = truncl(CheckedDiv(X, Y));
  R = X - Y * Q;
}

Extended CubeRoot(Extended X) { return cbrtl(CheckFinite(X)); }

Extended TanRad(Extended X) { return CheckedDiv(sinl(X), cosl(X)); }

// The ends ±1 are answered first because the square root in the divisor would be 0 there.
// Arguments beyond them give 0, without a fault.
Extended ArcSinRad(Extended X) {
  if (X == 1) return Pi / 2;
  if (X == -1) return -Pi / 2;
  if (X > -1 && X < 1 && X != 0) return atanl(X / sqrtl(1 - X * X));
  return 0;
}

Extended ArcCosRad(Extended X) {
  if (X == -1) return Pi;
  if (X == 0) return Pi / 2;
  if (X > -1 && X < 1) {
    const Extended A = sqrtl(1 - X * X) / X;
    // For negative X the arctangent lies in the wrong quadrant, hence the added Pi: X = -0.5 gives
    // -60 degrees, shifted to 120.
    return A < 0 ? atanl(A) + Pi : atanl(A);
  }
  return 0;
}

Extended TanDeg(Extended X) { return CheckedDiv(SinDeg(X), CosDeg(X)); }
Extended CosDeg(Extended X) { return CosQuarters(X, 90); }
Extended SinDeg(Extended X) { return SinQuarters(X, 90); }

// -1 and 0 are answered directly, so 180 and 90 come out exact rather than through Pi.
Extended ArcCosDeg(Extended X) {
  if (X == -1) return 180;
  if (X == 0) return 90;
  if (X > -1 && X < 1) return ArcCosRad(X) * 180 / Pi;
  return 0;
}

Extended ArcTanDeg(Extended X) { return atanl(X) * 180 / Pi; }

Extended FMax(Extended A, Extended B) { return A > B ? A : B; }
Extended FMin(Extended A, Extended B) { return A < B ? A : B; }
Extended FMax3(Extended A, Extended B, Extended C) { return FMax(FMax(A, B), C); }
Extended FMax4(Extended A, Extended B, Extended C, Extended D) {
  return FMax(FMax(A, B), FMax(C, D));
}
int IMax(int A, int B) { return A > B ? A : B; }

Extended ggT(Extended A, Extended B) {
  Extended a = truncl(fabsl(CheckFinite(A)) + 0.5L);
  Extended b = truncl(fabsl(CheckFinite(B)) + 0.5L);
  // A zero argument yields the other one, and two zeros yield 1, so callers can divide by the
  // result.
  if (a == 0 || b == 0) return FMax(a + b, 1);
  // Euclid needs fewer steps than the Fibonacci bound (about 24000 for the largest Extended);
  // with rounded remainders of huge values it could fail to end, hence the bound.
  for (int step = 0; step < 30000; ++step) {
    // When a is below b, RealMod returns a unchanged and the first step merely swaps them: 12 and
    // 18 go through (18, 12) and (12, 6) to 6.
    const Extended r = RealMod(a, b);
    a = b;
    b = r;
    if (r == 0) return truncl(a + 0.5L);
  }
  throw MathFault(0, "no greatest common divisor");
}

// Dividing before multiplying keeps the intermediate value small: 4 and 6 give 6 · (4 / 2) = 12.
Extended kgV(Extended A, Extended B) { return B * (A / ggT(A, B)); }

Extended PowerExt(Extended Base, Extended Exponent) {
  // Tested before the base, so 0 to the power 0 is 1.
  if (Exponent == 0) return 1;
  if (Base == 0) {
    if (Exponent < 0) throw MathFault(0, "zero to a negative power");
    return 0;
  }
  if (Base < 0) {
    if (!IsWhole(Exponent)) throw MathFault(0, "negative base under a fractional exponent");
    const Extended r = CheckFinite(powl(-Base, Exponent));
    // The magnitude is computed from -Base and an odd exponent restores the sign; fmodl gives -1
    // for -3, so negative odd exponents count too.
    return fmodl(Exponent, 2) != 0 ? -r : r;
  }
  return CheckFinite(powl(Base, Exponent));
}

Extended Binomial(int N, int K) {
  // The product takes K steps. For a very large K the same value comes from a shorter product,
  // C(n, k) = C(n, n - k) and, for n < 0, C(n, k) = (-1)^k C(k - n - 1, -n - 1), or is 0 for
  // 0 <= n < k; where both products are long the values overflow after a few thousand steps.
  constexpr long long LongLoop = 100000;
  // Widened because the negations and differences below could overflow an int.
  long long n = N, k = K;
  Extended sign = 1;
  if (k > LongLoop) {
    if (n >= 0 && n < k) return 0;
    if (n >= k && n - k < k) {
      k = n - k;
    } else if (n < 0 && -n - 1 < k) {
      // For example, C(-3, 200000) becomes C(200002, 2) with a positive sign, two steps in place
      // of 200000.
      if (k % 2 != 0) sign = -1;
      const long long m = k - n - 1;
      k = -n - 1;
      n = m;
    }
  }
  Extended r = 1;
  for (long long i = 1; i <= k; ++i) {
    // After step i, r is C(n - k + i, i), itself a whole number: C(5, 2) runs through 4 and then 4
    // · 5 / 2 = 10.
    r = CheckFinite(r * (static_cast<Extended>(n) - k + i) / i);
    if (r == 0) break;
  }
  return sign * r;
}

// Rounds halves away from zero by working on the magnitude: -2.125 to 2 digits scales to 212.5,
// becomes 213 and returns -2.13. Digits must not be negative, since F would then be cut to 0.
Extended RoundDec(int Digits, Extended X) {
  const Extended F = truncl(powl(10, Digits) + 0.5L);
  const Extended scaled = fabsl(X) * F;
  // Beyond 2^63 the scaled value has no fractional part left to round.
  if (!std::isfinite(F) || scaled >= 9223372036854775808.0L) return X;
  const Extended r = CheckedDiv(truncl(scaled + 0.5L), F);
  return X < 0 ? -r : r;
}

// Computes Z/N = Z1/N1 Op Z2/N2 in lowest terms with a positive denominator. An unknown Op leaves
// Z and N untouched, and so does a fault, because they are assigned only at the end.
void BruchCalc(char Op, Extended& Z, Extended& N, Extended Z1, Extended N1, Extended Z2,
               Extended N2) {
  if (Op != '+' && Op != '-' && Op != '*' && Op != '/' && Op != '^') return;
  if (N1 == 0 || N2 == 0) throw MathFault(0, "zero denominator");
  Extended g = ggT(Z1, N1);
  if (g > 1) {
    Z1 /= g;
    N1 /= g;
  }
  g = ggT(Z2, N2);
  if (g > 1) {
    Z2 /= g;
    N2 /= g;
  }
  Extended z = 0, n = 1;
  switch (Op) {
    case '+':
    case '-':
      // Uses the least common denominator: 1/6 + 1/4 has g = 2, giving 4/2 + 6/2 = 5 over 24/2 =
      // 12.
      g = ggT(N1, N2);
      z = Op == '+' ? Z1 * N2 / g + Z2 * N1 / g : Z1 * N2 / g - Z2 * N1 / g;
      n = N1 * N2 / g;
      break;
    case '*':
      z = Z1 * Z2;
      n = N1 * N2;
      break;
    case '/':
      z = Z1 * N2;
      n = N1 * Z2;
      break;
    default:  // '^'
      // The exponent was reduced above, so 4/-2 arrives as 2/-1 and becomes -2/1; only whole
      // exponents get past the next check.
      if (N2 == -1) {
        Z2 = -Z2;
        N2 = 1;
      }
      if (N2 != 1) throw MathFault(0, "fractional exponent");
      if (Z2 < 0) {
        // A negative exponent inverts the base: (2/3)^-2 becomes (3/2)^2 = 9/4.
        SwapExt(Z1, N1);
        Z2 = -Z2;
      }
      z = PowerExt(Z1, Z2);
      n = PowerExt(N1, Z2);
      break;
  }
  z = RoundToInt64(z);
  n = RoundToInt64(n);
  // Catches division by a zero fraction and zero raised to a negative power, both of which put 0
  // in the denominator.
  if (n == 0) throw MathFault(0, "zero denominator");
  g = ggT(z, n);
  z = RoundToInt64(z / g);
  n = RoundToInt64(n / g);
  if (n < 0) {
    z = -z;
    n = -n;
  }
  Z = z;
  N = n;
}

void SwapExt(Extended& A, Extended& B) { std::swap(A, B); }
void SwapInt(int& A, int& B) { std::swap(A, B); }
