/*
 * Fits a line, a curve that logarithms turn into a line, or a polynomial to typed points, and
 * turns the fit into texts, a value table, a chart and rows for files. Typed fields become
 * rationals with a bound on their rounding. FitRegression shifts and stretches them and solves the
 * least-squares equations in rational arithmetic, so the solving itself adds no rounding; the
 * bounds then decide which figures count as 0. The TRegrFit it returns carries exact figures for
 * the texts and Extended ones for RegrValue, which serves both the table and the chart.
 */
#include "UregrCalc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "analysis/calc/UkudisCalc.h"
#include "core/calc/MathFault.h"
#include "core/calc/UChartCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/UExact.h"
#include "core/calc/UExpLn.h"
#include "core/calc/UReal.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"

namespace {

// FitRegression rethrows every MathFault raised during a fit with this code, so the differing
// messages thrown further down do not leave it.
constexpr int FitFault = 21;
constexpr Extended Eps = LDBL_EPSILON;

Extended Finite(Extended x) { return CheckFinite(x, FitFault); }
Extended Near(const mpq_class& q) { return Finite(ToExtended(q)); }
// A bound as a rational (an unknown one, infinity, as none).
mpq_class BoundQ(Extended b) { return std::isfinite(b) && b > 0 ? ExtendedRational(b) : mpq_class(0); }
Extended AbsExt(const mpq_class& q) { return fabsl(ToExtended(q)); }

// A pair the line or polynomial is fitted to, exactly, with the bounds of its rounding.
struct TSample {
  mpq_class u, v;
  // Absolute errors in the units of u and v, not relative ones; 0 marks an exact value. When all
  // of them are 0 the fits skip their error estimates altogether.
  Extended du = 0, dv = 0;
};

bool AnyBound(const std::vector<TSample>& s) {
  return std::any_of(s.begin(), s.end(), [](const TSample& p) { return p.du != 0 || p.dv != 0; });
}

// A shown figure: rounded once, tiny values kept.
std::string F(const mpq_class& q) { return ScaledFloatText(8, ShownValue(q, 8), 0); }
std::string S(const mpq_class& q) { return SignedFloatText(8, ShownValue(q, 8)); }
std::string F(Extended x) { return FloatText(8, x); }
std::string S(Extended x) { return SignedFloatText(8, x); }
std::string P(Extended x) { return ParenFloatText(8, x); }
std::string P(const mpq_class& q) { return ParenFloatText(8, ShownValue(q, 8)); }

mpq_class Canonical(mpq_class q) {
  q.canonicalize();
  return q;
}

// A straight line v = r0 + r1·u fitted to the pairs exactly, with its R² and residual
// variance; through the origin (v = r1·u) when origin is set. Where the pairs carry a rounding,
// a slope or intercept within what it can move them (to first order, twice over) is 0, and so
// is a residual variance within what it can cause.
void FitLine(const std::vector<TSample>& s, bool origin, TRegrFit& f, TStopMeter& meter) {
  const std::size_t count = s.size();
  const mpq_class n = static_cast<unsigned long>(count);
  mpq_class su, sv, suu, svv, suv;
  for (const TSample& p : s) {
    meter.Add(1);
    su += p.u;
    sv += p.v;
    suu += p.u * p.u;
    svv += p.v * p.v;
    suv += p.u * p.v;
  }
  const bool bounded = AnyBound(s);
  mpq_class r0, r1, r2, st;
  Extended d0 = 0, d1 = 0, noise = 0;  // the bounds of r0, r1 and of a residual sum
  if (origin) {
    // Without spread in u the slope has no value, and without spread in v R² has none.
    if (suu == 0 || svv == 0) throw MathFault(FitFault, "all x or all y are 0");
    r1 = suv / suu;
    r2 = suv * suv / (suu * svv);
    st = abs(svv - suv * r1) / (n - 2);
    if (bounded) {
      const Extended e1 = ToExtended(r1), Suu = ToExtended(suu);
      for (const TSample& p : s) {
        const Extended u = ToExtended(p.u), v = ToExtended(p.v);
        // The derivatives of suv / suu: an error in v moves the slope by u / suu, one in u by (v -
        // 2·r1·u) / suu. The absolute values are added, so d1 is the case where all errors pull
        // the same way.
        d1 += (fabsl(u) * p.dv + fabsl(v - 2 * e1 * u) * p.du) / Suu;
        noise += (p.dv + fabsl(e1) * p.du) * (p.dv + fabsl(e1) * p.du);
      }
    }
  } else {
    const mpq_class mu = su / n, mv = sv / n;
    // Sums about the means, taken from the raw sums: u = 1, 2, 3 gives suu = 14, su = 6, mu = 2
    // and cuu = 14 - 12 = 2. In floating point this subtraction would lose digits for data far
    // from 0; in rationals it loses none.
    const mpq_class cuu = suu - su * mu, cvv = svv - sv * mv, cuv = suv - su * mv;
    if (cuu == 0 || cvv == 0) throw MathFault(FitFault, "all x or all y equal");
    r1 = cuv / cuu;
    r0 = mv - mu * r1;
    const mpq_class explained = cuv * r1;
    r2 = explained / cvv;
    st = abs(cvv - explained) / (n - 2);
    if (bounded) {
      const Extended e1 = ToExtended(r1), Cuu = ToExtended(cuu), Mu = ToExtended(mu), Mv = ToExtended(mv);
      Extended sdu = 0, sdv = 0;
      for (const TSample& p : s) {
        const Extended u = ToExtended(p.u) - Mu, v = ToExtended(p.v) - Mv;
        d1 += (fabsl(u) * p.dv + fabsl(v - 2 * e1 * u) * p.du) / Cuu;
        sdu += p.du;
        sdv += p.dv;
        // The rounding of one pair can move its residual by dv + |r1|·du; the squares are added
        // because noise is compared with a sum of squared residuals.
        noise += (p.dv + fabsl(e1) * p.du) * (p.dv + fabsl(e1) * p.du);
      }
      // Follows r0 = mv - mu·r1: the mean error of v, the slope's error times |mu|, and the mean
      // error of u times |r1|.
      d0 = sdv / static_cast<Extended>(count) + fabsl(Mu) * d1 + fabsl(e1) * sdu / static_cast<Extended>(count);
    }
  }
  if (bounded) {
    if (AbsExt(r1) <= 2 * d1) {
      r1 = 0;
      // With the slope gone the best line is level and lies at the mean of v. This has to come
      // before the test of r0 below, which then judges the new value.
      if (!origin) r0 = sv / n;
    }
    if (!origin && AbsExt(r0) <= 2 * d0) r0 = 0;
    // Multiplying by count - 2 brings back the residual sum from the variance. The factor 4 on
    // squares matches the factor 2 used for the coefficients.
    if (ToExtended(st) * static_cast<Extended>(count - 2) <= 4 * noise) {
      st = 0;
      r2 = 1;
    }
  }
  f.exactR0 = r0;
  f.exactR1 = r1;
  f.exactR2 = r2;
  f.exactSt = st;
  f.r0 = Near(r0);
  f.r1 = Near(r1);
  f.r2 = Near(r2);
  f.st = Near(st);
}

// Brings the curves to a straight line: y = A·x^b becomes ln y = ln A + b·ln x, y = A·B^x becomes
// ln y = ln A + x·ln B, and y = a + b·ln x is already linear in ln x. For the first two r0 is
// therefore ln A, and the texts and RegrValue apply ExpExt to it. R² and the variance belong to
// the pairs after the logarithms, not to the points as drawn.
void FitLineType(const std::vector<TSample>& points, TRegrFit& f, TStopMeter& meter) {
  const bool lnX = f.type == rtGeometric || f.type == rtLogarithmic;
  const bool lnY = f.type == rtGeometric || f.type == rtExponential;
  std::vector<TSample> s = points;
  // A logarithm within one unit of its last place, and the bound of its argument carried
  // through it.
  auto ln = [](mpq_class& a, Extended& d) {
    const Extended x = ToExtended(a);
    if (!(x > 0)) throw MathFault(FitFault, "logarithm of a value not above 0");
    const Extended l = CheckedLn(x, FitFault);
    // The relative error d / x of the argument becomes an absolute error of the logarithm, and the
    // logarithm's own rounding adds |l|·Eps. A further Eps is due when the argument itself had to
    // be rounded to Extended: 1/3 needs it, 2 does not.
    d = d / x + fabsl(l) * Eps + (ExtendedRational(x) == a ? 0 : Eps);
    a = ExtendedRational(l);
  };
  for (TSample& p : s) {
    if (lnX) ln(p.u, p.du);
    if (lnY) ln(p.v, p.dv);
  }
  FitLine(s, f.type == rtOrigin, f, meter);
  const mpq_class &a = f.exactR0, &b = f.exactR1;
  // A level line cannot be solved for x, and 1 / b would divide by 0. The inverse text then stays
  // empty, and RegrResultLines leaves out that section.
  const bool inverse = b != 0;
  switch (f.type) {
    case rtOrigin:
      f.regText = " y = " + F(b) + " x";
      if (inverse) f.inverse = " y = " + F(mpq_class(1 / b)) + " x";
      break;
    case rtLine:
      f.regText = " y = " + F(b) + " x " + S(a);
      // Solved for x and with the names exchanged: y = 2x + 4 gives y = 0.5x - 2.
      if (inverse) f.inverse = " y = " + F(mpq_class(1 / b)) + " x " + S(mpq_class(-a / b));
      break;
    case rtGeometric:
      f.regText = " y = " + F(Finite(ExpExt(f.r0))) + " x^" + P(b);
      // x = (y / e^r0)^(1 / r1) for every fit with r1 not 0.
      if (inverse) f.inverse = " y = " + F(Finite(ExpExt(Near(-a / b)))) + " x^" + P(mpq_class(1 / b));
      break;
    case rtExponential:
      // r1 is the logarithm of the base, so the base shown is e^r1: data on y = 3·2^x give r0 = ln
      // 3 and r1 = ln 2.
      f.regText = " y = " + F(Finite(ExpExt(f.r0))) + " * " + P(Finite(ExpExt(f.r1))) + "^x";
      if (inverse) f.inverse = " y = " + F(mpq_class(-a / b)) + S(mpq_class(1 / b)) + " ln(x)";
      break;
    case rtLogarithmic:
      f.regText = " y = " + F(a) + S(b) + " ln(x)";
      if (inverse) f.inverse = " y = EXP(" + F(mpq_class(-a / b)) + S(mpq_class(1 / b)) + " x)";
      break;
  }
}

mpz_class Binomial(unsigned long n, unsigned long k) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), n, k);
  return c;
}

