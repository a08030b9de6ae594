#include "Uformat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "Umath.h"

std::string DecimalSeparator = ".";
std::string ThousandSeparator = ",";

namespace {

// ---- Exact decimal digits of Extended values ----

// The digits of floor(A * 10^J) for a finite A >= 0 ("0" for less than 1), exactly.
std::string ScaledFloor(Extended A, int J) {
  if (A == 0) return "0";
  int exponent = 0;
  const Extended fraction = frexpl(A, &exponent);  // A = fraction * 2^exponent, 0.5 <= f < 1
  mpz_class n(static_cast<unsigned long>(ldexpl(fraction, 64)));
  const int twos = exponent - 64 + J;  // A * 10^J = n * 2^twos * 5^J
  mpz_class five;
  mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(J < 0 ? -J : J));
  if (J > 0) n *= five;
  if (twos >= 0)
    n <<= static_cast<unsigned long>(twos);
  else
    n >>= static_cast<unsigned long>(-twos);  // n >= 0: rounds down
  if (J < 0) n /= five;
  return n.get_str();
}

// Adds 1 to a string of digits.
void Increment(std::string& Digits) {
  for (std::size_t i = Digits.size(); i-- > 0;) {
    if (Digits[i] != '9') {
      ++Digits[i];
      return;
    }
    Digits[i] = '0';
  }
  Digits.insert(Digits.begin(), '1');
}

// The digits of A * 10^J (A >= 0) rounded to a whole number, halves up.
std::string RoundedScaled(Extended A, int J) {
  std::string s = ScaledFloor(A, J + 1);
  const char last = s.back();
  s.pop_back();
  if (s.empty()) s = "0";
  if (last >= '5') Increment(s);
  return s;
}

// A value A > 0 rounded to P significant digits: A = 0.Digits... shifted so that
// A = D.DDD * 10^Exp; trailing zeros removed.
struct Significant {
  std::string digits;
  int exp;
};

Significant RoundSignificant(Extended A, int P) {
  int k = static_cast<int>(floorl(log10l(A)));
  std::string s;
  for (int tries = 0; tries < 4; ++tries) {  // the estimate is off by one at most
    s = ScaledFloor(A, P - k);
    if (static_cast<int>(s.size()) > P + 1)
      ++k;
    else if (static_cast<int>(s.size()) < P + 1)
      --k;
    else
      break;
  }
  const char last = s.back();
  s.pop_back();
  if (last >= '5') {
    Increment(s);
    if (static_cast<int>(s.size()) > P) {  // 99..9 rounded up to 100..0
      s.pop_back();
      ++k;
    }
  }
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  return {s, k};
}

