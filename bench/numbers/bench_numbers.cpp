// The number worksheets against the plain searches in the same run.
//
// Triples: the bounded search for 0 to 10^15 and for 10^14 to 10^15 (10000 triples each)
// against the plain search over every pair (m, n) with m < sqrt(upper bound), timed here per
// pair over the pairs with m < 2000; the figure at the end extrapolates it to the whole range.
// Divisor sets: ten 15-digit primes through the prime factorisation against trial division by
// every j up to the square root (one number per iteration; the figure is for ten).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "algebra/calc/UggtCalc.h"
#include "algebra/calc/UpythCalc.h"

namespace {
const std::vector<std::uint64_t> kPrimes = {999999999999989, 999999999999947, 999999999999883,
                                            999999999999877, 999999999999827, 999999999999809,
                                            999999999999659, 999999999999643, 999999999999577,
                                            999999999999571};

void Triples(benchmark::State& state, Extended low) {
  for (auto _ : state) {
    auto lines = PythLines(low, 1e15L, 100, "none");
    benchmark::DoNotOptimize(lines);
  }
}

// The plain search: every pair (m, n) of opposite parity with m < mLimit, the bounds tested
// after the gcd; returns the triples found and counts the pairs.
std::int64_t PlainTriples(std::int64_t minside, std::int64_t maxside, std::int64_t mLimit,
                          std::int64_t& pairs) {
  std::int64_t found = 0;
  for (std::int64_t m = 2; m < mLimit; ++m)
    for (std::int64_t n = m % 2 + 1; n < m; n += 2) {
      ++pairs;
      if (std::gcd(m, n) != 1) continue;
      std::int64_t a = m * m - n * n, b = 2 * m * n;
      if (a > b) std::swap(a, b);
      if (m * m + n * n <= maxside && a >= minside) ++found;
    }
  return found;
}

void PlainTriplesPerPair(benchmark::State& state) {
  std::int64_t pairs = 0, low = 100000000000000, high = 1000000000000000, mLimit = 2000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(low);  // the compiler may not fold the search
    benchmark::DoNotOptimize(mLimit);
    benchmark::DoNotOptimize(PlainTriples(low, high, mLimit, pairs));
  }
  state.SetItemsProcessed(pairs);
}

// The divisors of x by trial division up to its root, the co-divisors after them.
std::string PlainDivisorText(std::uint64_t x) {
  std::vector<std::uint64_t> small;
  const std::uint64_t r = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(x)));
  for (std::uint64_t j = 1; j <= r; ++j)
    if (x % j == 0) small.push_back(j);
  std::string s;
  for (auto d : small) s += " " + std::to_string(d);
  for (auto it = small.rbegin(); it != small.rend(); ++it)
    if (*it * *it != x) s += " " + std::to_string(x / *it);
  return s;
}

void DivisorSetsOfTenPrimes(benchmark::State& state) {
  for (auto _ : state)
    for (auto p : kPrimes) benchmark::DoNotOptimize(DivisorText(p));
}

void PlainDivisorSetOfOnePrime(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::uint64_t x = kPrimes[i++ % kPrimes.size()];
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(PlainDivisorText(x));
  }
}
}  // namespace

BENCHMARK_CAPTURE(Triples, zero_to_1e15, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triples, 1e14_to_1e15, 1e14L)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTriplesPerPair)->Unit(benchmark::kMillisecond);
BENCHMARK(DivisorSetsOfTenPrimes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainDivisorSetOfOnePrime)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  // Both ways give the same divisor sets.
  for (std::uint64_t x : {std::uint64_t(720719), std::uint64_t(999999999999989), std::uint64_t(36)})
    if (DivisorText(x) != PlainDivisorText(x)) {
      std::fprintf(stderr, "divisor sets differ for %llu\n", static_cast<unsigned long long>(x));
      return 1;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The plain search visits about (sqrt(10^15))² / 4 = 2.5·10^14 pairs for either range.
  std::int64_t pairs = 0, low = 0, high = 1000000000000000, mLimit = 4000;
  benchmark::DoNotOptimize(low);
  benchmark::DoNotOptimize(mLimit);
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(PlainTriples(low, high, mLimit, pairs));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("plain triple search over the whole range 0 to 10^15: 2.5e14 pairs, about %.1f days\n",
              2.5e14 * seconds / static_cast<double>(pairs) / 86400);
  return 0;
}