// The polynomial of degree f.degree by its normal equations, formed and solved exactly. They
// are set up in t = X - c, c the middle of the x range, brought to whole numbers T = t·D and
// M = Y·E (D and E the least common denominators), so that the sums are of whole numbers and
// data far from 0 keeps them small; fraction-free elimination solves them. The coefficients of
// the powers of X follow by expanding the powers of t.
void FitPolynomial(const std::vector<TSample>& s, TRegrFit& f, TStopMeter& meter) {
  const int g = f.degree, m = g + 1;
  const std::size_t count = s.size();
  mpq_class lo = s.front().u, hi = lo;
  for (const TSample& p : s) {
    if (p.u < lo) lo = p.u;
    if (p.u > hi) hi = p.u;
  }
  if (lo == hi) throw MathFault(FitFault, "all x equal");
  const mpq_class centre = Canonical((lo + hi) / 2);
  std::vector<mpq_class> t(count);
  mpz_class D = 1, E = 1;
  for (std::size_t i = 0; i < count; ++i) {
    t[i] = s[i].u - centre;
    mpz_lcm(D.get_mpz_t(), D.get_mpz_t(), t[i].get_den_mpz_t());
    mpz_lcm(E.get_mpz_t(), E.get_mpz_t(), s[i].v.get_den_mpz_t());
  }
  std::vector<mpz_class> T(count), M(count);
  for (std::size_t i = 0; i < count; ++i) {
    // D is a multiple of each denominator, so the whole-number division leaves no remainder: t =
    // 1/2 and t = 1/3 with D = 6 give T = 3 and T = 2.
    T[i] = t[i].get_num() * (D / t[i].get_den());
    M[i] = s[i].v.get_num() * (E / s[i].v.get_den());
  }
  // Power sums.
  std::vector<mpz_class> sums(static_cast<std::size_t>(2 * g + 1)), rhs(static_cast<std::size_t>(m));
  mpz_class sm = 0, smm = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The work reported grows with the length of T[i], since long whole numbers take longer to
    // multiply; the poll is thus asked in step with the real cost.
    meter.Add(static_cast<std::size_t>(2 * g + 2) * (1 + mpz_size(T[i].get_mpz_t())));
    mpz_class p = 1;
    for (int k = 0; k <= 2 * g; ++k) {
      sums[static_cast<std::size_t>(k)] += p;
      if (k <= g) rhs[static_cast<std::size_t>(k)] += p * M[i];
      if (k < 2 * g) p *= T[i];
    }
    sm += M[i];
    smm += M[i] * M[i];
  }
  const bool bounded = AnyBound(s);
  // The system, its right-hand side, and for a fit that carries a rounding the unit matrix (for
  // the inverse).
  const int cols = m + 1 + (bounded ? m : 0);
  std::vector<std::vector<mpz_class>> a(static_cast<std::size_t>(m), std::vector<mpz_class>(static_cast<std::size_t>(cols)));
  for (int j = 0; j < m; ++j) {
    // An entry depends on j + k alone, being the sum of T^(j+k), which is why 2g + 1 power sums
    // fill the whole matrix.
    for (int k = 0; k < m; ++k) a[j][k] = sums[static_cast<std::size_t>(j + k)];
    a[j][m] = rhs[static_cast<std::size_t>(j)];
    if (bounded) a[j][m + 1 + j] = 1;
  }
  // Fraction-free elimination. The matrix is a Gram matrix: a pivot 0 means its columns are
  // dependent (fewer distinct x than the degree needs).
  mpz_class previous = 1;
  for (int k = 0; k < m; ++k) {
    if (a[k][k] == 0) throw MathFault(FitFault, "singular normal equations");
    for (int i = k + 1; i < m; ++i) {
      meter.Add(static_cast<std::size_t>(cols) * (1 + mpz_size(a[k][k].get_mpz_t())));
      for (int j = k + 1; j < cols; ++j) {
        // Dividing by the previous pivot keeps the entries from growing out of hand, and in this
        // scheme it leaves no remainder, which mpz_divexact requires. The matrix with rows 2, 1
        // and 1, 3 gives 3·2 - 1·1 = 5, its determinant, divided by the starting value 1. The
        // scheme breaks if previous changes before all rows of step k are done.
        mpz_class v = a[i][j] * a[k][k] - a[i][k] * a[k][j];
        mpz_divexact(a[i][j].get_mpz_t(), v.get_mpz_t(), previous.get_mpz_t());
      }
      // Cleared only after the loop over j, which still reads a[i][k] for each entry of the row.
      a[i][k] = 0;
    }
    previous = a[k][k];
  }
  // Back substitution for the right-hand side column c.
  auto solve = [&](int c) {
    // Works from the last unknown up to the first. Column m gives the coefficients, and column m +
    // 1 + k gives column k of the inverse; one elimination serves them all because the added
    // columns went through it with the matrix.
    std::vector<mpq_class> x(static_cast<std::size_t>(m));
    for (int j = m - 1; j >= 0; --j) {
      mpq_class r = a[j][c];
      for (int l = j + 1; l < m; ++l) r -= a[j][l] * x[static_cast<std::size_t>(l)];
      x[static_cast<std::size_t>(j)] = Canonical(r / a[j][j]);
    }
    return x;
  };
  const std::vector<mpq_class> d = solve(m);  // M ≈ Σ d_j T^j
  // Coefficients of t^j, then of X^k.
  std::vector<mpq_class> e(static_cast<std::size_t>(m));
  mpz_class Dj = 1;
  for (int j = 0; j < m; ++j) {
    // Undoes both scalings: with M = Y·E and T = t·D, the term d_j·T^j / E equals (d_j·D^j /
    // E)·t^j.
    e[static_cast<std::size_t>(j)] = Canonical(d[static_cast<std::size_t>(j)] * Dj / E);
    Dj *= D;
  }
  std::vector<mpq_class> c(static_cast<std::size_t>(m));
  for (int k = 0; k < m; ++k) {
    mpq_class sum = 0, power = 1;  // (-centre)^(j-k)
    for (int j = k; j < m; ++j) {
      // The share of (X - c)^j in the power X^k. For c = 2, j = 2 and k = 1 it is 2·(-2) = -4, the
      // middle factor of X² - 4X + 4.
      sum += e[static_cast<std::size_t>(j)] * Binomial(static_cast<unsigned long>(j), static_cast<unsigned long>(k)) * power;
      power *= -centre;
    }
    c[static_cast<std::size_t>(k)] = sum;
  }
  // Evaluation in Extended about the centre: t / scale lies within [-1, 1].
  f.centre = ToExtended(centre);
  f.scale = 0;
  for (const mpq_class& ti : t) f.scale = std::max(f.scale, AbsExt(ti));
  const mpq_class h = ExtendedRational(f.scale);
  {
    mpq_class hj = 1;
    for (int j = 0; j < m; ++j) {
      // The factor h^j offsets the division of t by the scale: e_j·t^j = (e_j·h^j)·(t/h)^j. h is
      // the rational of the already rounded f.scale, so both sides use the same number.
      f.tKoeff[static_cast<std::size_t>(j)] = Near(e[static_cast<std::size_t>(j)] * hj);
      hj *= h;
    }
  }
  // Residuals: E²·SSE = Σ M² - Σ d_j·rhs_j for the least-squares solution.
  const mpq_class n = static_cast<unsigned long>(count);
  mpq_class sse = mpq_class(smm), sst = mpq_class(smm) - mpq_class(sm) * sm / n;
  for (int j = 0; j < m; ++j) sse -= d[static_cast<std::size_t>(j)] * rhs[static_cast<std::size_t>(j)];
  const mpq_class E2 = mpq_class(E * E);
  sse /= E2;
  sst /= E2;
  // Where the data carry a rounding: what it can move each coefficient, to first order.
  std::vector<Extended> dc(static_cast<std::size_t>(m), 0);
  bool residualsWithin = false;
  if (bounded) {
    std::vector<std::vector<Extended>> inv(static_cast<std::size_t>(m), std::vector<Extended>(static_cast<std::size_t>(m)));
    const mpq_class H = mpq_class(D) * h;  // τ = t/h = T/H
    for (int k = 0; k < m; ++k) {
      const std::vector<mpq_class> col = solve(m + 1 + k);
      for (int j = 0; j < m; ++j) {
        mpq_class Hp = 1;
        for (int r = 0; r < j + k; ++r) Hp *= H;
        // Measured in τ the normal matrix has its entries divided by H^(j+k), so its inverse has
        // them multiplied by that power. This is done while the numbers are still exact, before
        // the change to Extended.
        inv[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = ToExtended(col[static_cast<std::size_t>(j)] * Hp);
      }
    }
    std::vector<Extended> de(static_cast<std::size_t>(m), 0);
    residualsWithin = true;
    std::vector<Extended> v(static_cast<std::size_t>(m)), dv(static_cast<std::size_t>(m));
    for (std::size_t i = 0; i < count; ++i) {
      meter.Add(static_cast<std::size_t>(m * m));
      const Extended tau = ToExtended(t[i]) / f.scale, dtau = s[i].du / f.scale;
      Extended p = 0, dp = 0, size = 0, pw = 1;
      for (int j = 0; j < m; ++j) {
        v[static_cast<std::size_t>(j)] = pw;
        // The derivative of τ^j, built on the power stored one pass earlier, so j has to run
        // upwards: the powers 1, τ, τ² give 0, 1, 2τ.
        dv[static_cast<std::size_t>(j)] = j == 0 ? 0 : j * v[static_cast<std::size_t>(j - 1)];
        p += f.tKoeff[static_cast<std::size_t>(j)] * pw;
        dp += f.tKoeff[static_cast<std::size_t>(j)] * dv[static_cast<std::size_t>(j)];
        size += fabsl(f.tKoeff[static_cast<std::size_t>(j)] * pw);
        pw *= tau;
      }
      // The residual is widened by what evaluating in Extended can lose. That loss is measured by
      // the sizes of the terms and not by their sum, since large terms may cancel to a small p.
      const Extended r = fabsl(ToExtended(s[i].v) - p) + 4 * m * Eps * (size + fabsl(ToExtended(s[i].v)));
      const Extended move = s[i].dv + fabsl(dp) * dtau;
      // One point that lies further off than twice what its own rounding explains is enough to
      // refuse the fit as exact.
      if (r > 2 * move) residualsWithin = false;
      for (int j = 0; j < m; ++j) {
        Extended w = 0, wsize = 0, u = 0, usize = 0;
        for (int k = 0; k < m; ++k) {
          const Extended q = inv[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
          w += q * v[static_cast<std::size_t>(k)];
          wsize += fabsl(q * v[static_cast<std::size_t>(k)]);
          u += q * dv[static_cast<std::size_t>(k)];
          usize += fabsl(q * dv[static_cast<std::size_t>(k)]);
        }
        // Row j of the inverse applied to the change of the right-hand side: the point's shift
        // acts through the powers of τ, and the shift of τ acts once more through their
        // derivatives times the residual. Sizes are added over the points, so no errors cancel.
        de[static_cast<std::size_t>(j)] += (fabsl(w) + 4 * m * Eps * wsize) * move +
                                           (fabsl(u) + 4 * m * Eps * usize) * r * dtau;
      }
    }
    // Back to the powers of X: c_k = Σ_j (e_j^τ / h^j)·C(j, k)·(-c)^(j-k).
    const Extended cAbs = fabsl(f.centre);
    for (int k = 0; k < m; ++k)
      for (int j = k; j < m; ++j)
        dc[static_cast<std::size_t>(k)] += de[static_cast<std::size_t>(j)] / powl(f.scale, j) *
                                           static_cast<Extended>(Binomial(static_cast<unsigned long>(j), static_cast<unsigned long>(k)).get_d()) *
                                           powl(cAbs, j - k);
  }
  for (int k = 0; k < m; ++k) {
    mpq_class& ck = c[static_cast<std::size_t>(k)];
    // Only the coefficients in powers of X are cleared here. tKoeff keeps its values, so RegrValue
    // goes on using the fit as it was solved.
    if (bounded && AbsExt(ck) <= 2 * dc[static_cast<std::size_t>(k)]) ck = 0;
    f.exactKoeff[static_cast<std::size_t>(k)] = ck;
    f.koeff[static_cast<std::size_t>(k)] = Near(ck);
  }
  // A polynomial of degree count - 1 passes through every point, and its variance would divide by
  // count - g - 1 = 0 in the other branch.
  if (g == f.count - 1 || residualsWithin) {
    f.exactR2 = 1;
    f.exactSt = 0;
  } else {
    if (sst == 0) throw MathFault(FitFault, "all y equal");
    f.exactR2 = (sst - sse) / sst;
    f.exactSt = sse / (f.count - g - 1);
  }
  f.r2 = Near(f.exactR2);
  f.st = Near(f.exactSt);
  f.polyText.assign(1, " y = ");
  for (int i = 0; i <= g; ++i) {
    const mpq_class& ci = f.exactKoeff[static_cast<std::size_t>(i)];
    if (ci == 0) continue;
    // The first term shown joins the " y = " line, and each later one starts a line of its own:
    // the coefficients 1, 0, 2 give two lines, the second ending in " x^2".
    if (f.polyText.back() != " y = ") f.polyText.push_back("     ");
    std::string term = S(ci);
    if (i == 1) term += " x";
    if (i >= 2) term += " x^" + std::to_string(i);
    f.polyText.back() += term;
  }
}

}  // namespace