// Text of a value that is not finite.
bool NonFiniteText(Extended X, std::string& S) {
  if (std::isnan(X)) {
    S = "NAN";
    return true;
  }
  if (std::isinf(X)) {
    S = X < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

// Scientific notation d.ddd E[-]exp with at least MinExpDigits exponent digits.
std::string Scientific(const Significant& v, int MinExpDigits) {
  std::string s(1, v.digits[0]);
  if (v.digits.size() > 1) s += '.' + v.digits.substr(1);
  s += 'E';
  if (v.exp < 0) s += '-';
  const std::string e = std::to_string(v.exp < 0 ? -v.exp : v.exp);
  if (static_cast<int>(e.size()) < MinExpDigits) s.append(MinExpDigits - e.size(), '0');
  return s + e;
}

// General format with P significant digits, with "." as the separator.
std::string General(Extended X, int P, int MinExpDigits) {
  std::string s;
  if (NonFiniteText(X, s)) return s;
  if (X == 0) return "0";
  P = P < 2 ? 2 : (P > 18 ? 18 : P);
  const Significant v = RoundSignificant(fabsl(X), P);
  const std::string sign = X < 0 ? "-" : "";
  if (v.exp < -5 || v.exp >= P) return sign + Scientific(v, MinExpDigits);
  if (v.exp < 0) return sign + "0." + std::string(-v.exp - 1, '0') + v.digits;
  std::string intPart = v.digits.substr(0, std::min<std::size_t>(v.digits.size(), v.exp + 1));
  intPart.append(v.exp + 1 - intPart.size(), '0');
  const std::string frac = v.digits.size() > static_cast<std::size_t>(v.exp + 1)
                               ? v.digits.substr(v.exp + 1)
                               : std::string();
  return sign + intPart + (frac.empty() ? "" : "." + frac);
}

// Fixed format with D decimals (0 to 18), or the general scientific notation when more than P
// digits stand before the separator. "." as the separator; no sign when all digits are 0.
std::string Fixed(Extended X, int P, int D) {
  std::string s;
  if (NonFiniteText(X, s)) return s;
  D = D < 0 ? 0 : (D > 18 ? 18 : D);
  s = RoundedScaled(fabsl(X), D);
  if (static_cast<int>(s.size()) < D + 1) s.insert(0, D + 1 - s.size(), '0');
  if (static_cast<int>(s.size()) - D > (P < 2 ? 2 : (P > 18 ? 18 : P)))
    return General(X, P, 0);
  const bool zero = s.find_first_not_of('0') == std::string::npos;
  if (D > 0) s.insert(s.size() - D, ".");
  return (X < 0 && !zero ? "-" : "") + s;
}

// The text with "." replaced by the decimal separator.
std::string Localised(std::string S) {
  if (DecimalSeparator == ".") return S;
  std::string r;
  for (char c : S) {
    if (c == '.')
      r += DecimalSeparator;
    else
      r += c;
  }
  return r;
}

}  // namespace

// The most decimals FloatText writes out for values below 1e-5.
constexpr int MaxFixedDecimals = 12;

void Blanks(int Count, std::string& S) {
  S.assign(Count <= 0 ? 0 : (Count > 30 ? 30 : Count), ' ');
}

void FloatText(int Digits, std::string& S, Extended X) { ScaledFloatText(Digits, S, X, 1); }

void ScaledFloatText(int Digits, std::string& S, Extended X, Extended Scale) {
  if (fabsl(X) < 1e-18L * std::min<Extended>(Scale, 1)) X = 0;
  S = General(X, Digits, 0);
  if (S.find("E-") != std::string::npos) {
    // Below 1e-5: the same significant digits, written out while that takes at most
    // MaxFixedDecimals decimals.
    const Significant v = RoundSignificant(fabsl(X), Digits < 2 ? 2 : (Digits > 18 ? 18 : Digits));
    const int decimals = -v.exp - 1 + static_cast<int>(v.digits.size());
    if (decimals <= MaxFixedDecimals)
      S = (X < 0 ? "-0." : "0.") + std::string(-v.exp - 1, '0') + v.digits;
  }
  S = Localised(S);
}

void GeneralFloatText(int Digits, std::string& S, Extended X, int MinExpDigits) {
  S = Localised(General(X, Digits, MinExpDigits));
}

void FixedFloatText(int Precision, int Decimals, std::string& S, Extended X) {
  S = Localised(Fixed(X, Precision, Decimals));
}

void SignedFloatText(int Digits, std::string& S, Extended X) {
  S = (X < 0 ? " - " : " + ") + Localised(General(fabsl(X), Digits, 0));
}

void ParenFloatText(int Digits, std::string& S, Extended X) {
  FloatText(Digits, S, X);
  if (!S.empty() && S[0] == '-') S = "(" + S + ")";
}

void GroupedIntText(std::string& S, Extended X) {
  if (NonFiniteText(X, S)) return;
  const std::string digits = RoundedScaled(fabsl(X), 0);
  if (digits.size() > 18) {
    S = "overflow";
    return;
  }
  S.clear();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) S += ThousandSeparator;
    S += digits[i];
  }
  if (X < 0 && digits != "0") S.insert(0, "-");
  for (char& c : S)
    if (c == '.') c = ' ';
}

void PadRight(const std::string& S, int Width, std::string& R) {
  std::string b;
  Blanks(Width - CharCount(S), b);
  R = S + b;
}

void PadColumn(const std::string& S, int Width, std::string& R) {
  PadRight(S, std::max(Width, CharCount(S) + 1), R);
}

void PadLeft(const std::string& S, int Width, std::string& R) {
  std::string b;
  Blanks(Width - CharCount(S), b);
  R = b + S;
}

void PadCenter(const std::string& S, int Width, std::string& R) {
  std::string b;
  Blanks((Width - CharCount(S) + 1) / 2, b);
  LeftChars(b + S + std::string(43, ' '), Width < 0 ? 0 : Width, R);
}

