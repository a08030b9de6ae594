#include "Uglei4Calc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/calc/Uformat.h"

namespace {
using Poly = std::vector<Extended>;  // coefficient i belongs to x^i; the last is not 0

constexpr Extended Eps = LDBL_EPSILON;

// p(x) and a bound of its rounding error, which also covers coefficients that carry a
// rounding of their own (typed decimals).
Extended Value(const Poly& p, Extended x, Extended& tolerance) {
  Extended v = 0, size = 0;
  for (std::size_t i = p.size(); i-- > 0;) {
    v = v * x + p[i];
    size = size * fabsl(x) + fabsl(p[i]);
  }
  tolerance = 32 * p.size() * Eps * size;
  return v;
}

Extended Value(const Poly& p, Extended x) {
  Extended t;
  return Value(p, x, t);
}

// A·x² + B·x + C = 0 with A != 0: a discriminant within its rounding error of 0 counts as 0.
// The roots in the order (-B - √D)/2A, (-B + √D)/2A.
std::vector<Extended> Quadratic(Extended A, Extended B, Extended C) {
  Extended D = B * B - 4 * A * C;
  if (fabsl(D) <= 16 * Eps * (B * B + fabsl(4 * A * C))) D = 0;
  if (D < 0) return {};
  if (D == 0) return {-B / (2 * A)};
  const Extended s = sqrtl(D);
  const Extended q = -(B + (B < 0 ? -s : s)) / 2;  // no cancellation
  Extended r1 = q / A, r2 = C / q;
  // (-B - √D)/2A is the smaller root for A > 0.
  if ((r1 > r2) == (A > 0)) std::swap(r1, r2);
  return {r1, r2};
}

// The real roots of p in ascending order, each once.
std::vector<Extended> IsolatedRoots(const Poly& p) {
  const std::size_t deg = p.size() - 1;
  if (deg == 1) return {-p[0] / p[1]};
  if (deg == 2) {
    auto r = Quadratic(p[2], p[1], p[0]);
    std::sort(r.begin(), r.end());
    return r;
  }
  Poly dp(deg);
  for (std::size_t i = 0; i < deg; ++i) dp[i] = (i + 1) * p[i + 1];
  // Every root, and so every critical point, lies within the Cauchy bound 1 + max |p_i/p_deg|.
  // A root may lie just inside it, where the sign of p drowns in rounding; at twice the bound
  // the leading term outweighs all others together at least twofold, so the signs at the ends
  // are sure.
  Extended bound = 0;
  for (std::size_t i = 0; i < deg; ++i) bound = std::max(bound, fabsl(p[i] / p[deg]));
  bound = 2 * (bound + 1);
  if (!std::isfinite(bound)) bound = LDBL_MAX;  // coefficients of extreme ratio
  std::vector<Extended> points{-bound};
  for (Extended x : IsolatedRoots(dp))
    if (x > points.back() && x < bound) points.push_back(x);
  points.push_back(bound);

  // p is monotone between neighbouring points: one root at most in each gap, and none inside
  // a gap that ends in a root.
  std::vector<Extended> values(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    Extended tol;
    values[i] = Value(p, points[i], tol);
    // The bounds themselves are no roots; beyond the range of Extended nothing counts as 0.
    const bool atBound = i == 0 || i + 1 == points.size();
    if (!atBound && std::isfinite(tol) && fabsl(values[i]) <= tol) values[i] = 0;
  }
  std::vector<Extended> roots;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (values[i] == 0) {
      roots.push_back(points[i]);
      continue;
    }
    if (i + 1 == points.size() || values[i + 1] == 0 || (values[i] < 0) == (values[i + 1] < 0))
      continue;
    Extended lo = points[i], hi = points[i + 1];
    const bool rising = values[i] < 0;
    // Halving from the Cauchy bound reaches the spacing of Extended within a few thousand steps.
    for (int step = 0; step < 20000; ++step) {
      const Extended mid = lo + (hi - lo) / 2;
      if (mid <= lo || mid >= hi) break;
      const Extended v = Value(p, mid);
      if (v == 0) {
        lo = hi = mid;
        break;
      }
      ((v < 0) == rising ? lo : hi) = mid;
    }
    roots.push_back(fabsl(Value(p, lo)) <= fabsl(Value(p, hi)) ? lo : hi);
  }
  return roots;
}

std::string CoefText(const std::string& name, Extended x) {
  if (x == 0) return "";
  const std::string sign = x < 0 ? " - " : " + ";
  if (!name.empty() && fabsl(x) == 1) return sign + name;
  return sign + FloatText(6, fabsl(x)) + name;
}
}  // namespace

std::vector<Extended> SolvePolynomial(Extended a, Extended b, Extended c, Extended d, Extended e) {
  std::vector<Extended> roots;
  bool zero = false;
  Poly p{e, d, c, b, a};
  while (!p.empty() && p.back() == 0) p.pop_back();
  if (p.empty()) return roots;
  while (p.front() == 0) {  // x = 0 is a root; the last coefficient is not 0, so this ends
    p.erase(p.begin());
    zero = true;
  }
  const std::size_t deg = p.size() - 1;
  if (deg == 1) {
    roots = {-p[0] / p[1]};
  } else if (deg == 2) {
    roots = Quadratic(p[2], p[1], p[0]);
  } else if (deg == 4 && p[1] == 0 && p[3] == 0) {
    for (Extended z : Quadratic(p[4], p[2], p[0]))
      if (z > 0) {
        roots.push_back(sqrtl(z));
        roots.push_back(-sqrtl(z));
      }
  } else if (deg >= 3) {
    roots = IsolatedRoots(p);
  }
  // Coefficients so far apart that a power overflows give no number for a root.
  std::erase_if(roots, [](Extended r) { return !std::isfinite(r); });
  if (zero) roots.push_back(0);
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

std::string Glei4Header(Extended a, Extended b, Extended c, Extended d, Extended e) {
  std::string h = CoefText("x^4", a) + CoefText("x^3", b) + CoefText("x^2", c) +
                  CoefText("x", d) + CoefText("", e) + " = 0";
  return h.rfind(" + ", 0) == 0 ? h.substr(3) : h.substr(1);
}

std::string Glei4RootsLine(const std::vector<Extended>& roots) {
  std::string s = "L = {";
  for (std::size_t i = 0; i < roots.size(); ++i) {
    s += (i ? "; " : "") + FloatText(6, roots[i]);
  }
  return s + "}";
}
