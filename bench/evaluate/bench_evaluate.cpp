// Six school terms, each at 1000 points: Evaluate (compiled terms), Evaluate reading the text
// anew, and muparser (its expression set once, evaluated at every point), in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <muParser.h>
#include <string>
#include <vector>

#include "bench/SchoolTerms.h"
#include "core/calc/UCalc.h"

namespace {

const auto& Terms = SchoolTerms;
constexpr int Points = 1000;

// The points 0.01, 0.02, ..., 10: inside every term's domain.
std::vector<double> PointsOfX() {
  std::vector<double> xs(Points);
  for (int i = 0; i < Points; ++i) xs[i] = (i + 1) * 0.01;
  return xs;
}

// Both libraries must compute the same values, or the comparison means nothing.
void CheckAgreement(int term) {
  mu::Parser p;
  double x = 0;
  p.DefineVar("x", &x);
  p.SetExpr(Terms[term]);
  for (double xi : PointsOfX()) {
    x = xi;
    Extended v;
    int code;
    Evaluate(Terms[term], v, code, xi);
    const double m = p.Eval();
    if (code != 0 || std::fabs(static_cast<double>(v) - m) > 1e-12 * std::fmax(1, std::fabs(m))) {
      std::fprintf(stderr, "%s at %g: Evaluate %Lg (code %d), muparser %g\n", Terms[term], xi, v,
                   code, m);
      std::abort();
    }
  }
}

// Evaluate (the compiled terms) or EvaluateUncached (reading the text anew at every point).
template <void (*Eval)(const std::string&, Extended&, int&, Extended)>
void BM_Terms(benchmark::State& state) {
  const int term = static_cast<int>(state.range(0));
  CheckAgreement(term);
  const std::string t = Terms[term];
  const std::vector<double> xs = PointsOfX();
  for (auto _ : state) {
    for (double x : xs) {
      Extended v;
      int code;
      Eval(t, v, code, x);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetLabel(Terms[term]);
  state.SetItemsProcessed(state.iterations() * Points);
}

void BM_MuParser(benchmark::State& state) {
  const int term = static_cast<int>(state.range(0));
  mu::Parser p;
  double x = 0;
  p.DefineVar("x", &x);
  p.SetExpr(Terms[term]);
  const std::vector<double> xs = PointsOfX();
  for (auto _ : state) {
    for (double xi : xs) {
      x = xi;
      benchmark::DoNotOptimize(p.Eval());
    }
  }
  state.SetLabel(Terms[term]);
  state.SetItemsProcessed(state.iterations() * Points);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_Terms, Evaluate)->Name("BM_Evaluate")->DenseRange(0, 5);
BENCHMARK(BM_MuParser)->DenseRange(0, 5);
BENCHMARK_TEMPLATE(BM_Terms, EvaluateUncached)->Name("BM_EvaluateUncached")->DenseRange(0, 5);

BENCHMARK_MAIN();