void RepeatStr(const std::string& S, int Count, std::string& R) {
  R.clear();
  if (Count <= 0) return;
  R.reserve(S.size() * static_cast<std::size_t>(Count));
  for (int i = 0; i < Count; ++i) R += S;
}

void LinearExprText(const std::string& N1, const std::string& N2, const std::string& N3,
                    Extended A, Extended B, Extended C, std::string& S) {
  S.clear();
  if (A != 0) {
    if (A < 0) S += " - ";
    if (fabsl(A) != 1 || N1.empty()) S += FloatText(15, fabsl(A));
    S += N1;
  }
  if (B != 0) {
    if (B < 0)
      S += " - ";
    else if (A != 0)
      S += " + ";
    if (fabsl(B) != 1) S += FloatText(15, fabsl(B));
    S += N2;
  }
  if (C != 0) {
    if (C < 0)
      S += " - ";
    else if (A != 0 || B != 0)
      S += " + ";
    if (fabsl(C) != 1) S += FloatText(15, fabsl(C));
    S += N3;
  }
  if (S.empty()) S = "0";
  S = Trim(S);
}

void PointText2(const std::string& Name, const TVec2& P, int Width, std::string& S, Extended Scale) {
  const int d = (Width - 4) / 2;
  S = Name + "(" + ScaledFloatText(d, P.x, Scale) + "|" + ScaledFloatText(d, P.y, Scale) + ")";
}

void PointText3(const std::string& Name, const TVec3& P, int Width, std::string& S, Extended Scale) {
  const int d = (Width - 4) / 3;
  S = Name + "(" + ScaledFloatText(d, P.x, Scale) + "|" + ScaledFloatText(d, P.y, Scale) + "|" +
      ScaledFloatText(d, P.z, Scale) + ")";
}

void SignedCoefTerm(const std::string& Name, std::string& S, Extended X) {
  if (X == 0)
    S.clear();
  else if (X == 1)
    S = " + " + Name;
  else if (X == -1)
    S = " - " + Name;
  else
    S = SignedFloatText(8, X) + "·" + Name;
}

void LeadingCoefTerm(const std::string& Name, std::string& S, Extended X) {
  if (X == 0)
    S.clear();
  else if (X == 1)
    S = Name;
  else if (X == -1)
    S = "- " + Name;
  else
    S = FloatText(8, X) + "·" + Name;
}

namespace {

// ---- Equations with whole coefficients ----

// The most digits a whole coefficient of an equation is written with.
constexpr int MaxWholeDigits = 15;

std::uint64_t Pow10U(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

int DigitCount(std::uint64_t m) {
  int n = 1;
  while (m >= 10) {
    m /= 10;
    ++n;
  }
  return n;
}

// Coprime whole numbers W[0 .. n-1] with the signs of V that are proportional to the values V
// (not all 0) rounded to P significant digits, each of at most MaxWholeDigits digits. False
// where the rounded values have no such multiple (or a value is not finite).
bool WholeProportional(const Extended* V, int n, int P, Extended* W) {
  std::uint64_t m[4] = {};
  int e[4] = {}, e0 = INT_MAX;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(V[i])) return false;
    if (V[i] == 0) continue;
    const Significant v = RoundSignificant(fabsl(V[i]), P);
    m[i] = std::stoull(v.digits);
    e[i] = v.exp - static_cast<int>(v.digits.size()) + 1;
    e0 = std::min(e0, e[i]);
  }
  if (e0 == INT_MAX) return false;
  std::uint64_t g = 0;
  for (int i = 0; i < n; ++i) {
    if (m[i] == 0) continue;
    const int shift = e[i] - e0;
    if (DigitCount(m[i]) + shift > 18) return false;
    m[i] *= Pow10U(shift);
    g = std::gcd(g, m[i]);
  }
  for (int i = 0; i < n; ++i) {
    m[i] /= g;
    if (m[i] >= Pow10U(MaxWholeDigits)) return false;
    W[i] = V[i] < 0 ? -static_cast<Extended>(m[i]) : static_cast<Extended>(m[i]);
  }
  return true;
}