TTypedValue TypedOf(Extended v) { return {ExtendedRational(v), 0}; }

bool TRegrRow::Blank() const { return Trim(x).empty() && Trim(y).empty(); }

bool ReadRegrField(const std::string& text, TTypedValue& v) {
  Extended value = 0;
  int ok = 0;
  EvalCheck(text, value, 'f', ok);
  // v is set before the check of ok, so it holds a value even when the text is refused. Where
  // ReadTypedValue also accepts the text, its result with its own bound replaces this one, which
  // claims a bound of 0.
  v = TypedOf(value);
  if (!ok) return false;
  int code = 0;
  TTypedValue exact;
  if (!Trim(text).empty() && ReadTypedValue(text, exact, code)) v = exact;
  return true;
}

TRegrPoints ReadRegrRows(const std::vector<TRegrRow>& rows) {
  TRegrPoints r;
  for (size_t j = 0; j < rows.size(); ++j) {
    // A row without x is passed over in silence, even when its y is filled in; a filled x with a
    // faulty y is reported.
    if (Trim(rows[j].x).empty()) continue;
    TRegrPoint p;
    const bool okX = ReadRegrField(rows[j].x, p.x), okY = ReadRegrField(rows[j].y, p.y);
    if (!okY || !okX) {
      // If both cells fail, column 2 is named. A later faulty row overwrites an earlier one, and
      // the point is stored all the same, so the points are fit for use only when no bad row was
      // set.
      r.badCol = okY ? 1 : 2;
      r.badRow = static_cast<int>(j) + 1;
    }
    r.points.push_back(p);
  }
  return r;
}

