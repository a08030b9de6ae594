// The regression and statistics computations, exact (typed numbers as the rationals they write,
// rounded once when shown), against the same work in long double as the program did it before,
// in the same run:
//   BM_PolyFit      a fit of degree 8 to 200 points typed with three decimals;
//   BM_StatRead     reading 10^6 values typed with one decimal (the list of the statistics
//                   worksheet: each token a term);
//   BM_StatFigures  their extremes, median, mean, variance and deviation and the counts of
//                   their classes.
// The window stays responsive meanwhile: bench_responsive runs both in the worksheets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/calc/UregrCalc.h"
#include "analysis/calc/UstatCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/UExact.h"

namespace {

bool Smoke() { return std::getenv("ZF_BENCH_SMOKE") != nullptr; }

// ---- The fit ----

// 200 points on a wavy curve, typed with three decimals.
std::vector<TRegrRow> FitRows() {
  std::vector<TRegrRow> rows;
  for (int i = 0; i < 200; ++i) {
    const double x = -5 + i * 0.05;
    const double y = std::sin(x) * 10 + x * x * 0.3 + 0.001 * ((i * 37) % 11);
    char bx[32], by[32];
    std::snprintf(bx, sizeof bx, "%.3f", x);
    std::snprintf(by, sizeof by, "%.3f", y);
    rows.push_back({bx, by});
  }
  return rows;
}

void BM_PolyFit_exact(benchmark::State& state) {
  TRegrGivens g;
  g.points = ReadRegrRows(FitRows()).points;
  g.type = rtPolynomial;
  g.degree = 8;
  for (auto _ : state) benchmark::DoNotOptimize(FitRegression(g).exactKoeff[8]);
}

// The long double fit as it was: the normal equations in t = (X - mean)/largest distance,
// Gauss-Jordan elimination with pivoting, the coefficients expanded to powers of X.
void BM_PolyFit_long_double(benchmark::State& state) {
  std::vector<Extended> X, Y;
  for (const TRegrRow& r : FitRows()) {
    Extended x = 0, y = 0;
    int ok = 0;
    EvalCheck(r.x, x, 'f', ok);
    EvalCheck(r.y, y, 'f', ok);
    X.push_back(x);
    Y.push_back(y);
  }
  const int g = 8, m = g + 1;
  for (auto _ : state) {
    Extended centre = 0, scale = 0;
    for (Extended x : X) centre += x;
    centre /= static_cast<Extended>(X.size());
    for (Extended x : X) scale = std::max(scale, fabsl(x - centre));
    Extended sums[2 * g + 1] = {}, a[m][m + 1] = {};
    for (std::size_t i = 0; i < X.size(); ++i) {
      const Extended t = (X[i] - centre) / scale;
      Extended p = 1;
      for (int k = 0; k <= 2 * g; ++k) {
        sums[k] += p;
        if (k <= g) a[k][m] += p * Y[i];
        p *= t;
      }
    }
    for (int j = 0; j < m; ++j)
      for (int k = 0; k < m; ++k) a[j][k] = sums[j + k];
    for (int c = 0; c < m; ++c) {
      int pivot = c;
      for (int r = c + 1; r < m; ++r)
        if (fabsl(a[r][c]) > fabsl(a[pivot][c])) pivot = r;
      for (int k = 0; k <= m; ++k) std::swap(a[c][k], a[pivot][k]);
      for (int r = 0; r < m; ++r) {
        if (r == c) continue;
        const Extended f = a[r][c] / a[c][c];
        for (int k = c; k <= m; ++k) a[r][k] -= f * a[c][k];
      }
    }
    Extended koeff[m] = {};
    for (int j = 0; j < m; ++j) {
      Extended binomial = 1;
      for (int k = j; k < m; ++k) {
        if (k > j) binomial = binomial * k / (k - j);
        koeff[j] += a[k][m] / a[k][k] * binomial * powl(-centre, k - j) / powl(scale, k);
      }
    }
    benchmark::DoNotOptimize(koeff[g]);
  }
}

// ---- The statistics ----

// 10^6 values 0.0 to 99.9 (10^4 in the brief run) as the lines of the list, 1000 to a line.
const std::vector<std::string>& StatList() {
  static const std::vector<std::string> lines = [] {
    const int count = Smoke() ? 10000 : 1000000;
    std::vector<std::string> l;
    std::string line;
    unsigned v = 12345;
    for (int i = 0; i < count; ++i) {
      v = v * 1103515245u + 12345u;
      const unsigned x = (v >> 8) % 1000;
      line += std::to_string(x / 10) + "." + std::to_string(x % 10);
      if ((i + 1) % 1000 == 0) {
        l.push_back(line);
        line.clear();
      } else {
        line += ' ';
      }
    }
    if (!line.empty()) l.push_back(line);
    return l;
  }();
  return lines;
}

void BM_StatRead_exact(benchmark::State& state) {
  for (auto _ : state) {
    TCurveFit daten;
    TVector vec1;
    ReadStatData(StatList(), daten, vec1);
    benchmark::DoNotOptimize(daten.NumData());
  }
}

// Each token evaluated as a term into a double, as the list was read before.
std::vector<double> ReadDoubles() {
  std::vector<double> values;
  for (const std::string& line : StatList()) {
    std::size_t start = 0;
    while (start <= line.size()) {
      std::size_t end = line.find_first_of(" \t;\\", start);
      if (end == std::string::npos) end = line.size();
      if (end > start) {
        Extended value = 0;
        int ok = 0;
        EvalCheck(line.substr(start, end - start), value, 'e', ok);
        if (ok) values.push_back(static_cast<double>(value));
      }
      start = end + 1;
    }
  }
  return values;
}

void BM_StatRead_long_double(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadDoubles().size());
}

void BM_StatFigures_exact(benchmark::State& state) {
  TCurveFit daten;
  TVector vec1;
  ReadStatData(StatList(), daten, vec1);
  TTypedValue width;
  int code = 0;
  ReadTypedValue("1", width, code);
  for (auto _ : state) benchmark::DoNotOptimize(StatLines({}, daten, vec1, width).size());
}

// Extremes, quartiles, the mean and the variance about it in long double, and the classes
// with a tolerance of a few rounding errors, as they were formed before.
void BM_StatFigures_long_double(benchmark::State& state) {
  const std::vector<double> values = ReadDoubles();
  TVector vec1;
  vec1.Resize(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) vec1.SetElement(static_cast<int>(i) + 1, values[i]);
  const int n = vec1.NrOfElem();
  const double width = 1;
  for (auto _ : state) {
    double lo, hi, q1, q2, q3;
    vec1.MinMax(1, n, lo, hi);
    vec1.Quartiles(1, n, q1, q2, q3);
    long double mean = 0, s = 0;
    for (double x : values) mean += x;
    mean /= n;
    for (double x : values) s += (x - mean) * (x - mean);
    const long double variance = s / (n - 1);
    std::vector<int> counts(static_cast<std::size_t>(std::floor((hi - lo) / width)) + 1, 0);
    for (double x : values) {
      const double t = (x - lo) / width;
      const double tol = std::fmin(1e-9 + 8 * 2.220446049250313e-16 * (std::fabs(x) + std::fabs(lo)) / width, 1e-6);
      const auto c = static_cast<std::size_t>(std::floor(t + tol));
      if (c < counts.size()) ++counts[c];
    }
    benchmark::DoNotOptimize(variance);
    benchmark::DoNotOptimize(counts.data());
  }
}

}  // namespace

BENCHMARK(BM_PolyFit_exact)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PolyFit_long_double)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatRead_exact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatRead_long_double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatFigures_exact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatFigures_long_double)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
