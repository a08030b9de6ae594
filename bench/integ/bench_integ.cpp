// One integration (the midpoint rule: f1 and f2 at 2000 points, 4000 evaluations, nine
// quantities) of each of the evaluator benchmark's six school terms against f2 = 0, beside
// muparser evaluating the same two terms at the same points and summing the same quantities,
// in the same run; and the same integration of each term written out in Extended by hand, the
// least time an integration in Extended can take.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <muParser.h>

#include "bench/SchoolTerms.h"
#include "analysis/calc/UintegCalc.h"

namespace {

const auto& Terms = SchoolTerms;
constexpr double A = 0.01, B = 10;  // inside every term's domain

struct Sums {
  double A1 = 0, A2 = 0, Mx = 0, My = 0;
};

// The integration's sums with muparser: f1 and f2 ("0") at every midpoint.
Sums MuIntegrate(mu::Parser& f1, mu::Parser& f2, double& x) {
  const double h = (B - A) / IntegSteps;
  Sums s;
  for (int i = 0; i < IntegSteps; ++i) {
    x = A + (i + 0.5) * h;
    const double y1 = f1.Eval(), y2 = f2.Eval();
    const double d = y1 - y2;
    s.A1 += d;
    s.A2 += std::fabs(d);
    s.Mx += (y1 + y2) * d;
    s.My += d * x;
  }
  s.A1 *= h;
  s.A2 *= h;
  s.Mx *= h / 2;
  s.My *= h;
  return s;
}

struct MuPair {
  double x = 0;
  mu::Parser f1, f2;
  explicit MuPair(int term) {
    f1.DefineVar("x", &x);
    f2.DefineVar("x", &x);
    f1.SetExpr(Terms[term]);
    f2.SetExpr("0");
  }
};

void BM_Integrate(benchmark::State& state) {
  const int term = static_cast<int>(state.range(0));
  TIntegResult r;
  // Both must compute the same integral, or the comparison means nothing (ours refines the
  // strips where the midpoint rule errs, next to 1/x at 0.01: the same to 1e-5).
  MuPair mu(term);
  const Sums s = MuIntegrate(mu.f1, mu.f2, mu.x);
  if (!Integrate(Terms[term], "0", A, B, r) ||
      std::fabs(static_cast<double>(r.A1) - s.A1) > 1e-5 * std::fmax(1, std::fabs(s.A1))) {
    std::fprintf(stderr, "%s: integrations differ\n", Terms[term]);
    std::abort();
  }
  for (auto _ : state) {
    Integrate(Terms[term], "0", A, B, r);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(Terms[term]);
  state.SetItemsProcessed(state.iterations() * 2 * IntegSteps);
}

void BM_MuParserIntegrate(benchmark::State& state) {
  const int term = static_cast<int>(state.range(0));
  MuPair mu(term);
  for (auto _ : state) benchmark::DoNotOptimize(MuIntegrate(mu.f1, mu.f2, mu.x));
  state.SetLabel(Terms[term]);
  state.SetItemsProcessed(state.iterations() * 2 * IntegSteps);
}

// The term written out by hand, the same sums in Extended (f2 = 0 costs nothing).
template <int Term>
void BM_ExtendedFloor(benchmark::State& state) {
  const Extended a = A, h = (B - a) / IntegSteps;
  for (auto _ : state) {
    Extended A1 = 0, A2 = 0, Mx = 0, My = 0;
    for (int i = 0; i < IntegSteps; ++i) {
      const Extended x = a + (i + 0.5L) * h;
      const Extended d = NativeSchoolTerm(Term, x);
      A1 += d;
      A2 += fabsl(d);
      Mx += d * d;
      My += d * x;
    }
    benchmark::DoNotOptimize(A1 + A2 + Mx + My);
  }
  state.SetLabel(Terms[Term]);
  state.SetItemsProcessed(state.iterations() * 2 * IntegSteps);
}

}  // namespace

BENCHMARK(BM_Integrate)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MuParserIntegrate)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendedFloor<0>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendedFloor<1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendedFloor<2>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendedFloor<3>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendedFloor<4>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendedFloor<5>)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