TRegrFit FitRegression(const TRegrGivens& g, const TPoll& poll) {
  TRegrFit f;
  f.type = std::clamp(g.type, 0, 5);
  f.count = static_cast<int>(g.points.size());
  if (f.count < RegrMinPoints) throw MathFault(3, "too few points");
  // Distinct points determine a polynomial of at most degree count - 1, so 10 points allow degree
  // 9 at most.
  f.degree = std::min(std::clamp(g.degree, 1, RegrMaxDegree), f.count - 1);
  // A stretch of 0 (or one that is 0 at its rounding) counts as 1.
  const TTypedValue one{1, 0};
  auto stretch = [&](const TTypedValue& v) -> const TTypedValue& {
    return v.q == 0 || AbsExt(v.q) <= v.bound ? one : v;
  };
  const TTypedValue &sx = stretch(g.sx), &sy = stretch(g.sy);
  TStopMeter meter(poll);
  try {
    // X = (x + dx)·sx exactly, its rounding carried through.
    auto transform = [](const TTypedValue& v, const TTypedValue& d, const TTypedValue& st, Extended& bound) {
      const mpq_class shifted = v.q + d.q;
      // The error of a product to first order: a shifted value of 2 with bound 0.01 and an exact
      // stretch of 3 give 0.03. The product of the two errors is left out.
      bound = (v.bound + d.bound) * AbsExt(st.q) + AbsExt(shifted) * st.bound;
      return mpq_class(shifted * st.q);
    };
    std::vector<TSample> s;
    for (const TRegrPoint& p : g.points) {
      TSample q;
      q.u = transform(p.x, g.dx, sx, q.du);
      q.v = transform(p.y, g.dy, sy, q.dv);
      // These are the points after shift and stretch but before any logarithm, so the marks in the
      // chart lie in the same coordinates as the curve.
      f.points.push_back({Near(q.u), Near(q.v)});
      s.push_back(std::move(q));
    }
    // The range around the points; a negative stretch turns them round, so the bounds are
    // taken from the transformed points.
    std::vector<Extended> X, Y;
    for (const TVec2& p : f.points) {
      X.push_back(p.x);
      Y.push_back(p.y);
    }
    const auto [xlo, xhi] = std::minmax_element(X.begin(), X.end());
    const auto [ylo, yhi] = std::minmax_element(Y.begin(), Y.end());
    // The margin of 1 on each side gives the range a width even when all values agree: y values
    // that are all 5 give 4 to 6.
    f.x1 = *xlo - 1;
    f.x2 = *xhi + 1;
    f.y1 = *ylo - 1;
    f.y2 = *yhi + 1;
    // The chart of a line through the origin has to show the origin: x values from 3 to 8 give 2
    // to 9 above, which becomes -1 to 9 here.
    if (f.type == rtOrigin) {
      f.x1 = std::min<Extended>(-1, f.x1);
      f.x2 = std::max<Extended>(1, f.x2);
      f.y1 = std::min<Extended>(-1, f.y1);
      f.y2 = std::max<Extended>(1, f.y2);
    }
    if (f.type == rtPolynomial)
      FitPolynomial(s, f, meter);
    else
      FitLineType(s, f, meter);
    if (f.exactR2 == 1) {
      f.exactSt = 0;
      f.st = 0;
    }
    f.correlation = f.type == rtPolynomial ? sqrtl(f.r2) : copysignl(sqrtl(f.r2), f.r1);
  } catch (const MathFault&) {
    throw MathFault(FitFault, "data the fit cannot take");
  } catch (const TPollStopped&) {
    // A stop by the poll is no fault: the fit comes back with whatever was filled in so far, and
    // complete has to be checked before its figures are used.
    f.complete = false;
  }
  return f;
}

