#include "UdioCalc.h"

#include "core/calc/Uformat.h"

namespace {
// The constant A and the multiple B of t, as "- 5 + 3t", "5 - 2t", "t", "3" or "0".
std::string LinearText(const TBigInt& A, const TBigInt& B) {
  std::string s;
  if (A.Sign() != 0) s += (A.Sign() < 0 ? "- " : "") + A.Abs().ToString();
  if (B.Sign() != 0) {
    if (B.Sign() < 0)
      s += s.empty() ? "- " : " - ";
    else if (!s.empty())
      s += " + ";
    if (B.Abs() != TBigInt(1)) s += B.Abs().ToString();
    s += "t";
  }
  return s.empty() ? "0" : s;
}

// X - Y·trunc(X/Y), but X itself when Y > X and 0 when they are equal.
TBigInt RealModExact(const TBigInt& X, const TBigInt& Y) {
  if (Y > X) return X;
  if (Y == X) return 0;
  return X % Y;
}

// A·x - B·y = C for A, B != 0.
TDioSolution SolveDio(TBigInt A, TBigInt B, TBigInt C) {
  TDioSolution s;
  if (B.Sign() < 0) {
    A = -A;
    B = -B;
    C = -C;
  }
  TBigInt g, u, v;
  ExtEuclid(A, B, g, u, v);
  if (u.Sign() <= 0) {  // the smallest k with u + k·B > 0
    const TBigInt k = (-u) / B + TBigInt(1);
    u = u + k * B;
    v = v - k * A;
  }
  TBigInt Q, R;
  TBigInt::DivMod(C, g, Q, R);
  if (!R.IsZero()) return s;
  s.xt = B / g;
  s.x0 = RealModExact(u * Q, s.xt);
  s.y0 = (A * s.x0 - C) / B;
  s.yt = A / g;
  s.state = 1;
  return s;
}
}  // namespace

void ExtEuclid(const TBigInt& A, const TBigInt& B, TBigInt& g, TBigInt& u, TBigInt& v) {
  TBigInt Q, R;
  TBigInt::DivMod(A, B, Q, R);
  if (R.IsZero()) {
    g = B;
    u = 0;
    v = 1;
    return;
  }
  TBigInt u1, v1;
  ExtEuclid(B, R, g, u1, v1);  // |R| < |B|: the depth is that of Euclid's algorithm
  u = v1;
  v = u1 - Q * v1;
}

TDioSolution SolveDiophantine(const TBigInt& a, const TBigInt& b, const TBigInt& c) {
  TDioSolution s;
  if (a.IsZero() && b.IsZero()) {
    s.state = c.IsZero() ? 2 : 0;
  } else if (b.IsZero()) {
    if ((c % a).IsZero()) s = {1, -(c / a), 0, 0, 1};
  } else if (a.IsZero()) {
    if ((c % b).IsZero()) s = {1, 0, 1, -(c / b), 0};
  } else {
    s = SolveDio(a, -b, -c);
    if (s.state == 1 && s.x0.DigitCount() > 15) {
      // x0 + xt·k with 0 <= x0 + xt·k < |xt|
      TBigInt r = s.x0 % s.xt;
      if (r.Sign() < 0) r = r + s.xt.Abs();
      const TBigInt k = (r - s.x0) / s.xt;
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
