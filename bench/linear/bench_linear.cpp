// The linear worksheets' exact elimination against the long double elimination they used
// before (LongDoubleEchelon.h), on the same matrices in the same run:
//   BM_System25/*   a 25 x 25 system of decimals of 15 significant digits: eliminated, reduced
//                   and written as the worksheet's result lines (the solution line included);
//   BM_Inverse25/*  the inverse of the 25 x 25 matrix of such decimals with its rank and
//                   determinant, written as the worksheet's result lines.
// "exact" is the program's work (the typed numbers as rationals, GMP); "long_double" the same
// work in 80-bit floating point, the results written alike.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "LongDoubleEchelon.h"
#include "algebra/calc/UlgsCalc.h"
#include "algebra/calc/UmatinvCalc.h"
#include "core/calc/UCsv.h"
#include "core/calc/UMatrix.h"
#include "core/calc/Uformat.h"

namespace {

constexpr int N = 25;

// n rows of cols decimals in (-10, 10) with 15 significant digits, as a user types them.
std::vector<std::vector<std::string>> Decimals(int n, int cols) {
  std::mt19937_64 rng(25);
  std::vector<std::vector<std::string>> rows(n);
  for (auto& r : rows)
    for (int j = 0; j < cols; ++j) {
      const unsigned long long digits = 100000000000000ULL + rng() % 900000000000000ULL;
      std::string t = std::to_string(digits);
      t.insert(1, ".");
      r.push_back((rng() % 2 ? "-" : "") + t);
    }
  return rows;
}

TTypedMatrix TypedOf(const std::vector<std::vector<std::string>>& rows) {
  TTypedMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int i = 1; i <= m.Rows(); ++i)
    for (int j = 1; j <= m.Cols(); ++j) m(i, j) = TypedField(rows[i - 1][j - 1]);
  return m;
}

Matrix LongDoubleOf(const std::vector<std::vector<std::string>>& rows) {
  Matrix m{};
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) m[i + 1][j + 1] = ToExtended(TypedField(rows[i][j]).q);
  return m;
}

void SystemExact(benchmark::State& state) {
  const TTypedMatrix a = TypedOf(Decimals(N, N + 1));
  for (auto _ : state) {
    auto lines = LgsResultLines(a, N, false, false);
    benchmark::DoNotOptimize(lines);
  }
}

void SystemLongDouble(benchmark::State& state) {
  const Matrix a = LongDoubleOf(Decimals(N, N + 1));
  for (auto _ : state) {
    long_double::TLongDoubleEchelon e(N, N, 1);
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= N + 1; ++j) e.Set(i, j, a[i][j]);
    e.Eliminate();
    e.Reduce();
    std::string line = "L = { ( ";
    for (int i = 1; i <= N; ++i) line += GeneralFloatText(15, e(i, N + 1)) + (i < N ? "; " : ")}");
    benchmark::DoNotOptimize(line);
  }
}

void InverseExact(benchmark::State& state) {
  const TTypedMatrix a = TypedOf(Decimals(N, N));
  for (auto _ : state) {
    auto r = MatInvCalc(a, N);
    benchmark::DoNotOptimize(r);
  }
}

void InverseLongDouble(benchmark::State& state) {
  const Matrix a = LongDoubleOf(Decimals(N, N));
  for (auto _ : state) {
    long_double::TLongDoubleEchelon e(N, N, N);
    for (int i = 1; i <= N; ++i) {
      for (int j = 1; j <= N; ++j) e.Set(i, j, a[i][j]);
      e.Set(i, N + i, 1);
    }
    e.Eliminate();
    Matrix inv{};
    for (int c = 1; c <= N; ++c) {
      Vektor x{};
      e.BackSubstitute(c, x);
      for (int i = 1; i <= N; ++i) inv[i][c] = x[i];
    }
    auto lines = MatrixTextLines(inv, N, N);
    lines.push_back(FloatText(8, e.Determinant()));
    benchmark::DoNotOptimize(lines);
  }
}

}  // namespace

BENCHMARK(SystemExact)->Name("BM_System25/exact")->Unit(benchmark::kMillisecond);
BENCHMARK(SystemLongDouble)->Name("BM_System25/long_double")->Unit(benchmark::kMillisecond);
BENCHMARK(InverseExact)->Name("BM_Inverse25/exact")->Unit(benchmark::kMillisecond);
BENCHMARK(InverseLongDouble)->Name("BM_Inverse25/long_double")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