std::vector<std::string> RegrResultLines(const TRegrFit& f) {
  std::vector<std::string> L;
  L.push_back(GetText(IRegr, f.type + 11));
  L.push_back("");
  if (f.type == rtPolynomial) {
    for (const std::string& line : f.polyText)
      if (!Trim(line).empty()) L.push_back(line);
    L.push_back("");
  } else {
    L.push_back(f.regText);
    L.push_back("");
    L.push_back("");
    L.push_back(std::to_string(f.count) + GetTextPadded(IRegr, 38));
  }
  // The correlation coefficient √R², with the sign of the slope for the line types.
  const bool negative = f.type != rtPolynomial && f.exactR1 < 0;
  L.push_back(GetTextEq(IRegr, 34) + F(f.exactR2));
  L.push_back(GetTextEq(IRegr, 35) + FloatText(8, (negative ? -1 : 1) * ShownSqrt(f.exactR2, 8)));
  L.push_back(GetTextEq(IRegr, 36) + FloatText(8, ShownSqrt(f.exactSt, 8)));
  if (f.type != rtPolynomial && !f.inverse.empty()) {
    L.push_back("");
    L.push_back(GetText(IRegr, 37));
    L.push_back(f.inverse);
  }
  return L;
}

bool RegrValue(const TRegrFit& f, Extended x, Extended& y) {
  try {
    switch (f.type) {
      case rtOrigin: y = f.r1 * x; break;
      case rtLine: y = f.r1 * x + f.r0; break;
      case rtGeometric: y = ExpExt(f.r0) * SignedPower(x, f.r1); break;
      case rtExponential: y = ExpExt(f.r0) * SignedPower(ExpExt(f.r1), x); break;
      case rtLogarithmic:
        if (!(x > 0)) return false;
        y = LnExt(x) * f.r1 + f.r0;
        break;
      default: {
        // Evaluated about the centre with tKoeff, from the highest power down: the coefficients 1,
        // 2, 3 at t = 0.5 run through 3, 3.5 and 2.75. Powers of x itself would cancel heavily for
        // data far from 0.
        const Extended t = (x - f.centre) / f.scale;
        y = 0;
        for (int i = f.degree; i >= 0; --i) y = y * t + f.tKoeff[i];
      }
    }
  } catch (const MathFault&) {
    return false;
  }
  // An infinite or undefined result counts as no value. y may have been written by then, so
  // callers may use it only after true.
  return std::isfinite(y);
}

