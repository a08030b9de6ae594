// The whole vector P(X = k), k = 0 .. n, of b(k; n; 0.3) and of h(k, n, 2n, n) for n = 10^5 and
// 5·10^5: our worksheets' computation (into the statistics vector) against GSL's probability
// functions over the same k. The counter "rel_diff" is the largest relative difference of the
// two over the k where GSL's value lies above 1e-300.
#include <benchmark/benchmark.h>
#include <gsl/gsl_randist.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/calc/UbinverCalc.h"
#include "analysis/calc/UhypverCalc.h"

namespace {

std::vector<double> GslBinomial(unsigned n) {
  std::vector<double> v(n + 1);
  for (unsigned k = 0; k <= n; ++k) v[k] = gsl_ran_binomial_pdf(k, 0.3, n);
  return v;
}

std::vector<double> GslHypergeometric(unsigned n) {
  std::vector<double> v(n + 1);
  for (unsigned k = 0; k <= n; ++k) v[k] = gsl_ran_hypergeometric_pdf(k, n, n, n);
  return v;
}

double RelDiff(const TVector& ours, const std::vector<double>& gsl) {
  double d = 0;
  for (std::size_t k = 0; k < gsl.size(); ++k)
    if (gsl[k] > 1e-300) d = std::max(d, std::fabs(ours.GetElement(static_cast<int>(k + 1)) / gsl[k] - 1));
  return d;
}

void BM_Binomial_Zifferon(benchmark::State& state) {
  const long long n = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(BinomialProbabilities(n, 0.3L));
  state.counters["rel_diff"] = RelDiff(BinomialProbabilities(n, 0.3L), GslBinomial(static_cast<unsigned>(n)));
}

void BM_Binomial_GSL(benchmark::State& state) {
  const unsigned n = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(GslBinomial(n));
}

void BM_Hypergeometric_Zifferon(benchmark::State& state) {
  const long long n = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(HypergeometricProbabilities(n, 2 * n, n));
  state.counters["rel_diff"] =
      RelDiff(HypergeometricProbabilities(n, 2 * n, n), GslHypergeometric(static_cast<unsigned>(n)));
}

void BM_Hypergeometric_GSL(benchmark::State& state) {
  const unsigned n = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(GslHypergeometric(n));
}

}  // namespace

BENCHMARK(BM_Binomial_Zifferon)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Binomial_GSL)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hypergeometric_Zifferon)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hypergeometric_GSL)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
