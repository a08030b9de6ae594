#include "UnormverCalc.h"

#include <cmath>

#include "analysis/calc/UDistCalc.h"
#include "analysis/calc/UkudisCalc.h"
#include "core/calc/MathFault.h"
#include "core/calc/UReal.h"
#include "core/calc/Uformat.h"

TNormRange NormalProposal(Extended mu, Extended sigma) {
  CheckMath(sigma > 0, 22);
  TNormRange r;
  r.x1 = mu - 4 * sigma;
  r.x2 = mu + 4 * sigma;
  r.dx = 0.25L / sigma;
  if (r.dx < 0.1L) r.dx = 0.1L;
  return r;
}

std::vector<std::string> NormalTable(const std::string& muText, const std::string& sigmaText,
                                     Extended mu, Extended sigma, Extended from, Extended to,
                                     Extended step) {
  CheckMath(sigma > 0, 22);
  CheckMath(step > 0, 22);
  // The rows x = from + i·step below to.
  long double rows = 0;
  if (to > from) {
    rows = ceill((to - from) / step);
    CheckMath(std::isfinite(rows) && rows <= MaxTableRows + 1, 39);
    if (rows > 0 && from + (rows - 1) * step >= to) --rows;
    if (from + rows * step < to) ++rows;
    CheckMath(rows <= MaxTableRows, 39);
  }
  std::string m, x, f, phi;
  PadRight(muText, 15, m);
  PadRight("  x", 10, x);
  PadRight("  f(x)", 15, f);
  PadRight(" Phi(x))", 11, phi);
  std::vector<std::string> lines = {"  My = " + m + "Sigma = " + sigmaText, "", "  " + x + f + phi,
                                    "  ------    ----------     ----------"};
  for (long i = 0; i < static_cast<long>(rows); ++i) {
    Extended xi = from + i * step;
    if (fabsl(xi) < 1e-12L * step) xi = 0;
    std::string xt;
    GeneralFloatText(15, xt, xi);
    Extended P;
    int ok;
    NormalCdf(xi, mu, sigma, P, ok);
    PadColumn(xt, 10, x);
    PadColumn(Fix8(NormalDensity(xi, mu, sigma)), 15, f);
    PadRight(ok == 1 ? Fix8(P) : std::string("---"), 10, phi);
    lines.push_back("  " + x + f + phi);
  }
  return lines;
}

void NormalCurves(const std::vector<double>& xs, Extended mu, Extended sigma,
                  std::vector<TCurvePoint>& f, std::vector<TCurvePoint>& phi) {
  CheckMath(sigma > 0, 22);
  f.clear();
  phi.clear();
  for (double x : xs) {
    f.push_back({x, static_cast<double>(NormalDensity(x, mu, sigma)), true});
    Extended P = 0;
    int ok;
    NormalCdf(x, mu, sigma, P, ok);
    phi.push_back({x, static_cast<double>(P), ok == 1});
  }
}