std::vector<std::string> RegrValueTable(const TRegrFit& f, Extended lo, Extended hi, Extended step) {
  if (!(step > 0) || !std::isfinite(step)) throw MathFault(22, "table step not above 0");
  // The logarithm has no value at 0 or below, so the table begins at the first step above it: lo =
  // -2 with step 0.5 starts at x = 0.5.
  const Extended start = f.type == rtLogarithmic && lo <= 0 ? step : lo;
  const Extended span = (hi - start) / step;
  // Written as a negation so that a span that is not a number is refused too. An end well below
  // the start gives a negative span and a table of just the two head lines.
  if (!(span < MaxTableRows)) throw MathFault(39, "too many table rows");
  std::vector<std::string> L;
  L.push_back("  " + PadRight("x:", 10) + PadRight("f(x):", 10));
  L.push_back("  --------- --------- ");
  // Rows at start + i * step, so that no sum of steps drifts past the end; a row counts as
  // reached when it lies within a billionth of a step of the end.
  const Extended tolerance = step * 1e-9L;
  for (long i = 0; i <= MaxTableRows; ++i) {
    Extended x = start + i * step;
    if (x > hi + tolerance) break;
    // Where start + i·step should meet 0 it may miss it by a rounding, and the row would show a
    // tiny number in place of 0.
    if (fabsl(x) < tolerance) x = 0;
    Extended y = 0;
    L.push_back("  " + PadColumn(FloatText(8, x), 10) + PadColumn(RegrValue(f, x, y) ? FloatText(8, y) : "---", 10));
  }
  return L;
}

