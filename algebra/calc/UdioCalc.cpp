#include "UdioCalc.h"

#include "core/calc/Uformat.h"

namespace {
// The constant A and the multiple B of t, as "- 5 + 3t", "5 - 2t", "t", "3" or "0".
std::string LinearText(const mpz_class& A, const mpz_class& B) {
  std::string s;
  if (sgn(A) != 0) s += (sgn(A) < 0 ? "- " : "") + mpz_class(abs(A)).get_str();
  if (sgn(B) != 0) {
    if (sgn(B) < 0)
      s += s.empty() ? "- " : " - ";
    else if (!s.empty())
      s += " + ";
    if (abs(B) != 1) s += mpz_class(abs(B)).get_str();
    s += "t";
  }
  return s.empty() ? "0" : s;
}

// X - Y·trunc(X/Y), but X itself when Y > X and 0 when they are equal.
mpz_class RealModExact(const mpz_class& X, const mpz_class& Y) {
  if (Y > X) return X;
  if (Y == X) return 0;
  return X % Y;
}

// A·x - B·y = C for A, B != 0.
TDioSolution SolveDio(mpz_class A, mpz_class B, mpz_class C) {
  TDioSolution s;
  if (sgn(B) < 0) {
    A = -A;
    B = -B;
    C = -C;
  }
  mpz_class g, u, v;
  ExtEuclid(A, B, g, u, v);
  if (sgn(u) <= 0) {  // the smallest k with u + k·B > 0
    const mpz_class k = mpz_class(-u) / B + 1;
    u = u + k * B;
    v = v - k * A;
  }
  mpz_class Q, R;
  mpz_tdiv_qr(Q.get_mpz_t(), R.get_mpz_t(), C.get_mpz_t(), g.get_mpz_t());
  if (R != 0) return s;
  s.xt = B / g;
  s.x0 = RealModExact(u * Q, s.xt);
  s.y0 = (A * s.x0 - C) / B;
  s.yt = A / g;
  s.state = 1;
  return s;
}
}  // namespace

void ExtEuclid(const mpz_class& A, const mpz_class& B, mpz_class& g, mpz_class& u, mpz_class& v) {
  mpz_class Q, R;
  mpz_tdiv_qr(Q.get_mpz_t(), R.get_mpz_t(), A.get_mpz_t(), B.get_mpz_t());
  if (R == 0) {
    g = B;
    u = 0;
    v = 1;
    return;
  }
  mpz_class u1, v1;
  ExtEuclid(B, R, g, u1, v1);  // |R| < |B|: the depth is that of Euclid's algorithm
  u = v1;
  v = u1 - Q * v1;
}

TDioSolution SolveDiophantine(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
  TDioSolution s;
  if (a == 0 && b == 0) {
    s.state = c == 0 ? 2 : 0;
  } else if (b == 0) {
    if (c % a == 0) s = {1, -(c / a), 0, 0, 1};
  } else if (a == 0) {
    if (c % b == 0) s = {1, 0, 1, -(c / b), 0};
  } else {
    s = SolveDio(a, -b, -c);
    if (s.state == 1 && mpz_class(abs(s.x0)).get_str().size() > 15) {
      // x0 + xt·k with 0 <= x0 + xt·k < |xt|
      mpz_class r = s.x0 % s.xt;
      if (sgn(r) < 0) r += abs(s.xt);
      const mpz_class k = (r - s.x0) / s.xt;
      s.x0 = r;
      s.y0 = s.y0 + s.yt * k;
    }
  }
  return s;
}

std::string DioHeader(Extended a, Extended b, Extended c, const std::string& integerWord) {
  return FloatText(15, a) + "·x" + SignedFloatText(15, b) + "·y" + SignedFloatText(15, c) +
         " = 0 ;   x,y " + integerWord;
}

std::string DioSolutionLine(const TDioSolution& s) {
  if (s.state == 0) return "L = {}";
  if (s.state == 2) return "L = { ( t | s ) }";
  return "L = { ( " + LinearText(s.x0, s.xt) + " | " + LinearText(s.y0, s.yt) + " ) }";
}