// A coefficient as written: a whole number with all its digits, else Digits significant ones.
std::string CoefText(Extended X, int Digits) {
  if (X == truncl(X) && fabsl(X) < 1e15L) return FloatText(MaxWholeDigits, X);
  return ScaledFloatText(Digits, X, 0);
}

// The left side of an equation C[0]·Names[0] + ... with a coefficient 1 or -1 written as the
// name alone; Minus is what a leading -1 becomes ("-" for lines, "- " for planes).
std::string EquationLeft(const std::string* Names, const Extended* C, int n, int Digits, const char* Minus) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const Extended c = C[i];
    if (c == 0) continue;
    const std::string number = fabsl(c) == 1 ? "" : CoefText(fabsl(c), Digits) + "·";
    if (s.empty())
      s = (c < 0 ? std::string(fabsl(c) == 1 ? Minus : "-") : "") + number + Names[i];
    else
      s += (c < 0 ? " - " : " + ") + number + Names[i];
  }
  return s;
}

// The equation C[0]·Names[0] + ... + C[n-1]·Names[n-1] = R (the coefficients not all 0) in the
// shortest of its exact forms: all of it in coprime whole numbers; the coefficients in coprime
// whole numbers and R with Digits digits; the coefficients brought near 1 by a power of ten.
// On equal length the first form wins, the one all in whole numbers where WholeFirst.
// A form is exact where the values rounded to Digits significant digits are its multiples, so
// that an equation is written at its own size with the digits it was typed with. A form
// changes all its signs where two or more of its first SignCount values (the coefficients, or
// with R) are negative, or the only one that is not 0 is. R is cut to 0 below 1e-18·Scale as
// ScaledFloatText does (Scale 0: never).
std::string EquationText(const std::string* Names, const Extended* C, int n, Extended R, int Digits,
                         Extended Scale, const char* Minus, int SignCount, bool WholeFirst) {
  std::vector<std::string> forms;
  // whole: R is a whole number, written with all its digits.
  const auto add = [&](Extended* c, Extended r, bool whole) {
    int negative = 0, nonzero = 0;
    for (int i = 0; i < SignCount; ++i) {
      const Extended v = i < n ? c[i] : r;
      negative += v < 0;
      nonzero += v != 0;
    }
    if (negative >= 2 || (negative == 1 && nonzero == 1)) {
      for (int i = 0; i < n; ++i) c[i] = -c[i];
      r = -r;
    }
    const std::string right = whole ? FloatText(MaxWholeDigits, r) : ScaledFloatText(Digits, r, Scale);
    forms.push_back(EquationLeft(Names, c, n, Digits, Minus) + " = " + right);
  };
  Extended all[4], w[4];
  std::copy(C, C + n, all);
  all[n] = R;
  if (WholeFirst && R != 0 && WholeProportional(all, n + 1, Digits, w)) add(w, w[n], true);
  if (WholeProportional(C, n, Digits, w)) {
    int k = 0;
    for (int i = 1; i < n; ++i)
      if (fabsl(w[i]) > fabsl(w[k])) k = i;
    add(w, R * w[k] / C[k], false);
  }
  {
    Extended size = 0;
    for (int i = 0; i < n; ++i) size = std::max(size, fabsl(C[i]));
    const Extended p = std::isfinite(size) ? powl(10, floorl(log10l(size))) : 1;
    Extended c[4];
    for (int i = 0; i < n; ++i) c[i] = C[i] / p;
    add(c, R / p, false);
  }
  if (!WholeFirst && R != 0 && WholeProportional(all, n + 1, Digits, w)) add(w, w[n], true);
  std::string best = forms[0];
  for (const std::string& f : forms)
    if (CharCount(f) < CharCount(best)) best = f;
  return best;
}

}  // namespace

void LineEqText(const std::string& NX, const std::string& NY, std::string& S, Extended A,
                Extended B, Extended C, int Digits, Extended Scale) {
  if (A == 0 && B == 0) {
    S = C != 0 ? " = 1" : " = 0";
    return;
  }
  const std::string names[2] = {NX, NY};
  const Extended coef[2] = {A, B};
  S = EquationText(names, coef, 2, C, Digits, Scale, "-", 3, true);
}

void LineEqTextXY(std::string& S, Extended A, Extended B, Extended C, int Digits, Extended Scale) {
  LineEqText("x", "y", S, A, B, C, Digits, Scale);
}