void ResetRegrChart(RChartModel& chart, const TRegrFit& f) {
  chart.ClearGraf();
  chart.SetRange(1, static_cast<double>(f.x1), static_cast<double>(f.y1), static_cast<double>(f.x2),
                 static_cast<double>(f.y2));
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void DrawRegrChart(RChartModel& chart, const TRegrFit& f) {
  chart.ClearGraf();
  DrawAxes(chart);
  if (chart.HasPlotArea()) {
    const long columns = static_cast<long>(chart.PlotRect().width());
    // The range is read from the chart and not from the fit, so the curve fills the view after the
    // range has been changed.
    const Extended lo = chart.Scale1X().RangeLow, hi = chart.Scale1X().RangeHigh;
    const Extended d = (hi - lo) / static_cast<Extended>(std::max(columns, 1L));
    // A logarithmic curve starts one pixel column to the right of 0: a range of 0 to 10 over 500
    // columns gives d = 0.02 and a start at 0.02.
    const Extended start = f.type == rtLogarithmic && lo <= 0 ? d : lo;
    if (d > 0 && start < hi) {
      const long steps = std::clamp(static_cast<long>(llroundl((hi - start) / d)), 1L, columns);
      chart.DataColor = GraphColors[1];
      chart.LineWidth = GraphWidths[1];
      SampleGraph(
          start, hi, steps,
          [&f](Extended x, Extended& y) {
            // The chart draws in double, so a value that Extended holds but double cannot is
            // refused before the conversion.
            return RegrValue(f, x, y) && fabsl(y) <= static_cast<Extended>(DBL_MAX);
          },
          [&chart](Extended x1, Extended y1, Extended x2, Extended y2) {
            chart.Line(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                       static_cast<double>(y2));
          });
    }
  }
  chart.DataColor = GraphColors[2];
  chart.LineWidth = GraphWidths[2];
  for (const TVec2& p : f.points) chart.MarkAt(static_cast<double>(p.x), static_cast<double>(p.y), 17);
}

std::vector<std::string> RegrCsvLines(const std::vector<TRegrRow>& rows, const std::string& separator,
                                      const std::string& decimal) {
  // A comma between the cells forces the decimal point, since "1,5,2,5" could not be split back
  // into 1,5 and 2,5.
  const bool point = decimal == "." || separator == ",";
  std::vector<std::string> lines;
  std::string x, y;
  for (const TRegrRow& r : rows) {
    if (r.Blank()) continue;
    if (point) {
      CommaToPoint(r.x, x);
      CommaToPoint(r.y, y);
    } else {
      PointToComma(r.x, x);
      PointToComma(r.y, y);
    }
    lines.push_back(x + separator + y);
  }
  return lines;
}

namespace {

// Row i as it stands now, or an empty row.
TRegrRow CurrentRow(const std::vector<TRegrRow>& current, size_t i) {
  return i < current.size() ? current[i] : TRegrRow{};
}

}  // namespace

std::vector<TRegrRow> RegrCsvRows(const std::vector<std::string>& lines, const std::string& separator,
                                  const std::vector<TRegrRow>& current) {
  std::vector<TRegrRow> rows;
  for (const std::string& line : lines) {
    if (static_cast<int>(rows.size()) == RegrGridRows) break;
    // Searching for an empty separator would succeed at position 0 of every line, so it counts as
    // not found. The cut is at the first separator: "1;2;3" gives x = "1" and y = "2;3".
    const size_t at = separator.empty() ? std::string::npos : line.find(separator);
    if (at == std::string::npos)
      rows.push_back(CurrentRow(current, rows.size()));
    else
      rows.push_back({line.substr(0, at), line.substr(at + separator.size())});
  }
  return rows;
}

std::vector<std::string> RegrExportLines(const std::vector<TRegrRow>& rows) {
  std::vector<std::string> lines;
  for (const TRegrRow& r : rows) {
    const std::string x = Trim(r.x), y = Trim(r.y);
    // Stricter than RegrCsvLines, which keeps half-filled rows: here both cells are needed. The
    // cells go out trimmed but otherwise as typed; the semicolon does not clash with a decimal
    // comma.
    if (!x.empty() && !y.empty()) lines.push_back(x + ";" + y);
  }
  return lines;
}

std::vector<TRegrRow> RegrImportRows(const TCsvTable& table, const std::vector<TRegrRow>& current) {
  std::vector<TRegrRow> rows;
  for (const auto& items : table.rows) {
    if (static_cast<int>(rows.size()) == RegrGridRows) break;
    // rows.size() is the index of the row about to be added, so a line with fewer than two items
    // leaves the grid row at that place as it stands. Items after the second are ignored.
    rows.push_back(items.size() < 2 ? CurrentRow(current, rows.size()) : TRegrRow{items[0], items[1]});
  }
  return rows;
}
