// Curve sketching of a term of 10,000 characters on [-5; 5] (200 cells): the whole discussion
// against muparser, its expression set once and evaluated at the points of the scan grid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <muParser.h>
#include <string>

#include "analysis/calc/UkudisCalc.h"
#include "core/calc/UCalc.h"

namespace {

constexpr std::size_t Length = 10000;
constexpr int Cells = 200;  // accuracy 1

// A sum of school terms, written alike for both readers, cut at a whole summand.
std::string LongTerm() {
  static const char* const parts[] = {"+0.5*sin(x/3)", "-0.25*cos(2*x)", "+x^2/1000",
                                      "-sqrt(x^2+1)/50", "+exp(-x^2/4)/9", "+ln(x^2+2)/7"};
  std::string t = "x^3-2*x";
  for (int i = 0;; ++i) {
    const std::string p = parts[i % 6];
    if (t.size() + p.size() > Length) break;
    t += p;
  }
  return t;
}

void BM_Discuss(benchmark::State& state) {
  TKudisGivens g;
  g.term = LongTerm();
  g.fromText = "-5";
  g.toText = "5";
  g.xvon = -5;
  g.xbis = 5;
  g.accuracy = 1;
  std::size_t found = 0;
  for (auto _ : state) {
    const TKudisResult r = Discuss(g);
    found += r.zeros.size();
  }
  benchmark::DoNotOptimize(found);
  if (found == 0) {
    std::fprintf(stderr, "the long term has no zero on [-5; 5]\n");
    std::abort();
  }
  state.SetLabel(std::to_string(g.term.size()) + " characters");
}

void BM_MuParserScan(benchmark::State& state) {
  const std::string term = LongTerm();
  mu::Parser p;
  double x = 0;
  p.DefineVar("x", &x);
  p.SetExpr(term);
  // The same values as ours, or the comparison means nothing.
  for (double xi : {-5.0, 0.5, 4.0}) {
    x = xi;
    Extended v;
    int code;
    Evaluate(term, v, code, xi);
    if (code != 0 || std::fabs(static_cast<double>(v) - p.Eval()) > 1e-9 * std::fmax(1, std::fabs(v))) {
      std::fprintf(stderr, "at %g: Evaluate %Lg (code %d), muparser %g\n", xi, v, code, p.Eval());
      std::abort();
    }
  }
  const double step = 10.0 / Cells;
  for (auto _ : state) {
    for (int i = -1; i <= Cells + 1; ++i) {
      x = -5 + i * step;
      benchmark::DoNotOptimize(p.Eval());
    }
  }
  state.SetLabel(std::to_string(term.size()) + " characters, " + std::to_string(Cells + 3) +
                 " points");
}

}  // namespace

BENCHMARK(BM_Discuss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuParserScan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