void PlaneEqText(const TVec4& E, std::string& S, Extended Scale, int Digits) {
  if (E.x == 0 && E.y == 0 && E.z == 0) {
    S = "0 = " + ScaledFloatText(Digits, E.t, Scale);
    return;
  }
  const std::string names[3] = {"x", "y", "z"};
  const Extended coef[3] = {E.x, E.y, E.z};
  S = EquationText(names, coef, 3, E.t, Digits, Scale, "- ", 3, false);
}

namespace {

// "|" + cell padded on the left to the widest + " |" for the three cells.
void FrameColumn(std::string& S1, std::string& S2, std::string& S3) {
  const int w = std::max({CharCount(S1), CharCount(S2), CharCount(S3)});
  for (std::string* s : {&S1, &S2, &S3}) {
    PadLeft(*s, w, *s);
    *s = "|" + *s + " |";
  }
}

std::string ColumnCell(Extended V, Extended Scale) { return (V >= 0 ? " " : "") + ScaledFloatText(12, V, Scale); }

std::string FracCell(Extended Z, Extended N) {
  std::string s = FloatText(8, Z);
  if (Z != 0 && N != 1) s += "/" + FloatText(8, N);
  if (CharCount(s) > 12) s = FloatText(12, Z / N);
  return (Z >= 0 ? " " : "") + s;
}

// Multiplies by 1e10 and divides by the given greatest common divisor.
void ScaleBy(Extended& V, Extended G) { V = V * 1e10L / G; }

}  // namespace

void ColumnCells(std::string& S1, std::string& S2, std::string& S3, Extended A, Extended B,
                 Extended C, Extended Scale) {
  S1 = ColumnCell(A, Scale);
  S2 = ColumnCell(B, Scale);
  S3 = ColumnCell(C, Scale);
  FrameColumn(S1, S2, S3);
}

void FracColumnCells(std::string& S1, std::string& S2, std::string& S3, Extended Z1,
                     Extended N1, Extended Z2, Extended N2, Extended Z3, Extended N3) {
  S1 = FracCell(Z1, N1);
  S2 = FracCell(Z2, N2);
  S3 = FracCell(Z3, N3);
  FrameColumn(S1, S2, S3);
}

namespace {

// The values *V[0 .. n-1] (n 3 or 4) as coprime whole numbers: exactly where WholeProportional
// finds them at 15 digits, otherwise multiplied by 1e10 and divided by the common divisor of the
// rounded products; then all signs turned where n - 1 or more are negative, a lone value that
// is not 0 made 1, and all zeros made (1, 0, ...).
void ScaleToWhole(Extended* const* V, int n) {
  Extended v[4], w[4];
  for (int i = 0; i < n; ++i) v[i] = *V[i];
  if (WholeProportional(v, n, MaxWholeDigits, w)) {
    for (int i = 0; i < n; ++i) *V[i] = w[i];
  } else {
    const auto big = [&](int i) { return v[i] * 1e10L; };
    const Extended g = n == 3 ? ggT(ggT(big(2), big(1)), ggT(big(1), big(0)))
                              : ggT(ggT(big(3), big(2)), ggT(big(1), big(0)));
    for (int i = 0; i < n; ++i) ScaleBy(*V[i], g);
  }
  int negative = 0, zeros = 0;
  for (int i = 0; i < n; ++i) {
    negative += *V[i] < 0;
    zeros += *V[i] == 0;
  }
  if (negative >= n - 1)
    for (int i = 0; i < n; ++i) *V[i] = -*V[i];
  if (zeros == n - 1)
    for (int i = 0; i < n; ++i)
      if (*V[i] != 0) *V[i] = 1;
  if (zeros == n) *V[0] = 1;
}

}  // namespace

void ScaleToInt3(Extended& A, Extended& B, Extended& C) {
  if (A == 0 && B == 0 && C == 0) return;
  Extended* const v[3] = {&A, &B, &C};
  ScaleToWhole(v, 3);
}

void ScaleToInt4(Extended& A, Extended& B, Extended& C, Extended& D) {
  Extended* const v[4] = {&A, &B, &C, &D};
  ScaleToWhole(v, 4);
}

void PolyText(const Tkoeff& K, std::string& S) {
  S.clear();
  for (int n = 30; n >= 0; --n) {
    if (!(K[n] > 0) && !(K[n] < 0)) continue;
    const std::string power = n > 1 ? "x^" + FloatText(8, n) : (n == 1 ? "x" : "");
    const std::string coef = (K[n] == 1 && n >= 1) ? "" : FloatText(5, fabsl(K[n]));
    S += (K[n] > 0 ? " + " : " - ") + coef + power;
  }
  if (S.compare(0, 3, " + ") == 0) S.erase(0, 3);
  if (S.empty()) S = "0";
}

// ---- The same texts returned ----

namespace {

// The text a routine writes into its string parameter.
template <typename F>
std::string Returned(F write) {
  std::string s;
  write(s);
  return s;
}

}  // namespace

std::string Blanks(int Count) { return Returned([&](std::string& s) { Blanks(Count, s); }); }
std::string FloatText(int Digits, Extended X) { return Returned([&](std::string& s) { FloatText(Digits, s, X); }); }
std::string ScaledFloatText(int Digits, Extended X, Extended Scale) {
  return Returned([&](std::string& s) { ScaledFloatText(Digits, s, X, Scale); });
}
std::string GeneralFloatText(int Digits, Extended X, int MinExpDigits) {
  return Returned([&](std::string& s) { GeneralFloatText(Digits, s, X, MinExpDigits); });
}
std::string FixedFloatText(int Precision, int Decimals, Extended X) {
  return Returned([&](std::string& s) { FixedFloatText(Precision, Decimals, s, X); });
}
std::string SignedFloatText(int Digits, Extended X) {
  return Returned([&](std::string& s) { SignedFloatText(Digits, s, X); });
}
std::string ParenFloatText(int Digits, Extended X) {
  return Returned([&](std::string& s) { ParenFloatText(Digits, s, X); });
}
std::string GroupedIntText(Extended X) { return Returned([&](std::string& s) { GroupedIntText(s, X); }); }
std::string PadRight(const std::string& S, int Width) {
  return Returned([&](std::string& r) { PadRight(S, Width, r); });
}
std::string PadLeft(const std::string& S, int Width) {
  return Returned([&](std::string& r) { PadLeft(S, Width, r); });
}
std::string PadColumn(const std::string& S, int Width) {
  return Returned([&](std::string& r) { PadColumn(S, Width, r); });
}
std::string PadCenter(const std::string& S, int Width) {
  return Returned([&](std::string& r) { PadCenter(S, Width, r); });
}
std::string RepeatStr(const std::string& S, int Count) {
  return Returned([&](std::string& r) { RepeatStr(S, Count, r); });
}
std::string LinearExprText(const std::string& N1, const std::string& N2, const std::string& N3,
                           Extended A, Extended B, Extended C) {
  return Returned([&](std::string& s) { LinearExprText(N1, N2, N3, A, B, C, s); });
}
std::string PointText2(const std::string& Name, const TVec2& P, int Width, Extended Scale) {
  return Returned([&](std::string& s) { PointText2(Name, P, Width, s, Scale); });
}
std::string PointText3(const std::string& Name, const TVec3& P, int Width, Extended Scale) {
  return Returned([&](std::string& s) { PointText3(Name, P, Width, s, Scale); });
}
std::string SignedCoefTerm(const std::string& Name, Extended X) {
  return Returned([&](std::string& s) { SignedCoefTerm(Name, s, X); });
}
std::string LeadingCoefTerm(const std::string& Name, Extended X) {
  return Returned([&](std::string& s) { LeadingCoefTerm(Name, s, X); });
}
std::string LineEqText(const std::string& NX, const std::string& NY, Extended A, Extended B,
                       Extended C, int Digits, Extended Scale) {
  return Returned([&](std::string& s) { LineEqText(NX, NY, s, A, B, C, Digits, Scale); });
}
std::string LineEqTextXY(Extended A, Extended B, Extended C, int Digits, Extended Scale) {
  return Returned([&](std::string& s) { LineEqTextXY(s, A, B, C, Digits, Scale); });
}
std::string PlaneEqText(const TVec4& E, Extended Scale, int Digits) {
  return Returned([&](std::string& s) { PlaneEqText(E, s, Scale, Digits); });
}
std::string PolyText(const Tkoeff& K) { return Returned([&](std::string& s) { PolyText(K, s); }); }
